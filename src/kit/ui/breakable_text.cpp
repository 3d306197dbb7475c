#include "kit/ui/breakable_text.h"

namespace rv {

QString WithBreakOpportunities(const QString& text) {
    constexpr QChar ZeroWidthSpace(0x200B);
    constexpr QChar WordJoiner(0x2060);
    QString broken;
    broken.reserve(text.size() + text.size() / LongestUnbrokenRun + 1);
    int run = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        const bool breaksItself = c.isSpace() || c == ZeroWidthSpace;
        if (run == LongestUnbrokenRun && !breaksItself) {
            broken += ZeroWidthSpace;
            run = 0;
        }
        broken += c;
        if (breaksItself) {
            run = 0;
        } else if ((c == '/' || c == '\\') && !(at + 1 < text.size() && text[at + 1] == WordJoiner)) {
            // A separator the text joins to what follows ("~/" and a name) is no place to break.
            broken += ZeroWidthSpace;
            run = 0;
        } else {
            ++run;
        }
    }
    return broken;
}

}  // namespace rv
