#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/save_game.h"
#include "config_test_support.h"
#include "dice/dice_roll_recorder.h"
#include "support/read_only_file_system.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::GameInFolder;

// What a body running on the read-only disk found wrong, one line a finding.
struct Findings {
    std::string Text;
    void Expect(bool held, const std::string& what) {
        if (!held)
            Text += what + "\n";
    }
    void ExpectOneBox(const std::vector<MessageBoxRequest>& boxes, const std::string& title,
                      const std::string& text, const std::string& step) {
        std::string seen;
        for (const MessageBoxRequest& box : boxes)
            seen += "[" + box.Title + ": " + box.Text + "] ";
        Expect(boxes.size() == 1 && boxes[0].Title == title && boxes[0].Text == text,
               step + ": wanted one box [" + title + ": " + text + "], saw " + seen);
    }
};

// Writes into a folder on a disk mounted read-only are told as what they are: the disk, named by its
// folder, not the file ("make the file writable" would not help). The picker says so before it asks
// "Do you want to overwrite it?". A dice roll file there opens for playback with the recorder held
// off; a new one cannot be made, and the folder is named. Every file keeps its bytes.
TEST(ReadOnlyDisk, IsToldAsTheCauseBeforeAnyQuestion) {
    GameInFolder g("read-only-disk");
    ASSERT_TRUE(SaveGame(g.t.Game, g.PathOf("game.crp")));
    testing::WriteBytes(g.PathOf("game.rol"), {EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})});
    const std::vector<uint8_t> game = FileBytes(g.PathOf("game.crp"));
    const std::string disk =
        "The folder lies on a disk that is read-only: the file could not be written.\r\r" +
        g.Folder.Path().string() + "\r\rSave into a folder on another disk and try again.";
    FilePickerActions actions;
    RegisterFilePickerActions(actions, g.t.Game);
    auto& boxes = g.t.Recorder.MessageBoxes;
    const std::optional<std::string> findings = testing::RunOnReadOnlyFileSystem(g.Folder.Path(), [&] {
        Findings f;
        boxes.clear();
        g.t.Recorder.Answer(1);  // Yes, were the question asked
        f.Expect(PerformFilePickerOperation(g.t.Game, actions, "Save Game File As", g.PathOf("game.crp")) ==
                     PickerOutcome::StayOpen,
                 "Save Game File As: the picker closed");
        f.ExpectOneBox(boxes, "Permission Denied", disk, "Save Game File As");

        boxes.clear();
        f.Expect(!SaveGame(g.t.Game, g.PathOf("game.crp")), "Save: the game was saved");
        f.ExpectOneBox(boxes, "Permission Denied", disk, "Save");

        boxes.clear();
        g.t.Game.State.Dice.RecorderMode = RecorderModeValue::Record;
        f.Expect(OpenDiceRollFile(g.t.Game, g.PathOf("game.rol")) == FileStatus::Read,
                 "Open Dice Roll File: not opened");
        f.Expect(g.t.Game.State.Dice.RecorderMode == RecorderModeValue::Off, "the recorder was not held off");
        f.ExpectOneBox(
            boxes, "Dice Roll File Read-Only",
            g.PathOf("game.rol") +
                "\rlies on a disk that is read-only: no roll can be recorded into it.\r\rIts rolls "
                "can be played back; the recorder stays Off.",
            "Open Dice Roll File");
        f.Expect(PlayBackDiceRoll(g.t.Game).Dice == DiceRoll{3, 4}, "the first roll did not play back");

        boxes.clear();
        f.Expect(PerformFilePickerOperation(g.t.Game, actions,
                                            "Open Dice Roll File  or  Enter Name For A New File",
                                            g.PathOf("new.rol")) == PickerOutcome::StayOpen,
                 "a new dice roll file: the picker closed");
        f.ExpectOneBox(boxes, "Permission Denied", disk, "a new dice roll file");
        return f.Text;
    });
    if (!findings)
        GTEST_SKIP() << "this system lets no process mount a folder read-only";
    EXPECT_EQ(*findings, "");
    EXPECT_EQ(FileBytes(g.PathOf("game.crp")), game);
    EXPECT_EQ(FileBytes(g.PathOf("game.rol")),
              (std::vector<uint8_t>{EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 6})}));
    EXPECT_FALSE(fs::exists(g.Folder / "new.rol"));
}

}  // namespace
}  // namespace rv
