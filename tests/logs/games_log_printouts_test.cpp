/*
 * Tests the two Games Log printouts, the raw data list and the histogram page, through a recorder
 * that keeps each printed text, box and message instead of using a printer. A test writes a log
 * with LogGames, sets Filter if it needs one, calls FigureRun to get the figures as the window
 * shows them, and hands these to the print function. The answer to the printout's question is
 * given to the recorder before the call, because the question is asked during it. Recorded items
 * pile up from one print to the next, so a test clears them before it counts again.
 */
#include "printouts/games_log_printouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games_log_test_support.h"
#include "logs/games_log_text.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::GameWith;

// Recorder and TheGame are references into Test, so Test has to be declared before them: members
// are initialized in the order of their declaration.
struct GamesLogPrintouts : ::testing::Test {
    testing::TempFolder Folder{"games-log-printouts"};
    testing::TestGame Test;
    testing::RecordingPorts& Recorder = Test.Recorder;
    Game& TheGame = Test.Game;
    GamesLogFilter Filter;
    GamesBandBoxes Boxes;
    std::optional<GamesStatistics> Figures;

    // Game k has k + 0.5 rolls; every third game is lost.
    void LogGames(int count) {
        // With 10,000 units to 1, game 1 gets 15,000 units and prints as 1.5. The half keeps a
        // roll value from being mistaken for a game number, which is whole.
        std::vector<GameResult> games;
        for (int k = 1; k <= count; ++k)
            games.push_back(
                GameWith(0, Money::FromUnits(k * Money::Scale + 5000), k % 3 == 0 ? -1_m : 1_m, 10_m));
        // The name is the same at each call, so a second call in a test replaces the games of the
        // first.
        const std::filesystem::path log = Folder / "strategy.glg";
        testing::WriteGamesLog(log, games);
        TheGame.State.GamesLog.GamesLogFilePath = log.string();
    }
    // Needs LogGames first, and Filter already set, since both are read here. The boxes are
    // emptied so that nothing from an earlier run is carried into this one.
    GamesLogShown FigureRun() {
        Boxes = {};
        Figures = UpdateGamesPlayed(TheGame, {.ValueIndex = 0, .Filter = Filter, .BarWidth = 5}, Boxes);
        EXPECT_TRUE(Figures);
        return testing::ShownAfterRun(*Figures, Boxes, 0, "# Rolls", Filter);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& printed : Recorder.Printed)
            texts.push_back(printed.Text);
        return texts;
    }
    // Compares whole printed texts, not parts of them, so looking for "3" is not satisfied by
    // "3.5" or "30".
    bool Printed(const std::string& text) const {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(GamesLogPrintouts, RawDataTellsThePagesToExpect) {
    EXPECT_EQ(RawDataQuestionText(204, 1),
              "Number of games to be printed:  204\r\rThis should result in 1 page.\r\rAre you ready to "
              "begin printing?");
    // The recorder's page holds 3 columns of 68 rows.
    for (const auto& [games, pages] : {std::pair{204, 1}, std::pair{205, 2}}) {
        // 204 is 3 times 68 and just fills a page; one game more needs a second.
        LogGames(games);
        const GamesLogShown shown = FigureRun();
        Recorder.MessageBoxes.clear();
        Recorder.Answer(2);  // No
        bool waited = false;
        PrintGamesRawData(TheGame, shown, [&](bool) { waited = true; });
        // The wait callback must not run at all when the user answers No.
        EXPECT_FALSE(waited);
        ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(Recorder.MessageBoxes[0].Text, RawDataQuestionText(games, pages));
        EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Print Games Log Raw Data");
        EXPECT_EQ(Recorder.MessageBoxes[0].Flags, 5126);
        EXPECT_TRUE(Recorder.Printed.empty());
    }
}

TEST_F(GamesLogPrintouts, RawDataPrintsTheIncludedGamesByTheirPlaceInTheFile) {
    LogGames(250);
    // The order is won, broke even, lost, so the lost games are left out. Of 250 games 83 are
    // lost, the multiples of 3, and 167 remain. Game 250 is won and keeps its number 250, though
    // it is only the 167th printed.
    Filter.Include = {true, true, false};
    const GamesLogShown shown = FigureRun();
    Recorder.Answer(1);  // Yes
    std::vector<bool> waits;
    PrintGamesRawData(TheGame, shown, [&](bool waiting) { waits.push_back(waiting); });
    EXPECT_EQ(waits, (std::vector<bool>{true, false}));
    EXPECT_EQ(Recorder.DocumentsEnded, 1);
    EXPECT_TRUE(Printed("Rolvenna Games Log"));
    EXPECT_TRUE(Printed("Game #"));
    EXPECT_TRUE(Printed("1.5"));
    EXPECT_TRUE(Printed("2"));
    EXPECT_FALSE(Printed("3"));
    EXPECT_FALSE(Printed("3.5"));
    EXPECT_TRUE(Printed("250"));
    EXPECT_TRUE(Printed("250.5"));
    // The 167 included games fit one page of three columns.
    const auto headings = std::count_if(Recorder.Printed.begin(), Recorder.Printed.end(),
                                        [](const auto& p) { return p.Text == "Rolvenna Games Log"; });
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(Recorder.Pages, 1);
    // 467 games take three pages of 200 (the first column of each a row shorter), each with its heading.
    LogGames(700);
    // The same filter drops 233 of the 700 games and leaves 467.
    const GamesLogShown longer = FigureRun();
    Recorder.Printed.clear();
    Recorder.Answer(1);
    PrintGamesRawData(TheGame, longer);
    // Pages was not cleared after the one-page print above, so 3 instead of 4 shows that the
    // recorder counts afresh for each document.
    EXPECT_EQ(Recorder.Pages, 3);
    EXPECT_EQ(std::count_if(Recorder.Printed.begin(), Recorder.Printed.end(),
                            [](const auto& p) { return p.Text == "Game #"; }),
              3);
    EXPECT_TRUE(Printed("700"));
}

TEST_F(GamesLogPrintouts, HistogramAndStatsRepeatsTheWindowOnOnePage) {
    LogGames(30);
    Filter.Include = {false, true, true};
    GamesLogShown shown = FigureRun();
    Recorder.Answer(1);  // ready to print
    PrintGamesHistogram(TheGame, shown);
    ASSERT_EQ(Recorder.DocumentsEnded, 1);
    for (const char* text : {"Rolvenna Games Log", "Filename:  ", "Mean", "# Games", "Outcome", "Include",
                             "Sum", "Advantage", "Standard Deviations", "# Rolls", "#", "G", "S", "0"})
        EXPECT_TRUE(Printed(text)) << text;
    EXPECT_TRUE(Printed(TheGame.State.GamesLog.GamesLogFilePath));
    // Won is left out: "X" on the Broke-even and Lost rows only.
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "X"), 2);
    // Two shaded parts outside the band and grey bars.
    const auto shaded = std::count_if(Recorder.Boxes.begin(), Recorder.Boxes.end(),
                                      [](const auto& box) { return box.Color == 12; });
    EXPECT_EQ(shaded, 2);
    EXPECT_GT(std::count_if(Recorder.Boxes.begin(), Recorder.Boxes.end(),
                            [](const auto& box) { return box.Color == 8; }),
              0);
    // Crossed markers shade one part between them.
    Recorder.Boxes.clear();
    // With marker 0 right of marker 1 the band wraps round the ends, covering 400 to 524 and 0 to
    // 100, so only the columns between the markers lie outside it.
    shown.SliderX = {400, 100};
    Recorder.Answer(1);
    PrintGamesHistogram(TheGame, shown);
    EXPECT_EQ(std::count_if(Recorder.Boxes.begin(), Recorder.Boxes.end(),
                            [](const auto& box) { return box.Color == 12; }),
              1);
    // No to "Confirm ready to print?" prints nothing.
    Recorder.Printed.clear();
    Recorder.Answer(2);
    PrintGamesHistogram(TheGame, shown);
    EXPECT_TRUE(Recorder.Printed.empty());
}

// Each figure of the tables keeps off the borders of its cell: a Mode that is a range, wider than its
// cell, prints smaller inside it, and the band values stand in from their boxes' left borders. (The
// recorder's letters are 10 twips wide a point.)
TEST_F(GamesLogPrintouts, HistogramFiguresKeepOffTheirCellBorders) {
    LogGames(30);
    GamesLogShown shown = FigureRun();
    // The texts are replaced after the run, so the printout has to take them from what is shown
    // and not figure them again.
    shown.Current[3] = "-12,345.5 to -12,300.25";
    shown.ValueCount = {"-1,234.5", "2,345.75"};
    shown.SDCount = {"-1.25", "3.5"};
    Recorder.Answer(1);
    PrintGamesHistogram(TheGame, shown);
    // The filename label serves as the origin from which the cells are measured. The -1 stays if
    // the label was never printed, and the check below then ends the test.
    double x0 = -1;
    for (const auto& printed : Recorder.Printed)
        if (printed.Text == "Filename:  ")
            x0 = printed.X;
    ASSERT_GT(x0, 0);
    struct Cell {
        std::string Text;
        double Left;
        double Right;
    };
    const Cell cells[] = {{shown.Current[3], x0 + 7932, x0 + 9432},
                          {shown.ValueCount[0], x0 + 1500, x0 + 3000},
                          {shown.ValueCount[1], x0 + 6432, x0 + 7932},
                          {shown.SDCount[0], x0 + 1500, x0 + 3000},
                          {shown.SDCount[1], x0 + 6432, x0 + 7932}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.Text);
        const auto printed = std::find_if(Recorder.Printed.begin(), Recorder.Printed.end(),
                                          [&](const auto& p) { return p.Text == cell.Text; });
        // This has to stop the test when the text is missing, because the lines below read through
        // the iterator.
        ASSERT_NE(printed, Recorder.Printed.end());
        // The Mode has 23 characters, so at 8 points it would be 1,840 twips wide. Its cell is
        // 1,500 wide and leaves 1,400 between the margins of 50, so only a font of about 6 points
        // or less passes.
        const double width = static_cast<double>(cell.Text.size()) * printed->Font.Size * 10;
        EXPECT_GE(printed->X, cell.Left + 50);
        EXPECT_LE(printed->X + width, cell.Right - 50);
    }
}

}  // namespace
}  // namespace rv
