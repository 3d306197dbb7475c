/*
 * Checks the comp figures from the betting totals up to the label texts. A test fills a table of
 * amounts wagered and bets decided per bet number; FigureComps adds up the bets that the mask
 * counts, derives the average, the hours and the house vig, and applies the chosen basis.
 * CompLabels and SummaryCompValueText then turn the figures into text. The expected values rest on
 * a 30 % comp rate and 120 rolls per hour.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "payoffs/comps.h"
#include "vocab/bet_numbers.h"

namespace rv {
namespace {

// The other bets keep zero wagered and zero decisions, so the totals come from this one bet.
CompActionTable ActionOn(int32_t bet, Money wagered, Money decisions) {
    CompActionTable action{};
    action[bet] = {wagered, decisions};
    return action;
}

// Works with the default payoffs and drops the LastError; a test that needs other payoffs calls
// FigureComps itself.
CompFigures Figure(const GameSettings& settings, const CompActionTable& action, int64_t rolls,
                   const DiceOdds& dice = FairDiceOdds()) {
    LastError lastError;
    return FigureComps(lastError, settings, DefaultPayoffTables(), dice, action, rolls);
}

TEST(Comps, TheDefaultMaskLeavesOutExactlyTheOddsBets) {
    const GameSettings settings;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        EXPECT_EQ(CompBetCounts(settings.CompBetMask, bet), !IsOddsBet(bet)) << "bet " << bet;
    // C and E is bit 30 of the second word, Horn bit 0 of the third.
    CompBetMaskWords mask = DefaultCompBetMask;
    // A word holds 31 bets, not 32: bet 62 gives (62 - 1) / 31 = word 1 with remainder 30, and bet
    // 63 starts word 2 at bit 0.
    mask[1] &= ~(1u << 30);
    mask[2] &= ~1u;
    EXPECT_FALSE(CompBetCounts(mask, bet::CAndE));
    EXPECT_FALSE(CompBetCounts(mask, bet::Horn));
    EXPECT_TRUE(CompBetCounts(mask, bet::Craps));
    EXPECT_TRUE(CompBetCounts(mask, bet::World));
}

TEST(Comps, TheThreeBasesOfTheCompValue) {
    GameSettings settings;
    settings.CompsBasis = CompsBasis::TotalCompAction;
    CompFigures figures = Figure(settings, ActionOn(33, 1000_m, 100_m), 240);
    EXPECT_EQ(figures.TotalCompValue, 300_m);
    EXPECT_EQ(CompLabels(figures).Texts[5], "300.00");

    settings.CompsBasis = CompsBasis::AverageCompActionAndTime;
    figures = Figure(settings, ActionOn(33, 1000_m, 100_m), 240);
    // 240 rolls at 120 an hour are 2 hours; 1,000 over 100 bets averages 10, times 2 hours is 20,
    // and 30 % of that is 6.
    EXPECT_EQ(figures.SimulatedHours, 2.0);
    EXPECT_EQ(figures.AverageActionTimesTime, 20_m);
    EXPECT_EQ(figures.TotalCompValue, 6_m);
    // Texts 0 to 6 are total action, bets, average, house vig, average times time, comp value and
    // hours.
    const CompLabelTexts labels = CompLabels(figures);
    EXPECT_EQ(labels.Texts[0], "1,000");
    EXPECT_EQ(labels.Texts[1], "100");
    EXPECT_EQ(labels.Texts[2], "10");
    EXPECT_EQ(labels.Texts[4], "20");
    EXPECT_EQ(labels.Texts[5], "6.00");
    EXPECT_EQ(labels.Texts[6], "2.00");

    // The house expects 1.5152 % of the Place 6 action: 15.152 of 1,000, and 30 % of that.
    settings.CompsBasis = CompsBasis::TheoreticalHouseVig;
    figures = Figure(settings, ActionOn(33, 1000_m, 100_m), 240);
    EXPECT_EQ(figures.TheoreticalHouseVig, 15.152_m);
    EXPECT_EQ(figures.TotalCompValue, 4.5456_m);
    EXPECT_EQ(CompLabels(figures).Texts[3], "15.15");
    EXPECT_EQ(CompLabels(figures).HouseVigColor, 1);
    EXPECT_EQ(CompLabels(figures).Texts[5], "4.55");
}

TEST(Comps, OnlyDecidedBetsThatCountAddToTheAction) {
    CompActionTable action{};
    action[bet::PassLine] = {500_m, 50_m};
    action[bet::PassLineOdds] = {1000_m, 40_m};  // an odds bet: does not count by default
    action[bet::Field] = {Money(), Money()};     // counts, never decided
    const CompFigures figures = Figure(GameSettings{}, action, 120);
    EXPECT_EQ(figures.TotalCompAction, 500_m);
    EXPECT_EQ(figures.TotalBets, 50_m);
    // 500 x 0.014141, rounded to Money.
    EXPECT_EQ(figures.TheoreticalHouseVig, 7.0705_m);
}

TEST(Comps, WithoutDecisionsEverythingButTheHoursIsZero) {
    // With no decisions there is nothing to divide by, so the average stays 0, while the hours
    // follow from the rolls alone: 300 / 120 = 2.5.
    const CompFigures figures = Figure(GameSettings{}, CompActionTable{}, 300);
    EXPECT_EQ(figures.TotalCompAction, Money());
    EXPECT_EQ(figures.AverageCompAction, 0);
    EXPECT_EQ(figures.TheoreticalHouseVig, Money());
    EXPECT_EQ(figures.AverageActionTimesTime, Money());
    EXPECT_EQ(figures.TotalCompValue, Money());
    const CompLabelTexts labels = CompLabels(figures);
    // Zero amounts read a bare 0, not 0.00; the hours keep their two decimals.
    for (int32_t label = 0; label <= 5; ++label)
        EXPECT_EQ(labels.Texts[label], "0") << label;
    EXPECT_EQ(labels.Texts[6], "2.50");
    EXPECT_EQ(SummaryCompValueText(figures), "0");
}

TEST(Comps, APlayerFavouredTableShowsANegativeVigAndNoCompValue) {
    LastError lastError;
    PayoffTables payoffs = DefaultPayoffTables();
    // Place 6 at 2 to 1 gives the player (5 x 2 - 6) / 11 = 0.3636 per decision, so the vig on
    // 1,100 is about -400. The comp value stops at 0 instead of following it down.
    payoffs.BetPayoff[33] = {2_m, true, 1_m};
    const CompFigures figures =
        FigureComps(lastError, GameSettings{}, payoffs, FairDiceOdds(), ActionOn(33, 1100_m, 10_m), 10);
    EXPECT_LT(figures.TheoreticalHouseVig, Money());
    const CompLabelTexts labels = CompLabels(figures);
    EXPECT_EQ(labels.HouseVigColor, 12);
    EXPECT_EQ(labels.Texts[3].front(), '-');
    EXPECT_EQ(labels.Texts[5], "0");
    EXPECT_EQ(SummaryCompValueText(figures), "0");
}

TEST(Comps, AveragesShowTheirFractionOnlyWhenTheyHaveOne) {
    // The text drops a zero fraction and the zero before the point, and shows at most two
    // decimals: 10,000 / 3 reads 3,333.33.
    const struct {
        Money Wagered;
        Money Decisions;
        const char* Text;
    } cases[] = {{25_m, 2_m, "12.5"}, {1_m, 2_m, ".5"}, {24_m, 2_m, "12"}, {10000_m, 3_m, "3,333.33"}};
    for (const auto& c : cases) {
        const CompFigures figures = Figure(GameSettings{}, ActionOn(33, c.Wagered, c.Decisions), 0);
        EXPECT_EQ(CompLabels(figures).Texts[2], c.Text);
    }
}

TEST(Comps, SummaryShowsTheCompValueInDollars) {
    GameSettings settings;
    settings.CompsBasis = CompsBasis::TotalCompAction;
    EXPECT_EQ(SummaryCompValueText(Figure(settings, ActionOn(33, 4115_m, 100_m), 0)), "$1,234.50");
    // Unlike the average label, an amount below one dollar keeps its leading zero here.
    EXPECT_EQ(SummaryCompValueText(Figure(settings, ActionOn(33, 1_m, 1_m), 0)), "$0.30");
}

TEST(Comps, TrueProbabilitiesIgnoreASkewedMatrix) {
    // Dice that roll nothing but sevens: every Place bet loses at once.
    DiceOdds sevens{};
    // The second die is 7 - die1 and both indexes start at 0: die1 = 3 fills 2 * 6 + 3 = 15.
    for (int32_t die1 = 1; die1 <= 6; ++die1)
        sevens.Combination[(die1 - 1) * 6 + (7 - die1 - 1)] = 1.0 / 6.0;
    // Totals are stored apart from the combinations, so they have to be set to agree.
    sevens.Total[7] = 1.0;
    const CompActionTable action = ActionOn(33, 1000_m, 100_m);

    GameSettings settings;
    const DiceOdds matrix = sevens;
    const CompFigures trueDice = Figure(settings, action, 100, matrix);
    // True probabilities are on by default, so the skewed matrix has no effect here.
    EXPECT_EQ(trueDice, Figure(settings, action, 100, FairDiceOdds()));
    // The dice the caller passed are left as they were.
    EXPECT_EQ(matrix, sevens);

    settings.CompsTrueProbabilitiesOn = false;
    // With them off each decision loses the whole bet, so the vig equals the 1,000 wagered.
    EXPECT_EQ(Figure(settings, action, 100, matrix).TheoreticalHouseVig, 1000_m);
}

}  // namespace
}  // namespace rv
