#include "common/temporary_file_list.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/atomic_file_writer.h"
#include "common/file_write_guard.h"
#include "common/record_file.h"
#include "support/file_text.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// Another process that takes the list over and stands in the middle of a save of `target` (its bytes
// written, the file not yet put in place) until it is killed.
class SaveInProgress {
public:
    SaveInProgress(const fs::path& list, const fs::path& target) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_process = testing::ForkWithNoThreadEnding();
        if (m_process == 0) {
            ::close(ready[0]);
            const TemporaryFileList taken(list);
            AtomicFileWriter save(FileWriteGuard(), target);
            save.Write(std::vector<uint8_t>(100, 1));
            (void)!::write(ready[1], "r", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        pollfd readable{.fd = ready[0], .events = POLLIN, .revents = 0};
        char byte = 0;
        m_ready = ::poll(&readable, 1, 60000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~SaveInProgress() { Kill(); }
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;

    bool Ready() const { return m_ready; }
    pid_t Process() const { return m_process; }
    void Kill() {
        if (m_process <= 0)
            return;
        ::kill(m_process, SIGKILL);
        ::waitpid(m_process, nullptr, 0);
        m_process = 0;
    }

private:
    pid_t m_process = 0;
    bool m_ready = false;
};

// The writers' temporary files in `folder`.
int TemporaryFilesBeside(const fs::path& folder) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        count += StateOfTemporaryFile(entry.path()) != TemporaryFileState::NotATemporaryFile;
    return count;
}

// The list names every temporary file of a save in progress: a process that takes it over keeps the
// entries of a process that still runs, and its own saves, finished or dropped, leave it as they found
// it. Once that process is killed, the next take-over removes what its save left, and the list goes.
TEST(TemporaryFileList, NamesASaveInProgressUntilItsProcessEnds) {
    testing::TempFolder folder("temporaries-running");
    const fs::path list = folder / "rolvenna.temporaries", game = folder / "game.crp";
    std::ofstream(game, std::ios::binary) << "the old game";
    {
        SaveInProgress other(list, game);
        ASSERT_TRUE(other.Ready());
        ASSERT_EQ(TemporaryFilesBeside(folder.Path()), 1);
        const std::string listed = testing::ReadText(list);
        ASSERT_NE(listed.find(game.string() + ".rv-tmp." + std::to_string(other.Process()) + "."),
                  std::string::npos)
            << listed;

        const TemporaryFileList taken(list);
        EXPECT_EQ(testing::ReadText(list), listed);
        EXPECT_EQ(TemporaryFilesBeside(folder.Path()), 1);
        const fs::path script = folder / "evening.bet";
        WriteFileAtomically(FileWriteGuard(), script, std::vector<uint8_t>{1, 2});
        EXPECT_EQ(testing::ReadText(list), listed);
        {
            AtomicFileWriter dropped(FileWriteGuard(), script);
            const std::string during = testing::ReadText(list);
            EXPECT_EQ(during.rfind(listed, 0), 0u) << during;
            EXPECT_NE(during.find(script.string() + ".rv-tmp." + std::to_string(::getpid()) + "."),
                      std::string::npos)
                << during;
        }
        EXPECT_EQ(testing::ReadText(list), listed);
        EXPECT_EQ(testing::ReadText(script), std::string("\x01\x02"));
    }
    // Killed: what its save left stays until the list is next taken over.
    EXPECT_EQ(TemporaryFilesBeside(folder.Path()), 1);
    const TemporaryFileList next(list);
    EXPECT_EQ(TemporaryFilesBeside(folder.Path()), 0);
    EXPECT_FALSE(fs::exists(list));
    EXPECT_EQ(testing::ReadText(game), "the old game");
}

// A kill at the list's own rename leaves the next list beside it; the next take-over removes it with
// what the list names, and leaves a file that only bears the writers' pattern, of the same ended
// process even, which no list names.
TEST(TemporaryFileList, TakingOverRemovesWhatItNamesAndTheNextListAKillLeft) {
    testing::TempFolder folder("temporaries-killed");
    const fs::path list = folder / "rolvenna.temporaries", game = folder / "game.crp";
    fs::path next = list;
    next += TemporaryFileList::NextListSuffix;
    std::ofstream(game, std::ios::binary) << "the old game";
    SaveInProgress killed(list, game);
    ASSERT_TRUE(killed.Ready());
    const std::string process = std::to_string(killed.Process());
    killed.Kill();
    // The next list a kill while a second save was noted leaves: the list with that save's file, which
    // was not made yet.
    std::ofstream(next, std::ios::binary)
        << testing::ReadText(list) << (folder / ("notes.txt.rv-tmp." + process + ".1")).string() << '\n';
    const fs::path players = folder / ("my game.crp.rv-tmp." + process + ".2");
    std::ofstream(players, std::ios::binary) << "the player's";
    ASSERT_EQ(TemporaryFilesBeside(folder.Path()), 2);

    const TemporaryFileList taken(list);
    EXPECT_FALSE(fs::exists(next));
    EXPECT_FALSE(fs::exists(list));
    EXPECT_EQ(TemporaryFilesBeside(folder.Path()), 1);
    EXPECT_EQ(testing::ReadText(players), "the player's");
    EXPECT_EQ(testing::ReadText(game), "the old game");
}

}  // namespace
}  // namespace rv
