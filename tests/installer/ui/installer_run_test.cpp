#include "installer/ui/installer_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>

#include "installer/installer_test_support.h"
#include "installer/ui/frmAbout.h"
#include "installer/ui/frmFile.h"
#include "installer/ui/frmMsg.h"
#include "installer/ui/modal_script.h"
#include "support/temp_folder.h"
#include "support/ui/window_test_support.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using Step = ModalScript::Step;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

QString Lines(QWidget& dialog) {
    QStringList lines;
    for (const QLabel* label : static_cast<frmAbout&>(dialog).Label5)
        lines << label->text();
    return lines.join('|');
}

// A run against a fake distribution and a home folder of its own.
struct InstallerRun : ::testing::Test {
    rv::testing::TempFolder Source{"install-run-source"};
    rv::testing::TempFolder Home{"install-run-home"};
    std::string Target = (Home / "My Games").string();

    InstallerRun() {
        for (const char* name : {"rv51c", "rvinstall", "Dice.dce", "rolvenna.png", "help/index.html"})
            WriteFile(Source / name, name);
        fs::create_directories(Home / "Desktop");
    }
    XdgEnvironment Environment() const { return {Home.Path().string(), "", ""}; }

    // The welcome: "&Install", the chooser takes the target, the copy runs.
    Step Welcome() {
        return [](QWidget& welcome) {
            ASSERT_EQ(welcome.objectName(), "frmAbout");
            rv::testing::SaveScreenshot(welcome, "installer_run_welcome");
            static_cast<frmAbout&>(welcome).cmdInstall->click();
        };
    }
    Step Chooser(const std::string& folder) {
        return [folder](QWidget& chooser) {
            ASSERT_EQ(chooser.objectName(), "frmFile");
            auto& file = static_cast<frmFile&>(chooser);
            file.txtInstallFolder->setText(QString::fromStdString(folder));
            file.cmdOK->click();
        };
    }
    Step Question(const char* line, bool yes) {
        return [line, yes](QWidget& question) {
            ASSERT_EQ(question.objectName(), "frmAbout");
            auto& dialog = static_cast<frmAbout&>(question);
            EXPECT_EQ(Lines(question),
                      QString("Game files installed||Would you like to add a shortcut|") + line + "|");
            EXPECT_EQ(dialog.cmdInstall->text(), "&Yes");
            EXPECT_EQ(dialog.cmdExit->text(), "&No");
            (yes ? dialog.cmdInstall : dialog.cmdExit)->click();
        };
    }
    Step Closing(QString* lines) {
        return [lines](QWidget& closing) {
            ASSERT_EQ(closing.objectName(), "frmAbout");
            rv::testing::SaveScreenshot(closing, "installer_run_closing");
            *lines = Lines(closing);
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
            dialog.cmdInstall->click();
            *welcomeAfter = dialog.isVisible() ? Lines(welcome) + "|" + dialog.cmdInstall->text() + "|" +
                                                     dialog.cmdExit->text()
                                               : "closed";
            if (dialog.isVisible())
                dialog.cmdExit->click();
        };
    }
    // Any window the run should not have reached fails the test and is answered "&No", "E&xit" or
    // OK, so that the run still ends.
    static Step Unexpected() {
        return [](QWidget& window) {
            ADD_FAILURE() << "unexpected window " << window.objectName().toStdString();
            if (auto* dialog = dynamic_cast<frmAbout*>(&window))
                dialog->cmdExit->click();
            else if (auto* message = dynamic_cast<frmMsg*>(&window))
                message->cmdButton[0]->click();
            else if (auto* other = dynamic_cast<QDialog*>(&window))
                other->done(QDialog::Rejected);
        };
    }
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
    ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", true),
                        Question("to your programs menu?", true), Closing(&closing)});
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(closing, "Installation complete||Enjoy!||");
    EXPECT_EQ(ReadFile(fs::path(Target) / "rv51c"), "rv51c");
    EXPECT_EQ(ReadFile(fs::path(Target) / "help/index.html"), "help/index.html");
    EXPECT_FALSE(fs::exists(fs::path(Target) / "rvinstall"));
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
    EXPECT_EQ(closing.toStdString(), "Installation complete|To play Rolvenna navigate to |" + Target +
                                         "/|and run the file named rv51c|Enjoy!");
    EXPECT_FALSE(fs::exists(Home / "Desktop/rolvenna.desktop"));
}

TEST_F(InstallerRun, AFailedDesktopShortcutIsReportedAndTheMenuQuestionStillFollows) {
    fs::remove(Home / "Desktop");
    QString title, text, closing;
    ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", true),
                        SystemBox("ShortcutFailedBox", &title, &text),
                        Question("to your programs menu?", true), Closing(&closing)});
    Installer installer(Source.Path().string() + "/", Environment());
    installer.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(title, "Rolvenna");
    EXPECT_EQ(text, "Unfortunately, the attempt to create a desktop shortcut failed.");
    EXPECT_EQ(closing, "Installation complete||Enjoy!||");
}

TEST_F(InstallerRun, WithoutAHomeFolderEachYesGivesTheCriticalBoxAndTheClosingTellsWhereTheGameIs) {
    QString title1, text1, title2, text2, closing;
    ModalScript script({Welcome(), Chooser(Target), Question("to your desktop?", true),
                        SystemBox("ShortcutErrorBox", &title1, &text1),
                        Question("to your programs menu?", true),
                        SystemBox("ShortcutErrorBox", &title2, &text2), Closing(&closing)});
    Installer installer(Source.Path().string() + "/", {"", "", ""});
    installer.State().Home = Home.Path().string();
    installer.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(text1,
              "Unfortunately, the attempt to create a shortcut failed.\nHowever, you should be able to "
              "create one yourself.");
    EXPECT_EQ(title1, "No home folder is set (HOME), Error #76 occurred, at: CreateShortcut\n");
    EXPECT_TRUE(title2.endsWith(
        "CreateShortcut\nNo home folder is set (HOME), Error #76 occurred, at: CreateShortcut\n"));
    EXPECT_TRUE(closing.startsWith("Installation complete|To play Rolvenna navigate to |"));
}

TEST_F(InstallerRun, ACopyErrorKeepsTheWelcomeAndAnotherFolderCanBeTried) {
    WriteFile(fs::path(Target) / "help", "a file where the help folder goes");
    const std::string second = (Home / "Second").string();
    std::string errorText;
    QString closing;
    ModalScript script(
        {Welcome(), Chooser(Target),
         [&](QWidget& box) {
             auto& message = static_cast<frmMsg&>(box);
             EXPECT_EQ(message.windowTitle(), "Error");
             EXPECT_EQ(message.lblMsg->text(), "File, folder, or device error.\n\nCheck drive and path.\n\n");
             EXPECT_TRUE(message.picDisplay->isVisible());
             rv::testing::SaveScreenshot(message, "installer_run_copy_error");
             message.cmdButton[0]->click();
         },
         // The welcome is still up: its second "&Install" opens the chooser again.
         [&](QWidget& chooser) {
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
    QObject::connect(&again, &QTimer::timeout, [&] {
        auto* welcome = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (welcome && welcome->cmdInstall->text() == "&Install" && installer.State().MsgFlags == 513 &&
            !fs::exists(second)) {
            again.stop();
            welcome->cmdInstall->click();
        }
    });
    again.start();
    installer.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_NE(installer.State().LastErrorText.find("\r occurred, at: Form File Command OK"),
              std::string::npos);
    EXPECT_EQ(ReadFile(fs::path(second) / "rv51c"), "rv51c");
    EXPECT_TRUE(closing.contains(QString::fromStdString(second + "/")));
}

const std::string WelcomeAsDesigned =
    "Welcome to Rolvenna|This program will install Rolvenna|on your computer.  All of the game files|will be "
    "copied to a single location|of your choice.|&Install|E&xit";

enum class Dismissal { Escape, CloseBox };

TEST_F(InstallerRun, EscapeOrTheCloseBoxAfterAFolderErrorIsACancelThatCopiesAndWritesNothing) {
    // A copy to a relative folder would land in the working folder: the test gives it one to watch.
    rv::testing::TempFolder working("install-run-working");
    const testing::WorkingFolder inWorking(working.Path());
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
        for (const Dismissal how : {Dismissal::Escape, Dismissal::CloseBox}) {
            SCOPED_TRACE(typed + (how == Dismissal::Escape ? " Escape" : " close box"));
            QString welcomeAfter, boxTitle;
            const Step chooser = [typed, how](QWidget& window) {
                ASSERT_EQ(window.objectName(), "frmFile");
                auto& file = static_cast<frmFile&>(window);
                file.txtInstallFolder->setText(QString::fromStdString(typed));
                file.cmdOK->click();  // the next step answers the "Folder error" box with OK
                ASSERT_TRUE(file.isVisible());
                if (how == Dismissal::CloseBox) {
                    file.close();
                } else if (!rv::testing::PressKeyIn(file, Qt::Key_Escape)) {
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
            EXPECT_FALSE(fs::exists(Home / ".local/share/applications/rolvenna.desktop"));
            EXPECT_FALSE(fs::exists(Home / "Missing"));
        }
    }
}

TEST_F(InstallerRun, WithoutAHomeFolderNoFolderIsProposedAndThePlayerNamesOne) {
    QString welcomeAfter, proposed, boxTitle;
    const Step chooser = [&proposed](QWidget& window) {
        ASSERT_EQ(window.objectName(), "frmFile");
        auto& file = static_cast<frmFile&>(window);
        proposed = file.txtInstallFolder->text();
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

TEST_F(InstallerRun, ExitOnTheWelcomeEndsWithNothingCopied) {
    ModalScript script({[](QWidget& welcome) { static_cast<frmAbout&>(welcome).cmdExit->click(); }});
    Installer installer(Source.Path().string() + "/", Environment());
    EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(fs::exists(Home / "Rolvenna"));
}

}  // namespace
}  // namespace rv::installer
