/*
 * Checks the advantage figures of bets with fair dice, from the outcome of each dice pair up to
 * the rounded results. FigureOutcomeCells gives what a unit staked wins or loses on a pair, and
 * FigureAdvantage returns expected value, rolls per decision and standard deviation. Line bets are
 * figured over the come-out and the points and take their payoffs from the Come and Don't Come
 * rows. The tests change their own payoffs and settings, so one case does not affect another. A
 * failure shows both in the result and as text in LastError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "payoffs/advantage.h"
#include "payoffs/advantage_test_support.h"
#include "payoffs/outcome_cells.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// An empty member is not checked, while a 0 is. The order follows AdvantageFigures, so a case
// reads as one braced list.
struct Expected {
    std::optional<double> EvPerRoll;
    std::optional<double> EvPerDecision;
    std::optional<double> RollsPerDecision;
    std::optional<double> StDevPerRoll;
    std::optional<double> StDevPerDecision;
};

// Setup changes a fresh GameSettings before the bet is figured. It must hold a callable, since
// calling an empty std::function throws; NoChange serves where nothing changes.
struct FigureCase {
    std::string Name;
    int32_t Bet;
    std::function<void(GameSettings&)> Setup;
    Expected Figures;
};

void CheckFigures(const AdvantageResult& result, const Expected& expected, const std::string& name) {
    ASSERT_FALSE(result.Failed) << name;
    const AdvantageFigures& figures = result.Figures;
    // The figures are rounded to six decimals, so the quoted values must come out exactly; the
    // unrounded rolls per decision of the line bets are compared as fractions.
    constexpr double Tolerance = 1e-9;
    if (expected.EvPerRoll) {
        EXPECT_NEAR(figures.EvPerRoll, *expected.EvPerRoll, Tolerance) << name << " EvPerRoll";
    }
    if (expected.EvPerDecision) {
        EXPECT_NEAR(figures.EvPerDecision, *expected.EvPerDecision, Tolerance) << name << " EvPerDecision";
    }
    if (expected.RollsPerDecision) {
        EXPECT_NEAR(figures.RollsPerDecision, *expected.RollsPerDecision, Tolerance)
            << name << " RollsPerDecision";
    }
    if (expected.StDevPerRoll) {
        EXPECT_NEAR(figures.StDevPerRoll, *expected.StDevPerRoll, Tolerance) << name << " StDevPerRoll";
    }
    if (expected.StDevPerDecision) {
        EXPECT_NEAR(figures.StDevPerDecision, *expected.StDevPerDecision, Tolerance)
            << name << " StDevPerDecision";
    }
}

void NoChange(GameSettings&) {}
// Counts rolls that neither win nor lose as decisions: Place 6 goes from 3.27 rolls per decision
// to 1, and its loss per decision shrinks to the loss per roll, 0.00463.
void ZeroOutcomes(GameSettings& settings) {
    settings.ZeroOutcomesAsDecisionsOn = true;
}
// The vig is then taken from a win and costs nothing on a loss: Lay 4 goes from -0.02439 to
// -0.016667 per decision.
void LayVigOnWinsOnly(GameSettings& settings) {
    settings.LayVigAllBetsOn = false;
}
void BuyVigOnWinsOnly(GameSettings& settings) {
    settings.BuyVigAllBetsOn = false;
}
// Moves the push from 12 to 2. With fair dice each comes up once in 36 rolls, so the figures must
// stay the same.
void BarTwo(GameSettings& settings) {
    settings.BarNumber = 2;
}
void BarTwoZeroOutcomes(GameSettings& settings) {
    settings.BarNumber = 2;
    settings.ZeroOutcomesAsDecisionsOn = true;
}

// Rolls until a Pass Line bet is decided: 1 for the come-out plus 392/165 on average for the
// point, about 3.376.
constexpr double PassRolls = 557.0 / 165.0;
// The barred total pushes 1 bet in 36, so the same rolls are shared by 35/36 as many decisions:
// 557/165 x 36/35 = 20052/5775, about 3.472.
constexpr double DontPassRolls = 20052.0 / 5775.0;
// Counts from the point on, and 24 of 36 come-outs set a point: (557/165 - 1) / (2/3) = 196/55,
// about 3.564.
constexpr double OddsRolls = 196.0 / 55.0;

// With fair dice, the default payoffs and the default 5 % vig charged on all bets. The figures in
// brackets in the comments were worked out from the same formulas by hand, not quoted.
TEST(FigureAdvantage, FairDiceFiguresOfEveryKindOfBet) {
    LastError lastError;
    // Place 6 as a pattern: 5 pairs win 7/6 and 6 lose 1, so a roll brings (35/6 - 6) / 36 =
    // -0.00463; 11 of the 36 pairs decide, which gives -0.015152 per decision and 36 / 11 = 3.27
    // rolls. World is decided on the 30 pairs other than seven, hence 36 / 30 = 1.2.
    const std::vector<FigureCase> cases = {
        {"Place 6", 33, NoChange, {-0.00463, -0.015152, 3.27, 0.596396, 1.078847}},
        {"Place 6, zero outcomes counted", 33, ZeroOutcomes, {-0.00463, -0.00463, 1, 0.596396, 0.596396}},
        {"Field", 49, NoChange, {-0.055556, -0.055556, 1, 1.078694, 1.078694}},
        {"World (the seven pushes)", 64, NoChange, {-0.133333, -0.16, 1.2, 1.639783, 1.795104}},
        {"World, zero outcomes counted", 64, ZeroOutcomes, {-0.133333, -0.133333, 1, 1.639783, 1.639783}},
        {"Come, first roll only", 45, NoChange, {0.111111, 0.333333, 3, 0.566558, 0.942809}},
        {"Lay 4, vig up front", 1, NoChange, {-0.006098, -0.02439, 4, {}, {}}},
        {"Lay 4, vig on wins only", 1, LayVigOnWinsOnly, {{}, -0.016667, 4, {}, {}}},
        {"Buy 4, vig up front", 37, NoChange, {-0.011905, -0.047619, 4, {}, {}}},
        {"Buy 4, vig on wins only", 37, BuyVigOnWinsOnly, {{}, -0.016667, 4, {}, {}}},
        {"Don't Come 4", 7, NoChange, {{}, 0.333333, {}, {}, {}}},
        {"Come 4", 19, NoChange, {{}, -0.333333, {}, {}, {}}},
        {"Come 4 Odds at true odds", 25, NoChange, {0, 0, 4, {}, {}}},
        {"Don't Come, bar 12", 48, NoChange, {-0.138889, -0.454545, 3.27, {}, {}}},
        {"Don't Come, bar 2", 48, BarTwo, {-0.138889, -0.454545, 3.27, {}, {}}},
        {"C and E", 62, NoChange, {-0.111111, -0.111111, 1, {}, {}}},
        {"Horn", 63, NoChange, {-0.125, -0.125, 1, {}, {}}},
        {"Hard 6", 53, NoChange, {-0.027778, -0.090909, {}, 1.589656, 2.874798}},
        {"Hop 2-2", 71, NoChange, {-0.138889, -0.138889, 1, {}, {}}},
        {"Pass Line", 43, NoChange, {-0.004189, -0.014141, PassRolls, 0.544243, 0.9999}},
        {"Pass Line, zero outcomes counted",
         43,
         ZeroOutcomes,
         {-0.004189, -0.014141, PassRolls, 0.544243, 0.9999}},
        {"Don't Pass, bar 12", 46, NoChange, {-0.004039, -0.014026, DontPassRolls, 0.544244, 0.999902}},
        {"Don't Pass, bar 2", 46, BarTwo, {-0.004039, -0.014026, DontPassRolls, 0.544244, 0.999902}},
        {"Don't Pass, zero outcomes counted",
         46,
         ZeroOutcomes,
         {-0.004039, -0.013636, PassRolls, 0.536631, 0.985916}},
        {"Don't Pass, bar 2, zero outcomes counted",
         46,
         BarTwoZeroOutcomes,
         {-0.004039, -0.013636, PassRolls, 0.536631, 0.985916}},
        {"Pass Line Odds", 44, NoChange, {0, 0, OddsRolls, 0.648782, 1.224745}},
        {"Pass Line Odds, zero outcomes counted", 44, ZeroOutcomes, {0, 0, OddsRolls, 0.648782, 1.224745}},
        {"Don't Pass Odds", 47, NoChange, {0, 0, OddsRolls, 0.44144, 0.833333}},
    };
    const PayoffTables payoffs = DefaultPayoffTables();
    for (const FigureCase& test : cases) {
        // New settings for each case, because Setup leaves its changes in them.
        GameSettings settings;
        test.Setup(settings);
        CheckFigures(FigureAdvantage(lastError, test.Bet, payoffs, settings, FairDiceOdds()), test.Figures,
                     test.Name);
    }
}

TEST(FigureAdvantage, ZeroOutcomesMakeEveryRollADecisionForEveryRollByRollBet) {
    LastError lastError;
    GameSettings settings;
    settings.ZeroOutcomesAsDecisionsOn = true;
    const PayoffTables payoffs = DefaultPayoffTables();
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        // The line bets run over several rolls, and a come-out that sets a point is not a push, so
        // the setting does not make them decided on every roll.
        if (bet == bet::PassLine || bet == bet::PassLineOdds || bet == bet::DontPass ||
            bet == bet::DontPassOdds)
            continue;
        const AdvantageResult result = FigureAdvantage(lastError, bet, payoffs, settings, FairDiceOdds());
        EXPECT_EQ(result.Figures.RollsPerDecision, 1.0) << "bet " << bet;
        EXPECT_EQ(result.Figures.EvPerDecision, result.Figures.EvPerRoll) << "bet " << bet;
        EXPECT_EQ(result.Figures.StDevPerDecision, result.Figures.StDevPerRoll) << "bet " << bet;
    }
}

TEST(FigureAdvantage, FairOddsBetsComeOutAsAPlainZero) {
    LastError lastError;
    const PayoffTables payoffs = DefaultPayoffTables();
    for (int32_t bet : {13, 14, 15, 16, 17, 18, 25, 26, 27, 28, 29, 30, 44, 47}) {
        const AdvantageFigures figures =
            FigureAdvantage(lastError, bet, payoffs, GameSettings{}, FairDiceOdds()).Figures;
        EXPECT_EQ(figures.EvPerRoll, 0.0) << "bet " << bet;
        EXPECT_EQ(figures.EvPerDecision, 0.0) << "bet " << bet;
        // -0.0 equals 0.0 in the checks above, yet prints with a minus sign, so the sign bit is
        // checked on its own.
        EXPECT_FALSE(std::signbit(figures.EvPerRoll)) << "bet " << bet;
        EXPECT_FALSE(std::signbit(figures.EvPerDecision)) << "bet " << bet;
    }
}

TEST(FigureAdvantage, LineBetsArePaidByTheirComeAndDontComeRows) {
    LastError lastError;
    const GameSettings settings;
    const PayoffTables defaults = DefaultPayoffTables();
    const AdvantageFigures before =
        FigureAdvantage(lastError, bet::PassLine, defaults, settings, FairDiceOdds()).Figures;

    PayoffTables ownRow = defaults;
    // The Pass Line's own row is not read: paying 5 to 1 there changes nothing.
    ownRow.BetPayoff[bet::PassLine] = {5_m, true, 1_m};
    EXPECT_EQ(FigureAdvantage(lastError, bet::PassLine, ownRow, settings, FairDiceOdds()).Figures, before);

    PayoffTables comeRow = defaults;
    comeRow.BetPayoff[bet::Come] = {2_m, true, 1_m};
    const AdvantageFigures raised =
        FigureAdvantage(lastError, bet::PassLine, comeRow, settings, FairDiceOdds()).Figures;
    // Every natural now wins 2 instead of 1: 8/36 more per bet.
    EXPECT_NEAR(raised.EvPerDecision, -7.0 / 495.0 + 8.0 / 36.0, 1e-6);

    PayoffTables dontComeRow = defaults;
    // Don't Pass draws on the Don't Come point rows, so a better payoff on one of them has to
    // raise its figure.
    dontComeRow.BetPayoff[bet::FirstDontComePoint] = {2_m, true, 1_m};
    EXPECT_GT(
        FigureAdvantage(lastError, bet::DontPass, dontComeRow, settings, FairDiceOdds())
            .Figures.EvPerDecision,
        FigureAdvantage(lastError, bet::DontPass, defaults, settings, FairDiceOdds()).Figures.EvPerDecision);
}

TEST(FigureAdvantage, AFieldPushIsNoDecision) {
    LastError lastError;
    PayoffTables payoffs = DefaultPayoffTables();
    // One entry serves both orders of the pair, so two of the 36 rolls turn from a loss into a
    // push: -2/36 + 2/36 = 0.
    payoffs.FieldPayoff[FieldCombinationOf(3, 4)] = {0_m, true, 1_m};
    const AdvantageFigures figures =
        FigureAdvantage(lastError, bet::Field, payoffs, GameSettings{}, FairDiceOdds()).Figures;
    EXPECT_EQ(figures.RollsPerDecision, 1.06);  // 36 / 34
    // 3-4 and 4-3 lost before; without them the Field breaks even.
    EXPECT_EQ(figures.EvPerRoll, 0.0);
    EXPECT_EQ(figures.EvPerDecision, 0.0);
}

// Payoffs are divided by the wager, so a 0 must be caught in whichever row the bet draws on, even
// one that belongs to another bet, such as the Three row for Horn.
TEST(FigureAdvantage, AWagerOfZeroIsReportedAndNeverDividedBy) {
    struct ZeroWagerCase {
        std::string Name;
        int32_t Bet;
        std::function<void(PayoffTables&)> Break;
    };
    const std::vector<ZeroWagerCase> cases = {
        {"Place 6", 33, [](PayoffTables& t) { t.BetPayoff[33].Wager = Money(); }},
        {"Field entry", 49, [](PayoffTables& t) { t.FieldPayoff[FieldCombinationOf(2, 5)].Wager = Money(); }},
        {"Horn through the Three row", 63, [](PayoffTables& t) { t.BetPayoff[bet::Three].Wager = Money(); }},
        {"Pass Line through the Come 4 row", 43, [](PayoffTables& t) { t.BetPayoff[19].Wager = Money(); }},
        {"Don't Pass Odds through its 10 row", 47, [](PayoffTables& t) { t.BetPayoff[18].Wager = Money(); }},
    };
    for (const ZeroWagerCase& test : cases) {
        PayoffTables payoffs = DefaultPayoffTables();
        test.Break(payoffs);
        // A new LastError per case, so that text left by an earlier one cannot satisfy the check.
        LastError lastError;
        const AdvantageResult result =
            FigureAdvantage(lastError, test.Bet, payoffs, GameSettings{}, FairDiceOdds());
        EXPECT_TRUE(result.Failed) << test.Name;
        EXPECT_EQ(result.Figures, AdvantageFigures{}) << test.Name;
        EXPECT_EQ(lastError.LastErrorText, "Division by zero, Error #11\r occurred, at: Figure Advantage")
            << test.Name;
    }
}

TEST(OutcomeCells, SplitBetsAndVigAsTheTableShows) {
    const PayoffTables payoffs = DefaultPayoffTables();
    const GameSettings upFront;
    GameSettings onWins;
    onWins.LayVigAllBetsOn = false;
    onWins.BuyVigAllBetsOn = false;

    // Half the stake goes on craps and half on eleven: craps gives (7 - 1) / 2 = 3, eleven (15 -
    // 1) / 2 = 7, and a seven loses both halves.
    const OutcomeCells cAndE = FigureOutcomeCells(bet::CAndE, payoffs, upFront);
    for (auto [die1, die2] : {std::pair{1, 1}, {1, 2}, {2, 1}, {6, 6}})
        EXPECT_EQ(cAndE[OutcomeCellOf(die1, die2)], 3.0);
    EXPECT_EQ(cAndE[OutcomeCellOf(5, 6)], 7.0);
    EXPECT_EQ(cAndE[OutcomeCellOf(3, 4)], -1.0);

    // A quarter of the stake goes on each of 2, 3, 11 and 12: (30 - 3) / 4 = 6.75 for 2 and 12,
    // (15 - 3) / 4 = 3 for 3 and 11.
    const OutcomeCells horn = FigureOutcomeCells(bet::Horn, payoffs, upFront);
    EXPECT_EQ(horn[OutcomeCellOf(1, 1)], 6.75);
    EXPECT_EQ(horn[OutcomeCellOf(6, 6)], 6.75);
    EXPECT_EQ(horn[OutcomeCellOf(2, 1)], 3.0);
    EXPECT_EQ(horn[OutcomeCellOf(6, 5)], 3.0);
    EXPECT_EQ(horn[OutcomeCellOf(2, 2)], -1.0);

    const OutcomeCells world = FigureOutcomeCells(bet::World, payoffs, upFront);
    // The fifth of the stake on seven wins what the other four fifths lose. Fifths are not exact
    // in binary, hence the tolerance.
    EXPECT_NEAR(world[OutcomeCellOf(2, 5)], 0.0, 1e-15);

    // Lay 4 wins 0.5 less 5 % of that win, 0.475. Up front the vig adds 0.025 to the stake, so the
    // win is divided by 1.025; a loss is still -1, as the whole amount is lost.
    EXPECT_NEAR(FigureOutcomeCells(1, payoffs, upFront)[OutcomeCellOf(6, 1)], 0.475 / 1.025, 1e-15);
    EXPECT_NEAR(FigureOutcomeCells(1, payoffs, onWins)[OutcomeCellOf(6, 1)], 0.475, 1e-15);
    EXPECT_EQ(FigureOutcomeCells(1, payoffs, upFront)[OutcomeCellOf(2, 2)], -1.0);
    // Buy 4 wins 2, and its vig is 5 % of the stake, not of the win: 2 - 0.05 = 1.95, over 1.05
    // when charged up front.
    EXPECT_NEAR(FigureOutcomeCells(37, payoffs, upFront)[OutcomeCellOf(3, 1)], 1.95 / 1.05, 1e-15);
    EXPECT_NEAR(FigureOutcomeCells(37, payoffs, onWins)[OutcomeCellOf(3, 1)], 1.95, 1e-15);
    EXPECT_EQ(FigureOutcomeCells(37, payoffs, onWins)[OutcomeCellOf(3, 4)], -1.0);
}

TEST(OutcomeCells, AWinPaysNoMoreVigThanItWins) {
    PayoffTables payoffs = DefaultPayoffTables();
    payoffs.BetPayoff[37] = {1_m, true, 50_m};  // Buy 4 pays 0.02, less than its 5% vig
    GameSettings settings;
    settings.LayVigRate = 1.5_m;  // Lay 4 wins 0.50 and the vig would be 0.75
    // Without the cap a Buy 4 win would come to 0.02 - 0.05 = -0.03. It stops at 0 whether the vig
    // is charged on all bets or on wins, and a loss stays at -1.
    for (const bool upFront : {false, true}) {
        settings.LayVigAllBetsOn = settings.BuyVigAllBetsOn = upFront;
        EXPECT_EQ(FigureOutcomeCells(1, payoffs, settings)[OutcomeCellOf(6, 1)], 0.0) << upFront;
        EXPECT_EQ(FigureOutcomeCells(1, payoffs, settings)[OutcomeCellOf(2, 2)], -1.0) << upFront;
        EXPECT_EQ(FigureOutcomeCells(37, payoffs, settings)[OutcomeCellOf(3, 1)], 0.0) << upFront;
    }
}

TEST(OutcomeCells, TheBarredTotalPushesADontComeBet) {
    const PayoffTables payoffs = DefaultPayoffTables();
    GameSettings settings;
    settings.BarNumber = 12;
    OutcomeCells cells = FigureOutcomeCells(bet::DontCome, payoffs, settings);
    EXPECT_EQ(cells[OutcomeCellOf(6, 6)], 0.0);
    EXPECT_EQ(cells[OutcomeCellOf(1, 1)], 1.0);
    settings.BarNumber = 2;
    cells = FigureOutcomeCells(bet::DontCome, payoffs, settings);
    EXPECT_EQ(cells[OutcomeCellOf(6, 6)], 1.0);
    EXPECT_EQ(cells[OutcomeCellOf(1, 1)], 0.0);
    EXPECT_EQ(cells[OutcomeCellOf(1, 2)], 1.0);
    EXPECT_EQ(cells[OutcomeCellOf(5, 6)], -1.0);
    // An 8 sets a point, so this roll leaves the bet undecided.
    EXPECT_EQ(cells[OutcomeCellOf(4, 4)], 0.0);
}

TEST(OutcomeCells, HardWaysAndHopsWinOnTheirOwnDiceOnly) {
    const PayoffTables payoffs = DefaultPayoffTables();
    const OutcomeCells hard8 = FigureOutcomeCells(54, payoffs, GameSettings{});
    // Hard 8 loses on the easy 8 and on a seven, while a pair such as 3-3 leaves it undecided.
    EXPECT_EQ(hard8[OutcomeCellOf(4, 4)], 9.0);
    EXPECT_EQ(hard8[OutcomeCellOf(2, 6)], -1.0);
    EXPECT_EQ(hard8[OutcomeCellOf(1, 6)], -1.0);
    EXPECT_EQ(hard8[OutcomeCellOf(3, 3)], 0.0);
    const OutcomeCells hop36 = FigureOutcomeCells(79, payoffs, GameSettings{});
    int32_t winners = 0;
    for (double cell : hop36)
        winners += cell > 0 ? 1 : 0;
    // A hop bet on unequal dice wins in both orders, here 3-6 and 6-3.
    EXPECT_EQ(winners, 2);
    EXPECT_EQ(hop36[OutcomeCellOf(6, 3)], 15.0);
}

}  // namespace
}  // namespace rv
