/*
 * Checks how an auto-bet flag is shown as a row, set from a selection and printed. Flags builds a
 * table that a test places in the game state's script store; SetFlagTruth or PrintFlagValues then
 * works on it. Values reads the outcome back in table order, while the recording ports keep the
 * printed lines and the message boxes. Selections carry flag names rather than positions, so
 * several cases change which names the table holds or their order.
 */
#include "autobet/flag_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;

// PreviousValue starts as the opposite of Value, so a call that copied one into the other would be
// noticed.
std::vector<AutoBetFlag> Flags(std::initializer_list<std::pair<const char*, bool>> values) {
    std::vector<AutoBetFlag> flags;
    for (const auto& [name, value] : values)
        flags.push_back({.Name = name, .Value = value, .PreviousValue = !value});
    return flags;
}

std::vector<bool> Values(const GameState& state) {
    std::vector<bool> values;
    for (const AutoBetFlag& flag : state.Script.Store.FlagTable)
        values.push_back(flag.Value);
    return values;
}

TEST(FlagValues, ARowIsTheNameAndTheValue) {
    EXPECT_EQ(FlagRowText({.Name = "Streak", .Value = true}), "Streak - True");
    EXPECT_EQ(FlagRowText({.Name = "Cold table", .Value = false}), "Cold table - False");
    // Blanks at the end of a name are dropped before the separator is added.
    EXPECT_EQ(FlagRowText({.Name = "Padded   ", .Value = true}), "Padded - True");
}

TEST(FlagValues, TheSetButtonsActOnTheNamedFlagsOnly) {
    struct Case {
        const char* What;
        std::vector<std::string> Selected;
        FlagTruth Truth;
        // Expected values in table order: A, B, C, D.
        std::vector<bool> After;
        // Follows whether a selected name was found, not whether a value changed: True on the
        // already true A still expects the mark.
        bool Modified;
    };
    const Case cases[] = {
        {"reverse turns each by its own value",
         {"A", "B", "C"},
         FlagTruth::Reverse,
         {false, false, true, false},
         true},
        {"true on a true flag still marks the game",
         {"A"},
         FlagTruth::True,
         {true, true, false, false},
         true},
        {"false", {"B", "D"}, FlagTruth::False, {true, false, false, false}, true},
        {"no selection changes nothing", {}, FlagTruth::Reverse, {true, true, false, false}, false},
        // A row left over from a flag table that has changed since the list was filled names a flag
        // no longer there: no other flag is touched in its place.
        {"a flag no longer in the table", {"Gone"}, FlagTruth::True, {true, true, false, false}, false},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps an earlier GameModified mark from leaking into the next
        // one.
        TestGame t;
        GameState& state = t.Game.State;
        state.Script.Store.FlagTable = Flags({{"A", true}, {"B", true}, {"C", false}, {"D", false}});
        SetFlagTruth(state, c.Selected, c.Truth);
        EXPECT_EQ(Values(state), c.After) << c.What;
        EXPECT_EQ(state.Roll.GameModified, c.Modified) << c.What;
        // The value before the last pass is the interpreter's, never the window's.
        for (const AutoBetFlag& flag : state.Script.Store.FlagTable)
            EXPECT_EQ(flag.PreviousValue, flag.Name == "A" || flag.Name == "B" ? false : true) << c.What;
    }
}

TEST(FlagValues, ARowActsOnItsFlagWhereverTheTableMovedIt) {
    TestGame t;
    GameState& state = t.Game.State;
    state.Script.Store.FlagTable = Flags({{"Win", false}, {"Loss", false}});
    // The list showed Win first; a script with Loss first has been loaded since.
    state.Script.Store.FlagTable = Flags({{"Loss", false}, {"Win", false}});
    const std::vector<std::string> selected = {"Win"};
    SetFlagTruth(state, selected, FlagTruth::True);
    // Win is now second. Acting on its old position would give true, false instead.
    EXPECT_EQ(Values(state), (std::vector<bool>{false, true}));
}

// The two references point into t, so t must stay declared before them: members are initialised in
// declaration order.
struct FlagPrintout : ::testing::Test {
    TestGame t;
    testing::RecordingPorts& Recorder = t.Recorder;
    GameState& State = t.Game.State;

    void SetUp() override {
        // tm_mon counts from 0 and tm_year from 1900, so 11 and 125 print as Dec and 25.
        Recorder.Now = {.tm_sec = 5, .tm_min = 4, .tm_hour = 21, .tm_mday = 14, .tm_mon = 11, .tm_year = 125};
        State.Counters.RollCount[0] = 37;
    }
    // Also checks the font size and left edge of each line. EXPECT is needed here, since a fatal
    // ASSERT cannot be used in a function that returns a value.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& text : Recorder.Printed) {
            EXPECT_EQ(text.Font.Size, 10);
            EXPECT_EQ(text.X, 0);
            lines.push_back(text.Text);
        }
        return lines;
    }
};

TEST_F(FlagPrintout, NamesTheFilesAndListsEveryFlagOfTheTable) {
    State.Script.Store.FlagTable = Flags({{"Streak", true}, {"Cold", false}});
    // The answer has to be queued before the call, which asks its question while it runs.
    Recorder.Answer(1);  // ready to print
    PrintFlagValues(t.Game);
    EXPECT_EQ(Recorder.MessageBoxes.at(0).Text, "Confirm ready to print?");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Rolvenna: untitled game at 37 rolls.  14-Dec-25, 21:04:05",
                                                 "Flag values for Auto-Bet file:  untitled",
                                                 "___________________________________________",
                                                 "Streak - True", "Cold - False"}));
    EXPECT_EQ(Recorder.DocumentsEnded, 1);

    // Without this, Lines().at(0) would still be the first printout's heading.
    Recorder.Printed.clear();
    State.Roll.GameFilePath = "/home/player/Games/Night Run.crp";
    State.Script.Store.AutoBetFileName = "/home/player/Bets/R&D.bet";
    Recorder.Answer(1);
    PrintFlagValues(t.Game);
    EXPECT_EQ(Lines().at(0), "Rolvenna: /home/player/Games/Night Run.crp at 37 rolls.  14-Dec-25, 21:04:05");
    EXPECT_EQ(Lines().at(1), "Flag values for Auto-Bet file:  /home/player/Bets/R&D.bet");
}

TEST_F(FlagPrintout, NoToTheQuestionPrintsNothing) {
    State.Script.Store.FlagTable = Flags({{"Streak", true}});
    Recorder.Answer(2);  // No
    PrintFlagValues(t.Game);
    // Declining must not even start a document, so an empty one would fail here too.
    EXPECT_TRUE(Recorder.Documents.empty());
    EXPECT_TRUE(Recorder.Printed.empty());
}

}  // namespace
}  // namespace rv
