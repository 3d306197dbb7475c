/*
 * Runs the whole installer against temporary folders and answers its windows as a player would.
 * Each test lists steps in the order the windows come up, builds an Installer on a distribution
 * folder and calls Run(), which brings up those windows. A step whose click or key press opens
 * another window stays inside that call until a later step has answered the new window, so steps
 * nest. Results come back through variables the steps write to, and are compared after Run() with
 * the installer's state and the files on disk. The script has to exist before Run(), or nothing
 * answers the first window.
 */
#include "installer/ui/installer_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTreeView>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>

#include "installer/installer_test_support.h"
#include "installer/ui/frmAbout.h"
#include "installer/ui/frmFile.h"
#include "installer/ui/install_panel.h"
#include "installer/ui/installer_window_helpers.h"
#include "installer/ui/modal_script.h"
#include "kit/ui/frmMsg.h"
#include "support/temp_folder.h"
#include "support/ui/shown_label_text.h"
#include "support/ui/window_test_support.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using Step = ModalScript::Step;

void WriteFile(const fs::path& path, const std::string& text) {
    // An ofstream does not create folders, so the parents have to be there before the file is
    // opened.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// also fails when the file is missing.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The contrast of two colours as the web's accessibility guidelines count it: 1 (none) to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so white has luminance 1 and black 0. With the 0.05 added
        // below, the two give 1.05 / 0.05 = 21, the top of the range.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour is always the one divided, so the order of the arguments does not matter
    // and the result is never below 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well the panel's lines read where the copy's light cyan bar lies under them: for each line,
// the pixels over the bar that are not the bar's colour are its text, and the strongest of them
// against the bar counts; the result is the weakest line's.
double ContrastOfLinesOverTheBar(frmAbout& dialog) {
    // Pixels of this picture are looked up with the labels' own coordinates, which fits as long as
    // one widget unit is one pixel of the grab.
    const QImage panel = dialog.picInstallPanel->grab().toImage();
    const QColor bar = PaletteColor(11);
    // Starts at the greatest contrast there is. When no line has text over the bar it stays 21, so
    // the caller also has to check that the bar is partly filled.
    double weakest = 21;
    for (const QLabel* line : dialog.Label5) {
        double strongest = 0;
        const QRect over =
            line->geometry().intersected(QRect(0, 0, dialog.picInstallPanel->FilledWidth(), panel.height()));
        for (int y = over.top(); y <= over.bottom(); ++y) {
            for (int x = over.left(); x <= over.right(); ++x) {
                // A pixel of the bar's own colour would count as contrast 1. Leaving it out keeps
                // a line without text over the bar at 0, and such a line is then skipped instead
                // of pulling the result down to 1.
                if (panel.pixelColor(x, y) != bar)
                    strongest = std::max(strongest, Contrast(panel.pixelColor(x, y), bar));
            }
        }
        // The strongest pixel stands for the line because the smoothed edges of letters are blends
        // with the bar and would make any text look weak.
        if (strongest > 0)
            weakest = std::min(weakest, strongest);
    }
    return weakest;
}

// The window must be a frmAbout, since the cast does not check it; the steps assert the object
// name first. An empty line still gets its separator: "Installation complete||Enjoy!||" is five
// lines, of which the second, fourth and fifth are empty.
QString ShownLines(QWidget& dialog) {
    QStringList lines;
    for (const QLabel* label : static_cast<frmAbout&>(dialog).Label5)
        lines << label->text();
    return lines.join('|');
}

// A run against a fake distribution and a home folder of its own.
struct InstallerRun : ::testing::Test {
    rv::testing::TempFolder Source{"install-run-source"};
    rv::testing::TempFolder Home{"install-run-home"};
    // Built from Home, so it has to be declared after it. The folder does not exist yet, and the
    // space in its name makes the quotes in the shortcut's Exec line matter.
    std::string Target = (Home / "My Games").string();

    InstallerRun() {
        // Each file contains its own name, so reading a copy shows which source file it came from.
        for (const char* name : {"rv51c", "rvinstall", "Dice.dce", "rolvenna.png", "help/index.html"})
            WriteFile(Source / name, name);
        // The desktop shortcut needs this folder to be there; the test of a failed shortcut
        // removes it again.
        fs::create_directories(Home / "Desktop");
    }
    // The run takes its home from the temporary folder, so the shortcuts it writes end up under
    // Home, where the tests look for them.
    XdgEnvironment Environment() const { return {Home.Path().string(), "", ""}; }

    // The welcome: "&Install", the chooser takes the target, the copy runs.
    Step Welcome() {
        return [](QWidget& welcome) {
            // ASSERT_EQ leaves the step at once when another window is up. That has to happen
            // before the static_cast, which would otherwise treat the window as a class it is not.
            ASSERT_EQ(welcome.objectName(), "frmAbout");
            rv::testing::SaveScreenshot(welcome, "installer_run_welcome");
            static_cast<frmAbout&>(welcome).cmdInstall->click();
        };
    }
    Step Chooser(const std::string& folder) {
        // The folder is captured by value, because the step runs after Chooser() has returned and
        // its argument may be gone.
        return [folder](QWidget& chooser) {
            ASSERT_EQ(chooser.objectName(), "frmFile");
            auto& file = static_cast<frmFile&>(chooser);
            file.txtInstallFolder->setText(QString::fromStdString(folder));
            file.cmdOK->click();
        };
    }
    Step Question(const char* line, bool yes) {
        // Only the pointer to the text is kept, so the caller has to pass a string that outlives
        // the script, such as a literal.
        return [line, yes](QWidget& question) {
            ASSERT_EQ(question.objectName(), "frmAbout");
            auto& dialog = static_cast<frmAbout&>(question);
            // The place asked about is the fourth line, the same line that the text test reads at
            // index 3; the last "|" stands before an empty fifth line.
            EXPECT_EQ(ShownLines(question),
                      QString("Game files installed||Would you like to add a shortcut|") + line + "|");
            EXPECT_EQ(dialog.cmdInstall->text(), "&Yes");
            EXPECT_EQ(dialog.cmdExit->text(), "&No");
            (yes ? dialog.cmdInstall : dialog.cmdExit)->click();
        };
    }
    Step Closing(QString* lines) {
        // The result goes through a pointer, so the caller's string has to be declared before the
        // script and live until the run is over.
        return [lines](QWidget& closing) {
            ASSERT_EQ(closing.objectName(), "frmAbout");
            rv::testing::SaveScreenshot(closing, "installer_run_closing");
            *lines = ShownLines(closing);
            // The closing text leaves the player one button, and pressing it ends the run.
            EXPECT_FALSE(static_cast<frmAbout&>(closing).cmdInstall->isVisible());
            static_cast<frmAbout&>(closing).cmdExit->click();
        };
    }
    // The welcome: "&Install"; once the chooser is gone, what the welcome shows then (its lines and
    // buttons, or "closed"), and "E&xit" ends the run.
    static Step InstallThenExit(QString* welcomeAfter) {
        return [welcomeAfter](QWidget& welcome) {
            ASSERT_EQ(welcome.objectName(), "frmAbout");
            auto& dialog = static_cast<frmAbout&>(welcome);
            // The click returns only when the chooser and whatever it led to are finished. What is
            // read below is therefore the state after the player's answer, not the one before it.
            dialog.cmdInstall->click();
            *welcomeAfter = dialog.isVisible() ? ShownLines(welcome) + "|" + dialog.cmdInstall->text() + "|" +
                                                     dialog.cmdExit->text()
                                               : "closed";
            // After a successful install the welcome is gone, and the text "closed" tells the test
            // so; the button is pressed only if the dialog still waits for an answer.
            if (dialog.isVisible())
                dialog.cmdExit->click();
        };
    }
    // Any window the run should not have reached fails the test and is answered "&No", "E&xit" or
    // OK, so that the run still ends.
    static Step Unexpected() {
        return [](QWidget& window) {
            // The failure is only recorded and does not leave the step, so the window is still
            // answered below. Without an answer its modal loop would keep Run() from returning.
            ADD_FAILURE() << "unexpected window " << window.objectName().toStdString();
            if (auto* dialog = dynamic_cast<frmAbout*>(&window))
                dialog->cmdExit->click();
            else if (auto* message = dynamic_cast<frmMsg*>(&window))
                message->cmdButton[0]->click();
            else if (auto* other = dynamic_cast<QDialog*>(&window))
                other->done(QDialog::Rejected);
        };
    }
    // Answers a QMessageBox, told apart by its object name: "ShortcutFailedBox" when the desktop
    // folder is missing, "ShortcutErrorBox" when no home is set. The title and text are copied out
    // before the box is accepted.
    static Step SystemBox(const char* name, QString* title, QString* text) {
        return [name, title, text](QWidget& widget) {
            EXPECT_EQ(widget.objectName(), name);
            auto& box = static_cast<QMessageBox&>(widget);
            *title = box.windowTitle();
            *text = box.text();
            box.accept();
        };
    }
};

TEST_F(InstallerRun, YesToBothCopiesTheGameAndWritesBothShortcuts) {
    QString closing;
    // The five steps follow the order of a full run: welcome, chooser, desktop question, menu
    // question, closing text.
    ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", true),
                        Question("to your programs menu?", true), Closing(&closing)});
    // The source folder is handed over with a slash at its end, here and in the other tests; the
    // temporary folder's path comes without one.
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(closing, "Installation complete||Enjoy!||");
    EXPECT_EQ(ReadFile(fs::path(Target) / "rv51c"), "rv51c");
    EXPECT_EQ(ReadFile(fs::path(Target) / "help/index.html"), "help/index.html");
    // rvinstall lies in the source folder beside the game files but must be left out of the copy.
    EXPECT_FALSE(fs::exists(fs::path(Target) / "rvinstall"));
    // Both entries have to start the copy in the target folder. Its path contains a space, so the
    // whole program path is expected in double quotes: Exec=".../My Games/rv51c".
    for (const fs::path& entry :
         {Home / "Desktop/rolvenna.desktop", Home / ".local/share/applications/rolvenna.desktop"})
        EXPECT_NE(ReadFile(entry).find("Exec=\"" + Target + "/rv51c\"\n"), std::string::npos) << entry;
    EXPECT_EQ(installer.State().ShortcutCount, 2);
}

TEST_F(InstallerRun, NoToBothTellsWhereTheGameIs) {
    QString closing;
    ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", false),
                        Question("to your programs menu?", false), Closing(&closing)});
    Installer installer(Source.Path().string() + "/", Environment());
    installer.Run();
    EXPECT_TRUE(script.Finished());
    // Target has no slash at its end, but the folder is shown with one.
    EXPECT_EQ(closing.toStdString(), "Installation complete|To play Rolvenna navigate to |" + Target +
                                         "/|and run the file named rv51c|Enjoy!");
    EXPECT_FALSE(fs::exists(Home / "Desktop/rolvenna.desktop"));
}

TEST_F(InstallerRun, AFailedDesktopShortcutIsReportedWithWhereAndWhyAndTheMenuQuestionStillFollows) {
    // A fresh home has no desktop folder; the user's folder settings may name another one.
    fs::remove(Home / "Desktop");
    const std::pair<std::string, fs::path> cases[] = {
        {"", Home / "Desktop"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
         Home / "Schreibtisch"},
    };
    // Both passes use the same home and target, so the second one installs over the files and the
    // menu shortcut of the first.
    for (const auto& [settings, desktop] : cases) {
        SCOPED_TRACE(desktop);
        // On the first pass there is no such file; fs::remove then just returns false and does not
        // throw.
        fs::remove(Home / ".config/user-dirs.dirs");
        if (!settings.empty())
            WriteFile(Home / ".config/user-dirs.dirs", settings);
        QString title, text, closing;
        ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", true),
                            SystemBox("ShortcutFailedBox", &title, &text),
                            Question("to your programs menu?", true), Closing(&closing)});
        Installer installer(Source.Path().string() + "/", Environment());
        installer.Run();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(title, "Rolvenna");
        EXPECT_EQ(text.toStdString(),
                  "Unfortunately, the attempt to create a desktop shortcut failed.\n\nDesktop folder: " +
                      desktop.string() +
                      "\nCause: It does not exist (a new account has none until its desktop makes one).");
        // The menu shortcut worked although the desktop one failed. One shortcut is enough for the
        // short closing text without the folder.
        EXPECT_EQ(closing, "Installation complete||Enjoy!||");
        // The installer reports the missing desktop folder and must not create it.
        EXPECT_FALSE(fs::exists(desktop));
    }
}

TEST_F(InstallerRun, WithoutAHomeFolderEachYesGivesTheCriticalBoxAndTheClosingTellsWhereTheGameIs) {
    QString title1, text1, title2, text2, closing;
    ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", true),
                        SystemBox("ShortcutErrorBox", &title1, &text1),
                        Question("to your programs menu?", true),
                        SystemBox("ShortcutErrorBox", &title2, &text2), Closing(&closing)});
    Installer installer(Source.Path().string() + "/", {"", "", ""});
    // The home is filled in only in the installer's state, not in the environment it was built
    // with. Shortcuts go by the environment, so both attempts still fail with "No home folder is
    // set".
    installer.State().Home = Home.Path().string();
    installer.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(text1,
              "Unfortunately, the attempt to create a shortcut failed.\nHowever, you should be able to "
              "create one yourself.");
    // The title of this box is the collected error text in its appending form, with the line end
    // shown as "\n".
    EXPECT_EQ(title1, "No home folder is set (HOME), Error #76 occurred, at: CreateShortcut\n");
    // The second failure is added behind the first, so the same line now ends the title twice in a
    // row. An error text that was replaced instead of appended would fail here.
    EXPECT_TRUE(title2.endsWith(
        "CreateShortcut\nNo home folder is set (HOME), Error #76 occurred, at: CreateShortcut\n"));
    EXPECT_TRUE(closing.startsWith("Installation complete|To play Rolvenna navigate to |"));
}

TEST_F(InstallerRun, ACopyErrorKeepsTheWelcomeAndAnotherFolderCanBeTried) {
    // A plain file with the name of a folder to be copied makes the copy fail with "Not a
    // directory" part of the way through, after some files are already in place.
    WriteFile(fs::path(Target) / "help", "a file where the help folder goes");
    // Three files come before the help folder, three after it: the bar stops half way.
    for (const char* name : {"Chips.wav", "Craps01.stk"})
        WriteFile(Source / name, name);
    const std::string second = (Home / "Second").string();
    QString closing;
    int filled = 0;
    double contrast = 0;
    ModalScript script(
        {Welcome(), Chooser(Target),
         [&](QWidget& box) {
             auto& message = static_cast<frmMsg&>(box);
             EXPECT_EQ(message.windowTitle(), "Error");
             // The fixed text, then the folder and the system's reason.
             EXPECT_EQ(rv::testing::ShownLabelText(*message.lblMsg).toStdString(),
                       "File, folder, or device error.\n\nCheck drive and path.\n\nFolder: " + Target +
                           "/help\nCause: Not a directory.");
             EXPECT_TRUE(message.picDisplay->isVisible());
             rv::testing::SaveScreenshot(message, "installer_run_copy_error");
             message.cmdButton[0]->click();
         },
         // The welcome is still up: its second "&Install" opens the chooser again.
         [&](QWidget& chooser) {
             // This step belongs to the second chooser, which opens only because the timer below
             // presses "&Install" again.
             EXPECT_EQ(chooser.objectName(), "frmFile");
             auto& file = static_cast<frmFile&>(chooser);
             file.txtInstallFolder->setText(QString::fromStdString(second));
             file.cmdOK->click();
         },
         Question("to your desktop?", false), Question("to your programs menu?", false), Closing(&closing)});
    Installer installer(Source.Path().string() + "/", Environment());
    // After the error box the player presses "&Install" again on the same welcome.
    QTimer again;
    again.setInterval(20);
    // Going back to the welcome opens no new window, so no step of the script is called for it.
    // The timer keeps looking from inside the modal loop instead.
    QObject::connect(&again, &QTimer::timeout, [&] {
        auto* welcome = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        // The button's text tells the welcome from the shortcut questions, which are also frmAbout
        // dialogs but show "&Yes". The second folder must not exist yet, so nothing is pressed
        // once the new copy has begun.
        if (welcome && welcome->cmdInstall->text() == "&Install" && installer.State().MsgFlags == 513 &&
            !fs::exists(second)) {
            // The timer is stopped before the click, because the click runs the chooser and the
            // copy in nested event loops in which it would go on firing.
            again.stop();
            // The bar stays where the copy stopped, and the welcome's lines can still be read.
            filled = welcome->picInstallPanel->FilledWidth();
            contrast = ContrastOfLinesOverTheBar(*welcome);
            welcome->cmdInstall->click();
        }
    });
    again.start();
    installer.Run();
    EXPECT_TRUE(script.Finished());
    // The copy error is kept in the replacing form, recognised by the "\r" before " occurred".
    EXPECT_NE(installer.State().LastErrorText.find("\r occurred, at: Form File Command OK"),
              std::string::npos);
    EXPECT_EQ(ReadFile(fs::path(second) / "rv51c"), "rv51c");
    EXPECT_TRUE(closing.contains(QString::fromStdString(second + "/")));
    // Three of six files were done: 281 * 3 / 6 is 843 / 6, which whole number division cuts to
    // 140. The six do not include rvinstall.
    EXPECT_EQ(filled, 281 * 3 / 6);
    // 4.5 is the least contrast the accessibility guidelines ask for with text of normal size.
    EXPECT_GE(contrast, 4.5);
}

// True when the two parts of the label's text, the second following the first, come on one line
// as the label lays its text out.
bool OnOneLine(const QLabel& label, const QString& first, const QString& second) {
    // Lays the text out a second time with the label's font, alignment and width, since QLabel
    // does not tell where its lines break.
    const QString text = label.text();
    const qsizetype start = text.indexOf(first);
    const qsizetype end = text.indexOf(second, start) + second.size();
    QTextLayout layout(text, label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    bool together = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so its start and length are read only
        // after this call.
        line.setLineWidth(label.contentsRect().width());
        // Only the line on which the first part starts decides. If it covers positions 40 to 59, a
        // second part ending at 60 (one past its last character) still fits, and one ending at 61
        // has wrapped.
        if (line.textStart() <= start && start < line.textStart() + line.textLength())
            together = end <= line.textStart() + line.textLength();
    }
    layout.endLayout();
    return start >= 0 && together;
}

TEST_F(InstallerRun, TheChooserOpensWholeOnTheStartingFolderAndKeepsItInView) {
    // Sixty folders come before the home folder in the list: once they are loaded, the starting
    // folder is far down unless the list follows it.
    rv::testing::TempFolder places("install-run-places");
    // The names run from aa00 to aa59 and sort before zz-home, which makes 61 folders in all.
    for (int i = 0; i < 60; ++i)
        fs::create_directories(places / QString("aa%1").arg(i, 2, 10, QChar('0')).toStdString());
    const fs::path home = places / "zz-home";
    fs::create_directories(home);
    // The order matters: the second pass creates ~/Rolvenna and it stays, so the case without it
    // has to come first.
    for (const bool defaultExists : {false, true}) {
        SCOPED_TRACE(defaultExists ? "~/Rolvenna exists" : "no ~/Rolvenna");
        if (defaultExists)
            fs::create_directories(home / "Rolvenna");
        // The list opens on the proposed folder if it exists and otherwise on the home folder
        // above it, while the text box proposes ~/Rolvenna in both cases.
        const QString start = QString::fromStdString((defaultExists ? home / "Rolvenna" : home).string());
        QString welcomeAfter;
        const Step chooser = [&](QWidget& window) {
            ASSERT_EQ(window.objectName(), "frmFile");
            auto& file = static_cast<frmFile&>(window);
            rv::testing::SaveScreenshot(file, "installer_run_chooser");
            // Every control lies inside the window, at its opening size and at the least size.
            for (const QSize size : {file.size(), QSize(200, 150)}) {
                file.resize(size);
                // The new size reaches the controls through events, so these have to be handled
                // before the positions are read.
                QApplication::processEvents();
                for (const QWidget* control :
                     {static_cast<QWidget*>(file.Label3), static_cast<QWidget*>(file.drvDrive),
                      static_cast<QWidget*>(file.Label4), static_cast<QWidget*>(file.dirDirectory),
                      static_cast<QWidget*>(file.Label1), static_cast<QWidget*>(file.txtInstallFolder),
                      static_cast<QWidget*>(file.cmdOK), static_cast<QWidget*>(file.cmdCancel),
                      static_cast<QWidget*>(file.Picture2), static_cast<QWidget*>(file.picInstructions)})
                    EXPECT_TRUE(file.rect().contains(control->geometry()))
                        << control->objectName().toStdString() << " in " << file.width() << "x"
                        << file.height();
            }
            EXPECT_TRUE(OnOneLine(*file.lblDefaultFolderEntered, "~/", "Rolvenna"));
            // The list opens on the starting folder and shows it once the folders around it are in.
            auto* model = static_cast<QFileSystemModel*>(file.dirDirectory->model());
            // Checked now and again after loading, since rows that arrive later must not move the
            // selection elsewhere.
            EXPECT_EQ(file.FolderListPath(), start);
            const auto inView = [&] {
                const QRect row = file.dirDirectory->visualRect(model->index(start));
                // The row's position is counted from the top of the visible area. bottom() is its
                // last pixel line, so being below the height means the whole row can be seen.
                return row.isValid() && row.top() >= 0 &&
                       row.bottom() < file.dirDirectory->viewport()->height();
            };
            // QFileSystemModel reads folders in the background and adds the rows later. Before all
            // 61 are in, the row could be in view merely because the list is still short.
            EXPECT_TRUE(rv::testing::WaitUntil([&] {
                return model->rowCount(model->index(QString::fromStdString(places.Path().string()))) == 61 &&
                       inView();
            }));
            EXPECT_EQ(file.FolderListPath(), start);
            EXPECT_EQ(file.txtInstallFolder->text().toStdString(), (home / "Rolvenna").string());
            file.cmdCancel->click();
        };
        ModalScript script({InstallThenExit(&welcomeAfter), chooser}, Unexpected());
        Installer installer(Source.Path().string() + "/", {home.string(), "", ""});
        EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
        EXPECT_TRUE(script.Finished());
    }
}

TEST_F(InstallerRun, AFolderErrorNamesTheFolderAndItsCause) {
    // The tests may run as root, who may write anywhere: a parent that is a file stands for a
    // folder without write right.
    WriteFile(Home / "a file", "x");
    const std::string h = Home.Path().string();
    // Each pair is a typed folder and the explanation expected for it: a relative name, a parent
    // that does not exist, and a parent that is a file. The last two name the parent, not the
    // folder typed.
    const std::pair<std::string, std::string> cases[] = {
        {"RelGames",
         "Folder: RelGames\nCause: The name is not a whole path. Start it with \"/\", or with \"~/\" for the "
         "home folder."},
        {h + "/Missing/Games", "Folder: " + h + "/Missing/Games\nCause: " + h +
                                   "/Missing does not exist (only the last level of a folder is created)."},
        {h + "/a file/Games",
         "Folder: " + h + "/a file/Games\nCause: " + h + "/a file is a file, not a folder."},
    };
    for (const auto& [folder, problem] : cases) {
        // A copy: Clang 14 does not capture a structured binding.
        const std::string typed = folder;
        SCOPED_TRACE(typed);
        QString welcomeAfter, boxText;
        const Step chooser = [typed](QWidget& window) {
            ASSERT_EQ(window.objectName(), "frmFile");
            auto& file = static_cast<frmFile&>(window);
            // The player types the folder over the proposed one and presses Enter.
            ASSERT_TRUE(rv::testing::PressKeyIn(file, Qt::Key_N, Qt::AltModifier));
            // Ctrl+A selects the proposed folder, so the typed text replaces it instead of being
            // added to it.
            QTest::keyClick(file.txtInstallFolder, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(file.txtInstallFolder, QString::fromStdString(typed));
            ASSERT_TRUE(rv::testing::PressKeyIn(file, Qt::Key_Return));  // the next step answers the box
            // By now the error box has been answered. The chooser must still be open with the
            // player's text in it, ready to be corrected.
            EXPECT_TRUE(file.isVisible());
            EXPECT_EQ(file.txtInstallFolder->text().toStdString(), typed);
            file.cmdCancel->click();
        };
        const Step folderError = [&boxText](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), "Folder error");
            boxText = rv::testing::ShownLabelText(*static_cast<frmMsg&>(box).lblMsg);
            static_cast<frmMsg&>(box).cmdButton[0]->click();
        };
        // The box is opened by the chooser, so its step comes last in the list although the
        // chooser's step is still running when it is called.
        ModalScript script({InstallThenExit(&welcomeAfter), chooser, folderError}, Unexpected());
        Installer installer(Source.Path().string() + "/", Environment());
        EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(boxText.toStdString(),
                  "Unable to create the folder entered.\nPlease choose another.\n\n" + problem);
        EXPECT_EQ(installer.State().InstallFolder, "");
        // The refused folder's missing parent must not have been created on the way.
        EXPECT_FALSE(fs::exists(Home / "Missing"));
    }
}

// The welcome's five lines and two button texts, joined the way InstallThenExit() reports them.
// Equality means the welcome is still open and unchanged after the chooser was left.
const std::string WelcomeAsDesigned =
    "Welcome to Rolvenna|This program will install Rolvenna|on your computer.  All of the game files|will be "
    "copied to a single location|of your choice.|&Install|E&xit";

enum class Dismissal { Escape, CloseBox };

TEST_F(InstallerRun, EscapeOrTheCloseBoxAfterAFolderErrorIsACancelThatCopiesAndWritesNothing) {
    // A copy to a relative folder would land in the working folder: the test gives it one to watch.
    rv::testing::TempFolder working("install-run-working");
    const testing::WorkingFolder inWorking(working.Path());
    // Stands for the shortcut of an earlier install. It is compared whole after each run, so even
    // a rewrite that changes one character is noticed.
    const std::string earlierShortcut =
        "[Desktop Entry]\nExec=\"/opt/Rolvenna/rv51c\"\nPath=/opt/Rolvenna/\n";
    WriteFile(Home / "Desktop/rolvenna.desktop", earlierShortcut);
    WriteFile(Home / "a file", "x");
    // Folders the chooser refuses: a relative name, a missing parent, and a parent that is a file
    // (the tests may run as root, who may write anywhere, so this stands for a folder without
    // write right).
    const std::string refused[] = {"RelGames", (Home / "Missing/Games").string(),
                                   (Home / "a file/Games").string()};
    for (const std::string& typed : refused) {
        // Three folders and two ways of closing give six runs in the same home; anything one of
        // them left behind would also fail the checks of the next.
        for (const Dismissal how : {Dismissal::Escape, Dismissal::CloseBox}) {
            SCOPED_TRACE(typed + (how == Dismissal::Escape ? " Escape" : " close box"));
            QString welcomeAfter, boxTitle;
            const Step chooser = [typed, how](QWidget& window) {
                ASSERT_EQ(window.objectName(), "frmFile");
                auto& file = static_cast<frmFile&>(window);
                file.txtInstallFolder->setText(QString::fromStdString(typed));
                file.cmdOK->click();  // the next step answers the "Folder error" box with OK
                ASSERT_TRUE(file.isVisible());
                // close() goes the way of the window's close box, while Escape is sent as a real
                // key, so both ways a player can leave the chooser are covered.
                if (how == Dismissal::CloseBox) {
                    file.close();
                } else if (!rv::testing::PressKeyIn(file, Qt::Key_Escape)) {
                    // The key has no effect on a window that is not active. The chooser is then
                    // ended by hand, so the test fails with a message instead of waiting for ever.
                    ADD_FAILURE() << "the chooser did not become the active window";
                    file.done(QDialog::Rejected);
                }
            };
            const Step folderError = [&boxTitle](QWidget& box) {
                boxTitle = box.windowTitle();
                static_cast<frmMsg&>(box).cmdButton[0]->click();
            };
            ModalScript script({InstallThenExit(&welcomeAfter), chooser, folderError}, Unexpected());
            Installer installer(Source.Path().string() + "/", Environment());
            EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
            EXPECT_TRUE(script.Finished());
            EXPECT_EQ(boxTitle.toStdString(), "Folder error");
            EXPECT_EQ(welcomeAfter.toStdString(), WelcomeAsDesigned);
            EXPECT_EQ(installer.State().MsgAnswer, 2);
            EXPECT_EQ(installer.State().InstallFolder, "");
            EXPECT_TRUE(fs::is_empty(working.Path()));
            EXPECT_EQ(ReadFile(Home / "Desktop/rolvenna.desktop"), earlierShortcut);
            // Cancelling must also skip the shortcut questions; the script has no steps for them,
            // so one that came up would be reported as unexpected.
            EXPECT_FALSE(fs::exists(Home / ".local/share/applications/rolvenna.desktop"));
            EXPECT_FALSE(fs::exists(Home / "Missing"));
        }
    }
}

TEST_F(InstallerRun, AStrayKeyInTheFolderListCannotInstallIntoTheRoot) {
    // A distribution with nothing to copy, so that a run that took the root would write nothing.
    rv::testing::TempFolder nothing("install-run-nothing");
    // rvinstall is not copied, so this source has no game file at all.
    WriteFile(nothing / "rvinstall", "rvinstall");
    QString welcomeAfter, picked, boxTitle, boxText;
    const Step chooser = [&picked](QWidget& window) {
        ASSERT_EQ(window.objectName(), "frmFile");
        auto& file = static_cast<frmFile&>(window);
        // The player is in the folder list; "/" picks the root there and Enter presses "&Install".
        ASSERT_TRUE(rv::testing::PressKeyIn(file, Qt::Key_D, Qt::AltModifier));
        // The "/" key means the root only in the list; in the text box it would just be typed, and
        // the test would prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), file.dirDirectory);
        ASSERT_TRUE(rv::testing::PressKeyIn(file, Qt::Key_Slash));
        // Picking a folder in the list also fills the text box, and this is the text that Enter
        // then submits.
        picked = file.txtInstallFolder->text();
        ASSERT_TRUE(rv::testing::PressKeyIn(file, Qt::Key_Return));  // the next step answers the box
        EXPECT_TRUE(file.isVisible());
        file.cmdCancel->click();
    };
    const Step refusal = [&boxTitle, &boxText](QWidget& box) {
        boxTitle = box.windowTitle();
        // If the root were accepted, the next window would be a different dialog. The checked cast
        // finds that out, and Unexpected() then reports and answers it.
        if (auto* message = dynamic_cast<frmMsg*>(&box)) {
            boxText = rv::testing::ShownLabelText(*message->lblMsg);
            message->cmdButton[0]->click();
        } else {
            Unexpected()(box);
        }
    };
    ModalScript script({InstallThenExit(&welcomeAfter), chooser, refusal}, Unexpected());
    Installer installer(nothing.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(picked, "/");
    EXPECT_EQ(boxTitle, "Folder error");
    EXPECT_EQ(
        boxText.toStdString(),
        "Unable to create the folder entered.\nPlease choose another.\n\nFolder: /\nCause: It is a folder "
        "of the system, not a folder of the game's own. Enter a new folder for the game, such as "
        "~/\u2060Rolvenna.");
    EXPECT_EQ(welcomeAfter.toStdString(), WelcomeAsDesigned);
    EXPECT_EQ(installer.State().InstallFolder, "");
    EXPECT_FALSE(fs::exists(Home / "Desktop/rolvenna.desktop"));
}

TEST_F(InstallerRun, WithoutAHomeFolderNoFolderIsProposedAndThePlayerNamesOne) {
    QString welcomeAfter, proposed, boxTitle;
    const Step chooser = [&proposed](QWidget& window) {
        ASSERT_EQ(window.objectName(), "frmFile");
        auto& file = static_cast<frmFile&>(window);
        proposed = file.txtInstallFolder->text();
        // OK is pressed only on an empty box. With a proposed folder it would start a real install
        // there, perhaps outside the temporary folders.
        if (proposed.isEmpty())
            file.cmdOK->click();  // answered by the next step
        file.cmdCancel->click();
    };
    const Step missingName = [&boxTitle](QWidget& box) {
        boxTitle = box.windowTitle();
        static_cast<frmMsg&>(box).cmdButton[0]->click();
    };
    ModalScript script({InstallThenExit(&welcomeAfter), chooser, missingName}, Unexpected());
    Installer installer(Source.Path().string() + "/", {"", "", ""});
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(proposed.toStdString(), "");
    EXPECT_EQ(boxTitle.toStdString(), "Missing folder name");
    EXPECT_EQ(welcomeAfter.toStdString(), WelcomeAsDesigned);
}

// The hourglass from the start while the backdrop is built and shown; the welcome has the arrow.
TEST_F(InstallerRun, TheBusyPointerLastsUntilTheWelcomeIsUp) {
    // With no override cursor set, overrideCursor() returns null; this counts as the arrow, the
    // pointer a window normally shows.
    const auto pointer = [] {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
    };
    struct BackdropShowing : QObject {
        std::function<Qt::CursorShape()> Pointer;
        std::optional<Qt::CursorShape> Seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // A filter on the application sees the events of its widgets. Only the first Show of
            // the backdrop is recorded, and false is returned so that the event still reaches its
            // receiver.
            if (event->type() == QEvent::Show && watched->objectName() == "frmCrapTable" && !Seen)
                Seen = Pointer();
            return false;
        }
    } backdrop;
    backdrop.Pointer = pointer;
    // The filter has to be in place before Run(), which shows the backdrop at its start.
    QApplication::instance()->installEventFilter(&backdrop);
    std::optional<Qt::CursorShape> atWelcome;
    ModalScript script({[&](QWidget& welcome) {
        atWelcome = pointer();
        static_cast<frmAbout&>(welcome).cmdExit->click();
    }});
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    QApplication::instance()->removeEventFilter(&backdrop);
    // Seen stays empty if the backdrop never came up, and an empty optional does not equal a
    // value, so that case fails too.
    EXPECT_EQ(backdrop.Seen, Qt::WaitCursor);
    EXPECT_EQ(atWelcome, Qt::ArrowCursor);
    // Override cursors are stacked in Qt; null here means that each one set during the run was
    // also taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(InstallerRun, ExitOnTheWelcomeEndsWithNothingCopied) {
    ModalScript script({[](QWidget& welcome) { static_cast<frmAbout&>(welcome).cmdExit->click(); }});
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    // ~/Rolvenna is the folder the chooser would have proposed.
    EXPECT_FALSE(fs::exists(Home / "Rolvenna"));
}

// The window manager's close (the close box, Alt+F4) asks the dialog to close: it does what the
// right-hand button does. A dialog it left up fails the test and is answered by that button.
Step ClosedByTheWindowManager() {
    return [](QWidget& window) {
        ASSERT_EQ(window.objectName(), "frmAbout");
        // close() sends the same close event as the close box. Whether the dialog went along with
        // it is read from isVisible() right afterwards.
        window.close();
        if (window.isVisible()) {
            ADD_FAILURE() << "the close left the dialog up: " << ShownLines(window).toStdString();
            static_cast<frmAbout&>(window).cmdExit->click();
        }
    };
}

TEST_F(InstallerRun, TheCloseOfTheWelcomeEndsWithNothingCopied) {
    // The only step is for the welcome, so a chooser that opened after the close would fail the
    // test through Unexpected().
    ModalScript script({ClosedByTheWindowManager()}, Unexpected());
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(fs::exists(Home / "Rolvenna"));
}

TEST_F(InstallerRun, TheCloseOfAQuestionDeclinesTheShortcutAndTheCloseOfTheClosingTextEnds) {
    // The same step serves both questions and the closing text, because all three are frmAbout
    // dialogs.
    ModalScript script({Welcome(), Chooser(Target), ClosedByTheWindowManager(), ClosedByTheWindowManager(),
                        ClosedByTheWindowManager()},
                       Unexpected());
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    // The files are copied before the first question is asked, so declining the shortcuts leaves
    // the installed game in place.
    EXPECT_EQ(ReadFile(fs::path(Target) / "rv51c"), "rv51c");
    EXPECT_EQ(installer.State().ShortcutCount, 0);
    EXPECT_FALSE(fs::exists(Home / "Desktop/rolvenna.desktop"));
    EXPECT_FALSE(fs::exists(Home / ".local/share/applications/rolvenna.desktop"));
}

}  // namespace
}  // namespace rv::installer
