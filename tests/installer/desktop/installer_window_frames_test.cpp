// The installer's dialogs as the window manager frames them, under each window manager the display
// tests run under (scripts/run_under_window_manager): a title bar with its caption, a close the window
// manager offers and no minimise, the keys as it appears, and the window manager's close request (its
// close box, Alt+F4) doing what the dialog's own close does.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "installer/ui/frmAbout.h"
#include "installer/ui/frmFile.h"
#include "installer/ui/installer_run.h"
#include "installer/ui/modal_script.h"
#include "kit/ui/frmMsg.h"
#include "support/temp_folder.h"
#include "support/ui/modal_frame_check.h"

namespace rv::installer {
namespace {

using rv::testing::ModalFrameSeen;
using rv::testing::WindowManagerCloseDoes;
using testing::ModalScript;

std::string Framed(QWidget& dialog, QWidget& owner) {
    const std::string framed = ModalFrameSeen(dialog);
    return framed + "; close request: " + WindowManagerCloseDoes(dialog, owner);
}

QWidget& OwnerOf(QWidget& dialog) {
    return *dialog.parentWidget()->window();
}

// The welcome, the folder chooser with its message box, both shortcut questions and the closing text,
// in one run: the chooser's close cancels it, back to the welcome, which installs on a second try; the
// close of a question declines its shortcut and the close of the closing text ends the run. In a second
// run the close of the welcome ends the installer with nothing copied.
TEST(InstallerWindowFrames, EveryDialogIsFramedClosableAndKeyedAndClosesAsItsCloseDoes) {
    rv::testing::TempFolder source{"install-frames-source"};
    rv::testing::TempFolder home{"install-frames-home"};
    for (const char* name : {"rv51c", "rvinstall", "Dice.dce", "rolvenna.png"})
        std::ofstream(source / name) << name;
    const std::string target = (home / "Rolvenna").string();
    std::vector<std::string> seen;
    // The windows that asked: the keys go back to them.
    QWidget* welcomeShown = nullptr;
    QWidget* chooserShown = nullptr;
    // The window manager's close does what the right-hand button does: "&No" on a question, "E&xit"
    // on the welcome and the closing text. A dialog it leaves up is answered by that button.
    const auto closed = [&seen](QWidget& dialog) {
        seen.push_back(Framed(dialog, OwnerOf(dialog)));
        if (dialog.isVisible())
            static_cast<frmAbout&>(dialog).cmdExit->click();
    };
    {
        ModalScript script({[&](QWidget& welcome) {
                                welcomeShown = &welcome;
                                seen.push_back(ModalFrameSeen(welcome));
                                // Cancelled by its close, the chooser leaves the welcome up, which asks
                                // again.
                                static_cast<frmAbout&>(welcome).cmdInstall->click();
                                static_cast<frmAbout&>(welcome).cmdInstall->click();
                            },
                            [&](QWidget& dialog) {
                                auto& chooser = static_cast<frmFile&>(dialog);
                                chooserShown = &chooser;
                                const std::string framed = ModalFrameSeen(chooser);
                                // No folder name: a message box over the chooser.
                                chooser.txtInstallFolder->clear();
                                chooser.cmdOK->click();
                                seen.push_back(framed + "; close request: " +
                                               WindowManagerCloseDoes(chooser, *welcomeShown));
                            },
                            [&](QWidget& box) { seen.push_back(Framed(box, *chooserShown)); },
                            [target](QWidget& dialog) {
                                auto& chooser = static_cast<frmFile&>(dialog);
                                chooser.txtInstallFolder->setText(QString::fromStdString(target));
                                chooser.cmdOK->click();
                            },
                            closed, closed, closed},
                           [](QWidget& w) { w.hide(); });
        Installer installer(source.Path().string() + "/", {home.Path().string(), "", ""});
        EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
        EXPECT_EQ(installer.State().ShortcutCount, 0);
    }
    std::filesystem::remove_all(target);
    {
        ModalScript script({closed}, [](QWidget& w) { w.hide(); });
        Installer installer(source.Path().string() + "/", {home.Path().string(), "", ""});
        EXPECT_EQ(installer.Run(), Installer::Ending::Exited);
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    const std::string framed = ": title bar, close, no minimise, keys";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Rolvenna Installation" + framed,
                        "Missing folder name" + framed + "; close request: closed",
                        "Select folder to install Rolvenna" + framed + "; close request: closed",
                        "Rolvenna Installation" + framed + "; close request: closed",
                        "Rolvenna Installation" + framed + "; close request: closed",
                        "Rolvenna Installation" + framed + "; close request: closed",
                        "Rolvenna Installation" + framed + "; close request: closed",
                    }));
}

}  // namespace
}  // namespace rv::installer
