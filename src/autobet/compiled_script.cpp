#include "autobet/compiled_script.h"

#include <cassert>

#include "autobet/phrases/phrases.h"
#include "common/ascii_case.h"
#include "common/trim_blanks.h"
#include "game/game.h"

namespace rv {
namespace {

constexpr int32_t ActionReturn = 86;
// The lines a pass visits between two processings of pending window events.
constexpr int32_t LinesBetweenEvents = 500;

ConditionForm NoBetForm(const ScriptLine& line, bool comparesWithItem) {
    // The value of a compare item is read (and may raise its error) even where the rule ignores it.
    if (comparesWithItem)
        return ConditionForm::NoBet;
    switch (static_cast<phrases::ConditionCode>(line.Subject)) {
        case phrases::ConditionCode::InitializingAutoBet:
            return ConditionForm::Initializing;
        case phrases::ConditionCode::NextRollIsComeOut:
            return ConditionForm::NextRollIsComeOut;
        case phrases::ConditionCode::NextRollIsNotComeOut:
            return ConditionForm::NextRollIsNotComeOut;
        default:
            return ConditionForm::NoBet;
    }
}

CompiledCondition CompileCondition(const ScriptLine& line) {
    CompiledCondition condition;
    condition.ComparesWithItem = phrases::ComparesWithItem(line.Verb);
    if (!IsBetConditionSubject(line.Subject)) {
        condition.Form = NoBetForm(line, condition.ComparesWithItem);
    } else if (const std::optional<ItemRange> subject = FixedBetSubject(line.Subject, line.SubjectNumber)) {
        const bool amountsOnly =
            subject->Quantifier == phrases::BetQuantifier::Total && IsGroupAmountsVerb(line.Verb);
        condition.Form = amountsOnly                                          ? ConditionForm::GroupAmounts
                         : IsGroupRunChange(*subject, line.Verb, line.Amount) ? ConditionForm::GroupRunChange
                                                                              : ConditionForm::Bets;
        condition.Subject = *subject;
    }
    return condition;
}

// How many steps after `start` belong to the conditions of a simple statement, or 0 when the
// statement is not simple. A While statement's and-while lines only open another while block, so its
// conditions are all taken together; an and-when line, like any other start line, is left to the
// block rules.
int32_t SimpleStepsAfter(const std::vector<CompiledScript::Step>& steps, size_t start) {
    const bool whileStatement = steps[start].Kind == LineKind::While;
    size_t then = start + 1;
    bool anyCondition = false;
    for (; then < steps.size(); ++then) {
        if (steps[then].Kind == LineKind::Condition)
            anyCondition = true;
        else if (!(whileStatement && steps[then].Kind == LineKind::AndWhile))
            break;
    }
    if (!anyCondition || then >= steps.size() || steps[then].Kind != LineKind::Then)
        return 0;
    return static_cast<int32_t>(then - start - 1);
}

int32_t LabelLineOf(const ScriptStore& store, const ScriptLine& line) {
    const std::string_view sought = TrimmedView(line.Name);
    if (sought.empty())
        return 0;
    for (int32_t n = 1; n <= store.ScriptLineCount(); ++n) {
        const ScriptLine& candidate = store.Lines[static_cast<size_t>(n - 1)];
        if (candidate.Kind == LineKind::Label && EqualIgnoringCase(TrimmedView(candidate.Name), sought))
            return n;
    }
    return NoLabel;
}

// The fields a pass reads of a line; the selection marks and bands are the editor's.
[[maybe_unused]] bool SameToRun(const ScriptLine& a, const ScriptLine& b) {
    return a.Kind == b.Kind && a.Verb == b.Verb && a.Name == b.Name && a.Amount == b.Amount &&
           a.Subject == b.Subject && a.SubjectNumber == b.SubjectNumber && a.Target == b.Target &&
           a.TargetNumber == b.TargetNumber && a.DisplayText == b.DisplayText;
}

[[maybe_unused]] bool CompiledFrom(const CompiledScript& compiled, const ScriptStore& store) {
    if (compiled.Lines.size() != store.Lines.size())
        return false;
    for (size_t i = 0; i < store.Lines.size(); ++i) {
        if (!SameToRun(compiled.Lines[i].Line, store.Lines[i]))
            return false;
    }
    return true;
}

}  // namespace

CompiledScript CompileScript(const ScriptStore& store) {
    CompiledScript compiled;
    compiled.Revision = store.Revision.Number();
    compiled.Lines.reserve(store.Lines.size());
    const ScriptLine* before = nullptr;
    for (const ScriptLine& line : store.Lines) {
        CompiledLine& entry = compiled.Lines.emplace_back();
        entry.Line = line;
        if (line.Kind == LineKind::Condition)
            entry.Condition = CompileCondition(line);
        if (line.Kind == LineKind::Action) {
            entry.Action = ResolveAction(before, line);
            if (line.Verb == ActionGoTo || line.Verb == ActionGosub)
                entry.LabelLine = LabelLineOf(store, line);
            if (line.Verb == ActionGoTo || line.Verb == ActionGosub || line.Verb == ActionReturn)
                compiled.Straight = false;
        }
        before = &line;
    }
    if (store.ScriptLineCount() >= LinesBetweenEvents)
        compiled.Straight = false;
    compiled.StepAfterLine.push_back(0);
    for (const CompiledLine& entry : compiled.Lines) {
        const LineKind kind = entry.Line.Kind;
        if (kind != LineKind::Comment && kind != LineKind::Label)
            compiled.Steps.push_back({&entry, static_cast<int32_t>(compiled.StepAfterLine.size()), kind});
        compiled.StepAfterLine.push_back(static_cast<int32_t>(compiled.Steps.size()));
    }
    // Without jumps no step is entered but from the one before, so a statement's lines can be run
    // together.
    if (compiled.Straight) {
        std::vector<CompiledScript::Step>& steps = compiled.Steps;
        for (size_t s = 0; s < steps.size(); ++s) {
            if (steps[s].Kind != LineKind::When && steps[s].Kind != LineKind::While)
                continue;
            steps[s].SimpleSteps = SimpleStepsAfter(steps, s);
            if (steps[s].SimpleSteps == 0)
                continue;
            size_t action = s + static_cast<size_t>(steps[s].SimpleSteps) + 2;
            while (action < steps.size() && steps[action].Kind == LineKind::Action)
                ++action;
            steps[s].ActionsAfter =
                static_cast<int32_t>(action - (s + static_cast<size_t>(steps[s].SimpleSteps) + 2));
        }
        size_t s = 0;
        while (s < steps.size() && steps[s].SimpleSteps > 0)
            s += static_cast<size_t>(steps[s].SimpleSteps + 2 + steps[s].ActionsAfter);
        compiled.SimpleStatementsOnly = s == steps.size();
    }
    return compiled;
}

std::shared_ptr<const CompiledScript> CompiledScriptOf(Game& game) {
    const ScriptStore& store = game.State.Script.Store;
    std::shared_ptr<CompiledScript>& compiled = game.Session.CompiledAutoBetScript;
    if (!compiled || compiled->Revision != store.Revision.Number())
        compiled = std::make_shared<CompiledScript>(CompileScript(store));
    // Every edit of the lines renews the revision (MarkScriptLinesEdited); one that did not would
    // leave the passes running lines that are no longer the script.
    assert(CompiledFrom(*compiled, store));
    return compiled;
}

ConditionResult EvaluateGeneralCompiledCondition(const GameState& state, const CompiledLine& compiled,
                                                 const ConditionContext& context) {
    const ScriptLine& line = compiled.Line;
    const CompiledCondition& condition = compiled.Condition;
    if (condition.Form == ConditionForm::AsWritten)
        return EvaluateCondition(state, line, context);
    const Money amount =
        condition.ComparesWithItem ? CompareItemValue(state, line.Target, line.TargetNumber) : line.Amount;
    if (condition.Form == ConditionForm::NoBet)
        return EvaluateOtherCondition(state, line, amount, context);
    return EvaluateBetConditionOn(state, line, amount, context, condition.Subject);
}

}  // namespace rv
