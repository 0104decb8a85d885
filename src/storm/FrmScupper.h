// The scupper sizer: how many roof scuppers of a chosen height and width drain a
// roof area at a rainfall intensity, the area each then serves, and the area
// each serves for a number of scuppers the engineer chooses.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"

namespace zorva {

class FrmScupper : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "FrmScupper";
    FrmScupper();

    QGroupBox* Frame4;       // title strip
    std::array<QLabel*, 2> Label9{};   // Label9(1) the title

    // Project information.
    QGroupBox* Frame3;
    QLabel* Label11;
    std::array<QLineEdit*, 1> Text3{};   // Text3(0) date
    QLabel* Label12;
    QLineEdit* Text4;        // project name
    QLabel* Label13;
    QLineEdit* Text10;       // project number
    QLabel* Label17;
    QLineEdit* Text5;        // roof identification

    // Input.
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;        // rainfall intensity, in/h
    QLabel* Label14;
    QLabel* Label2;
    QLineEdit* Text2;        // roof area served, sq ft
    QLabel* Label15;
    QLabel* Label3;
    QComboBox* Combo1;       // scupper height, in
    QLabel* Label16;
    QLabel* Label4;
    QComboBox* Combo2;       // scupper width, in
    QLabel* Label18;
    QLabel* Label20;         // source note

    // Results.
    QGroupBox* Frame2;
    QLabel* Label5;
    QLineEdit* Text6;        // minimum scuppers required
    QLabel* Label8;
    QLineEdit* Text8;        // area each with that number
    QLabel* Label10;
    QLabel* Label6;
    QLineEdit* Text7;        // number of scuppers desired
    QLabel* Label7;
    QLineEdit* Text9;        // area each with the desired number
    QLabel* Label19;

    // Buttons.
    QPushButton* CmdClear;
    QPushButton* CmdPrint;
    QPushButton* CmdCloseAll;
    QPushButton* CmdOpen;
    QPushButton* CmdSaveAs;
    QPushButton* Command1;   // Calculator
    QPushButton* cmdCalculate;
    QLabel* Image1;

    void cmdCalculate_Click();
    void CmdClear_Click();
    void CmdOpen_Click();
    void CmdSaveAs_Click();

    static constexpr const char* kSizeListMessage =
        "Must use values found in scupper height and width down boxes only!";

    // The data file: 12 fields, 164 bytes.
    static constexpr int kRecordLength = 164;
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
