#pragma once

#include <QDialog>
#include <QRect>
#include <array>
#include <utility>
#include <vector>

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
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void InstallClicked();
    void ExitClicked();
    void CopyGameFilesWithProgress();
    void PlaceOnTheBackdrop();

    InstallerState& m_state;
    frmCrapTable* m_backdrop;
    bool m_exitPressed = false;
    // While the game files are copied, which a close must not interrupt.
    bool m_copying = false;
    // The places of the panel's lines, of the panel and of the dialog as loaded, and the controls
    // under the panel with their tops, from which a line that wraps moves them.
    std::array<QRect, 5> m_lineDesign{};
    QRect m_panelDesign;
    QSize m_designSize;
    std::vector<std::pair<QWidget*, int>> m_belowPanel;
};

}  // namespace rv::installer
