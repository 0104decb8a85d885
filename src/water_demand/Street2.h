// The street pressure analysis: what is left of the street main's pressure for
// pipe friction inside the building, the friction loss rate it allows, and
// whether a domestic water booster pump is recommended. Fills its print-preview
// page and copies its inputs into the booster pump window.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class PrintPreviewForm;

class Street2 : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Street2";
    static constexpr int kRecordLength = 260;
    Street2();

    // Title strip.
    QGroupBox* Frame1;
    QLabel* Label1;

    // Project information.
    QGroupBox* Frame5;
    QLabel* Label42;
    std::array<QLineEdit*, 1> Text1{};  // (0) date
    QLabel* Label40;
    std::array<QLineEdit*, 1> Text4{};  // (0) project number
    QLabel* Label41;
    QLineEdit* Text2;                   // project name

    // Project input: left column.
    QGroupBox* Frame6;
    QLabel* Label5;
    QLineEdit* Text5;   // total domestic water demand, gpm
    QLabel* Label21;
    QLabel* Label6;
    QLineEdit* Text6;   // pressure in the street main, psig
    QLabel* Label22;
    QLabel* Label7;
    QComboBox* Combo1;  // pressure drop at the tap, psi
    QLabel* Label23;
    QLabel* Label8;
    QComboBox* Combo2;  // allowance for a drop in the main, psi
    std::array<QLabel*, 1> Label24{};
    QLabel* Label9;
    QLineEdit* Text7;   // height of the riser base above the main, ft
    QLabel* Label25;
    QLabel* Label10;
    QComboBox* Combo3;  // pipe size of the street service, in
    QLabel* Label26;
    QLabel* Label11;
    QComboBox* Combo4;  // 'C' value of the service
    QLabel* Label12;
    QLineEdit* Text8;   // distance from the tap to the riser base, ft
    QLabel* Label27;
    // Right column.
    QLabel* Label13;
    QComboBox* Combo5;  // water meter drop, psi
    QLabel* Label28;
    QLabel* Label14;
    QLineEdit* Text9;   // other service friction losses, psi
    QLabel* Label29;
    QLabel* Label15;
    QComboBox* Combo6;  // backflow preventer, psi
    QLabel* Label30;
    QLabel* Label16;
    QLineEdit* Text10;  // highest fixture above the riser base, ft
    QLabel* Label31;
    QLabel* Label17;
    QLineEdit* Text11;  // longest run of piping, ft
    QLabel* Label32;
    QLabel* Label18;
    QComboBox* Combo7;  // allowance for fitting losses, percent
    QLabel* Label33;
    QLabel* Label19;
    QComboBox* Combo8;  // minimum pressure at the fixtures, psig
    QLabel* Label34;
    QLabel* Label20;
    QLineEdit* Text12;  // other known losses, psi
    QLabel* Label35;

    // Results.
    QGroupBox* Frame7;
    QLabel* Label36;
    QLineEdit* Text13;  // pressure available for pipe friction, psi
    QLabel* Label2;
    QLabel* Label37;
    QLineEdit* Text14;  // maximum friction loss rate, psi per 100 ft
    QLabel* Label3;
    QLabel* Label38;
    QRadioButton* Option1;  // booster pump recommended: "Yes"
    QRadioButton* Option2;  // "No"
    QLabel* Label39;

    // Buttons.
    QPushButton* Command1;   // Help
    QPushButton* Command11;  // Calculator
    QPushButton* Command2;   // Clear
    QPushButton* Command3;   // Print Form
    QPushButton* Command4;   // Close ALL
    QPushButton* Command9;   // Print Preview
    QPushButton* Command10;  // Print
    QPushButton* Command5;   // Open
    QPushButton* Command6;   // SaveAs
    QPushButton* Command8;   // Input Data to Booster Pump Form
    QPushButton* Command7;   // Calculate
    QLabel* Image1;

    void Command7_Click();   // Calculate
    void Command2_Click();   // Clear
    void Command9_Click();   // Print Preview
    void Command10_Click();  // Print
    void Command8_Click();   // Input Data to Booster Pump Form
    void Command5_Click();   // Open
    void Command6_Click();   // SaveAs

    // The window's data file record, bound to its controls.
    FixedTextRecord record();

    // The fixture counts window's send: the total building water demand, as
    // its box shows it, into the total domestic water demand.
    void takeTotalDemand(const QString& gpm);

private:
    PrintPreviewForm* fillPage();
    DataFileStore store_{this};
};

}  // namespace zorva
