#include "bets/table_bets.h"

#include "bets/full_odds.h"
#include "bets/notices_off.h"
#include "common/money_text.h"
#include "game/currency_conversion.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/bet_limits.h"

namespace rv {
namespace {

// The odds bet that belongs to a flat bet, with whether it is filled now and by which option.
struct OddsOfFlatBet {
    int32_t OddsBet = 0;
    bool FullOddsOn = false;
};

bool FindOddsOfFlatBet(const GameState& state, int32_t bet, OddsOfFlatBet& odds) {
    const bool pointOn = state.Roll.Point != 0;
    if (bet == bet::PassLine && pointOn)
        odds = {bet::PassLineOdds, state.AutoPlay.AutoTakeFullOddsOn};
    else if (bet == bet::DontPass && pointOn)
        odds = {bet::DontPassOdds, state.AutoPlay.AutoLayFullOddsOn};
    else if (IsComePoint(bet))
        odds = {OddsBetOf(bet), state.AutoPlay.AutoTakeFullOddsOn};
    else if (IsDontComePoint(bet))
        odds = {OddsBetOf(bet), state.AutoPlay.AutoLayFullOddsOn};
    else
        return false;
    return true;
}

}  // namespace

void DrawBetChips(Game& game, int32_t bet) {
    if (game.State.Roll.HyperDriveOn)
        return;
    game.Ports.Table.DrawBetChips(bet, game.State.Bets.ArrangeChipsOnce);
    game.State.Bets.ArrangeChipsOnce = false;
}

PlaceBetResult PlaceBetAndDraw(Game& game, int32_t bet, Money inputAmount, int32_t x, int32_t y,
                               ChipSource source, BetMove move, ChipSoundChoice sound) {
    GameState& state = game.State;
    const PlaceBetResult placed = PlaceBet(game, bet, inputAmount, move);
    const Money applied = placed.AppliedChange;

    if (!state.Roll.HyperDriveOn) {
        TableView& table = game.Ports.Table;
        const bool autoBetRunning = state.Script.AutoBetRunning;
        if (!applied.IsZero() && sound == ChipSoundChoice::AsSet && !state.Settings.AllSoundsOff &&
            state.Settings.ChipSound > 0 && !autoBetRunning)
            table.PlayChipSound();
        if (state.Table.DisplayBetAmountsOn)
            table.MarkRedrawNeeded();
        // Only a chip dropped as asked on a bet drawn as a loose pile is drawn where it landed; the
        // number bets, chip stacks, removals and cut changes are redrawn as arranged piles.
        const bool droppedAsAsked = !autoBetRunning && source == ChipSource::DroppedChip &&
                                    inputAmount >= Money() && applied == inputAmount && bet <= 94 &&
                                    !(bet >= 1 && bet <= bet::FirstBuy + 5);
        if (!droppedAsAsked)
            state.Bets.ArrangeChipsOnce = true;
        if (state.AutoPlay.AutoArrangeChipsOn || state.Bets.ArrangeChipsOnce) {
            if (bet == bet::DontPass || bet == bet::DontPassOdds) {
                // Don't Pass and its odds share one spot.
                DrawBetChips(game, bet::DontPass);
                DrawBetChips(game, bet::DontPassOdds);
            } else {
                DrawBetChips(game, bet);
            }
        } else if (applied > Money()) {
            table.DrawDroppedChip(bet, x, y);
        }
        if (IsChipStack(bet))
            table.RefreshChipStacksList();
    }

    FollowBetChange(game, bet);
    return placed;
}

void FollowBetChange(Game& game, int32_t bet) {
    GameState& state = game.State;
    // The odds behind a changed flat bet are filled when the option asks, and cut back when the flat
    // bet's change lowered their maximum; also in Hyper-Drive, also when nothing changed.
    OddsOfFlatBet odds;
    if (FindOddsOfFlatBet(state, bet, odds)) {
        const Money maximum = Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), odds.OddsBet);
        if (state.Bets.BetAmount[odds.OddsBet] > maximum || odds.FullOddsOn)
            TakeFullOdds(game, odds.OddsBet, maximum);
    }

    state.Bets.ClickMode = ClickMode::None;
}

KeyedInResult CommitKeyedInBet(Game& game, int32_t bet, std::string_view typedText, int32_t left,
                               int32_t top) {
    BetsState& bets = game.State.Bets;
    KeyedInResult result;
    result.Text = std::string(typedText);
    const Money typed = CurrencyConversionFunction(game.Session.Errors, typedText);
    if (typed == bets.BetAmount[bet])
        return result;
    // The bet is cleared without PlaceBet, so its held vig stays in the held tables and in the total,
    // where PlaceBet finds it as the old vig.
    if (IsBet(bet))
        bets.TotalBet -= bets.BetAmount[bet];
    bets.BetAmount.Set(bet, Money());
    result.Changed = true;
    result.Placed = PlaceBetAndDraw(game, bet, typed, left, top);
    result.Text = PlainText(bets.BetAmount[bet]);
    return result;
}

void RevalidateAllBets(Game& game) {
    const NoticesOff silent(game.State.Settings);
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        if (game.State.Bets.BetAmount[bet] > Money() && !PlaceBet(game, bet, Money()).AppliedChange.IsZero())
            DrawBetChips(game, bet);
    }
}

void ComputeTotalBet(BetsState& bets, const GameSettings& settings) {
    Money total;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        total += bets.BetAmount[bet];
    for (int32_t index = 0; index < 6; ++index) {
        if (settings.LayVigAllBetsOn)
            total += bets.LayVigHeld[index];
        if (settings.BuyVigAllBetsOn)
            total += bets.BuyVigHeld[index];
    }
    bets.TotalBet = total;
}

}  // namespace rv
