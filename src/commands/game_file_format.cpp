#include "commands/game_file_format.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <type_traits>

#include "commands/game_file_checks.h"
#include "commands/game_file_records.h"
#include "common/file_header.h"
#include "common/record_file.h"
#include "vocab/chip_display_list.h"

namespace rv {

namespace {

// Writes each slot the record description names, in order.
class RecordsOut {
public:
    void Begin(size_t record) {
        assert(m_writer.Position() == (record - 1) * RecordSize);
        (void)record;
    }
    void End() { m_writer.FinishRecord(); }
    void Unused(size_t bytes) {
        for (size_t i = 0; i < bytes; ++i)
            m_writer.Bytes(std::span<const uint8_t>(&Zero, 1));
    }

    void Single(float& value) { m_writer.Single(value); }
    template <typename T>
    void SingleWhole(T& value) {
        m_writer.Single(static_cast<float>(static_cast<int32_t>(value)));
    }
    void SingleFlag(bool& value) { m_writer.Single(value ? -1.0f : 0.0f); }
    void SingleFlagWrittenOnly(bool& value) { SingleFlag(value); }

    template <typename T>
    void Whole(T& value) {
        m_writer.Currency(Money::Whole(static_cast<int64_t>(value)));
    }
    // A 32-bit bit set as the signed whole number of its bits, so a set top bit is negative.
    void WholeBits(uint32_t& word) { m_writer.Currency(Money::Whole(static_cast<int32_t>(word))); }
    void WholeFlag(bool& value) { m_writer.Currency(Money::Whole(value ? 1 : 0)); }
    void Flag(bool& value) { m_writer.Currency(Money::Whole(value ? -1 : 0)); }
    void Amount(Money& value) { m_writer.Currency(value); }
    void AmountAsDouble(double& value) { m_writer.Currency(Money::FromDouble(value)); }
    void BankrollSum(BankrollHistory& history) { m_writer.Currency(BankrollSumAsMoney(history)); }
    void Dice(int32_t& die1, int32_t& die2) { m_writer.Currency(Money::Whole(die1 * 10 + die2)); }

    void Long(int32_t& value) { m_writer.Int32(value); }
    void LongFlag(bool& value) { m_writer.Int32(value ? -1 : 0); }

    template <typename T>
    void IntegerWhole(T& value) {
        m_writer.Int16(static_cast<int16_t>(static_cast<int32_t>(value)));
    }
    void IntegerFlag(bool& value) { m_writer.Int16(value ? -1 : 0); }
    // A 32-bit count in a 16-bit slot holds at the end of the slot's range when it does not fit.
    void IntegerSaturated(int32_t& value) {
        const int32_t held = std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max());
        m_writer.Int16(static_cast<int16_t>(held));
    }

    void Text(std::string& text, size_t width) { m_writer.FixedText(text, width); }
    void BlankText(size_t width) { m_writer.FixedText({}, width); }

    RecordWriter& Writer() { return m_writer; }

private:
    static constexpr uint8_t Zero = 0;
    RecordWriter m_writer;
};

// Reads each slot the record description names into the state. The values are taken as stored;
// a slot that cannot hold a value of its kind (a whole number beyond 32 bits, a coordinate that is
// not a number) is noted as the file's problem.
class RecordsIn {
public:
    explicit RecordsIn(RecordReader& reader) : m_reader(reader) {}

    void Begin(size_t record) { m_reader.SeekRecord(record); }
    void End() {}
    void Unused(size_t bytes) { m_reader.Skip(bytes); }

    void Single(float& value) {
        value = m_reader.Single();
        if (!std::isfinite(value) || std::fabs(value) > 1e9f)
            Fail("a window place is not a usable number");
    }
    template <typename T>
    void SingleWhole(T& value) {
        const float stored = m_reader.Single();
        if (!(std::fabs(stored) <= 1e9f) || stored != std::trunc(stored))
            Fail("a window state is not a whole number");
        else
            value = static_cast<T>(static_cast<int32_t>(stored));
    }
    void SingleFlag(bool& value) { value = m_reader.Single() != 0; }
    void SingleFlagWrittenOnly(bool&) { m_reader.Skip(game_file::SingleSlot); }

    template <typename T>
    void Whole(T& value) {
        value = static_cast<T>(ReadWhole());
    }
    void WholeBits(uint32_t& word) { word = static_cast<uint32_t>(ReadWhole()); }
    void WholeFlag(bool& value) { value = ReadWhole() != 0; }
    void Flag(bool& value) { value = !m_reader.Currency().IsZero(); }
    void Amount(Money& value) { value = m_reader.Currency(); }
    void AmountAsDouble(double& value) { value = m_reader.Currency().ToDouble(); }
    void BankrollSum(BankrollHistory& history) { history.BankrollSum = m_reader.Currency().Units(); }
    // Stored as die 1 x 10 + die 2.
    void Dice(int32_t& die1, int32_t& die2) {
        const int32_t stored = ReadWhole();
        die1 = stored / 10;
        die2 = stored - die1 * 10;
    }

    void Long(int32_t& value) { value = m_reader.Int32(); }
    void LongFlag(bool& value) { value = m_reader.Int32() != 0; }

    template <typename T>
    void IntegerWhole(T& value) {
        const int32_t stored = m_reader.Int16();
        value = static_cast<T>(stored);
        // A value its narrower field cannot hold reads as the field's lowest, which no check lets
        // through, instead of wrapping round into a valid one.
        if constexpr (std::is_enum_v<T>) {
            if (static_cast<int32_t>(value) != stored)
                value = static_cast<T>(std::numeric_limits<std::underlying_type_t<T>>::min());
        }
    }
    void IntegerFlag(bool& value) { value = m_reader.Int16() != 0; }
    void IntegerSaturated(int32_t& value) { value = m_reader.Int16(); }

    // Chip-stack names keep leading blanks; only the padding goes.
    void Text(std::string& text, size_t width) { text = m_reader.FixedText(width); }
    void BlankText(size_t width) { m_reader.Skip(width); }

    const std::string& Problem() const { return m_problem; }

private:
    int32_t ReadWhole() {
        const Money stored = m_reader.Currency();
        try {
            return stored.ToInt32();
        } catch (const TrappedError&) {
            Fail("a whole number does not fit 32 bits");
            return 0;
        }
    }
    void Fail(const char* problem) {
        if (m_problem.empty())
            m_problem = problem;
    }

    RecordReader& m_reader;
    std::string m_problem;
};

size_t RecordsFor(int32_t count, int32_t perRecord) {
    return static_cast<size_t>((count + perRecord - 1) / perRecord);
}

}  // namespace

const size_t MaxGameFileSize =
    (game_file::FixedRecordCount + RecordsFor(ChipDropCapacity, game_file::ChipsPerRecord) +
     RecordsFor(MaxScriptLines, game_file::FlagsPerRecord)) *
    RecordSize;

namespace {

// The flag table keeps every flag ever registered, which may be more than any script registers; the
// stored pairs belong to the flags the linked script registers when the game is opened, so those past
// the most a script can register are never read back and are not written.
int32_t StoredFlagCount(const GameState& state) {
    return static_cast<int32_t>(
        std::min(state.Script.Store.FlagTable.size(), static_cast<size_t>(MaxScriptLines)));
}

}  // namespace

size_t GameFileRecordCount(const GameState& state) {
    return game_file::FixedRecordCount +
           RecordsFor(state.Table.Chips.ChipDropCount, game_file::ChipsPerRecord) +
           RecordsFor(StoredFlagCount(state), game_file::FlagsPerRecord);
}

std::vector<uint8_t> GameFileBytes(const GameState& state, const GameFileLinks& links) {
    // The record description reads through non-const references; writing works on a copy.
    GameState s = state;
    RecordsOut out;

    for (int32_t record = 0; record < CompanionFileCount; ++record) {
        const auto kind = static_cast<CompanionFile>(record);
        FileHeaderRecord header{.Magic = std::string(GameFileMagic), .LinkedPath = links[record].Path};
        // The output file and the Games Log carry no time stamp.
        if (kind != CompanionFile::AutoBetOutput && kind != CompanionFile::GamesLog)
            header.LinkedStamp = links[record].Stamp;
        WriteFileHeaderRecord(out.Writer(), header);
    }
    game_file::CodeWindowRecords(out, s);
    game_file::CodeSettingRecords(out, s);
    game_file::CodeTableRecords(out, s);
    assert(out.Writer().Position() == game_file::FixedRecordCount * RecordSize);

    // The chips on the layout, 32 to a record, then the flags' values, 64 to a record.
    const int32_t chips = std::clamp(s.Table.Chips.ChipDropCount, 0, ChipDropCapacity);
    for (int32_t e = 1; e <= chips; ++e) {
        ChipDropEntry& drop = s.Table.Chips.ChipDrop[e];
        out.IntegerWhole(drop.Bet);
        out.IntegerWhole(drop.Chip);
        out.IntegerWhole(drop.X);
        out.IntegerWhole(drop.Y);
    }
    out.End();
    const int32_t flags = StoredFlagCount(s);
    for (int32_t k = 0; k < flags; ++k) {
        AutoBetFlag& flag = s.Script.Store.FlagTable[static_cast<size_t>(k)];
        out.IntegerFlag(flag.Value);
        out.IntegerFlag(flag.PreviousValue);
    }
    out.End();
    return out.Writer().Data();
}

ParsedGameFile ParseGameFile(std::span<const uint8_t> bytes, const GameState& current) {
    ParsedGameFile parsed;
    {
        RecordReader header(bytes);
        const FileHeaderRecord first = ReadFileHeaderRecord(header);
        if (!header.Ok() || first.Magic.find(GameFileFormatMark) == std::string::npos) {
            parsed.Result = ParsedGameFile::Outcome::Foreign;
            return parsed;
        }
    }
    parsed.Result = ParsedGameFile::Outcome::Damaged;
    if (bytes.size() > MaxGameFileSize) {
        parsed.Problem = "the file is longer than a game file can be";
        return parsed;
    }

    // A file cut short is read as far as its whole records go. The writer writes whole records only,
    // so a part of one at the end is what is left of a cut record and is not read; the fixed records
    // the file lacks are those of the built-in game, which a first run starts from.
    const size_t wholeRecords = bytes.size() / RecordSize;
    parsed.CutShort = bytes.size() % RecordSize != 0 || wholeRecords < game_file::FixedRecordCount;
    std::vector<uint8_t> completed;
    if (wholeRecords < game_file::FixedRecordCount) {
        completed = GameFileBytes(GameState(), {});
        std::copy_n(bytes.begin(), wholeRecords * RecordSize, completed.begin());
    } else {
        completed.assign(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(wholeRecords * RecordSize));
    }
    RecordReader reader(completed);
    const size_t recordsAfterFixed = reader.RecordCount() - game_file::FixedRecordCount;

    reader.SeekRecord(1);
    for (FileLink& link : parsed.Links) {
        const FileHeaderRecord header = ReadFileHeaderRecord(reader);
        link = {header.LinkedPath, header.LinkedStamp};
    }

    parsed.State = current;
    GameState& s = parsed.State;
    RecordsIn in(reader);
    game_file::CodeWindowRecords(in, s);
    game_file::CodeSettingRecords(in, s);
    game_file::CodeTableRecords(in, s);
    if (!in.Problem().empty()) {
        parsed.Problem = in.Problem();
        return parsed;
    }

    // The chip list: its count must fit the file. Chips past the table's 1000 are read and dropped,
    // so that the flag records after them are still found in place. A file cut short inside a list
    // the table can hold keeps the chips of its whole records.
    int32_t storedChips = s.Table.Chips.ChipDropCount;
    if (storedChips < 0) {
        parsed.Problem = "the count of chips on the layout is negative";
        return parsed;
    }
    size_t chipRecords = RecordsFor(storedChips, game_file::ChipsPerRecord);
    const bool chipsCutOff = chipRecords > recordsAfterFixed;
    if (chipsCutOff) {
        if (storedChips > ChipDropCapacity) {
            parsed.Problem = "the chips on the layout run past the end of the file";
            return parsed;
        }
        parsed.CutShort = true;
        chipRecords = recordsAfterFixed;
        storedChips = static_cast<int32_t>(chipRecords) * game_file::ChipsPerRecord;
    }
    reader.SeekRecord(game_file::FixedRecordCount + 1);
    s.Table.Chips.ChipDropCount = std::min(storedChips, ChipDropCapacity);
    for (int32_t e = 1; e <= storedChips; ++e) {
        ChipDropEntry drop;
        in.IntegerWhole(drop.Bet);
        in.IntegerWhole(drop.Chip);
        in.IntegerWhole(drop.X);
        in.IntegerWhole(drop.Y);
        if (e <= ChipDropCapacity)
            s.Table.Chips.ChipDrop[e] = drop;
    }
    for (int32_t e = s.Table.Chips.ChipDropCount + 1; e <= ChipDropCapacity; ++e)
        s.Table.Chips.ChipDrop[e] = {};

    // Every pair of the records that follow; how many belong to flags is known only once the
    // linked script is read.
    // A script has at most one flag per line, so no more records than that are taken.
    const size_t flagRecords =
        std::min(recordsAfterFixed - chipRecords, RecordsFor(MaxScriptLines, game_file::FlagsPerRecord));
    reader.SeekRecord(game_file::FixedRecordCount + chipRecords + 1);
    parsed.FlagValues.resize(flagRecords * game_file::FlagsPerRecord);
    for (auto& pair : parsed.FlagValues) {
        in.IntegerFlag(pair[0]);
        in.IntegerFlag(pair[1]);
    }
    if (!reader.Ok()) {
        parsed.Problem = "the file is cut short";
        return parsed;
    }

    CorrectGameFileValues(s, current);
    // The bets keep their amounts when the chips drawn for them were cut off: every pile is laid out
    // anew, so the table shows each bet the game holds.
    if (chipsCutOff) {
        for (int32_t bet = 1; bet <= bet::LastChipStack; ++bet) {
            if ((bet <= bet::LastBet || IsChipStack(bet)) && s.Bets.BetAmount[bet] > Money())
                ArrangeBetChips(s, bet);
        }
    }
    parsed.Problem = FindGameFileDamage(s);
    if (parsed.Problem.empty())
        parsed.Result = ParsedGameFile::Outcome::Read;
    return parsed;
}

}  // namespace rv
