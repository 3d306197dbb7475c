#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file_descriptor.h"
#include "common/file_hold.h"
#include "common/file_write_guard.h"
#include "common/folder_refusal.h"
#include "common/trapped_error.h"
#include "common/work_progress.h"

namespace rv {

class Game;

// The Events Log is a text file of CR LF lines; its index "Events Log.ref" in the data folder holds,
// for line i, the 1-based byte position where the line starts, as a little-endian 64-bit record at
// offset (i - 1) x 8. The index describes the log only while its modification time equals the log's
// and its records fit the log's length; otherwise it belongs to another log (or an older one) and is
// rebuilt from the log.

inline constexpr int64_t EventsLogIndexRecordSize = 8;
inline constexpr const char* EventsLogFileName = "Events Log.txt";
inline constexpr const char* EventsLogIndexFileName = "Events Log.ref";

// Whether the index describes the log: both exist with the same modification time to the second, the
// index is whole records, its first record is 1, and its last record is the start of the log's last
// line. An empty log matches an empty index. The records between are checked as they are read.
bool EventsLogIndexMatches(const std::filesystem::path& logPath, const std::filesystem::path& indexPath);

// Rewrites the index in place from the log, one record per line (a last line without a line end too), and
// gives the index the log's modification time. The log is read once and never changed. Throws TrappedError
// when a file cannot be read or written. With `progress`, the work reports the bytes read; cancelled, it
// leaves the index empty, which describes no log but an empty one, and throws WorkCancelled.
// The index is written through `guard`.
void BuildEventsLogRef(const FileWriteGuard& guard, const std::filesystem::path& logPath,
                       const std::filesystem::path& indexPath, WorkProgress* progress = nullptr);

// The number of lines the index holds.
int64_t CountEventsLogLines(const std::filesystem::path& indexPath);

// The most of one line that is read for the viewer, its search and its printout. A view shows a few
// thousand characters of a line at most and the program writes far shorter lines, while a damaged or
// foreign log may hold a line of gigabytes; the bound keeps a screenful of lines within a few megabytes.
inline constexpr int64_t EventsLogLongestLineRead = 1 << 16;

// Lines first.. (from 1) of the log, at most `count`, read through the index, without their line ends;
// of a longer line only its first EventsLogLongestLineRead bytes, the rest skipped unread. Every record
// used is checked against the log (positions rise, lie in the log and start lines); an index that fails
// is rebuilt through `guard` (reporting to `progress`) and read again. Callers flush the writer first.
std::vector<std::string> ReadEventsLogLines(const FileWriteGuard& guard, const std::filesystem::path& logPath,
                                            const std::filesystem::path& indexPath, int64_t first,
                                            int64_t count, WorkProgress* progress = nullptr);

// Keeps the current log and its index open with their own buffers while play runs, so that a line
// costs a copy into memory. Everything written is in the files after Flush, which also gives the
// index the log's modification time; callers flush before anything reads the files and at the end of
// a run, and close the writer before the files are deleted, moved or replaced.
class EventsLogWriter {
public:
    EventsLogWriter() = default;
    ~EventsLogWriter();
    EventsLogWriter(const EventsLogWriter&) = delete;
    EventsLogWriter& operator=(const EventsLogWriter&) = delete;

    // Appends the line and a CR LF to the log at `logPath` and the line's position to the index in
    // `indexFolder`, opening them (and rebuilding an index that does not match) when the log is not the
    // one open. Returns the line's number, from 1. Throws TrappedError when a file cannot be opened or
    // written, or `guard` refuses it; the writer is then closed. The files are opened, and the index
    // rebuilt while they are open, through `guard`, which must outlive the open files.
    int64_t Append(const FileWriteGuard& guard, std::string_view logPath,
                   const std::filesystem::path& indexFolder, std::string_view line);
    void Flush();
    void Close();
    bool IsOpen() const { return m_logFile.IsOpen(); }
    // A buffer for building a line, kept so that its memory is reused from line to line.
    std::string& Line() { return m_line; }

    // Marks where the log ends now (or, when it is not open, where it ends once it is next opened):
    // the lines written from here on are cut off again by TakeBack, in the file and its index, written
    // out or not. A roll that may be taken back marks the log before its first line.
    void MarkTakeBackPoint();
    void ForgetTakeBackPoint() { m_takeBack = TakeBackPoint{}; }
    // Cuts the log back to the mark, when it is still the log that was marked. Throws TrappedError when
    // a file cannot be cut.
    void TakeBack();

    // The failure met by a line of the game that the player has not been told of yet, if any.
    const TrappedError* HeldFailure() const { return m_heldFailure ? &*m_heldFailure : nullptr; }
    // Why the failure held was a refused write (another running copy has the log...), if it was one.
    std::optional<FolderRefusal> HeldRefusal() const { return m_heldRefusal; }
    void HoldFailure(const TrappedError& error);
    std::optional<TrappedError> TakeHeldFailure() {
        m_heldRefusal.reset();
        return std::exchange(m_heldFailure, std::nullopt);
    }

private:
    void Open(const FileWriteGuard& guard, std::string_view logPath,
              const std::filesystem::path& indexFolder);
    // Writes the buffer into its file at `path`; a failure closes the writer (Abandon) and throws
    // TrappedError naming that file.
    void WriteOut(const FileDescriptor& file, std::vector<char>& buffer, const std::filesystem::path& path);
    // Closes the writer after a failed write without writing more, the log cut back to whole lines.
    void Abandon();

    const FileWriteGuard* m_guard = nullptr;
    FileDescriptor m_logFile;
    // This copy's hold on the log while it is open, so that no other running copy writes into it.
    FileHold m_logHold;
    FileDescriptor m_indexFile;
    std::string m_logPath;
    std::filesystem::path m_indexPath;
    int64_t m_logLength = 0;
    int64_t m_lineCount = 0;
    bool m_written = false;
    std::vector<char> m_logBuffer;
    std::vector<char> m_indexBuffer;
    std::string m_line;
    std::optional<TrappedError> m_heldFailure;
    std::optional<FolderRefusal> m_heldRefusal;
    struct TakeBackPoint {
        enum class State { None, AtNextOpen, Marked } Mark = State::None;
        std::string LogPath;
        int64_t LogLength = 0;
        int64_t LineCount = 0;
    };
    TakeBackPoint m_takeBack;
};

// Appends one line to the current Events Log (start-up's default "Events Log.txt" in the data folder
// when none is set); a line that starts a roll becomes the viewer's top line while new rolls scroll to
// the top. Callers test the record switches first. It never throws: a line that cannot be written
// switches recording off and is held (below) until the caller's work is done and the player is told.
void AppendEventsLog(Game& game, std::string_view line);

// Switches recording off after a failure of the log and keeps the failure until it is reported.
void HoldEventsLogFailure(Game& game, const TrappedError& error);

// Writes out what the game's Events Log writer holds.
void FlushEventsLog(Game& game);

}  // namespace rv
