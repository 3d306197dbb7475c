#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/message_box_request.h"
#include "common/money.h"
#include "game/game.h"
#include "support/recording_ports.h"

namespace rv {

namespace testing {

// A game on recording ports with the table rules in their plainest form: no whole-payoff adjustment,
// a bankroll far above any bet, and every notice class on.
struct BetsTestGame : TestGame {
    BetsTestGame() {
        Game.State.AutoPlay.AutoAdjustBetAmounts = AutoAdjustMode::Manual;
        Game.State.Bets.BetAmount.Set(0, 100'000_m);
    }
    GameState& State() { return Game.State; }
    BetsState& Bets() { return Game.State.Bets; }
    // Puts money on a bet as if it had been placed, keeping the total in step.
    void Put(int32_t bet, Money amount) {
        Bets().TotalBet += amount - Bets().BetAmount[bet];
        Bets().BetAmount.Set(bet, amount);
    }
    const MessageBoxRequest& LastBox() const { return Recorder.MessageBoxes.back(); }
    size_t Boxes() const { return Recorder.MessageBoxes.size(); }
};

// The two games showed the same message boxes, text and title, in the same order.
inline void ExpectSameBoxTexts(const BetsTestGame& one, const BetsTestGame& other) {
    ASSERT_EQ(one.Boxes(), other.Boxes());
    for (size_t box = 0; box < one.Boxes(); ++box) {
        EXPECT_EQ(one.Recorder.MessageBoxes[box].Text, other.Recorder.MessageBoxes[box].Text);
        EXPECT_EQ(one.Recorder.MessageBoxes[box].Title, other.Recorder.MessageBoxes[box].Title);
    }
}

}  // namespace testing
}  // namespace rv
