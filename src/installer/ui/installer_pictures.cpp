/*
 * Supplies the installer's pixmaps: dice painted over a blank kit picture, and a table image
 * loaded from the resources.
 */
#include "installer/ui/installer_pictures.h"

#include <QFile>
#include <QPainter>

#include "kit/ui/message_box_pictures.h"
#include "kit/ui/program_icon.h"

namespace rv::installer {

QPixmap DicePicture() {
    QPixmap pixmap = BlankMessagePicture();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawTwoDice(painter, MessagePictureSize);
    return pixmap;
}

QPixmap TablePicture() {
    QPixmap picture(":/installer/table.png");
    // A null pixmap means that the resource did not load.
    if (picture.isNull()) {
        picture = QPixmap(640, 440);
        picture.fill(QColor(0, 100, 30));
    }
    return picture;
}

}  // namespace rv::installer
