// Fire hydrant flow analysis: extrapolates a hydrant flow test to the flow
// available at a required residual pressure and the pressure left at a
// required flow, and works out an outlet's flow from its pitot pressure.
#pragma once

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class frmFireflow : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmFireflow";
    frmFireflow();

    QLabel* Label9_1;
    QGroupBox* Frame1;  // Project Information
    QLineEdit *Text6, *Text8, *Text7;
    QGroupBox* Frame2;  // Hydrant Flow Test
    QLineEdit *Text1, *Text2;
    QLineEdit* Text3[1];
    QGroupBox* Frame3;  // Requirements
    QLineEdit *Text4, *Text12;
    QLabel* Label10;
    QGroupBox* Frame4;  // Results
    QLineEdit *Text5, *Text13;
    QGroupBox* Frame5;  // Flow Calculator
    QLineEdit* Text9;
    QComboBox* Combo1;
    QLineEdit* Text11;
    QPushButton* Command1;
    QGroupBox* Frame6;  // Results (lower)
    QLineEdit* Text10;
    QLabel* Image1;

    QPushButton *Command2, *Command3, *cmdClear, *cmdPrint, *cmdClose, *Open, *SaveAs, *cmdCalculate;

    void cmdCalculate_Click();
    void Command1_Click();
    void cmdClear_Click();
    void Open_Click();
    void SaveAs_Click();

    // The data file's layout, bound to this window's boxes.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
