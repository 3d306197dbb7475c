#include "commands/new_game.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "bets/bankroll.h"
#include "commands/companion_files.h"
#include "common/file_names.h"
#include "dice/seed_rng.h"
#include "game/events_log_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "logs/events_log_viewer.h"

namespace rv {

namespace {

// The beginning bankroll as the Bankroll tab's mode asks for it.
Money BeginningBankroll(Game& game, Money previousBankroll) {
    GameSettings& settings = game.State.Settings;
    const int32_t mode = settings.NewGameBankrollMode;
    if (mode == 0)
        return settings.StartingBankroll;
    if (mode == 1 || previousBankroll > BankLimit) {
        // While the table window is minimised the prompt cannot be seen: the amount it offers is
        // taken.
        if (!game.Ports.Table.IsMinimised()) {
            const MessageBoxResult answer =
                ShowMessageBox(game, {.Text = "Enter your beginning bankroll: ",
                                      .Title = "Set Beginning Bankroll",
                                      .HelpId = BankrollHelpId,
                                      .Flags = MsgOk | MsgOneNumberBox,
                                      .FirstNumberText = PlainText(settings.StartingBankroll)});
            settings.StartingBankroll = answer.InputAmount;
        }
        game.State.Roll.KeepRolling = false;
        return settings.StartingBankroll;
    }
    return previousBankroll;
}

void DeleteIfPresent(const FileWriteGuard& guard, const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error) && !guard.Remove(path, error))
        throw TrappedError(ErrorCode::PermissionDenied, path.string());
}

// The current Events Log when the player opened or saved it under a name (not the default working log
// of the data folder) and it holds lines of an Events Log; nothing otherwise.
std::optional<std::filesystem::path> NamedEventsLogWithLines(const Game& game) {
    const std::filesystem::path current = CurrentEventsLogPath(game.State.EventsLog, game.Paths);
    if (SameFile(current, game.Paths.DataFolder / EventsLogFileName) || !IsEventsLogFile(current.string()))
        return std::nullopt;
    std::error_code error;
    if (std::filesystem::file_size(current, error) == 0 || error)
        return std::nullopt;
    return current;
}

// Deletes the log and its index. A file that is not an Events Log is never deleted.
void ClearEventsLog(Game& game) {
    Files(game).EventsLog.Close();
    const FileWriteGuard& guard = game.Paths.WriteGuard;
    const std::string& logPath = game.State.EventsLog.EventsLogFilePath;
    DeleteIfPresent(guard, game.Paths.DataFolder / EventsLogIndexFileName);
    // Another copy's log, which this copy opened read-only, is that copy's to clear.
    if (IsEventsLogFile(logPath) && !guard.Guards(logPath))
        DeleteIfPresent(guard, std::filesystem::path(logPath));
    game.State.EventsLog.EventsLogTopLine = 1;
}

void ClearBetRows(StatsState& stats) {
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        stats.BetTrend[0][bet] = 0;
        stats.BetTrend[1][bet] = 0;
        for (int32_t kind = 0; kind < 2; ++kind) {
            stats.BetDecidedStat[kind][bet] = {};
            stats.BetWonStat[kind][bet] = {};
            stats.BetLostStat[kind][bet] = {};
        }
    }
}

}  // namespace

std::optional<NamedEventsLog> AskToClearNamedEventsLog(Game& game) {
    if (!game.State.EventsLog.ClearLogOnNewGameOn)
        return NamedEventsLog::Keep;
    const std::optional<std::filesystem::path> named = NamedEventsLogWithLines(game);
    // Another copy's log cannot be cleared by this one: there is nothing to ask.
    if (!named || game.Paths.WriteGuard.Guards(*named))
        return NamedEventsLog::Keep;
    const MessageBoxResult answer = ShowMessageBox(
        game, {.Text = named->string() + "\ris the Events Log, and \"Clear Log When New Games Start\" is on."
                                         "\r\rDo you want to clear this log for the new game?\r\r(No keeps "
                                         "its lines and adds the new game after them.)",
               .Title = "Clear Events Log?",
               .HelpId = GameFilesHelpId,
               .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultNo});
    if (answer.Answer == MessageBoxAnswer::Cancel)
        return std::nullopt;
    return answer.Answer == MessageBoxAnswer::Yes ? NamedEventsLog::Clear : NamedEventsLog::Keep;
}

void NewGame(Game& game, bool keepChipStacks, NamedEventsLog namedLog) {
    GameState& state = game.State;
    BetsState& bets = state.Bets;
    const Money previousBankroll = bets.BetAmount[bet::Bankroll];
    const bool drawing = !state.Roll.HyperDriveOn;

    // Every bet off the table; the bankroll slot is set again below.
    state.Table.Chips.ChipDropCount = 0;
    for (int32_t number = 0; number <= bet::LastBet; ++number) {
        bets.BetAmount.Set(number, Money());
        bets.BetAmountAtRoll[number] = Money();
        bets.BetAmountAtLastRoll[number] = Money();
    }
    for (int32_t bet = 0; bet < EstablishedCount; ++bet)
        SetEstablishedAmount(bets, bet, Money());
    for (int32_t stack = bet::FirstChipStack; stack <= bet::LastChipStack; ++stack) {
        if (keepChipStacks) {
            if (drawing)
                game.Ports.Table.DrawBetChips(stack, false);
        } else {
            bets.BetAmount.Set(stack, Money());
            bets.BetAmountAtRoll[stack] = Money();
            bets.BetAmountAtLastRoll[stack] = Money();
            state.Script.ChipStackName[stack - bet::FirstChipStack].clear();
        }
    }

    state.Counters = RollCounters{};
    ClearBetRows(state.Stats);
    bets.BuyVigHeld.fill(Money());
    bets.LayVigHeld.fill(Money());
    for (int32_t bet = 1; bet <= bet::LastBet; ++bet) {
        bets.BetWorkingState[bet] = bets.ComeOutWorkingState[bet];
        bets.PreviousWorkingState[bet] = bets.BetWorkingState[bet];
    }
    state.Script.LastRollAutoBetFile.clear();
    state.Script.LastRollAutoBetActive = false;
    for (AutoBetFlag& flag : state.Script.Store.FlagTable) {
        flag.Value = false;
        flag.PreviousValue = false;
    }

    const Money bankroll = BeginningBankroll(game, previousBankroll);
    bets.BetAmount.Set(bet::Bankroll, bankroll);
    bets.BetAmountAtRoll[bet::Bankroll] = bankroll;
    bets.BetAmountAtLastRoll[bet::Bankroll] = bankroll;
    // Mode 3 keeps the money put in, so the net carries over.
    if (state.Settings.NewGameBankrollMode != 3)
        bets.InvestedBankroll = bankroll;
    if (bankroll < Money())
        state.Settings.NegativeBankrollOn = true;

    BankrollHistory& history = state.Bankroll;
    history.GraphScale = 1_m;
    history.GraphTop = 150_m;
    ResetBankrollHistory(history, bankroll);
    // The statistics and the graph were written afresh here.
    StateReplaced(game);
    game.Ports.Table.ResetBankrollGraph(true);
    state.AutoPlay.AutoRollsLeft = state.AutoPlay.AutoRollCount;
    state.Roll.StopReason.clear();

    const EventsLogState& log = state.EventsLog;
    // A log under the player's own name is cleared only on the player's word.
    if (log.ClearLogOnNewGameOn && (namedLog == NamedEventsLog::Clear || !NamedEventsLogWithLines(game)))
        ClearEventsLog(game);
    if (log.RecordEventsOn) {
        std::error_code error;
        if (!log.EventsLogFilePath.empty() && std::filesystem::exists(log.EventsLogFilePath, error))
            AppendEventsLog(game, "======================================");
        AppendEventsLog(game, " New game started");
        AppendEventsLog(game, "      Beginning bankroll: $" + PlainText(bankroll));
    }

    state.Roll.Point = 0;
    state.Roll.PreviousPoint = 0;
    state.Roll.PointBeforePrevious = 0;
    bets.TotalBet = Money();
    if (state.Settings.ReseedNewGamesOn)
        SeedRNG(game);
    if (log.RecordEventsOn && log.RecordShooterChangesOn)
        AppendEventsLog(game, "------New shooter coming out----------");

    game.Ports.Table.SetTableCaption("Rolvenna");
    state.Roll.GameFilePath.clear();
    state.Roll.GameModified = false;
    game.Ports.Table.RefreshAllWindows();
    if (state.Windows.GamesLogWindow.Open)
        game.Ports.Table.UpdateGamesPlayed();
}

}  // namespace rv
