#pragma once

class QWidget;

namespace rv {

// Frames `window` as a small modeless window of its owner that the task bar does not list, with a
// title bar and a close box only (on window managers that follow the hints). It is framed as a
// dialog, not as a tool window: a window manager that hands the keyboard to the last window the
// player worked in when a window closes skips tool windows while their owner is open (openbox does),
// so after a message box over a tool window the keys would go to the table. Call it once, from the
// window's constructor; the task bar is told each time the window is shown.
void FrameAsOwnedToolWindow(QWidget& window);

}  // namespace rv
