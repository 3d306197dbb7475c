// Fuzz target of the Auto-Bet file reader, reached as the file picker's Open reaches it:
// OpenAutoBetFile in Replace mode, with the player agreeing when asked to convert the other
// program's file.
//
// Properties checked:
//  - Reading any file never crashes.
//  - A refused file leaves the script as it was.
//  - A file that is read reports its length in bytes and becomes the script's file; the script is
//    written by SaveAutoBetFile without error, and that file is read back into a fresh game without
//    refusal, giving the same lines (round trip).
//  - A file that is read is no longer than the header and the longest script, and every line holds
//    only codes the phrase lists offer for its place.

#include <cstdint>
#include <string>

#include "autobet/auto_bet_file.h"
#include "autobet/auto_bet_file_size.h"
#include "autobet/line_codes.h"
#include "common/file_write_guard.h"
#include "fuzz_support.h"

using namespace rv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Remove({"input[rv].bet", "again.bet"});
    std::string path = folder.Write("input.bet", {data, size});

    fuzz::FuzzGame game;
    ScriptStore& store = game->State.Script.Store;
    store.Lines.push_back({.Kind = LineKind::Comment, .Name = "'kept", .DisplayText = "'kept"});
    store.AutoBetFileName = "before.bet";
    const ScriptStore before = store;

    int64_t length = 0;
    try {
        length = OpenAutoBetFile(*game, path, AutoBetFileMode::Replace);
    } catch (const TrappedError&) {
        // Only a file that cannot be read throws, and this one can.
        RV_FUZZ_CHECK(false);
    }
    if (length == 0) {
        RV_FUZZ_CHECK(store == before);
        return 0;
    }
    RV_FUZZ_CHECK(length == static_cast<int64_t>(fuzz::FileBytesOrEmpty(path).size()));
    RV_FUZZ_CHECK(store.AutoBetFileName == path);
    RV_FUZZ_CHECK(static_cast<size_t>(length) <= MaxAutoBetFileSize);
    for (const ScriptLine& line : store.Lines)
        RV_FUZZ_CHECK(HasKnownCodes(line));

    std::string again = (folder / "again.bet").string();
    try {
        SaveAutoBetFile(FileWriteGuard(), store, again, AutoBetFileMode::Replace);
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);
    }
    fuzz::FuzzGame reread;
    RV_FUZZ_CHECK(OpenAutoBetFile(*reread, again, AutoBetFileMode::Replace) > 0);
    RV_FUZZ_CHECK(reread->State.Script.Store.Lines == store.Lines);
    return 0;
}
