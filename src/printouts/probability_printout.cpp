/*
 * Prints the probability grid as boxes on one page. PrintProbabilities writes the heading with a
 * PrintCursor, then fixes the grid's top in a Page and places the rest by absolute coordinates,
 * without the cursor. Three loops follow: the totals down the left, the dice combinations beside
 * them, and the faces of each die below. Page::Cell fetches each text by the grid's own column and
 * row and works out its position from them, so the boxes drawn in the loops must agree with its
 * arithmetic.
 */
#include "printouts/probability_printout.h"

#include <cmath>

#include "dice/probability_grid_model.h"
#include "game/game.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "printouts/statistics_printing.h"
#include "vocab/printout.h"

namespace rv {
namespace {

// A step of 420 with boxes 380 high leaves a gap of 40 between rows.
constexpr double BoxHeight = 380, RowStep = 420;

struct Page {
    Printer& Device;
    const GameState& State;
    double Top = 0;
    bool Filled = false;

    void SetSize(double points) {
        PrintFont font;
        font.Size = points;
        Device.SetFont(font);
    }
    // A label box: light cyan while colour printing is on, outlined in black either way.
    void LabelBox(double x1, double y1, double x2, double y2) {
        // Filled before it is outlined, so that the fill can't cover the outline.
        if (Filled)
            Device.FillBox(x1, y1, x2, y2, 11);
        DrawBox(Device, x1, y1, x2, y2);
    }
    // The cell's text as the grid shows it, cut to fit its box.
    void Cell(int column, int row) {
        const ProbabilityCellText cell = FormatProbabilityCell(State.Dice, column, row);
        std::string text = cell.Text;
        // The box is 960 wide and the text starts 80 inside it, which leaves 880. Characters are
        // dropped from the end until it fits, at worst down to an empty text.
        while (!text.empty() && Device.TextWidth(text) >= 880)
            text.pop_back();
        Device.SetColor(cell.ForeColor == 9    ? State.Settings.PrintPositiveColor
                        : cell.ForeColor == 12 ? State.Settings.PrintNegativeColor
                                               : 0);
        Device.PrintText(1600.0 * column - 920, Top + row * RowStep - 350 + (row >= 12 ? 660 : 0), text);
        Device.SetColor(0);
    }
};

}  // namespace

bool PrintProbabilities(Game& game, const std::string& rollsOutOfText) {
    if (!ConfirmReadyToPrint(game))
        return false;
    Printer& printer = game.Ports.Printer;
    PrintJob job(game, "Rolvenna Probabilities", PrintingHelpId);
    if (!job.Begun())
        return false;
    const GameState& state = game.State;
    PrintCursor cursor(printer);
    cursor.SetFontSize(15);
    cursor.PrintCentredLine("Rolvenna");
    cursor.PrintLine();
    cursor.SetFontSize(10);
    cursor.Print("Probability File:  ");
    cursor.Print(NameOrUntitled(state.Dice.ProbabilityFilePath));
    const std::string date = PrintoutDateTimeText(game.Ports.Clock.LocalTime());
    cursor.MoveToX(printer.PageWidth() - printer.TextWidth(date));
    cursor.PrintLine(date);
    cursor.PrintLine(ProbabilityDisplayModeText(state.Dice.ProbabilityDisplayMode, rollsOutOfText));
    cursor.PrintLine();

    Page page{printer, state, std::nearbyint(cursor.Y()), state.Settings.PrintPositiveColor != 0};
    for (int total = 2; total <= 12; ++total) {
        const double y = page.Top + (total - 2) * RowStep;
        page.LabelBox(0, y, 600, y + BoxHeight);
        page.SetSize(12);
        printer.PrintText(total <= 9 ? 140 : 40, y + 40, " " + std::to_string(total));
        // Back to size 10 before Cell, which measures and prints in the font in force.
        page.SetSize(10);
        DrawBox(printer, 600, y, 1560, y + BoxHeight);
        page.Cell(1, total - 1);
    }
    // Each k is one column of combinations and is two totals shorter than the one before: k = 0
    // runs from 2 to 12, k = 5 holds only total 7.
    for (int k = 0; k <= 5; ++k) {
        const double x = 2200 + 1600.0 * k;
        for (int total = k + 2; total <= 12 - k; ++total) {
            const double y = page.Top + (total - 2) * RowStep;
            page.LabelBox(x - 600, y, x, y + BoxHeight);
            // The first die rises with k while the second falls, from the lowest first die the
            // total allows. Total 5 gives 1-4 and 2-3 and so on; total 8 gives 2-6, then 3-5, as
            // neither die may pass 6.
            const int first = total <= 7 ? k + 1 : total - 6 + k;
            const int second = total <= 7 ? total - k - 1 : 6 - k;
            printer.PrintText(x - 440, y + 60, std::to_string(first) + "-" + std::to_string(second));
            DrawBox(printer, x, y, x + 960, y + BoxHeight);
            page.Cell(k + 2, total - 1);
        }
    }
    for (int die = 0; die <= 1; ++die) {
        const double y = page.Top + 5280 + die * RowStep;
        page.LabelBox(0, y, 1560, y + BoxHeight);
        page.SetSize(12);
        printer.PrintText(280, y + 40, die == 0 ? "1st Die" : "2nd Die");
        page.SetSize(10);
        for (int face = 1; face <= 6; ++face) {
            const double x = 2200 + 1600.0 * (face - 1);
            page.LabelBox(x - 600, y, x, y + BoxHeight);
            printer.PrintText(x - 400, y + 70, " " + std::to_string(face));
            DrawBox(printer, x, y, x + 960, y + BoxHeight);
            // The die's name takes the place of column 1, so face 1 is in column 2. The dice are
            // rows 12 and 13, after the totals' rows 1 to 11.
            page.Cell(face + 1, 12 + die);
        }
    }
    return job.Finish();
}

}  // namespace rv
