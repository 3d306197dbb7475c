#include "autobet/hot_key_list.h"

#include <gtest/gtest.h>

#include "autobet/autobet_test_support.h"
#include "common/record_file.h"
#include "game/game.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

std::vector<HotKeyBinding> Bindings(int count) {
    std::vector<HotKeyBinding> table;
    for (int i = 1; i <= count; ++i)
        table.push_back({std::string(1, static_cast<char>('0' + i % 10)),
                         "/bets/" + std::to_string(i) + ".bet", "row " + std::to_string(i), false});
    return table;
}

// The rows by their original numbers, in table order.
std::vector<int> Order(const HotKeyList& list) {
    std::vector<int> order;
    for (int32_t row = 1; row <= list.Count(); ++row)
        order.push_back(std::stoi(list.Row(row).Description.substr(4)));
    return order;
}

std::vector<int32_t> Selected(const HotKeyList& list) {
    std::vector<int32_t> rows;
    for (int32_t row = 1; row <= list.Count(); ++row)
        if (list.IsSelected(row))
            rows.push_back(row);
    return rows;
}

TEST(HotKeyList, PressesSelectAsPlainShiftAndCtrlClicksDo) {
    std::vector<HotKeyBinding> table = Bindings(6);
    int32_t cursor = 7;  // the empty row of an earlier opening starts on row 1
    HotKeyList list(table, cursor);
    EXPECT_EQ(cursor, 1);

    list.Press(4, true, false);  // the first Shift+click only sets the anchor
    EXPECT_TRUE(Selected(list).empty());
    list.Press(2, false, false);
    list.Press(5, true, false);
    list.Press(1, true, false);  // Shift never deselects
    EXPECT_EQ(Selected(list), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    list.Press(3, false, true);  // Ctrl (or the right button) toggles
    EXPECT_EQ(Selected(list), (std::vector<int32_t>{1, 2, 4, 5}));
    EXPECT_EQ(list.CursorRow(), 3);
    EXPECT_FALSE(list.CanDrag());  // the pressed row is no longer selected
    list.Press(9, false, true);    // Ctrl below the last binding changes nothing
    EXPECT_EQ(Selected(list).size(), 4u);
    EXPECT_EQ(list.CursorRow(), 7);
    list.Press(9, false, false);  // a plain click there deselects every row
    EXPECT_TRUE(Selected(list).empty());
    list.Press(6, false, false);
    EXPECT_EQ(Selected(list), (std::vector<int32_t>{6}));
    EXPECT_TRUE(list.CanDrag());
}

TEST(HotKeyList, CursorKeysPageAndTheListFollows) {
    std::vector<HotKeyBinding> five = Bindings(5);
    int32_t cursor = 1;
    HotKeyList small(five, cursor);
    small.PageDown();
    EXPECT_EQ(small.CursorRow(), 6);

    std::vector<HotKeyBinding> fifty = Bindings(50);
    HotKeyList list(fifty, cursor = 1);
    list.PageDown();
    EXPECT_EQ(list.CursorRow(), 21);
    EXPECT_EQ(list.TopRow(), 1);
    list.CursorDown();
    EXPECT_EQ(list.CursorRow(), 22);
    EXPECT_EQ(list.TopRow(), 2);
    for (auto [from, to] : {std::pair{20, 1}, {21, 1}, {22, 2}}) {
        cursor = from;
        list.PageUp();
        EXPECT_EQ(list.CursorRow(), to) << from;
    }
    EXPECT_EQ(list.TopRow(), 1);
    cursor = 51;
    list.CursorDown();
    EXPECT_EQ(list.CursorRow(), 51);
}

TEST(HotKeyList, CopyCutPasteAndDeleteWorkOnTheSelectedRows) {
    std::vector<HotKeyBinding> table = Bindings(5);
    table[1].AutoBetPath = "/Bets/Press Six.bet";
    int32_t cursor = 1;
    HotKeyList list(table, cursor);
    EXPECT_EQ(list.Copy(), "");  // nothing selected: an empty row clipboard
    list.Paste();
    EXPECT_EQ(list.Count(), 5);

    list.Press(2, false, false);
    list.Press(3, true, false);
    EXPECT_EQ(list.Cut(), "Ctrl 2   /Bets/Press Six.bet   row 2\r\nCtrl 3   /bets/3.bet   row 3\r\n");
    EXPECT_EQ(Order(list), (std::vector<int>{1, 4, 5}));
    list.Press(4, false, false);  // the empty row: paste appends, twice inserts twice
    list.Paste();
    list.Paste();
    EXPECT_EQ(Order(list), (std::vector<int>{1, 4, 5, 2, 3, 2, 3}));
    EXPECT_EQ(Selected(list), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(list.Row(4).AutoBetPath, "/Bets/Press Six.bet");

    list.SelectAll();
    list.Delete();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CursorRow(), 1);
    EXPECT_EQ(list.ScrollMaximum(), 1);
}

TEST(HotKeyList, DroppedRowsMoveAsOneBlock) {
    struct Case {
        int32_t Drop;
        std::vector<int> Order;
        int32_t Cursor;
    };
    for (const Case& c : {Case{6, {1, 4, 5, 2, 3, 6, 7}, 4}, Case{3, {1, 2, 3, 4, 5, 6, 7}, 2},
                          Case{12, {1, 4, 5, 6, 7, 2, 3}, 6}}) {
        std::vector<HotKeyBinding> table = Bindings(7);
        int32_t cursor = 1;
        HotKeyList list(table, cursor);
        list.Press(2, false, false);
        list.Press(3, true, false);
        ASSERT_TRUE(list.CanDrag());
        list.Drop(c.Drop);
        EXPECT_EQ(Order(list), c.Order) << c.Drop;
        EXPECT_EQ(list.CursorRow(), c.Cursor) << c.Drop;
        EXPECT_EQ(Selected(list), (std::vector<int32_t>{c.Cursor, c.Cursor + 1})) << c.Drop;
    }
}

TEST(HotKeyList, InsertKeepsTheCursorAndAppendsPastTheEnd) {
    std::vector<HotKeyBinding> table = Bindings(5);
    int32_t cursor = 4;
    HotKeyList list(table, cursor);
    list.Insert(3, {"Q", " /Bets/New.bet", "new", true});
    EXPECT_EQ(list.Count(), 6);
    EXPECT_EQ(list.Row(3).AutoBetPath, " /Bets/New.bet");  // as typed
    EXPECT_FALSE(list.IsSelected(3));
    EXPECT_EQ(list.Row(4).Description, "row 3");
    EXPECT_EQ(list.CursorRow(), 4);
    list.Insert(99, {"Z", "/z.bet", "", false});
    EXPECT_EQ(list.Row(7).Key, "Z");
    EXPECT_EQ(list.ScrollMaximum(), 7);
}

TEST(HotKeyList, HoldsNoMoreBindingsThanTheFileCanName) {
    std::vector<HotKeyBinding> table = Bindings(MaxHotKeyBindings - 2);
    int32_t cursor = 1;
    HotKeyList list(table, cursor);
    list.Press(1, false, false);
    list.Press(2, true, false);
    list.Copy();
    EXPECT_FALSE(list.Paste() && list.Paste());  // room for two rows once, not twice
    EXPECT_EQ(list.Count(), MaxHotKeyBindings);
    EXPECT_EQ(Selected(list).size(), 2U);  // the first paste's rows stay the selection
    EXPECT_FALSE(list.Insert(1, {"Q", "/q.bet", "", false}));
    EXPECT_EQ(list.Count(), MaxHotKeyBindings);
    EXPECT_EQ(list.Row(1).Key, "1");
    list.Delete();
    EXPECT_TRUE(list.Insert(1, {"Q", "/q.bet", "", false}));
    EXPECT_EQ(list.Count(), MaxHotKeyBindings - 1);
}

TEST(HotKeyFile, WrittenAsTheListShowsAndReadBack) {
    std::vector<HotKeyBinding> table = {{"5", "/Bets/Press Six.bet", "Press", false},
                                        {"A", std::string(120, 'p'), std::string(130, 'd'), true}};
    const std::vector<uint8_t> bytes = HotKeyFileBytes(table);
    ASSERT_EQ(bytes.size(), 3u * 256);
    RecordReader reader(bytes);
    reader.Seek(1);
    EXPECT_EQ(reader.FixedText(100), "Rolvenna Hot-Key File");
    EXPECT_EQ(reader.FixedText(100), " 2");
    const std::vector<HotKeyBinding> read = ParseHotKeyFile(bytes).Bindings;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], table[0]);  // the path keeps its case
    EXPECT_EQ(read[1].AutoBetPath, std::string(100, 'p'));
    EXPECT_EQ(read[1].Description, std::string(100, 'd'));
    EXPECT_TRUE(ParseHotKeyFile(HotKeyFileBytes({})).Bindings.empty());
}

TEST(HotKeyFile, AFailedSaveIsToldAndKeepsTheOldFile) {
    testing::TemporaryFolder folder;
    testing::TestGame t;
    t.Game.Paths.DataFolder = folder.Path();
    t.Game.Session.HotKeys.HotKeyTable = {{"7", "/bets/seven.bet", "Seven", false}};
    ASSERT_TRUE(SaveHotKeys(t.Game));
    const std::vector<uint8_t> saved = testing::ReadBytes(folder.File("HotKeys.dta"));
    EXPECT_EQ(ParseHotKeyFile(saved).Bindings, t.Game.Session.HotKeys.HotKeyTable);

    // A folder the file cannot be written in: the player is told, the table and the old file stay.
    t.Game.Session.HotKeys.HotKeyTable.push_back({"8", "/bets/eight.bet", "", false});
    t.Game.Paths.DataFolder = folder.Path() / "missing";
    EXPECT_FALSE(SaveHotKeys(t.Game));
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(t.Game.Session.HotKeys.HotKeyTable.size(), 2u);
    EXPECT_EQ(testing::ReadBytes(folder.File("HotKeys.dta")), saved);
}

TEST(HotKeyFile, PrintoutListsTheBindingsAndAFailureIsTold) {
    testing::TestGame t;
    t.Game.Session.HotKeys.HotKeyTable = {{"5", "/Bets/Press.bet  ", "Press the six  ", false}};
    t.Recorder.Answer(1);
    PrintHotKeys(t.Game);
    std::vector<std::string> texts;
    for (const auto& printed : t.Recorder.Printed)
        texts.push_back(printed.Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].starts_with("Rolvenna Hot-Keys    ")) << texts[0];
    EXPECT_EQ(texts[1], "Ctrl 5    ");
    EXPECT_EQ(texts[2], "/Bets/Press.bet  -  Press the six");

    t.Recorder.PrinterFails = true;
    t.Recorder.Answer(1);
    PrintHotKeys(t.Game);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "An error has occurred which prevents printing.");
}

// A binding whose path and description do not fit across the page goes on over further lines below
// the path's column, each within the page's width: it breaks after a blank, and inside a word longer
// than a line where it must. (The recorder's letters are 100 twips wide at 10 points: 105 to a line
// right of the path's column.)
TEST(HotKeyFile, ALongBindingWrapsWithinThePage) {
    testing::TestGame t;
    const std::string path = "/home/player/Strategies/Conservative/" + std::string(50, 'p') + "/press.bet";
    const std::string description =
        "Press the six and eight after two wins " + std::string(130, 'w') + " end";
    t.Game.Session.HotKeys.HotKeyTable = {{"5", path, description, false}};
    t.Recorder.Answer(1);
    PrintHotKeys(t.Game);
    const auto& printed = t.Recorder.Printed;
    const Printer& printer = t.Game.Ports.Printer;
    const std::vector<std::string> lines = {path + "  -  ", "Press the six and eight after two wins ",
                                            std::string(105, 'w'), std::string(25, 'w') + " end"};
    ASSERT_EQ(printed.size(), 2 + lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = printed[2 + i];
        EXPECT_EQ(line.Text, lines[i]);
        EXPECT_EQ(line.X, printed[2].X);
        EXPECT_LE(line.X + printer.TextWidth(line.Text), printer.PageWidth());
        EXPECT_EQ(line.Y, printed[1].Y + static_cast<double>(i) * printer.TextHeight());
    }
}

// The file keeps a path of at most 100 characters of its code page, padded with blanks: such a path
// passes (blanks after it too, the field's own padding), one character more or one outside the code
// page is refused with the reason.
TEST(HotKeyFile, APathIsRefusedOnlyWhereTheFileWouldCutOrChangeIt) {
    const std::string hundred = "/bets/" + std::string(90, 'x') + ".bet";
    const std::string accented = "/bets/é" + std::string(89, 'x') + ".bet";  // 100 in the code page
    struct Case {
        std::string Path;
        const char* Reason;  // empty: kept as it is
    };
    const Case cases[] = {
        {hundred, ""},
        {hundred + "   ", ""},
        {accented, ""},
        {hundred + "x", "has 101 characters"},
        {"/bets/Ставка.bet", "holds the character \"С\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        const std::string why = HotKeyPathRefusal(c.Path);
        if (*c.Reason == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.Reason), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace rv
