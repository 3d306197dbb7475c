#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/file_descriptor.h"

namespace rv {

class FileWriteGuard;

// A file replaced in one step. The bytes go to a new temporary file of this writer's own beside the
// target, "<target>.rv-tmp.<process>.<n>", so copies of the program replacing one file at once never
// write into, or remove, each other's. It is noted on the run's list of temporary files before it is
// made (TemporaryFileList): the start after a kill removes what the list names, and nothing else, as a
// file of that pattern the writer did not make (a copy, a backup) is the player's. Commit makes
// them reach the disk and only then renames the temporary file over the target and flushes the
// folder, so a failure, a crash or a power cut at any moment leaves the old file or the whole new
// one. A writer dropped without Commit removes its temporary file. Failures throw TrappedError:
// DiskFull when the disk (or the size limit) is full, PathFileAccess for any other failure.
// A target reached through a symbolic link is the file the link names: that file is replaced, beside
// itself, and the link stays. A file that is there keeps its permissions (and owner, where the system
// allows); one without write permission is refused (FolderRefusedError, ReadOnlyFile; ReadOnlyDisk
// when its disk is mounted read-only), and something other than a file standing there is NotAFileError.
class AtomicFileWriter {
public:
    // A target the guard refuses is refused before anything is written (FolderRefusedError).
    AtomicFileWriter(const FileWriteGuard& guard, const std::filesystem::path& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::span<const uint8_t> bytes);
    // The new file's permission bits, in place of those a new file gets, where the system allows.
    void SetPermissions(mode_t mode);
    // For a new file that a rename of the caller's own puts in place of `file` later (through its
    // links): refused as a replacement of that file would be, and given its permissions and owner.
    void TakePlaceOf(const std::filesystem::path& file);
    void Commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    FileDescriptor m_file;
    bool m_committed = false;
};

// What a file named on a list of temporary files is, by its name: a temporary file of a process that
// still runs (this one included), one whose process has ended (what a kill left), or no temporary file
// of the writers' pattern.
enum class TemporaryFileState { NotATemporaryFile, OfARunningProcess, Abandoned };
TemporaryFileState StateOfTemporaryFile(const std::filesystem::path& path);

// The file a replacement of `path` replaces: the file its symbolic links name, through every link in
// turn (`path` itself when it is no link).
std::filesystem::path FileNamedThroughLinks(std::filesystem::path path);
// Throws what a replacement of `path` would throw for the file standing there (NotAFileError, or
// FolderRefusedError for a read-only file or disk), so that the player is told before he is asked.
void RefuseReplacing(const std::filesystem::path& path);

}  // namespace rv
