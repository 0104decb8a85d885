// The hot water mixing valve calculator: the cold and hot inlet flows of a
// mixing valve from the inlet and outlet temperatures and the mixed flow.
#pragma once

#include "common/bar_meter.h"
#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class Formmix : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Formmix";
    static constexpr int kRecordLength = 212;
    Formmix();

    QGroupBox* Frame1;  // "Project Input"
    QLineEdit* Text2;   // date
    QLineEdit* Text4;   // project name
    QLineEdit* Text3[1] = {nullptr};  // project number, Text3(0)
    QLineEdit* Text5;   // valve label

    QGroupBox* Frame2;  // "Input Variables"
    QComboBox* Combo1[3] = {};  // cold inlet, hot inlet, mixed outlet temperature
    QLineEdit* Text1;           // mixed water flow demand, gpm

    QGroupBox* Frame3;  // "Results"
    QLineEdit* Text6;   // cold: temperature, flow
    QLineEdit* Text7;
    QLineEdit* Text8;   // hot
    QLineEdit* Text9;
    QLineEdit* Text10;  // mixed
    QLineEdit* Text11;
    BarMeter* ProgressBarX1;
    BarMeter* ProgressBarX2;
    BarMeter* ProgressBarX3;

    QPushButton* Command1;        // Help
    QPushButton* Command2;        // Calculator
    QPushButton* cmdClear_1;      // cmdClear(1)
    QPushButton* cmdPrint_2;      // cmdPrint(2)
    QPushButton* cmdClose_3;      // cmdClose(3), "Close": ends the program
    QPushButton* cmdLoad;         // Open
    QPushButton* cmdSaveAs;       // Save As
    QPushButton* cmdCalculate_4;  // cmdCalculate(4)
    QLabel* Image1;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void cmdLoad_Click();
    void CmdSaveAs_Click();

    // MixingValveCalculatorRecord, 17 fields.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
