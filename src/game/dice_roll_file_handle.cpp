#include "game/dice_roll_file_handle.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "common/file_open.h"
#include "common/file_write_guard.h"

namespace rv {

DiceRollFileHandle::DiceRollFileHandle(DiceRollFileHandle&& other) noexcept {
    *this = std::move(other);
}

DiceRollFileHandle& DiceRollFileHandle::operator=(DiceRollFileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = std::move(other.m_file);
        m_readBlock = other.m_readBlock;
        m_readStart = other.m_readStart;
        m_readCount = std::exchange(other.m_readCount, 0);
        m_writeBlock = other.m_writeBlock;
        m_writeStart = other.m_writeStart;
        m_writeCount = std::exchange(other.m_writeCount, 0);
        m_writeRoom = other.m_writeRoom;
        m_reservedEnd = other.m_reservedEnd;
        m_roomError = other.m_roomError;
        m_failure = std::exchange(other.m_failure, std::nullopt);
        m_readOnly = other.m_readOnly;
        m_heldByAnotherCopy = other.m_heldByAnotherCopy;
        m_writeRefusal = other.m_writeRefusal;
        m_hold = std::move(other.m_hold);
    }
    return *this;
}

bool DiceRollFileHandle::Open(const FileWriteGuard& guard, const std::filesystem::path& path,
                              mode_t* refusedType) {
    Close();
    // The file of another copy, whose data folder this copy opened read-only, or one another running
    // copy holds, is played back but takes no roll.
    m_heldByAnotherCopy = guard.HeldByAnotherCopy(path);
    m_readOnly = m_heldByAnotherCopy || guard.Guards(path);
    m_file =
        FileDescriptor(OpenRegularFile(path, m_readOnly ? O_RDONLY : O_RDWR | O_CREAT, 0666, refusedType));
    // A file this copy writes it holds from the open on; another copy may have taken it in between.
    if (m_file.IsOpen() && !m_readOnly &&
        guard.Hold(m_file.Get(), m_hold) == HoldOutcome::HeldByAnotherCopy) {
        m_heldByAnotherCopy = true;
        m_readOnly = true;
    }
    // So is a file the player may read but not write (a read-only file, one on a read-only disk). A
    // file without write permission is one for every user, as saves take it, even for one the system
    // lets write anywhere.
    m_writeRefusal = 0;
    struct stat status {};
    if (m_file.IsOpen() && !m_readOnly && ::fstat(m_file.Get(), &status) == 0 &&
        (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        m_readOnly = true;
        m_writeRefusal = EACCES;
    } else if (!m_file.IsOpen() && !m_readOnly && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int refusal = errno;
        m_file = FileDescriptor(OpenRegularFile(path, O_RDONLY, 0, refusedType));
        m_readOnly = m_file.IsOpen();
        // A new file that could not be made fails with its folder's refusal.
        if (m_readOnly || errno == ENOENT)
            m_writeRefusal = refusal;
    }
    m_readCount = 0;
    m_writeCount = 0;
    m_reservedEnd = 0;
    m_failure.reset();
    return m_file.IsOpen();
}

bool DiceRollFileHandle::Close() {
    if (!m_file.IsOpen())
        return true;
    const bool flushed = Flush();
    const bool closed = m_file.Close();
    m_hold.Reset();
    m_readCount = 0;
    return flushed && closed;
}

std::optional<uint8_t> DiceRollFileHandle::Read(int32_t rollNumber) {
    if (!m_file.IsOpen() || rollNumber < 1 || !Flush())
        return std::nullopt;
    const int64_t offset = rollNumber - 1;
    if (offset < m_readStart || offset >= m_readStart + m_readCount) {
        ssize_t count = 0;
        do {
            count = ::pread(m_file.Get(), m_readBlock.data(), m_readBlock.size(), static_cast<off_t>(offset));
        } while (count < 0 && errno == EINTR);
        m_readStart = offset;
        m_readCount = static_cast<int32_t>(std::max<ssize_t>(count, 0));
        if (m_readCount == 0)
            return std::nullopt;
    }
    return m_readBlock[static_cast<size_t>(offset - m_readStart)];
}

bool DiceRollFileHandle::Write(int32_t rollNumber, uint8_t byte) {
    // A failure not yet reported lets no roll through, so the rolls after it cannot hide it.
    if (!m_file.IsOpen() || rollNumber < 1 || m_failure)
        return false;
    if (m_readOnly) {
        m_failure =
            Failure{.FirstLostRoll = rollNumber, .Errno = m_writeRefusal != 0 ? m_writeRefusal : EACCES};
        return false;
    }
    const int64_t offset = rollNumber - 1;
    if (m_writeCount == m_writeRoom || (m_writeCount > 0 && offset != m_writeStart + m_writeCount)) {
        if (!Flush())
            return false;
    }
    if (m_writeCount == 0) {
        m_writeStart = offset;
        m_writeRoom = RoomAt(offset);
        if (m_writeRoom == 0) {
            m_failure = Failure{.FirstLostRoll = rollNumber, .Errno = m_roomError};
            return false;
        }
    }
    m_writeBlock[static_cast<size_t>(m_writeCount++)] = byte;
    // The block read ahead may hold the old byte.
    if (offset >= m_readStart && offset < m_readStart + m_readCount)
        m_readCount = 0;
    return true;
}

// The room for a block is found before its rolls are taken, so a full disk stops recording at the
// roll that cannot be stored instead of after a block of rolls already made: the block is kept
// within the process's file-size limit, and its disk space is reserved without changing the file's
// length. A file system that cannot reserve leaves the write to find out.
int32_t DiceRollFileHandle::RoomAt(int64_t offset) {
    // Blocks end on multiples of their size, as disk space is given out, so a reservation that fails
    // leaves no room a smaller one could still have used.
    int64_t room = BlockSize - offset % BlockSize;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        room = std::min<int64_t>(room, static_cast<int64_t>(limit.rlim_cur) - offset);
    if (room <= 0) {
        m_roomError = EFBIG;
        return 0;
    }
    if (offset + room > m_reservedEnd) {
        if (::fallocate(m_file.Get(), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                        static_cast<off_t>(room)) == 0) {
            m_reservedEnd = offset + room;
        } else if (errno == ENOSPC || errno == EDQUOT) {
            m_roomError = errno;
            return 0;
        }
    }
    return static_cast<int32_t>(room);
}

bool DiceRollFileHandle::Flush() {
    if (m_failure)
        return false;
    int32_t written = 0;
    while (written < m_writeCount) {
        const ssize_t count =
            ::pwrite(m_file.Get(), m_writeBlock.data() + written, static_cast<size_t>(m_writeCount - written),
                     static_cast<off_t>(m_writeStart + written));
        if (count > 0) {
            written += static_cast<int32_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            // A write of nothing is a full disk that reports no error.
            m_failure = Failure{.FirstLostRoll = static_cast<int32_t>(m_writeStart + written + 1),
                                .Errno = count < 0 ? errno : ENOSPC};
            m_writeCount = 0;
            return false;
        }
    }
    m_writeCount = 0;
    return true;
}

bool DiceRollFileHandle::Truncate(int64_t rolls) {
    if (!m_file.IsOpen() || m_readOnly || rolls < 0 || !Flush())
        return false;
    if (::ftruncate(m_file.Get(), static_cast<off_t>(rolls)) != 0)
        return false;
    // What was read ahead or reserved past the new end is gone with it.
    m_readCount = 0;
    m_reservedEnd = std::min(m_reservedEnd, rolls);
    return true;
}

std::optional<int64_t> DiceRollFileHandle::Length() {
    if (!m_file.IsOpen() || !Flush())
        return std::nullopt;
    struct stat status {};
    if (::fstat(m_file.Get(), &status) != 0)
        return std::nullopt;
    return static_cast<int64_t>(status.st_size);
}

}  // namespace rv
