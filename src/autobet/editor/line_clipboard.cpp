/*
 * Copies, cuts and deletes the selected lines of the script. Copying fills the editor's line
 * clipboard with whole lines and the system clipboard with their display texts; cutting is that
 * copy followed by the removal Delete also uses. Removal goes by the Selected marks, then
 * AfterRemoval brings the insertion line, the first shown line and the change marks into step with
 * the shorter script.
 */
#include "autobet/editor/line_clipboard.h"

#include <algorithm>

#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

// The held copy drops the marks that belong to the line's place in the view, its selection and its
// band.
ScriptLine HeldLine(const ScriptLine& line) {
    ScriptLine held = line;
    held.Selected = false;
    held.Band = 0;
    return held;
}

// Removes the selected lines, keeping the others in order; returns how many went.
int32_t RemoveSelectedLines(ScriptStore& store) {
    // The stable form keeps both groups in script order; a plain partition could shuffle the lines
    // that stay.
    const auto kept = std::stable_partition(store.Lines.begin(), store.Lines.end(),
                                            [](const ScriptLine& line) { return !line.Selected; });
    // Counted before the erase, which makes these iterators invalid.
    const auto removed = static_cast<int32_t>(store.Lines.end() - kept);
    store.Lines.erase(kept, store.Lines.end());
    MarkScriptLinesEdited(store);
    return removed;
}

// What Cut and Delete do alike once the lines are gone.
void AfterRemoval(ScriptStore& store, ScriptViewState& view) {
    const int32_t count = store.ScriptLineCount();
    // One past the last line is a valid insertion line: with 5 lines left, 9 becomes 6 and 6 stays
    // 6.
    if (store.InsertionLine > count)
        store.InsertionLine = count + 1;
    // No line is selected any more; the tag keeps the count the last click made.
    view.SelectedCountCaption = "0";
    if (count < view.TopLine && view.TopLine != 1)
        view.TopLine = std::max(1, count);
    store.AutoBetsChanged = true;
    store.AutoBetsUnsaved = true;
}

bool EveryLineSelected(const ScriptStore& store) {
    // all_of is true for an empty range, so an empty script is ruled out first.
    return !store.Lines.empty() && std::all_of(store.Lines.begin(), store.Lines.end(),
                                               [](const ScriptLine& line) { return line.Selected; });
}

}  // namespace

std::string LinesClipboardText(const std::vector<ScriptLine>& lines) {
    std::string text;
    for (const ScriptLine& line : lines) {
        text += line.DisplayText;
        text += "\r\n";
    }
    return text;
}

void CopyLines(const ScriptStore& store, LineClipboard& clipboard, SystemClipboard& system) {
    // With nothing selected the line clipboard ends up empty, while the system clipboard keeps
    // what it had.
    clipboard.Lines.clear();
    for (const ScriptLine& line : store.Lines) {
        if (line.Selected)
            clipboard.Lines.push_back(HeldLine(line));
    }
    const std::string text = LinesClipboardText(clipboard.Lines);
    if (!text.empty())
        system.SetText(text);
}

void CutLines(ScriptStore& store, ScriptViewState& view, LineClipboard& clipboard, SystemClipboard& system) {
    CopyLines(store, clipboard, system);
    view.CutLinesAbovePressedLine = 0;
    for (int32_t i = 1; i <= store.ScriptLineCount() && i < view.PressedLine; ++i) {
        if (store.Line(i).Selected)
            ++view.CutLinesAbovePressedLine;
    }
    RemoveSelectedLines(store);
    AfterRemoval(store, view);
}

void DeleteLines(ScriptStore& store, ScriptViewState& view) {
    RemoveSelectedLines(store);
    AfterRemoval(store, view);
    // An emptied script without a file name has nothing to save, so the mark AfterRemoval has just
    // set is taken back.
    if (store.AutoBetFileName.empty() && store.ScriptLineCount() == 0)
        store.AutoBetsUnsaved = false;
}

// Asks only when the whole script would go and removes nothing itself, so it has to be called
// before DeleteLines.
bool ConfirmDeleteLines(Game& game) {
    const ScriptStore& store = game.State.Script.Store;
    if (!EveryLineSelected(store))
        return true;
    const int32_t count = store.ScriptLineCount();
    const std::string what = count == 1 ? "the only line" : "all " + std::to_string(count) + " lines";
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = "Delete " + what +
                                      " of the Auto-Bet script?\r\r"
                                      "Deleted lines cannot be brought back (Cut keeps them for Paste).",
                              .Title = "Auto-Bet",
                              .HelpId = AutoBetWindowHelpId,
                              .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
    // Any answer other than Yes keeps the lines.
    return answer.Answer == MessageBoxAnswer::Yes;
}

}  // namespace rv
