#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "common/file_hold.h"

namespace rv {

// The one gate every write of a run passes: a file made, written, replaced, renamed or deleted. A copy
// of the program that opened the data folder of another running copy read-only has promised to write
// nothing of that copy's: it guards that folder, and each file of that copy's game that lies outside
// it (a dice roll file, a script, a probability file), and the gate refuses every write there with
// FolderRefusedError (FolderRefusal::AnotherCopy), which names the folder or the file. Whatever the
// folders, a file that another running copy holds (FileHold: a dice roll file it records into, its
// Events Log, a script's output file), wherever it lies, is refused too, with
// FolderRefusal::HeldByAnotherCopy naming the file; the files this copy holds itself, taken through
// Hold, it writes. A guard that guards no folder and holds nothing still refuses another copy's held
// files. The game owns the guard of its run (GamePaths::WriteGuard); every writer is handed it, so
// that no write can pass by it.
class FileWriteGuard {
public:
    // Guards every file in `folder`, and in the folders below it.
    void GuardFolder(const std::filesystem::path& folder);
    // Guards one file.
    void GuardFile(const std::filesystem::path& file);

    // Whether a write of `path` would be refused. A link leads elsewhere: the file written is the one
    // the file system reaches through it, so both that file and the link's own folder count.
    bool Guards(const std::filesystem::path& path) const;
    // Whether the file at `path` (reached through links) is held by another running copy: a lock on it
    // that is not one of this copy's holds. A file that is not there, or cannot be read, is held by none.
    bool HeldByAnotherCopy(const std::filesystem::path& path) const;
    // Throws FolderRefusedError when a write of `path` is refused: FolderRefusal::AnotherCopy for a
    // guarded folder or file, FolderRefusal::HeldByAnotherCopy for a file another copy holds.
    void RefuseGuarded(const std::filesystem::path& path) const;

    // Takes this copy's hold on the file open at `descriptor` (opened for writing) into `hold`, which
    // the holder keeps as long as the descriptor. HeldByAnotherCopy leaves `hold` empty and the file
    // to be read only.
    HoldOutcome Hold(int descriptor, FileHold& hold) const;

    // The writes themselves, each refused first as RefuseGuarded refuses it; a failure of the file
    // system is then reported as std::filesystem reports it.
    bool Remove(const std::filesystem::path& path, std::error_code& error) const;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& error) const;
    // Opens a file for writing as OpenForWriting does (file_open.h): -1 with errno set on a failure.
    int OpenForWriting(const std::filesystem::path& path, int flags, mode_t mode) const;
    // Opens a file this copy goes on writing (a log, an output file) and takes its hold into `hold`,
    // before anything of the file is changed: a file another copy holds is refused as RefuseGuarded
    // refuses it, even when that copy took it in the meantime, and is never emptied (O_TRUNC applies
    // once the hold is taken). -1 with errno set on a failure of the file system.
    int OpenHeldForWriting(const std::filesystem::path& path, int flags, mode_t mode, FileHold& hold) const;
    // Opens a file that running copies share by design, each write taking turns under the file's own
    // lock (the Games Log): only guarded folders and files are refused, as nobody holds such a file for
    // long; this keeps a game's append as cheap as it was.
    int OpenSharedForWriting(const std::filesystem::path& path, int flags, mode_t mode) const;
    // OpenHeldForWriting as a stream: appended to, or emptied first; nullptr with errno set on a
    // failure of the file system.
    std::FILE* OpenStreamForWriting(const std::filesystem::path& path, bool append, FileHold& hold) const;

private:
    // Whether the folders and files this guard guards take in `path`.
    bool GuardsByFolderOrFile(const std::filesystem::path& path) const;
    void RefuseGuardedByFolderOrFile(const std::filesystem::path& path) const;

    // As the file system names them (links resolved).
    std::vector<std::filesystem::path> m_folders;
    std::vector<std::filesystem::path> m_files;
    // The files this copy holds, shared with the holds themselves, which take their files off when they
    // let go.
    std::shared_ptr<HeldFiles> m_held = std::make_shared<HeldFiles>();
};

}  // namespace rv
