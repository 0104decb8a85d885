/*
 * Paints the small icons of the hot water forms at run time with QPainter on new pixmaps, one
 * function per icon; nothing is loaded from files and the functions share no state. frmcircuit
 * scales circuitPicture up to fill its Image1 label.
 */
#include "hot_water_circulation/pictures.h"

#include <QPainter>

namespace zorva::hot_water {

QPixmap valvePicture()
{
    QPixmap pm(32, 32);
    // A new QPixmap's pixels are undefined, so each icon is filled white before any drawing.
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

QPixmap pumpPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 0));
    p.fillRect(0, 13, 32, 6, QColor(255, 0, 0));
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(9, 7, 14, 18);
    return pm;
}

QPixmap circuitPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    // A red top run with two drops, and a blue bottom run below them.
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(2, 6, 30, 6);
    p.drawLine(8, 6, 8, 26);
    p.drawLine(22, 6, 22, 26);
    p.setPen(QPen(QColor(0, 0, 255), 3));
    p.drawLine(2, 26, 30, 26);
    return pm;
}

// A U-shaped expansion loop between two runs of pipe.
QPixmap loopPicture()
{
    QPixmap pm(120, 140);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    // Flat caps and miter joins keep the ends and corners square; legs at x 30 and 90 and the top
    // at y 10 make the loop 60 wide and 120 tall.
    p.setPen(QPen(QColor(0, 0, 0), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({{0, 130}, {30, 130}, {30, 10}, {90, 10}, {90, 130}, {120, 130}}));
    return pm;
}

QPixmap thermometerPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(13, 2, 6, 20);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(10, 20, 12, 10);
    p.fillRect(14, 10, 5, 12, QColor(255, 0, 0));
    return pm;
}

QPixmap tankPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(0, 128, 192));
    p.drawRoundedRect(8, 4, 16, 24, 6, 6);
    p.drawLine(16, 28, 16, 31);
    return pm;
}

QPixmap pipesPicture()
{
    QPixmap pm(24, 16);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.fillRect(0, 3, 24, 4, QColor(0, 0, 160));
    p.fillRect(0, 10, 24, 3, QColor(160, 0, 0));
    return pm;
}

}  // namespace zorva::hot_water
