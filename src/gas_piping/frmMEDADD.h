// The medical gas flow calculator: the engineer picks a medical gas, counts
// the outlets of its outlet categories (with adder buttons), picks a
// satisfactory performance probability and gets the design flow of a section,
// which is handed to the medical gas pipe sizer frmMed; a pipe sizer that is
// shown then sizes the section. The window also shows each gas's flow chart
// page and keeps a 496-byte data file.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "gas_piping/med_flow_calc.h"

namespace zorva {

class frmMed;

class frmMEDADD : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmMEDADD";
    frmMEDADD();

    // Title strip.
    QGroupBox* Frame4;
    std::array<QLabel*, 2> Label9{};    // (1) the title

    // Job information: free text for the data file and the printed window.
    QGroupBox* Frame6;
    QLabel* Label12;                    // "Date:"
    QLineEdit* Text7;
    std::array<QLabel*, 1> Label13{};   // "Projet Number:"
    QLineEdit* Text8;
    QLabel* Label14;                    // "Project Name:"
    QLineEdit* Text9;
    QLabel* Label15;                    // "Pump Label:"
    QLineEdit* Text10;
    QLabel* Label16;                    // "Run no. "
    QLineEdit* Text11;

    // Gas type.
    QGroupBox* Frame1;
    QRadioButton* Option1;              // Oxygen
    QRadioButton* Option2;              // Med. Air
    QRadioButton* Option3;              // Med. Vacuum/WAGD
    QRadioButton* Option4;              // Nitrous Oxide
    QRadioButton* Option5;              // Nitrogen
    QRadioButton* Option6;              // Carbon Dioxide
    QRadioButton* Option10;             // WAGD

    // Flow calculator: rows A to E and the ventilators, each a count box and
    // two adders; the operating room (WAGD) flow; the buttons.
    QGroupBox* Frame2;
    QLabel* Label18;                    // "Catagory"
    QLabel* Label8;                     // "Adder Buttons"
    QLabel* Label1;
    QLineEdit* Text1;                   // count of category A
    QPushButton* Command5;              // +1
    QPushButton* Command6;              // +5
    QLabel* Label2;
    QLineEdit* Text2;                   // B
    QPushButton* Command7;
    QPushButton* Command8;
    QLabel* Label3;
    std::array<QLineEdit*, 1> Text3{};  // C
    QPushButton* Command9;
    QPushButton* Command10;
    QLabel* Label4;
    QLineEdit* Text4;                   // D
    QPushButton* Command11;
    QPushButton* Command12;
    QLabel* Label5;
    QLineEdit* Text5;                   // E
    QPushButton* Command13;
    QPushButton* Command14;
    QLabel* Label17;                    // "Ventilators:"
    QLineEdit* Text12;                  // number of ventilators
    QPushButton* Command17;
    QPushButton* Command18;
    QLabel* Label10;                    // "Operating Rm. Flow:"
    QComboBox* Combo1;                  // operating room (WAGD) flow, SCFM per outlet
    QLabel* Label11;                    // "SCFM"
    QPushButton* Command1;              // Calculate Flow/Transfer Results
    QPushButton* Command3;              // Help
    QPushButton* Command4;              // Clear Inputs
    QPushButton* Command15;             // Get Chart
    QPushButton* Command2;              // " Clear All"
    QPushButton* Command16;             // Print
    QPushButton* CmdOpen;
    QPushButton* CmdSaveAs;
    QPushButton* Command19;             // Med Pipe Sizer
    QPushButton* Command20;             // Calculator

    // Satisfactory performance probability.
    QGroupBox* Frame5;
    QRadioButton* Option7;              // 95%
    QRadioButton* Option8;              // 97.5%
    QRadioButton* Option9;              // 99%

    // Results.
    QGroupBox* Frame3;
    QLabel* Label6;                     // "Total Flow:"
    QLineEdit* Text6;                   // the total flow
    QLabel* Label7;                     // its unit
    QLabel* Image2;

    void Command1_Click();    // Calculate Flow/Transfer Results
    void Command4_Click();    // Clear Inputs
    void Command2_Click();    // Clear All
    void Command15_Click();   // Get Chart
    void Command19_Click();   // Med Pipe Sizer
    void Option1_Click();     // the gases
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option10_Click();
    void cmdOpen_Click();
    void CmdSaveAs_Click();

    static constexpr const char* kGasesMustAgreeMessage = "PROGRAM GAS TYPES MUST AGREE!";

    // The data file: 27 fields, 496 bytes.
    static constexpr int kRecordLength = 496;
    FixedTextRecord record();

private:
    void layoutJob();
    void layoutGases();
    void layoutFlowCalculator();
    void layoutResults();
    // An adder: the box's number plus the step; a box without a number stays.
    void add(QLineEdit* count, double step);
    // The gas selection's rows: the operating room row and the ventilator row.
    void showRows(bool operatingRoom, bool ventilators);
    // The operating room row's caption, and the name of its box in messages.
    void setOperatingRoomCaption(const QString& caption, const QString& boxName);
    // The gas as the calculation chooses it, and the SPP's z.
    MedFlowGas chosenGas() const;
    double sppFactor() const;
    // The pipe sizer's option that agrees with this gas.
    static QRadioButton* agreeingOption(const frmMed& sizer, MedFlowGas gas);
    std::array<QLineEdit*, 6> countBoxes() const;

    DataFileStore store_{this};
};

}  // namespace zorva
