#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/file_descriptor.h"

namespace rv {

// A file replaced in one step. The bytes go to a new temporary file of this writer's own beside the
// target, "<target>.rv-tmp.<process>.<n>", so copies of the program replacing one file at once never
// write into, or remove, each other's; those left by ended processes are removed first. Commit makes
// them reach the disk and only then renames the temporary file over the target and flushes the
// folder, so a failure, a crash or a power cut at any moment leaves the old file or the whole new
// one. A writer dropped without Commit removes its temporary file. Failures throw TrappedError:
// DiskFull when the disk (or the size limit) is full, PathFileAccess for any other failure.
// A target reached through a symbolic link is the file the link names: that file is replaced, beside
// itself, and the link stays. A file that is there keeps its permissions (and owner, where the system
// allows); one without write permission is refused (FolderRefusedError, ReadOnlyFile), and something
// other than a file standing there is NotAFileError.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::span<const uint8_t> bytes);
    // The new file's permission bits, in place of those a new file gets, where the system allows.
    void SetPermissions(mode_t mode);
    void Commit();

    const std::filesystem::path& TemporaryPath() const { return m_temporary; }

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    FileDescriptor m_file;
    bool m_committed = false;
};

// Removes the temporary files that replacements of `target` left when their process ended (a kill in
// the middle of a save); those of running processes stay.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target);
// The same for every file in `folder`: only names of the writer's own pattern go, never a player's file.
void RemoveAbandonedTemporaryFilesIn(const std::filesystem::path& folder);

}  // namespace rv
