// The complex return circuit: friction loss and rate of each of up to 14
// sections of the primary return branch, and the total that is the least
// dynamic head of the circulating pump.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "hot_water_circulation/return_circuit.h"

namespace zorva {

class frmcircuit : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmcircuit";
    static constexpr int kRecordLength = 700;
    static constexpr int kSections = return_circuit::kSections;
    frmcircuit();

    QGroupBox* Frame4;
    QLabel* Label9[2] = {nullptr, nullptr};  // Label9(1): the title

    QGroupBox* Frame1;  // "Project Information"
    QLineEdit* Text59;  // date
    QLineEdit* Text61;  // project number
    QLineEdit* Text60;  // project name
    QLineEdit* Text62;  // pump number

    QGroupBox* Frame2;  // "Return Piping"
    // One entry per section, 1 to 14 (objectNames Text1 .. Text12, Text3(1),
    // Text25, Text26; Text13 .. Text24, Text27, Text28; Combo1 .. Combo14;
    // Text29 .. Text42; Text43 .. Text56).
    std::array<QLineEdit*, kSections> sectionLength{};
    std::array<QLineEdit*, kSections> sectionFlow{};
    std::array<QComboBox*, kSections> sectionSize{};
    std::array<QLineEdit*, kSections> sectionFriction{};
    std::array<QLineEdit*, kSections> sectionRate{};
    QComboBox* Combo16;  // pipe C-factor
    QComboBox* Combo15;  // fittings allowance, percent
    QComboBox* Combo17;  // mixing valve loss, psi
    QLineEdit* Text58;   // total friction loss, feet of head

    QPushButton* Command5;  // Help
    QPushButton* Command6;  // Calculator
    QPushButton* Command1_2;  // Command1(2), Clear
    QPushButton* Command4;  // Print
    QPushButton* Command3;  // Close ALL
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command2;  // Calculate
    QLabel* Image1;

    void Command2_Click();
    void Command1_Click();
    void Open_Click();
    void SaveAs_Click();

    // ComplexReturnCalculatorRecord, 78 fields.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
