// The electrical power demand checklist: one page of up to 15 devices that need
// an electrical connection (device, volts, phase, power, location and notes),
// each ticked once it has been relayed to the electrical engineer. Further
// pages are further data files with another page number.
#pragma once

#include <array>

#include "checklists/checklist_window.h"

namespace zorva {

class frmElec : public ChecklistWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmElec";
    static constexpr int kRecordLength = 1980;
    frmElec();

    QGroupBox* Frame1;  // title strip
    QLabel* Label9_1;   // Label9(1)

    QGroupBox* Frame2;  // project group
    QLineEdit* Text1[2] = {nullptr, nullptr};  // (0) Date, (1) Device of row 1
    QLineEdit* Text47;                         // Project Number
    QLineEdit* Text48;                         // Project Name
    QComboBox* Combo31;                        // Page No.

    QGroupBox* Frame3;  // item group
    struct Row {
        QCheckBox* check;    // Check<r>
        QLineEdit* device;   // Text1(1), Text2 .. Text15
        QComboBox* volts;    // Combo<r>
        QComboBox* phase;    // Combo<r + 15>
        QLineEdit* power;    // Text<r + 15>
        QLineEdit* notes;    // Text<r + 30>, location and notes
    };
    std::array<Row, kRows> rows{};  // rows[0] is row 1

    QPushButton* CmdClear;
    QPushButton* cmdOpen;
    QPushButton* CmdSave;
    QPushButton* Command1;  // Print
    QPushButton* End;       // Close ALL
    QPushButton* Command6;  // Help
    QLabel* Picture1;

    // ElectricalChecklistRecord: 94 fields, 1980 bytes.
    FixedTextRecord record() override;
};

}  // namespace zorva
