#include "logs/ui/frmEventsLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <string>
#include <vector>

#include "common/ui/message_text.h"
#include "common/ui/work_progress_dialog.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "kit/ui/fonts.h"
#include "logs/events_log_view.h"
#include "logs/log_window_options.h"
#include "printouts/events_log_printout.h"

namespace rv {
namespace {

constexpr std::string_view PaintPlace = "frmEventsLog Paint";
// The designed client area under the menu bar, and where the view and its bars sit in it (pixels).
constexpr int ClientWidth = 379;
constexpr int ClientHeight = 396;
constexpr int ViewLeft = 24;
constexpr int ViewTop = 24;
constexpr int BarThickness = 17;

// Marks long work on the log for as long as it runs.
class LongWork {
public:
    explicit LongWork(bool& running) : m_running(running) { m_running = true; }
    ~LongWork() { m_running = false; }
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

private:
    bool& m_running;
};

// The player does not want long work now: work over a long file is cancelled before it starts, while
// short work goes on.
class DeclinedLongWork final : public WorkProgress {
public:
    bool Advance(int64_t, int64_t total) override { return total < LongWorkProgress::ShownAfterBytes; }
};

}  // namespace

frmEventsLog::frmEventsLog(Game& game, StatisticsRefresh& refresh, QWidget* table)
    : StatisticsWindow(game, refresh, RefreshedWindow::EventsLog, game.State.Windows.EventsLogWindow, table) {
    setObjectName("frmEventsLog");
    setFont(ArialFont(9, false));

    client = new EventsLogClient(this);
    picEventsLog = new EventsLogSurface(*this, client);
    picEventsLog->move(ViewLeft, ViewTop);
    client->View = picEventsLog;
    hscrEventslog = new QScrollBar(Qt::Horizontal, picEventsLog);
    hscrEventslog->setObjectName("hscrEventslog");
    hscrEventslog->setRange(0, 100);
    hscrEventslog->setPageStep(10);
    vscrEventsLog = new QScrollBar(Qt::Vertical, picEventsLog);
    vscrEventsLog->setObjectName("vscrEventsLog");
    SetVerticalBar(1, 1);
    connect(hscrEventslog, &QScrollBar::valueChanged, picEventsLog, [this] { picEventsLog->update(); });
    connect(vscrEventsLog, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_scrollBusy)
            return;
        if (vscrEventsLog->isSliderDown())
            VerticalDragged(value);
        else
            VerticalChanged(value);
    });
    // Home and End reach the first line and the last line, which a difference of steps would not on a
    // long log.
    connect(vscrEventsLog, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderToMinimum)
            SetTopLine(1);
        else if (action == QAbstractSlider::SliderToMaximum)
            SetTopLine(LineCount());
    });
    // Letting go of the thumb leaves the top line where the drag put it.
    connect(vscrEventsLog, &QScrollBar::sliderReleased, this,
            [this] { VerticalChanged(vscrEventsLog->value()); });

    BuildMenus();
    // Load: the saved font, the switches' check marks and the caption.
    FontSizeCommand(EventsLogFontCommand::Saved);
    SyncSwitches();
    ApplyCaption();
    resize(ClientWidth, menuBar->sizeHint().height() + ClientHeight);
}

QAction* frmEventsLog::AddSwitch(QMenu* menu, const char* name, const char* caption, EventsLogSwitch which) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, which] {
        ToggleEventsLogSwitch(TheGame().State, which);
        SyncSwitches();
    });
    return action;
}

void frmEventsLog::BuildMenus() {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    const auto command = [this](QMenu* menu, const char* name, const char* caption, auto run) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
        return action;
    };

    QMenu* file = menuBar->addMenu("&File");
    mnuNew = command(file, "mnuNew", "&New", [this] {
        if (NewEventsLog(TheGame()))
            AfterFileCommand();
    });
    mnuOpen = command(file, "mnuOpen", "&Open ...", [this] {
        if (OpenEventsLogCommand(TheGame()))
            AfterFileCommand();
    });
    mnuSaveAs = command(file, "mnuSaveAs", "Save &As ...", [this] {
        if (SaveEventsLogAsCommand(TheGame()))
            ApplyCaption();
    });
    mnuPrint = command(file, "mnuPrint", "&Print", [this] { Print(); });

    QMenu* options = menuBar->addMenu("&Options");
    mnuRecordEventsActive =
        AddSwitch(options, "mnuRecordEventsActive", "&Record Events", EventsLogSwitch::RecordEventsActive);
    mnuRecord = options->addMenu("Record These &Events");
    mnuRecord->setObjectName("mnuRecord");
    mnuSelectAllEvents = command(mnuRecord, "mnuSelectAllEvents", "Select &All Events", [this] {
        SelectAllEvents(TheGame().State, true);
        SyncSwitches();
    });
    mnuDeselectAllEvents = command(mnuRecord, "mnuDeselectAllEvents", "&Deselect All Events", [this] {
        SelectAllEvents(TheGame().State, false);
        SyncSwitches();
    });
    mnuRecord->addSeparator();
    mnuRecordRolls = AddSwitch(mnuRecord, "mnuRecordRolls", "&Rolls", EventsLogSwitch::RecordRolls);
    mnuRecordBetChanges =
        AddSwitch(mnuRecord, "mnuRecordBetChanges", "&Bets Made/Changed", EventsLogSwitch::RecordBetChanges);
    mnuRecordBetsWon = AddSwitch(mnuRecord, "mnuRecordBetsWon", "Bets &Won", EventsLogSwitch::RecordBetsWon);
    mnuRecordBetsLost =
        AddSwitch(mnuRecord, "mnuRecordBetsLost", "Bets &Lost", EventsLogSwitch::RecordBetsLost);
    mnuRecordChipStackChanges = AddSwitch(mnuRecord, "mnuRecordChipStackChanges", "&ChipStacks Changed",
                                          EventsLogSwitch::RecordChipStackChanges);
    mnuRecordPassesMisses = AddSwitch(mnuRecord, "mnuRecordPassesMisses", "&Passes/Misses/Points",
                                      EventsLogSwitch::RecordPassesMisses);
    mnuRecordShooterChanges = AddSwitch(mnuRecord, "mnuRecordShooterChanges", "&Shooter Changes",
                                        EventsLogSwitch::RecordShooterChanges);
    mnuRecordBankrollChanges = AddSwitch(mnuRecord, "mnuRecordBankrollChanges", "B&ankroll Changes",
                                         EventsLogSwitch::RecordBankrollChanges);
    mnuClearLog =
        AddSwitch(options, "mnuClearLog", "&Clear Log When New Games Start", EventsLogSwitch::ClearLog);
    mnuKeepLatestRollOnTop = AddSwitch(options, "mnuKeepLatestRollOnTop", "&Scroll New Rolls To Top",
                                       EventsLogSwitch::KeepLatestRollOnTop);
    mnuFont = options->addMenu("F&ont");
    mnuFont->setObjectName("mnuFont");
    mnuFontItalic = command(mnuFont, "mnuFontItalic", "&Italic", [this] {
        SetEventsLogItalic(TheGame().State.EventsLog, mnuFontItalic->isChecked());
        ApplyFont();
    });
    mnuFontItalic->setCheckable(true);
    mnuFontBold = command(mnuFont, "mnuFontBold", "&Bold", [this] {
        SetEventsLogBold(TheGame().State.EventsLog, mnuFontBold->isChecked());
        ApplyFont();
    });
    mnuFontBold->setCheckable(true);
    mnuFont->addSeparator();
    const char* sizeCaptions[] = {"&Smaller", "&Normal", "&Larger"};
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[static_cast<size_t>(i)] = command(mnuFont, "mnuFontSize", sizeCaptions[i], [this, i] {
            FontSizeCommand(static_cast<EventsLogFontCommand>(i));
        });
        mnuFontSize[static_cast<size_t>(i)]->setCheckable(true);
    }
    options->addSeparator();
    mnuFind = command(options, "mnuFind", "&Find ...", [this] { AskFind(); });
    mnuFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuFindNext =
        command(options, "mnuFindNext", "Find &Next", [this] { Find(EventsLogSearchDirection::Forward); });
    mnuFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuFindPrevious = command(options, "mnuFindPrevious", "Find Pre&vious",
                              [this] { Find(EventsLogSearchDirection::Backward); });
    mnuFindPrevious->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    addActions({mnuFind, mnuFindNext, mnuFindPrevious});

    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelp->setShortcut(Qt::Key_F1);  // F1 opens the window's help page
    connect(mnuHelp, &QAction::triggered, this, [this] { TheGame().Ports.Help.ShowTopic(EventsLogHelpId); });
    // The check marks follow switches that scripts and opened games change too.
    connect(options, &QMenu::aboutToShow, this, [this] { SyncSwitches(); });
}

void frmEventsLog::SyncSwitches() {
    EventsLogState& log = TheGame().State.EventsLog;
    const std::pair<QAction*, EventsLogSwitch> switches[] = {
        {mnuRecordEventsActive, EventsLogSwitch::RecordEventsActive},
        {mnuRecordRolls, EventsLogSwitch::RecordRolls},
        {mnuRecordBetChanges, EventsLogSwitch::RecordBetChanges},
        {mnuRecordBetsWon, EventsLogSwitch::RecordBetsWon},
        {mnuRecordBetsLost, EventsLogSwitch::RecordBetsLost},
        {mnuRecordChipStackChanges, EventsLogSwitch::RecordChipStackChanges},
        {mnuRecordPassesMisses, EventsLogSwitch::RecordPassesMisses},
        {mnuRecordShooterChanges, EventsLogSwitch::RecordShooterChanges},
        {mnuRecordBankrollChanges, EventsLogSwitch::RecordBankrollChanges},
        {mnuClearLog, EventsLogSwitch::ClearLog},
        {mnuKeepLatestRollOnTop, EventsLogSwitch::KeepLatestRollOnTop}};
    for (const auto& [action, which] : switches)
        action->setChecked(EventsLogSwitchFlag(log, which));
}

void frmEventsLog::ApplyCaption() {
    setWindowTitle(ToQString(
        EventsLogCaption(CurrentEventsLogPath(TheGame().State.EventsLog, TheGame().Paths).string())));
}

void frmEventsLog::ReapplySettings() {
    SyncSwitches();
    ApplyCaption();
    FontSizeCommand(EventsLogFontCommand::Saved);
}

void frmEventsLog::ApplyFont() {
    const EventsLogState& log = TheGame().State.EventsLog;
    mnuFontItalic->setChecked(log.EventsLogItalicOn);
    mnuFontBold->setChecked(log.EventsLogBoldOn);
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(std::max(1, log.EventsLogFontSize));
    font.setItalic(log.EventsLogItalicOn);
    font.setBold(log.EventsLogBoldOn);
    m_viewFont = font;
    m_lineHeight = QFontMetrics(m_viewFont).height();
    Resize();
}

void frmEventsLog::FontSizeCommand(EventsLogFontCommand command) {
    const EventsLogState& log = TheGame().State.EventsLog;
    const int32_t current =
        command == EventsLogFontCommand::Saved ? log.EventsLogFontSize : m_viewFont.pointSize();
    SetEventsLogFontSize(TheGame().State.EventsLog,
                         EventsLogFontSizeAfter(command, current, log.EventsLogFontSize));
    const auto checked = static_cast<size_t>(CheckedEventsLogFontSize(log.EventsLogFontSize));
    for (size_t i = 0; i < mnuFontSize.size(); ++i)
        mnuFontSize[i]->setChecked(i == checked);
    ApplyFont();
}

void frmEventsLog::resizeEvent(QResizeEvent* event) {
    StatisticsWindow::resizeEvent(event);
    Resize();
}

void frmEventsLog::Resize() {
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuHeight);
    client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const int innerHeight = client->height();
    const int innerWidth = client->width();
    QRect view = picEventsLog->geometry();
    if (innerHeight > 85)
        view.setHeight(innerHeight - 50);
    if (innerWidth > 47)
        view.setWidth(innerWidth - 47);
    picEventsLog->setGeometry(view);
    const int barTop = view.height() - BarThickness - 1;
    const int barLeft = view.width() - BarThickness - 1;
    vscrEventsLog->setGeometry(barLeft, 0, BarThickness, std::max(0, barTop));
    hscrEventslog->setGeometry(0, barTop, std::max(0, barLeft), BarThickness);
    vscrEventsLog->setPageStep(EventsLogPageStep(vscrEventsLog->height(), m_lineHeight));
    client->update();
    Repaint();
}

void frmEventsLog::SetVerticalBar(int32_t maximum, int32_t value) {
    m_scrollBusy = true;
    vscrEventsLog->setRange(1, std::max(1, maximum));
    // While the thumb is dragged it stays under the pointer; the drag already placed the top line.
    if (!vscrEventsLog->isSliderDown())
        vscrEventsLog->setValue(value);
    m_scrollTag = vscrEventsLog->value();
    m_scrollBusy = false;
}

QRect frmEventsLog::TextArea() const {
    return {0, 0, vscrEventsLog->x(), hscrEventslog->y()};
}

void frmEventsLog::Repaint(ViewRedraw redraw) {
    // The view stays as it is while long work on the log lets events run, the refresh after rolls too.
    if (m_longWork)
        return;
    // The log is first read as the window shows, in its place: the progress of a long read opens over
    // it, not where the window stood while it was being made.
    if (!isVisible())
        return;
    // What the view showed, to tell whether the lines changed.
    std::vector<std::string> shownLines;
    if (redraw == ViewRedraw::WhenLinesChanged)
        shownLines = std::move(m_screen.Lines);
    Game& game = TheGame();
    if (!WriteOutEventsLog(game, PaintPlace))
        SyncSwitches();
    const int rows = picEventsLog->height() / std::max(1, m_lineHeight) + 1;
    try {
        const LongWork work(m_longWork);
        // After the player cancelled the index of a long log, the view stays empty until the window opens
        // again or another log is chosen, rather than starting the same long work at every refresh.
        DeclinedLongWork declined;
        LongWorkProgress progress("Building the index of the Events Log ...", "Events Log", this);
        ReadEventsLogScreen(game.State.EventsLog, game.Paths, rows, m_screen,
                            m_indexCancelled ? static_cast<WorkProgress*>(&declined) : &progress);
    } catch (const TrappedError& error) {
        // A log that cannot be read shows an empty view; the error is kept for the About box.
        RecordTrappedError(game.Session.Errors, error, PaintPlace);
        m_screen = {};
    } catch (const WorkCancelled&) {
        m_indexCancelled = true;
        m_screen = {};
    }
    if (m_screen.LineCount > 0) {
        const EventsLogScrollBar bar =
            EventsLogScrollBarFor(LineCount(), game.State.EventsLog.EventsLogTopLine);
        SetVerticalBar(bar.Maximum, bar.Value);
    } else {
        SetVerticalBar(1, 1);
    }
    if (redraw == ViewRedraw::Always)
        picEventsLog->update();
    else if (m_screen.Lines != shownLines)
        // The scroll bars draw themselves when they change: only the text under them is drawn again.
        picEventsLog->update(TextArea());
}

void frmEventsLog::VerticalChanged(int value) {
    m_scrollBusy = true;
    EventsLogState& log = TheGame().State.EventsLog;
    SetEventsLogTopLine(log,
                        EventsLogTopLineAfterChange(LineCount(), log.EventsLogTopLine, value, m_scrollTag));
    m_scrollTag = value;
    Repaint();
    m_scrollBusy = false;
}

void frmEventsLog::VerticalDragged(int value) {
    SetEventsLogTopLine(TheGame().State.EventsLog, EventsLogTopLineWhileDragging(LineCount(), value));
    m_scrollTag = value;
    Repaint();
}

int32_t frmEventsLog::FullRows() const {
    // The lines stop above the horizontal bar.
    const int textHeight = picEventsLog->height() - hscrEventslog->height() - 1;
    return std::max(1, textHeight / std::max(1, m_lineHeight));
}

void frmEventsLog::SetTopLine(int64_t line) {
    TheGame().State.EventsLog.EventsLogTopLine =
        static_cast<int32_t>(std::clamp<int64_t>(line, 1, INT32_MAX));
    Repaint();
}

void frmEventsLog::ScrollBy(int64_t lines) {
    if (LineCount() > 0)
        SetTopLine(
            EventsLogTopLineScrolledBy(LineCount(), TheGame().State.EventsLog.EventsLogTopLine, lines));
}

void frmEventsLog::ShowLastScreen() {
    SetTopLine(EventsLogLastScreenTop(LineCount(), FullRows()));
}

void frmEventsLog::keyPressEvent(QKeyEvent* event) {
    // The view stays where it is while long work on the log runs.
    if (m_longWork) {
        event->accept();
        return;
    }
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
        case Qt::Key_Up:
            ScrollBy(-1);
            break;
        case Qt::Key_Down:
            ScrollBy(1);
            break;
        case Qt::Key_PageUp:
            ScrollBy(-vscrEventsLog->pageStep());
            break;
        case Qt::Key_PageDown:
            ScrollBy(vscrEventsLog->pageStep());
            break;
        case Qt::Key_Left:
            hscrEventslog->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            hscrEventslog->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (!control) {
                StatisticsWindow::keyPressEvent(event);
                return;
            }
            if (event->key() == Qt::Key_Home)
                SetTopLine(1);
            else
                ShowLastScreen();
            break;
        default:
            StatisticsWindow::keyPressEvent(event);
            return;
    }
    event->accept();
}

void frmEventsLog::TurnWheel(QWheelEvent* event) {
    event->accept();
    if (m_longWork)
        return;
    const QPoint turned = event->angleDelta();
    if (turned.x() != 0 && turned.y() == 0) {
        hscrEventslog->setValue(hscrEventslog->value() - turned.x() / WheelSteps::Notch);
        return;
    }
    // The desktop's lines per notch, in whole lines however finely the wheel turns.
    const int lines = m_wheelSteps.Turn(turned.y(), QApplication::wheelScrollLines());
    if (lines != 0)
        ScrollBy(lines);
}

void frmEventsLog::AskFind() {
    if (m_longWork)
        return;
    bool accepted = false;
    const QString answer = QInputDialog::getText(
        this, "Find",
        "Enter the text you'd like to find:\n\nIf found, the line will appear at the top of the events log.",
        QLineEdit::Normal, ToQString(m_searchText), &accepted);
    const std::string text = answer.toLower().toStdString();
    if (!accepted || text.empty())
        return;
    m_searchText = text;
    Find(EventsLogSearchDirection::Forward);
}

void frmEventsLog::Find(EventsLogSearchDirection direction) {
    if (m_longWork)
        return;
    Game& game = TheGame();
    if (!WriteOutEventsLog(game, "frmEventsLog Find"))
        SyncSwitches();
    try {
        const LongWork work(m_longWork);
        // Rebuilding the index writes it, so nothing else may run meanwhile; the search only reads, so
        // the table and the other windows stay free while it runs, and only this window's own commands
        // wait for it.
        LongWorkProgress index("Building the index of the Events Log ...", "Events Log", this);
        LongWorkProgress search("Searching the Events Log ...", "Find", this, Qt::NonModal);
        const SearchRunning running(*this, search);
        FindInEventsLog(game, LineCount(), m_searchText, direction, &search, &index);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "frmEventsLog Find");
    }
    Repaint();
}

void frmEventsLog::Print() {
    if (m_longWork)
        return;
    const LongWork work(m_longWork);
    // The printout reports its progress only when it is long, and then from its first line on.
    LongWorkProgress progress("Printing the Events Log ...", "Print Events Log", this, Qt::ApplicationModal,
                              0);
    PrintEventsLog(TheGame(), &progress);
}

frmEventsLog::SearchRunning::SearchRunning(frmEventsLog& window, LongWorkProgress& search)
    : m_window(window) {
    m_window.m_runningSearch = &search;
    m_window.menuBar->setEnabled(false);
    m_window.client->setEnabled(false);
}

frmEventsLog::SearchRunning::~SearchRunning() {
    m_window.m_runningSearch = nullptr;
    m_window.menuBar->setEnabled(true);
    m_window.client->setEnabled(true);
}

void frmEventsLog::closeEvent(QCloseEvent* event) {
    // Closed while it searches (by the player, or by the program as it ends), the window ends its search
    // and closes at once: a close refused here would stop the program from ending. The window itself
    // is deleted only once the search has returned to the event loop.
    if (m_runningSearch != nullptr)
        m_runningSearch->Cancel();
    StatisticsWindow::closeEvent(event);
}

void frmEventsLog::AfterFileCommand() {
    m_indexCancelled = false;
    ApplyCaption();
    SetEventsLogTopLine(TheGame().State.EventsLog, 1);
    m_screen = {};
    SetVerticalBar(1, 1);
    picEventsLog->setFocus();
    Repaint();
}

}  // namespace rv
