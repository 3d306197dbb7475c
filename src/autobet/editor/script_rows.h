#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vocab/script_store.h"

namespace rv::editor {

// Palette colours (the standard 16) that the script view uses.
inline constexpr int32_t Black = 0;
inline constexpr int32_t DarkBlue = 1;
inline constexpr int32_t DarkGreen = 2;
inline constexpr int32_t LightGrey = 7;
inline constexpr int32_t LightGreen = 10;
inline constexpr int32_t LightCyan = 11;
inline constexpr int32_t LightRed = 12;
inline constexpr int32_t White = 15;

// Every script line takes one row of this many pixels.
inline constexpr int32_t ScriptRowHeight = 16;

// One run of text on a row. It starts at x = 1 when `After` is empty and `FollowsPrevious` is not
// set, at x = width(`After`) + 1 in the view's font when `After` is given, or right behind the
// previous run when `FollowsPrevious` is set.
struct RowRun {
    std::string After;
    bool FollowsPrevious = false;
    std::string Text;
    int32_t Color = Black;

    bool operator==(const RowRun&) const = default;
};

// What one row of the script view shows: its box colour and its runs of text.
struct ScriptRow {
    int32_t Background = White;
    int32_t TextColor = Black;
    std::vector<RowRun> Runs;

    bool operator==(const ScriptRow&) const = default;
};

// The row of line `number` (1 .. count). The line's band chooses its colours, a selected line is
// white on dark blue; messages, questions and runs of highest, lowest and average lines that
// continue the line above show only what they add, aligned under the line above.
ScriptRow LayOutScriptRow(const ScriptStore& store, int32_t number);

// The rows a view `viewHeight` pixels high draws: floor(height / 16) + 1, the last possibly cut off.
int32_t DrawnRowCount(int32_t viewHeight);

// Where the insertion mark is drawn: the row of the insertion line, or nothing when that row is not
// among the drawn rows.
std::optional<int32_t> InsertionMarkRow(int32_t insertionLine, int32_t topLine, int32_t viewHeight);

}  // namespace rv::editor
