#include "vocab/working_state.h"

#include <array>
#include <cassert>

#include "common/vector_clones.h"
#include "vocab/bet_numbers.h"
#include "vocab/bets_state.h"

#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RV_WORKING_BETS_VECTORS 1
#endif

namespace rv {

// The passes below take half the steps with 32-byte vector registers.
RV_VECTOR_CLONES void ResetBetWorkingStates(BetsState& bets, int32_t point, int32_t diceTotal) {
    // Each case is one pass that writes every bet without a branch, so that the compiler makes it a
    // few vector steps: it runs every time a point is set or ends.
    auto& states = bets.BetWorkingState;
    const auto& comeOut = bets.ComeOutWorkingState;
    if (point != 0 && point == diceTotal) {
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
            const WorkingState state = states[bet];
            states[bet] = state == WorkingState::NotWorking ? WorkingState::Working : state;
        }
    } else if (point == 0) {
        // NotWorking (0) and Working (1) follow the come-out list; CalledOff and CalledOn stay.
        for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
            const auto state = static_cast<uint8_t>(states[bet]);
            const auto follows = static_cast<uint8_t>(0u - static_cast<uint32_t>(state <= 1u));
            states[bet] = static_cast<WorkingState>((static_cast<uint8_t>(comeOut[bet]) & follows) |
                                                    (state & static_cast<uint8_t>(~follows)));
        }
    }
}

void SetDefaultComeOutStates(BetsState& bets, int32_t point, int32_t diceTotal) {
    bets.ComeOutWorkingState = DefaultComeOutStates();
    ResetBetWorkingStates(bets, point, diceTotal);
}

namespace {

constexpr int32_t StateCount = bet::LastBet + 1;

// A working bet is Working (1) or CalledOn (2).
[[maybe_unused]] BetBits WorkingBetsOneByOne(const std::array<WorkingState, StateCount>& states) {
    BetBits bits;
    for (int32_t bet = 0; bet < StateCount; ++bet) {
        if (static_cast<uint32_t>(states[static_cast<size_t>(bet)]) - 1u <= 1u)
            bits.Add(bet);
    }
    return bits;
}

}  // namespace

#ifdef RV_WORKING_BETS_VECTORS
// Asked once a roll in Hyper-Drive, so it takes the states 32 or 16 at a time: a compare each side
// of the working values and one mask move, with the processor's widest registers. The last load
// overlaps the one before it, so that no load reads past the table.
static_assert(sizeof(WorkingState) == 1 && StateCount == 84);

// The working bets among the 32 states from `from`, a bit each.
static __attribute__((target("avx2"))) uint64_t WorkingOf32(const int8_t* from) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i mask = _mm256_and_si256(_mm256_cmpgt_epi8(v, _mm256_setzero_si256()),
                                          _mm256_cmpgt_epi8(_mm256_set1_epi8(3), v));
    return static_cast<uint32_t>(_mm256_movemask_epi8(mask));
}

// The same for 16 states, with the registers every x86-64 processor has.
static uint64_t WorkingOf16(const int8_t* from) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i mask =
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_setzero_si128()), _mm_cmplt_epi8(v, _mm_set1_epi8(3)));
    return static_cast<uint32_t>(_mm_movemask_epi8(mask));
}

__attribute__((target("avx2"))) BetBits WorkingBetsOf(const std::array<WorkingState, StateCount>& states) {
    const auto* data = reinterpret_cast<const int8_t*>(states.data());
    return {{WorkingOf32(data) | WorkingOf32(data + 32) << 32, WorkingOf32(data + StateCount - 32) >> 12}};
}

__attribute__((target("default"))) BetBits WorkingBetsOf(const std::array<WorkingState, StateCount>& states) {
    const auto* data = reinterpret_cast<const int8_t*>(states.data());
    return {{WorkingOf16(data) | WorkingOf16(data + 16) << 16 | WorkingOf16(data + 32) << 32 |
                 WorkingOf16(data + 48) << 48,
             WorkingOf16(data + 64) | WorkingOf16(data + StateCount - 16) >> 12 << 16}};
}
#else
static BetBits WorkingBetsOf(const std::array<WorkingState, StateCount>& states) {
    return WorkingBetsOneByOne(states);
}
#endif

BetBits WorkingBets(const BetsState& bets) {
    const BetBits bits = WorkingBetsOf(bets.BetWorkingState);
    assert(bits == WorkingBetsOneByOne(bets.BetWorkingState));
    return bits;
}

}  // namespace rv
