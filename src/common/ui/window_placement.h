#pragma once

class QMargins;
class QPoint;
class QRect;
class QWidget;

namespace rv {

// Where windows go on the desktop. A saved place (twips) is where the window's frame has its top
// left corner, as a window's Left and Top always meant; a saved size (twips) is the window's inside
// plus the designed frame. Every window is placed and remembered through these helpers, so a window
// comes back exactly where it was, whatever frame the desktop draws around it, and wholly on the
// available part of a screen.

// Puts a window's frame's top left corner at the saved place, moved as little as needed to bring
// the whole frame onto the available screen, and writes the place it got back into the caller's
// variables. Nothing for a minimised or maximised window.
void KeepFormOnScreen(QWidget& window, float& left, float& top);

// Puts a window with its frame's top left corner at `frameTopLeft` (pixels), wholly on the screen.
void MoveFormOnScreen(QWidget& window, const QPoint& frameTopLeft);

// Centres a window on another one (both with their frames), wholly on the screen.
void CentreFormOn(QWidget& window, const QWidget& over);

// Puts a window the player has never placed at its first place beside the table window `table`,
// `step` steps along its side, leaving the table's title bar, menu bar and status strip in view, and
// writes the place it got into the caller's variables.
void PlaceBesideTable(QWidget& window, const QWidget& table, int step, float& left, float& top);

// The window's frame on the desktop, as the window manager declares it; while the window is not
// framed yet, its inside. FramedOnDesktop tells whether it is framed.
QRect FrameOnDesktop(const QWidget& window);
bool FramedOnDesktop(const QWidget& window);

// The frame a window will have: its own once the window manager has drawn it, else the one it drew
// around another window of the program; none where nothing is framed yet.
QMargins ExpectedFrame(const QWidget& window);

// A sizable window takes the saved height and width (each when above 0); a fixed one keeps its size.
void RestoreFormSize(QWidget& window, float height, float width);

// The window's place and size as they are saved; nothing for a minimised or maximised window.
void RememberFormPlace(const QWidget& window, float& left, float& top);
void RememberFormSize(const QWidget& window, float& height, float& width);

}  // namespace rv
