#pragma once

#include <Qt>

class QWidget;

namespace rv {

// For a window designed without minimise and maximise boxes. Some window managers draw those boxes
// whatever the window's hints say (openbox does); pressed, they leave the window as it was, so that a
// modal window never leaves the program waiting on a window the player cannot see. A window that goes
// down with its minimised owner stays down with it. A resizable window may refuse only minimising.
void KeepWindowStateNormal(QWidget& window, Qt::WindowStates refused = Qt::WindowMinimized |
                                                                       Qt::WindowMaximized |
                                                                       Qt::WindowFullScreen);

}  // namespace rv
