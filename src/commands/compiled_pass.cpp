#include "autobet/compiled_script.h"
#include "autobet/pass_state.h"
#include "commands/action_step.h"
#include "commands/interpreter.h"
#include "game/game.h"

namespace rv {
namespace {

// The pass of the interpreter (run_auto_bet.cpp) over the compiled script, for the passes that show
// no steps: the same block rules, jumps and actions, with labels found and subjects resolved once.
// Its results are the interpreter's; the differential test of the two keeps them so.
class CompiledPass {
public:
    CompiledPass(Game& game, const CompiledScript& compiled)
        : m_game(game),
          m_script(game.State.Script),
          m_compiled(compiled),
          m_lines(compiled.Lines.data()),
          m_count(static_cast<int32_t>(compiled.Lines.size())),
          m_countsLines(!compiled.Straight) {}

    bool RunLines();

private:
    static bool IsWhenKind(int32_t kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 7; }
    static bool IsWhileKind(int32_t kind) { return kind == 2 || kind == 4 || kind == 6 || kind == 8; }
    void CloseBlock(int32_t kind);
    void OpenBlock(int32_t kind);
    void Condition(const CompiledLine& line);
    // A condition line judged while its block is true and no statement has been decided yet.
    void Judge(const CompiledLine& line, const ConditionContext& context);
    void Action(int32_t lineNumber, const CompiledLine& line);
    // A simple statement's start: its When or While line, its conditions (and and-while lines) and its
    // then-line.
    void SimpleStatement(const CompiledScript::Step* start);
    // The conditions of a simple statement judged in order up to the first false one: whether the
    // statement holds (True) and whether the last condition judged has just occurred.
    // Inline: it runs for every statement of every pass.
    [[gnu::always_inline]] inline ConditionResult JudgeSimpleStatement(const CompiledScript::Step* start);
    // The pass over a script of simple statements only (CompiledScript::SimpleStatementsOnly): each
    // statement's actions run when it holds, and the block rules have nothing more to decide.
    bool RunSimpleStatements();
    // One more line visited: pending window events run every 500 lines, when the player may stop
    // Auto-Betting. False when the player did.
    bool CountLine(int32_t lineNumber);
    // Counts the lines after the last one counted up to `lineNumber`, as the interpreter visits them.
    bool CountLinesTo(int32_t lineNumber);
    // The lines a jump passes over, as the interpreter visits them from the top: the line number to go
    // on after, or -1 when the player stopped Auto-Betting meanwhile.
    int32_t FollowJump();
    int32_t FollowReturn();

    Game& m_game;
    ScriptState& m_script;
    const CompiledScript& m_compiled;
    const CompiledLine* m_lines;
    int32_t m_count;
    // A script without jumps and shorter than 500 lines never reaches an events point.
    bool m_countsLines;
    int32_t m_linesSinceEvents = 0;
    int32_t m_lastCounted = 0;
    PassState m_pass;
    // The label line a Go to or Gosub jumps to (NoLabel when none matches); 0 when no jump is pending.
    int32_t m_labelLine = 0;
};

void CompiledPass::CloseBlock(int32_t kind) {
    PassState& p = m_pass;
    bool xorLeftToContinuedBlock = false;
    const bool andKind = kind == 3 || kind == 4;
    const bool xorOpen = p.XorKind == 7 || p.XorKind == 8;
    if (p.BlockTrue && !p.BlockJustOccurred && IsWhenKind(p.OpenBlockKind)) {
        // True lines, none just now occurred: the block is false.
        p.BlockTrue = false;
        if (p.XorKind == 7) {
            if (p.PreviousBlockTrue)
                p.StatementTrue = true;
        } else {
            p.PreviousBlockTrue = false;
        }
    } else if (p.BlockTrue) {
        if (xorOpen && !andKind) {
            if (p.PreviousBlockTrue)
                p.PreviousBlockTrue = false;
            else
                p.StatementTrue = true;
        } else if (xorOpen) {
            xorLeftToContinuedBlock = true;
        } else {
            p.PreviousBlockTrue = true;
        }
    } else if (xorOpen) {
        if (p.PreviousBlockTrue)
            p.StatementTrue = true;
        else
            p.PreviousBlockTrue = false;
    } else {
        p.PreviousBlockTrue = false;
    }
    if (!xorLeftToContinuedBlock)
        p.XorKind = 0;
    if (p.PreviousBlockTrue && !andKind && kind != 7 && kind != 8)
        p.StatementTrue = true;
    if (p.StatementTrue && kind != 11)
        return;
    OpenBlock(kind);
}

void CompiledPass::OpenBlock(int32_t kind) {
    PassState& p = m_pass;
    p.OpenBlockKind = kind;
    p.BlockJustOccurred = false;
    if (kind == 7 || kind == 8)
        p.XorKind = kind;
    else if (kind == 90)
        m_labelLine = 0;
}

void CompiledPass::Condition(const CompiledLine& line) {
    PassState& p = m_pass;
    if (p.StatementTrue || !p.BlockTrue)
        return;
    const ConditionContext context{IsWhileKind(p.OpenBlockKind), m_game.Session.Messages.MsgAnswer};
    Judge(line, context);
}

void CompiledPass::Judge(const CompiledLine& line, const ConditionContext& context) {
    PassState& p = m_pass;
    const ConditionResult result = EvaluateCompiledCondition(m_game.State, line, context);
    p.BlockTrue = result.True;
    p.LineJustOccurred = result.JustOccurred;
    if (p.LineJustOccurred)
        p.BlockJustOccurred = true;
}

void CompiledPass::Action(int32_t lineNumber, const CompiledLine& line) {
    PassState& p = m_pass;
    if ((p.OpenBlockKind == 11 && !p.StatementTrue) || (p.OpenBlockKind == 12 && p.StatementTrue))
        return;
    switch (line.Line.Verb) {
        case ActionGoTo:
            m_labelLine = line.LabelLine;
            break;
        case ActionGosub:
            m_labelLine = line.LabelLine;
            if (p.GosubCount == GosubDepth)
                throw TrappedError(ErrorCode::OutOfStackSpace);
            p.GosubStack[static_cast<size_t>(p.GosubCount++)] = lineNumber;
            break;
        case 86:  // Return
            if (p.GosubCount > 0) {
                p.ReturnPending = true;
                p.StatementTrue = true;
            }
            break;
        default:
            RunResolvedActionStep(m_game, p, lineNumber, line.Line, line.Action);
            break;
    }
}

ConditionResult CompiledPass::JudgeSimpleStatement(const CompiledScript::Step* start) {
    // Every block of the statement is of its start's kind: an and-while line of a While statement opens
    // another while block, which changes nothing that the statement's result or the pass after it reads.
    const bool whenStatement = start->Kind == LineKind::When;
    const ConditionContext context{!whenStatement, m_game.Session.Messages.MsgAnswer};
    bool anyJustOccurred = false;
    ConditionResult result;
    for (const CompiledScript::Step* line = start + 1; line <= start + start->SimpleSteps; ++line) {
        if (line->Kind != LineKind::Condition)
            continue;
        m_script.CurrentAutoBetLine = line->Number;
        result = EvaluateCompiledCondition(m_game.State, *line->Line, context);
        anyJustOccurred = anyJustOccurred || result.JustOccurred;
        if (!result.True)
            return {false, result.JustOccurred};
    }
    return {anyJustOccurred || !whenStatement, result.JustOccurred};
}

void CompiledPass::SimpleStatement(const CompiledScript::Step* start) {
    // What the When or While line, the conditions and CloseBlock for the then-line do, with the
    // statement just begun: no block was closed before this one.
    PassState& p = m_pass;
    const int32_t xorKind = p.XorKind;
    const ConditionResult statement = JudgeSimpleStatement(start);
    p.StatementTrue = statement.True;
    p.BlockTrue = statement.True;
    // A true block: an xor still open is decided here, as true, having no true block before it.
    p.PreviousBlockTrue = statement.True && xorKind != 7 && xorKind != 8;
    p.LineJustOccurred = statement.JustOccurred;
    p.XorKind = 0;
    p.OpenBlockKind = NumberOf(LineKind::Then);
    p.BlockJustOccurred = false;
}

bool CompiledPass::RunSimpleStatements() {
    const CompiledScript::Step* step = m_compiled.Steps.data();
    const CompiledScript::Step* const end = step + m_compiled.Steps.size();
    while (step < end) {
        const CompiledScript::Step* const firstAction = step + step->SimpleSteps + 2;
        const CompiledScript::Step* const next = firstAction + step->ActionsAfter;
        if (JudgeSimpleStatement(step).True) {
            for (const CompiledScript::Step* action = firstAction; action < next; ++action) {
                m_script.CurrentAutoBetLine = action->Number;
                RunResolvedActionStep(m_game, m_pass, action->Number, action->Line->Line,
                                      action->Line->Action);
            }
        }
        step = next;
    }
    // The interpreter's loop leaves the number of the last line it visited.
    if (m_count > 0)
        m_script.CurrentAutoBetLine = m_count;
    return true;
}

bool CompiledPass::CountLine(int32_t lineNumber) {
    constexpr int32_t LinesBetweenEvents = 500;
    if (++m_linesSinceEvents < LinesBetweenEvents)
        return true;
    m_script.CurrentAutoBetLine = lineNumber;
    m_game.Ports.Events.ProcessPendingEvents();
    m_linesSinceEvents = 0;
    return m_script.AutoBetRunning;
}

bool CompiledPass::CountLinesTo(int32_t lineNumber) {
    while (m_lastCounted < lineNumber) {
        if (!CountLine(++m_lastCounted))
            return false;
    }
    return true;
}

int32_t CompiledPass::FollowJump() {
    const int32_t label = m_labelLine;
    const int32_t last = label == NoLabel ? m_count : label;
    m_lastCounted = 0;
    if (!CountLinesTo(last))
        return -1;
    if (label != NoLabel)
        OpenBlock(90);
    return last;
}

int32_t CompiledPass::FollowReturn() {
    // The jump back is made at the first line from the top that is not a comment.
    for (int32_t n = 1; n <= m_count; ++n) {
        if (!CountLine(n))
            return -1;
        if (m_lines[n - 1].Line.Kind != LineKind::Comment)
            break;
    }
    m_pass.ReturnPending = false;
    // On with the line after the Gosub line, which is counted next.
    m_lastCounted = m_pass.GosubStack[static_cast<size_t>(--m_pass.GosubCount)];
    return m_lastCounted;
}

bool CompiledPass::RunLines() {
    if (m_compiled.SimpleStatementsOnly)
        return RunSimpleStatements();
    PassState& p = m_pass;
    const CompiledScript::Step* steps = m_compiled.Steps.data();
    const auto stepCount = static_cast<int32_t>(m_compiled.Steps.size());
    for (int32_t s = 0; s < stepCount; ++s) {
        const int32_t n = steps[s].Number;
        if (m_countsLines && !CountLinesTo(n))
            return false;
        const CompiledLine& compiled = *steps[s].Line;
        const LineKind kind = steps[s].Kind;
        switch (kind) {
            case LineKind::When:
            case LineKind::While:
                if (steps[s].SimpleSteps > 0) {
                    SimpleStatement(&steps[s]);
                    // A false statement's actions do nothing: the pass goes on after them.
                    const int32_t skipped = p.StatementTrue ? 0 : steps[s].ActionsAfter;
                    s += steps[s].SimpleSteps + 1 + skipped;
                    break;
                }
                p.StatementTrue = false;
                p.PreviousBlockTrue = false;
                p.BlockTrue = true;
                OpenBlock(NumberOf(kind));
                break;
            case LineKind::AndWhen:
            case LineKind::AndWhile:
                if (IsWhenKind(p.OpenBlockKind) && p.BlockTrue && !p.LineJustOccurred)
                    CloseBlock(NumberOf(kind));
                else
                    OpenBlock(NumberOf(kind));
                break;
            case LineKind::OrWhen:
            case LineKind::OrWhile:
            case LineKind::XorWhen:
            case LineKind::XorWhile:
                if (p.StatementTrue)
                    break;
                CloseBlock(NumberOf(kind));
                p.BlockTrue = true;
                break;
            case LineKind::Then:
                CloseBlock(NumberOf(kind));
                break;
            case LineKind::Else:
            case LineKind::DoThis:
                OpenBlock(NumberOf(kind));
                break;
            case LineKind::Condition:
                // The line number is what an error of the line reports.
                m_script.CurrentAutoBetLine = n;
                Condition(compiled);
                break;
            case LineKind::Action:
                m_script.CurrentAutoBetLine = n;
                Action(n, compiled);
                if (m_labelLine != 0 || p.ReturnPending) {
                    const int32_t resume = m_labelLine != 0 ? FollowJump() : FollowReturn();
                    if (resume < 0)
                        return false;
                    s = m_compiled.StepAfterLine[static_cast<size_t>(resume)] - 1;
                }
                break;
            case LineKind::Label:
            case LineKind::Comment:
                break;
        }
    }
    // The comments and labels after the last step are visited too.
    if (m_countsLines && !CountLinesTo(m_count))
        return false;
    // The interpreter's loop leaves the number of the last line it visited.
    if (m_count > 0)
        m_script.CurrentAutoBetLine = m_count;
    return true;
}

}  // namespace

bool RunCompiledAutoBetLines(Game& game) {
    const std::shared_ptr<const CompiledScript> compiled = CompiledScriptOf(game);
    CompiledPass pass(game, *compiled);
    return pass.RunLines();
}

}  // namespace rv
