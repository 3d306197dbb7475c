/*
 * Prints the Games Log in two forms: a single page with the histogram, its band and the
 * statistics, or a listing of game numbers and values in columns over as many pages as it takes.
 * The two entry functions at the end ask the player first and record a trapped error; the
 * functions above them draw. Both forms open a print job, stop quietly if it does not begin, and
 * share one heading. That heading sets x0, the left margin in twips from which nearly all other
 * positions are measured, so it has to come before the drawing.
 */
#include "printouts/games_log_printouts.h"

#include <cmath>
#include <string_view>

#include "common/money_text.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "logs/games_log_file.h"
#include "logs/games_log_text.h"
#include "printouts/statistics_printing.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr std::string_view Title = "Rolvenna Games Log";
// Only measured here, not printed: its width at 9 points is the left margin x0.
constexpr std::string_view MarginText = "B -99,999,999  ";
constexpr double ColumnTwips = 18;
// 223 steps of 20 twips, the grid on which the tops of the bars lie. The 223, 2230 and 4760 used
// in drawing the page depend on this height.
constexpr double HistogramHeight = 4460;
// Room for 525 columns of ColumnTwips each.
constexpr double HistogramWidth = 9450;
// The page estimate in PrintGamesRawData divides by a literal 3000, and the rows are centred at
// 500 and 2000 within this width; they have to change together.
constexpr double RawColumnWidth = 3000;
constexpr double RawColumnGap = 200;

double Whole(double twips) {
    return std::nearbyint(twips);
}

struct Colours {
    int Positive;
    int Negative;
    // Zero takes colour 0, as does a text whose leading number is zero.
    int ByNumber(double value) const { return value > 0 ? Positive : value < 0 ? Negative : 0; }
    int ByText(std::string_view text) const { return ByNumber(LeadingNumber(text)); }
};

// The heading: the title and the date line centred, then the file the printout belongs to from x0.
void PrintHeading(Game& game, PrintCursor& cursor, double& x0, bool rawData) {
    PrintTitleBlock(cursor, Title, game.Ports.Clock.LocalTime());
    // The blank line is as high as the font in use: here it follows the title block's font, while
    // the raw data's blank line below comes after the change to 9 points.
    if (!rawData)
        cursor.EndLine();
    cursor.SetFontSize(9);
    if (rawData)
        cursor.EndLine();
    // Measured after the font is set to 9 points, since the width depends on the size.
    x0 = cursor.WholeTextWidth(MarginText);
    cursor.MoveToX(x0);
    cursor.Print("Filename:  ");
    cursor.PrintLine(NameOrUntitled(game.State.GamesLog.GamesLogFilePath));
    if (rawData)
        cursor.EndLine();
}

// The room kept between a cell's text and the cell's borders: three points.
constexpr double CellInset = 60;

// Prints `text` in the cell from `left` to `right` on the current line, centred or from its left inset.
// A text wider than the cell less its insets (a Mode that is a range) is printed smaller, in the middle
// of the line's height, so that it stays off the borders whole.
void PrintInCell(PrintCursor& cursor, double left, double right, std::string_view text, bool centred) {
    Printer& printer = cursor.Device();
    // The text is measured in the current font, which has to be at 9 points: the reduced size is
    // worked out from 9, and 9 is what is put back afterwards.
    const double room = right - left - 2 * CellInset;
    const double width = printer.TextWidth(text);
    const double y = cursor.Y();
    const bool smaller = width > room && room > 0;
    if (smaller) {
        const double lineHeight = printer.TextHeight();
        // Scales 9 points by room / width and rounds down to a tenth, so the text cannot come out
        // larger than the ratio allows. In a cell 1000 wide the room is 880; a text 1100 wide gets
        // 90 * 880 / 1100 = 72, that is 7.2 points.
        cursor.SetFontSize(std::floor(90 * room / width) / 10);
        cursor.MoveToY(y + (lineHeight - printer.TextHeight()) / 2);
    }
    if (centred)
        PrintCentredOn(cursor, (left + right) / 2, text);
    else
        PrintFrom(cursor, left + CellInset, text);
    if (smaller) {
        cursor.SetFontSize(9);
        cursor.MoveToY(y);
    }
}

// A triangle of lines 160 twips high whose point is at (x, y), opening upwards (-1) or downwards (+1).
void Triangle(Printer& printer, double x, double y, int direction) {
    // The last line is 160 twips wide, 80 to each side of x.
    for (int j = 0; j <= 160; ++j)
        printer.DrawLine(x + j / 2.0, y + direction * j, x - j / 2.0, y + direction * j);
}

void PrintHistogramPage(Game& game, const GamesLogShown& shown) {
    Printer& printer = game.Ports.Printer;
    // Figures must not be null here; PrintGamesHistogram checks it before calling.
    const GamesStatistics& f = *shown.Figures;
    const Colours colours{game.State.Settings.PrintPositiveColor, game.State.Settings.PrintNegativeColor};
    // A positive colour of 0 means printing without colour: the marks then fall back to 0 for text
    // and 8 for lines.
    const bool colourPrinting = colours.Positive != 0;
    PrintJob job(game, Title, GamesLogHelpId);
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    double x0 = 0;
    PrintHeading(game, cursor, x0, false);

    // The mean's caption and marker above the histogram.
    const int meanColumn = f.HistogramMeanColumn.value_or(0);
    const int meanMark = meanColumn >= 0 && meanColumn < HistogramColumns
                             ? f.Histogram[static_cast<size_t>(meanColumn)].Mark
                             : 0;
    printer.SetColor(colourPrinting ? meanMark : 0);
    const double mx = x0 + ColumnTwips * meanColumn;
    PrintCentredOn(cursor, mx, "Mean");
    cursor.EndLine();
    PrintCentredOn(cursor, mx, shown.Current[1]);
    cursor.EndLine();
    cursor.EndLine();
    const double y0 = Whole(cursor.Y());
    const double yb = y0 + HistogramHeight;
    printer.SetColor(colourPrinting ? meanMark : 8);
    Triangle(printer, mx, y0, -1);

    // The shading outside the band, and the band markers below the histogram.
    const double s0 = static_cast<int>(shown.SliderX[0]);
    const double s1 = static_cast<int>(shown.SliderX[1]);
    // With the sliders in order, the columns from s0 to s1 inclusive stay unshaded: for 100 and
    // 200 the left box ends at x0 + 1799 and the right one begins at x0 + 3618. With s0 above s1
    // the part between them is shaded instead.
    if (s0 <= s1) {
        printer.FillBoxRgb(x0 - 1, y0, x0 + ColumnTwips * s0 - 1, yb, 255, 136, 136);
        printer.FillBoxRgb(x0 + ColumnTwips * (s1 + 1), y0, x0 + HistogramWidth, yb, 255, 136, 136);
    } else {
        printer.FillBoxRgb(x0 + ColumnTwips * s0, y0, x0 + ColumnTwips * s1, yb, 255, 136, 136);
    }
    printer.SetColor(0);
    Triangle(printer, x0 + ColumnTwips * s0, yb, 1);
    Triangle(printer, x0 + ColumnTwips * s1 + 17, yb, 1);

    // Drawing order matters from here on: the mark lines go over the shading, the bars over the
    // mark lines, and the frame comes last so that nothing covers it.
    if (LeadingNumber(shown.Current[9]) > 0) {
        for (int k = 0; k < HistogramColumns; ++k) {
            const int32_t mark = f.Histogram[static_cast<size_t>(k)].Mark;
            if (mark <= 0)
                continue;
            printer.SetColor(colourPrinting ? mark : 8);
            printer.DrawLine(x0 + ColumnTwips * k, y0, x0 + ColumnTwips * k, yb);
        }
    }
    const double tallest = CurrencyConversionFunction(game.Session.Errors, shown.HighGames).ToDouble();
    const int w = shown.BarWidth > 0 ? shown.BarWidth : 5;
    printer.SetColor(0);
    // Each bar adds up the games of w neighbouring columns; the inner limit keeps the last group
    // inside the array when w does not divide the column count.
    for (int c = 0; c <= HistogramLastColumn; c += w) {
        int64_t n = 0;
        for (int k = c; k < std::min(c + w, HistogramColumns); ++k)
            n += f.Histogram[static_cast<size_t>(k)].Games;
        // Leaving out the bar when tallest is zero also avoids dividing by it below.
        if (n <= 0 || tallest <= 0)
            continue;
        // Counts the 20-twip steps from the top of the histogram down to the bar's top. With n =
        // 50 and tallest = 200, 223 - 55.75 is floored to 167, so the bar starts 3340 twips down
        // and is 1120 high. A bar of n = tallest starts at the top.
        const double t = std::floor(223 - 223 * static_cast<double>(n) / tallest);
        // The last twip of the bar's last column: with w = 5 and c = 10 the bar runs from x0 + 180
        // to x0 + 269, and the next one starts at x0 + 270.
        const double right = x0 + ColumnTwips * (c + w - 1) + 17;
        printer.FillBox(x0 + ColumnTwips * c, y0 + 20 * t, right, yb, 8);
        DrawBox(printer, x0 + ColumnTwips * c, y0 + 20 * t, right, yb);
    }
    DrawBox(printer, x0 - 1, y0 - 1, x0 + HistogramWidth, yb);

    // The vertical scale and its caption.
    const std::string scale = FormatCount(static_cast<int64_t>(tallest));
    const double height = printer.TextHeight();
    cursor.MoveToX(x0 - printer.TextWidth(scale) - 100);
    // Half a line up, so that the number is centred on the top edge; the zero is placed on the
    // bottom edge in the same way.
    cursor.MoveToY(y0 - height / 2);
    cursor.PrintLine(scale);
    cursor.MoveToX(x0 - printer.TextWidth("0") - 100);
    cursor.MoveToY(yb - height / 2);
    cursor.PrintLine("0");
    // The middle of the height less three lines, which centres the six letters below.
    cursor.MoveToY(y0 + 2230 - 3 * height);
    for (const char* letter : {"#", "G", "A", "M", "E", "S"})
        cursor.PrintLine(letter);

    // The band rows: the values, then the standard deviations.
    cursor.MoveToY(y0 + 4760);
    for (int row = 0; row < 2; ++row) {
        const std::array<std::string, 2>& boxes = row == 0 ? shown.ValueCount : shown.SDCount;
        const double y = cursor.Y();
        printer.SetColor(colours.Positive);
        PrintFrom(cursor, 0, shown.Current[row == 0 ? 15 : 16]);
        printer.SetColor(0);
        DrawBox(printer, x0 + 1500, y, x0 + 3000, y + 200);
        printer.SetColor(colours.ByText(boxes[0]));
        PrintInCell(cursor, x0 + 1500, x0 + 3000, boxes[0], false);
        printer.SetColor(0);
        const std::string caption = row == 0 ? shown.ViewCaption : std::string("Standard Deviations");
        // 4716 is the middle between the outer edges of the two boxes, (1500 + 7932) / 2.
        PrintFrom(cursor, x0 + 4716 - static_cast<int64_t>(Whole(printer.TextWidth(caption))) / 2, caption);
        DrawBox(printer, x0 + 6432, y, x0 + 7932, y + 200);
        printer.SetColor(colours.ByText(boxes[1]));
        PrintInCell(cursor, x0 + 6432, x0 + 7932, boxes[1], false);
        cursor.EndLine();
    }

    // The outcome table and, beside it, the statistics.
    printer.SetColor(0);
    cursor.MoveToY(cursor.Y() + 500);
    const double yt = Whole(cursor.Y());
    const std::array<std::string_view, 4> heads{"Outcome", "# Games", "%", "Include"};
    for (int column = 0; column < 4; ++column) {
        cursor.MoveToY(yt);
        const double centre = x0 + 500 + 1000 * column;
        PrintCentredOn(cursor, centre, heads[static_cast<size_t>(column)]);
        cursor.EndLine();
        // The fourth outcome row has no Include flag, so that column stops after three.
        for (size_t r = 0; r < (column == 3 ? 3u : 4u); ++r) {
            if (column == 3) {
                if (shown.Filter.Include[r])
                    PrintFrom(cursor, centre, "X");
                cursor.EndLine();
                continue;
            }
            const double y = cursor.Y();
            DrawBox(printer, x0 + 1000 * column, y, x0 + 1000 * (column + 1), y + 200);
            const std::string& text = column == 0   ? shown.Outcomes[r]
                                      : column == 1 ? shown.Games[r]
                                                    : shown.GamesPct[r];
            PrintInCell(cursor, x0 + 1000 * column, x0 + 1000 * (column + 1), text, true);
            cursor.EndLine();
        }
    }
    // Back to the top of the outcome table, so that the statistics start level with it, to its
    // right.
    cursor.MoveToY(yt);
    for (size_t r = 0; r < 15; ++r) {
        const double y = cursor.Y();
        printer.SetColor(0);
        DrawBox(printer, x0 + 6432, y, x0 + 7932, y + 200);
        DrawBox(printer, x0 + 7932, y, x0 + 9432, y + 200);
        PrintInCell(cursor, x0 + 6432, x0 + 7932, shown.StatisticsCaptions[r], true);
        std::string judged = shown.Current[r];
        // The last character of row 14 is dropped only for choosing the colour; the cell prints
        // the whole text.
        if (r == 14 && !judged.empty())
            judged.pop_back();
        printer.SetColor(colours.ByText(judged));
        PrintInCell(cursor, x0 + 7932, x0 + 9432, shown.Current[r], true);
        cursor.EndLine();
    }
    printer.SetColor(0);
    job.Finish();
}

// A count that is not negative gets a leading space, which RawDataQuestionText relies on to
// separate "result in" from the number.
std::string PlainCount(int64_t n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

void PrintRawDataDocument(Game& game, const GamesLogShown& shown) {
    Printer& printer = game.Ports.Printer;
    const Colours colours{game.State.Settings.PrintPositiveColor, game.State.Settings.PrintNegativeColor};
    PrintJob job(game, Title, GamesLogHelpId);
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    cursor.SetFontSize(9);
    double x0 = cursor.WholeTextWidth(MarginText);
    GamesLogReader reader(game.State.GamesLog.GamesLogFilePath);
    double columnTop = Whole(cursor.Y());
    // The sign of page tells whether a heading is due: 0 before the first page, positive while a
    // page is being filled, negative once it is full. Page 1 becomes -1, and 1 - (-1) then makes
    // it 2.
    int page = 0;
    double cx = x0;
    const double pageWidth = printer.PageWidth();
    const double pageHeight = printer.PageHeight();
    int64_t gameNumber = 0;
    // Frames the column down to the cursor and draws the line between its two fields, so it has to
    // run before the cursor leaves the column's last row.
    auto closeColumn = [&] {
        printer.SetColor(0);
        DrawBox(printer, cx, columnTop, cx + RawColumnWidth, cursor.Y());
        printer.DrawLine(cx + 1000, columnTop, cx + 1000, cursor.Y());
    };
    reader.ForEachGame([&](std::span<const uint8_t> record) {
        // Counted before the filter, so the printed numbers are positions in the log: if the
        // second game is left out, the list goes 1, 3.
        ++gameNumber;
        // The outcome is judged by the net value, whichever value the listing shows.
        const Money net = GameValue(record, GameNetValue);
        if (!shown.Filter.Include[static_cast<size_t>(OutcomeOf(net, shown.Filter))])
            return;
        cursor.MoveToX(cx);
        // Tests whether another row still fits. With a page height of 15000, a line height of 210
        // and the cursor at 14800, the row would end at 15010, so a new column starts.
        if (pageHeight < printer.TextHeight() + cursor.Y()) {
            closeColumn();
            cx += RawColumnWidth + RawColumnGap;
            // With x0 = 1000 and a page 11000 wide, columns start at 1000, 4200 and 7400; a fourth
            // at 10600 would end at 13600, so the next page is due.
            if (pageWidth < cx + RawColumnWidth) {
                cx = x0;
                page = -page;
            }
            cursor.MoveToX(cx);
            cursor.MoveToY(columnTop);
        }
        if (page < 1) {
            page = 1 - page;
            // The first page comes with the job; only later ones are asked for.
            if (page > 1)
                printer.NewPage();
            printer.SetColor(0);
            cursor.MoveToX(0);
            cursor.MoveToY(0);
            PrintHeading(game, cursor, x0, true);
            cursor.MoveToX(cx);
            columnTop = Whole(cursor.Y());
            cursor.MoveToY(columnTop);
        }
        // Only the first column of a page carries the captions, so its games start one line lower
        // than those of the others. The exact comparison relies on the heading measuring the same
        // x0 that cx was set from.
        if (cursor.Y() == columnTop && cx == x0) {
            printer.SetColor(0);
            PrintCentredOn(cursor, x0 + 500, "Game #");
            PrintCentredOn(cursor, x0 + 2000, shown.ViewCaption);
            cursor.EndLine();
        }
        const Money v = GameValue(record, shown.ValueIndex);
        printer.SetColor(0);
        printer.DrawLine(cx + RawColumnWidth, cursor.Y(), cx, cursor.Y());
        PrintCentredOn(cursor, cx + 500, std::to_string(gameNumber));
        printer.SetColor(colours.ByNumber(v.ToDouble()));
        PrintCentredOn(cursor, cx + 2000, PlainText(v));
        cursor.EndLine();
    });
    // Columns are otherwise closed only on overflow, so the last one is closed here.
    closeColumn();
    job.Finish();
}

}  // namespace

std::string RawDataQuestionText(int64_t games, int64_t pages) {
    return "Number of games to be printed: " + PlainCount(games) + "\r\rThis should result in" +
           PlainCount(pages) + (pages <= 1 ? " page." : " pages.") + "\r\rAre you ready to begin printing?";
}

void PrintGamesHistogram(Game& game, const GamesLogShown& shown) {
    if (shown.Figures == nullptr || !ConfirmReadyToPrint(game))
        return;
    try {
        PrintHistogramPage(game, shown);
    } catch (const TrappedError& error) {
        // What was printed before the error has gone out with the job.
        RecordTrappedError(game.Session.Errors, error, "Print Histogram");
    }
}

void PrintGamesRawData(Game& game, const GamesLogShown& shown, const std::function<void(bool)>& showWait) {
    Printer& printer = game.Ports.Printer;
    try {
        // The estimate measures in the printer's current font at 9 points.
        PrintFont font;
        font.Size = 9;
        printer.SetFont(font);
        // Five lines are set aside for the heading. With a page of 11000 by 15000 and lines of
        // 210, that leaves 13950 / 210 = 66 rows in 10900 / 3000 = 3 columns, 198 games a page;
        // 400 games then make 3 pages. The gaps between columns are not counted, so this is an
        // estimate only.
        const double allowance = Whole(5 * printer.TextHeight());
        const auto columns = static_cast<int64_t>(Whole(printer.PageWidth() - 100)) / 3000;
        const auto rowHeight = static_cast<int64_t>(Whole(printer.TextHeight()));
        const int64_t rows =
            rowHeight > 0 ? static_cast<int64_t>(Whole(printer.PageHeight() - allowance)) / rowHeight : 0;
        const int64_t perPage = rows * columns;
        // Caught at the end of this function, so the error is recorded and the player is not
        // asked.
        if (perPage <= 0)
            throw TrappedError(ErrorCode::DivisionByZero);
        const int64_t games = game.Session.GamesLog.IncludedGameCount;
        const int64_t pages = games / perPage + (games % perPage != 0 ? 1 : 0);
        const MessageBoxResult answer =
            ShowMessageBox(game, {.Text = RawDataQuestionText(games, pages),
                                  .Title = "Print Games Log Raw Data",
                                  .HelpId = GamesLogHelpId,
                                  .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes});
        if (answer.Answer == MessageBoxAnswer::No)
            return;
        // The pointer comes back however the printout ends.
        struct Waiting {
            const std::function<void(bool)>& Show;
            explicit Waiting(const std::function<void(bool)>& show) : Show(show) {
                if (Show)
                    Show(true);
            }
            // Unwinding runs this before the handler below, so the wait display has ended by the
            // time the error is recorded.
            ~Waiting() {
                if (Show)
                    Show(false);
            }
        } waiting(showWait);
        PrintRawDataDocument(game, shown);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Print RawData");
    }
}

}  // namespace rv
