// The installer's dialogs under a window manager that draws minimise and maximise buttons on every
// dialog unless told otherwise (openbox, on a display of its own: scripts/run_under_window_manager).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "installer/ui/frmAbout.h"
#include "installer/ui/frmFile.h"
#include "installer/ui/installer_run.h"
#include "installer/ui/modal_script.h"
#include "kit/ui/frmMsg.h"
#include "kit/ui/x11_input_focus.h"
#include "support/temp_folder.h"
#include "support/ui/held_window_manager.h"
#include "support/ui/window_manager.h"

namespace rv::installer {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using Step = ModalScript::Step;

struct InstallerModalWindows : ::testing::Test {
    rv::testing::TempFolder Source{"install-modal-source"};
    rv::testing::TempFolder Home{"install-modal-home"};

    InstallerModalWindows() {
        for (const char* name : {"rv51c", "rvinstall", "Dice.dce", "rolvenna.png"})
            std::ofstream(Source / name) << name;
    }
    // Notes whether the window manager offers to minimise or maximise the dialog, then plays it.
    Step Noted(const Step& play) {
        return [this, play](QWidget& dialog) {
            Seen.push_back(dialog.objectName().toStdString());
            Offered.push_back(!rv::testing::ManagedByWindowManager(dialog) ||
                              rv::testing::OffersMinimiseOrMaximise(rv::testing::AllowedActions(dialog)));
            play(dialog);
        };
    }

    std::vector<std::string> Seen;
    std::vector<bool> Offered;
};

// The welcome, the folder chooser, both shortcut questions and the closing text: no dialog of the
// installer is offered a minimise or maximise button.
TEST_F(InstallerModalWindows, NoDialogIsOfferedAMinimiseOrMaximiseButton) {
    const std::string target = (Home / "Rolvenna").string();
    ModalScript script({Noted([](QWidget& w) { static_cast<frmAbout&>(w).cmdInstall->click(); }),
                        Noted([target](QWidget& w) {
                            auto& chooser = static_cast<frmFile&>(w);
                            chooser.txtInstallFolder->setText(QString::fromStdString(target));
                            chooser.cmdOK->click();
                        }),
                        Noted([](QWidget& w) { static_cast<frmAbout&>(w).cmdExit->click(); }),
                        Noted([](QWidget& w) { static_cast<frmAbout&>(w).cmdExit->click(); }),
                        Noted([](QWidget& w) { static_cast<frmAbout&>(w).cmdExit->click(); })},
                       [](QWidget& w) { w.hide(); });
    Installer installer(Source.Path().string() + "/", {Home.Path().string(), "", ""});
    installer.Run();
    EXPECT_EQ(Seen, (std::vector<std::string>{"frmAbout", "frmFile", "frmAbout", "frmAbout", "frmAbout"}));
    EXPECT_EQ(Offered, std::vector<bool>(Seen.size(), false));
}

// Minimises the backdrop under the welcome as a window manager's button does; true when the backdrop
// went down and both came back, the welcome in front and active.
bool BackdropComesBackWithTheWelcome(QWidget& welcome) {
    QWidget& backdrop = *welcome.parentWidget()->window();
    bool minimised = false;
    const QMetaObject::Connection watch = QObject::connect(
        backdrop.windowHandle(), &QWindow::windowStateChanged,
        [&minimised](Qt::WindowState state) { minimised = minimised || state == Qt::WindowMinimized; });
    bool cameBack = false;
    if (rv::testing::ManagedByWindowManager(welcome)) {
        cameBack = rv::testing::PressMinimiseUntil(backdrop, [&] { return minimised; }) &&
                   QTest::qWaitFor(
                       [&] {
                           return !backdrop.isMinimized() && !welcome.isMinimized() &&
                                  welcome.windowHandle()->isExposed() &&
                                  QApplication::activeWindow() == &welcome;
                       },
                       rv::testing::WindowManagerHangMilliseconds);
    }
    QObject::disconnect(watch);
    return cameBack;
}

// The backdrop minimised under the welcome (a window manager minimises the dialog with it) comes back
// at once, and the welcome with it, in front and active.
TEST_F(InstallerModalWindows, MinimisingTheBackdropUnderTheWelcomeBringsBothBack) {
    bool cameBack = false;
    ModalScript script({[&cameBack](QWidget& welcome) {
                           cameBack = BackdropComesBackWithTheWelcome(welcome);
                           static_cast<frmAbout&>(welcome).cmdExit->click();
                       }},
                       [](QWidget& w) { w.hide(); });
    Installer installer(Source.Path().string() + "/", {Home.Path().string(), "", ""});
    installer.Run();
    EXPECT_TRUE(cameBack);
}

// A message box over the folder chooser ("Missing folder name") gives the keys back to the chooser once
// it is answered, whichever window the window manager picks to take them.
TEST_F(InstallerModalWindows, TheFolderChooserHasTheKeysAfterItsMessageBox) {
    const std::string target = (Home / "Rolvenna").string();
    std::string activeAfterAnswer;
    ModalScript script(
        {[](QWidget& w) { static_cast<frmAbout&>(w).cmdInstall->click(); },
         [&](QWidget& w) {
             auto& chooser = static_cast<frmFile&>(w);
             chooser.txtInstallFolder->clear();
             chooser.cmdOK->click();
             // The window manager gives the keys some time after the box has gone: waited for.
             activeAfterAnswer =
                 rv::testing::HasTheKeysOnDisplay(chooser) ? "frmFile" : rv::testing::KeysAt();
             chooser.txtInstallFolder->setText(QString::fromStdString(target));
             chooser.cmdOK->click();
         },
         [](QWidget& box) {
             // Answered once it has the keys.
             EXPECT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; },
                                         rv::testing::WindowManagerHangMilliseconds));
             static_cast<frmMsg&>(box).cmdButton[0]->click();
         }},
        [](QWidget& w) { w.hide(); });
    Installer installer(Source.Path().string() + "/", {Home.Path().string(), "", ""});
    installer.Run();
    EXPECT_EQ(activeAfterAnswer, "frmFile");
}

// The window manager, busy (held still, as a machine under load holds it), has given the keyboard to
// the folder chooser under its message box, and the box is answered before the window manager does
// what was asked of it since: the chooser, which holds the keyboard, is made active, so its keys work.
TEST_F(InstallerModalWindows, TheFolderChooserHoldingTheKeysUnderItsBoxTakesThemWhenTheBoxGoes) {
    const std::string target = (Home / "Rolvenna").string();
    std::string seen;
    ModalScript script(
        {[](QWidget& w) { static_cast<frmAbout&>(w).cmdInstall->click(); },
         [&](QWidget& w) {
             auto& chooser = static_cast<frmFile&>(w);
             // The box stands over the window that has the keys when it comes.
             ASSERT_TRUE(rv::testing::HasTheKeysOnDisplay(chooser)) << rv::testing::KeysAt();
             chooser.txtInstallFolder->clear();
             chooser.cmdOK->click();
             chooser.txtInstallFolder->setText(QString::fromStdString(target));
             chooser.cmdOK->click();
         },
         [&seen](QWidget& box) {
             QWidget& chooser = *box.parentWidget()->window();
             if (!rv::testing::HasTheKeysOnDisplay(box)) {
                 seen = "the box never had the keys: " + rv::testing::KeysAt();
                 static_cast<frmMsg&>(box).cmdButton[0]->click();
                 return;
             }
             rv::testing::HeldWindowManager busy;
             ASSERT_TRUE(busy.Held()) << "no window manager to hold";
             rv::testing::HeardOfWindow heard(chooser);
             rv::testing::HeardOfWindow asking(box);
             rv::testing::GiveTheInputFocusTo(chooser);
             // The installer asks the window manager for the keys for the box again, and hears
             // its request.
             ASSERT_TRUE(heard.FocusCameIn());
             ASSERT_TRUE(asking.KeysAskedFor());
             static_cast<frmMsg&>(box).cmdButton[0]->click();
             seen = QTest::qWaitFor(
                        [&chooser] {
                            return QApplication::activeWindow() == &chooser && HoldsTheInputFocus(chooser);
                        },
                        rv::testing::WindowManagerHangMilliseconds)
                        ? "the chooser has the keys"
                        : rv::testing::KeysAt() + "; the box over " + chooser.windowTitle().toStdString();
         },
         [](QWidget& w) { static_cast<frmAbout&>(w).cmdExit->click(); },
         [](QWidget& w) { static_cast<frmAbout&>(w).cmdExit->click(); },
         [](QWidget& w) { static_cast<frmAbout&>(w).cmdExit->click(); }},
        [](QWidget& w) { w.hide(); });
    Installer installer(Source.Path().string() + "/", {Home.Path().string(), "", ""});
    installer.Run();
    EXPECT_EQ(seen, "the chooser has the keys");
}

}  // namespace
}  // namespace rv::installer
