#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/hot_key_table.h"

namespace rv {

class Game;

// The Hot-Keys window's list as the player edits it: rows 1..Count() of the hot-key table, a cursor
// row (Count() + 1 is the empty row after the last binding), a selection, the first visible row, and
// the window's own row clipboard. The table and the cursor row outlive the window; the clipboard, the
// anchor and the drag row start afresh with every opening.
class HotKeyList {
public:
    static constexpr int32_t VisibleRows = 20;

    HotKeyList(std::vector<HotKeyBinding>& table, int32_t& cursorRow);

    int32_t Count() const { return static_cast<int32_t>(m_table.size()); }
    const HotKeyBinding& Row(int32_t row) const { return m_table[static_cast<size_t>(row - 1)]; }
    bool IsSelected(int32_t row) const { return row >= 1 && row <= Count() && Row(row).Selected; }
    int32_t CursorRow() const { return m_cursorRow; }
    int32_t TopRow() const { return m_topRow; }
    // The scroll bar's range is 1..ScrollMaximum().
    int32_t ScrollMaximum() const { return std::max(1, Count()); }
    void SetTopRow(int32_t row);
    int32_t DragRow() const { return m_dragRow; }
    int32_t ClipboardCount() const { return static_cast<int32_t>(m_clipboard.size()); }

    // A press on a row (a mouse button, or Space and Enter at the cursor row). The right button
    // counts as Ctrl: it toggles the row. Shift selects from the anchor and never deselects.
    void Press(int32_t row, bool shift, bool ctrl);
    // A press that inserts a pending binding at `row` selects nothing, but it is the row a drag
    // starts from.
    void PressToInsert(int32_t row) { m_dragRow = row; }
    // The cursor keys and paging leave the selection as it is; the list follows the cursor.
    void CursorUp();
    void CursorDown();
    void PageUp();
    void PageDown();

    // The bindings the three edit boxes hold, inserted as `row`; past the last binding it is appended.
    // The cursor row stays as it is. A list that already holds MaxHotKeyBindings (as many as the
    // hot-keys file can name) takes no more: false, and nothing changes.
    bool Insert(int32_t row, HotKeyBinding binding);
    // Copy and Cut keep the selected rows in the row clipboard and return them as text, one line
    // each ("Ctrl " key, path and description, three blanks apart); nothing selected gives "".
    std::string Copy();
    std::string Cut();
    // Inserts the row clipboard at the cursor row, selected; every other row ends unselected. Rows that
    // would take the list past MaxHotKeyBindings are refused as a whole: false, and nothing changes.
    bool Paste();
    void Delete();
    void SelectAll();
    // A drag may start from the pressed row when it is a selected binding.
    bool CanDrag() const { return m_dragRow >= 1 && m_dragRow <= Count() && Row(m_dragRow).Selected; }
    // Moves the selected rows as one block to the drop row, less the moved rows above it; returns the
    // clipboard text of the cut.
    std::string Drop(int32_t dropRow);

private:
    HotKeyBinding& At(int32_t row) { return m_table[static_cast<size_t>(row - 1)]; }
    std::string CopyRows(bool cut);
    void MoveCursor(int32_t row);
    void FollowCursor();

    std::vector<HotKeyBinding>& m_table;
    int32_t& m_cursorRow;
    int32_t m_topRow = 1;
    int32_t m_anchor = 0;
    int32_t m_dragRow = 0;
    int32_t m_cutRowsAbove = 0;
    std::vector<HotKeyBinding> m_clipboard;
};

// Why the hot-keys file cannot keep an Auto-Bet file path as typed, for the player; empty when it can.
// A path it would cut or change works until the next start and then names no file.
std::string HotKeyPathRefusal(const std::string& path);

// The hot-keys file's bytes for a table: the header, then one record per binding.
std::vector<uint8_t> HotKeyFileBytes(const std::vector<HotKeyBinding>& table);
// Writes "HotKeys.dta" in the data folder as a new file that replaces the old one; a damaged file that
// start-up read is first kept under its DamagedFileAside name. A failure is told with the file error
// and the old file is kept; the table in memory stays as it is.
bool SaveHotKeys(Game& game);
// The Hot-Keys printout, after "Confirm ready to print?"; a printout that cannot be made is told.
void PrintHotKeys(Game& game);

}  // namespace rv
