#pragma once

#include <array>
#include <string>

#include "installer/installer_error.h"

namespace rv::installer {

// The fixed names of the installer.
inline constexpr const char* ProgramFileName = "rv51c";  // the simulator every shortcut starts
inline constexpr const char* ShortcutName = "Rolvenna";
inline constexpr const char* ApplicationTitle = "Rolvenna";
inline constexpr const char* DefaultFolderName = "Rolvenna";  // in the home folder
inline constexpr const char* VersionText = "version 5.1c";
// The archive a player may have received the game in, named in the fatal error text.
inline constexpr const char* ArchiveName = "rolvenna.tar.gz";

// The five lines of the dialog's panel (`Label5` 0 to 4).
using PanelLines = std::array<std::string, 5>;

PanelLines WelcomeLines();

enum class ShortcutKind { Desktop = 1, ProgramsMenu = 2 };

// The question before a shortcut: "Would you like to add a shortcut" "to your desktop?".
PanelLines ShortcutQuestionLines(ShortcutKind kind);

// The closing text: short when a shortcut was made, else it tells where the simulator is.
PanelLines ClosingLines(int shortcutCount, const std::string& installFolder);

// The system box of the fatal error (lines joined by carriage returns).
std::string FatalErrorText();

// The texts of the installer's own message boxes and of the system boxes of the shortcut step.
inline constexpr const char* CopyErrorText = "File, folder, or device error.\r\rCheck drive and path.\r\r";
inline constexpr const char* MissingFolderText = "Please select or enter a folder name.";
inline constexpr const char* FolderErrorText = "Unable to create the folder entered.\rPlease choose another.";
inline constexpr const char* DriveErrorText = "Drive not ready or not available.";
inline constexpr const char* ShortcutRaisedErrorText =
    "Unfortunately, the attempt to create a shortcut failed.\rHowever, you should be able to create one "
    "yourself.";
// The shortcut that could not be made, then (after a blank line) where it was to go and why.
std::string ShortcutFailedText(ShortcutKind kind, const std::string& problem = {});
// A fixed text of a box followed by the lines that say where and why (none when `problem` is empty).
std::string WithProblem(const std::string& text, const std::string& problem);

// The box of a failed copy, whatever failed: "Error" with the fixed text, then where and why.
struct CopyErrorBox {
    std::string Title;
    std::string Text;
};
CopyErrorBox CopyErrorBoxFor(const std::string& problem);

}  // namespace rv::installer
