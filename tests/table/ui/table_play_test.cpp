#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "autobet/auto_bet_file.h"
#include "autobet/phrases/action_phrases.h"
#include "bets/table_bets.h"
#include "commands/roll_dice.h"
#include "config/sound_sets.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"
#include "table/ui/key_in_box.h"

namespace rv {
namespace {

// The program as main builds it; the questions and sounds go to the recorder.
struct PlayFixture : ::testing::Test {
    testing::RecordedProgram Program;
    testing::RecordingPorts& Recorder = Program.Recorder;
    rv::Game& Game = Program.Game;
    GameState& State = Program.State;
    frmCrapTable& Table = Program.Table;

    void SetUp() override {
        Table.show();
        QApplication::processEvents();
    }
    // A point inside the spot: its chip anchor, except for the Don't Come points, whose anchors lie
    // on the edge of their thin row.
    QPoint Anchor(int32_t spot) const {
        const int x = static_cast<int>(State.Table.Spots.SpotX[spot]);
        const int y = static_cast<int>(State.Table.Spots.SpotY[spot]);
        return {x, IsDontComePoint(spot) ? y - 6 : y};
    }
    void Point(QPoint at) { QTest::mouseMove(Table.picLayout, at); }
    void Click(int32_t spot, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        Point(Anchor(spot));
        QTest::mouseClick(Table.picLayout, button, modifiers, Anchor(spot));
    }
    void RollPad(int die1, int die2) {
        State.Dice.Die1 = die1;
        State.Dice.Die2 = die2;
        State.Roll.ManualRollPending = true;
        QTest::mouseClick(Table.picLayout, Qt::RightButton, Qt::NoModifier, QPoint(300, 20));
    }
    void Shot(const std::string& name) {
        Table.picLayout->repaint();
        testing::SaveScreenshot(Table, name);
    }
    Money Amount(int32_t bet) const { return State.Bets.BetAmount[bet]; }
    void SetAmount(int32_t bet, Money amount) { State.Bets.BetAmount.Set(bet, amount); }
    void ClearTable() {
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
            SetAmount(bet, Money());
        SetAmount(bet::Bankroll, 500_m);
        ComputeTotalBet(State.Bets, State.Settings);
        State.Table.Chips = {};
    }
};

// The bets a chip goes on directly while no point is on.
bool BettableOnComeOut(int32_t bet) {
    return IsLayBet(bet) || IsPlaceBet(bet) || bet == bet::PassLine || bet == bet::DontPass ||
           bet >= bet::Field;
}

TEST_F(PlayFixture, EverySpotTakesAChipAndGivesItBackByTheModifiers) {
    State.Settings.NoticeFlags = 0;
    State.Table.SelectedChip = 2;  // the 5 chip
    for (const bool hop : {false, true}) {
        if (hop != State.Table.HopBetsShown) {
            Table.findChild<QAction*>("mnuDisplayHopBets")->trigger();
            Table.picLayout->repaint();
        }
        for (int32_t spot = 1; spot <= bet::LastBet; ++spot) {
            const bool shown = spot < 52 || spot == 62 || (hop ? spot >= 64 : spot <= 63);
            if (IsBuyBet(spot) || spot == bet::DontPassOdds || !shown)
                continue;
            ClearTable();
            Point(Anchor(spot));
            EXPECT_EQ(State.Bets.CurrentSpot, spot) << "hop " << hop;
            Click(spot);
            EXPECT_EQ(Table.Input().KeyInSpot, spot);
            if (!BettableOnComeOut(spot))
                continue;
            // A bet may be adjusted to a whole payoff, or to a multiple of its parts (the Horn's 4).
            const Money one = Amount(spot);
            EXPECT_GE(one, 4_m) << spot;
            EXPECT_LE(one, 6_m) << spot;
            Click(spot);
            const Money two = Amount(spot);
            EXPECT_GT(two, one) << spot;
            Click(spot, Qt::ControlModifier);
            EXPECT_LT(Amount(spot), two) << spot;
            Click(spot, Qt::ShiftModifier);
            EXPECT_EQ(Amount(spot), 0_m) << spot;
            // Alt, or Shift, lifts the bet and the drop puts it where the pointer lets go.
            const int32_t target = spot == bet::Field ? bet::Big6 : bet::Field;
            for (const Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ShiftModifier}) {
                Click(spot);
                const Money lifted = Amount(spot);
                QTest::mousePress(Table.picLayout, Qt::LeftButton, modifier, Anchor(spot));
                EXPECT_EQ(Amount(spot), 0_m) << spot;
                QTest::mouseMove(Table.picLayout, Anchor(target));
                QTest::mouseRelease(Table.picLayout, Qt::LeftButton, Qt::NoModifier, Anchor(target));
                EXPECT_EQ(Amount(target), lifted) << spot;
                EXPECT_EQ(Table.Input().DragAmount, 0_m);
                Click(target, Qt::ShiftModifier);
            }
        }
    }
    // The chip stacks in their slots take the selected chip too.
    ClearTable();
    for (int32_t stack = 101; stack <= 104; ++stack) {
        Point(Anchor(stack));
        ASSERT_EQ(State.Bets.CurrentSpot, stack);
        Click(stack);
        EXPECT_EQ(Amount(stack), 5_m) << stack;
    }
    Shot("table_play_every_spot");
}

TEST_F(PlayFixture, AShortSession) {
    State.AutoPlay.WinningBetsHandling = 2;  // winners stay up
    State.Table.SelectedChip = 2;
    Click(bet::PassLine);
    Click(bet::PassLine);
    Shot("table_play_1_pass_line");
    RollPad(5, 6);  // a natural: the Pass Line wins
    EXPECT_EQ(Amount(bet::Bankroll), 510_m);
    RollPad(3, 3);  // the point is 6
    ASSERT_EQ(State.Roll.Point, 6);
    Click(bet::PassLineOdds);
    Click(bet::PassLineOdds);
    // Place 6 and 8 for 12 each, typed into the key-in box.
    Table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();
    ASSERT_TRUE(Table.txtEnterBet->isVisible());
    Click(bet::FirstPlace + 2);
    Table.txtEnterBet->selectAll();
    QTest::keyClicks(Table.txtEnterBet, "12");
    QTest::keyClick(Table.txtEnterBet, Qt::Key_Right);  // commits and moves on to Place 8
    EXPECT_EQ(Table.Input().KeyInSpot, bet::FirstPlace + 3);
    Table.txtEnterBet->selectAll();
    QTest::keyClicks(Table.txtEnterBet, "12");
    QTest::keyClick(Table.txtEnterBet, Qt::Key_Return);
    Table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();
    EXPECT_EQ(Amount(bet::FirstPlace + 2), 12_m);
    EXPECT_EQ(Amount(bet::FirstPlace + 3), 12_m);
    EXPECT_EQ(State.Bets.TotalBet, 44_m);
    Shot("table_play_2_point_odds_places");

    RollPad(4, 4);  // Place 8 pays 7 to 6
    EXPECT_EQ(Amount(bet::Bankroll), 524_m);
    RollPad(2, 1);  // nothing decided on the line
    EXPECT_EQ(State.Roll.Point, 6);
    Shot("table_play_3_before_decision");
    RollPad(5, 1);  // the point is made: line 10, odds 6 to 5, Place 6 7 to 6
    EXPECT_EQ(State.Roll.Point, 0);
    EXPECT_EQ(Amount(bet::Bankroll), 524_m + 10_m + 12_m + 14_m);
    EXPECT_EQ(Amount(bet::PassLine), 10_m);
    EXPECT_EQ(Amount(bet::FirstPlace + 2), 12_m);
    EXPECT_EQ(Amount(bet::FirstPlace + 3), 12_m);
    EXPECT_EQ(State.Counters.RollCount[0], 5);
    Shot("table_play_4_point_made");
}

TEST_F(PlayFixture, TypedAmountsCommitRefuseAndCut) {
    Table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();
    KeyInBox& box = *Table.txtEnterBet;
    Click(bet::Field);
    EXPECT_EQ(box.text(), "0");
    box.selectAll();
    QTest::keyClicks(&box, "25");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(Amount(bet::Field), 25_m);
    EXPECT_EQ(box.text(), "25");

    // Beyond the bankroll the bet is cut to what the bankroll allows, with a notice.
    box.selectAll();
    QTest::keyClicks(&box, "5000");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(Amount(bet::Field), 500_m);
    EXPECT_EQ(box.text(), "500");
    EXPECT_FALSE(Recorder.MessageBoxes.empty());

    // Come without a point is refused: the arrow key that commits it leaves the box where it is.
    const size_t told = Recorder.MessageBoxes.size();
    Click(bet::Come);
    box.selectAll();
    QTest::keyClicks(&box, "10");
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_GT(Recorder.MessageBoxes.size(), told);
    EXPECT_EQ(Amount(bet::Come), 0_m);
    EXPECT_EQ(Table.Input().KeyInSpot, bet::Come);

    // A bet takes no minus sign and two decimals; a chip stack a leading minus and four.
    Click(bet::Big6);
    box.selectAll();
    QTest::keyClicks(&box, "-1.255");
    EXPECT_EQ(box.text(), "1.25");
    box.setText("0");
    Click(101);
    box.selectAll();
    QTest::keyClicks(&box, "-1.23456");
    EXPECT_EQ(box.text(), "-1.2345");
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(255, 0, 0));
    box.setText("5");
    EXPECT_EQ(box.FittedFontSize(), 9);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(0, 0, 255));
    box.setText("-1234567890.1234");
    EXPECT_EQ(box.FittedFontSize(), 4);
    Shot("table_play_key_in");
}

TEST_F(PlayFixture, TheArrowKeysWalkTheKeyInBoxOverTheTable) {
    Table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();
    Click(bet::FirstPlace + 5);
    const std::pair<Qt::Key, int32_t> walk[] = {
        {Qt::Key_Right, 61}, {Qt::Key_Left, 36}, {Qt::Key_Down, 45}, {Qt::Key_Left, 101}, {Qt::Key_Up, 102},
        {Qt::Key_Right, 48}, {Qt::Key_Up, 44},   {Qt::Key_Down, 48}, {Qt::Key_Right, 31},
    };
    for (const auto& [key, spot] : walk) {
        QTest::keyClick(Table.txtEnterBet, key);
        EXPECT_EQ(Table.Input().KeyInSpot, spot);
        EXPECT_EQ(Table.txtEnterBet->pos(), QPoint(static_cast<int>(State.Table.Spots.SpotX[spot]) - 11,
                                                   static_cast<int>(State.Table.Spots.SpotY[spot]) - 11));
    }
    // Showing the hop grid moves the box off the proposition area.
    QTest::keyClick(Table.txtEnterBet, Qt::Key_Right);  // 32
    Click(bet::Seven);
    Table.findChild<QAction*>("mnuDisplayHopBets")->trigger();
    Table.picLayout->repaint();
    EXPECT_EQ(Table.Input().KeyInSpot, bet::Over7);
}

// What the screen shows of the status strip's right half, as the window's pixels stand now.
QImage ShownStripRight(frmCrapTable& table) {
    const QPoint corner = table.picLayout->mapTo(&table, QPoint(225, 408));
    return table.screen()->grabWindow(table.winId()).toImage().copy(corner.x(), corner.y(), 290, 25);
}

TEST_F(PlayFixture, TheStatusStripFollowsTheKeyInBoxAcrossTheTable) {
    Table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();
    Click(bet::Field);
    Table.picLayout->repaint();
    const QImage onField = ShownStripRight(Table);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right}) {
        const int32_t from = Table.Input().KeyInSpot;
        QTest::keyClick(Table.txtEnterBet, key);
        QApplication::processEvents();
        ASSERT_NE(Table.Input().KeyInSpot, from);
        const QImage shown = ShownStripRight(Table);
        // The whole table drawn afresh describes the box's spot; the strip must already show it.
        Table.picLayout->repaint();
        EXPECT_EQ(shown, ShownStripRight(Table)) << Table.Input().KeyInSpot;
        EXPECT_NE(shown, onField);
    }
}

// Every rebuild of the layout puts the key-in box on its spot afresh: off the area no longer shown,
// showing the spot's amount over anything typed and not committed, and with the spot's help topic.
TEST_F(PlayFixture, RebuildingTheLayoutShowsTheKeyInSpotsAmount) {
    Table.findChild<QAction*>("mnuKeyInBetAmounts")->trigger();
    KeyInBox& box = *Table.txtEnterBet;
    QAction& hopBets = *Table.findChild<QAction*>("mnuDisplayHopBets");
    SetAmount(bet::Over7, 5_m);
    struct Step {
        int32_t ClickedSpot;  // 0: the box stays where it is
        const char* Typed;
        int32_t SpotAfter;
        const char* ShownAfter;
    };
    const Step steps[] = {
        {bet::Seven, "", bet::Over7, "5"},
        {0, "12", bet::Seven, "0"},
        {bet::Field, "7", bet::Field, "0"},
    };
    for (const Step& step : steps) {
        if (step.ClickedSpot != 0)
            Click(step.ClickedSpot);
        QTest::keyClicks(&box, step.Typed);
        hopBets.trigger();
        Table.picLayout->repaint();
        EXPECT_EQ(Table.Input().KeyInSpot, step.SpotAfter);
        EXPECT_EQ(box.text(), step.ShownAfter) << step.SpotAfter;
        EXPECT_EQ(Table.Input().HelpId, step.SpotAfter);
    }
    EXPECT_EQ(Amount(bet::Seven), 0_m);
    EXPECT_EQ(Amount(bet::Field), 0_m);
}

TEST_F(PlayFixture, AScriptsResetTableEndsTheGameAtTheTable) {
    const testing::TempFolder folder("reset-table");
    Game.Paths.DataFolder = folder.Path();
    State.Table.SelectedChip = 2;
    Click(bet::PassLine);
    ASSERT_EQ(Amount(bet::PassLine), 5_m);
    SetAmount(bet::FirstChipStack, 20_m);
    ScriptStore& store = State.Script.Store;
    store.Lines = {{.Kind = LineKind::DoThis},
                   {.Kind = LineKind::Action,
                    .Verb = static_cast<int32_t>(phrases::ActionCode::ResetTablePreserveChipStacks)}};
    State.Script.AutoBetActive = true;
    RollPad(3, 3);  // the point would be 6, but the script starts a new game after the roll
    EXPECT_EQ(State.Roll.Point, 0);
    EXPECT_EQ(Amount(bet::PassLine), Money());
    EXPECT_EQ(State.Counters.RollCount[0], 0);
    EXPECT_EQ(Amount(bet::FirstChipStack), 20_m);
    EXPECT_EQ(Amount(bet::Bankroll), State.Settings.StartingBankroll);
    Shot("table_play_reset_table");
}

// Binds Ctrl+H to a script file in `folder` whose one action shows the message "Pressed.".
void BindHotKeyShowingAMessage(Game& game, const testing::TempFolder& folder) {
    const std::vector<ScriptLine> lines = {{.Kind = LineKind::DoThis},
                                           {.Kind = LineKind::Action,
                                            .Verb = static_cast<int32_t>(phrases::ActionCode::ShowMessage),
                                            .Name = "Pressed."}};
    const std::vector<uint8_t> bytes = AutoBetFileBytes(lines, false);
    std::ofstream(folder / "hot.bet", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    game.Session.HotKeys.HotKeyTable = {{"H", (folder / "hot.bet").string(), "", false}};
}

TEST_F(PlayFixture, AHotKeysPassShowsItsOwnBannerBehindItsMessage) {
    const testing::TempFolder folder("hot-key-banner");
    BindHotKeyShowingAMessage(Game, folder);
    Table.activateWindow();
    ASSERT_TRUE(testing::WaitUntil([this] { return QApplication::activeWindow() == &Table; }));
    QApplication::processEvents();
    // What the player should see behind the message: the table with the hot-key's banner over it.
    TablePicture expected = Table.Picture();
    expected.ShowTableBanner("Hot-Key");
    std::optional<RasterImage> behindMessage;
    Recorder.WhileDialogUp = [&] {
        QApplication::processEvents();  // the table repaints behind the box
        behindMessage = Table.Picture().Picture;
    };
    ASSERT_TRUE(testing::PressKeyIn(Table, Qt::Key_H, Qt::ControlModifier));
    ASSERT_TRUE(behindMessage.has_value());
    EXPECT_EQ(Recorder.MessageBoxes.back().Text, "Pressed.");
    EXPECT_TRUE(*behindMessage == expected.Picture);
}

// The same with the steps followed: the table is redrawn as the pass acts, under the same banner.
TEST_F(PlayFixture, AHotKeysPassFollowedStepByStepShowsItsBanner) {
    const testing::TempFolder folder("hot-key-steps-banner");
    BindHotKeyShowingAMessage(Game, folder);
    State.Script.ShowStepsOn = true;
    Table.activateWindow();
    ASSERT_TRUE(testing::WaitUntil([this] { return QApplication::activeWindow() == &Table; }));
    QApplication::processEvents();
    TablePicture expected = Table.Picture();
    expected.ShowTableBanner("Hot-Key");
    std::optional<RasterImage> behindStep;
    Recorder.WhileDialogUp = [&] {
        if (behindStep || Recorder.Steps.empty())
            return;
        Table.picLayout->repaint();  // the table repaints behind the Steps window
        behindStep = Table.Picture().Picture;
    };
    ASSERT_TRUE(testing::PressKeyIn(Table, Qt::Key_H, Qt::ControlModifier));
    ASSERT_TRUE(behindStep.has_value());
    EXPECT_TRUE(*behindStep == expected.Picture);
}

// Ctrl with a keypad digit runs no hot-key, though the keypad's digits have the codes of "`" and
// "a".."i", and a key stored in lower case matches no key; Ctrl with a digit of the main block does.
TEST_F(PlayFixture, KeypadDigitsAndLowerCaseKeysRunNoHotKey) {
    const testing::TempFolder folder("hot-key-keypad");
    BindHotKeyShowingAMessage(Game, folder);
    std::vector<HotKeyBinding>& table = Game.Session.HotKeys.HotKeyTable;
    const std::string path = table[0].AutoBetPath;
    table.clear();
    for (const char* key : {"`", "a", "b", "c", "d", "e", "f", "g", "h", "i"})
        table.push_back({key, path, "", false});
    for (int digit = 0; digit <= 9; ++digit)
        ASSERT_TRUE(testing::PressKeyIn(Table, static_cast<Qt::Key>(Qt::Key_0 + digit),
                                        Qt::ControlModifier | Qt::KeypadModifier));
    ASSERT_TRUE(testing::PressKeyIn(Table, Qt::Key_H, Qt::ControlModifier));
    EXPECT_TRUE(Recorder.MessageBoxes.empty());

    table.push_back({"5", path, "", false});
    ASSERT_TRUE(testing::PressKeyIn(Table, Qt::Key_5, Qt::ControlModifier));
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "Pressed.");
}

// A wave file of one second of silence.
void WriteSilentWave(const std::filesystem::path& path) {
    const auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    const std::string format =
        std::string("\x01\x00\x01\x00", 4) + le32(8000) + le32(8000) + std::string("\x01\x00\x08\x00", 4);
    const std::string data(8000, '\x80');
    std::ofstream(path, std::ios::binary)
        << "RIFF" << le32(36 + 8000) << "WAVEfmt " << le32(16) << format << "data" << le32(8000) << data;
}

TEST_F(PlayFixture, BreakingTheBankRainsChipsOverTheTableUnderTheChipsSound) {
    const testing::TempFolder folder("chip-shower");
    Game.Paths.ProgramFolder = folder.Path();
    WriteSilentWave(folder / "Chips.wav");
    ClearTable();
    State.Settings.WinSound = 1;
    State.Table.SelectedChip = 3;
    SetAmount(bet::Bankroll, 9'999'950_m);
    SetAmount(bet::Field, 100_m);
    ComputeTotalBet(State.Bets, State.Settings);
    Table.picLayout->repaint();
    const RasterImage before = Table.Picture().Picture;
    std::optional<RasterImage> behindCongratulation;
    Recorder.WhileDialogUp = [&] {
        if (Recorder.MessageBoxes.empty() ||
            !Recorder.MessageBoxes.back().Text.starts_with("Congratulations!"))
            return;
        QApplication::processEvents();  // the table repaints behind the box
        behindCongratulation = Table.Picture().Picture;
    };
    Recorder.SoundsPlayed.clear();
    RollPad(2, 2);  // the Field wins: the bankroll passes 9,999,999
    ASSERT_GT(Amount(bet::Bankroll), 9'999'999_m);
    ASSERT_TRUE(behindCongratulation.has_value());
    // The chips cover most of the layout behind the message.
    int changed = 0, area = 0;
    for (int y = 19; y <= 386; ++y) {
        for (int x = 50; x <= 620; ++x, ++area)
            changed += behindCongratulation->Pixel(x, y) != before.Pixel(x, y);
    }
    EXPECT_GT(changed, area / 2);
    EXPECT_EQ(State.Table.SelectedChip, 3);
    // The chips sound loops while they fall and is stopped before the message.
    const std::string chips = (folder / "Chips.wav").string();
    const auto loop = std::find(Recorder.SoundsPlayed.begin(), Recorder.SoundsPlayed.end(), "loop " + chips);
    ASSERT_NE(loop, Recorder.SoundsPlayed.end());
    ASSERT_NE(loop, Recorder.SoundsPlayed.begin());
    EXPECT_EQ(*(loop - 1), "<stop>");
    ASSERT_NE(loop + 1, Recorder.SoundsPlayed.end());
    EXPECT_EQ(*(loop + 1), "<stop>");
}

TEST_F(PlayFixture, ADollarLayThatWinsComesOutEven) {
    ClearTable();
    State.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;  // else the lay is raised to pay whole
    RollPad(1, 3);                                                 // the point is 4
    State.Table.SelectedChip = 1;                                  // the $1 chip
    Click(bet::FirstLay + 5);  // Lay 10: its win of $0.50 is below the one-unit vig
    ASSERT_EQ(Amount(bet::FirstLay + 5), 1_m);
    RollPad(3, 4);  // seven-out: the Lay wins
    EXPECT_EQ(Amount(bet::Bankroll), 500_m);
    ASSERT_EQ(Recorder.SettleDialogs.size(), 1u);
    EXPECT_EQ(Recorder.SettleDialogs[0].Caption, "Push");
    EXPECT_EQ(Amount(bet::FirstLay + 5), Money());  // taken down, as the dialog's first choice does
}

// The program as main builds it, with the recorder also standing in for time and the pauses between
// the rolls of an unattended run, where the player may act.
struct UnattendedPlay : ::testing::Test {
    testing::RecordedProgram Assembled{GamePaths{}, {}, testing::RecordedTime::Recorded};
    testing::RecordingPorts& Recorder = Assembled.Recorder;
    Program& App = Assembled.App;
    GameState& State = App.Game.State;
    frmCrapTable& Table = App.Table;

    void SetUp() override { Table.show(); }
    void RightClick() {
        QTest::mouseClick(Table.picLayout, Qt::RightButton, Qt::NoModifier, QPoint(300, 20));
    }
    size_t ShortfallNotices() const {
        return static_cast<size_t>(std::count_if(
            Recorder.MessageBoxes.begin(), Recorder.MessageBoxes.end(), [](const MessageBoxRequest& box) {
                return box.Text.starts_with("You don't have enough bankroll remaining");
            }));
    }
};

TEST_F(UnattendedPlay, AnAutoRollRunWhoseScriptOutbetsTheBankrollStopsWithOneNotice) {
    State.Bets.BetAmount.Set(bet::Bankroll, Money());
    State.Script.Store.Lines = {{.Kind = LineKind::DoThis},
                                {.Kind = LineKind::Action,
                                 .Verb = static_cast<int32_t>(phrases::ActionCode::Bet),
                                 .Amount = 5_m,
                                 .Target = bet::Field},
                                {.Kind = LineKind::Action,
                                 .Verb = static_cast<int32_t>(phrases::ActionCode::Bet),
                                 .Amount = 5_m,
                                 .Target = bet::Seven}};
    State.Script.AutoBetActive = true;
    State.AutoPlay.AutoRollOn = true;
    // The player stops a run that goes on past a few rolls, between its rolls.
    Recorder.OnEvents = [&] {
        if (State.Roll.KeepRolling && State.Counters.RollCount[0] >= 5)
            RightClick();
    };
    RightClick();
    EXPECT_EQ(State.Counters.RollCount[0], 1);
    EXPECT_EQ(ShortfallNotices(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_FALSE(State.Roll.KeepRolling);
    EXPECT_FALSE(State.Roll.RollInProgress);
    // A roll of its own tells each bet the bankroll cannot cover, as ever.
    State.AutoPlay.AutoRollOn = false;
    RightClick();
    EXPECT_EQ(State.Counters.RollCount[0], 2);
    EXPECT_EQ(ShortfallNotices(), 3u);
}

// Auto-Play's roll count runs down on every roll, Auto-Roll ticked or not, and what is left of it ends
// the next Hyper-Drive run.
TEST_F(UnattendedPlay, TheRollsLeftRunDownOnEveryRollAndEndALaterHyperDriveRun) {
    State.AutoPlay.AutoRollCount = State.AutoPlay.AutoRollsLeft = 10;
    for (int roll = 0; roll < 3; ++roll)
        RightClick();
    EXPECT_EQ(State.AutoPlay.AutoRollsLeft, 7);
    CommandHyperDriveActive(App.Game);
    EXPECT_EQ(State.Counters.RollCount[0], 10);
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "Stopped by roll count on Auto-Play screen.");
    EXPECT_EQ(State.AutoPlay.AutoRollsLeft, 10);
}

TEST_F(PlayFixture, TheSoundSetIsBesideTheProgram) {
    // The build makes the sounds in the program folder, beside rv51c.
    Game.Paths.ProgramFolder = RV_SOUNDS_DIR;
    ListSoundSets(Game.Session.Sounds, Game.State.Settings, Game.Paths);
    ASSERT_EQ(Game.Session.Sounds.StickPersonName, (std::vector<std::string>{"1", "Stickman"}));
    for (int32_t call = 1; call <= StickCallCount; ++call)
        EXPECT_TRUE(std::filesystem::is_regular_file(Game.Session.Sounds.StickCallPath[call])) << call;
    EXPECT_EQ(Game.Session.Sounds.DiceSoundFile, (std::vector<std::string>{"1", "Dice.dce"}));
    EXPECT_EQ(Game.Session.Sounds.WinSoundFile, (std::vector<std::string>{"1", "Win.win"}));
    EXPECT_EQ(Game.Session.Sounds.ChipSoundFile, (std::vector<std::string>{"1", "Chip.chp"}));
    EXPECT_TRUE(std::filesystem::is_regular_file(Game.Paths.ProgramFolder / "Chips.wav"));
    // The table plays them: the dice with every throw, a chip with every bet.
    State.Table.SelectedChip = 1;
    Click(bet::Field);
    RollPad(2, 3);
    const std::string chip = (Game.Paths.ProgramFolder / "Chip.chp").string();
    const std::string dice = (Game.Paths.ProgramFolder / "Dice.dce").string();
    EXPECT_EQ(Recorder.SoundsPlayed, (std::vector<std::string>{"<stop>", chip, "<stop>", dice, "stick 5"}));
}

}  // namespace
}  // namespace rv
