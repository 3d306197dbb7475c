#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/money.h"
#include "settle/settlement_inputs.h"
#include "vocab/bet_numbers.h"
#include "vocab/game_state.h"

namespace rv {

class PendingLimitText;

// The Auto-Play bias that applies to the bet's group (the Lay, the Place, the do and the don't odds
// bets); false, with `bias` as it was, for the bets outside the four groups.
inline bool AdjustBiasOf(const GameState& state, int32_t bet, AdjustBias& bias) {
    const AutoPlayState& play = state.AutoPlay;
    if (IsLayBet(bet))
        bias = play.LayBias;
    else if (IsPlaceBet(bet))
        bias = play.PlaceBias;
    else if (IsDoOdds(bet))
        bias = play.DoOddsBias;
    else if (IsDontOdds(bet))
        bias = play.DontOddsBias;
    else
        return false;
    return true;
}

// Moves a change of a bet to one that leaves an amount paying in whole betting units, in the
// direction the Auto-Play biases ask for and within the bet's minimum and maximum; adds to the pending
// limit text when no such amount fits or the limits bind. Returns the change to make. Used only while
// the Auto-Play adjustment is not Manual.
Money AutoAdjustBetForProperPayoff(const GameState& state, int32_t bet, Money change, Money maximum,
                                   Money minimum, PendingLimitText& text);

// The wager of the payoff row a line bet or line odds bet (but the Come bet) counts its whole payoffs
// in: the Come and Don't Come rows of the point, or of the bet in the box on the come-out.
Money LineBetPayoffWager(const GameState& state, int32_t bet);

// The wager of the payoff row a bet's whole payoffs are counted in: its own row's, except that the line
// bets and line odds pay by the Come and Don't Come rows of the point (or of the bet in the box on the
// come-out). Every bet placed asks for it, nearly always of its own row, which is read here inline.
[[gnu::always_inline]] inline Money ProperPayoffWager(const GameState& state, int32_t bet) {
    if (bet < bet::PassLine || bet > bet::DontPassOdds || bet == bet::Come)
        return state.Payoffs.BetPayoff[bet].Wager;
    return LineBetPayoffWager(state, bet);
}

// Whether the amount is a whole number of payoff units, by integers, for amounts and counts small
// enough that the reading through nine decimals surely finds the same: both figures are then exact in
// a double, so is their quotient k, and k x 1e9 stays below 2^53, exact too. Most bets are placed in
// whole units, and this answers them without the floating-point reading.
inline bool IsSmallWholeMultiple(Money amount, Money payoffUnit) {
    constexpr int64_t ExactInDouble = int64_t{1} << 53;
    constexpr int64_t LargestCount = 9'000'000;
    const int64_t units = amount.Units();
    const int64_t step = payoffUnit.Units();
    if (step <= 0 || units >= ExactInDouble || units <= -ExactInDouble || units % step != 0)
        return false;
    const int64_t count = units / step;
    return count < LargestCount && count > -LargestCount;
}

// What the whole-payoff test of a change looks at: the amount the change leaves on the bet and the wager
// of the row its whole payoffs are counted in. Nothing when there is nothing to look at: the whole bet
// taken down, which is never adjusted, and a bet without a payoff unit.
struct WholePayoffQuestion {
    Money Amount;
    Money Wager;
};
inline std::optional<WholePayoffQuestion> WholePayoffQuestionOf(const GameState& state, int32_t bet,
                                                                Money change) {
    const Money current = state.Bets.BetAmount[bet];
    if (change <= -current)
        return std::nullopt;
    const Money wager = ProperPayoffWager(state, bet);
    if (wager <= Money())
        return std::nullopt;
    return WholePayoffQuestion{current + change, wager};
}

// Whether AutoAdjustBetForProperPayoff surely leaves the change as asked: the whole bet taken down, a
// bet without a payoff unit, or a new amount that is a whole number of payoff units as integers show.
// PlaceBet asks it to skip the adjustment, for nearly every bet it places; false means only that the
// adjustment must be worked.
inline bool ProperPayoffKeepsChange(const GameState& state, int32_t bet, Money change) {
    const std::optional<WholePayoffQuestion> question = WholePayoffQuestionOf(state, bet, change);
    return !question || IsSmallWholeMultiple(question->Amount, BettingUnit(state.Bets) * question->Wager);
}

// The adjustment as last worked for each bet in Hyper-Drive, where it adds nothing to the notice text,
// kept with everything it reads. A layout put back before every roll asks for the same adjustments
// again and again.
class ProperPayoffMemo {
public:
    // Exactly what AutoAdjustBetForProperPayoff gives. `version` is that of the state's settlement
    // inputs, here and below.
    Money Adjust(const GameState& state, uint64_t version, int32_t bet, Money change, Money maximum,
                 Money minimum, PendingLimitText& text);
    // The same for a caller that shows no limit text: the text is made only when the adjustment is worked.
    Money Adjust(const GameState& state, uint64_t version, int32_t bet, Money change, Money maximum,
                 Money minimum);

    // Exactly what ProperPayoffKeepsChange gives. The amount each bet was last tested at is kept with
    // the settlement inputs' version (the unit), the wager and the answer, whole or not: a layout put back
    // before every roll puts its bets back at the same amounts, some of which never pay in whole units (a
    // one-dollar Horn bet), and the test itself takes two divisions.
    bool KeepsChange(const GameState& state, uint64_t version, int32_t bet, Money change) {
        const std::optional<WholePayoffQuestion> question = WholePayoffQuestionOf(state, bet, change);
        return !question || KeepsWholeAmount(state, version, bet, question->Amount, question->Wager);
    }
    // The same for a change known to leave more than nothing on the bet, by the amount it leaves: the
    // caller has figured both, which saves figuring them again.
    [[gnu::always_inline]] bool KeepsAmountLeft(const GameState& state, uint64_t version, int32_t bet,
                                                Money amount) {
        const Money wager = ProperPayoffWager(state, bet);
        return wager <= Money() || KeepsWholeAmount(state, version, bet, amount, wager);
    }

private:
    // Whether the amount is a whole number of payoff units of the wager, as last answered for the bet
    // when the amount, the settlement inputs and the wager are the same.
    [[gnu::always_inline]] bool KeepsWholeAmount(const GameState& state, uint64_t version, int32_t bet,
                                                 Money amount, Money wager) {
        WholeAmount& kept = m_wholeAmounts[bet];
        if (kept.Amount == amount && kept.Version == version && kept.Wager == wager)
            return kept.Whole;
        const bool whole = IsSmallWholeMultiple(amount, BettingUnit(state.Bets) * wager);
        kept = {amount, version, wager, whole};
        return whole;
    }

    // The kept adjustment, or the adjustment worked into `text`, or into a text of its own when none.
    Money AdjustKept(const GameState& state, uint64_t version, int32_t bet, Money change, Money maximum,
                     Money minimum, PendingLimitText* text);
    static Money AdjustAfresh(const GameState& state, int32_t bet, Money change, Money maximum, Money minimum,
                              PendingLimitText* text);

    static constexpr size_t InputCount = 9;
    struct Entry {
        bool Valid = false;
        Money Result;
        std::array<int64_t, InputCount> Inputs{};
    };
    // Several for each bet, replaced in turn: a bet put back to an amount that the adjustment never
    // allows goes round a few adjusted amounts (placed on the empty spot, cut back, raised again).
    static constexpr size_t EntriesPerBet = 4;
    std::array<std::array<Entry, EntriesPerBet>, bet::LastBet + 1> m_entries{};
    std::array<uint8_t, bet::LastBet + 1> m_oldest{};

    struct WholeAmount {
        Money Amount;
        uint64_t Version = NoSettlementVersion;
        Money Wager;
        bool Whole = false;
    };
    std::array<WholeAmount, bet::LastBet + 1> m_wholeAmounts{};
};

}  // namespace rv
