#pragma once

#include <QPixmap>

namespace rv::installer {

// The installer's pictures, drawn in code: the two dice of its message box and folder chooser,
// 32 x 32 (the program icon is the kit's `ProgramIcon`).
QPixmap DicePicture();

// The backdrop's 640 x 440 picture of the game's table, drawn by the game at build time; a dark
// green field when the build had none.
QPixmap TablePicture();

}  // namespace rv::installer
