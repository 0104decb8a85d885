// The rainwater conductor sizer: sizes the interior roof drainage pipes of a
// building section by section. Each Calculate adds the section's roof area to
// the running area, turns it into a flow by the rainfall intensity, sizes the
// pipe by Manning's formula flowing full and lists the section in the
// tabulation window frmStmGrid.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "common/tabulation_form.h"

namespace zorva {

class frmStorm2 : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmStorm2";
    frmStorm2();

    // Frame4(0) "Results", Frame4(1) the title strip.
    std::array<QGroupBox*, 2> Frame4{};
    // Label9(0) "Section No.:", Label9(1) the title.
    std::array<QLabel*, 2> Label9{};

    // Design parameters.
    QGroupBox* Frame2;
    QLabel* Label4;
    QLineEdit* Text4;        // rainfall intensity, in/h
    QLabel* Label6;
    QLabel* Label5;
    QComboBox* Combo1;       // slope, percent
    QLabel* Label7;
    std::array<QLabel*, 3> Label20{};
    QLabel* Label18;
    QLineEdit* Text12;       // roughness coefficient n
    QLabel* Label19;
    QLineEdit* Text14;       // hidden: section counter
    QLineEdit* Text15;       // hidden: running roof area, sq ft

    // Input.
    QGroupBox* Frame3;
    QLabel* Label8;
    QLineEdit* Text6;        // roof area the section adds, sq ft
    QLabel* Label13;

    // Results.
    QLineEdit* Text7;        // section number
    QLabel* Label10;
    QLineEdit* Text8;        // total roof area, sq ft
    QLabel* Label14;
    QLabel* Label11;
    QLineEdit* Text9;        // total flow, cfs
    QLabel* Label15;
    QLineEdit* Text11;       // total flow, gpm
    QLabel* Label17;
    QLabel* Label12;
    QLineEdit* Text10;       // required pipe size, in
    QLabel* Label16;
    QLabel* Label2;
    QLineEdit* Text1;        // percent loaded
    QLabel* Label1;

    // Buttons.
    QPushButton* Command6;   // Help
    QPushButton* Command1;   // Clear
    QPushButton* Command2;   // Print
    QPushButton* command3;   // Close ALL
    QPushButton* cmdOpen;
    QPushButton* cmdClose;   // SaveAs
    QPushButton* Command9;   // Calculator
    QPushButton* Command5;   // Show Tabulation Form
    QPushButton* Command7;   // Scuppers
    QPushButton* Command4;   // Calculate
    QLabel* Image1;

    void Command4_Click();   // Calculate
    void Command1_Click();   // Clear
    void Command5_Click();   // Show Tabulation Form
    void Command7_Click();   // Scuppers
    void cmdOpen_Click();
    void cmdClose_Click();   // SaveAs

    static constexpr const char* kOverLimitMessage = "FLOW EXCEEDS LIMITS OF THIS PROGRAM!";

    // The data file: 249 fields, 2556 bytes.
    static constexpr int kRecordLength = 2556;
    FixedTextRecord record();

private:
    // Rows of the tabulation window frmStmGrid, counted in Text14.
    SectionTabulation tabulation_;
    DataFileStore store_{this};
};

}  // namespace zorva
