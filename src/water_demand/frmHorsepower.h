// The brake horsepower calculator: the minimum brake horsepower of a pump from
// its flow, its dynamic head in feet or in psi, the specific gravity of the
// liquid and the pump efficiency. No data passes into or out of the window.
#pragma once

#include "common/calculator_window.h"

namespace zorva {

class frmHorsepower : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmHorsepower";
    frmHorsepower();

    QGroupBox* Frame3;
    QLabel* Label9_1;  // Label9(1), the title

    QGroupBox* Frame1;  // "Input"
    QLineEdit* Text1;   // flow, gpm
    QLineEdit* Text3;   // dynamic head, feet
    QLineEdit* Text5;   // dynamic head, psi (used when the head in feet is 0)
    QLineEdit* Text7;   // specific gravity
    QLineEdit* Text8;   // pump efficiency, a fraction

    QGroupBox* Frame2;  // "Results"
    QLineEdit* Text6;   // minimum brake horsepower
    QLabel* Label9_0;   // Label9(0), "H.P."

    QPushButton* Command2;  // Print
    QPushButton* Command3;  // Clear
    QPushButton* Command4;  // " Close ALL"
    QPushButton* Command1;  // Calculate
    QLabel* Image1;

    void Command1_Click();
    void Command3_Click();
};

}  // namespace zorva
