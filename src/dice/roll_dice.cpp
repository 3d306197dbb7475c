#include "dice/roll_dice.h"

#include <cstdlib>

#include "autobet/interpreter.h"
#include "bets/bankroll.h"
#include "bets/full_odds.h"
#include "bets/settle_bet.h"
#include "bets/table_bets.h"
#include "bets/working_state.h"
#include "common/last_error.h"
#include "common/message_box.h"
#include "common/money_text.h"
#include "dice/dice_from_generator.h"
#include "dice/dice_roll_recorder.h"
#include "dice/point_logic.h"
#include "dice/roll_events_log.h"
#include "dice/settlement_plan.h"
#include "dice/snapshot_copy.h"
#include "game/game.h"
#include "logs/events_log_file.h"
#include "stats/bet_statistics.h"

namespace rv {
namespace {

constexpr std::string_view DiceRollFileOutOfLimits = "Stopped due to Dice Roll File value out of limits.";

bool BeyondBankLimit(Money bankroll) {
    return bankroll > BankLimit || bankroll < -BankLimit;
}

bool SoundsAllowed(const GameState& state) {
    return !state.Roll.HyperDriveOn && state.Settings.StickPerson > 0 && !state.Settings.AllSoundsOff;
}

void PlayStickCall(Game& game, int32_t call) {
    if (SoundsAllowed(game.State))
        game.Ports.Sounds.PlayStickCall(call);
}

std::string RollLimitText(std::string_view opening) {
    return std::string(opening) + FormatNumberWithCommas(Money::Whole(RollLimit)) +
           " rolls.\r\rSelect \"New\" from the \"Game\" menu to reset the table.";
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
                              .HelpId = 130,
                              .Flags = 513});
    }
    return false;
}

// What one call of RollDice keeps from roll to roll.
struct RunContext {
    // The settlement inputs may have changed since the last roll's plan was taken: the player acted
    // (pending events ran) or the script ran. The plans may then be dropped before this roll's.
    bool SettlementInputsMayHaveChanged = true;
    // The plan whose rows the last roll booked, while their last-roll columns wait to be cleared
    // until this roll's plan is known (see TakeSnapshots).
    LastRollRows::Planned PendingClear;
    bool ClearPending = false;
};

// Whether the last roll's planned rows may keep their last-roll columns until this roll's plan is
// known, so that only the rows that plan does not name are cleared and the rest are simply booked
// again. Until then nothing may look at those columns: so only in Hyper-Drive with the dice from the
// generator, no Events Log lines and no dice being recorded, where nothing between the snapshots and
// the settlement reads the statistics or shows the player anything.
bool MayDeferPlannedClear(const GameState& state, const RunContext& run) {
    const LastRollRows& rows = state.Stats.LastRoll;
    return state.Roll.HyperDriveOn && !run.SettlementInputsMayHaveChanged && rows.HasPlanned() &&
           !rows.AllWritten() && !state.EventsLog.RecordEventsOn && !state.Roll.ManualRollPending &&
           state.Dice.RecorderMode != RecorderModeValue::Playback &&
           state.Dice.RecorderMode != RecorderModeValue::Record;
}

// Clears every row the last-roll rows name, at once.
void ClearAllLastRollRows(StatsState& stats) {
    stats.LastRoll.MarkAllWritten();
    BeginRollStatistics(stats);
}

// Steps 2 to 8: the lines for what changed since the last roll and the snapshots.
void TakeSnapshots(Game& game, RunContext& run) {
    GameState& state = game.State;
    state.Table.DiceAtRest = false;
    WritePreRollLines(game);
    if (MayDeferPlannedClear(state, run)) {
        run.PendingClear = state.Stats.LastRoll.PlannedRows();
        run.ClearPending = true;
        state.Stats.LastRoll.ForgetPlanned();
    } else {
        game.Phantoms.Plans().ClearPlannedRows(state.Stats);
    }
    BeginRollStatistics(state.Stats);
    CopySnapshot(state.Bets.BetAmountAtRoll, state.Bets.BetAmount);
    UpdatePhantomMarkers(state.Stats, state.Roll.DiceTotal, state.Roll.PreviousPoint);
    TakeAutoBetCounterSnapshots(state.Counters);
    std::copy(state.Bets.BetAmount.begin(),
              state.Bets.BetAmount.begin() + state.Bets.EstablishedAmount.size(),
              state.Bets.EstablishedAmount.begin());
    RollState& roll = state.Roll;
    roll.PointBeforePrevious = roll.PreviousPoint;
    roll.PreviousPoint = roll.Point;
    state.Dice.PreviousDie1 = state.Dice.Die1;
    state.Dice.PreviousDie2 = state.Dice.Die2;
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

constexpr int32_t PhantomKind = static_cast<int32_t>(WagerKind::Phantom);

// The phantom rows a booking step names: the decided row and the won or the lost row.
std::array<Money, StatCategories>& DecidedRow(StatsState& stats, const PlanStep& step) {
    return stats.BetDecidedStat[PhantomKind][step.Bet];
}
std::array<Money, StatCategories>& ResultRow(StatsState& stats, const PlanStep& step) {
    return ((step.Flags & PlanStep::ResultWon) != 0 ? stats.BetWonStat
                                                    : stats.BetLostStat)[PhantomKind][step.Bet];
}

// A hop bet the dice named loses only when its win was not booked.
bool PhantomWonThisRoll(const StatsState& stats, const PlanStep& step) {
    return !stats.BetWonStat[PhantomKind][step.Bet][CountLastRoll].IsZero();
}

// When the rows of the plan before kept their last-roll columns (Deferred), a step that books nothing
// of its own clears its rows.
template <bool Deferred>
inline void ClearStepRows(StatsState& stats, const PlanStep& step) {
    if constexpr (Deferred) {
        ClearLastRollColumns(DecidedRow(stats, step));
        ClearLastRollColumns(ResultRow(stats, step));
    }
}

// A sum of the booking would overflow: the rows become what they were before the roll's booking, and
// the booking is made in its own order, which reports the overflow where it happens.
template <bool Deferred>
inline void BookInOwnOrder(std::array<Money, StatCategories>& decided, Money wager,
                           std::array<Money, StatCategories>& result, Money amount) {
    if constexpr (Deferred) {
        ClearLastRollColumns(decided);
        ClearLastRollColumns(result);
    }
    BookPositiveStatistic(decided, wager);
    BookPositiveStatistic(result, amount);
}

// The phantom result a Book step holds, into its decided and result rows. Once the step has booked,
// its rows' extremes cover its amounts until the tables are written otherwise (the plan drops the flags
// then). `Roomy` as for SettleSaturatedDecision.
template <bool Deferred, bool Roomy>
[[gnu::always_inline]] inline void BookPlannedPhantom(Game& game, PlanStep& step) {
    StatsState& stats = game.State.Stats;
    auto& decided = DecidedRow(stats, step);
    auto& result = ResultRow(stats, step);
    const Money wager = game.Phantoms.Wager(step.Bet);
    const Money amount = Money::FromUnits(step.Figure);
    bool booked;
    if ((step.Flags & PlanStep::Saturated) != 0) [[likely]] {
        if constexpr (Roomy) {
            BookRoomyStatistic(decided, wager);
            BookRoomyStatistic(result, amount);
            return;
        }
        booked = BookPositiveStatistics<true>(decided, wager, result, amount);
    } else {
        booked = BookPositiveStatistics<false>(decided, wager, result, amount);
        if (booked)
            step.Flags |= PlanStep::Saturated;
    }
    if (!booked) [[unlikely]]
        BookInOwnOrder<Deferred>(decided, wager, result, amount);
}

// A decision of a bet with money: SettleBet, but with the phantom result the step holds booked as the
// walk books it, which comes to the same figures (the step's result is the one SettleBet would figure,
// its rows are cleared with the plan's, and the room taken for the plan covers this booking too).
// Out of line: most steps of a roll are of bets without money.
template <bool Deferred, bool Roomy>
[[gnu::noinline]] void SettlePlannedMoneyBet(Game& game, PlanStep& step, const SettleRoll& roll) {
    const GameState& state = game.State;
    const int32_t bet = step.Bet;
    const auto decision = static_cast<Decision>(step.Decision);
    const WorkingState working = state.Bets.BetWorkingState[bet];
    if ((working != WorkingState::Working && working != WorkingState::CalledOn) ||
        ((step.Flags & PlanStep::RecordedOnlyWhenMarked) != 0 &&
         !PhantomRecorded(state.Stats, state.Settings.PutBetsOn, bet))) {
        ClearStepRows<Deferred>(game.State.Stats, step);
        SettleBet(game, decision, bet, roll);
        return;
    }
    BookPlannedPhantom<Deferred, Roomy>(game, step);
    SettleActualWager(game, decision, bet, roll);
}

// A decision of the plan whose phantom result is written in it: SettleDecision with that result. Always
// put inline, as SettlePlanStep is.
template <bool Deferred, bool Roomy>
[[gnu::always_inline]] inline void SettlePlannedDecision(Game& game, PlanStep& step, const SettleRoll& roll) {
    GameState& state = game.State;
    StatsState& stats = state.Stats;
    const BetsState& bets = state.Bets;
    const int32_t bet = step.Bet;
    if (!bets.BetAmount[bet].IsZero()) [[unlikely]] {
        SettlePlannedMoneyBet<Deferred, Roomy>(game, step, roll);
        return;
    }
    // Working or called ON; and a phantom Come or Don't Come bet on a number is recorded only while it
    // stands there (or, for a Come bet, while Put bets are allowed). The parts are combined without
    // a test each, since which way they go follows the rolls: one test is guessed wrong less often.
    const uint32_t flags = step.Flags;
    const bool working = static_cast<uint32_t>(bets.BetWorkingState[bet]) - 1u <= 1u;
    const bool unrecorded = ((flags & PlanStep::RecordedOnlyWhenMarked) != 0) &
                            stats.BetDecidedStat[PhantomKind][bet][PhantomMarker].IsZero() &
                            !((bet >= bet::FirstComePoint) & state.Settings.PutBetsOn);
    if (!working | unrecorded) {
        ClearStepRows<Deferred>(stats, step);
        return;
    }
    BookPlannedPhantom<Deferred, false>(game, step);
}

// SettlePlannedDecision for a step that has booked before (Saturated) of a bet whose result is recorded
// whatever the markers: most steps of a roll. `Roomy`: the phantom room was taken for the plan's
// bookings, so no sum can overflow.
template <bool Deferred, bool Roomy>
inline void SettleSaturatedDecision(Game& game, PlanStep& step, const SettleRoll& roll) {
    GameState& state = game.State;
    StatsState& stats = state.Stats;
    const BetsState& bets = state.Bets;
    const int32_t bet = step.Bet;
    if (!bets.BetAmount[bet].IsZero()) [[unlikely]] {
        SettlePlannedMoneyBet<Deferred, Roomy>(game, step, roll);
        return;
    }
    // Working or called ON.
    if (static_cast<uint32_t>(bets.BetWorkingState[bet]) - 1u > 1u) {
        ClearStepRows<Deferred>(stats, step);
        return;
    }
    auto& decided = DecidedRow(stats, step);
    auto& result = ResultRow(stats, step);
    const Money wager = game.Phantoms.Wager(bet);
    const Money amount = Money::FromUnits(step.Figure);
    if constexpr (Roomy) {
        BookRoomyStatistic(decided, wager);
        BookRoomyStatistic(result, amount);
    } else if (!BookPositiveStatistics<true>(decided, wager, result, amount)) [[unlikely]]
        BookInOwnOrder<Deferred>(decided, wager, result, amount);
}

// Every other step of the plan. Always put inline into the walk: the walk comes in several forms, and
// a call for each of a roll's few steps of this kind costs more than the code.
template <bool Deferred, bool Roomy>
[[gnu::always_inline]] inline void SettlePlanStep(Game& game, PlanStep& step, const SettleRoll& roll) {
    GameState& state = game.State;
    auto& shooter = state.Counters.ShooterCounter;
    switch (step.Kind) {
        case PlanStepKind::Book:
            if ((step.Flags & PlanStep::AutoStopFirst) != 0)
                CheckAutoStopOnNumber(state);  // the row is complete
            if ((step.Flags & PlanStep::UnlessPhantomWon) == 0 || !PhantomWonThisRoll(state.Stats, step))
                SettlePlannedDecision<Deferred, Roomy>(game, step, roll);
            else if constexpr (Deferred)
                ClearLastRollColumns(ResultRow(state.Stats, step));
            break;
        case PlanStepKind::Settle:
            if ((step.Flags & PlanStep::AutoStopFirst) != 0)
                CheckAutoStopOnNumber(state);  // the row is complete
            if ((step.Flags & PlanStep::UnlessPhantomWon) != 0 && PhantomWonThisRoll(state.Stats, step))
                break;
            SettleDecision(game, static_cast<Decision>(step.Decision), step.Bet, roll);
            break;
        case PlanStepKind::Move:
            // Nothing moves from an empty box.
            if (state.Bets.BetAmount[step.Bet] > Money())
                MoveBetToNumber(game, step.Bet, step.Figure);
            break;
        case PlanStepKind::PassEvent:
            CountShooterPass(shooter, roll.PreviousPoint);
            PlayStickCall(game, 13);
            break;
        case PlanStepKind::MissEvent:
            CountShooterMiss(shooter, roll.PreviousPoint);
            PlayStickCall(game, 14);
            break;
        case PlanStepKind::BarredMissEvent:
            CountShooterBarredMiss(shooter);
            PlayStickCall(game, 15);
            break;
        case PlanStepKind::NaturalLine:
            WritePointLine(game, PointLine::PassNatural);
            break;
    }
}

// The steps of the plan in order: the decisions of the roll, then the hop bets that lost. Auto-Play's
// stop on a number can only come outside Hyper-Drive (AutoStop). `Roomy` as for SettleSaturatedDecision.
template <bool Deferred, bool AutoStop, bool Roomy>
void WalkPlan(Game& game, RollPlan& plan, const SettleRoll& roll) {
    // The steps the common path takes: booking steps of bets other than a hop bet the dice named (and,
    // with AutoStop, other than the Field), which have booked before, and whose result is recorded
    // whatever the markers. The path tells them by their kind and flags alone, and has the fewest
    // looks to make.
    constexpr uint32_t Special = PlanStep::UnlessPhantomWon | (AutoStop ? PlanStep::AutoStopFirst : 0) |
                                 PlanStep::Saturated | PlanStep::RecordedOnlyWhenMarked;
    plan.SaturatedFor(game.State.Stats.LastRoll.Generation());
    PlanStep* step = plan.begin();
    // A step never changes the plan's length; read once, since the stores of the booking could
    // otherwise be taken to change it.
    PlanStep* const end = plan.end();
    try {
        for (; step != end; ++step) {
            if ((step->Flags & Special) == PlanStep::Saturated) [[likely]]
                SettleSaturatedDecision<Deferred, Roomy>(game, *step, roll);
            else
                SettlePlanStep<Deferred, Roomy>(game, *step, roll);
        }
    } catch (...) {
        // The roll ends here. The steps not reached have not cleared their rows yet: they are cleared
        // now, as they were before the roll, all but a decided row a hop bet's win has just booked.
        if constexpr (Deferred) {
            StatsState& stats = game.State.Stats;
            for (const PlanStep* rest = step + 1; rest < plan.end(); ++rest) {
                if (rest->Kind != PlanStepKind::Book)
                    continue;
                if ((rest->Flags & PlanStep::UnlessPhantomWon) == 0 || !PhantomWonThisRoll(stats, *rest))
                    ClearLastRollColumns(DecidedRow(stats, *rest));
                ClearLastRollColumns(ResultRow(stats, *rest));
            }
        }
        throw;
    }
}

// Steps 16 and 17: the decisions of the roll, in the table's order, then the hop bets that lost.
void SettleDecisions(Game& game, RunContext& run) {
    GameState& state = game.State;
    const SettleRoll roll{state.Dice.Die1, state.Dice.Die2, state.Roll.PreviousPoint};
    run.SettlementInputsMayHaveChanged = false;
    RollPlan& plan =
        game.Phantoms.Plan(state, roll.Die1, roll.Die2, roll.PreviousPoint, state.Settings.BarNumber);
    StatsState& stats = state.Stats;
    bool deferred = false;
    if (run.ClearPending) {
        run.ClearPending = false;
        deferred = game.Phantoms.Plans().ClearPlannedRowsBut(stats, run.PendingClear, &plan);
        if (!deferred)
            ClearAllLastRollRows(stats);
    }
    stats.LastRoll.SetPlanned(game.Phantoms.Plans().Where(plan));
    if (!stats.LastRoll.HasPlanned())
        stats.LastRoll.MarkAllWritten();
    // Every booking the walk may make is taken from the room, whichever way it is made.
    const bool roomy = plan.SmallAmounts ? TakePhantomRoom(stats, plan.Count) : (stats.Room.Empty(), false);
    if (deferred)
        roomy ? WalkPlan<true, false, true>(game, plan, roll)
              : WalkPlan<true, false, false>(game, plan, roll);
    else if (!state.Roll.HyperDriveOn)
        WalkPlan<false, true, false>(game, plan, roll);
    else
        roomy ? WalkPlan<false, false, true>(game, plan, roll)
              : WalkPlan<false, false, false>(game, plan, roll);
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
    const BankrollPointAdded added =
        AppendBankrollPoint(history, bankroll, state.Counters.RollCount[0], averageShown);
    if (added.NewGraphStarted)
        game.Ports.Table.BankrollGraphRestarted();
    if (added.GraphFilled && history.GraphAutoPrintOn)
        game.Ports.Table.PrintBankrollGraph();
}

// Steps 26 to 32: the end-of-roll snapshots and the Auto-Play roll count.
void FinishRoll(Game& game) {
    GameState& state = game.State;
    state.Counters.RollsSince[0] = state.Counters.RollCount[0];
    TakeAutoBetBeforeCopies(state);
    CopySnapshot(state.Bets.PreviousWorkingState, state.Bets.BetWorkingState);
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

// One roll: steps 1 to 32.
void RollOnce(Game& game, RunContext& run) {
    GameState& state = game.State;
    if (!WithinRollLimit(game))
        return;
    if (MayDrawBeforeSnapshots(state)) {
        const DiceRoll drawn = DrawFromGenerator(state);
        TakeSnapshots(game, run);
        PutDrawnDice(game, drawn);
    } else {
        TakeSnapshots(game, run);
        if (!DrawDice(game))
            return;
    }

    const bool hyperDrive = state.Roll.HyperDriveOn;
    if (!hyperDrive)
        game.Ports.Table.AnimateDiceThrow();
    if (state.Dice.RecorderMode == RecorderModeValue::Record)
        RecordDiceRoll(game, {state.Dice.Die1, state.Dice.Die2});
    const int32_t total = state.Dice.Die1 + state.Dice.Die2;
    state.Roll.DiceTotal = total;
    PlayStickCall(game, total);
    if (state.Dice.Die1 == state.Dice.Die2 && total != 2 && total != 12)
        PlayStickCall(game, 16);

    WritePointLine(game, ApplyPointLogic(state.Roll.Point, state.Roll.PreviousPoint, total,
                                         state.Counters.ShooterCounter));
    CountRoll(state.Counters, state.Dice.Die1, state.Dice.Die2, state.Roll.PreviousPoint);
    SettleDecisions(game, run);
    if (state.Roll.Point != state.Roll.PreviousPoint)
        FollowNewPoint(game);
    if (!hyperDrive)
        game.Ports.Table.RedrawTable();
    BookBankroll(game);
    if (state.Script.AutoBetActive && state.Script.Store.ScriptLineCount() > 0) {
        if (RunAutoBet(game).SettlementInputsMayHaveChanged)
            run.SettlementInputsMayHaveChanged = true;
    }
    FinishRoll(game);
}

// Pending window events run after each Hyper-Drive roll, but at most once every 10 ms: the rolls
// are counted down before the clock is read at all.
class EventThrottle {
public:
    explicit EventThrottle(Game& game) : m_game(game), m_last(game.Ports.Clock.Milliseconds()) {}
    // True when pending events ran.
    bool AfterRoll() {
        if (--m_rollsUntilClock > 0)
            return false;
        m_rollsUntilClock = RollsBetweenClockReadings;
        const uint32_t now = m_game.Ports.Clock.Milliseconds();
        if (now - m_last < 10)
            return false;
        m_last = now;
        m_game.Ports.Events.ProcessPendingEvents();
        return true;
    }

private:
    static constexpr int32_t RollsBetweenClockReadings = 64;
    Game& m_game;
    uint32_t m_last;
    int32_t m_rollsUntilClock = 1;
};

void EndHyperDriveRun(Game& game) {
    GameState& state = game.State;
    state.Roll.HyperDriveOn = false;
    FlushEventsLog(game);
    UpdateDiceRollFile(game);
    game.Ports.Table.HyperDriveRunChanged(false);
    if (!state.Roll.StopReason.empty())
        ShowMessageBox(
            game,
            {.Text = state.Roll.StopReason, .Title = "Hyper-Drive Stopped", .HelpId = 540, .Flags = 513});
    // The table shows again what the run left on it.
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        DrawBetChips(game, bet);
    for (int32_t stack = bet::FirstChipStack; stack <= bet::LastChipStack; ++stack)
        DrawBetChips(game, stack);
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
}

// Step 33. True when the next roll follows.
bool LoopTail(Game& game, EventThrottle& events, RunContext& run) {
    GameState& state = game.State;
    if (state.Roll.HyperDriveOn) {
        if (events.AfterRoll())
            run.SettlementInputsMayHaveChanged = true;
        const int32_t throttle = state.Roll.HyperDriveThrottle;
        if (throttle > 0) {
            game.Ports.Events.WaitProcessingEvents(static_cast<uint32_t>(throttle * throttle * 10));
            run.SettlementInputsMayHaveChanged = true;
        }
        if (state.Roll.KeepRolling)
            return true;
        EndHyperDriveRun(game);
    }
    if (state.AutoPlay.AutoRollOn && state.Roll.KeepRolling) {
        game.Ports.Events.WaitProcessingEvents(
            static_cast<uint32_t>(std::max(state.AutoPlay.AutoRollDelay, 0)) * 1000);
        run.SettlementInputsMayHaveChanged = true;
        if (state.Roll.KeepRolling) {
            if (state.Roll.Point == 0)
                PlayComeOutCalls(game);
            return true;
        }
    }
    return false;
}

void EndRollDice(Game& game) {
    GameState& state = game.State;
    const bool minimised = game.Ports.Table.IsMinimised();
    if (state.Roll.StopReason == EndOfDiceRollFile && !minimised)
        AskRewindDiceRollFile(game);
    if (!minimised)
        state.Roll.StopReason.clear();
    if (state.Roll.Point == 0)
        PlayComeOutCalls(game);
    state.Roll.RollInProgress = false;
}

// A failure in the middle of a roll: the run ends, the flags are cleared, and the player is told.
void EndRunAfterError(Game& game, const TrappedError& error) {
    RecordTrappedError(error, "Roll Dice");
    GameState& state = game.State;
    const std::string reason = "Rolling stopped: " + error.Description() + ".";
    state.Roll.KeepRolling = false;
    state.Roll.RollInProgress = false;
    state.Script.AutoBetRunning = false;
    if (state.Roll.HyperDriveOn) {
        state.Roll.StopReason = reason;
        EndHyperDriveRun(game);
        state.Roll.StopReason.clear();
    } else {
        ShowMessageBox(game, {.Text = reason, .Title = "Roll Dice", .Flags = 513});
    }
}

}  // namespace

void PlayComeOutCalls(Game& game) {
    const GameState& state = game.State;
    if (state.Settings.StickPerson <= 0 || state.Settings.AllSoundsOff)
        return;
    if (state.Counters.ShooterCounter[ShooterRolls] == 0)
        game.Ports.Sounds.PlayStickCall(18);
    game.Ports.Sounds.PlayStickCall(17);
}

void RollDice(Game& game) {
    GameState& state = game.State;
    state.Settings.RngChoice = AvailableRngKind(state.Settings.RngChoice, state.Dice.MissingSupportFiles);
    if (game.Ports.Table.CommitKeyedInAmount())
        return;
    if (BeyondBankLimit(state.Bets.BetAmount[bet::Bankroll])) {
        CheckBankLimit(game);
        return;
    }
    state.Roll.GameModified = true;
    state.Roll.StopReason.clear();
    state.Roll.RollInProgress = true;
    RunContext run;
    try {
        EventThrottle events(game);
        do {
            RollOnce(game, run);
        } while (LoopTail(game, events, run));
        EndRollDice(game);
    } catch (const TrappedError& error) {
        // A roll that ended before its settlement leaves the last roll's rows to clear.
        if (run.ClearPending &&
            !game.Phantoms.Plans().ClearPlannedRowsBut(state.Stats, run.PendingClear, nullptr))
            ClearAllLastRollRows(state.Stats);
        run.ClearPending = false;
        EndRunAfterError(game, error);
    }
}

void CommandHyperDriveActive(Game& game) {
    GameState& state = game.State;
    if (state.Roll.KeepRolling) {
        state.Roll.KeepRolling = false;
        return;
    }
    if (BeyondBankLimit(state.Bets.BetAmount[bet::Bankroll])) {
        CheckBankLimit(game);
        return;
    }
    state.Roll.HyperDriveOn = true;
    state.Roll.KeepRolling = true;
    game.Ports.Table.HyperDriveRunChanged(true);
    game.Ports.Table.RedrawTable();
    RollDice(game);
    // A run that could not start (a refused keyed-in amount) is no run.
    if (state.Roll.HyperDriveOn && !state.Roll.RollInProgress) {
        state.Roll.HyperDriveOn = false;
        state.Roll.KeepRolling = false;
        game.Ports.Table.HyperDriveRunChanged(false);
    }
}

}  // namespace rv
