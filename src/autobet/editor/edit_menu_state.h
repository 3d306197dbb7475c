#pragma once

#include <cstdint>

namespace rv {

// What the Edit commands act on, chosen anew each time a command runs by the control that has the
// focus: the script view means whole lines, a text box of the panels means its selected text, any
// other control (or none) means nothing.
enum class EditTarget { Lines, Text, Nothing };

// What the Edit menu needs to know when it opens.
struct EditMenuInputs {
    EditTarget Target = EditTarget::Nothing;
    int32_t ScriptLineCount = 0;
    int32_t SelectedLineCount = 0;   // the count the selected-lines label shows
    int32_t ClipboardLineCount = 0;  // lines in the editor's line clipboard
    bool TextSelected = false;       // the focused text box has selected text
    bool SystemClipboardHasText = false;
};

// Which Edit menu items are enabled. Paste From is never disabled.
struct EditMenuState {
    bool Cut = false;
    bool Copy = false;
    bool Paste = false;
    bool Delete = false;
    bool SelectAll = false;
    bool CopyTo = false;
    bool PasteFrom = true;
    bool Find = false;
    bool FindNext = false;
    bool FindPrevious = false;

    // Every item enabled, as when the window is made.
    static EditMenuState AllEnabled() { return {true, true, true, true, true, true, true, true, true, true}; }

    bool operator==(const EditMenuState&) const = default;
};

// The items' states each time the Edit menu opens, from the menu bar or as the view's pop-up menu.
// The window gives up a pending line and closes its drop-down lists first.
EditMenuState EditMenuStateFor(const EditMenuInputs& inputs);

}  // namespace rv
