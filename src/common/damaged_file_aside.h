#pragma once

#include <filesystem>
#include <string>

namespace rv {

class FileWriteGuard;

// The first name beside `path` that no file holds yet for a damaged copy of it: "default
// (damaged).crp", then "default (damaged 2).crp" and so on; empty when every name is taken.
std::filesystem::path FreeDamagedFileName(const std::filesystem::path& path);

// A damaged file kept aside under a name of its own: the name, or, when it could not be kept, why not,
// in words and as the errno of the failure (EEXIST when every name is taken). `Gone` tells that the
// damaged file itself was no longer there, so that there was nothing to keep.
struct AsideCopy {
    std::filesystem::path Path;
    std::string Failure;
    int Error = 0;
    bool Gone = false;
};

// Copies `path` beside itself under the first free damaged-file name. The file itself stays as it
// is. A file that takes the name meanwhile is never written over: the copy takes the next name.
// A file the guard refuses is neither copied nor moved: FolderRefusedError is thrown.
AsideCopy CopyDamagedFileAside(const FileWriteGuard& guard, const std::filesystem::path& path);

// Moves `path` aside under the name `announced` (the one the player was told), or, when a file has
// taken that name meanwhile, under the next free damaged-file name. No file is ever replaced by the
// move: the name is taken in the same step as the file moves.
AsideCopy MoveDamagedFileAside(const FileWriteGuard& guard, const std::filesystem::path& path,
                               const std::filesystem::path& announced);

}  // namespace rv
