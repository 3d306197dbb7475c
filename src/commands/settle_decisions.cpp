#include "commands/roll_steps.h"

#include <bit>
#include <cassert>

#include "bets/quick_settlement.h"
#include "bets/settle_bet.h"
#include "dice/point_logic.h"
#include "game/game.h"
#include "game/game_caches.h"
#include "settle/bet_statistics.h"
#include "settle/phantom_tally.h"
#include "settle/settlement_plan.h"
#include "settle/stats_bookkeeping.h"
#include "vocab/working_state.h"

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

// A decision whose phantom result is figured as it settles. A bet that books nothing (not working, or
// a result of 0) settles only its money; otherwise the rolls counted before are written first, so that
// this booking comes after them.
void SettleFiguredDecision(Game& game, const PlanStep& step, const SettleRoll& roll) {
    const BetsState& bets = game.State.Bets;
    const auto decision = static_cast<Decision>(step.Decision);
    if (Works(bets.BetWorkingState[step.Bet]) && (step.Flags & PlanStep::NothingBooked) == 0) {
        WritePhantomTallies(TallyPartsOf(game), false);
        SettleDecision(game, decision, step.Bet, roll);
    } else if (!bets.BetAmount[step.Bet].IsZero()) {
        SettleMoneyOnBet(game, decision, step.Bet, roll);
    }
}

// A step of a counted roll other than a plain Book step, in its place among them. The loss of a hop
// bet the dice named books its phantom result at once, and only when its win was not booked; rather
// than make the roll's class follow that, it is booked. Its rows take the same amounts in every roll
// of these figures, so rolls counted before it and written later leave their last amounts right.
void PlayAction(Game& game, const RollPlan& plan, const RollPlan::Action& action, const SettleRoll& roll) {
    GameState& state = game.State;
    const PlanStep& step = plan.Steps[action.Step];
    if (!IsDecision(step)) {
        PlayEventStep(game, step, roll);
        return;
    }
    // A loss whose win was a plain step is not played when the win booked (ActionIdle).
    if ((step.Flags & PlanStep::UnlessPhantomWon) != 0 && action.WinPlain < 0 &&
        PhantomWonThisRoll(state.Stats, step))
        return;
    if (step.Kind == PlanStepKind::Settle) {
        SettleFiguredDecision(game, step, roll);
        return;
    }
    SettleDecision(game, static_cast<Decision>(step.Decision), step.Bet, roll);
}

// Whether an action of a counted roll surely does nothing, as most do: a move from an empty box, and
// the loss of a hop bet whose win booked. Told from the action alone, without the plan's steps.
bool ActionIdle(const RollPlan& plan, const RollPlan::Action& action, const PhantomBookings& booked,
                const BetsState& bets) {
    if (action.WinPlain >= 0)
        return booked.Has(plan.PlainBet[action.WinPlain]);
    return action.MoveFrom != 0 && !(bets.BetAmount[action.MoveFrom] > Money());
}

// Which plain steps of a counted roll settle money, asked in order of the steps: every one of them,
// when most of the roll's bets hold money.
struct EveryPlainStep {
    static int32_t FirstFrom(int32_t step) { return step; }
    static bool Refresh() { return false; }
};

// Or only those whose bets may hold money, a bit by step, when few do. A bet written since the roll
// began joins them (a Come bet moved to its number, a win pressed); the settlement takes no snapshot,
// so the count of writes since the last one tells when to look.
class PlainStepsWithMoney {
public:
    PlainStepsWithMoney(const RollPlan& plan, const BetAmountTable& amounts, const BetBits& bets)
        : m_plan(plan), m_amounts(amounts), m_writes(amounts.WritesSinceSnapshot()) {
        Take(bets);
    }
    static bool Few(const BetBits& bets) { return bets.HasAtMost(FewAtMost); }
    int32_t FirstFrom(int32_t step) const { return m_steps.FirstFrom(step); }
    // After the roll may have written: true when bets joined.
    bool Refresh() {
        if (m_amounts.WritesSinceSnapshot() == m_writes) [[likely]]
            return false;
        m_writes = m_amounts.WritesSinceSnapshot();
        const BetBits joined = Without(m_amounts.BetsMayHoldMoney() & m_plan.PlainBets, m_bets);
        if (joined.Empty())
            return false;
        Take(joined);
        return true;
    }

private:
    // Past this many bets, looking at each step costs less than keeping the list.
    static constexpr int FewAtMost = 12;

    void Take(const BetBits& bets) {
        m_bets = m_bets | bets;
        bets.ForEach([this](int32_t bet) { m_steps.Add(m_plan.PlainOfBet[static_cast<size_t>(bet)]); });
    }

    const RollPlan& m_plan;
    const BetAmountTable& m_amounts;
    int m_writes;
    BetBits m_bets;
    BetBits m_steps;
};

// The steps in the table's order from the action `firstAction` on, the plain Book steps settling only
// the money on their bets. `Quick`: QuickSettlementApplies holds for the roll; `MayKeep`: a preset
// choice keeps a decided bet (see QuickSettlementMayKeep). A loop of its own for each, so that a roll
// pays nothing for a way it may not take.
template <bool Quick, bool MayKeep, typename PlainSteps>
void SettlePlainMoney(Game& game, const RollPlan& plan, const SettleRoll& roll, const PhantomBookings& booked,
                      PlainSteps& withMoney, int32_t firstAction) {
    const BetsState& bets = game.State.Bets;
    int32_t k = withMoney.FirstFrom(firstAction == 0 ? 0 : plan.Actions[firstAction - 1].PlainBefore);
    for (int32_t a = firstAction; a <= plan.ActionCount; ++a) {
        const int32_t end = a < plan.ActionCount ? plan.Actions[a].PlainBefore : plan.PlainCount;
        for (; k < end; k = withMoney.FirstFrom(k + 1)) {
            const int32_t bet = plan.PlainBet[k];
            if (bets.BetAmount[bet].IsZero())
                continue;
            const auto decision = static_cast<Decision>(plan.Steps[plan.PlainStep[k]].Decision);
            // A bet settled the quick way writes only itself and the bankroll: no bet joins those with
            // money.
            if constexpr (Quick) {
                if (SettleQuickly<MayKeep>(game, decision, bet, roll)) [[likely]]
                    continue;
            }
            SettleMoneyOnBet(game, decision, bet, roll);
            withMoney.Refresh();
        }
        if (a < plan.ActionCount && !ActionIdle(plan, plan.Actions[a], booked, bets)) {
            PlayAction(game, plan, plan.Actions[a], roll);
            if (withMoney.Refresh())
                k = withMoney.FirstFrom(end);
        }
    }
}

// SettlePlainMoney for a roll QuickSettlementApplies to. Out of line, so that the quick settlement's
// code leaves the roll's other routines as the compiler folds them in.
template <bool MayKeep, typename PlainSteps>
[[gnu::noinline]] void SettlePlainMoneyQuickly(Game& game, const RollPlan& plan, const SettleRoll& roll,
                                               const PhantomBookings& booked, PlainSteps& withMoney,
                                               int32_t firstAction) {
    SettlePlainMoney<true, MayKeep>(game, plan, roll, booked, withMoney, firstAction);
}

// Which of the marked bets `decided` (a bit by bet, all in the first word), decided by a roll and
// working, are recorded now: PhantomRecorded for each, with the markers read as bits.
uint64_t RecordedMarkedBets(Game& game, uint64_t decided) {
    static_assert(PhantomMarkerBits::First == bet::FirstDontComePoint &&
                  PhantomMarkerBits::Last == bet::FirstComeOdds + 5);
    constexpr uint64_t ComeBets = ((uint64_t{1} << 12) - 1) << bet::FirstComePoint;
    const GameState& state = game.State;
    StatsBookkeeping& bookkeeping = game.Bookkeeping.Stats;
    const uint64_t markers = bookkeeping.Markers.Of(state.Stats, bookkeeping.LastRoll.Generation());
    assert(markers == PhantomMarkerBits::FromRows(state.Stats) && "a phantom marker was written unnoted");
    const uint64_t putBets = state.Settings.PutBetsOn ? ComeBets : 0;
    return decided & (markers | putBets);
}

// The planned settlement of a counted roll: the plain Book steps only noted in `booked` (a working
// bet books its phantom result; a marked one only while recorded), with the money on their bets
// settled.
void SettleNotingPhantoms(Game& game, const RollPlan& plan, const SettleRoll& roll, PhantomBookings& booked) {
    const BetsState& bets = game.State.Bets;
    const BetBits working = WorkingBets(bets) & plan.PlainBets;
    booked.Bets = Without(working, plan.MarkedBets);
    booked.Marked.Words[0] = RecordedMarkedBets(game, working.Words[0] & plan.MarkedBets.Words[0]);
    BetBits withMoney = bets.BetAmount.BetsMayHoldMoney() & plan.PlainBets;
    int32_t firstAction = 0;
    if (withMoney.Empty()) {
        // Most rolls decide no bet with money: only the actions play, until one writes a bet.
        const int writes = bets.BetAmount.WritesSinceSnapshot();
        while (firstAction < plan.ActionCount) {
            const RollPlan::Action& action = plan.Actions[firstAction++];
            if (ActionIdle(plan, action, booked, bets))
                continue;
            PlayAction(game, plan, action, roll);
            if (bets.BetAmount.WritesSinceSnapshot() != writes)
                break;
        }
        if (firstAction == plan.ActionCount && bets.BetAmount.WritesSinceSnapshot() == writes)
            return;
        // The rest of the roll with the bets that may hold money now.
        withMoney = bets.BetAmount.BetsMayHoldMoney() & plan.PlainBets;
    }
    const auto settle = [&](auto& steps) {
        if (!QuickSettlementApplies(game.State))
            SettlePlainMoney<false, false>(game, plan, roll, booked, steps, firstAction);
        else if (QuickSettlementMayKeep(game.State))
            SettlePlainMoneyQuickly<true>(game, plan, roll, booked, steps, firstAction);
        else
            SettlePlainMoneyQuickly<false>(game, plan, roll, booked, steps, firstAction);
    };
    if (PlainStepsWithMoney::Few(withMoney)) {
        PlainStepsWithMoney steps(plan, bets.BetAmount, withMoney);
        settle(steps);
    } else {
        EveryPlainStep steps;
        settle(steps);
    }
}

}  // namespace

// Steps 16 and 17: the decisions of the roll, in the table's order, then the hop bets that lost.
void SettleDecisions(Game& game) {
    GameState& state = game.State;
    const SettleRoll roll{state.Dice.Die1, state.Dice.Die2, state.Roll.PreviousPoint};
    const PhantomTallyParts tally = TallyPartsOf(game);
    PhantomPayoffs& phantoms = tally.Phantoms;
    // Rolls counted with the figures in force are written before the figures change.
    if (phantoms.Stale(game.SettlementVersion())) [[unlikely]]
        WritePhantomTallies(tally, false);
    RollPlan& plan = phantoms.Plan(state, game.SettlementVersion(), roll.Die1, roll.Die2, roll.PreviousPoint,
                                   state.Settings.BarNumber);
    if (state.Roll.HyperDriveOn && plan.Countable && plan.SmallAmounts &&
        TakePhantomRoom(tally, plan.Count)) {
        PhantomBookings booked;
        try {
            SettleNotingPhantoms(game, plan, roll, booked);
        } catch (...) {
            // What the roll booked before it failed stays booked, as when each result is booked at once.
            CountPhantomBookings(tally, plan, booked);
            throw;
        }
        // A roll whose bookings have a tally is counted here; the tally's writer makes room otherwise.
        if (!phantoms.Plans().Count(plan, booked, tally.Bookkeeping.LastRoll.Generation())) [[unlikely]]
            CountPhantomBookings(tally, plan, booked);
        return;
    }
    WritePhantomTallies(tally, false);
    SettleEachDecision(game, plan, roll);
}

}  // namespace rv
