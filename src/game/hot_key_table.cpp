#include "game/hot_key_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/bounded_file_read.h"
#include "common/damaged_file_aside.h"
#include "common/file_names.h"
#include "common/folder_refusal.h"
#include "common/money_text.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/game_paths.h"
#include "game/help_topics.h"

namespace rv {
namespace {

constexpr size_t PathOffset = 1;
constexpr size_t PathWidth = HotKeyFieldWidth;
constexpr size_t DescriptionWidth = HotKeyFieldWidth;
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

// The record's two texts hold no zero byte, as the program writes them.
bool TextsHaveNoZeroByte(std::span<const uint8_t> bytes, size_t record) {
    const auto texts = bytes.subspan((record - 1) * RecordSize + PathOffset, PathWidth + DescriptionWidth);
    return std::find(texts.begin(), texts.end(), uint8_t{0}) == texts.end();
}

// A binding as a Hot-Keys window writes it: a key that is a visible ASCII character (the window
// offers digits and capital letters; any other one is read and never matches), texts without a
// zero byte, and zeros after the fields.
bool IsBindingRecord(std::span<const uint8_t> bytes, size_t record) {
    const uint8_t key = bytes[(record - 1) * RecordSize];
    if (key <= ' ' || key > '~')
        return false;
    return TextsHaveNoZeroByte(bytes, record) && UnusedBytesAreZero(bytes, record);
}

}  // namespace

HotKeyFileContents ParseHotKeyFile(std::span<const uint8_t> bytes) {
    HotKeyFileContents contents;
    if (bytes.empty())
        return contents;
    contents.Damaged = true;
    if (bytes.size() < UsedRecordBytes)
        return contents;
    RecordReader reader(bytes);
    reader.Seek(PathOffset);
    // A text read ends at a zero byte; the header, as the program writes it, holds none in its texts.
    if (TrimBlanks(reader.FixedText(PathWidth)) != HotKeyFileMagic || !TextsHaveNoZeroByte(bytes, 1) ||
        !UnusedBytesAreZero(bytes, 1))
        return contents;
    // The count is written as text: a blank, then the digits.
    const std::string countText = TrimBlanks(reader.FixedText(DescriptionWidth));
    if (countText.empty() || countText.size() > 9 ||
        !std::all_of(countText.begin(), countText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return contents;
    const size_t count = std::stoul(countText);

    // The bindings are read in order up to the first one that is not whole: those before it stay.
    for (size_t row = 1; row <= count; ++row) {
        const size_t record = row + 1;
        if (bytes.size() < (record - 1) * RecordSize + UsedRecordBytes || !IsBindingRecord(bytes, record))
            return contents;
        reader.SeekRecord(record);
        HotKeyBinding binding;
        binding.Key = reader.FixedText(1);
        binding.AutoBetPath = reader.FixedText(PathWidth);
        binding.Description = reader.FixedText(DescriptionWidth);
        if (!reader.Ok() || TrimBlanks(binding.AutoBetPath).empty())
            return contents;
        contents.Bindings.push_back(std::move(binding));
    }
    if (count > static_cast<size_t>(MaxHotKeyBindings) || bytes.size() > MaxHotKeyFileSize)
        return contents;
    // Whatever follows the counted records may remain from a longer list, written in place by an
    // earlier version: whole bindings, of which the last one may end with its fields. Anything else,
    // zero bytes too, is damage.
    for (size_t record = count + 2; (record - 1) * RecordSize < bytes.size(); ++record) {
        if (bytes.size() < (record - 1) * RecordSize + UsedRecordBytes || !IsBindingRecord(bytes, record))
            return contents;
    }
    contents.Damaged = false;
    return contents;
}

std::filesystem::path DamagedHotKeyFileAside(const GamePaths& paths) {
    return FreeDamagedFileName(paths.DataFolder / std::string(HotKeyFileName));
}

void LoadHotKeys(HotKeySession& hotKeys, const GamePaths& paths) {
    const std::filesystem::path path = paths.DataFolder / std::string(HotKeyFileName);
    // A file longer than the header and the most bindings is damaged; only its start is read, as far
    // as the most bindings go, so that those before the damage are kept.
    HotKeyFileContents contents = ParseHotKeyFile(ReadFileStart(path, MaxHotKeyFileSize + 1));
    hotKeys.HotKeyTable = std::move(contents.Bindings);
    if (contents.Damaged) {
        // The file stays as it is until the list is next saved, which first keeps it under this name.
        hotKeys.DamagedFileAside = DamagedHotKeyFileAside(paths);
        throw TrappedError(ErrorCode::BadRecordNumber, std::string(HotKeyFileName));
    }
}

void KeepDamagedHotKeyFileAside(HotKeySession& hotKeys, const GamePaths& paths) {
    if (hotKeys.DamagedFileAside.empty())
        return;
    const std::filesystem::path path = paths.DataFolder / std::string(HotKeyFileName);
    // Under the name the player was told, or the next free one when a file has taken it since.
    const AsideCopy moved = MoveDamagedFileAside(paths.WriteGuard, path, hotKeys.DamagedFileAside);
    // A damaged file removed meanwhile has nothing left to keep; one still there is not written over,
    // and the player learns why it could not be kept (a folder that refuses it, a full disk).
    if (moved.Path.empty() && !moved.Gone)
        ThrowWriteError(moved.Error, hotKeys.DamagedFileAside);
    hotKeys.DamagedFileAside.clear();
}

MessageBoxRequest DamagedHotKeyFileNotice(const HotKeySession& hotKeys, const GamePaths& paths) {
    const size_t read = hotKeys.HotKeyTable.size();
    std::string text = (paths.DataFolder / std::string(HotKeyFileName)).string();
    text += "\rhas been damaged.  ";
    if (read == 0)
        text += "No hot-key could be read from it.";
    else if (read == 1)
        text += "The one hot-key before the damage was read.";
    else
        text += "The " + std::to_string(read) + " hot-keys before the damage were read.";
    text += "\r\rThe damaged file will be kept as\r" + hotKeys.DamagedFileAside.string() +
            "\rwhen the hot-key list is next saved.";
    return {.Text = text,
            .Title = "Damaged Hot-Keys File",
            .HelpId = HotKeysHelpId,
            .Flags = MsgOk | MsgInformation};
}

const HotKeyBinding* FindHotKey(const std::vector<HotKeyBinding>& table, char key) {
    for (const HotKeyBinding& binding : table) {
        if (binding.Key.size() == 1 && binding.Key[0] == key)
            return &binding;
    }
    return nullptr;
}

}  // namespace rv
