/*
 * Draws the bankroll history as a framed graph on the printer and keeps the page open between
 * calls so that several graphs can share it. PrintBankrollGraph picks the page, then prints
 * heading, frame, points and reference lines through one GraphPage, whose print line carries the
 * position from step to step. The session remembers the graphs on the page, the full pages kept in
 * a file and where the next graph starts. Those counts return to zero when the document is sent,
 * and the functions that ask the player read them to see whether anything is left to send.
 */
#include "printouts/bankroll_graph_print.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "logs/bankroll_graph_text.h"
#include "vocab/bet_numbers.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr const char* GraphTitle = "Bankroll Graph";
constexpr std::string_view GraphErrorPlace = "Print Bankroll Graph";
// A graph is budgeted 4700 twips of the page; its box is 18 twips a point and 10 twips a row.
constexpr double GraphBudget = 4700;
constexpr double PointWidth = 18;
constexpr double RowHeight = 10;
constexpr double BoxWidth = PointWidth * GraphPoints;
// The literal offsets further down rely on this height being 3000 twips, 300 rows of 10: the scale
// steps by 500, the caption centres on 1500 and the roll numbers stand at 3100. A change of
// RowHeight must change them too.
constexpr double BoxHeight = RowHeight * GraphLastRow;
// The band's and the bankroll line's pens: 3 and 5 dots of a 600-dot printer.
constexpr double BandPen = 7;
// A twip is 1/1440 inch, so a dot at 600 to the inch is 2.4 twips: 3 dots come to about 7 and 5
// dots to 12.
constexpr double LinePen = 12;
constexpr double ThinPen = 1;

// Prints on the open page, in twips, moving its own print line down as the printer's own would.
class GraphPage {
public:
    GraphPage(Printer& printer, double top) : m_printer(printer), m_y(top) {}

    // Also stores the line height of the new font, which EndLine and HalfLetterHeight use. It
    // starts at 0, so a size must be set before the first EndLine or the print line would not
    // move.
    void SetFontSize(double points) {
        m_printer.SetFont({.Name = "Arial", .Size = points});
        m_lineHeight = m_printer.TextHeight();
    }
    double Width(std::string_view text) const { return m_printer.TextWidth(text); }
    double LineHeight() const { return m_lineHeight; }
    // Rounds to a whole twip and then halves in integers, dropping the remainder: a line height of
    // 207.4 becomes 207 and gives 103.
    double HalfLetterHeight() const {
        return static_cast<double>(static_cast<int64_t>(std::nearbyint(m_lineHeight)) / 2);
    }
    double Y() const { return m_y; }
    void MoveTo(double y) { m_y = y; }
    void EndLine() { m_y += m_lineHeight; }
    // Prints at x on the print line and returns where the text ends.
    double Text(double x, std::string_view text, int color = 0) {
        m_printer.SetColor(color);
        if (!text.empty())
            m_printer.PrintText(x, m_y, text);
        // The width is measured in the current font, and the print line stays where it is. Callers
        // pass the result back as the next x to join pieces of different colours on one line.
        return x + Width(text);
    }
    void TextAt(double x, double y, std::string_view text, int color = 0) {
        m_printer.SetColor(color);
        m_printer.PrintText(x, y, text);
    }
    void CentredLine(std::string_view text) {
        const auto free = static_cast<int64_t>(std::nearbyint(m_printer.PageWidth() - Width(text)));
        Text(static_cast<double>(free / 2), text);
        EndLine();
    }
    void Line(double x1, double y1, double x2, double y2, int color = 0) {
        m_printer.SetColor(color);
        m_printer.DrawLine(x1, y1, x2, y2);
    }
    Printer& Device() { return m_printer; }

private:
    Printer& m_printer;
    double m_y;
    double m_lineHeight = 0;
};

// Holds an amount that lies off the scale to the first or last row, so the drawing runs along the
// edge of the box instead of leaving it.
int32_t PrintRow(const BankrollHistory& history, Money amount) {
    return std::clamp(GraphRow(history.GraphTop, history.GraphScale, amount), 0, GraphLastRow);
}

// Zero takes the positive colour.
int AmountColor(const GameSettings& settings, Money amount) {
    return amount < Money() ? settings.PrintNegativeColor : settings.PrintPositiveColor;
}

// Steps 4 to 6: the title block on a new page, the files, and the figures line.
void PrintHeading(Game& game, GraphPage& page, double left, bool newPage) {
    const GameState& state = game.State;
    const GameSettings& settings = state.Settings;
    if (newPage) {
        page.SetFontSize(15);
        page.CentredLine("Rolvenna");
        page.SetFontSize(10);
        page.CentredLine(PrintoutDateTimeText(game.Ports.Clock.LocalTime()));
        page.EndLine();
    }
    page.SetFontSize(9);
    const std::string& gameFile = state.Roll.GameFilePath;
    page.Text(left, "Game file:  " + (gameFile.empty() ? std::string("untitled") : gameFile));
    page.EndLine();
    const std::string& script = state.Script.Store.AutoBetFileName;
    // The auto-bet line appears only while auto-betting is active with a script loaded. Each
    // optional line makes the heading taller, and the box then starts lower, because its top is
    // taken from the print line afterwards.
    if (state.Script.AutoBetActive && state.Script.Store.ScriptLineCount() > 0) {
        page.Text(left, "Auto-bet file:  " + (script.empty() ? std::string("untitled") : script));
        page.EndLine();
    }
    if (state.Dice.RecorderMode == RecorderModeValue::Playback) {
        page.Text(left, "Dice roll file:  " + state.Dice.DiceRollFilePath);
        page.EndLine();
    }

    const BankrollHistory& history = state.Bankroll;
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    double x = left;
    const std::pair<const char*, Money> figures[] = {
        {"High:  ", history.HighBankroll}, {"  Current:  ", bankroll}, {"  Low:  ", history.LowBankroll}};
    // x runs on through the loop, so each label starts where the previous amount ended; only the
    // amounts are coloured.
    for (const auto& [label, amount] : figures) {
        x = page.Text(x, label);
        x = page.Text(x, UpToTwoDecimalsText(amount.ToDouble()), AmountColor(settings, amount));
    }
    const int32_t rolls = state.Counters.RollCount[0];
    // A rate of zero or less prints 0 hours instead of being divided by. Otherwise 250 rolls at
    // 100 an hour give 2.5 hours.
    const std::string hours = settings.RollsPerHour > Money()
                                  ? UpToFourDecimalsText(rolls / settings.RollsPerHour.ToDouble())
                                  : std::string("0");
    const std::string span = WholeNumberText(rolls) + " rolls @ " + PlainText(settings.RollsPerHour) +
                             " rolls/hr = " + hours + " sim hrs";
    // Shares the line with the bankroll figures, which have not ended it, and finishes flush with
    // the right edge of the box.
    page.Text(left + BoxWidth - page.Width(span), span);
    page.EndLine();
}

// Steps 8 to 11: the box, the scale, the vertical caption and the roll numbers below. Returns where
// the next graph would start.
double PrintFrame(const BankrollHistory& history, GraphPage& page, double left, double top) {
    page.Line(left, top, left + BoxWidth, top);
    page.Line(left + BoxWidth, top, left + BoxWidth, top + BoxHeight);
    page.Line(left + BoxWidth, top + BoxHeight, left, top + BoxHeight);
    page.Line(left, top + BoxHeight, left, top);

    page.SetFontSize(7);
    // Seven levels stand 500 twips apart, which is 50 rows, so each label is 50 scale units below
    // the one above. With a top of 1000 and a scale of 2 they read 1000, 900 and so on down to
    // 400.
    for (int j = 0; j <= 6; ++j) {
        const double y = top + 500 * j;
        // The top and bottom levels are drawn even with grid lines off, since they lie on the
        // edges of the box.
        if (j == 0 || j == 6 || history.GraphGridLinesOn)
            page.Line(left, y, left + BoxWidth, y);
        const Money value = history.GraphTop - history.GraphScale * int64_t{50 * j};
        const std::string label = WholeNumberText(value.ToDouble());
        page.TextAt(left - 100 - page.Width(label), y - page.HalfLetterHeight(), label);
    }

    page.SetFontSize(9);
    // Eight letters are stacked from four line heights above the middle of the box, which centres
    // the word vertically.
    double letterY = top + 1500 - 4 * page.LineHeight();
    for (const char* letter : {"B", "A", "N", "K", "R", "O", "L", "L"}) {
        page.TextAt(0, letterY, letter);
        letterY += page.LineHeight();
    }

    page.MoveTo(top + 3100);
    page.Text(left + 4725 - page.Width("ROLLS") / 2, "ROLLS");
    page.SetFontSize(7);
    // Slot 0 of BankrollPoint holds the roll number of the left edge, not an amount; the amounts
    // start at slot 1.
    const int64_t first = history.BankrollPoint[0].FloorWhole();
    page.Text(left, WholeNumberText(static_cast<double>(first)));
    // This is the roll at the right edge of the box, however many points are filled so far. A
    // first roll of 100 gives 99 plus GraphPoints.
    const std::string last = WholeNumberText(static_cast<double>(first + GraphPoints - 1));
    page.Text(left + BoxWidth - page.Width(last), last);
    page.EndLine();
    page.SetFontSize(9);
    return page.Y() + 400;
}

// Steps 12 and 13: the band between the level and the bankroll, then the bankroll line.
void PrintPoints(const GameState& state, GraphPage& page, double left, double top) {
    const BankrollHistory& history = state.Bankroll;
    const GameSettings& settings = state.Settings;
    Printer& printer = page.Device();
    printer.SetPen(BandPen, false);
    // Starts at 1 because slot 0 is the roll number. Point i is drawn i - 1 steps from the left
    // edge.
    for (int32_t i = 1; i <= history.BankrollPointCount; ++i) {
        const int32_t b = PrintRow(history, history.BankrollPoint[static_cast<size_t>(i)]);
        const int32_t a = PrintRow(history, GraphLevel(history, i, state.Bets.InvestedBankroll));
        // Rows count downward, so a smaller row is a larger amount: b < a means the bankroll is
        // above the level. Equal rows take the negative colour.
        const int color = b < a ? settings.PrintPositiveColor : settings.PrintNegativeColor;
        const double x = left + PointWidth * (i - 1);
        // Style 0 marks just the level, with a line of no length at each point. Style 2 draws a
        // bar from level to bankroll at each point, and other styles at the even points only.
        if (history.GraphStyle == 0)
            page.Line(x, top + RowHeight * a, x, top + RowHeight * a, color);
        else if (history.GraphStyle == 2 || i % 2 == 0)
            page.Line(x, top + RowHeight * a, x, top + RowHeight * b, color);
    }
    if (history.BankrollPointCount >= 1) {
        printer.SetPen(LinePen, false);
        double x = left;
        double y = top + RowHeight * PrintRow(history, history.BankrollPoint[1]);
        // A line of no length marks the first point, so a history of one point still shows
        // something. The loop then joins each later point to the one before it.
        page.Line(x, y, x, y, settings.PrintPositiveColor);
        for (int32_t i = 2; i <= history.BankrollPointCount; ++i) {
            const double nextX = left + PointWidth * (i - 1);
            const double nextY =
                top + RowHeight * PrintRow(history, history.BankrollPoint[static_cast<size_t>(i)]);
            page.Line(x, y, nextX, nextY, settings.PrintPositiveColor);
            x = nextX;
            y = nextY;
        }
    }
    // PrintFrame sets no pen of its own, so the thin one must be back before the next graph's box
    // is drawn.
    printer.SetPen(ThinPen, false);
}

// The row of a reference line's horizontal marker: -1 above the box, 301 below it.
int32_t RefLineRow(const GameState& state, const BankrollGraphSession& session, int line) {
    Money value;
    if (!RefLineValue(state.Bankroll, session, line, state.Bets.InvestedBankroll, value))
        return -1;
    return GraphRow(state.Bankroll.GraphTop, state.Bankroll.GraphScale, value);
}

// Step 14 for one line: the marker and its value, the vertical line and its roll number.
void PrintRefLine(const GameState& state, const BankrollGraphSession& session, GraphPage& page, double left,
                  double top, int line) {
    const BankrollHistory& history = state.Bankroll;
    const int color = line == 0 ? state.Settings.PrintPositiveColor : state.Settings.PrintNegativeColor;
    // Counts from 0 at the left edge, so the amount under the line is in slot x + 1: an x of 0
    // reads BankrollPoint[1].
    const int32_t x = session.RefLineX[static_cast<size_t>(line)];
    // Beyond the last filled point there is no amount to read, so the marker and value are left
    // out; the vertical line and its roll number are still printed.
    if (x < history.BankrollPointCount) {
        const double y = top + RowHeight * RefLineRow(state, session, line);
        page.Line(left, y, left + BoxWidth - PointWidth, y, color);
        const std::string value =
            WholeNumberText(history.BankrollPoint[static_cast<size_t>(x + 1)].ToDouble());
        page.TextAt(0, top + (line == 0 ? 250 : 2750) - page.HalfLetterHeight(), value, color);
    }
    const double lineX = left + PointWidth * x;
    page.Line(lineX, top, lineX, top + BoxHeight, color);
    // Goes back to the line of the frame's roll numbers, so the caller's print line is moved as
    // well. Both reference lines put their rolls there, one on each side of the centred caption.
    page.MoveTo(top + 3100);
    const std::string roll = WholeNumberText(static_cast<double>(history.BankrollPoint[0].FloorWhole() + x));
    page.Text(left + (line == 0 ? 2362 : 7087) - page.Width(roll) / 2, roll, color);
    page.EndLine();
}

// Step 14: both lines and the differences between them. Returns where the next graph starts.
double PrintRefLines(const GameState& state, const BankrollGraphSession& session, GraphPage& page,
                     double left, double top, double nextTop) {
    const BankrollHistory& history = state.Bankroll;
    page.Device().SetPen(ThinPen, true);
    page.SetFontSize(7);
    PrintRefLine(state, session, page, left, top, 0);
    page.EndLine();
    const int32_t first = session.RefLineX[0];
    const int32_t second = session.RefLineX[1];
    double x = page.Text(0, "Reference line differences:  ");
    x = page.Text(x, "Rolls:  " + std::to_string(std::abs(first - second)) + "    ");
    // The amounts can be compared only when both lines stand on filled points; otherwise the roll
    // difference is printed alone.
    if (first < history.BankrollPointCount && second < history.BankrollPointCount) {
        const Money one = history.BankrollPoint[static_cast<size_t>(first + 1)];
        const Money two = history.BankrollPoint[static_cast<size_t>(second + 1)];
        page.Text(x, "Bankroll:  " + WholeNumberText((one > two ? one - two : two - one).ToDouble()));
        page.EndLine();
    }
    // The frame has already claimed its own space, so the next graph starts at whichever of the
    // two positions is lower on the page.
    nextTop = std::max(nextTop, page.Y() + 400);
    // Printing the second line moves the print line back up to the roll numbers, so the end of the
    // text is saved here and restored after it.
    const double linesEnd = page.Y();
    PrintRefLine(state, session, page, left, top, 1);
    page.MoveTo(linesEnd);
    page.SetFontSize(9);
    page.Device().SetPen(ThinPen, false);
    return nextTop;
}

// The page of graphs goes out. The player is told where it went, or that it failed, once the notice
// is down; not in the middle of a Hyper-Drive run, which no box may hold up.
void SendPage(Game& game, const char* notice) {
    ShowWaitNotice(game.Ports, {.Text = notice, .Title = GraphTitle, .Flags = 0});
    game.Ports.Events.ProcessPendingEvents();
    Printer& printer = game.Ports.Printer;
    // Must be read before EndDocument, after which there is no telling whether a document was
    // there to report on.
    const bool open = printer.HasOpenDocument();
    bool sent = true;
    {
        const ScopedBusyPointer busy(game.Ports.Table);
        sent = printer.EndDocument();
    }
    // Cleared even when the sending failed, so the next graph begins a new page instead of
    // counting on one that is gone.
    game.Session.BankrollGraph.GraphsOnPage = 0;
    game.Session.BankrollGraph.PagesKept = 0;
    CloseWaitNotice(game);
    if (open && !game.State.Roll.HyperDriveOn)
        TellHowPrintoutEnded(game, sent, BankrollHelpId);
}

// Whether a full page is kept in the open document rather than ending it. A printer takes each page
// as it fills; a file would be one file a page, thousands of them in a long Hyper-Drive run, each
// told: while auto-printing, the pages go on in the same file instead.
bool KeepsFullPage(Game& game) {
    const Printer& printer = game.Ports.Printer;
    return game.State.Bankroll.GraphAutoPrintOn && printer.HasOpenDocument() &&
           !printer.DocumentDestination().empty();
}

// The file of kept pages, when no page is open on it any more, is ended and told.
void SendKeptPages(Game& game) {
    const BankrollGraphSession& session = game.Session.BankrollGraph;
    // A page with graphs on it is left alone here, because ending the document would send that
    // page too, after the player may have said No to finishing it.
    if (session.PagesKept > 0 && session.GraphsOnPage == 0 && game.Ports.Printer.HasOpenDocument())
        SendPage(game, "Sending output to printer.");
}

}  // namespace

void PrintBankrollGraph(Game& game) {
    GameState& state = game.State;
    BankrollGraphSession& session = game.Session.BankrollGraph;
    Printer& printer = game.Ports.Printer;
    // Each way out below takes this notice down again: the early return, the two branches that
    // keep the document open, SendPage and the catch.
    ShowWaitNotice(game.Ports, {.Text = "Preparing output for printer.", .Title = GraphTitle, .Flags = 0});
    game.Ports.Events.ProcessPendingEvents();
    try {
        // A scale off the scales (a damaged game file) would divide by zero.
        if (!IsGraphScale(state.Bankroll.GraphScale))
            state.Bankroll.GraphScale = 1_m;
        // Another printout may have ended the page meanwhile: the graph then starts a new one.
        if ((session.GraphsOnPage > 0 || session.PagesKept > 0) && !printer.HasOpenDocument()) {
            session.GraphsOnPage = 0;
            session.PagesKept = 0;
        }
        // Must follow the reset above. It decides both how the page is obtained and whether the
        // heading starts with the title block.
        const bool newPage = session.GraphsOnPage == 0;
        if (newPage && session.PagesKept > 0) {
            // The document with the kept pages is still open, so a page is added to it and the
            // GraphsPerPage worked out at its start still holds.
            printer.NewPage();
            session.NextGraphTop = 0;
        } else if (newPage) {
            if (!printer.BeginDocument(GraphTitle)) {
                RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::PathFileAccess, "no printer"),
                                   GraphErrorPlace);
                CloseWaitNotice(game);
                // A page that cannot begin is told, except in the middle of a Hyper-Drive run.
                if (!state.Roll.HyperDriveOn)
                    TellPrintingFailed(game, BankrollHelpId);
                return;
            }
            // The page actually printed on says how many graphs fit, and at least one does.
            const auto usable = static_cast<int64_t>(std::nearbyint(printer.PageHeight() - 660));
            // Whole graphs only: a page 15120 twips high leaves 14460, and 14460 / 4700 gives 3.
            session.GraphsPerPage =
                std::max<int32_t>(1, static_cast<int32_t>(usable / static_cast<int64_t>(GraphBudget)));
            session.NextGraphTop = 0;
        }
        double nextTop = 0;
        {
            const ScopedBusyPointer busy(game.Ports.Table);
            GraphPage page(printer, session.NextGraphTop);
            page.SetFontSize(9);
            // The sample text sets the width of the left margin, which has to hold the vertical
            // caption's letter and the scale labels that end 100 twips short of the box.
            const double left = std::nearbyint(page.Width("B -10,000,000  "));
            PrintHeading(game, page, left, newPage);
            // The top scale label is centred on the upper edge of the box and rises above it, so
            // half a letter is left free below the heading.
            const double top = page.Y() + page.HalfLetterHeight();
            nextTop = PrintFrame(state.Bankroll, page, left, top);
            PrintPoints(state, page, left, top);
            if (state.Bankroll.GraphRefLinesOn)
                nextTop = PrintRefLines(state, session, page, left, top, nextTop);
            printer.SetColor(0);
        }
        // Stored only after the whole graph is drawn. An error thrown while drawing skips this and
        // the count below, so the next graph is printed from the same place.
        session.NextGraphTop = nextTop;
        // With room for 3 graphs, the first and second leave the page open and the third goes on
        // to the branches for a full page.
        if (++session.GraphsOnPage < session.GraphsPerPage) {
            CloseWaitNotice(game);
        } else if (KeepsFullPage(game)) {
            // No graphs on the page together with a kept page is what makes the next call add a
            // page to this document instead of beginning another.
            session.GraphsOnPage = 0;
            ++session.PagesKept;
            CloseWaitNotice(game);
        } else {
            SendPage(game, "Sending output to printer.\r\rStandby . . .");
        }
        // Reached only once the graph has been drawn. FinishGraphPrinting compares this with the
        // roll count to see whether newer rolls are still unprinted.
        session.GraphLastPrintedRoll = state.Counters.RollCount[0];
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, GraphErrorPlace);
        // The error may have come while a thick pen was set, and the next frame would be drawn
        // with it.
        printer.SetPen(ThinPen, false);
        CloseWaitNotice(game);
    }
}

void AskToFinishGraphPage(Game& game) {
    const BankrollGraphSession& session = game.Session.BankrollGraph;
    // Also covers the graph that has just filled its page: the count is then back at 0 and there
    // is nothing to ask.
    if (session.GraphsOnPage <= 0)
        return;
    const std::string text = std::to_string(session.GraphsPerPage) +
                             " graphs will fit on a page.\rSo far you've sent " +
                             std::to_string(session.GraphsOnPage) +
                             " to the current page.\r\rWould you like to finish printing now?";
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = text,
                              .Title = GraphTitle,
                              .HelpId = BankrollHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return;
    SendPage(game, "Sending output to printer.");
}

void PrintBankrollGraphNow(Game& game) {
    PrintBankrollGraph(game);
    AskToFinishGraphPage(game);
    // Comes after the question, because a Yes there has already sent the kept pages with the open
    // one and cleared both counts.
    SendKeptPages(game);
}

void FinishGraphPrinting(Game& game) {
    if (!game.State.Bankroll.GraphAutoPrintOn)
        return;
    // Equal counts mean the latest roll is already on paper, so only the question about the open
    // page remains.
    if (game.Session.BankrollGraph.GraphLastPrintedRoll != game.State.Counters.RollCount[0]) {
        const MessageBoxResult answer =
            ShowMessageBox(game, {.Text = "Would you like to print the last graph now?",
                                  .Title = "Bankroll Graph Auto-Print Active",
                                  .HelpId = BankrollHelpId,
                                  .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes});
        if (answer.Answer == MessageBoxAnswer::Yes)
            PrintBankrollGraph(game);
    }
    AskToFinishGraphPage(game);
    SendKeptPages(game);
}

void EndGraphPrintingAtClose(Game& game) {
    BankrollGraphSession& session = game.Session.BankrollGraph;
    // The roll count is not compared here, so the current graph is added even if no roll was made
    // since the last one.
    if (session.GraphsOnPage > 0 && game.State.Bankroll.GraphAutoPrintOn &&
        game.Ports.Printer.HasOpenDocument())
        PrintBankrollGraph(game);
    FinishPrintDocument(game, BankrollHelpId);
    // The job has been ended outside SendPage, so the counts are cleared here.
    session.GraphsOnPage = 0;
    session.PagesKept = 0;
}

}  // namespace rv
