/*
 * Small helpers the storm windows call to grey and centre result boxes, scale and frame pictures,
 * chain Tab order through a list of widgets, and turn optional numbers into box text that is empty
 * where there is no value.
 */
#include "storm/storm_window_support.h"

#include <QLabel>
#include <QLineEdit>

#include "common/calculator_window.h"
#include "common/numbers.h"

namespace zorva::storm {

void makeResultBox(QLineEdit* box, bool centred)
{
    if (centred) box->setAlignment(Qt::AlignCenter);
    setBoxBackground(box, kInactiveBorderGrey);
}

void showPicture(QLabel* image, const QPixmap& picture, bool framed)
{
    image->setPixmap(picture);
    image->setScaledContents(true);
    if (framed) image->setFrameShape(QFrame::Box);
}

void setTabChain(std::initializer_list<QWidget*> chain)
{
    // Each widget is linked to the one before it, so a list of one widget, or of none, sets no
    // order at all.
    QWidget* previous = nullptr;
    for (QWidget* w : chain) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QString singleText(std::optional<float> value)
{
    return value ? QString::fromStdString(formatFloat(*value)) : QString();
}

QString doubleText(std::optional<double> value)
{
    return value ? QString::fromStdString(formatDouble(*value)) : QString();
}

}  // namespace zorva::storm
