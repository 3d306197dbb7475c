/*
 * Brings what is kept beside a game's state into line with a rewritten state, which must already
 * be in place when StateReplaced runs.
 */
#include "game/state_bookkeeping.h"

#include "game/game.h"
#include "game/game_caches.h"
#include "game/settlement_input_setters.h"

namespace rv {

void StateReplaced(Game& game) {
    StateBookkeeping& bookkeeping = game.Bookkeeping;
    MarkSettlementInputsWritten(game);
    Caches(game).Phantoms.Plans().DropCounted();
    bookkeeping.Stats.LastRoll.MarkAllWritten();
    bookkeeping.Stats.Room.Empty();
    bookkeeping.BankrollAverage = {};
}

}  // namespace rv
