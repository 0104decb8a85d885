// The standpipe friction loss calculator: the Hazen-Williams friction loss of
// up to twelve sections of the longest standpipe run, with a fittings
// allowance, summed to one total in psi that can be pushed into the fire
// booster pump window.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "fire_protection/standpipe_friction.h"

namespace zorva {

class frmStandpipe : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmStandpipe";
    static constexpr int kSections = standpipe_friction::kSections;
    frmStandpipe();

    // One row of the section grid.
    struct Section {
        QLabel* label;
        QLineEdit* flow;      // gpm
        QLineEdit* length;    // ft
        QLineEdit* diameter;  // inches, used as typed
        QLineEdit* loss;      // psi
    };

    QLabel* Label9_1;
    QGroupBox* Frame1;  // Project Information
    QLineEdit* Text2[1];
    QLineEdit* Text13;
    QLineEdit* Text3[1];
    QGroupBox* Frame2;  // Standpipe Flow Information
    std::array<Section, kSections> sections;
    QComboBox* Combo1;  // fittings allowance, percent
    QComboBox* Combo2;  // Hazen-Williams C
    QLabel* Image1;
    QGroupBox* Frame3;  // Results
    QLineEdit* Text64;  // total friction loss, psi

    QPushButton *Command5, *Command4, *Command2, *Command6, *Open, *SaveAS, *Command3, *Command1;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Open_Click();
    void SaveAs_Click();

    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
