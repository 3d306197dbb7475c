/*
 * Prints one page of session figures once the player has confirmed. PrintSummary asks first, then
 * PrintPage opens the print job and moves one cursor down the page: title and file names, roll
 * figures, three boxed panels on the left and one on the right. Each panel is written in two
 * passes over the same lines, captions first and then, from the same top, the figures. The figures
 * arrive as finished texts, which are measured to place their columns and read back at most for
 * their sign. The printer's colour is shared by all these steps, so each coloured stretch sets it
 * back to 0.
 */
#include "printouts/summary_printout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/money_text.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "printouts/statistics_printing.h"

namespace rv {
namespace {

using L = SummaryLabel;

// These column texts are not printed. Only their widths on the current printer are measured, so
// the layout follows the font.
constexpr std::string_view LabelColumn = "BBBBBBets decided:";
constexpr std::string_view HandsColumn = "BBBBBBBBBBBBBBBBBB";
constexpr std::string_view FigureColumn = "2000000000";
constexpr std::string_view PercentColumn = "88888888888";
// The least room between a row label and its figure.
constexpr std::string_view FigureGap = "    ";

struct Colours {
    // Also the colour of the panel headings, and of a figure of 0 coloured by sign.
    int Positive;
    int Negative;
    // A figure's colour by its sign, as its text reads: the number stops at the thousands separator,
    // so only the sign decides.
    int BySign(const std::string& text) const { return LeadingNumber(text) >= 0 ? Positive : Negative; }
};

struct PanelRow {
    // An owned string, because the last caption of two panels is itself taken from the shown
    // figures while the others are literals.
    std::string Caption;
    L Figure;
    // BySign is settled only while printing, from the text of the figure; the other two are fixed
    // by what the row means.
    enum { Positive, Negative, BySign } Colour;
};

// Where a column of figures ends, right-aligned after labels that end at labelsEnd: a figure as wide
// as "2000000000" fits; a wider one (nine digits with their separators, or a minus sign besides) moves
// the column on, so that no figure comes nearer its label than a few blanks.
double FiguresEnd(const PrintCursor& cursor, double labelsEnd, const SummaryFigures& shown,
                  const std::vector<L>& figures) {
    // Starting from 0, an empty list gives the plain FigureColumn width.
    double widest = 0;
    for (const L figure : figures)
        widest = std::max(widest, cursor.WholeTextWidth(shown[figure].Text));
    // With a FigureColumn 100 wide and a gap of 20, a widest figure of 70 needs 90 and the column
    // stays at 100; a widest of 95 needs 115 and moves it on by 15.
    return labelsEnd +
           std::max(cursor.WholeTextWidth(FigureColumn), cursor.WholeTextWidth(FigureGap) + widest);
}

// A left panel: its heading, four rows of captions and figures (ending at v), and a box around them.
void PrintPanel(PrintCursor& cursor, const Colours& colours, const SummaryFigures& shown,
                std::string_view heading, const PanelRow (&rows)[4], const L* percentage, double v,
                double boxRight) {
    Printer& printer = cursor.Device();
    printer.SetColor(colours.Positive);
    cursor.PrintLine(heading);
    printer.SetColor(0);
    // Taken after the heading is printed, so the box drawn from here leaves the heading outside.
    const double top = cursor.Y();
    // Must be the width from which PrintPage worked out v, or the figures would no longer keep
    // their distance from the captions.
    const double a = cursor.WholeTextWidth(LabelColumn);
    cursor.EndLine();
    for (const PanelRow& row : rows) {
        PrintEndingAt(cursor, a, row.Caption);
        cursor.EndLine();
    }
    // Back to the top for the figures. The blank line that follows repeats the one before the
    // captions; both passes must advance by the same lines, or figures would stand beside the
    // wrong captions.
    cursor.MoveToY(top);
    cursor.EndLine();
    for (const PanelRow& row : rows) {
        const std::string& text = shown[row.Figure].Text;
        const int colour = row.Colour == PanelRow::Positive   ? colours.Positive
                           : row.Colour == PanelRow::Negative ? colours.Negative
                                                              : colours.BySign(text);
        printer.SetColor(colour);
        PrintEndingAt(cursor, v, text);
        // The last row is recognised by its address, which works only because the loop variable is
        // a reference into the array. The percentage takes the colour just set for that row's
        // figure.
        if (percentage != nullptr && &row == &rows[3])
            PrintEndingAt(cursor, v + cursor.WholeTextWidth(PercentColumn), shown[*percentage].Text);
        cursor.EndLine();
    }
    cursor.EndLine();
    printer.SetColor(0);
    DrawBox(printer, 0, top, boxRight, cursor.Y());
}

void PrintPage(Game& game, const SummaryFigures& shown) {
    const GameState& state = game.State;
    Printer& printer = game.Ports.Printer;
    constexpr std::string_view Title = "Rolvenna Summary";
    PrintJob job(game, Title, PrintingHelpId);
    if (!job.Begun())
        return;
    const Colours colours{state.Settings.PrintPositiveColor, state.Settings.PrintNegativeColor};
    PrintCursor cursor(printer);
    const double pageWidth = printer.PageWidth();
    // Rounded to a whole number first, then halved with the fraction dropped: a page width of
    // 12000.6 gives 11801 and then 5900. This is the left edge of the right panel.
    const double m = static_cast<double>(static_cast<int64_t>(std::nearbyint(pageWidth - 200)) / 2);
    PrintTitleBlock(cursor, Title, game.Ports.Clock.LocalTime());
    cursor.EndLine();
    cursor.Print("Game file:  ");
    cursor.PrintLine(NameOrUntitled(state.Roll.GameFilePath));
    const ScriptStore& script = state.Script.Store;
    if (state.Script.AutoBetActive && script.ScriptLineCount() > 0) {
        cursor.Print("Auto-bet file:  ");
        cursor.PrintLine(NameOrUntitled(script.AutoBetFileName));
    }
    if (state.Dice.RecorderMode == RecorderModeValue::Playback) {
        cursor.Print("Dice roll file:  ");
        cursor.PrintLine(state.Dice.DiceRollFilePath);
    }
    cursor.EndLine();
    printer.SetColor(0);
    const double a = cursor.WholeTextWidth(LabelColumn);
    // The right edge of the hands captions, which start from an inset of 500 inside their box.
    const double h = m + 500 + cursor.WholeTextWidth(HandsColumn);
    cursor.EndLine();

    // The roll figures, with the comp value beside the first.
    const std::pair<std::string_view, L> rollFigures[] = {
        {"Total rolls:", L::TotalRolls}, {"Rolls/hr:", L::RollsPerHour}, {"Sim hrs:", L::Hours}};
    for (const auto& [caption, figure] : rollFigures) {
        PrintEndingAt(cursor, a, caption);
        cursor.Print("    ");
        printer.SetColor(colours.Positive);
        cursor.Print(shown[figure].Text);
        printer.SetColor(0);
        // Printed before the line is ended, so it shares the line of the first roll figure, and
        // its caption ends at h like the hands captions below.
        if (figure == L::TotalRolls) {
            PrintEndingAt(cursor, h, "Total comp value:");
            cursor.Print("    ");
            printer.SetColor(colours.Positive);
            cursor.Print(shown[L::CompValue].Text);
            printer.SetColor(0);
        }
        cursor.EndLine();
    }
    cursor.EndLine();

    const double panelsTop = cursor.Y();
    // Leaves a gap of 1000 between the left boxes and the hands box, which begins at m.
    const double boxRight = m - 1000;
    const PanelRow bankroll[4] = {{"High:", L::BankrollHigh, PanelRow::BySign},
                                  {"Current:", L::BankrollCurrent, PanelRow::BySign},
                                  {"Low:", L::BankrollLow, PanelRow::BySign},
                                  {"Average:", L::BankrollAverage, PanelRow::BySign}};
    // The net row has to stay fourth, since PrintPanel sets the percentage beside the fourth row.
    const PanelRow number[4] = {{"Bets decided:", L::NumBetsDecided, PanelRow::Positive},
                                {"Bets won:", L::NumBetsWon, PanelRow::Positive},
                                {"Bets lost:", L::NumBetsLost, PanelRow::Negative},
                                {shown[L::NetNum].Text, L::NumBetsNet, PanelRow::BySign}};
    const PanelRow amount[4] = {{"Bets decided:", L::AmountBetsMade, PanelRow::Positive},
                                {"Bets won:", L::AmountBetsWon, PanelRow::Positive},
                                {"Bets lost:", L::AmountBetsLost, PanelRow::Negative},
                                {shown[L::NetAmount].Text, L::AmountBetsNet, PanelRow::BySign}};
    const L numberPercentage = L::NumBetsNetPercentage;
    const L amountPercentage = L::AmountBetsNetPercentage;
    // The percentages are left out, so a wide one does not move the shared column.
    std::vector<L> leftFigures;
    for (const auto* rows : {&bankroll, &number, &amount})
        for (const PanelRow& row : *rows)
            leftFigures.push_back(row.Figure);
    // The three panels' figures line up.
    const double v = FiguresEnd(cursor, a, shown, leftFigures);
    PrintPanel(cursor, colours, shown, "Bankroll:", bankroll, nullptr, v, boxRight);
    cursor.EndLine();
    PrintPanel(cursor, colours, shown, "Total number of:", number, &numberPercentage, v, boxRight);
    cursor.EndLine();
    PrintPanel(cursor, colours, shown, "Total $ amount of:", amount, &amountPercentage, v, boxRight);

    // The hands panel on the right, level with the first of the left ones.
    cursor.MoveToY(panelsTop);
    cursor.MoveToX(m);
    printer.SetColor(colours.Positive);
    cursor.PrintLine("Hands:");
    printer.SetColor(0);
    const double top = cursor.Y();
    struct HandRow {
        std::string_view Caption;  // empty for a blank line
        L Figure;
        // Chosen by the row's meaning, not its sign: a count of misses is printed in the negative
        // colour though it is not below 0.
        bool Negative;
    };
    // L::Count only fills the place in blank rows. Each loop tests the caption before using the
    // figure, so it is never looked up.
    const HandRow hands[] = {{"# of rolls (current Hand):", L::HandCurrentRolls, false},
                             {"# of Passes (current Hand):", L::HandCurrentPasses, false},
                             {"", L::Count, false},
                             {"Total completed:", L::HandTotal, false},
                             {"Longest # of rolls:", L::HandLongestRolls, false},
                             {"Average # of rolls:", L::HandAverageRolls, false},
                             {"Most Passes:", L::HandLongestPasses, false},
                             {"Average # of Passes:", L::HandAveragePasses, false},
                             {"", L::Count, false},
                             {"# of Come-out rolls:", L::NumComeoutRolls, false},
                             {"# that Passed (7, 11):", L::PassesComeout, false},
                             {"# that Missed (2, 3, 12):", L::DontPassesComeout, true},
                             {"", L::Count, false},
                             {"# of Points established:", L::NumPointsEstablished, false},
                             {"# that Passed (rolled point):", L::PassesPoints, false},
                             {"# that Missed (Seven-out):", L::DontPassesPoints, true},
                             {"", L::Count, false},
                             {"Total Passes:", L::TotalPasses, false},
                             {"Total Misses:", L::TotalDontPasses, true}};
    cursor.EndLine();
    for (const HandRow& row : hands) {
        if (!row.Caption.empty())
            PrintEndingAt(cursor, h, row.Caption);
        // Outside the test, so that a blank row still takes up its line, here and in the figures'
        // pass.
        cursor.EndLine();
    }
    std::vector<L> handFigures;
    for (const HandRow& row : hands)
        if (!row.Caption.empty())
            handFigures.push_back(row.Figure);
    // Measured apart from the left panels, so a wide bankroll figure does not shift this column.
    const double handsEnd = FiguresEnd(cursor, h, shown, handFigures);
    cursor.MoveToY(top);
    cursor.EndLine();
    for (const HandRow& row : hands) {
        if (!row.Caption.empty()) {
            printer.SetColor(row.Negative ? colours.Negative : colours.Positive);
            PrintEndingAt(cursor, handsEnd, shown[row.Figure].Text);
        }
        cursor.EndLine();
    }
    cursor.EndLine();
    printer.SetColor(0);
    // The cursor now stands one blank line below the last figure, which gives the bottom edge.
    DrawBox(printer, m, top, pageWidth - 1000, cursor.Y());
    job.Finish();
}

}  // namespace

bool PrintSummary(Game& game, const SummaryFigures& shown) {
    // Asked before PrintPage creates the job, so declining starts none.
    if (!ConfirmReadyToPrint(game))
        return false;
    PrintPage(game, shown);
    // Tells that the player agreed, also when the job did not begin and PrintPage returned early.
    return true;
}

}  // namespace rv
