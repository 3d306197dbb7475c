#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace rv {

// The temporary files the atomic writers of this process have open, wherever they write (beside a
// game saved into any folder, a dice roll file being edited...), kept as a list in a file of the data
// folder. A kill leaves a temporary file beside the file that was being replaced, in whatever folder
// that is; the list names it.
//
// While a list is taken over, every AtomicFileWriter of the process notes its temporary file on it
// before making the file, and takes it off once the file is put in place or removed, so the list names
// every temporary file a kill can leave: what it names is all the start after a kill removes (a file
// that only bears the writers' pattern, copied from elsewhere or restored from a backup, is the
// player's). The list is written whole beside itself ("<list>.new") and renamed into place, so a kill
// part way leaves the old list or the new one; it is removed when it names nothing.
//
// One copy of the program holds a data folder at a time; a copy that opened another's folder
// read-only keeps its list in its own folder. A temporary file is removed only when the process that
// made it has ended: one of a copy still running (its number is in the file's name) stays on the list.
class TemporaryFileList {
public:
    // Beside the list, the next list being written.
    static constexpr std::string_view NextListSuffix = ".new";

    TemporaryFileList();
    // Takes over the list at `path`: the temporary files it names whose process has ended are removed,
    // those of running processes stay on it, a "<list>.new" a kill left part written goes, and from now
    // on this process's writers note theirs on it (until this object goes).
    explicit TemporaryFileList(const std::filesystem::path& path);
    ~TemporaryFileList();
    TemporaryFileList(TemporaryFileList&& other) noexcept;
    TemporaryFileList& operator=(TemporaryFileList&& other) noexcept;

    struct Entries;

private:
    std::unique_ptr<Entries> m_entries;
};

// For AtomicFileWriter: `temporary` is about to be made, and is now gone (put in place or removed).
// Best effort: a list that cannot be written costs only the clean-up after a kill.
void NoteTemporaryFile(const std::filesystem::path& temporary);
void ForgetTemporaryFile(const std::filesystem::path& temporary);

}  // namespace rv
