// Fuzz target of the conversion of the other program's Auto-Bet files, reached as the program
// reaches it: OpenAutoBetFile finds the other program's magic, the player agrees to convert, the
// converted file "<name>[rv].bet" is written beside the source and read in its place.
//
// Properties checked:
//  - Opening and converting any file never crashes.
//  - A converted file that was written is always accepted by the Auto-Bet reader: the open then
//    reads it, holding no more lines than the source's header counts.
//  - A conversion that fails writes no file and leaves the script and its file name as they were.
//  - A source whose header counts the records it holds, each of them a line record the reader can
//    take (whatever its codes), converts: a code of the other program's own leaves its line out
//    instead of failing the whole file.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "autobet/auto_bet_file.h"
#include "autobet/auto_bet_file_size.h"
#include "autobet/sablethorn_conversion.h"
#include "fuzz_support.h"

using namespace rv;

namespace {

bool EveryCountedRecordIsALine(std::span<const uint8_t> bytes) {
    if (bytes.size() < RecordSize || bytes.size() > MaxAutoBetFileSize)
        return false;
    const double count = std::nearbyint(ReadAutoBetHeader(bytes).Amount.ToDouble());
    if (!(count >= 0 && (count + 1) * RecordSize <= static_cast<double>(bytes.size())))
        return false;
    for (size_t record = 1; record <= static_cast<size_t>(count); ++record) {
        if (CheckAutoBetLineRecord(bytes.subspan(record * RecordSize, RecordSize)) ==
            LineRecordCheck::Damaged)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Remove({"input[rv].bet"});
    const std::string source = folder.Write("input.sab", {data, size});
    const std::filesystem::path converted = folder / "input[rv].bet";
    RV_FUZZ_CHECK(ConvertedSablethornPath(source) == converted.string());

    fuzz::FuzzGame game;
    const ScriptStore before = game->State.Script.Store;
    std::string path = source;
    int64_t length = 0;
    try {
        length = OpenAutoBetFile(*game, path, AutoBetFileMode::Replace);
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);  // both files can be read
    }
    if (ParseAutoBetFile({data, size}).Result != AutoBetFileContents::Outcome::Sablethorn)
        return 0;  // the Auto-Bet file target covers the program's own files

    std::error_code error;
    if (EveryCountedRecordIsALine({data, size}))
        RV_FUZZ_CHECK(std::filesystem::exists(converted, error));
    if (!std::filesystem::exists(converted, error)) {
        RV_FUZZ_CHECK(length == 0);
        RV_FUZZ_CHECK(path == source);
        RV_FUZZ_CHECK(game->State.Script.Store == before);
        return 0;
    }
    RV_FUZZ_CHECK(length > 0);
    RV_FUZZ_CHECK(path == converted.string());
    const double counted = std::nearbyint(ReadAutoBetHeader({data, size}).Amount.ToDouble());
    RV_FUZZ_CHECK(static_cast<double>(game->State.Script.Store.Lines.size()) <= counted);
    return 0;
}
