#pragma once

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace rv::testing {

// Compares two games part by part, so a failure names the part that differs.
inline void ExpectSameGame(const GameState& actual, const GameState& expected) {
#define RV_EXPECT_SAME_PART(part) EXPECT_TRUE(actual.part == expected.part) << "differs: " #part
    RV_EXPECT_SAME_PART(Settings);
    RV_EXPECT_SAME_PART(Roll);
    RV_EXPECT_SAME_PART(Dice);
    RV_EXPECT_SAME_PART(Script);
    RV_EXPECT_SAME_PART(AutoPlay);
    RV_EXPECT_SAME_PART(Bets);
    RV_EXPECT_SAME_PART(Payoffs);
    RV_EXPECT_SAME_PART(FilePicker);
    RV_EXPECT_SAME_PART(Table);
    RV_EXPECT_SAME_PART(Counters);
    RV_EXPECT_SAME_PART(Bankroll);
    RV_EXPECT_SAME_PART(Stats);
    RV_EXPECT_SAME_PART(EventsLog);
    RV_EXPECT_SAME_PART(GamesLog);
    RV_EXPECT_SAME_PART(Windows);
    RV_EXPECT_SAME_PART(WindowSettings);
#undef RV_EXPECT_SAME_PART
    EXPECT_TRUE(actual == expected);
}

}  // namespace rv::testing
