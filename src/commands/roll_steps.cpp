#include "commands/roll_steps.h"

#include "bets/bankroll.h"
#include "bets/full_odds.h"
#include "bets/table_bets.h"
#include "commands/interpreter.h"
#include "commands/roll_dice.h"
#include "common/money_text.h"
#include "dice/dice_from_generator.h"
#include "dice/dice_roll_recorder.h"
#include "dice/roll_events_log.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/settlement_input_setters.h"
#include "settle/bet_statistics.h"
#include "settle/settlement_plan.h"
#include "vocab/working_state.h"

namespace rv {
namespace {

constexpr std::string_view DiceRollFileOutOfLimits = "Stopped due to Dice Roll File value out of limits.";

bool SoundsAllowed(const GameState& state) {
    return !state.Roll.HyperDriveOn && state.Settings.StickPerson > 0 && !state.Settings.AllSoundsOff;
}

std::string RollLimitText(std::string_view opening) {
    return std::string(opening) + FormatNumberWithCommas(Money::Whole(RollLimit)) +
           " rolls.\r\rSelect \"New\" from the \"Game\" menu to reset the table.";
}

}  // namespace

void PlayStickCall(Game& game, int32_t call) {
    if (SoundsAllowed(game.State))
        game.Ports.Sounds.PlayStickCall(call);
}

// Step 1: the roll limit. True when the roll may be made.
bool WithinRollLimit(Game& game) {
    RollState& roll = game.State.Roll;
    if (game.State.Counters.RollCount[0] < RollLimit)
        return true;
    roll.KeepRolling = false;
    if (roll.HyperDriveOn) {
        roll.StopReason = RollLimitText("Stopped due to reaching the maximum limit of ");
    } else {
        ShowMessageBox(game, {.Text = RollLimitText("Sorry ... you've reached the maximum limit of "),
                              .Title = "Reached Maximum Roll Limit",
                              .HelpId = ConfigureHelpId,
                              .Flags = MsgOk | MsgStop});
    }
    return false;
}

// Steps 2 to 8: the lines for what changed since the last roll and the snapshots.
void TakeSnapshots(Game& game) {
    GameState& state = game.State;
    state.Table.DiceAtRest = false;
    WritePreRollLines(game);
    Caches(game).Phantoms.Plans().BeginRoll();
    CheckSettlementInputsVersion(game);
    BeginRollStatistics(state.Stats, game.Bookkeeping.Stats);
    state.Bets.BetAmount.TakeSnapshot(AmountSnapshot::AtRoll, state.Bets.BetAmountAtRoll,
                                      state.Bets.EstablishedAmount);
    UpdatePhantomMarkers(state.Stats, game.Bookkeeping.Stats, state.Roll.DiceTotal, state.Roll.PreviousPoint);
    TakeAutoBetCounterSnapshots(state.Counters);
    RollState& roll = state.Roll;
    roll.PointBeforePrevious = roll.PreviousPoint;
    roll.PreviousPoint = roll.Point;
    // The pad's pending dice already stand in Die1 and Die2; the pad moved the last roll's dice to the
    // previous dice when they were picked.
    if (!roll.ManualRollPending) {
        state.Dice.PreviousDie1 = state.Dice.Die1;
        state.Dice.PreviousDie2 = state.Dice.Die2;
    }
}

// The dice from the generator, through the probability matrix when it is in use.
DiceRoll DrawFromGenerator(GameState& state) {
    DiceState& dice = state.Dice;
    const int32_t rollsBefore = state.Counters.RollCount[0];
    if (dice.UseProbabilityMatrix) {
        int32_t n =
            MatrixNumberFromGenerator(dice, state.Settings.Ran3State, state.Settings.RngChoice, rollsBefore);
        return PickDiceFromProbability(dice.DiceProbability, n, dice.Incidental);
    }
    return DiceFromGenerator(dice, state.Settings.Ran3State, state.Settings.RngChoice, rollsBefore);
}

// Whether the generator's dice may be drawn before the snapshots (steps 2 to 8) instead of after them.
// The snapshots neither read nor write what the draw does (the generators' states, the choice of
// generator and matrix, the roll count) and cannot fail, and with the Events Log off they write no
// line that must come before the roll's; the dice themselves are put on the table after the snapshots,
// which keep the last roll's. Drawn first, the draw's long chain of dependent arithmetic is worked out
// while the snapshots are copied.
bool MayDrawBeforeSnapshots(const GameState& state) {
    return !state.Roll.ManualRollPending && state.Dice.RecorderMode != RecorderModeValue::Playback &&
           !state.EventsLog.RecordEventsOn;
}

void PutDrawnDice(Game& game, const DiceRoll& drawn) {
    game.State.Dice.Die1 = drawn.Die1;
    game.State.Dice.Die2 = drawn.Die2;
    WriteRollLine(game, DiceSource::Generator);
}

// Step 9: the dice from the pad, the dice roll file being played back, or the generator. False
// when playback met the end of the file or a bad byte: the roll ends there.
bool DrawDice(Game& game) {
    GameState& state = game.State;
    DiceState& dice = state.Dice;
    if (state.Roll.ManualRollPending) {
        state.Roll.ManualRollPending = false;
        WriteRollLine(game, DiceSource::Pad);
        return true;
    }
    if (dice.RecorderMode == RecorderModeValue::Playback) {
        const PlaybackResult played = PlayBackDiceRoll(game);
        if (played.Outcome != PlaybackOutcome::Rolled) {
            state.Roll.KeepRolling = false;
            state.Roll.StopReason =
                played.Outcome == PlaybackOutcome::EndOfFile ? EndOfDiceRollFile : DiceRollFileOutOfLimits;
            return false;
        }
        dice.Die1 = played.Dice.Die1;
        dice.Die2 = played.Dice.Die2;
        WriteRollLine(game, DiceSource::DiceRollFile);
        return true;
    }
    PutDrawnDice(game, DrawFromGenerator(state));
    return true;
}

void WritePointLine(Game& game, PointLine line) {
    const EventsLogState& log = game.State.EventsLog;
    if (line == PointLine::None || !log.RecordEventsOn || !log.RecordPassesMissesOn)
        return;
    AppendEventsLog(game, PointLineText(line));
}

// Auto-Play's stop on a chosen number, outside Hyper-Drive.
void CheckAutoStopOnNumber(GameState& state) {
    if (state.Roll.HyperDriveOn || !state.AutoPlay.AutoRollOn)
        return;
    const int32_t die1 = state.Dice.Die1;
    const int32_t die2 = state.Dice.Die2;
    const int32_t total = die1 + die2;
    const bool pair = die1 == die2;
    // Items 2..16: "A 2", "Any 3", "Any 4", "A Hard 4", "Any 5", "Any 6", "A Hard 6", "Any 7", "Any 8",
    // "A Hard 8", "Any 9", "Any 10", "A Hard 10", "Any 11", "A 12".
    static constexpr int8_t ItemOfTotal[13] = {0, 0, 2, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16};
    static constexpr int8_t HardItemOfTotal[13] = {0, 0, 0, 0, 5, 0, 8, 0, 11, 0, 14, 0, 0};
    bool stop = state.AutoPlay.AutoStopOn[ItemOfTotal[total]];
    if (pair && HardItemOfTotal[total] != 0)
        stop = stop || state.AutoPlay.AutoStopOn[HardItemOfTotal[total]];
    if (stop)
        state.Roll.KeepRolling = false;
}

// Step 18: a point set or ended.
void FollowNewPoint(Game& game) {
    GameState& state = game.State;
    const bool drawing = !state.Roll.HyperDriveOn;
    if (drawing)
        game.Ports.Table.DrawPuck();
    ResetBetWorkingStates(state.Bets, state.Roll.Point, state.Roll.DiceTotal);
    const int32_t point = state.Roll.Point;
    if (point == 0)
        return;
    SetLineOddsPayoffs(state.Payoffs, point);
    const auto& amount = state.Bets.BetAmount;
    if (amount[bet::PassLine] > Money() && state.AutoPlay.AutoTakeFullOddsOn)
        TakeFullOdds(game, bet::PassLineOdds);
    if (amount[bet::DontPass] > Money() && state.AutoPlay.AutoLayFullOddsOn) {
        DrawBetChips(game, bet::DontPass);
        TakeFullOdds(game, bet::DontPassOdds);
    }
    if (amount[bet::PassLine] > Money() && state.AutoPlay.AutoRemovePlaceBetsOn) {
        const int32_t placeBet = point + 27 - point / 7;
        if (amount[placeBet] > Money())
            PlaceBetAndDraw(game, placeBet, -amount[placeBet], 0, 0);
    }
}

// Steps 20 to 24: the bankroll figures and the graph point.
void BookBankroll(Game& game) {
    GameState& state = game.State;
    const Money bankroll = state.Bets.BetAmount[bet::Bankroll];
    if (BeyondBankLimit(bankroll))
        CheckBankLimit(game);
    BankrollHistory& history = state.Bankroll;
    if (bankroll > history.HighBankroll)
        history.HighBankroll = bankroll;
    if (bankroll < history.LowBankroll)
        history.LowBankroll = bankroll;
    WriteAfterRollLines(game);
    const bool averageShown = history.GraphAverageOn && game.Ports.Table.BankrollAverageShown();
    const BankrollPointAdded added = AppendBankrollPoint(history, game.Bookkeeping.BankrollAverage, bankroll,
                                                         state.Counters.RollCount[0], averageShown);
    if (added.NewGraphStarted)
        game.Ports.Table.BankrollGraphRestarted();
    if (added.GraphFilled && history.GraphAutoPrintOn)
        game.Ports.Table.PrintBankrollGraph();
}

// Steps 26 to 32: the end-of-roll snapshots and the Auto-Play roll count.
void FinishRoll(Game& game) {
    GameState& state = game.State;
    SetRollsSince(state.Counters, 0, state.Counters.RollCount[0]);
    TakeAutoBetBeforeCopies(state);
    state.Bets.PreviousWorkingState = state.Bets.BetWorkingState;
    // The name seldom changes; comparing spares the string copy on every roll.
    if (state.Script.LastRollAutoBetFile != state.Script.Store.AutoBetFileName)
        state.Script.LastRollAutoBetFile = state.Script.Store.AutoBetFileName;
    state.Script.LastRollAutoBetActive = state.Script.AutoBetActive;
    game.Ports.Table.UpdateStatisticsWindows();
    AutoPlayState& autoPlay = state.AutoPlay;
    if (autoPlay.AutoRollsLeft > 0 && --autoPlay.AutoRollsLeft == 0) {
        state.Roll.KeepRolling = false;
        if (state.Roll.StopReason.empty() && state.Roll.HyperDriveOn)
            state.Roll.StopReason = "Stopped by roll count on Auto-Play screen.";
        autoPlay.AutoRollsLeft = autoPlay.AutoRollCount;
    }
}

}  // namespace rv
