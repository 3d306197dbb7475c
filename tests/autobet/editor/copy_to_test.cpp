/*
 * Copies the selected lines of a four-line script to an Auto-Bet file or a text file, pastes them
 * back, and checks both the files and the script. A copy asks the dialogs port for a picker; the
 * recorder passes the caption to the fixture's callback, which performs the operation registered
 * for that caption with the name in Chosen. The outcome travels back the same way: Done makes the
 * copy return true, StayOpen makes it return false. Chosen therefore has to be set before the copy
 * is called.
 */
#include "autobet/editor/copy_to.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "autobet/editor/editor_test_support.h"
#include "commands/file_picker.h"
#include "commands/file_picker_actions.h"
#include "support/recording_ports.h"

namespace rv {
namespace {

using testing::DisplayTexts;
using testing::NumberedScript;
using testing::ReadBytes;
using testing::SelectedLines;
using testing::TemporaryFolder;
using testing::TestGame;
using Texts = std::vector<std::string>;

// The program's picker operations, with the player choosing `Chosen` in every picker shown.
struct PickerFixture {
    TemporaryFolder Folder;
    TestGame T;
    FilePickerActions Actions;
    std::string Chosen;
    std::vector<PickerOutcome> Outcomes;

    PickerFixture() {
        RegisterFilePickerActions(Actions, T.Game);
        // The callback holds a pointer to this fixture, so a fixture must stay where it was built;
        // the tests make it as a local and never copy or move it.
        T.Recorder.OnFilePicker = [this](std::string_view caption) {
            Outcomes.push_back(PerformFilePickerOperation(T.Game, Actions, caption, Chosen));
            return Outcomes.back() == PickerOutcome::Done;
        };
        Store() = NumberedScript(4);
        Store().Line(2).Selected = true;
        Store().Line(4).Selected = true;
        // This only names the script's file. Nothing is created on disk, so the folder is still
        // empty where a test expects that.
        Store().AutoBetFileName = Folder.File("press.bet");
    }
    ScriptStore& Store() { return T.Game.State.Script.Store; }
};

TEST(CopyToAutoBetFile, WritesOnlyTheSelectedLinesAndKeepsTheScriptFile) {
    PickerFixture f;
    // Set beforehand so that the check below can show that a copy does not clear the mark.
    f.Store().AutoBetsUnsaved = true;
    f.Chosen = f.Folder.File("part.bet");
    EXPECT_TRUE(CopyToAutoBetFile(f.T.Game.Ports.Dialogs));
    EXPECT_EQ(f.T.Recorder.FilePickers, Texts{"Copy To Auto-Bet File|*.log;*.bet"});
    const AutoBetFileContents written = ParseAutoBetFile(ReadBytes(f.Chosen));
    ASSERT_EQ(written.Result, AutoBetFileContents::Outcome::Script);
    ASSERT_EQ(written.Lines.size(), 2u);
    EXPECT_EQ(written.Lines[0].DisplayText, "line 2");
    EXPECT_EQ(written.Lines[1].DisplayText, "line 4");
    EXPECT_EQ(ReadAutoBetHeader(ReadBytes(f.Chosen)).Amount, 2_m);
    EXPECT_EQ(f.Store().AutoBetFileName, f.Folder.File("press.bet"));
    EXPECT_TRUE(f.Store().AutoBetsUnsaved);

    // With no line selected the file holds a line count of 0.
    f.Store().Line(2).Selected = f.Store().Line(4).Selected = false;
    f.Chosen = f.Folder.File("none.bet");
    EXPECT_TRUE(CopyToAutoBetFile(f.T.Game.Ports.Dialogs));
    EXPECT_EQ(ReadAutoBetHeader(ReadBytes(f.Chosen)).Amount, 0_m);
    EXPECT_TRUE(ParseAutoBetFile(ReadBytes(f.Chosen)).Lines.empty());
}

TEST(CopyToAutoBetFile, ANameNotEndingInBetKeepsThePickerOpen) {
    PickerFixture f;
    f.Chosen = f.Folder.File("part.txt");
    EXPECT_FALSE(CopyToAutoBetFile(f.T.Game.Ports.Dialogs));
    EXPECT_EQ(f.Outcomes, std::vector<PickerOutcome>{PickerOutcome::StayOpen});
    // A refused name must leave no file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(f.Chosen));
    ASSERT_EQ(f.T.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(f.T.Recorder.MessageBoxes[0].Title, "Error");
}

TEST(CopyToTextFile, WritesOneLineEndPerSelectedLineUnderTheBusyPointer) {
    PickerFixture f;
    f.Chosen = f.Folder.File("lines.txt");
    EXPECT_TRUE(CopyToTextFile(f.T.Game.Ports.Dialogs));
    EXPECT_EQ(f.T.Recorder.BusyPointerShown, 1);
    // The depth is back at 0, so the busy pointer that was shown once has also been taken down.
    EXPECT_EQ(f.T.Recorder.BusyPointerDepth, 0);
    EXPECT_EQ(f.T.Recorder.FilePickers, Texts{"Copy To Text File|*.txt"});
    const std::vector<uint8_t> bytes = ReadBytes(f.Chosen);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "line 2\r\nline 4\r\n");
}

TEST(CopyTo, ClosingThePickerWritesNothing) {
    PickerFixture f;
    // Without a callback no operation is performed, which stands for the player closing the
    // picker.
    f.T.Recorder.OnFilePicker = nullptr;
    // A copy of the whole store, so that a change to any compared part of it is noticed, not just
    // one to the lines.
    const ScriptStore before = f.Store();
    EXPECT_FALSE(CopyToAutoBetFile(f.T.Game.Ports.Dialogs));
    EXPECT_FALSE(CopyToTextFile(f.T.Game.Ports.Dialogs));
    EXPECT_EQ(f.Store(), before);
    EXPECT_TRUE(std::filesystem::is_empty(f.Folder.Path()));
}

TEST(PasteFromAutoBetFile, InsertsTheFileAtTheMarkSelected) {
    PickerFixture f;
    f.Chosen = f.Folder.File("part.bet");
    CopyToAutoBetFile(f.T.Game.Ports.Dialogs);
    f.Store().InsertionLine = 2;
    EXPECT_EQ(PerformFilePickerOperation(f.T.Game, f.Actions, "Paste From Auto-Bet File", f.Chosen),
              PickerOutcome::Done);
    EXPECT_EQ(DisplayTexts(f.Store()), (Texts{"line 1", "line 2", "line 4", "line 2", "line 3", "line 4"}));
    EXPECT_EQ(SelectedLines(f.Store()), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(f.Store().AutoBetFileName, f.Folder.File("press.bet"));

    // A file that is not an Auto-Bet file is refused and the picker stays open.
    const std::string damaged = f.Folder.File("damaged.bet");
    testing::WriteBytes(damaged, std::vector<uint8_t>(300, 'x'));
    EXPECT_EQ(PerformFilePickerOperation(f.T.Game, f.Actions, "Paste From Auto-Bet File", damaged),
              PickerOutcome::StayOpen);
    // Four lines and the two pasted before: the refused file added nothing and removed nothing.
    EXPECT_EQ(f.Store().ScriptLineCount(), 6);
}

}  // namespace
}  // namespace rv
