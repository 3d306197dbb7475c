#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rv {

class RecordWriter;
class RecordReader;

// The header record the game file, the Games Log and the probability file share: a magic text, a
// count, a linked file's path and that file's time stamp. It fills 248 bytes of a 256-byte record.
struct FileHeaderRecord {
    std::string Magic;  // 92 bytes
    int32_t Number = 0;
    int32_t Spare = 0;
    std::string LinkedPath;  // 100 bytes
    double SpareReal = 0;
    std::string LinkedStamp;  // 40 bytes

    bool operator==(const FileHeaderRecord&) const = default;
};

inline constexpr size_t HeaderMagicWidth = 92;
inline constexpr size_t HeaderLinkedPathWidth = 100;
inline constexpr size_t HeaderLinkedStampWidth = 40;

// Writes the header as one whole record; texts longer than their fields are cut.
void WriteFileHeaderRecord(RecordWriter& writer, const FileHeaderRecord& header);
// Reads the header at the reader's position and moves to the next record; texts come back without
// the blanks around them.
FileHeaderRecord ReadFileHeaderRecord(RecordReader& reader);

}  // namespace rv
