#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace rv {

// The one gate every write of a run passes: a file made, written, replaced, renamed or deleted. A copy
// of the program that opened the data folder of another running copy read-only has promised to write
// nothing of that copy's: it guards that folder, and each file of that copy's game that lies outside
// it (a dice roll file, a script, a probability file), and the gate refuses every write there with
// FolderRefusedError (FolderRefusal::AnotherCopy), which names the folder or the file. A guard that
// guards nothing lets every write through. The game owns the guard of its run (GamePaths::WriteGuard);
// every writer is handed it, so that no write can pass by it.
class FileWriteGuard {
public:
    // Guards every file in `folder`, and in the folders below it.
    void GuardFolder(const std::filesystem::path& folder);
    // Guards one file.
    void GuardFile(const std::filesystem::path& file);

    // Whether a write of `path` would be refused. A link leads elsewhere: the file written is the one
    // the file system reaches through it, so both that file and the link's own folder count.
    bool Guards(const std::filesystem::path& path) const;
    // Throws FolderRefusedError (FolderRefusal::AnotherCopy) when a write of `path` is refused.
    void RefuseGuarded(const std::filesystem::path& path) const;

    // The writes themselves, each refused first as RefuseGuarded refuses it; a failure of the file
    // system is then reported as std::filesystem reports it.
    bool Remove(const std::filesystem::path& path, std::error_code& error) const;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& error) const;
    // Opens a file for writing as OpenForWriting does (file_open.h): -1 with errno set on a failure.
    int OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode) const;
    // The same as a stream: appended to, or emptied first; nullptr with errno set on a failure.
    std::FILE* OpenStreamForWriting(const std::filesystem::path& path, bool append) const;

private:
    // As the file system names them (links resolved).
    std::vector<std::filesystem::path> m_folders;
    std::vector<std::filesystem::path> m_files;
};

}  // namespace rv
