/*
 * Paints the three 32 by 32 window pictures at run time with QPainter instead of loading image
 * files. Each one fills a background colour, then draws lines and rectangles at fixed pixel
 * coordinates.
 */
#include "storm/pictures.h"

#include <QPainter>
#include <QPen>

namespace zorva::storm {

QPixmap roofDrainPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    // The roof line, the drain body and the leader falling from it.
    p.setPen(QPen(QColor(128, 128, 128), 3));
    p.drawLine(2, 10, 30, 10);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(11, 6, 10, 6);
    p.setPen(QPen(QColor(0, 0, 255), 4));
    p.drawLine(16, 13, 16, 29);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    // A one-pixel pen on a 31 by 31 rectangle outlines the outermost pixels, giving a black border
    // on all four sides.
    p.drawRect(0, 0, 31, 31);
    return pm;
}

QPixmap stormGratePicture()
{
    QPixmap pm(32, 32);
    const QColor lightBlue(170, 210, 255);
    pm.fill(lightBlue);
    QPainter p(&pm);
    p.fillRect(3, 2, 26, 28, QColor(40, 30, 110));          // dark indigo frame
    p.fillRect(5, 4, 22, 24, QColor(0, 0, 160));            // the grating, dark blue bars
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 8; ++row) p.fillRect(6 + col * 4 + 1, 5 + row * 3, 2, 2, lightBlue);
    return pm;
}

QPixmap scupperPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.fillRect(2, 4, 28, 10, QColor(160, 80, 40));
    p.fillRect(12, 7, 8, 5, QColor(255, 255, 255));
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawLine(16, 12, 16, 28);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawRect(0, 0, 31, 31);
    return pm;
}

}  // namespace zorva::storm
