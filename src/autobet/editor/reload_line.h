#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "autobet/editor/action_panel_model.h"
#include "autobet/editor/condition_panel_model.h"
#include "autobet/editor/phrase_lists.h"
#include "vocab/script_store.h"

namespace rv::editor {

// What a double-click on a logged line puts back into the line editors, so that the line can be
// changed and logged again. The condition and action panels are set in place through their own
// picks and box handling, as if the player had made each pick and typed each box; a code that no
// entry of a list holds picks nothing there and the rest still goes ahead.
struct ReloadedLine {
    enum class Into { Nothing, StartCondition, StartAction, Condition, Action, LabelBox };
    Into Panel = Into::Nothing;
    // A start line: the row to pick in its list (none when the list has no entry with its kind).
    std::optional<int32_t> StartRow;
    // A label or comment: the text of the label box.
    std::string LabelText;
};

ReloadedLine ReloadLine(const ScriptLine& line, ConditionPanel& condition, ActionPanel& action,
                        BetNames names);

}  // namespace rv::editor
