#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/record_file.h"
#include "common/temporary_file_list.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_recorder.h"
#include "dice/dice_roll_text.h"
#include "game/program_files.h"
#include "support/file_mode.h"
#include "support/file_size_limit.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// Rolls numbered by their position: roll k holds dice that spell k, so moved rolls are easy to follow.
uint8_t RollByte(int k) {
    return EncodeDiceRoll({.Die1 = k % 6 + 1, .Die2 = (k / 6) % 6 + 1});
}

Bytes Rolls(int first, int last) {
    Bytes bytes;
    for (int k = first; k <= last; ++k)
        bytes.push_back(RollByte(k));
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class DiceRollFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("rv_rol_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        t.Game.Paths.DataFolder = m_folder;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static void WriteBytes(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // Opens a file holding rolls 1..count.
    void OpenWithRolls(int count) {
        WriteBytes(PathOf("game.rol"), Rolls(1, count));
        ASSERT_EQ(OpenDiceRollFile(t.Game, PathOf("game.rol")), FileStatus::Read);
    }
    Bytes FileBytes() {
        UpdateDiceRollFile(t.Game);
        return ReadFileBytes(PathOf("game.rol"));
    }
    void Select(int32_t anchor, int32_t next) {
        dice().RollSelectionAnchor = anchor;
        dice().NextRollNumber = next;
    }
    DiceState& dice() { return t.Game.State.Dice; }

    testing::TestGame t;
    fs::path m_folder;
};

TEST_F(DiceRollFile, RecordsAndPlaysBackByteForByte) {
    ASSERT_EQ(OpenDiceRollFile(t.Game, PathOf("game.rol")), FileStatus::Read);  // a new, empty file
    EXPECT_EQ(dice().NextRollNumber, 1);
    EXPECT_EQ(dice().LastRollNumber, 0);
    EXPECT_EQ(dice().RollSelectionAnchor, 1);
    EXPECT_EQ(dice().RollTotal, 0);
    std::vector<DiceRoll> rolls;
    for (int k = 0; k < 36; ++k)
        rolls.push_back({.Die1 = k % 6 + 1, .Die2 = k / 6 + 1});
    for (const DiceRoll& roll : rolls)
        ASSERT_TRUE(RecordDiceRoll(t.Game, roll));
    EXPECT_EQ(dice().LastRollNumber, 36);
    EXPECT_EQ(dice().NextRollNumber, 37);
    EXPECT_EQ(dice().RollSelectionAnchor, 37);
    EXPECT_EQ(dice().RollTotal, 36);
    const Bytes bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes.front(), 36);  // 1-1
    EXPECT_EQ(bytes.back(), 216);  // 6-6

    // Recording inside the file overwrites and never moves the rolls after it.
    dice().NextRollNumber = 2;
    ASSERT_TRUE(RecordDiceRoll(t.Game, {6, 6}));
    EXPECT_EQ(FileBytes().size(), 36u);
    EXPECT_EQ(FileBytes()[1], 216);
    EXPECT_EQ(FileBytes()[2], EncodeDiceRoll(rolls[2]));

    dice().NextRollNumber = 1;
    rolls[1] = {6, 6};
    for (const DiceRoll& roll : rolls) {
        const PlaybackResult result = PlayBackDiceRoll(t.Game);
        ASSERT_EQ(result.Outcome, PlaybackOutcome::Rolled);
        EXPECT_EQ(result.Dice, roll);
    }
    EXPECT_EQ(PlayBackDiceRoll(t.Game).Outcome, PlaybackOutcome::EndOfFile);
    EXPECT_EQ(dice().NextRollNumber, 37);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

// A read-only dice roll file opens, from the picker too, and plays back; the recorder is held off, and
// a roll entered by hand is refused, each time with the file and the cause. The file keeps its bytes
// and permissions.
TEST_F(DiceRollFile, AReadOnlyFilePlaysBackWithTheRecorderHeldOff) {
    WriteBytes(PathOf("game.rol"), Rolls(1, 5));
    ASSERT_EQ(::chmod(PathOf("game.rol").c_str(), 0444), 0);
    const std::string told =
        PathOf("game.rol") +
        "\ris read-only: no roll can be recorded into it.\r\rIts rolls can be played back";
    auto expectTold = [&](const std::string& end) {
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Dice Roll File Read-Only");
        EXPECT_EQ(box.Text, told + end);
        EXPECT_EQ(box.Flags, MsgOk | MsgInformation);
        t.Recorder.MessageBoxes.clear();
    };
    FilePickerActions actions;
    RegisterFilePickerActions(actions, t.Game);
    dice().RecorderMode = RecorderModeValue::Record;
    EXPECT_EQ(PerformFilePickerOperation(
                  t.Game, actions, "Open Dice Roll File  or  Enter Name For A New File", PathOf("game.rol")),
              PickerOutcome::Done);
    EXPECT_EQ(dice().DiceRollFilePath, PathOf("game.rol"));
    EXPECT_EQ(dice().RecorderMode, RecorderModeValue::Off);
    expectTold("; the recorder stays Off.");

    dice().RecorderMode = RecorderModeValue::Playback;
    EXPECT_FALSE(HoldRecorderOff(t.Game, dice()));
    for (int k = 1; k <= 5; ++k) {
        const PlaybackResult played = PlayBackDiceRoll(t.Game);
        ASSERT_EQ(played.Outcome, PlaybackOutcome::Rolled);
        EXPECT_EQ(EncodeDiceRoll(played.Dice), RollByte(k));
    }
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());

    dice().RecorderMode = RecorderModeValue::Record;
    EXPECT_TRUE(HoldRecorderOff(t.Game, dice()));
    EXPECT_EQ(dice().RecorderMode, RecorderModeValue::Off);
    expectTold("; the recorder stays Off.");

    for (const RollEntryMode mode : {RollEntryMode::Insert, RollEntryMode::TypeOver}) {
        dice().NextRollNumber = 2;
        EXPECT_FALSE(EnterDiceRoll(t.Game, {6, 6}, mode));
        expectTold(".");
    }
    EXPECT_EQ(FileBytes(), Rolls(1, 5));
    EXPECT_EQ(testing::FileMode(PathOf("game.rol")), 0444u);
    EXPECT_EQ(dice().RollTotal, 5);
}

// A game whose linked dice roll file was made read-only opens with it for playback: no "Missing Dice
// Roll File", and a recorder saved as recording is held off, with the file and the cause.
TEST_F(DiceRollFile, AGameLinkingAReadOnlyFileOpensItWithTheRecorderHeldOff) {
    OpenWithRolls(5);
    dice().RecorderMode = RecorderModeValue::Record;
    ASSERT_TRUE(SaveGame(t.Game, PathOf("game.crp")));
    ASSERT_EQ(::chmod(PathOf("game.rol").c_str(), 0444), 0);

    testing::TestGame next;
    next.Game.Paths = t.Game.Paths;
    ASSERT_EQ(OpenGame(next.Game, PathOf("game.crp"), OpenGameCaller::FilePicker), FileStatus::Read);
    const DiceState& opened = next.Game.State.Dice;
    EXPECT_EQ(opened.DiceRollFilePath, PathOf("game.rol"));
    EXPECT_EQ(opened.RollTotal, 5);
    EXPECT_EQ(opened.RecorderMode, RecorderModeValue::Off);
    ASSERT_EQ(next.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(next.Recorder.MessageBoxes[0].Title, "Dice Roll File Read-Only");
    EXPECT_EQ(next.Recorder.MessageBoxes[0].Text.rfind(PathOf("game.rol") + "\ris read-only", 0), 0u);
    EXPECT_EQ(ReadFileBytes(PathOf("game.rol")), Rolls(1, 5));
    EXPECT_EQ(testing::FileMode(PathOf("game.rol")), 0444u);
}

TEST_F(DiceRollFile, PlaybackOfAnEmptyFileFindsTheEnd) {
    OpenWithRolls(0);
    EXPECT_EQ(PlayBackDiceRoll(t.Game).Outcome, PlaybackOutcome::EndOfFile);
    EXPECT_EQ(dice().NextRollNumber, 1);
}

TEST_F(DiceRollFile, ADamagedByteStopsPlaybackWithTheMessage) {
    WriteBytes(PathOf("game.rol"), {36, 39, 0xE0 | 0x1C, 36});  // 1-1, 1-1 with low bits, 7-7
    ASSERT_EQ(OpenDiceRollFile(t.Game, PathOf("game.rol")),
              FileStatus::Refused);  // low bits in the first 100
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Unable to Open Dice Roll File");
    EXPECT_EQ(
        t.Recorder.MessageBoxes[0].Text,
        PathOf("game.rol") +
            "\ris either from an earlier version, has been corrupted, or is not a true Rolvenna dice roll "
            "file.\r\r");
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 210);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 513);
    EXPECT_TRUE(dice().DiceRollFilePath.empty());

    // Low bits beyond the first 100 bytes pass the open; playback ignores them but stops at a 7.
    Bytes bytes(100, 36);
    bytes.push_back(39);
    bytes.push_back(0xFC);
    WriteBytes(PathOf("game.rol"), bytes);
    ASSERT_EQ(OpenDiceRollFile(t.Game, PathOf("game.rol")), FileStatus::Read);
    dice().RecorderMode = RecorderModeValue::Playback;
    dice().NextRollNumber = 101;
    EXPECT_EQ(PlayBackDiceRoll(t.Game).Dice, (DiceRoll{1, 1}));
    t.Recorder.MessageBoxes.clear();
    EXPECT_EQ(PlayBackDiceRoll(t.Game).Outcome, PlaybackOutcome::OutOfLimits);
    EXPECT_EQ(dice().NextRollNumber, 102);
    EXPECT_EQ(dice().RecorderMode, RecorderModeValue::Off);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(box.Title, "Dice Roll File Error");
    EXPECT_EQ(box.Text,
              "A dice roll value has been found to be out of limits. \r\rPlayback of this Dice Roll File has "
              "ceased "
              "so that you can check the file or continue without it.");
    EXPECT_EQ(box.HelpId, 210);
    EXPECT_EQ(box.Flags, 513);
}

TEST_F(DiceRollFile, RefusedFileKeepsTheOpenOne) {
    OpenWithRolls(3);
    WriteBytes(PathOf("bad.rol"), {1});
    EXPECT_EQ(OpenDiceRollFile(t.Game, PathOf("bad.rol")), FileStatus::Refused);
    EXPECT_EQ(dice().DiceRollFilePath, PathOf("game.rol"));
    EXPECT_EQ(PlayBackDiceRoll(t.Game).Dice, DecodeDiceRoll(RollByte(1)));
}

// The long files are sparse, so these tests take no time and no disk.
TEST_F(DiceRollFile, AFileLongerThanRollNumbersCountIsRefused) {
    OpenWithRolls(3);
    for (const int64_t length : {MaxDiceRolls + 1, int64_t{3} << 30, int64_t{5} << 30}) {
        t.Recorder.MessageBoxes.clear();
        WriteBytes(PathOf("long.rol"), {});
        fs::resize_file(PathOf("long.rol"), static_cast<uintmax_t>(length));
        EXPECT_EQ(OpenDiceRollFile(t.Game, PathOf("long.rol")), FileStatus::Refused) << length;
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Unable to Open Dice Roll File");
        EXPECT_EQ(box.Text, PathOf("long.rol") +
                                "\rholds more than 2,147,483,646 rolls, the most a Rolvenna dice roll file "
                                "can hold.\r\r");
        EXPECT_EQ(box.HelpId, 210);
        EXPECT_EQ(box.Flags, MsgOk | MsgStop);
        EXPECT_EQ(dice().DiceRollFilePath, PathOf("game.rol"));
        EXPECT_EQ(dice().RollTotal, 3);
    }
}

TEST_F(DiceRollFile, AFullFileTakesNoMoreRolls) {
    WriteBytes(PathOf("game.rol"), {});
    fs::resize_file(PathOf("game.rol"), static_cast<uintmax_t>(MaxDiceRolls));
    ASSERT_EQ(OpenDiceRollFile(t.Game, PathOf("game.rol")), FileStatus::Read);
    EXPECT_EQ(dice().RollTotal, MaxDiceRolls);
    WriteBytes(PathOf("copyfile.rll"), Rolls(1, 2));
    WriteBytes(PathOf("rolls.txt"), {'1', '2'});
    const auto append = [&](const std::function<bool()>& command) {
        Select(MaxDiceRolls + 1, MaxDiceRolls + 1);
        t.Recorder.MessageBoxes.clear();
        return command();
    };
    const std::function<bool()> commands[] = {
        [&] {
            return EnterDiceRoll(t.Game, {6, 6}, RollEntryMode::TypeOver);
        },
        [&] { return PasteDiceRollClipboard(t.Game); },
        [&] { return PasteFromDiceRollFile(t.Game, PathOf("copyfile.rll")) == FileStatus::Read; },
        [&] { return PasteFromTextFile(t.Game, PathOf("rolls.txt")) > 0; },
    };
    for (size_t i = 0; i < std::size(commands); ++i) {
        EXPECT_FALSE(append(commands[i])) << i;
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u) << i;
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Dice Roll File Error");
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Text,
                  "A dice roll file can hold at most 2,147,483,646 rolls.\r\rThe rolls have not been added.");
        EXPECT_EQ(dice().RollTotal, MaxDiceRolls) << i;
        EXPECT_EQ(dice().NextRollNumber, MaxDiceRolls + 1) << i;
    }
    // Recording past the end writes nothing and leaves the roll numbers where they are.
    EXPECT_FALSE(append([&] { return RecordDiceRoll(t.Game, {6, 6}); }));
    EXPECT_EQ(dice().NextRollNumber, MaxDiceRolls + 1);
    // Recording over the last roll still works.
    Select(MaxDiceRolls, MaxDiceRolls);
    EXPECT_TRUE(RecordDiceRoll(t.Game, {6, 6}));
    UpdateDiceRollFile(t.Game);
    EXPECT_EQ(fs::file_size(PathOf("game.rol")), static_cast<uintmax_t>(MaxDiceRolls));
}

TEST_F(DiceRollFile, RewindQuestion) {
    struct Case {
        RecorderModeValue Mode;
        int Button;
        RecorderModeValue ModeAfter;
        int32_t NextAfter;
        std::string Text;
    };
    const Case cases[] = {
        {RecorderModeValue::Record, 1, RecorderModeValue::Playback, 1,
         "Recording stopped.\rRewind for playback?"},
        {RecorderModeValue::Playback, 2, RecorderModeValue::Off, 4,
         "Playback stopped.\rRewind for playback?"},
        {RecorderModeValue::Playback, 3, RecorderModeValue::Playback, 4,
         "Playback stopped.\rRewind for playback?"},
    };
    for (const Case& c : cases) {
        testing::TestGame game;
        game.Game.State.Dice.RecorderMode = c.Mode;
        game.Game.State.Dice.NextRollNumber = 4;
        game.Game.State.Dice.RollSelectionAnchor = 2;
        game.Game.State.Roll.KeepRolling = true;
        game.Recorder.Answer(c.Button);
        AskRewindDiceRollFile(game.Game);
        EXPECT_EQ(game.Game.State.Dice.RecorderMode, c.ModeAfter);
        EXPECT_EQ(game.Game.State.Dice.NextRollNumber, c.NextAfter);
        EXPECT_EQ(game.Game.State.Dice.RollSelectionAnchor, c.Button == 1 ? 1 : 2);
        EXPECT_FALSE(game.Game.State.Roll.KeepRolling);
        ASSERT_EQ(game.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(game.Recorder.MessageBoxes[0].Text, c.Text);
        EXPECT_EQ(game.Recorder.MessageBoxes[0].Title, "Dice Roll File");
        EXPECT_EQ(game.Recorder.MessageBoxes[0].Flags,
                  MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes);
    }
}

TEST_F(DiceRollFile, InsertingAnEnteredRollOpensAGap) {
    OpenWithRolls(10);
    dice().NextRollNumber = 5;
    ASSERT_TRUE(EnterDiceRoll(t.Game, {6, 6}, RollEntryMode::Insert));
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 4), {216}, Rolls(5, 10)}));
    EXPECT_EQ(dice().RollTotal, 11);
    EXPECT_EQ(dice().NextRollNumber, 6);
    // Type over replaces; on the row after the last roll both modes append.
    ASSERT_TRUE(EnterDiceRoll(t.Game, {1, 1}, RollEntryMode::TypeOver));
    dice().NextRollNumber = 12;
    ASSERT_TRUE(EnterDiceRoll(t.Game, {2, 2}, RollEntryMode::Insert));
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 4), {216, 36}, Rolls(6, 10), {72}}));
    EXPECT_EQ(dice().RollTotal, 12);
}

// A shift wider than the rolls after the cursor keeps those rolls in the gap as far as they go; the
// rest of the gap, past the last roll, is zeros, whatever the block moved before it held.
TEST_F(DiceRollFile, AShiftPastTheLastRollFillsTheRestOfTheGapWithZeros) {
    OpenWithRolls(10);
    dice().NextRollNumber = 8;
    ASSERT_TRUE(ShiftDiceRolls(t.Game, 5));
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 10), Bytes(2, 0), Rolls(8, 10)}));
    EXPECT_EQ(dice().RollTotal, 15);
}

TEST_F(DiceRollFile, CutCopiesTheSelectionAndClosesTheGap) {
    OpenWithRolls(10);
    Select(4, 3);
    EXPECT_EQ(CountSelectedDiceRolls(dice()), 2);
    ASSERT_TRUE(CutSelectedDiceRolls(t.Game));
    EXPECT_EQ(ReadFileBytes(m_folder / "copyfile.rll"), Rolls(3, 4));
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 2), Rolls(5, 10)}));
    EXPECT_EQ(dice().RollTotal, 8);
    EXPECT_EQ(dice().NextRollNumber, 3);
    EXPECT_EQ(dice().RollSelectionAnchor, 3);

    // Paste the two rolls back with the cursor on roll 3 of 8: inserted and selected.
    ASSERT_TRUE(PasteDiceRollClipboard(t.Game));
    EXPECT_EQ(FileBytes(), Rolls(1, 10));
    EXPECT_EQ(dice().RollTotal, 10);
    EXPECT_EQ(dice().NextRollNumber, 3);
    EXPECT_EQ(dice().RollSelectionAnchor, 4);
}

TEST_F(DiceRollFile, CopyAndDeleteStopAtTheLastRoll) {
    OpenWithRolls(10);
    Select(5, 11);  // the cursor on the row after the last roll
    EXPECT_EQ(CountSelectedDiceRolls(dice()), 6);
    ASSERT_TRUE(CopySelectedDiceRolls(t.Game));
    EXPECT_EQ(ReadFileBytes(m_folder / "copyfile.rll"), Rolls(5, 10));
    ASSERT_TRUE(DeleteSelectedDiceRolls(t.Game));
    EXPECT_EQ(FileBytes(), Rolls(1, 4));
    EXPECT_EQ(dice().NextRollNumber, 5);

    // Select All, then Delete: an empty file at roll 1.
    Select(1, 4);
    ASSERT_TRUE(DeleteSelectedDiceRolls(t.Game));
    EXPECT_TRUE(FileBytes().empty());
    EXPECT_EQ(dice().RollTotal, 0);
    EXPECT_EQ(dice().NextRollNumber, 1);
    EXPECT_EQ(dice().RollSelectionAnchor, 1);

    // A paste into an empty file appends.
    ASSERT_TRUE(PasteDiceRollClipboard(t.Game));
    EXPECT_EQ(FileBytes(), Rolls(5, 10));
}

TEST_F(DiceRollFile, BlockOperationsMoveLargeRangesInBlocks) {
    constexpr int Count = 70001;  // three blocks and a bit
    OpenWithRolls(Count);
    Select(2, 65000);
    ASSERT_TRUE(CopySelectedDiceRolls(t.Game));
    ASSERT_TRUE(DeleteSelectedDiceRolls(t.Game));
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 1), Rolls(65001, Count)}));
    dice().NextRollNumber = 2;
    ASSERT_TRUE(PasteDiceRollClipboard(t.Game));
    EXPECT_EQ(FileBytes(), Rolls(1, Count));
    EXPECT_EQ(dice().RollTotal, Count);
}

TEST_F(DiceRollFile, PastingTheOpenFileIntoItselfUsesItsRollsBeforeTheGap) {
    OpenWithRolls(6);
    dice().NextRollNumber = 3;
    EXPECT_EQ(PasteFromDiceRollFile(t.Game, PathOf("game.rol")), FileStatus::Read);
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 2), Rolls(1, 6), Rolls(3, 6)}));
    EXPECT_EQ(dice().RollTotal, 12);
    EXPECT_EQ(dice().RollSelectionAnchor, 8);

    // Another file is checked first.
    WriteBytes(PathOf("other.rol"), Rolls(20, 21));
    dice().NextRollNumber = 13;
    EXPECT_EQ(PasteFromDiceRollFile(t.Game, PathOf("other.rol")), FileStatus::Read);
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 2), Rolls(1, 6), Rolls(3, 6), Rolls(20, 21)}));
    WriteBytes(PathOf("bad.rol"), {2});
    EXPECT_EQ(PasteFromDiceRollFile(t.Game, PathOf("bad.rol")), FileStatus::Refused);
    EXPECT_EQ(FileBytes().size(), 14u);
}

// Rolls without a short period, so that rolls moved by a wrong distance never look right.
Bytes ScatteredRolls(uint32_t seed, int count) {
    Bytes bytes;
    for (int k = 0; k < count; ++k) {
        seed = seed * 1664525u + 1013904223u;
        bytes.push_back(EncodeDiceRoll(
            {.Die1 = static_cast<int>(seed >> 16) % 6 + 1, .Die2 = static_cast<int>(seed >> 24) % 6 + 1}));
    }
    return bytes;
}

Bytes Slice(const Bytes& bytes, size_t from, size_t to) {
    return Bytes(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.begin() + static_cast<ptrdiff_t>(to));
}

// The edits that rewrite a file of 70,000 rolls, each with the file it leaves and a size limit that
// stops it part way: beyond the old file's length for the edits that grow it, and in the middle of the
// file for Delete.
class DiceRollFileEdits : public DiceRollFile {
protected:
    struct Edit {
        const char* Name;
        std::function<bool(Game&)> Run;
        Bytes After;
        rlim_t StoppedAt;
    };

    const Bytes Old = ScatteredRolls(1, 70000);

    // The list of temporary files a run in the folder takes over at its start.
    std::string TemporaryFiles() const { return PathOf(std::string(TemporaryFileListName)); }

    // Runs `action` on "game.rol" in a process of its own, which has taken over the folder's list of
    // temporary files as a run does, and that the system kills once a file it writes reaches `killedAt`
    // bytes: `file` then holds `before` when the process was killed, or `after` when the action
    // finished.
    void ExpectOldOrNewAfterAKill(rlim_t killedAt, const std::function<bool(Game&)>& action,
                                  const std::string& file, const Bytes& before, const Bytes& after) {
        // The process edits as the one copy that has the file open: this test's game lets go of it.
        CloseDiceRollFile(t.Game);
        const pid_t child = testing::ForkWithNoThreadEnding();
        if (child == 0) {
            const rlimit noCore{.rlim_cur = 0, .rlim_max = 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{.rlim_cur = killedAt, .rlim_max = RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const TemporaryFileList temporaries(TemporaryFiles());
            testing::TestGame copy;
            copy.Game.Paths.DataFolder = m_folder;
            const bool done =
                OpenDiceRollFile(copy.Game, PathOf("game.rol")) == FileStatus::Read && action(copy.Game);
            ::_exit(done ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const Bytes left = ReadFileBytes(file);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
            EXPECT_EQ(left.size(), before.size());
            EXPECT_TRUE(left == before);
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(left.size(), after.size());
            EXPECT_TRUE(left == after);
        }
    }

    std::vector<Edit> Edits() {
        const Bytes clipboard = ScatteredRolls(2, 40000), other = ScatteredRolls(3, 40000);
        WriteBytes(PathOf("copyfile.rll"), clipboard);
        WriteBytes(PathOf("other.rol"), other);
        const auto at = [](Game& game, int32_t anchor, int32_t next) {
            game.State.Dice.RollSelectionAnchor = anchor;
            game.State.Dice.NextRollNumber = next;
        };
        const std::string otherPath = PathOf("other.rol");
        return {
            {"Paste",
             [at](Game& game) {
                 at(game, 20001, 20001);
                 return PasteDiceRollClipboard(game);
             },
             Concat({Slice(Old, 0, 20000), clipboard, Slice(Old, 20000, 70000)}), 100000},
            {"Paste From",
             [at, otherPath](Game& game) {
                 at(game, 20001, 20001);
                 return PasteFromDiceRollFile(game, otherPath) == FileStatus::Read;
             },
             Concat({Slice(Old, 0, 20000), other, Slice(Old, 20000, 70000)}), 100000},
            {"Shift",
             [at](Game& game) {
                 at(game, 20001, 20001);
                 return ShiftDiceRolls(game, 40000);
             },
             Concat({Slice(Old, 0, 60000), Slice(Old, 20000, 70000)}), 100000},
            {"Delete",
             [at](Game& game) {
                 at(game, 10001, 50000);
                 return DeleteSelectedDiceRolls(game);
             },
             Concat({Slice(Old, 0, 10000), Slice(Old, 50000, 70000)}), 20000},
        };
    }

    void OpenOld() {
        WriteBytes(PathOf("game.rol"), Old);
        ASSERT_EQ(OpenDiceRollFile(t.Game, PathOf("game.rol")), FileStatus::Read);
    }
    // The names in the folder besides the files the edits read.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "game.rol" && name != "copyfile.rll" && name != "other.rol")
                names.push_back(name);
        }
        return names;
    }
};

// A full disk part way through an edit: the player is told, and the file, the roll total and the
// folder are as they were; with room again the same edit goes through, and the rolls recorded after
// it go into the edited file.
TEST_F(DiceRollFileEdits, AnEditThatRunsOutOfRoomLeavesTheFileAsItWas) {
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.Name);
        OpenOld();
        t.Recorder.MessageBoxes.clear();
        {
            const testing::FileSizeLimit full(edit.StoppedAt);
            EXPECT_FALSE(edit.Run(t.Game));
        }
        const Bytes kept = FileBytes();
        EXPECT_EQ(kept.size(), Old.size());
        EXPECT_TRUE(kept == Old);
        EXPECT_EQ(dice().RollTotal, 70000);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Disk Full");
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{});

        t.Recorder.MessageBoxes.clear();
        ASSERT_TRUE(edit.Run(t.Game));
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
        const Bytes edited = FileBytes();
        EXPECT_EQ(edited.size(), edit.After.size());
        EXPECT_TRUE(edited == edit.After);
        EXPECT_EQ(dice().RollTotal, static_cast<int32_t>(edit.After.size()));
        dice().NextRollNumber = 3;
        ASSERT_TRUE(RecordDiceRoll(t.Game, {6, 6}));
        EXPECT_EQ(FileBytes()[2], 216);
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    }
}

// Each edit run in a process of its own that the system kills once a file it writes reaches a given
// size: the file is the old one or the whole new one, never a mix. What the killed edit left is
// removed by the next start, which takes over the list it was noted on; the next edit goes through.
TEST_F(DiceRollFileEdits, AnEditKilledPartWayLeavesTheOldFileOrTheNewOne) {
    for (const Edit& edit : Edits()) {
        for (const rlim_t killedAt : {rlim_t{20000}, rlim_t{60000}, rlim_t{100000}}) {
            SCOPED_TRACE(std::string(edit.Name) + " killed at " + std::to_string(killedAt));
            WriteBytes(PathOf("game.rol"), Old);
            ExpectOldOrNewAfterAKill(killedAt, edit.Run, PathOf("game.rol"), Old, edit.After);
        }
        const TemporaryFileList next(TemporaryFiles());
        OpenOld();
        ASSERT_TRUE(edit.Run(t.Game));
        EXPECT_TRUE(FileBytes() == edit.After);
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    }
}

// Copy to onto another roll file that holds rolls of its own, stopped part way by a full disk or a
// kill: that file keeps its rolls until the whole copy takes its place.
class DiceRollFileCopyOntoAFile : public DiceRollFileEdits {
protected:
    const Bytes Target = ScatteredRolls(4, 30000);
    // Rolls 10,001 to 60,000 of the open file.
    const Bytes Copied = Slice(Old, 10000, 60000);

    bool Copy(Game& game) {
        game.State.Dice.RollSelectionAnchor = 10001;
        game.State.Dice.NextRollNumber = 60000;
        return CopyDiceRolls(game, PathOf("other.rol"));
    }
};

TEST_F(DiceRollFileCopyOntoAFile, ACopyThatRunsOutOfRoomLeavesTheFileAsItWas) {
    OpenOld();
    WriteBytes(PathOf("other.rol"), Target);
    {
        const testing::FileSizeLimit full(20000);
        EXPECT_FALSE(Copy(t.Game));
    }
    const Bytes kept = ReadFileBytes(PathOf("other.rol"));
    EXPECT_EQ(kept.size(), Target.size());
    EXPECT_TRUE(kept == Target);
    EXPECT_TRUE(FileBytes() == Old);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Disk Full");
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});

    t.Recorder.MessageBoxes.clear();
    ASSERT_TRUE(Copy(t.Game));
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    const Bytes copied = ReadFileBytes(PathOf("other.rol"));
    EXPECT_EQ(copied.size(), Copied.size());
    EXPECT_TRUE(copied == Copied);
    EXPECT_TRUE(FileBytes() == Old);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

TEST_F(DiceRollFileCopyOntoAFile, ACopyKilledPartWayLeavesTheOldFileOrTheNewOne) {
    WriteBytes(PathOf("game.rol"), Old);
    for (const rlim_t killedAt : {rlim_t{20000}, rlim_t{40000}, rlim_t{60000}}) {
        SCOPED_TRACE("killed at " + std::to_string(killedAt));
        WriteBytes(PathOf("other.rol"), Target);
        ExpectOldOrNewAfterAKill(
            killedAt, [this](Game& game) { return Copy(game); }, PathOf("other.rol"), Target, Copied);
        EXPECT_TRUE(ReadFileBytes(PathOf("game.rol")) == Old);
    }
    // The next start removes what the killed ones left, and the next copy goes through.
    const TemporaryFileList next(TemporaryFiles());
    OpenOld();
    ASSERT_TRUE(Copy(t.Game));
    EXPECT_TRUE(ReadFileBytes(PathOf("other.rol")) == Copied);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

// A device reached through a link is no roll file: the copy is refused and the link stays as it was.
TEST_F(DiceRollFile, CopyOntoADeviceIsRefusedAndKeepsTheLink) {
    OpenWithRolls(5);
    Select(2, 3);
    fs::create_symlink("/dev/null", PathOf("device.rol"));
    EXPECT_FALSE(CopyDiceRolls(t.Game, PathOf("device.rol")));
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Not a File");
    EXPECT_TRUE(fs::is_symlink(PathOf("device.rol")));
    EXPECT_EQ(fs::read_symlink(PathOf("device.rol")), "/dev/null");
    EXPECT_EQ(FileBytes(), Rolls(1, 5));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder))
        ++entries;
    EXPECT_EQ(entries, 2);  // the roll file and the link, no copy left beside them
}

TEST_F(DiceRollFile, CopyOntoTheOpenFileIsRefusedAndKeepsIt) {
    OpenWithRolls(5);
    Select(2, 3);
    EXPECT_FALSE(CopyDiceRolls(t.Game, PathOf("game.rol")));
    EXPECT_EQ(FileBytes(), Rolls(1, 5));
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
}

// The picker's Copy To Dice Roll File onto the open file, by its name or through a link, is refused
// before the question about replacing it: the player chooses again and the file is kept.
TEST_F(DiceRollFile, ThePickerRefusesCopyingOntoTheOpenFileBeforeAsking) {
    OpenWithRolls(5);
    Select(2, 3);
    fs::create_symlink(PathOf("game.rol"), PathOf("link.rol"));
    FilePickerActions actions;
    RegisterFilePickerActions(actions, t.Game);
    for (const char* name : {"game.rol", "link.rol"}) {
        t.Recorder.MessageBoxes.clear();
        t.Recorder.Answer(1);  // Yes, were the question asked
        EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Copy To Dice Roll File", PathOf(name)),
                  PickerOutcome::StayOpen);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u) << name;
        const MessageBoxRequest& box = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(box.Title, "Copy To Dice Roll File");
        EXPECT_EQ(
            box.Text,
            PathOf(name) + "\ris the dice roll file open now.\r\rChoose another file to copy the rolls to.");
        EXPECT_EQ(box.Flags, MsgOk | MsgInformation);
        EXPECT_EQ(box.HelpId, 210);
        EXPECT_EQ(FileBytes(), Rolls(1, 5));
    }
    // Another file takes the copy.
    t.Recorder.MessageBoxes.clear();
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Copy To Dice Roll File", PathOf("part.rol")),
              PickerOutcome::Done);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    EXPECT_EQ(ReadFileBytes(PathOf("part.rol")), Rolls(2, 3));
}

TEST_F(DiceRollFile, AFailedPasteIsReportedAndTheTotalFollowsTheFile) {
    OpenWithRolls(5);
    dice().NextRollNumber = 2;
    EXPECT_EQ(PasteFromDiceRollFile(t.Game, PathOf("missing.rol")), FileStatus::Error);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(dice().RollTotal, 5);
    EXPECT_EQ(FileBytes(), Rolls(1, 5));
}

TEST_F(DiceRollFile, TextImportTakesDigitsOneToSixInPairs) {
    struct Case {
        std::string Text;
        Bytes Rolls;
    };
    const Case cases[] = {
        {"1 2 3", {EncodeDiceRoll({1, 2})}},
        {"3-5", {EncodeDiceRoll({3, 5})}},
        {"35", {EncodeDiceRoll({3, 5})}},
        {"(3-4) x\r\n6 and 0 then 2", {EncodeDiceRoll({3, 4}), EncodeDiceRoll({6, 2})}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiceRollsFromText(Bytes(c.Text.begin(), c.Text.end())), c.Rolls) << c.Text;
    }
    // Roll numbers and totals in a text count as dice too.
    const std::string exported = "12 (3-4) 7\r\n";
    EXPECT_EQ(DiceRollsFromText(Bytes(exported.begin(), exported.end())),
              (Bytes{EncodeDiceRoll({1, 2}), EncodeDiceRoll({3, 4})}));

    OpenWithRolls(3);
    WriteBytes(PathOf("rolls.txt"), {'(', '6', '-', '6', ')', '\r', '\n', '(', '2', '-', '5', ')'});
    dice().NextRollNumber = 2;
    EXPECT_EQ(PasteFromTextFile(t.Game, PathOf("rolls.txt")), 2);
    EXPECT_EQ(FileBytes(), Concat({Rolls(1, 1), {216, EncodeDiceRoll({2, 5})}, Rolls(2, 3)}));
    EXPECT_FALSE(fs::exists(m_folder / "cnvrtasc.xx~"));
}

// A text paste that fails is told and answers the picker as not done: the picker stays open, and a
// paste that works afterwards is done.
TEST_F(DiceRollFile, AFailedTextPasteKeepsThePickerOpen) {
    OpenWithRolls(3);
    WriteBytes(PathOf("rolls.txt"), {'1', '2'});
    FilePickerActions actions;
    RegisterFilePickerActions(actions, t.Game);
    fs::create_directory(m_folder / "cnvrtasc.xx~");  // the temporary file cannot be made
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Paste From Ascii/Text File", PathOf("rolls.txt")),
              PickerOutcome::StayOpen);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    // What stands in the temporary file's place is told.
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Not a File");
    EXPECT_EQ(FileBytes(), Rolls(1, 3));

    fs::remove(m_folder / "cnvrtasc.xx~");
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Paste From Ascii/Text File", PathOf("rolls.txt")),
              PickerOutcome::Done);
    EXPECT_EQ(dice().RollTotal, 4);
}

TEST_F(DiceRollFile, ExportLines) {
    struct Case {
        bool Numbers, Dice, Called;
        std::string Line;
    };
    const Case cases[] = {
        {true, true, true, "12 (3-4) 7"}, {true, false, true, "12 - 7"},   {false, true, true, "(3-4) 7"},
        {false, false, true, "7"},        {true, true, false, "12 (3-4)"}, {false, true, false, "(3-4)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiceRollTextLine(12, {3, 4}, {c.Numbers, c.Dice, c.Called}), c.Line);

    OpenWithRolls(8);
    Select(7, 5);
    t.Recorder.Answer(1);  // Yes: renumber from 1
    ASSERT_TRUE(CopyDiceRollsToTextFile(t.Game, PathOf("out.txt"), {}));
    const Bytes text = ReadFileBytes(PathOf("out.txt"));
    const std::string expected =
        "1 " + DiceRollTextLine(0, DecodeDiceRoll(RollByte(5)), {false, true, true}) + "\r\n2 " +
        DiceRollTextLine(0, DecodeDiceRoll(RollByte(6)), {false, true, true}) + "\r\n3 " +
        DiceRollTextLine(0, DecodeDiceRoll(RollByte(7)), {false, true, true}) + "\r\n";
    EXPECT_EQ(std::string(text.begin(), text.end()), expected);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].HelpId, 640);
    EXPECT_EQ(t.Recorder.BusyPointerShown, 1);  // while the file is written
    EXPECT_EQ(t.Recorder.BusyPointerDepth, 0);

    t.Recorder.Answer(2);  // No: the file's own numbers
    ASSERT_TRUE(CopyDiceRollsToTextFile(t.Game, PathOf("out.txt"), {}));
    const Bytes second = ReadFileBytes(PathOf("out.txt"));
    EXPECT_EQ(std::string(second.begin(), second.begin() + 2), "5 ");
}

}  // namespace
}  // namespace rv
