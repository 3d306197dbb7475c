/*
 * Builds and runs the modal Auto-Bet dialog, in which the player views and edits the script of
 * logged bets. The constructor makes the controls once; Activate fills them from the game state at
 * each showing, and TryToClose checks the script, saves a changed one and records the window's
 * place before the window hides. The script itself lives in the game state's store, while m_view
 * holds the first shown line, the selection caption and the view height that the scroll bar, the
 * script view and the editor's functions share. The dialog is kept between showings, so whatever
 * may change meanwhile belongs in Activate.
 */
#include "autobet/editor/ui/frmAutoBet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "autobet/auto_bet_file.h"
#include "autobet/editor/editor_options.h"
#include "autobet/editor/line_bands.h"
#include "autobet/editor/ui/action_line_panel.h"
#include "autobet/editor/ui/condition_line_panel.h"
#include "autobet/editor/ui/panel_controls.h"
#include "autobet/editor/ui/script_view.h"
#include "autobet/editor/ui/start_line_panel.h"
#include "autobet/script_structure.h"
#include "commands/auto_bet_working_copy.h"
#include "commands/interpreter.h"
#include "common/ascii_case.h"
#include "common/file_names.h"
#include "common/ui/message_text.h"
#include "common/ui/window_helpers.h"
#include "common/ui/window_placement.h"
#include "game/game.h"
#include "game/message_box.h"
#include "kit/ui/bevels.h"
#include "kit/ui/fonts.h"
#include "kit/ui/list_wheel.h"
#include "kit/ui/normal_window_state.h"
#include "vocab/settings.h"

namespace rv {

namespace {

// The view never gets lower than this. The first inner size, below the menu bar, shows the whole
// label row under the view at its smallest.
constexpr int SmallestViewHeight = 280;
constexpr int FirstWidth = 632;
// LayOut gives the view this height less 151, so 432 makes it 281, and the label row then ends at
// 281 + 140 = 421, inside the surface.
constexpr int FirstHeight = 432;

QLabel* StaticLabel(const char* caption, QWidget* parent, int x, int y, int w, int h, double points = 8.25) {
    auto* label = new QLabel(caption, parent);
    label->setFont(ArialFont(points));
    label->setGeometry(x, y, w, h);
    return label;
}

// The left edge and width are the same for all these buttons: 16 + 97 = 113, one pixel over the
// panels, which start at 112. PaintSurface takes that pixel off again when it frames the two
// together.
QPushButton* LogButton(const char* name, const char* caption, QWidget* parent, int y) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ArialFont(8.25));
    button->setGeometry(16, y, 97, 21);
    // Enter belongs to the lists and boxes of the window, never to a default button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The order of the steps matters: the surface must exist before the frame, the frame makes the
// panels that BuildLineEditors fills with pieces, and the lists are loaded once they are built.
// The size comes last, because a resize runs LayOut, which moves controls from all the earlier
// steps.
frmAutoBet::frmAutoBet(Game& game, QWidget& table, StatisticsWindows& windows)
    : QDialog(&table), m_game(game), m_windows(windows) {
    setObjectName("frmAutoBet");
    setWindowTitle("Auto-Bet");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The window is modal over the table: minimised it would leave the player before nothing at all.
    KeepWindowStateNormal(*this);
    setModal(true);
    setFont(ArialFont(8.25));
    BuildMenus();
    surface = new DrawnSurface(this);
    surface->setObjectName("surface");
    FillGreyBackground(*surface);
    surface->Paint = [this](QPainter& painter) { PaintSurface(painter); };
    // A press on the bare surface closes any open list and gives up a pending line.
    surface->Pressed = [this](QMouseEvent&) { CloseAutoBetDropDowns(); };
    BuildFrame();
    BuildLineEditors();
    LoadLineEditors();
    RouteNumericPaste();
    // FirstHeight counts only the surface, so the menu bar's height is added.
    resize(FirstWidth, FirstHeight + menuBar->sizeHint().height());
}

frmAutoBet::~frmAutoBet() {
    // The base class hides a window still shown, moving the focus out of its controls: what they do
    // on losing it (closing a list, ending a drag, taking a box's text) must not reach this window,
    // which is no longer whole by then.
    DisconnectControls(*this);
    DisconnectControls(*picCondition);
    DisconnectControls(*picAction);
    // These callbacks are plain members and not signal connections, so each has to be emptied by
    // hand.
    picLoggedBets->FocusTaken = nullptr;
    picLoggedBets->FocusLost = nullptr;
    for (PhraseListBox* list : findChildren<PhraseListBox*>())
        list->Left = nullptr;
    for (BoxEvents* events : findChildren<BoxEvents*>())
        events->Left = nullptr;
}

// Makes the controls at their starting places; LayOut moves those that depend on the window's
// size. The line panels are created here, but still without their pieces and lists.
void frmAutoBet::BuildFrame() {
    chkAutoBetsActivated = new QCheckBox("Acti&ve", surface);
    chkAutoBetsActivated->setObjectName("chkAutoBetsActivated");
    chkAutoBetsActivated->setFont(ArialFont(12));
    chkAutoBetsActivated->setStyleSheet("QCheckBox { color: rgb(0, 0, 128); }");
    chkAutoBetsActivated->setGeometry(16, 24, 90, 25);
    // clicked comes only from the player and not from setChecked, so Activate can set the box from
    // the state without switching betting on or off.
    connect(chkAutoBetsActivated, &QCheckBox::clicked, this, [this] {
        CloseAutoBetDropDowns();
        ActiveBoxClicked();
    });
    StaticLabel("Lines:", surface, 16, 80, 60, 15, 9);
    StaticLabel("Total", surface, 16, 104, 40, 15);
    lblNumAutoBetLines = StaticLabel("0", surface, 80, 104, 49, 17);
    lblNumAutoBetLines->setObjectName("lblNumAutoBetLines");
    StaticLabel("Selected", surface, 16, 120, 60, 15);
    lblNumLinesSelected = StaticLabel("0", surface, 80, 120, 49, 17);
    lblNumLinesSelected->setObjectName("lblNumLinesSelected");
    lblAutoBetFilename = StaticLabel("", surface, 136, 8, 387, 27, 12);
    lblAutoBetFilename->setObjectName("lblAutoBetFilename");
    Label4 = StaticLabel("Logged Bets", surface, 520, 8, 107, 27, 12);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    picLoggedBets = new ScriptView(m_game.State.Script.Store, surface);
    picLoggedBets->setGeometry(136, 32, 473, 289);
    ConnectScriptView();
    VScroll1 = new QScrollBar(Qt::Vertical, surface);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setGeometry(608, 32, 17, 289);
    // Lines count from 1, and an empty script keeps this range of a single line.
    VScroll1->setRange(1, 1);
    // One line less than the 289 / 16 = 18 whole rows in view, so a page keeps one line of the
    // last. LayOut works it out again for other heights.
    VScroll1->setPageStep(17);
    // Scrolling by the bar passes through here, which keeps m_view and the script view on the same
    // first line. The line numbers are painted on the surface beside the view, so they need a
    // repaint of their own.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        m_view.TopLine = value;
        picLoggedBets->SetTopLine(value);
        if (m_game.State.Script.ShowLineNumbersOn)
            surface->update();
    });
    ListWheel::Attach(*picLoggedBets, *VScroll1);

    cmdStartCondition = LogButton("cmdStartCondition", "Start Co&ndition", surface, 216);
    picStartCondition = new StartLinePanel("picStartCondition", surface);
    picStartCondition->setGeometry(16, 237, 97, 21);
    cmdStartAction = LogButton("cmdStartAction", "Start Ac&tion", surface, 280);
    picStartAction = new StartLinePanel("picStartAction", surface);
    picStartAction->setGeometry(16, 301, 97, 21);
    cmdLogCondition = LogButton("cmdLogCondition", "Con&dition", surface, 344);
    picCondition = new ConditionLinePanel(surface);
    picCondition->setGeometry(112, 344, 513, 21);
    cmdLogAction = LogButton("cmdLogAction", "&Action", surface, 376);
    picAction = new ActionLinePanel(m_game, surface);
    picAction->setGeometry(112, 376, 513, 21);
    cmdLogLabel = LogButton("cmdLogLabel", "&Label", surface, 408);
    txtLabel = new QLineEdit(surface);
    txtLabel->setObjectName("txtLabel");
    txtLabel->setFont(ArialFont(8.25));
    txtLabel->setMaxLength(editor::MaxBoxLength);
    txtLabel->setGeometry(112, 408, 513, 21);
    ConnectLogButtons();
}

// The panels' pieces and lists come after the window's other controls, in the keyboard's order.
void frmAutoBet::BuildLineEditors() {
    // A panel closes lists through the window, because the open list may belong to another panel
    // and the pending line is the window's.
    for (LinePanel* panel :
         std::initializer_list<LinePanel*>{picStartCondition, picStartAction, picCondition, picAction})
        panel->CloseDropDowns = [this] { CloseAutoBetDropDowns(); };
    picStartCondition->Build("lblStartCondition", "listStartCondition", surface);
    picStartAction->Build("lblStartAction", "listStartAction", surface);
    picCondition->Build(surface);
    // The flag list is shared by the condition and action panels. It is made between the two,
    // after the condition's pieces and before the action's, which is also its place in the default
    // Tab order.
    listFlags = new PhraseListBox("listFlags", surface);
    listFlags->setGeometry(336, 0, 233, 16);
    // A row outside the list is ignored before its item is read. The name goes to both panels,
    // since the list does not know which of them opened it.
    listFlags->Picked = [this](int32_t row) {
        if (row < 0 || row >= listFlags->count())
            return;
        const std::string name = listFlags->item(row)->text().toStdString();
        picAction->SetFlag(name);
        picCondition->SetFlag(name);
        listFlags->hide();
    };
    picCondition->FlagList = listFlags;
    picAction->FlagList = listFlags;
    picAction->Build(surface);

    const auto width = [this](std::string_view text) {
        return picAction->fontMetrics().horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    auto* label = new BoxEvents(txtLabel);
    // Escape, like any key but Backspace, first drops the label's leading blanks.
    label->EscapeIsTyped = true;
    // The limit is the script view's width, read at each key, so it follows the window when that
    // is resized.
    label->Key = [this, width](editor::BoxKey& box, int key) {
        return editor::FilterLabelKey(box, key, picLoggedBets->width(), width);
    };
    label->Pressed = [this] { CloseAutoBetDropDowns(); };
}

// Fills the lists of all four panels. The condition phrases are made from the game's bet names,
// and the script's insertion line starts at the top.
void frmAutoBet::LoadLineEditors() {
    picStartCondition->Load(editor::StartConditionRows());
    picStartAction->Load(editor::StartActionRows());
    picCondition->Load(m_game.State.Bets.BetName);
    picAction->Load();
    PutInsertionLineAtTop(m_game.State.Script.Store);
}

const editor::ConditionPanel& frmAutoBet::ConditionModel() const {
    return picCondition->Model();
}

const editor::ActionPanel& frmAutoBet::ActionModel() const {
    return picAction->Model();
}

// Brings the window up to date with the game state before it is shown. It runs for a kept window
// as well as a new one, so the menus' check marks, the counts, the caption and the flags are all
// set again here.
void frmAutoBet::Activate() {
    GameState& state = m_game.State;
    ScriptStore& store = state.Script.Store;
    // The layout comes first, as it sets the view height in m_view and the widths that the later
    // steps draw with.
    LayOut();
    picAction->Arrange();
    editor::ComputeLineBands(store);
    ShowLineCount();
    RedrawLoggedBets();
    mnuShowLoggedMessagesNormal->setChecked((state.Settings.NoticeFlags & NoticeAutoBetNormalPlay) != 0);
    mnuShowLoggedMessagesHyper->setChecked((state.Settings.NoticeFlags & NoticeAutoBetHyperDrive) != 0);
    mnuShowSteps->setChecked(state.Script.ShowStepsOn);
    mnuShowLineNumbers->setChecked(state.Script.ShowLineNumbersOn);
    chkAutoBetsActivated->setChecked(state.Script.AutoBetActive);
    // The caption shows the file's name in lower case, as the table's caption shows a game's; the
    // path itself keeps its case, which opening the file needs.
    std::string path = store.AutoBetFileName;
    setWindowTitle(path.empty() ? QString("Auto-Bet")
                                : "Auto-Bet (" + ToQString(LowerAscii(FileNameFromPath(path))) + ")");
    ShowScriptLabelsAndFlags();
    MarkAutoBetWindowLoaded(store);
}

// Counts the lines and the selection afresh from the store, whereas ShowView takes the selection's
// caption as m_view already has it.
void frmAutoBet::ShowLineCount() {
    const int32_t count = m_game.State.Script.Store.ScriptLineCount();
    lblNumAutoBetLines->setText(QString::number(count));
    RecountSelectedLines(m_game.State.Script.Store, m_view);
    lblNumLinesSelected->setText(QString::fromStdString(m_view.SelectedCountCaption));
    // The maximum never falls below 1, so an empty script still has a valid range. If the new
    // maximum is below the bar's value, Qt lowers the value, and the valueChanged handler carries
    // that into m_view.TopLine.
    VScroll1->setMaximum(std::max(1, count));
}

// The numbers stand outside the script view, so with them on the surface must be repainted too.
void frmAutoBet::RedrawLoggedBets() {
    picLoggedBets->update();
    if (m_game.State.Script.ShowLineNumbersOn)
        surface->update();
}

// Brings the counts, the scroll bar and the view up to date after the editor's core moved the
// selection, the insertion mark or the first shown line.
void frmAutoBet::ShowView() {
    const int32_t count = m_game.State.Script.Store.ScriptLineCount();
    lblNumAutoBetLines->setText(QString::number(count));
    lblNumLinesSelected->setText(QString::fromStdString(m_view.SelectedCountCaption));
    // TopLine is counted in so that the bar does not pull it back: with 5 lines and a first line
    // of 6, the maximum becomes 6.
    VScroll1->setMaximum(std::max({1, count, m_view.TopLine}));
    if (VScroll1->value() != m_view.TopLine)
        VScroll1->setValue(m_view.TopLine);
    // Set even when the bar did not move, since an unchanged value emits no signal and the view
    // would miss the new line.
    picLoggedBets->SetTopLine(m_view.TopLine);
    // The whole view is repainted next, so the list of single lines to redraw is no longer needed.
    m_view.LinesToRedraw.clear();
    RedrawLoggedBets();
}

// The bar limits the line to its range, so the value is read back: asked for 50 with a maximum of
// 40, the view starts at 40. Setting the view here also covers a value that did not change and so
// sent no signal.
void frmAutoBet::ScrollTo(int32_t line) {
    VScroll1->setValue(line);
    m_view.TopLine = VScroll1->value();
    picLoggedBets->SetTopLine(VScroll1->value());
}

// Shows the line at which the structure check found a fault; TryToClose hands this to the check.
// The line is scrolled to first, and then a click without a button is played through the editor's
// own handling, so that marks and selection change just as they do for a real one.
void frmAutoBet::ShowStructureFaultLine(int32_t line) {
    ScrollTo(line);
    picLoggedBets->setFocus(Qt::OtherFocusReason);
    // The focus event comes only once the window is active; the click must move the mark now.
    ScriptViewGotFocus(m_game.State.Script.Store, m_view);
    ViewClicked(HandleScriptViewClick(m_game.State.Script.Store, m_view, m_pending.Line, NoButton, 0, 0.0));
}

// Takes the new state from the check box, so code that switches betting must set the box before
// calling this.
void frmAutoBet::ActiveBoxClicked() {
    SetAutoBetActive(m_game.State.Script, m_game.State.Roll, chkAutoBetsActivated->isChecked());
}

void frmAutoBet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

void frmAutoBet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only becoming active repaints the view; losing activation does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        picLoggedBets->update();
}

// Places everything from two numbers, the view's height h and the surface's width. The start
// buttons hang from the view's lower edge: with h = 281 they begin at 206 and 271, and the second
// panel ends at 313, just where the view ends (32 + 281). The condition, action and label rows
// follow at 336, 368 and 400.
void frmAutoBet::LayOut() {
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    surface->setGeometry(0, menuHeight, width(), height() - menuHeight);
    const int inner = surface->height();
    const int innerWidth = surface->width();
    // The two cases meet without a jump: an inner height of 431 gives 280, the smallest height,
    // and anything lower keeps it.
    const int h = inner > 430 ? inner - 151 : SmallestViewHeight;
    picLoggedBets->resize(picLoggedBets->width(), h);
    m_view.ViewHeight = h;
    cmdStartCondition->move(cmdStartCondition->x(), h - 75);
    picStartCondition->move(picStartCondition->x(), cmdStartCondition->y() + cmdStartCondition->height());
    cmdStartAction->move(cmdStartAction->x(), picStartCondition->y() + 44);
    picStartAction->move(picStartAction->x(), cmdStartAction->y() + cmdStartAction->height());
    picCondition->move(picCondition->x(), h + 55);
    cmdLogCondition->move(cmdLogCondition->x(), picCondition->y());
    picAction->move(picAction->x(), picCondition->y() + 32);
    cmdLogAction->move(cmdLogAction->x(), picAction->y());
    txtLabel->move(txtLabel->x(), picAction->y() + 32);
    cmdLogLabel->move(cmdLogLabel->x(), txtLabel->y());
    VScroll1->resize(VScroll1->width(), h);
    // A height of 281 shows 17 whole rows of 16 pixels, so a page is 16 lines.
    VScroll1->setPageStep(h / 16 > 2 ? h / 16 - 1 : 1);
    // At an inner width of 632 the view is 464 wide and ends at 600; the scroll bar starts at 599,
    // one pixel over it, and ends at 616. At 360 or less the widths stay as they were.
    if (innerWidth > 360) {
        const int w = innerWidth - 168;
        picLoggedBets->resize(w, picLoggedBets->height());
        VScroll1->move(w + 135, VScroll1->y());
        Label4->move(w + 47, Label4->y());
        lblAutoBetFilename->resize(Label4->x() - picLoggedBets->x(), lblAutoBetFilename->height());
    }
    // The lists stand on the surface and do not move with their panels, so they are placed again
    // once the panels have their new positions.
    picStartCondition->PlaceList(picStartCondition->List);
    picStartAction->PlaceList(picStartAction->List);
    picCondition->PlaceLists();
    picAction->PlaceLists();
    surface->update();
}

// Draws what lies around the controls. Each bevel frames a pair of neighbours as one box, taken
// from their present geometry, which is why LayOut ends by repainting the surface.
void frmAutoBet::PaintSurface(QPainter& painter) {
    const auto bevel = [&](int left, int width, int top, int height) {
        DrawBevelBox(painter, false, 2, left, width, top, height);
    };
    // The view and the scroll bar overlap by one pixel, so one is taken off: 473 + 17 - 1 = 489,
    // and from 136 the frame ends at 625, the bar's right edge. The rows below lose a pixel for
    // the same reason.
    bevel(picLoggedBets->x(), picLoggedBets->width() + VScroll1->width() - 1, picLoggedBets->y(),
          picLoggedBets->height());
    bevel(cmdStartCondition->x(), cmdStartCondition->width(), cmdStartCondition->y(),
          cmdStartCondition->height() + picStartCondition->height());
    bevel(cmdStartAction->x(), cmdStartAction->width(), cmdStartAction->y(),
          cmdStartAction->height() + picStartAction->height());
    bevel(cmdLogLabel->x(), cmdLogLabel->width() + txtLabel->width() - 1, cmdLogLabel->y(),
          cmdLogLabel->height());
    bevel(cmdLogCondition->x(), cmdLogCondition->width() + picCondition->width() - 1, cmdLogCondition->y(),
          cmdLogCondition->height());
    bevel(cmdLogAction->x(), cmdLogAction->width() + picAction->width() - 1, cmdLogAction->y(),
          cmdLogAction->height());
    DrawFormBorder3D(painter, *surface);
    DrawTrashCan(painter);
    if (m_game.State.Script.ShowLineNumbersOn)
        DrawLineNumbers(painter);
}

// Prints the line numbers in the strip left of the view, one for each whole row of 16 pixels,
// starting from the view's first line. The painter's font and pen are put back at the end, as the
// painter belongs to the caller.
void frmAutoBet::DrawLineNumbers(QPainter& painter) {
    painter.save();
    QFont small = font();
    small.setPointSizeF(7);
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const int top = picLoggedBets->y() + 3;
    for (int i = 0; i < picLoggedBets->height() / 16; ++i) {
        const int y = 16 * i + top;
        painter.fillRect(115, y, 18, 16, QColor(192, 192, 192));
        // A number is printed as a blank and its digits from where the digits alone would end at 130,
        // so the digits stand one blank to the right of that edge.
        const QString digits = QString::number(picLoggedBets->TopLine() + i);
        painter.setPen(Qt::black);
        // drawText wants the baseline and not the top of the row, so the font's ascent is added to
        // y.
        painter.drawText(130 - metrics.horizontalAdvance(digits), y + metrics.ascent(), " " + digits);
    }
    painter.restore();
}

// Hides the open lists but leaves a pending line alone; CloseAutoBetDropDowns does both. The
// search covers all levels below the window, so lists the panels made are found as well.
void frmAutoBet::HideDropDownLists() {
    for (PhraseListBox* list : findChildren<PhraseListBox*>()) {
        if (list->isVisible())
            list->hide();
    }
}

void frmAutoBet::CloseAutoBetDropDowns() {
    HideDropDownLists();
    GiveUpPendingLine();
}

// Answers whether the window may close, and does the work of closing if so. On false nothing has
// been saved or recorded and betting is still active, but the lists are already closed and a
// pending line is given up.
bool frmAutoBet::TryToClose() {
    CloseAutoBetDropDowns();
    GameState& state = m_game.State;
    ScriptStore& store = state.Script.Store;
    // The structure matters only for a script that will run, so an inactive or empty one closes
    // without a check.
    if (state.Script.AutoBetActive && store.ScriptLineCount() > 0) {
        if (std::optional<ScriptStructureFault> fault = CheckScriptStructure(
                store, m_game.Ports.Events, [this](int32_t line) { ShowStructureFaultLine(line); })) {
            MessageBoxRequest question = fault->Message;
            question.Text +=
                "\r\rWould you like to deactivate Auto-betting and return to the game table anyway?";
            question.Flags = MsgYes | MsgNo | MsgStop | MsgDefaultNo;
            // Only a Yes given now closes: a box that could not be shown answers No.
            if (ShowMessageBox(m_game, question).Answer != MessageBoxAnswer::Yes)
                return false;
            // setChecked emits no clicked signal, so the switching off has to be called by hand
            // after it.
            chkAutoBetsActivated->setChecked(false);
            ActiveBoxClicked();
        }
    }
    if (store.AutoBetsChanged) {
        SaveAutoBetWorkingCopy(m_game);
    }
    // The place is recorded only once closing is certain; ShowAutoBetWindow restores it at the
    // next showing.
    WindowPlace& place = state.Windows.AutoBetWindow;
    RememberFormPlace(*this, place.Left, place.Top);
    RememberFormSize(*this, place.Height, place.Width);
    return true;
}

// Frees the hidden window's native handle while the dialog and its controls live on; the next
// showing makes a new handle. A visible window, or one without a handle, is left as it is.
void frmAutoBet::DropNativeWindow() {
    if (testAttribute(Qt::WA_WState_Created) && !isVisible())
        destroy();
}

void frmAutoBet::closeEvent(QCloseEvent* event) {
    // Closing only hides the window, which keeps its lists and the player's picks.
    event->ignore();
    // done hides the dialog and ends the exec in ShowAutoBetWindow. It does not go through reject,
    // so TryToClose is asked only once.
    if (TryToClose())
        QDialog::done(QDialog::Rejected);
}

// Any other call that rejects the dialog has to pass the same check as the close box.
void frmAutoBet::reject() {
    if (TryToClose())
        QDialog::reject();
}

void frmAutoBet::keyPressEvent(QKeyEvent* event) {
    // Escape closes nothing: a key no control took (in a box, on a button, on the Active box) ends
    // here instead of closing the whole window. Only the close box closes it.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Shows the window and returns only when it has closed. The first call makes it as a child of the
// table; later calls find that same one by its object name, which the constructor sets.
void ShowAutoBetWindow(Game& game, QWidget& table, StatisticsWindows& windows) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* window = table.findChild<frmAutoBet*>("frmAutoBet", Qt::FindDirectChildrenOnly);
    if (window == nullptr)
        window = new frmAutoBet(game, table, windows);
    else
        window->DropNativeWindow();
    WindowPlace& place = game.State.Windows.AutoBetWindow;
    RestoreFormSize(*window, place.Height, place.Width);
    KeepFormOnScreen(*window, place.Left, place.Top);
    // Comes after the size is restored, so that the layout and the line bands are worked out for
    // the size the player will see.
    window->Activate();
    // The window opens with the script view holding the keys, so that Find, Select All and the
    // other Edit commands act on the script at once.
    window->picLoggedBets->setFocus(Qt::OtherFocusReason);
    // The wait cursor is for the preparation only. It is an override for the whole application, so
    // it must go before exec, or it would stay for as long as the dialog is open.
    QApplication::restoreOverrideCursor();
    window->exec();
    // Reached only after the dialog has closed, when the script and the active flag are as the
    // player left them.
    OfferAutoBetInitialization(game);
}

}  // namespace rv
