#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_games.h"
#include "scripted_game.h"

namespace {
std::atomic<int64_t> g_allocations{0};
}

// Every allocation of this test program is counted.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
// Not inlined: GCC would then see free() take memory from operator new and warn, not knowing that this
// operator new takes it from malloc().
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace rv {
namespace {

// Allocations of a whole run, start and end included.
int64_t AllocationsOfRun(bench::Layout layout, int32_t rolls) {
    auto game = bench::MakeBenchGame(layout, 31337);
    bench::PlayHyperDrive(game->Game, 10);  // warm-up: first-use tables and buffers
    const int64_t before = g_allocations;
    bench::PlayHyperDrive(game->Game, rolls);
    return g_allocations - before;
}

// A run of 10,100 rolls allocates no more than a run of 100: the rolls themselves allocate nothing,
// nor do the bets put back before every roll of a restoring layout.
TEST(HyperDriveAllocations, NoAllocationPerRoll) {
    for (const bench::Layout layout : {bench::Layout::PassLineWithOdds, bench::Layout::FullTable,
                                       bench::Layout::EveryBet, bench::Layout::OneOfEachKind}) {
        const int64_t shortRun = AllocationsOfRun(layout, 100);
        const int64_t longRun = AllocationsOfRun(layout, 10'100);
        EXPECT_GT(shortRun, 0);  // the counting works: ending a run shows its stop reason
        EXPECT_EQ(longRun, shortRun);
    }
}

// The same with an Auto-Bet script's pass after every roll: the script's bets, conditions and
// values allocate nothing either.
TEST(HyperDriveAllocations, NoAllocationPerScriptedRoll) {
    auto allocationsOf = [](int32_t rolls) {
        auto game = bench::ScriptedGame();
        bench::PlayHyperDrive(game->Game, 10);
        const int64_t before = g_allocations;
        bench::PlayHyperDrive(game->Game, rolls);
        const int64_t allocations = g_allocations - before;
        EXPECT_EQ(game->Game.State.Counters.RollCount[0], 10 + rolls);  // the script never stopped the run
        return allocations;
    };
    EXPECT_EQ(allocationsOf(10'100), allocationsOf(100));
}

}  // namespace
}  // namespace rv
