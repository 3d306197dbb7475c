/*
 * Tests how an Auto-Bet file of the other program becomes one of ours, at three levels.
 * RenumberSablethornCode maps one code; ConvertSablethornBytes applies that to the lines of a file
 * in memory, leaves some out and throws on bad input; ConvertSablethornAutoBetFile and
 * OpenAutoBetFile work on real files in a temporary folder and talk to the player. Answers to
 * message boxes have to be queued on the recorder before the call that asks. On success the path
 * passed in changes to the new copy; after a refusal or failure it still names the source.
 */
#include "autobet/sablethorn_conversion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <limits>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "common/record_file.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::MakeLine;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::TestGame;
using testing::WriteBytes;

TEST(SablethornConversion, TheCodeTable) {
    struct Case {
        double Code;
        std::optional<double> Ours;  // nothing: the line is dropped
    };
    // The shift changes from range to range: 3 becomes 1 and 8 becomes 6 (two less), 13 becomes 19
    // (six more), 43 becomes 37 (six less), and 88 becomes 83 (five less). Between the ranges lie
    // codes that are dropped, such as 10, 19 and 39. Zero, 89, 1000 and -3 come through unchanged.
    const Case cases[] = {
        {0, 0},       {1, {}},      {2, {}},  {3, 1},        {5, 3},   {8, 6},   {9, 9},   {10, {}},
        {12, {}},     {13, 19},     {14, 20}, {18, 24},      {19, {}}, {22, {}}, {23, 25}, {28, 30},
        {29, {}},     {32, {}},     {33, 31}, {38, 36},      {39, {}}, {42, {}}, {43, 37}, {48, 42},
        {49, {}},     {50, {}},     {51, 43}, {53, 45},      {54, 49}, {60, 55}, {88, 83}, {89, 89},
        {1000, 1000}, {1500, 1500}, {-3, -3}, {2.00001, {}},  // compared to four decimal places
    };
    for (const Case& c : cases) {
        // The whole optional is compared, which keeps a code that maps to 0 apart from one that is
        // dropped.
        const std::optional<double> ours = RenumberSablethornCode(c.Code);
        EXPECT_EQ(ours, c.Ours) << c.Code;
    }
}

// A file of the other program: our record layout behind its own magic text.
std::vector<uint8_t> SablethornFile(std::vector<ScriptLine> lines) {
    std::vector<uint8_t> bytes = AutoBetFileBytes(lines, false);
    // Copies exactly the 36 characters without a terminating zero, so the rest of the header, its
    // line count included, stays as AutoBetFileBytes wrote it.
    std::memcpy(bytes.data(), "Sablethorn AutoBets, Data Format 2.0", 36);
    return bytes;
}

// The last two numbers of a line are its subject and target codes. The first line has 5 and 14,
// which become 3 and 20. The second is dropped for its target 11, although its subject 60 is a
// code that can be mapped, and the third has the same subject with target 0 and is kept.
std::vector<ScriptLine> ThreeSablethornLines() {
    ScriptLine kept = MakeLine(LineKind::Action, "    Bet $5 on Place 5", "five", 10, 5, 14);
    // These fields take no part in the renumbering. They are filled so that comparing the whole
    // line shows whether the conversion carries them over unharmed.
    kept.Amount = 5_m;
    kept.SubjectNumber = 4;
    kept.Spare2 = 9;
    return {kept, MakeLine(LineKind::Condition, "    dropped", "", 3, 60, 11),
            MakeLine(LineKind::Condition, "    kept", "", 3, 60, 0)};
}

TEST(SablethornConversion, KeptLinesAreRenumberedAndTheOthersDropped) {
    const SablethornConversion conversion = ConvertSablethornBytes(SablethornFile(ThreeSablethornLines()));
    EXPECT_EQ(conversion.BetLinesLeftOut, 1);
    EXPECT_EQ(conversion.UnknownLinesLeftOut, 0);
    const std::vector<uint8_t>& converted = conversion.Bytes;
    const AutoBetFileContents contents = ParseAutoBetFile(converted);
    ASSERT_EQ(contents.Result, AutoBetFileContents::Outcome::Script);
    ASSERT_EQ(contents.Lines.size(), 2u);
    // The expected line is the source line with just its two codes replaced, so a change to any
    // other field makes the comparison fail.
    ScriptLine first = ThreeSablethornLines()[0];
    first.Subject = 3;
    first.Target = 20;
    EXPECT_EQ(contents.Lines[0], first);
    EXPECT_EQ(contents.Lines[1].DisplayText, "    kept");
    EXPECT_EQ(contents.Lines[1].Subject, 55);
    EXPECT_EQ(contents.Lines[1].Target, 0);
    EXPECT_EQ(ReadAutoBetHeader(converted).Text, AutoBetHeaderText);
    // The header's amount is the number of lines. It has to be lowered from 3 to 2 with the
    // dropped line, or a reader would look for a line that is not there.
    EXPECT_EQ(ReadAutoBetHeader(converted).Amount, 2_m);
}

// The other program passes the codes of items of its own on unchanged (a condition on its item 89, an
// action verb we lack): such a line is left out as a line with a bet we lack is, the rest of the file is
// kept, and the player is told how many were left out.
TEST(SablethornConversion, LinesWithItemsWeDoNotHaveAreLeftOutAndCounted) {
    std::vector<ScriptLine> lines = ThreeSablethornLines();
    // The subject 89 passes the renumbering unchanged, so this line is not caught as a missing
    // bet. It falls to the later check for items we do not have and is counted apart.
    lines.insert(lines.begin() + 1, MakeLine(LineKind::Condition, "    its item 89", "", 3, 89, 0));
    lines.push_back(MakeLine(LineKind::Action, "    its own action", "", 12345, 0, 5));
    TemporaryFolder folder;
    const std::string source = folder.File("R&D plan.bet");
    WriteBytes(source, SablethornFile(lines));
    TestGame t;
    t.Recorder.Answer(1);  // Yes, convert
    std::string path = source;
    EXPECT_GT(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 0);
    EXPECT_EQ(path, folder.File("R&D plan[rv].bet"));
    const ScriptStore& store = t.Game.State.Script.Store;
    // Of five lines, one goes for its bet and two for unknown items, which leaves two.
    ASSERT_EQ(store.ScriptLineCount(), 2);
    EXPECT_EQ(store.Lines[0].DisplayText, "    Bet $5 on Place 5");
    EXPECT_EQ(store.Lines[1].DisplayText, "    kept");

    // The question whether to convert comes first and the report second; the report appears only
    // when unknown items were left out.
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 2u);
    const MessageBoxRequest& told = t.Recorder.MessageBoxes[1];
    EXPECT_EQ(told.Text,
              folder.File("R&D plan[rv].bet") +
                  "\rwas written without 2 lines of the original file that use items Rolvenna does "
                  "not have, besides the 1 line with the bets named before.  This could cause errors "
                  "in the script which you'll need to resolve before you can run it.");
    EXPECT_EQ(told.Title, "Convert Sablethorn to Rolvenna Auto-Bet File");
    EXPECT_EQ(told.Flags, MsgOk | MsgInformation);

    // The indexes depend on the insertions above: the last line is the unknown action, and index 2
    // is the line with target 11. What remains is the first line, the one with item 89 and the
    // last kept one.
    lines.erase(lines.end() - 1);
    lines.erase(lines.begin() + 2);  // the line with a bet we lack
    const SablethornConversion one = ConvertSablethornBytes(SablethornFile(lines));
    EXPECT_EQ(one.BetLinesLeftOut, 0);
    EXPECT_EQ(one.UnknownLinesLeftOut, 1);
    TestGame single;
    // The earlier open changed the path to the copy, so it has to be set back to the source.
    path = source;
    WriteBytes(source, SablethornFile(lines));
    // Were the first copy still there, the conversion would ask about overwriting it, and no
    // answer is queued on this recorder.
    std::filesystem::remove(folder.File("R&D plan[rv].bet"));
    // Called directly, the conversion skips the offer to convert, so the report is the single
    // message.
    EXPECT_EQ(ConvertSablethornAutoBetFile(single.Game, path), 1);
    ASSERT_EQ(single.Recorder.MessageBoxes.size(), 1u);
    // The singular wording, and the full stop right after "have" shows that the clause about lines
    // with missing bets is left out when there are none.
    EXPECT_NE(
        single.Recorder.MessageBoxes[0].Text.find(
            "\rwas written without 1 line of the original file that uses items Rolvenna does not have.  "),
        std::string::npos);
}

// The seed corpus's files of the other program, one of them with a line for each range of its codes,
// convert and open; the converted files are written beside copies, never in the sources.
TEST(SablethornConversion, EveryFileOfTheSeedCorpusConverts) {
    const std::filesystem::path corpus =
        std::filesystem::path(RV_SOURCE_DIR) / "tests/fuzz/corpus/sablethorn_conversion";
    struct Case {
        const char* Name;
        int32_t Lines;
        size_t Messages;  // the question, and the lines left out for items we do not have
    };
    // codes.sab: 17 lines, of which 8 refer to bets we do not have and 2 to items we do not have.
    for (const Case& c : {Case{"empty.sab", 0, 1}, Case{"codes.sab", 7, 2}}) {
        SCOPED_TRACE(c.Name);
        TemporaryFolder folder;
        // The conversion writes beside the file it reads, so it is given a copy in the temporary
        // folder.
        std::filesystem::copy_file(corpus / c.Name, folder.Path() / c.Name);
        TestGame t;
        t.Recorder.Answer(1);  // Yes, convert
        std::string path = folder.File(c.Name);
        // Positive for empty.sab as well, whose script then has no lines, so the result says that
        // the file opened and is not a line count.
        EXPECT_GT(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 0);
        EXPECT_EQ(t.Game.State.Script.Store.ScriptLineCount(), c.Lines);
        EXPECT_EQ(t.Recorder.MessageBoxes.size(), c.Messages);
    }
}

TEST(SablethornConversion, AnEmptySourceGivesAHeaderOnly) {
    // Equality to the byte with an empty file of ours shows that nothing of the other program's
    // magic text is left in the header.
    EXPECT_EQ(ConvertSablethornBytes(SablethornFile({})).Bytes, AutoBetFileBytes({}, false));
}

// The last four characters are cut, whatever they are, and the new ending is added.
TEST(SablethornConversion, TheNewFileIsNamedAfterTheSource) {
    EXPECT_EQ(ConvertedSablethornPath("/bets/plan.bet"), "/bets/plan[rv].bet");
    EXPECT_EQ(ConvertedSablethornPath("/bets/plan.txt"), "/bets/plan[rv].bet");
    // Characters count here, not bytes: "pläné" loses its last four and leaves "p", whereas
    // cutting four bytes of its UTF-8 form would split the "ä".
    EXPECT_EQ(ConvertedSablethornPath("/bets/pläné"), "/bets/p[rv].bet");
    // A name shorter than four characters leaves nothing in front of the ending.
    EXPECT_EQ(ConvertedSablethornPath("ab"), "[rv].bet");
}

TEST(SablethornConversion, OpeningOffersTheConversionAndOpensTheCopy) {
    TemporaryFolder folder;
    const std::string source = folder.File("R&D plan.bet");
    const std::vector<uint8_t> sourceBytes = SablethornFile(ThreeSablethornLines());
    WriteBytes(source, sourceBytes);
    TestGame t;
    t.Recorder.Answer(1);  // Yes, convert
    std::string path = source;
    EXPECT_NE(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 0);
    EXPECT_EQ(path, folder.File("R&D plan[rv].bet"));
    EXPECT_EQ(t.Game.State.Script.Store.ScriptLineCount(), 2);
    EXPECT_EQ(t.Game.State.Script.Store.AutoBetFileName, path);
    // The source must keep its bytes, since the conversion goes to a separate file.
    EXPECT_EQ(ReadBytes(source), sourceBytes);

    // The line dropped here refers to a bet we lack, and that alone brings no second message; the
    // report is for unknown items.
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& asked = t.Recorder.MessageBoxes[0];
    EXPECT_EQ(asked.Text.substr(0, asked.Text.find('\r')), folder.File("R&D plan.bet"));
    EXPECT_NE(asked.Text.find("\rwas created using Sablethorn (another program by Quellstone Software.)\r\r"
                              "You can run this file"),
              std::string::npos);
    EXPECT_NE(
        asked.Text.find("before you can run it.\r\rWould you like to convert this file to Rolvenna format "
                        "now?\r\r"),
        std::string::npos);
    EXPECT_EQ(asked.Title, "Convert Sablethorn to Rolvenna Auto-Bet File");
    EXPECT_EQ(asked.HelpId, 600);
    EXPECT_EQ(asked.Flags, 4614);
}

TEST(SablethornConversion, DecliningLeavesTheScriptAndWritesNothing) {
    TemporaryFolder folder;
    const std::string source = folder.File("plan.bet");
    WriteBytes(source, SablethornFile(ThreeSablethornLines()));
    TestGame t;
    // A script is already loaded, so that the comparison below can show that declining replaces no
    // part of the store.
    t.Game.State.Script.Store.Lines = {MakeLine(LineKind::Comment, "'mine")};
    const ScriptStore before = t.Game.State.Script.Store;
    t.Recorder.Answer(2);  // No
    std::string path = source;
    EXPECT_EQ(OpenAutoBetFile(t.Game, path, AutoBetFileMode::Replace), 0);
    EXPECT_EQ(path, source);
    EXPECT_EQ(t.Game.State.Script.Store, before);
    EXPECT_FALSE(std::filesystem::exists(folder.File("plan[rv].bet")));
}

TEST(SablethornConversion, AnExistingCopyIsReplacedOnlyWhenThePlayerAgrees) {
    TemporaryFolder folder;
    const std::string source = folder.File("plan.bet");
    const std::string target = folder.File("plan[rv].bet");
    WriteBytes(source, SablethornFile(ThreeSablethornLines()));
    // An older, longer copy: none of its records may survive the new one.
    const std::vector<uint8_t> old =
        AutoBetFileBytes({MakeLine(LineKind::Comment, "'1"), MakeLine(LineKind::Comment, "'2"),
                          MakeLine(LineKind::Comment, "'3"), MakeLine(LineKind::Comment, "'4")},
                         false);
    // Five records with its header, against three for the new file.
    WriteBytes(target, old);

    TestGame declines;
    declines.Recorder.Answer(2);
    std::string path = source;
    // The direct call makes no offer to convert, so the queued answer goes to the question about
    // overwriting.
    EXPECT_EQ(ConvertSablethornAutoBetFile(declines.Game, path), 0);
    EXPECT_EQ(path, source);
    EXPECT_EQ(ReadBytes(target), old);
    ASSERT_EQ(declines.Recorder.MessageBoxes.size(), 1u);
    const MessageBoxRequest& asked = declines.Recorder.MessageBoxes[0];
    EXPECT_EQ(asked.Text, target + "\ris already on file.\r\rDo you want to overwrite it?");
    EXPECT_EQ(asked.Title, "Convert Sablethorn to Rolvenna Auto-Bet File");
    EXPECT_EQ(asked.HelpId, 105);
    EXPECT_EQ(asked.Flags, 9222);

    TestGame agrees;
    agrees.Recorder.Answer(1);
    // The path still names the source, because the declined attempt above left it alone.
    EXPECT_EQ(ConvertSablethornAutoBetFile(agrees.Game, path), 1);
    EXPECT_EQ(path, target);
    EXPECT_EQ(ReadBytes(target), ConvertSablethornBytes(ReadBytes(source)).Bytes);
    // One header and the two kept lines. Writing over the old copy without shortening it would
    // leave five records.
    EXPECT_EQ(ReadBytes(target).size(), 3 * RecordSize);

    // An empty file in the way is replaced without a question.
    WriteBytes(target, {});
    TestGame silent;
    // The successful conversion pointed the path at the copy; without this line the copy would be
    // taken as the source.
    path = source;
    EXPECT_EQ(ConvertSablethornAutoBetFile(silent.Game, path), 1);
    EXPECT_TRUE(silent.Recorder.MessageBoxes.empty());
}

// A FIFO where the copy goes is no file to replace: the player is told what it is, and it stays.
TEST(SablethornConversion, AFifoWhereTheCopyGoesIsRefusedAndKept) {
    TemporaryFolder folder;
    const std::string source = folder.File("plan.bet");
    const std::string target = folder.File("plan[rv].bet");
    WriteBytes(source, SablethornFile(ThreeSablethornLines()));
    // Opening a FIFO for writing normally blocks until there is a reader, so the conversion has to
    // look at the kind of file first or this test would hang.
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    TestGame t;
    std::string path = source;
    EXPECT_EQ(ConvertSablethornAutoBetFile(t.Game, path), 0);
    EXPECT_EQ(path, source);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Not a File");
    struct stat status {};
    // The type is checked again because a regular file put in its place would satisfy a check for
    // mere existence.
    EXPECT_TRUE(::stat(target.c_str(), &status) == 0 && S_ISFIFO(status.st_mode));
}

// A read-only copy where the new one goes is refused before the question, with the file and the
// cause, and kept with its bytes and permissions.
TEST(SablethornConversion, AReadOnlyCopyIsRefusedBeforeTheQuestionAndKept) {
    TemporaryFolder folder;
    const std::string source = folder.File("plan.bet");
    const std::string target = folder.File("plan[rv].bet");
    WriteBytes(source, SablethornFile(ThreeSablethornLines()));
    const std::vector<uint8_t> old = AutoBetFileBytes({MakeLine(LineKind::Comment, "'mine")}, false);
    WriteBytes(target, old);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    TestGame t;
    t.Recorder.Answer(1);  // Yes, were the question asked
    std::string path = source;
    EXPECT_EQ(ConvertSablethornAutoBetFile(t.Game, path), 0);
    EXPECT_EQ(path, source);
    ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Permission Denied");
    // A search backwards limited to position 0 tests for a prefix: the sentence and the path are
    // fixed, and the text after them is left open.
    EXPECT_EQ(
        t.Recorder.MessageBoxes[0].Text.rfind("The file is read-only: it was not replaced.\r\r" + target, 0),
        0u);
    EXPECT_EQ(ReadBytes(target), old);
    struct stat status {};
    // The mask removes the file type from the mode and keeps the permission bits, so the copy must
    // still be exactly 0444.
    EXPECT_TRUE(::stat(target.c_str(), &status) == 0 && (status.st_mode & 07777) == 0444);
}

TEST(SablethornConversion, AFailedConversionShowsTheFileError) {
    TemporaryFolder folder;
    const std::string source = folder.File("plan.bet");
    std::vector<uint8_t> damaged = SablethornFile(ThreeSablethornLines());
    // Leaves the header and the first line, two of four records, so reading the second line runs
    // past the end.
    damaged.resize(2 * RecordSize);  // the header promises three lines
    WriteBytes(source, damaged);
    // The damaged file and one that does not exist must end alike: result 0, path unchanged, and a
    // single error box.
    for (const std::string& file : {source, folder.File("missing.bet")}) {
        TestGame t;
        std::string path = file;
        EXPECT_EQ(ConvertSablethornAutoBetFile(t.Game, path), 0);
        EXPECT_EQ(path, file);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Flags, 513);
        EXPECT_NE(t.Game.Session.Errors.LastErrorText.find(" occurred, at: Convert Sablethorn Auto-Bet File"),
                  std::string::npos);
    }
    // The damaged source holds one complete line, yet no partly written copy may remain.
    EXPECT_FALSE(std::filesystem::exists(folder.File("plan[rv].bet")));
}

// A damaged line would be copied as it is into a file the Auto-Bet reader refuses: a kept one fails the
// conversion with the file error, a dropped one does no harm.
TEST(SablethornConversion, ADamagedLineFailsTheConversion) {
    // Byte positions within one record. The kind takes two bytes and each code a four-byte float,
    // so the test can plant values that a ScriptLine might not be able to hold.
    constexpr size_t KindOffset = 128, SubjectOffset = 222, TargetOffset = 230;
    struct Damage {
        size_t Offset;
        std::vector<uint8_t> Bytes;
    };
    const auto single = [](float value) {
        std::vector<uint8_t> bytes(sizeof value);
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // The codes include values outside the 32-bit integer range: 3e9 in both directions, and
    // 2147483648, which is 2 to the power of 31, the first value too large. A float holds that one
    // exactly, so the limit itself is tested. NaN and infinity have no integer value at all.
    const Damage damages[] = {
        {KindOffset, {0, 0}},
        {KindOffset, {9, 0}},
        {KindOffset, {0xFF, 0xFF}},
        {SubjectOffset, single(std::numeric_limits<float>::quiet_NaN())},
        {SubjectOffset, single(infinity)},
        {SubjectOffset, single(3e9f)},
        {SubjectOffset, single(-3e9f)},
        {TargetOffset, single(-infinity)},
        {TargetOffset, single(2147483648.0f)},
    };
    // A fourth line that both of its codes drop, whichever of them is damaged.
    std::vector<ScriptLine> lines = ThreeSablethornLines();
    lines.push_back(MakeLine(LineKind::Condition, "    dropped twice", "", 3, 1, 11));
    for (const Damage& damage : damages) {
        // Records count from 1 and the header is the first, so record 2 is the first line, which
        // is kept, and record 5 is the fourth, which is dropped. A damaged target in record 2 lies
        // at RecordSize + 230.
        const auto damaged = [&](size_t record) {
            std::vector<uint8_t> bytes = SablethornFile(lines);
            std::copy(damage.Bytes.begin(), damage.Bytes.end(),
                      bytes.begin() + static_cast<ptrdiff_t>((record - 1) * RecordSize + damage.Offset));
            return bytes;
        };
        const std::string label = std::to_string(damage.Offset) + " " + std::to_string(damage.Bytes.front());
        // Two of the four lines survive as usual, and the result must still parse, which shows
        // that the damage went out with the dropped line.
        EXPECT_EQ(ParseAutoBetFile(ConvertSablethornBytes(damaged(5)).Bytes).Lines.size(), 2u) << label;

        TemporaryFolder folder;
        const std::string source = folder.File("plan.bet");
        // The same damage in a line that would be kept has to stop the whole conversion, not just
        // cost that line.
        WriteBytes(source, damaged(2));
        TestGame t;
        std::string path = source;
        EXPECT_EQ(ConvertSablethornAutoBetFile(t.Game, path), 0) << label;
        EXPECT_EQ(path, source);
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u) << label;
        EXPECT_EQ(t.Recorder.MessageBoxes[0].Title, "Error");
        EXPECT_NE(t.Game.Session.Errors.LastErrorText.find(" occurred, at: Convert Sablethorn Auto-Bet File"),
                  std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder.File("plan[rv].bet"))) << label;
    }
}

TEST(SablethornConversion, HugeOrNegativeCountsAreRefused) {
    for (Money count : {-(1_m), Money::Max(), Money::Min(), 40000_m}) {
        std::vector<uint8_t> bytes = SablethornFile({});
        const int64_t units = count.Units();
        // Overwrites the header's line count with the raw units of the amount, which lets the test
        // set counts that no real list of lines would give. The file has no line records, so 40000
        // promises lines that are not there.
        std::memcpy(bytes.data() + 214, &units, sizeof units);
        EXPECT_THROW(ConvertSablethornBytes(bytes), TrappedError);
    }
    // Without any bytes there is no header to read. At this level the error is thrown;
    // ConvertSablethornAutoBetFile is what turns such errors into a message box.
    EXPECT_THROW(ConvertSablethornBytes({}), TrappedError);
}

}  // namespace
}  // namespace rv
