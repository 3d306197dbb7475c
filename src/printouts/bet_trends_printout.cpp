/*
 * Prints one page with the current streak of each bet, in three columns inside a box. A single
 * loop over the bets fills the columns from top to bottom, moving the cursor back up at fixed bet
 * numbers.
 */
#include "printouts/bet_trends_printout.h"

#include <cmath>
#include <cstdint>

#include "common/picture_format.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "printouts/statistics_printing.h"
#include "stats/bet_trends_figures.h"

namespace rv {

bool PrintBetTrends(Game& game) {
    if (!ConfirmReadyToPrint(game))
        return false;
    const GameState& state = game.State;
    Printer& printer = game.Ports.Printer;
    constexpr std::string_view Title = "Rolvenna Bet Trends";
    PrintJob job(game, Title, PrintingHelpId);
    // The result reports only the player's consent, so a job that could not begin still gives
    // true.
    if (!job.Begun())
        return true;
    PrintCursor cursor(printer);
    PrintTitleBlock(cursor, Title, game.Ports.Clock.LocalTime());
    cursor.EndLine();
    cursor.Print("Game File:  ");
    cursor.PrintLine(NameOrUntitled(state.Roll.GameFilePath));
    cursor.PrintLine(FormatPicture(static_cast<double>(state.Counters.RollCount[0]), picture::Whole) +
                     " rolls");
    cursor.EndLine();
    cursor.PrintLine("Recent Won / Lost trend for bets actually made (losses shown as negative numbers).");
    cursor.EndLine();

    const double pageWidth = printer.PageWidth();
    const double top = std::nearbyint(cursor.Y());
    const double firstRow = top + RuleClearance;
    cursor.MoveToY(firstRow);
    // Whole twips, with the remainder dropped: a page 11520 wide gives 11420 / 3, or 3806.
    const double step = static_cast<double>(static_cast<int64_t>(std::nearbyint(pageWidth - 100)) / 3);
    const double nameField = printer.TextWidth(BetTrendNameField);
    double left = 50;
    double bottom = top;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        // Bets 1 to 30 fill the first column, 31 to 55 the second and the rest the third. The
        // height reached after bet 30 sets the length of the dividing lines and the box.
        if (bet == 31)
            bottom = cursor.Y();
        if (bet == 31 || bet == 56) {
            left += step;
            printer.DrawLine(left - 30, top, left - 30, bottom);
            cursor.MoveToY(firstRow);
        }
        PrintEndingAt(cursor, left + nameField, state.Bets.BetName[static_cast<size_t>(bet)]);
        const int32_t streak = CurrentBetTrend(state.Stats, bet);
        // A bet without a streak prints its name alone.
        if (streak != 0) {
            printer.SetColor(streak < 0 ? state.Settings.PrintNegativeColor
                                        : state.Settings.PrintPositiveColor);
            cursor.MoveToX(cursor.X() + 200);
            cursor.Print(BetTrendText(streak) + " ");
        }
        cursor.EndLine();
        printer.SetColor(0);
    }
    DrawBox(printer, 0, top, pageWidth - 50, bottom);
    job.Finish();
    return true;
}

}  // namespace rv
