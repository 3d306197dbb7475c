// Copies of the program sharing one Games Log, and a deletion cut short by a crash: each case runs the
// log's own code in real child processes.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/file_write_guard.h"
#include "common/temporary_file_list.h"
#include "game/game.h"
#include "games_log_test_support.h"
#include "logs/games_log_file.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::TempFolder;

constexpr int ChildThrew = 3;

// Runs `work` in a child process, started together with the other children once all are forked, and
// returns the children's wait statuses.
std::vector<int> RunChildren(const std::vector<std::function<void()>>& work) {
    int start[2];
    EXPECT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (const std::function<void()>& steps : work) {
        const pid_t child = testing::ForkWithNoThreadEnding();
        if (child == 0) {
            ::close(start[1]);
            char byte;
            while (::read(start[0], &byte, 1) < 0) {
            }
            int code = 0;
            try {
                steps();
            } catch (const TrappedError&) {
                code = ChildThrew;
            }
            ::_exit(code);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);  // every child reads the end of the pipe and starts
    std::vector<int> statuses;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        statuses.push_back(status);
    }
    return statuses;
}

// Appends `games` games, as a Hyper-Drive run does, whose invested bankroll (value 10) reads
// copy × 1,000,000 + the game's number.
void AppendGames(const std::string& path, int copy, int games) {
    testing::TestGame t;
    t.Game.State.Counters.RollCount[0] = 1;
    for (int game = 1; game <= games; ++game) {
        t.Game.State.Bets.InvestedBankroll = Money::Whole(copy * 1'000'000 + game);
        if (AppendGameToGamesFile(FileWriteGuard(), t.Game.State, path, GamesLogSync::Deferred) !=
            GamesLogAppend::Recorded)
            throw TrappedError(ErrorCode::BadRecordNumber, path);
    }
}

std::vector<int64_t> InvestedBankrolls(const std::filesystem::path& path) {
    std::vector<int64_t> values;
    GamesLogReader reader(path);
    reader.ForEachGame([&](std::span<const uint8_t> record) {
        values.push_back(GameValue(record, 10).Units() / Money::Scale);
    });
    return values;
}

std::vector<int64_t> Numbered(int copy, int first, int last) {
    std::vector<int64_t> values;
    for (int game = first; game <= last; ++game)
        values.push_back(copy * 1'000'000 + game);
    return values;
}

// Two copies of the program append to one log at once: every game of both is kept, each copy's in
// its order.
TEST(GamesLogSharing, TwoCopiesAppendingAtOnceKeepEveryGame) {
    TempFolder folder("gl-two");
    const std::string path = (folder / "shared.glg").string();
    constexpr int Games = 3000;
    for (const int status :
         RunChildren({[&] { AppendGames(path, 1, Games); }, [&] { AppendGames(path, 2, Games); }}))
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::vector<int64_t> values = InvestedBankrolls(path);
    ASSERT_EQ(values.size(), size_t{2 * Games});
    std::vector<int64_t> first, second;
    for (const int64_t value : values)
        (value < 2'000'000 ? first : second).push_back(value);
    EXPECT_EQ(first, Numbered(1, 1, Games));
    EXPECT_EQ(second, Numbered(2, 1, Games));
}

// One copy deletes games while another appends: the deletions take only the games they name and no
// appended game is lost with the log they replace.
TEST(GamesLogSharing, AppendsWhileAnotherCopyDeletesGamesAreAllKept) {
    TempFolder folder("gl-delete-append");
    const std::string path = (folder / "shared.glg").string();
    constexpr int Deletions = 40, Games = 1500;
    AppendGames(path, 1, Deletions + 5);
    const auto deleteFirstGames = [&] {
        for (int n = 0; n < Deletions; ++n)
            if (!DeleteGamesFromFile(FileWriteGuard(), path, 1, 1).Removed)
                throw TrappedError(ErrorCode::BadRecordNumber, path);
    };
    for (const int status : RunChildren({deleteFirstGames, [&] { AppendGames(path, 2, Games); }}))
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::vector<int64_t> expected = Numbered(1, Deletions + 1, Deletions + 5);
    const std::vector<int64_t> appended = Numbered(2, 1, Games);
    expected.insert(expected.end(), appended.begin(), appended.end());
    EXPECT_EQ(InvestedBankrolls(path), expected);
}

// Killed at the moment it writes past a limit on file sizes.
void KillAtTheFailingWrite(int) {
    ::kill(::getpid(), SIGKILL);
}

// A deletion stopped part way, by a crash (SIGKILL while it writes) or by a write that fails: the log
// still holds every game once, in order, and takes the next deletion.
TEST(GamesLogSharing, ADeletionCutShortLeavesTheLogWhole) {
    TempFolder folder("gl-delete-crash");
    const std::filesystem::path path = folder / "log.glg", temporaries = folder / "rolvenna.temporaries";
    for (const bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "killed" : "failed write");
        std::filesystem::remove(path);
        AppendGames(path.string(), 1, 10);
        const std::vector<int64_t> whole = InvestedBankrolls(path);
        const auto deleteGameTwo = [&] {
            // A run notes its temporary files on the list it took over at its start.
            const TemporaryFileList list(temporaries);
            // Every write that reaches past the header and four records fails.
            ::signal(SIGXFSZ, crash ? KillAtTheFailingWrite : SIG_IGN);
            const rlimit limit{5 * RecordSize, 5 * RecordSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            DeleteGamesFromFile(FileWriteGuard(), path, 2, 2);
        };
        const int status = RunChildren({deleteGameTwo})[0];
        if (crash)
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == ChildThrew) << status;

        EXPECT_EQ(InvestedBankrolls(path), whole);
        EXPECT_EQ(std::filesystem::file_size(path), 11 * RecordSize);
        const GamesRemoved removed = DeleteGamesFromFile(FileWriteGuard(), path, 2, 2);
        EXPECT_TRUE(removed.Removed);
        std::vector<int64_t> rest = whole;
        rest.erase(rest.begin() + 1);
        EXPECT_EQ(InvestedBankrolls(path), rest);
    }
    // The killed deletion's unfinished copy, under a name of its own, is removed by the next start, which
    // takes over the list it was noted on.
    const TemporaryFileList next(temporaries);
    size_t others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        others += entry.path() != path;
    EXPECT_EQ(others, 0u);
}

}  // namespace
}  // namespace rv
