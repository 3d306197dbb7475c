#include "dice/ui/frmDiceRollFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <iterator>

#include "commands/file_picker.h"
#include "commands/roll_dice.h"
#include "dice/dice_roll_recorder.h"
#include "game/help_topics.h"
#include "platform/qt/program.h"
#include "platform/qt/qt_printer.h"
#include "support/file_size_limit.h"
#include "support/recording_ports.h"
#include "support/temp_folder.h"
#include "support/ui/pdf_text.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// The program as main builds it, with its data folder in a temporary folder; the window is opened
// from the table's Action menu.
struct DiceRollFilesTest : ::testing::Test {
    testing::TempFolder Folder{"dice-roll-files"};
    testing::RecordedProgram Program{GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()}};
    GameState& State = Program.State;
    std::string Path = (Folder.Path() / "rolls.rol").string();

    void SetUp() override { Program.Table.show(); }
    frmDiceRollFiles& Open() {
        QAction* entry = Program.Table.findChild<QAction*>("mnuDiceRollFiles");
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        QApplication::processEvents();
        auto* window =
            qobject_cast<frmDiceRollFiles*>(Program.Table.Windows().Find(SavedWindow::DiceRollFiles));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    void WriteFile(const std::string& bytes) {
        std::ofstream(Path, std::ios::binary) << bytes;
        ASSERT_EQ(OpenDiceRollFile(Program.Game, Path), FileStatus::Read);
    }
    std::string FileBytes() {
        UpdateDiceRollFile(Program.Game);
        std::ifstream in(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string Rolls(std::initializer_list<DiceRoll> rolls) {
        std::string bytes;
        for (DiceRoll roll : rolls)
            bytes += static_cast<char>(EncodeDiceRoll(roll));
        return bytes;
    }
    static void Trigger(QMenu* menu, QAction* action) {
        emit menu->aboutToShow();
        ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
    }
};

TEST_F(DiceRollFilesTest, WithNoFileTheButtonsAndRecorderRefuse) {
    frmDiceRollFiles& window = Open();
    EXPECT_EQ(window.windowTitle(), "Dice Roll Files");
    EXPECT_EQ(window.lblTotalNumRolls->text(), "0");
    QTest::keyClicks(window.txtNextRollNum, "5");
    EXPECT_EQ(window.txtNextRollNum->text(), "0");
    window.cmdRollNumbers[0]->click();
    window.optRecorderStatus[1]->click();
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Text, "You need to open a file first.");
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Title, "Record Dice Rolls");
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].Title, "Record Dice Rolls During Game Play");
    EXPECT_EQ(State.Dice.RecorderMode, RecorderModeValue::Off);
    EXPECT_TRUE(window.optRecorderStatus[0]->isChecked());
    emit window.mnuFile->aboutToShow();
    EXPECT_FALSE(window.mnuClose->isEnabled());
}

// A read-only file keeps the recorder off: Record is refused with the file and the cause and the
// window shows Off again; a roll button adds nothing. Playback stays open to the player.
TEST_F(DiceRollFilesTest, AReadOnlyFileKeepsTheRecorderOff) {
    std::ofstream(Path, std::ios::binary) << Rolls({{3, 4}, {6, 6}});
    ASSERT_EQ(::chmod(Path.c_str(), 0444), 0);
    ASSERT_EQ(OpenDiceRollFile(Program.Game, Path), FileStatus::Read);
    frmDiceRollFiles& window = Open();
    window.optRecorderStatus[1]->click();
    auto& boxes = Program.Recorder.MessageBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, "Dice Roll File Read-Only");
    EXPECT_EQ(boxes[0].Text, Path +
                                 "\ris read-only: no roll can be recorded into it.\r\rIts rolls can be "
                                 "played back; the recorder stays Off.");
    EXPECT_EQ(State.Dice.RecorderMode, RecorderModeValue::Off);
    EXPECT_TRUE(window.optRecorderStatus[0]->isChecked());
    window.cmdRollNumbers[0]->click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].Title, "Dice Roll File Read-Only");
    window.optRecorderStatus[2]->click();
    EXPECT_EQ(State.Dice.RecorderMode, RecorderModeValue::Playback);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(FileBytes(), Rolls({{3, 4}, {6, 6}}));
}

TEST_F(DiceRollFilesTest, RecordSelectCutPasteAndPlayBackThroughTheWindow) {
    WriteFile("");
    frmDiceRollFiles& window = Open();
    EXPECT_EQ(window.windowTitle(), "Dice Roll Files (rolls.rol)");
    // Type over on the row after the last roll appends.
    for (int index : {0, 8, 17, 35, 20})  // 1-1, 2-3, 3-6, 6-6, 4-3
        window.cmdRollNumbers[static_cast<size_t>(index)]->click();
    EXPECT_EQ(FileBytes(), Rolls({{1, 1}, {2, 3}, {3, 6}, {6, 6}, {4, 3}}));
    EXPECT_EQ(window.lblTotalNumRolls->text(), "5");
    // Insert on roll 2.
    window.txtNextRollNum->setText("2");
    QTest::keyClick(window.txtNextRollNum, Qt::Key_Return);
    window.optInsertRolls[0]->click();
    window.cmdRollNumbers[5]->click();  // 1-6
    EXPECT_EQ(FileBytes(), Rolls({{1, 1}, {1, 6}, {2, 3}, {3, 6}, {6, 6}, {4, 3}}));
    // Select rolls 3..4 with the keys and cut them.
    window.picDiceRolls->setFocus();
    State.Dice.NextRollNumber = 3;
    State.Dice.RollSelectionAnchor = 3;
    QTest::keyClick(window.picDiceRolls, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(window.lblNumRollsSelected->text(), "2");
    Trigger(window.mnuEdit, window.mnuCut);
    EXPECT_EQ(FileBytes(), Rolls({{1, 1}, {1, 6}, {6, 6}, {4, 3}}));
    // Paste them in front of roll 1, clicked with the mouse.
    QTest::mouseClick(window.picDiceRolls, Qt::LeftButton, {}, QPoint(20, 3));
    EXPECT_EQ(State.Dice.NextRollNumber, 1);
    Trigger(window.mnuEdit, window.mnuPaste);
    EXPECT_EQ(FileBytes(), Rolls({{2, 3}, {3, 6}, {1, 1}, {1, 6}, {6, 6}, {4, 3}}));
    EXPECT_EQ(window.lblNumRollsSelected->text(), "2");
    // Play the file back from roll 1 in the game.
    State.Dice.NextRollNumber = 1;
    window.optRecorderStatus[2]->click();
    EXPECT_EQ(State.Dice.RecorderMode, RecorderModeValue::Playback);
    RollDice(Program.Game);
    RollDice(Program.Game);
    EXPECT_EQ(State.Dice.Die1, 3);
    EXPECT_EQ(State.Dice.Die2, 6);
    window.UpdateAfterRolls();
    EXPECT_EQ(window.lblLastRollNum->text(), "2");
    EXPECT_EQ(window.txtNextRollNum->text(), "3");
    testing::SaveScreenshot(window, "dice-roll-files-short");
    Trigger(window.mnuFile, window.mnuClose);
    EXPECT_EQ(window.windowTitle(), "Dice Roll Files");
    EXPECT_EQ(State.Dice.RecorderMode, RecorderModeValue::Off);
}

// The Edit keys act on what the list shows from the moment the window opens, the Edit menu never
// opened: here it opens after recording, with the cursor past the last roll and nothing selected.
// Ctrl+C and Del on a selection made with the keys, Ctrl+V once the copy filled the roll clipboard,
// and Ctrl+X on the pasted rolls.
TEST_F(DiceRollFilesTest, TheEditKeysActOnTheSelectionOfAFreshWindow) {
    const std::string six = Rolls({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    WriteFile(six);
    State.Dice.NextRollNumber = 7;
    State.Dice.RollSelectionAnchor = 7;
    frmDiceRollFiles& window = Open();
    window.activateWindow();
    window.picDiceRolls->setFocus();
    QApplication::processEvents();
    const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.picDiceRolls, pressed, modifiers);
    };
    key(Qt::Key_Up);
    key(Qt::Key_Up, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_EQ(window.lblNumRollsSelected->text(), "3");
    const std::filesystem::path clipboard = Folder.Path() / "copyfile.rll";
    const auto clipboardBytes = [&] {
        std::ifstream in(clipboard, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardBytes(), six.substr(3));
    key(Qt::Key_Delete);
    EXPECT_EQ(FileBytes(), six.substr(0, 3));
    EXPECT_EQ(window.lblTotalNumRolls->text(), "3");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(FileBytes(), six);
    EXPECT_EQ(window.lblNumRollsSelected->text(), "3");
    std::filesystem::remove(clipboard);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(FileBytes(), six.substr(0, 3));
    EXPECT_EQ(clipboardBytes(), six.substr(3));
    EXPECT_TRUE(Program.Recorder.MessageBoxes.empty());
}

// The rewind question, asked by Esc on the table or when playback reaches the end of the file, shows
// its outcome in the window at once, not only after the next roll.
// Return and the keypad's Enter on a focused button press it, as Space does.
TEST_F(DiceRollFilesTest, EnterAndSpaceOnAFocusedButtonPressIt) {
    WriteFile("");
    frmDiceRollFiles& window = Open();
    window.activateWindow();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        window.cmdRollNumbers[8]->setFocus();  // 2-3
        QTest::keyClick(window.cmdRollNumbers[8], key);
    }
    EXPECT_EQ(FileBytes(), Rolls({{2, 3}, {2, 3}, {2, 3}}));
    window.cmdRandomNum->setFocus();
    QTest::keyClick(window.cmdRandomNum, Qt::Key_Return);
    EXPECT_EQ(window.lblTotalNumRolls->text(), "4");
}

TEST_F(DiceRollFilesTest, TheRewindQuestionRefreshesTheRecorderAndRollNumbers) {
    struct Case {
        const char* Name;
        int Option;      // the recorder option the player chose: 1 Record, 2 Playback
        bool PlayToEnd;  // the question comes from the end of the file, else from Esc on the table
        int Answer;      // 1 Yes, 2 No
        int ShownOption;
        const char* ShownNext;
        const char* ShownLast;
    };
    const Case cases[] = {
        {"Esc in playback, Yes", 2, false, 1, 2, "1", "0"},
        {"Esc in recording, No", 1, false, 2, 0, "3", "0"},
        {"end of playback, No", 2, true, 2, 0, "4", "3"},
        {"end of playback, Yes", 2, true, 1, 2, "1", "3"},
    };
    WriteFile(Rolls({{1, 2}, {3, 4}, {5, 6}}));
    frmDiceRollFiles& window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        window.txtNextRollNum->setText("3");
        QTest::keyClick(window.txtNextRollNum, Qt::Key_Return);
        window.optRecorderStatus[static_cast<size_t>(c.Option)]->click();
        ASSERT_TRUE(window.optRecorderStatus[static_cast<size_t>(c.Option)]->isChecked());
        const size_t asked = Program.Recorder.MessageBoxes.size();
        Program.Recorder.Answer(c.Answer);
        if (c.PlayToEnd) {
            RollDice(Program.Game);  // roll 3, the last one
            RollDice(Program.Game);  // the end of the file
        } else {
            ASSERT_TRUE(testing::PressKeyIn(Program.Table, Qt::Key_Escape));
        }
        ASSERT_EQ(Program.Recorder.MessageBoxes.size(), asked + 1);
        EXPECT_EQ(Program.Recorder.MessageBoxes.back().Title, "Dice Roll File");
        EXPECT_TRUE(window.optRecorderStatus[static_cast<size_t>(c.ShownOption)]->isChecked());
        EXPECT_EQ(window.txtNextRollNum->text(), c.ShownNext);
        EXPECT_EQ(window.lblLastRollNum->text(), c.ShownLast);
        State.Dice.LastRollNumber = 0;
    }
}

// Both text boxes select their text when they get the focus, by the Tab key or by a click, so what
// is typed replaces it; they take digits only.
TEST_F(DiceRollFilesTest, TextBoxesSelectOnFocusAndTakeDigitsOnly) {
    WriteFile(Rolls({{1, 2}, {3, 4}, {5, 6}, {6, 6}}));
    frmDiceRollFiles& window = Open();
    ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_Shift));
    for (QLineEdit* box : {window.txtNextRollNum, window.txtFontSize}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
            window.picDiceRolls->setFocus(Qt::TabFocusReason);
            if (reason == Qt::MouseFocusReason)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
            else
                box->setFocus(reason);
            QApplication::processEvents();
            ASSERT_TRUE(box->hasFocus());
            EXPECT_EQ(box->selectedText(), box->text());
        }
        const QString before = box->text();
        QTest::keyClicks(box, "a-.b");
        EXPECT_EQ(box->text(), before);
        QTest::keyClicks(box, "4");
        EXPECT_EQ(box->text(), "4");
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(State.Dice.NextRollNumber, 4);
    EXPECT_EQ(State.WindowSettings.RollPrintFontSize, 4);
}

// A roll number typed into the next-roll box but not entered is dropped when the box loses the
// focus: the box shows the real next roll again.
TEST_F(DiceRollFilesTest, NextRollBoxShowsTheNextRollAgainWhenLeftWithoutEnter) {
    WriteFile(Rolls({{1, 2}, {3, 4}, {5, 6}}));
    frmDiceRollFiles& window = Open();
    ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_Shift));
    window.txtNextRollNum->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window.txtNextRollNum, "3");
    EXPECT_EQ(window.txtNextRollNum->text(), "3");
    ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_Tab));
    EXPECT_FALSE(window.txtNextRollNum->hasFocus());
    EXPECT_EQ(window.txtNextRollNum->text(), "1");
    EXPECT_EQ(State.Dice.NextRollNumber, 1);
    EXPECT_EQ(window.lblNumRollsSelected->text(), "1");
}

// With no file open the next-roll box takes no typing, yet Tab and Shift+Tab still leave it.
TEST_F(DiceRollFilesTest, WithNoFileTheNextRollBoxStillLetsTabOn) {
    frmDiceRollFiles& window = Open();
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        window.txtNextRollNum->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_7));
        EXPECT_EQ(window.txtNextRollNum->text(), "0");
        ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_Tab, modifiers));
        EXPECT_FALSE(window.txtNextRollNum->hasFocus()) << modifiers.toInt();
    }
}

// A printout the printer cannot take tells the player and leaves its error as the last error text.
TEST_F(DiceRollFilesTest, AFailedPrintoutRecordsTheLastError) {
    WriteFile(Rolls({{1, 2}, {3, 4}}));
    frmDiceRollFiles& window = Open();
    Program.Recorder.PrinterFails = true;
    Program.Recorder.Answer(1);  // Yes: ready to print
    window.cmdPrint->click();
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].Title, "Error");
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].Text, "An error has occurred which prevents printing.");
    EXPECT_EQ(Program.Game.Session.Errors.LastErrorText,
              "Path/File access error (printer), Error #75\r occurred, at: Dice Roll File Print");
}

// With roll numbers and without dice, the "- " before the total belongs to the total: it prints in
// the total's colour (light red when highlighted), the roll number alone in grey.
TEST_F(DiceRollFilesTest, TheSeparatorBeforeABareTotalPrintsInTheTotalsColour) {
    WriteFile(Rolls({{3, 4}, {6, 6}}));
    frmDiceRollFiles& window = Open();
    State.WindowSettings.IncludeDieNumbers = 0;
    State.WindowSettings.HighlightCombo[6][6] = true;
    Program.Recorder.Answer(1);  // Yes: ready to print
    window.cmdPrint->click();
    std::vector<std::pair<std::string, int>> rolls;
    for (const testing::RecordingPorts::PrintedText& printed : Program.Recorder.Printed) {
        const bool header = printed.Text.empty() || printed.Text.starts_with("Rolvenna Dice Roll File:") ||
                            printed.Text.starts_with("Page ");
        if (!header)
            rolls.emplace_back(printed.Text, printed.Color);
    }
    EXPECT_EQ(rolls,
              (std::vector<std::pair<std::string, int>>{{"1 ", 8}, {"- 7", 0}, {"2 ", 8}, {"- 12", 12}}));
}

// A die of 7 exists only in a damaged file and has no place in the highlight table: the printout is
// refused with the printing error before anything is printed. A die of 0 prints as it is stored.
TEST_F(DiceRollFilesTest, ADieOfSevenRefusesThePrintoutAndADieOfZeroPrints) {
    WriteFile(Rolls({{1, 1}, {0, 5}}));
    frmDiceRollFiles& window = Open();
    Program.Recorder.Answer(1);  // Yes: ready to print
    window.cmdPrint->click();
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 1u);
    ASSERT_FALSE(Program.Recorder.Printed.empty());
    EXPECT_EQ(Program.Recorder.Printed.back().Text, "(0-5) 5");

    Program.Recorder.MessageBoxes.clear();
    Program.Recorder.Printed.clear();
    WriteFile(Rolls({{1, 1}, {2, 2}, {7, 3}, {4, 4}}));
    Program.Recorder.Answer(1);  // Yes: ready to print
    window.cmdPrint->click();
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].Title, "Error");
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].HelpId, 210);
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].Text, "An error has occurred which prevents printing.");
    EXPECT_EQ(Program.Game.Session.Errors.LastErrorText,
              "Subscript out of range (roll 3), Error #9\r occurred, at: Dice Roll File Print");
    EXPECT_TRUE(Program.Recorder.Printed.empty());
    EXPECT_EQ(Program.Recorder.Documents.size(), 1u);  // the first printout's only
}

// The window's look: a sunken bevel around the list, a raised border along the inner edges below the
// menu bar, and blue frame titles over black captions.
TEST_F(DiceRollFilesTest, ListBevelWindowBorderAndBlueFrameTitles) {
    frmDiceRollFiles& window = Open();
    const QImage picture = window.grab().toImage();
    const QColor white(255, 255, 255), darkGrey(128, 128, 128);
    const auto at = [&picture](QPoint point) { return picture.pixelColor(point); };
    const int top = window.menuBar->geometry().bottom() + 1;
    const int middleY = (top + window.height()) / 2;
    EXPECT_EQ(at({0, middleY}), white);
    EXPECT_EQ(at({window.width() / 2, top}), white);
    EXPECT_EQ(at({window.width() - 1, middleY}), darkGrey);
    EXPECT_EQ(at({window.width() / 2, window.height() - 1}), darkGrey);
    const QRect list(window.picDiceRolls->mapTo(&window, QPoint(0, 0)), window.picDiceRolls->size());
    for (int ring = 1; ring <= 2; ++ring) {
        EXPECT_EQ(at({list.left() - ring, list.center().y()}), darkGrey);
        EXPECT_EQ(at({list.center().x(), list.top() - ring}), darkGrey);
        EXPECT_EQ(at({list.right() + ring, list.center().y()}), white);
        EXPECT_EQ(at({list.center().x(), list.bottom() + ring}), white);
    }
    const auto bluePixels = [](QWidget* widget, int rows) {
        const QImage image = widget->grab().toImage();
        int count = 0;
        for (int y = 0; y < std::min(rows, image.height()); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                count += color.blue() > 150 && color.red() < 100 && color.green() < 100 ? 1 : 0;
            }
        return count;
    };
    const QList<QGroupBox*> frames = window.findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 4);
    for (QGroupBox* frame : frames) {
        SCOPED_TRACE(frame->title().toStdString());
        EXPECT_GT(bluePixels(frame, frame->fontMetrics().height()), 20);
    }
    for (QWidget* caption : std::initializer_list<QWidget*>{
             window.optRecorderStatus[0], window.optInsertRolls[1], window.chkIncludeRollNumbers})
        EXPECT_EQ(bluePixels(caption, caption->height()), 0);
    // The counters and the two text boxes show their numbers in blue.
    for (QWidget* figure :
         std::initializer_list<QWidget*>{window.lblTotalNumRolls, window.lblNumRollsSelected,
                                         window.lblLastRollNum, window.txtNextRollNum, window.txtFontSize})
        EXPECT_GT(bluePixels(figure, figure->height()), 5) << figure->objectName().toStdString();
}

TEST_F(DiceRollFilesTest, TheWindowCannotBeMinimisedOrMaximised) {
    EXPECT_EQ(testing::LeavesItsNormalState(Open()), "");
}

TEST_F(DiceRollFilesTest, ExportRefusedWithoutDiceOrNumbersCalled) {
    WriteFile(Rolls({{3, 4}}));
    frmDiceRollFiles& window = Open();
    State.WindowSettings.IncludeDieNumbers = 0;
    State.WindowSettings.IncludeNumbersCalled = 0;
    Trigger(window.mnuEdit, window.mnuSelectAll);
    Trigger(window.mnuEdit, window.mnuCopyToTextFile);
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Title, "Copy Dice Rolls To Text File");
    EXPECT_TRUE(Program.Recorder.FilePickers.empty());
    // The printout refuses alike; both boxes' help is the window's own page.
    window.cmdPrint->click();
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[1].Title, "Print Dice Rolls");
    for (const MessageBoxRequest& box : Program.Recorder.MessageBoxes)
        EXPECT_EQ(box.HelpId, DiceRollFilesHelpId) << box.Title;
    State.WindowSettings.IncludeNumbersCalled = 1;
    Trigger(window.mnuEdit, window.mnuCopyToTextFile);
    ASSERT_EQ(Program.Recorder.FilePickers.size(), 1u);
    EXPECT_EQ(Program.Recorder.FilePickers[0], "Copy Dice Rolls To Text File|*.txt");
}

// The selected rolls go to the text file chosen in the picker, in the lines the output options ask for.
TEST_F(DiceRollFilesTest, ExportWritesTheSelectedRollsToTheChosenTextFile) {
    WriteFile(Rolls({{3, 4}, {6, 6}}));
    frmDiceRollFiles& window = Open();
    State.WindowSettings.IncludeRollNumbers = 1;
    State.WindowSettings.IncludeDieNumbers = 1;
    State.WindowSettings.IncludeNumbersCalled = 1;
    Trigger(window.mnuEdit, window.mnuSelectAll);
    const std::filesystem::path text = Folder.Path() / "rolls.txt";
    // The player picks the file; the picker performs the operation registered under its caption.
    Program.Recorder.OnFilePicker = [&](std::string_view caption) {
        const FilePickerActions::Action* action = Program.App.Qt.Dialogs.PickerActions().Find(caption);
        return action != nullptr && (*action)(text) == FileStatus::Read;
    };
    Trigger(window.mnuEdit, window.mnuCopyToTextFile);
    ASSERT_EQ(Program.Recorder.FilePickers.size(), 1u);
    std::ifstream in(text, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "1 (3-4) 7\r\n2 (6-6) 12\r\n");
}

// Each command that asks for a file shows the busy pointer until the picker is up, and the normal
// pointer once it is gone.
TEST_F(DiceRollFilesTest, TheFileCommandsShowTheBusyPointerUntilThePickerIsUp) {
    WriteFile(Rolls({{3, 4}, {6, 6}}));
    frmDiceRollFiles& window = Open();
    Trigger(window.mnuEdit, window.mnuSelectAll);
    std::vector<std::string> busy;
    Program.Recorder.OnFilePicker = [&](std::string_view caption) {
        const QCursor* cursor = QApplication::overrideCursor();
        if (cursor != nullptr && cursor->shape() == Qt::WaitCursor)
            busy.emplace_back(caption);
        return false;
    };
    Trigger(window.mnuFile, window.mnuNewOpen);
    Trigger(window.mnuEdit, window.mnuCopyToRollFile);
    Trigger(window.mnuEdit, window.mnuCopyToTextFile);
    Trigger(window.mnuEdit, window.mnuPasteFromRollFile);
    Trigger(window.mnuEdit, window.mnuPasteFromTextFile);
    EXPECT_EQ(busy, (std::vector<std::string>{"Open Dice Roll File  or  Enter Name For A New File",
                                              "Copy To Dice Roll File", "Copy Dice Rolls To Text File",
                                              "Paste From Dice Roll File", "Paste From Ascii/Text File"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A new dice roll file that cannot be created is the picker's file error; the picker stays open and
// no file becomes the dice roll file.
TEST_F(DiceRollFilesTest, ANewFileThatCannotBeCreatedIsThePickersFileError) {
    frmDiceRollFiles& window = Open();
    PickerOutcome outcome = PickerOutcome::Done;
    Program.Recorder.OnFilePicker = [&](std::string_view caption) {
        outcome = PerformFilePickerOperation(Program.Game, Program.App.Qt.Dialogs.PickerActions(), caption,
                                             "/proc/newrolls.rol");
        return outcome == PickerOutcome::Done;
    };
    Trigger(window.mnuFile, window.mnuNewOpen);
    EXPECT_EQ(outcome, PickerOutcome::StayOpen);
    ASSERT_EQ(Program.Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Text,
              "File name error, file not found, or device error. \r\rCheck path and file name.\r\r");
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Title, "Error");
    EXPECT_EQ(Program.Recorder.MessageBoxes[0].Flags, 513);
    EXPECT_NE(Program.Game.Session.Errors.LastErrorText.find("Form File Command OK"), std::string::npos);
    EXPECT_EQ(State.Dice.DiceRollFilePath, "");
    EXPECT_EQ(window.windowTitle(), "Dice Roll Files");
}

// Rolls recorded in a Hyper-Drive run reach the disk when the player closes the window between the
// run's rolls, before anything has shown them.
TEST(DiceRollFilesWindow, ClosingItDuringARunWritesTheRecordedRollsToTheFile) {
    testing::TempFolder folder{"dice-roll-files-run"};
    testing::RecordedProgram program{GamePaths{.ProgramFolder = folder.Path(), .DataFolder = folder.Path()},
                                     {},
                                     testing::RecordedTime::Recorded};
    GameState& state = program.State;
    program.Table.show();
    const std::filesystem::path path = folder.Path() / "rolls.rol";
    ASSERT_EQ(OpenDiceRollFile(program.Game, path.string()), FileStatus::Read);
    program.Table.findChild<QAction*>("mnuDiceRollFiles")->trigger();
    auto* window = qobject_cast<frmDiceRollFiles*>(program.Table.Windows().Find(SavedWindow::DiceRollFiles));
    ASSERT_NE(window, nullptr);
    window->optRecorderStatus[1]->click();
    state.Settings.NoticeFlags = 0;
    program.Recorder.OnClockRead = [&] { program.Recorder.NowMilliseconds += 5; };
    int64_t recorded = 0;
    std::uintmax_t onDisk = 0;
    program.Recorder.OnEvents = [&] {
        if (window == nullptr || state.Dice.NextRollNumber < 100)
            return;
        recorded = state.Dice.NextRollNumber - 1;
        window->close();
        window = nullptr;
        onDisk = std::filesystem::file_size(path);
    };
    state.AutoPlay.AutoRollsLeft = 2000;
    state.AutoPlay.AutoRollCount = 0;
    CommandHyperDriveActive(program.Game);
    ASSERT_GE(recorded, 99);
    EXPECT_EQ(onDisk, static_cast<std::uintmax_t>(recorded));
}

TEST_F(DiceRollFilesTest, HighlightMenuAndOutputOptions) {
    frmDiceRollFiles& window = Open();
    window.mnuTotal[7]->trigger();
    window.mnuHighlightDie[3][4]->trigger();
    const auto& highlight = State.WindowSettings.HighlightCombo;
    int sevens = 0;
    for (int die1 = 1; die1 <= 6; ++die1)
        sevens += highlight[static_cast<size_t>(die1)][static_cast<size_t>(7 - die1)] ? 1 : 0;
    EXPECT_EQ(sevens, 5);
    EXPECT_FALSE(highlight[3][4]);
    emit window.mnuHighlight->aboutToShow();
    EXPECT_FALSE(window.mnuTotal[7]->isChecked());
    window.mnuClearAll->trigger();
    EXPECT_FALSE(highlight[6][1]);
    EXPECT_FALSE(window.mnuHighlightDie[6][1]->isChecked());
    window.chkIncludeRollNumbers->click();
    EXPECT_EQ(State.WindowSettings.IncludeRollNumbers, 0);
    window.txtFontSize->setText("42");
    QTest::keyClick(window.txtFontSize, Qt::Key_Return);
    EXPECT_EQ(State.WindowSettings.RollPrintFontSize, 20);
    EXPECT_EQ(window.txtFontSize->text(), "20");
}

// A damaged byte in the list shows a marker and is never used to look anything up.
TEST_F(DiceRollFilesTest, DamagedBytesAreListedWithAMarker) {
    std::string bytes = Rolls({{1, 1}});
    bytes += static_cast<char>(0xFC);  // dice 7 and 7
    // The check on opening looks at the first 100 rolls only.
    std::ofstream(Path, std::ios::binary)
        << std::string(100, static_cast<char>(EncodeDiceRoll({2, 2}))) << bytes;
    ASSERT_EQ(OpenDiceRollFile(Program.Game, Path), FileStatus::Read);
    for (auto& row : State.WindowSettings.HighlightCombo)
        row.fill(true);
    frmDiceRollFiles& window = Open();
    State.Dice.NextRollNumber = 102;
    window.ReapplySettings();
    EXPECT_FALSE(window.picDiceRolls->grab().isNull());
}

// The counters and the next-roll box hold the largest numbers a file gives them, all ten digits.
TEST_F(DiceRollFilesTest, TheMostRollsAFileHoldsShowWhole) {
    std::ofstream(Path, std::ios::binary).close();
    std::filesystem::resize_file(Path, static_cast<uintmax_t>(MaxDiceRolls));  // sparse: no disk used
    ASSERT_EQ(OpenDiceRollFile(Program.Game, Path), FileStatus::Read);
    State.Dice.NextRollNumber = MaxDiceRolls + 1;
    State.Dice.RollSelectionAnchor = 1;
    State.Dice.LastRollNumber = MaxDiceRolls;
    frmDiceRollFiles& window = Open();
    window.UpdateAfterRolls();
    EXPECT_EQ(window.lblTotalNumRolls->text(), "2147483646");
    EXPECT_EQ(window.lblNumRollsSelected->text(), "2147483646");
    EXPECT_EQ(window.txtNextRollNum->text(), "2147483647");
    for (QLabel* figure : {window.lblTotalNumRolls, window.lblNumRollsSelected, window.lblLastRollNum}) {
        EXPECT_LE(figure->fontMetrics().horizontalAdvance(figure->text()), figure->contentsRect().width())
            << figure->objectName().toStdString();
        EXPECT_LE(figure->geometry().right(), figure->parentWidget()->contentsRect().right());
    }
    QLineEdit* box = window.txtNextRollNum;
    // A line edit keeps a frame and a margin of a few pixels on each side of its text.
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 8, box->width());
    EXPECT_LE(box->geometry().right(), box->parentWidget()->contentsRect().right());
    testing::SaveScreenshot(window, "dice-roll-files-most-rolls");
}

// At its design size, below its menu bar, the list is 393 pixels high: 28 rows of 14 and a page of 27.
TEST_F(DiceRollFilesTest, AtItsDesignSizeTheListShowsTwentyEightRows) {
    frmDiceRollFiles& window = Open();
    EXPECT_EQ(window.picDiceRolls->height(), 393);
    EXPECT_EQ(window.PageSize(), 27);
    EXPECT_EQ(window.VScroll1->pageStep(), 27);
    EXPECT_EQ(window.width(), 640);
}

// The window opens with the cursor's row in the middle of its list, at the size it opens with: the
// design size, or the size the player left it at.
TEST_F(DiceRollFilesTest, TheWindowOpensWithTheCursorInTheMiddleOfTheList) {
    WriteFile(std::string(200, static_cast<char>(EncodeDiceRoll({3, 4}))));
    for (const float savedHeight : {0.0f, 9000.0f}) {
        SCOPED_TRACE(savedHeight);
        State.Windows.DiceRollFilesWindow.Height = savedHeight;
        State.Dice.NextRollNumber = 100;
        State.Dice.RollSelectionAnchor = 100;
        frmDiceRollFiles& window = Open();
        const int32_t page = window.PageSize();
        ASSERT_GT(page, 20);
        EXPECT_EQ(window.FirstVisibleRoll(), 100 - page / 2);
        window.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// While the recorder runs, each roll brings the cursor back to the middle of the list; coming back to
// the window after scrolling away leaves the list where the player put it.
TEST_F(DiceRollFilesTest, ComingBackToTheWindowKeepsThePlaceWhileRecording) {
    WriteFile(std::string(200, static_cast<char>(EncodeDiceRoll({3, 4}))));
    State.Dice.NextRollNumber = 201;
    State.Dice.RollSelectionAnchor = 201;
    frmDiceRollFiles& window = Open();
    window.optRecorderStatus[1]->click();
    ASSERT_EQ(State.Dice.RecorderMode, RecorderModeValue::Record);
    ASSERT_TRUE(testing::PressKeyIn(Program.Table, Qt::Key_F2));
    ASSERT_EQ(State.Dice.NextRollNumber, 202);
    // The refresh after the roll follows the cursor.
    EXPECT_TRUE(testing::WaitUntil([&] { return window.FirstVisibleRoll() == 202 - window.PageSize() / 2; }));
    for (int press = 0; press < 3; ++press)
        window.VScroll1->triggerAction(QAbstractSlider::SliderPageStepSub);
    const int32_t scrolled = window.FirstVisibleRoll();
    ASSERT_LT(scrolled, 202 - window.PageSize() / 2);
    ASSERT_TRUE(testing::PressKeyIn(window, Qt::Key_Shift));
    EXPECT_EQ(window.FirstVisibleRoll(), scrolled);
    // A click on a row picks the roll shown there.
    QTest::mouseClick(window.picDiceRolls, Qt::LeftButton, {}, QPoint(20, 14 * 2 + 3));
    EXPECT_EQ(State.Dice.NextRollNumber, scrolled + 2);
    EXPECT_EQ(window.FirstVisibleRoll(), scrolled);
}

TEST_F(DiceRollFilesTest, TenMillionRollsListAndScrollAtOnce) {
    {
        std::ofstream out(Path, std::ios::binary);
        const std::string block(1'000'000, static_cast<char>(EncodeDiceRoll({3, 4})));
        for (int i = 0; i < 10; ++i)
            out << block;
    }
    ASSERT_EQ(OpenDiceRollFile(Program.Game, Path), FileStatus::Read);
    frmDiceRollFiles& window = Open();
    EXPECT_EQ(window.lblTotalNumRolls->text(), "10000000");
    window.VScroll1->setSliderDown(true);
    window.VScroll1->setSliderPosition(15000);
    window.VScroll1->setSliderDown(false);
    EXPECT_EQ(window.FirstVisibleRoll(), 5'000'000);
    window.VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window.FirstVisibleRoll(), 5'000'001);
    window.VScroll1->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(window.FirstVisibleRoll(), 5'000'001 - window.PageSize());
    window.txtNextRollNum->setText("99999999");
    QTest::keyClick(window.txtNextRollNum, Qt::Key_Return);
    EXPECT_EQ(State.Dice.NextRollNumber, 10'000'001);
    EXPECT_EQ(window.VScroll1->value(), 30000);
    testing::SaveScreenshot(window, "dice-roll-files-long");
}

}  // namespace
}  // namespace rv

namespace rv {
namespace {

// The printout through the program's own printer port: with no printer it becomes a PDF, read back.
struct DiceRollPrintoutTest : ::testing::Test {
    testing::PdfPrintingProgram Assembled{"dice-roll-printout", {}, testing::ProgramFiles::InTheTestFolder};
    testing::RecordingPorts& Recorder = Assembled.Program.Recorder;
    QtPrinter& Printer = Assembled.Printer;
    const testing::TempFolder& Folder = Assembled.Folder;
    Program& App = Assembled.Program.App;
    GameState& State = App.Game.State;
};

TEST_F(DiceRollPrintoutTest, SelectedRollsPrintInColumnsRenumbered) {
    const std::string path = (Folder.Path() / "print.rol").string();
    std::string bytes;
    for (int i = 0; i < 40; ++i)
        bytes += static_cast<char>(EncodeDiceRoll({i % 6 + 1, (i / 6) % 6 + 1}));
    std::ofstream(path, std::ios::binary) << bytes;
    ASSERT_EQ(OpenDiceRollFile(App.Game, path), FileStatus::Read);
    App.Table.Windows().Show(SavedWindow::DiceRollFiles);
    auto* window = qobject_cast<frmDiceRollFiles*>(App.Table.Windows().Find(SavedWindow::DiceRollFiles));
    ASSERT_NE(window, nullptr);
    State.Dice.RollSelectionAnchor = 5;
    State.Dice.NextRollNumber = 7;
    window->chkIncludeSelectedRollsOnly->click();
    Recorder.Answer(1);  // Yes: renumber from 1
    Recorder.Answer(1);  // Yes: ready to print
    window->cmdPrint->click();
    ASSERT_EQ(Recorder.MessageBoxes.size(), 3u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Title, "Print Dice Rolls");
    EXPECT_EQ(Recorder.MessageBoxes[1].Text,
              "Number of rolls to be printed:  3\r\rBased on the options you've "
              "selected,\rthis should result in 1 page.\r\rAre you ready to begin "
              "printing?");
    const std::string pdf = Printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Recorder.MessageBoxes[2].Text,
              "There is no printer, so the printout was saved as a PDF file:\r\r" + pdf);
    const std::string text = testing::PdfText(pdf, "dice-rolls.pdf");
    EXPECT_NE(text.find("Rolvenna Dice Roll File:"), std::string::npos) << text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find("1 (5-1) 6"), std::string::npos) << text;
    EXPECT_NE(text.find("3 (1-2) 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("(4-1)"), std::string::npos) << text;
}

// A disk that fills while the PDF is written: the printing error is told, and no empty or cut-off file is
// left.
TEST_F(DiceRollPrintoutTest, APrintoutThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    const std::string path = (Folder.Path() / "print.rol").string();
    std::ofstream(path, std::ios::binary) << std::string(40, static_cast<char>(EncodeDiceRoll({3, 4})));
    ASSERT_EQ(OpenDiceRollFile(App.Game, path), FileStatus::Read);
    App.Table.Windows().Show(SavedWindow::DiceRollFiles);
    auto* window = qobject_cast<frmDiceRollFiles*>(App.Table.Windows().Find(SavedWindow::DiceRollFiles));
    ASSERT_NE(window, nullptr);
    Recorder.Answer(1);  // Yes: ready to print
    {
        testing::FileSizeLimit limit(300);
        window->cmdPrint->click();
    }
    ASSERT_EQ(Recorder.MessageBoxes.size(), 2u);
    EXPECT_EQ(Recorder.MessageBoxes[1].Title, "Error");
    EXPECT_EQ(Recorder.MessageBoxes[1].Text, "An error has occurred which prevents printing.");
    EXPECT_NE(App.Game.Session.Errors.LastErrorText.find(" occurred, at: Dice Roll File Print"),
              std::string::npos)
        << App.Game.Session.Errors.LastErrorText;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
}

TEST_F(DiceRollPrintoutTest, NothingToPrintIsRefused) {
    App.Table.Windows().Show(SavedWindow::DiceRollFiles);
    auto* window = qobject_cast<frmDiceRollFiles*>(App.Table.Windows().Find(SavedWindow::DiceRollFiles));
    window->cmdPrint->click();
    ASSERT_EQ(Recorder.MessageBoxes.size(), 1u);
    EXPECT_EQ(Recorder.MessageBoxes[0].Text, "There are no dice rolls to print.");
}

}  // namespace
}  // namespace rv
