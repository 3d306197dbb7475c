/*
 * Prints the roll frequencies of one chosen outcome: a block of captioned figures, then a framed
 * table of gap counts. PrintRollFrequencies asks first and brings the statistics up to date, and
 * PrintFigures reads the counters after that. The captions are placed with a PrintCursor; the
 * table takes its top from the cursor and is then laid out with its own x and y, column by column.
 */
#include "printouts/roll_frequencies_printout.h"

#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "stats/roll_figure_text.h"
#include "stats/roll_frequencies.h"
#include "stats/statistics_up_to_date.h"
#include "vocab/printout.h"
#include "vocab/probability_matrix.h"

namespace rv {
namespace {

constexpr std::string_view Title = "Rolvenna Roll Frequencies";

// Where a gap's count stands right of its number, in twips.
double CountOffset(int32_t gap) {
    return gap < 100 ? 300 : gap < LongestGap ? 350 : 450;
}

void PrintFigures(Game& game, bool skewedShown) {
    const GameState& state = game.State;
    // The stored choice goes through EffectiveRollFreqsChoice before it is used as an index. The
    // entry supplies both the code that is figured and the text in the heading.
    const RollFreqsEntry& entry = RollFreqsEntries()[static_cast<size_t>(
        EffectiveRollFreqsChoice(state.WindowSettings.RollFreqsChoice))];
    const RollFrequencyFigures figures = FigureRollFrequencies(state.Counters, entry.Code);
    const bool matrixInUse = state.Dice.UseProbabilityMatrix;
    // The window's choice counts only while the matrix is in use; otherwise the true probability
    // is printed, whatever skewedShown says.
    const bool skewed = matrixInUse && skewedShown;
    const float probable = GetRollEventProbability(state.Dice.DiceProbability, entry.Code, skewed);

    Printer& printer = game.Ports.Printer;
    PrintJob job(game, Title, PrintingHelpId);
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    PrintTitleBlock(cursor, Title, game.Ports.Clock.LocalTime());
    cursor.PrintLine();
    const std::string& path = state.Roll.GameFilePath;
    cursor.PrintLine("Game file:  " + (path.empty() ? std::string("untitled") : path));
    cursor.PrintLine();
    cursor.PrintLine("Roll Frequencies for " + std::string(entry.Text));
    cursor.PrintLine();

    // The captions end where the longest would, followed by two blanks and the figure.
    const double captionEnd = cursor.WholeTextWidth("Average # of Rolls to achieve:    ");
    const std::pair<std::string_view, std::string> lines[] = {
        {"Total game rolls:", std::to_string(figures.TotalRolls)},
        {"Total rolls this selection:", std::to_string(figures.SelectionRolls)},
        {"# rolls since last rolled:", std::to_string(figures.RollsSince)},
        {"Actual % rolled:", figures.ActualPercentText()},
        {skewed ? "Skewed probable %:" : "True probable %:", SevenDigitText(probable)},
        {"Average # of rolls to achieve:", figures.AverageText()},
    };
    for (const auto& [caption, figure] : lines) {
        // Each caption starts its own width left of captionEnd, so the colons line up and the
        // figures begin at one x.
        cursor.MoveToX(captionEnd - cursor.WholeTextWidth(caption));
        cursor.Print(caption);
        cursor.PrintLine("  " + figure);
    }
    cursor.PrintLine();

    const double top = std::nearbyint(cursor.Y());
    const double lineHeight = printer.TextHeight();
    const double width = printer.PageWidth();
    // One eighth of the printable width, cut to a whole number: a page 11520 wide gives 11420 / 8
    // = 1427.
    const double columnStep = static_cast<double>(static_cast<int64_t>(std::nearbyint(width - 100)) / 8);
    double x = 50;
    double y = top;
    for (int32_t gap = 1; gap <= LongestGap; ++gap) {
        printer.SetColor(8);
        // A printed number has a blank for its sign and one after it.
        const std::string number = " " + std::to_string(gap) + " ";
        printer.PrintText(x, y, number);
        if (gap == LongestGap)
            printer.PrintText(x + printer.TextWidth(number) - 50, y, "+");
        const int32_t count = figures.GapCounts[static_cast<size_t>(gap)];
        // A gap that hasn't occurred keeps its number but shows no count.
        if (count >= 1) {
            printer.SetColor(state.Settings.PrintPositiveColor);
            printer.PrintText(x + CountOffset(gap), y, " " + std::to_string(count) + " ");
        }
        y += lineHeight;
        printer.SetColor(0);
        // At the foot of each column but the last, draws the rule before the next column and the
        // frame around the whole table. The frame comes out at the same place each time, as full
        // columns are equally high. It must be drawn before y returns to the top, since y is its
        // lower edge.
        if (gap % GapRowsPerColumn == 0 && gap < LongestGap) {
            x += columnStep;
            printer.DrawLine(x - 30, top, x - 30, y);
            printer.DrawLine(0, top, width - 50, top);
            printer.DrawLine(width - 50, top, width - 50, y);
            printer.DrawLine(width - 50, y, 0, y);
            printer.DrawLine(0, y, 0, top);
            y = top;
        }
    }
    job.Finish();
}

}  // namespace

void PrintRollFrequencies(Game& game, bool skewedShown) {
    if (!ConfirmReadyToPrint(game))
        return;
    // Must come before PrintFigures, which figures from state.Counters; otherwise the page could
    // lag behind the game.
    BringStatisticsUpToDate(game);
    PrintFigures(game, skewedShown);
}

}  // namespace rv
