#pragma once

#include <QFont>
#include <QImage>

#include "table/text_renderer.h"

namespace rv {

// Writes text into the core's raster pictures with Qt's fonts, at 96 pixels to the inch.
class QtTextRenderer final : public TextRenderer {
public:
    QtTextRenderer();
    int TextWidth(std::string_view text, const Style& style) const override;
    int TextHeight(const Style& style) const override;
    void DrawText(RasterImage& target, int x, int y, std::string_view text, uint32_t color,
                  const Style& style) override;

private:
    QFont FontFor(const Style& style) const;
    // Measures as the pictures are drawn: 96 dots to the inch.
    QImage m_metricDevice;
};

}  // namespace rv
