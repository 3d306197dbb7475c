#include "autobet/editor/find.h"

#include <algorithm>
#include <cctype>

#include "common/ascii_case.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

// A hit puts its line in the first row and, while the view has the focus, the mark on it.
int32_t ShowHit(ScriptStore& store, ScriptViewState& view, int32_t line) {
    SetTopLine(view, store, line);
    MoveInsertionMark(store, view, line);
    return line;
}

void TellTextNotFound(Game& game) {
    ShowMessageBox(
        game,
        {.Text = "Text not found.", .Title = "Search Results", .HelpId = AutoBetFindHelpId, .Flags = MsgOk});
}

bool LineMatches(const ScriptStore& store, int32_t line, const std::string& findText) {
    return LowerAscii(store.Line(line).DisplayText).find(findText) != std::string::npos;
}

}  // namespace

std::string FindPrompt() {
    return "Enter the text you'd like to find.\n\n"
           "Don't worry about upper or lower case letters.\n\n"
           "If found, the line will appear at the top of the screen.";
}

bool AcceptFindAnswer(FindState& find, std::string_view answer) {
    if (answer.empty())
        return false;
    find.FindText = LowerAscii(answer);
    find.FindLine = 0;
    return true;
}

std::optional<int32_t> FindNextInView(Game& game, ScriptViewState& view, FindState& find) {
    ScriptStore& store = game.State.Script.Store;
    const int32_t count = store.ScriptLineCount();
    for (int32_t tries = 0; tries < count; ++tries) {
        find.FindLine = find.FindLine + 1 > count ? 1 : find.FindLine + 1;
        if (LineMatches(store, find.FindLine, find.FindText))
            return ShowHit(store, view, find.FindLine);
    }
    TellTextNotFound(game);
    return std::nullopt;
}

std::optional<int32_t> FindPreviousInView(Game& game, ScriptViewState& view, FindState& find) {
    ScriptStore& store = game.State.Script.Store;
    const int32_t count = store.ScriptLineCount();
    for (int32_t tries = 0; tries < count; ++tries) {
        // Lines removed since the last hit may leave FindLine past the end: it starts from the end.
        find.FindLine = find.FindLine - 1 < 1 || find.FindLine - 1 > count ? count : find.FindLine - 1;
        if (LineMatches(store, find.FindLine, find.FindText))
            return ShowHit(store, view, find.FindLine);
    }
    TellTextNotFound(game);
    return std::nullopt;
}

std::optional<size_t> FindInText(std::string_view boxText, std::string_view findText) {
    const size_t at = LowerAscii(boxText).find(LowerAscii(findText));
    if (at == std::string::npos)
        return std::nullopt;
    return at;
}

void SelectAllLines(ScriptStore& store, ScriptViewState& view) {
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i)
        SelectLine(store, view, i);
    // The tag keeps the last count a click made; only the caption shows the new count.
    view.SelectedCountCaption = std::to_string(store.ScriptLineCount());
    MoveInsertionMark(store, view, store.InsertionLine);
}

}  // namespace rv
