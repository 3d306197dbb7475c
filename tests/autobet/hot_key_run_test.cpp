/*
 * Runs a hot-key's auto-bet file over the player's own loaded script and checks what is left
 * afterwards. Each test loads the player's script, copies its store, calls RunHotKeyAutoBetFile
 * and compares. Marks on different stacks tell which script ran: stack 0 for the player's, stack 1
 * for the file's.
 */
#include <gtest/gtest.h>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "autobet/interpreter_test_support.h"
#include "game/hot_key_table.h"

namespace rv::testing {
namespace {

// The player's script marks stack 0; a hot-key file marks stack 1 and sets the player's flag.
void WritePlayersScript(ScriptGame& t) {
    t.SetFlag("Mine", false, false);
    t.Mark(0);
}

TEST(HotKeyRun, RunsTheFileOnceAndPutsThePlayersScriptBack) {
    TemporaryFolder folder;
    ScriptGame t;
    WritePlayersScript(t);
    const ScriptStore players = t.Store();
    // Serves only to build the script lines written to the file; the run happens in t.
    ScriptGame file;
    file.SetFlag("Theirs", false, false);
    file.Mark(1).Action(77, 0, -(1_m), 0, 0, "Mine").Action(77, 0, -(1_m), 0, 0, "Theirs");
    WriteBytes(folder.File("hot.bet"), AutoBetFileBytes(file.Store().Lines, false));

    RunHotKeyAutoBetFile(t.Game, {.Key = "H", .AutoBetPath = folder.File("hot.bet")});
    // An empty stack 0 shows the player's script did not run; exactly 1 on stack 1 shows the file
    // ran once.
    EXPECT_EQ(t.Stack(0), Money());
    EXPECT_EQ(t.Stack(1), 1_m);
    // Only the lines are compared, because the run changes the value of Mine in the flag table.
    EXPECT_EQ(t.Store().Lines, players.Lines);
    // Theirs, the file's own flag, is gone after the run.
    ASSERT_EQ(t.Store().FlagTable.size(), 1u);
    EXPECT_TRUE(t.Store().FlagTable[0].Value);  // the player's flag keeps what the hot-key script set
    EXPECT_FALSE(t.Game.State.Script.TempAutoBetFileOn);
    EXPECT_EQ(t.Recorder.TableCalls.front(), "Banner Hot-Key");
}

TEST(HotKeyRun, ARefusedFileRunsNothing) {
    TemporaryFolder folder;
    ScriptGame t;
    WritePlayersScript(t);
    const ScriptStore players = t.Store();
    // The file exists but its content is refused, which gives a different message title from a
    // missing file.
    WriteBytes(folder.File("bad.bet"), std::vector<uint8_t>(512, 'x'));
    RunHotKeyAutoBetFile(t.Game, {.Key = "B", .AutoBetPath = folder.File("bad.bet")});
    EXPECT_EQ(t.Stack(0), Money());
    EXPECT_EQ(t.Store(), players);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Unable to Open Auto-Bet File");
}

TEST(HotKeyRun, AMissingFileIsReportedAndChangesNothing) {
    ScriptGame t;
    WritePlayersScript(t);
    const ScriptStore players = t.Store();
    RunHotKeyAutoBetFile(t.Game, {.Key = "M", .AutoBetPath = "/nonexistent/missing.bet"});
    EXPECT_EQ(t.Stack(0), Money());
    EXPECT_EQ(t.Store(), players);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Hot-Key");
    EXPECT_FALSE(t.Game.State.Script.TempAutoBetFileOn);
}

}  // namespace
}  // namespace rv::testing
