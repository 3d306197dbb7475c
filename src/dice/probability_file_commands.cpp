/*
 * Carries out the New, Open, Save and Save As commands for the dice probabilities. New and Open
 * first pass the question about unsaved numbers, which can itself run Save, and Save turns to Save
 * As when the current path is not one to write to. ProbabilityModified decides whether the
 * question appears, and a false result at any step stops the command that asked for it.
 */
#include "dice/probability_file_commands.h"

#include <algorithm>
#include <cctype>

#include "common/file_names.h"
#include "dice/probability_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

constexpr std::string_view DefaultProbabilityFile = "default.prb";

bool SavesThroughSaveAs(const std::string& path) {
    const std::string trimmed = TrimBlanks(path);
    if (trimmed.empty())
        return true;
    // The length test must come first: for a path shorter than the default name the subtraction
    // would wrap around and substr would throw.
    return trimmed.size() >= DefaultProbabilityFile.size() &&
           SameNameIgnoringCase(
               std::string_view(trimmed).substr(trimmed.size() - DefaultProbabilityFile.size()),
               DefaultProbabilityFile);
}

// The question before unsaved numbers are replaced. False when the command is to stop: Cancel, a
// Save As whose picker was closed, or a save that failed (the numbers would otherwise be lost).
bool MayReplaceNumbers(Game& game) {
    if (!game.State.Dice.ProbabilityModified)
        return true;
    const MessageBoxAnswer answer =
        ShowMessageBox(game, {.Text = "These numbers have not been saved.\r\rDo you want to save them now?",
                              .Title = "Save Probabilities?",
                              .HelpId = AutoBetFilesHelpId,
                              .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes})
            .Answer;
    if (answer == MessageBoxAnswer::Cancel)
        return false;
    if (answer == MessageBoxAnswer::Yes)
        return SaveProbabilities(game);
    // After No the command goes on, but the numbers stay marked unsaved until it replaces them.
    return true;
}

}  // namespace

bool NewProbabilities(Game& game) {
    if (!MayReplaceNumbers(game))
        return false;
    DiceState& dice = game.State.Dice;
    ProbabilityMatrix& matrix = dice.DiceProbability;
    // The loops cover the whole 7 by 13 square, so flags at positions that are no grid cell, such
    // as column 1 of rows 12 and 13, are cleared too.
    for (int column = 1; column <= 7; ++column)
        for (int row = 1; row <= 13; ++row)
            matrix.Flag(column, row) = 0;
    SetTrueProbabilities(matrix);
    matrix.Kind() = ProbabilityMatrix::PercentageKind;
    // With an empty path the next Save asks for a name through Save As.
    dice.ProbabilityFilePath.clear();
    dice.ProbabilityModified = false;
    return true;
}

bool OpenProbabilities(Game& game) {
    if (!MayReplaceNumbers(game))
        return false;
    if (!game.Ports.Dialogs.ShowFilePicker("Open Probability File", "*.prb"))
        return false;
    // Reached only when the picker went through; closing it after answering No leaves the flag
    // set, so the question comes again next time.
    game.State.Dice.ProbabilityModified = false;
    return true;
}

bool SaveProbabilities(Game& game) {
    DiceState& dice = game.State.Dice;
    if (SavesThroughSaveAs(dice.ProbabilityFilePath))
        return SaveProbabilitiesAs(game.Ports.Dialogs);
    // A failed write tells the player, keeps the old file and leaves the numbers marked unsaved.
    return SaveProbabilityFile(game, dice.ProbabilityFilePath);
}

bool SaveProbabilitiesAs(Dialogs& dialogs) {
    return dialogs.ShowFilePicker("Save Probability File As", "*.prb");
}

std::string ProbabilityFileLabel(const std::string& path) {
    if (TrimBlanks(path).empty())
        return "untitled";
    std::string copy = path;
    std::string name = FileNameFromPath(copy);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 may have.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace rv
