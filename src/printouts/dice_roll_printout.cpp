#include "printouts/dice_roll_printout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr const char* PrintTitle = "Print Dice Rolls";

void Refuse(Game& game, std::string text) {
    ShowMessageBox(game, {.Text = std::move(text),
                          .Title = PrintTitle,
                          .HelpId = DiceRollFilesHelpId,
                          .Flags = MsgOk | MsgStop});
}

// The printout traps its errors: the last error text tells what went wrong.
void RecordFailure(Game& game, const TrappedError& error) {
    RecordTrappedError(game.Session.Errors, error, "Dice Roll File Print");
}

// ... and the player is told that nothing more is printed.
void Failed(Game& game, const TrappedError& error) {
    RecordFailure(game, error);
    TellPrintingFailed(game, DiceRollFilesHelpId);
}

// The first of rolls lo..hi with a die of 7, which only a damaged file holds: it has no place in the
// highlight table, so the printout cannot be made, and is refused before a page is printed rather
// than stopped half-way. A die of 0 prints as it is, as the text export writes it.
std::optional<int32_t> FirstRollOutsideHighlights(DiceRollFileHandle& handle, int32_t lo, int32_t hi) {
    for (int32_t roll = lo; roll <= hi; ++roll) {
        const std::optional<uint8_t> byte = handle.Read(roll);
        if (!byte)
            return std::nullopt;  // the printout meets the failed read itself
        const DiceRoll dice = DecodeDiceRoll(*byte);
        if (dice.Die1 > 6 || dice.Die2 > 6)
            return roll;
    }
    return std::nullopt;
}

}  // namespace

void PrintDiceRolls(Game& game) {
    DiceState& dice = game.State.Dice;
    const WindowOptions& options = game.State.WindowSettings;
    DiceRollFileHandle& handle = Files(game).DiceRollFile;
    if (handle.IsOpen())
        if (const std::optional<int64_t> length = handle.Length())
            dice.RollTotal = RollTotalOfLength(*length);
    if (!handle.IsOpen() || dice.RollTotal == 0)
        return Refuse(game, "There are no dice rolls to print.");
    if (options.IncludeSelectedRollsOnly != 0 && CountSelectedDiceRolls(dice) == 0)
        return Refuse(game,
                      "You checked the box \"Print selected rolls only\" but you haven't selected any dice "
                      "rolls to print.");
    if (options.IncludeDieNumbers == 0 && options.IncludeNumbersCalled == 0)
        return Refuse(
            game,
            "You must check at least one of the following boxes found under Output Options:\r\r        "
            "Include individual die #'s\r        Include numbers called");
    int32_t lo = 1;
    int32_t hi = dice.RollTotal;
    if (options.IncludeSelectedRollsOnly != 0) {
        lo = std::min(dice.NextRollNumber, dice.RollSelectionAnchor);
        hi = std::min(std::max(dice.NextRollNumber, dice.RollSelectionAnchor), dice.RollTotal);
    }
    const int64_t count = static_cast<int64_t>(hi) - lo + 1;
    bool renumber = false;
    if (options.IncludeRollNumbers != 0 && lo != 1) {
        const MessageBoxResult answer = ShowMessageBox(
            game, {.Text = "The rolls you've selected do not begin with roll #1.  Would you like to renumber "
                           "them in the output starting with #1?",
                   .Title = PrintTitle,
                   .HelpId = AutoBetRunningHelpId,
                   .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes});
        renumber = answer.Answer == MessageBoxAnswer::Yes;
    }

    Printer& printer = game.Ports.Printer;
    // The page is measured on the printer that will print it, so a document still open goes first.
    FinishPrintDocument(game, PrintingHelpId);
    const double fontSize = std::clamp(options.RollPrintFontSize, 3, 20);
    // Measuring: the column width from sample texts, the header height at 10 points.
    PrintFont font;
    font.Size = fontSize;
    printer.SetFont(font);
    double columnWidth = std::round(printer.TextWidth("10    ")) + 100;
    if (options.IncludeRollNumbers != 0)
        columnWidth += std::round(printer.TextWidth("2000000 - "));
    if (options.IncludeDieNumbers != 0)
        columnWidth += std::round(printer.TextWidth("(6-6)"));
    const double lineHeight = std::round(printer.TextHeight());
    font.Size = 10;
    printer.SetFont(font);
    const double headerHeight = std::round(3 * printer.TextHeight());
    // The printer tells its page only once a document is begun, and the player may still say No:
    // until then the estimate assumes a letter-size page with its usual printable area.
    double pageWidth = printer.PageWidth() > 0 ? printer.PageWidth() : 11520;
    double pageHeight = printer.PageHeight() > 0 ? printer.PageHeight() : 15120;
    const auto columns = static_cast<int64_t>(std::round(pageWidth - 100) / columnWidth);
    const auto lines = static_cast<int64_t>(std::round(pageHeight - headerHeight) / lineHeight);
    // A font so large that not one line or column fits a page cannot be printed.
    if (columns <= 0 || lines <= 0)
        return Failed(game, TrappedError(ErrorCode::DivisionByZero));
    const int64_t perPage = columns * lines;
    const int64_t pages = count / perPage + (count % perPage != 0 ? 1 : 0);
    const MessageBoxResult ready =
        ShowMessageBox(game, {.Text = "Number of rolls to be printed:  " + std::to_string(count) +
                                      "\r\rBased on the options you've selected,\rthis should result in " +
                                      std::to_string(pages) + (pages <= 1 ? " page." : " pages.") +
                                      "\r\rAre you ready to begin printing?",
                              .Title = "Print Dice Roll File",
                              .HelpId = DiceRollFilesHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes});
    if (ready.Answer != MessageBoxAnswer::Yes)
        return;
    UpdateDiceRollFile(game);
    if (const std::optional<int32_t> damaged = FirstRollOutsideHighlights(handle, lo, hi))
        return Failed(game, TrappedError(ErrorCode::SubscriptOutOfRange, "roll " + std::to_string(*damaged)));
    PrintJob job(game, "Dice Rolls", DiceRollFilesHelpId);
    if (!job.Begun())
        return RecordFailure(game, TrappedError(ErrorCode::PathFileAccess, "printer"));
    pageWidth = printer.PageWidth();
    pageHeight = printer.PageHeight();
    if (pageWidth - 100 < columnWidth || pageHeight - headerHeight < lineHeight) {
        job.Stop();
        return Failed(game, TrappedError(ErrorCode::DivisionByZero));
    }
    PrintCursor cursor(printer);
    const DiceRollTextOptions text{.IncludeRollNumbers = false,
                                   .IncludeDieNumbers = options.IncludeDieNumbers != 0,
                                   .IncludeNumbersCalled = options.IncludeNumbersCalled != 0};
    const std::string date = MediumDateText(game.Ports.Clock.LocalTime());
    double columnsTop = 0;
    double x = 100;
    int32_t page = 0;
    int64_t counted = 0;
    for (int32_t roll = lo; roll <= hi; ++roll) {
        cursor.MoveToX(x);
        if (page > 0 && cursor.Y() + lineHeight > pageHeight) {
            x += columnWidth;
            if (x + columnWidth > pageWidth) {
                x = 100;
                page = -page;
            }
            if (x > 100 && page > 0)
                printer.DrawLine(x - 100, pageHeight, x - 100, columnsTop);
            cursor.MoveToX(x);
            cursor.MoveToY(columnsTop);
        }
        if (page <= 0) {
            page = 1 - page;
            if (page > 1)
                printer.NewPage();
            cursor.MoveToX(0);
            cursor.MoveToY(0);
            cursor.SetFontSize(10);
            printer.SetColor(0);
            cursor.PrintLine("Rolvenna Dice Roll File:  " + dice.DiceRollFilePath + "    " + date);
            cursor.PrintLine("Page  " + std::to_string(page));
            cursor.PrintLine();
            columnsTop = cursor.Y();
            printer.DrawLine(0, columnsTop, pageWidth - 10, columnsTop);
            printer.DrawLine(pageWidth - 10, columnsTop, pageWidth - 10, pageHeight - 10);
            printer.DrawLine(pageWidth - 10, pageHeight - 10, 0, pageHeight - 10);
            printer.DrawLine(0, pageHeight - 10, 0, columnsTop);
            cursor.SetFontSize(fontSize);
            cursor.MoveToX(x);
        }
        const std::optional<uint8_t> byte = handle.Read(roll);
        if (!byte) {
            job.Stop();
            return Failed(game, TrappedError(ErrorCode::PathFileAccess, dice.DiceRollFilePath));
        }
        ++counted;
        const DiceRoll rolled = DecodeDiceRoll(*byte);
        if (options.IncludeRollNumbers != 0) {
            printer.SetColor(8);
            cursor.Print(std::to_string(renumber ? counted : roll) + " ");
        }
        // The rest of the line, the separator before a bare total included, in the highlight's colour.
        std::string rest = DiceRollTextLine(0, rolled, text);
        if (options.IncludeRollNumbers != 0 && !text.IncludeDieNumbers)
            rest.insert(0, "- ");
        const bool highlighted =
            options.HighlightCombo[static_cast<size_t>(rolled.Die1)][static_cast<size_t>(rolled.Die2)];
        printer.SetColor(highlighted ? game.State.Settings.PrintNegativeColor : 0);
        cursor.PrintLine(rest);
        printer.SetColor(0);
    }
    if (!job.Finish())
        RecordFailure(game, TrappedError(ErrorCode::PathFileAccess, "printer"));
}

}  // namespace rv
