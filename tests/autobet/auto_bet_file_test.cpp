/*
 * Checks how Auto-Bet scripts are written to files and read back, down to the single byte. Most
 * tests put lines into the script store of a TestGame, save or open a file in a temporary folder,
 * and then compare the store, the file's bytes and the message boxes the recorder caught. The mode
 * passed to the open and save calls decides what else changes: Replace takes over the file's name,
 * Insert pastes or copies a part, and Temporary handles the working copy. A refused file returns 0
 * with a message and must leave the store untouched, while a file that cannot be read at all
 * throws.
 */
#include "autobet/auto_bet_file.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "autobet/autobet_test_support.h"
#include "autobet/sablethorn_conversion.h"
#include "common/record_file.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::MakeLine;
using testing::ReadBytes;
using testing::ScriptWithEveryKindOfLine;
using testing::TemporaryFolder;
using testing::TestGame;
using testing::WriteBytes;

// Returns a reference into the game's state, so that lines and marks set through it are the ones
// the open and save calls work on.
ScriptStore& StoreOf(TestGame& t) {
    return t.Game.State.Script.Store;
}

// Copies the bytes out instead of casting a pointer, because fields stand at offsets such as 130
// and 214 that are not aligned for their type. The bytes are taken in the host's order, and offset
// + sizeof(T) must lie within the vector.
template <typename T>
T ValueAt(const std::vector<uint8_t>& bytes, size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Keeps the padding blanks, so that a caller can check the full width of a field and not just its
// text.
std::string TextAt(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
    return std::string(bytes.begin() + static_cast<ptrdiff_t>(offset),
                       bytes.begin() + static_cast<ptrdiff_t>(offset + width));
}

// A header record with any text and a format 5.0 count.
std::vector<uint8_t> HeaderWith(std::string_view text, Money count) {
    // 128 bytes of text and 86 zeros put the count at offset 214, where a line record has its
    // Amount. No line records follow, so with a count of 0 the header is the whole file.
    RecordWriter writer;
    writer.FixedText(text, 128);
    writer.Bytes(std::vector<uint8_t>(86, 0));
    writer.Currency(count);
    writer.FinishRecord();
    return writer.Data();
}

// Goes round twice: the script is saved, opened in a second game and saved from there. Comparing
// the lines shows that the reader loses nothing it should keep; comparing the two files shows that
// the writer gives the same bytes for what was read.
TEST(AutoBetFile, AScriptWithEveryKindOfLineRoundTripsByteForByte) {
    TemporaryFolder folder;
    TestGame t;
    StoreOf(t).Lines = ScriptWithEveryKindOfLine();
    const std::string first = folder.File("every kind.bet");
    SaveAutoBetFile(FileWriteGuard(), StoreOf(t), first, AutoBetFileMode::Replace);
    EXPECT_EQ(StoreOf(t).AutoBetFileName, first);

    TestGame reopened;
    std::string path = first;
    // A successful open returns the file's length in bytes.
    EXPECT_EQ(OpenAutoBetFile(reopened.Game, path, AutoBetFileMode::Replace),
              static_cast<int64_t>(ReadBytes(first).size()));
    // What a file does not keep comes back cleared: the selection and the display band.
    std::vector<ScriptLine> expected = ScriptWithEveryKindOfLine();
    for (ScriptLine& line : expected) {
        line.Selected = false;
        line.Band = 0;
    }
    EXPECT_EQ(StoreOf(reopened).Lines, expected);

    // The two stores differ in Selected and Band at this point, so equal files also show that
    // neither is written.
    const std::string second = folder.File("again.bet");
    SaveAutoBetFile(FileWriteGuard(), StoreOf(reopened), second, AutoBetFileMode::Replace);
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

// Only the working copy is left alone when it already holds the script, so that its time stamp
// stays; a Save or a Copy To writes its file anew, and the file's time tells when the player saved.
TEST(AutoBetFile, OnlyTheWorkingCopyKeepsAFileThatHoldsTheScriptAlready) {
    struct Case {
        AutoBetFileMode Mode;
        bool Written;
    };
    for (const Case& c : {Case{AutoBetFileMode::Temporary, false}, Case{AutoBetFileMode::Replace, true},
                          Case{AutoBetFileMode::Insert, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Mode));
        TemporaryFolder folder;
        TestGame t;
        StoreOf(t).Lines = ScriptWithEveryKindOfLine();
        const std::string path = folder.File("same.bet");
        // The file is made by the same function the save uses, so its content already matches and
        // only the time stamp can tell whether it was written. In the Insert case no matter which
        // lines are selected: both sides take the selected ones.
        WriteBytes(path, AutoBetFileBytes(StoreOf(t).Lines, c.Mode == AutoBetFileMode::Insert));
        // A day back is far more than the step of any file clock, so a rewrite cannot end up with
        // the same time by chance.
        const auto dated = std::filesystem::last_write_time(path) - std::chrono::hours(24);
        std::filesystem::last_write_time(path, dated);
        const std::vector<uint8_t> before = ReadBytes(path);
        SaveAutoBetFile(FileWriteGuard(), StoreOf(t), path, c.Mode);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(std::filesystem::last_write_time(path) != dated, c.Written);
    }
}

TEST(AutoBetFile, RecordsFollowTheFormat50Layout) {
    // Each numbered field gets a value of its own, so that two fields written in the wrong order
    // cannot pass. The -1 in Spare1 also checks that the 16-bit fields keep their sign.
    ScriptLine line = MakeLine(LineKind::Action, "    Bet", "Name", 10, 36, 1004);
    line.Amount = 2.5_m;
    line.SubjectNumber = 3;
    line.Spare1 = -1;
    line.TargetNumber = 4;
    line.Spare2 = 5;
    const std::vector<uint8_t> bytes = AutoBetFileBytes({line}, false);
    ASSERT_EQ(bytes.size(), 2 * RecordSize);

    // The header text has 34 characters; blanks fill the field up to 128.
    EXPECT_EQ(TextAt(bytes, 0, 128), std::string(AutoBetHeaderText) + std::string(128 - 34, ' '));
    // Money is stored as a 64-bit integer in ten-thousandths, so a count of 1 reads 10000, and the
    // Amount of 2.5 further down reads 25000.
    EXPECT_EQ(ValueAt<int64_t>(bytes, 214), 10000);  // one line, as Money
    // Samples of the zero bytes on both sides of the count: 128..213 before it and 222..255 after
    // it.
    for (size_t offset : {128, 140, 200, 222, 255})
        EXPECT_EQ(bytes[offset], 0) << "header byte " << offset;

    // The line's record follows the header directly, so `r` is both the size of a record and the
    // offset of the first line.
    const size_t r = RecordSize;
    EXPECT_EQ(TextAt(bytes, r, 7), "    Bet");
    EXPECT_EQ(bytes[r + 127], ' ');
    EXPECT_EQ(ValueAt<int16_t>(bytes, r + 128), 30);
    EXPECT_EQ(ValueAt<int32_t>(bytes, r + 130), 10);
    EXPECT_EQ(TextAt(bytes, r + 134, 80), "Name" + std::string(76, ' '));
    EXPECT_EQ(ValueAt<int64_t>(bytes, r + 214), 25000);
    // Subject and Target are whole numbers in ScriptLine but 4-byte floats in the file, while Verb
    // is a 32-bit integer in both.
    EXPECT_EQ(ValueAt<float>(bytes, r + 222), 36.0f);
    EXPECT_EQ(ValueAt<int16_t>(bytes, r + 226), 3);
    EXPECT_EQ(ValueAt<int16_t>(bytes, r + 228), -1);
    EXPECT_EQ(ValueAt<float>(bytes, r + 230), 1004.0f);
    EXPECT_EQ(ValueAt<int16_t>(bytes, r + 234), 4);
    EXPECT_EQ(ValueAt<int16_t>(bytes, r + 236), 5);
    // The fields end at 238; the 18 bytes up to the end of the record are zero.
    for (size_t offset = r + 238; offset < 2 * r; ++offset)
        EXPECT_EQ(bytes[offset], 0);
}

TEST(AutoBetFile, AFormat39FileOpens) {
    // The older layout: a 4-byte float Amount, and the fields after it moved up by four bytes.
    RecordWriter writer;
    writer.FixedText("Rolvenna AutoBets, Data Format 3.9", 128);
    writer.Bytes(std::vector<uint8_t>(86, 0));
    // In this layout the header's count is a 4-byte float too, not Money.
    writer.Single(2);
    writer.FinishRecord();
    // Writes the fields in the order of the older record. The Amount still starts at 214 but ends
    // at 218, so code1 (Subject) stands at 218 instead of 222. The fixed 7, 8 and 9 must come back
    // as Spare1, TargetNumber and Spare2, which shows that the reader follows the shift to the
    // last field.
    const auto line39 = [&](const char* text, int16_t kind, int32_t what, const char* name, float amount,
                            float code1, int16_t stack1, float code2) {
        writer.FixedText(text, 128);
        writer.Int16(kind);
        writer.Int32(what);
        writer.FixedText(name, 80);
        writer.Single(amount);
        writer.Single(code1);
        writer.Int16(stack1);
        writer.Int16(7);
        writer.Single(code2);
        writer.Int16(8);
        writer.Int16(9);
        writer.FinishRecord();
    };
    line39("    Flag Hot is True", 20, 3, "Hot", -1, 1500, 2, 0);
    line39("    Bet $12.50 on Place 8", 30, 10, "", 12.5f, 35, 0, 1004);
    TemporaryFolder folder;
    const std::string file = folder.File("old.bet");
    WriteBytes(file, writer.Data());

    TestGame t;
    std::string path = file;
    // The header and two lines make three records, so the length returned is 768.
    ASSERT_EQ(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 3 * static_cast<int64_t>(RecordSize));
    const ScriptStore& store = StoreOf(t);
    ASSERT_EQ(store.ScriptLineCount(), 2);
    EXPECT_EQ(store.Line(1).Kind, LineKind::Condition);
    EXPECT_EQ(store.Line(1).Amount, -(1_m));
    EXPECT_EQ(store.Line(1).Subject, 1500);
    EXPECT_EQ(store.Line(1).SubjectNumber, 2);
    EXPECT_EQ(store.Line(1).Spare1, 7);
    EXPECT_EQ(store.Line(1).TargetNumber, 8);
    EXPECT_EQ(store.Line(1).Spare2, 9);
    EXPECT_EQ(store.Line(2).Amount, 12.5_m);
    EXPECT_EQ(store.Line(2).Target, 1004);
    EXPECT_EQ(store.Line(2).DisplayText, "    Bet $12.50 on Place 8");
    // The file holds no flag list: the entry is built on opening, from the condition line that
    // names "Hot".
    ASSERT_EQ(store.FlagTable.size(), 1u);
    EXPECT_EQ(store.FlagTable[0].Name, "Hot");
    EXPECT_EQ(store.AutoBetFileName, file);
    EXPECT_TRUE(store.AutoBetsChanged);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

// Opens one damaged or foreign file after another and expects the same each time: a result of 0,
// exactly one message box with the right words, and a store equal to a copy taken before. A reader
// that changed the store before it had checked the whole file would fail here.
TEST(AutoBetFile, RefusedFilesLeaveTheScriptAsItWas) {
    const std::string corrupted = "has either been corrupted or is not a true Rolvenna Auto-Bet file.";
    const std::string older =
        "has either been corrupted or was written with an older format which is no longer in use.";
    // A header and one comment line, 512 bytes: the base that the helpers below damage in one
    // place each.
    const std::vector<uint8_t> good = AutoBetFileBytes({MakeLine(LineKind::Comment, "'one")}, false);
    // 100 bytes end inside the header; 300 bytes end 44 bytes into the line's record.
    const auto truncated = [&](size_t size) {
        return std::vector<uint8_t>(good.begin(), good.begin() + size);
    };
    // Overwrites the kind, a 16-bit integer at 256 + 128 = 384.
    const auto withKind = [&](int16_t kind) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + RecordSize + 128, &kind, sizeof kind);
        return bytes;
    };
    // Overwrites the line's Subject, the float at 256 + 222 = 478. Writing the raw float allows
    // values that no int32_t code could produce, such as a NaN or 1e20.
    const auto withCode = [&](float code) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + RecordSize + 222, &code, sizeof code);
        return bytes;
    };
    // A line of each place where a code stands, as the editor writes it, with one code changed to a
    // number no phrase list has.
    const auto withLine = [&](ScriptLine line) { return AutoBetFileBytes({line}, false); };
    const ScriptLine condition = MakeLine(LineKind::Condition, "    Flag Win is True", "Win", 3, 1500, 0);
    const ScriptLine action = MakeLine(LineKind::Action, "    Bet $5 on Place 6", "", 10, 36, 1004);
    // Takes the line by value, so `condition` and `action` stay intact for the next case; the
    // member pointer picks the code to change.
    const auto changed = [](ScriptLine line, int32_t ScriptLine::*code, int32_t value) {
        line.*code = value;
        return line;
    };
    // Longer than the header and the longest script: whole records of zeros after a good file.
    std::vector<uint8_t> longest = good;
    longest.resize(8'388'608 + RecordSize, 0);
    std::vector<uint8_t> longestSablethorn = longest;
    // These 19 characters at the start mark a file of the other program; the rest of the header
    // stays as it was.
    std::copy_n("Sablethorn AutoBets", 19, longestSablethorn.begin());
    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        std::string Words;
    };
    // Words is the part of the message after the file's path. A newer format asks for a later
    // program and names it without a zero decimal: 6.0 gives "version 6", 5.1 gives "version 5.1".
    // An older or unnamed format gets the `older` text. The count cases have a header only, so a
    // count of 1 already promises 256 bytes the file does not have.
    const Case cases[] = {
        {"longer than any script", longest, corrupted},
        {"the other program's file longer than any script", longestSablethorn, corrupted},
        {"action verb 12345", withLine(changed(action, &ScriptLine::Verb, 12345)), corrupted},
        {"action verb -1", withLine(changed(action, &ScriptLine::Verb, -1)), corrupted},
        {"action verb 2^31-1", withLine(changed(action, &ScriptLine::Verb, INT32_MAX)), corrupted},
        {"action subject 99999", withLine(changed(action, &ScriptLine::Subject, 99999)), corrupted},
        {"action target -5", withLine(changed(action, &ScriptLine::Target, -5)), corrupted},
        {"condition verb 12345", withLine(changed(condition, &ScriptLine::Verb, 12345)), corrupted},
        {"condition subject -5", withLine(changed(condition, &ScriptLine::Subject, -5)), corrupted},
        {"condition target 99999", withLine(changed(condition, &ScriptLine::Target, 99999)), corrupted},
        {"comment verb 12345",
         withLine(changed(MakeLine(LineKind::Comment, "'one"), &ScriptLine::Verb, 12345)), corrupted},
        {"empty file", {}, corrupted},
        {"header cut short", truncated(100), corrupted},
        {"line record cut short", truncated(300), corrupted},
        {"foreign magic", HeaderWith("Rolvena AutoBets, Data Format 5.0", 0_m), corrupted},
        {"newer 5.1", HeaderWith("Rolvenna AutoBets, Data Format 5.1", 0_m),
         "requires Rolvenna version 5.1 or later to run."},
        {"newer 6.0", HeaderWith("Rolvenna AutoBets, Data Format 6.0", 0_m),
         "requires Rolvenna version 6 or later to run."},
        {"older 4.6", HeaderWith("Rolvenna AutoBets, Data Format 4.6", 0_m), older},
        {"no version", HeaderWith("Rolvenna AutoBets", 0_m), older},
        {"count beyond the file", HeaderWith(AutoBetHeaderText, 1_m), corrupted},
        {"negative count", HeaderWith(AutoBetHeaderText, -(1_m)), corrupted},
        {"huge count", HeaderWith(AutoBetHeaderText, Money::Max()), corrupted},
        {"no such line kind", withKind(9), corrupted},
        {"code that is no number", withCode(std::nanf("")), corrupted},
        {"code too large", withCode(1e20f), corrupted},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The name contains an ampersand, and the message must show it as it stands.
        const std::string file = folder.File("R&D.bet");
        WriteBytes(file, c.Bytes);
        TestGame t;
        // A line and a name that come from no file, so that a store that was emptied or partly
        // replaced differs from the copy.
        StoreOf(t).Lines = {MakeLine(LineKind::Label, "Mine", "Mine")};
        StoreOf(t).AutoBetFileName = "mine.bet";
        const ScriptStore before = StoreOf(t);
        std::string path = file;
        EXPECT_EQ(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 0);
        EXPECT_EQ(StoreOf(t), before);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        const MessageBoxRequest& shown = t.Recorder.MessageBoxes[0];
        EXPECT_EQ(shown.Text, folder.File("R&D.bet") + "\r" + c.Words);
        EXPECT_EQ(shown.Title, "Unable to Open Auto-Bet File");
        EXPECT_EQ(shown.HelpId, 600);
        EXPECT_EQ(shown.Flags, 513);
    }
}

// The longest file of ours and of the other program is 8,388,608 bytes: the header and 32,767 lines,
// the most a script holds. Records after the counted lines are not read, up to that length; one
// record more is refused, whatever the count.
TEST(AutoBetFile, TheLongestFileIs8388608Bytes) {
    constexpr size_t Longest = 8'388'608;
    const ScriptLine line = MakeLine(LineKind::Comment, "'x");
    // Builds the header, `lines` equal lines and `recordsAfter` zero records that the header's
    // count does not include. For the other program only the first 19 bytes change.
    const auto file = [&](size_t lines, size_t recordsAfter, bool sablethorn) {
        std::vector<uint8_t> bytes = AutoBetFileBytes(std::vector<ScriptLine>(lines, line), false);
        bytes.resize(bytes.size() + recordsAfter * RecordSize, 0);
        if (sablethorn)
            std::copy_n("Sablethorn AutoBets", 19, bytes.begin());
        return bytes;
    };
    struct Case {
        const char* What;
        size_t Lines;
        size_t RecordsAfter;
        size_t Size;
        int32_t LinesRead;  // -1: refused
    };
    // The header counts as a record: 1 + 32,767 records of 256 bytes give 8,388,608. With 32,766
    // lines there is room for one more record, which is accepted but not read as a line.
    const Case cases[] = {
        {"the most lines", 32767, 0, Longest, 32767},
        {"a record after the lines", 32766, 1, Longest, 32766},
        {"one record too many", 32767, 1, Longest + 256, -1},
        {"one byte too many", 32767, 0, Longest + 1, -1},
    };
    TemporaryFolder folder;
    for (const bool sablethorn : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (sablethorn ? ", the other program's" : ""));
            std::vector<uint8_t> bytes = file(c.Lines, c.RecordsAfter, sablethorn);
            // Changes the size only in the last case, by adding one zero byte; the other files
            // already have c.Size bytes.
            bytes.resize(c.Size, 0);
            ASSERT_EQ(bytes.size(), c.Size);
            const std::string path = folder.File(sablethorn ? "plan.sab" : "plan.bet");
            // Removes what an earlier pass may have left under this name, so that each case starts
            // without it.
            std::filesystem::remove(folder.File("plan[rv].bet"));
            WriteBytes(path, bytes);
            TestGame t;
            t.Recorder.Answer(1);  // Yes, convert
            std::string opened = path;
            const int64_t length = OpenAutoBetFile(t.Game, opened, AutoBetFileMode::Replace);
            if (c.LinesRead < 0) {
                EXPECT_EQ(length, 0);
                // One box means that the refusal came instead of the question whether to convert,
                // not after it.
                ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
                EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Unable to Open Auto-Bet File");
                if (sablethorn) {
                    // The converter refuses the length by itself as well, when it is called
                    // without the open around it.
                    EXPECT_THROW(ConvertSablethornBytes(bytes), TrappedError);
                }
            } else {
                EXPECT_GT(length, 0);
                EXPECT_EQ(StoreOf(t).ScriptLineCount(), c.LinesRead);
            }
        }
    }
}

// A file that cannot be read is an error for the caller to handle, not a refusal: it throws and
// shows no message, where a file with bad content returns 0 and shows one.
TEST(AutoBetFile, AMissingFileReachesTheCaller) {
    TemporaryFolder folder;
    TestGame t;
    std::string path = folder.File("nowhere.bet");
    EXPECT_THROW(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), TrappedError);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
}

TEST(AutoBetFile, AnEmptyScriptFileResetsLabelsFlagsAndTheInsertionMark) {
    TemporaryFolder folder;
    const std::string file = folder.File("empty.bet");
    WriteBytes(file, AutoBetFileBytes({}, false));
    TestGame t;
    ScriptStore& store = StoreOf(t);
    store.Lines = {MakeLine(LineKind::Label, "Old", "Old"), MakeLine(LineKind::Comment, "'x")};
    store.Labels = {"Old"};
    store.CurrentLabel = "Old";
    store.FlagTable = {{.Name = "Win"}};
    // One past the last of the two lines, a place that no longer exists in an empty script; the
    // mark must go back to 1.
    store.InsertionLine = 3;
    std::string path = file;
    // Only the header is there, so the length is one record. It is still above 0, which sets an
    // empty script apart from a refused file.
    EXPECT_EQ(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), static_cast<int64_t>(RecordSize));
    EXPECT_EQ(store.ScriptLineCount(), 0);
    EXPECT_TRUE(store.Labels.empty());
    EXPECT_EQ(store.CurrentLabel, "");
    EXPECT_TRUE(store.FlagTable.empty());
    EXPECT_EQ(store.InsertionLine, 1);
    EXPECT_EQ(store.AutoBetFileName, file);
}

// Gives each line its own text, "'old 1", "'old 2" and so on, so that a test can see which line
// ended up where.
std::vector<ScriptLine> NumberedComments(const std::string& prefix, int count) {
    std::vector<ScriptLine> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(MakeLine(LineKind::Comment, prefix + std::to_string(i)));
    return lines;
}

TEST(AutoBetFile, PastingInsertsTheFileSelectedAtTheInsertionMark) {
    TemporaryFolder folder;
    const std::string file = folder.File("paste.bet");
    WriteBytes(file, AutoBetFileBytes(NumberedComments("'new ", 3), false));
    TestGame t;
    ScriptStore& store = StoreOf(t);
    store.Lines = NumberedComments("'old ", 5);
    store.Lines[3].Selected = true;
    store.AutoBetFileName = "mine.bet";
    // The new lines go in before the line at the mark: "'old 1" stays first and "'old 2" moves
    // from place 2 to 5.
    store.InsertionLine = 2;
    std::string path = file;
    ASSERT_NE(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Insert), 0);
    // Second step of the paste, after the open; the checks look at the store after both.
    FinishOpenAutoBets(store, true);

    const std::vector<std::string> order = {"'old 1", "'new 1", "'new 2", "'new 3",
                                            "'old 2", "'old 3", "'old 4", "'old 5"};
    ASSERT_EQ(store.ScriptLineCount(), 8);
    for (int32_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(store.Line(i).DisplayText, order[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(store.Line(i).Selected, i >= 2 && i <= 4) << i;
    }
    EXPECT_TRUE(store.AutoBetsUnsaved);
    EXPECT_EQ(store.AutoBetFileName, "mine.bet");
}

// The script never grows past the lines it can hold, so it can always be saved and opened again.
TEST(AutoBetFile, APasteThatWouldOverfillTheScriptIsRefused) {
    TemporaryFolder folder;
    const std::string file = folder.File("paste.bet");
    WriteBytes(file, AutoBetFileBytes(NumberedComments("'new ", 3), false));
    // Both sides of the limit: 32,764 + 3 lines fill the script exactly and fit, 32,765 + 3 would
    // be one too many. The refused paste must leave the number of lines as it was, not insert as
    // many as fit.
    for (const int32_t lines : {MaxScriptLines - 3, MaxScriptLines - 2}) {
        TestGame t;
        ScriptStore& store = StoreOf(t);
        store.Lines = NumberedComments("'old ", lines);
        std::string path = file;
        const bool fits = lines + 3 <= MaxScriptLines;
        EXPECT_EQ(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Insert) != 0, fits) << lines;
        EXPECT_EQ(store.ScriptLineCount(), fits ? MaxScriptLines : lines);
        if (!fits) {
            EXPECT_EQ(t.Recorder.MessageBoxes.back().Text,
                      file +
                          "\rcannot be pasted: the script would then have more than 32,767 lines, the most a "
                          "script can hold.");
            EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Unable to Open Auto-Bet File");
        } else {
            // A full script must also be one that the writer accepts.
            EXPECT_NO_THROW(AutoBetFileBytes(store.Lines, false));
        }
    }
}

// Opening in Temporary mode exchanges the lines but treats the script as the same one: file name,
// labels and insertion mark stay, and AutoBetsChanged is not set, unlike after a Replace.
TEST(AutoBetFile, AWorkingCopyKeepsNameListsAndSelection) {
    TemporaryFolder folder;
    const std::string file = folder.File("active.tmp");
    WriteBytes(file, AutoBetFileBytes(NumberedComments("'tmp ", 2), false));
    TestGame t;
    ScriptStore& store = StoreOf(t);
    store.Lines = NumberedComments("'mine ", 3);
    store.Lines[1].Selected = true;
    store.AutoBetFileName = "mine.bet";
    store.Labels = {"Keep"};
    store.InsertionLine = 3;
    std::string path = file;
    ASSERT_NE(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Temporary), 0);
    ASSERT_EQ(store.ScriptLineCount(), 2);
    EXPECT_EQ(store.Line(1).DisplayText, "'tmp 1");
    EXPECT_FALSE(store.Line(1).Selected);
    EXPECT_TRUE(store.Line(2).Selected);
    EXPECT_EQ(store.AutoBetFileName, "mine.bet");
    EXPECT_EQ(store.Labels, std::vector<std::string>{"Keep"});
    EXPECT_EQ(store.InsertionLine, 3);
    EXPECT_FALSE(store.AutoBetsChanged);
}

TEST(AutoBetFile, CopyToWritesOnlyTheSelectedLinesAndKeepsTheName) {
    TemporaryFolder folder;
    TestGame t;
    ScriptStore& store = StoreOf(t);
    store.Lines = NumberedComments("'line ", 4);
    store.Lines[0].Selected = true;
    store.Lines[2].Selected = true;
    store.AutoBetFileName = "mine.bet";
    const std::string file = folder.File("copy.bet");
    SaveAutoBetFile(FileWriteGuard(), store, file, AutoBetFileMode::Insert);
    EXPECT_EQ(store.AutoBetFileName, "mine.bet");

    TestGame other;
    std::string path = file;
    ASSERT_NE(OpenAutoBetFile(other.Game, path, AutoBetFileMode::Replace), 0);
    ASSERT_EQ(StoreOf(other).ScriptLineCount(), 2);
    EXPECT_EQ(StoreOf(other).Line(1).DisplayText, "'line 1");
    EXPECT_EQ(StoreOf(other).Line(2).DisplayText, "'line 3");
}

TEST(AutoBetFile, LongNamesAreCutAndTrailingBlanksDropped) {
    // The name is ten characters longer than its 80-byte field. In the text only the blanks at the
    // end go, because the reader cannot tell them from padding; the four in front are the indent
    // and stay.
    ScriptLine line = MakeLine(LineKind::Action, "    Message   ", std::string(90, 'm'), 80);
    const std::vector<uint8_t> bytes = AutoBetFileBytes({line}, false);
    const AutoBetFileContents contents = ParseAutoBetFile(bytes);
    ASSERT_EQ(contents.Result, AutoBetFileContents::Outcome::Script);
    EXPECT_EQ(contents.Lines[0].Name, std::string(80, 'm'));
    EXPECT_EQ(contents.Lines[0].DisplayText, "    Message");
}

TEST(AutoBetFile, ALineThatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
    TemporaryFolder folder;
    const std::string file = folder.File("keep.bet");
    WriteBytes(file, {1, 2, 3});
    ScriptStore store;
    store.Lines = {MakeLine(LineKind::Comment, "'x")};
    // SubjectNumber is a 16-bit field in the file, and 40000 is above its largest value, 32,767.
    // The record must be built before the file is opened for writing, or the three old bytes would
    // be lost; the store must not take the file's name either.
    store.Lines[0].SubjectNumber = 40000;
    EXPECT_THROW(SaveAutoBetFile(FileWriteGuard(), store, file, AutoBetFileMode::Replace), TrappedError);
    EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(store.AutoBetFileName, "");
}

// A plain Save must not write over default.bet. The name is recognised whatever its case, after a
// slash or a backslash and with a blank at its end. The script stays marked as unsaved, because
// nothing has been written yet.
TEST(AutoBetFile, SaveTurnsIntoSaveAsForAnUntitledScriptOrDefaultBet) {
    for (const char* name : {"", "/data/default.bet", "C:\\Bets\\DEFAULT.BET ", "/data/Default.Bet"}) {
        TestGame t;
        StoreOf(t).AutoBetFileName = name;
        StoreOf(t).AutoBetsUnsaved = true;
        EXPECT_EQ(SaveAutoBets(t.Game), SaveAutoBetsOutcome::NeedsNewName) << name;
        EXPECT_TRUE(StoreOf(t).AutoBetsUnsaved);
    }
}

TEST(AutoBetFile, SaveWritesTheScriptAndClearsTheUnsavedMark) {
    TemporaryFolder folder;
    TestGame t;
    StoreOf(t).Lines = NumberedComments("'x", 2);
    StoreOf(t).AutoBetFileName = folder.File("mine.bet");
    StoreOf(t).AutoBetsUnsaved = true;
    EXPECT_EQ(SaveAutoBets(t.Game), SaveAutoBetsOutcome::Saved);
    EXPECT_FALSE(StoreOf(t).AutoBetsUnsaved);
    // The whole script is written although no line is selected; only Copy To looks at the
    // selection.
    EXPECT_EQ(ReadBytes(folder.File("mine.bet")), AutoBetFileBytes(StoreOf(t).Lines, false));
}

TEST(AutoBetFile, AFailedSaveSaysSoAndKeepsTheUnsavedMark) {
    TemporaryFolder folder;
    TestGame t;
    StoreOf(t).Lines = NumberedComments("'x", 1);
    // The folder does not exist, so the file cannot be created and the save fails.
    StoreOf(t).AutoBetFileName = folder.File("no such folder/mine.bet");
    StoreOf(t).AutoBetsUnsaved = true;
    EXPECT_EQ(SaveAutoBets(t.Game), SaveAutoBetsOutcome::Failed);
    // The mark must outlast the failure, or the player could lose the script without being asked.
    EXPECT_TRUE(StoreOf(t).AutoBetsUnsaved);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
    // The error text names the place where the save failed; only that part is compared, as the
    // words before it depend on the error.
    EXPECT_NE(t.Game.Session.Errors.LastErrorText.find(" occurred, at: Form Auto-Bet Menu Save"),
              std::string::npos);
}

TEST(AutoBetFile, TheSaveQuestionAndNew) {
    TestGame t;
    // The third button is Cancel; the recorder gives this answer to the question asked next.
    t.Recorder.Answer(3);
    EXPECT_EQ(AskToSaveAutoBets(t.Game), MessageBoxAnswer::Cancel);
    const MessageBoxRequest& asked = t.Recorder.MessageBoxes.at(0);
    EXPECT_EQ(asked.Text, "Your current logged bets have not been saved.\r\rDo you want to save them now?");
    EXPECT_EQ(asked.Title, "Save Auto-Bets?");
    EXPECT_EQ(asked.HelpId, 600);
    EXPECT_EQ(asked.Flags, 5134);

    ScriptStore& store = StoreOf(t);
    store.Lines = NumberedComments("'x", 2);
    store.AutoBetFileName = "a.bet";
    // A new script has no lines and no name, so a Save after it asks for a name first.
    // AutoBetsChanged is set as it is after opening another file.
    NewAutoBetScript(store);
    EXPECT_EQ(store.ScriptLineCount(), 0);
    EXPECT_EQ(store.AutoBetFileName, "");
    EXPECT_TRUE(store.AutoBetsChanged);
}

TEST(AutoBetFile, FixedFilesLiveInTheDataFolder) {
    TestGame t;
    t.Game.Paths.DataFolder = "/home/player/.local/share/Rolvenna";
    EXPECT_EQ(FixedAutoBetFilePath(t.Game.Paths, ActiveAutoBetFileName),
              std::filesystem::path("/home/player/.local/share/Rolvenna/active.tmp"));
}

// The scripts the program's writers made for the seed corpus hold every kind of line with the codes
// the editor gives them: each opens.
TEST(AutoBetFile, EveryScriptOfTheSeedCorpusOpens) {
    // RV_SOURCE_DIR comes from the build, so the files are found whatever folder the test runs in.
    const std::filesystem::path corpus =
        std::filesystem::path(RV_SOURCE_DIR) / "tests/fuzz/corpus/auto_bet_file";
    for (const char* name : {"empty.bet", "every_kind.bet", "selected.bet"}) {
        SCOPED_TRACE(name);
        TestGame t;
        std::string path = (corpus / name).string();
        // Even a script without lines gives a length above 0, since its header counts.
        EXPECT_GT(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 0);
        EXPECT_TRUE(t.Recorder.MessageBoxes.empty());
    }
}

}  // namespace
}  // namespace rv
