// The water pipe sizer: sizes type L copper water supply pipe one section at a
// time from supply fixture units, keeps the running total of the run, tabulates
// each section, and has a panel of fixture buttons that add a fixture's units.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "common/tabulation_form.h"
#include "water_sizing/pipe_size_tables.h"

namespace zorva {

class frmPSizer : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPSizer";
    frmPSizer();

    // Title strip and fixture unit input frames (control array Frame4).
    std::array<QGroupBox*, 2> Frame4{};
    // "S.F.U." labels and the title (control array Label9).
    std::array<QLabel*, 3> Label9{};

    // Design parameters.
    QGroupBox* Frame2;
    QLabel* Label4;
    QComboBox* Combo1;
    QLabel* Label5;
    QRadioButton* Option1;
    QRadioButton* Option2;

    // Fixture unit input.
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label8;
    QLineEdit* Text5;
    QLineEdit* Text2;                  // hidden: running total of SFU
    std::array<QLineEdit*, 1> Text3{}; // hidden: Text3(0), tabulation row counter

    // Results.
    QGroupBox* Frame3;
    QLabel* Label10;
    QLineEdit* Text6;
    QLabel* Label6;
    QLineEdit* Text4;
    QLabel* Label7;
    QLabel* Label11;
    QLineEdit* Text7;
    QLabel* Label12;
    QLabel* Label2;

    // Buttons.
    QPushButton* Command6;   // Help
    QPushButton* Command2;   // Clear
    QPushButton* Command3;   // Print
    QPushButton* Command4;   // Close ALL
    QPushButton* Command7;   // Calculator
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command5;   // Show Tabulation Form
    QPushButton* Command8;   // Open Adder / Close Adder
    QPushButton* Command1;   // Calculate
    QLabel* Image1;

    // The adder panel, beyond the closed window's right edge.
    QRadioButton* Option4;   // COLD WATER
    QRadioButton* Option3;   // HOT WATER
    QPushButton *Command30, *Command29, *Command28, *Command27, *Command26, *Command25, *Command24, *Command23,
        *Command9, *Command10, *Command31, *Command12, *Command13, *Command14, *Command15, *Command16, *Command17,
        *Command18, *Command19, *Command20, *Command21, *Command22;

    void Command1_Click();   // Calculate
    void Command2_Click();   // Clear
    void Command5_Click();   // Show Tabulation Form
    void Command8_Click();   // Open Adder / Close Adder
    void Open_Click();
    void SaveAs_Click();
    // A fixture button of the adder panel, by its row of the fixture adder table.
    void FixtureButton_Click(const water_sizing::FixtureAdder& fixture);

    static constexpr const char* kFrictionMessage =
        "Please use 2,3,4,or 5 psi only in Maximum Friction Loss box!";
    static constexpr const char* kLimitMessage = "Number of fixture units exceeds limits of this program!";

    // The data file: 160 fields, 1690 bytes.
    static constexpr int kRecordLength = 1690;
    FixedTextRecord record();

private:
    // Rows of the tabulation window frmWtrGrid, counted in Text3(0).
    SectionTabulation tabulation_;
    DataFileStore store_{this};
};

}  // namespace zorva
