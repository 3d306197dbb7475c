/*
 * Runs the player's betting script for one pass over the table and waits out a minimum time so the
 * result can be followed. RunAutoBet prepares the flags, banner and time stamp, then either runs
 * the compiled script or steps through the lines with a Pass object, turning a trapped error into
 * an aborted pass. Within a Pass, RunLines walks the lines, conditions build up the truth of a
 * block, closing a block feeds the truth of the whole statement, and actions run or are skipped by
 * that result. Jumps are only noted by the action and carried out by the loop, which starts again
 * from the top.
 */
#include <string>
#include <string_view>

#include "autobet/conditions.h"
#include "autobet/pass_state.h"
#include "commands/action_step.h"
#include "commands/interpreter.h"
#include "common/ascii_case.h"
#include "common/folder_refusal.h"
#include "common/snapshot_copy.h"
#include "common/trim_blanks.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/last_error.h"
#include "game/message_box.h"

namespace rv {
namespace {

// Counts every line the loop visits, comments and lines passed over in a label search included, so
// a script that jumps in circles still lets events through.
constexpr int32_t LinesBetweenEvents = 500;
constexpr double MinimumPassSeconds = 0.3;

constexpr std::string_view ActionTaken = "Action taken.";
constexpr std::string_view ReturnIgnored =
    "This statement will be ignored since it was not encountered as a result of a \"GoSub\" statement.  "
    "Processing will resume with the next line in order.";
constexpr std::string_view ReturnReached =
    "A \"Return\" statement has caused a jump back to this \"GoSub\" statement.  "
    "Processing will resume with the next line in order.";
constexpr std::string_view LabelReachedInOrder = "This label was encountered normally.";

// A block of these kinds needs more than true lines: at least one of them must have just occurred,
// or CloseBlock turns the block false.
bool IsWhenKind(int32_t kind) {
    return kind == 1 || kind == 3 || kind == 5 || kind == 7;
}
// For these kinds it is enough that each line is true; the result goes to EvaluateCondition
// through the context.
bool IsWhileKind(int32_t kind) {
    return kind == 2 || kind == 4 || kind == 6 || kind == 8;
}

// A step's status, kept as pieces of fixed text so that nothing is built unless the step is shown.
struct Status {
    // Holds views, not copies, so a piece must outlive the Status; the callers here pass string
    // literals or constants.
    std::array<std::string_view, 3> Pieces{};
    int Count = 0;
    // There is no bounds check: at most three pieces fit. CloseBlock and Condition add two at
    // most.
    void Add(std::string_view piece) { Pieces[static_cast<size_t>(Count++)] = piece; }
};

// What the Steps window says of a block as it opens.
std::string_view OpenBlockStatus(int32_t kind, const PassState& p) {
    constexpr std::string_view EachLineJustOccurred =
        "This block of conditions will be true if each line is true and at least one has just occurred.";
    constexpr std::string_view EachLine = "This block of conditions will be true if each line is true.";
    constexpr std::string_view Skipped =
        "Since some conditions are already false, this block will be skipped. ";
    switch (kind) {
        case 1:
        case 5:
            return EachLineJustOccurred;
        case 2:
        case 6:
            return EachLine;
        case 3:
            // An and-block inherits BlockTrue from the block before it, so a false value here
            // means its conditions will not be evaluated.
            return p.BlockTrue ? EachLineJustOccurred : Skipped;
        case 4:
            return p.BlockTrue ? EachLine : Skipped;
        case 7:
            return "This block of conditions will be true if each line is true and at least one has just "
                   "occurred.  The "
                   "xor condition will be then be evaluated with it and the previous block. ";
        case 8:
            return "This block of conditions will be true if each line is true. The xor condition will be "
                   "then be "
                   "evaluated with it and the previous block. ";
        case 11:
            // StatementTrue is final by the time a Then block opens, because CloseBlock settles
            // the last block of conditions before it calls OpenBlock.
            return p.StatementTrue
                       ? "Since the overall conditions were true, the next actions will be taken. "
                       : "Since the overall conditions were false, the next actions will be skipped. ";
        case 12:
            return p.StatementTrue
                       ? "Since the previous actions were taken, the next actions will be skipped. "
                       : "Since the previous actions were skipped, the next actions will be taken. ";
        case 13:
            return "This block of actions will be executed directly. ";
        case 90:
            return "A \"Go to\" or \"GoSub\" statement has caused a jump to this label. ";
        default:
            return {};
    }
}

class Pass {
public:
    explicit Pass(Game& game) : m_game(game), m_state(game.State), m_script(game.State.Script) {}

    // Runs the lines; false when the player interrupted Auto-Betting meanwhile.
    bool RunLines();

private:
    // Asked again for every step, because closing the Steps window in the middle of a pass clears
    // ShowStepsOn and the rest must then run without it.
    bool StepsShown() const { return !m_state.Roll.HyperDriveOn && m_script.ShowStepsOn; }
    // Shows a step in the Steps window: line 0 is a step that sums up a block.
    void ShowStep(int32_t lineNumber, const Status& status, bool statusIsWhole = false) {
        if (StepsShown())
            ShowStepInWindow(lineNumber, status, statusIsWhole);
    }
    void ShowStep(int32_t lineNumber, std::string_view status) {
        if (!StepsShown())
            return;
        Status s;
        s.Add(status);
        ShowStepInWindow(lineNumber, s, false);
    }
    void ShowStepInWindow(int32_t lineNumber, const Status& status, bool statusIsWhole);
    void CloseBlock(int32_t kind);
    void OpenBlock(int32_t kind);
    // The line is the script's line `lineNumber`, fetched once by the loop.
    void Condition(int32_t lineNumber, const ScriptLine& line);
    void Action(int32_t lineNumber, const ScriptLine& line);

    Game& m_game;
    GameState& m_state;
    ScriptState& m_script;
    PassState m_pass;
    // The line RunLines stands on, kept here because OpenBlock is also reached through CloseBlock,
    // which has no line number to pass on.
    int32_t m_lineNumber = 0;
};

// Waits for the player's reply to one step. Next leaves everything as it is; any other reply turns
// the steps off for the rest of the pass, and Cancelled also clears AutoBetRunning and
// KeepRolling.
void Pass::ShowStepInWindow(int32_t lineNumber, const Status& status, bool statusIsWhole) {
    AutoBetStep step;
    if (lineNumber > 0) {
        step.LineNumber = "Line #" + std::to_string(lineNumber);
        step.LineText = m_script.Store.Line(lineNumber).DisplayText;
    }
    // Condition passes pieces that already begin with the "Status: " prefix and sets statusIsWhole
    // so that it is not written twice.
    if (!statusIsWhole)
        step.Status = "Status: ";
    for (int i = 0; i < status.Count; ++i)
        step.Status += status.Pieces[static_cast<size_t>(i)];
    const AutoBetStepReply reply = m_game.Ports.Dialogs.ShowAutoBetStep(step);
    if (reply == AutoBetStepReply::Next)
        return;
    if (reply == AutoBetStepReply::Cancelled) {
        m_script.AutoBetRunning = false;
        m_state.Roll.KeepRolling = false;
    }
    // The window is closed: no more steps, and no minimum wait after it.
    m_script.ShowStepsOn = false;
    // Going back 0.6 seconds, twice the minimum of 0.3, makes RunAutoBet find enough time elapsed:
    // a window closed at 1000.0 gives a stamp of 999.4.
    m_script.AutoBetTimeStamp = m_game.Ports.Clock.SecondsSinceMidnight() - 0.6;
}

// Settles the block just ended, before the block of the given kind opens. PreviousBlockTrue
// carries a result to the next block, XorKind tells that this block is the right side of an xor,
// and StatementTrue, once set, is never cleared here. For example, a true block followed by an xor
// block that is false makes the statement true, while two true blocks leave it false.
void Pass::CloseBlock(int32_t kind) {
    PassState& p = m_pass;
    Status status;
    bool xorLeftToContinuedBlock = false;
    const bool andKind = kind == 3 || kind == 4;
    // Tests the occurrence rule before the plain true case, since a when-block with nothing new
    // has to count as false in the or and xor logic below.
    if (p.BlockTrue && !p.BlockJustOccurred && IsWhenKind(p.OpenBlockKind)) {
        status.Add(
            "All the conditions in the block were true, but none have just now occurred - so the block is "
            "false. ");
        p.BlockTrue = false;
        if (p.XorKind == 7) {
            if (p.PreviousBlockTrue) {
                status.Add("However, the previous block was true, therefore the xor condition is true. ");
                p.StatementTrue = true;
            } else {
                status.Add("And since the previous block was also false, the xor condition is false. ");
            }
        } else {
            p.PreviousBlockTrue = false;
        }
    } else if (p.BlockTrue) {
        status.Add("All the conditions in the block were true. ");
        if ((p.XorKind == 7 || p.XorKind == 8) && !andKind) {
            if (p.PreviousBlockTrue) {
                status.Add(
                    "However, the previous block was also true, therefore the xor condition is false. ");
                // Must be cleared, or the test further down would take the left side's truth for
                // the statement's and make a false xor true.
                p.PreviousBlockTrue = false;
            } else {
                status.Add("And since the previous block was false, the xor condition is also true. ");
                p.StatementTrue = true;
            }
        } else if (p.XorKind == 7 || p.XorKind == 8) {
            // A true xor block continued by an and-line: the xor is decided when that block closes.
            xorLeftToContinuedBlock = true;
        } else {
            p.PreviousBlockTrue = true;
        }
    } else {
        status.Add("At least one condition was false, so the block is false. ");
        if (p.XorKind == 7 || p.XorKind == 8) {
            if (p.PreviousBlockTrue) {
                status.Add("However, the previous block was true, therefore the xor condition is true. ");
                p.StatementTrue = true;
            } else {
                status.Add("And since the previous block was also false, the xor condition is false. ");
                p.PreviousBlockTrue = false;
            }
        } else {
            p.PreviousBlockTrue = false;
        }
    }
    if (!xorLeftToContinuedBlock)
        p.XorKind = 0;
    // A true block decides the statement when an or-line or Then follows. Before an and-line the
    // result still depends on the next block, and before an xor-line it is only the left side, so
    // both wait.
    if (p.PreviousBlockTrue && !andKind && kind != 7 && kind != 8)
        p.StatementTrue = true;
    // With the statement decided, the remaining condition blocks need not open. Then must still
    // open, because its kind is what lets Action run the lines below it.
    if (p.StatementTrue && kind != 11)
        return;
    ShowStep(0, status);
    OpenBlock(kind);
}

// Leaves BlockTrue alone: the or and xor lines set it after this call, When and While before it,
// and an and-block keeps the earlier result. BlockJustOccurred starts afresh, so occurrences are
// counted for each block separately.
void Pass::OpenBlock(int32_t kind) {
    PassState& p = m_pass;
    p.OpenBlockKind = kind;
    p.BlockJustOccurred = false;
    if (kind == 7 || kind == 8)
        p.XorKind = kind;
    else if (kind == 90)
        p.LabelSought = {};
    // Tested here as well as in ShowStep so that the status text is not worked out when no step is
    // shown.
    if (StepsShown())
        ShowStep(m_lineNumber, OpenBlockStatus(kind, p));
}

void Pass::Condition(int32_t lineNumber, const ScriptLine& line) {
    PassState& p = m_pass;
    // The lines of a block are joined by "and", so one false line settles it; a statement already
    // true needs no more conditions either.
    if (p.StatementTrue || !p.BlockTrue)
        return;
    const ConditionContext context{IsWhileKind(p.OpenBlockKind), m_game.Session.Messages.MsgAnswer};
    const ConditionResult result = EvaluateCondition(m_state, line, context);
    // A plain assignment acts as an "and" here, because the block was still true when this line
    // was reached.
    p.BlockTrue = result.True;
    // Keeps the answer of the last line evaluated, which RunLines reads when an and-line follows.
    p.LineJustOccurred = result.JustOccurred;
    if (p.LineJustOccurred)
        p.BlockJustOccurred = true;
    if (!StepsShown())
        return;
    Status status;
    if (result.True) {
        status.Add("Status: Condition is true ");
        status.Add(result.JustOccurred ? "(just now occurred). " : "(not a new occurrence). ");
    } else {
        status.Add("Status: Condition is false. ");
    }
    ShowStep(lineNumber, status, true);
}

void Pass::Action(int32_t lineNumber, const ScriptLine& line) {
    PassState& p = m_pass;
    // Only Then and Else depend on the statement. Under any other open block, such as DoThis or a
    // label reached by a jump, the action runs directly.
    if ((p.OpenBlockKind == 11 && !p.StatementTrue) || (p.OpenBlockKind == 12 && p.StatementTrue))
        return;
    std::string_view status = ActionTaken;
    switch (line.Verb) {
        case 117:  // Go to
            p.LabelSought = TrimmedView(line.Name);
            break;
        case 76:  // Gosub
            p.LabelSought = TrimmedView(line.Name);
            // The stack has a fixed depth, so a subroutine that keeps calling itself ends the pass
            // with a trapped error instead of writing past the array.
            if (p.GosubCount == GosubDepth)
                throw TrappedError(ErrorCode::OutOfStackSpace);
            // Stores the Gosub line itself; the loop's increment then resumes on the line after
            // it.
            p.GosubStack[static_cast<size_t>(p.GosubCount++)] = lineNumber;
            break;
        case 86:  // Return
            if (p.GosubCount > 0) {
                p.ReturnPending = true;
                // With the statement counted as true, an Else that follows the Gosub line in the
                // calling block is skipped.
                p.StatementTrue = true;
            } else {
                status = ReturnIgnored;
            }
            break;
        default:
            RunActionStep(m_game, p, lineNumber, line);
            break;
    }
    ShowStep(lineNumber, status);
}

// Walks the script once from the top, though a jump may restart the walk many times. Reaching the
// end gives true, also when a sought label was not found.
bool Pass::RunLines() {
    PassState& p = m_pass;
    int32_t count = m_script.Store.ScriptLineCount();
    int32_t linesSinceEvents = 0;
    for (int32_t n = 1; n <= count; ++n) {
        m_lineNumber = n;
        // AbortPass names this line to the player when an action or condition throws.
        m_script.CurrentAutoBetLine = n;
        if (++linesSinceEvents >= LinesBetweenEvents) {
            m_game.Ports.Events.ProcessPendingEvents();
            linesSinceEvents = 0;
            // Processing events can let the player clear the flag, so it is read right after them.
            if (!m_script.AutoBetRunning)
                return false;
        }
        const ScriptLine& line = m_script.Store.Line(n);
        if (line.Kind == LineKind::Comment)
            continue;
        // While a label is sought, every other line is passed over. As the search starts at the
        // top, the first of two labels with the same name is the one found.
        if (!p.LabelSought.empty()) {
            if (line.Kind == LineKind::Label && EqualIgnoringCase(TrimmedView(line.Name), p.LabelSought))
                OpenBlock(90);
            continue;
        }
        if (p.ReturnPending) {
            n = p.GosubStack[static_cast<size_t>(--p.GosubCount)];
            p.ReturnPending = false;
            m_lineNumber = n;
            m_script.CurrentAutoBetLine = n;
            ShowStep(n, ReturnReached);
            continue;  // on with the line after the Gosub line
        }
        const int32_t kind = NumberOf(line.Kind);
        switch (line.Kind) {
            case LineKind::When:
            case LineKind::While:
                // A new statement starts with no result from the one before; BlockTrue begins true
                // because conditions can only turn it false.
                p.StatementTrue = false;
                p.PreviousBlockTrue = false;
                p.BlockTrue = true;
                OpenBlock(kind);
                break;
            case LineKind::AndWhen:
            case LineKind::AndWhile:
                // The block is closed only if its last line brought nothing new, to check whether
                // an earlier line did. If the last line just occurred the rule is already met, and
                // a false block or a while-block has nothing to check.
                if (IsWhenKind(p.OpenBlockKind) && p.BlockTrue && !p.LineJustOccurred)
                    CloseBlock(kind);
                else
                    OpenBlock(kind);
                break;
            case LineKind::OrWhen:
            case LineKind::OrWhile:
            case LineKind::XorWhen:
            case LineKind::XorWhile:
                // Either kind of line can only help a statement that is not yet true, so the first
                // true result stands and later blocks are ignored.
                if (p.StatementTrue)
                    break;
                CloseBlock(kind);
                // Has to follow CloseBlock, which still needs the old block's truth; the new block
                // then starts true.
                p.BlockTrue = true;
                break;
            case LineKind::Then:
                CloseBlock(kind);
                break;
            case LineKind::Else:
            case LineKind::DoThis:
                // StatementTrue is left as it was, which is how Else knows whether the Then
                // actions were taken.
                OpenBlock(kind);
                break;
            case LineKind::Condition:
                Condition(n, line);
                break;
            case LineKind::Action:
                Action(n, line);
                if (!p.LabelSought.empty() || p.ReturnPending) {
                    // A jump searches from the top of the script.
                    count = m_script.Store.ScriptLineCount();
                    n = 0;
                }
                break;
            case LineKind::Label:
                // No block opens here, so a label inside the actions of a Then leaves the
                // following actions tied to that Then. Reached by a jump, the same actions run
                // directly.
                ShowStep(n, LabelReachedInOrder);
                break;
            case LineKind::Comment:
                break;
        }
    }
    return true;
}

// Ends a pass that threw: the error is recorded first, then told to the player, and the rolls
// stop. In Hyper-Drive the run also gets a stop reason.
void AbortPass(Game& game, const TrappedError& error) {
    GameState& state = game.State;
    RecordTrappedError(game.Session.Errors, error, "Run Auto-Bet");
    std::string description = error.Description() + ", Error #" + std::to_string(error.Number());
    // A write refused for its file's sake (another running copy has it...) says why.
    if (dynamic_cast<const FolderRefusedError*>(&error) != nullptr)
        description += "\r\r" + FileErrorCause(error);
    if (state.Roll.HyperDriveOn)
        state.Roll.StopReason = "Auto-Bet error.";
    ShowMessageBox(game, {.Text = "The following error has caused Auto-Betting to abort at line #" +
                                  std::to_string(state.Script.CurrentAutoBetLine) + ":\r\r" + description +
                                  "\r\rPress help for more information.",
                          .Title = "Auto-Bet Abort",
                          .HelpId = AutoBetRunningHelpId,
                          .Flags = MsgOk | MsgHelp});
    state.Roll.KeepRolling = false;
}

}  // namespace

// Each call builds a new Pass, so no block, sought label or Gosub entry carries over from an
// earlier pass.
bool InterpretAutoBetLines(Game& game) {
    Pass pass(game);
    return pass.RunLines();
}

void RunAutoBet(Game& game) {
    GameState& state = game.State;
    ScriptState& script = state.Script;
    script.AutoBetRunning = true;
    // Conditions can see the last message box answer, so it is reset to keep an answer from before
    // this pass from influencing them.
    game.Session.Messages.MsgAnswer = static_cast<int32_t>(MessageBoxAnswer::Ok);
    // Hyper-Drive shows nothing and keeps no time: the clock is not even read.
    if (!state.Roll.HyperDriveOn) {
        if (script.TempAutoBetFileOn)
            game.Ports.Table.ShowTableBanner("Hot-Key");
        else if (!script.ShowStepsOn)
            game.Ports.Table.ShowTableBanner("Auto-Betting");
        script.AutoBetTimeStamp = game.Ports.Clock.SecondsSinceMidnight();
    }
    // Hyper-Drive reads no clock at the start of a pass; the stamp as it stands tells afterwards whether
    // a dialog (or a sound) has set it during the pass.
    const double stampBefore = script.AutoBetTimeStamp;
    // Stays false when an error is trapped, which sends an aborted Hyper-Drive pass through the
    // wait and redraw below.
    bool finished = false;
    try {
        // Hyper-Drive shows no step, so it runs the compiled script. With Show Steps on the player is
        // following the script line by line: its lines run as written then, in Hyper-Drive too.
        if (state.Roll.HyperDriveOn && !script.ShowStepsOn)
            finished = RunCompiledAutoBetLines(game);
        else
            finished = InterpretAutoBetLines(game);
    } catch (const TrappedError& error) {
        AbortPass(game, error);
    }
    script.AutoBetRunning = false;
    // A pass that ran to its end in Hyper-Drive adds nothing. One the player interrupted, or an error
    // aborted, ends as every pass outside Hyper-Drive does, with its minimum time and the redraw, so
    // that the table shows where the script stopped.
    if (state.Roll.HyperDriveOn && finished)
        return;
    // A pass lasts at least 0.3 seconds, so that the player can follow the script on the table; a
    // dialog during the pass has pushed the time stamp back so that no wait follows it.
    const double now = game.Ports.Clock.SecondsSinceMidnight();
    if (state.Roll.HyperDriveOn && script.AutoBetTimeStamp == stampBefore)
        // No dialog stamped this Hyper-Drive pass, whose start is unknown: the wait counts from now,
        // which keeps the minimum.
        script.AutoBetTimeStamp = now;
    const auto elapsed = static_cast<float>(now) - static_cast<float>(script.AutoBetTimeStamp);
    // The clock restarts at midnight; without the first test, a pass across it would show an
    // elapsed time near -86400 seconds and sleep for almost a day. In the normal case a pass of
    // 0.1 seconds waits about 200 milliseconds more.
    if (now >= script.AutoBetTimeStamp && elapsed < MinimumPassSeconds)
        game.Ports.Clock.Sleep(static_cast<uint32_t>((MinimumPassSeconds - elapsed) * 1000 + 0.5));
    script.AutoBetRunning = false;
    game.Ports.Table.MarkRedrawNeeded();
    game.Ports.Table.RedrawTable();
}

// Makes the present bet amounts and flag values the "before" values for the next pass. FinishRoll
// calls it at the end of each roll, so it must come after everything that roll changes.
void TakeAutoBetBeforeCopies(GameState& state) {
    state.Bets.BetAmount.TakeSnapshot(AmountSnapshot::AtLastRoll, state.Bets.BetAmountAtLastRoll);
    for (AutoBetFlag& flag : state.Script.Store.FlagTable)
        flag.PreviousValue = flag.Value;
}

// Offers one pass before the roll after the script was changed or activated. With Auto-Bet
// inactive or the script empty nothing is asked, but the change still counts as dealt with.
void OfferAutoBetInitialization(Game& game) {
    GameState& state = game.State;
    if (!state.Script.Store.AutoBetsChanged)
        return;
    if (state.Script.AutoBetActive && state.Script.Store.ScriptLineCount() > 0) {
        const MessageBoxResult answer = ShowMessageBox(
            game,
            {.Text = "Your Auto-Bets have changed or been activated.\r\rYou have an opportunity now to run "
                     "your Auto-Bet script for one cycle BEFORE the dice roll in order to check and set any "
                     "initial conditions.\r\rWould you like to initialize your Auto-Bets?",
             .Title = "Auto-Bet",
             .HelpId = AutoBetRunningHelpId,
             .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultYes});
        if (answer.Answer == MessageBoxAnswer::Yes) {
            RunAutoBet(game);
            // Taken again after the pass so that what the initialization set up becomes the
            // starting state, not a change since the last roll.
            TakeAutoBetBeforeCopies(state);
        }
    }
    game.Ports.Events.ProcessPendingEvents();
    state.Roll.GameModified = true;
    // Cleared whatever the answer was, so one change brings the question at most once. Coming
    // last, it also drops a mark set during the pass itself.
    state.Script.Store.AutoBetsChanged = false;
}

}  // namespace rv
