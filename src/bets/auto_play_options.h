#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/color.h"
#include "common/money.h"
#include "game/help_topics.h"
#include "vocab/auto_play_state.h"

namespace rv {

class Game;
struct BetsState;
struct RollState;

// What the Auto-Play window shows and the commands behind its controls. The window only edits the
// options; the rolls, the settlement and the table rules act on them.

// The four bias lists, each with the three lines "...bias: nearest", "increase", "decrease".
enum class BiasList { Lay, Place, DoOdds, DontOdds };
std::array<std::string, 3> BiasListLines(BiasList list);

// "Auto-Stop Rolling on:": the line of each entry of AutoStopOn.
const std::array<std::string_view, AutoStopItems>& AutoStopLines();

// The bets of the come-out list: 1..83 without the Don't Come and Come points and the line bets,
// whose come-out state is never consulted.
inline constexpr int32_t ComeOutListCount = 65;
const std::array<int32_t, ComeOutListCount>& ComeOutListBets();
// A line of the come-out list: the bet's name with " - Yes" when it works on the come-out, else " - No".
std::string ComeOutLine(const BetsState& bets, int32_t bet);

// The largest roll count and delay the boxes take.
inline constexpr int32_t MaxAutoRollCount = 100'000'000;
inline constexpr int32_t MaxAutoRollDelay = 99;

// A number typed into the roll-count or delay box: the whole number stored, and the text that
// replaces the typed one when it was above the largest allowed.
struct AutoPlayNumberEntry {
    int32_t Value = 0;
    std::optional<std::string> Replacement;
    bool operator==(const AutoPlayNumberEntry&) const = default;
};
AutoPlayNumberEntry ReadAutoRollCount(std::string_view text);
AutoPlayNumberEntry ReadAutoRollDelay(std::string_view text);

// The rule buttons of the " Same Bet:" and " Bet:" rows (slots 9..12).
inline constexpr int32_t FirstAutoPlayRuleSlot = 9;
inline constexpr int32_t LastAutoPlayRuleSlot = 12;
// Slots 11 and 12 are the " Bet:" rows, which take no operator and never a percentage.
constexpr bool IsBetRuleSlot(int32_t slot) {
    return slot >= 11;
}
ModifyRule& AutoPlayRule(AutoPlayState& autoPlay, int32_t slot);
// The operator after a click: "+", "-", "x", "/" and back to "+"; a code outside them starts over.
int32_t NextRuleOperator(int32_t code);
// The unit code after a click: 0..6 and back to 0, passing over 1 (percent) on a " Bet:" row.
int32_t NextRuleUnit(int32_t code, bool betRow);
std::string RuleOperatorCaption(int32_t code);
// "$", "%", or "$" and the chip value of the unit followed by " Units".
std::string RuleUnitCaption(const BetsState& bets, int32_t code);
// The colour of a rule's amount: blue when its leading number is not 0, red instead on a " Same Bet:"
// row whose operator is "-", black for 0.
Rgb RuleAmountColor(std::string_view text, bool sameBetRow, int32_t operatorCode);
// What the window's activation shows on a rule button: the code after stepping back one and clicking,
// so a code outside the button's cycle comes back as the start of it.
int32_t ShownRuleOperator(int32_t code);
int32_t ShownRuleUnit(int32_t code, bool betRow);

// The question asked when auto-roll is switched on with a run under way.
std::string AutoRollResumeQuestion(int32_t rollsLeft, int32_t rollCount);

// The commands of the options that do more than store a value.
// "Auto-&Adjust Bet Amounts": either Auto mode re-adjusts every bet on the table at once.
void SetAutoAdjustBetAmounts(Game& game, AutoAdjustMode mode);
// " Auto-A&rrange Chips": switched on, every bet is redrawn as an arranged pile.
void SetAutoArrangeChips(Game& game, bool on);
// " Auto-&Take Full Odds" and " Auto-&Lay Full Odds": switched on, they offer to fill the odds of the
// bets already on the table.
void SetAutoTakeFullOdds(Game& game, bool on);
void SetAutoLayFullOdds(Game& game, bool on);
// "A&uto-Roll Dice": switched on with a run part done, asks whether to go on with the rolls left.
void SetAutoRoll(Game& game, bool on);

// The options that only store the player's choice.
void SetAdjustBias(AutoPlayState& autoPlay, BiasList list, AdjustBias bias);
void SetAutoRemovePlaceBets(AutoPlayState& autoPlay, bool on);
void SetWinningBetsHandling(AutoPlayState& autoPlay, int32_t handling);
void SetLosingBetsHandling(AutoPlayState& autoPlay, int32_t handling);
void SetAutoStop(AutoPlayState& autoPlay, int32_t item, bool on);
void SetAutoRollDelay(AutoPlayState& autoPlay, int32_t delay);
void SetAutoRollCount(AutoPlayState& autoPlay, int32_t count);
// The run starts again: as many rolls left as the count.
void RestartAutoRolls(AutoPlayState& autoPlay);

// A rule button clicked: the next operator, the next unit; and the amount typed.
void StepRuleOperator(AutoPlayState& autoPlay, int32_t slot);
void StepRuleUnit(AutoPlayState& autoPlay, int32_t slot);
void SetRuleAmount(AutoPlayState& autoPlay, int32_t slot, Money amount);
// What the window's activation shows on the rule buttons becomes the rule's codes.
void TakeShownRuleCodes(AutoPlayState& autoPlay, int32_t slot);

// The come-out list's buttons: the bets get the state, or each its opposite; the working states follow.
void SetComeOutStates(BetsState& bets, const RollState& roll, std::span<const int32_t> chosen, bool works);
void ToggleComeOutStates(BetsState& bets, const RollState& roll, std::span<const int32_t> chosen);

}  // namespace rv
