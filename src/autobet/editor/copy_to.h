#pragma once

#include <string_view>

namespace rv {

class Dialogs;

// The captions and patterns the Copy To commands show the file picker with; the picker's
// registered operations of these captions write the selected lines.
inline constexpr std::string_view CopyToAutoBetFileCaption = "Copy To Auto-Bet File";
inline constexpr std::string_view CopyToAutoBetFilePattern = "*.log;*.bet";
inline constexpr std::string_view CopyToTextFileCaption = "Copy To Text File";
inline constexpr std::string_view CopyToTextFilePattern = "*.txt";
// Paste From: the picker inserts the chosen Auto-Bet file at the insertion mark, selected.
inline constexpr std::string_view PasteFromAutoBetFileCaption = "Paste From Auto-Bet File";
inline constexpr std::string_view PasteFromAutoBetFilePattern = "*.bet";

// Copy To Auto-Bet File: the picker writes an Auto-Bet file of the selected lines, in script
// order, with their number as its line count. The script keeps its own file name and its unsaved
// mark. True when a file was written, false when the picker was closed.
bool CopyToAutoBetFile(Dialogs& dialogs);

// Copy To Text File: the picker writes the selected lines' display texts, one line each.
bool CopyToTextFile(Dialogs& dialogs);

}  // namespace rv
