/*
 * Changes how the vig of buy and lay bets is charged or rounded, and takes the change back when
 * the bets would then exceed the bankroll. Both changes work by trial: the new setting is applied,
 * the total bet is computed again, and only then is the overdraw tested. A refusal shows the
 * message and then restores setting and total, so callers see either the whole change or none of
 * its overdraw.
 */
#include "config/vig_settings.h"

#include "bets/held_vig.h"
#include "bets/table_bets.h"
#include "config/configure_checks.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/settlement_input_setters.h"
#include "vocab/bet_numbers.h"

namespace rv {

namespace {

// The six bets of a side have consecutive numbers, lay 1..6 and buy 37..42; index i of a held-vig
// array belongs to the side's first number plus i.
constexpr int32_t FirstLayBet = 1;
constexpr int32_t FirstBuyBet = 37;

void TellRefusal(Game& game, VigSide side) {
    MessageBoxRequest request;
    request.Text = VigRefusalText();
    request.Title = side == VigSide::Buy ? "Buy Bet Vig" : "Lay Bet Vig";
    request.HelpId = ConfigureHelpId;
    request.Flags = MsgOk;
    ShowMessageBox(game, request);
}

// Figures the held vig of the six bets of the side with the rounding in force.
void RefigureHeldVig(GameState& state, VigSide side) {
    auto& bets = state.Bets;
    for (int32_t i = 0; i < 6; ++i) {
        const int32_t number = (side == VigSide::Buy ? FirstBuyBet : FirstLayBet) + i;
        // VigAt reads the settings from the state, so the new rounding must be set before this
        // runs.
        const Money vig = VigAt(state, number, bets.BetAmount[number]);
        (side == VigSide::Buy ? bets.BuyVigHeld : bets.LayVigHeld)[i] = vig;
    }
}

void SetRounding(Game& game, VigSide side, VigRounding rounding) {
    if (side == VigSide::Buy)
        SetBuyVigRounding(game, rounding);
    else
        SetLayVigRounding(game, rounding);
}

}  // namespace

bool UpFrontVigOverdraws(const GameState& state) {
    // Bets equal to the bankroll still pass: 100 against 100 leaves 0, while 105 leaves -5 and
    // overdraws unless negative bankrolls are on. TotalBet must be up to date.
    return state.Bets.BetAmount[bet::Bankroll] - state.Bets.TotalBet < Money() &&
           !state.Settings.NegativeBankrollOn;
}

std::string VigRefusalText() {
    return "You're not allowed to change this setting at this time since the added up-front vig will "
           "cause the amount of your current bets to exceed your current bankroll.\r\r"
           "You can remedy this by doing one or more of the following:\r\r"
           " -- Check \"Allow negative bankroll amounts\", or\r"
           " -- Make a withdrawal from the ATM, or\r"
           " -- Win some more money, or\r"
           " -- Reduce the amount of your current bets.";
}

bool ChangeVigCharge(Game& game, VigSide side, bool allBets) {
    GameState& state = game.State;
    const auto set = [&](bool on) {
        if (side == VigSide::Buy)
            SetBuyVigAllBets(game, on);
        else
            SetLayVigAllBets(game, on);
        ComputeTotalBet(state.Bets, state.Settings);
    };
    set(allBets);
    // Switching to winning bets only is never refused, even if the bets already overdraw.
    if (!allBets || !UpFrontVigOverdraws(state))
        return true;
    TellRefusal(game, side);
    set(false);
    return false;
}

bool ChangeVigRounding(Game& game, VigSide side, VigRounding rounding) {
    GameState& state = game.State;
    // Read before SetRounding overwrites it, since a refusal needs it to go back.
    const VigRounding previous =
        side == VigSide::Buy ? state.Settings.BuyVigRounding : state.Settings.LayVigRounding;
    SetRounding(game, side, rounding);
    RefigureHeldVig(state, side);
    ComputeTotalBet(state.Bets, state.Settings);
    // Unlike the charge switch, every rounding is tested, whichever way it moves the vig.
    if (!UpFrontVigOverdraws(state))
        return true;
    TellRefusal(game, side);
    SetRounding(game, side, previous);
    // Restoring the setting alone is not enough: the held amounts and the total were already
    // overwritten with the refused rounding.
    RefigureHeldVig(state, side);
    ComputeTotalBet(state.Bets, state.Settings);
    return false;
}

}  // namespace rv
