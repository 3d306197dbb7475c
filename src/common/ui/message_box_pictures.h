#pragma once

#include <QPixmap>

namespace rv {

// The message box's pictures, drawn in code: the kind pictures (information, stop, question) and
// the fixed picture every box shows.
QPixmap InformationPicture();
QPixmap StopPicture();
QPixmap QuestionPicture();
QPixmap FixedMessagePicture();

}  // namespace rv
