#include "autobet/ui/frmHotKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "commands/file_picker.h"
#include "common/color.h"
#include "common/file_names.h"
#include "common/ui/code_page_validator.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "kit/ui/bevels.h"
#include "kit/ui/drop_down_list.h"
#include "kit/ui/enter_presses_buttons.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "kit/ui/normal_window_state.h"

namespace rv {
namespace {

constexpr int DesignWidth = 640;
constexpr int DesignHeight = 440;
constexpr int KeyColumnRight = 62;
constexpr int FileColumnLeft = 64;
constexpr int FileColumnRight = 334;
constexpr int DescriptionColumnLeft = 336;

QColor Palette(int32_t index) {
    const Rgb rgb = PaletteColor(index);
    return {rgb.Red, rgb.Green, rgb.Blue};
}

}  // namespace

frmHotKeys::frmHotKeys(Game& game, QWidget* table)
    : QDialog(table),
      m_game(game),
      m_list(game.Session.HotKeys.HotKeyTable, game.Session.HotKeys.HotKeyCursorRow) {
    setObjectName("frmHotKeys");
    setWindowTitle("Hot-Keys");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ArialFont(9));
    FillGreyBackground(*this);
    BuildMenus();
    const int top = menuBar->sizeHint().height();
    BuildControls(top);
    EnterPressesFocusedButtons(*this);
    setFixedSize(DesignWidth, DesignHeight + top);
    // Modal and designed without minimise and maximise boxes: it stays in view whatever the window
    // manager offers, since the table waits on it.
    KeepWindowStateNormal(*this);
    // Centred on the table window.
    if (table) {
        const QRect t = table->frameGeometry();
        MoveFormOnScreen(*this, {t.left() + t.width() / 2 - frameGeometry().width() / 2,
                                 t.top() + t.height() / 2 - frameGeometry().height() / 2});
    }
    m_autoScroll.setInterval(40);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { AutoScroll(); });
    AfterRowsChanged();
}

frmHotKeys::~frmHotKeys() {
    DisconnectControls(*this);
}

void frmHotKeys::BuildControls(int top) {
    const auto label = [this, top](const char* name, const char* text, int left, int width) {
        auto* caption = new QLabel(text, this);
        caption->setObjectName(name);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(left, top + 4, width, 17);
        caption->installEventFilter(this);
        return caption;
    };
    Label1 = label("Label1", "Hot-Key", 16, 65);
    Label2 = label("Label2", "Auto-Bet File", 80, 273);
    Label3 = label("Label3", "Short Description", 352, 257);

    picHotKeys = new DrawnSurface(this);
    picHotKeys->setObjectName("picHotKeys");
    picHotKeys->setFocusPolicy(Qt::StrongFocus);
    picHotKeys->setFont(ArialFont(9));
    picHotKeys->setGeometry(16, top + 24, 593, 321);
    picHotKeys->Paint = [this](QPainter& painter) { PaintList(painter); };
    picHotKeys->Pressed = [this](QMouseEvent& event) {
        picHotKeys->setFocus(Qt::MouseFocusReason);
        ListPressed(event);
    };
    picHotKeys->Moved = [this](QMouseEvent& event) { ListMoved(event); };
    picHotKeys->Released = [this](QMouseEvent& event) { ListReleased(event); };
    picHotKeys->DoubleClicked = [this] { LoadHotKeyRowIntoEditBoxes(); };
    picHotKeys->KeyDown = [this](QKeyEvent& event) { ListKey(event); };
    picHotKeys->FocusChanged = [this](bool in, Qt::FocusReason reason) {
        picHotKeys->update();
        // Leaving the list for another control of the window ends a pending Add; the window itself
        // losing the focus does not.
        if (!in && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_insertPending)
            CancelInsert();
    };

    vscrHotKeys = new QScrollBar(Qt::Vertical, this);
    vscrHotKeys->setObjectName("vscrHotKeys");
    vscrHotKeys->setGeometry(608, top + 24, 17, 321);
    vscrHotKeys->setRange(1, 1);
    vscrHotKeys->setPageStep(HotKeyList::VisibleRows);
    connect(vscrHotKeys, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_syncingScroll)
            return;
        m_list.SetTopRow(value);
        picHotKeys->update();
    });
    ListWheel::Attach(*picHotKeys, *vscrHotKeys);

    cmbKey = new DropDownList(this);
    cmbKey->setObjectName("cmbKey");
    for (char key : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        cmbKey->addItem(QString(" Ctrl %1").arg(QChar(key)));
    cmbKey->setGeometry(16, top + 368, 65, 22);
    cmbKey->installEventFilter(this);
    txtAutoBetFile = new QLineEdit(this);
    txtAutoBetFile->setObjectName("txtAutoBetFile");
    txtAutoBetFile->setGeometry(80, top + 368, 273, 23);
    txtAutoBetFile->installEventFilter(this);
    txtDescription = new QLineEdit(this);
    txtDescription->setObjectName("txtDescription");
    txtDescription->setGeometry(352, top + 368, 273, 23);
    // The box holds what the file keeps of a description.
    txtDescription->setMaxLength(static_cast<int>(HotKeyFieldWidth));
    txtDescription->setValidator(new CodePageValidator(txtDescription));
    txtDescription->installEventFilter(this);

    cmdAddHotKey = new QPushButton("&Add", this);
    cmdAddHotKey->setObjectName("cmdAddHotKey");
    cmdAddHotKey->setGeometry(16, top + 400, 65, 25);
    cmdAddHotKey->setAutoDefault(false);
    connect(cmdAddHotKey, &QPushButton::clicked, this, [this] { AddHotKey(); });
    cmdSelectAutoBetFile = new QPushButton("&Select Auto-Bet File", this);
    cmdSelectAutoBetFile->setObjectName("cmdSelectAutoBetFile");
    cmdSelectAutoBetFile->setGeometry(144, top + 400, 145, 25);
    cmdSelectAutoBetFile->setAutoDefault(false);
    cmdSelectAutoBetFile->installEventFilter(this);
    connect(cmdSelectAutoBetFile, &QPushButton::clicked, this, [this] { SelectAutoBetFile(); });
}

int32_t frmHotKeys::RowAt(double y) const {
    // Heights from -15 to 15 lie over the top row, as the division truncates toward zero.
    return m_list.TopRow() + static_cast<int32_t>(std::nearbyint(y)) / RowHeight;
}

void frmHotKeys::AddHotKey() {
    if (TrimBlanks(txtAutoBetFile->text().toStdString()).empty()) {
        ShowMessageBox(m_game, {.Text = "Please enter an Auto-Bet filename to define this Hot-Key.",
                                .Title = "Hot-Key",
                                .HelpId = HotKeysHelpId,
                                .Flags = MsgOk});
        txtAutoBetFile->setFocus();
        return;
    }
    if (RefuseUnkeptPath())
        return;
    m_insertPending = true;
    SetBoxColours(true);
    setCursor(Qt::UpArrowCursor);
    picHotKeys->setFocus(Qt::OtherFocusReason);
}

// A path the hot-keys file would cut or change is refused with the reason, and the file box takes
// the focus: such a binding would name no file after the next start.
bool frmHotKeys::RefuseUnkeptPath() {
    const std::string why = HotKeyPathRefusal(txtAutoBetFile->text().toStdString());
    if (why.empty())
        return false;
    ShowMessageBox(m_game, {.Text = why, .Title = "Hot-Key", .HelpId = HotKeysHelpId, .Flags = MsgOk});
    txtAutoBetFile->setFocus();
    return true;
}

void frmHotKeys::CancelInsert() {
    m_insertPending = false;
    SetBoxColours(false);
    unsetCursor();
}

void frmHotKeys::SetBoxColours(bool pending) {
    for (QWidget* box : {static_cast<QWidget*>(cmbKey), static_cast<QWidget*>(txtAutoBetFile),
                         static_cast<QWidget*>(txtDescription)}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, pending ? Palette(4) : Qt::white);
        palette.setColor(QPalette::Button,
                         pending ? Palette(4) : QApplication::palette().color(QPalette::Button));
        palette.setColor(QPalette::Text, pending ? Qt::white : Qt::black);
        palette.setColor(QPalette::ButtonText, pending ? Qt::white : Qt::black);
        box->setPalette(palette);
    }
}

// The file button and a double-click in the file box both come here.
void frmHotKeys::SelectAutoBetFile() {
    constexpr std::string_view Pattern = "*.bet";
    // The pointer shows busy until the picker is up; the picker takes it down as it shows itself.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool picked = m_game.Ports.Dialogs.ShowFilePicker("Select Auto-Bet File for Hot-Key", Pattern);
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (!picked)
        return;
    // The picker leaves the name it closed with and its folder; the box takes the whole path.
    if (const auto picked = ResolvePickedPath(m_game.Session.FilePicker.FilePickerFileName,
                                              m_game.Session.FilePicker.FilePickerFolder, Pattern))
        txtAutoBetFile->setText(QString::fromStdString(picked->string()));
}

// The bindings from the top row down, the cursor frame while the list has the focus, and the rules
// between the columns. Drawing shows the file name of a path and never changes the path itself.
void frmHotKeys::PaintList(QPainter& painter) {
    const int width = picHotKeys->width();
    const int height = picHotKeys->height();
    const auto fillColumns = [&](int y, int bottom, const QColor& colour) {
        painter.fillRect(QRect(QPoint(0, y), QPoint(KeyColumnRight, bottom)), colour);
        painter.fillRect(QRect(QPoint(FileColumnLeft, y), QPoint(FileColumnRight, bottom)), colour);
        painter.fillRect(QRect(QPoint(DescriptionColumnLeft, y), QPoint(width, bottom)), colour);
    };
    painter.fillRect(0, 0, width, height, Palette(11));
    for (int position = 0; position < HotKeyList::VisibleRows; ++position) {
        const int32_t row = m_list.TopRow() + position;
        if (row > m_list.Count())
            break;
        const HotKeyBinding& binding = m_list.Row(row);
        const int y = position * RowHeight;
        fillColumns(y, y + RowHeight - 1, binding.Selected ? Palette(1) : Palette(11));
        painter.setPen(binding.Selected ? Qt::white : Qt::black);
        std::string path = binding.AutoBetPath;
        const std::string fileName = FileNameFromPath(path);
        painter.drawText(QRect(7, y, KeyColumnRight - 7, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString("Ctrl " + binding.Key + "  "));
        painter.drawText(QRect(69, y, FileColumnRight - 69, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(fileName));
        painter.drawText(QRect(341, y, width - 341, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(TrimBlanks(binding.Description)));
    }
    const int32_t cursor = m_list.CursorRow() - m_list.TopRow();
    if (picHotKeys->hasFocus() && cursor >= 0 && cursor < HotKeyList::VisibleRows) {
        // The dotted frame inverts what it covers, so it shows on every row colour.
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, cursor * RowHeight, width - 3, RowHeight - 1);
        painter.restore();
    }
    painter.setPen(Qt::black);
    painter.drawLine(63, 0, 63, 328);
    painter.drawLine(335, 0, 335, 328);
}

// After the rows changed: the scroll range follows the count and the list is drawn again.
void frmHotKeys::AfterRowsChanged() {
    m_syncingScroll = true;
    vscrHotKeys->setRange(1, m_list.ScrollMaximum());
    vscrHotKeys->setValue(m_list.TopRow());
    m_syncingScroll = false;
    picHotKeys->update();
}

void frmHotKeys::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevelBox(painter, false, 2, picHotKeys->x(), picHotKeys->width() + vscrHotKeys->width() - 1,
                 picHotKeys->y(), picHotKeys->height());
    DrawBevelBox(painter, false, 2, cmbKey->x(),
                 cmbKey->width() + txtAutoBetFile->width() + txtDescription->width() - 2, txtAutoBetFile->y(),
                 txtAutoBetFile->height());
    DrawFormBorder3D(painter, *this);
}

void frmHotKeys::mousePressEvent(QMouseEvent* event) {
    CancelInsert();
    QDialog::mousePressEvent(event);
}

// The labels, the key box's list and the file button cancel a pending Add when pressed; so do the
// two text boxes. A double-click in the file box opens the file picker, as the file button does.
bool frmHotKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && m_insertPending)
        CancelInsert();
    if (event->type() == QEvent::MouseButtonDblClick && watched == txtAutoBetFile) {
        SelectAutoBetFile();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Closing writes the whole table to "HotKeys.dta", whatever was changed (a damaged file that start-up
// read is kept aside first); a failure has been told and the table stays in memory.
void frmHotKeys::done(int result) {
    m_autoScroll.stop();
    SaveHotKeys(m_game);
    QDialog::done(result);
}

void ShowHotKeysWindow(Game& game, QWidget* table) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmHotKeys window(game, table);
    QApplication::restoreOverrideCursor();
    window.exec();
}

}  // namespace rv
