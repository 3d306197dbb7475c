/*
 * Checks how money enters and leaves the bankroll through the ATM, and what happens once the
 * bankroll passes the bank limit or the max loss limit of 9,999,999. A test sets the bankroll
 * directly, makes a transaction or runs the limit check, then compares the bankroll, the invested
 * bankroll and the message boxes the test game recorded. A withdrawal adds to the bankroll and a
 * deposit takes from it, and an amount that doesn't fit is cut down rather than refused. Boxes add
 * up within a test, so the order of calls and checks matters.
 */
#include <gtest/gtest.h>

#include "bets/bankroll.h"
#include "bets/bets_test_support.h"

namespace rv::testing {
namespace {

constexpr const char* Cut = "The full amount of this transaction was not allowed since it would have ";
constexpr const char* ResetTail = "\r\rSelect \"New\" from the \"Game\" menu to reset the table.";

class BankrollTest : public ::testing::Test {
protected:
    BetsTestGame t;
    Money Bankroll() { return t.Bets().BetAmount[bet::Bankroll]; }
    // Writes the bankroll slot without going through the ATM, so the invested bankroll stays put
    // and InvestedMoved() shows nothing but transactions.
    void SetBankroll(Money amount) { t.Bets().BetAmount.Set(bet::Bankroll, amount); }
    // How far the ATM moved the money put into the game.
    Money InvestedMoved() { return t.Bets().InvestedBankroll - DefaultBankroll; }
    AtmResult Atm(AtmKind kind, Money amount, AtmCaller caller = AtmCaller::Script) {
        return AtmTransaction(t.Game, kind, amount, caller);
    }
    // Needs exactly one box since the test began, so a test can use it before a second box opens
    // but not after. The ASSERT leaves this helper before LastBox() is read when there is no box.
    void ExpectBox(const std::string& text, const std::string& title, int32_t flags) {
        ASSERT_EQ(t.Boxes(), 1u);
        EXPECT_EQ(t.LastBox().Text, text);
        EXPECT_EQ(t.LastBox().Title, title);
        EXPECT_EQ(t.LastBox().HelpId, 130);
        EXPECT_EQ(t.LastBox().Flags, flags);
    }
};

TEST_F(BankrollTest, WithdrawalWithinTheLimitMovesTheWholeAmount) {
    SetBankroll(1000_m);
    const AtmResult result = Atm(AtmKind::Withdrawal, 100_m);
    EXPECT_EQ(result.Allowed, 100_m);
    EXPECT_FALSE(result.Cut);
    EXPECT_EQ(Bankroll(), 1100_m);
    EXPECT_EQ(InvestedMoved(), 100_m);
    EXPECT_EQ(t.Boxes(), 0u);
}

TEST_F(BankrollTest, WithdrawalIsCutAtTheBankLimit) {
    // The bankroll is already at the limit, so the room is 0 and none of the 500 is allowed.
    SetBankroll(9'999'999_m);
    EXPECT_EQ(Atm(AtmKind::Withdrawal, 500_m).Allowed, Money());
    ExpectBox(
        std::string("Requested amount:  $500\rAllowed amount:  $0\r\r") +
            "The full amount of this transaction was not allowed since it would have caused the current "
            "bankroll to exceed the bank limit of $9,999,999",
        "ATM Withdrawal", 0x10001);
    // Above the limit the allowed amount is negative and brings the bankroll back to it.
    SetBankroll(10'000'100_m);
    // The room is 9,999,999 - 10,000,100 = -101, and that is booked in place of the 5 asked for.
    // The cut to 0 above moved nothing, so the invested bankroll ends 101 lower in total.
    EXPECT_EQ(Atm(AtmKind::Withdrawal, 5_m).Allowed, -(101_m));
    EXPECT_EQ(Bankroll(), 9'999'999_m);
    EXPECT_EQ(InvestedMoved(), -(101_m));
}

TEST_F(BankrollTest, DepositOfMoreThanTheBankrollMovesTheBankroll) {
    SetBankroll(300_m);
    EXPECT_EQ(Atm(AtmKind::Deposit, 500_m).Allowed, 300_m);
    EXPECT_EQ(Bankroll(), Money());
    EXPECT_EQ(InvestedMoved(), -(300_m));
    ExpectBox(
        std::string("Requested amount:  $500\rAllowed amount:  $300\r\r") + Cut +
            "resulted in a negative current bankroll.\r\rYou can deposit more by checking the box marked, "
            "\"Allow negative bankroll amounts\" on the Configuration screen.",
        "ATM Deposit", 0x10001);
}

TEST_F(BankrollTest, DepositKeepsTheBetsCovered) {
    SetBankroll(300_m);
    t.Put(bet::PassLine, 100_m);
    // The bankroll still counts the 100 lying on the Pass Line, so 100 must stay behind: 300 - 100
    // leaves 200 to deposit.
    EXPECT_EQ(Atm(AtmKind::Deposit, 500_m, AtmCaller::ConfigureWindow).Allowed, 200_m);
    EXPECT_EQ(Bankroll(), 100_m);
    ExpectBox(
        std::string("Requested amount:  $500\rAllowed amount:  $200\r\r") + Cut +
            "caused your current bankroll to drop below the amount of your current bets.\r\rYou can deposit "
            "more by checking the box marked, \"Allow negative bankroll amounts\", and/or by reducing the "
            "amount of your current bets.",
        "ATM Deposit", 0x10001);
}

TEST_F(BankrollTest, NegativeBankrollStopsAtTheMaxLossLimit) {
    t.State().Settings.NegativeBankrollOn = true;
    SetBankroll(-9'999'000_m);
    // With negative bankrolls on, the floor is -9,999,999 instead of 0, and from -9,999,000 that
    // leaves 999.
    EXPECT_EQ(Atm(AtmKind::Deposit, 5000_m).Allowed, 999_m);
    EXPECT_EQ(Bankroll(), -(9'999'999_m));
    ExpectBox(
        std::string("Requested amount:  $5,000\rAllowed amount:  $999\r\r") +
            "The full amount of this transaction was not allowed since it would have caused your current "
            "bankroll to exceed the bank limit of $-9,999,999",
        "ATM Deposit", 0x10001);
}

TEST_F(BankrollTest, CutsAreToldOnlyWhenAsked) {
    t.State().Settings.NoticeFlags = 0;
    SetBankroll(100_m);
    Atm(AtmKind::Deposit, 500_m);
    EXPECT_EQ(t.Boxes(), 0u);
    // A cut from the configure window is told even with the notice flags off. The deposit above
    // left the bankroll at 0, so this one brings it to the limit.
    Atm(AtmKind::Withdrawal, 10'000'000_m, AtmCaller::ConfigureWindow);
    EXPECT_EQ(t.Boxes(), 1u);
    t.State().Settings.NoticeFlags = NoticeActionsNotAllowed;
    t.State().Roll.HyperDriveOn = true;
    // HyperDrive silences the script's cut although the notice flag is now set. The bankroll is at
    // the limit already, so nothing moves.
    Atm(AtmKind::Withdrawal, 10'000'000_m);
    EXPECT_EQ(t.Boxes(), 1u);
    EXPECT_EQ(Bankroll(), 9'999'999_m);
}

TEST_F(BankrollTest, NegativeAmountIsTheOtherTransactionWithItsChecks) {
    // A negative withdrawal is a deposit: it may not leave the bets uncovered.
    SetBankroll(300_m);
    t.Put(bet::Field, 100_m);
    const AtmResult result = Atm(AtmKind::Withdrawal, -(500_m));
    // Allowed is counted in the direction that was carried out, so a request for -500 gives plus
    // 200: the 300 less the 100 on the Field.
    EXPECT_EQ(result.Allowed, 200_m);
    EXPECT_TRUE(result.Cut);
    EXPECT_EQ(Bankroll(), 100_m);
    EXPECT_EQ(InvestedMoved(), -(200_m));
    EXPECT_EQ(t.LastBox().Title, "ATM Deposit");
    // A negative deposit is a withdrawal within the bank limit.
    SetBankroll(9'999'000_m);
    EXPECT_EQ(Atm(AtmKind::Deposit, -(5000_m)).Allowed, 999_m);
    EXPECT_EQ(Bankroll(), 9'999'999_m);
    EXPECT_EQ(t.LastBox().Title, "ATM Withdrawal");
}

TEST_F(BankrollTest, BankLimitInHyperDriveGivesTheStopReason) {
    t.State().Roll.HyperDriveOn = true;
    t.State().Roll.KeepRolling = true;
    SetBankroll(10'000'000_m);
    CheckBankLimit(t.Game);
    EXPECT_FALSE(t.State().Roll.KeepRolling);
    EXPECT_EQ(t.State().Roll.StopReason,
              std::string("Stopped by breaking the bank limit of $9,999,999") + ResetTail);
    SetBankroll(-(10'000'000_m));
    // KeepRolling is already false by now, so this half checks just the reason, which replaces the
    // one from the bank limit.
    CheckBankLimit(t.Game);
    EXPECT_EQ(t.State().Roll.StopReason,
              std::string("Stopped by exceeding the max loss limit of $9,999,999") + ResetTail);
    EXPECT_EQ(t.Boxes(), 0u);
    EXPECT_TRUE(t.Recorder.TableCalls.empty());
}

TEST_F(BankrollTest, BreakingTheBankShowersChipsOnlyWhenTheRollJustBrokeIt) {
    t.State().Settings.WinSound = 1;
    t.State().Roll.KeepRolling = true;
    SetBankroll(10'000'000_m);
    // The shower depends on crossing the limit since the last roll: 9,999,000 was below it and
    // 10,000,000 is above.
    t.Bets().BetAmountAtLastRoll[bet::Bankroll] = 9'999'000_m;
    CheckBankLimit(t.Game);
    EXPECT_FALSE(t.State().Roll.KeepRolling);
    EXPECT_TRUE(t.State().Roll.StopReason.empty());
    EXPECT_EQ(t.Recorder.TableCalls, (std::vector<std::string>{"ChipShower with sound"}));
    EXPECT_EQ(t.Recorder.WaitNoticesClosed, 1);  // an open notice box goes first
    // Must come before the second CheckBankLimit, which opens another box even though it starts no
    // second shower.
    ExpectBox(std::string("Congratulations!\r\rYou broke the bank limit of $9,999,999") + ResetTail,
              "Rolvenna", 1);
    // Before the next roll, with the bankroll as it stood after the last one: no shower.
    t.Bets().BetAmountAtLastRoll[bet::Bankroll] = 10'000'000_m;
    CheckBankLimit(t.Game);
    EXPECT_EQ(t.Recorder.TableCalls.size(), 1u);
    EXPECT_EQ(t.Boxes(), 2u);
}

TEST_F(BankrollTest, ExceedingTheMaxLossLimitCommiserates) {
    SetBankroll(-(10'000'000_m));
    CheckBankLimit(t.Game);
    ExpectBox(std::string("Sorry ... this wasn't your lucky day.\r\rYou've exceeded the max loss limit of "
                          "$9,999,999") +
                  ResetTail,
              "Rolvenna", 1);
    EXPECT_TRUE(t.Recorder.TableCalls.empty());
}

}  // namespace
}  // namespace rv::testing
