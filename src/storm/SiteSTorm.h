// The storm sewer sizer: sizes site storm sewers section by section. Each
// Calculate weighs the section's drained area by its own runoff coefficient,
// adds it to the running sum of C x A, takes the flow by the rational method
// (rainfall x sum of C x A), sizes the pipe by Manning's formula flowing full
// and lists the section in the tabulation window frmSITGrid.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "common/tabulation_form.h"

namespace zorva {

class SiteSTorm : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "SiteSTorm";
    SiteSTorm();

    QGroupBox* Frame4;       // title strip
    std::array<QLabel*, 2> Label9{};   // Label9(1) the title

    // Input.
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;        // rainfall intensity, in/h
    QLabel* Label4;
    QLabel* Label23;
    QLineEdit* Text15;       // roughness n
    QLabel* Label24;
    QLabel* Label3;
    QLineEdit* Text4;        // runoff coefficient
    QLabel* Label7;
    QLabel* Label5;
    QLabel* Label10;
    QLabel* Label14;
    QLabel* Label21;
    QLineEdit* Text14;       // slope, percent
    QLabel* Label22;
    QLabel* Label2;
    QLineEdit* Text2;        // area drained by the section, sq ft
    QLabel* Label6;
    QLineEdit* Text16;       // hidden: total flow of the last section, cfs
    QLineEdit* Text17;       // hidden: section counter
    QLineEdit* Text6;        // hidden: running sum of runoff coefficient x area, sq ft
    QFrame *Line1, *Line2, *Line3, *Line4, *Line5;

    // Results.
    QGroupBox* Frame2;
    QLabel* Label8;
    QLineEdit* Text5;        // section number
    QLabel* Label12;
    QLineEdit* Text10;       // total flow, cfs
    QLabel* Label18;
    QLineEdit* Text13;       // total flow, gpm
    QLabel* Label19;
    QLabel* Label13;
    QLineEdit* Text11;       // pipe size required, in
    QLabel* Label20;
    QLabel* Label15;
    QLineEdit* Text7;        // percent loaded
    QLabel* Label16;

    // Buttons.
    QPushButton* Command6;   // Help
    QPushButton* Command1;   // Clear
    QPushButton* Command2;   // Print
    QPushButton* Command3;   // Close ALL
    QPushButton* cmdOpen;
    QPushButton* cmdSave;    // SaveAs
    QPushButton* Command8;   // Calculator
    QPushButton* Command4;   // Show Tabulation Form
    QPushButton* Command5;   // Calculate
    QLabel* Image1;

    void Command5_Click();   // Calculate
    void Command1_Click();   // Clear
    void Command4_Click();   // Show Tabulation Form
    void cmdOpen_Click();
    void cmdSave_Click();

    static constexpr const char* kOverLimitMessage = "FLOW EXCEEDS LIMITS OF PROGRAM!";

    // The data file: 135 fields, 1416 bytes.
    static constexpr int kRecordLength = 1416;
    FixedTextRecord record();

private:
    // Rows of the tabulation window frmSITGrid, counted in Text17.
    SectionTabulation tabulation_;
    DataFileStore store_{this};
};

}  // namespace zorva
