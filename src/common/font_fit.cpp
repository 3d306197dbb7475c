/*
 * Tries sizes downwards and stops at the first fit: a text fitting at 10 gives 9.
 */
#include "common/font_fit.h"

namespace rv {

int FitFontSize(std::string_view text, int widthPixels, const TextWidthMeasure& measure) {
    for (int size = 12; size >= 7; --size) {
        if (measure(text, size) <= widthPixels)
            return size - 1;
    }
    return 6;
}

}  // namespace rv
