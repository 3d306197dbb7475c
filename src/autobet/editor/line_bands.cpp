/*
 * Shades the script by statement with a small state machine. ComputeLineBands walks the lines from
 * the top and asks StepFor, for each line that is neither label nor comment, whether it continues
 * the statement so far and which state follows. The state and the previous band carry from line to
 * line, so a change to one line can alter the bands of those after it.
 */
#include "autobet/editor/line_bands.h"

namespace rv::editor {

namespace {

// How far the current statement has come through its order.
enum class BandState {
    Empty,
    ConditionStarted,
    ConditionBuilt,
    ThenStarted,
    ThenBuilt,
    ElseStarted,
    ElseBuilt,
    DoThisStarted,
    DoThisBuilt,
    ActionBuilt,
};

// The answer for one line: whether it stays in the band of the line before, and the state the next
// line meets.
struct Step {
    bool KeepsBand = false;
    BandState Next = BandState::Empty;
};

// Next does not depend on KeepsBand for the start lines: one that comes out of order opens a new
// band, yet the lines after it can still join it.
Step StepFor(LineKind kind, BandState state) {
    switch (kind) {
        case LineKind::When:
        case LineKind::While:
            return {false, BandState::ConditionStarted};
        case LineKind::AndWhen:
        case LineKind::AndWhile:
        case LineKind::OrWhen:
        case LineKind::OrWhile:
        case LineKind::XorWhen:
        case LineKind::XorWhile:
            // A joining line needs a finished condition before it. Directly after a When it starts
            // a new band.
            return {state == BandState::ConditionBuilt, BandState::ConditionStarted};
        case LineKind::Then:
            return {state == BandState::ConditionBuilt, BandState::ThenStarted};
        case LineKind::Else:
            return {state == BandState::ThenBuilt, BandState::ElseStarted};
        case LineKind::DoThis:
            return {false, BandState::DoThisStarted};
        case LineKind::Condition:
            return {state == BandState::ConditionStarted || state == BandState::ConditionBuilt,
                    BandState::ConditionBuilt};
        case LineKind::Action:
            // The branch begun last decides where an action belongs, and any number of actions may
            // follow in it.
            if (state == BandState::ThenStarted || state == BandState::ThenBuilt)
                return {true, BandState::ThenBuilt};
            if (state == BandState::ElseStarted || state == BandState::ElseBuilt)
                return {true, BandState::ElseBuilt};
            if (state == BandState::DoThisStarted || state == BandState::DoThisBuilt)
                return {true, BandState::DoThisBuilt};
            // An action outside a branch is a statement of its own, so two such in a row get
            // different bands.
            return {false, BandState::ActionBuilt};
        case LineKind::Label:
        case LineKind::Comment:
            break;
    }
    // A kind no statement knows never continues one and leaves the state alone.
    return {false, state};
}

}  // namespace

void ComputeLineBands(ScriptStore& store) {
    BandState state = BandState::Empty;
    // The first statement is to get band 0.
    int32_t previousBand = 1;
    for (ScriptLine& line : store.Lines) {
        if (line.Kind == LineKind::Label) {
            line.Band = LabelBand;
            // Skipping the rest leaves state and previousBand as they were, so a statement goes on
            // past the label in the same band.
            continue;
        }
        if (line.Kind == LineKind::Comment) {
            line.Band = CommentBand;
            continue;
        }
        const Step step = StepFor(line.Kind, state);
        // When, Condition, Then, Action all get 0 and the next When gets 1. The subtraction works
        // because previousBand is only ever 0 or 1.
        line.Band = step.KeepsBand ? previousBand : 1 - previousBand;
        previousBand = line.Band;
        state = step.Next;
    }
}

}  // namespace rv::editor
