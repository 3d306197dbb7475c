#pragma once

class QWidget;

namespace rv {

// Asks the window manager to frame the modal window `window` without minimise and maximise buttons
// when it next maps it; call it as the window is about to be shown. Some window managers draw both
// buttons on every dialog whatever its hints say (openbox does), and minimising a dialog takes the
// window it belongs to out of sight with it; they leave both off a window of the toolbar kind, which
// keeps its title bar, its close box and its place above its owner. Only for modal windows: such a
// window manager never gives the keyboard back to a toolbar by itself (after a message box over it,
// say), which a modal window does not need, since the program hands the keys to the modal window
// whatever window the window manager picks. Does nothing off an X11 display.
void FrameWithoutMinimiseButton(QWidget& window);

}  // namespace rv
