// A bar meter: a sunken panel filled from its left edge in proportion to
// (value - minimum) / (maximum - minimum). Unlike QProgressBar it holds any
// finite value as it is given, fractions and values past either end included;
// the fill is drawn within the panel (full past the maximum, empty below the
// minimum) while value() keeps the number given.
#pragma once

#include <QColor>
#include <QWidget>

namespace zorva {

class BarMeter : public QWidget {
    Q_OBJECT
public:
    explicit BarMeter(QWidget* parent = nullptr);

    void setRange(double minimum, double maximum);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }

    // Takes any finite value; a value that is not finite is refused (false) and
    // the meter keeps its value.
    bool setValue(double value);
    double value() const { return value_; }

    // The part of the panel filled, 0 to 1.
    double fillFraction() const;

    void setBarColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double minimum_ = 0.0;
    double maximum_ = 100.0;
    double value_ = 0.0;
    QColor bar_{0, 0, 128};
};

}  // namespace zorva
