#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "kit/wheel_steps.h"
#include "logs/events_log_commands.h"
#include "logs/events_log_search.h"
#include "logs/events_log_view.h"
#include "logs/events_log_viewer.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QCloseEvent;
class QMenu;
class QMenuBar;
class QScrollBar;
class QWheelEvent;

namespace rv {

class LongWorkProgress;
class frmEventsLog;

// The view: one screenful of the log, as the window last read it. It reads no file itself.
class EventsLogSurface : public QWidget {
public:
    EventsLogSurface(frmEventsLog& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    frmEventsLog& m_window;
};

// The window's grey client area under the menu bar, with its sunken frame around the view.
class EventsLogClient : public QWidget {
public:
    explicit EventsLogClient(QWidget* parent);
    QWidget* View = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The Events Log window: the viewer of the current log, which shows one screenful from the top line
// on and reads only those lines, through the index; the record switches; New, Open, Save As and Print;
// Find with wrap; the view's font. It follows the game: after rolls it writes out the log and shows it
// anew.
class frmEventsLog : public StatisticsWindow {
    Q_OBJECT
public:
    frmEventsLog(Game& game, StatisticsRefresh& refresh, QWidget* table);

    // After rolls the view is drawn again only when the lines it shows changed; the bar follows the
    // log's length by itself.
    void UpdateAfterRolls() override { Repaint(ViewRedraw::WhenLinesChanged); }
    void ReapplySettings() override;

    // Searches from the top line towards the end (Forward) or the start of the log for the last search
    // text; a line found becomes the top line.
    void Find(EventsLogSearchDirection direction);

    // The wheel turned over the window or its view scrolls the view by the desktop's lines per notch.
    void TurnWheel(QWheelEvent* event);

    // What the view draws.
    const EventsLogScreen& Screen() const { return m_screen; }
    int64_t LineCount() const { return m_screen.LineCount; }
    int LineHeight() const { return m_lineHeight; }
    // The part of the view the text shows in, left of and above the scroll bars.
    QRect TextArea() const;
    const QFont& ViewFont() const { return m_viewFont; }

    QMenuBar* menuBar;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuSaveAs;
    QAction* mnuPrint;
    QAction* mnuRecordEventsActive;
    QMenu* mnuRecord;
    QAction* mnuSelectAllEvents;
    QAction* mnuDeselectAllEvents;
    QAction* mnuRecordRolls;
    QAction* mnuRecordBetChanges;
    QAction* mnuRecordBetsWon;
    QAction* mnuRecordBetsLost;
    QAction* mnuRecordChipStackChanges;
    QAction* mnuRecordPassesMisses;
    QAction* mnuRecordShooterChanges;
    QAction* mnuRecordBankrollChanges;
    QAction* mnuClearLog;
    QAction* mnuKeepLatestRollOnTop;
    QMenu* mnuFont;
    QAction* mnuFontItalic;
    QAction* mnuFontBold;
    std::array<QAction*, 3> mnuFontSize{};
    QAction* mnuFind;
    QAction* mnuFindNext;
    QAction* mnuFindPrevious;
    QAction* mnuHelp;
    EventsLogClient* client;
    EventsLogSurface* picEventsLog;
    QScrollBar* hscrEventslog;
    QScrollBar* vscrEventsLog;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Up, Down, PageUp, PageDown, Ctrl+Home and Ctrl+End scroll the view; Left and Right shift it.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { TurnWheel(event); }

private:
    void BuildMenus();
    QAction* AddSwitch(QMenu* menu, const char* name, const char* caption, EventsLogSwitch which);
    void SyncSwitches();
    void ApplyCaption();
    // Prints the whole log; a long printout shows its progress in a box whose Cancel or Esc stops it.
    void Print();
    enum class ViewRedraw { Always, WhenLinesChanged };
    // Reads the screenful the view shows, sets the vertical bar and redraws the view.
    void Repaint(ViewRedraw redraw = ViewRedraw::Always);

    void Resize();
    void SetVerticalBar(int32_t maximum, int32_t value);
    void VerticalChanged(int value);
    void VerticalDragged(int value);
    // The whole text lines the view shows at once.
    int32_t FullRows() const;
    void SetTopLine(int64_t line);
    void ScrollBy(int64_t lines);
    void ShowLastScreen();
    void ApplyFont();
    void FontSizeCommand(EventsLogFontCommand command);
    void AskFind();
    void AfterFileCommand();

    EventsLogScreen m_screen;
    QFont m_viewFont;
    int m_lineHeight = 15;
    // The last search text, lower case.
    std::string m_searchText;
    // Set while the view itself sets the vertical bar, so that its handlers let the change pass.
    bool m_scrollBusy = false;
    // The bar's value as the view last set or saw it.
    int m_scrollTag = 1;
    // The wheel's turn not yet scrolled (fine-grained wheels and touch pads).
    WheelSteps m_wheelSteps;
    // Set while long work on the log (an index rebuilt, a search) runs and lets events run.
    bool m_longWork = false;
    // While a search runs, which lets the rest of the program go on, the window's own commands wait.
    class SearchRunning {
    public:
        SearchRunning(frmEventsLog& window, LongWorkProgress& search);
        ~SearchRunning();
        SearchRunning(const SearchRunning&) = delete;
        SearchRunning& operator=(const SearchRunning&) = delete;

    private:
        frmEventsLog& m_window;
    };
    LongWorkProgress* m_runningSearch = nullptr;
    // Set when the player cancelled the building of the index.
    bool m_indexCancelled = false;
};

}  // namespace rv
