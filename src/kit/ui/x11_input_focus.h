#pragma once

class QWidget;

namespace rv {

// Whether the X server's input focus is in the window; false off X11. A window can hold it while Qt
// names no window active: a box answered before the window manager gave it the keyboard left it with
// the window under the box, and no word of the focus comes again.
bool HoldsTheInputFocus(const QWidget& window);

// Whether another program holds the keys: the window the window manager names active is another
// program's, or, without a window manager, the X input focus is in one. False while no window holds
// them (the window manager hands them from one window to the next) and off X11.
bool AnotherProgramHoldsTheKeys();

// Once the hiding of a modal window is over: when no window of the program is active, the one the
// keyboard is in (the window that asked, `owner`) is made the active one, so its keys work at once.
void ActivateOwnerHoldingTheFocusLater(QWidget* owner);

// The X input focus has come into `window` (the X window of one of the program's windows): when a modal
// window stands over it, the modal window is given the keys. A window manager slow under load gives
// the keys to the window under a box after an action of the player's that came later than the event
// whose time Qt's request for the box carries, and so refuses that request, while Qt still names the
// box active: the keys the player types would go to the window under the box.
void KeysCameInto(unsigned window);

// Once Qt names no window active: when the X input focus is in a window of the program all the same
// (a window manager slow under load gave it to a window while a box stood over it, and Qt let go of
// the active window), that window is made the active one, so its keys work; while a box stands over
// it, the box is given the keyboard.
void ActivateWindowHoldingTheFocusLater();

}  // namespace rv
