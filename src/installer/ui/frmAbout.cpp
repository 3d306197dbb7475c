#include "installer/ui/frmAbout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "installer/copy_list.h"
#include "installer/form_geometry.h"
#include "installer/ui/frmCrapTable.h"
#include "installer/ui/frmFile.h"
#include "installer/ui/install_panel.h"
#include "installer/ui/installer_message_box.h"
#include "installer/ui/installer_window_helpers.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/form_scaling.h"
#include "kit/ui/program_icon.h"
#include "kit/ui/underlined_letters.h"

namespace rv::installer {
namespace {

// The design in pixels (the design's twips divided by 15).
constexpr int DialogWidth = 314;
constexpr int DialogHeight = 353;
constexpr QRect PanelRect(16, 128, 281, 145);
constexpr std::array<int, 5> LineTops = {16, 48, 64, 80, 96};

QLabel* CentredLabel(QLabel* label, const QString& name, const QRect& rect, double points,
                     const QColor& color) {
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ArialFont(points));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmAbout::frmAbout(InstallerState& state, frmCrapTable* backdrop)
    : QDialog(backdrop,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state),
      m_backdrop(backdrop) {
    setObjectName("frmAbout");
    setWindowTitle("Rolvenna Installation");
    setFont(ArialFont(9));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setFixedSize(DialogWidth, DialogHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(48, 16, 32, 32);
    Image1->setPixmap(QPixmap::fromImage(ProgramIcon(32)));
    Label1 = CentredLabel(new QLabel(this), "Label1", {104, 16, 161, 33}, 22.5, Qt::blue);
    Label1->setText("Rolvenna");
    lblVersion = CentredLabel(new QLabel(this), "lblVersion", {104, 48, 161, 25}, 12, Qt::blue);
    // The maker's lines: what the game is, and that installing again keeps the player's files.
    const std::array<const char*, 4> notices = {"A craps table simulator", "for the desktop",
                                                "Saved games, scripts and logs",
                                                "are kept when you install again."};
    const std::array<int, 4> noticeTops = {80, 104, 280, 296};
    for (size_t i = 0; i < 4; ++i) {
        lblNotice[i] = CentredLabel(new QLabel(this), QString("lblNotice(%1)").arg(i),
                                    {16, noticeTops[i], 281, 17}, 9, Qt::black);
        lblNotice[i]->setText(notices[i]);
    }

    picInstallPanel = new InstallPanel(this);
    picInstallPanel->setGeometry(PanelRect);
    for (size_t i = 0; i < 5; ++i) {
        Label5[i] = CentredLabel(new InstallPanelLine(picInstallPanel), QString("Label5(%1)").arg(i),
                                 {0, LineTops[i], 281, 25}, i == 0 ? 12 : 9.75, Qt::white);
    }

    // "E&xit" comes first in the tab order and is the default button; Escape presses "&Install".
    cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(160, 320, 137, 25);
    cmdExit->setDefault(true);
    cmdInstall = new QPushButton("&Install", this);
    cmdInstall->setObjectName("cmdInstall");
    cmdInstall->setGeometry(16, 320, 137, 25);
    connect(cmdInstall, &QPushButton::clicked, this, &frmAbout::InstallClicked);
    connect(cmdExit, &QPushButton::clicked, this, &frmAbout::ExitClicked);
    setTabOrder(cmdExit, cmdInstall);

    // Load: scale, centre on the backdrop, keep on the screen, the version.
    ScaleFormForDpi(*this, state.TwipsPerPixelX, state.TwipsPerPixelY);
    for (size_t i = 0; i < 5; ++i)
        m_lineDesign[i] = Label5[i]->geometry();
    m_panelDesign = picInstallPanel->geometry();
    m_designSize = size();
    for (QWidget* below : {static_cast<QWidget*>(lblNotice[2]), static_cast<QWidget*>(lblNotice[3]),
                           static_cast<QWidget*>(cmdExit), static_cast<QWidget*>(cmdInstall)})
        m_belowPanel.push_back({below, below->y()});
    SetLines(WelcomeLines());
    PlaceOnTheBackdrop();
    lblVersion->setText(VersionText);
}

void frmAbout::PlaceOnTheBackdrop() {
    const QScreen* screen = m_backdrop ? m_backdrop->screen() : QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // A backdrop just maximised may not have its final size from the window manager yet.
    const QRect over = !m_backdrop || m_backdrop->isMaximized() ? available : m_backdrop->frameGeometry();
    const PixelPoint place =
        PlaceOnBackdrop({over.x(), over.y(), over.width(), over.height()}, width(), height(), height(),
                        available.right() + 1, available.bottom() + 1, true);
    move(place.X, place.Y);
}

void frmAbout::SetLines(const PanelLines& lines) {
    for (size_t i = 0; i < 5; ++i)
        Label5[i]->setText(QString::fromStdString(lines[i]));
    // A line too long for the panel (a deep install folder) is wrapped, not cut at both ends: it takes
    // the lines it needs, the lines under it move down, and the panel and the dialog grow to hold them.
    int shift = 0;
    for (size_t i = 0; i < 5; ++i) {
        auto* line = static_cast<InstallPanelLine*>(Label5[i]);
        QRect place = m_lineDesign[i].translated(0, shift);
        const int extra = (line->WrappedLineCount(place.width()) - 1) * line->fontMetrics().lineSpacing();
        place.setHeight(place.height() + extra);
        line->setGeometry(place);
        shift += extra;
    }
    const int bottom = std::max(Label5[4]->geometry().bottom(), Label5[3]->geometry().bottom());
    const int grow = std::max(0, bottom - m_lineDesign[4].bottom());
    picInstallPanel->resize(m_panelDesign.width(), m_panelDesign.height() + grow);
    for (const auto& [widget, top] : m_belowPanel)
        widget->move(widget->x(), top + grow);
    if (size() != m_designSize + QSize(0, grow)) {
        setFixedSize(m_designSize + QSize(0, grow));
        PlaceOnTheBackdrop();
    }
}

void frmAbout::ShowOnlyExit() {
    cmdInstall->hide();
    cmdExit->setGeometry(cmdInstall->x(), cmdExit->y(), PanelRect.width(), cmdExit->height());
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RestoreCursor();
    cmdExit->setFocus();
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (picInstallPanel->isVisible()) {
        const QRect panel = picInstallPanel->geometry();
        DrawFrameLines(painter, BevelBoxLines(false, 2, panel.x(), panel.width(), panel.y(), panel.height()));
    }
    DrawFrameLines(painter, FormBorder3DLines(width(), height()));
    DrawFrameLines(painter, SeparatorLines());
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // The dialog holds only its two buttons, so a button's underlined letter answers it without Alt, as
    // a player expects of a question.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && event->text().size() == 1) {
        for (QPushButton* button : {cmdInstall, cmdExit}) {
            if (button->isVisible() && UnderlinesLetter(button->text(), event->text().front())) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::reject() {
    // Escape presses the left-hand button, as the design has it.
    if (cmdInstall->isVisible())
        cmdInstall->click();
}

void frmAbout::closeEvent(QCloseEvent* event) {
    // The window manager's close (its close box, Alt+F4) presses the right-hand button: "E&xit" ends
    // the installer on the welcome and the closing text, "&No" declines a shortcut. Each leaves nothing
    // half done, so no window shows a close box that does nothing. While the files are copied the
    // close waits for the copy to end.
    event->ignore();
    if (!m_copying && cmdExit->isVisible() && cmdExit->isEnabled())
        cmdExit->click();
}

void frmAbout::InstallClicked() {
    ShowHourglass();
    if (cmdInstall->text() != "&Install") {
        m_state.MsgAnswer = 6;
        done(QDialog::Accepted);
        return;
    }
    frmFile chooser(m_state, m_backdrop);
    RestoreCursor();
    // Only a folder the chooser accepted is copied to; any other way out of it is a cancel and
    // leaves the welcome as it was.
    if (chooser.exec() != QDialog::Accepted || m_state.MsgAnswer != 1) {
        m_state.MsgAnswer = 2;
        RestoreCursor();
        return;
    }
    CopyGameFilesWithProgress();
}

void frmAbout::CopyGameFilesWithProgress() {
    // Until the copy has ended, also by an error it throws.
    struct Copying {
        bool& On;
        explicit Copying(bool& on) : On(on) { On = true; }
        ~Copying() { On = false; }
    } copying(m_copying);
    QApplication::processEvents();
    const CopyOutcome outcome =
        CopyGameFiles(m_state.SourceFolder, m_state.InstallFolder,
                      [this](int done, int total) { picInstallPanel->ShowProgress(done, total); });
    if (outcome.Error) {
        m_state.LastErrorText = ReplacingErrorText(*outcome.Error, "Form File Command OK");
        const CopyErrorBox box = CopyErrorBoxFor(outcome.Problem);
        m_state.MsgText = box.Text;
        m_state.MsgTitle = box.Title;
        m_state.MsgFlags = MsgOk | MsgStop;
        ShowMessageBox(m_state, m_backdrop, true);
        RestoreCursor();
        return;
    }
    done(QDialog::Accepted);
}

void frmAbout::ExitClicked() {
    if (cmdExit->text() != "E&xit") {
        m_state.MsgAnswer = 7;
        done(QDialog::Accepted);
        return;
    }
    m_exitPressed = true;
    done(QDialog::Rejected);
}

}  // namespace rv::installer
