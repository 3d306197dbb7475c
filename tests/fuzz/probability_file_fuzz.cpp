// Fuzz target of the probability file reader, reached as the file picker's Open reaches it:
// OpenProbabilityFile, which tells the player when it refuses the file.
//
// Properties checked:
//  - Reading any file never crashes.
//  - A refused file leaves the matrix, its file name and its modified mark as they were.
//  - Only a file of the five records, or of them and one byte more, is read: a longer one is refused.
//  - The matrix of a file that is read gives dice: numbers across the range the generator hands the
//    probability walk, give dice of 1..6, and a Hyper-Drive run through the matrix rolls every roll it was
//    asked for, ending on dice of 1..6.
//  - Saved by SaveProbabilityFile and opened into a fresh game, the matrix reads back equal, and
//    saving it again writes the same bytes (round trip).

#include <cstdint>
#include <string>

#include "commands/roll_dice.h"
#include "dice/probability_file.h"
#include "fuzz_support.h"

using namespace rv;

namespace {

bool IsDie(int32_t die) {
    return die >= 1 && die <= 6;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    const std::string path = folder.Write("input.prb", {data, size});

    fuzz::FuzzGame game;
    DiceState& dice = game->State.Dice;
    dice.ProbabilityFilePath = "before.prb";
    dice.ProbabilityModified = true;
    const DiceState before = dice;
    const FileStatus status = OpenProbabilityFile(*game, path, ProbabilityOpenCaller::FilePicker);
    if (status != FileStatus::Read) {
        RV_FUZZ_CHECK(dice == before);
        return 0;
    }
    RV_FUZZ_CHECK(dice.ProbabilityFilePath == path && !dice.ProbabilityModified);
    RV_FUZZ_CHECK(size == 5 * RecordSize || size == 5 * RecordSize + 1);

    for (int32_t drawn : {1, 2, 17, 50000, 99999, 100000, 100001}) {
        int32_t n = drawn;
        const DiceRoll roll = PickDiceFromProbability(dice.DiceProbability, n, dice.Incidental);
        RV_FUZZ_CHECK(IsDie(roll.Die1) && IsDie(roll.Die2));
    }
    dice.UseProbabilityMatrix = true;
    game->State.AutoPlay.AutoRollsLeft = 20;
    CommandHyperDriveActive(*game);
    RV_FUZZ_CHECK(game->State.Counters.RollCount[0] == 20);
    RV_FUZZ_CHECK(IsDie(dice.Die1) && IsDie(dice.Die2));

    const std::string again = (folder / "again.prb").string();
    RV_FUZZ_CHECK(SaveProbabilityFile(*game, again));
    const std::vector<uint8_t> saved = fuzz::FileBytesOrEmpty(again);
    fuzz::FuzzGame reread;
    RV_FUZZ_CHECK(OpenProbabilityFile(*reread, again, ProbabilityOpenCaller::FilePicker) == FileStatus::Read);
    RV_FUZZ_CHECK(reread->State.Dice.DiceProbability == dice.DiceProbability);
    RV_FUZZ_CHECK(SaveProbabilityFile(*reread, again));
    RV_FUZZ_CHECK(fuzz::FileBytesOrEmpty(again) == saved);
    return 0;
}
