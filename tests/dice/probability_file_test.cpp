/*
 * Saves and reopens probability files, and checks how files with altered bytes are received. A
 * test typically saves a matrix through the program, changes a copy of the bytes at an offset
 * worked out from the matrix index, writes it out and opens it in a fresh game. Three outcomes are
 * told apart: Read, which takes the matrix over and clears the unsaved mark, Refused, which
 * changes nothing, and Error, for a file that is not there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "common/record_file.h"
#include "dice/probability_file.h"
#include "dice/set_probability_cell.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;

// Gives a test its own folder, named after the test and the process, so tests running at the same
// time do not meet. SetUp clears it first because a process that was stopped can leave one behind,
// and process numbers come round again.
class ProbabilityFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("rv_prb_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the method returns. Opening it also empties an earlier file of that name.
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path m_folder;
};

TEST_F(ProbabilityFile, RoundTripsByteForByte) {
    TestGame t;
    DiceState& dice = t.Game.State.Dice;
    SetProbabilityCell(dice, 1, 6, 20000, ProbabilityValueSource::Typed);
    dice.DiceProbability.Values[1] = 4;  // the editor's selected cell
    dice.DiceProbability.Values[2] = 9;
    const ProbabilityMatrix saved = dice.DiceProbability;
    const std::string first = PathOf("first.prb");
    ASSERT_TRUE(SaveProbabilityFile(t.Game, first));
    EXPECT_EQ(dice.ProbabilityFilePath, first);
    EXPECT_FALSE(dice.ProbabilityModified);
    const std::vector<uint8_t> bytes = ReadFileBytes(first);
    ASSERT_EQ(bytes.size(), 1280u);
    // The 42 characters of the magic are filled up with blanks to a 92-byte field, so bytes 42 and
    // 91 are the first and last of the padding.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 42), ProbabilityFileMagic);
    EXPECT_EQ(bytes[42], ' ');
    EXPECT_EQ(bytes[91], ' ');
    // Plane 1 starts at record 3, slot 48.
    const CombinationCell sevenCell = CellOfDice({1, 6});
    // That slot is byte 512 + 4 * 48 = 704, the same as 256 + 4 * 112 for index 112, the first of
    // plane 1.
    const size_t offset = 256 + 4 * ProbabilityMatrix::Index(1, sevenCell.Column, sevenCell.Row);
    // A total of 7 has six combinations, so the typed 20000 gives each 20000 / 6 = 3333, rounded
    // down. It fits the two low bytes: 5 + 13 * 256.
    EXPECT_EQ(bytes[offset] | bytes[offset + 1] << 8, 3333);

    TestGame reader;
    reader.Game.State.Dice.ProbabilityModified = true;
    EXPECT_EQ(OpenProbabilityFile(reader.Game, first, ProbabilityOpenCaller::FilePicker), FileStatus::Read);
    EXPECT_EQ(reader.Game.State.Dice.DiceProbability, saved);
    EXPECT_EQ(reader.Game.State.Dice.DiceProbability.Flag(1, 6), 128);
    EXPECT_EQ(reader.Game.State.Dice.DiceProbability.Kind(), -1);
    EXPECT_FALSE(reader.Game.State.Dice.ProbabilityModified);
    const std::string second = PathOf("second.prb");
    ASSERT_TRUE(SaveProbabilityFile(reader.Game, second));
    EXPECT_EQ(ReadFileBytes(second), bytes);
}

TEST_F(ProbabilityFile, MagicWithBlanksAroundIsAccepted) {
    TestGame t;
    const std::string path = PathOf("blanks.prb");
    ASSERT_TRUE(SaveProbabilityFile(t.Game, path));
    std::vector<uint8_t> bytes = ReadFileBytes(path);
    // Two blanks in front move the rest on by 2, so bytes 92 and 93 are now the old 90 and 91, the
    // end of the padding. Dropping them puts what follows the field back at its old offset and the
    // length back at 1280.
    bytes.insert(bytes.begin(), {' ', ' '});
    bytes.erase(bytes.begin() + 92, bytes.begin() + 94);  // keep the 92-byte field
    WriteBytes(path, bytes);
    EXPECT_EQ(OpenProbabilityFile(t.Game, path, ProbabilityOpenCaller::FilePicker), FileStatus::Read);
}

TEST_F(ProbabilityFile, DamagedAndForeignFilesAreRefusedAndChangeNothing) {
    // Files the program writes, a fair percentage table and an edited free-form one, then damaged.
    TestGame source;
    const std::string good = PathOf("good.prb");
    ASSERT_TRUE(SaveProbabilityFile(source.Game, good));
    const std::vector<uint8_t> bytes = ReadFileBytes(good);
    SetProbabilityCell(source.Game.State.Dice, 3, 3, 5000, ProbabilityValueSource::Typed);
    ASSERT_TRUE(SaveProbabilityFile(source.Game, good));
    const std::vector<uint8_t> freeForm = ReadFileBytes(good);
    // The file comes in by value, so the good bytes stay as they are for the next case. The cast
    // to unsigned before the shifts writes a negative figure as its two's complement, low byte
    // first.
    const auto withValue = [](std::vector<uint8_t> file, int plane, int column, int row, int32_t value) {
        const size_t offset = 256 + 4 * ProbabilityMatrix::Index(plane, column, row);
        for (size_t i = 0; i < 4; ++i)
            file[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
        return file;
    };
    // Bytes turned over as a faulty disk or copy turns them.
    const auto flipped = [](std::vector<uint8_t> file, size_t from, size_t count) {
        for (size_t i = from; i < from + count; ++i)
            file[i] ^= 0xFF;
        return file;
    };
    const size_t planeOne = 256 + 4 * ProbabilityMatrix::Index(1, 0, 0);

    std::vector<uint8_t> lowerCase = bytes;
    lowerCase[0] = 'r';
    std::vector<uint8_t> shortFile(bytes.begin(), bytes.begin() + 1000);
    // Zeroing the combinations while leaving the stored totals gives a table with nothing to roll.
    std::vector<uint8_t> noCombinations = bytes;
    for (const CombinationCell& cell : CombinationCellsInWalkOrder()) {
        const size_t offset = 256 + 4 * ProbabilityMatrix::Index(1, cell.Column, cell.Row);
        std::fill(noCombinations.begin() + offset, noCombinations.begin() + offset + 4, 0);
    }
    // A number can be refused for its place as well as its size. 128 is the lock flag and 2778
    // about the fair figure of a combination, yet both fail off the cells, and 5 fails as a flag
    // on a real one. The 2900 fails in the fair table although the free-form one holds 5000 in
    // that same cell. Totals are bounded both ways, so 3600001 and -3600001 fail.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"case.prb", lowerCase},
        {"short.prb", shortFile},
        {"empty.prb", noCombinations},
        {"one.prb", {1}},
        {"text.prb", std::vector<uint8_t>(1280, 'x')},
        {"negative.prb", withValue(freeForm, 1, 2, 1, -16764000)},
        {"huge.prb", withValue(freeForm, 1, 2, 6, 16714000)},
        {"huge total.prb", withValue(freeForm, 1, 1, 3, 3600001)},
        {"huge negative.prb", withValue(freeForm, 1, 1, 3, -3600001)},
        {"flag.prb", withValue(freeForm, 0, 2, 3, 5)},
        {"flag off the cells.prb", withValue(freeForm, 0, 7, 1, 128)},
        {"value off the cells.prb", withValue(freeForm, 1, 0, 5, 2778)},
        {"kind.prb", withValue(bytes, 0, 0, 0, 2)},
        {"two bytes more.prb",
         [&] {
             // Two bytes past 1280 are refused, while the next test shows that a single one is
             // accepted.
             std::vector<uint8_t> longer = freeForm;
             longer.insert(longer.end(), {0x1A, 0x1A});
             return longer;
         }()},
        {"selection.prb", withValue(freeForm, 0, 0, 1, 8)},
        {"combination.prb", withValue(bytes, 1, 3, 3, 2900)},
        {"forty flipped.prb", flipped(freeForm, planeOne + 4 * 28 + 3, 40)},
        {"forty flipped fair.prb", flipped(bytes, planeOne + 200, 40)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        const std::string path = PathOf(name);
        WriteBytes(path, content);
        for (ProbabilityOpenCaller caller :
             {ProbabilityOpenCaller::FilePicker, ProbabilityOpenCaller::Other}) {
            TestGame t;
            DiceState& dice = t.Game.State.Dice;
            // The game starts away from its defaults, with a typed matrix and a path, so a refused
            // open that had loaded or reset part of the state would differ from the copy in
            // before.
            SetProbabilityCell(dice, 1, 6, 20000, ProbabilityValueSource::Typed);
            dice.ProbabilityFilePath = "old.prb";
            const DiceState before = dice;
            EXPECT_EQ(OpenProbabilityFile(t.Game, path, caller), FileStatus::Refused);
            EXPECT_EQ(dice, before);
            // The status is the same for both callers; only an open from the file picker tells the
            // player, and just once.
            if (caller == ProbabilityOpenCaller::FilePicker) {
                ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
                const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
                EXPECT_EQ(box.Text, path +
                                        "\ris either from an older version, has been corrupted, or is not a "
                                        "true Rolvenna Probability File.");
                EXPECT_EQ(box.Title, "Unable to Open Rolvenna Probability File");
                EXPECT_EQ(box.HelpId, 105);
                EXPECT_EQ(box.Flags, 513);
            } else {
                EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
            }
        }
    }
}

// Files made elsewhere: a free-form table whose kind is written 1 rather than -1, and a file with one
// byte after its five records. Both open as their records read; saved again, they are the program's own.
TEST_F(ProbabilityFile, AKindOfOneAndOneByteMoreOpenAsTheRecordsRead) {
    TestGame source;
    const std::string path = PathOf("elsewhere.prb");
    SetProbabilityCell(source.Game.State.Dice, 3, 3, 5000, ProbabilityValueSource::Typed);
    ASSERT_TRUE(SaveProbabilityFile(source.Game, path));
    const std::vector<uint8_t> own = ReadFileBytes(path);
    const size_t kindOffset = 256 + 4 * ProbabilityMatrix::Index(0, 0, 0);
    std::vector<uint8_t> kindOne = own;
    // The kind takes four bytes and -1 has 0xFF in each, so all four are written to make it 1.
    kindOne[kindOffset] = 1;
    kindOne[kindOffset + 1] = kindOne[kindOffset + 2] = kindOne[kindOffset + 3] = 0;
    std::vector<uint8_t> oneMore = own;
    oneMore.push_back(0x1A);
    for (const auto& [content, kind] : {std::pair{kindOne, 1}, std::pair{oneMore, -1}}) {
        SCOPED_TRACE(content.size());
        WriteBytes(path, content);
        TestGame t;
        DiceState& dice = t.Game.State.Dice;
        dice.ProbabilityModified = true;
        ASSERT_EQ(OpenProbabilityFile(t.Game, path, ProbabilityOpenCaller::FilePicker), FileStatus::Read);
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        // A kind of 1 stays 1 in memory and is not turned into -1; both count as free-form.
        EXPECT_EQ(dice.DiceProbability.Kind(), kind);
        EXPECT_TRUE(dice.DiceProbability.IsFreeForm());
        EXPECT_EQ(dice.DiceProbability.Value(3, 3), source.Game.State.Dice.DiceProbability.Value(3, 3));
        EXPECT_FALSE(dice.ProbabilityModified);
        const std::string again = PathOf("again.prb");
        ASSERT_TRUE(SaveProbabilityFile(t.Game, again));
        EXPECT_EQ(ReadFileBytes(again).size(), 1280u);
    }
}

TEST_F(ProbabilityFile, TotalsThatDoNotAddUpOpenAsStored) {
    TestGame source;
    const std::string fair = PathOf("fair.prb");
    ASSERT_TRUE(SaveProbabilityFile(source.Game, fair));
    SetProbabilityCell(source.Game.State.Dice, 3, 3, 5000, ProbabilityValueSource::Typed);
    const std::string freeForm = PathOf("free form.prb");
    ASSERT_TRUE(SaveProbabilityFile(source.Game, freeForm));
    // The total of 4 (column 1, row 3) and the total of 7 (row 6), each away from its combinations.
    for (const auto& [path, row, total] :
         {std::tuple{fair, 3, 9000}, std::tuple{fair, 6, 1}, std::tuple{freeForm, 3, 40000}}) {
        SCOPED_TRACE(path + " row " + std::to_string(row));
        std::vector<uint8_t> bytes = ReadFileBytes(path);
        // Only the stored total is changed. Six combinations of about 2778 bring the fair 7 to
        // about 16667, yet a total of 1 opens and is kept as written, not worked out again.
        const size_t offset = 256 + 4 * ProbabilityMatrix::Index(1, 1, row);
        for (size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(total) >> (8 * i));
        const std::string changed = PathOf("changed.prb");
        WriteBytes(changed, bytes);
        TestGame t;
        DiceState& dice = t.Game.State.Dice;
        dice.ProbabilityModified = true;
        EXPECT_EQ(OpenProbabilityFile(t.Game, changed, ProbabilityOpenCaller::FilePicker), FileStatus::Read);
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        EXPECT_EQ(dice.DiceProbability.Value(1, row), total);
        EXPECT_EQ(dice.ProbabilityFilePath, changed);
        EXPECT_FALSE(dice.ProbabilityModified);
    }
}

TEST_F(ProbabilityFile, MissingFileIsAnErrorAndAFailedSaveKeepsTheUnsavedMark) {
    TestGame t;
    DiceState& dice = t.Game.State.Dice;
    EXPECT_EQ(OpenProbabilityFile(t.Game, PathOf("missing.prb"), ProbabilityOpenCaller::Other),
              FileStatus::Error);
    EXPECT_NE(t.Game.Session.Errors.LastErrorText.find("occurred, at: Open Probability File"),
              std::string::npos);

    dice.ProbabilityModified = true;
    dice.ProbabilityFilePath = "before.prb";
    // The folder does not exist, so the write fails. The mark and the path must survive it, or New
    // would no longer ask about the unsaved numbers and the game would name a file that was never
    // written.
    EXPECT_FALSE(SaveProbabilityFile(t.Game, PathOf("no/such/folder/x.prb")));
    EXPECT_TRUE(dice.ProbabilityModified);
    EXPECT_EQ(dice.ProbabilityFilePath, "before.prb");
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
}

}  // namespace
}  // namespace rv
