/*
 * Brings the game in line with the settings when configuring ends. The payoff row is mended before
 * the bets are revalidated, and the settings are read last for the stick call paths.
 */
#include "config/configure_close.h"

#include "bets/table_bets.h"
#include "config/sound_sets.h"
#include "game/game.h"
#include "game/settlement_input_setters.h"
#include "vocab/bet_numbers.h"

namespace rv {

namespace {
constexpr int32_t FieldBetRow = 49;
}

// Zero in the running wager means that no winner has been seen yet; the first winner sets it and a
// later one that differs ends the search with one whole unit.
int64_t SharedFieldWagerUnits(const PayoffTables& payoffs) {
    Money wager;
    for (int32_t k = 1; k <= FieldCombinations; ++k) {
        const Payoff& field = payoffs.FieldPayoff[k];
        if (field.Win == Money())
            continue;
        if (wager == Money())
            wager = field.Wager;
        else if (field.Wager != wager)
            return Money::Scale;
    }
    return wager.Units();
}

void CloseConfigure(Game& game, int32_t noticeFlags) {
    GameState& state = game.State;
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    auto& history = state.Bankroll;
    // Before the first roll both marks restart at the present bankroll, so earlier changes leave
    // no false high or low.
    if (state.Counters.RollCount[0] == 0) {
        history.HighBankroll = bankroll;
        history.LowBankroll = bankroll;
    }
    history.HighBankroll = std::max(history.HighBankroll, bankroll);
    history.LowBankroll = std::min(history.LowBankroll, bankroll);

    const int64_t wager = SharedFieldWagerUnits(state.Payoffs);
    Payoff fieldRow = state.Payoffs.BetPayoff[FieldBetRow];
    // A Wager of 0 divides nothing safely; the row keeps its own when no combination wins.
    if (wager > 0 && fieldRow.Wager.Units() != wager) {
        // Only the Wager changes; the row keeps its Win and its to/for form.
        fieldRow.Wager = Money::FromUnits(wager);
        SetBetPayoff(game, FieldBetRow, fieldRow);
    }

    RevalidateAllBets(game);
    state.Settings.NoticeFlags = noticeFlags;
    BuildStickCallPaths(game.Session.Sounds, state.Settings, game.Paths);
}

}  // namespace rv
