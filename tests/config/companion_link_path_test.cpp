/*
 * Checks which paths a game file can store as links, and that each picker for a linked file turns
 * down the others before touching anything. One test drives the pickers through
 * PerformFilePickerOperation with real files; the other asks StoredLinkPath directly about the
 * length limit, the letters allowed and paths inside the data folder.
 */
#include "commands/companion_link_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "config_test_support.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::FileBytes;
using testing::GameInFolder;
using testing::WriteText;

// A file that the game would link, chosen where the game file cannot keep its path, is refused before
// anything is opened or written: the link would be dropped at the next save.
TEST(CompanionLinkPath, APathTheGameFileCannotKeepIsRefusedByEveryPickerOfALinkedFile) {
    GameInFolder g("link-refusal");
    FilePickerActions actions;
    RegisterFilePickerActions(actions, g.t.Game);
    const testing::TempFolder elsewhere("link-refusal-elsewhere");
    // The folder's name alone has 100 characters, so any full path through it is over the limit.
    // The second folder is short and fails only by its letter.
    const std::filesystem::path longFolder = elsewhere.Path() / std::string(100, 'f');
    std::filesystem::create_directories(longFolder);
    std::filesystem::create_directories(elsewhere / "Ωmega");
    struct Case {
        std::string Caption, Name;
    };
    const std::vector<Case> cases = {
        {"Open Auto-Bet File", "s.bet"},
        {"Save Auto-Bet File As", "s.bet"},
        {"Open Dice Roll File  or  Enter Name For A New File", "r.rll"},
        {"Open Probability File", "p.prb"},
        {"Save Probability File As", "p.prb"},
        {"Open Games Log", "g.glg"},
        {"Save Games Log As", "g.glg"},
        {"Open Events Log", "e.txt"},
        {"Save Events Log As", "e.txt"},
    };
    for (const std::filesystem::path& folder : {longFolder, elsewhere.Path() / "Ωmega"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Caption + " in " + folder.string());
            const std::filesystem::path chosen = folder / c.Name;
            // The file exists with known contents, so a save that went ahead before the refusal
            // would be seen in its bytes.
            WriteText(chosen.string(), "kept");
            g.t.Recorder.MessageBoxes.clear();
            EXPECT_EQ(PerformFilePickerOperation(g.t.Game, actions, c.Caption, chosen),
                      PickerOutcome::StayOpen);
            ASSERT_EQ(g.t.Recorder.MessageBoxes.size(), 1u);
            EXPECT_EQ(g.t.Recorder.MessageBoxes[0].Title, c.Caption);
            EXPECT_NE(g.t.Recorder.MessageBoxes[0].Text.find(chosen.string()), std::string::npos);
            EXPECT_EQ(FileBytes(chosen.string()), std::vector<uint8_t>({'k', 'e', 'p', 't'}));
            std::filesystem::remove(chosen);
        }
    }
    // No refused choice may leave a trace in the game: the log is still the fixture's own, and no
    // script or roll file is linked.
    EXPECT_EQ(g.t.Game.State.GamesLog.GamesLogFilePath, g.PathOf("default.glg"));
    EXPECT_TRUE(g.t.Game.State.Script.Store.AutoBetFileName.empty());
    EXPECT_TRUE(g.t.Game.State.Dice.DiceRollFilePath.empty());
}

// Inside the data folder a file is linked by its path relative to the folder, however long the
// folder's own path is.
TEST(CompanionLinkPath, AFileInsideTheDataFolderIsKeptRelativeToIt) {
    GamePaths paths;
    // The folder's path has 5 + 120 = 125 characters, too many to store, but only mine.glg counts
    // for a file inside it.
    paths.DataFolder = std::filesystem::path("/tmp") / std::string(120, 'd');
    EXPECT_EQ(StoredLinkPath(paths, paths.DataFolder / "mine.glg"), "mine.glg");
    EXPECT_EQ(StoredLinkPath(paths, "/tmp/short/mine.glg"), "/tmp/short/mine.glg");
    EXPECT_EQ(StoredLinkPath(paths, "/tmp/" + std::string(92, 'x') + ".glg"),
              std::nullopt);  // 101 characters
    EXPECT_EQ(StoredLinkPath(paths, "/tmp/" + std::string(91, 'x') + ".glg"),
              "/tmp/" + std::string(91, 'x') + ".glg");  // 100
    // Well under 100 characters, so the letter alone is the reason for the refusal.
    EXPECT_EQ(StoredLinkPath(paths, "/tmp/Ωmega.glg"), std::nullopt);
}

}  // namespace
}  // namespace rv
