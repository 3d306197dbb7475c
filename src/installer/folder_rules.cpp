#include "installer/folder_rules.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace rv::installer {

namespace fs = std::filesystem;

std::string SourceFolderOf(const fs::path& executable) {
    std::string folder = executable.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string DefaultInstallFolder(const std::string& home) {
    std::string folder = home;
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    // Without a home of the user's own there is nothing to propose: the player chooses.
    if (folder.empty())
        return {};
    return folder + "/Rolvenna";
}

namespace {

FolderAcceptance Refused(std::errc code, std::string_view folder, std::string_view cause) {
    FolderAcceptance refused;
    refused.Result = FolderCheck::FolderError;
    refused.Error = ErrorFromCode(std::make_error_code(code));
    refused.Problem = ProblemText("Folder", folder, cause);
    return refused;
}

// Why a folder could not be made in a way the player can act on: which folder above it is
// missing or is a file, or the system's own words.
std::string CreationCause(const fs::path& folder, const std::error_code& error) {
    const fs::path parent = folder.parent_path();
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        // The nearest level above that is there tells which it is.
        fs::path above = parent;
        std::error_code ignored;
        while (!above.empty() && above != above.root_path() && !fs::exists(above, ignored))
            above = above.parent_path();
        const fs::file_status status = fs::status(above, ignored);
        if (fs::exists(status) && !fs::is_directory(status))
            return above.string() + " is a file, not a folder.";
        return parent.string() + " does not exist (only the last level of a folder is created).";
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return SystemErrorText(error) + ": no right to write in " + parent.string() + ".";
    return SystemErrorText(error) + ".";
}

// The folders of the system and of all users: the top level of the file system and the shared
// folders below "/usr", "/usr/local" and "/var".
constexpr std::string_view SystemFolders[] = {
    "/",
    "/bin",
    "/boot",
    "/dev",
    "/etc",
    "/home",
    "/lib",
    "/lib32",
    "/lib64",
    "/libx32",
    "/lost+found",
    "/media",
    "/mnt",
    "/opt",
    "/proc",
    "/run",
    "/sbin",
    "/srv",
    "/sys",
    "/tmp",
    "/usr",
    "/usr/bin",
    "/usr/games",
    "/usr/include",
    "/usr/lib",
    "/usr/lib32",
    "/usr/lib64",
    "/usr/libexec",
    "/usr/libx32",
    "/usr/sbin",
    "/usr/share",
    "/usr/src",
    "/usr/local",
    "/usr/local/bin",
    "/usr/local/etc",
    "/usr/local/games",
    "/usr/local/include",
    "/usr/local/lib",
    "/usr/local/sbin",
    "/usr/local/share",
    "/usr/local/src",
    "/var",
    "/var/cache",
    "/var/lib",
    "/var/local",
    "/var/opt",
    "/var/tmp",
};

// A folder without "." and "..", links and a trailing "/": as written and with its links followed
// (the missing part of a folder that does not exist yet stays as written).
std::array<std::string, 2> FolderForms(const std::string& folder) {
    const auto tidy = [](const fs::path& path) {
        std::string text = path.lexically_normal().string();
        while (text.size() > 1 && text.back() == '/')
            text.pop_back();
        return text;
    };
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(folder, error);
    return {tidy(folder), tidy(error ? fs::path(folder) : resolved)};
}

}  // namespace

std::string NotAProgramFolderCause(const std::string& folder, const std::string& home) {
    const std::array<std::string, 2> forms = FolderForms(folder);
    const auto isOneOf = [&forms](const std::array<std::string, 2>& others) {
        return std::find_first_of(forms.begin(), forms.end(), others.begin(), others.end()) != forms.end();
    };
    // A word joiner keeps "~/Rolvenna" on one line where the message box wraps the text.
    const std::string example = home.empty() ? "." : ", such as ~/\u2060Rolvenna.";
    if (!home.empty() && FolderForms(home)[0] != "/" && isOneOf(FolderForms(home)))
        return "It is the home folder itself, not a folder of the game's own. Enter a new folder inside "
               "it" +
               example;
    for (const std::string_view system : SystemFolders) {
        if (forms[0] == system || forms[1] == system)
            return "It is a folder of the system, not a folder of the game's own. Enter a new folder for "
                   "the game" +
                   example;
    }
    return {};
}

FolderAcceptance AcceptInstallFolder(std::string_view typed, const std::string& home) {
    const std::string trimmed = TrimBlanks(typed);
    std::string folder = trimmed;
    if (folder.empty())
        return {};
    if (folder == "~" || folder.starts_with("~/")) {
        if (home.empty())
            return Refused(std::errc::no_such_file_or_directory, trimmed,
                           "There is no home folder for \"~\" to stand for.");
        folder = home + folder.substr(1);
    }
    // A line break cannot be written into the shortcuts that point at the folder.
    if (folder.find_first_of("\r\n") != std::string::npos)
        return Refused(std::errc::invalid_argument, trimmed, "A folder name cannot hold a line break.");
    // A relative text would land wherever the installer was started from, a place the player
    // does not see: it is refused rather than guessed.
    if (folder.front() != '/')
        return Refused(std::errc::invalid_argument, trimmed,
                       "The name is not a whole path. Start it with \"/\", or with \"~/\" for the home "
                       "folder.");
    if (folder.back() != '/')
        folder += '/';
    // Checked before anything is created or copied: a stray key in the folder list must not
    // scatter the game over the root or a system folder.
    if (const std::string cause = NotAProgramFolderCause(folder, home); !cause.empty())
        return Refused(std::errc::permission_denied, trimmed, cause);

    FolderAcceptance accepted;
    accepted.Result = FolderCheck::Accepted;
    accepted.InstallFolder = folder;
    const fs::path path = fs::path(folder).parent_path();
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status))
        return accepted;
    if (fs::exists(status))
        return Refused(std::errc::not_a_directory, path.string(), "It is a file, not a folder.");
    // One level only: create_directory fails when the parent is missing.
    if (!fs::create_directory(path, error)) {
        if (!error)
            error = std::make_error_code(std::errc::file_exists);
        FolderAcceptance refused;
        refused.Result = FolderCheck::FolderError;
        refused.Error = ErrorFromCode(error);
        refused.Problem = ProblemText("Folder", path.string(), CreationCause(path, error));
        return refused;
    }
    accepted.Created = true;
    return accepted;
}

std::string StartingFolder(std::string_view typed, const std::string& home) {
    std::string folder = TrimBlanks(typed);
    if ((folder == "~" || folder.starts_with("~/")) && !home.empty())
        folder = home + folder.substr(1);
    std::error_code ignored;
    if (!folder.empty() && folder.front() == '/') {
        for (fs::path path = fs::path(folder).lexically_normal();; path = path.parent_path()) {
            std::string text = path.string();
            while (text.size() > 1 && text.back() == '/')
                text.pop_back();
            // The root is where the list starts anyway: the home folder is the better place.
            if (text == "/")
                break;
            if (fs::is_directory(text, ignored))
                return text;
            if (path == path.parent_path())
                break;
        }
    }
    if (!home.empty() && fs::is_directory(home, ignored))
        return home;
    return "/";
}

}  // namespace rv::installer
