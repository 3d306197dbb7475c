#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace rv {

// The open dice roll file: one byte per roll, read and written through one buffered handle that
// stays open while the file is the dice roll file. Playback and recording touch one byte per roll;
// the handle seeks only when the position changes, so a run of rolls is sequential buffered I/O
// with no system call per roll. Flush() must run before anything else reads the file.
class DiceRollFileHandle {
public:
    DiceRollFileHandle() = default;
    ~DiceRollFileHandle() { Close(); }
    DiceRollFileHandle(const DiceRollFileHandle&) = delete;
    DiceRollFileHandle& operator=(const DiceRollFileHandle&) = delete;
    DiceRollFileHandle(DiceRollFileHandle&& other) noexcept;
    DiceRollFileHandle& operator=(DiceRollFileHandle&& other) noexcept;

    // Opens the file for reading and writing, creating it empty when it does not exist.
    bool Open(const std::filesystem::path& path);
    // Flushes and closes; false when buffered rolls could not be written.
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }

    // Roll n (1-based); nullopt past the end of the file or when it cannot be read.
    std::optional<uint8_t> Read(int32_t rollNumber);
    // Writes roll n, overwriting it or, at the end, appending it.
    bool Write(int32_t rollNumber, uint8_t byte);
    bool Flush();
    // The number of rolls in the file, after a flush.
    std::optional<int64_t> Length();

private:
    enum class Direction { None, Reading, Writing };
    bool MoveTo(int64_t offset, Direction direction);

    std::FILE* m_file = nullptr;
    int64_t m_position = -1;
    Direction m_direction = Direction::None;
};

}  // namespace rv
