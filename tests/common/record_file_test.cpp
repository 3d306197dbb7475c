#include "common/record_file.h"
#include "common/file_write_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "common/atomic_file_writer.h"
#include "common/cp1252.h"
#include "common/folder_refusal.h"
#include "support/fork_with_no_thread_ending.h"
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

// A fixed-width text ends at a zero byte: a damaged field of zeros, blanks or both reads as the text
// before them, which is written back padded with blanks and reads the same again.
TEST(RecordFile, AFixedTextEndsAtAZeroByte) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string("Ab\0\0\0\0", 6), "Ab"}, {std::string("Ab  \0\0", 6), "Ab"},
        {std::string("Ab\0 xy", 6), "Ab"},    {std::string("\0Abcde", 6), ""},
        {std::string(" Ab   ", 6), " Ab"},
    };
    for (const auto& [field, text] : cases) {
        const std::vector<uint8_t> bytes(field.begin(), field.end());
        RecordReader reader(bytes);
        EXPECT_EQ(reader.FixedText(6), text);
        RecordWriter writer;
        writer.FixedText(text, 6);
        RecordReader again(writer.Data());
        EXPECT_EQ(again.FixedText(6), text);
    }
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
    WriteFileAtomically(FileWriteGuard(), path, first);
    WriteFileAtomically(FileWriteGuard(), path, second);
    EXPECT_EQ(ReadFileBytes(path), second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // A target in a folder that does not exist fails and leaves nothing behind.
    EXPECT_THROW(WriteFileAtomically(FileWriteGuard(), folder / "missing" / "x.crp", first), TrappedError);
    EXPECT_THROW(ReadFileBytes(folder / "missing.crp"), TrappedError);
}

// The number of a process that has ended: a child that exits at once.
pid_t EndedProcessId() {
    const pid_t ended = testing::ForkWithNoThreadEnding();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    return ended;
}

// A file beside the target that bears the writer's pattern but was not made by this writer (a player's
// file, a copy from elsewhere, one a save of a process still running has open) is left as it is: a
// save passes it by, never writes through it when it is a link, and removes nothing.
TEST(RecordFile, AtomicWriteLeavesFilesOfTheTemporaryPatternAlone) {
    namespace fs = std::filesystem;
    const std::vector<uint8_t> bytes = {7, 8, 9}, other = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string ended = std::to_string(EndedProcessId()), running = std::to_string(::getppid());
    for (const std::string& process : {ended, running}) {
        for (const bool link : {false, true}) {
            SCOPED_TRACE(process + (link ? " link" : " file"));
            const testing::TempFolder temp("leftover");
            const fs::path path = temp / "game.crp", leftover = temp / ("game.crp.rv-tmp." + process + ".0"),
                           elsewhere = temp / "other";
            std::ofstream(elsewhere, std::ios::binary).write(reinterpret_cast<const char*>(other.data()), 8);
            if (link)
                fs::create_symlink(elsewhere, leftover);
            else
                fs::copy_file(elsewhere, leftover);
            WriteFileAtomically(FileWriteGuard(), path, bytes);
            EXPECT_EQ(ReadFileBytes(path), bytes);
            EXPECT_FALSE(fs::is_symlink(path));
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(leftover)), link);
            EXPECT_EQ(ReadFileBytes(leftover), other);
            EXPECT_EQ(ReadFileBytes(elsewhere), other);
            EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), {}), 3);
        }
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

// A field keeps a text when the code page holds each of its characters and it fits the width; the
// first character it cannot hold is named whole.
TEST(Cp1252, TellsWhatAFieldCannotKeep) {
    struct Case {
        std::string Text;
        size_t Width;
        std::string Outside;
        bool Fits;
    };
    const Case cases[] = {
        {"/bets/café €.bet", 16, "", true},
        {"/bets/café €.bet", 15, "", false},
        {"/bets/Ставка.bet", 100, "С", false},
        {"a漢b😀", 100, "漢", false},
        {"a\x81"
         "b",
         100, "\x81", false},
        {"", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FirstCharacterOutsideCp1252(c.Text), c.Outside);
        EXPECT_EQ(FitsCp1252Field(c.Text, c.Width), c.Fits);
    }
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// Runs `work` in a child process and returns its exit status (255 when it did not exit normally).
template <typename Work>
int InChildProcess(Work work) {
    const pid_t child = testing::ForkWithNoThreadEnding();
    if (child == 0)
        ::_exit(work());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

TEST(WriteFileAtomically, TwoProcessesSavingOneFileAtOnceBothSucceed) {
    testing::TempFolder folder("atomic-two-copies");
    const std::filesystem::path target = folder / "default.crp";
    // Each copy saves its own bytes over and over; the fixed temporary name of one copy used to be
    // removed by the other in the middle of its save.
    auto saves = [&](uint8_t fill) {
        return [&target, fill] {
            const std::vector<uint8_t> bytes(4 * RecordSize, fill);
            int failed = 0;
            for (int i = 0; i < 300; ++i) {
                try {
                    WriteFileAtomically(FileWriteGuard(), target, bytes);
                } catch (const TrappedError&) {
                    ++failed;
                }
            }
            return failed > 0 ? 1 : 0;
        };
    };
    const pid_t first = testing::ForkWithNoThreadEnding();
    if (first == 0)
        ::_exit(saves(1)());
    EXPECT_EQ(InChildProcess(saves(2)), 0);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::vector<uint8_t> bytes = ReadFileBytes(target);
    ASSERT_EQ(bytes.size(), 4 * RecordSize);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [&](uint8_t b) { return b == bytes[0]; }));
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(WriteFileAtomically, AFullDiskIsReportedAsDiskFullAndKeepsTheOldFile) {
    testing::TempFolder folder("atomic-full");
    const std::filesystem::path target = folder / "game.crp";
    WriteFileAtomically(FileWriteGuard(), target, std::vector<uint8_t>(10, 1));
    // A file-size limit stands in for the full disk.
    const int outcome = InChildProcess([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 1024, .rlim_max = RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            WriteFileAtomically(FileWriteGuard(), target, std::vector<uint8_t>(8 * RecordSize, 2));
        } catch (const TrappedError& error) {
            return error.Code() == ErrorCode::DiskFull ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(ReadFileBytes(target), std::vector<uint8_t>(10, 1));
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// A file without write permission is refused, whole, with its permissions; one with them keeps them
// when it is replaced.
TEST(WriteFileAtomically, RefusesAReadOnlyFileAndKeepsTheModeOfAWritableOne) {
    testing::TempFolder folder("atomic-modes");
    const std::filesystem::path target = folder / "mine.bet";
    const std::vector<uint8_t> old = {1, 2, 3}, replacement = {4, 5, 6, 7};
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0640}, mode_t{0600}}) {
        SCOPED_TRACE(mode);
        std::filesystem::remove(target);
        WriteFileAtomically(FileWriteGuard(), target, old);
        ::chmod(target.c_str(), mode);
        const bool writable = (mode & 0200) != 0;
        if (writable) {
            WriteFileAtomically(FileWriteGuard(), target, replacement);
        } else {
            try {
                WriteFileAtomically(FileWriteGuard(), target, replacement);
                ADD_FAILURE() << "a read-only file was replaced";
            } catch (const FolderRefusedError& error) {
                EXPECT_EQ(error.Why(), FolderRefusal::ReadOnlyFile);
                EXPECT_EQ(error.Detail(), target.string());
            }
        }
        EXPECT_EQ(ReadFileBytes(target), writable ? replacement : old);
        EXPECT_EQ(ModeOf(target), mode);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

// A save through a symbolic link (or a chain of them, relative or not) writes the file the link
// names, replacing it beside itself; the links stay links.
TEST(WriteFileAtomically, WritesTheFileALinkNames) {
    namespace fs = std::filesystem;
    testing::TempFolder folder("atomic-link");
    fs::create_directories(folder / "scripts");
    const fs::path named = folder / "scripts" / "real.bet", link = folder / "link.bet",
                   second = folder / "second.bet";
    WriteFileAtomically(FileWriteGuard(), named, std::vector<uint8_t>{1});
    ::chmod(named.c_str(), 0640);
    fs::create_symlink("scripts/real.bet", link);
    fs::create_symlink(link, second);
    for (const fs::path& through : {link, second}) {
        const std::vector<uint8_t> bytes = {9, static_cast<uint8_t>(through.filename().string().size())};
        WriteFileAtomically(FileWriteGuard(), through, bytes);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(fs::is_symlink(second));
        EXPECT_EQ(ReadFileBytes(named), bytes);
        EXPECT_EQ(ModeOf(named), 0640u);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "scripts"), {}), 1);
    }
    // While a write through the link runs, its temporary file stands beside the file the link names.
    const AtomicFileWriter writer(FileWriteGuard(), link);
    std::vector<std::string> beside;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "scripts"))
        beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    ASSERT_EQ(beside.size(), 2u);
    EXPECT_EQ(beside[0], "real.bet");
    EXPECT_EQ(beside[1].rfind("real.bet.rv-tmp.", 0), 0u) << beside[1];
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);  // scripts and the two links
}

// A temporary file is known by its whole name, "<file>.rv-tmp.<process>.<n>", and whether its process
// still runs: the list of temporary files takes nothing else for one.
TEST(WriteFileAtomically, ATemporaryFileIsKnownByItsWholeNameAndItsProcess) {
    const std::string ended = std::to_string(EndedProcessId()), running = std::to_string(::getppid()),
                      own = std::to_string(::getpid());
    using State = TemporaryFileState;
    const std::vector<std::pair<std::string, State>> names = {
        {"default.crp.rv-tmp." + ended + ".0", State::Abandoned},
        {"HotKeys.dta.rv-tmp." + ended + ".17", State::Abandoned},
        {"my notes.txt.rv-tmp." + ended + ".3", State::Abandoned},
        {"default.crp.rv-tmp." + running + ".0", State::OfARunningProcess},  // a save in progress
        {"default.crp.rv-tmp." + own + ".5", State::OfARunningProcess},      // one of this process
        {"default.crp.rv-tmp." + ended, State::NotATemporaryFile},
        {"default.crp.rv-tmp." + ended + ".0.txt", State::NotATemporaryFile},
        {"default.crp.rv-tmp." + ended + ".x", State::NotATemporaryFile},
        {"default.crp.rv-tmp.", State::NotATemporaryFile},
        {".rv-tmp." + ended + ".0", State::NotATemporaryFile},
        {"plans.rv-tmp.txt", State::NotATemporaryFile},
        {"default.glg.rv-tmp", State::NotATemporaryFile},
        {"default.crp", State::NotATemporaryFile},
    };
    for (const auto& [name, state] : names)
        EXPECT_EQ(StateOfTemporaryFile(std::filesystem::path("/data") / name), state) << name;
}

}  // namespace
}  // namespace rv
