/*
 * Edits a ScriptStore's lines and keeps its label and flag registries supplied with the names
 * those lines introduce. AddLine is the main path: it inserts the line, renews the revision,
 * registers the name and ends in SelectOnlyLine. Inserting or clearing lines renews the revision,
 * which marks anything compiled from them as stale, while a change of selection leaves it alone.
 */
#include "vocab/script_store.h"

#include <algorithm>
#include <atomic>
#include <cctype>

#include "common/file_names.h"
#include "common/trim_blanks.h"

namespace rv {
namespace {

// Flag and label names match ignoring letter case and the blanks around them.
bool SameRegisteredName(std::string_view a, std::string_view b) {
    return SameNameIgnoringCase(TrimBlanks(a), TrimBlanks(b));
}

}  // namespace

// The increment comes before the return, so the first number given is 1, and the atomic step keeps
// two threads from drawing the same one.
uint64_t ScriptRevision::Next() {
    // Stores may be made on more than one thread (tests run games side by side).
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// Numbers are listed one by one because the kinds have gaps: 8 gives XorWhile, but 9 and 10 give
// nothing instead of a LineKind without a name.
std::optional<LineKind> LineKindFromNumber(int32_t number) {
    switch (number) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 11:
        case 12:
        case 13:
        case 20:
        case 30:
        case 90:
        case 99:
            return static_cast<LineKind>(number);
        default:
            return std::nullopt;
    }
}

int32_t AddLine(ScriptStore& store, const ScriptLine& pendingLine, int32_t lineNumber) {
    // With 3 lines, 0 becomes 1 and 9 becomes 4, which appends.
    const int32_t number = std::clamp(lineNumber, 1, store.ScriptLineCount() + 1);
    ScriptLine line = pendingLine;
    line.Selected = false;
    line.Band = 0;
    store.Lines.insert(store.Lines.begin() + (number - 1), line);
    MarkScriptLinesEdited(store);

    if (line.Kind == LineKind::Label) {
        // The editor's own check compares the names as they stand, blanks included.
        const bool listed =
            std::any_of(store.Labels.begin(), store.Labels.end(),
                        [&](const std::string& label) { return SameNameIgnoringCase(label, line.Name); });
        if (!listed) {
            store.Labels.push_back(line.Name);
            store.CurrentLabel = line.Name;
        }
    }
    if ((line.Kind == LineKind::Condition && line.Subject == ConditionFlag) ||
        (line.Kind == LineKind::Action && line.Verb == ActionSetFlag))
        AddAutoBetFlag(store, line.Name);

    store.AutoBetsChanged = true;
    store.AutoBetsUnsaved = true;
    // Must follow the insertion, since the selection loop and the clamp use the new line count.
    SelectOnlyLine(store, number);
    return number;
}

void ClearAutoBetScript(ScriptStore& store) {
    store.Lines.clear();
    MarkScriptLinesEdited(store);
    store.FlagTable.clear();
    store.AutoBetFileName.clear();
    store.AutoBetsUnsaved = false;
    store.AutoBetOutputFileName.clear();
    // The editor's own lists are reset only once it has been shown; until then they are untouched.
    if (store.AutoBetWindowLoaded) {
        store.InsertionLine = 1;
        store.Labels.clear();
        store.CurrentLabel.clear();
        store.CurrentFlag.clear();
    }
}

void AddAutoBetFlag(ScriptStore& store, std::string_view name) {
    for (const AutoBetFlag& flag : store.FlagTable) {
        if (SameRegisteredName(flag.Name, name))
            return;
    }
    // A new flag starts with both values false; a name already held returned above, so its values
    // and first spelling stay.
    store.FlagTable.push_back({.Name = std::string(RightTrimmedView(name))});
    if (store.AutoBetWindowLoaded)
        store.CurrentFlag = std::string(RightTrimmedView(name));
}

void AddAutoBetLabel(ScriptStore& store, std::string_view name) {
    for (const std::string& label : store.Labels) {
        if (SameRegisteredName(label, name))
            return;
    }
    store.Labels.push_back(std::string(RightTrimmedView(name)));
    store.CurrentLabel = store.Labels.back();
}

void SelectOnlyLine(ScriptStore& store, int32_t number) {
    for (int32_t i = 1; i <= store.ScriptLineCount(); ++i)
        store.Line(i).Selected = i == number;
    // With 3 lines, number 4 selects nothing but still puts the mark at 4, after the last line.
    store.InsertionLine = std::clamp(number, 1, store.ScriptLineCount() + 1);
}

}  // namespace rv
