/*
 * Checks that a script's labels and blocks fit together and reports the first fault with the line
 * it concerns. FindScriptStructureFault runs the three label checks and then the walk over the
 * blocks, stopping at the first that finds something. CheckScriptStructure adds the selection and
 * display of the faulty line, and CheckBetsCommand wraps that in the messages for the player. The
 * searches only read the store; the selection is changed only once a fault is known.
 */
#include "autobet/script_structure.h"

#include <string>

#include "common/ascii_case.h"
#include "common/file_names.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

constexpr std::string_view NotAllowedText =
    "This is not allowed and must be resolved before you can run this auto-betting script.";

// Builds a fault whose text ends in a blank line, because FindScriptStructureFault appends
// NotAllowedText to whichever fault it returns. The message flags are left for the caller to set.
ScriptStructureFault Fault(int32_t line, std::string text, std::string title, int32_t helpId) {
    return {.Message = {.Text = std::move(text) + "\r\r", .Title = std::move(title), .HelpId = helpId},
            .Line = line};
}

// Labels must be unique as written, letter case and blanks included.
std::optional<ScriptStructureFault> FindDuplicateLabel(const ScriptStore& store) {
    const int32_t count = store.ScriptLineCount();
    for (int32_t a = 1; a <= count; ++a) {
        if (store.Line(a).Kind != LineKind::Label)
            continue;
        for (int32_t j = a + 1; j <= count; ++j) {
            if (store.Line(j).Kind == LineKind::Label && store.Line(j).Name == store.Line(a).Name)
                return Fault(a,
                             "The Label shown at the top of the screen appears more than once in your list.",
                             "Duplicate Label", AutoBetLabelsHelpId);
        }
    }
    return std::nullopt;
}

// A jump finds its label ignoring letter case and the blanks around the names, as the interpreter does.
std::optional<ScriptStructureFault> FindMissingLabel(const ScriptStore& store) {
    const int32_t count = store.ScriptLineCount();
    for (int32_t a = 1; a <= count; ++a) {
        const ScriptLine& line = store.Line(a);
        // Only these two verbs jump, so the Name of any other action is not looked up as a label.
        if (line.Kind != LineKind::Action || (line.Verb != ActionGoTo && line.Verb != ActionGosub))
            continue;
        const std::string sought = LowerAscii(TrimBlanks(line.Name));
        bool found = false;
        for (int32_t i = 1; i <= count && !found; ++i)
            found =
                store.Line(i).Kind == LineKind::Label && LowerAscii(TrimBlanks(store.Line(i).Name)) == sought;
        if (!found)
            return Fault(
                a,
                "The \"Go to\" statement shown at the top of the screen references a Label that does "
                "not appear in your list.",
                "Missing Label", AutoBetLabelsHelpId);
    }
    return std::nullopt;
}

// Looks at each label and the line directly below it. In a row of labels above a condition line
// only the lowest is reported, since the others are followed by a label. The loop stops one line
// early because it reads line a + 1, so a label on the last line passes.
std::optional<ScriptStructureFault> FindMisplacedLabel(const ScriptStore& store) {
    for (int32_t a = 1; a < store.ScriptLineCount(); ++a) {
        const LineKind next = store.Line(a + 1).Kind;
        const int32_t nextNumber = NumberOf(next);
        if (store.Line(a).Kind == LineKind::Label &&
            (next == LineKind::Condition || (nextNumber >= 3 && nextNumber <= 9)))
            return Fault(a, "The Label shown at the top of the screen appears between Condition Lines.",
                         "Label Position", AutoBetLabelsHelpId);
    }
    return std::nullopt;
}

// How far the current block has come: Started means its start line was read but no line of its
// body yet, Built means at least one body line followed. A block may be left only when Built,
// which is what the walk below enforces.
enum class BlockState {
    None,
    ConditionStarted,
    ConditionBuilt,
    ThenStarted,
    ThenBuilt,
    ElseStarted,
    ElseBuilt,
    DoThisStarted,
    DoThisBuilt,
};

// The three faults below can be found at several points of the walk, at a later line or at the end
// of the script, so they take the start line of the block to blame rather than the line being
// read.
ScriptStructureFault MissingActionLines(int32_t line) {  // F1
    return Fault(line,
                 "The Start Action line shown at the top of the screen is not followed by an Action line.",
                 "Missing Action Lines", ScriptStructureHelpId);
}
ScriptStructureFault MissingConditionLines(int32_t line) {  // F2
    return Fault(
        line, "The Start Condition line shown at the top of the screen is not followed by a Condition line.",
        "Missing Condition Lines", ScriptStructureHelpId);
}
ScriptStructureFault MissingActionBlock(int32_t line) {  // F3
    return Fault(line,
                 "The Condition block shown at the top of the screen has no Action block to go with it.",
                 "Missing Action Lines", ScriptStructureHelpId);
}

bool IsStartedActionBlock(BlockState state) {
    return state == BlockState::ThenStarted || state == BlockState::ElseStarted ||
           state == BlockState::DoThisStarted;
}

// Walks the blocks in the order the interpreter expects them: start conditions with their condition
// lines, then start actions with their action lines.
std::optional<ScriptStructureFault> FindBlockOrderFault(const ScriptStore& store) {
    BlockState state = BlockState::None;
    // The initial 1 also matters to the DoThis test below, which lets a script open with that line
    // even when labels or comments come first.
    int32_t faultLine = 1;  // the most recent start line
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i) {
        const LineKind kind = store.Line(i).Kind;
        // These lines leave the state alone, so they may stand between a start line and its body.
        // A label among condition lines has already been refused by FindMisplacedLabel.
        if (kind == LineKind::Label || kind == LineKind::Comment)
            continue;
        if (kind == LineKind::Condition) {
            // Further condition lines keep the block Built. After an empty Then the start line is
            // blamed; in all remaining states the condition line itself is, as it has no start
            // condition to belong to.
            if (state == BlockState::ConditionStarted || state == BlockState::ConditionBuilt)
                state = BlockState::ConditionBuilt;
            else if (state == BlockState::ThenStarted)
                return MissingActionLines(faultLine);
            else
                return Fault(
                    i,
                    "The Condition line shown at the top of the screen is not associated with a Start "
                    "Condition.",
                    "Missing Start Condition", ScriptStructureHelpId);
            continue;
        }
        if (kind == LineKind::Action) {
            // An action line completes or extends the block it stands in. The default case takes
            // None and ConditionBuilt, where no start action has come yet.
            switch (state) {
                case BlockState::ThenStarted:
                case BlockState::ThenBuilt:
                    state = BlockState::ThenBuilt;
                    break;
                case BlockState::ElseStarted:
                case BlockState::ElseBuilt:
                    state = BlockState::ElseBuilt;
                    break;
                case BlockState::DoThisStarted:
                case BlockState::DoThisBuilt:
                    state = BlockState::DoThisBuilt;
                    break;
                case BlockState::ConditionStarted:
                    return MissingConditionLines(faultLine);
                default:
                    return Fault(
                        i,
                        "The Action line shown at the top of the screen is not associated with a Start "
                        "Action.",
                        "Missing Start Action", ScriptStructureHelpId);
            }
            continue;
        }

        // A start line.
        if (state == BlockState::ConditionStarted)
            return MissingConditionLines(faultLine);
        // An empty block is refused before the new start line is looked at, so the branches below
        // meet only None and the Built states.
        if (IsStartedActionBlock(state))
            return MissingActionLines(faultLine);
        // A new When or While may follow finished actions or open the script, but not a condition
        // block still waiting for its actions. That earlier block is the one reported, as
        // faultLine has not moved yet.
        if (kind == LineKind::When || kind == LineKind::While) {
            if (state == BlockState::ConditionBuilt)
                return MissingActionBlock(faultLine);
            state = BlockState::ConditionStarted;
        } else if (kind == LineKind::Then) {
            faultLine = i;
            if (state != BlockState::ConditionBuilt)
                return Fault(
                    i,
                    "The Action block shown at the top of the screen is not immediately preceded by a "
                    "Condition block.",
                    "Missing Condition Lines", ScriptStructureHelpId);
            state = BlockState::ThenStarted;
        } else if (kind == LineKind::Else) {
            faultLine = i;
            // Requiring ThenBuilt also refuses a second Else for the same Then, and an Else after
            // a DoThis block.
            if (state != BlockState::ThenBuilt)
                return Fault(
                    i,
                    "The \"else\" Start Action line shown at the top of the screen must be immediately "
                    "preceded by a \"then\" block of action lines.",
                    "Missing Action Lines", ScriptStructureHelpId);
            state = BlockState::ElseStarted;
        } else if (kind == LineKind::DoThis) {
            // Do this opens a script, follows an action block, and may follow a condition block that
            // starts on line 1.
            const bool afterActions = state == BlockState::ThenBuilt || state == BlockState::ElseBuilt ||
                                      state == BlockState::DoThisBuilt;
            if (!afterActions && faultLine != 1)
                return MissingActionBlock(faultLine);
            state = BlockState::DoThisStarted;
        } else {  // and, or and xor start conditions
            if (state != BlockState::ConditionBuilt)
                return Fault(i,
                             "The Start Condition line shown at the top of the screen is not preceded by a "
                             "Condition line.",
                             "Missing Condition Lines", ScriptStructureHelpId);
            // The added condition starts empty, so it needs a condition line of its own before a
            // Then can follow.
            state = BlockState::ConditionStarted;
        }
        // Moved only after the checks above, which need the start line of the block before.
        faultLine = i;
    }
    // The end of the script closes the last block as a start line would, so a block without its
    // body or a condition block without actions is still caught. An empty script stays in None and
    // has no fault.
    if (IsStartedActionBlock(state))
        return MissingActionLines(faultLine);
    if (state == BlockState::ConditionStarted)
        return MissingConditionLines(faultLine);
    if (state == BlockState::ConditionBuilt)
        return MissingActionBlock(faultLine);
    return std::nullopt;
}

}  // namespace

// The order decides which fault is told when there are several: label faults come before block
// faults, wherever they stand in the script. Correcting one can therefore bring up another on the
// next check.
std::optional<ScriptStructureFault> FindScriptStructureFault(const ScriptStore& store) {
    std::optional<ScriptStructureFault> fault = FindDuplicateLabel(store);
    if (!fault)
        fault = FindMissingLabel(store);
    if (!fault)
        fault = FindMisplacedLabel(store);
    if (!fault)
        fault = FindBlockOrderFault(store);
    if (fault)
        fault->Message.Text += NotAllowedText;
    return fault;
}

std::optional<ScriptStructureFault> CheckScriptStructure(ScriptStore& store, EventPump& events,
                                                         const ShowFaultLine& showFaultLine) {
    std::optional<ScriptStructureFault> fault = FindScriptStructureFault(store);
    if (fault) {
        // The messages speak of the line at the top of the screen, so the line is selected and
        // shown, and pending events are handled, before the fault goes back to a caller that
        // displays it.
        SelectOnlyLine(store, fault->Line);
        showFaultLine(fault->Line);
        events.ProcessPendingEvents();
    }
    return fault;
}

void CheckBetsCommand(Game& game, const ShowFaultLine& showFaultLine) {
    // The structure check finds no fault in an empty script, so without this test the player would
    // be told that it is properly structured.
    if (game.State.Script.Store.ScriptLineCount() == 0) {
        ShowMessageBox(
            game, {.Text = "This feature checks to see that your Auto-Bet script is properly structured, "
                           "but presently your script is empty.",
                   .Title = "Auto-Bet",
                   .HelpId = ScriptStructureHelpId,
                   .Flags = MsgOk});
        return;
    }
    std::optional<ScriptStructureFault> fault =
        CheckScriptStructure(game.State.Script.Store, game.Ports.Events, showFaultLine);
    if (fault) {
        // The fault arrives without flags of its own, so the button and icon are chosen here
        // before it is shown.
        fault->Message.Flags = MsgOk | MsgStop;
        ShowMessageBox(game, fault->Message);
        return;
    }
    ShowMessageBox(game, {.Text = "Your script is properly structured.",
                          .Title = "Auto-Bet",
                          .HelpId = AutoBetRunningHelpId,
                          .Flags = MsgOk | MsgInformation});
}

}  // namespace rv
