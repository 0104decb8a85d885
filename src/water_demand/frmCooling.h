// Cooling tower water demand: the make-up water of a cooling tower for a peak
// cooling load, as a peak flow in gpm and an approximate daily demand in gallons.
#pragma once

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class frmCooling : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmCooling";
    static constexpr int kRecordLength = 143;
    frmCooling();

    QGroupBox* Frame4;
    QLabel* Label9[2] = {nullptr, nullptr};  // (0) "Hours of Building Occupancy:", (1) the title

    QGroupBox* Frame3;  // "Project Information"
    QLineEdit* Text5;   // Date
    QLineEdit* Text6;   // Project Name
    QLineEdit* Text7;   // Project Number
    QLineEdit* Text8;   // System

    QGroupBox* Frame1;       // "Cooling Load Data"
    QLineEdit* Text1;        // peak cooling load, tons
    QLineEdit* Text2;        // system bleed and windage, percent
    QRadioButton* Option2;   // "Day Only"
    QRadioButton* Option1;   // "Day and Night"

    QGroupBox* Frame2;                 // "Results"
    QLineEdit* Text3[1] = {nullptr};   // Text3(0), peak flow, gpm
    QLineEdit* Text4;                  // approximate daily demand, gallons

    QPushButton* Command6;  // Calculator
    QPushButton* Command5;  // Help
    QPushButton* Command2;  // Clear
    QPushButton* Command3;  // Print
    QPushButton* Command4;  // Close ALL
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command1;  // Calculate
    QLabel* Image1;

    void Command1_Click();
    void Command2_Click();
    void Open_Click();
    void SaveAs_Click();

    // CoolingTowerCalculatorRecord, 10 fields.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
