#include "game/hot_key_table.h"

#include <gtest/gtest.h>

#include "autobet/autobet_test_support.h"
#include "autobet/hot_key_list.h"
#include "common/record_file.h"
#include "support/recording_ports.h"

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
    const std::vector<HotKeyBinding> table = ParseHotKeyFile(HotKeyFile(" 3", rows));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], (HotKeyBinding{"5", "C:\\Bets\\press.bet", "Press the six", false}));
    EXPECT_EQ(table[1].Key, "a");
    EXPECT_EQ(table[2].AutoBetPath, "/bets/second.bet");

    // The first binding of a key wins; keys are compared exactly.
    EXPECT_EQ(FindHotKey(table, '5'), &table[0]);
    EXPECT_EQ(FindHotKey(table, 'A'), nullptr);
    EXPECT_EQ(FindHotKey(table, 'Z'), nullptr);

    EXPECT_TRUE(ParseHotKeyFile(HotKeyFile(" 0", rows)).empty());
    EXPECT_TRUE(ParseHotKeyFile({}).empty());
    // The last record need only hold its fields.
    std::vector<uint8_t> shortLast = HotKeyFile(" 2", rows);
    shortLast.resize(256 + 256 + 201);
    EXPECT_EQ(ParseHotKeyFile(shortLast).size(), 2u);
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
    const std::vector<HotKeyBinding> read = ParseHotKeyFile(HotKeyFileBytes(table));
    ASSERT_EQ(read.size(), table.size());
    for (size_t row = 0; row < table.size(); ++row) {
        // A text is cut to its 100 characters and loses its trailing blanks; nothing is selected.
        const auto stored = [](const std::string& text) { return text.substr(0, 100); };
        EXPECT_EQ(read[row].Key, table[row].Key);
        EXPECT_EQ(read[row].AutoBetPath, stored(table[row].AutoBetPath));
        EXPECT_EQ(read[row].Description, stored(table[row].Description));
        EXPECT_FALSE(read[row].Selected);
    }
    EXPECT_TRUE(ParseHotKeyFile(HotKeyFileBytes({})).empty());
}

// Files the window wrote, then damaged: each is refused as a whole, never read in part.
TEST(HotKeyTable, DamagedFilesAreRefused) {
    const std::vector<HotKeyBinding> two = {{"1", "/a.bet", "first", false}, {"B", "/b.bet", "", false}};
    const std::vector<uint8_t> good = HotKeyFileBytes(two);
    ASSERT_EQ(ParseHotKeyFile(good).size(), 2u);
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
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"count below 0", HotKeyFile(" -1", {{"1", "/a.bet", ""}, {"2", "/b.bet", ""}})},
        {"count past the records", withText(101, " 3")},
        {"count too large", withText(101, " 99999999999999999999")},
        {"count not a number", withText(101, "none")},
        {"count with a fraction", withText(101, " 1.5")},
        {"count cut", cut},
        {"header text", withText(1, "Rolvenna Hot-Kay File")},
        {"key not a character", withText(256, std::string(1, '\0'))},
        {"key beyond ASCII", withText(512, "\xca")},
        {"blank path", withText(257, std::string(100, ' '))},
        {"zero in a path", withText(260, std::string(1, '\0'))},
        {"bytes after the fields", withText(256 + 230, "x")},
        {"thirty flipped in the header", flipped(90, 30)},
        {"thirty flipped in a binding", flipped(256 + 180, 30)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ParseHotKeyFile(bytes), TrappedError);
    }
    // A file too short for its header is refused too.
    EXPECT_THROW(ParseHotKeyFile(std::vector<uint8_t>(100, ' ')), TrappedError);
}

TEST(HotKeyTable, LoadingReplacesTheTableOnlyWithAGoodFile) {
    TemporaryFolder folder;
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    WriteBytes(folder.File("HotKeys.dta"), HotKeyFile(" 1", {{"7", "/bets/seven.bet", "Seven"}}));
    LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths);
    ASSERT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), 1u);
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable[0].AutoBetPath, "/bets/seven.bet");

    WriteBytes(folder.File("HotKeys.dta"), std::vector<uint8_t>(100, ' '));
    EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), 1u);
}

// A damaged file that start-up refused stays on disk while the player only looks at the empty list;
// the first list the player makes is saved over it.
TEST(HotKeyTable, ARefusedFileIsKeptUntilThePlayerChangesTheList) {
    TemporaryFolder folder;
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    std::vector<uint8_t> damaged = HotKeyFileBytes({{"7", "/bets/seven.bet", "Seven", false}});
    damaged[101] = 'x';
    WriteBytes(folder.File("HotKeys.dta"), damaged);
    EXPECT_THROW(LoadHotKeys(t.Game.Session.HotKeys, t.Game.Paths), TrappedError);
    EXPECT_TRUE(t.Game.Session.HotKeys.HotKeyFileKept);
    EXPECT_TRUE(t.Game.Session.HotKeys.HotKeyTable.empty());

    const std::vector<HotKeyBinding> atOpening = t.Game.Session.HotKeys.HotKeyTable;
    EXPECT_FALSE(SaveHotKeysOnClose(t.Game, atOpening));
    EXPECT_EQ(ReadFileBytes(folder.File("HotKeys.dta")), damaged);

    t.Game.Session.HotKeys.HotKeyTable.push_back({"8", "/bets/eight.bet", "Eight", false});
    EXPECT_TRUE(SaveHotKeysOnClose(t.Game, atOpening));
    EXPECT_FALSE(t.Game.Session.HotKeys.HotKeyFileKept);
    EXPECT_EQ(ParseHotKeyFile(ReadFileBytes(folder.File("HotKeys.dta"))).size(), 1u);
    // From then on every closing saves, as before.
    t.Game.Session.HotKeys.HotKeyTable.clear();
    EXPECT_TRUE(SaveHotKeysOnClose(t.Game, t.Game.Session.HotKeys.HotKeyTable));
    EXPECT_TRUE(ParseHotKeyFile(ReadFileBytes(folder.File("HotKeys.dta"))).empty());
}

}  // namespace
}  // namespace rv
