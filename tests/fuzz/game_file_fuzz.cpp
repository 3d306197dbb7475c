// Fuzz target of the game file reader, reached as the file picker and start-up reach it: OpenGame,
// which reads and checks the whole file before anything changes, then re-links the companion files
// the file names. The process's folder holds companion files written by the program's writers under
// the names the seed games link to, so that re-linking reads them too.
//
// An input whose last byte is odd is opened as the default game "default.crp" (which also puts the
// windows back where it left them), any other one under another name. Written files end in zero
// padding, so the seeds are opened under another name until a mutation says otherwise.
//
// Properties checked:
//  - Opening any file never crashes.
//  - A refused file leaves the game as it was (but for the time a message box was last shown).
//  - Only a file no longer than the longest game file is read.
//  - A file that is read is saved by SaveGame without error, that file is opened into a fresh game
//    without refusal, and saving that game again writes the same bytes (round trip).

#include <cstdint>
#include <filesystem>
#include <string>

#include "commands/game_file_format.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "fuzz_support.h"
#include "seed_files.h"

using namespace rv;

namespace {

// Opens `path` into a fresh game and saves it to `savedPath`; the saved bytes, or nothing when the
// open refused the file.
std::optional<std::vector<uint8_t>> OpenAndSave(const std::string& path, const std::string& savedPath) {
    fuzz::FuzzGame game;
    const GameState before = game->State;
    FileStatus status = FileStatus::Error;
    try {
        status = OpenGame(*game, path, OpenGameCaller::FilePicker);
    } catch (const TrappedError&) {
        RV_FUZZ_CHECK(false);  // only a file that cannot be read throws, and this one can
    }
    if (status != FileStatus::Read) {
        RV_FUZZ_CHECK(status == FileStatus::Refused);
        // Any message box restarts the pacing of Auto-Bet passes; nothing else may change.
        GameState after = game->State;
        after.Script.AutoBetTimeStamp = before.Script.AutoBetTimeStamp;
        RV_FUZZ_CHECK(after == before);
        return std::nullopt;
    }
    RV_FUZZ_CHECK(SaveGame(*game, savedPath));
    return fuzz::FileBytesOrEmpty(savedPath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    static const bool companionsWritten = [&folder] {
        fuzz::FuzzGame game;
        fuzz::WriteCompanionFiles(*game, folder.Path());
        std::filesystem::create_directories(folder / "first");
        std::filesystem::create_directories(folder / "second");
        return true;
    }();
    (void)companionsWritten;

    const std::string name = size > 0 && (data[size - 1] & 1) != 0 ? "default.crp" : "input.crp";
    const std::string path = folder.Write(name, {data, size});
    const std::string first = (folder / "first" / name).string();
    const std::string second = (folder / "second" / name).string();

    const std::optional<std::vector<uint8_t>> saved = OpenAndSave(path, first);
    // A damaged "default.crp" of the data folder is copied aside; the next input's copy takes the
    // same name.
    std::error_code ignored;
    std::filesystem::remove(folder / "default (damaged).crp", ignored);
    if (!saved)
        return 0;
    RV_FUZZ_CHECK(size <= MaxGameFileSize);
    const std::optional<std::vector<uint8_t>> savedAgain = OpenAndSave(first, second);
    RV_FUZZ_CHECK(savedAgain.has_value());
    RV_FUZZ_CHECK(*savedAgain == *saved);
    return 0;
}
