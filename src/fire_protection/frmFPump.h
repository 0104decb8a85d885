// The fire booster pump sizer: the flow demand of sprinklers, hose streams and
// standpipes, and the suction pressure, system pressure and dynamic head of
// the pump from the street main, with the fire service velocity and friction.
#pragma once

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class PrintPreviewForm;

class frmFPump : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmFPump";
    frmFPump();

    // The controls, by their names; see the constructor for captions.
    QLineEdit *text10, *Text23, *Text22, *Text27;
    QLabel* Label45;
    QComboBox *Combo1_1, *Combo2_8, *Combo2_7, *Combo2_9, *Combo2_10, *Combo2_11;
    QRadioButton *Option1, *Option2;
    QLineEdit *Text21, *Text17, *Text2_1, *Text24, *Text1, *Text29;
    QPushButton *Command1, *Command2;

    QLineEdit *Text3_0, *Text5, *Text6_0, *Text4, *Text7_1, *Text9, *Text28, *Text11, *Text12, *Text15, *Text8;
    QComboBox *Combo4, *Combo2_6, *Combo2_2, *Combo3, *Combo2_1, *Combo2_4, *Combo2_3, *Combo2_5;

    QLineEdit *Text20, *Text16, *Text19, *Text14, *Text18, *Text13, *Text25, *Text26;

    QPushButton *Command3, *Command7, *cmdClear_1, *cmdPrint_2, *cmdClose_3, *Command5, *Command6, *Open, *SaveAs,
        *Command4, *cmdCalculate_4;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Command5_Click();
    void Command6_Click();
    FixedTextRecord record();

    // Sends from the in-rack and standpipe windows: the figure as the sender
    // shows it goes into its box (in-rack sprinklers, standpipe friction loss);
    // nothing is recalculated.
    void takeInRackFlow(const QString& gpm);
    void takeStandpipeFrictionLoss(const QString& psi);

private:
    DataFileStore store_{this};
    // The print-preview page filled from the window, from its design state.
    PrintPreviewForm* fillPage();
};

}  // namespace zorva
