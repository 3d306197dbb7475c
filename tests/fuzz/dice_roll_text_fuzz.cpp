// Fuzz target of the dice text import, reached as the Dice Roll Files window's "Paste From
// Ascii/Text File" reaches it: PasteFromTextFile inserts the text's dice at the next roll of the open
// dice roll file.
//
// Properties checked:
//  - Importing any text never crashes.
//  - It inserts one roll for each pair of the characters "1".."6" in the text, holding that pair's
//    dice, between the rolls before the next roll and those from it on, which stay as they were;
//    the inserted rolls are the selection, and the file is then opened without refusal.
//  - The inserted rolls, exported by CopyDiceRollsToTextFile with the die numbers alone and imported
//    into an empty file, are the same rolls (round trip).

#include <cstdint>
#include <string>
#include <vector>

#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "fuzz_support.h"

using namespace rv;

namespace {

constexpr DiceRoll RollsBefore[] = {{1, 2}, {6, 6}, {3, 4}};

// The rolls of a text, found apart from the program's own reading of it.
std::vector<uint8_t> ExpectedRolls(const uint8_t* data, size_t size) {
    std::vector<uint8_t> rolls;
    int32_t first = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] < '1' || data[i] > '6')
            continue;
        if (first == 0) {
            first = data[i] - '0';
        } else {
            rolls.push_back(static_cast<uint8_t>((data[i] - '0') * 32 + first * 4));
            first = 0;
        }
    }
    return rolls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::FuzzFolder::Get();
    folder.Remove({"import.rll", "again.rll", "export.txt"});
    const std::string text = folder.Write("input.txt", {data, size});
    const std::string file = (folder / "import.rll").string();

    fuzz::FuzzGame game;
    DiceState& dice = game->State.Dice;
    RV_FUZZ_CHECK(OpenDiceRollFile(*game, file) == FileStatus::Read);
    for (DiceRoll roll : RollsBefore)
        RV_FUZZ_CHECK(RecordDiceRoll(*game, roll));
    dice.NextRollNumber = 2;
    dice.RollSelectionAnchor = 2;

    const std::vector<uint8_t> rolls = ExpectedRolls(data, size);
    RV_FUZZ_CHECK(PasteFromTextFile(*game, text) == static_cast<int32_t>(rolls.size()));
    std::vector<uint8_t> expected = {EncodeDiceRoll(RollsBefore[0])};
    expected.insert(expected.end(), rolls.begin(), rolls.end());
    expected.push_back(EncodeDiceRoll(RollsBefore[1]));
    expected.push_back(EncodeDiceRoll(RollsBefore[2]));
    RV_FUZZ_CHECK(UpdateDiceRollFile(*game));
    RV_FUZZ_CHECK(fuzz::FileBytesOrEmpty(file) == expected);
    RV_FUZZ_CHECK(dice.RollTotal == static_cast<int32_t>(expected.size()) && dice.NextRollNumber == 2);
    RV_FUZZ_CHECK(CountSelectedDiceRolls(dice) == static_cast<int32_t>(rolls.empty() ? 1 : rolls.size()));
    if (rolls.empty())
        return 0;

    const std::string exported = (folder / "export.txt").string();
    RV_FUZZ_CHECK(CopyDiceRollsToTextFile(
        *game, exported,
        {.IncludeRollNumbers = false, .IncludeDieNumbers = true, .IncludeNumbersCalled = false}));
    CloseDiceRollFile(*game);
    RV_FUZZ_CHECK(OpenDiceRollFile(*game, file) == FileStatus::Read);

    fuzz::FuzzGame again;
    const std::string againFile = (folder / "again.rll").string();
    RV_FUZZ_CHECK(OpenDiceRollFile(*again, againFile) == FileStatus::Read);
    RV_FUZZ_CHECK(PasteFromTextFile(*again, exported) == static_cast<int32_t>(rolls.size()));
    RV_FUZZ_CHECK(UpdateDiceRollFile(*again));
    RV_FUZZ_CHECK(fuzz::FileBytesOrEmpty(againFile) == rolls);
    return 0;
}
