// The medical gas pipe sizer: sizes oxygen, compressed air, nitrogen, nitrous
// oxide, carbon dioxide, vacuum and WAGD piping one section at a time from the
// section's new flow, the longest run, a fittings allowance and the allowed
// pressure (or vacuum) loss; keeps the running total of the run, tabulates
// each section in frmMedGrid, and has a small flow calculator panel.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "common/tabulation_form.h"
#include "gas_piping/med_gas_sizing.h"

namespace zorva {

class frmMed : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmMed";
    frmMed();

    // Buttons outside the frames.
    QPushButton* Command2;    // Print
    QPushButton* Command9;    // Help
    QPushButton* Command3;    // Close ALL
    QPushButton* Command1;    // Clear/Reset
    QPushButton* Command12;   // Calculator
    QPushButton* Command13;   // Flow Calc.
    QPushButton* Command11;   // Open Calc.
    QPushButton* Command10;   // Close Calc.
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command5;    // Show Tabulation Form
    QPushButton* Command4;    // Calculate

    // Title strip Frame4(1) and results frame Frame4(0); the title Label100(1).
    std::array<QGroupBox*, 2> Frame4{};
    std::array<QLabel*, 2> Label100{};

    // Medical gas selection.
    QGroupBox* Frame2;
    QRadioButton* Option2;   // Oxygen (LPM)
    QRadioButton* Option3;   // Compressed Air (SCFM)
    QRadioButton* Option1;   // Vacuum/WAGD (SCFM)
    QRadioButton* Option7;   // WAGD (SCFM)
    QRadioButton* Option5;   // Nitrous Oxide (LPM)
    QRadioButton* Option4;   // Nitrogen (SCFM)
    QRadioButton* Option6;   // Carbon Dioxide (SCFM)

    // Input.
    QGroupBox* Frame3;
    QLabel* Label4;
    QLineEdit* Text4;        // longest run, ft
    QLabel* Label11;
    QLabel* Label6;
    QComboBox* Combo1;       // fittings allowance, percent
    QLabel* Label12;
    QLabel* Label7;
    QLineEdit* Text6;        // maximum pressure (vacuum) loss
    std::array<QLabel*, 2> Label13{};
    QLabel* Label22;
    QLineEdit* Text15;       // regulator outlet pressure (vacuum setting)
    std::array<QLabel*, 1> Label9{};
    QLineEdit* Text8;        // additional gas flow
    QLabel* Label14;
    QLabel* Label8;
    QLineEdit* Text5;        // simultaneous use factor, percent
    std::array<QLabel*, 1> Label16{};
    QLineEdit* Text13;       // hidden: running total flow
    QLineEdit* Text14;       // hidden: tabulation row counter
    QLineEdit* Text22;       // hidden: flow calculator accumulator
    QLineEdit* Text19;       // hidden, unused by any calculation
    QLineEdit* Text20;
    QLineEdit* Text21;

    // Results.
    QLabel* Label17;
    QLineEdit* Text10;       // section number
    QLabel* Label18;
    QLineEdit* Text11;       // total flow in section
    std::array<QLabel*, 1> Label20{};
    QLabel* Label19;
    QLineEdit* Text12;       // required pipe size, in
    QLabel* Label21;
    QLabel* Label1;
    QLineEdit* Text1;        // velocity, ft/min
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text18;       // percent loaded
    QLabel* Label10;

    // Flow calculator.
    QGroupBox* Frame5;
    QLabel* Label15;
    QLineEdit* Text7;        // outlets (inlets)
    QLabel* Label23;
    QLineEdit* Text9;        // flow per outlet
    QLabel* Label24;
    QLineEdit* Text16;       // usage factor, percent
    QLabel* Label25;
    QLineEdit* Text17;       // flow calculator total
    QPushButton* Command7;   // Calculate flow for section
    QPushButton* Command8;   // Clear Calc.

    void Command4_Click();   // Calculate
    void Command1_Click();   // Clear/Reset
    void Command7_Click();   // Calculate flow for section
    void Command8_Click();   // Clear Calc.
    void Command10_Click();  // Close Calc.
    void Command11_Click();  // Open Calc.
    void Command5_Click();   // Show Tabulation Form
    void Command13_Click();  // Flow Calc.
    void Open_Click();
    void SaveAs_Click();

    // Sends of the medical gas flow calculator (frmMEDADD).
    // Its transfer starts a new run from its total: the running total Text13
    // becomes "0" and the flow calculator total Text17 the transferred flow.
    void takeFlowCalculatorTotal(const QString& total);
    // Its "Clear All": section, total flow, pipe size, velocity, row counter
    // and percent loaded "0"; the tabulation rows and run number blanked.
    void clearResultsForFlowCalculator();

    static constexpr const char* kMissingInputMessage = "YOU MUST FIRST ENTER INPUT INFORMATION!";
    static constexpr const char* kReversedPressureMessage =
        "PLEASE REVERSE THE PRESSURE DROP AND REGULATOR OUTLET PRESSURES!";
    static constexpr const char* kRangeMessage = "You have exceeded the range of this program!";

    // The data file: 194 fields, 1952 bytes.
    static constexpr int kRecordLength = 1952;
    FixedTextRecord record();

private:
    struct GasCaptions;
    void selectGas(const GasCaptions& gas);
    // The gas of the options, vacuum for vacuum and WAGD alike.
    gas_piping::med_sizer::Gas chosenGas() const;
    void showFlowCalculator(bool shown);
    // The additional-flow rows, shown and hidden together opposite to Frame5.
    std::array<QWidget*, 6> additionalFlowRows() const;
    // One of the six gases that the data file stores (all but WAGD) is chosen.
    bool storedGasChosen() const;

    // Rows of the tabulation window frmMedGrid, counted in Text14.
    SectionTabulation tabulation_;
    DataFileStore store_{this};
};

}  // namespace zorva
