#include "bets/bet_handling.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <string>

#include "bets/bet_notice.h"
#include "bets/biases_decreased.h"
#include "bets/place_bet.h"
#include "bets/table_bets.h"
#include "bets/take_down.h"
#include "common/money_text.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "settle/bet_payoff.h"

namespace rv {
namespace {

std::string Dollars(Money amount) {
    return "$" + FormatNumberWithCommas(amount);
}

Money AmountOf(const Game& game, const SettleResult& settled) {
    return game.State.Bets.BetAmount[settled.Bet];
}

Money AmountAtRoll(const Game& game, const SettleResult& settled) {
    return game.State.Bets.BetAmountAtRoll[settled.Bet];
}

ModifyRule& RuleOf(Game& game, int32_t slot) {
    assert(slot >= FirstModifyRuleSlot && slot <= LastModifyRuleSlot);
    return game.State.AutoPlay.ModifyRules[slot - FirstModifyRuleSlot];
}

// A chip unit of a rule: the chip of the unit code times the bet's payoff wager. Codes beyond the
// five chip values hold no chip.
Money ChipUnit(const GameState& state, int32_t bet, int32_t unitCode) {
    const int32_t chip = bet::Rail + unitCode;
    if (chip <= bet::Rail || chip > bet::LastChipValue)
        return Money();
    return state.Bets.BetAmount[chip] * state.Payoffs.BetPayoff[bet].Wager;
}

// The change report after a choice: how the bet now compares with its amount at the roll.
void ReportChange(Game& game, const SettleResult& settled, const char* titlePrefix) {
    const GameState& state = game.State;
    if (state.Roll.HyperDriveOn || (state.Settings.NoticeFlags & NoticeChargesAndChange) == 0)
        return;
    const Money amount = AmountOf(game, settled);
    const Money atRoll = AmountAtRoll(game, settled);
    std::string text;
    if (amount > atRoll)
        text = "Bet increased by: " + Dollars(amount - atRoll);
    else if (amount < atRoll)
        text = "Bet decreased by: " + Dollars(atRoll - amount);
    else
        text = "No change in bet amount.";
    ShowMessageBox(game, {std::move(text), titlePrefix + state.Bets.BetName[settled.Bet], WinnerHelpId,
                          ChargeNoticeFlags});
}

// Brings the dice to rest and applies Auto-Play's stop on a winning or losing roll; outside Hyper-Drive.
void BeforeHandling(Game& game, int32_t stopItem) {
    GameState& state = game.State;
    if (state.Settings.DiceAction == 2 && !state.Table.DiceAtRest) {
        game.Ports.Table.DrawDiceAtRest();
        state.Table.DiceAtRest = true;
    }
    if (state.AutoPlay.AutoRollOn && state.AutoPlay.AutoStopOn[stopItem])
        state.Roll.KeepRolling = false;
}

void PlayWinSound(Game& game) {
    const GameState& state = game.State;
    const int32_t sound = state.Settings.WinSound;
    const auto& files = game.Session.Sounds.WinSoundFile;
    if (state.Settings.AllSoundsOff || sound <= 0 || sound >= static_cast<int32_t>(files.size()))
        return;
    const std::string path = (game.Paths.ProgramFolder / files[sound]).string();
    game.Ports.Sounds.Stop();
    // With the dialog to come the sound plays under it; otherwise it ends before the bet changes.
    if (WinningOptionOf(state.AutoPlay) == WinningBetOption::Manual)
        game.Ports.Sounds.PlayInBackground(path);
    else
        game.Ports.Sounds.PlayToEnd(path);
}

std::string PressButtonCaption(const SettleResult& settled) {
    return "Press 1 &Unit - Add " + Dollars(settled.PressUnit) + " to Bet";
}

void ShowDialog(Game& game, SettleResult& settled, SettleDialogRequest& request, int32_t firstSlot) {
    request.SameBetRule = RuleOf(game, firstSlot);
    request.BetRule = RuleOf(game, firstSlot + 1);
    request.MustTakeDown = game.State.Bets.MustTakeDown;
    for (int32_t code = 2; code <= 6; ++code)
        request.ChipUnits[code - 2] = ChipUnit(game.State, settled.Bet, code);
    const SettleDialogReply reply = game.Ports.Dialogs.ShowSettleBetDialog(request);
    RunSettleDialogChoice(game, settled, reply);
}

// Outside Hyper-Drive: the dice brought to rest, Auto-Play's stop on a winning roll and the win
// sound; then the held vig of a Lay or Buy bet is released into the net.
void BeginWinningHandling(Game& game, SettleResult& settled) {
    if (!game.State.Roll.HyperDriveOn) {
        BeforeHandling(game, 0);
        PlayWinSound(game);
    }
    settled.Net += ReleaseHeldVig(game, settled.Bet);
}

// The winner dialog for a bet that won, pushed or was handed back. Its rows show the bet as it was
// paid, before its held vig is released. Kept apart from the preset handlings, which most
// settlements take, so that they never build the request's text; out of line, so that its request
// does not widen the frame of every settlement it would otherwise be folded into.
[[gnu::noinline]] void ShowWinnerDialog(Game& game, SettleResult& settled) {
    SettleDialogRequest request;
    if (settled.Outcome == SettleOutcome::Returned)
        FillReturnedRows(game, settled, request);
    else
        FillWinnerRows(game, settled, request);
    BeginWinningHandling(game, settled);
    request.Buttons = {"&Take Bet and Winnings", "&Same Bet - Take Winnings", PressButtonCaption(settled),
                       "&Press - Add Winnings to &Double Bet", "Parlay - Add &All Winnings to Bet"};
    ShowDialog(game, settled, request, WinnerDialogWinningRuleSlot);
}

// The winner dialog for a lost bet, which is shown only outside Hyper-Drive. Out of line as the one
// above.
[[gnu::noinline]] void ShowLoserDialog(Game& game, SettleResult& settled) {
    BeforeHandling(game, 1);
    SettleDialogRequest request;
    if (AmountAtRoll(game, settled) > Money())
        FillLostBetRows(game, settled, request);
    ReleaseHeldVig(game, settled.Bet);
    settled.PressUnit = FindPressUnit(game.State, settled.Bet);
    request.Lost = true;
    request.Buttons = {"No Bet/Take Remainder", "Bet Remainder", "Same Bet", PressButtonCaption(settled),
                       "Double Bet"};
    ShowDialog(game, settled, request, WinnerDialogLosingRuleSlot);
}

// The winnings a parlay adds: the net, which holds a Lay or Buy bet's winnings before vig once its held
// vig is back in it. A win smaller than the vig held paid only itself in vig, so of the vig put back
// only the whole units of that win were won.
Money ParlayedWinnings(const GameState& state, const SettleResult& settled) {
    if (!IsLayBet(settled.Bet) && !IsBuyBet(settled.Bet))
        return settled.Net;
    const Money released = settled.Net - settled.Booked;
    if (settled.Vig >= released)
        return settled.Net;
    return settled.Booked + WholeUnits(settled.Vig, BettingUnit(state.Bets));
}

// A lost bet pressed by one unit: its press unit is figured once the bet has lost.
void PressOneUnitAfterLoss(Game& game, SettleResult& settled) {
    settled.PressUnit = FindPressUnit(game.State, settled.Bet);
    PressOneUnit(game, settled);
}

// The preset choices 1..7, side by side for a bet that won and a bet that lost: what each does with
// the bet once the handling before it has run. A bet that must come down is taken down whatever the
// choice.
using HandlingStep = void (*)(Game&, SettleResult&);
struct PresetChoice {
    WinningBetOption Winning;
    HandlingStep Won;
    LosingBetOption Losing;
    HandlingStep Lost;
};
constexpr std::array<PresetChoice, 7> PresetChoices = {{
    {WinningBetOption::TakeBetAndWinnings, TakeDownBet, LosingBetOption::NoBetTakeRemainder, TakeDownBet},
    {WinningBetOption::SameBetTakeWinnings, KeepSameBet, LosingBetOption::BetRemainder, ReplaceRemainder},
    {WinningBetOption::PressOneUnit, PressOneUnit, LosingBetOption::SameBet, KeepSameBet},
    {WinningBetOption::PressDouble, PressDouble, LosingBetOption::SameBetPlusOneUnit, PressOneUnitAfterLoss},
    {WinningBetOption::Parlay, ParlayWinnings, LosingBetOption::DoubleBet, PressDouble},
    {WinningBetOption::SameBetByRule,
     [](Game& game, SettleResult& settled) { ModifySameBetByRule(game, settled, AutoPlayWinningRuleSlot); },
     LosingBetOption::SameBetByRule,
     [](Game& game, SettleResult& settled) { ModifySameBetByRule(game, settled, AutoPlayLosingRuleSlot); }},
    {WinningBetOption::BetByRule,
     [](Game& game, SettleResult& settled) { ModifyBetByRule(game, settled, AutoPlayWinningRuleSlot + 2); },
     LosingBetOption::BetByRule,
     [](Game& game, SettleResult& settled) { ModifyBetByRule(game, settled, AutoPlayLosingRuleSlot + 2); }},
}};
constexpr bool RowsFollowTheChoices() {
    for (std::size_t row = 0; row < PresetChoices.size(); ++row) {
        if (static_cast<std::size_t>(PresetChoices[row].Winning) != row + 1 ||
            static_cast<std::size_t>(PresetChoices[row].Losing) != row + 1)
            return false;
    }
    return true;
}
static_assert(RowsFollowTheChoices(), "PresetChoices holds the choices 1..7 in order");

// The preset choice `option` (a choice outside 1..7 does nothing) for the bet just settled.
void RunPresetChoice(Game& game, SettleResult& settled, int32_t option, bool lost) {
    const auto row = static_cast<uint32_t>(option) - 1;
    if (row >= PresetChoices.size())
        return;
    if (game.State.Bets.MustTakeDown) {
        TakeDownBet(game, settled);
        return;
    }
    const PresetChoice& choice = PresetChoices[row];
    (lost ? choice.Lost : choice.Won)(game, settled);
}

}  // namespace

void SettleWinningBet(Game& game, SettleResult& settled) {
    GameState& state = game.State;
    WinningBetOption option = WinningOptionOf(state.AutoPlay);
    if (option == WinningBetOption::Manual && state.Roll.HyperDriveOn)
        option = WinningBetOption::TakeBetAndWinnings;
    // The press unit is figured, before anything else happens to the bet, only for the choices that
    // show or use it; an odds bet handed back brings its own.
    if ((option == WinningBetOption::Manual || option == WinningBetOption::PressOneUnit) &&
        settled.Outcome != SettleOutcome::Returned)
        settled.PressUnit = FindPressUnit(state, settled.Bet);
    if (option == WinningBetOption::Manual) {
        ShowWinnerDialog(game, settled);
        return;
    }
    BeginWinningHandling(game, settled);
    RunPresetChoice(game, settled, static_cast<int32_t>(option), false);
}

// Out of line: folded into the settlement of every bet, it would cost each of them.
[[gnu::noinline]] void SettleLosingBet(Game& game, SettleResult& settled) {
    GameState& state = game.State;
    const bool hyperDrive = state.Roll.HyperDriveOn;
    LosingBetOption option = LosingOptionOf(state.AutoPlay);
    if (option == LosingBetOption::Manual && hyperDrive)
        option = LosingBetOption::NoBetTakeRemainder;
    if (option == LosingBetOption::Manual) {
        ShowLoserDialog(game, settled);
        return;
    }
    if (!hyperDrive)
        BeforeHandling(game, 1);
    ReleaseHeldVig(game, settled.Bet);
    RunPresetChoice(game, settled, static_cast<int32_t>(option), true);
}

void TakeDownBet(Game& game, SettleResult& settled) {
    settled.Handling = HandlingChoice::TakeDownBet;
    TakeDownWholeBet(game, settled.Bet);
    DrawBetChips(game, settled.Bet);
    game.State.Bets.MustTakeDown = false;
}

void KeepSameBet(Game& game, SettleResult& settled) {
    settled.Handling = HandlingChoice::KeepSameBet;
    PlaceBet(game, settled.Bet, Money());
    if (AmountOf(game, settled) == AmountAtRoll(game, settled))
        return;
    DrawBetChips(game, settled.Bet);
    ReportChange(game, settled, "");
}

void ReplaceRemainder(Game& game, SettleResult& settled) {
    settled.Handling = HandlingChoice::ReplaceRemainder;
    TakeDownWholeBet(game, settled.Bet);
    PlaceBet(game, settled.Bet, AmountAtRoll(game, settled) + settled.Net);
    DrawBetChips(game, settled.Bet);
}

void PressOneUnit(Game& game, SettleResult& settled) {
    settled.Handling = HandlingChoice::PressOneUnit;
    PlaceBet(game, settled.Bet, settled.PressUnit);
    DrawBetChips(game, settled.Bet);
    ReportChange(game, settled, "Press 1 Unit ");
}

void PressDouble(Game& game, SettleResult& settled) {
    settled.Handling = HandlingChoice::PressDouble;
    PlaceBet(game, settled.Bet, AmountOf(game, settled));
    DrawBetChips(game, settled.Bet);
    ReportChange(game, settled, "Press Double ");
}

void ParlayWinnings(Game& game, SettleResult& settled) {
    settled.Handling = HandlingChoice::ParlayWinnings;
    {
        // Where the whole-payoff adjustment applies, a parlayed bet is moved down, never beyond the
        // winnings.
        const BiasesDecreased decreased(game.State.AutoPlay);
        PlaceBet(game, settled.Bet, ParlayedWinnings(game.State, settled));
    }
    DrawBetChips(game, settled.Bet);
    ReportChange(game, settled, "Parlay ");
}

void ModifySameBetByRule(Game& game, SettleResult& settled, int32_t slot) {
    settled.Handling = HandlingChoice::ModifySameBetByRule;
    GameState& state = game.State;
    const ModifyRule rule = RuleOf(game, slot);
    state.Bets.ArrangeChipsOnce = true;
    const Money atRoll = AmountAtRoll(game, settled);
    const Money n = rule.Amount;
    Money unit = rule.UnitCode == 1   ? Money::FromDouble(Ratio(atRoll, 100_m))
                 : rule.UnitCode == 0 ? 1_m
                                      : ChipUnit(state, settled.Bet, rule.UnitCode);
    Money change;
    switch (rule.Operator) {
        case 0:
            change = n * unit;
            break;
        case 1:
            change = -(n * unit);
            break;
        case 2:
            if (rule.UnitCode == 1)
                unit = 0.01_m;
            change = atRoll * n * unit - atRoll;
            break;
        case 3:
            if (n > Money()) {
                if (rule.UnitCode == 1)
                    unit = 0.01_m;
                const Money divisor = n * unit;
                // A divisor of no amount (a unit code without a chip) leaves the bet as it is.
                change = divisor.IsZero() ? Money() : Money::FromDouble(Ratio(atRoll, divisor)) - atRoll;
            }
            break;
        default:
            break;
    }
    PlaceBet(game, settled.Bet, change);
    DrawBetChips(game, settled.Bet);
    ReportChange(game, settled, "");
}

void ModifyBetByRule(Game& game, SettleResult& settled, int32_t slot) {
    settled.Handling = HandlingChoice::ModifyBetByRule;
    const ModifyRule rule = RuleOf(game, slot);
    TakeDownWholeBet(game, settled.Bet);
    const Money unit = rule.UnitCode <= 0 ? 1_m : ChipUnit(game.State, settled.Bet, rule.UnitCode);
    PlaceBet(game, settled.Bet, rule.Amount * unit);
    DrawBetChips(game, settled.Bet);
    ReportChange(game, settled, "");
}

void RunSettleDialogChoice(Game& game, SettleResult& settled, const SettleDialogReply& reply) {
    GameState& state = game.State;
    if (reply.StopAutoRoll && state.AutoPlay.AutoRollOn)
        state.Roll.KeepRolling = false;
    const bool lost = settled.Net < Money();
    const int32_t slot = lost ? WinnerDialogLosingRuleSlot : WinnerDialogWinningRuleSlot;
    RuleOf(game, slot) = reply.SameBetRule;
    RuleOf(game, slot + 1) = reply.BetRule;
    if (state.Bets.MustTakeDown) {
        TakeDownBet(game, settled);
        return;
    }
    switch (reply.Choice) {
        case 0:
            TakeDownBet(game, settled);
            break;
        case 1:
            lost ? ReplaceRemainder(game, settled) : KeepSameBet(game, settled);
            break;
        case 2:
            lost ? KeepSameBet(game, settled) : PressOneUnit(game, settled);
            break;
        case 3:
            lost ? PressOneUnit(game, settled) : PressDouble(game, settled);
            break;
        case 4:
            lost ? PressDouble(game, settled) : ParlayWinnings(game, settled);
            break;
        case 5:
            ModifySameBetByRule(game, settled, slot);
            break;
        case 6:
            ModifyBetByRule(game, settled, slot + 1);
            break;
        default:
            break;
    }
}

}  // namespace rv
