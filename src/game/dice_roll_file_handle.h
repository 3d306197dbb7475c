#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/file_descriptor.h"
#include "common/file_hold.h"

namespace rv {

class FileWriteGuard;

// The open dice roll file: one byte per roll, read and written through one handle that stays open
// while the file is the dice roll file. Playback and recording touch one byte per roll; reads come
// from a block read ahead and writes gather in a block written behind, so a run of rolls makes one
// system call per block. The handle keeps its own write block rather than a stdio buffer, so that
// after a failed write it knows exactly which rolls reached the file. Flush() must run before
// anything else reads the file.
class DiceRollFileHandle {
public:
    DiceRollFileHandle() = default;
    ~DiceRollFileHandle() { Close(); }
    DiceRollFileHandle(const DiceRollFileHandle&) = delete;
    DiceRollFileHandle& operator=(const DiceRollFileHandle&) = delete;
    DiceRollFileHandle(DiceRollFileHandle&& other) noexcept;
    DiceRollFileHandle& operator=(DiceRollFileHandle&& other) noexcept;

    // Opens the file for reading and writing, creating it empty when it does not exist. Something
    // other than a regular file at the path is refused; its type bits (S_IFMT) then go to
    // `refusedType` when given, which is 0 after any other outcome. A file `guard` refuses to write, or
    // one that may be read but not written, is opened only for reading: it is played back and takes no
    // roll, and WriteRefusal() tells why. A file it writes it holds (FileHold) while it stays open, so
    // that another running copy plays it back but records nothing into it; one another copy holds is
    // opened only for reading, and HeldByAnotherCopy() tells so.
    bool Open(const FileWriteGuard& guard, const std::filesystem::path& path, mode_t* refusedType = nullptr);
    // Why the file takes no roll: the system's error number (EACCES or EPERM for a read-only file, EROFS
    // for a read-only disk); 0 otherwise. After a failed Open, the refusal of a new file's folder.
    int WriteRefusal() const { return m_writeRefusal; }
    // Flushes and closes; false when written rolls could not be stored.
    bool Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    // Whether the open file takes no roll (it was opened for reading only).
    bool IsReadOnly() const { return m_readOnly; }
    // Whether the open file takes no roll because another running copy holds it.
    bool HeldByAnotherCopy() const { return m_heldByAnotherCopy; }

    // Roll n (1-based); nullopt past the end of the file or when it cannot be read.
    std::optional<uint8_t> Read(int32_t rollNumber);
    // Writes roll n, overwriting it or, at the end, appending it. False when the rolls written
    // before it could not be stored; the roll itself is then not taken. Until the failure is
    // taken, every write and flush answers false.
    bool Write(int32_t rollNumber, uint8_t byte);
    // Stores every written roll in the file. On failure the rolls that did not reach the file are
    // dropped and WriteFailure() tells which they were.
    bool Flush();
    // The number of rolls in the file, after a flush.
    std::optional<int64_t> Length();
    // Cuts the file back to its first `rolls` rolls, after a flush. False when it could not be.
    bool Truncate(int64_t rolls);

    // The last write that failed: the first roll it could not store and the system's error number.
    struct Failure {
        int32_t FirstLostRoll = 0;
        int Errno = 0;
    };
    // The failure since the last call, and forgets it.
    std::optional<Failure> TakeWriteFailure() { return std::exchange(m_failure, std::nullopt); }

private:
    static constexpr int32_t BlockSize = 4096;
    // How many rolls a block starting at the offset may gather; 0 when there is no room at all.
    int32_t RoomAt(int64_t offset);

    FileDescriptor m_file;
    // Bytes [m_readStart, m_readStart + m_readCount) of the file.
    std::array<uint8_t, BlockSize> m_readBlock{};
    int64_t m_readStart = 0;
    int32_t m_readCount = 0;
    // Bytes [m_writeStart, m_writeStart + m_writeCount) still to be written.
    std::array<uint8_t, BlockSize> m_writeBlock{};
    int64_t m_writeStart = 0;
    int32_t m_writeCount = 0;
    // How many bytes the block being gathered may hold; the file's reserved space ends at m_reservedEnd.
    int32_t m_writeRoom = 0;
    int64_t m_reservedEnd = 0;
    int m_roomError = 0;
    std::optional<Failure> m_failure;
    bool m_readOnly = false;
    bool m_heldByAnotherCopy = false;
    int m_writeRefusal = 0;
    // Declared after the file, so that it lets go of the file's entry once the file is closed.
    FileHold m_hold;
};

}  // namespace rv
