#pragma once

#include <QDialog>
#include <array>

#include "installer/installer_state.h"
#include "installer/installer_texts.h"

class QLabel;
class QPushButton;

namespace rv::installer {

class frmCrapTable;
class InstallPanel;

// The installer's dialog, shown as the welcome, the two shortcut questions and the closing text.
// Each showing is a new dialog with the design texts; the caller then sets the lines and captions.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(InstallerState& state, frmCrapTable* backdrop);

    void SetLines(const PanelLines& lines);
    // The closing showing: one wide "E&xit" across both button places.
    void ShowOnlyExit();
    // True once "E&xit" was pressed on the welcome or the closing text: the installer ends.
    bool ExitPressed() const { return m_exitPressed; }

    QLabel* Image1;
    QLabel* Label1;
    QLabel* lblVersion;
    std::array<QLabel*, 4> lblNotice{};
    InstallPanel* picInstallPanel;
    std::array<QLabel*, 5> Label5{};
    QPushButton* cmdInstall;
    QPushButton* cmdExit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void InstallClicked();
    void ExitClicked();
    void CopyGameFilesWithProgress();

    InstallerState& m_state;
    frmCrapTable* m_backdrop;
    bool m_exitPressed = false;
};

}  // namespace rv::installer
