#pragma once

class QWidget;

namespace rv {

// For a window designed without minimise and maximise boxes. Some window managers draw those boxes
// whatever the window's hints say (openbox does); pressed, they leave the window as it was. A window
// that goes down with its minimised owner stays down with it.
void KeepWindowStateNormal(QWidget& window);

}  // namespace rv
