#include <gtest/gtest.h>

#include "bench_games.h"
#include "commands/new_game.h"

namespace rv {
namespace {

// The signature of fixed seeded runs. It changes only when the results of the rules change: a
// change here must be explained by a change of the rules, never by accident.
TEST(HyperDriveSignature, FixedRunsGiveTheirKnownSignatures) {
    struct Case {
        bench::Layout Layout;
        uint64_t Signature;
    };
    for (const Case& c : {Case{bench::Layout::PassLineWithOdds, 14930798575759330695ULL},
                          Case{bench::Layout::FullTable, 9601218365722191673ULL},
                          Case{bench::Layout::PassLineSameBet, 12741157777280820409ULL},
                          Case{bench::Layout::PlaceAndField, 14253977051401351039ULL},
                          Case{bench::Layout::EveryBet, 3856854399820431011ULL}}) {
        auto game = bench::MakeBenchGame(c.Layout, 20261214);
        EXPECT_EQ(bench::BetsInconsistency(game->Game.State, bench::BenchBankroll), "");
        for (const auto& [bet, amount] : bench::OpeningBets(c.Layout))
            EXPECT_EQ(game->Game.State.Bets.BetAmount[bet], amount) << bet;
        bench::PlayHyperDrive(game->Game, 10'000);
        EXPECT_EQ(bench::BetsInconsistency(game->Game.State), "") << static_cast<int>(c.Layout);
        EXPECT_EQ(game->Game.State.Counters.RollCount[0], 10'000);
        EXPECT_EQ(bench::GameSignature(game->Game.State), c.Signature) << static_cast<int>(c.Layout);
    }
}

// A new game leaves nothing of the game before it: the same run after a new game gives the same
// signature as in a fresh program.
TEST(HyperDriveSignature, TheSameRunAfterANewGameRepeatsExactly) {
    auto fresh = bench::MakeBenchGame(bench::Layout::FullTable, 777);
    bench::PlayHyperDrive(fresh->Game, 3000);

    auto reused = bench::MakeBenchGame(bench::Layout::FullTable, 31);
    bench::PlayHyperDrive(reused->Game, 2000);
    NewGame(reused->Game, false);
    bench::SetUpBenchGame(*reused, bench::Layout::FullTable, 777);
    bench::PlayHyperDrive(reused->Game, 3000);
    EXPECT_EQ(bench::GameSignature(reused->Game.State), bench::GameSignature(fresh->Game.State));
}

}  // namespace
}  // namespace rv
