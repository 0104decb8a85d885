/*
 * Draws each small window picture with QPainter on a new 32 by 32 pixmap per call, so nothing is
 * cached or shared between calls. Every picture except the drop starts on a white fill. The drop
 * starts transparent so only its shape shows. Coordinates are pixels with the origin at the top
 * left.
 */
#include "water_demand/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace zorva::water_demand {

QPixmap dropPicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath drop;
    // Four cubic curves trace the drop from its point at (16, 3), down the left side to the
    // rounded base at y 30, and back up the right side, symmetric about x 16.
    drop.moveTo(16, 3);
    drop.cubicTo(16, 3, 6, 16, 6, 21);
    drop.cubicTo(6, 27, 11, 30, 16, 30);
    drop.cubicTo(21, 30, 26, 27, 26, 21);
    drop.cubicTo(26, 16, 16, 3, 16, 3);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(0, 128, 255));
    p.drawPath(drop);
    return pm;
}

QPixmap gaugePicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 3));
    p.drawLine(16, 31, 16, 22);                          // the riser
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(QColor(240, 240, 240));
    // The dial is centred at (16, 12) with radius 10, so it spans y 2 to 22 and meets the top of
    // the riser at y 22.
    p.drawEllipse(QPoint(16, 12), 10, 10);               // the dial
    p.setPen(QPen(QColor(192, 0, 0), 2));
    p.drawLine(16, 12, 22, 7);                           // the needle
    return pm;
}

QPixmap motorPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.fillRect(2, 10, 16, 12, QColor(0, 96, 160));  // motor
    p.fillRect(18, 14, 4, 4, QColor(64, 64, 64));   // shaft
    p.setBrush(QColor(192, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(20, 9, 11, 13);                    // pump casing
    p.fillRect(1, 24, 30, 4, QColor(96, 96, 96));    // base
    return pm;
}

QPixmap tapPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.fillRect(4, 4, 20, 5, QColor(128, 128, 128));   // spout
    p.fillRect(20, 9, 4, 4, QColor(128, 128, 128));
    p.fillRect(21, 13, 2, 8, QColor(64, 128, 255));    // the stream
    p.fillRect(15, 21, 14, 9, QColor(128, 176, 255));  // water in the glass
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(14, 16, 14, 30);
    p.drawLine(14, 30, 29, 30);
    p.drawLine(29, 30, 29, 16);
    return pm;
}

QPixmap softenerPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(0, 96, 192));
    p.drawRoundedRect(4, 4, 10, 26, 4, 4);   // resin tank
    p.setBrush(QColor(224, 224, 224));
    p.drawRect(18, 14, 11, 16);              // brine tank
    // Three lines form the pipe from the top of the resin tank at x 9, across at y 1, down to the
    // top of the brine tank at (23, 14).
    p.drawLine(9, 4, 9, 1);
    p.drawLine(9, 1, 23, 1);
    p.drawLine(23, 1, 23, 14);
    return pm;
}

QPixmap coolingTowerPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tower;
    // The sides curve inward from a 20 pixel base (x 6 to 26) to a 14 pixel top (x 9 to 23).
    tower.moveTo(6, 31);
    tower.quadTo(13, 18, 9, 8);
    tower.lineTo(23, 8);
    tower.quadTo(19, 18, 26, 31);
    tower.closeSubpath();
    p.fillPath(tower, QColor(160, 160, 160));
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawPath(tower);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(208, 224, 255));
    // Two overlapping ellipses above the top edge at y 8 form the plume.
    p.drawEllipse(9, 1, 8, 6);  // vapour
    p.drawEllipse(14, 0, 9, 6);
    return pm;
}

}  // namespace zorva::water_demand
