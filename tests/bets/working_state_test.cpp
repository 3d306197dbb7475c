#include <gtest/gtest.h>

#include "vocab/bets_state.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

TEST(WorkingStates, ComeOutDefaults) {
    const BetsState bets;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        const bool off = (bet >= 25 && bet <= 42) || bet == 44 || bet == 45 || bet == 47 || bet == 48;
        EXPECT_EQ(bets.ComeOutWorkingState[bet], off ? WorkingState::NotWorking : WorkingState::Working)
            << bet;
        EXPECT_EQ(bets.BetWorkingState[bet], bets.ComeOutWorkingState[bet]) << bet;
    }
}

TEST(WorkingStates, TransitionsFollowTheGame) {
    BetsState bets;
    bets.BetWorkingState[34] = WorkingState::CalledOn;   // Place 8 called ON on the come-out
    bets.BetWorkingState[58] = WorkingState::CalledOff;  // Seven called OFF
    // A roll sets the point 6: bets not working start working; calls stay.
    ResetBetWorkingStates(bets, 6, 6);
    EXPECT_EQ(bets.BetWorkingState[33], WorkingState::Working);
    EXPECT_EQ(bets.BetWorkingState[34], WorkingState::CalledOn);
    EXPECT_EQ(bets.BetWorkingState[58], WorkingState::CalledOff);
    // A roll during the point that sets nothing leaves every state.
    ResetBetWorkingStates(bets, 6, 8);
    EXPECT_EQ(bets.BetWorkingState[33], WorkingState::Working);
    // The point is made: back to the come-out list, calls stay; Place bets off, Come points on.
    ResetBetWorkingStates(bets, 0, 6);
    EXPECT_EQ(bets.BetWorkingState[33], WorkingState::NotWorking);
    EXPECT_EQ(bets.BetWorkingState[21], WorkingState::Working);
    EXPECT_EQ(bets.BetWorkingState[34], WorkingState::CalledOn);
    // Emptying a bet cancels its call.
    RestoreDefaultWorkingState(bets, 0, 34);
    EXPECT_EQ(bets.BetWorkingState[34], WorkingState::NotWorking);
    RestoreDefaultWorkingState(bets, 6, 58);
    EXPECT_EQ(bets.BetWorkingState[58], WorkingState::Working);
    RestoreDefaultWorkingState(bets, 6, 120);  // chip stacks have no working state
}

TEST(WorkingStates, SetDefaultComeOutStatesResetsTheStates) {
    BetsState bets;
    bets.ComeOutWorkingState[33] = WorkingState::Working;
    ResetBetWorkingStates(bets, 0, 7);
    EXPECT_EQ(bets.BetWorkingState[33], WorkingState::Working);
    SetDefaultComeOutStates(bets, 0, 7);
    EXPECT_EQ(bets.BetWorkingState[33], WorkingState::NotWorking);
}

}  // namespace
}  // namespace rv
