// The kitchen hot water loads calculator: from the number of each kind of
// commercial-kitchen fixture and a hot water rate per fixture, the kitchen's
// total demand, the input of a fired or steam heater, the load of an electric
// heater, the storage and the demand-factored volume, in storage or
// instantaneous mode. Its totals can be added to the general building hot
// water loads window; it fills the KitResult print-preview page and keeps a
// data file.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/print_preview_form.h"

namespace zorva {

class frmkitchen2 : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmkitchen2";
    static constexpr int kRecordLength = 886;
    frmkitchen2();

    // A user-named fixture row: its name and its quantity.
    struct UserRowCount {
        QString name;
        QString quantity;
    };
    // What the fixture counts window sends: the quantities of the kitchen
    // fixtures it counts, the user rows and the project fields, as the texts of
    // its boxes stand. The rates, the other rows and the mode stay as they are;
    // the window is not shown.
    struct FixtureCounts {
        QString preRinseHoses, dishSoakSinks, potPanSinks, vegetableSinks, soupKettles, canWashers,
            glasswareWashers, potPanWashers, silverWashers;
        std::array<UserRowCount, 4> userRows;  // rows 1 to 4, top to bottom
        QString date, projectNumber, projectName;
    };
    void takeFixtureCounts(const FixtureCounts& counts);

    // Title strip and project information.
    std::array<QGroupBox*, 2> Frame4{};  // (0) "Project Information", (1) the title strip
    std::array<QLabel*, 2> Label9{};     // (0) "Pot/Pan Wash.", (1) the title
    QLabel* Label22;                     // "Date:"
    QLineEdit* Text20;                   // date
    QLabel* Label23;                     // "Project Number:"
    QLineEdit* Text22;                   // project number
    QLabel* Label24;                     // "Project Name:"
    QLineEdit* Text21;                   // project name
    QLabel* Label25;                     // "Heater Label:"
    QLineEdit* Text26;                   // heater label

    // Kitchen hot water loads: 13 fixture rows, 4 user rows and the total.
    QGroupBox* Frame1;
    QLabel* P;          // "Pre-Rinse Hose"
    QLabel* Label10;    // "Lavatories"
    QLabel* Label2;     // "Bar  Sinks"
    QLabel* Label3;     // "Dish Soak Sinks"
    QLabel* Label4;     // "Pot/Pan Sinks"
    QLabel* Label5;     // "Vegetable Sinks"
    QLabel* Label6;     // "Mop Receptors"
    QLabel* Label7;     // "Soup Kettles"
    QLabel* Label19;    // "Can Washers"
    QLabel* Label8;     // "Glassware Wash."
    QLabel* Label18;    // "Silver Wash."
    QLabel* Label20;    // "Public Shwrs"
    QLineEdit* Text1;   // quantities of the fixture rows, in row order
    QLineEdit* Text2;
    std::array<QLineEdit*, 1> Text3{};
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text8;
    QLineEdit* Text17;
    QLineEdit* Text9;
    QLineEdit* Text10;
    std::array<QLineEdit*, 3> Text11{};  // (0) "Silver Wash.", (1) user row 1, (2) user row 3
    std::array<QLineEdit*, 3> Text12{};  // (0) "Public Shwrs", (1) user row 2, (2) user row 4
    QComboBox* Combo2;                   // rates of the fixture rows, in row order
    QComboBox* Combo3;
    QComboBox* Combo4;
    QComboBox* Combo5;
    QComboBox* Combo6;
    QComboBox* Combo7;
    QComboBox* Combo1;
    QComboBox* Combo8;
    QComboBox* Combo19;
    QComboBox* Combo9;
    QComboBox* Combo10;
    QComboBox* Combo12;
    QComboBox* Combo13;
    std::array<QLineEdit*, 3> Text13{};  // (1), (2) names of user rows 1 and 3
    std::array<QLineEdit*, 3> Text14{};  // (1), (2) names of user rows 2 and 4
    std::array<QLineEdit*, 4> Text15{};  // user-row rates: (1) row 1, (0) row 2, (3) row 3, (2) row 4
    std::array<QLabel*, 17> Label12{};   // the "X" of each row
    std::array<QLabel*, 18> Label11{};   // unit labels; (15) a blank label
    QLabel* Label14;                     // unit, "Can Washers"
    QLabel* Label15;                     // "TOTAL:"
    QLineEdit* Text16;                   // total demand Q

    // Input variables.
    QGroupBox* Frame3;
    QLabel* Label28;
    QComboBox* Combo20;                  // incoming water temperature, F
    std::array<QLabel*, 1> Label13{};
    std::array<QComboBox*, 1> Combo11{}; // kitchen hot water temperature, F
    std::array<QLabel*, 4> Label21{};    // (3) "Storage Temperature"
    QComboBox* Combo14;                  // storage temperature, F
    QLabel* Label29;
    QComboBox* Combo21;                  // storage factor
    QLabel* Label30;
    QComboBox* Combo22;                  // demand factor
    QLabel* Label31;
    QComboBox* Combo23;                  // water heater efficiency, percent
    QLineEdit* Text25;                   // "(Fired water heaters only)"
    std::array<QLabel*, 20> Label17{};   // units and captions of the inputs and results

    // Results.
    QGroupBox* Frame5;                   // fired and steam heaters
    QGroupBox* Frame6;                   // electric heaters
    std::array<QLineEdit*, 9> Text18{};  // (4) kitchen, (0) other, (5) total BTUH; (7), (1), (8) kW
    QLineEdit* Text27;                   // Q x DF, fired
    QLineEdit* Text28;                   // Q x DF, electric
    QCheckBox* Check1;                   // print the BTUH line on the page
    QCheckBox* Check2;                   // print the kW line on the page
    QGroupBox* Frame2;                   // storage
    std::array<QLabel*, 3> Label16{};
    std::array<QLabel*, 3> Label26{};    // "Gallons"
    QLineEdit* Text19;                   // kitchen storage, gallons
    QLineEdit* Text23;                   // other storage, gallons
    QLineEdit* Text24;                   // total storage, gallons

    // Buttons.
    QPushButton* Command2;                      // Help
    QPushButton* Command5;                      // Calculator
    std::array<QPushButton*, 2> cmdClear{};     // (1)
    std::array<QPushButton*, 3> cmdPrint{};     // (2) Print Form
    std::array<QPushButton*, 4> cmdClose{};     // (3) Close ALL
    QRadioButton* Option1;                      // Storage
    QRadioButton* Option2;                      // Instantaneous /Semi-instaneous
    QPushButton* Command3;                      // Print Preveiw
    QPushButton* Command4;                      // Print
    QPushButton* Open;
    QPushButton* SaveAs;
    QPushButton* Command1;                      // Add Totals to General Hot Water Form
    std::array<QPushButton*, 5> cmdCalculate{}; // (4)
    QLabel* Image1;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Command1_Click();  // Add Totals to General Hot Water Form
    void Command3_Click();  // Print Preveiw
    void Command4_Click();  // Print
    void Option1_Click();   // storage mode
    void Option2_Click();   // instantaneous mode
    void Open_Click();
    void SaveAs_Click();

    // The window's data file record, bound to its controls.
    FixedTextRecord record();

private:
    void layoutLoads();
    void layoutInputs();
    void layoutResults();
    void layoutButtons();
    void setTabSequence();
    void nameBoxesWithoutACaption();
    PrintPreviewForm* fillPage();

    bool openingFile_ = false;  // a mode selected by Open keeps the stored rates
    DataFileStore store_{this};
};

}  // namespace zorva
