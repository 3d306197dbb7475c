#pragma once

#include <string>

class QWidget;

namespace rv {

// The kind of window a modal window is shown as, so that the window manager frames it with a title
// bar and a close box, and without minimise and maximise buttons. No one kind does it under every
// window manager; see ModalWindowKindFor.
enum class ModalWindowKind {
    // A toolbar: openbox draws minimise and maximise buttons on every dialog and utility window whatever
    // its hints say, and leaves them off a toolbar, which keeps its title bar, its close box and its
    // place above its owner.
    Toolbar,
    // A utility window that allows only moving (and resizing, when it can be resized) and closing: the
    // others give a toolbar no title bar (mutter, metacity) or no close (kwin), but frame a utility
    // window with both, keep it above its owner and offer no minimise (kwin alone offers to maximise
    // one that can be resized).
    Utility,
};

// The kind for the window manager that names itself `windowManager` (its _NET_WM_NAME; empty when
// none runs or it gives no name).
ModalWindowKind ModalWindowKindFor(const std::string& windowManager);

// Asks the window manager to frame the modal window `window` as ModalWindowKindFor says for the
// window manager running now, when it next maps it; call it as the window is about to be shown.
// Does nothing off an X11 display.
void FrameAsModalWindow(QWidget& window);

}  // namespace rv
