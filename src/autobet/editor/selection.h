#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vocab/script_store.h"
#include "vocab/table_input.h"

namespace rv {

// Each script line takes one row of this many pixels in the script view.
inline constexpr int32_t ScriptRowHeight = 16;

// The mouse button of a press in the script view; NoButton when the program clicks a row itself
// (Space, Enter, a new line, a Log button released over the view).
// They are the table's mouse button numbers: NoButton, LeftButton, RightButton, MiddleButton.
using ViewButton = MouseButton;
// The shift keys held during a press or key, as bits.
enum ViewShift : int32_t { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// What the Auto-Bet window knows of its script view beyond the script itself. It lasts as long as
// the window object, across hiding and showing.
struct ScriptViewState {
    int32_t TopLine = 1;       // the line in the first row; the scroll bar's value
    int32_t AnchorLine = 0;    // the line of the last click; 0 before any click
    int32_t PressedLine = 0;   // the line under the last press in the view; 0 before any press
    int32_t ViewHeight = 0;    // pixels
    bool ViewFocused = false;  // the insertion mark moves only while the view has the focus
    // The selected-count label: clicks build the count in the tag and copy it into the caption;
    // some commands set the caption alone.
    std::string SelectedCountTag = "0";
    std::string SelectedCountCaption = "0";
    // Set by Cut for the drag-move of lines: how many cut lines lay above PressedLine.
    int32_t CutLinesAbovePressedLine = 0;
    // Shown lines whose selection mark changed, for the window to repaint (it clears the list).
    std::vector<int32_t> LinesToRedraw;

    bool operator==(const ScriptViewState&) const = default;
};

// The scroll bar's large change: a page of whole rows less one, at least 1.
int32_t LargeChange(int32_t viewHeight);
// The last line the view shows, counting a partly visible bottom row.
int32_t LastShownLine(const ScriptViewState& view);
bool IsShown(const ScriptViewState& view, int32_t line);
// The line under a point y pixels below the view's top edge (it may lie past the last line).
int32_t LineAtY(const ScriptViewState& view, double y);

// Sets the first shown line as the scroll bar does: kept within 1 .. the line count.
void SetTopLine(ScriptViewState& view, const ScriptStore& store, int32_t line);
// Moves the insertion mark, at most to the row after the last line; only while the view has the
// focus.
void MoveInsertionMark(ScriptStore& store, const ScriptViewState& view, int32_t line);

int32_t CountSelectedLines(const ScriptStore& store);
// Counts the selected lines into the label's tag and copies it into the caption.
void RecountSelectedLines(const ScriptStore& store, ScriptViewState& view);
// The caption of the selected-count label, as a number.
int32_t SelectedCountShown(const ScriptViewState& view);

// Marks a line selected or not, noting a shown line whose mark changed for repainting.
void SelectLine(ScriptStore& store, ScriptViewState& view, int32_t line);
void DeselectLine(ScriptStore& store, ScriptViewState& view, int32_t line);
void DeselectAllLines(ScriptStore& store, ScriptViewState& view);

enum class ViewClickOutcome {
    None,          // a key that only moved the mark, or no key of the view
    Selected,      // the selection and the insertion mark follow the click
    LineInserted,  // the pending line went into the script and is the selection
    ShowEditMenu,  // the right button: the window pops up its Edit menu at the pointer
};

// A press in the view (button, shift bits, y in view pixels). With a line pending the line is
// inserted at the line under the point and `pendingLine` is emptied; otherwise plain, Shift and
// Ctrl clicks select, and the right button asks for the Edit menu.
ViewClickOutcome HandleScriptViewClick(ScriptStore& store, ScriptViewState& view,
                                       std::optional<ScriptLine>& pendingLine, int32_t button, int32_t shift,
                                       double y);

enum class ViewKey { Space, Enter, Up, Down, PageUp, PageDown };

// A key pressed in the view: Space and Enter click the insertion line; the arrows and page keys
// move the insertion mark and scroll it into sight without touching the selection.
ViewClickOutcome HandleScriptViewKey(ScriptStore& store, ScriptViewState& view,
                                     std::optional<ScriptLine>& pendingLine, ViewKey key, int32_t shift);

// The view took or lost the keyboard focus. Taking it shows the insertion mark where it stands;
// on losing it the window removes the mark and gives up a pending line.
void ScriptViewGotFocus(ScriptStore& store, ScriptViewState& view);
void ScriptViewLostFocus(ScriptViewState& view);

}  // namespace rv
