// The in-rack sprinkler calculator: the flow of the in-rack heads that flow at
// once, with an overflow allowance, pushed into the fire booster pump window.
#pragma once

#include "common/calculator_window.h"

namespace zorva {

class frmInRack : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmInRack";
    frmInRack();

    QGroupBox* Frame1;           // "System Criteria"
    QLabel* Label35_0;
    QLineEdit* Text6_4;          // Text6(4): discharge pressure, psi
    QLabel* Label19_20;
    QLabel* Label36_0;
    QLineEdit* Text6_5;          // Text6(5): heads flowing
    QLabel* Label39_2;
    QComboBox* Combo2_10;        // Combo2(10): overflow, percent
    QLabel* Label19_22;
    QLabel* Label1;
    QLineEdit* Text1;            // k factor

    QGroupBox* Frame2;           // "Results"
    QLabel* Image1;
    QLabel* Label36_1;
    QLabel* Label33_2;           // Label33(2): total flow, gpm
    QLabel* Label19_24;

    QPushButton* Command3_1;     // Add to Fire Pump Form
    QPushButton* Command2_0;     // &Clear
    QPushButton* Command1_1;     // Calculate

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

}  // namespace zorva
