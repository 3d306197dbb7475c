/*
 * Holds the rules behind the Auto-Play options: the texts of their lists and questions, the
 * reading of typed numbers, the cycling of rule codes and the changes to the game state. Most
 * setters only store a value. Some also act at once, by revalidating bets, redrawing chips or
 * asking the player whether bets already on the table should follow. Operator and unit codes are
 * stepped and shown through the same functions, so an unusable stored code is displayed as a
 * usable one.
 */
#include "bets/auto_play_options.h"

#include <cassert>

#include "bets/full_odds.h"
#include "bets/table_bets.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/message_box.h"
#include "vocab/bet_numbers.h"
#include "vocab/bets_state.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

// This is a count, so operator codes run from 0 to 3, whereas LastUnitCode is itself a valid code.
constexpr int32_t RuleOperators = 4;
constexpr int32_t LastUnitCode = 6;
constexpr int32_t PercentUnit = 1;
constexpr int32_t YesNoQuestionFlags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes;  // 5126

// A typed number held to its largest value, then rounded to a whole number (halves to the even one).
AutoPlayNumberEntry ReadWholeNumber(std::string_view text, int32_t largest) {
    const double value = LeadingNumber(text);
    // Testing the limit before converting keeps a huge number from overflowing the integer. With a
    // largest value of 100, 250 gives 100 together with the text "100"; a number within the limit
    // gives no text.
    if (value > largest)
        return {largest, std::to_string(largest)};
    if (value <= 0)
        return {};
    return {Money::FromDouble(value).ToInt32(), std::nullopt};
}

// The callers have already stored the option as on. The answer decides only whether fill runs now
// for the bets on the table, and anything but Yes leaves them alone.
void AskFullOdds(Game& game, const std::string& text, const std::string& title, void (*fill)(Game&)) {
    const MessageBoxResult answer = ShowMessageBox(game, {text, title, AutoPlayHelpId, YesNoQuestionFlags});
    if (answer.Answer != MessageBoxAnswer::Yes)
        return;
    fill(game);
    game.Ports.Table.RedrawTable();
}

}  // namespace

// The lines come in the fixed order nearest, increase, decrease, for example "Place bets bias:
// nearest".
std::array<std::string, 3> BiasListLines(BiasList list) {
    std::string head;
    switch (list) {
        case BiasList::Lay:
            head = "Lay bets";
            break;
        case BiasList::Place:
            head = "Place bets";
            break;
        case BiasList::DoOdds:
            head = "\"Do\" odds";
            break;
        case BiasList::DontOdds:
            head = "\"Don't\" odds";
            break;
    }
    return {head + " bias: nearest", head + " bias: increase", head + " bias: decrease"};
}

const std::array<std::string_view, AutoStopItems>& AutoStopLines() {
    // Static, so the returned reference stays valid. The size is AutoStopItems, so a line removed
    // without lowering that count would still compile and leave an empty line at the end.
    static constexpr std::array<std::string_view, AutoStopItems> Lines = {"Any winning roll",
                                                                          "Any losing roll",
                                                                          "A 2",
                                                                          "Any 3",
                                                                          "Any 4",
                                                                          "A Hard 4",
                                                                          "Any 5",
                                                                          "Any 6",
                                                                          "A Hard 6",
                                                                          "Any 7",
                                                                          "Any 8",
                                                                          "A Hard 8",
                                                                          "Any 9",
                                                                          "Any 10",
                                                                          "A Hard 10",
                                                                          "Any 11",
                                                                          "A 12"};
    return Lines;
}

// The list is built at the first call and kept. It holds, in rising order, the bets left after the
// come points, the don't-come points and the range from PassLine to DontCome are skipped.
const std::array<int32_t, ComeOutListCount>& ComeOutListBets() {
    static const std::array<int32_t, ComeOutListCount> Bets = [] {
        std::array<int32_t, ComeOutListCount> bets{};
        size_t next = 0;
        for (int32_t number = 1; number <= bet::LastBet; ++number) {
            if (IsDontComePoint(number) || IsComePoint(number) ||
                (number >= bet::PassLine && number <= bet::DontCome))
                continue;
            bets[next++] = number;
        }
        // ComeOutListCount must match the number of bets the loop keeps. Changing the skipped bets
        // means changing that count too.
        assert(next == bets.size());
        return bets;
    }();
    return Bets;
}

// Any state other than Working reads as No.
std::string ComeOutLine(const BetsState& bets, int32_t bet) {
    const bool works = bets.ComeOutWorkingState[bet] == WorkingState::Working;
    return bets.BetName[bet] + (works ? " - Yes" : " - No");
}

AutoPlayNumberEntry ReadAutoRollCount(std::string_view text) {
    return ReadWholeNumber(text, MaxAutoRollCount);
}

AutoPlayNumberEntry ReadAutoRollDelay(std::string_view text) {
    return ReadWholeNumber(text, MaxAutoRollDelay);
}

// Rules are stored from FirstModifyRuleSlot on, so that slot would be element 0. The result is a
// reference into the state, and callers change the rule through it.
ModifyRule& AutoPlayRule(AutoPlayState& autoPlay, int32_t slot) {
    assert(slot >= FirstAutoPlayRuleSlot && slot <= LastAutoPlayRuleSlot);
    return autoPlay.ModifyRules[static_cast<size_t>(slot - FirstModifyRuleSlot)];
}

// The codes go round 0, 1, 2, 3 and back to 0. A code from outside the range also leads to 0.
int32_t NextRuleOperator(int32_t code) {
    const int32_t next = code + 1;
    return next >= 0 && next < RuleOperators ? next : 0;
}

// The units go round 0 to 6. A bet row has no percent unit, so there 0 is followed by 2, while
// other rows go from 0 to 1.
int32_t NextRuleUnit(int32_t code, bool betRow) {
    int32_t next = code + 1;
    if (next > LastUnitCode || next < 0)
        next = 0;
    if (betRow && next == PercentUnit)
        next = PercentUnit + 1;
    return next;
}

std::string RuleOperatorCaption(int32_t code) {
    // The position is the operator code, so the order here must stay in step with the stored codes
    // and with RuleAmountColor, which tests for code 1, the minus.
    static constexpr const char* Captions[RuleOperators] = {"+", "-", "x", "/"};
    assert(code >= 0 && code < RuleOperators);
    return Captions[code];
}

// Unit captions read the chip value held in the bets at the time of the call, so a caption made
// earlier does not follow a later change of that value.
std::string RuleUnitCaption(const BetsState& bets, int32_t code) {
    assert(code >= 0 && code <= LastUnitCode);
    if (code == 0)
        return "$";
    if (code == PercentUnit)
        return "%";
    // Codes 2..6 are the chip values in 95..99.
    return "$" + PlainText(bets.BetAmount[static_cast<size_t>(bet::Rail + code)]) + " Units";
}

Rgb RuleAmountColor(std::string_view text, bool sameBetRow, int32_t operatorCode) {
    constexpr int Black = 0, Blue = 9, Red = 12;
    // A zero amount is black whatever the row and operator. Of the others, only a minus on the
    // same-bet row is red.
    if (LeadingNumber(text) == 0)
        return PaletteColor(Black);
    return PaletteColor(sameBetRow && operatorCode == 1 ? Red : Blue);
}

// Stepping on from the code before gives a valid code back unchanged, as 2 goes to 1 and returns
// to 2. An invalid one becomes 0: 7 goes to 6, whose next code is 0.
int32_t ShownRuleOperator(int32_t code) {
    return NextRuleOperator(code - 1);
}

// Works like ShownRuleOperator, with one more case: a bet row holding the percent code 1 steps on
// from 0 and shows 2.
int32_t ShownRuleUnit(int32_t code, bool betRow) {
    return NextRuleUnit(code - 1, betRow);
}

std::string AutoRollResumeQuestion(int32_t rollsLeft, int32_t rollCount) {
    return "Would you like to resume the current roll count at " + std::to_string(rollsLeft) + "?\r\r" +
           "If not, then the count will be reset to " + std::to_string(rollCount);
}

// The mode is stored before the bets are revalidated, so that work runs with the new setting in
// place. Manual leaves the bets as they stand.
void SetAutoAdjustBetAmounts(Game& game, AutoAdjustMode mode) {
    game.State.AutoPlay.AutoAdjustBetAmounts = mode;
    if (mode == AutoAdjustMode::Manual)
        return;
    RevalidateAllBets(game);
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
}

void SetAutoArrangeChips(Game& game, bool on) {
    game.State.AutoPlay.AutoArrangeChipsOn = on;
    // Turning the option off moves no chips, and while Hyper-Drive runs the option is stored
    // without any drawing.
    if (!on || game.State.Roll.HyperDriveOn)
        return;
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        // Raised again for each bet, so every DrawBetChips call starts with the flag set, whatever
        // the call before did with it.
        game.State.Bets.ArrangeChipsOnce = true;
        DrawBetChips(game, bet);
    }
    game.Ports.Table.RedrawTable();
}

// Turning the option off asks nothing and leaves odds already on the table. A No to the question
// still leaves the option on for later.
void SetAutoTakeFullOdds(Game& game, bool on) {
    game.State.AutoPlay.AutoTakeFullOddsOn = on;
    if (on)
        AskFullOdds(game,
                    "Auto-Take Full Odds is now active.\r\rDo you also want to take full odds on any bets "
                    "that are already on the table?",
                    "Auto-Take Full Odds", &AutoTakeFullOdds);
}

// Follows the same course as SetAutoTakeFullOdds, with AutoLayFullOdds doing the filling.
void SetAutoLayFullOdds(Game& game, bool on) {
    game.State.AutoPlay.AutoLayFullOddsOn = on;
    if (on)
        AskFullOdds(game,
                    "Auto-Lay Full Odds is now active.\r\rDo you also want to lay full odds on any bets "
                    "that are already on the table?",
                    "Auto-Lay Full Odds", &AutoLayFullOdds);
}

void SetAutoRoll(Game& game, bool on) {
    AutoPlayState& autoPlay = game.State.AutoPlay;
    autoPlay.AutoRollOn = on;
    // When the count left equals the full count, resuming and resetting come to the same thing, so
    // there is nothing to ask.
    if (!on || autoPlay.AutoRollsLeft == autoPlay.AutoRollCount)
        return;
    // Unanswered, the count left is kept.
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = AutoRollResumeQuestion(autoPlay.AutoRollsLeft, autoPlay.AutoRollCount),
                              .Title = "Auto-Roll",
                              .HelpId = AutoPlayHelpId,
                              .Flags = YesNoQuestionFlags,
                              .UnaskedAnswer = MessageBoxAnswer::Yes});
    // With 12 rolls left of 50, No puts the count back to 50, and every other answer goes on with
    // 12.
    if (answer.Answer == MessageBoxAnswer::No)
        autoPlay.AutoRollsLeft = autoPlay.AutoRollCount;
}

void SetComeOutStates(BetsState& bets, const RollState& roll, std::span<const int32_t> chosen, bool works) {
    for (const int32_t bet : chosen) {
        assert(IsBet(bet));
        bets.ComeOutWorkingState[bet] = works ? WorkingState::Working : WorkingState::NotWorking;
    }
    // Run once after the loop, so the current working states are reset with all the chosen
    // come-out states in place.
    ResetBetWorkingStates(bets, roll.Point, roll.DiceTotal);
}

// Each bet is flipped by itself, so a mixed choice stays mixed. A bet listed twice ends as Working
// or NotWorking according to its second flip.
void ToggleComeOutStates(BetsState& bets, const RollState& roll, std::span<const int32_t> chosen) {
    for (const int32_t bet : chosen) {
        assert(IsBet(bet));
        WorkingState& state = bets.ComeOutWorkingState[bet];
        state = state == WorkingState::Working ? WorkingState::NotWorking : WorkingState::Working;
    }
    ResetBetWorkingStates(bets, roll.Point, roll.DiceTotal);
}

// The conditional picks the field itself, not a copy, so the assignment writes into the state. A
// list other than the first three falls to DontOddsBias, so a new kind of list needs its own
// branch here.
void SetAdjustBias(AutoPlayState& autoPlay, BiasList list, AdjustBias bias) {
    (list == BiasList::Lay      ? autoPlay.LayBias
     : list == BiasList::Place  ? autoPlay.PlaceBias
     : list == BiasList::DoOdds ? autoPlay.DoOddsBias
                                : autoPlay.DontOddsBias) = bias;
}

void SetAutoRemovePlaceBets(AutoPlayState& autoPlay, bool on) {
    autoPlay.AutoRemovePlaceBetsOn = on;
}

void SetWinningBetsHandling(AutoPlayState& autoPlay, int32_t handling) {
    autoPlay.WinningBetsHandling = handling;
}

void SetLosingBetsHandling(AutoPlayState& autoPlay, int32_t handling) {
    autoPlay.LosingBetsHandling = handling;
}

// The item is used directly as an index, so the caller must pass one that AutoStopOn has, counted
// from 0.
void SetAutoStop(AutoPlayState& autoPlay, int32_t item, bool on) {
    autoPlay.AutoStopOn[static_cast<size_t>(item)] = on;
}

void SetAutoRollDelay(AutoPlayState& autoPlay, int32_t delay) {
    autoPlay.AutoRollDelay = delay;
}

// Changes only the full count. The rolls left stay as they are until RestartAutoRolls copies the
// count over, or the player answers No in SetAutoRoll.
void SetAutoRollCount(AutoPlayState& autoPlay, int32_t count) {
    autoPlay.AutoRollCount = count;
}

void RestartAutoRolls(AutoPlayState& autoPlay) {
    autoPlay.AutoRollsLeft = autoPlay.AutoRollCount;
}

void StepRuleOperator(AutoPlayState& autoPlay, int32_t slot) {
    ModifyRule& rule = AutoPlayRule(autoPlay, slot);
    rule.Operator = NextRuleOperator(rule.Operator);
}

// The slot decides whether percent is offered: from code 0 a bet rule steps to 2, another rule to
// 1.
void StepRuleUnit(AutoPlayState& autoPlay, int32_t slot) {
    ModifyRule& rule = AutoPlayRule(autoPlay, slot);
    rule.UnitCode = NextRuleUnit(rule.UnitCode, IsBetRuleSlot(slot));
}

void SetRuleAmount(AutoPlayState& autoPlay, int32_t slot, Money amount) {
    AutoPlayRule(autoPlay, slot).Amount = amount;
}

// Writes the codes as displayed back into the rule, so that stored and shown codes agree. A bet
// rule's operator is left untouched, but its unit code 1 becomes 2; in another rule an operator
// code of 9 becomes 0.
void TakeShownRuleCodes(AutoPlayState& autoPlay, int32_t slot) {
    ModifyRule& rule = AutoPlayRule(autoPlay, slot);
    if (!IsBetRuleSlot(slot))
        rule.Operator = ShownRuleOperator(rule.Operator);
    rule.UnitCode = ShownRuleUnit(rule.UnitCode, IsBetRuleSlot(slot));
}

}  // namespace rv
