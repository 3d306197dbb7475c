#include "bets/working_state.h"

#include <array>
#include <cassert>

#include "bets/bet_numbers.h"
#include "bets/bets_state.h"
#include "common/vector_clones.h"

#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define RV_WORKING_BETS_VECTORS 1
#endif

namespace rv {

void RestoreDefaultWorkingState(BetsState& bets, int32_t point, int32_t bet) {
    if (!IsBet(bet))
        return;
    bets.BetWorkingState[bet] = point == 0 ? bets.ComeOutWorkingState[bet] : WorkingState::Working;
}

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
            const auto state = static_cast<uint32_t>(states[bet]);
            const uint32_t follows = 0u - static_cast<uint32_t>(state <= 1u);
            states[bet] = static_cast<WorkingState>((static_cast<uint32_t>(comeOut[bet]) & follows) |
                                                    (state & ~follows));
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
// Asked once a roll in Hyper-Drive, so it takes the states eight or four at a time: a compare each
// side of the working values and one mask move, with the processor's widest registers.
static_assert(sizeof(WorkingState) == 4 && StateCount == 84);

__attribute__((target("avx2"))) BetBits WorkingBetsOf(const std::array<WorkingState, StateCount>& states) {
    const auto* data = reinterpret_cast<const int32_t*>(states.data());
    const __m256i zero = _mm256_setzero_si256();
    const __m256i three = _mm256_set1_epi32(3);
    uint64_t words[2] = {0, 0};
    for (int32_t first = 0; first < 80; first += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + first));
        const __m256i working = _mm256_and_si256(_mm256_cmpgt_epi32(v, zero), _mm256_cmpgt_epi32(three, v));
        const auto mask = static_cast<uint64_t>(_mm256_movemask_ps(_mm256_castsi256_ps(working)));
        words[first >> 6] |= mask << (first & 63);
    }
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 80));
    const __m128i working =
        _mm_and_si128(_mm_cmpgt_epi32(v, _mm_setzero_si128()), _mm_cmplt_epi32(v, _mm_set1_epi32(3)));
    words[1] |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(working))) << 16;
    return {{words[0], words[1]}};
}

__attribute__((target("default"))) BetBits WorkingBetsOf(const std::array<WorkingState, StateCount>& states) {
    const auto* data = reinterpret_cast<const int32_t*>(states.data());
    uint64_t words[2] = {0, 0};
    for (int32_t first = 0; first < StateCount; first += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + first));
        const __m128i working =
            _mm_and_si128(_mm_cmpgt_epi32(v, _mm_setzero_si128()), _mm_cmplt_epi32(v, _mm_set1_epi32(3)));
        words[first >> 6] |= static_cast<uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(working)))
                             << (first & 63);
    }
    return {{words[0], words[1]}};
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
