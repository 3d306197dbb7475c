/*
 * Checks the texts and signs of the two sets of advantage cells for a row. The figures come from
 * FigureAdvantage with fair dice, or are built by hand, and go into the two cell functions
 * together with the rolls per hour. Signs are checked apart from Texts, which keeps just the
 * wording.
 */
#include "payoffs/advantage_columns.h"

#include <gtest/gtest.h>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "support/recording_ports.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

std::vector<std::string> Texts(const AdvantageCells& cells) {
    std::vector<std::string> texts;
    for (const AdvantageCell& cell : cells)
        texts.push_back(cell.Text);
    return texts;
}

// Uses the test game's own payoffs and settings. The Failed flag is dropped here, so a failed
// calculation would reach the caller as zero figures.
AdvantageFigures FairFigures(testing::TestGame& t, int32_t bet) {
    return FigureAdvantage(t.Game.Session.Errors, bet, t.Game.State.Payoffs, t.Game.State.Settings,
                           FairDiceOdds())
        .Figures;
}

TEST(AdvantageColumns, BothColumnSetsOfARow) {
    testing::TestGame t;
    const Money perHour = 120_m;
    const AdvantageFigures place6 = FairFigures(t, bet::FirstPlace + 2);
    EXPECT_EQ(Texts(AdvantageDefaultCells(place6, perHour)),
              (std::vector<std::string>{"-0.46", "59.64", "-1.52", "107.88", "-55.56"}));
    EXPECT_EQ(AdvantageDefaultCells(place6, perHour)[0].Sign, FigureSign::Negative);
    EXPECT_EQ(AdvantageDefaultCells(place6, perHour)[1].Sign, FigureSign::Positive);
    // 3.27 rolls per decision give 1 / 3.27 = 0.31 decisions per roll, 120 / 3.27 = 36.70 per
    // hour, 0.61 per minute and 98.1 seconds per decision.
    EXPECT_EQ(Texts(AdvantageMiscCells(place6, perHour)),
              (std::vector<std::string>{"3.27", "0.31", "36.70", "0.61", "0:01:38.1"}));

    const AdvantageCells oneRoll = AdvantageMiscCells({.RollsPerDecision = 1}, perHour);
    EXPECT_EQ(Texts(oneRoll), (std::vector<std::string>{"1.00", "1.00", "120.00", "2.00", "0:00:30.0"}));
    EXPECT_EQ(oneRoll[4].Sign, FigureSign::Positive);

    // A fair odds bet: no edge, shown black.
    const AdvantageCells odds = AdvantageDefaultCells(FairFigures(t, bet::FirstComeOdds), perHour);
    EXPECT_EQ(odds[0].Text, "0.00");
    EXPECT_EQ(odds[0].Sign, FigureSign::Zero);
    EXPECT_EQ(odds[2].Sign, FigureSign::Zero);
    // The second cell is the standard deviation, which stays above zero when the edge vanishes.
    EXPECT_EQ(odds[1].Sign, FigureSign::Positive);

    // No decision possible: the rates read 0.00 and the time 0:00:00.0, in black.
    const AdvantageCells none = AdvantageMiscCells({}, perHour);
    EXPECT_EQ(Texts(none), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0:00:00.0"}));
    EXPECT_EQ(none[0].Sign, FigureSign::Zero);
}

}  // namespace
}  // namespace rv
