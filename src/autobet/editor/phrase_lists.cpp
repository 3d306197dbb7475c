/*
 * Turns the phrase tables into rows for the editor's drop-down lists, finds a row by its code, and
 * works out where a list opens above its panel. The list builders differ only in the table they
 * choose and in whether bet names are supplied; one shared template does the conversion and keeps
 * the table's order. Rows are built anew on each call, so nothing here holds on to the names.
 */
#include "autobet/editor/phrase_lists.h"

#include <algorithm>

#include "autobet/phrases/phrases.h"

namespace rv::editor {

namespace {

using phrases::RowKind;

// A bet number outside the names, negative ones included, gives an empty caption instead of
// reading past the end.
std::string NameOf(BetNames names, int32_t bet) {
    return bet >= 0 && static_cast<size_t>(bet) < names.size() ? names[static_cast<size_t>(bet)]
                                                               : std::string();
}

template <typename Entry>
ListRows RowsOf(std::span<const Entry> entries, BetNames names) {
    ListRows rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries) {
        const auto code = static_cast<int32_t>(entry.Code);
        // For a bet name the code does two jobs: it is the index into the names and also the code
        // stored in the row.
        if (entry.Kind == RowKind::BetName)
            rows.push_back({NameOf(names, code), code, false});
        else
            rows.push_back({std::string(entry.Text), code, entry.Kind == RowKind::Separator});
    }
    return rows;
}

}  // namespace

ListRows StartConditionRows() {
    return RowsOf(phrases::StartConditionList(), {});
}

ListRows StartActionRows() {
    return RowsOf(phrases::StartActionList(), {});
}

ListRows ConditionRows(BetNames names) {
    return RowsOf(phrases::ConditionList(), names);
}

ListRows CompareRows(BetNames names) {
    return RowsOf(phrases::CompareList(), names);
}

ListRows ActionRows() {
    return RowsOf(phrases::ActionList(), {});
}

ListRows VerbRows(int32_t conditionCode) {
    return RowsOf(phrases::VerbEntries(phrases::VerbListFor(conditionCode)), {});
}

ListRows ValueRows(BetNames names) {
    return RowsOf(phrases::ValueList(), names);
}

ListRows RoundingRows() {
    return RowsOf(phrases::RoundingList(), {});
}

ListRows TargetRows(int32_t actionCode, BetNames names) {
    const phrases::ActionEntry* action = phrases::FindAction(actionCode);
    // An unknown action gives an empty list, as does a known one that takes no target.
    if (action == nullptr)
        return {};
    switch (action->To) {
        case phrases::ToList::BetTargets:
        case phrases::ToList::BetTargetsForCalls:
        case phrases::ToList::BetTargetsForReset:
            return RowsOf(phrases::BetTargetList(action->To), names);
        case phrases::ToList::PlaceBets:
            return RowsOf(phrases::PlaceBetList(), names);
        case phrases::ToList::RollEvents:
            return RowsOf(phrases::RollEventList(), names);
        case phrases::ToList::WinningChoices:
            return RowsOf(phrases::WinningChoiceList(), names);
        case phrases::ToList::LosingChoices:
            return RowsOf(phrases::LosingChoiceList(), names);
        case phrases::ToList::None:
            break;
    }
    return {};
}

// Separators are skipped even if their code matches, but they still count in the returned index.
// The first match wins.
std::optional<int32_t> RowWithCode(const ListRows& rows, int32_t code) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].Separator && rows[i].Code == code)
            return static_cast<int32_t>(i);
    }
    return std::nullopt;
}

// The list is cut to the space above the panel. With 10 rows of 20, a border of 2 and panelTop
// 300, the height is 202 and the top 300 - 202 + 1 = 99, so the list's last pixel row falls on the
// panel's first. With panelTop 150 the height is cut to 150 and the top is 1.
DropDownPlace PlaceAbovePanel(int32_t rowCount, int32_t rowHeight, int32_t panelTop, int32_t border) {
    const int32_t height = std::min(rowCount * rowHeight + border, std::max(panelTop, 0));
    return {panelTop - height + 1, height};
}

}  // namespace rv::editor
