#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "common/file_descriptor.h"

namespace rv {

// A file replaced in one step. The bytes go to a new temporary file beside the target; Commit makes
// them reach the disk and only then renames the temporary file over the target and flushes the
// folder, so a failure, a crash or a power cut at any moment leaves the old file or the whole new
// one. A writer dropped without Commit removes its temporary file. Failures throw TrappedError:
// PathFileAccess when the files cannot be made or renamed, DiskFull when the bytes cannot be written.
class AtomicFileWriter {
public:
    enum class Temporary {
        // "<target>.rv-tmp", the name every save of the target uses: one left behind by a save cut
        // short is removed first.
        Shared,
        // A name no other writer uses, for a file that copies of the program replace side by side,
        // each under the file's lock. It never ends like the target, so it is not taken for one.
        OwnName,
    };

    AtomicFileWriter(const std::filesystem::path& target, Temporary temporary);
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
