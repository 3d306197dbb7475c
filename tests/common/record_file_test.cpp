#include "common/record_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/cp1252.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

TEST(RecordFile, FieldsAreLittleEndianAndTextIsBlankPadded) {
    RecordWriter writer;
    writer.Int16(-2);
    writer.Int32(0x01020304);
    writer.Currency(1.5_m);
    writer.FixedText("Ab", 4);
    writer.FinishRecord();
    const std::vector<uint8_t> expectedStart = {0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x98, 0x3A, 0, 0,
                                                0,    0,    0,    0,    'A',  'b',  ' ',  ' ',  0};
    ASSERT_EQ(writer.Data().size(), RecordSize);
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), writer.Data().begin()));
}

TEST(RecordFile, RoundTripsEveryFieldKind) {
    RecordWriter writer;
    writer.Int16(-12345);
    writer.Int32(-7);
    writer.Single(2.5f);
    writer.Double(-0.125);
    writer.Currency(-(9999999.9999_m));
    writer.FixedText("Café €5", 12);
    writer.VariableText("Hop 2-2");
    writer.StartRecord(3);
    writer.Int32(99);
    RecordReader reader(writer.Data());
    EXPECT_EQ(reader.Int16(), -12345);
    EXPECT_EQ(reader.Int32(), -7);
    EXPECT_EQ(reader.Single(), 2.5f);
    EXPECT_EQ(reader.Double(), -0.125);
    EXPECT_EQ(reader.Currency(), -(9999999.9999_m));
    EXPECT_EQ(reader.FixedText(12), "Café €5");
    EXPECT_EQ(reader.VariableText(), "Hop 2-2");
    reader.SeekRecord(3);
    EXPECT_EQ(reader.Int32(), 99);
    EXPECT_TRUE(reader.Ok());
}

TEST(RecordFile, ReadingPastTheEndFailsSafely) {
    const std::vector<uint8_t> bytes = {1, 0, 0};
    RecordReader reader(bytes);
    EXPECT_EQ(reader.Int16(), 1);
    EXPECT_EQ(reader.Int32(), 0);
    EXPECT_FALSE(reader.Ok());
    const std::vector<uint8_t> negativeLengthBytes = {0xFF, 0xFF};
    RecordReader negativeLength(negativeLengthBytes);
    EXPECT_EQ(negativeLength.VariableText(), "");
    EXPECT_FALSE(negativeLength.Ok());
    RecordReader seeking(bytes);
    seeking.SeekRecord(2);
    EXPECT_FALSE(seeking.Ok());
}

TEST(RecordFile, AtomicWriteReplacesOrKeepsTheOldFile) {
    const testing::TempFolder temp("record");
    const auto& folder = temp.Path();
    const auto path = folder / "game.crp";
    const std::vector<uint8_t> first = {1, 2, 3}, second = {4, 5};
    WriteFileAtomically(path, first);
    WriteFileAtomically(path, second);
    EXPECT_EQ(ReadFileBytes(path), second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // A target in a folder that does not exist fails and leaves nothing behind.
    EXPECT_THROW(WriteFileAtomically(folder / "missing" / "x.crp", first), TrappedError);
    EXPECT_THROW(ReadFileBytes(folder / "missing.crp"), TrappedError);
}

// A save cut short leaves its temporary file behind; the next save replaces it with a new one, even
// when what stands there is a link, which must not be written through.
TEST(RecordFile, AtomicWriteReplacesATemporaryFileLeftBehind) {
    namespace fs = std::filesystem;
    const std::vector<uint8_t> bytes = {7, 8, 9}, other = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const bool link : {false, true}) {
        const testing::TempFolder temp("leftover");
        const fs::path path = temp / "game.crp", leftover = temp / "game.crp.rv-tmp",
                       elsewhere = temp / "other";
        std::ofstream(elsewhere, std::ios::binary).write(reinterpret_cast<const char*>(other.data()), 8);
        if (link)
            fs::create_symlink(elsewhere, leftover);
        else
            fs::copy_file(elsewhere, leftover);
        WriteFileAtomically(path, bytes);
        EXPECT_EQ(ReadFileBytes(path), bytes) << link;
        EXPECT_FALSE(fs::is_symlink(path)) << link;
        EXPECT_FALSE(fs::exists(fs::symlink_status(leftover))) << link;
        EXPECT_EQ(ReadFileBytes(elsewhere), other) << link;
    }
}

TEST(Cp1252, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToCp1252("€5 ½ ™"), std::string("\x80"
                                                  "5 \xBD \x99"));
    EXPECT_EQ(Cp1252ToUtf8("\x80"
                           "5 \xBD \x99"),
              "€5 ½ ™");
    EXPECT_EQ(Utf8ToCp1252("漢"), "?");
    EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252("\x81")), "?");  // a stray continuation byte
}

}  // namespace
}  // namespace rv
