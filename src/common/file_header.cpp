/*
 * Writes and reads a fixed-width header record field by field. The two functions must keep the
 * same field order and widths, since nothing in the record marks where a field starts.
 */
#include "common/file_header.h"

#include "common/file_names.h"
#include "common/record_file.h"

namespace rv {

namespace {

// A field that was never written holds zero bytes; it reads as an empty text like a blank one.
std::string TrimField(const std::string& text) {
    // The explicit length 2 keeps the zero byte in the set; a plain literal would end before it.
    // "AB" followed by zeros and blanks gives end = 1 and keeps two characters.
    const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
    return TrimBlanks(text.substr(0, end == std::string::npos ? 0 : end + 1));
}

}  // namespace

void WriteFileHeaderRecord(RecordWriter& writer, const FileHeaderRecord& header) {
    writer.FixedText(header.Magic, HeaderMagicWidth);
    writer.Int32(header.Number);
    writer.Int32(header.Spare);
    writer.FixedText(header.LinkedPath, HeaderLinkedPathWidth);
    writer.Double(header.SpareReal);
    writer.FixedText(header.LinkedStamp, HeaderLinkedStampWidth);
    writer.FinishRecord();
}

FileHeaderRecord ReadFileHeaderRecord(RecordReader& reader) {
    const size_t start = reader.Position();
    FileHeaderRecord header;
    header.Magic = TrimField(reader.FixedText(HeaderMagicWidth));
    header.Number = reader.Int32();
    header.Spare = reader.Int32();
    header.LinkedPath = TrimField(reader.FixedText(HeaderLinkedPathWidth));
    header.SpareReal = reader.Double();
    header.LinkedStamp = TrimField(reader.FixedText(HeaderLinkedStampWidth));
    // The fields cover 248 bytes, so a header starting at 256 ends at 504; the seek skips the rest
    // and lands on 512.
    reader.Seek(start + RecordSize);
    return header;
}

}  // namespace rv
