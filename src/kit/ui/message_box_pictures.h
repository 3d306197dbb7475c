#pragma once

#include <QPixmap>

namespace rv {

// The message box's pictures, drawn in code, 32 x 32: the kind pictures (information, stop,
// question, and the "OK" badge the installer shows for information) and the game's fixed picture.
QPixmap InformationPicture();
QPixmap OkPicture();
QPixmap StopPicture();
QPixmap QuestionPicture();
QPixmap FixedMessagePicture();

// A clear picture of that size, to draw one of a program's own on.
inline constexpr int MessagePictureSize = 32;
QPixmap BlankMessagePicture();

}  // namespace rv
