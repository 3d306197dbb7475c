/*
 * Checks which data folder is chosen, and made on disk, when the program's own folder cannot hold
 * it. ResolveGamePaths takes the user's folders from the environment or, in the later tests, from
 * a UserFolders value, and answers with paths or with a problem text. The tests then look at the
 * disk for the folder's owner, mode and kind.
 */
#include "platform/game_paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace rv {
namespace {

// An executable in a folder that cannot be written (it does not exist), so the data folder goes
// to the user's folders.
const std::filesystem::path ProgramNowhere = "/nonexistent-rolvenna-folder/rv51c";

TEST(GamePaths, WithoutAHomeTheDataFolderIsNotASharedTemporaryOne) {
    testing::TempFolder temporary("shared-temp");
    const char* home = std::getenv("HOME");
    // Copied because changing the environment may invalidate what getenv returned; afterwards the
    // pointers only tell whether the variable was set.
    const std::string savedHome = home ? home : "";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = dataHome ? dataHome : "";
    const char* temporaryFolder = std::getenv("TMPDIR");
    const std::string savedTemporaryFolder = temporaryFolder ? temporaryFolder : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("TMPDIR", temporary.Path().c_str(), 1);
    const ResolvedGamePaths resolved = ResolveGamePaths(ProgramNowhere);
    // Restored before the first check, so a failed assertion cannot leave later tests with a
    // changed environment.
    if (home)
        ::setenv("HOME", savedHome.c_str(), 1);
    if (dataHome)
        ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    if (temporaryFolder)
        ::setenv("TMPDIR", savedTemporaryFolder.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    EXPECT_TRUE(resolved.Problem.empty()) << resolved.Problem;
    const std::string folder = resolved.Paths.DataFolder.string();
    // A result of 0 would mean that the path begins with the temporary folder.
    EXPECT_NE(folder.rfind(temporary.Path().string(), 0), 0u) << folder;
    struct stat status {};
    // lstat does not follow a link, so a link's own owner would be reported, not its target's.
    ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, ::geteuid());
}

TEST(GamePaths, ThePrivateTemporaryFolderIsMadeOrRefused) {
    testing::TempFolder temporary("private-temp");
    const UserFolders onlyTemporary{.Temporary = temporary.Path()};
    const std::filesystem::path own = temporary / ("rolvenna-" + std::to_string(::geteuid()));

    const ResolvedGamePaths made = ResolveGamePaths(ProgramNowhere, onlyTemporary);
    EXPECT_TRUE(made.Problem.empty());
    EXPECT_EQ(made.Paths.DataFolder, own);
    struct stat status {};
    ASSERT_EQ(::lstat(own.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    // Planted by someone else before the program came: a link, a folder others may use, a folder of
    // another owner. Each is refused, never used.
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_directory_symlink(temporary / "elsewhere", own); },
        [&] { ::mkdir(own.c_str(), 0777), ::chmod(own.c_str(), 0777); },
        [&] { ::mkdir(own.c_str(), 0700), (void)!::chown(own.c_str(), 65534, 65534); },
    };
    // The link needs a real target, so that it is refused for being a link and not for leading
    // nowhere.
    std::filesystem::create_directory(temporary / "elsewhere");
    for (size_t i = 0; i < std::size(plants); ++i) {
        // Clears the folder left by the round before; a link is removed without touching its
        // target.
        std::filesystem::remove_all(own);
        plants[i]();
        // For other users the chown fails and leaves their own folder with mode 0700, just what
        // the program accepts.
        if (i == 2 && ::geteuid() != 0)
            continue;  // only root can give a folder away
        const ResolvedGamePaths refused = ResolveGamePaths(ProgramNowhere, onlyTemporary);
        EXPECT_FALSE(refused.Problem.empty()) << i;
        EXPECT_NE(refused.Problem.find(own.string()), std::string::npos) << i;
    }
}

TEST(GamePaths, TheAccountsHomeStandsInForAMissingHome) {
    testing::TempFolder account("account-home");
    // A temporary folder is offered too, so the account's home must be preferred to it.
    const ResolvedGamePaths resolved =
        ResolveGamePaths(ProgramNowhere, {.AccountHome = account.Path(), .Temporary = "/tmp"});
    EXPECT_TRUE(resolved.Problem.empty());
    EXPECT_EQ(resolved.Paths.DataFolder, account / ".local/share/Rolvenna");
    EXPECT_TRUE(std::filesystem::is_directory(resolved.Paths.DataFolder));
}

}  // namespace
}  // namespace rv
