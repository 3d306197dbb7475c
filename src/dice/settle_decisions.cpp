#include "dice/roll_steps.h"

#include "bets/settle_bet.h"
#include "dice/phantom_tally.h"
#include "dice/point_logic.h"
#include "dice/settlement_plan.h"
#include "game/game.h"
#include "stats/bet_statistics.h"

namespace rv {
namespace {

constexpr int32_t PhantomKind = static_cast<int32_t>(WagerKind::Phantom);

// A hop bet the dice named loses only when its win was not booked.
bool PhantomWonThisRoll(const StatsState& stats, const PlanStep& step) {
    return !stats.BetWonStat[PhantomKind][step.Bet][CountLastRoll].IsZero();
}

// The steps that are no decision: a Come or Don't Come bet moving to its number, the shooter's pass
// or miss, the line of a natural.
void PlayEventStep(Game& game, const PlanStep& step, const SettleRoll& roll) {
    GameState& state = game.State;
    auto& shooter = state.Counters.ShooterCounter;
    switch (step.Kind) {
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
        case PlanStepKind::Book:
        case PlanStepKind::Settle:
            break;
    }
}

bool IsDecision(const PlanStep& step) {
    return step.Kind == PlanStepKind::Book || step.Kind == PlanStepKind::Settle;
}

// The general settlement: every decision through SettleDecision, which books its phantom result as it
// goes.
void SettleEachDecision(Game& game, const RollPlan& plan, const SettleRoll& roll) {
    GameState& state = game.State;
    for (const PlanStep& step : plan) {
        if (!IsDecision(step)) {
            PlayEventStep(game, step, roll);
            continue;
        }
        if ((step.Flags & PlanStep::AutoStopFirst) != 0)
            CheckAutoStopOnNumber(state);  // the row is complete
        if ((step.Flags & PlanStep::UnlessPhantomWon) != 0 && PhantomWonThisRoll(state.Stats, step))
            continue;
        SettleDecision(game, static_cast<Decision>(step.Decision), step.Bet, roll);
    }
}

// Whether the Book step's phantom result is booked now: the bet is working or called ON, and a
// phantom Come or Don't Come bet on a number is recorded only while it stands there (or, for a Come
// bet, while Put bets are allowed).
bool BooksPhantom(const GameState& state, const PlanStep& step) {
    const bool working = static_cast<uint32_t>(state.Bets.BetWorkingState[step.Bet]) - 1u <= 1u;
    if ((step.Flags & PlanStep::RecordedOnlyWhenMarked) == 0) [[likely]]
        return working;
    return working && PhantomRecorded(state.Stats, state.Settings.PutBetsOn, step.Bet);
}

// Whether the win of the hop bet of the step at `index` was booked in this roll, noted or booked.
bool PlannedWinBooked(const GameState& state, const RollPlan& plan, const PhantomBookings& booked,
                      int32_t index) {
    const int32_t bet = plan.Steps[index].Bet;
    for (int32_t k = 0; k < index; ++k) {
        const PlanStep& step = plan.Steps[k];
        if (step.Bet == bet && step.Kind == PlanStepKind::Book)
            return (step.Flags & PlanStep::ResultWon) != 0 && booked.Has(k);
    }
    return PhantomWonThisRoll(state.Stats, plan.Steps[index]);
}

// A decision whose phantom result is figured as it settles. A bet that books nothing (not working, or
// a result of 0) settles only its money; otherwise the rolls counted before are written first, so that
// this booking comes after them.
void SettleFiguredDecision(Game& game, const PlanStep& step, const SettleRoll& roll) {
    const BetsState& bets = game.State.Bets;
    const WorkingState working = bets.BetWorkingState[step.Bet];
    const auto decision = static_cast<Decision>(step.Decision);
    if ((working == WorkingState::Working || working == WorkingState::CalledOn) &&
        (step.Flags & PlanStep::NothingBooked) == 0) {
        WritePhantomTallies(game, false);
        SettleDecision(game, decision, step.Bet, roll);
    } else if (!bets.BetAmount[step.Bet].IsZero()) {
        SettleMoneyOnBet(game, decision, step.Bet, roll);
    }
}

// The planned settlement: the money on the decided bets is settled in the table's order, while the
// phantom results are only noted, step by step, in `booked`; the roll is then counted in its class.
void SettleNotingPhantoms(Game& game, const RollPlan& plan, const SettleRoll& roll, PhantomBookings& booked) {
    GameState& state = game.State;
    for (int32_t i = 0; i < plan.Count; ++i) {
        const PlanStep& step = plan.Steps[i];
        if (!IsDecision(step)) [[unlikely]] {
            PlayEventStep(game, step, roll);
            continue;
        }
        if ((step.Flags & (PlanStep::AutoStopFirst | PlanStep::UnlessPhantomWon)) != 0 ||
            step.Kind == PlanStepKind::Settle) [[unlikely]] {
            if ((step.Flags & PlanStep::AutoStopFirst) != 0)
                CheckAutoStopOnNumber(state);
            if ((step.Flags & PlanStep::UnlessPhantomWon) != 0 && PlannedWinBooked(state, plan, booked, i))
                continue;
            if (step.Kind == PlanStepKind::Settle) {
                SettleFiguredDecision(game, step, roll);
                continue;
            }
        }
        booked.Note(i, BooksPhantom(state, step));
        if (!state.Bets.BetAmount[step.Bet].IsZero()) [[unlikely]]
            SettleMoneyOnBet(game, static_cast<Decision>(step.Decision), step.Bet, roll);
    }
}

}  // namespace

// Steps 16 and 17: the decisions of the roll, in the table's order, then the hop bets that lost.
void SettleDecisions(Game& game) {
    GameState& state = game.State;
    const SettleRoll roll{state.Dice.Die1, state.Dice.Die2, state.Roll.PreviousPoint};
    // Rolls counted with the figures in force are written before the figures change.
    if (game.Phantoms.Stale(state)) [[unlikely]]
        WritePhantomTallies(game, false);
    RollPlan& plan =
        game.Phantoms.Plan(state, roll.Die1, roll.Die2, roll.PreviousPoint, state.Settings.BarNumber);
    if (state.Roll.HyperDriveOn && plan.Countable && plan.SmallAmounts && TakePhantomRoom(game, plan.Count)) {
        PhantomBookings booked;
        try {
            SettleNotingPhantoms(game, plan, roll, booked);
        } catch (...) {
            // What the roll booked before it failed stays booked, as when each result is booked at once.
            CountPhantomBookings(game, plan, booked);
            throw;
        }
        CountPhantomBookings(game, plan, booked);
        return;
    }
    WritePhantomTallies(game, false);
    SettleEachDecision(game, plan, roll);
}

}  // namespace rv
