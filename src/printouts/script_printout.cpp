/*
 * Takes the Auto-Bet script out of the program in two ways, as a printed listing and as a text
 * file. PrintAutoBetScript wraps PrintListing, which prints every line in order, while
 * CopyLinesToTextFile writes what ScriptLinesText gathers from the selected lines. Both use a
 * line's DisplayText.
 */
#include "printouts/script_printout.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/cp1252.h"
#include "common/record_file.h"
#include "game/game.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr std::string_view ListingTitle = "Rolvenna Auto-Bets";
constexpr std::string_view GroupRule = "___________________________________________";  // 43 underscores

void PrintListing(Game& game) {
    const ScriptState& script = game.State.Script;
    const ScriptStore& store = script.Store;
    Printer& printer = game.Ports.Printer;
    PrintJob job(game, ListingTitle, PrintingHelpId);
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    PrintTitleBlock(cursor, ListingTitle, game.Ports.Clock.LocalTime());
    cursor.PrintLine();
    cursor.Print("Auto-Bet File:  ");
    cursor.PrintLine(store.AutoBetFileName.empty() ? std::string("untitled") : store.AutoBetFileName);
    cursor.PrintLine();

    // With line numbers on, the text is indented by the width of four digits and the numbers stand
    // to its left; otherwise it starts at the edge.
    const double textLeft = script.ShowLineNumbersOn ? cursor.WholeTextWidth("6666") : 0;
    // Starting from 0 puts a rule above the first line as well, unless that line's band is 0.
    int32_t previousBand = 0;
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i) {
        const ScriptLine& line = store.Line(i);
        // A rule opens every statement group, and every run of labels or of comments.
        if (line.Band != previousBand) {
            cursor.MoveToX(textLeft);
            cursor.PrintLine(GroupRule);
        }
        previousBand = line.Band;
        if (script.ShowLineNumbersOn)
            cursor.Print(" " + std::to_string(i));  // a printed number has a blank for its sign
        cursor.MoveToX(textLeft);
        cursor.PrintLine(line.DisplayText);
    }
    job.Finish();
}

}  // namespace

void PrintAutoBetScript(Game& game) {
    if (!ConfirmReadyToPrint(game))
        return;
    // A TrappedError ends the listing partway; the PrintJob is destroyed before the handler
    // records the error. Other exceptions pass through.
    try {
        PrintListing(game);
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, "Form Auto-Bet Menu Print");
    }
}

// With nothing selected the result is empty, and CopyLinesToTextFile then writes an empty text.
std::string ScriptLinesText(const ScriptStore& store) {
    std::string text;
    for (const ScriptLine& line : store.Lines) {
        if (!line.Selected)
            continue;
        text += Utf8ToCp1252(line.DisplayText);
        text += "\r\n";
    }
    return text;
}

void CopyLinesToTextFile(const FileWriteGuard& guard, const ScriptStore& store, const std::string& path) {
    // The text is complete before the file is touched, and it must stay alive through the call
    // because the span only points into it.
    const std::string text = ScriptLinesText(store);
    WriteFileAtomically(guard, std::filesystem::path(path),
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace rv
