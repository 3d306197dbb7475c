#include "autobet/editor/edit_menu_state.h"

#include <gtest/gtest.h>

namespace rv {
namespace {

TEST(EditMenuState, FollowsTheFocusedControl) {
    struct Case {
        const char* Name;
        EditMenuInputs Inputs;
        EditMenuState Expected;
    };
    const Case cases[] = {
        {"view, lines selected, clipboard held",
         {EditTarget::Lines, 5, 2, 1, false, false},
         {true, true, true, true, true, true, true, true, true, true}},
        // Copy of nothing empties the line clipboard, so Paste is then disabled in the view.
        {"view, nothing selected, empty clipboard",
         {EditTarget::Lines, 5, 0, 0, true, true},
         {false, false, false, false, true, false, true, true, true, true}},
        {"view, empty script",
         {EditTarget::Lines, 0, 0, 3, false, false},
         {false, false, true, false, false, false, true, false, false, false}},
        // A text box with selected text enables Copy To, which still writes the selected lines.
        {"text box with a selection",
         {EditTarget::Text, 5, 0, 3, true, false},
         {true, true, false, true, false, true, true, false, false, false}},
        {"text box, clipboard text", {EditTarget::Text, 5, 4, 3, false, true}, {.Paste = true}},
        // A list or a button offers only Paste From.
        {"another control", {EditTarget::Nothing, 5, 4, 3, true, true}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditMenuStateFor(c.Inputs), c.Expected) << c.Name;
}

}  // namespace
}  // namespace rv
