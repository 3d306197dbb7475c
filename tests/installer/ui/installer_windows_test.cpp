/*
 * Drives the installer's windows with key presses and clicks, then checks what they show, where it
 * sits and what they leave in InstallerState. The tests fill a state, build a window on it and
 * read MsgAnswer back: 1 for OK, 2 for Cancel, 6 for Yes and 7 for No. A click or key that opens a
 * further modal window does not return until that window closes, so the ModalScript or
 * WhenModalOpens callback that will answer it has to be set up beforehand. Homes are temporary
 * folders, so creating install folders never touches the real one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTreeView>

#include "installer/folder_rules.h"
#include "installer/installer_texts.h"
#include "installer/ui/frmAbout.h"
#include "installer/ui/frmCrapTable.h"
#include "installer/ui/frmFile.h"
#include "installer/ui/install_panel.h"
#include "installer/ui/installer_message_box.h"
#include "installer/ui/modal_script.h"
#include "kit/ui/drop_down_list.h"
#include "support/temp_folder.h"
#include "support/ui/drop_down_check.h"
#include "support/ui/shown_label_text.h"
#include "support/ui/wait_until.h"
#include "support/ui/window_test_support.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;
using rv::testing::SaveScreenshot;
using testing::ModalScript;

// Joins the label texts with a bar so that one comparison covers the wording, the number and the
// order of the lines.
QString LabelLines(const frmAbout& dialog) {
    QStringList lines;
    for (const QLabel* label : dialog.Label5)
        lines << label->text();
    return lines.join('|');
}

TEST(InstallerMessageBox, ShowsTheStopOrOkPictureBesideItsTextAndAnswersOk) {
    // Both words have bit 0 set and bits 1 to 4 clear, so OK is the one button. They differ in the
    // bits from 256 up, which choose the picture: 513 is 512 + 1 and 257 is 256 + 1.
    for (const auto& [flags, name] : {std::pair{513, "stop"}, std::pair{257, "ok"}}) {
        InstallerState state;
        state.MsgText = "Unable to create the folder entered.\rPlease choose another.";
        state.MsgTitle = "Folder error";
        state.MsgFlags = flags;
        frmMsg box(InstallerMessageBox(state), nullptr);
        box.show();
        SaveScreenshot(box, std::string("installer_msg_") + name);
        EXPECT_EQ(box.windowTitle(), "Folder error");
        // The message carries a carriage return, as the installer's texts do, and the label has to
        // show it as a line break.
        EXPECT_EQ(rv::testing::ShownLabelText(*box.lblMsg),
                  "Unable to create the folder entered.\nPlease choose another.");
        EXPECT_TRUE(box.picDisplay->isVisible());
        // The picture follows the text at a gap of 15 pixels, so its place depends on the measured
        // width of the label and cannot be a fixed number.
        EXPECT_EQ(box.picDisplay->x(), box.lblMsg->x() + box.lblMsg->width() + 15);
        EXPECT_TRUE(box.cmdButton[0]->isVisible());
        for (int n = 1; n < 5; ++n)
            EXPECT_FALSE(box.cmdButton[static_cast<size_t>(n)]->isVisible());
        EXPECT_TRUE(box.cmdButton[0]->isDefault());
        // One button is centred across the box.
        EXPECT_EQ(box.cmdButton[0]->x(), (box.Layout().OuterWidth * 15) / 30 - 32 + 4);
        // The answer arrives in the state the box was built from, so that state has to outlive the
        // box.
        box.cmdButton[0]->click();
        EXPECT_EQ(state.MsgAnswer, 1);
    }
}

// Three characters need far less width than four buttons, so here the buttons and not the text
// must set the width of the box. OK is left out of the flags, which is why the loop starts at
// index 1.
TEST(InstallerMessageBox, AShortTextStillGetsABoxThatHoldsEveryButton) {
    InstallerState state;
    state.MsgText = "Go?";
    state.MsgFlags = MsgYes | MsgNo | MsgCancel | MsgHelp;
    frmMsg box(InstallerMessageBox(state), nullptr);
    for (int n = 1; n < 5; ++n) {
        const QPushButton* button = box.cmdButton[static_cast<size_t>(n)];
        EXPECT_GE(button->x(), 0) << n;
        EXPECT_LE(button->x() + button->width(), box.width()) << n;
    }
}

// The installer's box takes the keys as the game's does: it opens on its default button (else its
// first), Enter presses the button that has the focus, and Esc presses Cancel, or the OK of a box that
// asks nothing; a question without Cancel waits for a button.
TEST(InstallerMessageBox, EnterPressesTheFocusedButtonAndEscCancelsOrClosesANotice) {
    // The installer's own words, and the question words of the box it shares with the game.
    const int32_t words[] = {513, 257, 1, 17, 1030, 4614, 5126, 5134, 8710, 9222};
    // Indexed by button number, the same number as the button's bit in the flags. OK and Help
    // share the answer 1, so the answer alone does not tell them apart.
    constexpr int32_t Answers[] = {1, 6, 7, 2, 1};  // OK, Yes, No, Cancel, Help
    for (const int32_t flags : words) {
        // Bits 12 to 14 hold the default button. 8710 is 0x2206: the default is 2 (No), and the
        // low bits 0x06 show Yes and No.
        const int defaultButton = (flags >> 12) & 7;
        // The default counts only if its button is shown; otherwise OK is taken if present, else
        // Yes. 1030 is 0x406, whose default is 0 (OK) while only Yes and No are shown, so the
        // focus starts on button 1.
        const int first = (flags & (1 << defaultButton)) ? defaultButton : (flags & MsgOk ? 0 : 1);
        // -1: Esc; 0 to 4: Tab to that button and Enter.
        for (int button = -1; button < 5; ++button) {
            // A button whose bit is clear is not in the box and cannot be tabbed to. Esc is tried
            // for every word.
            if (button >= 0 && !(flags & (1 << button)))
                continue;
            SCOPED_TRACE(::testing::Message() << "flags " << flags << ", button " << button);
            InstallerState state;
            state.MsgText = "Install?";
            state.MsgFlags = flags;
            // No button answers 0, so a box that closes without writing an answer fails the
            // comparison below.
            state.MsgAnswer = 0;
            // Starts false, so the test also fails if the callback never runs. The tab flag starts
            // true because the Esc round does no tabbing.
            bool openedOnItsFocus = false;
            bool tabbed = true;
            bool waited = false;
            // Registered before ShowMessageBox, which holds this function until the box closes.
            // The callback plays the player meanwhile and writes its findings to the locals, which
            // are read once the call has returned.
            rv::testing::WhenModalOpens<frmMsg>([&](frmMsg& box) {
                openedOnItsFocus = rv::testing::WaitUntil(
                    [&] { return QApplication::focusWidget() == box.cmdButton[static_cast<size_t>(first)]; });
                if (button >= 0) {
                    tabbed = rv::testing::TabTo(box, *box.cmdButton[static_cast<size_t>(button)]);
                    rv::testing::PressKeyIn(box, Qt::Key_Return);
                } else {
                    rv::testing::PressKeyIn(box, Qt::Key_Escape);
                }
                // A box still open after the key has refused it. The click on the first button
                // then ends the modal call, without which the test would never go on.
                waited = box.isVisible();
                if (waited)
                    box.cmdButton[static_cast<size_t>(first)]->click();
            });
            ShowMessageBox(state, nullptr, true);
            // Esc has no meaning for a Yes/No question without Cancel. 1030 therefore stays open,
            // 5134 closes because it has Cancel, and 17 (OK and Help) closes as a notice.
            const bool asksWithoutCancel = (flags & (MsgYes | MsgNo)) && !(flags & MsgCancel);
            EXPECT_EQ(waited, button < 0 && asksWithoutCancel);
            EXPECT_TRUE(openedOnItsFocus);
            EXPECT_TRUE(tabbed);
            // For Esc the fallback is the button in focus: a notice gives OK's 1, and a question
            // that waited gives the answer of the button clicked by the callback, such as 7 for
            // 8710. Where Cancel is shown, 2 replaces it: 5134 starts on Yes, yet Esc must give 2
            // and not 6.
            int32_t expected = button >= 0 ? Answers[button] : Answers[first];
            if (button < 0 && (flags & MsgCancel))
                expected = 2;
            EXPECT_EQ(state.MsgAnswer, expected);
        }
    }
}

TEST(InstallerMessageBox, ALongTextWrapsAndABoxOverAMinimisedBackdropIsNotShown) {
    InstallerState state;
    // Two unbroken runs with one blank between them: far too wide for one line, with a single
    // natural place to wrap.
    state.MsgText = std::string(120, 'w') + " " + std::string(120, 'x');
    state.MsgFlags = 513;
    frmMsg box(InstallerMessageBox(state), nullptr);
    EXPECT_EQ(box.lblMsg->width(), 329);
    EXPECT_TRUE(box.lblMsg->wordWrap());
    EXPECT_GT(box.lblMsg->height(), 20);

    frmCrapTable backdrop(15, 15);
    backdrop.showMinimized();
    // 42 is no button's answer, so finding it afterwards shows that the call changed nothing. No
    // callback is set up here, so a box that did open would hold the test.
    state.MsgAnswer = 42;
    ShowMessageBox(state, &backdrop, true);  // returns at once
    EXPECT_EQ(state.MsgAnswer, 42);
}

// The expected offsets of 320 and 220 are half of a 640 by 440 area, taken from the middle of the
// client area, which excludes the menu bar. At a window width of 500 the sum would be 250 - 320 =
// -70, so the position must stop at 0 to keep the top left corner in view.
TEST(InstallerBackdrop, CentresTheTablePictureAndNeverStartsItOffTheEdge) {
    frmCrapTable backdrop(15, 15);
    backdrop.resize(1000, 700);
    backdrop.show();
    // Lets the pending resize and layout events run; the positions read below depend on them.
    QApplication::processEvents();
    SaveScreenshot(backdrop, "installer_backdrop");
    const QWidget* client = backdrop.centralWidget();
    EXPECT_EQ(backdrop.windowTitle(), "Rolvenna");
    EXPECT_EQ(backdrop.picLayout->pos(), QPoint(client->width() / 2 - 320, client->height() / 2 - 220));
    // The menu bar carries four titles with nothing under them.
    EXPECT_EQ(backdrop.menuBar()->actions().size(), 4);
    for (const QAction* menu : backdrop.menuBar()->actions())
        EXPECT_TRUE(menu->menu()->actions().isEmpty());
    backdrop.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(backdrop.picLayout->pos(), QPoint(0, 0));
}

TEST(InstallerDialog, WelcomeTextsAndItsKeysEnterExitsEscapeInstalls) {
    InstallerState state;
    rv::testing::TempFolder home("install-dialog-home");
    // The chooser derives its default folder from this home, which is what makes the check for a
    // missing Rolvenna folder below meaningful.
    state.Home = home.Path().string();
    {
        frmAbout welcome(state, nullptr);
        welcome.show();
        SaveScreenshot(welcome, "installer_welcome");
        EXPECT_EQ(welcome.windowTitle(), "Rolvenna Installation");
        EXPECT_EQ(welcome.size(), QSize(314, 353));  // its lines fit: the design size
        EXPECT_EQ(welcome.lblVersion->text(), "version 5.1c");
        EXPECT_EQ(LabelLines(welcome),
                  "Welcome to Rolvenna|This program will install Rolvenna|on your computer.  All of the game "
                  "files|will be copied to a single location|of your choice.");
        EXPECT_TRUE(welcome.cmdExit->isDefault());
        EXPECT_TRUE(welcome.cmdExit->hasFocus() || QApplication::focusWidget() == nullptr);
        // Escape presses "&Install": the chooser opens; cancelling it leaves the welcome as it was.
        ModalScript script({[&](QWidget& chooser) {
            // The name is checked first because static_cast does not test the type.
            ASSERT_EQ(chooser.objectName(), "frmFile");
            static_cast<frmFile&>(chooser).cmdCancel->click();
        }});
        welcome.open();
        // The key click returns only after the chooser has been cancelled, so the script must
        // already be polling, and its result can be checked on the next line.
        QTest::keyClick(&welcome, Qt::Key_Escape);
        EXPECT_TRUE(script.Finished());
        // The chooser's Cancel wrote this 2; the welcome is still open and has given no answer of
        // its own.
        EXPECT_EQ(state.MsgAnswer, 2);
        EXPECT_TRUE(welcome.isVisible());
        EXPECT_FALSE(fs::exists(home / "Rolvenna"));
        // Enter presses "E&xit".
        QTest::keyClick(welcome.cmdExit, Qt::Key_Return);
        EXPECT_TRUE(welcome.ExitPressed());
        EXPECT_FALSE(welcome.isVisible());
    }
    // The questions answer 6 and 7; the closing text has one wide button.
    frmAbout question(state, nullptr);
    // The same dialog serves as a question once its captions are replaced. Install's button then
    // answers 6 and Exit's answers 7, while Esc and Enter keep their buttons.
    question.cmdInstall->setText("&Yes");
    question.cmdExit->setText("&No");
    question.open();
    QTest::keyClick(&question, Qt::Key_Escape);
    EXPECT_EQ(state.MsgAnswer, 6);
    frmAbout no(state, nullptr);
    no.cmdInstall->setText("&Yes");
    no.cmdExit->setText("&No");
    no.cmdExit->click();
    EXPECT_EQ(state.MsgAnswer, 7);
    // A No is an answer to the question and must not be taken for leaving the installer, though it
    // comes from the same button.
    EXPECT_FALSE(no.ExitPressed());

    frmAbout closing(state, nullptr);
    closing.ShowOnlyExit();
    closing.show();
    SaveScreenshot(closing, "installer_closing");
    EXPECT_FALSE(closing.cmdInstall->isVisible());
    // Alone, the button spans 281 pixels, the width the install panel has in the progress test.
    EXPECT_EQ(closing.cmdExit->geometry(), QRect(16, 320, 281, 25));
    EXPECT_EQ(closing.cmdExit->text(), "E&xit");
}

// With a button in focus, a shortcut question's underlined letters answer it without Alt, as the
// table's questions do; a letter no button underlines answers nothing.
TEST(InstallerDialog, AQuestionsLettersAnswerItWithoutAlt) {
    InstallerState state;
    // Answer 0 stands for a letter that neither caption underlines: the state keeps its reset
    // value and the question stays open.
    const struct {
        Qt::Key Key;
        int Answer;
    } cases[] = {{Qt::Key_Y, 6}, {Qt::Key_N, 7}, {Qt::Key_Q, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        state.MsgAnswer = 0;
        frmAbout question(state, nullptr);
        question.cmdInstall->setText("&Yes");
        question.cmdExit->setText("&No");
        question.open();
        // The key goes to the No button in each case, so Y shows that a letter reaches the other
        // button regardless of the focus.
        QTest::keyClick(question.cmdExit, c.Key);
        EXPECT_EQ(state.MsgAnswer, c.Answer);
        EXPECT_EQ(question.isVisible(), c.Answer == 0);
        EXPECT_FALSE(question.ExitPressed());
    }
}

// The closing text tells a deep install folder whole: it wraps after its slashes, the lines under it
// move down, and the panel, the notes under it and the wide "E&xit" make room, all inside the dialog.
TEST(InstallerDialog, TheClosingTextWrapsALongInstallFolderAndShowsItWhole) {
    InstallerState state;
    const std::string folder =
        "/home/patricia-montgomery/Documents/Games and Pastimes/Table Games/Dice Games/Craps Simulators/"
        "Rolvenna/";
    frmAbout closing(state, nullptr);
    closing.SetLines(ClosingLines(0, folder));
    closing.ShowOnlyExit();
    closing.show();
    SaveScreenshot(closing, "installer_closing_long_folder");
    const QLabel* line = closing.Label5[2];
    // Everything below measures this label, so the test stops here if the folder is not the third
    // line.
    ASSERT_EQ(line->text().toStdString(), folder);
    const int width = line->contentsRect().width();
    // Each piece of the folder fits the panel's width and ends at a slash, but the last: a folder name
    // with blanks stays whole.
    QString laidOut = line->text();
    // No-break spaces keep the layout from wrapping inside a folder name. Each replaces exactly
    // one character, so the positions in this copy still index the label's own text further down.
    laidOut.replace(QChar(' '), QChar(0x00A0));
    QTextLayout layout(laidOut, line->font());
    QTextOption option(line->alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    // A line has its text length only after it is given a width, so the width is set before
    // anything is read from it. createLine returns an invalid line once the text is used up.
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        piece.setLineWidth(width);
        ++lines;
        EXPECT_LE(piece.naturalTextWidth(), width);
        const QString text = line->text().mid(piece.textStart(), piece.textLength()).trimmed();
        if (piece.textStart() + piece.textLength() < line->text().size()) {
            EXPECT_TRUE(text.endsWith('/')) << text.toStdString();
        }
    }
    layout.endLayout();
    // With a single line the spacing checks below would prove nothing about wrapping.
    ASSERT_GT(lines, 1);
    const int spacing = line->fontMetrics().lineSpacing();
    // A one-line label is 25 high and the next one starts 16 below it; each further line adds one
    // line spacing to both. With 3 lines at a spacing of 14, the height is at least 53 and the
    // next label starts 44 lower.
    EXPECT_GE(line->height(), 25 + (lines - 1) * spacing);
    // The lines under it keep their distance below its last line.
    EXPECT_EQ(closing.Label5[3]->y() - line->y(), 16 + (lines - 1) * spacing);
    EXPECT_EQ(closing.Label5[4]->y() - closing.Label5[3]->y(), 16);
    // QRect::bottom() is the last row inside the rectangle, hence the height minus 1.
    EXPECT_LE(closing.Label5[4]->geometry().bottom(), closing.picInstallPanel->height() - 1);
    // The panel, the notes and the button follow one another inside the dialog.
    EXPECT_LT(closing.picInstallPanel->geometry().bottom(), closing.lblNotice[2]->y());
    EXPECT_LT(closing.lblNotice[3]->geometry().bottom(), closing.cmdExit->y());
    EXPECT_LT(closing.cmdExit->geometry().bottom(), closing.height());
    EXPECT_EQ(closing.cmdExit->width(), 281);
}

// The filled part is the share of the panel's width, rounded down: 281 * 1 / 3 gives 93. A total
// of 0 has no share to compute and counts as complete, so the bar is full.
TEST(InstallerDialog, TheCopyFillsThePanelAsItsProgressBar) {
    QWidget parent;
    InstallPanel panel(&parent);
    panel.resize(281, 145);
    panel.ShowProgress(1, 3);
    EXPECT_EQ(panel.FilledWidth(), 93);
    panel.ShowProgress(3, 3);
    EXPECT_EQ(panel.FilledWidth(), 281);
    panel.ShowProgress(1, 0);
    EXPECT_EQ(panel.FilledWidth(), 281);
}

// Gives each test its own empty home, set in the state before a chooser is built, since the
// chooser reads its starting folders from there.
struct ChooserTest : ::testing::Test {
    rv::testing::TempFolder Home{"install-chooser-home"};
    InstallerState State;
    ChooserTest() { State.Home = Home.Path().string(); }
};

TEST_F(ChooserTest, OpensOnTheDefaultFolderAndChecksWhatIsTyped) {
    frmFile chooser(State, nullptr);
    chooser.show();
    SaveScreenshot(chooser, "installer_chooser");
    EXPECT_EQ(chooser.windowTitle(), "Select folder to install Rolvenna");
    EXPECT_EQ(chooser.txtInstallFolder->text().toStdString(), Home.Path().string() + "/Rolvenna");
    // The edit box proposes a folder that need not exist, while the list can only stand on an
    // existing one and so falls back to the home.
    EXPECT_EQ(chooser.FolderListPath().toStdString(), Home.Path().string());  // no ~/Rolvenna yet
    EXPECT_EQ(chooser.drvDrive->currentText().toStdString(), Home.Path().string());
    // Cancel's answer is in place from the start, so only a successful OK changes it.
    EXPECT_EQ(State.MsgAnswer, 2);

    struct Case {
        std::string Typed;
        std::string Title;
        std::string Text;
    };
    // One name is blank once trimmed; the other lacks its parent folder, and only the last level
    // of a path may be created.
    const Case refusals[] = {
        {"   ", "Missing folder name", "Please select or enter a folder name."},
        {Home.Path().string() + "/Missing/Rolvenna", "Folder error",
         "Unable to create the folder entered.\nPlease choose another.\n\nFolder: " + Home.Path().string() +
             "/Missing/Rolvenna\nCause: " + Home.Path().string() +
             "/Missing does not exist (only the last level of a folder is created)."},
    };
    for (const Case& c : refusals) {
        chooser.txtInstallFolder->setText(QString::fromStdString(c.Typed));
        ModalScript script({[&](QWidget& box) {
            auto& message = static_cast<frmMsg&>(box);
            EXPECT_EQ(message.windowTitle().toStdString(), c.Title);
            EXPECT_EQ(rv::testing::ShownLabelText(*message.lblMsg).toStdString(), c.Text);
            EXPECT_TRUE(message.picDisplay->isVisible());
            SaveScreenshot(message, "installer_chooser_refusal");
            message.cmdButton[0]->click();
        }});
        // Blocks until the script has closed the message. A refusal must leave the chooser open
        // with the typed text untouched, so that the player can correct it.
        chooser.cmdOK->click();
        EXPECT_TRUE(script.Finished());
        EXPECT_TRUE(chooser.isVisible());
        EXPECT_EQ(chooser.txtInstallFolder->text().toStdString(), c.Typed);
    }
    EXPECT_FALSE(fs::exists(Home / "Missing"));
    EXPECT_NE(State.LastErrorText.find("occurred, at: cmdOK frmFile\r"), std::string::npos);

    // Blanks around the name are dropped. The parent is the home, which exists, so OK creates
    // Games, and the folder is stored with a slash at its end.
    chooser.txtInstallFolder->setText(QString::fromStdString("  " + Home.Path().string() + "/Games  "));
    chooser.cmdOK->click();
    EXPECT_EQ(State.MsgAnswer, 1);
    EXPECT_EQ(State.InstallFolder, Home.Path().string() + "/Games/");
    EXPECT_TRUE(fs::is_directory(Home / "Games"));
    EXPECT_FALSE(chooser.isVisible());
}

// The drive list is the game's drop-down list: below its box, and a second click on the box closes it.
TEST_F(ChooserTest, ASecondClickOnTheDriveBoxClosesItsListWithoutAPick) {
    frmFile chooser(State, nullptr);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_NE(qobject_cast<DropDownList*>(chooser.drvDrive), nullptr);
    EXPECT_EQ(rv::testing::SecondClickClosesTheList(*chooser.drvDrive), "");
    // Opening and closing the list must leave the selected entry as it was.
    EXPECT_EQ(chooser.drvDrive->currentText().toStdString(), Home.Path().string());
}

TEST_F(ChooserTest, RemembersItsSizeFollowsItsFoldersAndMovesTheFocusWithAlt) {
    // Made before the chooser opens, because an existing Rolvenna folder is where its list then
    // starts.
    fs::create_directories(Home / "Rolvenna");
    fs::create_directories(Home / "Other");
    {
        frmFile chooser(State, nullptr);
        chooser.show();
        EXPECT_EQ(chooser.FolderListPath().toStdString(), Home.Path().string() + "/Rolvenna");
        chooser.resize(700, 500);
        QApplication::processEvents();
        // The button keeps its 89 pixels and a margin of 15 to the right edge: 700 - 89 - 15 =
        // 596.
        EXPECT_EQ(chooser.cmdOK->x(), 700 - 89 - 15);
        EXPECT_EQ(chooser.txtInstallFolder->geometry().bottom() + 1, 500 - 15);
        // Selecting a folder puts its plain path into the edit box, with no Rolvenna added.
        chooser.dirDirectory->setCurrentIndex(static_cast<QFileSystemModel*>(chooser.dirDirectory->model())
                                                  ->index(QString::fromStdString((Home / "Other").string())));
        EXPECT_EQ(chooser.txtInstallFolder->text().toStdString(), (Home / "Other").string());
        for (const auto& [key, target] : {std::pair<Qt::Key, QWidget*>{Qt::Key_V, chooser.drvDrive},
                                          {Qt::Key_D, chooser.dirDirectory},
                                          {Qt::Key_N, chooser.txtInstallFolder}}) {
            // focusWidget() reports the focus of the active window only, so the chooser is
            // activated before each key.
            chooser.activateWindow();
            QTest::keyClick(chooser.cmdOK, key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), target) << key;
        }
        chooser.cmdCancel->click();
        EXPECT_EQ(State.MsgAnswer, 2);
    }
    frmFile again(State, nullptr);
    // The size carries over to the next chooser although the first one was cancelled.
    EXPECT_EQ(again.size(), QSize(700, 500));
}

}  // namespace
}  // namespace rv::installer
