#include "kit/ui/underlined_letters.h"

namespace rv {

bool UnderlinesLetter(const QString& caption, QChar letter) {
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != '&')
            continue;
        ++at;  // the marked character, or the second "&" of a plain one
        if (caption[at] != '&' && caption[at].toLower() == letter.toLower())
            return true;
    }
    return false;
}

}  // namespace rv
