#include "bets/take_down.h"

#include <array>
#include <cassert>

#include "bets/place_bet.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "vocab/bet_numbers.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

// PlaceBet's own shortcut takes a takedown as it is only for a bet up to a quarter of the range of
// Money and a betting unit up to half of it; beyond, the full steps round and cut it.
constexpr int64_t LargestDirectAmount = Money::Max().Units() / 4;
constexpr int64_t LargestDirectUnit = Money::Max().Units() / 2;

// How the maximum of a bet is figured, as far as the takedown needs to know: from the table maximum
// alone, from the payoff limit over the bet's own row when that row pays (the propositions), or in any
// other way (the odds, Lay and split bets), which the takedown leaves to the maximum itself.
enum class MaximumRule : uint8_t { Other, TableMaximum, PayoffLimit };

// What else of a bet's own the takedown must look at: the established amount of a Come point, or of a
// Pass Line bet while a point is on (they come down only to it), or the vig a Buy or Lay bet still
// holds (it would be returned, perhaps with a notice).
enum class Holding : uint8_t { Nothing, Established, EstablishedUnderPoint, BuyVig, LayVig };

struct TakeDownKind {
    Holding Holds = Holding::Nothing;
    MaximumRule Rule = MaximumRule::Other;
};

// Looked up once for each takedown rather than worked out from the bet's number range by range, as a
// roll takes a dozen or more bets down.
constexpr std::array<TakeDownKind, bet::LastBet + 1> TakeDownKinds = [] {
    std::array<TakeDownKind, bet::LastBet + 1> kinds{};
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        TakeDownKind& kind = kinds[bet];
        if (bet == bet::PassLine)
            kind.Holds = Holding::EstablishedUnderPoint;
        else if (IsComePoint(bet))
            kind.Holds = Holding::Established;
        else if (IsBuyBet(bet))
            kind.Holds = Holding::BuyVig;
        else if (IsLayBet(bet))
            kind.Holds = Holding::LayVig;
        if (IsOddsBet(bet) || IsLayBet(bet) || bet == bet::CAndE || bet == bet::Horn || bet == bet::World)
            kind.Rule = MaximumRule::Other;
        else if ((bet >= bet::FirstHardWay && bet <= bet::Craps) || bet >= bet::Over7)
            kind.Rule = MaximumRule::PayoffLimit;
        else
            kind.Rule = MaximumRule::TableMaximum;
    }
    return kinds;
}();

// Whether PlaceBet's steps, before the maximum is asked for, can only take the whole bet down, without
// a notice and without touching the held vig. `Decided`: the bet is one its settlement has just
// decided, which cleared its established amount and released its held vig, so that only the unit and
// the amount are left to look at.
template <bool Decided>
bool TakesDownPlainly(const GameState& state, int32_t bet, Money current) {
    const BetsState& bets = state.Bets;
    const Money unit = BettingUnit(bets);
    if ((!Decided && !IsBet(bet)) || unit <= Money() || unit.Units() > LargestDirectUnit ||
        current < Money() || current.Units() > LargestDirectAmount)
        return false;
    if constexpr (Decided)
        return true;
    switch (TakeDownKinds[bet].Holds) {
        case Holding::Nothing:
            return true;
        case Holding::Established:
            return bets.EstablishedAmount[bet] <= Money();
        case Holding::EstablishedUnderPoint:
            return state.Roll.Point == 0 || bets.EstablishedAmount[bet] <= Money();
        case Holding::BuyVig:
            return bets.BuyVigHeld[bet - bet::FirstBuy].IsZero();
        case Holding::LayVig:
            return bets.LayVigHeld[bet - bet::FirstLay].IsZero();
    }
    return true;
}

// Whether the maximum PlaceBet asks for is known, without asking, to be 0 or more, to trap nothing and
// to change nothing in the game. Asking costs more than the rest of the takedown, and nearly every bet
// a roll decides is of a kind whose maximum is the table maximum floored to the unit or, for a
// proposition with a row that pays, the payoff limit over the row's ratio, floored. Floors of an
// amount of 0 or more are 0 or more and trap nothing; the quotient stays far inside the range of Money
// for a limit up to $100,000,000,000 and a ratio of at least 1 to 1,000.
bool MaximumKnownNotBelowZero(const GameState& state, int32_t bet) {
    constexpr Money LargestKnownPayoffLimit = 100'000'000'000_m;
    const GameSettings& settings = state.Settings;
    const MaximumRule rule = TakeDownKinds[bet].Rule;
    if (rule == MaximumRule::Other || settings.MaximumBet < Money())
        return false;
    const Payoff& row = state.Payoffs.BetPayoff[bet];
    if (rule == MaximumRule::TableMaximum || row.Wager <= Money() || row.Win <= Money())
        return true;
    // Win / Wager at least 1 / 1,000, worked in whole ten-thousandths: Win x 1,000 >= Wager.
    return settings.MaxPropBetPayoff >= Money() && settings.MaxPropBetPayoff <= LargestKnownPayoffLimit &&
           (row.Win >= row.Wager || row.Win.Units() > (row.Wager.Units() - 1) / 1000);
}

// The takedown, given the bet's maximum when the caller has just asked for it, else null. `Decided` as
// for TakesDownPlainly.
template <bool Decided>
void TakeDown(Game& game, int32_t bet, const Money* knownMaximum) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money current = bets.BetAmount[bet];
    if (!TakesDownPlainly<Decided>(state, bet, current)) {
        PlaceBet(game, bet, -current);
        return;
    }
    // Otherwise the maximum is asked for as PlaceBet asks for it (unless the caller just did), which
    // chooses the odds multiple of an odds bet and traps what its figuring traps. The whole bet comes down
    // past a maximum of 0 or more; below 0 the maximum would cut the takedown.
    const bool maximumCannotCut =
        MaximumKnownNotBelowZero(state, bet) ||
        (knownMaximum != nullptr
             ? *knownMaximum
             : Caches(game).MaxBets.MaxBet(state, game.SettlementVersion(), bet)) >= Money();
    // A bet taken down plainly holds 0 or more (see TakesDownPlainly), so its negation cannot overflow
    // and the bet comes down to exactly 0; only the total bet can overflow, and it stays checked.
    const Money change = Money::FromUnits(-current.Units());
    if (!maximumCannotCut ||
        (!state.Settings.NegativeBankrollOn && bets.TotalBet - current > bets.BetAmount[bet::Bankroll])) {
        PlaceBet(game, bet, change);
        return;
    }
    // As PlaceBet changes a bet, and in its order, so that a total that overflows traps at the same
    // point.
    bets.BetAmount.Set(bet, Money());
    bets.TotalBet -= current;
    RestoreDefaultWorkingState(bets, state.Roll.Point, bet);
}

}  // namespace

void TakeDownWholeBet(Game& game, int32_t bet) {
    TakeDown<false>(game, bet, nullptr);
}

void TakeDownWholeBet(Game& game, int32_t bet, Money maximum) {
    TakeDown<false>(game, bet, &maximum);
}

bool TakeDownAsksForMaximum(const GameState& state, int32_t bet) {
    return TakesDownPlainly<false>(state, bet, state.Bets.BetAmount[bet]) &&
           !MaximumKnownNotBelowZero(state, bet);
}

bool DecidedBetTakesDownDirectly(Game& game, int32_t bet, Money amount) {
    const GameState& state = game.State;
    if (!TakesDownPlainly<true>(state, bet, amount))
        return false;
    if (MaximumKnownNotBelowZero(state, bet))
        return true;
    // The maximum the takedown asks for, when it is kept (a bet put on the table asked for it): asking
    // then reads it and changes nothing.
    const Money* kept = Caches(game).MaxBets.KeptMaximum(bet, game.SettlementVersion());
    return kept != nullptr && *kept >= Money();
}

bool DecidedOddsBetTakesDownPastItsMaximum(const GameState& state, int32_t oddsBet, Money amount) {
    assert(IsOddsBet(oddsBet) && TakeDownKinds[oddsBet].Rule == MaximumRule::Other);
    return TakesDownPlainly<true>(state, oddsBet, amount);
}

void TakeDownDecidedBet(Game& game, int32_t bet) {
    assert(IsBet(bet));
    assert(bet >= EstablishedCount || game.State.Bets.EstablishedAmount[bet].IsZero());
    assert(!IsBuyBet(bet) || game.State.Bets.BuyVigHeld[bet - bet::FirstBuy].IsZero());
    assert(!IsLayBet(bet) || game.State.Bets.LayVigHeld[bet - bet::FirstLay].IsZero());
    TakeDown<true>(game, bet, nullptr);
}

}  // namespace rv
