#include "game/hot_key_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "autobet/autobet_test_support.h"
#include "autobet/hot_key_list.h"
#include "common/record_file.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::TemporaryFolder;
using testing::TestGame;
using testing::WriteBytes;

struct Row {
    std::string Key;
    std::string Path;
    std::string Description;
};

// A hot-keys file as the Hot-Keys window writes it: the magic and the count as text in the header,
// one record per binding.
std::vector<uint8_t> HotKeyFile(const std::string& countText, const std::vector<Row>& rows) {
    RecordWriter writer;
    writer.Bytes(std::vector<uint8_t>{0});
    writer.FixedText("Rolvenna Hot-Key File", 100);
    writer.FixedText(countText, 100);
    writer.FinishRecord();
    for (const Row& row : rows) {
        writer.FixedText(row.Key, 1);
        writer.FixedText(row.Path, 100);
        writer.FixedText(row.Description, 100);
        writer.FinishRecord();
    }
    return writer.Data();
}

TEST(HotKeyTable, ReadsTheBindingsItsCountNames) {
    const std::vector<Row> rows = {{"5", "C:\\Bets\\press.bet", "Press the six"},
                                   {"a", "/bets/lower.bet", "never matches"},
                                   {"5", "/bets/second.bet", ""},
                                   {"Z", "/bets/left over.bet", "beyond the count"}};
    const std::vector<HotKeyBinding> table = ParseHotKeyFile(HotKeyFile(" 3", rows)).Bindings;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (HotKeyBinding{"5", "C:\\Bets\\press.bet", "Press the six", false}));
    EXPECT_EQ(table[1].Key, "a");
    EXPECT_EQ(table[2].AutoBetPath, "/bets/second.bet");

    // The first binding of a key wins; keys are compared exactly.
    EXPECT_EQ(FindHotKey(table, '5'), &table[0]);
    EXPECT_EQ(FindHotKey(table, 'A'), nullptr);
    EXPECT_EQ(FindHotKey(table, 'Z'), nullptr);

    EXPECT_TRUE(ParseHotKeyFile(HotKeyFile(" 0", rows)).Bindings.empty());
    EXPECT_TRUE(ParseHotKeyFile({}).Bindings.empty());
    // The last record need only hold its fields.
    std::vector<uint8_t> shortLast = HotKeyFile(" 2", rows);
    shortLast.resize(256 + 256 + 201);
    EXPECT_EQ(ParseHotKeyFile(shortLast).Bindings.size(), 2u);
}

// Every list the Hot-Keys window can make, its edge values included, reads back as written.
TEST(HotKeyTable, EveryListTheWindowWritesReadsBack) {
    std::vector<HotKeyBinding> table;
    const std::string keys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::string description = k % 3 == 0   ? ""
                                        : k % 3 == 1 ? "Press the six, café & more"
                                                     : std::string(k * 5, 'd');
        table.push_back(
            {std::string(1, keys[k]), "/bets/" + std::string(k * 4, 'p') + ".bet", description, k % 2 == 0});
    }
    table.push_back({"5", "  C:\\Old Bets\\  spaced.bet", "  leading blanks", false});
    const std::vector<HotKeyBinding> read = ParseHotKeyFile(HotKeyFileBytes(table)).Bindings;
    ASSERT_EQ(read.size(), table.size());
    for (size_t row = 0; row < table.size(); ++row) {
        // A text is cut to its 100 characters and loses its trailing blanks; nothing is selected.
        const auto stored = [](const std::string& text) { return text.substr(0, 100); };
        EXPECT_EQ(read[row].Key, table[row].Key);
        EXPECT_EQ(read[row].AutoBetPath, stored(table[row].AutoBetPath));
        EXPECT_EQ(read[row].Description, stored(table[row].Description));
        EXPECT_FALSE(read[row].Selected);
    }
    EXPECT_TRUE(ParseHotKeyFile(HotKeyFileBytes({})).Bindings.empty());
}

// Files the window wrote, then damaged: each is damaged, and the bindings before the damage are read.
TEST(HotKeyTable, DamagedFilesKeepTheBindingsBeforeTheDamage) {
    const std::vector<HotKeyBinding> two = {{"1", "/a.bet", "first", false}, {"B", "/b.bet", "", false}};
    const std::vector<uint8_t> good = HotKeyFileBytes(two);
    ASSERT_EQ(ParseHotKeyFile(good).Bindings, two);
    ASSERT_FALSE(ParseHotKeyFile(good).Damaged);
    const auto withText = [&](size_t offset, const std::string& text) {
        std::vector<uint8_t> bytes = good;
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
        return bytes;
    };
    const auto flipped = [&](size_t from, size_t count) {
        std::vector<uint8_t> bytes = good;
        for (size_t i = from; i < from + count; ++i)
            bytes[i] ^= 0xFF;
        return bytes;
    };
    std::vector<uint8_t> cut = good;
    cut.resize(256 + 256 + 100);
    std::vector<uint8_t> zerosAfter = good;
    zerosAfter.resize(good.size() + 1000, 0);
    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        size_t Read;  // the bindings before the damage
    };
    const Case cases[] = {
        {"count below 0", HotKeyFile(" -1", {{"1", "/a.bet", ""}, {"2", "/b.bet", ""}}), 0},
        {"count past the records", withText(101, " 3"), 2},
        {"count too large", withText(101, " 99999999999999999999"), 0},
        {"count past the most bindings", withText(101, " 40000"), 2},
        {"count not a number", withText(101, "none"), 0},
        {"count with a fraction", withText(101, " 1.5"), 0},
        {"count cut", cut, 1},
        {"header text", withText(1, "Rolvenna Hot-Kay File"), 0},
        {"key not a character", withText(256, std::string(1, '\0')), 0},
        {"key beyond ASCII", withText(512, "\xca"), 1},
        {"blank path", withText(257, std::string(100, ' ')), 0},
        {"zero in a path", withText(260, std::string(1, '\0')), 0},
        // A text read ends at a zero byte: the header's text would read whole, but the file is not as
        // written.
        {"zeros after the header text", withText(1 + 21, std::string(79, '\0')), 0},
        {"zero after the count", withText(101 + 2, std::string(1, '\0')), 0},
        {"bytes after the fields", withText(256 + 230, "x"), 0},
        {"thirty flipped in the header", flipped(90, 30), 0},
        {"thirty flipped in a binding", flipped(256 + 180, 30), 0},
        {"zeros after the bindings", zerosAfter, 2},
        {"too short for a header", std::vector<uint8_t>(100, ' '), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const HotKeyFileContents contents = ParseHotKeyFile(c.Bytes);
        EXPECT_TRUE(contents.Damaged);
        EXPECT_EQ(contents.Bindings, std::vector<HotKeyBinding>(two.begin(), two.begin() + c.Read));
    }
}

// The longest hot-keys file is 8,388,608 bytes: the header and 32,767 bindings. Bindings left after
// the counted ones from a longer list are no damage up to that length; one record more is damage.
TEST(HotKeyTable, TheLongestFileIs8388608Bytes) {
    constexpr size_t Longest = 8'388'608;
    const HotKeyBinding binding{"5", "/bets/five.bet", "Five", false};
    struct Case {
        const char* What;
        size_t Counted;
        size_t Left;  // bindings after the counted ones
        size_t Size;
        bool Damaged;
    };
    const Case cases[] = {
        {"the most bindings", 32767, 0, Longest, false},
        {"a binding left after them", 32766, 1, Longest, false},
        {"one record too many", 32767, 1, Longest + 256, true},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<uint8_t> bytes = HotKeyFileBytes(std::vector<HotKeyBinding>(c.Counted + c.Left, binding));
        const std::string count = " " + std::to_string(c.Counted);
        std::copy(count.begin(), count.end(), bytes.begin() + 101);
        ASSERT_EQ(bytes.size(), c.Size);
        WriteBytes(folder.File("HotKeys.dta"), bytes);
        TestGame t;
        t.Game.Paths.DataFolder = folder.Path();
        if (c.Damaged)
            EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
        else
            EXPECT_NO_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths));
        EXPECT_EQ(t.Game.Session.HotKeys.DamagedFileAside.empty(), !c.Damaged);
        EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), c.Counted);
    }
}

TEST(HotKeyTable, LoadingReplacesTheTableWithTheBindingsTheFileHolds) {
    TemporaryFolder folder;
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    WriteBytes(folder.File("HotKeys.dta"), HotKeyFile(" 1", {{"7", "/bets/seven.bet", "Seven"}}));
    LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths);
    ASSERT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), 1u);
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable[0].AutoBetPath, "/bets/seven.bet");
    EXPECT_TRUE(t.Game.Session.HotKeys.DamagedFileAside.empty());

    // A file that cannot be read leaves the table as it was.
    std::filesystem::remove(folder.File("HotKeys.dta"));
    std::filesystem::create_directory(folder.File("HotKeys.dta"));
    EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), 1u);
    EXPECT_TRUE(t.Game.Session.HotKeys.DamagedFileAside.empty());
}

// A damaged file keeps the bindings before the damage and stays as it is until the list is next
// saved, which renames it first to a name no earlier damaged file holds.
TEST(HotKeyTable, ADamagedFileIsKeptAsideBeforeTheListIsNextSaved) {
    TemporaryFolder folder;
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    std::vector<uint8_t> damaged = HotKeyFileBytes({{"7", "/bets/seven.bet", "Seven", false}});
    damaged.resize(damaged.size() + 300, 0);
    WriteBytes(folder.File("HotKeys.dta"), damaged);
    WriteBytes(folder.File("HotKeys (damaged).dta"), {'o', 'l', 'd'});
    EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
    ASSERT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), 1u);
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable[0].Key, "7");
    const std::filesystem::path aside = folder.Path() / "HotKeys (damaged 2).dta";
    EXPECT_EQ(t.Game.Session.HotKeys.DamagedFileAside, aside);
    EXPECT_EQ(ReadFileBytes(folder.File("HotKeys.dta")), damaged);

    t.Game.Session.HotKeys.HotKeyTable.push_back({"8", "/bets/eight.bet", "Eight", false});
    EXPECT_TRUE(SaveHotKeys(t.Game));
    EXPECT_EQ(ReadFileBytes(aside), damaged);
    EXPECT_EQ(ReadFileBytes(folder.File("HotKeys (damaged).dta")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(ParseHotKeyFile(ReadFileBytes(folder.File("HotKeys.dta"))).Bindings,
              t.Game.Session.HotKeys.HotKeyTable);
    EXPECT_TRUE(t.Game.Session.HotKeys.DamagedFileAside.empty());
    // From then on a save replaces the file, as it does any good one.
    t.Game.Session.HotKeys.HotKeyTable.clear();
    EXPECT_TRUE(SaveHotKeys(t.Game));
    EXPECT_TRUE(ParseHotKeyFile(ReadFileBytes(folder.File("HotKeys.dta"))).Bindings.empty());
    EXPECT_EQ(ReadFileBytes(aside), damaged);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

// A damaged file that cannot be renamed is not written over: the save fails with the file error.
TEST(HotKeyTable, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
    TemporaryFolder folder;
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    std::vector<uint8_t> damaged = HotKeyFileBytes({{"7", "/bets/seven.bet", "Seven", false}});
    damaged[101] = 'x';
    WriteBytes(folder.File("HotKeys.dta"), damaged);
    EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
    // A name in a folder that is not there.
    t.Game.Session.HotKeys.DamagedFileAside = folder.Path() / "gone" / "HotKeys (damaged).dta";
    t.Game.Session.HotKeys.HotKeyTable.push_back({"8", "/bets/eight.bet", "Eight", false});
    EXPECT_FALSE(SaveHotKeys(t.Game));
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(ReadFileBytes(folder.File("HotKeys.dta")), damaged);
}

// A damaged file that its folder will not let go (read-only to the player) is not written over, and
// the player learns the cause and the folder, not a bare file error.
TEST(HotKeyTable, ADamagedFileThatCannotBeKeptAsideIsToldWithTheCause) {
    // The save runs in a child process as a user without special rights: root may write anywhere.
    constexpr uid_t Nobody = 65534;
    const bool root = ::geteuid() == 0;
    const testing::TempFolder folder("hot-keys-refusing-folder");
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    std::vector<uint8_t> damaged = HotKeyFileBytes({{"7", "/bets/seven.bet", "Seven", false}});
    damaged[101] = 'x';
    WriteBytes((data / "HotKeys.dta").string(), damaged);
    if (root) {
        ASSERT_EQ(::chown(data.c_str(), Nobody, Nobody), 0);
    }
    ASSERT_EQ(::chmod(data.c_str(), 0555), 0);
    const pid_t child = testing::ForkWithNoThreadEnding();
    if (child == 0) {
        if (root && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(2);
        TestGame t;
        t.Game.Paths.DataFolder = data;
        try {
            LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths);
        } catch (const TrappedError&) {
        }
        const bool saved = SaveHotKeys(t.Game);
        const auto& boxes = t.Recorder.MessageBoxes;
        const bool told = boxes.size() == 1 && boxes[0].Title == "Permission Denied" &&
                          boxes[0].Text.starts_with("The folder is read-only") &&
                          boxes[0].Text.find(data.string()) != std::string::npos;
        ::_exit(!saved && told ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::chmod(data.c_str(), 0755);
    EXPECT_EQ(ReadFileBytes(data / "HotKeys.dta"), damaged);
}

}  // namespace
}  // namespace rv
