// The general building hot water loads calculator: totals the hot water demand
// of a building's fixtures and sizes its water heater (input in BTUH for fired
// and steam heaters, kilowatts for electric ones, storage in gallons), in the
// storage or the instantaneous/semi-instantaneous mode, with its data file and
// print-preview page. The kitchen loads window adds its totals here, the
// Hunter's curve window writes the design flow here, and the fixture counts
// window pushes quantities, project fields and the mode.
#pragma once

#include <array>
#include <optional>

#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/print_preview_form.h"

namespace zorva {

class frmheater : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmheater";
    static constexpr int kRecordLength = 892;
    frmheater();

    // ------------------------------------------------ what other windows send
    // Each takes the texts of the sender's boxes as they stand and writes them
    // into this window's boxes unchanged; none shows the window.

    enum class Mode { Storage, Instantaneous };

    // A user-named fixture row: its name and its quantity.
    struct UserRowCount {
        QString name;
        QString quantity;
    };
    // From the fixture counts window: the quantities of the named fixture rows,
    // the user rows, the project fields and the bathroom groups; the rates stay
    // as they are. The mode, when given, is selected after the copies, as its
    // option button would be (a change of mode applies that mode's settings).
    struct FixtureCounts {
        QString privateLavs, publicLavs, sinks, comboLavs, clothesWashers, bathtubs, mopReceptors, serviceSinks,
            whirlpools, residentialDishwashers, scrubSinks, privateShowers, publicShowers;
        std::array<UserRowCount, 4> userRows;  // rows 1 to 4, top to bottom
        QString date, projectNumber, projectName;
        QString bathroomGroups;
        std::optional<Mode> mode;
    };
    void takeFixtureCounts(const FixtureCounts& counts);

    // From the kitchen window's "Add Totals": its total fired input (BTUH),
    // electric load (kW) and storage (gallons) into the kitchen boxes.
    struct KitchenTotals {
        QString inputBtuh;
        QString electricKw;
        QString storageGallons;
    };
    void takeKitchenTotals(const KitchenTotals& totals);

    // From the Hunter's curve window: the design flow in gpm into "TOTAL:".
    void takeDesignFlow(const QString& gpm);

    // Title strip and project information.
    std::array<QGroupBox*, 2> Frame4{};  // (0) "Project Information", (1) the title strip
    std::array<QLabel*, 2> Label9{};     // (1) the title
    QLineEdit* Text22;                   // date
    QLineEdit* Text24;                   // project number
    QLineEdit* Text23;                   // project name
    QLineEdit* Text30;                   // heater label

    // Fixture rows: quantity boxes, rate controls, "X" and unit labels.
    QGroupBox* Frame1;
    QLineEdit* Text1;
    std::array<QLineEdit*, 1> Text2{};
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text17, *Text34;
    std::array<QLineEdit*, 3> Text11{};  // (0) private showers, (1) user row 1, (2) user row 3
    std::array<QLineEdit*, 3> Text12{};  // (0) public showers, (1) user row 2, (2) user row 4
    std::array<QLineEdit*, 3> Text13{};  // (1) name of user row 1, (2) of user row 3
    std::array<QLineEdit*, 3> Text14{};  // (1) name of user row 2, (2) of user row 4
    std::array<QLineEdit*, 4> Text15{};  // user row rates: (1) row 1, (0) row 2, (3) row 3, (2) row 4
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9, *Combo10,
        *Combo12, *Combo13, *Combo15, *Combo19;
    std::array<QLabel*, 19> Label11{};  // units: (0)-(14), (16) the rows, (17) "TOTAL:", (18) bathroom group
    QLabel* LABEL14;                    // unit of user row 3
    std::array<QLabel*, 18> Label12{};  // the "X" of each row
    std::array<QLabel*, 14> Label1{};   // captions of the named rows
    QLabel* Label36;                    // "TOT. HWSFU"
    QLineEdit* Text33;                  // total hot water fixture units
    QLabel* Label15;                    // "TOTAL:"
    QLineEdit* Text16;                  // hourly flow (storage) or design flow in gpm (instantaneous)

    // Input variables.
    QGroupBox* Frame3;
    QComboBox* Combo20;                 // incoming water temperature
    std::array<QComboBox*, 1> Combo11{};  // (0) building hot water temperature
    QComboBox* Combo14;                 // storage temperature
    QComboBox* Combo21;                 // storage factor
    QComboBox* Combo22;                 // demand factor
    QComboBox* Combo23;                 // water heater efficiency, percent
    std::array<QLabel*, 20> Label17{};  // (0)-(3) units of the inputs, (7) (9) "GPH ", (13) (19) "Adjusted Bldg. Flow"
    QLabel *Label33, *Label29, *Label30;
    std::array<QLabel*, 4> Label2{};    // (0) (1) (5) captions of the inputs, (3) the efficiency note

    // Results.
    QGroupBox *Frame5, *Frame6, *Frame2;
    QLineEdit* Text31;                  // adjusted building flow, fired heaters
    std::array<QLineEdit*, 8> Text18{}; // (4) building BTUH, (0) other BTUH, (7) building kW, (1) other kW
    QLineEdit *Text21, *Text28;         // kitchen BTUH, total BTUH
    QLineEdit* Text32;                  // adjusted building flow, electric heaters
    QLineEdit *Text20, *Text29;         // kitchen kW, total kW
    QLineEdit *Text19, *Text25, *Text27, *Text26;  // building, kitchen, other, total storage
    QCheckBox *Check1, *Check2;

    // Buttons and the mode.
    QPushButton* Command2;                   // Help
    QPushButton* Command5;                   // Calculator
    std::array<QPushButton*, 2> cmdClear{};  // (1)
    std::array<QPushButton*, 3> cmdPrint{};  // (2) Print Form
    std::array<QPushButton*, 4> cmdClose{};  // (3) Close ALL
    QPushButton* Open;
    QPushButton* SaveAs;
    QRadioButton* Option1;                   // "Storage"
    QRadioButton* Option2;                   // "Instantaneous/Semi-inst."
    QPushButton* Command6;                   // Get Hunters
    QPushButton* Command3;                   // Print Preview
    QPushButton* Command4;                   // Print
    QPushButton* Command1;                   // Get Kitchen Form
    std::array<QPushButton*, 5> cmdCalculate{};  // (4)

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Option1_Click();
    void Option2_Click();
    void Command6_Click();  // Get Hunters
    void Command1_Click();  // Get Kitchen Form
    void Command3_Click();  // Print Preview
    void Command4_Click();  // Print
    void Open_Click();
    void SaveAs_Click();

    // The window's data file record, bound to its controls.
    FixedTextRecord record();
    // The print-preview page filled from the window.
    PrintPreviewForm* fillPage();

private:
    // The settings of a mode; the default rates and efficiency are written
    // unless the mode comes from a data file.
    void applyMode(bool instantaneous);
    bool openingFile_ = false;
    DataFileStore store_{this};
};

}  // namespace zorva
