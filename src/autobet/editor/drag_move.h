#pragma once

#include <cstdint>

#include "autobet/editor/line_clipboard.h"
#include "autobet/editor/selection.h"
#include "vocab/script_store.h"

namespace rv {

// The drag of the selected lines of the script view: when it starts, how the view scrolls while
// the pointer is held above or below it, and the move a drop on the view makes.

// The pointer moved over the view with a button held (button as the view numbers them; x and y in
// view pixels; `dragStrip` the width of the strip at the view's right edge, as wide as the scroll
// bar). A drag starts once the pointer has left the line pressed, when that line is a selected line
// of the script. So a drag always carries the selection, the pressed line among it.
bool StartsLineDrag(const ScriptStore& store, const ScriptViewState& view, int32_t button, double x, double y,
                    int32_t viewWidth, int32_t dragStrip);

// One step of the scrolling during a drag, the pointer `pointerY` pixels below the view's top edge
// (negative above it): one line up while it is above the view and line 1 is not the first shown,
// one line down while it is below the view and the last line is not the first shown. Gives the new
// first shown line.
int32_t AutoScrollTopLine(const ScriptStore& store, const ScriptViewState& view, double pointerY);

// The selected lines dropped on the view at y (view pixels): they go through the line clipboard,
// and both clipboards, to the place of the drop line in the script without them, where they are
// selected. A single line dropped on its own row stays; two or more dropped on the pressed line are
// gathered there. False when nothing moved.
bool DropLinesOnView(ScriptStore& store, ScriptViewState& view, LineClipboard& clipboard,
                     SystemClipboard& system, double y);

// The trash can the selected lines can be dropped on, in the window's pixels: its lid opens while
// the pointer is over it during a drag.
inline constexpr int32_t TrashCanLeft = 16;
inline constexpr int32_t TrashCanTop = 168;
inline constexpr int32_t TrashCanWidth = 26;
inline constexpr int32_t TrashCanHeight = 31;
inline bool OverTrashCan(int32_t x, int32_t y) {
    return x >= TrashCanLeft && x <= TrashCanLeft + TrashCanWidth && y >= TrashCanTop &&
           y <= TrashCanTop + TrashCanHeight;
}

}  // namespace rv
