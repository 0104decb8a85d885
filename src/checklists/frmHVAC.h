// The HVAC plumbing requirements checklist: one page of up to 15 pieces of
// mechanical equipment and the plumbing service each needs (location,
// requirement, demand, notes), each ticked once it is picked up on the plumbing
// drawings. Further pages are further data files with another page number.
#pragma once

#include <array>

#include "checklists/checklist_window.h"

namespace zorva {

class frmHVAC : public ChecklistWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmHVAC";
    static constexpr int kRecordLength = 2060;
    frmHVAC();

    QGroupBox* Frame1;  // title strip
    QLabel* Label9_1;   // Label9(1)

    QGroupBox* Frame2;  // project group
    QLineEdit* Text1;   // Date
    QLineEdit* Text2;   // Project Name
    QLineEdit* Text3;   // Project Number
    QComboBox* Combo1;  // Page No.

    QGroupBox* Frame3;  // item group
    // The control numbers do not run with the rows: row 1 is Text4, Text5 and
    // Text34; row 2 Text6, Text20 and Text35; row r from 3 on Text<r + 4>,
    // Text<r + 18> (row 7's is TEXT25) and Text<r + 33>.
    struct Row {
        QCheckBox* check;        // Check<r>
        QLineEdit* location;
        QComboBox* requirement;  // Combo<r + 1>
        QLineEdit* demand;
        QLineEdit* notes;
    };
    std::array<Row, kRows> rows{};  // rows[0] is row 1

    QPushButton* CmdClear;
    QPushButton* CmdOpen;
    QPushButton* SaveAs;
    QPushButton* CmdPrint;
    QPushButton* CmdCloseAll;
    QPushButton* Command1;  // Help
    QLabel* Picture1;

    // The text box of that control number (1 to 48).
    QLineEdit* textBox(int number) const { return text_[static_cast<std::size_t>(number)]; }

    // HvacChecklistRecord: 79 fields, 2060 bytes.
    FixedTextRecord record() override;

private:
    std::array<QLineEdit*, 49> text_{};  // by control number; [0] unused
    std::array<QComboBox*, 17> combo_{};
};

}  // namespace zorva
