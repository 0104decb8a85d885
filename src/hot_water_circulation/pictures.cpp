#include "hot_water_circulation/pictures.h"

#include <QPainter>

namespace zorva::hot_water {

QPixmap valvePicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.fillRect(2, 12, 10, 6, QColor(0, 0, 255));
    p.fillRect(20, 12, 10, 6, QColor(255, 0, 0));
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(10, 8, 12, 14);
    p.fillRect(14, 22, 4, 9, QColor(128, 0, 128));
    return pm;
}

}  // namespace zorva::hot_water
