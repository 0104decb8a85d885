// Project fixture counts: the fixtures of a building counted in two panels of
// rows, each quantity times its two unit values totalled as supply and drainage
// fixture units (or cold and hot water supply fixture units), the peak demand
// estimated from the flush valve or flush tank curve, the total building water
// demand, and the sends of the counts to the hot water, street pressure and
// booster pump windows.
//
// frmFixture.cpp holds the layout and the calculations, frmFixture_sends.cpp
// the sends and frmFixture_record.cpp the data file.
#pragma once

#include <array>
#include <string_view>

#include "common/binding.h"
#include "common/calculator_window.h"
#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "water_demand/fixture_count_tables.h"
#include "water_demand/fixture_counts.h"
#include "water_demand/frmFixture_controls.h"

namespace zorva {

class frmFixture : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmFixture";
    frmFixture();

    // Title strip.
    QGroupBox* Frame4;
    std::array<QLabel*, 4> Label9{};   // Label9(1) title; Label9(2), Label9(3) row captions

    // Project information.
    QGroupBox* Frame3;
    QLabel *Label14, *Label16, *Label15;
    QLineEdit *Text4, *Text6, *Text5;   // date, project number, project name

    // Fixture input: the panels' headings and boxes. The row caption labels are
    // found by their names (fixture_count_tables.h).
    std::array<QGroupBox*, 2> Frame1{};   // Frame1(1)
    std::array<QLabel*, 6> Label29{};     // Qty., SFU/CW, DFU/HW of both panels
    std::array<QLineEdit*, 73> TEXT2{};   // control array, indices as named
    std::array<QLineEdit*, 69> Text3{};
    QLineEdit *Text7, *Text8;             // user row 1 names
    QLineEdit *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24, *Text25,
        *Text26, *Text27, *Text28, *Text29, *Text30, *Text31, *Text32, *Text33, *Text34, *Text35, *Text36, *Text37,
        *Text38, *Text39, *Text40, *Text41, *Text42, *Text43, *Text44, *Text45;

    // Buttons.
    QPushButton* Command1;                   // Help
    std::array<QPushButton*, 2> cmdClear{};  // cmdClear(1)
    std::array<QPushButton*, 3> cmdPrint{};  // cmdPrint(2)
    std::array<QPushButton*, 4> cmdClose{};  // cmdClose(3)
    QPushButton* Command2;                   // Calculator
    QPushButton* cmdOpen;
    QPushButton* cmdSave;
    std::array<QPushButton*, 5> cmdCalculate{};  // cmdCalculate(4)
    QPushButton *Command3, *Command4, *Command7, *Command8;   // sends

    // Unit modes and the cold and hot water totals.
    QRadioButton* Option1;   // "SFU's/DFU'S"
    QRadioButton* Option2;   // "HW/CW SFU'S"
    QLabel* Label35;
    QLineEdit* Text13;       // TOTAL CW SFU's
    QLabel* Label36;
    QLineEdit* Text14;       // TOTAL HW SFU's

    // Results.
    std::array<QGroupBox*, 1> Frame2{};   // Frame2(0)
    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text1{};    // (0) estimated demand, (1) drainage units, (2) supply units
    std::array<QLabel*, 2> Label3{};      // Label3(0) "SFU"; Label3(1) a row caption
    QPushButton *Command5, *Command6;     // F.V., Tank
    QLabel *Label10, *Label5, *Label19, *Label30, *Label20, *Label31, *Label27, *Label32, *Label28, *Label33,
        *Label34, *Image5;
    QLineEdit *Text9, *Text10, *Text11, *Text12;

    void cmdCalculate_Click();
    void cmdClear_Click();
    void Option1_Click();
    void Option2_Click();
    void Command5_Click();   // F.V.
    void Command6_Click();   // Tank
    void Command3_Click();   // to the street pressure analysis
    void Command4_Click();   // to the booster pump
    void Command7_Click();   // to the general water heater
    void Command8_Click();   // to the kitchen water heater
    void cmdOpen_Click();
    void cmdSave_Click();

    static constexpr const char* kLimitMessage = "Number of fixture units exceeds the limits of this program!";

    // The data file: 180 fields, 1690 bytes.
    static constexpr int kRecordLength = 1690;
    FixedTextRecord record();

    // A box of the fixture panels by its control name ("TEXT2(20)", "Text39").
    QLineEdit* panelBox(std::string_view name) const;

private:
    QLineEdit*& boxSlot(std::string_view name);
    void buildPanel(const std::array<water_demand::FixtureRow, water_demand::kRowsPerPanel>& fixtures,
                    const std::array<water_demand::FixtureRowControls, water_demand::kRowsPerPanel>& rows,
                    fixture_counts::Panel panel);
    void applyMode(water_demand::UnitMode mode);
    void readPanel(const std::array<water_demand::FixtureRowControls, water_demand::kRowsPerPanel>& rows,
                   std::array<fixture_counts::RowEntries, water_demand::kRowsPerPanel>& entries,
                   InputSources& sources) const;
    void estimateDemand(water_demand::DemandCurve curve);
    // Open: selects a mode option and applies its mode, also when it is already
    // selected, so that a file gives the same window whatever the mode before.
    void restoreModeOption(QRadioButton* option, bool selected);

    DataFileStore store_{this};
};

}  // namespace zorva
