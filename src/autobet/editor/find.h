#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "autobet/editor/selection.h"
#include "vocab/script_store.h"

namespace rv {

class Game;

// The search of the Auto-Bet window: its text and the line of its last hit in the script view.
// Both last as long as the window object.
struct FindState {
    std::string FindText;  // always lower case; the next Find prompt's default answer
    int32_t FindLine = 0;  // 0: the next Find Next starts at line 1

    bool operator==(const FindState&) const = default;
};

// The Find prompt's text and title for the input box; lines are broken with "\n".
std::string FindPrompt();
inline constexpr std::string_view FindTitle = "Find";

// The player's answer to the Find prompt. An empty answer (Cancel) changes nothing and returns
// false; otherwise the answer becomes the search text, in lower case, the search starts again at
// line 1, and the caller runs Find Next.
bool AcceptFindAnswer(FindState& find, std::string_view answer);

// Find Next and Find Previous in the script view: the search goes on after (before) the last hit
// and wraps, so a single matching line is found again. A hit becomes the first shown line and
// takes the insertion mark (while the view has the focus); the selection never changes. With no
// hit "Text not found." is shown. Returns the line found.
std::optional<int32_t> FindNextInView(Game& game, ScriptViewState& view, FindState& find);
std::optional<int32_t> FindPreviousInView(Game& game, ScriptViewState& view, FindState& find);

// Find Next in a text box: the first occurrence of the search text in the box's whole text,
// ignoring letter case, as a byte offset; the box selects FindText's length from there.
std::optional<size_t> FindInText(std::string_view boxText, std::string_view findText);

// Select All in the view: every line selected, the line count shown as the selected count, and
// the insertion mark drawn again where it stands.
void SelectAllLines(ScriptStore& store, ScriptViewState& view);

}  // namespace rv
