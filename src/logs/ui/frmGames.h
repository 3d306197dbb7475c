#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logs/games_log_commands.h"
#include "logs/games_log_histogram.h"
#include "logs/games_log_raw_data.h"
#include "logs/games_log_statistics.h"
#include "printouts/games_log_printouts.h"
#include "stats/ui/statistics_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;
class QScrollBar;

namespace rv {

class frmGames;

// The window's client area under the menu bar: its frame, the mean pointer and band markers of the
// histogram view, and the table of the data view.
class GamesClient : public QWidget {
public:
    GamesClient(frmGames& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    frmGames& m_window;
};

// The histogram itself, copied in one piece from the picture composed off screen.
class GamesHistogramSurface : public QWidget {
public:
    GamesHistogramSurface(frmGames& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmGames& m_window;
};

// The Games Log window: for the figure chosen in the view list, the games won, broke even and lost with
// which of them to include, the statistics of the included games, and either the histogram with two
// band markers or the raw values of the games with a search. Its menus hold the Games Log's file
// commands, the break-points, the bar width and the two printouts. The window holds no games: every
// change figures again from the file.
class frmGames : public StatisticsWindow, public GamesLogWindowSteps {
    Q_OBJECT
public:
    frmGames(Game& game, StatisticsRefresh& refresh, QWidget* table);

    // The Games Log window is not driven by rolls but by finished games.
    void UpdateAfterRolls() override {}
    // A game opened from the table may link another Games Log: the window takes it up as Open does.
    void ReapplySettings() override;
    // A game was added to the Games Log, or its file changed under the window: the statistics are
    // figured again at once, or, while Hyper-Drive runs, at most once a second on the window's timer.
    void GamesLogChanged();

    // The statistics run for the viewed value, and the window's part in the file commands.
    void UpdateGamesPlayed() override;
    void SetCaption(const std::string& caption) override;
    void EmptyBandBoxes() override;
    void EmptyOutcomeLabels() override;
    void OpenGames() override;

    // The search from the top game: +1 forward, -1 backward, for the text of the last "Find ...".
    void Find(int direction);
    // Puts band marker `index` on column x.
    void PlaceSlider(int index, float x);

    int32_t ViewedValue() const;
    GamesLogFilter Filter() const;
    bool DataViewShown() const { return m_dataView; }
    const std::optional<GamesStatistics>& Figures() const { return m_figures; }
    const GamesBand& Band() const { return m_band; }
    const std::vector<RawDataRow>& Rows() const { return m_rows; }
    int ActiveSlider() const { return m_activeSlider; }

    QMenuBar* menuBar;
    QAction* mnuNew;
    QAction* mnuOpen;
    QAction* mnuSaveAs;
    QAction* mnuBreakPoint;
    std::array<QAction*, 4> mnuBarWidth{};
    QAction* mnuDeleteGames;
    QAction* mnuFind;
    QAction* mnuFindNext;
    QAction* mnuFindPrevious;
    QAction* mnuPrintHistogram;
    QAction* mnuPrintRawData;
    QAction* mnuHelp;
    GamesClient* client;
    std::array<QLabel*, 11> lblRaw{};  // 0..5, 9 and 10 exist
    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> lblGames{};
    std::array<QLabel*, 4> lblGamesPct{};
    std::array<QCheckBox*, 3> chkInclude{};
    QComboBox* cmbView;
    std::array<QRadioButton*, 2> optDisplay{};
    GamesHistogramSurface* picHistogram;
    QLabel* lblHighGames;
    QLabel* Label9;
    QLabel* Label4;
    QScrollBar* vscrRaw;
    std::array<QLabel*, 15> Label8{};
    std::array<QLabel*, 17> lblCurrent{};
    std::array<QLineEdit*, 2> txtValueCount{};
    std::array<QLineEdit*, 2> txtSDCount{};
    // "Loading data ..." while a long log is read: over the histogram, and on the window's background
    // (under its controls, so it shows in the data view).
    QLabel* lblLoadingHistogram;
    QLabel* lblLoadingWindow;

protected:
    void Activated() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GamesClient;
    friend class GamesHistogramSurface;

    void BuildControls();
    void BuildMenus();
    void BuildLoadingHint();
    void ShowView(bool data);
    void ViewChosen();
    void SetBreakPoints();
    void ShowBreakPointCaptions();
    void SetBarWidth(int k);
    void AskFind();
    void PrintHistogram();
    void PrintRawData();
    // The printouts' opening checks: a message when no game is included; a statistics run when a band
    // box is empty.
    bool ReadyForGamesPrintout();
    GamesLogShown ShownForPrintout() const;
    // Shows the statistics of a run, or, for a failed one, none.
    void ShowFigures(std::optional<GamesStatistics> figures, const GamesBandBoxes& boxes);
    // The hourglass and "Loading data ..." while a log of many games is read; painted at once, since no
    // events run until the reading is done.
    void ShowLoadingHint(bool shown);
    void ShowBand(const GamesBand& band);
    void ShowRawData();
    void ComposeHistogram();
    void ScrollChanged(int position);
    void ScrollDragged(int position);
    void SetScrollPosition(int position);
    void HistogramPointer(int buttons, int shift, int column);
    void HistogramKey(HistogramArrow arrow, int shift);
    GamesBandBoxes BoxTexts() const;
    void SetBoxTexts(const GamesBandBoxes& boxes);

    bool m_loading = true;
    bool m_dataView = false;
    bool m_activated = false;
    std::optional<GamesStatistics> m_figures;
    GamesBand m_band;
    QImage m_histogram;
    std::vector<RawDataRow> m_rows;
    int m_activeSlider = 0;
    std::string m_findText;
    bool m_scrollBusy = false;
    int m_scrollTag = 1;
    std::string m_shownPath;
    bool m_stale = false;
    QTimer m_staleTimer;
    uint32_t m_lastRun = 0;
};

}  // namespace rv
