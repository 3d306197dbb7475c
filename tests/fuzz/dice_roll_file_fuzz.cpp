// Fuzz target of the dice roll file reader and of the roll path playing a file back, reached as the
// Dice Roll Files window reaches them: OpenDiceRollFile, then rolls with the recorder on Playback,
// one at a time and as a Hyper-Drive run.
//
// Properties checked:
//  - Opening and playing back any file never crashes.
//  - A file is refused exactly when one of its first 100 bytes has a low bit set, and the file open
//    before then stays the open one; a file that is opened counts its bytes as rolls.
//  - Playback rolls the dice each byte holds, in order, up to the first byte whose die fields are not
//    1..6; a Hyper-Drive run plays exactly those rolls, and one that stops at a bad byte switches
//    the recorder off.
//  - The rolls played, written by the recorder into a new file, are that file's bytes, and the new
//    file is opened without refusal (round trip).

#include <cstdint>
#include <string>

#include "commands/roll_dice.h"
#include "dice/dice_roll_recorder.h"
#include "fuzz_support.h"
#include "game/game_files.h"

using namespace rv;

namespace {

// The most rolls played one at a time; the Hyper-Drive run plays the whole file.
constexpr size_t SingleRolls = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Remove({"before.rll", "recorded.rll"});
    const std::string path = folder.Write("input.rll", {data, size});
    const std::string beforePath = (folder / "before.rll").string();

    bool refusable = false;
    for (size_t i = 0; i < size && i < 100; ++i)
        refusable = refusable || (data[i] & 0x03) != 0;
    size_t playable = 0;
    while (playable < size && IsValidDiceRollByte(data[playable]))
        ++playable;

    // Roll by roll.
    {
        fuzz::FuzzGame game;
        DiceState& dice = game->State.Dice;
        RV_FUZZ_CHECK(OpenDiceRollFile(*game, beforePath) == FileStatus::Read);
        const FileStatus status = OpenDiceRollFile(*game, path);
        if (refusable) {
            RV_FUZZ_CHECK(status == FileStatus::Refused);
            RV_FUZZ_CHECK(dice.DiceRollFilePath == beforePath && Files(*game).DiceRollFile.IsOpen());
            return 0;
        }
        RV_FUZZ_CHECK(status == FileStatus::Read);
        RV_FUZZ_CHECK(dice.DiceRollFilePath == path && dice.RollTotal == static_cast<int32_t>(size));
        dice.RecorderMode = RecorderModeValue::Playback;
        for (size_t i = 0; i < playable && i < SingleRolls; ++i) {
            RollDice(*game);
            const DiceRoll expected = DecodeDiceRoll(data[i]);
            RV_FUZZ_CHECK(dice.Die1 == expected.Die1 && dice.Die2 == expected.Die2);
            RV_FUZZ_CHECK(dice.NextRollNumber == static_cast<int32_t>(i) + 2);
        }
    }

    // As a Hyper-Drive run over the whole file and one roll more.
    {
        fuzz::FuzzGame game;
        DiceState& dice = game->State.Dice;
        RV_FUZZ_CHECK(OpenDiceRollFile(*game, path) == FileStatus::Read);
        dice.RecorderMode = RecorderModeValue::Playback;
        game->State.AutoPlay.AutoRollsLeft = static_cast<int32_t>(size) + 1;
        CommandHyperDriveActive(*game);
        RV_FUZZ_CHECK(game->State.Counters.RollCount[0] == static_cast<int32_t>(playable));
        if (playable < size)
            RV_FUZZ_CHECK(dice.RecorderMode == RecorderModeValue::Off);
    }

    // The recorder writes the rolls played into a new file.
    fuzz::FuzzGame game;
    const std::string recorded = (folder / "recorded.rll").string();
    RV_FUZZ_CHECK(OpenDiceRollFile(*game, recorded) == FileStatus::Read);
    std::vector<uint8_t> expected;
    for (size_t i = 0; i < playable; ++i) {
        RV_FUZZ_CHECK(RecordDiceRoll(*game, DecodeDiceRoll(data[i])));
        expected.push_back(data[i] & 0xFC);
    }
    RV_FUZZ_CHECK(UpdateDiceRollFile(*game));
    RV_FUZZ_CHECK(fuzz::FileBytesOrEmpty(recorded) == expected);
    CloseDiceRollFile(*game);
    RV_FUZZ_CHECK(OpenDiceRollFile(*game, recorded) == FileStatus::Read);
    RV_FUZZ_CHECK(game->State.Dice.RollTotal == static_cast<int32_t>(playable));
    return 0;
}
