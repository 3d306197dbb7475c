#include <gtest/gtest.h>

#include <QApplication>

#include "bets/bet_numbers.h"
#include "game/game.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/chip_display_list.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

struct TablePictureFixture : ::testing::Test {
    testing::RecordedProgram t;
    frmCrapTable& table = t.Table;

    void SetUp() override {
        table.show();
        QApplication::processEvents();
    }
    QImage Shot(const std::string& name) {
        table.picLayout->repaint();
        testing::SaveScreenshot(*table.picLayout, name);
        return table.picLayout->CurrentImage();
    }
    void Bet(int32_t bet, Money amount) {
        GameState& state = t.Game.State;
        state.Bets.BetAmount[bet] = amount;
        ArrangeBetChips(state, bet);
    }
};

TEST_F(TablePictureFixture, EmptyTableShowsTheLayout) {
    const QImage image = Shot("table_empty");
    // The last column stays black and the felt shows in the open Field.
    for (int y = 0; y < 440; y += 37)
        EXPECT_EQ(image.pixel(639, y) & 0xFFFFFF, 0u) << y;
    EXPECT_NE(image.pixel(300, 270) & 0xFFFFFF, 0u);
}

TEST_F(TablePictureFixture, BetsOnEveryKindOfSpot) {
    GameState& state = t.Game.State;
    state.Roll.Point = 6;
    for (int32_t bet : {1,  8,  14, 21, 27, 31, 40, 43, 44, 45, 46, 47, 48, 49,
                        50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63})
        Bet(bet, Money::Whole(bet % 7 == 0 ? 136 : 5 + bet % 30));
    Bet(bet::FirstChipStack + 1, 250_m);
    Bet(bet::FirstChipStack + 2, -40_m);
    Bet(bet::PassLine, 3000_m);
    state.Bets.BetWorkingState[31] = WorkingState::CalledOff;
    state.Bets.BetWorkingState[27] = WorkingState::CalledOn;
    Shot("table_bets");

    state.Table.HopBetsShown = true;
    table.Picture().LayoutRedrawNeeded = true;
    for (int32_t bet = bet::World; bet <= bet::LastBet; ++bet)
        Bet(bet, Money::Whole(1 + bet % 6));
    Shot("table_hop_bets");

    state.Table.DisplayBetAmountsOn = true;
    Shot("table_bets_as_numbers");
}

TEST_F(TablePictureFixture, PuckOnEveryPointAndDiceInEveryStyle) {
    GameState& state = t.Game.State;
    const int32_t points[] = {0, 4, 5, 6, 8, 9, 10};
    for (int k = 0; k < 7; ++k) {
        state.Roll.Point = points[k];
        state.Settings.DiceStyle = k % 5 + 1;
        state.Dice.Die1 = k % 6 + 1;
        state.Dice.Die2 = (k + 3) % 6 + 1;
        const QImage image = Shot("table_point_" + std::to_string(points[k]));
        // The puck's face lies at its place.
        const int x = PuckXForPoint(points[k]);
        EXPECT_NE(image.pixel(x + 19, 12) & 0xFFFFFF, image.pixel(x + 19, 100) & 0xFFFFFF);
    }
}

TEST_F(TablePictureFixture, HyperDriveBannerAndThemes) {
    GameState& state = t.Game.State;
    state.Roll.HyperDriveOn = true;
    Shot("table_hyper_drive");
    state.Roll.HyperDriveOn = false;

    // A blue table with yellow lettering on flat felt, Bar 2, recorder playing back.
    state.Settings.TableColor = {0x8C3C14, 0xF0F0F0, 0x40E0FF, 0x40E0FF,
                                 0xFFFFFF, 0x40E0FF, 0x202020, 0xF0F0F0};
    state.Settings.FeltTexture = 0;
    state.Settings.BarNumber = 2;
    state.Settings.ChipSet = 3;
    state.Dice.RecorderMode = RecorderModeValue::Playback;
    table.Picture().BuildChipAndDiceImages(state);
    table.Picture().LayoutRedrawNeeded = true;
    Shot("table_theme_blue");

    state.Settings.TableColor = {0x1E1E8C, 0xD0E8F0, 0x90D0FF, 0x000000,
                                 0xFFFFFF, 0xFFFFFF, 0xE0E0E0, 0x101010};
    state.Settings.FeltTexture = 3;
    state.Settings.ChipSet = 6;
    table.Picture().BuildChipAndDiceImages(state);
    table.Picture().LayoutRedrawNeeded = true;
    Shot("table_theme_red");
}

}  // namespace
}  // namespace rv
