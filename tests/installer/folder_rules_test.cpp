/*
 * Tests how the text typed for the install folder becomes a folder the game may use, and what the
 * player is told when it does not. AcceptInstallFolder is run on real paths in a temporary home,
 * because its answer depends on what exists on the disk and it may create a folder itself. The
 * home is passed in as an argument, so "~" and the refusal of the home folder itself can be tested
 * without touching the process environment. The smaller rules around it are tested too: the source
 * folder, the proposed default and the folder the list opens on.
 */
#include "installer/folder_rules.h"

#include <gtest/gtest.h>

#include "installer/installer_test_support.h"
#include "support/temp_folder.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;

TEST(InstallerFolders, SourceAndDefaultFoldersKeepTheirCase) {
    // The program's name is cut off after the last slash, which stays, so file names can be
    // appended directly.
    EXPECT_EQ(SourceFolderOf("/media/Disc/Rolvenna/rvinstall"), "/media/Disc/Rolvenna/");
    EXPECT_EQ(SourceFolderOf("/rvinstall"), "/");
    EXPECT_EQ(DefaultInstallFolder("/home/Pat"), "/home/Pat/Rolvenna");
    // A home that already ends in a slash must not give a doubled one.
    EXPECT_EQ(DefaultInstallFolder("/home/Pat/"), "/home/Pat/Rolvenna");
    // No home folder of the user's own: nothing is proposed.
    EXPECT_EQ(DefaultInstallFolder(""), "");
    EXPECT_EQ(DefaultInstallFolder("/"), "");
}

TEST(InstallerFolders, TheChoiceIsTrimmedCheckedAndOnlyItsLastLevelCreated) {
    rv::testing::TempFolder home("install-home");
    const std::string h = home.Path().string();
    testing::WriteFile(home / "a file", "x");
    fs::create_directory(home / "Existing");
    // One row per typed text. Folder has two uses, chosen by Result: for Accepted it is the folder
    // expected back, for FolderError it is a path that must still be absent, and a blank one skips
    // that check.
    struct Case {
        std::string Typed;
        FolderCheck Result;
        std::string Folder;  // accepted folder, or what must not exist afterwards
        bool Created;
        int ErrorNumber;
        std::string Problem;  // told to the player after the fixed text of a folder error
    };
    const std::string notWhole =
        "The name is not a whole path. Start it with \"/\", or with \"~/\" for the home folder.";
    const std::string system =
        "It is a folder of the system, not a folder of the game's own. Enter a new folder for the game, "
        "such as ~/\u2060Rolvenna.";
    const std::string homeItself =
        "It is the home folder itself, not a folder of the game's own. Enter a new folder inside it, such "
        "as ~/\u2060Rolvenna.";
    // The rows share one home, so a folder created by one row exists for the rows after it.
    // Problem repeats the typed text trimmed but not resolved: " /usr/ " is reported as "/usr/",
    // and "/usr/../bin" as typed although it is judged as /bin. The last row gets 76 for its
    // missing parent and not 70, which shows that lying somewhere below /usr is not in itself a
    // reason for refusal.
    const Case cases[] = {
        {"", FolderCheck::MissingName, "", false, 0, ""},
        {"   ", FolderCheck::MissingName, "", false, 0, ""},
        {"  " + h + "/Rolvenna  ", FolderCheck::Accepted, h + "/Rolvenna/", true, 0, ""},
        {h + "/Existing/", FolderCheck::Accepted, h + "/Existing/", false, 0, ""},
        {"~/Games", FolderCheck::Accepted, h + "/Games/", true, 0, ""},
        {h + "/Missing/Rolvenna", FolderCheck::FolderError, h + "/Missing", false, 76,
         "Folder: " + h + "/Missing/Rolvenna\rCause: " + h +
             "/Missing does not exist (only the last level of a folder is created)."},
        {h + "/a file", FolderCheck::FolderError, "", false, 76,
         "Folder: " + h + "/a file\rCause: It is a file, not a folder."},
        {h + "/a file/Games", FolderCheck::FolderError, "", false, 76,
         "Folder: " + h + "/a file/Games\rCause: " + h + "/a file is a file, not a folder."},
        {"Rolvenna", FolderCheck::FolderError, "", false, 52, "Folder: Rolvenna\rCause: " + notWhole},
        {" ./Games ", FolderCheck::FolderError, "", false, 52, "Folder: ./Games\rCause: " + notWhole},
        {h + "/two\nlines", FolderCheck::FolderError, h + "/two\nlines", false, 52,
         "Folder: " + h + "/two\nlines\rCause: A folder name cannot hold a line break."},
        // The root, the system's folders and the home folder itself are no place for the game,
        // however they are written.
        {"/", FolderCheck::FolderError, "", false, 70, "Folder: /\rCause: " + system},
        {" /usr/ ", FolderCheck::FolderError, "", false, 70, "Folder: /usr/\rCause: " + system},
        {"/usr/../bin", FolderCheck::FolderError, "", false, 70, "Folder: /usr/../bin\rCause: " + system},
        {"//usr/local/./share", FolderCheck::FolderError, "", false, 70,
         "Folder: //usr/local/./share\rCause: " + system},
        {"/etc", FolderCheck::FolderError, "", false, 70, "Folder: /etc\rCause: " + system},
        {"~", FolderCheck::FolderError, "", false, 70, "Folder: ~\rCause: " + homeItself},
        {h + "/", FolderCheck::FolderError, "", false, 70, "Folder: " + h + "/\rCause: " + homeItself},
        {h + "/Existing/..", FolderCheck::FolderError, "", false, 70,
         "Folder: " + h + "/Existing/..\rCause: " + homeItself},
        {"/usr/local/games/Rolvenna-test-folder-that-is-not-there/x", FolderCheck::FolderError, "", false, 76,
         "Folder: /usr/local/games/Rolvenna-test-folder-that-is-not-there/x\rCause: "
         "/usr/local/games/Rolvenna-test-folder-that-is-not-there does not exist (only the last level of a "
         "folder is created)."},
    };
    for (const Case& c : cases) {
        const FolderAcceptance result = AcceptInstallFolder(c.Typed, h);
        EXPECT_EQ(result.Result, c.Result) << c.Typed;
        EXPECT_EQ(result.Created, c.Created) << c.Typed;
        EXPECT_EQ(result.Problem, c.Problem) << c.Typed;
        if (c.Result == FolderCheck::Accepted) {
            // The accepted folder comes back with one slash at its end, whether or not it was
            // typed.
            EXPECT_EQ(result.InstallFolder, c.Folder);
            EXPECT_TRUE(fs::is_directory(c.Folder)) << c.Typed;
        } else if (c.Result == FolderCheck::FolderError) {
            // Stops the test here if there is no error, since the next line dereferences it.
            ASSERT_TRUE(result.Error) << c.Typed;
            EXPECT_EQ(result.Error->Number, c.ErrorNumber) << c.Typed;
            if (!c.Folder.empty()) {
                // With "/Missing/Rolvenna" this looks at "/Missing": a refused choice must not
                // leave a parent folder behind.
                EXPECT_FALSE(fs::exists(c.Folder)) << c.Typed;
            }
        }
    }
    // With no home to put in its place, "~" is refused and not taken as a folder of that name.
    EXPECT_EQ(AcceptInstallFolder("~/Games", "").Problem,
              "Folder: ~/Games\rCause: There is no home folder for \"~\" to stand for.");
    // Without a home folder no example is offered; a folder of its own below a system folder is
    // the game's.
    EXPECT_EQ(AcceptInstallFolder("/", "").Problem,
              "Folder: /\rCause: It is a folder of the system, not a folder of the game's own. Enter a new "
              "folder for the game.");
    // A blank cause means the folder is fit for the game.
    EXPECT_EQ(NotAProgramFolderCause("/opt/Rolvenna/", h), "");
    EXPECT_EQ(NotAProgramFolderCause(h + "/Rolvenna/", h), "");
}

TEST(InstallerFolders, TheFolderListStartsOnTheTargetOrTheNearestFolderAboveIt) {
    rv::testing::TempFolder home("install-start");
    const std::string h = home.Path().string();
    fs::create_directories(home / "Rolvenna");
    testing::WriteFile(home / "a file", "x");
    // The path is climbed until a folder exists: from "/Missing/Deeper" past "/Missing" to the
    // home, and from "/a file/Games" past "/a file", which exists but is no folder. A relative
    // text gives no path to climb, so the list opens on the home. So does "/", although it exists.
    const std::pair<std::string, std::string> cases[] = {
        {h + "/Rolvenna", h + "/Rolvenna"},
        {"  " + h + "/Rolvenna/  ", h + "/Rolvenna"},
        {"~/Rolvenna", h + "/Rolvenna"},
        {h + "/Missing/Deeper", h},
        {h + "/a file/Games", h},
        {"Relative", h},
        {"", h},
        {"/", h},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(StartingFolder(typed, h), expected) << typed;
    // With neither a target nor a home, the root is the last resort.
    EXPECT_EQ(StartingFolder("", ""), "/");
    // The climb itself needs no home: the parent of "/Missing" is found from the typed path alone.
    EXPECT_EQ(StartingFolder(h + "/Missing", ""), h);
}

}  // namespace
}  // namespace rv::installer
