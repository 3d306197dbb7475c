#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/money.h"
#include "common/trapped_error.h"

namespace rv {

class FileWriteGuard;

// The program's files (game file, Games Log, probability, Auto-Bet and hot-key files) are made of
// 256-byte records of little-endian fields. Texts are code page 1252; fixed-width texts are padded
// with blanks. This is the one place that turns values into those bytes and back.
inline constexpr size_t RecordSize = 256;

class RecordWriter {
public:
    void Int16(int16_t value);
    void Int32(int32_t value);
    void Single(float value);
    void Double(double value);
    void Currency(Money value);  // 8 bytes: the count of ten-thousandths
    // UTF-8 text written as code page 1252, cut or blank-padded to exactly `width` bytes.
    void FixedText(std::string_view text, size_t width);
    // A variable-length text: a 16-bit length, then the code page 1252 bytes.
    void VariableText(std::string_view text);
    void Bytes(std::span<const uint8_t> bytes);

    // Pads with zero bytes up to the start of record `recordNumber` (1-based).
    void StartRecord(size_t recordNumber);
    // Pads with zero bytes to the next record boundary.
    void FinishRecord();

    size_t Position() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Data() const { return m_bytes; }

private:
    void Append(const void* data, size_t size);
    std::vector<uint8_t> m_bytes;
};

// Reads fields from a file's bytes. Reading past the end yields zeros and marks the reader failed,
// so a reader checks Ok() once after parsing a whole file instead of after every field.
class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    int16_t Int16();
    int32_t Int32();
    float Single();
    double Double();
    Money Currency();
    // Reads `width` bytes of code page 1252 text as UTF-8, with the blank padding trimmed from the right.
    std::string FixedText(size_t width);
    std::string VariableText();
    void Skip(size_t count);

    // Moves to the start of record `recordNumber` (1-based); past the end marks the reader failed.
    void SeekRecord(size_t recordNumber);
    void Seek(size_t position);

    size_t Position() const { return m_position; }
    size_t Size() const { return m_bytes.size(); }
    size_t RecordCount() const { return m_bytes.size() / RecordSize; }
    bool Ok() const { return !m_failed; }

private:
    bool Take(void* out, size_t size);
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_failed = false;
};

// Reads a whole file. Throws TrappedError (FileNotFound, PathFileAccess) when it cannot be read, as
// ReadFileBytesUpTo does.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);

// Writes a file safely: the bytes go to a new temporary file of this save's own beside the target
// (those left by interrupted saves of ended processes are removed first), reach the disk, and the
// file is then renamed over the target, so a failed write or a power cut leaves the old file or the
// new one. Throws TrappedError on failure: DiskFull when the disk (or the size limit) is full; a
// target the guard refuses is FolderRefusedError, and nothing is written.
void WriteFileAtomically(const FileWriteGuard& guard, const std::filesystem::path& path,
                         std::span<const uint8_t> bytes);

// The trapped error for a failed write's errno: a full disk, a quota or a file-size limit is
// DiskFull; anything else PathFileAccess.
ErrorCode WriteErrorCode(int error);

}  // namespace rv
