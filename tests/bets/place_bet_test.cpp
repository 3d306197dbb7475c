/*
 * Checks what happens to the bets, the running total and the notice boxes when a player asks
 * PlaceBet for a change. A test arranges the game through the fixture's table, point and settings,
 * sends signed amounts, then compares the applied change with the stored bets and the latest box.
 * gtest builds a new fixture for each test, but requests inside one test build on each other, so
 * their order matters. Refusals that share one pattern run from a table of cases. The last test
 * replays one list of requests with notices shown and suppressed, and expects the same amounts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "bets/bets_test_support.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "game/settlement_input_setters.h"
#include "support/cpu_seconds.h"

namespace rv::testing {
namespace {

// Opening of the bankroll notice. It stops where the list of options begins, because the line
// about betting less elsewhere goes between this and BankrollTail when other bets are on the
// table.
constexpr const char* BankrollOptions =
    "You don't have enough bankroll remaining to bet the full amount requested.\r\rYour options are: \r";
constexpr const char* BankrollTail =
    "      - Make a withdrawal from the ATM.\r      - Allow negative bankroll amounts.";

class PlaceBetTest : public ::testing::Test {
protected:
    // One game per test. Put replaces a bet's amount and keeps TotalBet in step, whereas writing
    // through BetAmount.Set leaves the total to the caller.
    BetsTestGame t;
    // A positive amount adds and a negative one takes down; the result's AppliedChange is what
    // really happened. The default move stands for a direct request, as opposed to a Come bet
    // travelling to its number.
    PlaceBetResult Place(int32_t bet, Money amount, BetMove move = BetMove::None) {
        return PlaceBet(t.Game, bet, amount, move);
    }
    // Zero means no point is established, which is the come-out roll.
    void PointOn(int32_t point) { t.State().Roll.Point = point; }
    void ExpectBox(const std::string& text, const std::string& title, int32_t helpId, int32_t flags) {
        // A failed ASSERT leaves this helper but not the calling test; it keeps LastBox from being
        // read when no box was shown. Since just the latest box is compared, tests that care about
        // extra boxes also check the count.
        ASSERT_GT(t.Boxes(), 0u);
        EXPECT_EQ(t.LastBox().Text, text);
        EXPECT_EQ(t.LastBox().Title, title);
        EXPECT_EQ(t.LastBox().HelpId, helpId);
        EXPECT_EQ(t.LastBox().Flags, flags);
    }
};

// With a unit of 1, 2.5 becomes 3 and -2.5 becomes -3. Taking down 50 when 7 is left removes 7, so
// the bet and the total both end at zero and no notice appears.
TEST_F(PlaceBetTest, ChangesAreRoundedAwayFromZeroToTheUnit) {
    EXPECT_EQ(Place(bet::Field, 2.5_m).AppliedChange, 3_m);
    t.Put(bet::Field, 10_m);
    EXPECT_EQ(Place(bet::Field, -(2.5_m)).AppliedChange, -(3_m));
    EXPECT_EQ(Place(bet::Field, -(50_m)).AppliedChange, -(7_m));
    EXPECT_EQ(t.Bets().BetAmount[bet::Field], Money());
    EXPECT_EQ(t.Bets().TotalBet, Money());
    EXPECT_EQ(t.Boxes(), 0u);
}

// One refused request: the point and the bets already on the table, the bet asked for, and the
// notice expected. Name also becomes part of the gtest test name, so it must be unique and hold no
// spaces or punctuation.
struct RefusalCase {
    const char* Name;
    int32_t Point;
    int32_t Bet;
    std::vector<std::pair<int32_t, Money>> OnTable;
    const char* Text;
    int32_t HelpId;
};

// gtest lists a test's parameter by this: the case's name, not its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.Name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class Refusals : public PlaceBetTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AreToldAndChangeNothing) {
    const RefusalCase& c = GetParam();
    PointOn(c.Point);
    for (const auto& [bet, amount] : c.OnTable)
        t.Put(bet, amount);
    // A copy, not a reference: comparing the live bets with themselves would hide any change.
    const BetsState before = t.Bets();
    EXPECT_EQ(Place(c.Bet, 5_m).AppliedChange, Money());
    EXPECT_EQ(t.Bets(), before);
    ExpectBox(c.Text, t.Bets().BetName[c.Bet] + " Bet", c.HelpId, 66049);

    // The same refusal in Hyper-Drive, or with the notice class off, shows nothing.
    t.State().Roll.HyperDriveOn = true;
    EXPECT_EQ(Place(c.Bet, 5_m).AppliedChange, Money());
    // Hyper-Drive goes off again before the notices are cleared, so each switch is shown to
    // silence the box by itself.
    t.State().Roll.HyperDriveOn = false;
    t.State().Settings.NoticeFlags = 0;
    EXPECT_EQ(Place(c.Bet, 5_m).AppliedChange, Money());
    // Three refusals but one box: the first attempt showed it and the two quiet ones added none.
    EXPECT_EQ(t.Boxes(), 1u);
}

// A point of 0 gives the come-out cases. The plain numbers are odds bets on a single number: 25
// goes with Come 4 and 15 with Don't Come 6, as their messages show.
INSTANTIATE_TEST_SUITE_P(
    Rules, Refusals,
    ::testing::Values(
        RefusalCase{"ComeOnComeOut",
                    0,
                    bet::Come,
                    {},
                    "You may not make a Come bet until \ra point is established.",
                    45},
        RefusalCase{"DontComeOnComeOut",
                    0,
                    bet::DontCome,
                    {},
                    "You may not make a Don't Come bet until\ra point is established.",
                    48},
        RefusalCase{
            "PassLineOddsOnComeOut",
            0,
            bet::PassLineOdds,
            {{bet::PassLine, 10_m}},
            "You may not make a Pass Line Odds Bet unless \ryou also have a Pass Line bet and a point is "
            "established.",
            43},
        RefusalCase{
            "PassLineOddsWithoutPassLine",
            6,
            bet::PassLineOdds,
            {},
            "You may not make a Pass Line Odds Bet unless \ryou also have a Pass Line bet and a point is "
            "established.",
            43},
        RefusalCase{
            "DontPassOddsWithoutDontPass",
            6,
            bet::DontPassOdds,
            {},
            "You may not make a Don't Pass Odds bet unless \ryou also have a Don't Pass bet and a point "
            "is established.",
            46},
        RefusalCase{"ComeOddsWithoutComePoint",
                    6,
                    25,
                    {},
                    "You may not make an odds bet here until \ryou've established a Come 4 bet.",
                    45},
        RefusalCase{"DontComeOddsWithoutPoint",
                    6,
                    15,
                    {},
                    "You may not make an odds bet here until \ryou've established a Don't Come 6 bet.",
                    48}),
    [](const auto& info) { return std::string(info.param.Name); });

// The accepted side of the refusal table. Slot 19 is the Come 4 bet that the odds in slot 25
// depend on, and it needs an established amount as well as chips.
TEST_F(PlaceBetTest, ComeAndComeOddsGoThroughWhenAllowed) {
    PointOn(6);
    EXPECT_EQ(Place(bet::Come, 5_m).AppliedChange, 5_m);
    EXPECT_EQ(Place(bet::DontCome, 5_m).AppliedChange, 5_m);
    PointOn(0);
    t.Put(19, 10_m);
    t.Bets().EstablishedAmount[19] = 10_m;
    EXPECT_EQ(Place(25, 10_m).AppliedChange, 10_m);  // Come odds work without a point
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST_F(PlaceBetTest, PassLineDuringAPointWithoutPutBets) {
    PointOn(6);
    t.Put(bet::PassLine, 10_m);
    t.Bets().EstablishedAmount[bet::PassLine] = 10_m;
    EXPECT_EQ(Place(bet::PassLine, 5_m).AppliedChange, Money());
    ExpectBox(
        "You may not make or increase a Pass Line bet\rwhile a point is established.\r\r(Unless you check "
        "\"Allow Put Bets\" on\rthe Configuration screen.)",
        "Pass Line Bet", 510, 66049);
    // A Put bet made before Put bets were switched off comes back to the established amount.
    t.Put(bet::PassLine, 15_m);
    // The request to add 5 is dropped and the excess goes too: 15 returns to the established 10, a
    // change of -5.
    EXPECT_EQ(Place(bet::PassLine, 5_m).AppliedChange, -(5_m));
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLine], 10_m);
    // Taking down an established bet is refused; a Put bet comes down only to the established amount.
    EXPECT_EQ(Place(bet::PassLine, -(5_m)).AppliedChange, Money());
    ExpectBox("You may not decrease or remove your Pass Line bet \rwhile a point is established.",
              "Pass Line Bet", 250, 66049);
    t.Put(bet::PassLine, 30_m);
    const size_t boxes = t.Boxes();
    // 30 less 25 would leave 5, under the established 10, so the change is cut to -20. This
    // happens without a notice, hence the box count taken beforehand.
    EXPECT_EQ(Place(bet::PassLine, -(25_m)).AppliedChange, -(20_m));
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLine], 10_m);
    EXPECT_EQ(t.Boxes(), boxes);
}

TEST_F(PlaceBetTest, PassLineWithPutBets) {
    t.State().Settings.PutBetsOn = true;
    PointOn(6);
    t.Put(bet::PassLine, 10_m);
    t.Bets().EstablishedAmount[bet::PassLine] = 10_m;
    EXPECT_EQ(Place(bet::PassLine, 5_m).AppliedChange, 5_m);
    // Re-validation brings a contract bet below its established amount back up.
    t.Put(bet::PassLine, 5_m);
    // A request for zero still runs the rules, which is how an existing bet is re-validated: 5 is
    // lifted to the established 10.
    EXPECT_EQ(Place(bet::PassLine, Money()).AppliedChange, 5_m);
    ExpectBox("You may not decrease or remove your Pass Line bet \rwhile a point is established.",
              "Pass Line Bet", 250, 66049);
}

// Slot 21 is Come 6 and slot 9 is Don't Come 6. The same 10 is refused as a direct request and
// accepted when it comes with the ComeBetToNumber move.
TEST_F(PlaceBetTest, ComePointBetsOnlyArriveByTheMove) {
    t.Bets().EstablishedAmount[21] = 0_m;
    EXPECT_EQ(Place(21, 10_m).AppliedChange, Money());
    ExpectBox(
        "You may not make or increase a Come bet\rdirectly on a point number.\r\r(Unless you check "
        "\"Allow Put Bets\" on\rthe Configuration screen.)",
        "Come 6 Bet", 510, 66049);
    EXPECT_EQ(Place(21, 10_m, BetMove::ComeBetToNumber).AppliedChange, 10_m);
    EXPECT_EQ(Place(9, 10_m).AppliedChange, Money());
    ExpectBox("You may not make or increase a Don't Come bet\rdirectly on a point number.",
              "Don't Come 6 Bet", 48, 66049);
    EXPECT_EQ(Place(9, 10_m, BetMove::ComeBetToNumber).AppliedChange, 10_m);
    // An established Come point bet cannot come down; a Don't Come point bet can.
    t.Bets().EstablishedAmount[21] = 10_m;
    EXPECT_EQ(Place(21, -(10_m)).AppliedChange, Money());
    ExpectBox("You may not decrease or remove a Come bet \rwhich is established on a point.", "Come 6 Bet",
              250, 66049);
    t.Bets().EstablishedAmount[9] = 10_m;
    EXPECT_EQ(Place(9, -(10_m)).AppliedChange, -(10_m));
    t.Put(21, 5_m);
    // With 10 established and 5 on the table, a zero request restores the missing 5, and the
    // wording differs from that of a refused take-down.
    EXPECT_EQ(Place(21, Money()).AppliedChange, 5_m);
    ExpectBox("You may not decrease or remove an established Come bet.", "Come 6 Bet", 250, 66049);
}

TEST_F(PlaceBetTest, DontPassMayComeDownButNotGoUpDuringAPoint) {
    PointOn(6);
    t.Put(bet::DontPass, 10_m);
    t.Bets().EstablishedAmount[bet::DontPass] = 10_m;
    EXPECT_EQ(Place(bet::DontPass, 5_m).AppliedChange, Money());
    ExpectBox("You may not make or increase a Don't Pass bet\rwhile a point is established.",
              "Don't Pass Bet", 46, 66049);
    // Taking down 4 and then 6 empties the bet of 10 although the point is still on, unlike the
    // Pass Line.
    EXPECT_EQ(Place(bet::DontPass, -(4_m)).AppliedChange, -(4_m));
    EXPECT_EQ(Place(bet::DontPass, -(6_m)).AppliedChange, -(6_m));
}

TEST_F(PlaceBetTest, MinimumRaisesOrRemoves) {
    t.State().Settings.MinimumBet = 5_m;
    EXPECT_EQ(Place(33, 2_m).AppliedChange, 5_m);
    ExpectBox("Minimum bet here is $5\rwhich is being bet.", "Place 6 Bet", 130, 131073);
    t.Put(33, 10_m);
    const size_t boxes = t.Boxes();
    // 10 less 7 would leave 3, below the minimum of 5, so the whole 10 comes down, without a
    // notice.
    EXPECT_EQ(Place(33, -(7_m)).AppliedChange, -(10_m));
    EXPECT_EQ(t.Boxes(), boxes);
    // Hard ways, one-roll and hop bets have the unit as their minimum.
    EXPECT_EQ(Place(52, 1_m).AppliedChange, 1_m);
}

TEST_F(PlaceBetTest, MaximumCutsTheRequest) {
    // 1500 is cut to the 1000 maximum; the next request finds the bet full, changes nothing and
    // gets the other wording.
    EXPECT_EQ(Place(bet::Field, 1500_m).AppliedChange, 1000_m);
    ExpectBox("Maximum bet here is $1,000\rwhich is being bet.", "Field Bet", 130, 131073);
    EXPECT_EQ(Place(bet::Field, 5_m).AppliedChange, Money());
    ExpectBox("Maximum bet here is $1,000\rwhich is already bet.", "Field Bet", 130, 131073);
    EXPECT_EQ(t.Boxes(), 2u);
}

TEST_F(PlaceBetTest, ContractBetEstablishedAboveALoweredMaximumStays) {
    // Put bets are on so that the refusal comes from the lowered maximum and not from the rule
    // against raising a Pass Line bet during a point.
    t.State().Settings.PutBetsOn = true;
    PointOn(6);
    t.Put(bet::PassLine, 500_m);
    t.Bets().EstablishedAmount[bet::PassLine] = 500_m;
    SetMaximumBet(t.Game, 100_m);
    EXPECT_EQ(Place(bet::PassLine, 5_m).AppliedChange, Money());
    ExpectBox(
        "Maximum bet here is $100\r\rHowever, because the Pass Line is a contract bet and it was established "
        "at "
        "$500 before the maximum allowed was lowered on the Configuration screen, it must remain unchanged "
        "until it resolves.",
        "Pass Line Bet", 250, 66049);
    // Re-validation must neither cut the 500 down to the new maximum of 100 nor show the notice a
    // second time.
    RevalidateAllBets(t.Game);
    EXPECT_EQ(t.Bets().BetAmount[bet::PassLine], 500_m);
    EXPECT_EQ(t.Boxes(), 1u);
    // The help page on contract bets says so.
    std::ifstream page(std::filesystem::path(RV_HELP_DIR) / "contract-bets.html");
    std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    // The sentence may be wrapped across lines in the page, so line breaks become spaces before
    // the search. A page that can't be opened gives empty text and fails the check.
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(
        text.find("When the table maximum is lowered below such a bet, the bet stays as it was made until "
                  "it is decided; when you try to add to it, a notice says so."),
        std::string::npos);
}

TEST_F(PlaceBetTest, BankrollStepDown) {
    // Slot 0 of BetAmount acts as the bankroll. With 100 there and 90 on Big 6, 10 is left, so a
    // request for 25 is cut to 10.
    t.Bets().BetAmount.Set(0, 100_m);
    t.Put(bet::Big6, 90_m);
    EXPECT_EQ(Place(bet::Field, 25_m).AppliedChange, 10_m);
    ExpectBox(std::string(BankrollOptions) + "      - Bet less on other bets.\r" + BankrollTail, "Field Bet",
              130, 131073);

    // With no other bet on the table, the advice to bet less on other bets is left out.
    BetsTestGame alone;
    alone.Bets().BetAmount.Set(0, 10_m);
    EXPECT_EQ(PlaceBet(alone.Game, bet::Field, 25_m).AppliedChange, 10_m);
    EXPECT_EQ(alone.LastBox().Text, std::string(BankrollOptions) + BankrollTail);

    // The limit text pending when the bankroll cuts comes first.
    BetsTestGame limited;
    limited.Bets().BetAmount.Set(0, 10_m);
    // Two limits apply in turn, 2000 to 1000 by the maximum and then to 10 by the bankroll, and
    // both are told in a single box.
    EXPECT_EQ(PlaceBet(limited.Game, bet::Field, 2000_m).AppliedChange, 10_m);
    EXPECT_EQ(limited.LastBox().Text,
              std::string("Maximum bet here is $1,000\r\r") + BankrollOptions + BankrollTail);
    EXPECT_EQ(limited.Boxes(), 1u);
}

TEST_F(PlaceBetTest, NegativeBankrollAllowsAnyBet) {
    t.Bets().BetAmount.Set(0, 10_m);
    t.State().Settings.NegativeBankrollOn = true;
    EXPECT_EQ(Place(bet::Field, 500_m).AppliedChange, 500_m);
    EXPECT_EQ(t.Boxes(), 0u);
}

// Guards the running time of the bankroll cut: going down from 9,999,999 to 100 one unit at a time
// would take about ten million steps.
TEST_F(PlaceBetTest, HugeRequestWithASmallUnitAndBankrollReturnsAtOnce) {
    SetMaximumBet(t.Game, 9'999'999_m);
    t.Bets().BetAmount.Set(0, 100_m);
    const double start = CpuSeconds();
    EXPECT_EQ(Place(bet::Field, 9'999'999_m).AppliedChange, 100_m);
    // With up-front vig the affordable amount leaves room for the vig: 95 + 5.
    t.Bets().BetAmount.Set(bet::Field, Money());
    // The amount and the total are cleared separately; a total left at 100 would leave no bankroll
    // for the buy bet.
    t.Bets().TotalBet = Money();
    // At 95 the vig of 4.75 rounds to 5 and the two use exactly 100; at 96 it would also be 5 and
    // the sum would be 101.
    EXPECT_EQ(Place(37, 9'999'999_m).AppliedChange, 95_m);
    EXPECT_EQ(t.Bets().BuyVigHeld[0], 5_m);
    EXPECT_EQ(t.Bets().TotalBet, 100_m);
    // The limit covers both placements together.
    EXPECT_LT(CpuSeconds() - start, 0.2);
}

TEST_F(PlaceBetTest, StepDownNeverTakesABetBelowZero) {
    // A game file whose bets exceed the bankroll.
    t.Bets().BetAmount.Set(0, 100_m);
    t.Put(bet::Big6, 150_m);
    t.Put(bet::Field, 50_m);
    // The table holds 200 against a bankroll of 100. Even with the Field bet gone, 150 remains, so
    // the reduction stops at the 50 that was there.
    EXPECT_EQ(Place(bet::Field, 10_m).AppliedChange, -(50_m));
    EXPECT_EQ(t.Bets().BetAmount[bet::Field], Money());
}

TEST_F(PlaceBetTest, ChipStacksStopAtTheirBound) {
    // Money counts ten-thousandths here, so this many units is the $99,999,999,999,999.9999 in the
    // notices.
    const Money bound = Money::FromUnits(999'999'999'999'999'999);
    EXPECT_EQ(Place(107, bound + 5_m).AppliedChange, bound);
    ExpectBox("Maximum Chip-Stack value is: $99,999,999,999,999.9999\rwhich is being stacked.",
              "Chip-Stack #7", 130, 131073);
    EXPECT_EQ(Place(107, 1_m).AppliedChange, Money());
    ExpectBox("Maximum Chip-Stack value is: $99,999,999,999,999.9999\rwhich is already stacked.",
              "Chip-Stack #7", 130, 131073);
    // Stacks may go negative, down to the same bound with the sign reversed.
    EXPECT_EQ(Place(150, -bound - 1_m).AppliedChange, -bound);
    ExpectBox("Minimum Chip-Stack value is: $-99,999,999,999,999.9999\rwhich is being stacked.",
              "Chip-Stack #50", 130, 131073);
    // Chip stacks are not rounded and do not count in the total bet.
    EXPECT_EQ(Place(101, 0.25_m).AppliedChange, 0.25_m);
    EXPECT_EQ(t.Bets().TotalBet, Money());
}

// Each half starts from a state set by hand that differs from the expected default, so the reset
// is visible. For this bet the default is not working without a point and working with one.
TEST_F(PlaceBetTest, EmptyingABetRestoresItsDefaultWorkingState) {
    t.Put(33, 12_m);
    t.Bets().BetWorkingState[33] = WorkingState::CalledOn;
    Place(33, -(12_m));
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::NotWorking);
    PointOn(6);
    t.Put(33, 12_m);
    t.Bets().BetWorkingState[33] = WorkingState::CalledOff;
    Place(33, -(12_m));
    EXPECT_EQ(t.Bets().BetWorkingState[33], WorkingState::Working);
}

TEST_F(PlaceBetTest, BuyVigHeldUpFront) {
    EXPECT_EQ(Place(37, 20_m).AppliedChange, 20_m);
    EXPECT_EQ(t.Bets().BuyVigHeld[0], 1_m);
    // The vig of 1 is held on top of the bet: the applied change stays 20 while the total becomes
    // 21.
    EXPECT_EQ(t.Bets().TotalBet, 21_m);
    ExpectBox("Total \"Vig\" charge $1", "Buy 4 Bet", 225, 262145);
    // This adds 30 to the 20 already there, making 50.
    Place(37, 30_m);
    // 2.5 on 50 goes down to 2.
    ExpectBox("\"Vig\" increased by $1\r\rTotal \"Vig\" charge $2", "Buy 4 Bet", 225, 262145);
    Place(37, -(30_m));
    ExpectBox("\"Vig\" decreased by $1\r\rTotal \"Vig\" charge $1", "Buy 4 Bet", 225, 262145);
    // Emptying the bet gives back the remaining vig, so both the held amount and the total return
    // to zero.
    Place(37, -(20_m));
    ExpectBox("\"Vig\" charge returned $1", "Buy 4 Bet", 225, 262145);
    EXPECT_EQ(t.Bets().TotalBet, Money());
    EXPECT_EQ(t.Bets().BuyVigHeld[0], Money());
}

// With the lay vig charged on wins, the amount is still worked out and stored, but the total stays
// at 40. The vig is 1 because a lay of 40 on the 4 wins 20, and five percent of that is 1.
TEST_F(PlaceBetTest, VigOnWinsOnlyIsKeptButNotHeldInTheTotal) {
    SetLayVigAllBets(t.Game, false);
    Place(1, 40_m);
    EXPECT_EQ(t.Bets().LayVigHeld[0], 1_m);
    EXPECT_EQ(t.Bets().TotalBet, 40_m);
    ExpectBox("If you win, the \"Vig\" charge will be $1", "Lay 4 Bet", 1, 262145);
    const size_t boxes = t.Boxes();
    Place(1, -(40_m));
    EXPECT_EQ(t.Boxes(), boxes);  // nothing to tell: no vig now, none charged up front
}

// Notices must not influence the amounts. The first step is cut from 1500 to 1000, which is both
// the maximum and the whole bankroll, so the later table bets are tried with nothing left.
TEST(PlaceBetQuiet, AmountsChangeAlikeWithoutNotices) {
    struct Step {
        int32_t Bet;
        Money Amount;
    };
    const std::vector<Step> steps = {{bet::Field, 1500_m}, {bet::Come, 5_m}, {33, 2_m},     {37, 20_m},
                                     {107, 3_m},           {bet::Big6, 7_m}, {37, -(20_m)}, {44, 10_m}};
    // Each run gets its own game with the same bankroll and minimum, so nothing carries over. It
    // returns the applied changes, the final bets and the number of boxes, in that order.
    auto run = [&](bool hyperDrive, int32_t notices) {
        BetsTestGame t;
        t.Bets().BetAmount.Set(0, 1000_m);
        t.State().Settings.MinimumBet = 5_m;
        t.State().Roll.HyperDriveOn = hyperDrive;
        t.State().Settings.NoticeFlags = notices;
        std::vector<Money> applied;
        for (const Step& step : steps)
            applied.push_back(PlaceBet(t.Game, step.Bet, step.Amount).AppliedChange);
        return std::make_tuple(applied, t.Bets(), t.Boxes());
    };
    const auto shown = run(false, 15);
    const auto hyperDrive = run(true, 15);
    const auto hidden = run(false, 0);
    // Makes sure the steps do raise notices, as otherwise the two zero counts below would prove
    // nothing.
    EXPECT_GT(std::get<2>(shown), 0u);
    EXPECT_EQ(std::get<2>(hyperDrive), 0u);
    EXPECT_EQ(std::get<2>(hidden), 0u);
    EXPECT_EQ(std::get<0>(shown), std::get<0>(hyperDrive));
    EXPECT_EQ(std::get<0>(shown), std::get<0>(hidden));
    EXPECT_EQ(std::get<1>(shown), std::get<1>(hyperDrive));
}

}  // namespace
}  // namespace rv::testing
