// The hot water recirculating pump sizer: heat loss of the supply piping and
// the minimum circulation flow, then head, velocity and friction rate of a
// simple return at that flow and at a selected flow.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class frmRecirc : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmRecirc";
    static constexpr int kRecordLength = 372;
    frmRecirc();

    QGroupBox* Frame4;
    QLabel* Label9[2] = {nullptr, nullptr};  // Label9(1): the title

    QGroupBox* Frame1;                // "Project Information"
    QLineEdit* Text3[2] = {};         // date, Text3(1)
    QLineEdit* Text5;                 // project number
    QLineEdit* Text4;                 // project name
    QLabel* Label13;                  // "Pump Label:"
    QLineEdit* Text8;                 // pump label

    QGroupBox* Supply;  // "Supply Piping": feet of each size, 1/2 to 4 inch
    QLineEdit* txtA;
    QLineEdit* txtB;
    QLineEdit* txtC;
    QLineEdit* txtD;
    QLineEdit* txtE;
    QLineEdit* txtF;
    QLineEdit* txtG;
    QLineEdit* txtH[1] = {};  // txtH(0)
    QLineEdit* txtI[2] = {};  // txtI(1)

    QGroupBox* Return;  // "Return Piping (Simplex)"
    QComboBox* Combo1;  // return size, inches
    QLineEdit* Text9;   // return length, feet
    QComboBox* Combo2;  // fittings allowance, percent
    QComboBox* Combo3;  // Hazen-Williams C
    QComboBox* Combo4;  // mixing valve loss, psi
    QPushButton* Command1;  // "Go to Complex Return  Form"
    QLabel* Picture2;

    QGroupBox* Input;            // "Input Variables"
    QComboBox* cboM[3] = {};     // ambient, cboM(2)
    QComboBox* cboN[4] = {};     // hot water, cboN(3)
    QComboBox* cboO[5] = {};     // allowable drop, cboO(4)
    QComboBox* Combo5;           // insulation thickness

    QGroupBox* Results;
    QLabel* lblS[4] = {};   // heat loss, lblS(3)
    QLabel* lblT[6] = {};   // minimum flow lblT(4), head at minimum flow lblT(5)
    QLineEdit* Text10;      // velocity at minimum flow
    QLineEdit* Text11;      // friction rate at minimum flow
    QLineEdit* Text6;       // selected flow
    QLineEdit* Text7;       // head at selected flow
    QLineEdit* Text12;      // velocity at selected flow
    QLineEdit* Text13;      // friction rate at selected flow

    QPushButton* Command2;         // Help
    QPushButton* cmdClear_1;       // cmdClear(1)
    QPushButton* cmdPrint_2;       // cmdPrint(2)
    QPushButton* cmdClose_3;       // cmdClose(3)
    QPushButton* Command3;         // Calculator
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* cmdCalculate_4;   // cmdCalculate(4)
    QLabel* Label21;
    QLabel* Image1;

    std::array<QLineEdit*, 9> supplyLengths() const;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Command1_Click();
    void Open_Click();
    void SaveAs_Click();

    // RecircPumpSizerRecord, 34 fields.
    FixedTextRecord record();

private:
    DataFileStore store_{this};
};

}  // namespace zorva
