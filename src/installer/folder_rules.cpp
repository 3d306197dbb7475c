#include "installer/folder_rules.h"

#include <cerrno>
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

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

namespace {

FolderAcceptance FolderErrorOf(std::errc code) {
    FolderAcceptance refused;
    refused.Result = FolderCheck::FolderError;
    refused.Error = ErrorFromCode(std::make_error_code(code));
    return refused;
}

}  // namespace

FolderAcceptance AcceptInstallFolder(std::string_view typed, const std::string& home) {
    std::string folder = TrimBlanks(typed);
    if (folder.empty())
        return {};
    if (folder == "~" || folder.starts_with("~/")) {
        if (home.empty())
            return FolderErrorOf(std::errc::no_such_file_or_directory);
        folder = home + folder.substr(1);
    }
    // A relative text would land wherever the installer was started from; a line break cannot
    // be written into the shortcuts that point at the folder.
    if (folder.front() != '/' || folder.find_first_of("\r\n") != std::string::npos)
        return FolderErrorOf(std::errc::invalid_argument);
    if (folder.back() != '/')
        folder += '/';

    FolderAcceptance accepted;
    accepted.Result = FolderCheck::Accepted;
    accepted.InstallFolder = folder;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(folder).parent_path(), error);
    if (fs::is_directory(status))
        return accepted;
    if (fs::exists(status))
        return FolderErrorOf(std::errc::not_a_directory);
    // One level only: create_directory fails when the parent is missing.
    if (!fs::create_directory(fs::path(folder).parent_path(), error)) {
        FolderAcceptance refused;
        refused.Result = FolderCheck::FolderError;
        refused.Error = ErrorFromCode(error ? error : std::make_error_code(std::errc::file_exists));
        return refused;
    }
    accepted.Created = true;
    return accepted;
}

}  // namespace rv::installer
