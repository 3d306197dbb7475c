#include <gtest/gtest.h>

#include "bench_games.h"
#include "dice/seed_rng.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

// With the Events Log off a Hyper-Drive roll draws its dice before the snapshots; with it on, after
// them. Every generator, with and without the probability matrix, must give the same game either way:
// the same dice, the same last-roll dice and snapshots, the same generator states, the same results.
TEST(HyperDrive, DiceDrawnBeforeTheSnapshotsGiveTheSameGameAsAfter) {
    struct Case {
        RngKind Kind;
        bool Matrix;
    };
    std::vector<Case> cases;
    for (int32_t kind = 0; kind < RngKindCount; ++kind) {
        for (const bool matrix : {false, true})
            cases.push_back({static_cast<RngKind>(kind), matrix});
    }
    const testing::TempFolder folder("draw-order");
    for (const Case& c : cases) {
        const auto play = [&](bool eventsLog) {
            auto bench = bench::MakeBenchGame(bench::Layout::FullTable, 0);
            GameState& state = bench->Game.State;
            state.Settings.RngChoice = c.Kind;
            SeedGenerator(state.Dice, state.Settings, 9000 + static_cast<int32_t>(c.Kind));
            state.Dice.UseProbabilityMatrix = c.Matrix;
            if (eventsLog)
                bench::RecordEverything(bench->Game, folder.Path());
            bench::PlayHyperDrive(bench->Game, 400);
            return bench;
        };
        const auto early = play(false);
        const auto late = play(true);
        const GameState& drawnFirst = early->Game.State;
        const GameState& drawnAfter = late->Game.State;
        const auto label = "generator " + std::to_string(static_cast<int32_t>(c.Kind)) +
                           (c.Matrix ? " through the matrix" : "");
        EXPECT_EQ(drawnFirst.Counters.RollCount[0], 400) << label;
        EXPECT_TRUE(drawnFirst.Dice == drawnAfter.Dice) << label;
        EXPECT_EQ(drawnFirst.Settings.Ran3State, drawnAfter.Settings.Ran3State) << label;
        EXPECT_TRUE(drawnFirst.Counters == drawnAfter.Counters) << label;
        EXPECT_TRUE(drawnFirst.Bets == drawnAfter.Bets) << label;
        EXPECT_TRUE(drawnFirst.Roll == drawnAfter.Roll) << label;
        EXPECT_EQ(bench::GameSignature(drawnFirst), bench::GameSignature(drawnAfter)) << label;
    }
}

}  // namespace
}  // namespace rv
