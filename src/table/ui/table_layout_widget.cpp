#include "table/ui/table_layout_widget.h"

#include <QPainter>

#include "table/table_picture.h"

namespace rv {

TableLayoutWidget::TableLayoutWidget(TablePicture& picture, std::function<void()> paintTable, QWidget* parent)
    : QWidget(parent),
      m_picture(picture),
      m_paintTable(std::move(paintTable)),
      m_frame(640, 440, QImage::Format_RGB32) {
    setObjectName("picLayout");
    setFixedSize(640, 440);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage TableLayoutWidget::CurrentImage() const {
    const RasterImage& source = m_picture.Picture;
    QImage image(source.Width(), source.Height(), QImage::Format_RGB32);
    for (int y = 0; y < source.Height(); ++y) {
        const uint32_t* from = source.Row(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < source.Width(); ++x)
            to[x] = 0xFF000000u | from[x];
    }
    return image;
}

void TableLayoutWidget::paintEvent(QPaintEvent*) {
    m_paintTable();
    m_frame = CurrentImage();
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
}

}  // namespace rv
