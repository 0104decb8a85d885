/*
 * Fills a 32 x 32 pixmap, then paints a 2-pixel solid border and two 2-pixel dashed lines across
 * it, each with its own pen.
 */
#include "water_sizing/pictures.h"

#include <QPainter>
#include <QPen>

namespace zorva::water_sizing {

QPixmap pipeSizerPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(0, 255, 255));
    QPainter p(&pm);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawRect(1, 1, 30, 30);
    p.setPen(QPen(QColor(0, 0, 255), 2, Qt::DashLine));
    p.drawLine(5, 11, 27, 11);
    p.setPen(QPen(QColor(255, 0, 0), 2, Qt::DashLine));
    p.drawLine(5, 21, 27, 21);
    return pm;
}

}  // namespace zorva::water_sizing
