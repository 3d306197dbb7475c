/*
 * Builds game states, turns them into bytes with GameFileBytes and checks the result at fixed
 * places, so that a changed layout fails even when writer and reader still agree with each other.
 * Most tests then pass the same bytes to ParseGameFile and compare what comes back with the state
 * they began with. Places are given as a record number counted from 1 plus a byte offset or a slot
 * times its width. The fixed part takes 574 records; chip records and then flag records follow it
 * as needed.
 */
#include "commands/game_file_format.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/record_file.h"
#include "config_test_support.h"

namespace rv {
namespace {

// Records count from 1, so Record(1) is offset 0 and Record(2) is RecordSize. The number must not
// be 0: the unsigned subtraction would wrap.
constexpr size_t Record(size_t number) {
    return (number - 1) * RecordSize;
}

// The readers below copy with memcpy because an offset into the byte vector need not be aligned
// for the type. They take the value in the machine's own byte order and check no bounds, so the
// caller must keep offset plus size within the vector.
int16_t Int16At(const std::vector<uint8_t>& bytes, size_t offset) {
    int16_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    int32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
// Amounts are whole numbers of ten-thousandths: 12_m is stored as 120000 and 36.5 as 365000.
int64_t CurrencyAt(const std::vector<uint8_t>& bytes, size_t offset) {
    int64_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
float SingleAt(const std::vector<uint8_t>& bytes, size_t offset) {
    float value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}
// Returns the field at its full width, padding included, so expected strings must spell out their
// trailing spaces or zero bytes.
std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// A failed parse is recorded without stopping the test, and the state is returned all the same, so
// a comparison that fails afterwards may only follow from the parse problem printed first.
GameState ReadBack(const std::vector<uint8_t>& bytes, const GameState& current = GameState()) {
    ParsedGameFile parsed = ParseGameFile(bytes, current);
    EXPECT_EQ(parsed.Result, ParsedGameFile::Outcome::Read) << parsed.Problem;
    return parsed.State;
}

// Flags at even indexes are true and the others false, so neighbouring flags differ and a shift by
// one slot shows.
void AddFlags(GameState& state, int count) {
    for (int i = 0; i < count; ++i)
        state.Script.Store.FlagTable.push_back({.Name = "F" + std::to_string(i), .Value = i % 2 == 0});
}

// ChipDrop is filled from index 1, while X counts from 100: entry 1 has X 100 and entry 33 has X
// 132, which tells the entries apart in the file.
void DropChips(GameState& state, int count) {
    state.Table.Chips.ChipDropCount = count;
    for (int e = 0; e < count; ++e)
        state.Table.Chips.ChipDrop[e + 1] = {.Bet = 43, .Chip = e % 5 + 1, .X = 100 + e, .Y = 200};
}

TEST(GameFileFormat, DefaultGameIs574RecordsAndReadsBackUnchanged) {
    const GameState state;
    const std::vector<uint8_t> bytes = GameFileBytes(state, {});
    EXPECT_EQ(bytes.size(), 574 * RecordSize);
    EXPECT_EQ(GameFileRecordCount(state), 574u);
    EXPECT_EQ(TextAt(bytes, 0, 35), "Rolvenna Game File, Data Format 5.1");
    for (size_t record = 1; record <= 6; ++record)
        EXPECT_EQ(TextAt(bytes, Record(record), 35), "Rolvenna Game File, Data Format 5.1");
    testing::ExpectSameGame(ReadBack(bytes), state);
}

TEST(GameFileFormat, ChipAndFlagRecordsFollowTheFixedPart) {
    struct Case {
        int Chips;
        int Flags;
        size_t Records;
    };
    // A record holds 32 chips or 64 flags, and a partly filled one counts whole. 33 chips and 65
    // flags take 2 + 2 records, giving 578; 1000 chips and 1 flag take 32 + 1, giving 607.
    for (const Case& c : {Case{32, 0, 575}, Case{33, 0, 576}, Case{0, 64, 575}, Case{0, 65, 576},
                          Case{33, 65, 578}, Case{1000, 1, 607}}) {
        GameState state;
        DropChips(state, c.Chips);
        AddFlags(state, c.Flags);
        const std::vector<uint8_t> bytes = GameFileBytes(state, {});
        EXPECT_EQ(bytes.size(), c.Records * RecordSize) << c.Chips << " chips, " << c.Flags << " flags";

        ParsedGameFile parsed = ParseGameFile(bytes, GameState());
        ASSERT_EQ(parsed.Result, ParsedGameFile::Outcome::Read) << parsed.Problem;
        EXPECT_EQ(parsed.State.Table, state.Table);
        // Flag values come back beside the state, not in its flag table. There may be more of them
        // than flags were written, so only the first c.Flags are compared.
        ASSERT_GE(parsed.FlagValues.size(), static_cast<size_t>(c.Flags));
        for (int i = 0; i < c.Flags; ++i)
            EXPECT_EQ(parsed.FlagValues[i][0], i % 2 == 0);
    }
}

TEST(GameFileFormat, ChipEntriesAndFlagPairsTakeTheirSlots) {
    GameState state;
    DropChips(state, 33);
    AddFlags(state, 65);
    state.Script.Store.FlagTable[64].PreviousValue = true;
    const std::vector<uint8_t> bytes = GameFileBytes(state, {});
    // Entry 1: bet, chip, x, y; entry 33 opens record 576.
    EXPECT_EQ(Int16At(bytes, Record(575)), 43);
    EXPECT_EQ(Int16At(bytes, Record(575) + 2), 1);
    EXPECT_EQ(Int16At(bytes, Record(575) + 4), 100);
    EXPECT_EQ(Int16At(bytes, Record(575) + 6), 200);
    EXPECT_EQ(Int16At(bytes, Record(576) + 4), 132);
    // Entry 34 was never dropped, so the rest of the last chip record is zero.
    EXPECT_EQ(Int16At(bytes, Record(576) + 8), 0);
    // The flags follow the last chip record directly; the 65th starts record 578 at slot 0.
    EXPECT_EQ(Int16At(bytes, Record(577)), -1);
    // Each flag takes two 16-bit values, the current one and then the previous one, with true
    // stored as -1. Offset 4 is therefore the second flag's current value, which is false.
    EXPECT_EQ(Int16At(bytes, Record(577) + 2), 0);
    EXPECT_EQ(Int16At(bytes, Record(577) + 4), 0);
    EXPECT_EQ(Int16At(bytes, Record(578)), -1);
    EXPECT_EQ(Int16At(bytes, Record(578) + 2), -1);
}

TEST(GameFileFormat, LastElementsSitInSlot25) {
    GameState state;
    state.Bets.BetAmount.Set(200, 12_m);
    state.Bets.BetAmountAtRoll[200] = 13_m;
    state.Bets.BetAmountAtLastRoll[200] = 14_m;
    state.Bets.EstablishedAmount[46] = 15_m;
    state.Bets.EstablishedAmount[23] = 16_m;
    state.Bets.BetAmount.Set(199, 17_m);
    const std::vector<uint8_t> bytes = GameFileBytes(state, {});
    // Slot 25 starts at byte 200 of the record. Element 200 belongs there and element 199 in slot
    // 24, just before it.
    EXPECT_EQ(CurrencyAt(bytes, Record(26) + 25 * 8), 120000);
    EXPECT_EQ(CurrencyAt(bytes, Record(26) + 24 * 8), 170000);
    EXPECT_EQ(CurrencyAt(bytes, Record(34) + 25 * 8), 130000);
    EXPECT_EQ(CurrencyAt(bytes, Record(42) + 25 * 8), 140000);
    EXPECT_EQ(CurrencyAt(bytes, Record(44) + 25 * 8), 150000);
    // Element 23 sits in slot 0 of the same record that has element 46 in slot 25, while slot 23
    // stays empty.
    EXPECT_EQ(CurrencyAt(bytes, Record(44)), 160000);
    EXPECT_EQ(CurrencyAt(bytes, Record(44) + 23 * 8), 0);
    testing::ExpectSameGame(ReadBack(bytes), state);
}

TEST(GameFileFormat, SlotsOfTheSettingRecords) {
    GameState state;
    state.Settings.CompBetMask = {0x80000001u, 0xFFFFFFFFu, 5u};
    state.Settings.NewGameBankrollMode = 3;
    state.Dice.Die1 = 3;
    state.Dice.Die2 = 5;
    state.Table.KeyInBetNumber = 101;
    state.Windows.RollPadWindow.Top = 1500;
    state.Windows.SummaryWindow = {.Open = true, .Top = 30, .Left = 45};
    state.Settings.TableColor[7] = 0x123456;
    state.Settings.Ran3State = 777;
    state.EventsLog.RecordEventsOn = true;
    state.WindowSettings.HighlightCombo[2][3] = true;
    state.WindowSettings.IncludeNumbersCalled = 0;
    state.Dice.RollsOutOf = 36.5;
    const std::vector<uint8_t> bytes = GameFileBytes(state, {});

    // The masks are stored as signed 32-bit numbers scaled like amounts: 0x80000001 becomes
    // -2147483647 and 0xFFFFFFFF becomes -1, hence -10000.
    EXPECT_EQ(CurrencyAt(bytes, Record(10) + 13 * 8), int64_t{-2147483647} * 10000);
    EXPECT_EQ(CurrencyAt(bytes, Record(10) + 14 * 8), -10000);
    EXPECT_EQ(CurrencyAt(bytes, Record(10) + 15 * 8), 50000);
    EXPECT_EQ(CurrencyAt(bytes, Record(10) + 6 * 8), -10000);  // CentsSymbolOn
    EXPECT_EQ(CurrencyAt(bytes, Record(11) + 16 * 8), 365000);
    EXPECT_EQ(CurrencyAt(bytes, Record(11) + 22 * 8), 30000);
    EXPECT_EQ(CurrencyAt(bytes, Record(11) + 23 * 8), 5000000);
    EXPECT_EQ(CurrencyAt(bytes, Record(14) + 4 * 8), 1010000);
    // The dice 3 and 5 share one slot as the two-digit number 35.
    EXPECT_EQ(CurrencyAt(bytes, Record(14) + 10 * 8), 350000);
    EXPECT_EQ(SingleAt(bytes, Record(8) + 240), 1500.0f);
    EXPECT_EQ(SingleAt(bytes, Record(8) + 20), -1.0f);
    EXPECT_EQ(SingleAt(bytes, Record(8) + 24), 30.0f);
    EXPECT_EQ(Int32At(bytes, Record(15)), -1);
    EXPECT_EQ(Int32At(bytes, Record(18)), 777);
    EXPECT_EQ(Int32At(bytes, Record(18) + 9 * 4), 0x123456);
    EXPECT_EQ(Int32At(bytes, Record(18) + 10 * 4), 8);
    EXPECT_EQ(Int32At(bytes, Record(18) + 11 * 4), -1);
    EXPECT_EQ(Int16At(bytes, Record(16) + 2 * 9), -1);  // slot (2 - 1) x 6 + 3
    EXPECT_EQ(CurrencyAt(bytes, Record(17) + 18 * 8), 0);
    EXPECT_EQ(CurrencyAt(bytes, Record(17) + 3 * 8), 10000);
    testing::ExpectSameGame(ReadBack(bytes), state);
}

// Payoff rows 84..100 belong to no bet: all three fields 0, in memory and in the file, and a file
// that holds something else there reads them as 0 all the same.
TEST(GameFileFormat, PayoffRowsOfNoBetStayZero) {
    GameState state;
    const Payoff Zero{Money(), false, Money()};
    std::vector<uint8_t> bytes = GameFileBytes(state, {});
    // Record 48 holds every row's Win, then every row's flag, then every row's Wager.
    const auto slot = [](int stream, int row) {
        // The three runs of 100 rows are continuous, so the offset runs on past record 48 into the
        // records after it. Row 84 of the second run is slot 183, at byte 1464.
        return Record(48) + static_cast<size_t>(stream * 100 + row - 1) * 8;
    };
    for (int row = 84; row <= 100; ++row) {
        EXPECT_EQ(state.Payoffs.BetPayoff[row], Zero) << row;
        for (int stream = 0; stream < 3; ++stream) {
            EXPECT_EQ(CurrencyAt(bytes, slot(stream, row)), 0) << row;
            // Overwrites the zero just checked with a stored -1, so that the read below has
            // something to ignore.
            const int64_t minusOne = -10000;
            std::memcpy(bytes.data() + slot(stream, row), &minusOne, sizeof minusOne);
        }
    }
    EXPECT_EQ(CurrencyAt(bytes, slot(1, 83)), -10000);  // the last bet's "to"
    const GameState read = ReadBack(bytes);
    for (int row = 84; row <= 100; ++row)
        EXPECT_EQ(read.Payoffs.BetPayoff[row], Zero) << row;
    // Row 83 is the last one before the overwritten rows; it must come back as it was, which shows
    // the zeroing starts no earlier than row 84.
    EXPECT_EQ(read.Payoffs.BetPayoff[83], state.Payoffs.BetPayoff[83]);
}

TEST(GameFileFormat, LinksAreCutToTheirFieldsAndOnlyFourCarryStamps) {
    GameFileLinks links;
    // Both strings are longer than their fields: 120 characters against 100 for the path, 50
    // against 40 for the stamp.
    for (auto& link : links)
        link = {std::string(120, 'p'), std::string(50, 's')};
    const std::vector<uint8_t> bytes = GameFileBytes(GameState(), links);
    for (size_t record = 1; record <= 6; ++record) {
        EXPECT_EQ(TextAt(bytes, Record(record) + 100, 100), std::string(100, 'p'));
        const bool stamped = record != 4 && record != 5;
        EXPECT_EQ(TextAt(bytes, Record(record) + 208, 40), std::string(40, stamped ? 's' : ' '));
    }
    ParsedGameFile parsed = ParseGameFile(bytes, GameState());
    EXPECT_EQ(parsed.Links[0].Path, std::string(100, 'p'));
    EXPECT_EQ(parsed.Links[0].Stamp, std::string(40, 's'));
    // Links count from 0 and records from 1, so this is the link of record 4, whose stamp field is
    // blank and reads back as an empty string.
    EXPECT_EQ(parsed.Links[3].Stamp, "");
}

TEST(GameFileFormat, LastChipStackRecordHoldsOneName) {
    GameState state;
    state.Script.ChipStackName[99] = "Last";
    state.Script.ChipStackName[0] = "  First";
    const std::vector<uint8_t> bytes = GameFileBytes(state, {});
    EXPECT_EQ(TextAt(bytes, Record(574), 4), "Last");
    // Names are 80 bytes wide, three to a record. The 99 names before this one fill 33 records,
    // which leaves two blank name fields here and 16 zero bytes at the end.
    EXPECT_EQ(TextAt(bytes, Record(574) + 80, 160), std::string(160, ' '));
    EXPECT_EQ(TextAt(bytes, Record(574) + 240, 16), std::string(16, '\0'));
    // Leading spaces are part of a name, so only the padding after it may be dropped when reading.
    EXPECT_EQ(ReadBack(bytes).Script.ChipStackName[0], "  First");
}

}  // namespace
}  // namespace rv
