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
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& target);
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

}  // namespace rv
