// Files longer than their format can be, and files with bytes after their records, are refused by
// their readers without being read whole.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "autobet/hot_key_list.h"
#include "commands/game_file_format.h"
#include "commands/open_game.h"
#include "commands/save_game.h"
#include "common/record_file.h"
#include "config/config_test_support.h"
#include "dice/dice_roll_blocks.h"
#include "dice/dice_roll_recorder.h"
#include "dice/probability_file.h"
#include "game/hot_key_table.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using testing::TestGame;
using testing::WriteBytes;

void AppendZeros(const fs::path& path, uintmax_t count) {
    // A sparse tail: long files cost no disk.
    fs::resize_file(path, fs::file_size(path) + count);
}

// Runs `body` in a child process whose address space may grow by no more than `room` bytes, so that
// reading a long file whole fails there; true when the body answered true.
bool InChildWithLittleMemory(size_t room, const std::function<bool()>& body) {
    const pid_t child = testing::ForkWithNoThreadEnding();
    if (child == 0) {
        std::ifstream statm("/proc/self/statm");
        size_t pages = 0;
        statm >> pages;
        const rlimit limit{.rlim_cur = pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) + room,
                           .rlim_max = RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
        bool answered = false;
        try {
            answered = body();
        } catch (...) {
        }
        ::_exit(answered ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(OversizedFiles, GameFileLongerThanTheLongestIsRefusedWithItsMessage) {
    testing::TempFolder folder("oversized-game");
    TestGame t;
    const fs::path path = folder / "long.crp";
    ASSERT_TRUE(SaveGame(t.Game, path.string()));
    // Every record beyond the fixed ones could be chips or flags. The longest game file has 574 fixed
    // records, 32 chip records of a full layout and 512 flag records of the most flags a script
    // registers: 286,208 bytes. One record more is refused.
    AppendZeros(path, 286208 + RecordSize - fs::file_size(path));

    TestGame opener;
    EXPECT_EQ(OpenGame(opener.Game, path.string(), OpenGameCaller::FilePicker), FileStatus::Refused);
    ASSERT_EQ(opener.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(opener.Recorder.MessageBoxes[0].Title, "Unable to Open Rolvenna Game File");
}

TEST(OversizedFiles, ProbabilityFileWithBytesAfterItsRecordsIsRefusedWithItsMessage) {
    testing::TempFolder folder("oversized-prb");
    TestGame t;
    const fs::path path = folder / "long.prb";
    ASSERT_TRUE(SaveProbabilityFile(t.Game, path.string()));
    // One byte more is read as the records before it (files made elsewhere may end so); more is damage.
    for (const uintmax_t extra : {uintmax_t{2}, uintmax_t{RecordSize}, uintmax_t{200} << 20}) {
        SCOPED_TRACE(extra);
        ASSERT_TRUE(SaveProbabilityFile(t.Game, path.string()));
        AppendZeros(path, extra);
        TestGame opener;
        EXPECT_EQ(OpenProbabilityFile(opener.Game, path.string(), ProbabilityOpenCaller::FilePicker),
                  FileStatus::Refused);
        ASSERT_EQ(opener.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(opener.Recorder.MessageBoxes[0].Title, "Unable to Open Rolvenna Probability File");
    }
}

TEST(OversizedFiles, HotKeysFileWithZerosAfterItsBindingsIsDamaged) {
    const std::vector<HotKeyBinding> table = {{.Key = "A", .AutoBetPath = "/bets/a.bet", .Description = "a"}};
    std::vector<uint8_t> good = HotKeyFileBytes(table);
    // A binding left from a longer list, written in place by an earlier version, is no damage.
    std::vector<uint8_t> leftover = good;
    const std::vector<uint8_t> longer =
        HotKeyFileBytes({table[0], {.Key = "B", .AutoBetPath = "/bets/b.bet", .Description = "b"}});
    leftover.insert(leftover.end(), longer.end() - RecordSize, longer.end());
    EXPECT_EQ(ParseHotKeyFile(leftover).Bindings, table);

    struct Case {
        const char* What;
        uintmax_t Zeros;
    };
    for (const Case& c : {Case{"a zero byte", 1}, Case{"a record of zeros", RecordSize},
                          Case{"200 MB of zeros", uintmax_t{200} << 20}}) {
        SCOPED_TRACE(c.What);
        TestGame t;
        const fs::path path = t.Game.Paths.DataFolder / std::string(HotKeyFileName);
        WriteBytes(path, good);
        AppendZeros(path, c.Zeros);
        EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
        EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable, table);  // the binding before the zeros
        EXPECT_FALSE(t.Game.Session.HotKeys.DamagedFileAside.empty());
    }
}

// Files of two gigabytes, as `truncate -s 2G` makes them, read where memory cannot hold them whole.
TEST(OversizedFiles, TwoGigabyteFilesAreNotReadWhole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    constexpr uintmax_t TwoGigabytes = uintmax_t{2} << 30;
    constexpr size_t Room = size_t{256} << 20;
    testing::TempFolder folder("oversized-2g");

    const fs::path game = folder / "big.crp";
    {
        TestGame t;
        ASSERT_TRUE(SaveGame(t.Game, game.string()));
    }
    fs::resize_file(game, TwoGigabytes);
    EXPECT_TRUE(InChildWithLittleMemory(Room, [&] {
        TestGame opener;
        return OpenGame(opener.Game, game.string(), OpenGameCaller::FilePicker) == FileStatus::Refused &&
               opener.Recorder.MessageBoxes.size() == 1 &&
               opener.Recorder.MessageBoxes[0].Title == "Unable to Open Rolvenna Game File";
    }));

    // A text has no longest form: its dice are read a piece at a time, and only they take room.
    const fs::path text = folder / "big.txt";
    WriteBytes(text, {'(', '6', '-', '6', ')'});
    fs::resize_file(text, TwoGigabytes);
    EXPECT_TRUE(InChildWithLittleMemory(Room, [&] {
        TestGame t;
        if (OpenDiceRollFile(t.Game, (folder / "game.rol").string()) != FileStatus::Read)
            return false;
        return PasteFromTextFile(t.Game, text.string()) == 1 && t.Game.State.Dice.RollTotal == 1;
    }));
}

}  // namespace
}  // namespace rv
