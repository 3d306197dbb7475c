/*
 * Checks that a FileWriteGuard stops writes to files that belong to another running copy, and that
 * a refusal leaves the disk as it was. The first fixture names a folder and a file to guard, runs
 * a table of writes through the guard and through the atomic writer, copier and damaged-file
 * helpers that take it, and compares a snapshot of the folder after each. The second fixture names
 * nothing: two guards share one file, and a FileHold filled by one of them makes the other refuse.
 * Both expect a refusal to arrive as FolderRefusedError, whose Why tells the two causes apart.
 */
#include "common/file_write_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "common/atomic_file_copy.h"
#include "common/atomic_file_writer.h"
#include "common/damaged_file_aside.h"
#include "common/file_descriptor.h"
#include "common/folder_refusal.h"
#include "common/record_file.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

// Every file under a folder with its bytes, by path; links by what they name.
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        // Links are tested first, on the entry's own status, because is_regular_file follows a
        // link. In the other order a link to a file would be stored as that file's bytes, and a
        // write that replaced the link by a copy would go unseen.
        if (std::filesystem::is_symlink(entry.symlink_status())) {
            files[path.string()] = "-> " + std::filesystem::read_symlink(path).string();
        } else if (entry.is_regular_file()) {
            std::ifstream in(path, std::ios::binary);
            files[path.string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        } else {
            files[path.string()] = "folder";
        }
    }
    return files;
}

struct FileWriteGuardTest : ::testing::Test {
    FileWriteGuardTest() {
        std::filesystem::create_directories(folder / "shared" / "below");
        std::filesystem::create_directories(folder / "mine");
        std::ofstream(folder / "shared" / "log.txt") << "theirs";
        std::ofstream(folder / "shared" / "below" / "deep.txt") << "deep";
        std::ofstream(folder / "rolls.rol") << "rolls";
        std::ofstream(folder / "mine" / "own.txt") << "mine";
        // A link of this copy's that leads into the guarded folder, and one in it that leads out.
        std::filesystem::create_symlink(folder / "shared" / "log.txt", folder / "mine" / "to-theirs.txt");
        std::filesystem::create_symlink(folder / "mine" / "own.txt", folder / "shared" / "to-mine.txt");
        guard.GuardFolder(folder / "shared");
        guard.GuardFile(folder / "rolls.rol");
    }
    testing::TempFolder folder{"write-guard"};
    FileWriteGuard guard;
};

TEST_F(FileWriteGuardTest, GuardsTheFolderBelowAndThroughLinksAndTheFilesNamed) {
    // A path counts as guarded by where it lies or by where it leads: to-mine.txt lies in shared
    // and leads out, to-theirs.txt lies in mine and leads in, and both are true. A file such as
    // new.txt need not exist. The folder shared-not begins with the same letters as shared yet is
    // not guarded, so a plain string prefix would not do.
    struct Case {
        const char* Path;
        bool Guarded;
    } cases[] = {
        {"shared/log.txt", true},     {"shared/new.txt", true},     {"shared/below/deep.txt", true},
        {"shared/to-mine.txt", true}, {"mine/to-theirs.txt", true}, {"rolls.rol", true},
        {"mine/own.txt", false},      {"mine/new.txt", false},      {"other.rol", false},
        {"shared-not/x.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(guard.Guards(folder / c.Path), c.Guarded);
    }
    EXPECT_FALSE(FileWriteGuard().Guards(folder / "shared" / "log.txt"));
}

// Each write refused leaves every file as it was, and says why with the folder or the file.
TEST_F(FileWriteGuardTest, RefusesEveryWriteOfWhatItGuards) {
    const std::vector<uint8_t> bytes{1, 2, 3};
    const std::filesystem::path theirs = folder / "shared" / "log.txt";
    const std::filesystem::path own = folder / "mine" / "own.txt";
    // A std::map keeps its entries by name, so the writes run in alphabetical order, copy aside
    // first, not in the order listed. Each must leave the tree alone, so each starts from the same
    // files.
    const std::map<std::string, std::function<void()>> writes = {
        {"remove",
         [&] {
             // The error code is not looked at: a refusal has to come as an exception even from a
             // call that takes one.
             std::error_code e;
             guard.Remove(theirs, e);
         }},
        {"remove the folder's link",
         [&] {
             std::error_code e;
             guard.Remove(folder / "shared" / "to-mine.txt", e);
         }},
        {"rename from",
         [&] {
             std::error_code e;
             guard.Rename(theirs, folder / "mine" / "taken.txt", e);
         }},
        {"rename onto",
         [&] {
             std::error_code e;
             guard.Rename(own, theirs, e);
         }},
        {"open", [&] { guard.OpenForWriting(theirs, O_WRONLY | O_TRUNC, 0644); }},
        {"open a new file",
         [&] { guard.OpenForWriting(folder / "shared" / "new.txt", O_WRONLY | O_CREAT, 0644); }},
        {"stream",
         [&] {
             FileHold hold;
             guard.OpenStreamForWriting(folder / "rolls.rol", true, hold);
         }},
        {"replace", [&] { WriteFileAtomically(guard, theirs, bytes); }},
        {"replace through a link",
         [&] { WriteFileAtomically(guard, folder / "mine" / "to-theirs.txt", bytes); }},
        {"replace through the folder's link",
         [&] { WriteFileAtomically(guard, folder / "shared" / "to-mine.txt", bytes); }},
        {"replace a guarded file", [&] { AtomicFileWriter writer(guard, folder / "rolls.rol"); }},
        {"copy onto", [&] { CopyFileAtomically(guard, own, theirs); }},
        {"copy aside", [&] { CopyDamagedFileAside(guard, theirs); }},
        {"move aside", [&] { MoveDamagedFileAside(guard, own, folder / "shared" / "own (damaged).txt"); }},
    };
    // One snapshot serves the whole loop. Comparing full maps catches changed bytes and a missing
    // file, and also an extra one, such as a temporary file left by an atomic write.
    const auto before = Tree(folder.Path());
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        try {
            write();
            ADD_FAILURE() << "not refused";
        } catch (const FolderRefusedError& error) {
            EXPECT_EQ(error.Why(), FolderRefusal::AnotherCopy);
            EXPECT_FALSE(error.Folder().empty());
        }
        EXPECT_EQ(Tree(folder.Path()), before);
    }
    // What it does not guard is written as ever.
    std::error_code error;
    WriteFileAtomically(guard, own, bytes);
    EXPECT_TRUE(guard.Remove(own, error));
    EXPECT_FALSE(error);
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// Two guards stand for two running copies in one process: the locks are on open file descriptions, so
// they meet as another process's would.
struct FileHolds : ::testing::Test {
    FileHolds() { std::ofstream(file) << "held"; }
    testing::TempFolder folder{"file-holds"};
    const std::filesystem::path file = folder / "held.txt";
    FileWriteGuard mine;
    FileWriteGuard theirs;
};

TEST_F(FileHolds, AFileAnotherCopyHoldsIsRefusedToEveryWriteAndEmptiedByNone) {
    FileHold held;
    FileDescriptor theirFile(theirs.OpenHeldForWriting(file, O_WRONLY | O_APPEND, 0644, held));
    ASSERT_TRUE(held.IsHeld());
    // The question is about other copies: the holder itself gets false, while the other guard gets
    // true and also counts the file as guarded, though GuardFile was not called on it.
    EXPECT_FALSE(theirs.HeldByAnotherCopy(file));
    EXPECT_TRUE(mine.HeldByAnotherCopy(file));
    EXPECT_TRUE(mine.Guards(file));
    const std::vector<uint8_t> bytes{1, 2, 3};
    const std::map<std::string, std::function<void()>> writes = {
        {"remove",
         [&] {
             std::error_code e;
             mine.Remove(file, e);
         }},
        {"rename onto",
         [&] {
             // This file stays behind after the refusal, which is why the loop compares just the
             // held file's text and not the whole tree.
             std::ofstream(folder / "other.txt") << "other";
             std::error_code e;
             mine.Rename(folder / "other.txt", file, e);
         }},
        {"open", [&] { mine.OpenForWriting(file, O_WRONLY | O_APPEND, 0644); }},
        {"hold and empty",
         [&] {
             // With O_TRUNC the system empties a file as it opens it, before a lock could be tried
             // on the new descriptor. The text check after each write would show that.
             FileHold hold;
             mine.OpenHeldForWriting(file, O_WRONLY | O_TRUNC, 0644, hold);
         }},
        {"stream",
         [&] {
             FileHold hold;
             mine.OpenStreamForWriting(file, false, hold);
         }},
        {"replace", [&] { WriteFileAtomically(mine, file, bytes); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        try {
            write();
            ADD_FAILURE() << "not refused";
        } catch (const FolderRefusedError& error) {
            EXPECT_EQ(error.Why(), FolderRefusal::HeldByAnotherCopy);
            EXPECT_EQ(error.Folder(), file.string());
        }
        EXPECT_EQ(Tree(folder.Path())[file.string()], "held");
    }
    // The holder writes its own file; once it lets go, the other copy may.
    WriteFileAtomically(theirs, folder / "theirs-too.txt", bytes);
    // The descriptor and the hold are both let go before the other guard asks again; its write
    // then succeeds without a call to tell it of the change.
    theirFile.Close();
    held.Reset();
    EXPECT_FALSE(mine.HeldByAnotherCopy(file));
    WriteFileAtomically(mine, file, bytes);
}

// The same copy opening its held file again (the same dice roll file chosen anew) holds it as its own,
// and the second hold keeps the file held once the first lets go.
TEST_F(FileHolds, ASecondHoldOfTheSameCopyTakesTheLockOver) {
    FileHold first;
    FileDescriptor firstFile(mine.OpenHeldForWriting(file, O_WRONLY | O_APPEND, 0644, first));
    FileHold second;
    // Two open file descriptions conflict over a lock even within one process, so the guard has to
    // know its own hold for this second open to succeed.
    FileDescriptor secondFile(mine.OpenHeldForWriting(file, O_WRONLY | O_APPEND, 0644, second));
    ASSERT_TRUE(first.IsHeld());
    ASSERT_TRUE(second.IsHeld());
    firstFile.Close();
    first.Reset();
    EXPECT_FALSE(mine.HeldByAnotherCopy(file));
    EXPECT_TRUE(theirs.HeldByAnotherCopy(file));
    secondFile.Close();
    second.Reset();
    EXPECT_FALSE(theirs.HeldByAnotherCopy(file));
}

}  // namespace
}  // namespace rv
