#pragma once

#include "vocab/script_store.h"

namespace rv::editor {

// The shading bands of the script view: 0 and 1 alternate from statement to statement, 3 marks a
// label line and 4 a comment line.
inline constexpr int32_t LabelBand = 3;
inline constexpr int32_t CommentBand = 4;

// Recomputes the band of every line. A line that continues its statement in order (start
// condition, conditions, start action, actions) keeps the statement's band; any other line starts
// a new one. Labels and comments take their own bands and do not break the statement around them.
void ComputeLineBands(ScriptStore& store);

}  // namespace rv::editor
