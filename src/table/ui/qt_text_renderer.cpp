/*
 * Measures and draws text with Qt's fonts for the core's raster pictures. Measuring and drawing
 * share one font builder and one resolution, so a width asked for beforehand agrees with the box
 * the text is later drawn in. A draw works in a temporary image: the target's pixels are copied
 * in, the text is painted over them, and the result is copied back.
 */
#include "table/ui/qt_text_renderer.h"

#include <QFontMetrics>
#include <QPainter>

namespace rv {
namespace {

// 96 dots per inch over 0.0254 metres per inch is 3779.5, rounded up.
constexpr int DotsPerMeterAt96Dpi = 3780;

// Qt turns point sizes into pixels by the resolution of the device, so at 96 dots to the inch 9
// points come out as 12 pixels.
QImage PictureOf96Dpi(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    return image;
}

}  // namespace

QtTextRenderer::QtTextRenderer() : m_metricDevice(PictureOf96Dpi(1, 1)) {}

QFont QtTextRenderer::FontFor(const Style& style) const {
    QFont font("Arial");
    font.setPointSizeF(style.Points);
    font.setBold(style.Bold);
    font.setStyleStrategy(style.Smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int QtTextRenderer::TextWidth(std::string_view text, const Style& style) const {
    return QFontMetrics(FontFor(style), &m_metricDevice)
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

int QtTextRenderer::TextHeight(const Style& style) const {
    return QFontMetrics(FontFor(style), &m_metricDevice).height();
}

void QtTextRenderer::DrawText(RasterImage& target, int x, int y, std::string_view text, uint32_t color,
                              const Style& style) {
    const QString string = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    const int width = TextWidth(text, style);
    const int height = TextHeight(style);
    // An odd number of quarter turns swaps the box's sides. Comparing with 0 also catches negative
    // turns, since -1 % 2 is -1.
    const bool turned = style.QuarterTurns % 2 != 0;
    const int boxWidth = turned ? height : width;
    const int boxHeight = turned ? width : height;
    if (boxWidth <= 0 || boxHeight <= 0)
        return;
    // Draw over a copy of what lies below, so smooth edges blend with it, then copy the box back.
    QImage box = PictureOf96Dpi(boxWidth, boxHeight);
    for (int row = 0; row < boxHeight; ++row) {
        auto* line = reinterpret_cast<uint32_t*>(box.scanLine(row));
        for (int column = 0; column < boxWidth; ++column)
            line[column] = 0xFF000000u | target.Pixel(x + column, y + row);
    }
    {
        // The painter's block must close before the box is read back, so that painting has ended
        // by then.
        QPainter painter(&box);
        painter.setFont(FontFor(style));
        painter.setPen(QColor::fromRgb(0xFF000000u | color));
        // Brings any turn count into 0..3, negative ones too: -1 gives (-1 + 4) % 4 = 3.
        switch ((style.QuarterTurns % 4 + 4) % 4) {
            // The text runs upwards from the bottom left corner; each case first moves the origin
            // so the turned text lands inside the box.
            case 1:
                painter.translate(0, boxHeight);
                painter.rotate(-90);
                break;
            case 2:
                painter.translate(boxWidth, boxHeight);
                painter.rotate(180);
                break;
            case 3:
                painter.translate(boxWidth, 0);
                painter.rotate(90);
                break;
            default:
                break;
        }
        painter.drawText(QRect(0, 0, width, height), Qt::AlignLeft | Qt::AlignTop, string);
    }
    for (int row = 0; row < boxHeight; ++row) {
        const auto* line = reinterpret_cast<const uint32_t*>(box.constScanLine(row));
        for (int column = 0; column < boxWidth; ++column) {
            // Pixels beyond the target's edge are dropped, and the opaque top byte set for Qt is
            // cleared again.
            if (target.Contains(x + column, y + row))
                target.SetPixel(x + column, y + row, line[column] & 0x00FFFFFFu);
        }
    }
}

}  // namespace rv
