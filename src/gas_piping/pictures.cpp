/*
 * Draws two 32 by 32 pictures with QPainter: each function fills its own pixmap with a background
 * colour, paints antialiased shapes on it in order, and returns it, with later shapes covering
 * earlier ones.
 */
#include "gas_piping/pictures.h"

#include <QPainter>
#include <QPen>

namespace zorva::gas_piping {

QPixmap gasCylinderPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(10, 9, 12, 21), 3, 3);   // body
    // The shoulder (rows 6 to 13) overlaps the body's top (from row 9), so it must be painted
    // after the body to cover it.
    p.setBrush(QColor(0, 160, 0));
    p.drawRoundedRect(QRectF(10, 6, 12, 7), 3, 3);    // shoulder
    p.setBrush(QColor(96, 96, 96));
    p.drawRect(QRectF(14, 2, 4, 4));                  // valve
    p.drawRect(QRectF(18, 3, 6, 2));                  // outlet
    return pm;
}

QPixmap gasFlamePicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 192));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawRect(1, 1, 30, 30);
    // The flame's ellipses have no outline. The cyan inner ellipse is drawn last so that it lies
    // on top of the blue one.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QRectF(10, 8, 12, 18));
    p.setBrush(QColor(0, 255, 255));
    p.drawEllipse(QRectF(13, 15, 6, 10));
    return pm;
}

}  // namespace zorva::gas_piping
