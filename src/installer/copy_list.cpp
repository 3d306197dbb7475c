#include "installer/copy_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string>

#include "common/ascii_case.h"
#include "game/program_files.h"

namespace rv::installer {

namespace fs = std::filesystem;

namespace {

bool IsHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// The names never copied: the installer (under its own name and the one it had on the other
// platform), the disc's start file, and the files of a game run in the source folder (its lock, the
// record of an unsaved ending, the list of unfinished saves), which are not the game's files.
bool IsSkippedName(const std::string& name) {
    if (name == "autorun.inf" || name == "rvinstall" || name == "rvinstall.exe")
        return true;
    return std::any_of(ProgramFiles.begin(), ProgramFiles.end(),
                       [&name](const ProgramFile& file) { return file.OfOneRun && name == file.Name; });
}

void ListBundledFolder(const fs::path& source, const fs::path& folder, std::vector<CopyEntry>& entries,
                       std::error_code& error) {
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (IsHidden(it->path())) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        std::error_code ignored;
        if (it->is_regular_file(ignored))
            entries.push_back({fs::relative(it->path(), source), false});
    }
}

}  // namespace

bool IsPlayerFile(std::string_view name) {
    const std::string lower = LowerAscii(name);
    // Saved games, scripts, probability files, logs and their index, recorded rolls, the hot-keys,
    // the working copies, text outputs and printouts saved as PDF.
    static constexpr std::array<const char*, 12> Extensions = {
        ".crp", ".bet", ".prb", ".glg", ".rol", ".dta", ".ref", ".tmp", ".rll", ".xx~", ".txt", ".pdf"};
    const std::string extension = fs::path(lower).extension().string();
    return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

std::vector<CopyEntry> GameFilesToCopy(const fs::path& source, std::error_code& error) {
    std::vector<CopyEntry> entries;
    error.clear();
    std::vector<fs::path> bundled;
    for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsHidden(it->path()))
            continue;
        std::error_code ignored;
        if (it->is_directory(ignored)) {
            if (std::find_if(BundledFolderNames.begin(), BundledFolderNames.end(),
                             [&name](const char* folder) { return name == folder; }) !=
                BundledFolderNames.end())
                bundled.push_back(it->path());
            continue;
        }
        if (it->is_regular_file(ignored) && !IsSkippedName(name))
            entries.push_back({name, IsPlayerFile(name)});
    }
    for (const fs::path& folder : bundled)
        if (!error)
            ListBundledFolder(source, folder, entries, error);
    if (error)
        return {};
    std::sort(entries.begin(), entries.end(),
              [](const CopyEntry& a, const CopyEntry& b) { return a.Relative < b.Relative; });
    return entries;
}

namespace {

// The error of the last failed system call.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Copies the bytes of one open file into another. Each failure keeps the system's own reason: a full
// disk is told as a full disk, not as a failed write of no known cause.
std::error_code CopyBytes(int from, int to) {
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t read = ::read(from, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return LastError();
        if (read == 0)
            return {};
        for (ssize_t done = 0; done < read;) {
            const ssize_t written = ::write(to, buffer.data() + done, static_cast<size_t>(read - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return LastError();
            // A write that takes nothing has found no room.
            if (written == 0)
                return std::make_error_code(std::errc::no_space_on_device);
            done += written;
        }
    }
}

// Copies one file, with its permission bits, through a temporary name beside the target, and renames
// it over the old one once its bytes are on the disk.
std::error_code ReplaceFile(const fs::path& from, const fs::path& to) {
    fs::path temporary = to;
    temporary += ".rvinstall-part";
    // One left by an installation that was cut short goes first; a new one is made for this copy.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return LastError();
    std::error_code error;
    struct stat info {};
    if (::fstat(source, &info) != 0) {
        error = LastError();
        ::close(source);
        return error;
    }
    const mode_t mode = info.st_mode & 07777;
    const int target = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (target < 0) {
        error = LastError();
        ::close(source);
        return error;
    }
    error = CopyBytes(source, target);
    ::close(source);
    // The bits of the source (the programs' execute bits), not those a new file gets.
    if (!error && ::fchmod(target, mode) != 0)
        error = LastError();
    if (!error && ::fsync(target) != 0)
        error = LastError();
    if (::close(target) != 0 && !error)
        error = LastError();
    if (!error)
        fs::rename(temporary, to, error);
    if (error)
        fs::remove(temporary, ignored);
    return error;
}

}  // namespace

CopyOutcome CopyGameFiles(const fs::path& source, const fs::path& target,
                          const std::function<void(int, int)>& progress) {
    CopyOutcome outcome;
    // The player is told which file or folder failed and the system's reason.
    const auto fail = [&outcome](const std::error_code& error, std::string_view label, const fs::path& path) {
        outcome.Error = ErrorFromCode(error);
        // A full disk is told as such, whichever call found it full.
        const std::string cause =
            outcome.Error->Number == DiskFullErrorNumber ? "The disk is full" : SystemErrorText(error);
        outcome.Problem = ProblemText(label, path.string(), cause + ".");
        return outcome;
    };
    // A target that is empty or relative would put the game wherever the installer was started
    // from; only a folder named from the root is copied to.
    if (!target.is_absolute())
        return fail(std::make_error_code(std::errc::invalid_argument), "Folder", target);
    std::error_code error;
    const std::vector<CopyEntry> entries = GameFilesToCopy(source, error);
    if (error)
        return fail(error, "Folder", source);
    const int total = static_cast<int>(entries.size());
    int done = 0;
    for (const CopyEntry& entry : entries) {
        const fs::path from = source / entry.Relative;
        const fs::path to = target / entry.Relative;
        if (entry.Relative.has_parent_path() && !fs::create_directories(to.parent_path(), error) && error)
            return fail(error, "Folder", to.parent_path());
        std::error_code ignored;
        const bool exists = fs::exists(to, ignored);
        if (exists && entry.PlayerFile) {
            ++outcome.Kept;
        } else if (exists && fs::equivalent(from, to, ignored)) {
            // Installing into the folder it runs from: the file is already in place.
        } else {
            error = ReplaceFile(from, to);
            if (error)
                return fail(error, "File", to);
            ++outcome.Copied;
        }
        ++done;
        if (progress)
            progress(done, total);
    }
    return outcome;
}

}  // namespace rv::installer
