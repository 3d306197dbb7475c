/*
 * Picks the table rule that a line bet, its odds, or a Come or Don't Come bet or point meets at
 * the proposed amount; it only reads the state, so acting on the rule is left to the caller.
 */
#include "bets/placement_steps.h"

namespace rv {

// Out of line: most bets placed meet no rule, and AddingRuleFor tells them before the call.
[[gnu::noinline]] AddingRule ContractAddingRuleFor(const GameState& state, int32_t bet, Money after,
                                                   Money established, BetMove move) {
    const auto& amount = state.Bets.BetAmount;
    const bool pointOn = state.Roll.Point != 0;
    const bool moving = move == BetMove::ComeBetToNumber;
    const bool putBets = state.Settings.PutBetsOn;
    if (bet == bet::PassLine && pointOn) {
        if (after < established)
            return AddingRule::PassLineBelowEstablished;
        // An unchanged amount gets here too: with 10 established, both 10 and 15 give PassLinePut
        // unless put bets are on.
        return putBets ? AddingRule::None : AddingRule::PassLinePut;
    }
    if (bet == bet::Come && !pointOn)
        return AddingRule::ComeOnComeOut;
    if (bet == bet::DontPass && pointOn && after > established)
        return AddingRule::DontPassIncrease;
    if (bet == bet::DontCome && !pointOn)
        return AddingRule::DontComeOnComeOut;
    if (bet == bet::PassLineOdds && (!pointOn || amount[FlatBetOf(bet)].IsZero()))
        return AddingRule::PassLineOddsAlone;
    if (bet == bet::DontPassOdds && (!pointOn || amount[FlatBetOf(bet)].IsZero()))
        return AddingRule::DontPassOddsAlone;
    if (IsComePoint(bet) && !moving) {
        if (after > established && !putBets)
            return AddingRule::ComePointPut;
        // With 10 established, 5 and 10 both give ComePointHeld, even with put bets on; 15 gets
        // here only with them on, and meets no rule.
        return after <= established ? AddingRule::ComePointHeld : AddingRule::None;
    }
    // Put bets do not lift this one, and lowering the bet meets no rule.
    if (IsDontComePoint(bet) && !moving && after > established)
        return AddingRule::DontComePointIncrease;
    return AddingRule::None;
}

}  // namespace rv
