// One table over the real windows: a press that meets a box holding no number
// where it needs one tells the engineer, once, which box to correct, and
// leaves the other boxes as the calculation's failure rule says; a blank
// optional quantity stays silent.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include "common/window_registry.h"

class QWidget;

namespace zorva {
struct PageDesign;
}

namespace zorva::test::unreadable {

struct BoxText {
    const char* box;  // objectName, array index included ("Text3(0)")
    QString text;
};

struct Row {
    const char* window;                 // the window's name, for the report
    std::function<QWidget*()> open;     // opens the window (open<W>)
    std::vector<BoxText> typed;         // typed before the press, in this order
    const char* press;                  // the button (or option) pressed
    QStringList messages;               // exactly the messages the press shows
    std::vector<BoxText> after;         // boxes as the press leaves them
    const char* why;                    // where the expectation comes from
    // Further checks on the window after the press (a tabulation row, say).
    std::function<void(QWidget*)> check = {};
};

// The row as a test report names it.
void PrintTo(const Row& row, std::ostream* os);

template <typename W>
QWidget* openWindow()
{
    return open<W>();
}

// "Please enter a number in the <caption> box!"
QString enterNumber(const QString& caption);

// A check of the texts of a print-preview page after the press.
std::function<void(QWidget*)> onPage(const PageDesign& (*design)(), std::vector<BoxText> expected);

// The rows of each folder of calculators.
std::vector<Row> waterSizingRows();
std::vector<Row> sanitaryRows();
std::vector<Row> heatingLoadsRows();
std::vector<Row> waterDemandRows();   // fixture counts, street pressure, booster pump
std::vector<Row> waterDemand2Rows();  // horsepower, daily usage, softener, cooling tower
std::vector<Row> gasPipingRows();
std::vector<Row> stormRows();
std::vector<Row> fireProtectionRows();
std::vector<Row> hotWaterCirculationRows();

}  // namespace zorva::test::unreadable
