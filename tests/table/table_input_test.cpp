#include "table/table_input_handlers.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "support/recording_ports.h"
#include "table/table_picture.h"

namespace rv {
namespace {

using Calls = std::vector<std::string>;

class NoTextRenderer final : public TextRenderer {
public:
    int TextWidth(std::string_view text, const Style&) const override {
        return 6 * static_cast<int>(text.size());
    }
    int TextHeight(const Style&) const override { return 12; }
    void DrawText(RasterImage&, int, int, std::string_view, uint32_t, const Style&) override {}
};

// The window's side, recording what the handlers asked of it.
class RecordingHost final : public TableInputHost {
public:
    Calls Asked;
    bool Refuse = false;
    bool CommitKeyIn() override {
        Asked.push_back("Commit");
        return Refuse;
    }
    void FocusKeyIn() override { Asked.push_back("Focus"); }
    void ShowKeyInSpot() override { Asked.push_back("KeyIn"); }
    void BeginDrag() override { Asked.push_back("Drag"); }
    void ToggleHopBets() override { Asked.push_back("Hop"); }
    void DrawSelectedChip() override { Asked.push_back("SelectedChip"); }
    void HideQuickStats() override {}
};

TablePicture& Picture() {
    static NoTextRenderer text;
    static TablePicture picture = [] {
        TablePicture built(text);
        GameState state;
        built.BuildChipAndDiceImages(state);
        built.SampleReferenceColors(state);
        return built;
    }();
    return picture;
}

struct TableInputTest : ::testing::Test {
    testing::TestGame t;
    GameState& State = t.Game.State;
    RecordingHost Host;
    TableInputState Input;

    void SetUp() override {
        State.Settings.NoticeFlags = 0;
        State.Table.DiceAtRest = true;
    }
    Money Amount(int32_t bet) const { return State.Bets.BetAmount[bet]; }
    void SetAmount(int32_t bet, Money amount) { State.Bets.BetAmount.Set(bet, amount); }
    // Points at the spot's chip anchor and clicks there.
    void Click(int32_t spot, int32_t shift = NoModifier, int32_t button = LeftButton) {
        const float x = State.Table.Spots.SpotX[spot];
        const float y = State.Table.Spots.SpotY[spot];
        TableMouseMove(t.Game, Host, Input, Picture(), x, y);
        TableMouseDown(t.Game, Host, Input, button, shift, x, y);
    }
    void RightClick() { TableMouseDown(t.Game, Host, Input, RightButton, NoModifier, 0, 0); }
    void PadDice(int die1, int die2) {
        State.Dice.Die1 = die1;
        State.Dice.Die2 = die2;
        State.Roll.ManualRollPending = true;
    }
};

TEST_F(TableInputTest, ChipsGoOnAndComeOffByTheModifiers) {
    State.Table.SelectedChip = 2;  // the 5 chip
    Click(bet::Field);
    Click(bet::Field);
    EXPECT_EQ(Amount(bet::Field), 10_m);
    EXPECT_EQ(Input.KeyInSpot, bet::Field);
    // Ctrl takes one chip off, Shift the whole bet; Ctrl+Shift and Ctrl+Alt add like a plain click.
    Click(bet::Field, CtrlModifier);
    EXPECT_EQ(Amount(bet::Field), 5_m);
    Click(bet::Field, CtrlModifier + ShiftModifier);
    Click(bet::Field, CtrlModifier + AltModifier);
    EXPECT_EQ(Amount(bet::Field), 15_m);
    Click(bet::Field, ShiftModifier);
    EXPECT_EQ(Amount(bet::Field), 0_m);
    EXPECT_EQ(State.Bets.BetAmount[bet::Bankroll], 500_m);
}

TEST_F(TableInputTest, TakingOffAnEmptyDontPassOddsTakesOffDontPass) {
    State.Table.SelectedChip = 2;
    Click(bet::DontPass);
    PadDice(2, 4);
    RightClick();
    ASSERT_EQ(State.Roll.Point, 6);
    // The Don't Pass band now addresses the odds, which hold nothing yet.
    TableMouseMove(t.Game, Host, Input, Picture(), 354, 329);
    EXPECT_EQ(State.Bets.CurrentSpot, bet::DontPassOdds);
    Click(bet::DontPass, CtrlModifier);
    EXPECT_EQ(State.Bets.CurrentSpot, bet::DontPass);
    EXPECT_EQ(Amount(bet::DontPass), 0_m);
}

TEST_F(TableInputTest, TheRightButtonRollsAndSettles) {
    State.Table.SelectedChip = 3;  // 25
    Click(bet::PassLine);
    PadDice(5, 6);
    RightClick();
    EXPECT_EQ(State.Counters.RollCount[0], 1);
    EXPECT_EQ(Amount(bet::Bankroll), 525_m);

    // A pending tool is cancelled, and the click still rolls.
    State.Bets.ClickMode = ClickMode::Remove;
    PadDice(1, 2);
    RightClick();
    EXPECT_EQ(State.Bets.ClickMode, ClickMode::None);
    EXPECT_EQ(State.Counters.RollCount[0], 2);

    // With auto-roll running a right click stops it and does not roll.
    State.AutoPlay.AutoRollOn = true;
    State.Roll.KeepRolling = true;
    RightClick();
    EXPECT_FALSE(State.Roll.KeepRolling);
    EXPECT_EQ(State.Counters.RollCount[0], 2);
}

TEST_F(TableInputTest, ARunningScriptOrHyperDriveOnlyAsksToStop) {
    State.Script.AutoBetRunning = true;
    t.Recorder.Answer(2);  // No
    Click(bet::Field);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Auto-Bet Active");
    EXPECT_EQ(Amount(bet::Field), 0_m);
    State.Script.AutoBetRunning = false;
    State.Roll.HyperDriveOn = true;
    t.Recorder.Answer(1);  // Yes
    State.Roll.KeepRolling = true;
    TableMouseDown(t.Game, Host, Input, LeftButton, NoModifier, 300, 300);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Hyper-Drive Active");
    EXPECT_FALSE(State.Roll.KeepRolling);
    TableKeyDown(t.Game, Host, Input, 'A', NoModifier);
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 3u);
    // Alt alone is let through without a question.
    TableKeyDown(t.Game, Host, Input, 'A', AltModifier);
    EXPECT_EQ(t.Recorder.MessageBoxes.size(), 3u);
}

TEST_F(TableInputTest, WithTheKeyInBoxAClickOnlyMovesTheBox) {
    State.Table.KeyInBetAmountsOn = true;
    Click(bet::Field);
    EXPECT_EQ(Host.Asked, (Calls{"Commit", "Focus", "KeyIn"}));
    EXPECT_EQ(Input.KeyInSpot, bet::Field);
    EXPECT_EQ(Amount(bet::Field), 0_m);
    // A commit that told the player something ends the click.
    Host.Asked.clear();
    Host.Refuse = true;
    Click(bet::Big6);
    EXPECT_EQ(Host.Asked, (Calls{"Commit", "Focus"}));
    EXPECT_EQ(Input.KeyInSpot, bet::Field);
}

// Alt, or Shift where a window manager keeps Alt+drag, lifts the bet on the press and the drop puts
// it where the pointer lets go. Alt drags at once; Shift, as a Shift click, takes the bet down and
// drags only once the pointer has left the spot with the button held.
TEST_F(TableInputTest, AnAltOrShiftDragMovesWhatCameOff) {
    const auto at = [this](int32_t spot) {
        return std::pair{State.Table.Spots.SpotX[spot], State.Table.Spots.SpotY[spot]};
    };
    const auto moveHeld = [&](int32_t spot, bool held = true) {
        const auto [x, y] = at(spot);
        TableMouseMove(t.Game, Host, Input, Picture(), x, y);
        FollowLiftedBet(t.Game, Host, Input, held);
    };
    const auto dragging = [this] { return !Host.Asked.empty() && Host.Asked.back() == "Drag"; };
    // The release: a drop while a drag is on, else the end of a click.
    const auto release = [&](int32_t spot) {
        const auto [x, y] = at(spot);
        if (dragging())
            TableDragDrop(t.Game, Input, x, y);
        else
            TableMouseUp(Input);
    };
    State.Table.SelectedChip = 2;
    for (const int32_t modifier : {AltModifier, ShiftModifier}) {
        SCOPED_TRACE(modifier);
        SetAmount(bet::Big8, Money());
        Click(bet::Field);
        Host.Asked.clear();
        Click(bet::Field, modifier);
        EXPECT_EQ(Amount(bet::Field), 0_m);
        EXPECT_EQ(Input.DragAmount, 5_m);
        EXPECT_EQ(dragging(), modifier == AltModifier);
        moveHeld(bet::Field);
        EXPECT_EQ(dragging(), modifier == AltModifier);
        moveHeld(bet::Big8);
        EXPECT_TRUE(dragging());
        release(bet::Big8);
        EXPECT_EQ(Amount(bet::Big8), 5_m);
        EXPECT_EQ(Input.DragAmount, 0_m);
    }

    // A Shift click that stays on its spot only takes the bet down; so does one whose release a notice
    // took, the button no longer held at the next move.
    for (const bool releasedHere : {true, false}) {
        Click(bet::Field);
        Host.Asked.clear();
        Click(bet::Field, ShiftModifier);
        if (releasedHere)
            release(bet::Field);
        moveHeld(bet::Big6, false);
        moveHeld(bet::Big6);
        EXPECT_FALSE(dragging());
        EXPECT_EQ(Amount(bet::Field), 0_m);
        EXPECT_EQ(Amount(bet::Big6), 0_m);
        EXPECT_EQ(Input.DragAmount, 0_m);
    }

    // A Pass Line bet under a point cannot come down, so dragging it moves nothing; Shift begins no drag.
    Click(bet::PassLine);
    PadDice(4, 4);
    RightClick();
    const Money onTable = State.Bets.TotalBet;
    for (const int32_t modifier : {AltModifier, ShiftModifier}) {
        SCOPED_TRACE(modifier);
        Host.Asked.clear();
        Click(bet::PassLine, modifier);
        EXPECT_EQ(Amount(bet::PassLine), 5_m);
        EXPECT_EQ(Input.DragAmount, 0_m);
        moveHeld(bet::Field);
        EXPECT_EQ(dragging(), modifier == AltModifier);
        release(bet::Field);
        EXPECT_EQ(State.Bets.TotalBet, onTable);
    }
}

TEST_F(TableInputTest, TheRackTheToolsAndTheTray) {
    struct Case {
        float Y;
        int32_t Chip;
    };
    // The chips of the rack, largest at the top, and the upper halves of the stack slots.
    for (const Case& c : {Case{240, 5}, Case{270, 4}, Case{300, 3}, Case{320, 2}, Case{345, 1}, Case{40, 10},
                          Case{90, 9}, Case{140, 8}, Case{190, 7}}) {
        TableMouseMove(t.Game, Host, Input, Picture(), 15, c.Y);
        TableMouseDown(t.Game, Host, Input, LeftButton, NoModifier, 15, c.Y);
        EXPECT_EQ(State.Table.SelectedChip, c.Chip) << c.Y;
    }
    // A stack slot's lower half is the stack's betting spot: the selected stack's value goes on it.
    SetAmount(102, 7_m);
    State.Table.SelectedChip = 8;
    Click(101);
    EXPECT_EQ(Amount(101), 7_m);
    // A click on a tool takes it up, and the next click on a bet uses it.
    State.Table.SelectedChip = 2;
    Click(bet::FirstPlace + 2);
    State.Table.SelectedChip = 89;
    Click(bet::FirstPlace + 2);
    EXPECT_EQ(Amount(bet::FirstPlace + 2), 0_m);
    EXPECT_EQ(Amount(bet::FirstBuy + 2), 5_m);
    // The tray: the dice call the stick person; its lower part toggles the hop bets.
    State.Settings.StickPerson = 1;
    Host.Asked.clear();
    State.Bets.CurrentSpot = 92;
    TableMouseDown(t.Game, Host, Input, LeftButton, NoModifier, 620, 18);
    TableMouseDown(t.Game, Host, Input, LeftButton, NoModifier, 620, 380);
    EXPECT_EQ(t.Recorder.SoundsPlayed, (Calls{"stick 1"}));
    EXPECT_EQ(Host.Asked, (Calls{"Hop"}));
}

TEST_F(TableInputTest, PendingToolsWaitForAClickOnABet) {
    State.Table.SelectedChip = 2;
    Click(bet::FirstPlace + 3);
    State.Bets.CurrentSpot = 0;
    RemoveBetCommand(t.Game, Input);
    EXPECT_EQ(State.Bets.ClickMode, ClickMode::Remove);
    EXPECT_EQ(t.Recorder.TableCalls.back(), "Banner Click on bet to remove");
    Click(bet::FirstPlace + 3);
    EXPECT_EQ(Amount(bet::FirstPlace + 3), 0_m);
    EXPECT_EQ(State.Bets.ClickMode, ClickMode::None);
    // A click on no spot only cancels the tool.
    State.Bets.CurrentSpot = 0;
    CallBetOffCommand(t.Game, Input);
    EXPECT_EQ(State.Bets.ClickMode, ClickMode::CallOff);
    TableMouseMove(t.Game, Host, Input, Picture(), 0, 0);
    EXPECT_EQ(State.Bets.CurrentSpot, 0);
    TableMouseDown(t.Game, Host, Input, LeftButton, NoModifier, 0, 0);
    EXPECT_EQ(State.Bets.ClickMode, ClickMode::None);
}

TEST_F(TableInputTest, HotKeysAndArrowKeys) {
    t.Game.Session.HotKeys.HotKeyTable = {
        {"A", "first.bet", "", false}, {"A", "second.bet", "", false}, {"7", "seven.bet", "", false}};
    t.Game.Paths.DataFolder = std::filesystem::temp_directory_path() / "rv-no-hot-key-files";
    // None of the files exists: each hot-key that runs says so.
    const auto hotKeys = [&] {
        int runs = 0;
        for (const MessageBoxRequest& box : t.Recorder.MessageBoxes)
            runs += box.Title == "Hot-Key";
        return runs;
    };
    TableKeyDown(t.Game, Host, Input, 'A', CtrlModifier);
    TableKeyDown(t.Game, Host, Input, 'A', CtrlModifier + ShiftModifier);
    TableKeyDown(t.Game, Host, Input, '7', CtrlModifier);
    TableKeyDown(t.Game, Host, Input, 96 + 7, CtrlModifier);  // the keypad's 7
    TableKeyDown(t.Game, Host, Input, 'B', CtrlModifier);
    EXPECT_EQ(hotKeys(), 2);  // Ctrl+A runs the first binding of A, Ctrl+7 the 7; the others none

    Input.HelpId = 415;
    TableKeyDown(t.Game, Host, Input, HelpKey, NoModifier);  // F1: the help of the spot under the pointer
    EXPECT_EQ(t.Recorder.HelpTopics.back(), 415);

    // The arrows move the key-in box only while it is shown; a refused amount keeps it in place.
    Input.KeyInSpot = 36;
    TableKeyDown(t.Game, Host, Input, RightKey, NoModifier);
    EXPECT_EQ(Input.KeyInSpot, 36);
    State.Table.KeyInBetAmountsOn = true;
    KeyInBoxKeyDown(t.Game, Host, Input, RightKey, NoModifier);
    EXPECT_EQ(Input.KeyInSpot, 61);
    EXPECT_EQ(Input.HelpId, 61);
    Host.Refuse = true;
    KeyInBoxKeyDown(t.Game, Host, Input, LeftKey, NoModifier);
    EXPECT_EQ(Input.KeyInSpot, 61);
    Host.Refuse = false;
    KeyInBoxKeyDown(t.Game, Host, Input, LeftKey, NoModifier);
    EXPECT_EQ(Input.KeyInSpot, 36);
    KeyInBoxKeyDown(t.Game, Host, Input, 'Q', NoModifier);
    EXPECT_EQ(Input.KeyInSpot, 36);
    KeyInBoxKeyDown(t.Game, Host, Input, HelpKey, NoModifier);  // F1 in the box: the topic of its spot
    EXPECT_EQ(t.Recorder.HelpTopics.back(), 36);
}

}  // namespace
}  // namespace rv
