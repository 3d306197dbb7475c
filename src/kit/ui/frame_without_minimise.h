#pragma once

class QWidget;

namespace rv {

// Asks the window manager to frame `window` without minimise and maximise buttons when it next maps
// it; call it as the window is about to be shown. Some window managers draw both buttons on every
// dialog whatever its hints say (openbox does), and minimising a dialog takes the window it belongs to
// out of sight with it; they leave both off a window of the toolbar kind, which keeps its title bar,
// its close box and its place above its owner. Does nothing off an X11 display.
void FrameWithoutMinimiseButton(QWidget& window);

}  // namespace rv
