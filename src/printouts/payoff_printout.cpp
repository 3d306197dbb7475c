/*
 * Prints one page about the configured bets, either their payoffs or the house advantage.
 * PrintPayoffsOrAdvantage opens the job and hands one PrintCursor to PrintHead and then to one of
 * the two table functions, so each block starts where the last one left the cursor and its font
 * size. The tables place texts by fixed x on the cursor's line, and draw each box afterwards, from
 * a remembered top down to the cursor. Colour is state of the printer, so every row sets it back
 * to 0 before a box is drawn.
 */
#include "printouts/payoff_printout.h"

#include <cmath>
#include <string>

#include "common/money_text.h"
#include "common/picture_format.h"
#include "config/configure_checks.h"
#include "config/payoff_list_model.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "payoffs/advantage_columns.h"
#include "payoffs/advantage_table.h"
#include "printouts/statistics_printing.h"
#include "stats/figure_inputs.h"
#include "vocab/printout.h"

namespace rv {
namespace {

// The player's print colours, filled by position in PrintPayoffsOrAdvantage, so the order of the
// fields matters. A figure that is neither positive nor negative takes colour 0.
struct PrintColours {
    int Positive = 0;
    int Negative = 0;
    int For = 0;
    int Of(FigureSign sign) const {
        return sign == FigureSign::Positive ? Positive : sign == FigureSign::Negative ? Negative : 0;
    }
    int Of(Money amount) const { return amount > Money() ? Positive : amount < Money() ? Negative : 0; }
};

// Rounds a box's top to a whole unit; in the default rounding mode a half goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
double Whole(double y) {
    return std::nearbyint(y);
}

// The colour stays set on the printer after the call, so a caller must restore 0 before it draws
// rules.
void PrintAt(PrintCursor& cursor, double x, int colour, const std::string& text) {
    cursor.Device().SetColor(colour);
    PrintFrom(cursor, x, text);
}

// A number printed as the printer prints one: a blank in place of the sign when not negative.
std::string SignedNumberText(Money amount) {
    return (amount < Money() ? "" : " ") + PlainText(amount);
}

void PrintHead(PrintCursor& cursor, const GameState& state, const std::tm& now) {
    cursor.SetFontSize(15);
    cursor.PrintCentredLine("Rolvenna");
    cursor.PrintLine();
    cursor.SetFontSize(10);
    cursor.Print("Game File:  ");
    cursor.Print(NameOrUntitled(state.Roll.GameFilePath));
    const std::string date = PrintoutDateTimeText(now);
    // The date ends at the right edge. Its width has to be measured after the change to size 10,
    // as a width taken at size 15 would place it too far left.
    cursor.MoveToX(cursor.Device().PageWidth() - cursor.Device().TextWidth(date));
    cursor.PrintLine(date);
}

// Two tables stand side by side: the bets between 0 and 3000, the Field rows between 4000 and
// 7000. They share the heading line and the first row's height, and the cursor goes back up
// between them.
void PrintPayoffTables(PrintCursor& cursor, const GameState& state, const PrintColours& colours) {
    Printer& printer = cursor.Device();
    cursor.PrintLine();
    cursor.SetFontSize(6);
    // Taken before the headings are printed, because the heading boxes are drawn only once the
    // cursor has moved below them.
    const double y0 = Whole(cursor.Y());
    PrintFrom(cursor, 50, "Bet");
    PrintFrom(cursor, 1900, "Payoff");
    PrintFrom(cursor, 4050, "Field");
    PrintFrom(cursor, 5900, "Payoff");
    cursor.EndLine();
    DrawBox(printer, 0, y0, 3000, cursor.Y());
    DrawBox(printer, 4000, y0, 7000, cursor.Y());
    // The heading boxes end and the body boxes begin at this height, so the two share one rule.
    const double y1 = cursor.Y();
    const double firstRow = y1 + RuleClearance;
    cursor.MoveToY(firstRow);

    const auto& list = PayoffListBets();
    for (int r = 1; r <= PayoffListRows; ++r) {
        // The list is read from index 1, and its entry is the bet's number, which indexes both the
        // payoffs and the names.
        const auto bet = static_cast<size_t>(list[static_cast<size_t>(r)]);
        const Payoff& payoff = state.Payoffs.BetPayoff[bet];
        const Money shown = ShownWin(payoff);
        PrintAt(cursor, 50, 0, AdvantageBetLabel(static_cast<int32_t>(bet), state.Bets.BetName[bet]));
        PrintAt(cursor, 1500, colours.Of(shown), SignedNumberText(shown));
        PrintAt(cursor, 2000, payoff.IsTo ? 0 : colours.For, payoff.IsTo ? "to" : "for");
        PrintAt(cursor, 2500, colours.Of(payoff.Wager), SignedNumberText(payoff.Wager));
        cursor.EndLine();
        // The wager has just been printed in its own colour; without this the box under the last
        // row would take that colour.
        printer.SetColor(0);
    }
    DrawBox(printer, 0, y1, 3000, cursor.Y());

    // Back to the height of the first bet, so that the Field rows stand beside the bets and not
    // below them. The cursor ends under the Field rows.
    cursor.MoveToY(firstRow);
    for (int k = 1; k <= FieldCombinations; ++k) {
        const Payoff& payoff = state.Payoffs.FieldPayoff[static_cast<size_t>(k)];
        const Money shown = ShownWin(payoff);
        PrintAt(cursor, 4050, 0, FieldCombinationLabel(k));
        PrintAt(cursor, 5500, colours.Of(shown), FormatNumberWithCommas(shown));
        PrintAt(cursor, 6000, payoff.IsTo ? 0 : colours.For, payoff.IsTo ? "to" : "for");
        PrintAt(cursor, 6500, colours.Of(payoff.Wager), FormatNumberWithCommas(payoff.Wager));
        cursor.EndLine();
        printer.SetColor(0);
    }
    DrawBox(printer, 4000, y1, 7000, cursor.Y());
}

void PrintAdvantageTable(PrintCursor& cursor, Game& game, const PrintColours& colours) {
    const GameState& state = game.State;
    Printer& printer = cursor.Device();
    const double pageWidth = printer.PageWidth();
    // This line and the roll rate still print at size 10, left by PrintHead. A matrix in use
    // without a file name is shown as "untitled".
    cursor.Print(state.Dice.UseProbabilityMatrix
                     ? "Probability File:  " + NameOrUntitled(state.Dice.ProbabilityFilePath)
                     : std::string("Figured using true probabilities"));
    const std::string rate = "Sim roll rate/hour:  " + FormatPicture(state.Settings.RollsPerHour, "0.0###");
    cursor.MoveToX(pageWidth - printer.TextWidth(rate));
    cursor.PrintLine(rate);
    cursor.PrintLine();
    cursor.SetFontSize(6);
    const double y0 = Whole(cursor.Y());
    static constexpr struct {
        double X;
        const char* Heading;
    } Columns[] = {{50, "Bet"},         {1500, "EV/Roll"}, {2500, "StDev/Roll"}, {3500, "EV/Dec"},
                   {4500, "StDev/Dec"}, {5500, "EV/Hour"}, {6500, "Rolls/Dec"},  {7500, "Dec/Roll"},
                   {8500, "Dec/Hour"},  {9500, "Dec/Min"}, {10500, "Time/Dec"}};
    for (const auto& column : Columns)
        PrintFrom(cursor, column.X, column.Heading);
    cursor.EndLine();
    DrawBox(printer, 0, y0, pageWidth - 50, cursor.Y());
    const double y1 = cursor.Y();
    cursor.MoveToY(y1 + RuleClearance);

    // Fetched once, so all the bets on the page are figured with the same odds.
    const DiceOdds dice = DiceOddsInForce(state.Dice);
    for (int32_t bet = 1; bet <= 83; ++bet) {
        PrintAt(cursor, 50, 0, AdvantageBetLabel(bet, state.Bets.BetName[static_cast<size_t>(bet)]));
        // The bet's figures feed two sets of cells: the percent cells fill the columns from 1500
        // to 5500, the rates those from 6500 on.
        const AdvantageFigures figures =
            FigureAdvantage(game.Session.Errors, bet, state.Payoffs, state.Settings, dice).Figures;
        const AdvantageCells percent = AdvantageDefaultCells(figures, state.Settings.RollsPerHour);
        const AdvantageCells rates = AdvantageMiscCells(figures, state.Settings.RollsPerHour);
        // Both deviations take the colour of the deviation per roll on paper.
        const int deviation = colours.Of(percent[1].Sign);
        PrintAt(cursor, 1500, colours.Of(percent[0].Sign), percent[0].Text);
        PrintAt(cursor, 2500, deviation, percent[1].Text);
        PrintAt(cursor, 3500, colours.Of(percent[2].Sign), percent[2].Text);
        PrintAt(cursor, 4500, deviation, percent[3].Text);
        PrintAt(cursor, 5500, colours.Of(percent[4].Sign), percent[4].Text);
        // The columns are 1000 apart, matching the headings: c = 0 prints at 6500 under
        // "Rolls/Dec", c = 2 at 8500 under "Dec/Hour".
        for (size_t c = 0; c < rates.size(); ++c)
            PrintAt(cursor, 6500 + 1000 * static_cast<double>(c), colours.Of(rates[c].Sign), rates[c].Text);
        cursor.EndLine();
        printer.SetColor(0);
    }
    DrawBox(printer, 0, y1, pageWidth - 50, cursor.Y());
    const double y2 = cursor.Y();
    const std::string note = "These columns given in percent";
    const auto width = static_cast<int64_t>(cursor.WholeTextWidth(note));
    // Centres the note on 4000, the middle of the box from 1500 to 6500 that marks the percent
    // columns. The halving is in whole numbers: a width of 1801 gives 900, so the note starts at
    // 3100.
    cursor.MoveToX(4000 - static_cast<double>(width / 2));
    cursor.PrintLine(note);
    DrawBox(printer, 1500, y2, 6500, cursor.Y());
}

}  // namespace

bool PrintPayoffsOrAdvantage(Game& game, int32_t configureTab) {
    if (!ConfirmReadyToPrint(game))
        return false;
    Printer& printer = game.Ports.Printer;
    const bool payoffs = configureTab == TabPayoffs;
    // The job spans the whole page: nothing is sent to the printer unless it has begun, and the
    // result of Finish is the function's result.
    PrintJob job(game, payoffs ? "Rolvenna Payoffs" : "Rolvenna House Advantage", PrintingHelpId);
    if (!job.Begun())
        return false;
    const GameState& state = game.State;
    const PrintColours colours{state.Settings.PrintPositiveColor, state.Settings.PrintNegativeColor,
                               state.Settings.PrintForColor};
    PrintCursor cursor(printer);
    PrintHead(cursor, state, game.Ports.Clock.LocalTime());
    if (payoffs)
        PrintPayoffTables(cursor, state, colours);
    else
        PrintAdvantageTable(cursor, game, colours);
    return job.Finish();
}

}  // namespace rv
