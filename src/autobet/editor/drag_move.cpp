/*
 * Turns pointer positions into line moves: a test for starting a drag, a scroll step of one row,
 * and a drop built from a cut and a paste.
 */
#include "autobet/editor/drag_move.h"

#include "autobet/editor/paste.h"

namespace rv {

bool StartsLineDrag(const ScriptStore& store, const ScriptViewState& view, int32_t button, double x, double y,
                    int32_t viewWidth, int32_t dragStrip) {
    if ((button != LeftButton && button != RightButton) || view.PressedLine == 0)
        return false;
    const bool leftPressedLine =
        x < 1 || x > viewWidth - dragStrip || y < 0 || LineAtY(view, y) != view.PressedLine;
    if (!leftPressedLine)
        return false;
    // The number is tested first, so Line is asked only for a line the script has.
    return view.PressedLine <= store.ScriptLineCount() && store.Line(view.PressedLine).Selected;
}

int32_t AutoScrollTopLine(const ScriptStore& store, const ScriptViewState& view, double pointerY) {
    int32_t top = view.TopLine;
    if (pointerY < 0 && top > 1)
        --top;
    if (pointerY > view.ViewHeight && top < store.ScriptLineCount())
        ++top;
    return top;
}

bool DropLinesOnView(ScriptStore& store, ScriptViewState& view, LineClipboard& clipboard,
                     SystemClipboard& system, double y) {
    const int32_t dropLine = LineAtY(view, y);
    if (SelectedCountShown(view) < 2 && dropLine == view.PressedLine)
        return false;
    // CutLines counts the selected lines above PressedLine, so the drop line has to be stored
    // before the cut.
    view.PressedLine = dropLine;
    CutLines(store, view, clipboard, system);
    const int32_t place = dropLine - view.CutLinesAbovePressedLine;
    MoveInsertionMark(store, view, place);
    view.AnchorLine = place;
    PasteLines(store, view, clipboard);
    return true;
}

}  // namespace rv
