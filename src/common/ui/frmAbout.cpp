#include "common/ui/frmAbout.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/game.h"
#include "game/last_error.h"
#include "kit/form_geometry.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/normal_window_state.h"
#include "kit/window_geometry.h"

namespace rv {
namespace {

constexpr const char* ProductVersion = "5.1c";
constexpr int DesignWidth = 4710 / TwipsPerPixel;
constexpr int DesignHeight = 5295 / TwipsPerPixel;
// The box's frame and caption, counted in its outer size.
constexpr int FrameWidth = 6;
constexpr int FrameHeight = 25;
constexpr QRect DicePicture(30, 20, 47, 41);
constexpr int StartInterval = 80;

// The product's word mark, drawn to the logo's size.
QPixmap DrawLogo(QSize size) {
    QPixmap logo(size);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Liberation Serif");
    font.setPixelSize(size.height() - 2);
    font.setBold(true);
    font.setItalic(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    painter.setFont(font);
    const QRect box(0, 0, size.width(), size.height());
    painter.setPen(QColor(230, 190, 60));
    painter.drawText(box.adjusted(0, 0, -2, 0).translated(2, 2), Qt::AlignRight | Qt::AlignVCenter,
                     "Rolvenna");
    painter.setPen(QColor(150, 10, 20));
    painter.drawText(box.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, "Rolvenna");
    return logo;
}

// The table's frame on the desktop. Until Qt has seen the table in the frame the window manager
// declared for it, the frame's corner is where the table was asked to stand, and its size the
// table's with that frame.
QRect TableFrame(const QWidget& table) {
    const QMargins declared = ExpectedFrame(table);
    const QWindow* native = table.windowHandle();
    if (native == nullptr || native->frameMargins() == declared)
        return FrameOnDesktop(table);
    return {table.frameGeometry().topLeft(), table.size().grownBy(declared)};
}

}  // namespace

frmAbout::frmAbout(Game& game, const QPixmap& rotatingDice, QWidget* centreOn)
    : QDialog(centreOn,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_game(game),
      m_rotatingDice(rotatingDice) {
    setObjectName("frmAbout");
    KeepWindowStateNormal(*this);
    setWindowTitle("About Rolvenna");
    setFont(ArialFont(9, true));

    imgRolvenna = new QLabel(this);
    imgRolvenna->setObjectName("imgRolvenna");
    imgRolvenna->setGeometry(1440 / TwipsPerPixel, 360 / TwipsPerPixel, 2670 / TwipsPerPixel,
                             480 / TwipsPerPixel);
    imgRolvenna->setPixmap(DrawLogo(imgRolvenna->size()));

    lblTM = new QLabel("TM", this);
    lblTM->setObjectName("lblTM");
    QFont serif("Liberation Serif");
    serif.setPointSizeF(6);
    lblTM->setFont(serif);
    lblTM->setStyleSheet("color: blue");
    lblTM->adjustSize();
    lblTM->move(imgRolvenna->geometry().right() + 1, imgRolvenna->y());

    lblVersion = new QLabel(QString("version ") + ProductVersion, this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setFont(ArialFont(12, true));
    lblVersion->setStyleSheet("color: blue");
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setGeometry(1560 / TwipsPerPixel, 840 / TwipsPerPixel, 2055 / TwipsPerPixel,
                            375 / TwipsPerPixel);

    cmdAboutOK = new QPushButton("&Play", this);
    cmdAboutOK->setObjectName("cmdAboutOK");
    cmdAboutOK->setGeometry(240 / TwipsPerPixel, 4800 / TwipsPerPixel, 2055 / TwipsPerPixel,
                            375 / TwipsPerPixel);
    cmdAboutOK->setDefault(true);
    connect(cmdAboutOK, &QPushButton::clicked, this, [this] {
        Timer1->stop();
        accept();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, &frmAbout::NextFrame);

    ScaleFormForDpi(*this);
    // The button sits at the foot of the design; the inner area grows to hold it whole.
    const int innerHeight = std::max(DesignHeight - FrameHeight, cmdAboutOK->geometry().bottom() + 12);
    setFixedSize(DesignWidth - FrameWidth, innerHeight);

    m_table = centreOn ? centreOn->window() : nullptr;
    m_tableFramed = m_table && FramedOnDesktop(*m_table);
    PlaceOverTable();
    // A window manager places the table only once it is mapped, and may move it later: the box
    // follows, so it stays over the table where the player sees it.
    if (m_table) {
        m_table->installEventFilter(this);
        // The table's native window shows when the window manager has framed and mapped it.
        if (QWindow* native = m_table->windowHandle())
            native->installEventFilter(this);
    }
}

QPoint frmAbout::CentredPlace() const {
    const QScreen* screen = m_table ? m_table->screen() : QApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The table's frame and the box's as the window manager draws them, once it has: at start-up the
    // box is made just after the table is shown, before the table is framed, and is centred again by
    // the table's frame as soon as the window manager has declared it.
    const QRect tableRect = m_table ? TableFrame(*m_table) : available;
    QMargins frame = ExpectedFrame(*this);
    if (frame.isNull())
        frame = QMargins(FrameWidth / 2, FrameHeight - FrameWidth / 2, FrameWidth / 2, FrameWidth / 2);
    const QSize outer = size().grownBy(frame);
    const TwipsPoint place = PlaceAboutBox(
        (tableRect.x() - available.x()) * TwipsPerPixel, (tableRect.y() - available.y()) * TwipsPerPixel,
        tableRect.width() * TwipsPerPixel, tableRect.height() * TwipsPerPixel, outer.width() * TwipsPerPixel,
        outer.height() * TwipsPerPixel, height() * TwipsPerPixel, available.width() * TwipsPerPixel,
        available.height() * TwipsPerPixel);
    return {available.x() + static_cast<int>(place.Left / TwipsPerPixel),
            available.y() + static_cast<int>(place.Top / TwipsPerPixel)};
}

void frmAbout::PlaceOverTable() {
    if (!isVisible()) {
        MoveFormOnScreen(*this, CentredPlace());
        return;
    }
    // Shown, the box is moved by its frame once Qt reckons with the frame the window manager declared
    // for it: before that a move would be taken by a frame Qt does not know yet, and the first
    // placing, finished as the box is framed, would follow it.
    m_placeWhenFramed = true;
    PlaceWhenFramed();
}

void frmAbout::PlaceWhenFramed() {
    const QWindow* native = windowHandle();
    if (!m_placeWhenFramed || native == nullptr || !FramedOnDesktop(*this) ||
        native->frameMargins() != ExpectedFrame(*this))
        return;
    m_placeWhenFramed = false;
    // After the event that showed the frame has been handled everywhere.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        // Placed by its inside at the declared frame: a move of the native window by its frame's
        // corner was at times taken as the inside's, leaving the box a title bar too high.
        MoveFormOnScreen(*this, CentredPlace());
        // The pointer the box put on its button goes along with it.
        if (isActiveWindow())
            SnapPointerToPlay();
    });
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Once, when the table first shows framed: later exposures (the box moved off a part of it) leave
    // the box where the player put it.
    if (!m_tableFramed && m_table && watched == m_table->windowHandle() && event->type() == QEvent::Expose &&
        FramedOnDesktop(*m_table)) {
        m_tableFramed = true;
        PlaceOverTable();
    }
    if (watched == m_table && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceOverTable();
    // The box framed, or moved into its frame: a placing that waited for it is done.
    const bool boxFramedNow = watched == windowHandle() && event->type() == QEvent::Expose;
    const bool boxMoved =
        watched == this && (event->type() == QEvent::Move || event->type() == QEvent::Resize);
    if (boxFramedNow || boxMoved)
        PlaceWhenFramed();
    return QDialog::eventFilter(watched, event);
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    installEventFilter(this);
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
    // The box was placed by the frame it was expected to get; a box made after the table was framed
    // waits for no other event, so it is centred again by its own frame once the window manager has
    // drawn it.
    m_placeWhenFramed = true;
    PlaceWhenFramed();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Each showing turns the dice at their first speed, also where the window system does not make
    // the box active.
    m_activatedSinceShown = false;
    Timer1->start(StartInterval);
}

void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // On the first activation of a showing, once the window system has placed the box and its frame:
    // before that the button's place on the screen is not yet known. Coming back to the box later
    // (after "Last Error", or from another program) keeps the speed the player set and leaves the
    // pointer where the player put it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activatedSinceShown) {
        m_activatedSinceShown = true;
        SnapPointerToPlay();
    }
}

void frmAbout::SnapPointerToPlay() {
    if (m_game.State.Settings.SnapMouseOn)
        QCursor::setPos(cmdAboutOK->mapToGlobal(cmdAboutOK->rect().center()));
}

void frmAbout::NextFrame() {
    m_frame = (m_frame + 1) % 16;
    update(DicePicture);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(DicePicture.topLeft(), m_rotatingDice,
                       QRect(DicePicture.width() * m_frame, 0, DicePicture.width(), DicePicture.height()));
    DrawFormBorder3D(painter, *this);
    // An etched line under the version.
    painter.setPen(Qt::black);
    painter.drawLine(24, 81, 289, 81);
    painter.setPen(Qt::white);
    painter.drawLine(24, 82, 289, 82);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    const bool ctrlAlt = (event->modifiers() & Qt::ControlModifier) && (event->modifiers() & Qt::AltModifier);
    if (ctrlAlt && event->key() == Qt::Key_E) {
        const std::string& lastError = m_game.Session.Errors.LastErrorText;
        if (!lastError.empty()) {
            QString text = ToQString(lastError);
            text.replace('\r', '\n');
            QMessageBox::information(this, "Last Error", text);
        }
        return;
    }
    QDialog::keyPressEvent(event);  // Esc closes the box
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (at.x() >= 30 && at.x() <= 76 && at.y() >= 20 && at.y() <= 60) {
        if (event->button() == Qt::RightButton || event->button() == Qt::LeftButton)
            Timer1->setInterval(
                AboutAnimationInterval(Timer1->interval(), event->button() == Qt::RightButton));
    }
    QDialog::mouseReleaseEvent(event);
}

}  // namespace rv
