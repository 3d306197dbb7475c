#include "commands/roll_dice.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "bets/bankroll.h"
#include "bets/table_bets.h"
#include "commands/interpreter.h"
#include "commands/roll_steps.h"
#include "dice/dice_from_generator.h"
#include "dice/dice_roll_recorder.h"
#include "dice/point_logic.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"
#include "logs/events_log_viewer.h"
#include "logs/games_log_game_end.h"
#include "printouts/bankroll_graph_print.h"
#include "stats/statistics_up_to_date.h"
#include "vocab/roll_counters.h"

namespace rv {
namespace {

constexpr std::string_view RollDicePlace = "Roll Dice";

// Keeps the game as it stood before a roll outside Hyper-Drive until the roll's bets are settled and
// its bankroll booked (RollRunSession::RollBeingSettled), with where its Events Log ended and what its
// recording will overwrite in the dice roll file, so that a roll taken back leaves no line or roll of its
// own; whatever way the roll ends, the mark goes.
class GameBeforeRoll {
public:
    explicit GameBeforeRoll(Game& game) : m_run(game.Session.Run), m_eventsLog(Files(game).EventsLog) {
        // Hyper-Drive asks nothing and lets no event run in the middle of a roll, and copies nothing per
        // roll.
        if (game.State.Roll.HyperDriveOn)
            return;
        // The copy goes into the one before, whose memory it mostly reuses.
        m_run.StateBeforeRoll = game.State;
        m_run.RollRecordedWhileSettled.reset();
        m_eventsLog.MarkTakeBackPoint();
        m_run.RollBeingSettled = true;
    }
    ~GameBeforeRoll() { Settled(); }
    GameBeforeRoll(const GameBeforeRoll&) = delete;
    GameBeforeRoll& operator=(const GameBeforeRoll&) = delete;

    void Settled() {
        if (!std::exchange(m_run.RollBeingSettled, false))
            return;
        m_run.RollRecordedWhileSettled.reset();
        m_eventsLog.ForgetTakeBackPoint();
    }

private:
    RollRunSession& m_run;
    EventsLogWriter& m_eventsLog;
};

// One roll: steps 1 to 32.
void RollOnce(Game& game) {
    GameState& state = game.State;
    if (!WithinRollLimit(game))
        return;
    GameBeforeRoll before(game);
    if (MayDrawBeforeSnapshots(state)) {
        const DiceRoll drawn = DrawFromGenerator(state);
        TakeSnapshots(game);
        PutDrawnDice(game, drawn);
    } else {
        TakeSnapshots(game);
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
    SettleDecisions(game);
    if (state.Roll.Point != state.Roll.PreviousPoint)
        FollowNewPoint(game);
    if (!hyperDrive)
        game.Ports.Table.RedrawTable();
    BookBankroll(game);
    // The roll is played out: a run cut off from here on keeps it, as an ending signal does.
    before.Settled();
    // The pass reads only the actual statistics, which every roll books at once; what it runs that
    // reads the phantom ones (a printout, a save, the Games Log) brings them up to date itself.
    if (state.Script.AutoBetActive && state.Script.Store.ScriptLineCount() > 0)
        RunAutoBet(game);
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
        // What the player does may read or change the statistics.
        BringStatisticsUpToDate(m_game);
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
    BringStatisticsUpToDate(game);
    // While the run is still on, a log or dice roll file that cannot be written becomes its stop
    // reason; the rolls stay the run's.
    WriteOutEventsLog(game, RollDicePlace);
    UpdateDiceRollFile(game);
    state.Roll.HyperDriveOn = false;
    if (!state.Roll.StopReason.empty())
        ShowMessageBox(game, {.Text = state.Roll.StopReason,
                              .Title = "Hyper-Drive Stopped",
                              .HelpId = HyperDriveHelpId,
                              .Flags = MsgOk | MsgStop});
    // A page of auto-printed graphs is offered to the printer when the run ends.
    FinishGraphPrinting(game);
    // The buttons say "Start" only once the run's questions are answered.
    game.Ports.Table.HyperDriveRunChanged(false);
    SyncGamesLogAfterRun(game);
    // The table shows again what the run left on it.
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet)
        DrawBetChips(game, bet);
    for (int32_t stack = bet::FirstChipStack; stack <= bet::LastChipStack; ++stack)
        DrawBetChips(game, stack);
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
}

// Step 33. True when the next roll follows.
bool LoopTail(Game& game, EventThrottle& events) {
    GameState& state = game.State;
    if (state.Roll.HyperDriveOn) {
        events.AfterRoll();
        const int32_t throttle = state.Roll.HyperDriveThrottle;
        if (throttle > 0) {
            BringStatisticsUpToDate(game);
            game.Ports.Events.WaitProcessingEvents(static_cast<uint32_t>(throttle * throttle * 10));
        }
        if (state.Roll.KeepRolling)
            return true;
        EndHyperDriveRun(game);
    }
    if (state.AutoPlay.AutoRollOn && state.Roll.KeepRolling) {
        BringStatisticsUpToDate(game);
        game.Ports.Events.WaitProcessingEvents(
            static_cast<uint32_t>(std::max(state.AutoPlay.AutoRollDelay, 0)) * 1000);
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
    RecordTrappedError(game.Session.Errors, error, RollDicePlace);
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
        ShowMessageBox(game, {.Text = reason, .Title = "Roll Dice", .Flags = MsgOk | MsgStop});
    }
}

}  // namespace

void TakeBackRollBeingSettled(Game& game) {
    RollRunSession& run = game.Session.Run;
    if (!std::exchange(run.RollBeingSettled, false))
        return;
    // The roll's lines and its recorded roll go with it, so that the game, its Events Log and its dice
    // roll file tell the same play. A file that cannot be cut back keeps them, and the failure is on
    // record.
    try {
        Files(game).EventsLog.TakeBack();
    } catch (const TrappedError& error) {
        RecordTrappedError(game.Session.Errors, error, RollDicePlace);
    }
    if (const std::optional<RollRunSession::RecordedRoll> recorded =
            std::exchange(run.RollRecordedWhileSettled, std::nullopt)) {
        DiceRollFileHandle& file = Files(game).DiceRollFile;
        if (recorded->Overwritten ? !file.Write(recorded->Number, *recorded->Overwritten) || !file.Flush()
                                  : !file.Truncate(recorded->Number - 1))
            RecordTrappedError(game.Session.Errors,
                               TrappedError(ErrorCode::PathFileAccess, game.State.Dice.DiceRollFilePath),
                               RollDicePlace);
    }
    game.ReplaceState(std::move(run.StateBeforeRoll));
}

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
    if (game.Ports.Table.CommitKeyedInAmount())
        return;
    if (BeyondBankLimit(state.Bets.BetAmount[bet::Bankroll])) {
        CheckBankLimit(game);
        return;
    }
    state.Roll.GameModified = true;
    state.Roll.StopReason.clear();
    state.Roll.RollInProgress = true;
    try {
        EventThrottle events(game);
        do {
            // A run the player starts again goes on as a new run.
            game.Session.Run.BankrollShortfallEndedRun = false;
            RollOnce(game);
            // A line of the log that could not be written let the roll finish; the run ends with it.
            if (Files(game).EventsLog.HeldFailure() != nullptr)
                state.Roll.KeepRolling = false;
        } while (LoopTail(game, events));
        EndRollDice(game);
    } catch (const TrappedError& error) {
        BringStatisticsUpToDate(game);
        EndRunAfterError(game, error);
    }
    ReportEventsLogFailure(game, RollDicePlace);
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