#include "autobet/sablethorn_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "autobet/auto_bet_file.h"
#include "autobet/auto_bet_file_size.h"
#include "common/atomic_file_writer.h"
#include "common/bounded_file_read.h"
#include "common/file_names.h"
#include "common/not_a_file_error.h"
#include "common/record_file.h"
#include "game/game.h"
#include "game/help_topics.h"
#include "game/message_box.h"
#include "vocab/script_store.h"

namespace rv {
namespace {

constexpr size_t SubjectCodeOffset = 222;
constexpr size_t TargetCodeOffset = 230;
constexpr std::string_view ConversionPlace = "Convert Sablethorn Auto-Bet File";

// One row of the code table: codes strictly between Above and Below are dropped, or moved by Shift.
struct CodeRow {
    double Above;
    double Below;
    bool Drop;
    double Shift;
};

// The other program's bet numbers against ours. Its Lay, Don't Come, Come, Come Odds, Place and
// Buy bets on 2, 3, 11 and 12, and bets of its own, have no counterpart here; codes 1 and 2 are
// dropped too (tested apart, since they are single values rather than a range).
constexpr CodeRow CodeTable[] = {
    {2, 9, false, -2},    // 3 to 8
    {9, 13, true, 0},     // 10 to 12
    {12, 19, false, 6},   // 13 to 18
    {18, 23, true, 0},    // 19 to 22
    {22, 29, false, 2},   // 23 to 28
    {28, 33, true, 0},    // 29 to 32
    {32, 39, false, -2},  // 33 to 38
    {38, 43, true, 0},    // 39 to 42
    {42, 49, false, -6},  // 43 to 48
    {48, 51, true, 0},    // 49 and 50
    {50, 54, false, -8},  // 51 to 53
    {53, 89, false, -5},  // 54 to 88
};

float ReadSingleAt(std::span<const uint8_t> record, size_t offset) {
    float value;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}

void WriteSingleAt(std::span<uint8_t> record, size_t offset, float value) {
    std::memcpy(record.data() + offset, &value, sizeof value);
}

// Renumbers one code of a kept record in place; false when the code drops the line.
bool RenumberCodeAt(std::span<uint8_t> record, size_t offset) {
    const double code = ReadSingleAt(record, offset);
    const std::optional<double> renumbered = RenumberSablethornCode(code);
    if (!renumbered)
        return false;
    if (*renumbered != code)
        WriteSingleAt(record, offset, static_cast<float>(*renumbered));
    return true;
}

std::string LinesText(int32_t count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The question before the conversion names the bets whose lines are removed; lines with items of the
// other program's own were not foreseen there, so the player is told how many of them were left out.
void ShowLinesLeftOut(Game& game, const std::string& newPath, const SablethornConversion& conversion) {
    std::string text = newPath;
    text += "\rwas written without " + LinesText(conversion.UnknownLinesLeftOut) +
            " of the original file that " + (conversion.UnknownLinesLeftOut == 1 ? "uses" : "use") +
            " items Rolvenna does not have";
    if (conversion.BetLinesLeftOut > 0)
        text += ", besides the " + LinesText(conversion.BetLinesLeftOut) + " with the bets named before";
    text += ".  This could cause errors in the script which you'll need to resolve before you can run it.";
    ShowMessageBox(game, {.Text = text,
                          .Title = "Convert Sablethorn to Rolvenna Auto-Bet File",
                          .HelpId = AutoBetFilesHelpId,
                          .Flags = MsgOk | MsgInformation});
}

}  // namespace

std::optional<double> RenumberSablethornCode(double code) {
    // Codes are compared as read, to four decimal places.
    double value = code;
    if (std::isfinite(value) && std::fabs(value) < 1e12)
        value = std::nearbyint(value * 10000) / 10000;
    if (value == 1 || value == 2)
        return std::nullopt;
    for (const CodeRow& row : CodeTable) {
        if (value > row.Above && value < row.Below) {
            if (row.Drop)
                return std::nullopt;
            return value + row.Shift;
        }
    }
    return code;
}

SablethornConversion ConvertSablethornBytes(std::span<const uint8_t> source) {
    const RecordReader reader(source);
    if (reader.RecordCount() < 1 || source.size() > MaxAutoBetFileSize)
        throw TrappedError(ErrorCode::InputPastEnd);
    const double storedCount = std::nearbyint(ReadAutoBetHeader(source).Amount.ToDouble());
    if (!(storedCount >= 0 && storedCount <= MaxScriptLines) ||
        static_cast<size_t>(storedCount) + 1 > reader.RecordCount())
        throw TrappedError(ErrorCode::InputPastEnd);
    const auto count = static_cast<size_t>(storedCount);

    SablethornConversion conversion;
    conversion.Bytes.assign(RecordSize, 0);
    int32_t kept = 0;
    for (size_t record = 2; record <= count + 1; ++record) {
        std::array<uint8_t, RecordSize> line;
        std::copy_n(source.begin() + static_cast<ptrdiff_t>((record - 1) * RecordSize), RecordSize,
                    line.begin());
        // Both codes are tested before either is changed, each by its own value as read.
        const bool keepSubject = RenumberSablethornCode(ReadSingleAt(line, SubjectCodeOffset)).has_value();
        const bool keepTarget = RenumberSablethornCode(ReadSingleAt(line, TargetCodeOffset)).has_value();
        if (!keepSubject || !keepTarget) {
            ++conversion.BetLinesLeftOut;
            continue;
        }
        RenumberCodeAt(line, SubjectCodeOffset);
        RenumberCodeAt(line, TargetCodeOffset);
        // The other program has items of its own besides bets, and passes their codes on unchanged:
        // a line with one would refuse the whole converted file, so it is left out as a bet we lack is.
        // A damaged line (a line kind we do not know, a code that is no whole number in range) would
        // give a file that cannot be opened too: the conversion fails instead.
        switch (CheckAutoBetLineRecord(line)) {
            case LineRecordCheck::Readable:
                break;
            case LineRecordCheck::UnknownCode:
                ++conversion.UnknownLinesLeftOut;
                continue;
            case LineRecordCheck::Damaged:
                throw TrappedError(ErrorCode::TypeMismatch);
        }
        conversion.Bytes.insert(conversion.Bytes.end(), line.begin(), line.end());
        ++kept;
    }
    WriteAutoBetHeader(conversion.Bytes, kept);
    return conversion;
}

std::string ConvertedSablethornPath(const std::string& sourcePath) {
    // Drops four characters, not bytes, so a name ending in a non-ASCII character stays whole.
    size_t end = sourcePath.size();
    for (int dropped = 0; dropped < 4 && end > 0; ++dropped) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(sourcePath[end]) & 0xC0) == 0x80)
            --end;
    }
    return sourcePath.substr(0, end) + "[rv].bet";
}

int32_t ConvertSablethornAutoBetFile(Game& game, std::string& path) {
    const std::string newPath = ConvertedSablethornPath(path);
    try {
        // A source longer than the longest script is damaged, and is not read.
        const std::optional<std::vector<uint8_t>> source =
            ReadFileBytesUpTo(std::filesystem::path(path), MaxAutoBetFileSize);
        if (!source)
            throw TrappedError(ErrorCode::InputPastEnd, path);
        const SablethornConversion converted = ConvertSablethornBytes(*source);

        std::error_code error;
        const std::filesystem::path target(newPath);
        // What cannot be replaced (no file, a read-only one) is told before the question.
        RefuseReplacing(target);
        if (std::filesystem::is_regular_file(target, error) &&
            std::filesystem::file_size(target, error) > 0 && !error) {
            const MessageBoxResult answer = ShowMessageBox(
                game, {.Text = newPath + "\ris already on file.\r\rDo you want to overwrite it?",
                       .Title = "Convert Sablethorn to Rolvenna Auto-Bet File",
                       .HelpId = GameFilesHelpId,
                       .Flags = MsgYes | MsgNo | MsgQuestion | MsgDefaultNo});
            if (answer.Answer != MessageBoxAnswer::Yes)
                return 0;
        }
        // The whole file is replaced, so no record of an older, longer file is left behind.
        WriteFileAtomically(game.Paths.WriteGuard, target, converted.Bytes);
        if (converted.UnknownLinesLeftOut > 0)
            ShowLinesLeftOut(game, newPath, converted);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, ConversionPlace);
        return 0;
    }
    path = newPath;
    return 1;
}

}  // namespace rv
