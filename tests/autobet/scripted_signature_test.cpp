#include <gtest/gtest.h>

#include "bench_games.h"
#include "scripted_game.h"

namespace rv {
namespace {

// The signature of the scripted benchmark's seeded run: the script's conditions, bets and presses
// over many rolls. It changes only when the results of the rules or of the script change.
TEST(ScriptedSignature, TheScriptManagedLayoutGivesItsKnownSignature) {
    auto game = bench::ScriptedGame();
    bench::PlayHyperDrive(game->Game, 50'000);
    EXPECT_EQ(game->Game.State.Counters.RollCount[0], 50'000);
    EXPECT_EQ(bench::GameSignature(game->Game.State), 0x506f592f749913a3ULL);
}

}  // namespace
}  // namespace rv
