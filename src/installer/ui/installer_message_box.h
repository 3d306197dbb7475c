#pragma once

#include "installer/installer_state.h"
#include "kit/ui/frmMsg.h"

class QWidget;

namespace rv::installer {

// The message box window's request for the installer's box: the plain text, title and flags of
// the request in `state`, the two dice and the "OK" picture, the pointer on the focused button
// when snapping is on, and only a button to close it. A button writes the answer and the typed
// numbers back into `state`.
MessageBoxWindowRequest InstallerMessageBox(InstallerState& state);

// Shows the box for the request in `state` (MsgText, MsgTitle, MsgFlags), centred on the active
// window. With `modal` it waits until a button closes it. Nothing is shown, and nothing changes,
// while the backdrop is minimised.
void ShowMessageBox(InstallerState& state, QWidget* backdrop, bool modal);

}  // namespace rv::installer
