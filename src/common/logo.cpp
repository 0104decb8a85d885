/*
 * Paints the logo, two filled rectangles forming a tee, onto a transparent pixmap of the requested
 * size.
 */
#include "common/logo.h"

#include <QPainter>

namespace zorva {

// A pipe tee.
QPixmap logoPixmap(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(0, 128, 192));
    const int w = size.width(), h = size.height();
    // At 100×100 pixels, the bar spans (5,35) to (95,65), and the stem hangs from its lower edge
    // at 65.
    p.drawRect(QRectF(w * 0.05, h * 0.35, w * 0.9, h * 0.3));
    p.drawRect(QRectF(w * 0.35, h * 0.65, w * 0.3, h * 0.3));
    return pm;
}

}  // namespace zorva
