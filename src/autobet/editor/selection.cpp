/*
 * Keeps the selection, the insertion mark and the scroll position of the script view. Mouse
 * presses and the Space and Enter keys end in ClickLine, which inserts a pending line, asks for
 * the Edit menu or changes the selection; the other keys move the mark and scroll after it.
 * Selection changes made here pass through SetMark, which collects the shown rows to repaint in
 * the view state. The mark obeys only while ViewFocused is set, so ScriptViewGotFocus has to come
 * before any move.
 */
#include "autobet/editor/selection.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rv {
namespace {

void NoteRedraw(ScriptViewState& view, int32_t line) {
    // Lines out of view are left out, and a line that changes twice before the repaint is listed
    // once.
    if (IsShown(view, line) &&
        std::find(view.LinesToRedraw.begin(), view.LinesToRedraw.end(), line) == view.LinesToRedraw.end())
        view.LinesToRedraw.push_back(line);
}

void SetMark(ScriptStore& store, ScriptViewState& view, int32_t line, bool selected) {
    // The line number must exist in the store; callers check it against the line count first.
    ScriptLine& entry = store.Line(line);
    if (entry.Selected == selected)
        return;
    entry.Selected = selected;
    NoteRedraw(view, line);
}

// A click on a line by number, whatever point of its row was pressed.
ViewClickOutcome ClickLine(ScriptStore& store, ScriptViewState& view, std::optional<ScriptLine>& pendingLine,
                           int32_t button, int32_t shift, int32_t clicked) {
    view.PressedLine = clicked;
    if (pendingLine) {
        // The pending line is taken out before it is added, so it goes in once. Any button inserts
        // it, the right one included.
        const ScriptLine line = std::move(*pendingLine);
        pendingLine.reset();
        const int32_t added = AddLine(store, line, clicked);
        // The new line is then clicked as the program clicks a row: it alone is selected.
        std::optional<ScriptLine> none;
        // The empty `none` sends this inner call down the selection path, so it goes one level
        // deep and no further. It also moves PressedLine to the new line.
        ClickLine(store, view, none, NoButton, 0, added);
        return ViewClickOutcome::LineInserted;
    }
    // Only PressedLine has changed by now; selection, anchor and mark stay as they were.
    if (button == RightButton)
        return ViewClickOutcome::ShowEditMenu;

    const int32_t count = store.ScriptLineCount();
    // On the very first click the anchor equals the clicked line, so a Shift click then finds an
    // empty range and selects nothing.
    if (view.AnchorLine == 0)
        view.AnchorLine = clicked;
    // The bits are compared as a whole, so Shift and Ctrl together act as a plain click.
    if (shift == ShiftKey) {
        // The lines between the anchor and the clicked line join the selection; the anchor's own
        // mark stays as it is and nothing is deselected.
        for (int32_t i = 1; i <= count; ++i) {
            // Anchor 3 and click 6 select 4, 5 and 6; anchor 6 and click 3 select 3, 4 and 5.
            if ((view.AnchorLine < i && i <= clicked) || (clicked <= i && i < view.AnchorLine))
                SelectLine(store, view, i);
        }
    } else if (clicked >= 1 && clicked <= count) {
        if (shift == CtrlKey) {
            if (store.Line(clicked).Selected)
                DeselectLine(store, view, clicked);
            else
                SelectLine(store, view, clicked);
        } else {
            DeselectAllLines(store, view);
            SelectLine(store, view, clicked);
        }
    } else if (shift != CtrlKey) {
        // A plain click below the last line clears the selection, while a Ctrl click there keeps
        // it.
        DeselectAllLines(store, view);
    }
    RecountSelectedLines(store, view);
    MoveInsertionMark(store, view, clicked);
    // Set last, because the Shift range above is measured from the previous anchor.
    view.AnchorLine = clicked;
    return ViewClickOutcome::Selected;
}

// Keeps the insertion mark in sight after the mark keys: above the first row it becomes the first
// row, below the last whole row it becomes that row.
void ScrollToInsertionMark(const ScriptStore& store, ScriptViewState& view) {
    const int32_t page = LargeChange(view.ViewHeight);
    if (store.InsertionLine < view.TopLine)
        SetTopLine(view, store, store.InsertionLine);
    if (store.InsertionLine - view.TopLine > page)
        SetTopLine(view, store, store.InsertionLine - page);
}

}  // namespace

int32_t LargeChange(int32_t viewHeight) {
    const int32_t rows = viewHeight / ScriptRowHeight;
    // A view of two rows or less (height / 16 at most 2, fractions included) pages by one line.
    if (viewHeight <= 2 * ScriptRowHeight)
        return 1;
    // Past the test above there are at least 2 rows, so the result never drops below 1.
    return rows - 1;
}

int32_t LastShownLine(const ScriptViewState& view) {
    return view.TopLine + std::max(0, view.ViewHeight) / ScriptRowHeight;
}

bool IsShown(const ScriptViewState& view, int32_t line) {
    return line >= view.TopLine && line <= LastShownLine(view);
}

int32_t LineAtY(const ScriptViewState& view, double y) {
    // Rounds before dividing: y = 15.4 is still in the first row, 15.5 becomes 16 and falls in the
    // second.
    const auto pixel = static_cast<int64_t>(std::nearbyint(y));
    return view.TopLine + static_cast<int32_t>(pixel / ScriptRowHeight);
}

void SetTopLine(ScriptViewState& view, const ScriptStore& store, int32_t line) {
    // The inner max keeps the upper bound at 1 for an empty script, as clamp needs bounds in
    // order.
    view.TopLine = std::clamp(line, 1, std::max(1, store.ScriptLineCount()));
}

void MoveInsertionMark(ScriptStore& store, const ScriptViewState& view, int32_t line) {
    if (!view.ViewFocused)
        return;
    // The line count plus 1 stands for inserting behind the last line; in an empty script that is
    // 1.
    store.InsertionLine = std::clamp(line, 1, store.ScriptLineCount() + 1);
}

int32_t CountSelectedLines(const ScriptStore& store) {
    return static_cast<int32_t>(std::count_if(store.Lines.begin(), store.Lines.end(),
                                              [](const ScriptLine& line) { return line.Selected; }));
}

void RecountSelectedLines(const ScriptStore& store, ScriptViewState& view) {
    view.SelectedCountTag = std::to_string(CountSelectedLines(store));
    view.SelectedCountCaption = view.SelectedCountTag;
}

int32_t SelectedCountShown(const ScriptViewState& view) {
    try {
        // A caption that does not start with a number, or holds one too large for int, throws and
        // counts as 0.
        return std::stoi(view.SelectedCountCaption);
    } catch (const std::exception&) {
        return 0;
    }
}

void SelectLine(ScriptStore& store, ScriptViewState& view, int32_t line) {
    SetMark(store, view, line, true);
}

void DeselectLine(ScriptStore& store, ScriptViewState& view, int32_t line) {
    SetMark(store, view, line, false);
}

// Changes the marks only; the count label stays old until the caller runs RecountSelectedLines.
void DeselectAllLines(ScriptStore& store, ScriptViewState& view) {
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i)
        DeselectLine(store, view, i);
}

ViewClickOutcome HandleScriptViewClick(ScriptStore& store, ScriptViewState& view,
                                       std::optional<ScriptLine>& pendingLine, int32_t button, int32_t shift,
                                       double y) {
    return ClickLine(store, view, pendingLine, button, shift, LineAtY(view, y));
}

ViewClickOutcome HandleScriptViewKey(ScriptStore& store, ScriptViewState& view,
                                     std::optional<ScriptLine>& pendingLine, ViewKey key, int32_t shift) {
    const int32_t mark = store.InsertionLine;
    const int32_t count = store.ScriptLineCount();
    const int32_t page = LargeChange(view.ViewHeight);
    switch (key) {
        case ViewKey::Space:
        case ViewKey::Enter:
            // Returns without scrolling, unlike the keys that move the mark.
            return ClickLine(store, view, pendingLine, NoButton, shift, mark);
        case ViewKey::Up:
            if (mark > 1)
                MoveInsertionMark(store, view, mark - 1);
            break;
        case ViewKey::Down:
            if (mark <= count)
                MoveInsertionMark(store, view, mark + 1);
            break;
        case ViewKey::PageUp:
            MoveInsertionMark(store, view, mark > page ? mark - page : 1);
            break;
        case ViewKey::PageDown:
            // With 20 lines and page 9, mark 12 goes to 21 by adding, and 13 or more is held at
            // 21.
            MoveInsertionMark(store, view, mark > count + 1 - page ? count + 1 : mark + page);
            break;
    }
    ScrollToInsertionMark(store, view);
    return ViewClickOutcome::None;
}

void ScriptViewGotFocus(ScriptStore& store, ScriptViewState& view) {
    view.ViewFocused = true;
    // Needs the flag set above. Moving the mark to its own line pulls it back into range if the
    // script has become shorter.
    MoveInsertionMark(store, view, store.InsertionLine);
}

void ScriptViewLostFocus(ScriptViewState& view) {
    view.ViewFocused = false;
}

}  // namespace rv
