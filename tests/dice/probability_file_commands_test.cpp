/*
 * Runs the New, Open and Save commands for probabilities against recorded message boxes and file
 * pickers. The fixture's picker really saves or opens a file in a temporary folder, so the matrix,
 * the path and the unsaved mark can be checked together. The tests set the player's answer before
 * a command that is to ask, then look at what was asked and what changed.
 */
#include "dice/probability_file_commands.h"

#include <gtest/gtest.h>

#include "dice/probability_file.h"
#include "dice/set_probability_cell.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

struct ProbabilityCommands : ::testing::Test {
    testing::TempFolder folder{"probability-commands"};
    testing::TestGame t;
    // Members are built in the order they are declared: dice refers into t, and saved is made from
    // folder, so both must stay below what they use.
    DiceState& dice = t.Game.State.Dice;
    std::string saved = (folder / "skewed.prb").string();

    ProbabilityCommands() {
        // The picker's stand-in saves to or opens the one file of the test.
        t.Recorder.OnFilePicker = [this](std::string_view caption) {
            if (caption == "Save Probability File As")
                return SaveProbabilityFile(t.Game, saved);
            return OpenProbabilityFile(t.Game, saved, ProbabilityOpenCaller::FilePicker) == FileStatus::Read;
        };
    }
    // Column 1, row 6 is the total of 7. A figure typed there takes the matrix away from the fair
    // one and leaves it marked as unsaved.
    void Skew() { ASSERT_TRUE(SetProbabilityCell(dice, 1, 6, 20000, ProbabilityValueSource::Typed)); }
};

TEST_F(ProbabilityCommands, UnsavedNumbersAreAskedAbout) {
    Skew();
    const ProbabilityMatrix skewed = dice.DiceProbability;
    t.Recorder.Answer(3);  // Cancel
    EXPECT_FALSE(NewProbabilities(t.Game));
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Text,
              "These numbers have not been saved.\r\rDo you want to save them now?");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Save Probabilities?");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 5134);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 600);
    EXPECT_TRUE(dice.DiceProbability == skewed);

    // Yes with an untitled matrix goes through Save As; a picker closed cancels the New.
    t.Recorder.OnFilePicker = [](std::string_view) { return false; };
    t.Recorder.Answer(1);  // Yes
    EXPECT_FALSE(NewProbabilities(t.Game));
    EXPECT_EQ(t.Recorder.FilePickers.back(), "Save Probability File As|*.prb");
    EXPECT_TRUE(dice.DiceProbability == skewed);
    EXPECT_TRUE(dice.ProbabilityModified);

    t.Recorder.Answer(2);  // No: the numbers go
    dice.DiceProbability.Values[1] = 4;
    dice.DiceProbability.Values[2] = 9;
    EXPECT_TRUE(NewProbabilities(t.Game));
    // The selected cell is kept inside the matrix, in Values[1] and Values[2], so the fair matrix
    // needs the same 4 and 9 before the two can compare equal.
    ProbabilityMatrix fair = FairProbabilityMatrix();
    fair.Values[1] = 4;
    fair.Values[2] = 9;
    EXPECT_TRUE(dice.DiceProbability == fair);  // no locks, percentage dice, the selection kept
    EXPECT_FALSE(dice.ProbabilityModified);
    EXPECT_EQ(dice.ProbabilityFilePath, "");
}

TEST_F(ProbabilityCommands, SaveGoesThroughSaveAsForDefaultAndUntitled) {
    Skew();
    // An empty path and the default file's name, here in capitals, both lead to the picker. The
    // second pass starts with nothing unsaved, since the first has just saved, and still goes
    // there.
    for (const std::string& path : {std::string(), (folder / "DEFAULT.PRB").string()}) {
        dice.ProbabilityFilePath = path;
        t.Recorder.FilePickers.clear();
        EXPECT_TRUE(SaveProbabilities(t.Game));
        EXPECT_EQ(t.Recorder.FilePickers, std::vector<std::string>{"Save Probability File As|*.prb"}) << path;
        EXPECT_EQ(dice.ProbabilityFilePath, saved);
    }
    // The path now names the test's own file, so Save writes straight to it.
    Skew();
    t.Recorder.FilePickers.clear();
    EXPECT_TRUE(SaveProbabilities(t.Game));
    EXPECT_TRUE(t.Recorder.FilePickers.empty());
    EXPECT_FALSE(dice.ProbabilityModified);
}

TEST_F(ProbabilityCommands, OpenReadsTheChosenFile) {
    Skew();
    dice.DiceProbability.Values[1] = 3;
    dice.DiceProbability.Values[2] = 7;
    ASSERT_TRUE(SaveProbabilityFile(t.Game, saved));
    const ProbabilityMatrix skewed = dice.DiceProbability;
    // The No is for the numbers that the next Skew leaves unsaved; New drops them, while the file
    // keeps the skewed matrix to be opened below.
    t.Recorder.Answer(2);
    Skew();
    EXPECT_TRUE(NewProbabilities(t.Game));
    // Abandoned in the picker: nothing changes.
    t.Recorder.OnFilePicker = [](std::string_view) { return false; };
    EXPECT_FALSE(OpenProbabilities(t.Game));
    ProbabilityMatrix fair = FairProbabilityMatrix();
    fair.Values[1] = 3;
    fair.Values[2] = 7;
    EXPECT_TRUE(dice.DiceProbability == fair);
    EXPECT_EQ(dice.ProbabilityFilePath, "");
    t.Recorder.OnFilePicker = [this](std::string_view) {
        return OpenProbabilityFile(t.Game, saved, ProbabilityOpenCaller::FilePicker) == FileStatus::Read;
    };
    EXPECT_TRUE(OpenProbabilities(t.Game));
    EXPECT_EQ(t.Recorder.FilePickers.back(), "Open Probability File|*.prb");
    EXPECT_TRUE(dice.DiceProbability == skewed);
    EXPECT_EQ(dice.ProbabilityFilePath, saved);
    EXPECT_FALSE(dice.ProbabilityModified);
}

// The label is what follows the last slash or backslash, and a trailing blank is dropped, so the
// last path gives loaded.prb.
TEST(ProbabilityFileLabel, NameOnlyLowerCased) {
    EXPECT_EQ(ProbabilityFileLabel(""), "untitled");
    EXPECT_EQ(ProbabilityFileLabel("/home/player/Dice/My Skew.PRB"), "my skew.prb");
    EXPECT_EQ(ProbabilityFileLabel("C:\\Games\\Loaded.prb "), "loaded.prb");
}

}  // namespace
}  // namespace rv
