#pragma once

#include <QImage>
#include <QPixmap>

namespace rv::installer {

// The installer's pictures, drawn in code: the program icon (two red dice on green felt) at any
// size, the message box's two dice and its three kind pictures, each 32 x 32.
QImage ProgramIcon(int size);
QPixmap DicePicture();
QPixmap OkPicture();
QPixmap StopPicture();
QPixmap QuestionPicture();

// The backdrop's 640 x 440 picture of the game's table, drawn by the game at build time; a dark
// green field when the build had none.
QPixmap TablePicture();

}  // namespace rv::installer
