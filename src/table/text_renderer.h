#pragma once

#include <cstdint>
#include <string_view>

#include "common/raster_image.h"

namespace rv {

// Text in the table's face (Arial, bold unless asked otherwise) written into a raster picture. The
// core composes every picture of the table itself; only the shapes of letters come from the
// platform, through this.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    struct Style {
        double Points = 9;  // at 96 pixels to the inch
        bool Bold = true;
        // Smooth edges blend into what lies below; the layout's lettering is drawn without them, so
        // that it takes its colours exactly.
        bool Smooth = true;
        // Quarter turns counter-clockwise: 1 reads upwards, 3 downwards.
        int QuarterTurns = 0;
    };

    // The width and height in pixels of the text written unturned.
    virtual int TextWidth(std::string_view text, const Style& style) const = 0;
    virtual int TextHeight(const Style& style) const = 0;
    // Writes the text in `color` (0x00RRGGBB) with the top left corner of its unturned box at (x, y);
    // a turned text is turned about that corner's box so that its turned box starts at (x, y).
    virtual void DrawText(RasterImage& target, int x, int y, std::string_view text, uint32_t color,
                          const Style& style) = 0;
};

// Writes nothing and measures every character as 6 pixels wide; for benchmarks and core tests that
// need no letters.
class BlankTextRenderer final : public TextRenderer {
public:
    int TextWidth(std::string_view text, const Style&) const override {
        return 6 * static_cast<int>(text.size());
    }
    int TextHeight(const Style& style) const override { return static_cast<int>(style.Points * 4 / 3 + 2); }
    void DrawText(RasterImage&, int, int, std::string_view, uint32_t, const Style&) override {}
};

}  // namespace rv
