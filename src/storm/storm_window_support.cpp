#include "storm/storm_window_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>

#include "common/calculator_window.h"
#include "common/numbers.h"
#include "common/tabulation_form.h"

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
    QWidget* previous = nullptr;
    for (QWidget* w : chain) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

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

QString singleText(std::optional<float> value)
{
    return value ? QString::fromStdString(formatFloat(*value)) : QString();
}

QString doubleText(std::optional<double> value)
{
    return value ? QString::fromStdString(formatDouble(*value)) : QString();
}

int tabulateSection(CalculatorWindow& sizer, const SectionTabulation& tabulation, const QString& counterAtStart, const QStringList& cells)
{
    tabulation.writeTitles();
    const int last = tabulation.form()->lastDataRow();
    const auto c = SectionTabulation::wholeCounter(counterAtStart);
    const bool warned = c && *c >= 0 && *c <= last && tabulation.warnAt(static_cast<int>(*c));
    if (c && *c >= 0 && *c < last) {
        const int row = static_cast<int>(*c) + 1;
        tabulation.writeRow(row, cells);
        return row;
    }
    if (!warned) sizer.message(kTabulationFullMessage);
    return 0;
}

}  // namespace zorva::storm
