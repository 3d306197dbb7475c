#include <gtest/gtest.h>

#include <filesystem>

#include "commands/roll_dice.h"
#include "dice/dice_roll_recorder.h"
#include "support/file_size_limit.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// A game recording into a new dice roll file on a disk with room for `room` bytes.
struct FullDiskRecording {
    testing::TempFolder Folder{"full-disk-recording"};
    testing::TestGame T;
    fs::path Path = Folder / "rolls.rol";

    FullDiskRecording() {
        T.Game.Paths.DataFolder = Folder.Path();
        T.Game.State.Settings.NoticeFlags = 0;
        EXPECT_EQ(OpenDiceRollFile(T.Game, Path.string()), FileStatus::Read);
        T.Game.State.Dice.RecorderMode = RecorderModeValue::Record;
    }
    DiceState& Dice() { return T.Game.State.Dice; }
    int64_t RollsInFile() const { return static_cast<int64_t>(fs::file_size(Path)); }
    int64_t RollsMade() const { return T.Game.State.Counters.RollCount[0]; }
    // The roll numbers and the total describe exactly the rolls the file holds, and the recorder is Off.
    void ExpectCountsMatchTheFile() {
        EXPECT_EQ(Dice().RollTotal, RollsInFile());
        EXPECT_EQ(Dice().LastRollNumber, RollsInFile());
        EXPECT_EQ(Dice().NextRollNumber, RollsInFile() + 1);
        EXPECT_EQ(Dice().RecorderMode, RecorderModeValue::Off);
        EXPECT_EQ(T.Game.Session.Errors.LastErrorText.rfind("Disk full", 0), 0u)
            << T.Game.Session.Errors.LastErrorText;
        EXPECT_TRUE(
            T.Game.Session.Errors.LastErrorText.ends_with("Error #61\r occurred, at: Record Dice Roll"))
            << T.Game.Session.Errors.LastErrorText;
    }
};

TEST(DiceRollRecordingOnAFullDisk, HyperDriveStopsAtTheFirstRollThatCannotBeStored) {
    // Room for several blocks of rolls and part of one, and for less than a block.
    struct Case {
        rlim_t Room;
        const char* LastRoll;
    };
    const Case cases[] = {{10'000, "10,000"}, {50, "50"}};
    for (const Case& c : cases) {
        FullDiskRecording game;
        AutoPlayState& autoPlay = game.T.Game.State.AutoPlay;
        autoPlay.AutoRollsLeft = autoPlay.AutoRollCount = 30'000;
        {
            testing::FileSizeLimit limit(c.Room);
            CommandHyperDriveActive(game.T.Game);
        }
        EXPECT_EQ(game.RollsInFile(), static_cast<int64_t>(c.Room));
        game.ExpectCountsMatchTheFile();
        // The run ends with the roll that met the full disk: it is the only roll made unrecorded.
        EXPECT_EQ(game.RollsMade(), game.RollsInFile() + 1);
        // Told once, by the run's stop reason.
        ASSERT_EQ(game.T.Recorder.MessageBoxes.size(), 1u) << c.Room;
        const MessageBoxRequest& box = game.T.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Hyper-Drive Stopped");
        EXPECT_EQ(box.Text, std::string("Stopped due to Dice Roll File write error (Disk full).\r\rRoll #") +
                                c.LastRoll + " is the last roll recorded; recording has been switched Off.");
    }
}

TEST(DiceRollRecordingOnAFullDisk, ARollThatCannotBeWrittenIsToldAtOnce) {
    FullDiskRecording game;
    testing::FileSizeLimit limit(3);
    for (int roll = 1; roll <= 3; ++roll)
        RollDice(game.T.Game);
    EXPECT_TRUE(game.T.Recorder.MessageBoxes.empty());
    RollDice(game.T.Game);
    ASSERT_EQ(game.T.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(game.T.Recorder.MessageBoxes[0].Title, "Dice Roll File Error");
    EXPECT_EQ(game.T.Recorder.MessageBoxes[0].Text,
              "Dice Roll File write error (Disk full).\r\rRoll #3 is the last roll recorded; recording has "
              "been switched Off.");
    EXPECT_EQ(game.RollsInFile(), 3);
    game.ExpectCountsMatchTheFile();
    // The recorder is Off: later rolls neither write nor ask again.
    RollDice(game.T.Game);
    EXPECT_EQ(game.T.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(game.Dice().RollTotal, 3);
}

}  // namespace
}  // namespace rv
