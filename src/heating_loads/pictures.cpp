/*
 * Paints the heater picture onto a white 32 x 32 pixmap: a grey outlined tank, a flue, a blue cold
 * pipe on the left, a red hot pipe on the right and an orange burner.
 */
#include "heating_loads/pictures.h"

#include <QPainter>
#include <QPen>

namespace zorva::heating_loads {

QPixmap heaterPicture()
{
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 255));
    QPainter p(&pm);
    p.fillRect(9, 6, 14, 22, QColor(224, 224, 224));
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.drawRect(9, 6, 14, 22);
    p.drawLine(16, 6, 16, 1);                            // flue
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawLine(2, 10, 9, 10);                            // cold water in
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(23, 10, 30, 10);                          // hot water out
    p.fillRect(13, 24, 6, 3, QColor(255, 128, 0));       // burner
    return pm;
}

}  // namespace zorva::heating_loads
