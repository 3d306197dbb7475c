#include "table/table_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "autobet/auto_bet_file.h"
#include "bets/notices_off.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "commands/interpreter.h"
#include "commands/new_game.h"
#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "common/file_names.h"
#include "common/folder_refusal.h"
#include "common/not_a_file_error.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/busy_pointer.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "logs/events_log_viewer.h"
#include "logs/games_log_game_end.h"
#include "printouts/bankroll_graph_print.h"
#include "table/data_folder_access.h"
#include "table/interrupt_question.h"
#include "table/unsaved_ending.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

bool IsDefaultOrUnnamed(std::string_view path, std::string_view defaultName) {
    const std::string trimmed = TrimBlanks(path);
    if (trimmed.empty())
        return true;
    return trimmed.size() >= defaultName.size() &&
           SameNameIgnoringCase(std::string_view(trimmed).substr(trimmed.size() - defaultName.size()),
                                defaultName);
}

// How a save asked for by a question ended.
enum class SaveOutcome {
    Saved,
    Closed,  // the player closed the file picker
    Failed,  // the save told the player why
};

// Asks, and on Yes saves through `save`. A failed save, told once with its cause, asks again.
template <typename Save>
MessageBoxAnswer AskAndSave(Game& game, MessageBoxRequest question, UnaskedSave unasked,
                            std::string_view place, Save save) {
    question.UnaskedAnswer = unasked == UnaskedSave::GoOn ? MessageBoxAnswer::No : MessageBoxAnswer::Cancel;
    for (;;) {
        const MessageBoxAnswer answer = ShowMessageBox(game, question).Answer;
        if (answer != MessageBoxAnswer::Yes)
            return answer;
        try {
            const SaveOutcome outcome = save();
            if (outcome == SaveOutcome::Saved)
                return MessageBoxAnswer::Yes;
            if (outcome == SaveOutcome::Closed)
                return MessageBoxAnswer::Cancel;
        } catch (const TrappedError& error) {
            ShowFileError(game, error, place);
        }
    }
}

// A save through the file picker, which tells a failure itself and stays open for another try.
SaveOutcome PickerSave(Game& game, std::string_view caption, std::string_view pattern) {
    return game.Ports.Dialogs.ShowFilePicker(caption, pattern) ? SaveOutcome::Saved : SaveOutcome::Closed;
}

// The picker for a game's new name. Its name box offers the game's own file name; a game without one
// is offered the name last typed in the picker only when that names a game file, so that the name of
// a script or a log is never taken for the game's ("notes.bet" would become "notes.bet.crp").
bool PickGameFileName(Game& game) {
    std::string& offered = game.Session.FilePicker.FilePickerFileName;
    const std::string& path = game.State.Roll.GameFilePath;
    if (!path.empty())
        offered = std::filesystem::path(path).filename().string();
    else if (!SameNameIgnoringCase(std::filesystem::path(TrimBlanks(offered)).extension().string(), ".crp"))
        offered.clear();
    return game.Ports.Dialogs.ShowFilePicker("Save Game File As", "*.crp");
}

// Saves the game under the name the picker just gave it. A save that fails gives the game back the
// name it had, so that the next Save asks for a name again rather than writing to the one that failed.
bool SaveUnderPickedName(Game& game, const std::string& previousName) {
    if (SaveGame(game, game.State.Roll.GameFilePath))
        return true;
    game.State.Roll.GameFilePath = previousName;
    return false;
}

// What the player can do so that Yes saves the game where it failed, in words that fit what stopped
// it; empty when nothing he can do from here lets it be written there (a disk mounted read-only).
std::string WhatLetsTheSaveAgain(const TrappedError& error) {
    if (error.Code() == ErrorCode::DiskFull)
        return "Make room on the disk";
    if (dynamic_cast<const NotAFileError*>(&error) != nullptr)
        return "Move or rename what stands at that name";
    if (const auto* refused = dynamic_cast<const FolderRefusedError*>(&error)) {
        switch (refused->Why()) {
            case FolderRefusal::ReadOnly:
                return "Make the folder writable";
            case FolderRefusal::NotOwned:
                return "Have the folder's owner let you write into it";
            case FolderRefusal::ReadOnlyFile:
                return "Make the file writable";
            case FolderRefusal::ReadOnlyDisk:
            case FolderRefusal::AnotherCopy:
            case FolderRefusal::HeldByAnotherCopy:
                return {};
        }
    }
    return "Put right what stopped the save";
}

std::string GameNotSavedText(const Game& game, const std::string& path, const TrappedError& error) {
    const RollState& roll = game.State.Roll;
    std::string text = "The game could not be saved to:\r\r" + path + "\r\r" + FileErrorCause(error) + "\r\r";
    // A game saved under its own name since its last change is kept there; only the next start does
    // not take it up by itself.
    if (!roll.GameModified && !roll.GameFilePath.empty())
        text += "The game is saved in:\r\r" + roll.GameFilePath +
                "\r\rThe next start does not open it by itself: open it with Open.";
    else
        text += "If Rolvenna ends now, the play since the game was last saved is lost.";
    const std::string remedy = WhatLetsTheSaveAgain(error);
    text += "\r\r";
    if (!remedy.empty())
        text += remedy + ", and answer Yes to save it again. ";
    text +=
        "Cancel goes back to the table, where Save As keeps the game in another folder. No ends "
        "Rolvenna without saving it.";
    return text;
}

// How the game's keeping in "default.crp" at a close ended.
enum class DefaultGameKept {
    Kept,         // written, or left to the copy that holds the data folder
    Lost,         // not written, and the program ends
    BackToTable,  // the player goes back to the table to keep the game otherwise
};

// The player, told that the game could not be kept at the close, tries again (Yes), goes back to the
// table (Cancel, and Esc, which never loses the play) or ends without it (No).
MessageBoxAnswer AskSaveDefaultGameAgain(Game& game, const std::string& path, const TrappedError& error) {
    return ShowMessageBox(game, {.Text = GameNotSavedText(game, path, error),
                                 .Title = "Game Not Saved",
                                 .HelpId = GameFilesHelpId,
                                 .Flags = MsgYes | MsgNo | MsgCancel | MsgStop | MsgDefaultYes,
                                 .UnaskedAnswer = MessageBoxAnswer::Cancel})
        .Answer;
}

// The whole game to "default.crp". A game that cannot be written is lost, and that is said: at a
// close the player may put right what stopped it and try again, or go back to the table first; an
// ending nobody answers ends.
DefaultGameKept KeepDefaultGame(Game& game, bool asking) {
    // A copy that opened the data folder read-only leaves the other copy's file alone.
    if (DataFolderIsReadOnly(game.Paths))
        return DefaultGameKept::Kept;
    const std::string path = (game.Paths.DataFolder / "default.crp").string();
    for (;;) {
        try {
            // An ending shows no busy pointer: nobody looks, and a display that has gone would end the
            // process at the first pointer it had to make, before the game is kept.
            std::optional<ScopedBusyPointer> busy;
            if (asking && !game.Session.EndingRequested)
                busy.emplace(game.Ports.Table);
            SaveGameOrThrow(game, path);
            return DefaultGameKept::Kept;
        } catch (const TrappedError& error) {
            if (asking && !game.Session.EndingRequested) {
                RecordTrappedError(game.Session.Errors, error, "Save Game");
                const MessageBoxAnswer answer = AskSaveDefaultGameAgain(game, path, error);
                // An ending that came while the question was up answered nothing: it ends, as one
                // that asks nobody does.
                if (!game.Session.EndingRequested) {
                    if (answer == MessageBoxAnswer::Yes)
                        continue;
                    if (answer == MessageBoxAnswer::Cancel)
                        return DefaultGameKept::BackToTable;
                    // No, answered: the player knows the game is lost, and the next start does not
                    // tell it again.
                    return DefaultGameKept::Lost;
                }
            } else {
                // Nobody answers at an ending: the words of the error become the last error.
                ShowFileError(game, error, "Save Game");
            }
            RecordUnsavedEnding(game.Paths, path, error);
            return DefaultGameKept::Lost;
        }
    }
}

void DeleteTemporaryFile(const FileWriteGuard& guard, const std::filesystem::path& path) {
    std::error_code ignored;
    guard.Remove(path, ignored);
}

}  // namespace

MessageBoxAnswer QuerySaveAutoBets(Game& game, UnaskedSave unasked) {
    ScriptStore& store = game.State.Script.Store;
    if (!store.AutoBetsUnsaved)
        return MessageBoxAnswer::Ok;
    if (IsDefaultOrUnnamed(store.AutoBetFileName, "default.bet") &&
        !TrimBlanks(store.AutoBetFileName).empty() && store.ScriptLineCount() == 0)
        return MessageBoxAnswer::Ok;
    return AskAndSave(
        game,
        {.Text = "Your current logged Auto-Bets\rhave not been saved.\r\rDo you want to save them now?",
         .Title = "Save Auto-Bets?",
         .HelpId = AutoBetFilesHelpId,
         .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes},
        unasked, "QuerySaveAutoBets", [&] {
            if (IsDefaultOrUnnamed(store.AutoBetFileName, "default.bet"))
                return PickerSave(game, "Save Auto-Bet File As", "*.bet");
            SaveAutoBetFile(game.Paths.WriteGuard, store, store.AutoBetFileName, AutoBetFileMode::Replace);
            store.AutoBetsUnsaved = false;
            return SaveOutcome::Saved;
        });
}

MessageBoxAnswer QuerySaveProbability(Game& game, UnaskedSave unasked) {
    DiceState& dice = game.State.Dice;
    if (!dice.ProbabilityModified)
        return MessageBoxAnswer::Ok;
    return AskAndSave(game,
                      {.Text = "Your current probabilities (listed on the\rconfiguration screen) have not "
                               "been saved.\r\rDo you want "
                               "to save them now?",
                       .Title = "Save Probabilities?",
                       .HelpId = AutoBetFilesHelpId,
                       .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes},
                      unasked, "QuerySaveProbability", [&] {
                          if (IsDefaultOrUnnamed(dice.ProbabilityFilePath, "default.prb"))
                              return PickerSave(game, "Save Probability File As", "*.prb");
                          return SaveProbabilityFile(game, dice.ProbabilityFilePath) ? SaveOutcome::Saved
                                                                                     : SaveOutcome::Failed;
                      });
}

MessageBoxAnswer QuerySaveGame(Game& game, UnaskedSave unasked) {
    RollState& roll = game.State.Roll;
    if (!roll.GameModified)
        return MessageBoxAnswer::Ok;
    return AskAndSave(game,
                      {.Text = "Your current game has not been saved.\r\rDo you want to save it now?",
                       .Title = "Save Game?",
                       .HelpId = GameFilesHelpId,
                       .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes},
                      unasked, "QuerySaveGame", [&] {
                          const std::string previousName = roll.GameFilePath;
                          if (roll.GameFilePath.empty() && !PickGameFileName(game))
                              return SaveOutcome::Closed;
                          return SaveUnderPickedName(game, previousName) ? SaveOutcome::Saved
                                                                         : SaveOutcome::Failed;
                      });
}

bool QuerySaveAll(Game& game, bool askGame, UnaskedSave unasked) {
    if (QuerySaveAutoBets(game, unasked) == MessageBoxAnswer::Cancel)
        return false;
    if (QuerySaveProbability(game, unasked) == MessageBoxAnswer::Cancel)
        return false;
    if (askGame && QuerySaveGame(game, unasked) == MessageBoxAnswer::Cancel)
        return false;
    return true;
}

void TableWindowResized(Game& game) {
    RollState& roll = game.State.Roll;
    if (game.Ports.Table.IsMinimised()) {
        // A stop reason waits for the window to come back: a box cannot be shown while it is minimised.
        game.Ports.Table.SetTableCaption(roll.HyperDriveOn ? "Rolvenna Hyper-Drive Active" : "Rolvenna");
        return;
    }
    game.Ports.Table.SetTableCaption(roll.GameFilePath.empty() ? "Rolvenna" : GameCaption(roll.GameFilePath));
    if (roll.StopReason.empty())
        return;
    // Cleared before it is shown: the window may change again while the box is up, and the reason
    // is told once.
    const std::string reason = std::exchange(roll.StopReason, {});
    ShowMessageBox(
        game, {.Text = reason, .Title = "Hyper-Drive Stopped", .HelpId = HyperDriveHelpId, .Flags = MsgOk});
    if (reason == EndOfDiceRollFile)
        AskRewindDiceRollFile(game);
}

bool ShutDown(Game& game) {
    if (!ConfirmCloseWhileRunning(game))
        return false;
    TableWindowResized(game);
    if (!QuerySaveAll(game, true, UnaskedSave::GoOn))
        return false;
    if (KeepDefaultGame(game, true) == DefaultGameKept::BackToTable)
        return false;
    EndGraphPrintingAtClose(game);
    // What the player saved in a read-only copy's own folder stays there: he is told where, once, as
    // the table closes (an ending without questions keeps the files all the same).
    const std::vector<std::filesystem::path> kept = CloseRunFiles(game);
    if (!kept.empty())
        ShowMessageBox(game, {.Text = PrivateFilesKeptText(game.Paths.DataFolder, kept),
                              .Title = "Files Kept",
                              .HelpId = 0,
                              .Flags = MsgOk | MsgInformation});
    return true;
}

void SaveDefaultGame(Game& game) {
    KeepDefaultGame(game, false);
}

void EndRunUnasked(Game& game) {
    // A close that got through its questions has kept the game and closed the files; saving again
    // would keep a game whose dice roll file is no longer linked.
    if (game.Session.RunFilesClosed)
        return;
    SaveDefaultGame(game);
    CloseRunFiles(game);
}

std::vector<std::filesystem::path> CloseRunFiles(Game& game) {
    if (game.Session.RunFilesClosed)
        return {};
    game.Session.RunFilesClosed = true;
    try {
        FlushEventsLog(game);
        Files(game).EventsLog.Close();
    } catch (const TrappedError& error) {
        // The program ends: what could be written stays, and the failure is on record.
        RecordTrappedError(game.Session.Errors, error, "Close Events Log");
    }
    CloseDiceRollFile(game);
    DeleteTemporaryFile(game.Paths.WriteGuard, game.Paths.DataFolder / "copyfile.rll");
    DeleteTemporaryFile(game.Paths.WriteGuard, game.Paths.DataFolder / "active.tmp");
    return RemovePrivateDataFolder(game.Paths);
}

void NewGameCommand(Game& game) {
    if (!QuerySaveAll(game))
        return;
    const std::optional<NamedEventsLog> namedLog = AskToClearNamedEventsLog(game);
    if (!namedLog)
        return;
    RecordFinishedGame(game);
    FinishGraphPrinting(game);
    try {
        NewGame(game, false, *namedLog);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Crap Table menu New");
    }
    // The new game was set up in full even when its first lines could not be logged.
    ReportEventsLogFailure(game, "Crap Table menu New");
    GameState& state = game.State;
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
    if (!state.Dice.DiceRollFilePath.empty() && state.Dice.RecorderMode == RecorderModeValue::Off) {
        const MessageBoxResult keep = ShowMessageBox(
            game,
            {.Text =
                 "Although the dice roll recorder is turned off, would you like to keep the same Dice Roll "
                 "File open?",
             .Title = "Dice Roll File Open",
             .HelpId = DiceRollFilesHelpId,
             .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes,
             .UnaskedAnswer = MessageBoxAnswer::Yes});
        if (keep.Answer == MessageBoxAnswer::No)
            CloseDiceRollFile(game);
    }
    ScriptStore& store = state.Script.Store;
    if (store.ScriptLineCount() > 0) {
        const std::string opening = store.AutoBetsUnsaved
                                        ? "Although you didn't save your Auto-Bets\rto disk, they're still "
                                          "listed on the\rAuto-Bet screen."
                                        : "Your Auto-Bets are still listed on\rthe Auto-Bet screen.";
        const MessageBoxResult keep =
            ShowMessageBox(game, {.Text = opening + "\r\rWould you like to keep them with\ryour new game?",
                                  .Title = "Auto-Bets Present",
                                  .HelpId = GameFilesHelpId,
                                  .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes,
                                  .UnaskedAnswer = MessageBoxAnswer::Yes});
        if (keep.Answer == MessageBoxAnswer::No) {
            ClearAutoBetScript(store);
        } else if (state.Script.AutoBetActive) {
            // The kept script sets up the new game with one pass, in which "Initializing Auto-Bet" holds.
            store.AutoBetsChanged = true;
            RunAutoBet(game);
            TakeAutoBetBeforeCopies(state);
            store.AutoBetsChanged = false;
        }
    }
    game.Ports.Table.RefreshAllWindows();
    PlayComeOutCalls(game);
}

void OpenGameCommand(Game& game) {
    if (!QuerySaveAll(game))
        return;
    FinishGraphPrinting(game);
    game.Ports.Dialogs.ShowFilePicker("Open Game File", "*.crp");
}

void SaveGameAsCommand(Game& game) {
    if (!QuerySaveAll(game, false))
        return;
    const std::string previousName = game.State.Roll.GameFilePath;
    if (!PickGameFileName(game))
        return;
    const ScopedBusyPointer busy(game.Ports.Table);
    SaveUnderPickedName(game, previousName);
}

void SaveGameCommand(Game& game) {
    if (game.State.Roll.GameFilePath.empty()) {
        SaveGameAsCommand(game);
        return;
    }
    if (!QuerySaveAll(game, false))
        return;
    const ScopedBusyPointer busy(game.Ports.Table);
    SaveGame(game, game.State.Roll.GameFilePath);
}

std::string ShowPathText(const GameState& state, const GamePaths& paths) {
    const std::string rule(47, '_');
    // The location is a folder, and reads as one: with its closing separator.
    std::string location = paths.ProgramFolder.string();
    if (!location.empty() && location.back() != std::filesystem::path::preferred_separator)
        location += std::filesystem::path::preferred_separator;
    std::string text = "Rolvenna location:\r" + location + "\r" + rule;
    text += "\rGame File:\r" + state.Roll.GameFilePath + "\r" + rule;
    text += "\rAuto-Bet File:\r" + state.Script.Store.AutoBetFileName + "\r" + rule;
    text += "\rDice Roll File:\r" + state.Dice.DiceRollFilePath + "\r" + rule;
    text += "\rProbability File:\r" + state.Dice.ProbabilityFilePath + "\r" + rule;
    text += "\rGames Log File:\r" + state.GamesLog.GamesLogFilePath + "\r" + rule;
    text += "\rEvents Log File:\r" + state.EventsLog.EventsLogFilePath;
    return text;
}

void ShowPathCommand(Game& game) {
    ShowMessageBox(game, {.Text = ShowPathText(game.State, game.Paths),
                          .Title = "Path",
                          .HelpId = AutoBetRunningHelpId,
                          .Flags = MsgOk});
}

std::string QuickStatsText(const GameState& state, int32_t spot) {
    if (spot < 1 || spot > bet::LastBet)
        return {};
    const Payoff& payoff = state.Payoffs.BetPayoff[spot];
    const std::string pays = payoff.IsTo
                                 ? PlainText(payoff.Win) + " to " + PlainText(payoff.Wager)
                                 : PlainText(payoff.Win + payoff.Wager) + " for " + PlainText(payoff.Wager);
    return " " + state.Bets.BetName[spot] + "\r Pays " + pays;
}

void CallAllBets(Game& game, bool on) {
    BetsState& bets = game.State.Bets;
    for (bets.CurrentSpot = 1; bets.CurrentSpot <= bet::LastBet; ++bets.CurrentSpot) {
        const int32_t b = bets.CurrentSpot;
        // The Come and Don't Come bets on their numbers and the line bets cannot be called.
        const bool callable = !((b >= 7 && b <= 12) || (b >= 19 && b <= 24) || b == bet::PassLine ||
                                b == bet::Come || b == bet::DontPass || b == 48);
        if (!callable || bets.BetAmount[b].IsZero())
            continue;
        const WorkingState calledAway = on ? WorkingState::CalledOff : WorkingState::CalledOn;
        if (bets.BetWorkingState[b] == calledAway)
            RestoreDefaultWorkingState(bets, game.State.Roll.Point, b);
        else
            bets.BetWorkingState[b] = on ? WorkingState::CalledOn : WorkingState::CalledOff;
    }
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
    game.Ports.Table.DrawStatusLine();
    game.State.Roll.GameModified = true;
}

void RemoveAllBets(Game& game) {
    GameState& state = game.State;
    // No notices during the pass: the bets the rules keep (contract bets) stay, silently.
    {
        const NoticesOff silent(state.Settings);
        for (int32_t b = 1; b <= bet::LastBet; ++b) {
            PlaceBet(game, b, -state.Bets.BetAmount[b]);
            DrawBetChips(game, b);
        }
    }
    game.Ports.Table.RedrawTable();
    state.Roll.GameModified = true;
}

}  // namespace rv
