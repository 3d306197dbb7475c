#pragma once

#include <memory>
#include <string>

#include "installer/desktop_entry.h"
#include "installer/installer_state.h"
#include "kit/ui/modal_windows_in_view.h"

namespace rv::installer {

class frmCrapTable;

// The installer from its backdrop to its closing text: the welcome (which chooses the folder and
// copies), the desktop and programs-menu questions, and the closing text.
class Installer {
public:
    Installer(std::string sourceFolder, XdgEnvironment environment);
    ~Installer();

    enum class Ending { Exited, ClosingTextClosed, Fatal };
    // Runs every step; returns when the installer is to end, or when the closing text was closed
    // without its button (the backdrop then stays until it is closed).
    Ending Run();

    InstallerState& State() { return m_state; }
    frmCrapTable* Backdrop() { return m_backdrop.get(); }

private:
    Ending Steps();
    void CreateShortcut(ShortcutKind kind);
    void ShowFatalError(const std::string& description);

    InstallerState m_state;
    XdgEnvironment m_environment;
    std::unique_ptr<frmCrapTable> m_backdrop;
    bool m_backdropClosed = false;
    // No dialog of the installer is minimised out of sight, nor the backdrop under it.
    ModalWindowsInView m_modalWindows;
};

}  // namespace rv::installer
