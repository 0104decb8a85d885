/*
 * Paints the 32 × 32 clipboard icon shown beside the checklist buttons in code, so no image file
 * is needed.
 */
#include "checklists/pictures.h"

#include <QPainter>

namespace zorva::checklists {

QPixmap checklistPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(160, 112, 64));
    p.drawRect(4, 3, 23, 27);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(7, 6, 17, 21);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(11, 1, 9, 4);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    // Each of the three lines gets a green tick, its low point at y + 2, then a black rule from x
    // 16 to 22.
    for (int y : {11, 17, 23}) {
        p.drawLine(9, y, 11, y + 2);
        p.drawLine(11, y + 2, 14, y - 2);
    }
    p.setPen(QPen(QColor(0, 0, 0), 1));
    for (int y : {11, 17, 23}) p.drawLine(16, y, 22, y);
    return pm;
}

}  // namespace zorva::checklists
