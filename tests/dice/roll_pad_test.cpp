/*
 * Checks the path from stored option bits to a pick on the roll pad. ReadRollPadOptions turns the
 * bits into choices, and LayOutPad turns choices and sizes into a PadLayout. HitTestPad then maps
 * a point to a total, a pair of dice or one die's face, while PadCells lists the cells with their
 * text and marks. Several tests feed one layout to both, so that what a cell shows and what a
 * click on it gives cannot drift apart. Dice drawn for a total, colours and counter text are
 * checked on their own. No state is shared between tests.
 */
#include "dice/roll_pad.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace rv {
namespace {

// A cell's centre in a layout.
PadPick At(const PadLayout& layout, int column, int row) {
    // Columns count from x = 0 and rows from PadTop. Neither is checked against the pad, so tests
    // can pass a column past the last one to probe outside it.
    return HitTestPad(layout, column * layout.CellWidth + layout.CellWidth / 2,
                      layout.PadTop + row * layout.CellHeight + layout.CellHeight / 2);
}

RollPadChoices Mode(PadDisplayMode mode) {
    return {.Mode = mode};
}

TEST(RollPadOptions, StoredBitsChooseDisplayAndOptions) {
    struct Case {
        int32_t Stored;
        PadDisplayMode Mode;
        bool Counter, HyperDrive, Random;
    };
    // 48 is 16 + 32, counter and Hyper-Drive with no display bit, which reads as Triangle. In 1 +
    // 8 + 64 two display bits are set, and 1 wins over 8.
    for (const Case& c : {Case{4, PadDisplayMode::Box, false, false, false},
                          Case{48, PadDisplayMode::Triangle, true, true, false},
                          Case{1 + 8 + 64, PadDisplayMode::StandardNumbers, false, false, true},
                          Case{8 + 16, PadDisplayMode::Faces, true, false, false}}) {
        const RollPadChoices read = ReadRollPadOptions(c.Stored);
        EXPECT_EQ(read.Mode, c.Mode) << c.Stored;
        EXPECT_EQ(read.CounterOn, c.Counter) << c.Stored;
        EXPECT_EQ(read.HyperDriveButtonOn, c.HyperDrive) << c.Stored;
        EXPECT_EQ(read.RandomButtonOn, c.Random) << c.Stored;
    }
    // The round trip is not the identity: the implied Triangle is written out as its own bit 2, so
    // 48 comes back as 50.
    EXPECT_EQ(WriteRollPadOptions(ReadRollPadOptions(48)), 2 + 16 + 32);
    // A scheme number outside the known ones, above or below, falls back to 0.
    EXPECT_EQ(ValidRollPadColors(3), 0);
    EXPECT_EQ(ValidRollPadColors(-1), 0);
    EXPECT_EQ(ValidRollPadColors(2), 2);
}

TEST(RollPadLayout, ButtonsAndCounterTakeRowsAboveTheCells) {
    const RollPadChoices all{
        .Mode = PadDisplayMode::Box, .CounterOn = true, .HyperDriveButtonOn = true, .RandomButtonOn = true};
    // Cell sizes come from the last two arguments: 120 / 6 columns is 20 wide. Of the 94 pixels of
    // height 14 go to the counter, and the other 80 are shared by two button rows and six dice
    // rows, 10 each. The cells therefore start at 14 + 10 + 10 = 34.
    const PadLayout layout = LayOutPad(all, 132, 90, 120, 14 + 8 * 10);
    EXPECT_EQ(layout.CellHeight, 10);
    EXPECT_EQ(layout.CellWidth, 20);
    EXPECT_EQ(layout.HyperDriveTop, 14);
    EXPECT_EQ(layout.RandomTop, 24);
    EXPECT_EQ(layout.PadTop, 34);
    // A window with no room below the counter keeps cells one pixel high.
    EXPECT_EQ(LayOutPad(all, 50, 20, 40, 10).CellHeight, 1);
}

TEST(RollPadLayout, OrientationFollowsTheWindowShape) {
    EXPECT_EQ(LayOutPad(Mode(PadDisplayMode::StandardNumbers), 300, 100, 300, 100).Orientation,
              PadOrientation::Wide);
    EXPECT_EQ(LayOutPad(Mode(PadDisplayMode::StandardNumbers), 100, 300, 100, 300).Orientation,
              PadOrientation::Tall);
    EXPECT_EQ(LayOutPad(Mode(PadDisplayMode::StandardNumbers), 150, 100, 150, 100).Orientation,
              PadOrientation::Block);
    // The same 150 by 100 window gives Block for standard numbers, so the mode matters as well as
    // the shape.
    EXPECT_EQ(LayOutPad(Mode(PadDisplayMode::Triangle), 150, 100, 150, 100).Orientation,
              PadOrientation::Tall);
    EXPECT_EQ(LayOutPad(Mode(PadDisplayMode::Faces), 150, 100, 150, 100).Orientation, PadOrientation::Wide);
    // A square counts as Tall for faces; Wide needs more width than height.
    EXPECT_EQ(LayOutPad(Mode(PadDisplayMode::Faces), 100, 100, 100, 100).Orientation, PadOrientation::Tall);
}

TEST(RollPadHitTest, StandardNumbersGiveTotalsInEveryOrientation) {
    // Eleven totals share 330 pixels, so cells are 30 long in the wide and tall layouts. The block
    // has 5 columns and 3 rows of 30 by 30, with 7 alone in the middle row.
    const PadLayout wide = LayOutPad(Mode(PadDisplayMode::StandardNumbers), 330, 60, 330, 60);
    const PadLayout tall = LayOutPad(Mode(PadDisplayMode::StandardNumbers), 60, 330, 60, 330);
    const PadLayout block = LayOutPad(Mode(PadDisplayMode::StandardNumbers), 150, 90, 150, 90);
    for (int total = 2; total <= 12; ++total) {
        EXPECT_EQ(At(wide, total - 2, 0).Total, total);
        EXPECT_EQ(At(tall, 0, total - 2).Total, total);
    }
    EXPECT_EQ(At(block, 0, 0).Total, 2);
    EXPECT_EQ(At(block, 4, 0).Total, 6);
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(At(block, column, 1).Total, 7) << "anywhere across the middle row";
    EXPECT_EQ(At(block, 0, 2).Total, 8);
    EXPECT_EQ(At(block, 4, 2).Total, 12);
    // Column 5 is probed at x = 165, past the block's 150 pixels, and must not wrap into the next
    // row.
    EXPECT_EQ(At(block, 5, 0).What, PadPick::Kind::Nothing);
    EXPECT_EQ(At(wide, 11, 0).What, PadPick::Kind::Nothing);
}

TEST(RollPadHitTest, DiceOfATotalCoverItsCombinationsEvenly) {
    // Totals 2 and 12 have one combination, so the fraction makes no difference, even near its
    // ends.
    EXPECT_EQ(DiceOfTotal(2, 0.99), (DiceRoll{1, 1}));
    EXPECT_EQ(DiceOfTotal(12, 0.0), (DiceRoll{6, 6}));
    for (int total = 3; total <= 11; ++total) {
        std::map<int, int> firstDice;
        // The number of ordered combinations: 4 gives 3 (1-3, 2-2, 3-1), and 9 gives 13 - 9 = 4.
        const int ways = total <= 7 ? total - 1 : 13 - total;
        for (int i = 0; i < ways * 100; ++i) {
            // The half step keeps fractions inside 0 to 1 and off the borders between
            // combinations, where rounding could move a draw to the neighbour and spoil the exact
            // count of 100.
            const DiceRoll dice = DiceOfTotal(total, (i + 0.5) / (ways * 100));
            ASSERT_EQ(dice.Die1 + dice.Die2, total);
            ASSERT_TRUE(dice.Die1 >= 1 && dice.Die1 <= 6 && dice.Die2 >= 1 && dice.Die2 <= 6);
            ++firstDice[dice.Die1];
        }
        // The total fixes the second die, so distinct first dice are distinct combinations.
        EXPECT_EQ(static_cast<int>(firstDice.size()), ways) << total;
        for (const auto& [die, count] : firstDice)
            EXPECT_EQ(count, 100) << total << " first die " << die;
    }
}

TEST(RollPadHitTest, EveryCombinationCellGivesItsOwnDice) {
    for (const auto& [width, height] : {std::pair{330, 120}, std::pair{120, 330}, std::pair{120, 120}}) {
        for (PadDisplayMode mode : {PadDisplayMode::Triangle, PadDisplayMode::Box}) {
            const PadLayout layout = LayOutPad(Mode(mode), width, height, width, height);
            std::set<std::pair<int, int>> seen;
            for (const PadCell& cell : PadCells(layout, {3, 4}, 0, 0)) {
                const PadPick pick =
                    HitTestPad(layout, cell.Left + cell.Width / 2, cell.Top + cell.Height / 2);
                ASSERT_EQ(pick.What, PadPick::Kind::Dice);
                EXPECT_EQ(cell.Text, std::to_string(pick.Dice.Die1) + "-" + std::to_string(pick.Dice.Die2));
                // Order counts: after a roll of 3-4 the cell 4-3 stays unmarked.
                EXPECT_EQ(cell.Marked, (pick.Dice == DiceRoll{3, 4}));
                seen.insert({pick.Dice.Die1, pick.Dice.Die2});
            }
            // The set drops duplicates, so 36 means that no ordered pair is missing.
            EXPECT_EQ(seen.size(), 36u);
        }
    }
}

TEST(RollPadHitTest, TriangleLinesAndTheEmptyPlacesBesideThem) {
    const PadLayout tall = LayOutPad(Mode(PadDisplayMode::Triangle), 120, 330, 120, 330);
    // The line of 8 is the seventh row; its k-th cell holds 7 - k and k + 1.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(At(tall, k - 1, 6).Dice, (DiceRoll{7 - k, k + 1}));
    // Column 1 lies inside the 120 pixel width, but the line of 2 has only one cell; being within
    // the pad is not enough for a hit.
    EXPECT_EQ(At(tall, 1, 0).What, PadPick::Kind::Nothing) << "beside 1-1";
    EXPECT_EQ(At(tall, 5, 6).What, PadPick::Kind::Nothing) << "after the line of 8";
    const PadLayout wide = LayOutPad(Mode(PadDisplayMode::Triangle), 330, 120, 330, 120);
    // Lying wide, the column is the total less 2 and the first die falls down the column: 7 runs
    // from 6-1 in row 0 to 1-6 in row 5.
    EXPECT_EQ(At(wide, 5, 5).Dice, (DiceRoll{1, 6}));
    EXPECT_EQ(At(wide, 10, 0).Dice, (DiceRoll{6, 6}));
    EXPECT_EQ(At(wide, 10, 1).What, PadPick::Kind::Nothing);
}

TEST(RollPadHitTest, FacesInBothOrientationsAndTheirMarks) {
    const PadLayout wide = LayOutPad(Mode(PadDisplayMode::Faces), 180, 60, 180, 60);
    const PadLayout tall = LayOutPad(Mode(PadDisplayMode::Faces), 60, 180, 60, 180);
    // Wide puts the dice in rows and the faces in columns, both counted from 0 here: row 1, column
    // 2 is die 2, face 3. Tall swaps the two.
    EXPECT_EQ(At(wide, 2, 1).Die, 2);
    EXPECT_EQ(At(wide, 2, 1).Face, 3);
    EXPECT_EQ(At(tall, 0, 4).Die, 1);
    EXPECT_EQ(At(tall, 0, 4).Face, 5);
    EXPECT_EQ(At(tall, 2, 0).What, PadPick::Kind::Nothing);
    // With a face picked only picked faces are marked; otherwise the last roll's faces.
    int marked = 0;
    // The last two arguments are the picked face of die 1 and of die 2, 0 meaning none. A wrong
    // mark adds 100, so it cannot pass for the single right one.
    for (const PadCell& cell : PadCells(wide, {2, 5}, 0, 4))
        marked += cell.Marked ? (cell.Die == 2 && cell.Face == 4 ? 1 : 100) : 0;
    EXPECT_EQ(marked, 1);
    marked = 0;
    for (const PadCell& cell : PadCells(wide, {2, 5}, 0, 0))
        marked += cell.Marked ? cell.Die * 10 + cell.Face : 0;
    // Die 1 showing 2 adds 12 and die 2 showing 5 adds 25.
    EXPECT_EQ(marked, 12 + 25);
}

TEST(RollPadHitTest, CounterStripAndVanishedCellsAreIgnored) {
    const RollPadChoices counted{.Mode = PadDisplayMode::Box, .CounterOn = true};
    // The point at y = 5 is within the 14 pixel counter strip, above the first cell.
    EXPECT_EQ(HitTestPad(LayOutPad(counted, 132, 90, 120, 90), 5, 5).What, PadPick::Kind::Nothing);
    // A window so small that its cells are 0 pixels wide must not divide by zero.
    const PadLayout tiny = LayOutPad(Mode(PadDisplayMode::StandardNumbers), 10, 3, 4, 3);
    // Guards the check below: if the cells had any width, the zero case would go untested.
    ASSERT_EQ(tiny.CellWidth, 0);
    EXPECT_EQ(HitTestPad(tiny, 1, 1).What, PadPick::Kind::Nothing);
}

TEST(RollPadColors, SchemesByTotalAndByFace) {
    PadCell seven;
    seven.Total = 7;
    PadCell nine;
    nine.Total = 9;
    PadCell secondFace5;
    secondFace5.Die = 2;
    secondFace5.Face = 5;
    // The scheme number comes first. Box cells are coloured by total and Faces cells by face, so
    // only the field that the mode reads is set in these cells.
    EXPECT_EQ(PadCellColor(0, PadDisplayMode::Box, seven), (PadRgb{255, 0, 0}));
    EXPECT_EQ(PadCellColor(0, PadDisplayMode::Box, nine), (PadRgb{64, 64, 255}));
    EXPECT_EQ(PadCellColor(0, PadDisplayMode::Faces, secondFace5), (PadRgb{0, 255, 255}));
    EXPECT_EQ(PadCellColor(1, PadDisplayMode::Box, nine), (PadRgb{255, 0, 0}));
    EXPECT_EQ(PadCellColor(1, PadDisplayMode::Faces, secondFace5), (PadRgb{255, 0, 0}));
    EXPECT_EQ(PadCellColor(2, PadDisplayMode::Faces, secondFace5), (PadRgb{192, 192, 192}));
    EXPECT_EQ(PadCounterText(0), "0");
    EXPECT_EQ(PadCounterText(1234567), "1,234,567");
}

}  // namespace
}  // namespace rv
