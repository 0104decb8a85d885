// The linear expansion loop sizer: the growth of a straight pipe section, a
// warning with the longest section that stays within 1-1/2 inches, and the
// developed length, length and width of the loop that takes the growth up.
#pragma once

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class frmExpand : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmExpand";
    static constexpr int kRecordLength = 164;
    frmExpand();

    QGroupBox* Frame4;
    QLabel* Label9[2] = {nullptr, nullptr};  // Label9(1): the title

    QGroupBox* Frame1;                // "Project Information"
    QLineEdit* Text3[1] = {nullptr};  // date, Text3(0)
    QLineEdit* Text4;                 // project name
    QLineEdit* Text10;                // project number
    QLineEdit* Text5;                 // loop number

    QGroupBox* Frame2;  // "Project Input"
    QLineEdit* Text1;   // section length, feet
    QComboBox* Combo3;  // maximum temperature rise, degrees F
    QComboBox* Combo1;  // material
    QComboBox* Combo2;  // predominate pipe size, inches

    QGroupBox* Frame3;  // "Results"
    QLineEdit* Text8;   // expansion, inches
    QLineEdit* Text9;   // developed loop length, feet
    QLineEdit* Text7;   // loop length, feet
    QLineEdit* Text6;   // loop width, feet
    QLineEdit* Text2;   // no role
    QLabel* Image1;     // the loop drawing
    QLabel* Image2;

    QPushButton* Command1;  // Help
    QPushButton* Command2;  // Calculator
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* cmdCalculate;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Open_Click();
    void SaveAs_Click();

    // ExpansionLoopSizerRecord, 12 fields.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
