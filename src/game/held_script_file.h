#pragma once

#include <string>

#include "common/file_descriptor.h"
#include "common/file_hold.h"

namespace rv {

class FileWriteGuard;

// The Auto-Bet file the script was opened from or last saved to, held (FileHold) through a descriptor
// kept open while it is the script's file: another running copy that opens it runs and shows the
// script, but cannot save over it (its guard refuses the file), so that two copies editing one script
// never take each other's lines away unseen. The file itself is only read and replaced whole by a
// save, never written through this descriptor.
class HeldScriptFile {
public:
    HeldScriptFile() = default;
    ~HeldScriptFile() { Release(); }
    HeldScriptFile(const HeldScriptFile&) = delete;
    HeldScriptFile& operator=(const HeldScriptFile&) = delete;

    // Holds the file at `path`, the script's file now, letting go of the one held before unless it is
    // the same file (a save puts a new file in place, which is held anew). False when another running
    // copy holds it; nothing is held then. A file that cannot be opened for writing (a read-only one), or
    // one the guard keeps this copy from writing for another reason, is not held and answers true.
    bool Follow(const FileWriteGuard& guard, const std::string& path);
    // Lets go of the file: the descriptor is closed first, then the hold.
    void Release();

private:
    FileDescriptor m_file;
    FileHold m_hold;
    FileIdentity m_identity;
};

}  // namespace rv
