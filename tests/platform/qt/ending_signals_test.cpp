#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/copy_in_child.h"
#include "support/temp_folder.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "table/data_folder_access.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// The copy that holds the data folder, in a child process.
bool HoldTheFolder(testing::TestGame& copy) {
    return ClaimDataFolder(copy.Game) && !DataFolderIsReadOnly(copy.Game.Paths);
}

bool HasEntries(const fs::path& folder) {
    std::error_code ignored;
    return fs::directory_iterator(folder, ignored) != fs::directory_iterator();
}

// A read-only second copy, run as the program runs, ended by a signal as a logout or a closed
// terminal ends it: its private folder goes with it.
TEST(EndingSignals, ReadOnlyCopyRemovesItsPrivateFolder) {
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        testing::TempFolder folder("ending-signal-data");
        testing::TempFolder runtime("ending-signal-runtime");
        testing::CopyInChild holder(folder.Path(), HoldTheFolder);

        const pid_t copy = ::fork();
        if (copy == 0) {
            ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
            testing::RecordedProgram program({.ProgramFolder = folder.Path(), .DataFolder = folder.Path()});
            program.Recorder.Answer(1);  // Yes: open this copy read-only
            ::_exit(program.App.Run() == 0 ? 0 : 3);
        }
        // The copy has made its private folder once the folder holds it.
        EXPECT_TRUE(testing::WaitUntil([&] { return HasEntries(runtime.Path()); }));
        ::kill(copy, signalNumber);
        int status = 0;
        ::waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
        EXPECT_FALSE(HasEntries(runtime.Path()));
    }
}

}  // namespace
}  // namespace rv
