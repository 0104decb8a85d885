/*
 * Draws the two 32 x 32 window pictures in code with QPainter on white pixmaps, using lines,
 * outlined rectangles and filled rectangles.
 */
#include "sanitary/pictures.h"

#include <QPainter>
#include <QPen>

namespace zorva::sanitary {

QPixmap drainPicture()
{
    // The fill is needed because a new QPixmap's contents are undefined.
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QPen(QColor(128, 64, 0), 4));
    p.drawLine(3, 8, 22, 18);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.drawRect(21, 14, 8, 15);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    // Drawn last, the frame overlays the ends of the drain and the manhole.
    p.drawRect(1, 1, 30, 30);
    return pm;
}

QPixmap pumpPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    // The water is filled first so the walls and pump paint over it.
    p.fillRect(4, 18, 24, 12, QColor(128, 160, 255));        // water in the basin
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.drawLine(3, 10, 3, 30);                                 // basin walls and floor
    p.drawLine(28, 10, 28, 30);
    p.drawLine(3, 30, 28, 30);
    p.fillRect(10, 22, 8, 7, QColor(192, 0, 0));              // the pump
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawLine(14, 22, 14, 5);                                // discharge riser
    p.drawLine(14, 5, 31, 5);
    return pm;
}

}  // namespace zorva::sanitary
