// The building sanitary drain sizer: sizes a building drain one section at a
// time from drainage fixture units by plumbing code and slope, keeps the
// running total of the run and tabulates each section.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "common/tabulation_form.h"
#include "common/window_registry.h"

namespace zorva {

class frmsanSizer : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmsanSizer";
    frmsanSizer();

    // Title strip and fixture unit input frames (control array Frame4).
    std::array<QGroupBox*, 2> Frame4{};
    // "D.F.U." labels and the title (control array Label9).
    std::array<QLabel*, 3> Label9{};

    // Design parameters.
    QGroupBox* Frame2;
    QLabel* Label4;
    QComboBox* Combo1;        // plumbing code
    QLabel* Label5;
    QRadioButton* Option1;    // 1/16 in/ft
    QRadioButton* Option2;    // 1/8 in/ft
    QRadioButton* Option3;    // 1/4 in/ft
    QRadioButton* Option4;    // 1/2 in/ft
    QCheckBox* Check1;        // hidden: the Uniform 80 percent table latch

    // Fixture unit input.
    QLabel* Label1;
    QLineEdit* Text1;                   // pipe section number
    QLineEdit* Text2;                   // hidden: running total of DFU
    QLabel* Label8;
    QLineEdit* Text5;                   // additional DFU
    std::array<QLineEdit*, 1> Text3{};  // hidden: Text3(0), tabulation row counter

    // Results.
    QGroupBox* Frame3;
    QLabel* Label10;
    QLineEdit* Text6;    // total fixture units on section
    QLabel* Label6;
    QLineEdit* Text4;    // required pipe size, in
    QLabel* Label3;
    QLabel* Label7;
    QLineEdit* Text7;    // percent loaded
    QLabel* Label11;
    QLabel* Label2;

    // Buttons.
    QPushButton* Command6;   // Help
    QPushButton* Command2;   // Clear
    QPushButton* Command3;   // Print
    QPushButton* Command4;   // Close ALL
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command7;   // Calculator
    QPushButton* Command5;   // Show Tabulation Form
    QPushButton* Command8;   // Greasetrap
    QPushButton* Command1;   // Calculate
    QLabel* Image1;

    void Command1_Click();   // Calculate
    void Command2_Click();   // Clear
    void Command5_Click();   // Show Tabulation Form
    void Command8_Click();   // Greasetrap
    void Open_Click();
    void SaveAs_Click();

    // The data file: 16 leading fields and the 174 grid cells, 2025 bytes.
    FixedTextRecord record();
    static constexpr int kRecordLength = 2025;

private:
    SectionTabulation tabulation_{this, Text3[0], [] { return push<frmSanGrid>(); },
                                  {QStringLiteral("Section"), QStringLiteral("New D.F.U."),
                                   QStringLiteral("Total D.F.U"), QStringLiteral("Slope(In/Ft)"),
                                   QStringLiteral("Diameter"), QStringLiteral("% Loaded")}};
    DataFileStore store_{this};
};

}  // namespace zorva
