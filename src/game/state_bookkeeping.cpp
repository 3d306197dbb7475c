#include "game/state_bookkeeping.h"

#include "game/game.h"

namespace rv {

void StateReplaced(Game& game) {
    StateBookkeeping& bookkeeping = game.Bookkeeping;
    MarkSettlementInputsWritten(game);
    game.Phantoms.Plans().DropCounted();
    bookkeeping.Stats.LastRoll.MarkAllWritten();
    bookkeeping.Stats.Room.Empty();
    bookkeeping.BankrollAverage = {};
}

}  // namespace rv
