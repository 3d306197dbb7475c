/*
 * Checks the copying step of an installation on temporary folders: which files of a distribution
 * are listed, which count as the player's, and what the target holds after a copy that succeeds or
 * fails. Most tests lay out the same fake distribution, whose files each hold "new " and their own
 * relative path, so a copied file can be told from one that was there before. The list comes in
 * byte order, and the failure tests depend on that to know which file is reached first and what is
 * already in place when an error stops the copy.
 */
#include "installer/copy_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "installer/installer_test_support.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

// A distribution as the build lays it out, with what a disc or a careless archive may add.
void MakeFakeDistribution(const fs::path& source) {
    // Of these 18 files 12 are to be listed. The other six are rvinstall, rvinstall.exe, the
    // lower-case autorun.inf, the two dot files and extra/notes.html. AUTORUN.INF and autorun.inf
    // are two files here, so the layout needs a file system that tells case apart.
    for (const char* name :
         {"rv51c", "rvinstall", "Dice.dce", "Stickman01.stk", "rolvenna.png", "autorun.inf", "AUTORUN.INF",
          "rvinstall.exe", ".hidden", "default.bet", "extra/notes.html", "help/index.html", "help/105.html",
          "help/pictures/table.png", "help/.cache", "qt.conf", "lib/libQt6Core.so.6",
          "plugins/platforms/libqxcb.so"})
        WriteFile(source / name, std::string("new ") + name);
    // The owner's execute bit is set here because the copy test looks for it on the installed
    // rv51c.
    fs::permissions(source / "rv51c", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// Turns the entries into strings so that one comparison covers path, order and the PlayerFile
// mark: default.bet, marked as the player's, becomes "default.bet (player)".
std::vector<std::string> Names(const std::vector<CopyEntry>& entries) {
    std::vector<std::string> names;
    for (const CopyEntry& entry : entries)
        names.push_back(entry.Relative.string() + (entry.PlayerFile ? " (player)" : ""));
    return names;
}

TEST(InstallerCopy, ListsPlainFilesAndTheBundledFoldersOnly) {
    rv::testing::TempFolder folder("install-list");
    MakeFakeDistribution(folder.Path());
    std::error_code error;
    // The order is part of the check, since vectors compare element by element. Upper case sorts
    // before lower case, so Stickman01.stk stands before default.bet.
    const std::vector<std::string> expected = {"AUTORUN.INF",
                                               "Dice.dce",
                                               "Stickman01.stk",
                                               "default.bet (player)",
                                               "help/105.html",
                                               "help/index.html",
                                               "help/pictures/table.png",
                                               "lib/libQt6Core.so.6",
                                               "plugins/platforms/libqxcb.so",
                                               "qt.conf",
                                               "rolvenna.png",
                                               "rv51c"};
    EXPECT_EQ(Names(GameFilesToCopy(folder.Path(), error)), expected);
    EXPECT_FALSE(error);

    // A folder that cannot be read is reported through the error code, not by an exception. The
    // same variable is used again, so the check that the first listing left it clear has to come
    // before this call.
    GameFilesToCopy(folder / "missing", error);
    EXPECT_TRUE(error);
}

TEST(InstallerCopy, PlayerFilesAreKnownByTheirKindInAnyCase) {
    for (const char* name :
         {"default.crp", "My Game.CRP", "default.bet", "x.prb", "default.glg", "rolls.rol", "HotKeys.dta",
          "Events Log.txt", "Events Log.ref", "active.tmp", "copyfile.rll", "cnvrtasc.xx~", "Summary.pdf"})
        EXPECT_TRUE(IsPlayerFile(name)) << name;
    for (const char* name :
         {"rv51c", "Dice.dce", "Chips.wav", "Stickman01.stk", "rolvenna.png", "index.html"})
        EXPECT_FALSE(IsPlayerFile(name)) << name;
}

// The archive's README tells the player which of his files the install folder holds before he
// deletes it: each kind by the extension the game writes (the dice roll files are *.rol; *.rll is the
// roll clipboard), each a kind an install again keeps as the player's.
TEST(InstallerCopy, TheReadmeNamesEveryKindOfThePlayersFilesByItsExtension) {
    // Read from the source tree, not from a built archive, so the test follows the README as it is
    // edited.
    const std::string readme = ReadFile(fs::path(RV_SOURCE_DIR) / "packaging/README");
    const size_t start = readme.find("To uninstall:");
    ASSERT_NE(start, std::string::npos);
    // Cut from the heading to the end of the text, so a pattern named only earlier in the README
    // does not satisfy the checks below.
    const std::string uninstall = readme.substr(start);
    const std::pair<const char*, const char*> kinds[] = {
        {"saved games", "*.crp"},
        {"Auto-Bet scripts", "*.bet"},
        {"dice roll files", "*.rol"},
        {"probability files", "*.prb"},
        {"Games Logs", "*.glg"},
        {"Events Logs", "*.txt"},
        {"printouts saved as PDF", "*.pdf"},
        {"Hot-Keys", "HotKeys.dta"},
    };
    // Line breaks in the paragraph read as blanks.
    std::string text = uninstall;
    // Joins lines indented by two blanks: "saved\n  games (*.crp" reads "saved games (*.crp". A
    // deeper indent would leave extra blanks and the search for the phrase would fail.
    for (size_t at = text.find("\n  "); at != std::string::npos; at = text.find("\n  ", at))
        text.replace(at, 3, " ");
    for (const auto& [kind, pattern] : kinds) {
        // The closing bracket is left out of the search, so the README may name more after the
        // pattern.
        EXPECT_NE(text.find(std::string(kind) + " (" + pattern), std::string::npos) << kind;
        // "*.crp" is tried as "x.crp", and HotKeys.dta, which has no star, as "xHotKeys.dta".
        EXPECT_TRUE(IsPlayerFile(std::string("x") + (pattern[0] == '*' ? pattern + 1 : pattern))) << pattern;
    }
    // IsPlayerFile does accept *.rll, so only this line keeps the roll clipboard out of the
    // uninstall text.
    EXPECT_EQ(uninstall.find("*.rll"), std::string::npos);
}

// The source lists 13 files here: the 12 of the fake distribution and default.crp. Only
// default.crp is both the player's kind and already in the target, so it alone is kept.
// HotKeys.dta is not in the source and so enters neither count.
TEST(InstallerCopy, CopiesGameFilesReplacesProgramFilesAndKeepsThePlayersFiles) {
    rv::testing::TempFolder source("install-source");
    rv::testing::TempFolder target("install-target");
    MakeFakeDistribution(source.Path());
    WriteFile(source / "default.crp", "the distribution's game");
    // Left by a game run in the unpacked folder.
    for (const char* runFile :
         {"rolvenna.lock", "rolvenna.unsaved", "rolvenna.temporaries", "rolvenna.temporaries.new"})
        WriteFile(source / runFile, "");
    WriteFile(target / "default.crp", "the player's game");
    WriteFile(target / "HotKeys.dta", "the player's hot-keys");
    WriteFile(target / "Dice.dce", "old sound");
    WriteFile(target / "help/index.html", "old help");

    std::vector<std::pair<int, int>> steps;
    const CopyOutcome outcome = CopyGameFiles(source.Path(), target.Path(),
                                              [&](int done, int total) { steps.emplace_back(done, total); });

    ASSERT_FALSE(outcome.Error);
    EXPECT_EQ(outcome.Copied, 12);
    EXPECT_EQ(outcome.Kept, 1);
    EXPECT_EQ(ReadFile(target / "default.crp"), "the player's game");
    EXPECT_EQ(ReadFile(target / "HotKeys.dta"), "the player's hot-keys");
    EXPECT_EQ(ReadFile(target / "default.bet"), "new default.bet");  // none there: copied
    EXPECT_EQ(ReadFile(target / "Dice.dce"), "new Dice.dce");
    EXPECT_EQ(ReadFile(target / "help/index.html"), "new help/index.html");
    EXPECT_EQ(ReadFile(target / "help/pictures/table.png"), "new help/pictures/table.png");
    EXPECT_EQ(ReadFile(target / "AUTORUN.INF"), "new AUTORUN.INF");
    // The installed program finds its Qt libraries and plugins beside itself.
    for (const char* bundled : {"qt.conf", "lib/libQt6Core.so.6", "plugins/platforms/libqxcb.so"})
        EXPECT_EQ(ReadFile(target / bundled), std::string("new ") + bundled);
    for (const char* skipped :
         {"rvinstall", "autorun.inf", "rvinstall.exe", ".hidden", "extra", "help/.cache", "rolvenna.lock",
          "rolvenna.unsaved", "rolvenna.temporaries", "rolvenna.temporaries.new"})
        EXPECT_FALSE(fs::exists(target / skipped)) << skipped;
    EXPECT_NE(fs::status(target / "rv51c").permissions() & fs::perms::owner_exec, fs::perms::none);
    // No temporary file is left behind.
    for (const auto& entry : fs::recursive_directory_iterator(target.Path()))
        EXPECT_EQ(entry.path().string().find(".rvinstall-part"), std::string::npos);

    // The bar grows with every file and is full with the last one.
    ASSERT_EQ(steps.size(), 13u);
    // Steps run from (1, 13) to (13, 13). The kept default.crp takes a step like a copied file;
    // without it the bar would end at 12 of 13.
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], std::make_pair(static_cast<int>(i) + 1, 13));
}

// The installer program is the one file in the source and is never listed, so the total is zero.
// That is no error, and the progress callback is not called even once.
TEST(InstallerCopy, AnEmptySourceCopiesNothingAndDrawsNothing) {
    rv::testing::TempFolder source("install-empty");
    rv::testing::TempFolder target("install-empty-target");
    WriteFile(source / "rvinstall", "installer");
    int calls = 0;
    const CopyOutcome outcome = CopyGameFiles(source.Path(), target.Path(), [&](int, int) { ++calls; });
    EXPECT_FALSE(outcome.Error);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fs::is_empty(target.Path()));
}

// Source and target are the same path, so opening a file for writing before it is read would empty
// it. The empty callback shows that progress reports are optional.
TEST(InstallerCopy, InstallingIntoItsOwnFolderLeavesTheFilesInPlace) {
    rv::testing::TempFolder source("install-self");
    MakeFakeDistribution(source.Path());
    const CopyOutcome outcome = CopyGameFiles(source.Path(), source.Path(), {});
    EXPECT_FALSE(outcome.Error);
    EXPECT_EQ(ReadFile(source / "rv51c"), "new rv51c");
}

// A relative target would resolve against the working folder, so the test moves into an empty one
// and checks at the end that nothing was created there.
TEST(InstallerCopy, ATargetThatIsNoAbsolutePathIsRefusedBeforeAnythingIsCopied) {
    rv::testing::TempFolder source("install-relative-source");
    rv::testing::TempFolder working("install-relative-working");
    MakeFakeDistribution(source.Path());
    const testing::WorkingFolder inWorking(working.Path());
    for (const char* target : {"", "RelGames", "RelGames/"}) {
        int calls = 0;
        const CopyOutcome outcome = CopyGameFiles(source.Path(), target, [&](int, int) { ++calls; });
        ASSERT_TRUE(outcome.Error) << target;
        EXPECT_EQ(outcome.Error->Number, 52) << target;
        EXPECT_EQ(outcome.Copied, 0) << target;
        EXPECT_EQ(calls, 0) << target;
    }
    EXPECT_TRUE(fs::is_empty(working.Path()));
}

TEST(InstallerCopy, FailuresStopTheCopyWithTheirError) {
    rv::testing::TempFolder source("install-fail");
    MakeFakeDistribution(source.Path());
    // A target that is gone, a source that is gone, and a help folder where the target has a file.
    const CopyOutcome gone = CopyGameFiles(source.Path(), source / "no such folder", {});
    ASSERT_TRUE(gone.Error);
    EXPECT_EQ(gone.Error->Number, 76);
    EXPECT_EQ(gone.Error->Description, "Path not found");
    // The player is told which file and why.
    EXPECT_EQ(gone.Problem, "File: " + (source / "no such folder/AUTORUN.INF").string() +
                                "\rCause: No such file or directory.");

    // The same error number as for the missing target, but the problem names the source folder, as
    // the listing fails before there is a file to name.
    const CopyOutcome noSource = CopyGameFiles(source / "missing", source.Path(), {});
    ASSERT_TRUE(noSource.Error);
    EXPECT_EQ(noSource.Error->Number, 76);
    EXPECT_EQ(noSource.Problem,
              "Folder: " + (source / "missing").string() + "\rCause: No such file or directory.");

    rv::testing::TempFolder target("install-fail-target");
    WriteFile(target / "help", "a file where the help folder goes");
    // Dice.dce sorts before help, so it is copied by the time the folder cannot be made.
    const CopyOutcome blocked = CopyGameFiles(source.Path(), target.Path(), {});
    ASSERT_TRUE(blocked.Error);
    EXPECT_EQ(blocked.Problem, "Folder: " + (target / "help").string() + "\rCause: Not a directory.");
    EXPECT_TRUE(fs::exists(target / "Dice.dce"));  // what was copied before stays
}

// A disk that fills up while a file is copied: the failure is a full disk, told as one, the file that
// was there stays as it was and no part of the new one is left behind.
TEST(InstallerCopy, AFullDiskIsToldAsAFullDisk) {
    rv::testing::TempFolder source("install-full-source");
    rv::testing::TempFolder target("install-full-target");
    WriteFile(source / "Alpha.dce", "alpha");
    WriteFile(source / "Big.dce", std::string(200'000, 'b'));
    WriteFile(source / "Zed.stk", "zed");
    WriteFile(target / "Big.dce", "old");
    CopyOutcome outcome;
    {
        // The limit is 4096 bytes a file: the 5 of Alpha.dce fit, the 200,000 of Big.dce do not.
        // The block ends the limit before the checks, and outcome is declared outside to outlive
        // it.
        rv::testing::FileSizeLimit room(4096);
        outcome = CopyGameFiles(source.Path(), target.Path(), {});
    }
    ASSERT_TRUE(outcome.Error);
    EXPECT_EQ(outcome.Error->Description, "Disk full");
    EXPECT_EQ(outcome.Error->Number, 61);
    EXPECT_EQ(outcome.Problem, "File: " + (target / "Big.dce").string() + "\rCause: The disk is full.");
    EXPECT_EQ(ReadFile(target / "Alpha.dce"), "alpha");
    EXPECT_EQ(ReadFile(target / "Big.dce"), "old");
    // Zed.stk would fit under the limit, so its absence shows that the copy stopped at Big.dce
    // instead of going on with the next file.
    EXPECT_FALSE(fs::exists(target / "Zed.stk"));
    EXPECT_FALSE(fs::exists(target / "Big.dce.rvinstall-part"));
}

}  // namespace
}  // namespace rv::installer
