#pragma once

#include <QDialog>
#include <array>

#include "installer/installer_state.h"
#include "installer/message_box_answer.h"
#include "kit/message_box_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rv::installer {

// The installer's own message box: the text, the two dice, a kind picture and up to five buttons,
// laid out from the request in the installer's state. A button writes the answer and the typed
// numbers back into the state.
class frmMsg : public QDialog {
    Q_OBJECT
public:
    frmMsg(InstallerState& state, QWidget* centreOn);

    const MessageBoxLayout& Layout() const { return m_layout; }

    QLabel* lblMsg;
    QLabel* Picture1;
    QLabel* picDisplay;
    std::array<QPushButton*, 5> cmdButton{};
    std::array<QLineEdit*, 2> txtInput{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void ButtonClicked(int button);

    InstallerState& m_state;
    MessageBoxLayout m_layout;
};

// Shows the box for the request in `state` (MsgText, MsgTitle, MsgFlags), centred on the active
// window. With `modal` it waits until a button closes it. Nothing is shown, and nothing changes,
// while the backdrop is minimised.
void ShowMessageBox(InstallerState& state, QWidget* backdrop, bool modal);

}  // namespace rv::installer
