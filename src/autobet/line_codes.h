#pragma once

#include "vocab/script_store.h"

namespace rv {

// Whether every code of a script line is one the phrase lists offer for its place: a condition's
// subject, verb and compare item, an action's verb, "of" item and target; on the other lines, which
// use no codes, any code of a list. 0 stands for a piece the line does not show and is always known.
// A line read from a file with another code was written by no editor: the file is damaged.
bool HasKnownCodes(const ScriptLine& line);

}  // namespace rv
