/*
 * Runs the commands that buy, remove or call a bet on the spot the player means. Buying and
 * removing find it through CommandSpot and, with no spot, arm a click mode and show its banner;
 * the two call commands hand both the current spot and the key-in spot on to the bet code.
 */
#include "table/table_input_handlers.h"

#include <cmath>

#include "bets/call_and_buy.h"
#include "bets/table_bets.h"
#include "game/game.h"
#include "vocab/table_input.h"

namespace rv {
namespace {

// The command's spot: the key-in box's while it is shown, else the spot under the pointer. A
// pending tool is ended first.
int32_t CommandSpot(Game& game, const TableInputState& input) {
    // Has side effects: the key-in spot is also stored as CurrentSpot, and a pending tool is
    // dropped with a repaint asked for, so that its banner goes away.
    GameState& state = game.State;
    if (state.Table.KeyInBetAmountsOn)
        state.Bets.CurrentSpot = input.KeyInSpot;
    if (state.Bets.ClickMode != ClickMode::None) {
        state.Bets.ClickMode = ClickMode::None;
        game.Ports.Table.MarkRedrawNeeded();
    }
    return state.Bets.CurrentSpot;
}

// The banner goes on after the redraw, which would otherwise paint over it. The mode is set last,
// so the redraw still runs without a tool pending.
void WaitForClick(Game& game, ClickMode mode, std::string_view banner) {
    game.Ports.Table.RedrawTable();
    game.Ports.Table.ShowTableBanner(banner);
    game.State.Bets.ClickMode = mode;
}

std::optional<int32_t> KeyInBet(const Game& game, const TableInputState& input) {
    if (game.State.Table.KeyInBetAmountsOn)
        return input.KeyInSpot;
    return std::nullopt;
}

}  // namespace

void BuyPlaceBetCommand(Game& game, TableInputState& input) {
    // A reference, so it sees the spot that CommandSpot may store on the next line.
    int32_t& spot = game.State.Bets.CurrentSpot;
    if (CommandSpot(game, input) == 0) {
        WaitForClick(game, ClickMode::Buy, "Click on bet to buy");
        return;
    }
    BuyBet(game, spot);
    game.Ports.Table.RedrawTable();
    game.State.Roll.GameModified = true;
}

void RemoveBetCommand(Game& game, TableInputState& input) {
    GameState& state = game.State;
    // A copy, so turning to another bet below leaves CurrentSpot alone.
    int32_t spot = CommandSpot(game, input);
    if (spot == 0) {
        WaitForClick(game, ClickMode::Remove, "Click on bet to remove");
        return;
    }
    state.Bets.ClickMode = ClickMode::None;
    // With no odds left to take off, the command applies to the Don't Pass bet itself.
    if (spot == bet::DontPassOdds && state.Bets.BetAmount[spot].IsZero())
        spot = bet::DontPass;
    const TableSpots& spots = state.Table.Spots;
    // Removing is placing the negated amount: a bet of 25 is placed as -25.
    PlaceBetAndDraw(game, spot, -state.Bets.BetAmount[spot],
                    static_cast<int32_t>(std::nearbyint(spots.SpotX[spot])),
                    static_cast<int32_t>(std::nearbyint(spots.SpotY[spot])));
    game.Ports.Table.RedrawTable();
    state.Roll.GameModified = true;
}

// Doesn't go through CommandSpot, so CurrentSpot is passed as it stands; KeyInBet is empty while
// the box is hidden.
void CallBetOnCommand(Game& game, TableInputState& input) {
    CallBetOn(game, game.State.Bets.CurrentSpot, KeyInBet(game, input));
}

void CallBetOffCommand(Game& game, TableInputState& input) {
    CallBetOff(game, game.State.Bets.CurrentSpot, KeyInBet(game, input));
}

}  // namespace rv
