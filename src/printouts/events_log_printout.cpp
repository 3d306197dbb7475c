#include "printouts/events_log_printout.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/file_descriptor.h"
#include "common/file_open.h"
#include "common/money_text.h"
#include "common/work_progress.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "logs/events_log_view.h"
#include "logs/events_log_viewer.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr std::string_view PrintoutTitle = "Rolvenna Events Log";
constexpr std::string_view ErrorPlace = "frmEventsLog mnuPrint";
constexpr size_t BlockSize = 1 << 20;

[[noreturn]] void ThrowReadError(const std::filesystem::path& path) {
    throw TrappedError(errno == ENOENT ? ErrorCode::PathNotFound : ErrorCode::PathFileAccess, path.string());
}

// Hands every line of the file to `visit`, without its line end, reading a block at a time; of a line
// longer than EventsLogLongestLineRead only its first part. A last line without a line end counts too.
template <typename Visit>
void ForEachLine(const std::filesystem::path& path, Visit visit) {
    const FileDescriptor file(OpenRegularFile(path, O_RDONLY));
    if (!file.IsOpen())
        ThrowReadError(path);
    std::vector<char> block(BlockSize);
    std::string line;
    bool pending = false;
    for (;;) {
        const ssize_t got = ::read(file.Get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowReadError(path);
        if (got == 0)
            break;
        const char* next = block.data();
        const char* end = block.data() + got;
        while (next < end) {
            const auto* lineEnd =
                static_cast<const char*>(std::memchr(next, '\n', static_cast<size_t>(end - next)));
            const char* stop = lineEnd == nullptr ? end : lineEnd;
            const size_t room = static_cast<size_t>(EventsLogLongestLineRead) -
                                std::min(line.size(), static_cast<size_t>(EventsLogLongestLineRead));
            line.append(next, std::min(room, static_cast<size_t>(stop - next)));
            pending = true;
            if (lineEnd == nullptr)
                break;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            visit(line);
            line.clear();
            pending = false;
            next = lineEnd + 1;
        }
    }
    if (pending)
        visit(line);
}

// The lines before the log's own: the title in 15 points, then in 10 points the date and time, an
// empty line, the log's path and another empty line.
constexpr int HeadingLinesAfterTitle = 4;

// The pages the log takes on the printer, in its own fonts.
int64_t PageCountOnPrinter(Printer& printer, int64_t lines) {
    PrintFont font;
    font.Name = "Arial";
    font.Size = 15;
    printer.SetFont(font);
    const double titleHeight = printer.TextHeight();
    font.Size = 10;
    printer.SetFont(font);
    return EventsLogPageCount(lines, printer.PageHeight(), titleHeight, printer.TextHeight());
}

// Asks before a printout of more than a few pages, telling how many it takes. True to print.
bool ConfirmPageCount(Game& game, int64_t lines, int64_t pages) {
    if (pages <= EventsLogPagesPrintedWithoutAsking)
        return true;
    const MessageBoxResult answer = ShowMessageBox(
        game, {.Text = "The Events Log holds " + FormatNumberWithCommas(Money::Whole(lines)) +
                       " lines, which take about " + FormatNumberWithCommas(Money::Whole(pages)) +
                       " printed pages.\r\rDo you want to print them all?",
               .Title = "Print Events Log",
               .HelpId = DiceRollFilesHelpId,
               .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    return answer.Answer == MessageBoxAnswer::Yes;
}

// Thrown out of the line loop when the printout stops before its last line.
struct PrintoutStopped {};

// Prints the log's `lines` lines under its heading. `progress`, when given, shows how far the lines have
// come and may stop the printout, as an ending signal does.
void PrintLog(Game& game, int64_t lines, WorkProgress* progress) {
    Printer& printer = game.Ports.Printer;
    PrintJob job(game, PrintoutTitle, DiceRollFilesHelpId);
    if (!job.Begun()) {
        RecordTrappedError(game.Session.Errors, TrappedError(ErrorCode::PathFileAccess, "printer"),
                           ErrorPlace);
        return;
    }
    PrintCursor cursor(printer);
    PrintTitleBlock(cursor, PrintoutTitle, game.Ports.Clock.LocalTime());
    cursor.PrintLine();
    const std::string& path = game.State.EventsLog.EventsLogFilePath;
    cursor.Print("Events Log File:  ");
    cursor.PrintLine(path.empty() ? std::string("untitled") : path);
    cursor.PrintLine();
    int color = -1;
    int64_t printed = 0;
    try {
        ForEachLine(CurrentEventsLogPath(game.State.EventsLog, game.Paths), [&](const std::string& line) {
            const int wanted = LookOfEventsLogLine(line).Color;
            if (wanted != color) {
                color = wanted;
                printer.SetColor(color);
            }
            cursor.PrintLine(Cp1252ToUtf8(line));
            ++printed;
            if (progress != nullptr && !progress->Advance(printed, lines))
                throw PrintoutStopped{};
            // The events that the progress lets run may bring the ending.
            if (game.Session.EndingRequested)
                throw PrintoutStopped{};
        });
    } catch (const PrintoutStopped&) {
        printer.SetColor(0);
        // The pages printed so far make a whole document. The program that ends asks nothing more; the
        // player who stopped it is told where those pages went, or that none was kept.
        if (game.Session.EndingRequested)
            job.Stop();
        else
            job.FinishStopped(cursor.Page());
        return;
    }
    printer.SetColor(0);
    job.Finish();
}

}  // namespace

int64_t EventsLogPageCount(int64_t lines, double pageHeight, double titleHeight, double lineHeight) {
    if (lineHeight <= 0 || pageHeight <= 0)
        return 1;
    // Lines go down a page as the print cursor moves them: a line that would cross the bottom starts
    // the next page, and the first line of a page is printed whatever its height.
    const auto linesPerPage = std::max<int64_t>(1, static_cast<int64_t>(pageHeight / lineHeight));
    const double headingHeight = titleHeight + HeadingLinesAfterTitle * lineHeight;
    const int64_t firstPageRoom =
        headingHeight >= pageHeight ? 0 : static_cast<int64_t>((pageHeight - headingHeight) / lineHeight);
    if (lines <= firstPageRoom)
        return 1;
    return 1 + (lines - firstPageRoom + linesPerPage - 1) / linesPerPage;
}

void PrintEventsLog(Game& game, WorkProgress* progress) {
    if (!WriteOutEventsLog(game, ErrorPlace))
        return;
    int64_t lines = 0;
    try {
        lines = CountCurrentEventsLogLines(game.State.EventsLog, game.Paths);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, ErrorPlace);
    }
    if (lines == 0) {
        ShowMessageBox(game, {.Text = "There are no logged events to print.",
                              .Title = "Print Events Log",
                              .HelpId = DiceRollFilesHelpId,
                              .Flags = MsgOk | MsgStop});
        return;
    }
    const int64_t pages = PageCountOnPrinter(game.Ports.Printer, lines);
    if (!ConfirmPageCount(game, lines, pages) || !ConfirmReadyToPrint(game))
        return;
    try {
        // A printout long enough to be asked about shows its progress, where the player may stop it.
        PrintLog(game, lines, pages > EventsLogPagesPrintedWithoutAsking ? progress : nullptr);
    } catch (const TrappedError& error) {
        // What was printed before the error has gone out with the job; the printout stops there.
        RecordTrappedError(game.Session.Errors, error, ErrorPlace);
        TellPrintingFailed(game, DiceRollFilesHelpId);
    }
}

}  // namespace rv
