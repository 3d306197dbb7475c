/*
 * Works out which Edit menu items are enabled from the target and the counts or flags that belong
 * to it. Each target only switches items on, starting from a state where Paste From alone is
 * enabled.
 */
#include "autobet/editor/edit_menu_state.h"

namespace rv {

EditMenuState EditMenuStateFor(const EditMenuInputs& inputs) {
    EditMenuState state;
    switch (inputs.Target) {
        case EditTarget::Lines: {
            const bool hasLines = inputs.ScriptLineCount > 0;
            state.Find = state.FindNext = state.FindPrevious = state.SelectAll = hasLines;
            const bool selected = inputs.SelectedLineCount > 0;
            state.Cut = state.Copy = state.Delete = state.CopyTo = selected;
            // Lines are pasted from the editor's own clipboard, so text on the system clipboard
            // does not count here.
            state.Paste = inputs.ClipboardLineCount > 0;
            break;
        }
        case EditTarget::Text:
            // Copy To still writes the selected script lines, though a text box enables it.
            state.Cut = state.Copy = state.Delete = state.CopyTo = inputs.TextSelected;
            state.Paste = inputs.SystemClipboardHasText;
            break;
        case EditTarget::Nothing:
            break;
    }
    return state;
}

}  // namespace rv
