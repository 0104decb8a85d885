// The window shared by the sewage lift station and sump pump sizers: project
// information, the pump and basin inputs, the results and the button column,
// with "Calculate" by the pump and basin sizing, the print-preview page, the
// data file, Clear and the standard buttons. frmLift and frmSump add their own
// controls (the lift station's DFU input, each window's pump label) and say
// where the two layouts differ.
#pragma once

#include <array>
#include <vector>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/print_preview_form.h"
#include "sanitary/pump_basin_sizing.h"

namespace zorva {

// Where the two windows place their controls differently (twips).
struct PumpBasinLayout {
    const char* title;
    Twips titleLabel;
    // Project information.
    int projectFrameHeight;
    int dateRowTop;
    Twips projectNumberLabel;
    int projectNumberWidth;
    Twips projectNameLabel;
    int projectNameTop;
    int projectNameWidth;
    // Input.
    int inputFrameTop, inputFrameHeight;
    int inputLabelLeft, inputBoxLeft, unitLabelLeft;
    int peakFlowTop;  // the first row shared by both windows; rows are 360 apart
    const char* peakFlowCaption;
    // Results.
    int resultsFrameTop;
    Twips totalDynamicHeadLabel;
    int velocityUnitLeft;  // "Feet per Second" and "Feet of Head per 100 Ft."
    int runRowsTop;        // the first of the three blue rows
    int runBoxLeft;
    const char* cyclesCaption;
    const char* cyclesUnitCaption;
    // Buttons, top to bottom: Help, Calculator, Clear, Print Form, Close ALL,
    // Print Preview, Print, Open, SaveAs, Calculate.
    Twips helpButton;
    std::array<int, 9> buttonTops;
    int imageTop;
};

class PumpBasinWindow : public CalculatorWindow {
    Q_OBJECT
public:
    // Title strip.
    QGroupBox* Frame4;
    std::array<QLabel*, 2> Label9{};  // (0) "Date:", (1) the title

    // Project information.
    QGroupBox* Frame3;
    QLineEdit* Text6;   // date
    QLabel* Label16;
    QLineEdit* Text8;   // project number
    QLabel* Label15;
    QLineEdit* Text7;   // project name

    // Input.
    std::array<QGroupBox*, 2> Frame1{};  // (1)
    std::array<QLabel*, 2> Label1{};     // (1) peak flow caption
    QLineEdit* Text1;                    // peak inflow, gpm
    std::array<QLabel*, 3> Label3{};     // (0) "G.P.M.", (1) "G.P.M. or", (2) "C.F.S."
    std::array<QLabel*, 6> Label2{};     // (0) to (3), (5) input captions
    QLineEdit* Text2;                    // minimum pump run time, minutes
    std::array<QLabel*, 1> Label4{};     // (0) "Minutes"
    std::array<QLineEdit*, 1> Text3{};   // (0) static lift, feet
    std::array<QLabel*, 2> Label5{};     // (0) "Feet", (1) "Percent"
    QComboBox* Combo3;                   // size of discharge pipe, in
    QLabel* Label6;
    QComboBox* Combo1;                   // 'C' factor
    QLabel* Label18;
    QLineEdit* Text9;                    // length of discharge pipe, ft
    QLabel* Label19;
    QComboBox* Combo2;                   // allowance for fittings, percent

    // Results.
    QGroupBox* Frame2;
    QLabel* Label7;
    QLineEdit* Text10;                   // pump flow, gpm
    QLineEdit* Text13;                   // pump flow, cfs
    std::array<QLabel*, 2> Label10{};    // (1)
    QLineEdit* Text11;                   // basin volume, gallons
    std::array<QLabel*, 1> Label11{};
    QLineEdit* Text14;                   // basin volume, cubic feet
    std::array<QLabel*, 1> Label12{};
    QLabel* Label8;
    QLineEdit* Text12;                   // total dynamic head, ft
    QLabel* Label17;
    QLabel* Label22;
    QLineEdit* Text16;                   // discharge velocity, ft/s
    QLabel* Label23;
    QLabel* Label24;
    QLineEdit* Text17;                   // friction loss rate, ft per 100 ft
    QLabel* Label25;
    std::array<QLabel*, 2> Label13{};
    QLineEdit* Text4;                    // run time at maximum inflow
    std::array<QLabel*, 2> Label14{};
    QLineEdit* Text5;                    // run time at minimum inflow
    QLabel* Label20;
    QLineEdit* Text15;                   // maximum cycles per hour
    QLabel* Label21;

    // Buttons.
    QPushButton* Command2;                    // Help
    QPushButton* Command5;                    // Calculator
    std::array<QPushButton*, 2> cmdClear{};   // (1)
    std::array<QPushButton*, 3> cmdPrint{};   // (2) Print Form
    std::array<QPushButton*, 4> cmdClose{};   // (3) Close ALL
    QPushButton* Command3;                    // Print Preview
    QPushButton* Command4;                    // Print
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command1;                    // Calculate
    QLabel* Image1;

    void Command1_Click();   // Calculate
    void cmdClear_Click();
    void Command3_Click();   // Print Preview
    void Command4_Click();   // Print
    void Open_Click();
    void SaveAs_Click();

    // The window's data file record, bound to its controls.
    FixedTextRecord record();

protected:
    PumpBasinWindow(const char* name, const PumpBasinLayout& layout, const char* helpPage,
                    pump_basin::FrictionRateRule rule, const PageDesign& page);

    // Called by the window's constructor once its own controls are in place: the
    // pump label, its caption and, on the lift station, the DFU box.
    void finishLayout(QLabel* pumpLabelCaption, QLineEdit* pumpLabel, QLineEdit* dfu,
                      std::vector<QLineEdit*> clearedBoxes);

    // Blue text, as on the three run-time rows.
    static void setTextColour(QWidget* w, const QColor& c);
    // A result box: centred on the inactive-border grey.
    static void makeResultBox(QLineEdit* box);

    const PumpBasinLayout& layout_;

private:
    PrintPreviewForm* fillPage();

    pump_basin::FrictionRateRule rule_;
    const PageDesign& page_;
    QLabel* pumpLabelCaption_ = nullptr;
    QLineEdit* pumpLabel_ = nullptr;
    QLineEdit* dfu_ = nullptr;
    std::vector<QLineEdit*> clearedBoxes_;
    DataFileStore store_{this};
};

}  // namespace zorva
