#include <gtest/gtest.h>

#include <QApplication>

#include "game/game.h"
#include "support/ui/recorded_program.h"
#include "support/ui/window_test_support.h"
#include "table/table_picture.h"
#include "table/ui/frmCrapTable.h"
#include "vocab/bet_numbers.h"
#include "vocab/chip_display_list.h"

namespace rv {
namespace {

// How many pixels of the region pass the test.
template <typename Test>
int PixelsWhere(const QImage& image, const QRect& region, Test test) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            count += test(QColor(image.pixel(x, y))) ? 1 : 0;
    }
    return count;
}

bool IsDark(const QColor& c) {
    return c.lightness() < 60;
}
bool IsLight(const QColor& c) {
    return c.lightness() > 200;
}
bool IsRed(const QColor& c) {
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}
bool IsBlue(const QColor& c) {
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}

// How many pixels of the region differ between two pictures of the table.
int ChangedPixels(const QImage& before, const QImage& after, const QRect& region) {
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    return count;
}

struct TablePictureFixture : ::testing::Test {
    testing::RecordedProgram t;
    frmCrapTable& table = t.Table;

    void SetUp() override {
        table.show();
        QApplication::processEvents();
    }
    QImage Picture() {
        table.picLayout->repaint();
        return table.picLayout->CurrentImage();
    }
    QImage Shot(const std::string& name) {
        const QImage image = Picture();
        testing::SaveScreenshot(*table.picLayout, name);
        return image;
    }
    QPoint AnchorOf(int32_t bet) const {
        const TableSpots& spots = t.Game.State.Table.Spots;
        return {static_cast<int>(spots.SpotX[bet]), static_cast<int>(spots.SpotY[bet])};
    }
    // The chip stack's place around the bet's anchor.
    QRect AroundAnchor(int32_t bet) const { return {AnchorOf(bet) - QPoint(8, 8), QSize(17, 17)}; }
    // The ON or OFF button of a bet called on or off.
    QRect OnOffButton(int32_t bet) const {
        return {AnchorOf(bet) - QPoint(11, IsComeOdds(bet) ? 11 : 6), QSize(17, 17)};
    }
    // The box of an amount shown as a number, its top `top` pixels below the anchor (above it when
    // negative).
    QRect NumberLabel(int32_t bet, int top) const {
        return {AnchorOf(bet) + QPoint(-10, top), QSize(34, 16)};
    }
    void Bet(int32_t bet, Money amount) {
        GameState& state = t.Game.State;
        state.Bets.BetAmount.Set(bet, amount);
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
    const QImage empty = Picture();
    state.Table.HopBetsShown = true;
    table.Picture().LayoutRedrawNeeded = true;
    const QImage emptyHops = Picture();
    state.Table.HopBetsShown = false;
    table.Picture().LayoutRedrawNeeded = true;

    const int32_t bets[] = {1,  8,  14, 21, 27, 31, 40, 43, 44, 45, 46, 47, 48, 49,
                            50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int32_t bet : bets)
        Bet(bet, Money::Whole(bet % 7 == 0 ? 136 : 5 + bet % 30));
    Bet(bet::FirstChipStack + 1, 250_m);
    Bet(bet::FirstChipStack + 2, -40_m);
    Bet(bet::PassLine, 3000_m);
    state.Bets.BetWorkingState[31] = WorkingState::CalledOff;
    state.Bets.BetWorkingState[27] = WorkingState::CalledOn;
    const QImage chips = Shot("table_bets");
    // Chips cover each bet's anchor and leave the spots without a bet as they were.
    for (int32_t bet : bets)
        EXPECT_GT(ChangedPixels(empty, chips, AroundAnchor(bet)), 240) << "bet " << bet;
    for (int32_t bet : {2, 9, 20, 26, 32, 36, 42})
        EXPECT_EQ(ChangedPixels(empty, chips, AroundAnchor(bet)), 0) << "bet " << bet;
    // The OFF button is dark and the ON button light; the chip stack below zero shows its amount in red.
    EXPECT_GT(PixelsWhere(chips, OnOffButton(31), IsDark), 100);
    EXPECT_GT(PixelsWhere(chips, OnOffButton(27), IsLight), 120);
    EXPECT_GT(PixelsWhere(chips, NumberLabel(bet::FirstChipStack + 2, -9), IsRed), 30);

    state.Table.HopBetsShown = true;
    table.Picture().LayoutRedrawNeeded = true;
    for (int32_t bet = bet::World; bet <= bet::LastBet; ++bet)
        Bet(bet, Money::Whole(1 + bet % 6));
    const QImage hops = Shot("table_hop_bets");
    for (int32_t bet = bet::World; bet <= bet::LastBet; ++bet)
        EXPECT_GT(ChangedPixels(emptyHops, hops, AroundAnchor(bet)), 240) << "bet " << bet;

    // The amounts stand in white boxes where the chips were: blue, and red below zero.
    state.Table.DisplayBetAmountsOn = true;
    const QImage numbers = Shot("table_bets_as_numbers");
    const QRect passLine = NumberLabel(bet::PassLine, -8);
    EXPECT_GT(PixelsWhere(numbers, passLine, [](const QColor& c) { return c.rgb() == qRgb(255, 255, 255); }),
              150);
    EXPECT_GT(PixelsWhere(numbers, passLine, IsBlue), 50);
    EXPECT_GT(PixelsWhere(numbers, NumberLabel(bet::FirstChipStack + 2, -9), IsRed), 30);
    EXPECT_LT(ChangedPixels(empty, numbers, AroundAnchor(bet::Big6)), 200);  // a number, not a stack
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
    const QImage green = Picture();
    state.Roll.HyperDriveOn = true;
    const QImage hyper = Shot("table_hyper_drive");
    state.Roll.HyperDriveOn = false;
    // The banner's dark letters run across the Come area, where the felt has none.
    const QRect banner(130, 185, 370, 45);
    EXPECT_EQ(PixelsWhere(green, banner, IsDark), 0);
    EXPECT_GT(PixelsWhere(hyper, banner, IsDark), 2000);

    // A blue table with yellow lettering on flat felt.
    state.Settings.TableColor = {0x8C3C14, 0xF0F0F0, 0x40E0FF, 0x40E0FF,
                                 0xFFFFFF, 0x40E0FF, 0x202020, 0xF0F0F0};
    state.Settings.FeltTexture = 0;
    state.Settings.ChipSet = 3;
    table.Picture().BuildChipAndDiceImages(state);
    table.Picture().LayoutRedrawNeeded = true;
    const QImage barTwelve = Picture();
    const QRgb felt = qRgb(0x14, 0x3C, 0x8C);
    for (const QPoint at : {QPoint(300, 230), QPoint(200, 200), QPoint(420, 240), QPoint(150, 300)})
        EXPECT_EQ(barTwelve.pixel(at), felt) << at.x() << "," << at.y();
    const QRect come(240, 195, 95, 30);
    const auto yellow = [](const QColor& c) { return c.rgb() == qRgb(0xFF, 0xE0, 0x40); };
    EXPECT_GT(PixelsWhere(barTwelve, come, yellow), 400);
    EXPECT_EQ(PixelsWhere(green, come, yellow), 0);

    // Bar 2 changes the dice of the three bar spots and nothing else.
    state.Settings.BarNumber = 2;
    table.Picture().LayoutRedrawNeeded = true;
    const QImage barTwo = Picture();
    const QRect barDice[] = {{130, 124, 36, 18}, {99, 220, 19, 36}, {385, 320, 37, 18}};
    int changedAtTheBars = 0;
    for (const QRect& dice : barDice) {
        const int changed = ChangedPixels(barTwelve, barTwo, dice);
        EXPECT_GT(changed, 0) << dice.x() << "," << dice.y();
        changedAtTheBars += changed;
    }
    EXPECT_EQ(ChangedPixels(barTwelve, barTwo, barTwo.rect()), changedAtTheBars);

    // The recorder playing back shows its button on the felt beside the layout.
    state.Dice.RecorderMode = RecorderModeValue::Playback;
    table.Picture().LayoutRedrawNeeded = true;
    const QImage blue = Shot("table_theme_blue");
    const QRect recorderButton(452, 376, 52, 24);
    const auto notFelt = [&](const QColor& c) { return c.rgb() != felt; };
    EXPECT_EQ(PixelsWhere(barTwo, recorderButton, notFelt), 0);
    EXPECT_GT(PixelsWhere(blue, recorderButton, notFelt), 1000);

    // A red table on a textured felt, with another chip set.
    state.Settings.TableColor = {0x1E1E8C, 0xD0E8F0, 0x90D0FF, 0x000000,
                                 0xFFFFFF, 0xFFFFFF, 0xE0E0E0, 0x101010};
    state.Settings.FeltTexture = 3;
    state.Settings.ChipSet = 6;
    table.Picture().BuildChipAndDiceImages(state);
    table.Picture().LayoutRedrawNeeded = true;
    const QImage red = Shot("table_theme_red");
    const QRect feltArea(140, 190, 90, 40);
    const int reddish = PixelsWhere(
        red, feltArea, [](const QColor& c) { return c.red() > 100 && c.green() < 60 && c.blue() < 60; });
    EXPECT_EQ(reddish, feltArea.width() * feltArea.height());
    EXPECT_LT(
        PixelsWhere(red, feltArea, [&](const QColor& c) { return c.rgb() == red.pixel(feltArea.topLeft()); }),
        reddish);                                                       // the texture shows
    EXPECT_GT(ChangedPixels(blue, red, QRect(3, 232, 26, 130)), 1000);  // the chips of the rack
}

}  // namespace
}  // namespace rv
