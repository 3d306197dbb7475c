#include "bets/working_state.h"

#include "bets/bet_numbers.h"
#include "bets/bets_state.h"
#include "common/vector_clones.h"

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

}  // namespace rv
