#include "autobet/hot_key_table.h"

#include <gtest/gtest.h>

#include "autobet/autobet_test_support.h"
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
    EXPECT_TRUE(ParseHotKeyFile(HotKeyFile("none", rows)).empty());
    EXPECT_TRUE(ParseHotKeyFile({}).empty());
    EXPECT_EQ(ParseHotKeyFile(HotKeyFile(" 1.5", rows)).size(), 2u);  // halves go to the even count
}

TEST(HotKeyTable, DamagedCountsAreHeldToTheRecordsPresent) {
    const std::vector<Row> two = {{"1", "/a.bet", ""}, {"2", "/b.bet", ""}};
    std::vector<uint8_t> cut = HotKeyFile(" 2", two);
    cut.resize(256 + 256 + 100);
    struct Case {
        std::vector<uint8_t> Bytes;
        size_t Bindings;
    };
    for (const Case& c : {Case{HotKeyFile(" -1", two), 0}, Case{HotKeyFile(" 3", two), 2},
                          Case{HotKeyFile(" 99999999999999999999", two), 2},
                          Case{HotKeyFile(" 40000", two), 2}, Case{cut, 1}})
        EXPECT_EQ(ParseHotKeyFile(c.Bytes).size(), c.Bindings);
    // What is read of a damaged count is the bindings themselves.
    EXPECT_EQ(ParseHotKeyFile(HotKeyFile(" 3", two))[1].AutoBetPath, "/b.bet");
    // A file too short for its header is refused.
    EXPECT_THROW(ParseHotKeyFile(std::vector<uint8_t>(100, ' ')), TrappedError);
    // The last record need only hold its fields.
    std::vector<uint8_t> shortLast = HotKeyFile(" 2", two);
    shortLast.resize(256 + 256 + 201);
    EXPECT_EQ(ParseHotKeyFile(shortLast).size(), 2u);
}

TEST(HotKeyTable, LoadingReplacesTheTableOnlyWithAGoodFile) {
    TemporaryFolder folder;
    TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    WriteBytes(folder.File("HotKeys.dta"), HotKeyFile(" 1", {{"7", "/bets/seven.bet", "Seven"}}));
    LoadHotKeys(t.Game);
    ASSERT_EQ(t.Game.Session.HotKeyTable.size(), 1u);
    EXPECT_EQ(t.Game.Session.HotKeyTable[0].AutoBetPath, "/bets/seven.bet");

    WriteBytes(folder.File("HotKeys.dta"), std::vector<uint8_t>(100, ' '));
    EXPECT_THROW(LoadHotKeys(t.Game), TrappedError);
    EXPECT_EQ(t.Game.Session.HotKeyTable.size(), 1u);
}

}  // namespace
}  // namespace rv
