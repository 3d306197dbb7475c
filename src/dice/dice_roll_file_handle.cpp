/*
 * Reads and writes single rolls as bytes of a stdio stream, roll n at offset n - 1. Read and Write
 * both go through MoveTo, which compares the wanted offset and direction with the remembered ones
 * and seeks only on a difference. Failures set the remembered position to -1, which matches no
 * real offset, so the next access has to seek.
 */
#include "dice/dice_roll_file_handle.h"

#include <sys/stat.h>

#include <utility>

namespace rv {

DiceRollFileHandle::DiceRollFileHandle(DiceRollFileHandle&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr)),
      m_position(other.m_position),
      m_direction(other.m_direction) {}

DiceRollFileHandle& DiceRollFileHandle::operator=(DiceRollFileHandle&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed first, otherwise its stream would leak. The result of
        // that close is dropped, so a caller who needs it calls Close beforehand.
        Close();
        m_file = std::exchange(other.m_file, nullptr);
        m_position = other.m_position;
        m_direction = other.m_direction;
    }
    return *this;
}

bool DiceRollFileHandle::Open(const std::filesystem::path& path) {
    Close();
    m_file = std::fopen(path.c_str(), "r+b");
    // "r+b" does not create a file and "w+b" empties one, so the order matters: existing rolls
    // survive only because "r+b" is tried first.
    if (m_file == nullptr)
        m_file = std::fopen(path.c_str(), "w+b");
    m_position = -1;
    m_direction = Direction::None;
    return m_file != nullptr;
}

bool DiceRollFileHandle::Close() {
    if (m_file == nullptr)
        return true;
    const bool closed = std::fclose(m_file) == 0;
    // Cleared even when fclose fails, since the stream may not be used again after that call.
    m_file = nullptr;
    return closed;
}

// A stream must be repositioned between reading and writing; a seek also flushes buffered
// writes, so it is made only when the direction or the place changes.
bool DiceRollFileHandle::MoveTo(int64_t offset, Direction direction) {
    if (m_direction == direction && m_position == offset)
        return true;
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) {
        m_position = -1;
        return false;
    }
    m_position = offset;
    m_direction = direction;
    return true;
}

std::optional<uint8_t> DiceRollFileHandle::Read(int32_t rollNumber) {
    if (m_file == nullptr || rollNumber < 1 || !MoveTo(rollNumber - 1, Direction::Reading))
        return std::nullopt;
    const int value = std::fgetc(m_file);
    if (value == EOF) {
        std::clearerr(m_file);
        m_position = -1;
        return std::nullopt;
    }
    ++m_position;
    return static_cast<uint8_t>(value);
}

bool DiceRollFileHandle::Write(int32_t rollNumber, uint8_t byte) {
    if (m_file == nullptr || rollNumber < 1 || !MoveTo(rollNumber - 1, Direction::Writing))
        return false;
    if (std::fputc(byte, m_file) == EOF) {
        m_position = -1;
        return false;
    }
    ++m_position;
    return true;
}

bool DiceRollFileHandle::Flush() {
    if (m_file == nullptr)
        return true;
    // The next read or write repositions the stream explicitly.
    m_direction = Direction::None;
    return std::fflush(m_file) == 0;
}

std::optional<int64_t> DiceRollFileHandle::Length() {
    // fstat sees only what has reached the system, so buffered rolls are flushed before the size
    // is taken.
    if (m_file == nullptr || !Flush())
        return std::nullopt;
    struct stat status {};
    if (fstat(fileno(m_file), &status) != 0)
        return std::nullopt;
    return static_cast<int64_t>(status.st_size);
}

}  // namespace rv
