#include "game/hot_key_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/bounded_file_read.h"
#include "common/file_names.h"
#include "common/money_text.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/game_paths.h"

namespace rv {
namespace {

constexpr size_t PathOffset = 1;
constexpr size_t PathWidth = 100;
constexpr size_t DescriptionWidth = 100;
constexpr size_t DescriptionOffset = 101;
// The record's fields end here; the writer fills the rest of each 256-byte record with zeros.
constexpr size_t UsedRecordBytes = 201;
constexpr std::string_view HotKeyFileMagic = "Rolvenna Hot-Key File";

// The bytes after the fields of record n (from 1), as far as the file holds them, are all zero.
bool UnusedBytesAreZero(std::span<const uint8_t> bytes, size_t record) {
    const size_t start = (record - 1) * RecordSize;
    const size_t end = std::min(bytes.size(), record * RecordSize);
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(start + UsedRecordBytes),
                       bytes.begin() + static_cast<std::ptrdiff_t>(end), [](uint8_t b) { return b == 0; });
}

// A binding as a Hot-Keys window writes it: a key that is a visible ASCII character (the window
// offers digits and capital letters; any other one is read and never matches), texts without a
// zero byte, and zeros after the fields.
bool IsBindingRecord(std::span<const uint8_t> bytes, size_t record) {
    const size_t start = (record - 1) * RecordSize;
    const uint8_t key = bytes[start];
    if (key <= ' ' || key > '~')
        return false;
    const auto texts = bytes.subspan(start + PathOffset, PathWidth + DescriptionWidth);
    return std::find(texts.begin(), texts.end(), uint8_t{0}) == texts.end() &&
           UnusedBytesAreZero(bytes, record);
}

}  // namespace

std::vector<HotKeyBinding> ParseHotKeyFile(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return {};
    if (bytes.size() < UsedRecordBytes)
        throw TrappedError(ErrorCode::InputPastEnd, std::string(HotKeyFileName));
    const auto damaged = [] { return TrappedError(ErrorCode::BadRecordNumber, std::string(HotKeyFileName)); };
    RecordReader reader(bytes);
    reader.Seek(PathOffset);
    if (TrimBlanks(reader.FixedText(PathWidth)) != HotKeyFileMagic || !UnusedBytesAreZero(bytes, 1))
        throw damaged();
    // The count is written as text: a blank, then the digits.
    const std::string countText = TrimBlanks(reader.FixedText(DescriptionWidth));
    if (countText.empty() || countText.size() > 9 ||
        !std::all_of(countText.begin(), countText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw damaged();
    const size_t count = std::stoul(countText);
    if (bytes.size() > MaxHotKeyFileSize)
        throw damaged();
    // The file holds at least the records its count names; records after them may remain from a
    // longer list, written in place by an earlier version.
    if (count > static_cast<size_t>(MaxHotKeyBindings) ||
        count > (bytes.size() - UsedRecordBytes) / RecordSize)
        throw damaged();

    // Whatever follows the counted records is such a remainder: whole bindings, of which the last one
    // may end with its fields. Anything else, zero bytes too, is damage.
    for (size_t record = count + 2; (record - 1) * RecordSize < bytes.size(); ++record) {
        if (bytes.size() < (record - 1) * RecordSize + UsedRecordBytes || !IsBindingRecord(bytes, record))
            throw damaged();
    }

    std::vector<HotKeyBinding> table(count);
    for (size_t row = 1; row <= table.size(); ++row) {
        reader.SeekRecord(row + 1);
        HotKeyBinding& binding = table[row - 1];
        binding.Key = reader.FixedText(1);
        binding.AutoBetPath = reader.FixedText(PathWidth);
        binding.Description = reader.FixedText(DescriptionWidth);
        if (!IsBindingRecord(bytes, row + 1) || TrimBlanks(binding.AutoBetPath).empty())
            throw damaged();
    }
    if (!reader.Ok())
        throw TrappedError(ErrorCode::InputPastEnd, std::string(HotKeyFileName));
    return table;
}

void LoadHotKeys(HotKeySession& hotKeys, const GamePaths& paths) {
    const std::filesystem::path path = paths.DataFolder / std::string(HotKeyFileName);
    try {
        // A file longer than the header and the most bindings is damaged, and is not read.
        const std::optional<std::vector<uint8_t>> bytes = ReadFileBytesUpTo(path, MaxHotKeyFileSize);
        if (!bytes)
            throw TrappedError(ErrorCode::BadRecordNumber, std::string(HotKeyFileName));
        hotKeys.HotKeyTable = ParseHotKeyFile(*bytes);
    } catch (const TrappedError& error) {
        // The file stays as it is until the player saves a list of his own over it.
        if (error.Code() == ErrorCode::BadRecordNumber || error.Code() == ErrorCode::InputPastEnd)
            hotKeys.HotKeyFileKept = true;
        throw;
    }
}

const HotKeyBinding* FindHotKey(const std::vector<HotKeyBinding>& table, char key) {
    for (const HotKeyBinding& binding : table) {
        if (binding.Key.size() == 1 && binding.Key[0] == key)
            return &binding;
    }
    return nullptr;
}

}  // namespace rv
