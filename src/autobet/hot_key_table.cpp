#include "autobet/hot_key_table.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/money_text.h"
#include "common/record_file.h"
#include "common/trapped_error.h"
#include "game/game.h"

namespace rv {
namespace {

constexpr size_t PathWidth = 100;
constexpr size_t DescriptionWidth = 100;
constexpr size_t DescriptionOffset = 101;
// The record's fields end here; the rest of each 256-byte record is never read.
constexpr size_t UsedRecordBytes = 201;

}  // namespace

std::vector<HotKeyBinding> ParseHotKeyFile(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return {};
    if (bytes.size() < UsedRecordBytes)
        throw TrappedError(ErrorCode::InputPastEnd, std::string(HotKeyFileName));
    RecordReader reader(bytes);
    reader.Seek(DescriptionOffset);
    // The count is written as text: a blank, then the digits.
    double count = std::nearbyint(LeadingNumber(reader.FixedText(DescriptionWidth)));
    // A damaged count is held to the records the file has: a negative one reads no binding, a larger
    // one reads the bindings present, so whatever the file holds is kept.
    const size_t recordsInFile = (bytes.size() - UsedRecordBytes) / RecordSize;
    const double present = static_cast<double>(std::min<size_t>(recordsInFile, MaxHotKeyBindings));
    if (!(count >= 0))
        count = 0;
    if (count > present)
        count = present;

    std::vector<HotKeyBinding> table(static_cast<size_t>(count));
    for (size_t row = 1; row <= table.size(); ++row) {
        reader.SeekRecord(row + 1);
        HotKeyBinding& binding = table[row - 1];
        binding.Key = reader.FixedText(1);
        binding.AutoBetPath = reader.FixedText(PathWidth);
        binding.Description = reader.FixedText(DescriptionWidth);
    }
    if (!reader.Ok())
        throw TrappedError(ErrorCode::InputPastEnd, std::string(HotKeyFileName));
    return table;
}

void LoadHotKeys(Game& game) {
    const std::filesystem::path path = game.Paths.DataFolder / std::string(HotKeyFileName);
    game.Session.HotKeyTable = ParseHotKeyFile(ReadFileBytes(path));
}

const HotKeyBinding* FindHotKey(const std::vector<HotKeyBinding>& table, char key) {
    for (const HotKeyBinding& binding : table) {
        if (binding.Key.size() == 1 && binding.Key[0] == key)
            return &binding;
    }
    return nullptr;
}

}  // namespace rv
