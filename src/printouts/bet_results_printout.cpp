/*
 * Prints the Bet Results figures on one page, after checking that a bet is selected and that the
 * player agrees. The figures arrive as finished text in the request and are only placed here, not
 * worked out. PrintPage goes down the page with one PrintCursor, and boxes and column rules are
 * drawn after their contents, when the cursor shows how tall they became.
 */
#include "printouts/bet_results_printout.h"

#include <cmath>

#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "printouts/statistics_printing.h"

namespace rv {
namespace {

// The printout starts 1000 twips below the top of the printable area.
constexpr double TopMargin = 1000;

// Indexed by the same row number as Cells, Net and NetPct. Row 0 is the heading row and has no
// caption, hence the empty first entry.
constexpr std::array<const char*, BetResultsRows + 1> RowCaptions = {
    "",       "Total #",     "Total $",     "High $",        "Low $",         "Average $",
    "Last $", "Last roll #", "Last roll $", "Avg. # / hour", "Avg. $ / hour", "Expctd value $"};
constexpr std::array<const char*, 3> ColumnHeads = {" Wagers", " Wins", " Losses"};

std::string Heading(const BetResultsFigures& shown, bool phantom) {
    const std::string wagers = phantom ? "continuous phantom $1 wagers" : "actual decided wagers";
    // The count is text, so it is compared as text; 1 takes the singular sentence and other counts
    // are put into the plural one.
    if (shown.NumBets == "1")
        return "Results of " + wagers + " for this bet:";
    return "Combined results of " + wagers + " for these " + shown.NumBets + " bets:";
}

void PrintPage(Game& game, const BetResultsPrintRequest& request) {
    const GameState& state = game.State;
    const BetResultsFigures& shown = request.Shown;
    Printer& printer = game.Ports.Printer;
    constexpr std::string_view Title = "Rolvenna Bet Results";
    PrintJob job(game, Title, PrintingHelpId);
    if (!job.Begun())
        return;
    const int positive = state.Settings.PrintPositiveColor;
    PrintCursor cursor(printer);
    cursor.MoveToY(TopMargin);
    const double pageWidth = printer.PageWidth();
    // The grid has six columns of this width: captions, three kinds of figures and two for the
    // net. A page 11520 twips wide gives 11420 / 6, rounded to 1903.
    const double w = std::nearbyint((pageWidth - 100) / 6);
    PrintTitleBlock(cursor, Title, game.Ports.Clock.LocalTime());
    cursor.EndLine();
    cursor.Print("Game File:  ");
    cursor.PrintLine(NameOrUntitled(state.Roll.GameFilePath));
    cursor.EndLine();
    printer.SetColor(positive);
    cursor.PrintLine(Heading(shown, request.Phantom));
    printer.SetColor(0);

    // The selected bets, name after name, in a box.
    const double boxTop = cursor.Y();
    cursor.EndLine();
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (!request.Selected[static_cast<size_t>(bet)])
            continue;
        const std::string text = " " + state.Bets.BetName[static_cast<size_t>(bet)];
        // The width is tested before printing, so a name moves whole to the next line. The margin
        // of 200 leaves room for the comma and for the box, whose edge is 100 twips inside the
        // page.
        if (cursor.X() + printer.TextWidth(text) > pageWidth - 200)
            cursor.EndLine();
        if (cursor.X() != 0)
            cursor.Print(",");
        cursor.Print(text);
    }
    cursor.EndLine();
    cursor.EndLine();
    DrawBox(printer, 0, boxTop, pageWidth - 100, cursor.Y());
    cursor.EndLine();

    // The money on the bets and the roll figures.
    const double valueX = printer.TextWidth("$ amount wagered on last roll:----");
    cursor.Print("Current $ amount wagered:");
    PrintFrom(cursor, valueX, shown.Current);
    PrintEndingAt(cursor, 5 * w, "Total rolls:");
    cursor.PrintLine("   " + shown.NumRolls);
    cursor.Print("$ amount wagered on last roll:");
    PrintFrom(cursor, valueX, shown.LastRollAmount);
    PrintEndingAt(cursor, 5 * w, "Rolls / hour:");
    cursor.PrintLine("   " + shown.RollsPerHour);
    PrintEndingAt(cursor, 5 * w, "Sim hours:");
    cursor.PrintLine("   " + shown.HoursText);
    cursor.EndLine();

    // The grid, row by row between rules.
    const double tableTop = cursor.Y();
    // Each pass draws the rule above its row; the one under the last row is drawn after the loop.
    for (int32_t row = 0; row <= BetResultsRows; ++row) {
        const auto r = static_cast<size_t>(row);
        printer.DrawLine(6 * w, cursor.Y(), 0, cursor.Y());
        printer.SetColor(positive);
        PrintCentredOn(cursor, 0.5 * w, RowCaptions[r]);
        if (row == 0) {
            // The centres fall at 1.5, 2.5 and 3.5 column widths, the middles of the second to
            // fourth columns.
            for (size_t column = 0; column < 3; ++column)
                PrintCentredOn(cursor, (1.5 + static_cast<double>(column)) * w, ColumnHeads[column]);
            // Centred on the border between the last two columns, because this one heading covers
            // both the net figure and the net percentage.
            PrintCentredOn(cursor, 5 * w, "Net");
        } else {
            printer.SetColor(0);
            for (size_t column = 0; column < 3; ++column)
                PrintCentredOn(cursor, (1.5 + static_cast<double>(column)) * w, shown.Cells[column][r]);
            PrintCentredOn(cursor, 4.5 * w, shown.Net[r].Text);
            PrintCentredOn(cursor, 5.5 * w, shown.NetPct[r].Text);
        }
        printer.SetColor(0);
        cursor.EndLine();
    }
    const double tableBottom = cursor.Y();
    printer.DrawLine(6 * w, tableBottom, 0, tableBottom);
    for (const double column : {0.0, 1.0, 2.0, 3.0, 4.0, 6.0})
        printer.DrawLine(column * w, tableTop, column * w, tableBottom);
    // Starts one text line lower than the other column rules, so that it does not cut through the
    // Net heading.
    printer.DrawLine(5 * w, tableTop + printer.TextHeight(), 5 * w, tableBottom);
    job.Finish();
}

}  // namespace

BetResultsPrinted PrintBetResults(Game& game, const BetResultsPrintRequest& request) {
    // Tested before the question about the printer, so the player is not asked to get ready for a
    // page that would be empty.
    if (request.Shown.NumBets == "0" || request.Shown.NumBets.empty()) {
        ShowMessageBox(game, {.Text = "You need to select one or more bets to print.",
                              .Title = "Print Bet Results",
                              .HelpId = AutoBetLabelsHelpId,
                              .Flags = MsgOk});
        return BetResultsPrinted::NothingSelected;
    }
    if (!ConfirmReadyToPrint(game))
        return BetResultsPrinted::Declined;
    PrintPage(game, request);
    // Returned whenever the player agreed, even if the print job could not begin.
    return BetResultsPrinted::Printed;
}

}  // namespace rv
