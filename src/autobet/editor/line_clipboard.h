#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "autobet/editor/selection.h"
#include "vocab/script_store.h"

namespace rv {

class Game;

// The system's clipboard, as plain text. The Qt program hands the editor its application
// clipboard; tests use a string.
class SystemClipboard {
public:
    virtual ~SystemClipboard() = default;
    virtual std::string Text() const = 0;
    // Clears the clipboard and puts the text on it.
    virtual void SetText(std::string_view text) = 0;
};

// The editor's own clipboard of whole script lines, in script order. Each held line keeps every
// field but its selection mark and band, which Paste sets afresh. Copy and Cut replace it whole;
// Paste and Delete leave it as it is.
struct LineClipboard {
    std::vector<ScriptLine> Lines;

    int32_t ClipboardLineCount() const { return static_cast<int32_t>(Lines.size()); }
    bool operator==(const LineClipboard&) const = default;
};

// The text Copy and Cut put on the system clipboard: each line's display text followed by CR LF,
// the last line too.
std::string LinesClipboardText(const std::vector<ScriptLine>& lines);

// Copy on lines: the selected lines replace the line clipboard (none selected empties it), and
// their text goes on the system clipboard unless it is empty. The script is unchanged.
void CopyLines(const ScriptStore& store, LineClipboard& clipboard, SystemClipboard& system);

// Cut on lines: Copy, then the selected lines are removed. The insertion mark keeps its number
// unless it lies past the new end; the view scrolls back when its first line is gone. The script
// is marked changed and unsaved even when nothing was selected. Counts in the view's
// CutLinesAbovePressedLine the cut lines numbered below PressedLine, for the drag-move.
void CutLines(ScriptStore& store, ScriptViewState& view, LineClipboard& clipboard, SystemClipboard& system);

// Delete on lines: the selected lines are removed as Cut removes them; neither clipboard changes.
// Deleting every line of an untitled script leaves it not unsaved.
void DeleteLines(ScriptStore& store, ScriptViewState& view);

// Before Delete removes every line of the script the player is asked, No being the default: Delete
// keeps no copy of what it removes, so the whole script would be gone for good. True to go on;
// Delete of only some lines asks nothing.
bool ConfirmDeleteLines(Game& game);

// The scroll bar's maximum after Cut (the line count, 0 for an empty script) and after Delete
// (at least 1). The window keeps at least 1, as a scroll bar's maximum may not lie below its
// minimum.
inline int32_t ScrollMaximumAfterCut(const ScriptStore& store) {
    return store.ScriptLineCount();
}
inline int32_t ScrollMaximumAfterDelete(const ScriptStore& store) {
    return store.ScriptLineCount() > 0 ? store.ScriptLineCount() : 1;
}

}  // namespace rv
