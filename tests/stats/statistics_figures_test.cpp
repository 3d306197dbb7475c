/*
 * Checks how the counters of a game become the texts and colours shown for the summary, the bet
 * results and the bet trends. A test writes statistics straight into the state of a TestGame, or
 * plays a short hand, then calls the figure function and compares the finished text. Those
 * functions work from the state as it stands at the call, so figures fetched earlier must be
 * fetched again after a change. The session's error record is handed along, because the summary
 * notes there what it traps, while the bet results throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/picture_format.h"
#include "game/last_error.h"
#include "payoffs/advantage.h"
#include "played_session.h"
#include "stats/bet_results_figures.h"
#include "stats/bet_trends_figures.h"
#include "stats/figure_inputs.h"
#include "stats/summary_figures.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::TestGame;
using L = SummaryLabel;
// First index into the decided, won and lost tables; the bet and then the kind of total follow it.
constexpr size_t A = 1;  // the actual wagers
constexpr size_t P = 0;  // the phantom wagers

TEST(PictureFormat, ShowsFiguresAsTheirPicturesDo) {
    struct Case {
        double Value;
        std::string_view Picture;
        const char* Expected;
    };
    const Case cases[] = {
        {120, picture::Whole, "120"},
        {1234567, picture::Whole, "1,234,567"},
        {-250.75, picture::Whole, "-251"},
        {0, picture::Whole, "0"},
        {0.3, picture::Whole, "0"},  // no digit to show: the zero section
        {-0.25, picture::Whole, "0"},
        {37.5, picture::Rate, "37.5"},
        {1234.25, picture::Rate, "1,234.25"},
        {0.3333, picture::Rate, ".3333"},
        {7.5, picture::Average, "7.5"},
        {-1.0 / 3, picture::Percent, "-33.33%"},
        {0, picture::Percent, "0%"},
        {0.5, picture::NetPercent, "50.00 %"},
        {0, picture::NetPercent, "0 %"},
        {-0.014141, picture::ValuePercent, "-1.41 %"},
        {0.0005, picture::ValuePercent, "0.05 %"},
        {12.5, picture::NetFraction, "12.5"},
        {-1234.125, picture::NetFraction, "-1,234.125"},
        {1234.5, "$#,0.00;0;0", "$1,234.50"},
        {0.5, "$#,0.00;0;0", "$0.50"},
        {-3, "#,#", "-3"},  // one section: the minus sign comes first
    };
    // The value and the picture go into the failure message, since all rows share this one
    // expectation.
    for (const Case& c : cases)
        EXPECT_EQ(FormatPicture(c.Value, c.Picture), c.Expected) << c.Value << " " << c.Picture;
    // An amount without a fraction comes out with no decimal point, while 0.3333 keeps its four
    // decimals and has no zero before the point.
    EXPECT_EQ(WholeOrRateText(120_m), "120");
    EXPECT_EQ(WholeOrRateText(0.3333_m), ".3333");
}

// State refers into t, so t has to be declared first: members are built in the order of their
// declaration. GoogleTest makes a new fixture for each test, so no counter carries over from one
// to the next.
struct SummaryTest : ::testing::Test {
    TestGame t;
    GameState& State = t.Game.State;
    SummaryFigures Figure() { return FigureSummary(State, t.Game.Session.Errors); }
    // Books one bet in the actual tables. Counts are held as Money too, and one left out defaults
    // to Money::Scale units, that is 1. Only the amounts won and lost are written; a test that
    // needs the number of wins and losses must set CountTotal itself.
    void Booked(size_t bet, Money decided, Money won, Money lost,
                Money count = Money::FromUnits(Money::Scale)) {
        State.Stats.BetDecidedStat[A][bet][CountTotal] = count;
        State.Stats.BetDecidedStat[A][bet][AmountTotal] = decided;
        State.Stats.BetWonStat[A][bet][AmountTotal] = won;
        State.Stats.BetLostStat[A][bet][AmountTotal] = lost;
    }
};

// With no rolls, hands or decisions, the averages and shares have nothing to divide by. They must
// show 0 and not be trapped as divisions by zero.
TEST_F(SummaryTest, BeforeTheFirstRollEveryFigureIsZeroAndBothNetsAreWins) {
    const SummaryFigures f = Figure();
    for (const L label : {L::TotalRolls, L::Hours, L::BankrollAverage, L::NumBetsNet, L::AmountBetsNet,
                          L::HandAverageRolls, L::HandAveragePasses, L::NumBetsDecided, L::TotalDontPasses})
        EXPECT_EQ(f[label].Text, "0") << SummaryLabelName(label);
    EXPECT_EQ(f[L::NumBetsNetPercentage].Text, "0%");
    EXPECT_EQ(f[L::AmountBetsNetPercentage].Text, "0%");
    // A net of exactly 0 falls on the winning side: it takes this caption and light blue, and only
    // a net below 0 turns into a loss.
    EXPECT_EQ(f[L::NetNum].Text, "Net win:");
    EXPECT_EQ(f[L::NetAmount].Text, "Net win:");
    EXPECT_EQ(f[L::RollsPerHour].Text, "120");
    EXPECT_EQ(f[L::CompValue].Text, "0");
    // The number of lost bets is light red even at 0, so its colour does not come from its sign as
    // that of the net does.
    EXPECT_EQ(f[L::NumBetsLost].Color, PaletteLightRed);
    EXPECT_EQ(f[L::NumBetsNet].Color, PaletteLightBlue);
    // Shown turns false for a figure whose calculation was trapped, so this proves that an empty
    // game traps none.
    for (const FigureText& figure : f.Labels)
        EXPECT_TRUE(figure.Shown);
}

TEST_F(SummaryTest, RatesHoursAndHandAverages) {
    struct Case {
        Money RollsPerHour;
        int32_t Rolls;
        const char* Rate;
        const char* Hours;
    };
    // Hours are the rolls divided by the rate: 40 / 120 gives .3333, 75 / 37.5 gives 2, and no
    // rolls give 0 at whatever rate. The rate itself shows decimals only when it has some.
    for (const Case& c : {Case{120_m, 40, "120", ".3333"}, Case{37.5_m, 75, "37.5", "2"},
                          Case{1234.25_m, 0, "1,234.25", "0"}}) {
        State.Settings.RollsPerHour = c.RollsPerHour;
        State.Counters.RollCount[0] = c.Rolls;
        const SummaryFigures f = Figure();
        EXPECT_EQ(f[L::RollsPerHour].Text, c.Rate);
        EXPECT_EQ(f[L::Hours].Text, c.Hours);
    }
    // Averages count completed hands only. Three hands of 10, 4 and 7 rolls make 21 / 3 = 7, and
    // their 4 passes make 4 / 3 = 1.33; after that, two hands of 10 and 5 rolls make 7.5.
    auto& shooter = State.Counters.ShooterCounter;
    shooter[HandsCompleted] = 3;
    shooter[RollsOfCompletedHands] = 10 + 4 + 7;
    shooter[PassesOfCompletedHands] = 4;
    EXPECT_EQ(Figure()[L::HandAverageRolls].Text, "7");
    EXPECT_EQ(Figure()[L::HandAveragePasses].Text, "1.33");
    shooter[HandsCompleted] = 2;
    shooter[RollsOfCompletedHands] = 10 + 5;
    EXPECT_EQ(Figure()[L::HandAverageRolls].Text, "7.5");
}

TEST_F(SummaryTest, NetsTheirPercentagesAndCaptionsTakeTheSignOfTheNet) {
    // The net is won less lost, 1 - 2 = -1, and its share is taken of the decided bets: -1 / 3 =
    // -33.33%. These are counts, which is why Booked, a writer of amounts, is not used.
    State.Stats.BetDecidedStat[A][bet::Field][CountTotal] = 3_m;
    State.Stats.BetWonStat[A][bet::Field][CountTotal] = 1_m;
    State.Stats.BetLostStat[A][bet::Field][CountTotal] = 2_m;
    SummaryFigures f = Figure();
    EXPECT_EQ(f[L::NumBetsNet].Text, "-1");
    EXPECT_EQ(f[L::NumBetsNetPercentage].Text, "-33.33%");
    EXPECT_EQ(f[L::NumBetsNet].Color, PaletteLightRed);
    EXPECT_EQ(f[L::NumBetsNetPercentage].Color, PaletteLightRed);
    EXPECT_EQ(f[L::NetNum].Text, "Net loss:");

    // A loss so small beside what was decided that its share rounds to 0 is still a loss, shown as
    // the negative section of the percentage's picture shows it.
    State.Stats.BetDecidedStat[A][bet::Field][CountTotal] = 200'001_m;
    // Here the net is -1 out of 200,001, about -0.0005 %, which leaves no digit in two decimals.
    // Colour and caption must therefore follow the net itself and not the rounded share.
    State.Stats.BetWonStat[A][bet::Field][CountTotal] = 100'000_m;
    State.Stats.BetLostStat[A][bet::Field][CountTotal] = 100'001_m;
    f = Figure();
    EXPECT_EQ(f[L::NumBetsNet].Text, "-1");
    EXPECT_EQ(f[L::NumBetsNetPercentage].Text, "-.00%");
    EXPECT_EQ(f[L::NumBetsNetPercentage].Color, PaletteLightRed);
    EXPECT_EQ(f[L::NetNum].Text, "Net loss:");
}

// A net of 150 over 960 decided is 15.625 %: rounded once, in the percentage's own picture, 15.63 %.
TEST_F(SummaryTest, TheNetShareIsRoundedOnceAsBetResultsRoundsIt) {
    // Counts and amounts get the same numbers, so both shares come to 150 / 960 = .15625, exactly
    // halfway between two shown values. A first rounding to four places, half to even, would make
    // it .1562 and end in 15.62%.
    Booked(bet::Field, 960_m, 555_m, 405_m, 960_m);
    State.Stats.BetWonStat[A][bet::Field][CountTotal] = 555_m;
    State.Stats.BetLostStat[A][bet::Field][CountTotal] = 405_m;
    const SummaryFigures f = Figure();
    EXPECT_EQ(f[L::NumBetsNetPercentage].Text, "15.63%");
    EXPECT_EQ(f[L::AmountBetsNetPercentage].Text, "15.63%");
    // Bet results cover only the selected bets, while the summary takes no selection. With Field
    // as the one bet booked, both must reach the same share.
    BetSelection selected{};
    selected[bet::Field] = true;
    const BetResultsFigures results =
        FigureBetResults(State, t.Game.Session.Errors, selected, WagerKind::Actual);
    // Row 1 holds the number of bets and row 2 their amounts. The digits match the summary's; only
    // the blank before the percent sign differs, as this figure has another picture.
    EXPECT_EQ(results.NetPct[1].Text, "15.63 %");
    EXPECT_EQ(results.NetPct[2].Text, "15.63 %");
}

TEST_F(SummaryTest, BankrollFiguresAreWholeDollarsColouredBySign) {
    // The bankroll is kept among the bet amounts, under an index of its own, and a negative one is
    // made here by subtracting from zero.
    State.Bets.BetAmount.Set(bet::Bankroll, Money() - 250.75_m);
    State.Bankroll.HighBankroll = 1234.5_m;
    State.Bankroll.LowBankroll = Money() - 300_m;
    State.Counters.RollCount[0] = 4;
    // The sum holds raw units and not Money, hence the call to Units. Divided by the 4 rolls,
    // -1000 gives the average of -250.
    State.Bankroll.BankrollSum = (Money() - 1000_m).Units();
    const SummaryFigures f = Figure();
    EXPECT_EQ(f[L::BankrollCurrent].Text, "-251");
    EXPECT_EQ(f[L::BankrollCurrent].Color, PaletteLightRed);
    // 1234.5 goes up to 1,235: a half is rounded away from zero, not to the even neighbour 1,234.
    EXPECT_EQ(f[L::BankrollHigh].Text, "1,235");
    EXPECT_EQ(f[L::BankrollHigh].Color, PaletteLightBlue);
    EXPECT_EQ(f[L::BankrollAverage].Text, "-250");
    EXPECT_EQ(f[L::BankrollAverage].Color, PaletteLightRed);
}

// Sums beyond the range of money and a rate of 0 from a damaged game file are trapped: the figures
// they feed are left as shown before, the error is recorded, and every other figure is shown.
TEST_F(SummaryTest, OverflowAndDivisionByZeroAreTrappedFigureByFigure) {
    // One bet at the maximum fits by itself. It takes the 1 decided on Big 6 to push the sum over
    // the limit.
    Booked(bet::Field, Money::Max(), 1_m, 1_m);
    Booked(bet::Big6, 1_m, 1_m, 1_m);
    // Together with the 10 rolls below, this makes the hours 10 / 0.
    State.Settings.RollsPerHour = Money();
    State.Counters.RollCount[0] = 10;
    const SummaryFigures f = Figure();
    EXPECT_FALSE(f[L::Hours].Shown);
    EXPECT_FALSE(f[L::AmountBetsMade].Shown);
    EXPECT_TRUE(f[L::TotalRolls].Shown);
    EXPECT_EQ(f[L::TotalRolls].Text, "10");
    // Only the name of the action is looked for in the recorded error, so the rest of its wording
    // may change.
    EXPECT_NE(t.Game.Session.Errors.LastErrorText.find("Show Summary"), std::string::npos);
}

TEST(PlayedSessionFigures, SummaryOfAShortHand) {
    TestGame t;
    testing::PlayShortHand(t.Game);
    const SummaryFigures f = FigureSummary(t.Game.State, t.Game.Session.Errors);
    // The counts have to agree with each other: 3 come-out rolls, of which 1 passed and 2 set
    // points, and the 2 rolls that decided those points make the 5 rolls. At 120 an hour that is
    // .0417 hours. The amounts follow suit: 20 won less 10 lost is 10, a third of the 30 decided.
    const std::pair<L, const char*> expected[] = {{L::TotalRolls, "5"},
                                                  {L::Hours, ".0417"},
                                                  {L::NumBetsDecided, "3"},
                                                  {L::NumBetsWon, "2"},
                                                  {L::NumBetsLost, "1"},
                                                  {L::NumBetsNet, "1"},
                                                  {L::NumBetsNetPercentage, "33.33%"},
                                                  {L::NetNum, "Net win:"},
                                                  {L::AmountBetsMade, "30"},
                                                  {L::AmountBetsWon, "20"},
                                                  {L::AmountBetsLost, "10"},
                                                  {L::AmountBetsNet, "10"},
                                                  {L::AmountBetsNetPercentage, "33.33%"},
                                                  {L::HandTotal, "1"},
                                                  {L::HandLongestRolls, "5"},
                                                  {L::HandAverageRolls, "5"},
                                                  {L::HandAveragePasses, "2"},
                                                  {L::NumPointsEstablished, "2"},
                                                  {L::PassesPoints, "1"},
                                                  {L::PassesComeout, "1"},
                                                  {L::TotalPasses, "2"},
                                                  {L::DontPassesPoints, "1"},
                                                  {L::TotalDontPasses, "1"},
                                                  {L::NumComeoutRolls, "3"},
                                                  {L::HandCurrentRolls, "0"},
                                                  {L::BankrollCurrent, "500"}};
    for (const auto& [label, text] : expected)
        EXPECT_EQ(f[label].Text, text) << SummaryLabelName(label);
    EXPECT_EQ(f[L::AmountBetsNet].Color, PaletteLightBlue);
}

// Rows of the result grid are addressed by number: 1 the count, 2 the total, 3 the highest, 4 the
// lowest, 5 the average, 6 the last decision, 7 the last roll, 9 and 10 the count and the total
// per hour. Selected starts with no bet chosen, and a bet that is booked but not selected adds
// nothing.
struct BetResultsTest : ::testing::Test {
    TestGame t;
    GameState& State = t.Game.State;
    BetSelection Selected{};
    BetResultsFigures Figure(WagerKind kind = WagerKind::Actual) {
        return FigureBetResults(State, t.Game.Session.Errors, Selected, kind);
    }
    // Fills one bet's line in the table given: decided, won or lost. Nothing is derived between
    // the three tables, so a test must give each of them the numbers it wants.
    void Row(BetStatistics& table, size_t bet, Money count, Money total, Money high, Money low) {
        auto& row = table[A][bet];
        row[CountTotal] = count;
        row[AmountTotal] = total;
        row[AmountHigh] = high;
        row[AmountLow] = low;
    }
};

TEST_F(BetResultsTest, NothingSelectedShowsZerosEverywhere) {
    const BetResultsFigures f = Figure();
    EXPECT_EQ(f.NumBets, "0");
    for (size_t row = 1; row <= 10; ++row) {
        for (size_t column = 0; column < 3; ++column)
            EXPECT_EQ(f.Cells[column][row], "0");
        EXPECT_EQ(f.Net[row].Text, "0");
        EXPECT_EQ(f.NetPct[row].Text, "0 %");
    }
    // An expected value exists only for the net, so the wagers column shows dashes there instead
    // of 0.
    EXPECT_EQ(f.Cells[WagersColumn][ExpectedValueRow], "---");
    EXPECT_EQ(f.Net[ExpectedValueRow].Text, "0");
    EXPECT_EQ(f.NetPct[ExpectedValueRow].Text, "0 %");
}

TEST_F(BetResultsTest, NetsPercentagesColoursAndExtremesOverTheSelectedBets) {
    // 3 wins and 1 loss out of 4 decisions.
    Selected[bet::Field] = true;
    // The net count is 3 - 1 = 2, and 2 of 4 decisions is 50.00 %. The total of 1234 is far above
    // what three wins of 5 could give; it is there to bring a thousands separator into the net.
    Row(State.Stats.BetDecidedStat, bet::Field, 4_m, 40_m, 10_m, 10_m);
    Row(State.Stats.BetWonStat, bet::Field, 3_m, 1234_m, 5_m, 5_m);
    Row(State.Stats.BetLostStat, bet::Field, 1_m, 10_m, 10_m, 10_m);
    BetResultsFigures f = Figure();
    EXPECT_EQ(f.NumBets, "1");
    EXPECT_EQ(f.Net[1].Text, "2");
    EXPECT_EQ(f.NetPct[1].Text, "50.00 %");
    EXPECT_EQ(f.Net[1].Color, PaletteDarkBlue);
    EXPECT_EQ(f.NetPct[1].Color, PaletteDarkBlue);
    // Cells print plain numbers, without the separator that the net of 1234 - 10 = 1,224 gets.
    EXPECT_EQ(f.Cells[WinsColumn][2], "1234");
    EXPECT_EQ(f.Net[2].Text, "1,224");
    EXPECT_EQ(f.Cells[WinsColumn][5], "411.3333");  // 1234 over 3 wins
    // No rolls, no hours: the hourly rows stay 0.
    EXPECT_EQ(f.Cells[WagersColumn][9], "0");
    EXPECT_EQ(f.Cells[WagersColumn][10], "0");

    // Big 6 lost once and never won: its lowest win of 0 is not the lowest of the two.
    Selected[bet::Big6] = true;
    // No win row is written for Big 6, so its wins stay at 0, the case that the lowest win must
    // pass over.
    Row(State.Stats.BetDecidedStat, bet::Big6, 1_m, 2.5_m, 2.5_m, 2.5_m);
    Row(State.Stats.BetLostStat, bet::Big6, 1_m, 2.5_m, 2.5_m, 2.5_m);
    f = Figure();
    EXPECT_EQ(f.NumBets, "2");
    EXPECT_EQ(f.Cells[WinsColumn][4], "5");
    EXPECT_EQ(f.Cells[LossesColumn][4], "2.5");
    // Each net is worked out from the combined cells of its own row: lowest win 5 less lowest loss
    // 2.5 here, and 1234 - (10 + 2.5) = 1,221.5 for the totals.
    EXPECT_EQ(f.Net[4].Text, "2.5");
    EXPECT_EQ(f.Net[2].Text, "1,221.5");
    // The highest loss beats the highest win: that net is negative, and red with its percentage.
    EXPECT_EQ(f.Net[3].Text, "-5");
    EXPECT_EQ(f.Net[3].Color, PaletteLightRed);
    // The share is taken of the same row's wagers: -5 against the highest wager of 10.
    EXPECT_EQ(f.NetPct[3].Text, "-50.00 %");
    EXPECT_EQ(f.NetPct[3].Color, PaletteLightRed);
}

TEST_F(BetResultsTest, ExpectedValueOfWhatWasWagered) {
    Selected[bet::PassLine] = true;
    // The amount decided is enough: the expected value needs neither wins nor losses.
    State.Stats.BetDecidedStat[A][bet::PassLine][AmountTotal] = 1000_m;
    // The expectation is worked out from the game's own payoffs and settings with fair dice, so it
    // follows them if they change. The literal -1.41 % further down does not and would need
    // changing by hand.
    const double ev =
        FigureAdvantage(t.Game.Session.Errors, bet::PassLine, State.Payoffs, State.Settings, FairDiceOdds())
            .Figures.EvPerDecision;
    const BetResultsFigures f = Figure();
    // Both sides pass through Money::FromDouble, so they are rounded alike and can be compared
    // exactly.
    EXPECT_EQ(f.ExpectedValue, Money::FromDouble(1000 * ev));
    EXPECT_EQ(f.Net[ExpectedValueRow].Text, PlainText(Money::FromDouble(1000 * ev)));
    EXPECT_EQ(f.NetPct[ExpectedValueRow].Text, "-1.41 %");
    EXPECT_EQ(f.Net[ExpectedValueRow].Color, PaletteLightRed);
}

TEST_F(BetResultsTest, HourlyRowsAndAnExpectedValueTooLargeForMoney) {
    Selected[bet::Field] = true;
    State.Counters.RollCount[0] = 40;  // .3333 hours at 120 an hour
    Row(State.Stats.BetDecidedStat, bet::Field, 10_m, 50_m, 5_m, 5_m);
    const BetResultsFigures f = Figure();
    EXPECT_EQ(f.HoursText, ".3333");
    // The divisor is the rounded .3333 that is also shown, not a true third: 10 bets come to about
    // 30.003 an hour and not 30.
    EXPECT_EQ(f.Cells[WagersColumn][9], PlainText(Money::FromDouble(10 / 0.3333)));
    EXPECT_EQ(f.Cells[WagersColumn][10], PlainText(Money::FromDouble(50 / 0.3333)));

    // A sum beyond the range of money is reported as the overflow it is, never wrapped.
    Selected[bet::Big6] = true;
    State.Stats.BetDecidedStat[A][bet::Field][AmountTotal] = Money::Max();
    State.Stats.BetDecidedStat[A][bet::Big6][AmountTotal] = 1_m;
    // Unlike the summary, which traps each figure by itself, the bet results give up as a whole
    // here, and the caller gets the exception.
    EXPECT_THROW(Figure(), TrappedError);
}

TEST(PlayedSessionFigures, BetResultsOfAShortHandActualAndPhantom) {
    TestGame t;
    testing::PlayShortHand(t.Game);
    BetSelection selected{};
    selected[bet::PassLine] = true;
    const BetResultsFigures actual =
        FigureBetResults(t.Game.State, t.Game.Session.Errors, selected, WagerKind::Actual);
    // Three Pass Line decisions with 30 at stake, 20 won and 10 lost, leave 10, or 33.33 % of what
    // was decided.
    EXPECT_EQ(actual.Cells[WagersColumn][1], "3");
    EXPECT_EQ(actual.Cells[WagersColumn][2], "30");
    EXPECT_EQ(actual.Cells[WinsColumn][2], "20");
    EXPECT_EQ(actual.Cells[LossesColumn][6], "10");  // the last decision was the loss
    EXPECT_EQ(actual.Cells[WagersColumn][7], "1");   // decided on the last roll
    EXPECT_EQ(actual.Net[2].Text, "10");
    EXPECT_EQ(actual.NetPct[2].Text, "33.33 %");
    EXPECT_EQ(actual.Current, "0");  // the seven-out took the bet

    // The Field was never played: its actual view is empty, its phantom $1 saw every roll.
    selected[bet::PassLine] = false;
    // The Pass Line was taken out just before, as the cells add up all selected bets and its 3
    // decisions would otherwise hide the Field's 0.
    selected[bet::Field] = true;
    EXPECT_EQ(FigureBetResults(t.Game.State, t.Game.Session.Errors, selected, WagerKind::Actual)
                  .Cells[WagersColumn][1],
              "0");
    const BetResultsFigures phantom =
        FigureBetResults(t.Game.State, t.Game.Session.Errors, selected, WagerKind::Phantom);
    EXPECT_EQ(phantom.Cells[WagersColumn][1], "5");
    EXPECT_EQ(phantom.Cells[WagersColumn][2], "5");
}

TEST(BetResultsFontSize, StepsDownUntilTheTextIsNarrowerThanTheLabel) {
    // Stands in for a real font: the width is the number of characters times the point size, so
    // the limits can be worked out by hand.
    const TextWidthMeasure measure = [](std::string_view text, int points) {
        return static_cast<int>(text.size()) * points;
    };
    // Sizes are tried from 9 points down. Eight characters take 72 at 9 points, which fits into
    // 100; for a width of 60 both 72 and 64 are too wide, and 56 at 7 points is the first to fit.
    EXPECT_EQ(BetResultsFontSize("12345678", 100, measure), 9);
    EXPECT_EQ(BetResultsFontSize("12345678", 60, measure), 7);
    EXPECT_EQ(BetResultsFontSize("12345678", 56, measure), 6);  // 7 points is not narrower
    // Twenty characters need 120 even at 6 points. The search stops there all the same, so 6 is
    // the floor and the text may be wider than its label.
    EXPECT_EQ(BetResultsFontSize("a much too long text", 10, measure), 6);
}

TEST(BetResultsSelection, IsKeptAsOneCharacterABetAndTheKindOfWager) {
    BetSelection selected{};
    selected[1] = selected[bet::LastBet] = true;
    const std::string text = BetResultsSelectionText(selected, true);
    // Bet 1 comes first and the last bet 83rd, with a blank for each bet not chosen. The digit
    // after them stands for the phantom wagers, making 84 characters.
    EXPECT_EQ(text, "S" + std::string(81, ' ') + "S1");
    const KeptBetResultsSelection kept = ReadBetResultsSelection(text);
    EXPECT_EQ(kept.Selected, selected);
    EXPECT_TRUE(kept.Phantom);
    const KeptBetResultsSelection none = ReadBetResultsSelection("");
    EXPECT_EQ(none.Selected, BetSelection{});
    EXPECT_FALSE(none.Phantom);
}

TEST(BetTrends, ColumnsTextsAndColours) {
    // The three columns hold bets 1 to 30, 31 to 55 and 56 to 83. Rows count from 0 within a
    // column, so bet 55 stands in row 55 - 31 = 24.
    const std::pair<int32_t, BetTrendPlace> places[] = {{1, {0, 0}},   {30, {0, 29}}, {31, {1, 0}},
                                                        {55, {1, 24}}, {56, {2, 0}},  {83, {2, 27}}};
    for (const auto& [bet, place] : places) {
        EXPECT_EQ(BetTrendPlaceOf(bet).Column, place.Column) << bet;
        EXPECT_EQ(BetTrendPlaceOf(bet).Row, place.Row) << bet;
    }
    EXPECT_EQ(BetTrendText(0), "");
    // A winning run gets a blank where a loss has its minus sign, so both texts are equally wide.
    EXPECT_EQ(BetTrendText(3), " 3");
    EXPECT_EQ(BetTrendText(-1), "-1");
    EXPECT_EQ(BetTrendColor(3), PaletteLightBlue);
    EXPECT_EQ(BetTrendColor(-1), PaletteLightRed);

    TestGame t;
    testing::PlayShortHand(t.Game);  // won, won, lost
    // The run restarts when the result turns: after two wins the loss makes it -1, not 2 - 1. The
    // Field was not actually bet and stays at 0, although its phantom wagers were decided.
    EXPECT_EQ(CurrentBetTrend(t.Game.State.Stats, bet::PassLine), -1);
    EXPECT_EQ(CurrentBetTrend(t.Game.State.Stats, bet::Field), 0);
}

}  // namespace
}  // namespace rv
