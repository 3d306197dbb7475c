#pragma once

#include <cstdint>

#include "bets/place_bet.h"
#include "common/int128.h"
#include "common/money.h"
#include "vocab/bet_numbers.h"
#include "vocab/bets_state.h"
#include "vocab/game_state.h"
#include "vocab/working_state.h"

namespace rv {

// PlaceBet's steps (bet_placement.cpp), which it works where no remembered outcome answers
// (place_bet.cpp), and the figures and table rules they and the quick settlement share. Most figures
// are worked for every bet placed, so they are inline here.

// What the steps did to a bet or chip stack: the result, whether they refused the change, and whether
// the outcome is one PlaceBet may remember and give again in Hyper-Drive: a refusal by a rule that
// refuses whatever the amount, or a change that no table rule fixed, that holds no contract bet above a
// lowered maximum and that the bankroll covers.
struct WorkedPlacement {
    PlaceBetResult Result;
    bool Refused = false;
    bool Repeatable = false;
};
WorkedPlacement WorkPlacementSteps(Game& game, int32_t bet, Money requested, BetMove move);

// Requests beyond any amount a table can hold are cut to this before the rules, so that sums of
// amounts cannot leave the range of Money.
inline constexpr Money RequestBound = Money::FromUnits(Money::Max().Units() / 4);

// Rounds a change away from zero to whole steps.
[[gnu::always_inline]] inline Money RoundAwayToStep(Money change, int64_t step) {
    const int64_t units = change.Units();
    if (units % step == 0)
        return change;
    Int128 whole = units / step;
    whole += units > 0 ? 1 : -1;
    return Money::FromUnits(static_cast<int64_t>(whole * step));
}

// Rounds a change away from zero to whole units. The unit is nearly always one dollar, where the
// division by a constant is a multiplication rather than a division instruction.
inline Money RoundAwayToUnit(Money change, Money unit) {
    if (unit.Units() == Money::Scale)
        return RoundAwayToStep(change, Money::Scale);
    return RoundAwayToStep(change, unit.Units());
}

// The contract bets that may not come down below their established amount.
constexpr bool IsContractWithFloor(int32_t bet) {
    return bet == bet::PassLine || IsComePoint(bet);
}

// The table rule that meets a bet raised to `after`, or none.
enum class AddingRule {
    None,
    PassLineBelowEstablished,  // a Pass Line bet under its established amount while a point is on
    PassLinePut,               // a Pass Line bet made or raised on a point without put bets
    ComeOnComeOut,             // refused
    DontPassIncrease,          // a Don't Pass bet raised while a point is on
    DontComeOnComeOut,         // refused
    PassLineOddsAlone,         // refused: no point or no Pass Line bet
    DontPassOddsAlone,         // refused: no point or no Don't Pass bet
    ComePointPut,              // a Come point raised without put bets
    ComePointHeld,             // a Come point kept at its established amount
    OddsWithoutFlat,           // refused: Come or Don't Come odds without their bet on the number
    DontComePointIncrease,     // a Don't Come point raised
};

// The Lay, Place and Buy bets and the bets from the Field on meet no rule.
constexpr bool MeetsNoAddingRule(int32_t bet) {
    return IsLayBet(bet) || (bet >= bet::FirstPlace && bet < bet::PassLine) || bet >= bet::Field;
}

// The rules of the line bets and their odds and of the Come and Don't Come bets and points.
AddingRule ContractAddingRuleFor(const GameState& state, int32_t bet, Money after, Money established,
                                 BetMove move);

// The one rule the odds on a Come or Don't Come number meet: raised while their bet is not on the number,
// they are refused (OddsWithoutFlat).
inline bool OddsWantTheirBet(const GameState& state, int32_t oddsBet) {
    return state.Bets.BetAmount[FlatBetOf(oddsBet)].IsZero();
}

// Worked in the caller's frame as far as the odds on the Come and Don't Come numbers: they meet one
// rule only, and a restored layout asks for them most, while their bets are not on the numbers.
[[gnu::always_inline]] inline AddingRule AddingRuleFor(const GameState& state, int32_t bet, Money after,
                                                       Money established, BetMove move) {
    if (MeetsNoAddingRule(bet))
        return AddingRule::None;
    if (IsComeOdds(bet) || IsDontComeOdds(bet))
        return OddsWantTheirBet(state, bet) ? AddingRule::OddsWithoutFlat : AddingRule::None;
    return ContractAddingRuleFor(state, bet, after, established, move);
}

// The rules that refuse a bet outright, whatever its amount.
inline bool AlwaysRefuses(AddingRule rule) {
    return rule == AddingRule::ComeOnComeOut || rule == AddingRule::DontComeOnComeOut ||
           rule == AddingRule::PassLineOddsAlone || rule == AddingRule::DontPassOddsAlone ||
           rule == AddingRule::OddsWithoutFlat;
}

// The amount the bet stood at when the dice were last rolled, which the contract rules hold it to;
// only the bets below Don't Pass Odds keep one.
inline Money EstablishedOf(const BetsState& bets, int32_t bet) {
    return bet < EstablishedCount ? bets.EstablishedAmount[bet] : Money();
}

// The least that may stand on the bet: the betting unit from the hard ways on, else the table minimum,
// raised to the established amount of a contract bet.
inline Money MinimumOf(const GameState& state, int32_t bet) {
    if (bet >= bet::FirstHardWay)
        return BettingUnit(state.Bets);
    const Money minimum = state.Settings.MinimumBet;
    const Money established = EstablishedOf(state.Bets, bet);
    if (IsContractWithFloor(bet) && established > minimum)
        return established;
    return minimum;
}

// The vig a Buy or Lay bet holds up front, counted in the total bet; 0 for other bets and while the
// vig is charged on wins only.
inline Money HeldUpFrontVig(const GameState& state, int32_t bet) {
    const GameSettings& settings = state.Settings;
    Money held;
    if (IsBuyBet(bet) && settings.BuyVigAllBetsOn)
        held = state.Bets.BuyVigHeld[bet - bet::FirstBuy];
    if (IsLayBet(bet) && settings.LayVigAllBetsOn)
        held = state.Bets.LayVigHeld[bet - bet::FirstLay];
    return held;
}

// Whether the bet's vig is taken up front and so counts against the bankroll.
inline bool VigUpFront(const GameSettings& settings, int32_t bet) {
    return (settings.BuyVigAllBetsOn && IsBuyBet(bet)) || (settings.LayVigAllBetsOn && IsLayBet(bet));
}

// What the table would hold with the bet changed by `change`, against the bankroll: the
// total bet, the change and `vig`, the up-front vig of the new amount.
inline Money NeededWith(const GameState& state, Money change, Money vig, Money oldVig) {
    return state.Bets.TotalBet + change + vig - oldVig;
}

// Changes the amount and keeps the total bet and the working state in step.
[[gnu::always_inline]] inline void ApplyChange(GameState& state, int32_t bet, Money change) {
    BetsState& bets = state.Bets;
    // Set rather than Add, which the compiler leaves out of line.
    bets.BetAmount.Set(bet, bets.BetAmount[bet] + change);
    if (IsBet(bet)) {
        bets.TotalBet += change;
        if (bets.BetAmount[bet].IsZero())
            RestoreDefaultWorkingState(bets, state.Roll.Point, bet);
    }
}

}  // namespace rv
