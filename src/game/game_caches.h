#pragma once

#include "game/game.h"
#include "settle/actual_payoffs.h"
#include "settle/max_bet_cache.h"
#include "settle/phantom_payoffs.h"
#include "settle/phantom_tally.h"
#include "settle/placement_memo.h"
#include "settle/whole_payoff.h"

namespace rv {

// The figures a game keeps for speed, each with the settlement version it was figured for. Only the
// routines that read or renew them include this header, so a change to a cache recompiles them alone.
struct GameCaches {
    // The phantom $1 results figured for the payoffs in force.
    PhantomPayoffs Phantoms;
    // The maximum bets last figured, with their inputs.
    MaxBetCache MaxBets;
    // The actual payoffs last figured, with their inputs.
    ActualPayoffCache ActualPayoffs;
    // The whole-payoff adjustments last worked in Hyper-Drive, with their inputs.
    ProperPayoffMemo ProperPayoffs;
    // The last placement of each bet that no table rule can meet, with its key.
    PlacementMemo Placements;
};

inline GameCaches& Caches(Game& game) {
    return *game.m_caches;
}

inline const GameCaches& Caches(const Game& game) {
    return *game.m_caches;
}

// The parts of the game the phantom tally reads and writes.
inline PhantomTallyParts TallyPartsOf(Game& game) {
    return {Caches(game).Phantoms, game.State.Stats, game.Bookkeeping.Stats};
}

}  // namespace rv
