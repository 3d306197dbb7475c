#include "installer/desktop_entry.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace rv::installer {

namespace fs = std::filesystem;

namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The home folder of the account the installer runs as, from the user database.
std::string AccountHome() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !entry.pw_dir)
        return {};
    return entry.pw_dir;
}

fs::path ConfigHomeOf(const XdgEnvironment& environment) {
    if (!environment.ConfigHome.empty() && environment.ConfigHome.front() == '/')
        return environment.ConfigHome;
    return fs::path(environment.Home) / ".config";
}

// The desktop line of user-dirs.dirs: XDG_DESKTOP_DIR="$HOME/Desktop", where "$HOME" may start the
// value and a backslash escapes the next character.
std::optional<fs::path> DesktopFromUserDirs(const XdgEnvironment& environment) {
    std::ifstream file(ConfigHomeOf(environment) / "user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        const std::string key = "XDG_DESKTOP_DIR=\"";
        if (!line.starts_with(key))
            continue;
        const auto end = line.rfind('"');
        if (end < key.size())
            continue;
        std::string raw = line.substr(key.size(), end - key.size());
        std::string value;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size())
                ++i;
            value += raw[i];
        }
        if (value.starts_with("$HOME"))
            value = environment.Home + value.substr(5);
        if (!value.empty() && value.front() == '/')
            return fs::path(value);
    }
    return std::nullopt;
}

}  // namespace

std::string UsableHome(const std::string& variable, const std::string& accountHome) {
    for (const std::string& candidate : {variable, accountHome}) {
        std::error_code error;
        if (!candidate.empty() && candidate.front() == '/' &&
            candidate.find_first_not_of('/') != std::string::npos && fs::is_directory(candidate, error))
            return candidate;
    }
    return {};
}

XdgEnvironment XdgEnvironment::FromProcess() {
    return {UsableHome(EnvironmentValue("HOME"), AccountHome()), EnvironmentValue("XDG_CONFIG_HOME"),
            EnvironmentValue("XDG_DATA_HOME")};
}

fs::path DesktopFolder(const XdgEnvironment& environment) {
    if (environment.Home.empty())
        return {};
    if (auto configured = DesktopFromUserDirs(environment))
        return *configured;
    return fs::path(environment.Home) / "Desktop";
}

fs::path ApplicationsFolder(const XdgEnvironment& environment) {
    if (!environment.DataHome.empty() && environment.DataHome.front() == '/')
        return fs::path(environment.DataHome) / "applications";
    if (environment.Home.empty())
        return {};
    return fs::path(environment.Home) / ".local" / "share" / "applications";
}

std::string QuoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

std::string EscapeDesktopString(std::string_view value) {
    std::string escaped;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == ' ' && i == 0)
            escaped += "\\s";
        else
            escaped += c;
    }
    return escaped;
}

std::optional<std::string> DesktopEntryText(const std::string& installFolder) {
    // A folder that is empty or relative would give an entry whose program, working folder and
    // icon depend on where the launcher happens to start it.
    if (installFolder.empty() || installFolder.front() != '/' ||
        installFolder.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    const std::string program = installFolder + ProgramFileName;
    // The Exec value is a string too: the backslashes of its quoting are escaped once more.
    return std::string("[Desktop Entry]\n") + "Type=Application\n" + "Name=" + ShortcutName + "\n" +
           "Comment=Craps table simulator\n" + "Exec=" + EscapeDesktopString(QuoteExecArgument(program)) +
           "\n" + "Path=" + EscapeDesktopString(installFolder) + "\n" +
           "Icon=" + EscapeDesktopString(installFolder + IconFileName) + "\n" + "Terminal=false\n" +
           "Categories=Game;\n";
}

ShortcutOutcome CreateShortcut(ShortcutKind kind, const std::string& installFolder,
                               const XdgEnvironment& environment) {
    ShortcutOutcome outcome;
    if (environment.Home.empty()) {
        outcome.Result = ShortcutResult::Raised;
        outcome.Error = {"No home folder is set (HOME)", 76};
        return outcome;
    }
    const std::optional<std::string> text = DesktopEntryText(installFolder);
    if (!text)
        return outcome;

    std::error_code error;
    fs::path folder;
    if (kind == ShortcutKind::Desktop) {
        // The desktop is the user's own; a missing one is not made here.
        folder = DesktopFolder(environment);
        if (!fs::is_directory(folder, error))
            return outcome;
    } else {
        folder = ApplicationsFolder(environment);
        fs::create_directories(folder, error);
        if (error)
            return outcome;
    }

    const fs::path path = folder / DesktopEntryFileName;
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << *text;
        file.close();
        if (!file) {
            fs::remove(temporary, error);
            return outcome;
        }
    }
    // Desktops start only launchers that may be executed.
    fs::permissions(temporary,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    if (!error)
        fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return outcome;
    }
    outcome.Result = ShortcutResult::Made;
    outcome.Written = path;
    return outcome;
}

}  // namespace rv::installer
