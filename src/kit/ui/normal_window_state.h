#pragma once

#include <Qt>

class QWidget;

namespace rv {

// For a window designed without minimise and maximise boxes. The window manager is asked to frame it
// without them; one that draws them all the same leaves the window as it was when they are pressed, so
// that a modal window never leaves the program waiting on a window the player cannot see. A modeless
// window that goes down with its minimised owner stays down with it (a modal one comes back with its
// owner: see ModalWindowsInView). A resizable window may refuse only minimising.
void KeepWindowStateNormal(QWidget& window, Qt::WindowStates refused = Qt::WindowMinimized |
                                                                       Qt::WindowMaximized |
                                                                       Qt::WindowFullScreen);

}  // namespace rv
