#include "autobet/ui/frmHotKeys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "autobet/auto_bet_file.h"
#include "autobet/autobet_test_support.h"
#include "autobet/interpreter_test_support.h"
#include "common/cp1252.h"
#include "common/record_file.h"
#include "common/trim_blanks.h"
#include "common/ui/frmAbout.h"
#include "game/hot_key_table.h"
#include "platform/qt/qt_printer.h"
#include "support/temp_folder.h"
#include "support/ui/drop_down_check.h"
#include "support/ui/pdf_printing_game.h"
#include "support/ui/pdf_text.h"
#include "support/ui/recorded_program.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"
#include "table/ui/frmCrapTable.h"

namespace rv {
namespace {

// The program as main builds it; the window is opened modally from the table's Game menu.
struct HotKeysWindowTest : ::testing::Test {
    testing::TempFolder Folder{"hot-keys"};
    testing::RecordedProgram Program{GamePaths{.ProgramFolder = Folder.Path(), .DataFolder = Folder.Path()}};
    std::vector<HotKeyBinding>& Table = Program.Game.Session.HotKeys.HotKeyTable;

    void SetUp() override { Program.Table.show(); }
    // Runs the steps in the open window, closes it, and returns once the table has it back.
    void InWindow(std::function<void(frmHotKeys&)> steps) {
        testing::WhenModalOpens<frmHotKeys>([steps](frmHotKeys& window) {
            window.activateWindow();
            QApplication::setActiveWindow(&window);
            steps(window);
            window.close();
        });
        QAction* entry = Program.Table.findChild<QAction*>("mnuHotKeys");
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    }
    // A script that puts $3 on chip stack 5.
    static void WriteScriptAddingThreeToStackFive(const std::string& path) {
        testing::WriteBytes(path, AutoBetFileBytes({{.Kind = LineKind::Action,
                                                     .Verb = testing::AddDollars,
                                                     .Amount = 3_m,
                                                     .Target = testing::ChipStackTarget,
                                                     .TargetNumber = 5}},
                                                   false));
    }
    static QPoint Row(int visiblePosition) { return {120, visiblePosition * frmHotKeys::RowHeight + 5}; }
    static void Add(frmHotKeys& window, int key, const std::string& path, const std::string& description,
                    int atPosition) {
        window.cmbKey->setCurrentIndex(key);
        window.txtAutoBetFile->setText(QString::fromStdString(path));
        window.txtDescription->setText(QString::fromStdString(description));
        window.cmdAddHotKey->click();
        ASSERT_TRUE(window.InsertPending());
        QTest::mouseClick(window.picHotKeys, Qt::LeftButton, {}, Row(atPosition));
        ASSERT_FALSE(window.InsertPending());
    }
    static void Mouse(QWidget* list, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, at, list->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(list, &event);
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const HotKeyBinding& binding : Table)
            keys.push_back(binding.Key);
        return keys;
    }
};

// The key list opens below its box; a second click on the box closes it, and the binding added next
// takes the key the box showed.
TEST_F(HotKeysWindowTest, ASecondClickOnTheKeyBoxClosesItsListAndTheKeyStays) {
    InWindow([](frmHotKeys& window) {
        EXPECT_EQ(testing::SecondClickClosesTheList(*window.cmbKey), "");
        EXPECT_EQ(window.cmbKey->currentText(), " Ctrl 0");
        window.txtAutoBetFile->setText("a.bet");
        window.cmdAddHotKey->click();
        QTest::mouseClick(window.picHotKeys, Qt::LeftButton, {}, Row(0));
    });
    EXPECT_EQ(Keys(), std::vector<std::string>{"0"});
}

// Return on the focused Add button presses it, as Space does; Return in the file box presses nothing.
TEST_F(HotKeysWindowTest, EnterOnAFocusedButtonPressesIt) {
    InWindow([](frmHotKeys& window) {
        window.txtAutoBetFile->setText("a.bet");
        window.txtAutoBetFile->setFocus();
        QTest::keyClick(window.txtAutoBetFile, Qt::Key_Return);
        EXPECT_FALSE(window.InsertPending());
        window.cmdAddHotKey->setFocus();
        QTest::keyClick(window.cmdAddHotKey, Qt::Key_Return);
        EXPECT_TRUE(window.InsertPending());
    });
}

TEST_F(HotKeysWindowTest, BindingsAddedMovedAndDeletedReachTheFileAndRunWithTheirKey) {
    // The script in a folder whose name has capitals.
    std::filesystem::create_directories(Folder / "Scripts");
    const std::string script = (Folder / "Scripts" / "Mark Five.bet").string();
    WriteScriptAddingThreeToStackFive(script);

    InWindow([&](frmHotKeys& window) {
        EXPECT_EQ(window.windowTitle(), "Hot-Keys");
        EXPECT_EQ(window.cmbKey->count(), 36);
        EXPECT_EQ(window.cmbKey->itemText(10), " Ctrl A");
        window.cmdAddHotKey->click();  // no file named yet
        EXPECT_EQ(Program.Recorder.MessageBoxes.back().Text,
                  "Please enter an Auto-Bet filename to define this Hot-Key.");
        EXPECT_FALSE(window.InsertPending());

        Add(window, 5, script, "Mark five", 0);
        Add(window, 10, "/bets/Other.bet", "other", 0);  // above the first
        Add(window, 11, "/bets/Third.bet", "third", 7);  // below the last: appended
        EXPECT_EQ(Keys(), (std::vector<std::string>{"A", "5", "B"}));
        EXPECT_EQ(window.txtDescription->text(), "third");  // the boxes keep what was added

        // Row 1 dragged onto row 3 moves in front of it.
        QWidget* list = window.picHotKeys;
        QTest::mouseClick(list, Qt::LeftButton, {}, Row(0));
        Mouse(list, QEvent::MouseButtonPress, Row(0), Qt::LeftButton, Qt::LeftButton);
        Mouse(list, QEvent::MouseMove, Row(2), Qt::NoButton, Qt::LeftButton);
        EXPECT_TRUE(window.Dragging());
        Mouse(list, QEvent::MouseButtonRelease, Row(2), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Keys(), (std::vector<std::string>{"5", "A", "B"}));
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Ctrl A   /bets/Other.bet   other\r\n");
        testing::SaveScreenshot(window, "frmHotKeys");

        // Row 3 deleted; a double-click loads row 2 into the boxes.
        QTest::mouseClick(list, Qt::LeftButton, {}, Row(2));
        window.mnuDelete->trigger();
        EXPECT_EQ(Keys(), (std::vector<std::string>{"5", "A"}));
        QTest::mouseClick(list, Qt::LeftButton, {}, Row(0));
        Mouse(list, QEvent::MouseButtonDblClick, Row(0), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(window.cmbKey->currentText(), " Ctrl 5");
        EXPECT_EQ(window.txtAutoBetFile->text().toStdString(), script);

        // The Edit menu works on a text box's text while it has the focus.
        window.txtDescription->setFocus();
        window.txtDescription->selectAll();
        QApplication::clipboard()->setText("Five up");
        window.mnuPaste->trigger();
        EXPECT_EQ(window.txtDescription->text(), "Five up");
        EXPECT_EQ(Keys(), (std::vector<std::string>{"5", "A"}));
    });

    // Closing wrote the file as the list shows it, the path as it was typed.
    const std::vector<HotKeyBinding> saved =
        ParseHotKeyFile(ReadFileBytes(Folder / std::string(HotKeyFileName))).Bindings;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Key, "5");
    EXPECT_EQ(saved[0].AutoBetPath, script);
    EXPECT_EQ(saved[0].Description, "Mark five");
    EXPECT_EQ(saved[1].AutoBetPath, "/bets/Other.bet");

    QTest::keyClick(&Program.Table, Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(Program.State.Bets.BetAmount[105], 3_m);
}

// A path the hot-keys file would cut (more than 100 characters) or change (a character outside its
// code page) is refused at Add with the reason, before any binding is made: it would name no file after
// the next start. The description box holds what the file keeps of a description.
TEST_F(HotKeysWindowTest, APathTheFileCannotKeepIsRefusedAtAddAndSaysWhy) {
    const std::string longPath = "/bets/" + std::string(115, 'x') + ".bet";
    ASSERT_EQ(longPath.size(), 125u);
    struct Case {
        std::string Path;
        const char* Reason;
    };
    const Case cases[] = {
        {longPath, "has 125 characters"},
        {"/bets/Ставка.bet", "holds the character \"С\""},
    };
    InWindow([&](frmHotKeys& window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Reason);
            const size_t told = Program.Recorder.MessageBoxes.size();
            window.txtAutoBetFile->setText(QString::fromStdString(c.Path));
            window.cmdAddHotKey->click();
            EXPECT_FALSE(window.InsertPending());
            ASSERT_EQ(Program.Recorder.MessageBoxes.size(), told + 1);
            const auto& box = Program.Recorder.MessageBoxes.back();
            EXPECT_EQ(box.Title, "Hot-Key");
            EXPECT_NE(box.Text.find(c.Reason), std::string::npos) << box.Text;
            EXPECT_NE(box.Text.find(c.Path), std::string::npos) << box.Text;
            EXPECT_EQ(QApplication::focusWidget(), window.txtAutoBetFile);
            QTest::mouseClick(window.picHotKeys, Qt::LeftButton, {}, Row(0));
            EXPECT_TRUE(Table.empty());
        }

        // A path put into the file box while Add waits for its row (a drop) is looked at again when
        // the row is chosen.
        const size_t told = Program.Recorder.MessageBoxes.size();
        window.txtAutoBetFile->setText("/bets/a.bet");
        window.cmdAddHotKey->click();
        ASSERT_TRUE(window.InsertPending());
        window.txtAutoBetFile->setText(QString::fromStdString(longPath));
        QTest::mouseClick(window.picHotKeys, Qt::LeftButton, {}, Row(0));
        EXPECT_FALSE(window.InsertPending());
        EXPECT_EQ(Program.Recorder.MessageBoxes.size(), told + 1);
        EXPECT_TRUE(Table.empty());

        QTest::keyClicks(window.txtDescription, QString(300, 'd'));
        EXPECT_EQ(window.txtDescription->text(), QString(100, 'd'));
        window.txtDescription->setText("Press");
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "Ж");
        QApplication::sendEvent(window.txtDescription, &typed);
        QApplication::clipboard()->setText("Ставка");
        window.txtDescription->setFocus();
        QTest::keyClick(window.txtDescription, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(window.txtDescription->text(), "Press");
    });
    EXPECT_TRUE(ParseHotKeyFile(ReadFileBytes(Folder / std::string(HotKeyFileName))).Bindings.empty());
}

// A path of 100 characters of the file's code page (some of them two bytes to the program) and the
// longest description are written when the window closes, read back by the next start, and the key
// runs the script then.
TEST_F(HotKeysWindowTest, AHundredCharacterPathWorksAfterARestart) {
    const std::filesystem::path folder = Folder / "Bénéfices";
    std::filesystem::create_directories(folder);
    const int letters = 100 - static_cast<int>(Utf8ToCp1252(folder.string()).size()) - 6;
    ASSERT_GE(letters, 0);
    const std::string script =
        (folder / ("é" + std::string(static_cast<size_t>(letters), 'a') + ".bet")).string();
    ASSERT_EQ(Utf8ToCp1252(script).size(), 100u);
    WriteScriptAddingThreeToStackFive(script);
    const std::string description = "Crédit " + std::string(93, '+');
    InWindow([&](frmHotKeys& window) {
        Add(window, 5, script, description, 0);
        EXPECT_EQ(Program.Recorder.MessageBoxes.size(), 0u);
    });

    testing::RecordedProgram next{Program.Game.Paths};
    testing::WhenModalOpens<frmAbout>([](frmAbout& splash) { splash.accept(); });
    ASSERT_TRUE(next.App.Start());
    const std::vector<HotKeyBinding>& read = next.Game.Session.HotKeys.HotKeyTable;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(TrimBlanks(read[0].AutoBetPath), script);
    EXPECT_EQ(TrimBlanks(read[0].Description), description);
    QTest::keyClick(&next.Table, Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(next.State.Bets.BetAmount[105], 3_m);
    EXPECT_TRUE(next.Recorder.MessageBoxes.empty());
}

TEST_F(HotKeysWindowTest, KeysPageTheCursorAndSelectAllCopiesEveryBinding) {
    for (int i = 0; i < 30; ++i)
        Table.push_back({"7", "/bets/" + std::to_string(i) + ".bet", "", false});
    Program.Game.Session.HotKeys.HotKeyCursorRow = 31;  // the empty row is left for row 1
    InWindow([&](frmHotKeys& window) {
        window.picHotKeys->setFocus();
        EXPECT_EQ(window.List().CursorRow(), 1);
        QTest::keyClick(window.picHotKeys, Qt::Key_PageDown);
        QTest::keyClick(window.picHotKeys, Qt::Key_Down);
        EXPECT_EQ(window.List().CursorRow(), 22);
        EXPECT_EQ(window.List().TopRow(), 2);
        QTest::keyClick(window.picHotKeys, Qt::Key_Space);
        EXPECT_TRUE(window.List().IsSelected(22));
        window.mnuSelectAll->trigger();
        window.mnuCopy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 30);
        window.mnuHelp->trigger();
        // Escape in the list closes the window, which writes the file.
        window.picHotKeys->setFocus();
        QTest::keyClick(window.picHotKeys, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(ParseHotKeyFile(ReadFileBytes(Folder / std::string(HotKeyFileName))).Bindings.size(), 30u);
    EXPECT_EQ(Program.Recorder.HelpTopics.back(), 110);
    EXPECT_EQ(Program.Game.Session.HotKeys.HotKeyCursorRow, 22);
}

// A press that inserts a pending Add is the list's last press: moving on with the button down drags
// nothing, even while a row selected before is still selected, and the clipboard keeps its text.
TEST_F(HotKeysWindowTest, AClickThatInsertsAnAddDragsNoRowSelectedBefore) {
    for (int i = 1; i <= 12; ++i)
        Table.push_back({std::to_string(i % 10), "/bets/" + std::to_string(i) + ".bet", "", false});
    const std::vector<std::string> before = Keys();
    InWindow([&](frmHotKeys& window) {
        QWidget* list = window.picHotKeys;
        QTest::mouseClick(list, Qt::LeftButton, {}, Row(1));
        ASSERT_TRUE(window.List().IsSelected(2));
        QApplication::clipboard()->setText("kept");
        window.cmbKey->setCurrentIndex(10);
        window.txtAutoBetFile->setText("/bets/new.bet");
        window.cmdAddHotKey->click();
        ASSERT_TRUE(window.InsertPending());
        Mouse(list, QEvent::MouseButtonPress, Row(9), Qt::LeftButton, Qt::LeftButton);
        EXPECT_FALSE(window.InsertPending());
        Mouse(list, QEvent::MouseMove, Row(9) + QPoint(0, 2), Qt::NoButton, Qt::LeftButton);
        EXPECT_FALSE(window.Dragging());
        Mouse(list, QEvent::MouseButtonRelease, Row(9) + QPoint(0, 2), Qt::LeftButton, Qt::NoButton);
    });
    std::vector<std::string> expected = before;
    expected.insert(expected.begin() + 9, "A");
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

// The cursor frame inverts the row it lies on, so it shows on a light row and on a selected dark one.
TEST_F(HotKeysWindowTest, TheCursorFrameInvertsTheRowItLiesOn) {
    Table.push_back({"1", "/bets/one.bet", "", false});
    Table.push_back({"2", "/bets/two.bet", "", false});
    InWindow([&](frmHotKeys& window) {
        QWidget* list = window.picHotKeys;
        QTest::mouseClick(list, Qt::LeftButton, {}, Row(1));  // row 2 selected, the cursor on it
        list->setFocus();
        ASSERT_TRUE(list->hasFocus());
        struct Case {
            int Position;
            QColor Row;
        };
        for (const Case& c : {Case{1, QColor(0, 0, 128)}, Case{0, QColor(0, 255, 255)}}) {
            SCOPED_TRACE(c.Position);
            if (c.Position == 0)
                QTest::keyClick(list, Qt::Key_Up);
            const QImage picture = list->grab().toImage();
            const QColor inverse(255 - c.Row.red(), 255 - c.Row.green(), 255 - c.Row.blue());
            // The frame's top edge, a dotted line across the key column.
            const int y = c.Position * frmHotKeys::RowHeight;
            ASSERT_EQ(picture.pixelColor(30, y + 8), c.Row);
            int inverted = 0;
            int other = 0;
            for (int x = 2; x < 60; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel == inverse)
                    ++inverted;
                else if (pixel != c.Row)
                    ++other;
            }
            EXPECT_GT(inverted, 10);
            EXPECT_EQ(other, 0);
        }
    });
}

// A full list takes no further binding, by Add or by Paste, and says why; the file it writes is one
// that the next start reads back whole.
TEST_F(HotKeysWindowTest, AFullListRefusesMoreBindingsAndSaysSo) {
    Table.assign(MaxHotKeyBindings, {"7", "/bets/seven.bet", "", false});
    InWindow([&](frmHotKeys& window) {
        const size_t told = Program.Recorder.MessageBoxes.size();
        window.cmdAddHotKey->setFocus();
        window.txtAutoBetFile->setText("/bets/more.bet");
        window.cmdAddHotKey->click();
        QTest::mouseClick(window.picHotKeys, Qt::LeftButton, {}, Row(0));
        EXPECT_FALSE(window.InsertPending());
        QTest::mouseClick(window.picHotKeys, Qt::LeftButton, {}, Row(0));
        window.mnuCopy->trigger();
        window.mnuPaste->trigger();
        ASSERT_EQ(Program.Recorder.MessageBoxes.size(), told + 2);
        EXPECT_EQ(Program.Recorder.MessageBoxes.back().Text,
                  "The Hot-Keys list is full: it holds at most 32,767 Hot-Keys. Delete some before adding "
                  "more.");
        EXPECT_EQ(Program.Recorder.MessageBoxes.back().Title, "Hot-Key");
    });
    const HotKeyFileContents saved = ParseHotKeyFile(ReadFileBytes(Folder / std::string(HotKeyFileName)));
    EXPECT_FALSE(saved.Damaged);
    EXPECT_EQ(saved.Bindings.size(), static_cast<size_t>(MaxHotKeyBindings));
}

// A double-click in the file box opens the same picker as the file button, pointer busy, and the box
// takes the picked file's whole path; a picker closed without a file leaves the box as it was.
// A window manager may draw minimise and maximise boxes the window does not ask for: the modal window
// stays in view at its size, since the table waits on it.
TEST_F(HotKeysWindowTest, StaysInViewWhenAskedToMinimiseOrMaximise) {
    std::string leftNormal = "not opened";
    InWindow([&leftNormal](frmHotKeys& window) { leftNormal = testing::LeavesItsNormalState(window); });
    EXPECT_EQ(leftNormal, "");
}

TEST_F(HotKeysWindowTest, DoubleClickInTheFileBoxPicksTheFileAsTheButtonDoes) {
    bool chooses = true;
    bool busy = false;
    Program.Recorder.OnFilePicker = [&](std::string_view) {
        busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        if (!chooses)
            return false;
        Program.Game.Session.FilePicker.FilePickerFolder = Folder / "Scripts";
        Program.Game.Session.FilePicker.FilePickerFileName = "Odds Up";
        return true;
    };
    InWindow([&](frmHotKeys& window) {
        window.txtAutoBetFile->setText("old.bet");
        window.cmdAddHotKey->click();
        ASSERT_TRUE(window.InsertPending());
        QTest::mouseDClick(window.txtAutoBetFile, Qt::LeftButton);
        EXPECT_FALSE(window.InsertPending());  // the press in the box ended the pending Add
        EXPECT_TRUE(busy);
        EXPECT_EQ(window.txtAutoBetFile->text().toStdString(), (Folder / "Scripts" / "Odds Up.bet").string());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        chooses = false;
        window.txtAutoBetFile->setText("kept.bet");
        QTest::mouseDClick(window.txtAutoBetFile, Qt::LeftButton);
        window.cmdSelectAutoBetFile->click();
        EXPECT_EQ(window.txtAutoBetFile->text(), "kept.bet");
        QTest::mouseDClick(window.txtDescription, Qt::LeftButton);  // the description box opens nothing
    });
    const std::string picker = "Select Auto-Bet File for Hot-Key|*.bet";
    EXPECT_EQ(Program.Recorder.FilePickers, std::vector<std::string>(3, picker));
}

// The printout on the real printer port: without a printer it becomes a PDF that reads back.
TEST(HotKeysPrintoutPdf, PrintsTheBindingsIntoAPdf) {
    testing::PdfPrintingGame printing("hot-keys-pdf");
    testing::RecordingPorts& recorder = printing.Recorder;
    QtPrinter& printer = printing.Printer;
    Game& game = printing.Game;
    // The longest path the file keeps, of wide letters, and the longest description.
    const std::string path = "/Bets/" + std::string(90, 'M') + ".bet";
    const std::string description = "Press the six and eight " + std::string(76, 'W');
    game.Session.HotKeys.HotKeyTable = {{"5", "/Bets/Press Six.bet", "Press the six", false},
                                        {"6", path, description, false}};
    recorder.Answer(1);
    PrintHotKeys(game);
    const std::string pdf = printer.DocumentDestination();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = testing::PdfText(pdf, "hot_keys_printout.pdf");
    for (const char* expected : {"Rolvenna Hot-Keys", "Ctrl 5", "/Bets/Press Six.bet", "Press the six"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Every word lies within the page's margins: its right edge no further from the page's right edge
    // than the left margin, where the printout's lines begin.
    const testing::PdfWords words = testing::PdfWordBoxes(pdf);
    ASSERT_FALSE(words.Boxes.empty());
    double leftMargin = words.PageWidth;
    for (const testing::PdfWordBox& word : words.Boxes)
        leftMargin = std::min(leftMargin, word.Left);
    for (const testing::PdfWordBox& word : words.Boxes)
        EXPECT_LE(word.Right, words.PageWidth - leftMargin + 0.5) << word.Text;
    std::string printedText;
    for (const testing::PdfWordBox& word : words.Boxes)
        printedText += word.Text;
    EXPECT_NE(printedText.find(std::string(90, 'M')), std::string::npos) << printedText;
    EXPECT_NE(printedText.find(std::string(76, 'W')), std::string::npos) << printedText;
}

}  // namespace
}  // namespace rv
