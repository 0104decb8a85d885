// The fuel gas pipe sizer: sizes low-pressure and high-pressure fuel gas piping
// one section at a time from the new gas load on each section, keeps the
// running total of the run, tabulates each section in frmGasGrid and keeps the
// job in a 1718-byte data file.
#pragma once

#include <QFrame>
#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "common/tabulation_form.h"

namespace zorva {

class frmGas : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmGas";
    frmGas();

    // Title strip (Frame4(1)) and results frame (Frame4(0)).
    std::array<QGroupBox*, 2> Frame4{};
    // "New Gas Load on Section:" (Label9(0)) and the title (Label9(1)).
    std::array<QLabel*, 2> Label9{};
    QFrame* Frame1;   // the rule along the title strip

    // Pressure range.
    QGroupBox* Frame2;
    QRadioButton* Option1;   // low pressure gas
    QRadioButton* Option2;   // high pressure gas

    // Flow units.
    QGroupBox* Frame5;
    QRadioButton* Option6;   // cubic feet per hour
    QRadioButton* Option5;   // cubic feet per minute

    // Input.
    QGroupBox* Frame3;
    QLabel* Label4;
    QLineEdit* Text4;        // longest run, ft
    QLabel* Label11;
    QLabel* Label6;
    QComboBox* Combo1;       // fittings allowance, percent
    QLabel* Label12;
    QLabel* Label7;
    QLineEdit* Text6;        // maximum pressure drop
    QLabel* Label13;         // its unit
    QLabel* Label8;
    QLineEdit* Text7;        // specific gravity
    QLabel* Label16;
    QLabel* Label22;
    QLineEdit* Text15;       // regulator outlet pressure, psig
    QLabel* Label23;
    QLineEdit* Text8;        // new gas load on the section
    QLabel* Label14;         // its unit
    QLabel* Label24;
    QRadioButton* Option3;   // steel
    QRadioButton* Option4;   // copper/plastic
    QLabel* Label25;
    QLineEdit* Text3;        // maximum velocity, fpm
    QLabel* Label26;
    QLineEdit* Text13;       // hidden: running total flow
    QLineEdit* Text14;       // hidden: tabulation row counter

    // Results.
    QLabel* Label17;
    QLineEdit* Text10;       // section number
    QLabel* Label18;
    QLineEdit* Text11;       // total flow in the section
    QLabel* Label20;         // its unit
    QLabel* Label19;
    QLineEdit* Text12;       // required pipe size, in
    QLabel* Label21;
    QLabel* Label1;
    QLineEdit* Text1;        // percent loaded
    QLabel* Label2;
    QLabel* Label15;
    QLineEdit* Text2;        // velocity, fpm
    QLabel* Label10;

    // Buttons.
    QPushButton* Command6;   // Help
    QPushButton* Command1;   // Clear
    QPushButton* Command12;  // Calculator
    QPushButton* Command2;   // Print
    QPushButton* Command3;   // Close ALL
    QPushButton* cmdOpen;
    QPushButton* cmdSave;
    QPushButton* Command5;   // Show Tabulation Form
    QPushButton* Command4;   // Calculate
    QLabel* Image1;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Command1_Click();   // Clear
    void Command4_Click();   // Calculate
    void Command5_Click();   // Show Tabulation Form
    void cmdOpen_Click();
    void cmdSave_Click();

    static constexpr const char* kFlowExceedsMessage = "FLOW EXCEEDS LIMITS OF THIS PROGRAM!";
    static constexpr const char* kRangeExceededMessage = "You have exceeded the range of this program!";

    // The data file: 168 fields, 1718 bytes.
    static constexpr int kRecordLength = 1718;
    FixedTextRecord record();

private:
    // Rows of the tabulation window frmGasGrid, counted in Text14.
    SectionTabulation tabulation_;
    DataFileStore store_{this};
};

}  // namespace zorva
