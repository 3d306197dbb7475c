#include "kit/ui/breakable_text.h"

namespace rv {

QString WithBreakOpportunities(const QString& text) {
    constexpr QChar ZeroWidthSpace(0x200B);
    QString broken;
    broken.reserve(text.size() + text.size() / LongestUnbrokenRun + 1);
    int run = 0;
    for (const QChar c : text) {
        const bool breaksItself = c.isSpace() || c == ZeroWidthSpace;
        if (run == LongestUnbrokenRun && !breaksItself) {
            broken += ZeroWidthSpace;
            run = 0;
        }
        broken += c;
        if (breaksItself) {
            run = 0;
        } else if (c == '/' || c == '\\') {
            broken += ZeroWidthSpace;
            run = 0;
        } else {
            ++run;
        }
    }
    return broken;
}

}  // namespace rv
