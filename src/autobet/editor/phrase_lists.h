#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rv::editor {

// One row of a drop-down phrase list as the editor shows it: its text (a bet's name for the
// bet-name rows), its code, and whether it only separates groups of rows.
struct ListRow {
    std::string Text;
    int32_t Code = 0;
    bool Separator = false;

    bool operator==(const ListRow&) const = default;
};
using ListRows = std::vector<ListRow>;

// The bet names by bet number, as the table names its bets now.
using BetNames = std::span<const std::string>;

// The fixed lists, filled once when the window loads.
ListRows StartConditionRows();
ListRows StartActionRows();
ListRows ConditionRows(BetNames names);
ListRows CompareRows(BetNames names);
ListRows ActionRows();

// The dependent lists, refilled by the pickers: the verbs a condition subject takes (empty for a
// subject without verb), the values and rounding choices of the "of" list, and the targets an
// action takes (empty for an action without target list).
ListRows VerbRows(int32_t conditionCode);
ListRows ValueRows(BetNames names);
ListRows RoundingRows();
ListRows TargetRows(int32_t actionCode, BetNames names);

// The first row that is no separator and holds `code`; nothing when the list has none.
std::optional<int32_t> RowWithCode(const ListRows& rows, int32_t code);

// The pixel height of a list that opens upward from a panel: one row height per row plus its
// border (2 pixels unless the list's frame is thicker), cut to the room above the panel; its top
// then lies so that its last pixel row is the panel's top row.
struct DropDownPlace {
    int32_t Top = 0;
    int32_t Height = 0;
};
DropDownPlace PlaceAbovePanel(int32_t rowCount, int32_t rowHeight, int32_t panelTop, int32_t border = 2);

}  // namespace rv::editor
