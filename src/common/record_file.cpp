/*
 * Turns values into the bytes of 256-byte records and back, and reads and writes whole files.
 * RecordWriter only appends, so the order of calls is the layout, and a reader has to take the
 * fields in the same order or seek to them. RecordReader copies its fields out through Take, and
 * its failure mark is never cleared, so one check at the end covers a whole parse. Numbers are
 * copied just as the machine holds them.
 */
#include "common/record_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include "common/atomic_file_writer.h"
#include "common/bounded_file_read.h"
#include "common/cp1252.h"
#include "common/file_write_guard.h"

static_assert(std::endian::native == std::endian::little,
              "the record layouts assume a little-endian machine");

namespace rv {

void RecordWriter::Append(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void RecordWriter::Int16(int16_t value) {
    Append(&value, sizeof value);
}
void RecordWriter::Int32(int32_t value) {
    Append(&value, sizeof value);
}
void RecordWriter::Single(float value) {
    Append(&value, sizeof value);
}
void RecordWriter::Double(double value) {
    Append(&value, sizeof value);
}

void RecordWriter::Currency(Money value) {
    const int64_t units = value.Units();
    Append(&units, sizeof units);
}

void RecordWriter::FixedText(std::string_view text, size_t width) {
    std::string bytes = Utf8ToCp1252(text);
    // The width counts code page bytes, so the conversion comes first. The resize both cuts and
    // pads: at width 4, "abcdef" becomes "abcd" and "ab" gains two blanks.
    bytes.resize(width, ' ');
    Append(bytes.data(), width);
}

void RecordWriter::VariableText(std::string_view text) {
    const std::string bytes = Utf8ToCp1252(text);
    Int16(static_cast<int16_t>(bytes.size()));
    Append(bytes.data(), bytes.size());
}

void RecordWriter::Bytes(std::span<const uint8_t> bytes) {
    Append(bytes.data(), bytes.size());
}

void RecordWriter::StartRecord(size_t recordNumber) {
    // Record 3 starts at byte 512. Data already past the start is left as it is, since this only
    // pads.
    const size_t start = (recordNumber - 1) * RecordSize;
    if (m_bytes.size() < start)
        m_bytes.resize(start, 0);
}

void RecordWriter::FinishRecord() {
    // 300 bytes grow to 512, while a length already on a boundary gains no empty record.
    const size_t remainder = m_bytes.size() % RecordSize;
    if (remainder != 0)
        m_bytes.resize(m_bytes.size() + RecordSize - remainder, 0);
}

bool RecordReader::Take(void* out, size_t size) {
    // Comparing with the bytes left avoids a sum of position and size that could wrap. After one
    // failure every later read gives zeros too, so no field is taken from a misplaced position.
    if (m_failed || size > m_bytes.size() - std::min(m_position, m_bytes.size())) {
        m_failed = true;
        std::memset(out, 0, size);
        return false;
    }
    std::memcpy(out, m_bytes.data() + m_position, size);
    m_position += size;
    return true;
}

int16_t RecordReader::Int16() {
    int16_t value;
    Take(&value, sizeof value);
    return value;
}

int32_t RecordReader::Int32() {
    int32_t value;
    Take(&value, sizeof value);
    return value;
}

float RecordReader::Single() {
    float value;
    Take(&value, sizeof value);
    return value;
}

double RecordReader::Double() {
    double value;
    Take(&value, sizeof value);
    return value;
}

Money RecordReader::Currency() {
    int64_t units;
    Take(&units, sizeof units);
    return Money::FromUnits(units);
}

std::string RecordReader::FixedText(size_t width) {
    std::string bytes(width, '\0');
    if (!Take(bytes.data(), width))
        return {};
    // A text ends at a zero byte, as a text of the program never holds one: a damaged field that holds
    // zeros reads as the text before them, the form it is written back in, so that whatever the field
    // held, reading and writing again give the same bytes.
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    const size_t end = bytes.find_last_not_of(' ');
    bytes.resize(end == std::string::npos ? 0 : end + 1);
    return Cp1252ToUtf8(bytes);
}

std::string RecordReader::VariableText() {
    const int16_t length = Int16();
    // A length read past the end is 0 and gives an empty text. A negative one can only be damage
    // and would become a huge size in the cast below.
    if (length < 0) {
        m_failed = true;
        return {};
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!Take(bytes.data(), bytes.size()))
        return {};
    return Cp1252ToUtf8(bytes);
}

void RecordReader::Skip(size_t count) {
    Seek(m_position + count);
}

void RecordReader::Seek(size_t position) {
    // The end itself is a valid position. A refused seek leaves the position where it was.
    if (position > m_bytes.size()) {
        m_failed = true;
        return;
    }
    m_position = position;
}

void RecordReader::SeekRecord(size_t recordNumber) {
    // Records count from 1, so the subtraction below would wrap for 0.
    if (recordNumber == 0) {
        m_failed = true;
        return;
    }
    Seek((recordNumber - 1) * RecordSize);
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    // The largest possible limit bars no real file, so the result is dereferenced without a check.
    return *ReadFileBytesUpTo(path, std::numeric_limits<int64_t>::max());
}

void WriteFileAtomically(const FileWriteGuard& guard, const std::filesystem::path& path,
                         std::span<const uint8_t> bytes) {
    // If Write throws, Commit is not reached and the target keeps its old content.
    AtomicFileWriter writer(guard, path);
    writer.Write(bytes);
    writer.Commit();
}

ErrorCode WriteErrorCode(int error) {
    switch (error) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return ErrorCode::DiskFull;
        default:
            return ErrorCode::PathFileAccess;
    }
}

}  // namespace rv
