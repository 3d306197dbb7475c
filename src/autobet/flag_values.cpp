/*
 * Shows, sets and prints the True or False values of the script's flags. All of it works on the
 * flag table in the script store: flags are changed by name and printed straight from the table,
 * so neither depends on row numbers of a list on screen.
 */
#include "autobet/flag_values.h"

#include "common/trim_blanks.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "vocab/printout.h"

namespace rv {
namespace {

constexpr std::string_view PrintoutTitle = "Rolvenna Flag Values";
constexpr std::string_view Rule = "___________________________________________";  // 43 underscores

// Returns the first exact match, trailing blanks included, or nullptr. The pointer leads into the
// vector, so it holds only until flags are added or removed.
AutoBetFlag* FindFlag(std::vector<AutoBetFlag>& flags, const std::string& name) {
    for (AutoBetFlag& flag : flags) {
        if (flag.Name == name)
            return &flag;
    }
    return nullptr;
}

}  // namespace

std::string FlagRowText(const AutoBetFlag& flag) {
    return std::string(RightTrimmedView(flag.Name)) + (flag.Value ? " - True" : " - False");
}

void SetFlagTruth(GameState& state, std::span<const std::string> names, FlagTruth truth) {
    for (const std::string& name : names) {
        AutoBetFlag* flag = FindFlag(state.Script.Store.FlagTable, name);
        if (flag == nullptr)
            continue;
        // Reverse turns False into True and True into False, while False fails both tests whatever
        // the old value. A name given twice with Reverse is flipped twice and ends where it began.
        flag->Value = truth == FlagTruth::True || (truth == FlagTruth::Reverse && !flag->Value);
        state.Roll.GameModified = true;
    }
}

void PrintFlagValues(Game& game) {
    if (!ConfirmReadyToPrint(game))
        return;
    const GameState& state = game.State;
    Printer& printer = game.Ports.Printer;
    PrintJob job(game, PrintoutTitle, FlagValuesHelpId);
    // The job has to begin before the cursor prints anything, and Finish comes after the last
    // line.
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    cursor.SetFontSize(10);
    const std::string& gameFile = state.Roll.GameFilePath;
    cursor.PrintLine("Rolvenna: " + (gameFile.empty() ? std::string("untitled game") : gameFile) + " at " +
                     std::to_string(state.Counters.RollCount[0]) + " rolls.  " +
                     PrintoutDateTimeText(game.Ports.Clock.LocalTime()));
    cursor.PrintLine();
    const std::string& scriptFile = state.Script.Store.AutoBetFileName;
    cursor.PrintLine("Flag values for Auto-Bet file:  " +
                     (scriptFile.empty() ? std::string("untitled") : scriptFile));
    cursor.PrintLine(Rule);
    // Every flag of the table, whether or not the list on screen shows it yet.
    for (const AutoBetFlag& flag : state.Script.Store.FlagTable)
        cursor.PrintLine(FlagRowText(flag));
    job.Finish();
}

}  // namespace rv
