#include "table/table_commands.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "autobet/auto_bet_file.h"
#include "autobet/interpreter_test_support.h"
#include "bets/place_bet.h"
#include "commands/roll_dice.h"
#include "commands/save_game.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/events_log_file.h"
#include "game/game_files.h"
#include "settle/settlement_inputs.h"
#include "support/file_size_limit.h"
#include "support/file_text.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "vocab/bet_numbers.h"
#include "vocab/dice_roll.h"

namespace rv {
namespace {

struct CommandsFixture : ::testing::Test {
    CommandsFixture() { t.Game.Paths.DataFolder = folder.Path(); }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : t.Recorder.MessageBoxes)
            titles.push_back(box.Title);
        return titles;
    }
    testing::TempFolder folder{"table-commands"};
    testing::TestGame t;
};

TEST_F(CommandsFixture, SaveGameQuestionWithEachAnswer) {
    RollState& roll = t.Game.State.Roll;
    roll.GameModified = false;
    EXPECT_EQ(QuerySaveGame(t.Game), MessageBoxAnswer::Ok);  // nothing to save: nothing asked
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());

    roll.GameModified = true;
    t.Recorder.Answer(2);
    EXPECT_EQ(QuerySaveGame(t.Game), MessageBoxAnswer::No);
    t.Recorder.Answer(3);
    EXPECT_EQ(QuerySaveGame(t.Game), MessageBoxAnswer::Cancel);
    EXPECT_TRUE(roll.GameModified);

    // Yes without a game file opens "Save Game File As"; closing the picker cancels.
    t.Recorder.Answer(1);
    EXPECT_EQ(QuerySaveGame(t.Game), MessageBoxAnswer::Cancel);
    EXPECT_EQ(t.Recorder.FilePickers.back(), "Save Game File As|*.crp");

    const auto chosen = folder.Path() / "Evening.crp";
    t.Recorder.OnFilePicker = [&](std::string_view) {
        roll.GameFilePath = chosen.string();
        return true;
    };
    t.Recorder.Answer(1);
    EXPECT_EQ(QuerySaveGame(t.Game), MessageBoxAnswer::Yes);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_FALSE(roll.GameModified);
    const MessageBoxRequest& asked = t.Recorder.MessageBoxes.front();
    EXPECT_EQ(asked.Text, "Your current game has not been saved.\r\rDo you want to save it now?");
    EXPECT_EQ(asked.HelpId, 105);
    EXPECT_EQ(asked.Flags, 5134);
}

// Save As offers the game's own name, never the name last typed for another kind of file.
TEST_F(CommandsFixture, SaveAsOffersTheGamesOwnName) {
    struct Case {
        std::string GameFilePath;
        std::string LastTyped;
        std::string Offered;
    };
    const std::string named = (folder.Path() / "My Game.crp").string();
    for (const Case& c :
         {Case{named, "notes.bet", "My Game.crp"}, Case{named, "", "My Game.crp"}, Case{"", "notes.bet", ""},
          Case{"", "Strategy.CRP", "Strategy.CRP"}, Case{"", "", ""}}) {
        t.Game.State.Roll.GameFilePath = c.GameFilePath;
        t.Game.Session.FilePicker.FilePickerFileName = c.LastTyped;
        std::string shown = "(no picker)";
        t.Recorder.OnFilePicker = [&](std::string_view caption) {
            EXPECT_EQ(caption, "Save Game File As");
            shown = t.Game.Session.FilePicker.FilePickerFileName;
            return false;
        };
        SaveGameAsCommand(t.Game);
        EXPECT_EQ(shown, c.Offered) << c.GameFilePath << " / " << c.LastTyped;
    }
}

// Save, Save As and the close write the game under the hourglass, and take it away afterwards.
TEST_F(CommandsFixture, SavingTheGameShowsTheHourglass) {
    const std::string named = (folder.Path() / "Evening.crp").string();
    t.Recorder.OnFilePicker = [&](std::string_view) {
        t.Game.State.Roll.GameFilePath = named;
        return true;
    };
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"Save", [&] { SaveGameCommand(t.Game); }},
        {"Save As", [&] { SaveGameAsCommand(t.Game); }},
        {"close", [&] { EXPECT_TRUE(ShutDown(t.Game)); }},
    };
    for (const auto& [name, save] : saves) {
        t.Game.State.Roll.GameModified = false;
        t.Recorder.CaptionSetWhileBusy = false;
        save();
        EXPECT_TRUE(t.Recorder.CaptionSetWhileBusy) << name;
        EXPECT_EQ(t.Recorder.BusyPointerDepth, 0) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(named));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "default.crp"));
}

// A Save As that fails (a full disk, a folder that cannot be made) leaves the game the name it had, so
// that the next Save asks for a name again, or writes to the old one, never to the name that failed.
TEST_F(CommandsFixture, ASaveAsThatFailsKeepsTheGamesName) {
    const std::string named = (folder.Path() / "Evening.crp").string();
    std::ofstream(folder.Path() / "plain") << "a file";
    struct Case {
        std::string Before;
        std::filesystem::path Chosen;
        bool FullDisk;
    };
    RollState& roll = t.Game.State.Roll;
    for (const Case& c :
         {Case{"", folder.Path() / "full.crp", true}, Case{named, folder.Path() / "full.crp", true},
          Case{"", folder.Path() / "plain" / "x.crp", false},
          Case{named, folder.Path() / "plain" / "x.crp", false}}) {
        SCOPED_TRACE(c.Chosen.string() + " after " + c.Before);
        roll.GameFilePath = c.Before;
        roll.GameModified = true;
        t.Recorder.OnFilePicker = [&](std::string_view) {
            roll.GameFilePath = c.Chosen.string();
            return true;
        };
        {
            std::optional<testing::FileSizeLimit> fullDisk;
            if (c.FullDisk)
                fullDisk.emplace(8192);
            SaveGameAsCommand(t.Game);
        }
        EXPECT_EQ(roll.GameFilePath, c.Before);
        EXPECT_TRUE(roll.GameModified);
        EXPECT_FALSE(std::filesystem::exists(c.Chosen));

        const size_t pickers = t.Recorder.FilePickers.size();
        t.Recorder.OnFilePicker = [](std::string_view) { return false; };
        SaveGameCommand(t.Game);
        EXPECT_EQ(t.Recorder.FilePickers.size(), pickers + (c.Before.empty() ? 1 : 0));
        EXPECT_EQ(std::filesystem::exists(named), !c.Before.empty());
        EXPECT_FALSE(std::filesystem::exists(c.Chosen));
        std::filesystem::remove(named);
    }
}

TEST_F(CommandsFixture, AnEmptyDefaultScriptIsNeverAskedAbout) {
    ScriptStore& store = t.Game.State.Script.Store;
    store.AutoBetsUnsaved = true;
    store.AutoBetFileName = "C:\\Bets\\DEFAULT.BET ";
    EXPECT_EQ(QuerySaveAutoBets(t.Game), MessageBoxAnswer::Ok);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'x"});
    t.Recorder.Answer(2);
    EXPECT_EQ(QuerySaveAutoBets(t.Game), MessageBoxAnswer::No);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Save Auto-Bets?"});
}

TEST_F(CommandsFixture, ClosingAsksInOrderAndAlwaysKeepsTheGame) {
    GameState& state = t.Game.State;
    state.Dice.ProbabilityModified = true;
    state.Roll.GameModified = true;
    t.Recorder.Answer(3);  // Cancel at "Save Probabilities?": the program stays open
    EXPECT_FALSE(ShutDown(t.Game));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Save Probabilities?"});
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "default.crp"));

    std::ofstream(folder.Path() / "copyfile.rll") << "x";
    std::ofstream(folder.Path() / "active.tmp") << "x";
    t.Recorder.Answer(2);
    t.Recorder.Answer(2);
    EXPECT_TRUE(ShutDown(t.Game));
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"Save Probabilities?", "Save Probabilities?", "Save Game?"}));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "default.crp"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "copyfile.rll"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "active.tmp"));
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The system ends the run (an ending signal, a logout): nothing is asked though a close would ask
// three questions, the game is kept in "default.crp" and the temporary files go. Once the run has
// ended, a second ending keeps nothing more: the game it would write has lost its run files.
TEST_F(CommandsFixture, AnEndingTheSystemAsksForKeepsTheGameUnaskedOnce) {
    GameState& state = t.Game.State;
    state.Script.Store.AutoBetsUnsaved = true;
    state.Script.Store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'x"});
    state.Dice.ProbabilityModified = true;
    ASSERT_EQ(PlaceBet(t.Game, bet::Field, 5_m).AppliedChange, 5_m);
    state.Roll.GameModified = true;
    std::ofstream(folder.Path() / "copyfile.rll") << "x";
    std::ofstream(folder.Path() / "active.tmp") << "x";
    EndRunUnasked(t.Game);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "copyfile.rll"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "active.tmp"));
    const std::string kept = FileBytes(folder.Path() / "default.crp");
    ASSERT_FALSE(kept.empty());

    ASSERT_EQ(PlaceBet(t.Game, bet::Field, 5_m).AppliedChange, 5_m);
    EndRunUnasked(t.Game);
    EXPECT_EQ(FileBytes(folder.Path() / "default.crp"), kept);
}

// An ending signal that comes after Exit got through its questions and kept the game (the program is
// on its way out) keeps nothing again: the game Exit kept is the one left.
TEST_F(CommandsFixture, AnEndingAfterExitHasKeptTheGameKeepsNothingMore) {
    t.Game.State.Roll.GameModified = true;
    t.Recorder.Answer(2);  // "Save Game?": No
    ASSERT_TRUE(ShutDown(t.Game));
    const std::string kept = FileBytes(folder.Path() / "default.crp");
    ASSERT_FALSE(kept.empty());
    ASSERT_EQ(PlaceBet(t.Game, bet::Field, 5_m).AppliedChange, 5_m);
    EndRunUnasked(t.Game);
    EXPECT_EQ(FileBytes(folder.Path() / "default.crp"), kept);
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 1u);
}

// Closing the table while it is minimised asks nothing, as nobody can answer: the close goes on and
// keeps the whole game in "default.crp", with the unsaved script in "default.bet", and saves nothing
// over the files the player named; so too while a script or Hyper-Drive runs.
TEST(ClosingMinimised, KeepsTheGameInTheDefaultFileAndEnds) {
    struct Case {
        const char* Name;
        bool ScriptRunning;
        bool HyperDrive;
    };
    for (const Case& c : {Case{"idle", false, false}, Case{"a script runs", true, false},
                          Case{"Hyper-Drive runs", false, true}}) {
        SCOPED_TRACE(c.Name);
        testing::TempFolder folder("closing-minimised");
        testing::TestGame t;
        t.Game.Paths.DataFolder = folder.Path();
        GameState& state = t.Game.State;
        const auto game = folder.Path() / "Evening.crp";
        const auto script = folder.Path() / "Plan.bet";
        const auto matrix = folder.Path() / "Loaded.prb";
        ScriptStore& store = state.Script.Store;
        store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'saved"});
        SaveAutoBetFile(FileWriteGuard(), store, script.string(), AutoBetFileMode::Replace);
        store.AutoBetFileName = script.string();
        ASSERT_TRUE(SaveProbabilityFile(t.Game, matrix.string()));
        ASSERT_TRUE(SaveGame(t.Game, game.string()));
        // Then the player changes all three and minimises the table.
        store.Lines.push_back({.Kind = LineKind::Comment, .DisplayText = "'unsaved"});
        store.AutoBetsUnsaved = true;
        state.Dice.ProbabilityModified = true;
        ASSERT_EQ(PlaceBet(t.Game, bet::Field, 5_m).AppliedChange, 5_m);
        state.Roll.GameModified = true;
        state.Script.AutoBetRunning = c.ScriptRunning;
        state.Roll.HyperDriveOn = c.HyperDrive;
        const std::string named[] = {FileBytes(game), FileBytes(script), FileBytes(matrix)};
        t.Recorder.Minimised = true;

        EXPECT_TRUE(ShutDown(t.Game));
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        EXPECT_EQ(FileBytes(game), named[0]);
        EXPECT_EQ(FileBytes(script), named[1]);
        EXPECT_EQ(FileBytes(matrix), named[2]);
        EXPECT_FALSE(FileBytes(folder.Path() / "default.crp").empty());
        const std::vector<uint8_t> unsaved = AutoBetFileBytes(store.Lines, false);
        EXPECT_EQ(FileBytes(folder.Path() / "default.bet"), std::string(unsaved.begin(), unsaved.end()));
        EXPECT_TRUE(t.Game.Session.RunFilesClosed);
    }
}

// A failed save inside a save question is told once, by the save with its cause, and the question
// comes again.
TEST_F(CommandsFixture, AFailedSaveInAQuestionIsToldOnce) {
    const std::string missing = (folder.Path() / "gone" / "file").string();
    struct Case {
        const char* Title;
        std::function<void()> MakeUnsaved;
        MessageBoxAnswer (*Ask)(Game&, UnaskedSave);
    };
    const Case cases[] = {
        {"Save Game?",
         [&] {
             t.Game.State.Roll.GameFilePath = missing + ".crp";
             t.Game.State.Roll.GameModified = true;
         },
         &QuerySaveGame},
        {"Save Probabilities?",
         [&] {
             t.Game.State.Dice.ProbabilityFilePath = missing + ".prb";
             t.Game.State.Dice.ProbabilityModified = true;
         },
         &QuerySaveProbability},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        t.Recorder.MessageBoxes.clear();
        c.MakeUnsaved();
        t.Recorder.Replies.clear();
        t.Recorder.Answer(1);  // Yes: the save fails
        t.Recorder.Answer(0);  // its message: OK
        // Asked again: Cancel (twice more, so that a second message cannot leave the question to
        // answer itself).
        for (int more = 0; more < 3; ++more)
            t.Recorder.Answer(3);
        EXPECT_EQ(c.Ask(t.Game, UnaskedSave::Stop), MessageBoxAnswer::Cancel);
        EXPECT_EQ(Titles(), (std::vector<std::string>{c.Title, "Error", c.Title}));
    }
}

TEST_F(CommandsFixture, ShowPathAndCallingEveryBet) {
    // The program's folder reads as a folder, with one closing separator however it was given.
    for (const char* folder : {"/opt/rolvenna", "/opt/rolvenna/"}) {
        t.Game.Paths.ProgramFolder = folder;
        const std::string text = ShowPathText(t.Game.State, t.Game.Paths);
        EXPECT_EQ(
            text.rfind("Rolvenna location:\r/opt/rolvenna/\r" + std::string(47, '_') + "\rGame File:\r\r", 0),
            0u)
            << folder;
    }

    BetsState& bets = t.Game.State.Bets;
    bets.BetAmount.Set(33, 12_m);  // Place 6
    bets.BetAmount.Set(bet::PassLine, 10_m);
    CallAllBets(t.Game, true);
    EXPECT_EQ(bets.BetWorkingState[33], WorkingState::CalledOn);
    EXPECT_NE(bets.BetWorkingState[bet::PassLine], WorkingState::CalledOn);  // line bets cannot be called
    EXPECT_EQ(bets.CurrentSpot, 84);
    CallAllBets(t.Game, false);  // a bet called ON goes back to its own state
    EXPECT_NE(bets.BetWorkingState[33], WorkingState::CalledOn);
    EXPECT_NE(bets.BetWorkingState[33], WorkingState::CalledOff);
}

// A Hyper-Drive run that plays a dice roll file to its end while the table window is minimised,
// for the game file "Evening.crp".
struct MinimisedRunFixture : CommandsFixture {
    MinimisedRunFixture() {
        GameState& state = t.Game.State;
        EXPECT_TRUE(SaveGame(t.Game, (folder.Path() / "Evening.crp").string()));
        const auto rolls = folder.Path() / "rolls.rol";
        const uint8_t bytes[] = {EncodeDiceRoll({3, 4}), EncodeDiceRoll({2, 2})};
        std::ofstream(rolls, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        EXPECT_EQ(OpenDiceRollFile(t.Game, rolls.string()), FileStatus::Read);
        state.Dice.RecorderMode = RecorderModeValue::Playback;
        state.Settings.NoticeFlags = 0;
        t.Recorder.Minimised = true;
        CommandHyperDriveActive(t.Game);
        TableWindowResized(t.Game);
    }
};

TEST_F(MinimisedRunFixture, RestoringTellsWhyTheRunStoppedAndOffersTheRewind) {
    const RollState& roll = t.Game.State.Roll;
    // Minimised, nothing could be shown: the reason waits.
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(t.Recorder.TableCaption, "Rolvenna");
    EXPECT_EQ(roll.StopReason, EndOfDiceRollFile);

    t.Recorder.Minimised = false;
    t.Recorder.Answer(0);  // the stop reason: OK
    t.Recorder.Answer(1);  // rewind: Yes
    TableWindowResized(t.Game);
    EXPECT_EQ(t.Recorder.TableCaption, "Rolvenna (evening.crp)");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Hyper-Drive Stopped", "Dice Roll File"}));
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text, EndOfDiceRollFile);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 540);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 1);
    EXPECT_EQ(t.Game.State.Dice.NextRollNumber, 1);
    EXPECT_EQ(t.Game.State.Dice.RecorderMode, RecorderModeValue::Playback);
    EXPECT_TRUE(roll.StopReason.empty());

    // A second restore shows nothing; another reason gets no rewind question.
    TableWindowResized(t.Game);
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 2u);
    t.Game.State.Roll.StopReason = "Stopped by Auto-Bet command.";
    TableWindowResized(t.Game);
    EXPECT_EQ(Titles().back(), "Hyper-Drive Stopped");
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 3u);
}

TEST_F(MinimisedRunFixture, ClosingShowsThePendingReasonBeforeTheSaveQuestions) {
    t.Recorder.Minimised = false;
    t.Game.State.Roll.GameModified = true;
    t.Recorder.Answer(0);  // the stop reason: OK
    t.Recorder.Answer(2);  // rewind: No
    t.Recorder.Answer(2);  // "Save Game?": No
    EXPECT_TRUE(ShutDown(t.Game));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Hyper-Drive Stopped", "Dice Roll File", "Save Game?"}));
}
}  // namespace
}  // namespace rv

namespace rv {
namespace {

TEST(QuickStats, TellsWhatTheBetPays) {
    GameState state;
    EXPECT_EQ(QuickStatsText(state, 33), " Place 6\r Pays 7 to 6");
    state.Payoffs.BetPayoff[60] = {29_m, false, 1_m};
    EXPECT_EQ(QuickStatsText(state, 60), " " + state.Bets.BetName[60] + "\r Pays 30 for 1");
    EXPECT_EQ(QuickStatsText(state, 0), "");
    EXPECT_EQ(QuickStatsText(state, 84), "");
}

// With "Clear Log When New Games Start" on, Game > New clears the data folder's default log, and a log
// under the player's own name only on his word in a question that names it: No keeps its lines and
// adds the new game, Cancel keeps the log and the game as they are.
TEST(NewGameCommand, ClearsALogOfThePlayersOwnNameOnlyOnHisWord) {
    struct Case {
        const char* Name;
        const char* Log;
        int Answer;  // to "Clear Events Log?"; 0: not asked
        bool Cleared;
        bool Started;
    };
    const Case cases[] = {
        {"the default log: cleared, nothing asked", "Events Log.txt", 0, true, true},
        {"the player's log, Cancel: log and game kept", "mine.txt", 3, false, false},
        {"the player's log, No: its lines kept, the new game added", "mine.txt", 2, false, true},
        {"the player's log, Yes: cleared", "mine.txt", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::TempFolder folder("new-game-named-log");
        testing::TestGame t;
        GameState& state = t.Game.State;
        t.Game.Paths.DataFolder = folder.Path();
        EventsLogState& log = state.EventsLog;
        log.EventsLogFilePath = (folder / c.Log).string();
        log.RecordEventsOn = log.RecordRollsOn = log.ClearLogOnNewGameOn = true;
        state.Settings.ReseedNewGamesOn = false;
        RollDice(t.Game);
        RollDice(t.Game);
        FlushEventsLog(t.Game);
        const std::string before = testing::ReadText(log.EventsLogFilePath);
        ASSERT_NE(before.find(" Roll #2:"), std::string::npos);

        t.Recorder.Answer(2);  // No to "Save Game?"
        if (c.Answer > 0)
            t.Recorder.Answer(c.Answer);
        NewGameCommand(t.Game);
        FlushEventsLog(t.Game);

        std::vector<std::string> titles;
        for (const MessageBoxRequest& box : t.Recorder.MessageBoxes)
            titles.push_back(box.Title);
        std::vector<std::string> expected = {"Save Game?"};
        if (c.Answer > 0)
            expected.push_back("Clear Events Log?");
        ASSERT_EQ(titles, expected);
        if (c.Answer > 0) {
            EXPECT_TRUE(t.Recorder.MessageBoxes[1].Text.starts_with(log.EventsLogFilePath + "\r"));
        }
        EXPECT_EQ(state.Counters.RollCount[0], c.Started ? 0 : 2);
        const std::string after = testing::ReadText(log.EventsLogFilePath);
        if (!c.Started) {
            EXPECT_EQ(after, before);
        } else if (c.Cleared) {
            EXPECT_TRUE(after.starts_with(" New game started\r\n")) << after;
        } else {
            EXPECT_TRUE(
                after.starts_with(before + "======================================\r\n New game started\r\n"))
                << after;
        }
        Files(t.Game).EventsLog.Close();
    }
}

TEST(NewGameCommand, AKeptActiveScriptSetsUpTheNewGameWithOnePass) {
    constexpr int32_t InitializingAutoBet = 9999;
    struct Case {
        const char* Name;
        bool Active;
        int KeepAnswer;  // 1 Yes, 2 No
        Money Marked;
        bool ScriptKept;
    };
    const Case cases[] = {
        {"kept and active: one pass, in which the script is initialising", true, 1, 1_m, true},
        {"kept but not active: no pass", false, 1, Money(), true},
        {"not kept: the script is cleared and does not run", true, 2, Money(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::TempFolder folder("new-game-script");
        testing::ScriptGame t;
        t.Game.Paths.DataFolder = folder.Path();
        t.Start(LineKind::When).Condition(InitializingAutoBet, 0).Start(LineKind::Then).Mark(0);
        t.Game.State.Script.AutoBetActive = c.Active;
        t.Game.State.Bets.BetAmount.Set(bet::FirstChipStack, 5_m);
        t.Recorder.Answer(c.KeepAnswer);
        NewGameCommand(t.Game);

        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bets Present");
        EXPECT_EQ(t.Stack(0), c.Marked);
        // The pass's amounts are what the script compares with on the next roll.
        EXPECT_EQ(t.Game.State.Bets.BetAmountAtLastRoll[bet::FirstChipStack], c.Marked);
        EXPECT_EQ(t.Store().ScriptLineCount() > 0, c.ScriptKept);
        EXPECT_FALSE(t.Store().AutoBetsChanged);
    }
}

// The questions after a new game has been set up ask whether to keep the open dice roll file and the
// script. Nobody answering them (the table minimised, or the run ending while one is on the screen)
// keeps both.
TEST(NewGameCommand, UnansweredKeepQuestionsKeepTheDiceRollFileAndTheScript) {
    for (const bool minimised : {true, false}) {
        SCOPED_TRACE(minimised ? "minimised" : "an ending while the first question is up");
        testing::TempFolder folder("new-game-unanswered");
        testing::ScriptGame t;
        t.Game.Paths.DataFolder = folder.Path();
        const auto rolls = folder.Path() / "rolls.rol";
        const uint8_t bytes[] = {EncodeDiceRoll({3, 4})};
        std::ofstream(rolls, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        ASSERT_EQ(OpenDiceRollFile(t.Game, rolls.string()), FileStatus::Read);
        t.Game.State.Dice.RecorderMode = RecorderModeValue::Off;
        t.Start(LineKind::When).Condition(9999, 0).Start(LineKind::Then).Mark(0);
        t.Store().AutoBetsUnsaved = false;
        const int32_t lines = t.Store().ScriptLineCount();
        t.Game.State.Roll.GameModified = false;
        t.Recorder.Minimised = minimised;
        if (!minimised) {
            t.Recorder.WhileDialogUp = [&] { t.Game.Session.EndingRequested = true; };
            t.Recorder.Answer(-1);  // the ending closes the box without a button
        }
        NewGameCommand(t.Game);

        EXPECT_EQ(t.Recorder.MessageBoxes.size(), minimised ? 0u : 1u);
        EXPECT_EQ(t.Game.State.Dice.DiceRollFilePath, rolls.string());
        EXPECT_TRUE(Files(t.Game).DiceRollFile.IsOpen());
        EXPECT_EQ(t.Store().ScriptLineCount(), lines);
    }
}
}  // namespace
}  // namespace rv
