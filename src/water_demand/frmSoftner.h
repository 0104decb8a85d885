// The water softener selector: the grains a softener must remove per day, from
// the source water hardness and up to four daily demands each with the
// hardness it may keep, with an efficiency factor of 1.5; for a duplex system
// also the capacity of each of its two softeners.
#pragma once

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class frmSoftner : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSoftner";
    static constexpr int kRecordLength = 232;
    frmSoftner();

    QGroupBox* Frame4;
    QLabel* Label9[2] = {nullptr, nullptr};  // (0) "Boiler Demand:", (1) the title

    QGroupBox* Frame3;  // "Project Information"
    QLineEdit* Text11;  // Date
    QLineEdit* Text13;  // Project Name
    QLineEdit* Text12;  // Project Number
    QLineEdit* Text15;  // Softener Label

    QGroupBox* Frame1;  // "Input"
    QRadioButton* Option1;  // "Simplex"
    QRadioButton* Option2;  // "Duplex"
    QLineEdit* Text2;       // source water hardness, grains per gallon
    // Demands in gallons per day, each with its target hardness in grains per gallon.
    QLineEdit* Text1;                   // cold water
    QLineEdit* Text3[1] = {nullptr};    // cold water target, Text3(0)
    QLineEdit* Text4;                   // hot water
    QLineEdit* Text5;
    QLineEdit* Text6;                   // boiler make-up
    QLineEdit* Text7;
    QLineEdit* Text8;                   // other
    QLineEdit* Text9;
    QLabel* Label3[4] = {};             // "Gallons per Day @"
    QLabel* Label7[4] = {};             // "G.P.G."

    QGroupBox* Frame2;  // "Results"
    QLineEdit* Text10;  // total grain capacity
    QLabel* Label17;    // "or ", the duplex line
    QLineEdit* Text14;  // grains each softener
    QLabel* Label18;

    QPushButton* Command6;  // Help
    QPushButton* Command7;  // Calculator
    QPushButton* Command1;  // Clear
    QPushButton* Command2;  // Print
    QPushButton* Command3;  // Close ALL
    QPushButton* Command5;  // Get Water Estimation Form
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command4;  // Calculate
    QLabel* Image1;

    void Command4_Click();
    void Command1_Click();
    void Command5_Click();
    void Open_Click();
    void SaveAs_Click();

    // SoftenerSelectorRecord, 18 fields.
    FixedTextRecord record();

private:
    // Shows or hides "or ", the each-softener box and its unit together.
    void showDuplexLine(bool shown);

    DataFileStore store_{this};
};

}  // namespace zorva
