#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "installer/installer_error.h"
#include "installer/installer_texts.h"

namespace rv::installer {

// The file name of the desktop entry, on the desktop and in the programs menu.
inline constexpr const char* DesktopEntryFileName = "rolvenna.desktop";
// The program's icon in the game folder.
inline constexpr const char* IconFileName = "rolvenna.png";

// The home folder to work with: HOME when it names an existing folder, else the home of the
// user's account; empty when neither does. The root folder is no home of the user's own.
std::string UsableHome(const std::string& variable, const std::string& accountHome);

// The folders the shortcuts are written to, from the user's environment.
struct XdgEnvironment {
    std::string Home;        // UsableHome of HOME and the account's home
    std::string ConfigHome;  // XDG_CONFIG_HOME; empty: ~/.config
    std::string DataHome;    // XDG_DATA_HOME; empty: ~/.local/share
    static XdgEnvironment FromProcess();
};

// The desktop folder: XDG_DESKTOP_DIR of the user's folder settings (user-dirs.dirs in the
// configuration folder, read as the freedesktop lookup reads it: the last setting counts, and its
// value is "$HOME/..." or an absolute path), else ~/Desktop. Empty when there is no home folder.
std::filesystem::path DesktopFolder(const XdgEnvironment& environment);
// The programs menu: the "applications" folder of the user's data folder.
std::filesystem::path ApplicationsFolder(const XdgEnvironment& environment);

// One argument of an Exec line: always in double quotes, with ", `, $ and \ escaped by a
// backslash and % doubled, so a path with blanks or any other character starts as it is.
std::string QuoteExecArgument(std::string_view argument);
// A value of the string type in a desktop entry: backslashes doubled, blanks at the start kept.
std::string EscapeDesktopString(std::string_view value);

// The desktop entry that starts the game in `installFolder` (ending in "/"); none when the folder
// is not an absolute path or holds a character a desktop entry cannot carry (a line break).
std::optional<std::string> DesktopEntryText(const std::string& installFolder);

enum class ShortcutResult { Made, Failed, Raised };

struct ShortcutOutcome {
    ShortcutResult Result = ShortcutResult::Failed;
    std::filesystem::path Written;
    InstallerError Error;  // when raised
    // When failed: where the shortcut was to go and why it is not there, for the player.
    std::string Problem;
};

// Writes the shortcut of one kind. A desktop folder that does not exist, a file that cannot be
// written, or a folder the entry cannot name is a failure, and leaves a shortcut already there as
// it was; no home folder at all raises the error the caller reports.
ShortcutOutcome CreateShortcut(ShortcutKind kind, const std::string& installFolder,
                               const XdgEnvironment& environment);

}  // namespace rv::installer
