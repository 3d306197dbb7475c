#include "vocab/key_navigation.h"

#include <gtest/gtest.h>

#include "vocab/game_state.h"

namespace rv {
namespace {

struct KeyNavigationTest : ::testing::Test {
    GameState State;
    KeyNavigation Navigation;
    int32_t Move(int32_t spot, int32_t key) { return MoveKeyInSpot(State, Navigation, spot, key); }
};

TEST_F(KeyNavigationTest, TheNumberGridMovesByColumnAndRow) {
    struct Case {
        int32_t From, Key, To;
    };
    // Rows from the top: Lay, Don't Come points, their odds, Come odds, Come points, Place.
    const Case cases[] = {
        {1, RightKey, 2},   {2, LeftKey, 1},     {33, UpKey, 21},    {21, UpKey, 27},    {27, UpKey, 15},
        {15, UpKey, 9},     {9, UpKey, 3},       {3, DownKey, 9},    {9, DownKey, 15},   {15, DownKey, 27},
        {27, DownKey, 21},  {21, DownKey, 33},   {6, RightKey, 58},  {12, RightKey, 58}, {18, RightKey, 58},
        {30, RightKey, 61}, {24, RightKey, 61},  {36, RightKey, 61}, {31, LeftKey, 48},  {25, LeftKey, 48},
        {39, RightKey, 34}, {33, EscapeKey, 33}, {33, 'A', 33},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Move(c.From, c.Key), c.To) << c.From << " key " << c.Key;
}

TEST_F(KeyNavigationTest, LeavingTheGridSidewaysIsRememberedForTheWayBack) {
    // Right from Place 10 goes to Craps; Left from Craps returns to Place 10.
    EXPECT_EQ(Move(36, RightKey), 61);
    EXPECT_EQ(Navigation.KeyNavRowStart, 31);
    EXPECT_EQ(Move(61, LeftKey), 36);
    // Left from the first column goes to Don't Come, and Right from there back to that row.
    EXPECT_EQ(Move(13, LeftKey), 48);
    EXPECT_EQ(Navigation.KeyNavRowStart, 13);
    EXPECT_EQ(Move(48, RightKey), 13);
}

TEST_F(KeyNavigationTest, UpAndDownThroughTheLineBetsReturnToTheColumn) {
    // Down from Place 6 goes to Come; Up from Come comes back to Place 6, or Buy 6 with a Buy bet.
    EXPECT_EQ(Move(33, DownKey), 45);
    EXPECT_EQ(Move(45, UpKey), 33);
    State.Bets.BetAmount.Set(39, 30_m);
    EXPECT_EQ(Move(45, UpKey), 39);
    // Up from Lay 8 wraps to Pass Line Odds; Down from there returns to Lay 8.
    EXPECT_EQ(Move(4, UpKey), 44);
    EXPECT_EQ(Navigation.KeyNavPlaceSpot, 34);
    EXPECT_EQ(Move(44, DownKey), 4);
    // Leaving Don't Come up or down makes Don't Come the column.
    EXPECT_EQ(Move(48, UpKey), 44);
    EXPECT_EQ(Move(44, DownKey), 48);
    EXPECT_EQ(Move(48, DownKey), 45);
    EXPECT_EQ(Move(45, UpKey), 48);
}

TEST_F(KeyNavigationTest, TheChipStackStripAndBack) {
    // Left from Pass Line goes to slot 1; Right from slot 1 returns to Pass Line.
    EXPECT_EQ(Move(43, LeftKey), 101);
    EXPECT_EQ(Navigation.KeyNavReturnSpot, 43);
    EXPECT_EQ(Move(101, RightKey), 43);
    // Right from slots 2..4 goes to Don't Come.
    for (const int32_t stack : {102, 103, 104})
        EXPECT_EQ(Move(stack, RightKey), 48);
    // The slots go round.
    EXPECT_EQ(Move(101, UpKey), 102);
    EXPECT_EQ(Move(104, UpKey), 101);
    EXPECT_EQ(Move(101, DownKey), 104);
    EXPECT_EQ(Move(102, DownKey), 101);
    // Left from the strip goes into the proposition area at the height the box came from.
    struct Case {
        int32_t ReturnSpot, Proposition, Hop;
    };
    const Case cases[] = {{43, 63, 78}, {44, 63, 78}, {48, 61, 69}, {50, 56, 80},
                          {51, 60, 75}, {45, 54, 74}, {0, 54, 74}};
    for (const Case& c : cases) {
        Navigation.KeyNavReturnSpot = c.ReturnSpot;
        State.Table.HopBetsShown = false;
        EXPECT_EQ(Move(103, LeftKey), c.Proposition) << c.ReturnSpot;
        State.Table.HopBetsShown = true;
        EXPECT_EQ(Move(103, LeftKey), c.Hop) << c.ReturnSpot;
    }
    // Right from slot 1 before any visit goes to Come.
    Navigation.KeyNavReturnSpot = 0;
    EXPECT_EQ(Move(101, RightKey), 45);
    // A stack in no slot moves only to the left.
    EXPECT_EQ(Move(150, UpKey), 150);
    EXPECT_EQ(Move(150, RightKey), 150);
    EXPECT_EQ(Move(150, LeftKey), 74);
}

TEST_F(KeyNavigationTest, EveryOtherSpotMovesAsItsTableSays) {
    struct Case {
        int32_t From, Left, Up, Right, Down;
    };
    // Without a point and without the hop grid; the strip is entered at slot 1 (101), 2 or 3.
    const Case cases[] = {
        {43, 101, 46, 62, 44}, {46, 47, 49, 59, 43},  {47, 51, 49, 46, 43},  {49, 50, 45, 57, 46},
        {50, 101, 45, 49, 51}, {51, 101, 50, 47, 46}, {52, 45, 61, 53, 55},  {53, 52, 61, 101, 54},
        {54, 55, 53, 101, 56}, {55, 45, 52, 54, 57},  {56, 57, 54, 101, 60}, {57, 49, 55, 56, 59},
        {58, 6, 63, 103, 61},  {59, 46, 57, 60, 63},  {60, 59, 56, 101, 63}, {61, 6, 58, 102, 52},
        {62, 43, 62, 63, 62},  {63, 62, 59, 101, 58}, {64, 62, 82, 78, 65},  {65, 6, 64, 66, 67},
        {66, 65, 78, 103, 69}, {67, 6, 65, 69, 71},   {68, 45, 71, 73, 72},  {69, 67, 66, 102, 76},
        {70, 72, 73, 101, 74}, {71, 6, 67, 76, 68},   {72, 45, 68, 70, 79},  {73, 68, 76, 101, 70},
        {74, 79, 70, 101, 77}, {75, 82, 80, 101, 78}, {76, 71, 69, 102, 73}, {77, 81, 74, 101, 80},
        {78, 64, 75, 101, 66}, {79, 45, 72, 74, 81},  {80, 83, 77, 101, 75}, {81, 49, 79, 77, 83},
        {82, 46, 83, 75, 64},  {83, 49, 81, 80, 82},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Move(c.From, LeftKey), c.Left) << c.From;
        EXPECT_EQ(Move(c.From, UpKey), c.Up) << c.From;
        EXPECT_EQ(Move(c.From, RightKey), c.Right) << c.From;
        EXPECT_EQ(Move(c.From, DownKey), c.Down) << c.From;
    }
    // With a point the Don't Pass moves land on its odds.
    State.Roll.Point = 6;
    EXPECT_EQ(Move(43, UpKey), 47);
    EXPECT_EQ(Move(49, DownKey), 47);
    EXPECT_EQ(Move(51, DownKey), 47);
    // With the hop grid the bracketed moves apply.
    State.Table.HopBetsShown = true;
    EXPECT_EQ(Move(45, RightKey), 79);
    EXPECT_EQ(Move(46, RightKey), 82);
    EXPECT_EQ(Move(49, RightKey), 83);
    EXPECT_EQ(Move(62, RightKey), 64);
    EXPECT_EQ(Move(6, RightKey), 65);
    EXPECT_EQ(Move(30, RightKey), 67);
    EXPECT_EQ(Move(36, RightKey), 71);
}

TEST_F(KeyNavigationTest, EnteringTheStripRemembersWhereFrom) {
    EXPECT_EQ(Move(58, RightKey), 103);
    EXPECT_EQ(Navigation.KeyNavReturnSpot, 48);
    EXPECT_EQ(Move(60, RightKey), 101);
    EXPECT_EQ(Navigation.KeyNavReturnSpot, 51);
    EXPECT_EQ(Move(101, LeftKey), 60);
}

}  // namespace
}  // namespace rv
