// Fuzz target of the installer's reader of the user's folder settings, "user-dirs.dirs", which tells
// where the desktop shortcut goes (DesktopFolder).
//
// An input: byte 0 the options (bit 0: the file starts with a desktop line written as the folder
// settings' own tool writes it; bit 1: that line names the folder below "$HOME"; bit 2: the settings
// lie in XDG_CONFIG_HOME rather than ~/.config; bit 3: the file ends with a second desktop line, naming
// the folder below "/later"), byte 1 the length of that line's folder, then the folder, then the rest
// of the file.
//
// Properties checked:
//  - Reading never crashes, whatever the file holds.
//  - The desktop is always an absolute path: the folder a desktop line names, else ~/Desktop.
//  - A desktop line written with its folder quoted and escaped (", `, $ and \ after a backslash, the
//    home folder as "$HOME") is read back as that folder, unless a later line names the desktop: the
//    last desktop line of the file counts.

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "installer/desktop_entry.h"

using namespace rv;
using namespace rv::installer;

namespace {

// The value as the folder settings' tool quotes it.
std::string Escaped(const std::string& folder) {
    std::string escaped;
    for (const char c : folder) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const uint8_t options = data[0];
    const bool written = (options & 1) != 0;
    const bool belowHome = (options & 2) != 0;
    const size_t folderLength = std::min<size_t>(data[1], size - 2);
    // A folder name holds neither a line end nor a zero byte.
    std::string named(reinterpret_cast<const char*>(data + 2), folderLength);
    std::erase_if(named, [](char c) { return c == '\n' || c == '\0'; });
    const std::string rest(reinterpret_cast<const char*>(data + 2 + folderLength), size - 2 - folderLength);

    XdgEnvironment environment;
    environment.Home = (folder / "home").string();
    if (options & 4)
        environment.ConfigHome = (folder / "config").string();
    const std::filesystem::path settingsFolder =
        (options & 4) ? folder / "config" : std::filesystem::path(environment.Home) / ".config";
    std::filesystem::create_directories(settingsFolder);

    std::string file;
    std::string expected;
    if (written) {
        expected = belowHome ? environment.Home + "/" + named : "/" + named;
        file = "XDG_DESKTOP_DIR=\"" + (belowHome ? "$HOME/" + Escaped(named) : Escaped("/" + named)) + "\"\n";
    }
    file += rest;
    // The second line starts a line of its own, whatever the rest ended with.
    const bool second = (options & 8) != 0;
    if (second) {
        expected = "/later/" + named;
        file += "\nXDG_DESKTOP_DIR=\"" + Escaped(expected) + "\"\n";
    }
    folder.Write("user-dirs.dirs", {reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    std::filesystem::rename(folder / "user-dirs.dirs", settingsFolder / "user-dirs.dirs");

    const std::filesystem::path desktop = DesktopFolder(environment);
    RV_FUZZ_CHECK(desktop.is_absolute());
    // The rest may hold a desktop line of its own, which then counts instead of the first one.
    const bool restNamesDesktop = rest.find("XDG_DESKTOP_DIR") != std::string::npos;
    if (second || (written && !restNamesDesktop))
        RV_FUZZ_CHECK(desktop.string() == expected);
    std::filesystem::remove(settingsFolder / "user-dirs.dirs");
    return 0;
}
