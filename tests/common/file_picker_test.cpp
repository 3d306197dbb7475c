/*
 * Tests the file picker from the typed name to the finished operation. The first tests cover plain
 * functions that resolve a name, read the pattern and find a file while typing. The rest use a
 * fixture that registers actions under the picker's captions: PerformFilePickerOperation is given
 * a caption and a path, and its outcome says whether the picker closes or stays open. Message
 * boxes are recorded, and the answer to a question must be set before the call that asks it.
 */
#include "commands/file_picker.h"

#include <gtest/gtest.h>

#include <fstream>

#include "commands/file_picker_actions.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"

namespace rv {
namespace {

using testing::TestGame;
namespace fs = std::filesystem;

// Only path text is worked on here, so the folder need not exist.
TEST(FilePicker, ResolvesTheTypedName) {
    const fs::path folder = "/home/player/Games";
    struct Case {
        const char* Name;
        const char* Pattern;
        std::optional<fs::path> Expected;
    };
    // Blanks around the name and a dot at its end are dropped. An extension counts only if the
    // pattern lists it, in upper or lower case: notes.txt under *.bet becomes notes.txt.bet, while
    // Press.BET stays. A name with a slash or backslash is taken as typed and not put into the
    // folder. A blank name gives no path.
    const Case cases[] = {
        {"Game1", "*.crp", folder / "Game1.crp"},
        {" game. ", "*.crp", folder / "game.crp"},
        {"notes.txt", "*.bet", folder / "notes.txt.bet"},
        {"Press.BET", "*.bet", folder / "Press.BET"},
        {"plan.log", "*.log;*.bet", folder / "plan.log"},
        {"/tmp/x.rol", "*.rol", fs::path("/tmp/x.rol")},
        {"sub\\x.rol", "*.rol", fs::path("sub\\x.rol")},
        {"readme", "*.*", folder / "readme"},
        {"   ", "*.crp", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePickedPath(c.Name, folder, c.Pattern), c.Expected) << c.Name;
}

// Of several extensions in a pattern the last one is used, and *.* comes back whole as it names
// none.
TEST(FilePicker, PatternExtensionAndHelpTopic) {
    EXPECT_EQ(PatternExtension("*.rol"), ".rol");
    EXPECT_EQ(PatternExtension("*.log;*.bet"), ".bet");
    EXPECT_EQ(PatternExtension("*.*"), "*.*");
    EXPECT_EQ(FilePickerHelpId("*.rol"), 210);
    EXPECT_EQ(FilePickerHelpId("*.log;*.bet"), 600);
    EXPECT_EQ(FilePickerHelpId("*.crp"), 105);
}

TEST(FilePicker, TypeAheadFindsTheFirstFileWithThePrefix) {
    const std::vector<std::string> files = {"alpha.crp", "Beta.crp", "beta2.crp", "gamma.crp"};
    EXPECT_EQ(TypeAheadMatch(files, "BE"), 1u);
    EXPECT_EQ(TypeAheadMatch(files, " beta2 "), 2u);
    EXPECT_EQ(TypeAheadMatch(files, "zeta"), std::nullopt);
    EXPECT_EQ(TypeAheadMatch(files, ""), std::nullopt);
}

struct PickerFixture : ::testing::Test {
    PickerFixture() {
        actions.Register("Save Game File As", [this](const fs::path& path) {
            Performed.push_back(path);
            return FileStatus::Read;
        });
        actions.Register("Open Game File", [this](const fs::path& path) {
            Performed.push_back(path);
            // Read when the action runs, so a test can still change OpenResult after the fixture
            // is built.
            return OpenResult;
        });
        actions.Register("Save Auto-Bet File As", [this](const fs::path& path) {
            Performed.push_back(path);
            return FileStatus::Read;
        });
    }
    void Write(const fs::path& path, const std::string& bytes) {
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // the picker looks at the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    testing::TempFolder Temp{"picker"};
    // Must stay below Temp: members are initialised in the order they are declared, and this one
    // takes its path from Temp.
    const fs::path Folder = Temp.Path();
    TestGame t;
    FilePickerActions actions;
    std::vector<fs::path> Performed;
    FileStatus OpenResult = FileStatus::Read;
};

TEST_F(PickerFixture, OverwriteQuestionOnlyForAFileWithContents) {
    // The ampersand in the second name has to show up unchanged in the question's text.
    const fs::path empty = Folder / "empty.crp", full = Folder / "a&b.crp";
    Write(empty, "");
    Write(full, "x");
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Save Game File As", empty), PickerOutcome::Done);
    EXPECT_TRUE(t.Recorder.MessageBoxes.empty());

    t.Recorder.Answer(2);  // No: the picker stays open and does nothing
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Save Game File As", full),
              PickerOutcome::StayOpen);
    const MessageBoxRequest& asked = t.Recorder.MessageBoxes.back();
    EXPECT_EQ(asked.Text,
              (Folder / "a&b.crp").string() + "\ris already on file.\r\rDo you want to overwrite it?");
    EXPECT_EQ(asked.Title, "Save Game File As");
    EXPECT_EQ(asked.HelpId, 105);
    EXPECT_EQ(asked.Flags, 9222);
    // Only the save to empty.crp has run so far; the answer No kept the second one from its
    // action.
    EXPECT_EQ(Performed.size(), 1u);

    t.Recorder.Answer(1);
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Save Game File As", full), PickerOutcome::Done);
    EXPECT_EQ(Performed.back(), full);
}

TEST_F(PickerFixture, RefusalsAndFileErrors) {
    OpenResult = FileStatus::Refused;
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Open Game File", Folder / "x.crp"),
              PickerOutcome::StayOpen);

    // The fixture's action for this caption would report success, so the StayOpen and the error
    // box do not come from its result.
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Save Auto-Bet File As", Folder / "plan.log"),
              PickerOutcome::StayOpen);
    const MessageBoxRequest& error = t.Recorder.MessageBoxes.back();
    EXPECT_EQ(error.Text,
              "File name error, file not found, or device error. \r\rCheck path and file name.\r\r");
    EXPECT_EQ(error.Title, "Error");
    EXPECT_EQ(error.Flags, 513);
    EXPECT_NE(t.Game.Session.Errors.LastErrorText.find("occurred, at: Form File Command OK"),
              std::string::npos);

    // The fixture registers nothing for this caption, yet the missing file is still reported.
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Select Wave File", Folder / "missing.wav"),
              PickerOutcome::StayOpen);
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Error");
    // A caption with no action is simply done, even though this file does not exist either.
    EXPECT_EQ(PerformFilePickerOperation(t.Game, actions, "Some other caption", Folder / "x"),
              PickerOutcome::Done);
}

// A name that leads to no file, typed into an Open picker: the player is told, and the picker stays.
TEST_F(PickerFixture, OpeningAMissingFileTellsThePlayer) {
    FilePickerActions program;
    RegisterFilePickerActions(program, t.Game);
    for (const char* caption : {"Open Game File", "Open Probability File", "Paste From Dice Roll File",
                                "Open Auto-Bet File", "Open Games Log", "Select Probability File"}) {
        SCOPED_TRACE(caption);
        // Cleared for each caption, so that the count below covers this round alone.
        t.Recorder.MessageBoxes.clear();
        EXPECT_EQ(PerformFilePickerOperation(t.Game, program, caption, Folder / "missing.x"),
                  PickerOutcome::StayOpen);
        // Has to be an ASSERT: back() on an empty list would be undefined.
        ASSERT_EQ(t.Recorder.MessageBoxes.size(), 1u);
        EXPECT_EQ(t.Recorder.MessageBoxes.back().Title, "Error");
    }
}

TEST_F(PickerFixture, DeletingAFileLetsItsOwnerGoFirst) {
    const fs::path log = Folder / "default.glg";
    Write(log, "x");
    std::vector<fs::path> released;
    // The hook refers to a local vector, so it must not be called once this test has ended.
    actions.OnDelete([&](const fs::path& path) { released.push_back(path); });
    t.Recorder.Answer(2);
    EXPECT_FALSE(DeletePickedFile(t.Game, actions, log));
    EXPECT_TRUE(fs::exists(log));
    // Unlike the overwrite question, this one shows the file name without its folder.
    EXPECT_EQ(t.Recorder.MessageBoxes.back().Text, "Are you sure you want to delete:\rdefault.glg");
    t.Recorder.Answer(1);
    EXPECT_TRUE(DeletePickedFile(t.Game, actions, log));
    EXPECT_FALSE(fs::exists(log));
    // One entry for two calls: the hook did not run when the player answered No.
    EXPECT_EQ(released, std::vector<fs::path>{log});
}

}  // namespace
}  // namespace rv
