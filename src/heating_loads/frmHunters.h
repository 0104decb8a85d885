// The modified Hunter's curve window: turns the building's hot water fixture
// units into an estimated hot water flow for one of three building classes and
// writes the flow into the general building hot water loads window.
#pragma once

#include "common/calculator_window.h"

namespace zorva {

class frmHunters : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmHunters";
    frmHunters();

    // From the building loads window's "Get Hunters": the total hot water
    // fixture units, as its box holds them.
    void takeFixtureUnits(const QString& units);

    QRadioButton* Option1;  // restaurants
    QRadioButton* Option2;  // hospitals and lodging
    QRadioButton* Option3;  // offices and schools
    QLabel* Label1;
    QLineEdit* Text1;       // hot water fixture units
    QLabel* Label4;
    QLabel* Label2;
    QLineEdit* Text2;       // estimated flow, gpm
    QLabel* Label3;
    QPushButton* Command2;  // Close Hunters
    QPushButton* Command3;  // Clear
    QPushButton* Command1;  // Calculate

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

}  // namespace zorva
