/*
 * Prints the payoff and advantage tables on a recording printer and checks the texts that come
 * out. A test adjusts the fixture's game, calls PrintPayoffsOrAdvantage for one tab, then picks
 * rows out of the recording by their first text. The recording is one flat list, so a row is put
 * together again from texts sharing a page and a height. It also keeps growing from one printout
 * to the next, so a test that prints twice clears it in between.
 */
#include "printouts/payoff_printout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/configure_checks.h"
#include "game/settlement_input_setters.h"
#include "support/recording_ports.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

using Printed = testing::RecordingPorts::PrintedText;

struct PayoffPrintout : ::testing::Test {
    testing::TestGame t;
    GameState& state = t.Game.State;

    // The texts printed on the line of the first text equal to `first`, left to right.
    std::vector<Printed> LineOf(const std::string& first, size_t from = 0) {
        const auto& printed = t.Recorder.Printed;
        for (size_t i = from; i < printed.size(); ++i) {
            if (printed[i].Text != first)
                continue;
            std::vector<Printed> line;
            // The two payoff tables stand side by side, so one line can hold both: four texts from
            // the bet list, then four from the Field, which start at index 4.
            for (const Printed& p : printed)
                if (p.Y == printed[i].Y && p.Page == printed[i].Page)
                    line.push_back(p);
            std::sort(line.begin(), line.end(), [](const Printed& a, const Printed& b) { return a.X < b.X; });
            return line;
        }
        return {};
    }
    bool HasText(const std::string& text) {
        return std::any_of(t.Recorder.Printed.begin(), t.Recorder.Printed.end(),
                           [&](const Printed& p) { return p.Text == text; });
    }
};

TEST_F(PayoffPrintout, PayoffTablesShowRatiosAsTheTabDoes) {
    // A ratio with the flag false is printed as "for", with the wager added to the win: 7 and 1
    // come out as 8 for 1. With the flag true, 7 and 6 stay 7 to 6.
    SetBetPayoff(t.Game, bet::FirstLay, {7_m, false, 1_m});
    SetFieldPayoff(t.Game, 1, {7_m, false, 1_m});
    SetFieldPayoff(t.Game, 2, {7_m, true, 6_m});
    ASSERT_TRUE(PrintPayoffsOrAdvantage(t.Game, TabPayoffs));
    EXPECT_EQ(t.Recorder.Pages, 1);
    EXPECT_EQ(t.Recorder.DocumentsEnded, 1);
    EXPECT_TRUE(HasText("Rolvenna"));
    const auto file = LineOf("Game File:  ");
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[1].Text, "untitled");

    const auto hop = LineOf("Lay 4");
    ASSERT_EQ(hop.size(), 8u);  // the list's first row beside the Field's
    EXPECT_EQ(hop[1].Text, " 8");
    EXPECT_EQ(hop[1].Color, 9);
    EXPECT_EQ(hop[2].Text, "for");
    EXPECT_EQ(hop[2].Color, 13);
    EXPECT_EQ(hop[3].Text, " 1");
    const auto two = LineOf("2    (1-1)");
    ASSERT_EQ(two.size(), 8u);
    EXPECT_EQ(two[4].Text, "2    (1-1)");
    EXPECT_EQ(two[5].Text, "8");
    EXPECT_EQ(two[6].Text, "for");
    EXPECT_EQ(two[7].Text, "1");
    const auto three = LineOf("3    (1-2) (2-1)");
    EXPECT_EQ(three[5].Text, "7");
    EXPECT_EQ(three[6].Text, "to");
    EXPECT_EQ(three[7].Text, "6");
    // The first rows of both tables stand clear of the rule under the headings.
    EXPECT_GT(t.Recorder.RoomBelowRule(hop[0]), 0);
    EXPECT_GT(t.Recorder.RoomBelowRule(two[4]), 0);
    EXPECT_EQ(LineOf("Passline/Come (c.o.)").size(), 4u);
    EXPECT_EQ(LineOf("Hop 5-5").size(), 4u);
    // The match is on the whole text, so the caption ending in "(c.o.)" does not count here.
    EXPECT_TRUE(LineOf("Passline/Come").empty());
}

TEST_F(PayoffPrintout, AdvantageTableNamesItsDiceAndRate) {
    state.Settings.RollsPerHour = 120_m;
    state.Settings.PrintPositiveColor = state.Settings.PrintNegativeColor = state.Settings.PrintForColor = 0;
    ASSERT_TRUE(PrintPayoffsOrAdvantage(t.Game, TabAdvantage));
    EXPECT_EQ(t.Recorder.Pages, 1);
    EXPECT_TRUE(HasText("Figured using true probabilities"));
    EXPECT_TRUE(HasText("Sim roll rate/hour:  120.0"));
    EXPECT_TRUE(HasText("These columns given in percent"));
    for (const Printed& p : t.Recorder.Printed)
        EXPECT_EQ(p.Color, 0) << p.Text;
    const auto place6 = LineOf("Place 6");
    ASSERT_EQ(place6.size(), 11u);
    // Place 6 wins 7/6 on 5 combinations and loses 1 on 6: (5.8333 - 6) / 36 is -0.46 percent a
    // roll, and 120 rolls make -55.56.
    EXPECT_EQ(place6[1].Text, "-0.46");
    EXPECT_EQ(place6[5].Text, "-55.56");
    EXPECT_EQ(place6[6].Text, "3.27");
    // A decision takes 36 / 11 = 3.27 rolls of 30 seconds each, 98.18 seconds; the tenths are cut
    // off.
    EXPECT_EQ(place6[10].Text, "0:01:38.1");
    EXPECT_EQ(LineOf("Hop 5-5").size(), 11u);
    EXPECT_GT(t.Recorder.RoomBelowRule(LineOf("Lay 4")[0]), 0);

    t.Recorder.Printed.clear();
    state.Dice.UseProbabilityMatrix = true;
    state.Settings.RollsPerHour = 37.5_m;
    ASSERT_TRUE(PrintPayoffsOrAdvantage(t.Game, TabAdvantage));
    EXPECT_TRUE(HasText("Probability File:  untitled"));
    EXPECT_TRUE(HasText("Sim roll rate/hour:  37.5"));
}

TEST_F(PayoffPrintout, DecliningPrintsNothing) {
    t.Recorder.Answer(2);  // No
    EXPECT_FALSE(PrintPayoffsOrAdvantage(t.Game, TabPayoffs));
    // Not even an empty document may be started.
    EXPECT_TRUE(t.Recorder.Documents.empty());
    EXPECT_TRUE(t.Recorder.Printed.empty());
}

}  // namespace
}  // namespace rv
