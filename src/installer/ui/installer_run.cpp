/*
 * Drives the installer from start to finish and reports how it ended. Run wraps Steps, which shows
 * the backdrop and then one modal dialog after another, with answers and counts kept in the shared
 * m_state. Closing the backdrop sets m_backdropClosed and hides the open dialog, so its exec()
 * returns and the check that follows ends the run. An exception that leaves Steps becomes an error
 * box and Ending::Fatal.
 */
#include "installer/ui/installer_run.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "installer/installer_error.h"
#include "installer/installer_texts.h"
#include "installer/ui/frmAbout.h"
#include "installer/ui/frmCrapTable.h"
#include "installer/ui/installer_window_helpers.h"

namespace rv::installer {

Installer::Installer(std::string sourceFolder, XdgEnvironment environment)
    : m_environment(std::move(environment)) {
    m_state.SourceFolder = std::move(sourceFolder);
    // Read from the member, because the parameter has already been moved from.
    m_state.Home = m_environment.Home;
}

// Defined here, where frmCrapTable is a complete type, as the unique_ptr needs for deleting it.
Installer::~Installer() = default;

Installer::Ending Installer::Run() {
    try {
        return Steps();
    } catch (const std::exception& error) {
        ShowFatalError(error.what());
    }
    return Ending::Fatal;
}

Installer::Ending Installer::Steps() {
    // The hourglass while the backdrop is built and shown; each dialog puts the arrow back.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_state.TwipsPerPixelX = ScreenTwipsPerPixelX();
    m_state.TwipsPerPixelY = ScreenTwipsPerPixelY();
    m_state.SnapMouseOn = true;

    m_backdrop = std::make_unique<frmCrapTable>(m_state.TwipsPerPixelX, m_state.TwipsPerPixelY);
    QObject::connect(m_backdrop.get(), &frmCrapTable::Closed, [this] {
        // Closing the backdrop ends the installer, whatever dialog is up.
        m_backdropClosed = true;
        // Hiding a modal dialog ends its exec() and takes it off the modal stack, so the loop
        // works down through nested dialogs until none is left.
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    });
    m_backdrop->showMaximized();
    QApplication::processEvents();

    // The welcome: it returns after a successful copy, or when "E&xit" ends the installer.
    {
        frmAbout welcome(m_state, m_backdrop.get());
        RestoreCursor();
        welcome.exec();
        if (welcome.ExitPressed() || m_backdropClosed)
            return Ending::Exited;
    }
    for (const ShortcutKind kind : {ShortcutKind::Desktop, ShortcutKind::ProgramsMenu}) {
        frmAbout question(m_state, m_backdrop.get());
        question.SetLines(ShortcutQuestionLines(kind));
        question.cmdInstall->setText("&Yes");
        question.cmdExit->setText("&No");
        // Cleared for each question, so that a 6 left by an earlier box cannot create this
        // shortcut.
        m_state.MsgAnswer = 0;
        RestoreCursor();
        question.exec();
        if (m_backdropClosed)
            return Ending::Exited;
        if (m_state.MsgAnswer == 6)
            CreateShortcut(kind);
    }
    frmAbout closing(m_state, m_backdrop.get());
    closing.SetLines(ClosingLines(m_state.ShortcutCount, m_state.InstallFolder));
    closing.ShowOnlyExit();
    RestoreCursor();
    closing.exec();
    if (closing.ExitPressed() || m_backdropClosed)
        return Ending::Exited;
    return Ending::ClosingTextClosed;
}

void Installer::CreateShortcut(ShortcutKind kind) {
    // The qualified name calls the free function; the unqualified one would find this member.
    const ShortcutOutcome outcome = installer::CreateShortcut(kind, m_state.InstallFolder, m_environment);
    QWidget* parent = m_backdrop.get();
    switch (outcome.Result) {
        case ShortcutResult::Made:
            // The closing text is built from this count, so a failed attempt must not raise it.
            ++m_state.ShortcutCount;
            return;
        case ShortcutResult::Failed: {
            QMessageBox box(QMessageBox::NoIcon, ApplicationTitle,
                            ToQString(ShortcutFailedText(kind, outcome.Problem)), QMessageBox::Ok, parent);
            box.setObjectName("ShortcutFailedBox");
            RestoreCursor();
            box.exec();
            return;
        }
        case ShortcutResult::Raised: {
            // The collected error text becomes the box's title and the fixed message its body; the
            // run then goes on.
            AppendErrorText(m_state.LastErrorText, outcome.Error, "CreateShortcut");
            m_state.MsgText = ShortcutRaisedErrorText;
            QMessageBox box(QMessageBox::Critical, ToQString(m_state.LastErrorText),
                            ToQString(m_state.MsgText), QMessageBox::Ok, parent);
            box.setObjectName("ShortcutErrorBox");
            RestoreCursor();
            box.exec();
            return;
        }
    }
}

void Installer::ShowFatalError(const std::string& description) {
    AppendErrorText(m_state.LastErrorText, {description, 0}, "Sub Main");
    m_state.MsgText = FatalErrorText();
    RestoreCursor();
    // The parent is null when the exception came before the backdrop was built, and the box then
    // stands alone.
    QMessageBox box(QMessageBox::Critical, "Installation error", ToQString(m_state.MsgText), QMessageBox::Ok,
                    m_backdrop.get());
    box.setObjectName("FatalErrorBox");
    box.exec();
}

}  // namespace rv::installer
