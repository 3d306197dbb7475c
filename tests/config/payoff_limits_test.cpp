#include "config/payoff_limits.h"

#include <gtest/gtest.h>

#include "bets/bet_numbers.h"
#include "game/game_state.h"

namespace rv {
namespace {

TEST(ConfigurePayoffList, SeventyFiveBetsWithoutTheLineBetsFieldAndSplitPropositions) {
    const auto rows = PayoffListBetRows();
    EXPECT_EQ(rows[1], 1);
    EXPECT_EQ(rows[42], 42);
    EXPECT_EQ(rows[43], 45);
    EXPECT_EQ(rows[44], 48);
    EXPECT_EQ(rows[45], 50);
    EXPECT_EQ(rows[PayoffListRows], 83);
    for (int r = 1; r <= PayoffListRows; ++r)
        for (int left : {43, 44, 46, 47, 49, 62, 63, 64})
            EXPECT_NE(rows[r], left);
}

struct PayoffCase {
    const char* Name;
    void (*Spoil)(GameState&);
    int32_t TopRow, X, Y;
    const char* Title;
    std::string Text;
};

TEST(ConfigurePayoffChecks, TheFirstBadPayoffIsShownOnItsCell) {
    const GameState named;
    const std::string place6 = named.Bets.BetName[33];
    const PayoffCase cases[] = {
        {"Come bet", [](GameState& s) { s.Payoffs.BetPayoff[bet::Come].Win = Money(); }, 43, 142, 25,
         "Payoff ratio error", "The payoff on Passline/Come (c.o.) must be a positive amount."},
        {"Don't Come 10", [](GameState& s) { s.Payoffs.BetPayoff[12].Win = -1_m; }, 12, 142, 25,
         "Payoff ratio error", "The payoff on DP/DC 10 must be a positive amount."},
        {"Place 6", [](GameState& s) { s.Payoffs.BetPayoff[33].Win = Money(); }, 33, 142, 25,
         "Payoff ratio error", "The payoff on " + place6 + " must be a positive amount."},
        // Row 70 lies beyond the last first-visible row: the list ends at 55, the row 15 below it.
        {"row 70", [](GameState& s) { s.Payoffs.BetPayoff[PayoffListBetRows()[70]].Win = Money(); }, 55, 142,
         250, "Payoff ratio error", ""},
        {"Field loses too much",
         [](GameState& s) {
             s.Payoffs.FieldPayoff[4].Win = -2_m;
             s.Payoffs.FieldPayoff[4].Wager = 1_m;
         },
         0, 444, 70, "Payoff ratio error",
         "The loss on any Field payoff cannot \rexceed the amount wagered."},
        {"Field all pushes",
         [](GameState& s) {
             for (int k = 1; k <= FieldCombinations; ++k)
                 s.Payoffs.FieldPayoff[k].Win = Money();
         },
         0, 444, 25, "Payoff error", "At least one of the Field payoffs must be postiive."},
    };
    for (const PayoffCase& c : cases) {
        GameState state = named;
        EXPECT_FALSE(FirstPayoffProblem(state)) << c.Name;
        c.Spoil(state);
        const auto problem = FirstPayoffProblem(state);
        ASSERT_TRUE(problem) << c.Name;
        EXPECT_EQ(problem->ListTopRow, c.TopRow) << c.Name;
        EXPECT_EQ(problem->CellX, c.X) << c.Name;
        EXPECT_EQ(problem->CellY, c.Y) << c.Name;
        EXPECT_EQ(problem->Message.Title, c.Title) << c.Name;
        if (!c.Text.empty())
            EXPECT_EQ(problem->Message.Text, c.Text) << c.Name;
        EXPECT_EQ(problem->Message.Flags, 529) << c.Name;
        EXPECT_EQ(problem->Message.HelpId, 130) << c.Name;
    }
}

}  // namespace
}  // namespace rv
