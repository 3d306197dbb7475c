#include "installer/desktop_entry.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

// The desktop line of user-dirs.dirs, read as the freedesktop reference lookup reads it: blanks
// may lead the line and surround "="; the value is in double quotes and starts with "$HOME" or
// "/"; a backslash takes the next character as it is; lines of any other form are passed over, and
// of several settings the last one counts.
std::optional<fs::path> DesktopFromUserDirs(const XdgEnvironment& environment) {
    std::ifstream file(ConfigHomeOf(environment) / "user-dirs.dirs");
    std::optional<fs::path> desktop;
    std::string line;
    const auto skipBlanks = [](std::string_view& text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
    };
    while (std::getline(file, line)) {
        std::string_view rest = line;
        skipBlanks(rest);
        constexpr std::string_view Key = "XDG_DESKTOP_DIR";
        if (!rest.starts_with(Key))
            continue;
        rest.remove_prefix(Key.size());
        skipBlanks(rest);
        if (!rest.starts_with('='))
            continue;
        rest.remove_prefix(1);
        skipBlanks(rest);
        if (!rest.starts_with('"'))
            continue;
        rest.remove_prefix(1);
        std::string value;
        if (rest.starts_with("$HOME")) {
            rest.remove_prefix(5);
            value = environment.Home;
        } else if (!rest.starts_with('/')) {
            continue;
        }
        for (size_t i = 0; i < rest.size() && rest[i] != '"'; ++i) {
            if (rest[i] == '\\' && i + 1 < rest.size())
                ++i;
            value += rest[i];
        }
        desktop = fs::path(value);
    }
    return desktop;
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

namespace {

// Writes the whole text to a new file; the system's error when that fails.
std::error_code WriteWholeFile(const fs::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return {errno, std::generic_category()};
    std::error_code error;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        error.assign(errno ? errno : EIO, std::generic_category());
    if (std::fclose(file) != 0 && !error)
        error.assign(errno ? errno : EIO, std::generic_category());
    return error;
}

}  // namespace

ShortcutOutcome CreateShortcut(ShortcutKind kind, const std::string& installFolder,
                               const XdgEnvironment& environment) {
    ShortcutOutcome outcome;
    if (environment.Home.empty()) {
        outcome.Result = ShortcutResult::Raised;
        outcome.Error = {"No home folder is set (HOME)", 76};
        return outcome;
    }
    const auto failed = [&outcome](std::string_view label, const fs::path& where, std::string_view cause) {
        outcome.Problem = ProblemText(label, where.string(), cause);
        return outcome;
    };
    const std::optional<std::string> text = DesktopEntryText(installFolder);
    if (!text)
        return failed("Folder", installFolder, "A shortcut cannot name this game folder.");

    std::error_code error;
    fs::path folder;
    if (kind == ShortcutKind::Desktop) {
        // The desktop is the user's own; a missing one is not made here.
        folder = DesktopFolder(environment);
        const fs::file_status status = fs::status(folder, error);
        if (!fs::exists(status))
            return failed("Desktop folder", folder,
                          "It does not exist (a new account has none until its desktop makes one).");
        if (!fs::is_directory(status))
            return failed("Desktop folder", folder, "It is a file, not a folder.");
    } else {
        folder = ApplicationsFolder(environment);
        if (!fs::create_directories(folder, error) && error)
            return failed("Programs menu folder", folder, SystemErrorText(error) + ".");
    }

    const fs::path path = folder / DesktopEntryFileName;
    fs::path temporary = path;
    temporary += ".part";
    error = WriteWholeFile(temporary, *text);
    // Desktops start only launchers that may be executed.
    if (!error)
        fs::permissions(temporary,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
                        error);
    if (!error)
        fs::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failed("File", path, SystemErrorText(error) + ".");
    }
    outcome.Result = ShortcutResult::Made;
    outcome.Written = path;
    return outcome;
}

}  // namespace rv::installer
