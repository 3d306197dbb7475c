#pragma once

#include <QChar>
#include <QString>

namespace rv {

// Whether a caption underlines `letter`, the letter of its Alt key: each single "&" underlines the
// character after it, and "&&" shows a plain "&". A caption may underline more than one letter.
// Letters compare without regard to case.
bool UnderlinesLetter(const QString& caption, QChar letter);

}  // namespace rv
