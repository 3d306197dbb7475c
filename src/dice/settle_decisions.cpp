#include "dice/roll_steps.h"

#include "bets/settle_bet.h"
#include "dice/settlement_plan.h"
#include "game/game.h"
#include "stats/bet_statistics.h"

namespace rv {
namespace {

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

}  // namespace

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

}  // namespace rv
