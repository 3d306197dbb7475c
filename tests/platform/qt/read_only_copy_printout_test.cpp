#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPrinterInfo>
#include <filesystem>
#include <set>

#include "common/data_folder_lock.h"
#include "game/print_job.h"
#include "platform/qt/program.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "table/data_folder_access.h"

namespace rv {
namespace {

// Another running copy of the program on the folder, as far as this copy can tell: a process that
// holds the folder's lock until it is killed.
class FolderHeldByAnotherCopy {
public:
    explicit FolderHeldByAnotherCopy(const std::filesystem::path& folder) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        m_process = testing::ForkWithNoThreadEnding();
        if (m_process == 0) {
            ::close(ready[0]);
            DataFolderLock lock;
            const char held = lock.Take(folder) == DataFolderLock::Outcome::Held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char held = 0;
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 'y');
        ::close(ready[0]);
    }
    ~FolderHeldByAnotherCopy() {
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
    }
    FolderHeldByAnotherCopy(const FolderHeldByAnotherCopy&) = delete;
    FolderHeldByAnotherCopy& operator=(const FolderHeldByAnotherCopy&) = delete;

private:
    pid_t m_process = 0;
};

std::set<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.insert(entry.path());
    return files;
}

// A copy that opened the data folder read-only, another copy holding it, prints without a printer into
// its own folder, never into the shared one, and the player is told the file; the file outlives the
// copy, and the player learns where it is kept as the copy closes.
TEST(ReadOnlyCopyPrintout, GoesIntoTheCopysOwnFolderAndIsNamed) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: printouts go to it, not into a file";
    const testing::TempFolder folder("read-only-printout");
    const FolderHeldByAnotherCopy other(folder.Path());
    testing::RecordingPorts recorder;
    const rv::Ports recorded = recorder.Ports();
    // The program's own printer; the recorder answers the questions.
    Program program(GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                    {.Dialogs = &recorded.Dialogs, .Sounds = &recorded.Sounds, .Help = &recorded.Help});
    Game& game = program.Game;
    recorder.Answer(1);  // "Data Folder in Use": Yes, read-only
    ASSERT_TRUE(ClaimDataFolder(game));
    ASSERT_TRUE(DataFolderIsReadOnly(game.Paths));
    const std::filesystem::path own = game.Paths.DataFolder;
    const std::set<std::filesystem::path> shared = FilesIn(folder.Path());

    Printer& printer = game.Ports.Printer;
    ASSERT_TRUE(printer.BeginDocument("Dice Rolls"));
    printer.PrintText(0, 0, "A roll");
    recorder.MessageBoxes.clear();
    ASSERT_TRUE(TellHowPrintoutEnded(game, printer.EndDocument(), 0));
    const std::filesystem::path pdf = printer.DocumentDestination();
    EXPECT_EQ(pdf.parent_path(), own);
    EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
    ASSERT_EQ(recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(recorder.MessageBoxes[0].Title, "Printout Saved");
    EXPECT_NE(recorder.MessageBoxes[0].Text.find(pdf.string()), std::string::npos);
    EXPECT_EQ(FilesIn(folder.Path()), shared);

    EXPECT_EQ(RemovePrivateDataFolder(game.Paths), std::vector<std::filesystem::path>{pdf});
    EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
    std::filesystem::remove_all(own);
}

}  // namespace
}  // namespace rv
