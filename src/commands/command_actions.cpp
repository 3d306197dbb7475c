#include <cmath>

#include "autobet/item_values.h"
#include "autobet/pass_state.h"
#include "autobet/phrases/phrases.h"
#include "bets/bankroll.h"
#include "bets/call_and_buy.h"
#include "bets/full_odds.h"
#include "commands/action_step.h"
#include "commands/new_game.h"
#include "common/file_names.h"
#include "common/money_text.h"
#include "common/trim_blanks.h"
#include "dice/probability_file.h"
#include "dice/seed_rng.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/output_file.h"
#include "logs/games_log_game_end.h"

namespace rv {
namespace {

using phrases::ActionCode;

constexpr int32_t MessageFlags = MsgOk | MsgClassAutoBet;
constexpr int32_t QuestionFlags = MsgYes | MsgNo | MsgQuestion;
constexpr int32_t InputFlags = MsgOk | MsgOneNumberBox;

bool IsMessageAction(int32_t code) {
    return code == 79 || code == 84;
}
bool IsQuestionAction(int32_t code) {
    return code == 82 || code == 85;
}

// The action code of line n when it is an action line, else 0.
int32_t ActionAt(const ScriptStore& store, int32_t n) {
    if (n < 1 || n > store.ScriptLineCount())
        return 0;
    const ScriptLine& line = store.Line(n);
    return line.Kind == LineKind::Action ? line.Verb : 0;
}

bool MessagesShown(const GameState& state) {
    const int32_t bit = state.Roll.HyperDriveOn ? NoticeAutoBetHyperDrive : NoticeAutoBetNormalPlay;
    return (state.Settings.NoticeFlags & bit) != 0;
}

// Whether the message group that line n belongs to needs its text: it will be shown, or it ends in a
// "Get input" line whose prompt it is. Hyper-Drive with its messages off builds no text.
bool MessageTextNeeded(const GameState& state, int32_t n) {
    if (MessagesShown(state))
        return true;
    const ScriptStore& store = state.Script.Store;
    for (int32_t next = n + 1;; ++next) {
        const int32_t code = ActionAt(store, next);
        if (code == 83)
            return true;
        if (!IsMessageAction(code))
            return false;
    }
}

void RemoveFinalReturn(std::string& text) {
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
}

// The messages (79, 84) and questions (82, 85): consecutive lines of one family build one box,
// shown at the group's last line.
void CollectMessage(Game& game, PassState& pass, const ScriptLine& line, int32_t n) {
    GameState& state = game.State;
    const ScriptStore& store = state.Script.Store;
    const bool question = IsQuestionAction(line.Verb);
    const auto sameFamily = [&](int32_t code) {
        return question ? IsQuestionAction(code) : IsMessageAction(code);
    };
    if (!question && !MessageTextNeeded(state, n)) {
        pass.MessageText.clear();
        return;
    }
    if (!sameFamily(ActionAt(store, n - 1)))
        pass.MessageText.clear();
    if (line.Verb == static_cast<int32_t>(ActionCode::ShowMessage) ||
        line.Verb == static_cast<int32_t>(ActionCode::YesNoQuestion)) {
        pass.MessageText += RightTrimmedView(line.Name);
    } else {
        pass.MessageText += FormatNumberWithCommas(AutoBetValueOf(state, line.Subject, line.SubjectNumber));
        pass.MessageText += " ;";
    }
    if (!pass.MessageText.empty() && pass.MessageText.back() == ';')
        pass.MessageText.pop_back();
    else
        pass.MessageText += '\r';

    const int32_t next = ActionAt(store, n + 1);
    const bool groupGoesOn = question ? IsQuestionAction(next) : (IsMessageAction(next) || next == 83);
    if (groupGoesOn)
        return;
    if (!question && !MessagesShown(state))
        return;
    std::string text = pass.MessageText;
    RemoveFinalReturn(text);
    // The answer is kept with the session for the conditions on the last answer.
    ShowMessageBox(game, {.Text = std::move(text),
                          .Title = "Auto-Bet",
                          .HelpId = AutoBetMessagesHelpId,
                          .Flags = question ? QuestionFlags : MessageFlags});
    // A box seen during Hyper-Drive stops it after this roll.
    if (state.Roll.HyperDriveOn)
        state.Roll.KeepRolling = false;
}

// "Get input and bet it on": asks once a line, then sets every target bet to the typed amount.
void GetInputAndBet(Game& game, PassState& pass, const ScriptLine& line, int32_t n, int32_t c,
                    ActionLineTurns& turns) {
    GameState& state = game.State;
    if (state.Roll.HyperDriveOn)
        state.Roll.KeepRolling = false;
    if (turns.Skipped)
        return;
    if (!turns.HeldInput) {
        // A box that cannot be shown (the table window is minimised) would hand the targets a stale
        // amount; the line does nothing then, and the rolling stops as for any unanswered question.
        if (game.Ports.Table.IsMinimised()) {
            state.Script.AutoBetRunning = false;
            state.Roll.KeepRolling = false;
            turns.Skipped = true;
            return;
        }
        std::string text =
            IsMessageAction(ActionAt(state.Script.Store, n - 1)) ? pass.MessageText : std::string();
        if (text.empty()) {
            text = phrases::DefaultInputPrompt;
            if (line.DisplayText.size() > 34)
                text += line.DisplayText.substr(34);
        }
        RemoveFinalReturn(text);
        const MessageBoxResult result = ShowMessageBox(game, {.Text = std::move(text),
                                                              .Title = "Auto-Bet",
                                                              .HelpId = AutoBetMessagesHelpId,
                                                              .Flags = InputFlags});
        turns.HeldInput = result.InputAmount;
    }
    if (!IsBet(c) && !IsChipStack(c))
        return;
    ClearBetDirectly(game.State.Bets, c);
    PlaceScriptChange(game, c, *turns.HeldInput);
}

// "Round": brings bet c to a multiple of the unit, up, down or to the nearest (a tie goes up).
void RoundBet(Game& game, const ScriptLine& line, int32_t c) {
    if (!IsBet(c) && !IsChipStack(c))
        return;
    const Money b = game.State.Bets.BetAmount[static_cast<size_t>(c)];
    const Money unit = line.Amount;
    const Money q = Money::FromDouble(Ratio(b, unit));
    if (q.IsWhole())
        return;
    const Money f = q.Floor();
    const Money up = (f + Money::Whole(1)) * unit - b;
    const Money down = f * unit - b;
    Money change = up;
    if (line.Subject == static_cast<int32_t>(phrases::RoundingCode::DownToTheNearest))
        change = down;
    else if (line.Subject == static_cast<int32_t>(phrases::RoundingCode::ToTheNearest))
        change = (up < Money() ? -up : up) > (down < Money() ? -down : down) ? down : up;
    PlaceScriptChange(game, c, change);
}

// A flag takes an amount as a true/false integer; an amount beyond the integer range is an error.
bool FlagValueOf(Money amount) {
    if (amount < Money::Whole(-32768) || amount > Money::Whole(32767))
        throw TrappedError(ErrorCode::Overflow);
    return amount.ToInt32() != 0;
}

void SelectRng(GameState& state, Money value) {
    const int64_t k = value.FloorWhole();
    if (k >= 1 && k <= 5)
        state.Settings.RngChoice = static_cast<RngKind>(k - 1);
}

void OpenOutputFile(Game& game, const ScriptLine& line, bool append) {
    AutoBetOutputFile& file = Files(game).AutoBetOutput;
    file.Close();
    const std::optional<std::filesystem::path> path = ResolveAutoBetOutputPath(game, line.Name);
    if (!path)
        throw TrappedError(ErrorCode::PermissionDenied, TrimBlanks(line.Name));
    file.Open(game.Paths.WriteGuard, *path, append);
    game.State.Script.Store.AutoBetOutputFileName = TrimBlanks(line.Name);
}

void WriteOutputValue(Game& game, Money value) {
    std::string text = PlainText(value);
    text += '\t';
    Files(game).AutoBetOutput.Write(text);
}

}  // namespace

void RunCommand(Game& game, PassState& pass, const ScriptLine& line, int32_t n, int32_t c,
                ActionLineTurns& turns) {
    GameState& state = game.State;
    switch (static_cast<ActionCode>(line.Verb)) {
        case ActionCode::ShowMessage:
        case ActionCode::ShowMessageValueOf:
        case ActionCode::YesNoQuestion:
        case ActionCode::YesNoQuestionValueOf:
            CollectMessage(game, pass, line, n);
            return;
        case ActionCode::GetInputAndBetItOn:
            GetInputAndBet(game, pass, line, n, c, turns);
            return;
        case ActionCode::BuyThePlaceBet: {
            int32_t copy = c;  // BuyBet moves its argument to the Buy bet; the loop keeps its number
            if (IsBet(c) || IsChipStack(c))
                BuyBet(game, copy);
            return;
        }
        case ActionCode::CallOff:
            if (c != 0)
                CallBetOff(game, c);
            return;
        case ActionCode::CallOn:
            if (c != 0)
                CallBetOn(game, c);
            return;
        case ActionCode::ResetWinsLosses:
            if (c < 0 || c >= StatBetRows)
                throw TrappedError(ErrorCode::SubscriptOutOfRange);
            state.Stats.BetTrend[0][static_cast<size_t>(c)] = 0;
            state.Stats.BetTrend[1][static_cast<size_t>(c)] = 0;
            return;
        case ActionCode::ResetRolls:
            ResetAutoBetRollCounts(state.Counters, c);
            return;
        case ActionCode::StopAutoRolling:
            state.Roll.KeepRolling = false;
            if (state.Roll.HyperDriveOn)
                state.Roll.StopReason = "Stopped by Auto-Bet command.";
            return;
        case ActionCode::SetFlag: {
            const bool value = FlagValueOf(line.Amount);
            const std::string_view name = TrimmedView(line.Name);
            for (AutoBetFlag& flag : state.Script.Store.FlagTable) {
                if (flag.Name == name)
                    flag.Value = value;
            }
            return;
        }
        case ActionCode::SetAllFlags: {
            const bool value = FlagValueOf(line.Amount);
            for (AutoBetFlag& flag : state.Script.Store.FlagTable)
                flag.Value = value;
            return;
        }
        case ActionCode::Round:
            RoundBet(game, line, c);
            return;
        case ActionCode::NameChipStack:
            state.Script.ChipStackName[static_cast<size_t>(ChipStackBet(line.SubjectNumber) - 100)] =
                line.Name;
            return;
        case ActionCode::NameChipStackRef: {
            const int32_t stack =
                ReferencedChipStack(state.Bets.BetAmount.All(), ChipStackBet(line.SubjectNumber));
            if (stack != 0)
                state.Script.ChipStackName[static_cast<size_t>(stack - 100)] = line.Name;
            return;
        }
        case ActionCode::ClearAllChipStackNames:
            for (std::string& name : state.Script.ChipStackName)
                name.clear();
            return;
        case ActionCode::PlaySound:
            if (!state.Settings.AllSoundsOff && !state.Settings.AutoBetSoundsOff &&
                !state.Roll.HyperDriveOn) {
                game.Ports.Sounds.Stop();
                game.Ports.Sounds.PlayToEnd(PathFromStoredText(line.Name, game.Paths.ProgramFolder).string());
            }
            // The sound took its time; the pass adds no minimum wait after it.
            state.Script.AutoBetTimeStamp = game.Ports.Clock.SecondsSinceMidnight() - 0.6;
            return;
        case ActionCode::ActivateProbabilityFile: {
            // The dice follow the matrix only when the file was read; a file that could not be read
            // leaves the matrix and the dice as they were.
            const std::string path = PathFromStoredText(line.Name, game.Paths.DataFolder).string();
            if (OpenProbabilityFile(game, path, ProbabilityOpenCaller::Other) == FileStatus::Read)
                state.Dice.UseProbabilityMatrix = true;
            return;
        }
        case ActionCode::DeactivateProbabilityFile:
            state.Dice.UseProbabilityMatrix = false;
            return;
        case ActionCode::InvokeShowSteps:
            state.Script.ShowStepsOn = true;
            return;
        case ActionCode::SetAutoHandleWinningBets:
            if (c >= 0 && c <= 5)
                state.AutoPlay.WinningBetsHandling = c;
            return;
        case ActionCode::SetAutoHandleLosingBets:
            if (c >= 0 && c <= 5)
                state.AutoPlay.LosingBetsHandling = c;
            return;
        case ActionCode::SetAutoTakeFullOdds:
            state.AutoPlay.AutoTakeFullOddsOn = line.Amount.ToInt32() != 0;
            if (state.AutoPlay.AutoTakeFullOddsOn)
                AutoTakeFullOdds(game);
            return;
        case ActionCode::SetAutoLayFullOdds:
            state.AutoPlay.AutoLayFullOddsOn = line.Amount.ToInt32() != 0;
            if (state.AutoPlay.AutoLayFullOddsOn)
                AutoLayFullOdds(game);
            return;
        case ActionCode::AtmWithdraw:
            AtmTransaction(game, AtmKind::Withdrawal, line.Amount, AtmCaller::Script);
            return;
        case ActionCode::AtmWithdrawPercentOf:
            AtmTransaction(game, AtmKind::Withdrawal,
                           PercentOfValue(state, line.Subject, line.SubjectNumber, line.Amount),
                           AtmCaller::Script);
            return;
        case ActionCode::AtmDeposit:
            AtmTransaction(game, AtmKind::Deposit, line.Amount, AtmCaller::Script);
            return;
        case ActionCode::AtmDepositPercentOf:
            AtmTransaction(game, AtmKind::Deposit,
                           PercentOfValue(state, line.Subject, line.SubjectNumber, line.Amount),
                           AtmCaller::Script);
            return;
        case ActionCode::SelectRng:
            SelectRng(state, line.Amount);
            return;
        case ActionCode::SelectRngValueOf:
            SelectRng(state, AutoBetValueOf(state, line.Subject, line.SubjectNumber));
            return;
        case ActionCode::SelectRngValueOfLast:
            SelectRng(state, AutoBetValueOfLast(state, line.Subject, line.SubjectNumber));
            return;
        case ActionCode::SeedRngWithDateTime:
            SeedRNGFromClock(game);
            return;
        case ActionCode::SeedRngWithNumber:
            SeedRNGWith(game, line.Amount);
            return;
        case ActionCode::SeedRngWithValueOf:
            SeedRNGWith(game, AutoBetValueOf(state, line.Subject, line.SubjectNumber));
            return;
        case ActionCode::SeedRngWithValueOfLast:
            SeedRNGWith(game, AutoBetValueOfLast(state, line.Subject, line.SubjectNumber));
            return;
        case ActionCode::OpenClearOutputFile:
            OpenOutputFile(game, line, false);
            return;
        case ActionCode::OpenAppendOutputFile:
            OpenOutputFile(game, line, true);
            return;
        case ActionCode::OutputMessage: {
            std::string_view text = RightTrimmedView(line.Name);
            const bool joined = !text.empty() && text.back() == ';';
            Files(game).AutoBetOutput.Write(joined ? text.substr(0, text.size() - 1) : text);
            if (!joined)
                Files(game).AutoBetOutput.Write("\t");
            return;
        }
        case ActionCode::OutputValueOf:
            WriteOutputValue(game, AutoBetValueOf(state, line.Subject, line.SubjectNumber));
            return;
        case ActionCode::OutputValueOfLast:
            WriteOutputValue(game, AutoBetValueOfLast(state, line.Subject, line.SubjectNumber));
            return;
        case ActionCode::OutputNewLine:
            Files(game).AutoBetOutput.Write("\r\n");
            return;
        case ActionCode::CloseFile:
            Files(game).AutoBetOutput.Close();
            return;
        case ActionCode::ResetTable:
        case ActionCode::ResetTablePreserveChipStacks:
            // A new game starts within the pass, in Hyper-Drive as well; its failures end the pass. The
            // game that ends goes to the Games Log first, and failing to record it ends the pass too,
            // before the new game. A script cannot be asked whether to clear an Events Log of the
            // player's own name: "Clear Log When New Games Start", which the player set, clears it, so
            // that a long run's log does not grow without end against his setting.
            RecordFinishedGameOfScript(game);
            NewGame(game, line.Verb == static_cast<int32_t>(ActionCode::ResetTablePreserveChipStacks),
                    NamedEventsLog::Clear);
            return;
        default:
            return;
    }
}

}  // namespace rv
