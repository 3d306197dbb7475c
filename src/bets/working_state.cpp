#include "bets/working_state.h"

#include "bets/bet_numbers.h"
#include "bets/bets_state.h"

namespace rv {

void RestoreDefaultWorkingState(BetsState& bets, int32_t point, int32_t bet) {
    if (!IsBet(bet))
        return;
    bets.BetWorkingState[bet] = point == 0 ? bets.ComeOutWorkingState[bet] : WorkingState::Working;
}

void ResetBetWorkingStates(BetsState& bets, int32_t point, int32_t diceTotal) {
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        WorkingState& state = bets.BetWorkingState[bet];
        if (point != 0 && point == diceTotal && state == WorkingState::NotWorking)
            state = WorkingState::Working;
        if (point == 0 && (state == WorkingState::NotWorking || state == WorkingState::Working))
            state = bets.ComeOutWorkingState[bet];
    }
}

void SetDefaultComeOutStates(BetsState& bets, int32_t point, int32_t diceTotal) {
    bets.ComeOutWorkingState = DefaultComeOutStates();
    ResetBetWorkingStates(bets, point, diceTotal);
}

}  // namespace rv
