#pragma once

#include <array>
#include <cstdint>

#include "common/money.h"
#include "settle/settlement_inputs.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"
#include "vocab/payoff_tables.h"

namespace rv {

// The most that may stand on a bet, kept with the version of the settlement inputs it was figured
// from. Every bet placed asks for its maximum, and a layout restored before every roll places dozens,
// while the inputs seldom change. Besides the settlement inputs, an odds bet's maximum reads the odds
// multiple in use, its flat bet and its own row (the line-odds rows follow the point); the multiple is
// chosen on every call, as ComputeMaxBet chooses it.
class MaxBetCache {
public:
    // Exactly what ComputeMaxBet gives, with the same change to the state. The maximum of a bet that is
    // no odds bet is looked for inline: most placements ask for one, and a call would cost as much as
    // the comparison.
    // `version`: that of the state's settlement inputs.
    [[gnu::always_inline]] Money MaxBet(GameState& state, uint64_t version, int32_t bet) {
        if (bet >= 0 && bet < BetPayoffRows && !IsOddsBet(bet)) {
            const Kept& kept = m_plain[bet];
            if (kept.Version == version) [[likely]]
                return kept.Maximum;
            return RefreshPlain(state, version, bet);
        }
        return OddsMaximum(state, version, bet);
    }

    // The maximum of a bet that is no odds bet when it is kept for `version`, else null: figures nothing
    // and so changes and traps nothing.
    const Money* KeptMaximum(int32_t bet, uint64_t version) const {
        if (bet < 0 || bet >= BetPayoffRows || IsOddsBet(bet) || m_plain[bet].Version != version)
            return nullptr;
        return &m_plain[bet].Maximum;
    }

    // The maximum MaxBet would give for the odds bet when it is kept, else null: figures nothing and
    // changes nothing, not even the odds multiple in use, which MaxBet would set to
    // ChosenOddsMultiple.
    const Money* KeptOddsMaximum(const GameState& state, uint64_t version, int32_t oddsBet) const;

private:
    struct Kept {
        uint64_t Version = NoSettlementVersion;
        Money Maximum;
    };
    [[gnu::noinline]] Money RefreshPlain(GameState& state, uint64_t version, int32_t bet);

    // The odds bets: the line odds, then the Don't Come and the Come odds on each number.
    static constexpr int32_t OddsBets = 14;
    static int32_t OddsIndex(int32_t oddsBet) {
        if (oddsBet == bet::PassLineOdds)
            return 0;
        if (oddsBet == bet::DontPassOdds)
            return 1;
        return IsDontComeOdds(oddsBet) ? 2 + oddsBet - bet::FirstDontComeOdds
                                       : 8 + oddsBet - bet::FirstComeOdds;
    }
    // Each entry starts a cache line, so that most lookups read one line.
    struct alignas(64) OddsEntry {
        uint64_t Version = NoSettlementVersion;
        Money Maximum;
        Money Multiple;
        Money Flat;
        Payoff Row;
    };
    // An odds bet's maximum, or ComputeMaxBet's for a number that is no payoff row.
    Money OddsMaximum(GameState& state, uint64_t version, int32_t bet);
    // Several for each odds bet, replaced in turn: its maximum swings with its flat bet and, for the
    // line odds, with the multiple of the point; the line odds meet more than four of them in a few
    // rolls (each multiple with the flat bet on and taken off), and a maximum figured afresh costs far
    // more than looking through a few more entries.
    static constexpr size_t EntriesPerBet = 8;
    std::array<Kept, BetPayoffRows> m_plain{};
    std::array<std::array<OddsEntry, EntriesPerBet>, OddsBets> m_odds{};
    std::array<uint8_t, OddsBets> m_oldest{};
};

}  // namespace rv
