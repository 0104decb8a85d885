/*
 * The setters store range, value and colour and ask for a repaint; paintEvent fills the panel
 * inside a 2-pixel margin by fillFraction, then draws a sunken border over it.
 */
#include "common/bar_meter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zorva {

BarMeter::BarMeter(QWidget* parent) : QWidget(parent) {}

void BarMeter::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

bool BarMeter::setValue(double value)
{
    if (!std::isfinite(value)) return false;
    value_ = value;
    update();
    return true;
}

double BarMeter::fillFraction() const
{
    const double span = maximum_ - minimum_;
    // A zero, negative or NaN span leaves the bar empty rather than dividing by it.
    if (!(span > 0.0)) return 0.0;
    const double f = (value_ - minimum_) / span;
    // A span so small that the quotient overflows still fills fully when the value lies above the
    // minimum.
    if (!std::isfinite(f)) return value_ > minimum_ ? 1.0 : 0.0;
    // For a range of 0 to 100, a value of 150 gives 1.5 and draws full, and -20 gives -0.2 and
    // draws empty.
    return std::clamp(f, 0.0, 1.0);
}

void BarMeter::setBarColour(const QColor& colour)
{
    bar_ = colour;
    update();
}

void BarMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect panel = rect();
    painter.fillRect(panel, palette().color(QPalette::Base));
    const QRect inner = panel.adjusted(2, 2, -2, -2);
    const int filled = static_cast<int>(std::lround(inner.width() * fillFraction()));
    if (filled > 0) painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), bar_);
    // Sunken border: dark on the top and left, light on the bottom and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.drawLine(panel.topLeft(), panel.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());
}

}  // namespace zorva
