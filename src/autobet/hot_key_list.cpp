/*
 * Edits a table of hot-key bindings as a list with a cursor, a selection and a clipboard, and
 * checks, saves and prints such a table. Rows count from 1, and the cursor may also stand on the
 * empty row after the last binding, where new rows are appended. The selection lives in the
 * bindings themselves: Press and SelectAll set it, and copying, cutting and deleting act on it. A
 * drop is a cut followed by a paste, joined by the cursor row and the count of cut rows above the
 * drop.
 */
#include "autobet/hot_key_list.h"

#include <algorithm>
#include <filesystem>

#include "common/cp1252.h"
#include "common/file_names.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "game/print_job.h"
#include "vocab/printout.h"

namespace rv {
HotKeyList::HotKeyList(std::vector<HotKeyBinding>& table, int32_t& cursorRow)
    : m_table(table), m_cursorRow(cursorRow) {
    // A cursor out of the bindings (the empty row after them too) starts on row 1.
    if (m_cursorRow <= 0 || m_cursorRow > Count())
        m_cursorRow = 1;
}

// Also called with the unchanged top row after rows are removed, to pull it back into the shorter
// list. std::clamp needs ScrollMaximum() to be at least 1.
void HotKeyList::SetTopRow(int32_t row) {
    m_topRow = std::clamp(row, 1, ScrollMaximum());
}

// Only the upper end is capped, at the empty row; CursorUp, PageUp and Drop keep their row at 1 or
// above themselves.
void HotKeyList::MoveCursor(int32_t row) {
    m_cursorRow = std::min(row, Count() + 1);
}

void HotKeyList::Press(int32_t row, bool shift, bool ctrl) {
    m_dragRow = row;
    // An anchor of 0 means no row was pressed yet; the pressed row then serves as its own anchor.
    if (m_anchor == 0)
        m_anchor = row;
    if (shift && !ctrl) {
        for (int32_t i = 1; i <= Count(); ++i) {
            // Adds the rows from the anchor to the pressed row without clearing others and leaves
            // the anchor row as it is: anchor 2 and row 5 select 3, 4 and 5, anchor 4 and row 1
            // select 1, 2 and 3.
            if ((m_anchor < i && i <= row) || (row <= i && i < m_anchor))
                At(i).Selected = true;
        }
    } else if (row > Count()) {
        // On the empty row there is no binding to select; Ctrl alone keeps the selection, any
        // other press that gets here clears it.
        if (!ctrl || shift)
            for (HotKeyBinding& binding : m_table)
                binding.Selected = false;
    } else if (ctrl && !shift) {
        At(row).Selected = !At(row).Selected;
    } else {
        for (HotKeyBinding& binding : m_table)
            binding.Selected = false;
        At(row).Selected = true;
    }
    MoveCursor(row);
    m_anchor = row;
}

// After a cursor key the list follows the cursor: up to it, or down until it lies just below the
// visible rows.
void HotKeyList::FollowCursor() {
    if (m_cursorRow < m_topRow)
        SetTopRow(m_cursorRow);
    else if (m_cursorRow - m_topRow > VisibleRows)
        SetTopRow(m_cursorRow - VisibleRows);
}

void HotKeyList::CursorUp() {
    if (m_cursorRow > 1)
        MoveCursor(m_cursorRow - 1);
    FollowCursor();
}

void HotKeyList::CursorDown() {
    if (m_cursorRow <= Count())
        MoveCursor(m_cursorRow + 1);
    FollowCursor();
}

void HotKeyList::PageUp() {
    MoveCursor(m_cursorRow <= VisibleRows ? 1 : m_cursorRow - VisibleRows);
    FollowCursor();
}

void HotKeyList::PageDown() {
    // The last page step lands on the empty row, Count() + 1, instead of passing it.
    MoveCursor(m_cursorRow > Count() + 1 - VisibleRows ? Count() + 1 : m_cursorRow + VisibleRows);
    FollowCursor();
}

// Returns false and leaves the table alone when it is full. A row out of range is moved to the
// nearest end, and the new binding always arrives unselected.
bool HotKeyList::Insert(int32_t row, HotKeyBinding binding) {
    if (Count() >= MaxHotKeyBindings)
        return false;
    binding.Selected = false;
    const int32_t at = std::clamp(row, 1, Count() + 1);
    m_table.insert(m_table.begin() + (at - 1), std::move(binding));
    return true;
}

// Fills the clipboard with the selected rows in table order and returns them as text, one line
// each. With nothing selected the clipboard ends up empty and the text too.
std::string HotKeyList::CopyRows(bool cut) {
    m_clipboard.clear();
    if (cut)
        m_cutRowsAbove = 0;
    std::string text;
    std::vector<HotKeyBinding> kept;
    for (int32_t j = 1; j <= Count(); ++j) {
        const HotKeyBinding& binding = Row(j);
        if (!binding.Selected) {
            kept.push_back(binding);
            continue;
        }
        m_clipboard.push_back({binding.Key, binding.AutoBetPath, binding.Description, false});
        text += "Ctrl " + binding.Key + "   " + binding.AutoBetPath + "   " + binding.Description + "\r\n";
        // Counts the cut rows above the drag row, since each of them moves the drop point up by
        // one.
        if (cut && j < m_dragRow)
            ++m_cutRowsAbove;
    }
    if (cut) {
        m_table = std::move(kept);
        if (m_cursorRow > Count())
            m_cursorRow = Count() + 1;
        SetTopRow(m_topRow);
    }
    return text;
}

std::string HotKeyList::Copy() {
    return CopyRows(false);
}

std::string HotKeyList::Cut() {
    return CopyRows(true);
}

// Pastes all the clipboard's rows or, when they would not fit, none. They go in before the cursor
// row, and the cursor's number stays, so it then stands on the first of them.
bool HotKeyList::Paste() {
    if (ClipboardCount() > MaxHotKeyBindings - Count())
        return false;
    for (HotKeyBinding& binding : m_table)
        binding.Selected = false;
    const int32_t at = std::clamp(m_cursorRow, 1, Count() + 1);
    // The rows are marked in a copy, so the clipboard keeps them unselected for another paste.
    std::vector<HotKeyBinding> rows = m_clipboard;
    for (HotKeyBinding& binding : rows)
        binding.Selected = true;
    m_table.insert(m_table.begin() + (at - 1), rows.begin(), rows.end());
    return true;
}

void HotKeyList::Delete() {
    std::erase_if(m_table, [](const HotKeyBinding& binding) { return binding.Selected; });
    SetTopRow(m_topRow);
    if (m_cursorRow > Count() + 1)
        m_cursorRow = Count() + 1;
}

void HotKeyList::SelectAll() {
    for (HotKeyBinding& binding : m_table)
        binding.Selected = true;
}

// Moves the selected rows to just before dropRow. With rows A to E, B and C selected and a drop on
// row 5, two rows are cut above it, the cursor goes to 3 in A D E, and the paste gives A D B C E.
// The paste has room because the cut has just freed as many rows.
std::string HotKeyList::Drop(int32_t dropRow) {
    m_dragRow = dropRow;
    std::string text = Cut();
    MoveCursor(std::max(1, dropRow - m_cutRowsAbove));
    m_anchor = m_cursorRow;
    Paste();
    return text;
}

// Returns the message to show, or an empty string when the path can be kept. For a path of blanks
// alone, npos + 1 wraps to 0 and the kept part is empty.
std::string HotKeyPathRefusal(const std::string& path) {
    // Blanks after the path are the field's own padding.
    const std::string kept = path.substr(0, path.find_last_not_of(' ') + 1);
    const std::string why = "\r\rThe Hot-Key would work only until the program is next started.  ";
    if (const std::string outside = FirstCharacterOutsideCp1252(kept); !outside.empty())
        return "This Auto-Bet file's path holds the character \"" + outside +
               "\", which the Hot-Keys file cannot keep:\r" + path +
               "\r\rThe Hot-Keys file keeps only the characters of the Western European character set." +
               why + "Rename the file or its folders without that character and select it again.";
    // Comes after the character check, so the length can be counted in Windows-1252, where an é is
    // one byte and not the two of UTF-8.
    if (!FitsCp1252Field(kept, HotKeyFieldWidth))
        return "This Auto-Bet file's path has " + std::to_string(Utf8ToCp1252(kept).size()) +
               " characters:\r" + path + "\r\rThe Hot-Keys file keeps at most " +
               std::to_string(HotKeyFieldWidth) + " characters of a path." + why +
               "Move the file to a folder with a shorter path, or give it a shorter name, and select it "
               "again.";
    return {};
}

std::vector<uint8_t> HotKeyFileBytes(const std::vector<HotKeyBinding>& table) {
    RecordWriter writer;
    writer.FixedText("", 1);
    // The heading record has the same three field widths as a binding: title in the path's place,
    // count in the description's.
    writer.FixedText("Rolvenna Hot-Key File", HotKeyFieldWidth);
    writer.FixedText(" " + std::to_string(table.size()), HotKeyFieldWidth);
    writer.FinishRecord();
    for (const HotKeyBinding& binding : table) {
        writer.FixedText(binding.Key, 1);
        writer.FixedText(binding.AutoBetPath, HotKeyFieldWidth);
        writer.FixedText(binding.Description, HotKeyFieldWidth);
        writer.FinishRecord();
    }
    return writer.Data();
}

bool SaveHotKeys(Game& game) {
    try {
        // Has to come before the write, which puts the new table under the hot-key file's name.
        KeepDamagedHotKeyFileAside(game.Session.HotKeys, game.Paths);
        WriteFileAtomically(game.Paths.WriteGuard, game.Paths.DataFolder / std::string(HotKeyFileName),
                            HotKeyFileBytes(game.Session.HotKeys.HotKeyTable));
        return true;
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form Hot-Keys Unload");
        return false;
    }
}

void PrintHotKeys(Game& game) {
    if (!ConfirmReadyToPrint(game))
        return;
    Printer& printer = game.Ports.Printer;
    PrintJob job(game, "Hot-Keys", HotKeysHelpId);
    if (!job.Begun())
        return;
    PrintCursor cursor(printer);
    cursor.SetFontSize(10);
    cursor.PrintLine();
    cursor.PrintLine("Rolvenna Hot-Keys    " + PrintoutDateTimeText(game.Ports.Clock.LocalTime()));
    cursor.PrintLine();
    // Measured once with a wide letter, so that the paths line up whatever the width of each key.
    const double fileColumn = cursor.WholeTextWidth("Ctrl W    ");
    for (const HotKeyBinding& binding : game.Session.HotKeys.HotKeyTable) {
        cursor.Print("Ctrl " + binding.Key + "    ");
        cursor.MoveToX(fileColumn);
        // A long path and description go on over further lines below the path's column.
        cursor.PrintWrappedLine(TrimBlanks(binding.AutoBetPath) + "  -  " + TrimBlanks(binding.Description),
                                fileColumn);
    }
    job.Finish();
}

}  // namespace rv
