/*
 * Drives the file picker window with keys, clicks and signals and checks which path reaches the
 * operation, where the focus goes and how the window is laid out. The fixture fills a temporary
 * folder and registers two actions that note their path in Chosen, one answering Read and the
 * other Refused. Tests of a whole run hand WhenModalOpens a handler before they call
 * ShowFilePicker, since that call returns only once the handler has got the picker closed; they
 * then check its answer and Chosen. Tests of layout, folders and focus keys build the window
 * themselves and need no modal run.
 */
#include "common/ui/frmFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <vector>

#include "commands/file_picker.h"
#include "game/game.h"
#include "support/temp_folder.h"
#include "support/ui/window_test_support.h"
#include "vocab/null_ports.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

// The members' order counts: Folder is taken from Temp and game from ports, so each source must be
// declared first. The constructor's body runs after all of them are ready.
struct FileWindowFixture : ::testing::Test {
    FileWindowFixture() {
        fs::create_directories(Folder / "Strategies");
        // The names try the "*.crp" pattern: "Notes.txt" must be left out, and "default.CRP" must
        // be listed although its extension is in capitals.
        for (const char* name : {"Alpha.crp", "beta.crp", "Notes.txt", "default.CRP"})
            std::ofstream(Folder / name) << "x";
        game.Session.FilePicker.FilePickerFolder = Folder;
        actions.Register("Save Game File As", [this](const fs::path& path) {
            Chosen = path;
            // Read counts as done: the picker closes and ShowFilePicker answers true. Refused,
            // below, leaves the picker open, so a handler that opens a file must close the window
            // itself.
            return FileStatus::Read;
        });
        actions.Register("Open Game File", [this](const fs::path& path) {
            Chosen = path;
            return FileStatus::Refused;
        });
    }
    testing::TempFolder Temp{"file-window"};
    const fs::path Folder = Temp.Path();
    NullPorts ports;
    Game game{ports.Ports(), GamePaths{}};
    FilePickerActions actions;
    fs::path Chosen;
};

TEST_F(FileWindowFixture, SaveAsTypesANameAndPerformsTheOperation) {
    bool listed = false;
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        QStringList files;
        for (int i = 0; i < picker.filFiles->count(); ++i)
            files << picker.filFiles->item(i)->text();
        listed = files == QStringList({"Alpha.crp", "beta.crp", "default.CRP"});
        EXPECT_GE(picker.drvDrive->count(), 1);
        EXPECT_EQ(picker.HelpId(), 105);
        picker.txtFileName->setText("Game1");
        testing::SaveScreenshot(picker, "frmFile_save_game_as");
        picker.cmdOK->click();
    });
    EXPECT_TRUE(ShowFilePicker(game, actions, "Save Game File As", "*.crp", nullptr));
    EXPECT_TRUE(listed);
    // The extension comes from the pattern: "Game1" reaches the operation as "Game1.crp", while
    // the session keeps the name as it was typed.
    EXPECT_EQ(Chosen, Folder / "Game1.crp");
    EXPECT_EQ(game.Session.FilePicker.FilePickerFileName, "Game1");
    EXPECT_EQ(game.Session.FilePicker.FilePickerFolder, Folder);
    EXPECT_GT(game.State.FilePicker.FilePickerWidth, 0);
}

// A whole path pasted into the name box, longer than the box is wide: the operation gets it whole.
TEST_F(FileWindowFixture, ALongPastedPathIsTakenWhole) {
    std::string name;
    // Each round adds 7 bytes in UTF-8, two for each accented letter and one for the dash, so the
    // loop stops after 35 rounds at 245. With ".crp" the name has 249 bytes, under the usual limit
    // of 255 for one name, and the folder takes the path over 250.
    while (name.size() < 240)
        name += "ĝëñ-";
    const fs::path longPath = Folder / (name + ".crp");
    ASSERT_GT(longPath.string().size(), 250u);
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        picker.txtFileName->clear();
        // Text put in with insert() goes in at the cursor and is held to the box's length limit
        // and validator, as a paste is; setText() would pass by a validator.
        picker.txtFileName->insert(QString::fromStdString(longPath.string()));
        picker.cmdOK->click();
    });
    EXPECT_TRUE(ShowFilePicker(game, actions, "Save Game File As", "*.crp", nullptr));
    // The name already ends in ".crp", so no second extension may be added.
    EXPECT_EQ(Chosen, longPath);
}

TEST_F(FileWindowFixture, ARefusedOpenKeepsThePickerOpenAndCloseAnswersNotDone) {
    bool stayedOpen = false;
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        // Row 1 is "beta.crp", after "Alpha.crp". The signal runs its slots before emit returns,
        // so the refusal has already happened when visibility is read.
        emit picker.filFiles->itemDoubleClicked(picker.filFiles->item(1));
        stayedOpen = picker.isVisible();
        picker.cmdCancel->click();
    });
    // False although the action ran, as Chosen shows: a refused operation followed by Close is not
    // done.
    EXPECT_FALSE(ShowFilePicker(game, actions, "Open Game File", "*.crp", nullptr));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Chosen, Folder / "beta.crp");
}

// Enter presses the button that has the focus: OK does the operation, Help shows the help and gives
// the name box the focus again, Close closes the picker without the operation.
TEST_F(FileWindowFixture, EnterPressesTheButtonThatHasTheFocus) {
    // The button is held as a pointer to member because the picker it belongs to exists only once
    // the modal run has begun.
    struct Case {
        QPushButton* frmFile::*Button;
        bool Done;
    };
    for (const Case& c :
         {Case{&frmFile::cmdOK, true}, Case{&frmFile::cmdHelp, false}, Case{&frmFile::cmdCancel, false}}) {
        // The cases share one fixture; without this the path saved by the OK case would still
        // stand in Chosen for Help and Close.
        Chosen.clear();
        bool tabbed = false;
        bool helpShown = false;
        testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
            picker.txtFileName->setText("Game1");
            tabbed = testing::TabTo(picker, *(picker.*c.Button));
            SCOPED_TRACE((picker.*c.Button)->text().toStdString());
            testing::PressKeyIn(picker, Qt::Key_Return);
            // OK and Close have hidden the picker by now, so only Help gets in here, and it still
            // needs Close to end the modal run.
            if (picker.isVisible()) {
                helpShown = QApplication::focusWidget() == picker.txtFileName;
                picker.cmdCancel->click();
            }
        });
        const bool done = ShowFilePicker(game, actions, "Save Game File As", "*.crp", nullptr);
        EXPECT_TRUE(tabbed);
        EXPECT_EQ(done, c.Done);
        EXPECT_EQ(Chosen, c.Done ? Folder / "Game1.crp" : fs::path());
        EXPECT_EQ(helpShown, c.Button == &frmFile::cmdHelp);
    }
}

// Enter on a folder of the folder list opens that folder and does nothing else, into a subfolder and
// back out of it.
TEST_F(FileWindowFixture, EnterOnAFolderOpensItAndNothingElse) {
    std::vector<fs::path> opened;
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        // With a name typed, an Enter that also pressed OK would save "Game1.crp"; that would show
        // in Chosen and in the answer.
        picker.txtFileName->setText("Game1");
        testing::PressKeyIn(picker, Qt::Key_D, Qt::AltModifier);
        // The list stands on the open folder; its subfolders follow it, its parent comes before it.
        for (const Qt::Key move : {Qt::Key_Down, Qt::Key_Up}) {
            testing::PressKeyIn(picker, move);
            testing::PressKeyIn(picker, Qt::Key_Return);
            // A picker closed by Enter ends the handler early; `opened` then stays short of its
            // two folders and the comparison below fails.
            if (!picker.isVisible())
                return;
            opened.push_back(picker.Folder());
        }
        picker.cmdCancel->click();
    });
    EXPECT_FALSE(ShowFilePicker(game, actions, "Save Game File As", "*.crp", nullptr));
    EXPECT_EQ(opened, (std::vector<fs::path>{Folder / "Strategies", Folder}));
    EXPECT_EQ(Chosen, fs::path());
}

// Tab gives the file list the focus on its first file, chosen by nothing yet: Down chooses that file.
TEST_F(FileWindowFixture, TabIntoTheFileListThenDownChoosesTheFirstFile) {
    QString named;
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        EXPECT_TRUE(testing::TabTo(picker, *picker.filFiles));
        testing::PressKeyIn(picker, Qt::Key_Down);
        named = picker.txtFileName->text();
        // The open is refused, so the picker is still up and Close has to end the run.
        testing::PressKeyIn(picker, Qt::Key_Return);
        picker.cmdCancel->click();
    });
    ShowFilePicker(game, actions, "Open Game File", "*.crp", nullptr);
    EXPECT_EQ(named.toStdString(), "Alpha.crp");
    EXPECT_EQ(Chosen, Folder / "Alpha.crp");
}

TEST_F(FileWindowFixture, ThePickerCannotBeMinimisedOrMaximised) {
    frmFile picker(game, actions, "Open Game File", "*.crp", nullptr);
    EXPECT_EQ(testing::LeavesItsNormalState(picker), "");
}

TEST_F(FileWindowFixture, FoldersOpenFromTheFolderList) {
    frmFile picker(game, actions, "Open Game File", "*.crp", nullptr);
    picker.show();
    // The match is on the end of the text, so anything shown before the folder's name does not
    // matter. value(0) gives null when nothing matches, which the next line catches.
    QListWidgetItem* sub = picker.dirDirectory->findItems("Strategies", Qt::MatchEndsWith).value(0);
    ASSERT_NE(sub, nullptr);
    emit picker.dirDirectory->itemActivated(sub);
    EXPECT_EQ(picker.Folder(), Folder / "Strategies");
    EXPECT_EQ(picker.filFiles->count(), 0);
    picker.resize(700, 400);
    // The file list grows with the window and leaves 70 pixels of its height to the rest: 330 of
    // 400 here.
    EXPECT_EQ(picker.filFiles->height(), 400 - 70);
    EXPECT_LE(picker.cmdOK->geometry().right(), picker.width());
}

TEST_F(FileWindowFixture, EachLabelStandsOverTheLeftEdgeOfItsBox) {
    frmFile picker(game, actions, "Open Game File", "*.crp", nullptr);
    picker.show();
    // The list of sizes is built once, before the first resize, so its first entry is the size the
    // picker opened with; a larger and a smaller one follow.
    for (const QSize size : {picker.size(), QSize(700, 400), QSize(330, 210)}) {
        picker.resize(size);
        const std::pair<const QLabel*, const QWidget*> pairs[] = {
            {picker.lblFolder, picker.dirDirectory},
            {picker.lblDrive, picker.drvDrive},
            {picker.lblFileName, picker.txtFileName},
        };
        for (const auto& [label, box] : pairs) {
            EXPECT_EQ(label->x(), box->x()) << label->text().toStdString();
            // QRect's bottom() is the last row inside the label, so this asks for exactly one free
            // row between label and box: a label ending on row 24 needs its box at y 26.
            EXPECT_EQ(label->geometry().bottom() + 1, box->y() - 1) << label->text().toStdString();
        }
        EXPECT_EQ(picker.lblDrive->x(), picker.lblFolder->x());
    }
}

// Every key the picker's captions promise moves the focus and types nothing into the name box:
// Alt+D and the labels' Alt+F reach the folder list, Alt+V the drive list, Alt+N the name box.
TEST_F(FileWindowFixture, TheAltKeysMoveTheFocusAsTheCaptionsSay) {
    frmFile picker(game, actions, "Open Game File", "*.crp", nullptr);
    picker.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the keys
    // may be tried only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker, testing::HangMilliseconds));
    picker.txtFileName->setText("beta");
    const std::pair<Qt::Key, QWidget*> keys[] = {{Qt::Key_D, picker.dirDirectory},
                                                 {Qt::Key_N, picker.txtFileName},
                                                 {Qt::Key_V, picker.drvDrive},
                                                 {Qt::Key_F, picker.dirDirectory}};
    for (const auto& [key, target] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // Every key starts from the name box, where a letter that was typed instead of moving the
        // focus would change "beta".
        picker.txtFileName->setFocus();
        ASSERT_TRUE(testing::PressKeyIn(picker, key, Qt::AltModifier));
        EXPECT_EQ(QApplication::focusWidget(), target);
        EXPECT_EQ(picker.txtFileName->text(), "beta");
    }
    // A label's underlined letter moves the focus only through its buddy; without one the caption
    // would promise a key that does nothing.
    for (const QLabel* label : {picker.lblFolder, picker.lblDrive, picker.lblFileName})
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
    EXPECT_EQ(picker.lblFolder->text(), "&Folder:");
    EXPECT_EQ(picker.lblDrive->text(), "Dri&ve:");
    EXPECT_EQ(picker.lblFileName->text(), "File &Name:");
}

// A file chosen in the list with the arrow keys is the one Enter opens, as a click would choose it;
// giving the list the focus alone keeps what the player typed.
TEST_F(FileWindowFixture, AFileChosenWithTheArrowKeysIsTheOneEnterOpens) {
    testing::WhenModalOpens<frmFile>([&](frmFile& picker) {
        picker.txtFileName->setText("typed");
        picker.filFiles->setFocus();
        EXPECT_EQ(picker.txtFileName->text(), "typed");
        // Home settles the current row on the first file wherever the focus had put it, so that
        // Down lands on the second, "beta.crp".
        QTest::keyClick(picker.filFiles, Qt::Key_Home);
        QTest::keyClick(picker.filFiles, Qt::Key_Down);
        EXPECT_EQ(picker.txtFileName->text().toStdString(), "beta.crp");
        QTest::keyClick(picker.filFiles, Qt::Key_Return);
        // The refused open leaves the window up, and closing it lets ShowFilePicker return.
        picker.close();
    });
    ShowFilePicker(game, actions, "Open Game File", "*.crp", nullptr);
    EXPECT_EQ(Chosen, Folder / "beta.crp");
}

}  // namespace
}  // namespace rv
