#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace rv {

class TablePicture;

// The table picture `picLayout`: it shows the core's table picture and repaints it on every paint.
class TableLayoutWidget : public QWidget {
    Q_OBJECT
public:
    TableLayoutWidget(TablePicture& picture, std::function<void()> paintTable, QWidget* parent);

    // The picture as the player sees it now.
    QImage CurrentImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TablePicture& m_picture;
    std::function<void()> m_paintTable;
    QImage m_frame;
};

}  // namespace rv
