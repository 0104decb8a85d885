// The thermal expansion tank sizer: the minimum tank and acceptance volumes of
// the expansion tank on a domestic hot water system.
#pragma once

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class thermal : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "thermal";
    static constexpr int kRecordLength = 172;
    thermal();

    QGroupBox* Frame4;
    QLabel* Label9[2] = {nullptr, nullptr};  // Label9(1): the title

    QGroupBox* Frame1;  // "Project Information"
    QLineEdit* Text5;   // date
    QLineEdit* Text6;   // project name
    QLineEdit* Text7;   // project number
    QLineEdit* Text8;   // tank label

    QGroupBox* Frame2;            // "Project Input"
    QComboBox* Combo1[3] = {};    // precharge, static, maximum pressure, psig
    QComboBox* Combo4;            // cold inlet temperature, F
    QComboBox* Combo5[1] = {};    // hot storage temperature, F, Combo5(0)
    QLineEdit* Text3[1] = {};     // storage volume, gallons, Text3(0)
    QLineEdit* Text4;             // piping volume, gallons
    QLabel* Label7[7] = {};       // unit labels
    QLabel* Label3;               // rule between the static and maximum rows

    QGroupBox* Frame3;  // "Results"
    QLineEdit* Text1;   // minimum tank volume
    QLineEdit* Text2;   // minimum acceptance volume

    QGroupBox* Frame5;      // "Calculate Pipe Volume"
    QLabel* Label13;
    QPushButton* Command1;  // no action of its own
    QLabel* Picture2;       // opens the piping volume window
    QLabel* Image1;

    QPushButton* Command2;  // Help
    QPushButton* Command3;  // Calculator
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* cmdCalculate;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Picture2_Click();
    void Open_Click();
    void SaveAs_Click();

    // ExpansionTankSizerRecord, 13 fields.
    FixedTextRecord record();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataFileStore store_{this};
};

}  // namespace zorva
