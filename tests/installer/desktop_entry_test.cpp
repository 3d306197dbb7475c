/*
 * Tests how a shortcut to the installed game is built, placed and refused. The entry's text is
 * made from the install folder alone, while the folders it is written to come from an
 * XdgEnvironment filled in by hand with paths in a temporary home. CreateShortcut joins the two,
 * and its outcome tells where the entry was written or why it was not. The entry is checked by
 * reading its values back and, in one test, by really starting the program its Exec line names.
 * One test changes HOME for the whole process and puts it back before it checks anything.
 */
#include "installer/desktop_entry.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "installer/installer_test_support.h"
#include "support/fork_with_no_thread_ending.h"
#include "support/temp_folder.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;
using testing::EntryValue;
using testing::ExecArguments;
using testing::ReadFile;
using testing::WriteFile;

// The Exec line is compared after being split back into arguments, so the test fixes what a
// launcher receives and not how the quoting is spelled. A blank, quote or dollar sign left
// unprotected would give more than one argument or a changed path.
TEST(InstallerDesktopEntry, TheExecLineGivesBackTheProgramPathWhateverItHolds) {
    for (const std::string folder :
         {"/home/pat/Rolvenna/", "/home/pat/My Games/Rolvenna/",
          "/home/pat/\"quoted\" $HOME `tick` back\\slash 100%/", "/opt/a;b&c|d'e/"}) {
        const std::optional<std::string> entry = DesktopEntryText(folder);
        // ASSERT and not EXPECT, since the lines below dereference the optional.
        ASSERT_TRUE(entry);
        EXPECT_EQ(ExecArguments(*entry), std::vector<std::string>{folder + "rv51c"}) << *entry;
        EXPECT_EQ(EntryValue(*entry, "Name"), "Rolvenna");
        EXPECT_EQ(EntryValue(*entry, "Type"), "Application");
    }
    EXPECT_EQ(EntryValue(*DesktopEntryText("/home/pat/My Games/"), "Exec"), "\"/home/pat/My Games/rv51c\"");
    // The folder is /a\b/ with a single backslash. EntryValue hands back the value as it stands in
    // the entry, so the doubled backslash of the escaped form is expected here.
    EXPECT_EQ(EntryValue(*DesktopEntryText("/a\\b/"), "Path"), "/a\\\\b/");
    // A value in a desktop entry ends with its line, so a folder with a line break gives no entry
    // at all.
    EXPECT_FALSE(DesktopEntryText("/home/pat/two\nlines/"));
}

TEST(InstallerDesktopEntry, FoldersComeFromTheUsersEnvironment) {
    rv::testing::TempFolder home("install-xdg");
    const std::string h = home.Path().string();
    EXPECT_EQ(DesktopFolder({h, "", ""}), home / "Desktop");
    EXPECT_EQ(ApplicationsFolder({h, "", ""}), home / ".local/share/applications");
    // The third member replaces the home's .local/share, and "applications" is added to it.
    EXPECT_EQ(ApplicationsFolder({h, "", "/data"}), fs::path("/data/applications"));
    WriteFile(home / "config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // The settings lie in "config" and not in ".config", so Schreibtisch is found only if the
    // second member is used as the config folder. The $HOME inside the setting is replaced by the
    // first member.
    EXPECT_EQ(DesktopFolder({h, h + "/config", ""}), home / "Schreibtisch");
    EXPECT_EQ(DesktopFolder({"", "", ""}), fs::path());
}

TEST(InstallerDesktopEntry, TheDesktopFolderIsReadFromTheUserDirsAsTheFreedesktopLookupReadsIt) {
    rv::testing::TempFolder home("install-user-dirs");
    const std::string h = home.Path().string();
    // Only the home is given, so the settings are looked for in .config below it.
    const XdgEnvironment environment{h, "", ""};
    const std::pair<std::string, fs::path> cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", home / "Desktop"},
        {"XDG_DESKTOP_DIR=\"/srv/desk top\"\n", "/srv/desk top"},
        // Blanks before the name and around "=".
        {"  \tXDG_DESKTOP_DIR = \"$HOME/Bureau\"\n", home / "Bureau"},
        // The last setting counts.
        {"XDG_DESKTOP_DIR=\"$HOME/Old\"\nXDG_DESKTOP_DIR=\"$HOME/New\"\n", home / "New"},
        // A backslash takes the next character as it is.
        {"XDG_DESKTOP_DIR=\"$HOME/say \\\"hi\\\"\"\n", home / "say \"hi\""},
        // Lines of another form are passed over: the default stands, or an earlier valid setting.
        {"# XDG_DESKTOP_DIR=\"$HOME/Commented\"\nXDG_DESKTOP_DIR=relative\n", home / "Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/Kept\"\nXDG_DESKTOP_DIR=\"relative\"\nXDG_DESKTOP_DIRS=\"/x\"\n",
         home / "Kept"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", home / "Desktop"},
    };
    for (const auto& [settings, expected] : cases) {
        // Each case replaces the same settings file, so no setting of an earlier case may survive
        // the write.
        WriteFile(home / ".config/user-dirs.dirs", settings);
        EXPECT_EQ(DesktopFolder(environment), expected) << settings;
    }
}

// Starts the program of an Exec line as a launcher would, in the entry's Path, and waits for it.
int RunExecLine(const std::string& entry) {
    // Split before the fork, so the child has only to point at these strings.
    const std::vector<std::string> arguments = ExecArguments(entry);
    const pid_t child = rv::testing::ForkWithNoThreadEnding();
    if (child == 0) {
        // The exit codes tell the failures apart: 126 when the Path cannot be entered, 127 when
        // the program cannot be started. The child leaves with _exit, so it neither runs the test
        // program's exit handlers nor flushes its copy of the buffered output.
        if (chdir(EntryValue(entry, "Path").c_str()) != 0)
            _exit(126);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        // execv returns only on failure. It does not search PATH, so the first argument has to be
        // a path to the program.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code; -1 keeps it apart from a real one, which is 0 to
    // 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallerDesktopEntry, ShortcutsOnTheDesktopAndInTheMenuStartTheInstalledGame) {
    rv::testing::TempFolder home("install-shortcut");
    const std::string h = home.Path().string();
    // The blank in "My Games" makes the real start depend on the quoting of the Exec line.
    const std::string installFolder = h + "/My Games/Rolvenna/";
    // The installed game: a stand-in that leaves a mark in the folder it was started in.
    WriteFile(fs::path(installFolder) / "rv51c", "#!/bin/sh\necho started > \"$PWD/started\"\n");
    // Without the execute permission execv would fail and RunExecLine would give 127.
    fs::permissions(fs::path(installFolder) / "rv51c", fs::perms::owner_all);
    // Only the desktop folder is made beforehand, because CreateShortcut fails without it. The
    // menu's folder is left for CreateShortcut to make.
    fs::create_directory(home / "Desktop");
    const XdgEnvironment environment{h, "", ""};

    for (const ShortcutKind kind : {ShortcutKind::Desktop, ShortcutKind::ProgramsMenu}) {
        const ShortcutOutcome outcome = CreateShortcut(kind, installFolder, environment);
        ASSERT_EQ(outcome.Result, ShortcutResult::Made);
        EXPECT_EQ(outcome.Written,
                  (kind == ShortcutKind::Desktop ? home / "Desktop" : home / ".local/share/applications") /
                      "rolvenna.desktop");
        EXPECT_NE(fs::status(outcome.Written).permissions() & fs::perms::owner_exec, fs::perms::none);
        // Takes away the mark of the pass before, which would otherwise let the menu's shortcut
        // pass without starting anything. On the first pass there is none, and fs::remove then
        // just returns false.
        fs::remove(fs::path(installFolder) / "started");
        const std::string entry = ReadFile(outcome.Written);
        EXPECT_EQ(RunExecLine(entry), 0);
        // The program writes its mark to $PWD, so finding it in the install folder shows that the
        // entry's Path became the working folder.
        EXPECT_EQ(ReadFile(fs::path(installFolder) / "started"), "started\n");
        EXPECT_EQ(EntryValue(entry, "Icon"), installFolder + "rolvenna.png");
    }
}

TEST(InstallerDesktopEntry, AFolderThatIsNoAbsolutePathLeavesTheEarlierShortcutsAlone) {
    rv::testing::TempFolder home("install-shortcut-relative");
    const std::string h = home.Path().string();
    fs::create_directory(home / "Desktop");
    const XdgEnvironment environment{h, "", ""};
    for (const ShortcutKind kind : {ShortcutKind::Desktop, ShortcutKind::ProgramsMenu})
        ASSERT_EQ(CreateShortcut(kind, h + "/Rolvenna/", environment).Result, ShortcutResult::Made);
    const fs::path entries[] = {home / "Desktop/rolvenna.desktop",
                                home / ".local/share/applications/rolvenna.desktop"};
    // Both kinds of shortcut carry the same text for the same folder, so one copy serves to check
    // both files.
    const std::string working = ReadFile(entries[0]);

    for (const std::string folder : {"", "RelGames/", "./Rolvenna/"}) {
        EXPECT_FALSE(DesktopEntryText(folder)) << folder;
        for (const ShortcutKind kind : {ShortcutKind::Desktop, ShortcutKind::ProgramsMenu})
            EXPECT_EQ(CreateShortcut(kind, folder, environment).Result, ShortcutResult::Failed) << folder;
    }
    for (const fs::path& entry : entries) {
        EXPECT_EQ(ReadFile(entry), working) << entry;
        // Guards against the comparison above holding for a wrong reason: the entry must still
        // name the absolute folder of the first round.
        EXPECT_EQ(EntryValue(ReadFile(entry), "Path"), h + "/Rolvenna/");
    }
}

TEST(InstallerDesktopEntry, TheHomeIsHomeWhenItIsAFolderElseTheAccountsElseNone) {
    rv::testing::TempFolder home("install-home-choice");
    rv::testing::TempFolder account("install-home-account");
    const std::string h = home.Path().string();
    const std::string a = account.Path().string();
    struct Case {
        std::string Variable, Account, Expected;
    };
    // HOME wins if it is an absolute path to an existing folder other than the root; otherwise the
    // account's folder is held to the same rule. For example "relative/home" falls back to the
    // account's folder, while "/" for both leaves no home.
    const Case cases[] = {
        {h, a, h},    {"", a, a},     {"relative/home", a, a},  {h + "/missing", a, a}, {"/", a, a},
        {"", "", ""}, {"/", "/", ""}, {"", h + "/missing", ""}, {"", "relative", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsableHome(c.Variable, c.Account), c.Expected) << c.Variable << " | " << c.Account;
}

TEST(InstallerDesktopEntry, WithoutHomeSetTheAccountsHomeIsUsed) {
    const char* saved = std::getenv("HOME");
    // Copied before unsetenv, after which the pointer from getenv may no longer be valid.
    const std::string previous = saved ? saved : "";
    unsetenv("HOME");
    const XdgEnvironment environment = XdgEnvironment::FromProcess();
    // Put back before the first check, so the tests that follow in this process see the HOME they
    // started with. If it was not set, it stays unset.
    if (saved)
        setenv("HOME", previous.c_str(), 1);
    const passwd* account = getpwuid(getuid());
    // The expectation repeats the rule for a usable home: an existing folder that is not the root.
    const std::string expected =
        account && account->pw_dir && fs::is_directory(account->pw_dir) && std::string(account->pw_dir) != "/"
            ? account->pw_dir
            : "";
    EXPECT_EQ(environment.Home, expected);
    EXPECT_FALSE(expected.empty()) << "this machine's account has no home folder to test with";
}

TEST(InstallerDesktopEntry, EachFailureComesBackAsItsKindWithWhereAndWhy) {
    rv::testing::TempFolder home("install-shortcut-fail");
    const std::string h = home.Path().string();
    // Checks the kind of the outcome and hands on its text, so each case below compares only the
    // message. In the message "\r" parts the place from the cause.
    const auto failure = [](const ShortcutOutcome& outcome) {
        EXPECT_EQ(outcome.Result, ShortcutResult::Failed);
        return outcome.Problem;
    };
    // No desktop folder: it is not made for the player.
    EXPECT_EQ(failure(CreateShortcut(ShortcutKind::Desktop, h + "/Rolvenna/", {h, "", ""})),
              "Desktop folder: " + h +
                  "/Desktop\rCause: It does not exist (a new account has none until its desktop makes one).");
    // The failed attempt must not have made the folder on its way.
    EXPECT_FALSE(fs::exists(home / "Desktop"));
    WriteFile(home / "Desktop", "a file");
    EXPECT_EQ(failure(CreateShortcut(ShortcutKind::Desktop, h + "/Rolvenna/", {h, "", ""})),
              "Desktop folder: " + h + "/Desktop\rCause: It is a file, not a folder.");
    // The file has to go, since a later case needs a real folder of this name.
    fs::remove(home / "Desktop");
    // The menu's folder cannot be made where a file is in the way.
    WriteFile(home / "data", "not a folder");
    // The data folder given is itself a file, so "applications" cannot be made below it.
    EXPECT_EQ(failure(CreateShortcut(ShortcutKind::ProgramsMenu, h + "/Rolvenna/", {h, "", h + "/data"})),
              "Programs menu folder: " + h + "/data/applications\rCause: Not a directory.");
    // The entry cannot be written where a folder of its name is in the way.
    fs::create_directories(home / "Desktop/rolvenna.desktop.part/x");
    // What blocks the write is a folder called rolvenna.desktop.part, yet the message names the
    // final file. The "x" inside keeps the blocking folder from being empty, so a plain remove
    // could not clear it away.
    EXPECT_EQ(failure(CreateShortcut(ShortcutKind::Desktop, h + "/Rolvenna/", {h, "", ""})),
              "File: " + h + "/Desktop/rolvenna.desktop\rCause: Is a directory.");
    // A folder name a desktop entry cannot carry.
    EXPECT_EQ(failure(CreateShortcut(ShortcutKind::Desktop, h + "/two\nlines/", {h, "", ""})),
              "Folder: " + h + "/two\nlines/\rCause: A shortcut cannot name this game folder.");
    // No home folder at all.
    const ShortcutOutcome raised = CreateShortcut(ShortcutKind::ProgramsMenu, "/opt/Rolvenna/", {"", "", ""});
    // Having no folder to place the entry in is reported as Raised, with a numbered Error, and not
    // as Failed with a Problem text.
    EXPECT_EQ(raised.Result, ShortcutResult::Raised);
    EXPECT_EQ(raised.Error.Number, 76);
}

}  // namespace
}  // namespace rv::installer
