/*
 * Prints the Games Log histogram and then the raw data through the Qt printer into PDF files, and
 * searches the extracted text for the expected words. The games are written to a log file,
 * UpdateGamesPlayed turns that log into figures and boxes, and both printouts take the same shown
 * state. The answer to each prompt is queued before the printout that asks, and the destination is
 * read right after it.
 */
#include <gtest/gtest.h>

#include "logs/games_log_test_support.h"
#include "logs/games_log_text.h"
#include "platform/qt/qt_printer.h"
#include "printouts/games_log_printouts.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"

namespace rv {
namespace {

// Both Games Log printouts on the real printer port become PDFs whose text reads back as printed.
TEST(GamesLogPrintoutsPdf, HistogramAndRawDataReadBack) {
    testing::PdfPrintingGame printing("games-log-pdf", true);
    const testing::TempFolder& folder = printing.Folder;
    testing::RecordingPorts& recorder = printing.Recorder;
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
    // tm_mon counts from 0 and tm_year from 1900, so 11 and 125 give the 14-Dec-25 that the page
    // must show.
    recorder.Now = {.tm_sec = 5, .tm_min = 4, .tm_hour = 13, .tm_mday = 14, .tm_mon = 11, .tm_year = 125};
    std::vector<GameResult> games;
    for (int k = 1; k <= 400; ++k) {
        // 37 and 201 share no factor, so the nets spread over the whole dollars from -100 to 100
        // in a fixed, shuffled order: k = 1 gives 37 - 100 = -63, k = 6 gives 222 % 201 - 100 =
        // -79.
        const Money net = Money::FromUnits(static_cast<int64_t>((k * 37) % 201 - 100) * Money::Scale);
        games.push_back(testing::GameWith(8, net, net, 50_m));
    }
    const std::filesystem::path log = folder / "strategy.glg";
    testing::WriteGamesLog(log, games);
    game.State.GamesLog.GamesLogFilePath = log.string();

    GamesBandBoxes boxes;
    const std::optional<GamesStatistics> figures =
        UpdateGamesPlayed(game, {.ValueIndex = 8, .BarWidth = 5}, boxes);
    // Stops here on an empty result, since the next line dereferences it.
    ASSERT_TRUE(figures);
    const GamesLogShown shown = testing::ShownAfterRun(*figures, boxes, 8, "$ Bets Won/Lost (Net)");

    recorder.Answer(1);  // ready to print
    PrintGamesHistogram(game, shown);
    const std::string histogram = printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(histogram));
    const std::string page = testing::CollapsedBlanks(testing::PdfText(histogram, "games_log_histogram.pdf"));
    for (const char* expected : {"Rolvenna Games Log", "14-Dec-25, 13:04:05", "Filename: ", "strategy.glg",
                                 "Mean", "Outcome", "# Games", "Include", "Broke-even", "Standard Deviations",
                                 "$ Bets Won/Lost (Net)", "400 games", "Kurtosis", "Advantage"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
    // The widest printout keeps off the paper's edges, where a printer cannot print.
    testing::ExpectWordsWithinThePrintableArea(histogram);

    recorder.Answer(1);  // Yes to the page estimate
    PrintGamesRawData(game, shown);
    const std::string raw = printer.DocumentDestination();
    // An unchanged destination would mean reading the histogram's PDF a second time.
    ASSERT_NE(raw, histogram);
    const std::string rows = testing::CollapsedBlanks(testing::PdfText(raw, "games_log_raw_data.pdf"));
    for (const char* expected : {"Rolvenna Games Log", "Game #", "$ Bets Won/Lost (Net)", "400"})
        EXPECT_NE(rows.find(expected), std::string::npos) << expected;
    testing::ExpectWordsWithinThePrintableArea(raw);
}

}  // namespace
}  // namespace rv
