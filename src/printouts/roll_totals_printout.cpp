/*
 * Prints the roll totals as a bar chart with a table to its right and a legend below.
 * PrintRollTotals has the figures worked out once the statistics are up to date, and PrintChart
 * turns them into a page. After the title block everything is placed from three values: left, top
 * and bottom. Rows are drawn first, then the vertical rules over their full height, then the
 * captions line by line under them.
 */
#include "printouts/roll_totals_printout.h"

#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "stats/roll_figure_text.h"
#include "stats/roll_totals_figures.h"
#include "stats/statistics_up_to_date.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr std::string_view Title = "Rolvenna Roll Totals";
constexpr double RowHeight = 200;
// The scale is four steps of 840, or 3360 wide, so the longest bar stops 15 short of the last
// scale rule.
constexpr int32_t BarTwips = 3345;  // the width of a bar at the scale maximum
// The middles of the four table columns, from the chart's left edge.
constexpr double ProbableColumn = 4460;
// Each middle lies halfway between two rules of the table, which stand 1200 apart from 3860 on:
// the rules at 5060 and 6260 give 5660. Changing the rules means changing these too.
constexpr double ActualColumn = 5660;
constexpr double CountColumn = 6860;
constexpr double SinceColumn = 8060;

// How far below the chart's top the vertical caption of each row set starts, and its lines.
struct Caption {
    double Offset;
    std::string_view Letters;  // a blank stands for an empty line
};
// Indexed by figures.Display, so the order must follow the values of that field.
constexpr Caption Captions[] = {
    {400, "NUMBER"}, {800, "COMBINATIONS"}, {2200, "COMBINATIONS"}, {100, "DIE1  DIE2"}};

class ChartPage {
public:
    // Keeps a reference, so the printer must outlive the page.
    explicit ChartPage(Printer& printer) : m_printer(printer) {}

    void Centred(double x, double y, std::string_view text) {
        m_printer.PrintText(x - m_printer.TextWidth(text) / 2, y, text);
    }
    void Rule(double x1, double y1, double x2, double y2) { m_printer.DrawLine(x1, y1, x2, y2); }
    void Outline(double x1, double y1, double x2, double y2) {
        Rule(x1, y1, x2, y1);
        Rule(x2, y1, x2, y2);
        Rule(x2, y2, x1, y2);
        Rule(x1, y2, x1, y1);
    }

private:
    Printer& m_printer;
};

void PrintChart(Game& game, const RollTotalsFigures& figures) {
    Printer& printer = game.Ports.Printer;
    PrintJob job(game, Title, PrintingHelpId);
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    PrintTitleBlock(cursor, Title, game.Ports.Clock.LocalTime());
    // The room for the row labels, measured as the width of a sample text in the font the title
    // block leaves. Every x of the chart and table counts from here.
    const double left = cursor.WholeTextWidth("B 2000000  ");
    cursor.PrintLine();
    const std::string& path = game.State.Roll.GameFilePath;
    cursor.PrintLine("Game file:  " + (path.empty() ? std::string("untitled") : path));
    cursor.PrintLine();
    cursor.PrintLine();
    const double top = std::nearbyint(cursor.Y());
    const double lineHeight = printer.TextHeight();
    const int32_t rows = figures.RowCount;
    const double bottom = top + RowHeight * rows;
    ChartPage page(printer);

    const Caption& caption = Captions[figures.Display];
    double captionY = top + caption.Offset;
    // Prints the caption downwards, one letter to a line. A blank prints nothing but still moves
    // down, so "DIE1  DIE2" has two empty lines between its words.
    for (char letter : caption.Letters) {
        if (letter != ' ')
            printer.PrintText(0, captionY, std::string(1, letter));
        captionY += lineHeight;
    }

    const int32_t positiveColor = game.State.Settings.PrintPositiveColor;
    for (int32_t i = 0; i < rows; ++i) {
        const RollTotalsRowFigures& row = figures.Rows[static_cast<size_t>(i)];
        const double y = top + RowHeight * i;
        printer.SetColor(0);
        // Each row draws only its upper rule, in two parts with a gap of 500 between chart and
        // table. The rules at the bottom are added after the loop.
        page.Rule(left, y, left + 3360, y);
        page.Rule(left + 3860, y, left + 8660, y);
        printer.PrintText(left - printer.TextWidth(row.Label) - 100, y, row.Label);
        printer.SetColor(8);
        page.Centred(left + ProbableColumn, y, PercentFigureText(row.ProbPercent));
        // With a positive colour of 0 the row's own colour is dropped too, and the actual figures
        // and bars come out in 0.
        const int32_t actualColor = positiveColor != 0 ? row.Color : 0;
        printer.SetColor(actualColor);
        page.Centred(left + ActualColumn, y, PercentFigureText(row.ActualPercent));
        page.Centred(left + CountColumn, y, GroupedWholeText(row.Count));
        page.Centred(left + SinceColumn, y, GroupedWholeText(row.Since));
        // Without a scale (nothing rolled and nothing probable) no bars are drawn.
        if (figures.ScaleMax.Units() > 0) {
            const double probable = RollTotalsBarLength(row.ProbPercent, figures.ScaleMax, BarTwips);
            const double actual = RollTotalsBarLength(row.ActualPercent, figures.ScaleMax, BarTwips);
            // In a row 200 high the probable bar takes 30 to 100 and the actual bar 100 to 170, so
            // they touch each other and keep 30 clear of the rules.
            printer.FillBox(left + 10, y + 30, left + probable, y + 100, 8);
            printer.FillBox(left + 10, y + 100, left + actual, y + 170, actualColor);
        }
    }
    printer.SetColor(0);
    page.Rule(left, bottom, left + 3360, bottom);
    page.Rule(left + 3860, bottom, left + 8660, bottom);
    // Five rules make the four steps of the scale, each with its label centred under it.
    for (int32_t k = 0; k <= 4; ++k) {
        const double x = left + 840 * k;
        page.Rule(x, top, x, bottom);
        page.Centred(x, bottom, RollTotalsScaleLabel(figures.ScaleMax, k));
    }
    for (int32_t k = 0; k <= 4; ++k) {
        const double x = left + 3860 + 1200 * k;
        page.Rule(x, top, x, bottom);
    }

    // The column captions run over several lines, and each y += lineHeight moves all columns down
    // together. A column with nothing to say on a line is simply left out there.
    double y = bottom;
    page.Centred(left + ProbableColumn, y, "Probable %");
    page.Centred(left + ActualColumn, y, "Actual %");
    page.Centred(left + CountColumn, y, "# of times");
    page.Centred(left + SinceColumn, y, "# of rolls");
    y += lineHeight;
    if (figures.Skewed)
        page.Centred(left + ProbableColumn, y, "(skewed)");
    page.Centred(left + CountColumn, y, "rolled");
    page.Centred(left + SinceColumn, y, "since last");
    y += lineHeight;
    page.Centred(left + 1680, y, "PERCENT");
    page.Centred(left + SinceColumn, y, "appeared");
    y += lineHeight;
    page.Centred(left + 840, y, "probable");
    page.Centred(left + 2520, y, "actual");
    page.Centred(left + CountColumn, y, GroupedWholeText(figures.TotalRolls));
    y += lineHeight;
    // By now y is one line below the total, so the box reaches back up 210 to enclose it. Its
    // sides continue the rules of the count column, at 6260 and 7460.
    page.Outline(left + 6260, y - 210, left + 7460, y);
    page.Centred(left + CountColumn, y, "Total rolls");
    // The legend's swatches are 840 wide and centred under their words: 420 to 1260 around 840 for
    // "probable", 2100 to 2940 around 2520 for "actual".
    printer.FillBox(left + 420, y + 100, left + 1260, y, 8);
    printer.FillBox(left + 2100, y + 100, left + 2940, y, positiveColor);
    job.Finish();
}

}  // namespace

void PrintRollTotals(Game& game) {
    if (!ConfirmReadyToPrint(game))
        return;
    // The page shows what the window shows: the figures of the game as it stands.
    BringStatisticsUpToDate(game);
    PrintChart(game, FigureRollTotals(game.State));
}

}  // namespace rv
