/*
 * Checks what FigureRollFrequencies reports for one outcome code: how often it came, its share,
 * the rolls since, the average gap and the gap histogram. CountRoll, or RollDice on a whole game,
 * fills the RollCounters first, and the figures are then worked out from them, so they are taken
 * anew after more rolls. A gap counts the rolls from one occurrence to the next, the later one
 * included, and the first gap runs from the start of the game.
 */
#include "stats/roll_frequencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "commands/roll_dice.h"
#include "support/recording_ports.h"
#include "support/seeded_game.h"

namespace rv {
namespace {

TEST(RollFrequencies, TheListOffersEachCodeOnce) {
    const auto entries = RollFreqsEntries();
    std::set<int32_t> codes;
    for (const RollFreqsEntry& entry : entries)
        codes.insert(entry.Code);
    // 88 different codes with 2 as the lowest and 89 as the highest leave no hole in between, so
    // codes 0, 1 and 90 are not on offer.
    EXPECT_EQ(codes.size(), 88u);
    EXPECT_EQ(*codes.begin(), 2);
    EXPECT_EQ(*codes.rbegin(), 89);
    struct Case {
        int32_t Index;
        const char* Text;
        int32_t Code;
    };
    for (const Case& c : {Case{0, "Number 2 (1-1)", 2}, Case{33, "Any 7", 7}, Case{64, "Numbers 2,3,12", 20},
                          Case{58, "Numbers 2,3,4,9,10,11,12", 21}, Case{87, "Die 2, face 6", 89},
                          Case{17, "Number 6 (5-1)", 34}}) {
        EXPECT_EQ(entries[static_cast<size_t>(c.Index)].Text, c.Text);
        EXPECT_EQ(entries[static_cast<size_t>(c.Index)].Code, c.Code);
    }
    // A choice outside the list, as only a damaged game file holds, is the first entry.
    EXPECT_EQ(EffectiveRollFreqsChoice(88), 0);
    EXPECT_EQ(EffectiveRollFreqsChoice(-1), 0);
    // Index 87 is the last valid choice, so 87 and 88 pin both sides of the upper limit.
    EXPECT_EQ(EffectiveRollFreqsChoice(87), 87);
}

TEST(RollFrequencies, BeforeTheFirstRollAndTenRollsWithOneSeven) {
    RollCounters counters;
    RollFrequencyFigures figures = FigureRollFrequencies(counters, 7);
    // With no rolls, share and average would both divide by zero. They read a bare "0", whereas
    // real figures carry two decimals, as in "10.00" below.
    EXPECT_EQ(figures.TotalRolls, 0);
    EXPECT_EQ(figures.ActualPercentText(), "0");
    EXPECT_EQ(figures.AverageText(), "0");
    EXPECT_EQ(std::count(figures.GapCounts.begin(), figures.GapCounts.end(), 0), LongestGap + 1);

    // Only roll 3 is a seven (3-4); the others are 2-2. That makes 1 of 10 rolls, 10 - 3 = 7 rolls
    // since, and a single gap of 3 counted from the start.
    for (int roll = 1; roll <= 10; ++roll)
        CountRoll(counters, roll == 3 ? 3 : 2, roll == 3 ? 4 : 2, 0);
    figures = FigureRollFrequencies(counters, 7);
    EXPECT_EQ(figures.SelectionRolls, 1);
    EXPECT_EQ(figures.ActualPercentText(), "10.00");
    EXPECT_EQ(figures.RollsSince, 7);
    EXPECT_EQ(figures.AverageText(), "3.00");
    EXPECT_EQ(figures.GapCounts[3], 1);
}

TEST(RollFrequencies, LongGapsCountInTheLastCellAndInTheAverage) {
    RollCounters counters;
    // Gaps of 1, 1 and 3, then one of 250: (1 + 1 + 3 + 250) / 4.
    const int gaps[] = {1, 1, 3, 250};
    for (int gap : gaps) {
        // The filler rolls stop one short because the 6-6 itself belongs to the gap: a gap of 250
        // is 249 rolls of 2-2 and then the 6-6.
        for (int roll = 1; roll < gap; ++roll)
            CountRoll(counters, 2, 2, 0);
        CountRoll(counters, 6, 6, 0);
    }
    const RollFrequencyFigures figures = FigureRollFrequencies(counters, 12);
    EXPECT_EQ(figures.GapCounts[1], 2);
    EXPECT_EQ(figures.GapCounts[3], 1);
    EXPECT_EQ(figures.GapCounts[LongestGap], 1);
    // The last cell holds only the number of long gaps, so the average needs their true lengths.
    // Taking 250 as 200 would give 205 / 4 = 51.25.
    EXPECT_EQ(figures.AverageText(), "63.75");
    // Gap 26 heads the second column, gap 200 ends the eighth.
    EXPECT_EQ(GapColumn(26), 1);
    // Columns and rows count from 0 with 25 gaps to a column: gap 26 is (26 - 1) / 25 = 1,
    // remainder 0, and gap 200 is 199 / 25 = 7, remainder 24.
    EXPECT_EQ(GapRow(26), 0);
    EXPECT_EQ(GapColumn(200), 7);
    EXPECT_EQ(GapRow(200), 24);
}

// A seeded game: the histogram and the average of every outcome agree with the gaps between its
// occurrences as the dice came.
TEST(RollFrequencies, TheGapHistogramOfASeededGame) {
    testing::TestGame t;
    GameState& state = t.Game.State;
    testing::PlaySeededDice(state, 1999);
    constexpr int Rolls = 6000;
    std::vector<std::array<int32_t, LongestGap + 1>> expected(RollEventCount);
    // 0 stands for the moment before roll 1, so a code that first comes on roll 3 has a gap of 3.
    std::vector<int> last(RollEventCount, 0);
    std::vector<double> sum(RollEventCount, 0);
    for (int roll = 1; roll <= Rolls; ++roll) {
        RollDice(t.Game);
        const RollEventCodes& codes = RollEventCodesOf(state.Dice.Die1, state.Dice.Die2);
        for (int32_t i = 0; i < codes.Count; ++i) {
            const int code = codes.Codes[static_cast<size_t>(i)];
            const int gap = roll - last[static_cast<size_t>(code)];
            // The cell is capped at LongestGap, but the sum below takes the uncapped gap, as the
            // average must.
            ++expected[static_cast<size_t>(code)][static_cast<size_t>(std::min(gap, LongestGap))];
            sum[static_cast<size_t>(code)] += gap;
            last[static_cast<size_t>(code)] = roll;
        }
    }
    int longGaps = 0;
    for (const RollFreqsEntry& entry : RollFreqsEntries()) {
        const RollFrequencyFigures figures = FigureRollFrequencies(state.Counters, entry.Code);
        const auto& gaps = expected[static_cast<size_t>(entry.Code)];
        int occurrences = 0;
        // Starts at 1, since two occurrences are at least one roll apart. In the counters, entry 0
        // holds the sum of the long gaps and is no histogram cell.
        for (int32_t gap = 1; gap <= LongestGap; ++gap) {
            EXPECT_EQ(figures.GapCounts[static_cast<size_t>(gap)], gaps[static_cast<size_t>(gap)])
                << entry.Text << " gap " << gap;
            occurrences += gaps[static_cast<size_t>(gap)];
        }
        longGaps += gaps[LongestGap];
        EXPECT_EQ(figures.SelectionRolls, occurrences) << entry.Text;
        EXPECT_EQ(figures.RollsSince, Rolls - last[static_cast<size_t>(entry.Code)]) << entry.Text;
        // Dividing by occurrences relies on each listed code having come at least once, so the run
        // must stay long enough for the rarest combinations.
        EXPECT_NEAR(figures.AverageGap, sum[static_cast<size_t>(entry.Code)] / occurrences, 1e-9)
            << entry.Text;
    }
    EXPECT_GT(longGaps, 0);  // the run is long enough to fill the last cell
}

}  // namespace
}  // namespace rv
