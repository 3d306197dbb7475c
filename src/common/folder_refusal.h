#pragma once

#include <filesystem>
#include <string>

#include "common/trapped_error.h"

namespace rv {

// Why a folder refused a new file: it is read-only to its owner (the player), it lies on a disk
// mounted read-only, or it belongs to another user who has not let the player write there; or the file
// itself, already there, is read-only (the folder named is then the file); or the folder is the data
// folder of another running copy, which this copy opened read-only; or the file itself is held by
// another running copy, which writes it (the folder named is then the file).
enum class FolderRefusal { ReadOnly, ReadOnlyDisk, NotOwned, ReadOnlyFile, AnotherCopy, HeldByAnotherCopy };

// A write of a file refused by the folder it goes into (PermissionDenied), which names the folder
// and the cause for the player.
class FolderRefusedError : public TrappedError {
public:
    FolderRefusedError(std::string path, std::string folder, FolderRefusal why)
        : TrappedError(ErrorCode::PermissionDenied, std::move(path)),
          m_folder(std::move(folder)),
          m_why(why) {}

    const std::string& Folder() const { return m_folder; }
    FolderRefusal Why() const { return m_why; }

private:
    std::string m_folder;
    FolderRefusal m_why;
};

// Throws the error for a new file `path` that could not be made or put in place with `error` (an
// errno): FolderRefusedError when its folder refuses it, otherwise a TrappedError as WriteErrorCode
// says (DiskFull for a full disk).
[[noreturn]] void ThrowWriteError(int error, const std::filesystem::path& path);

}  // namespace rv
