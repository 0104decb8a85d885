// The domestic water booster pump: the suction pressure the street main leaves
// at the pump, the discharge pressure the building needs and the total dynamic
// head between them, with the water service's velocity and friction rate and
// the pressure entering the building. Fills its print-preview page and keeps a
// data file.
#pragma once

#include <array>

#include "common/calculator_window.h"
#include "common/data_file_store.h"

namespace zorva {

class PrintPreviewForm;

class frmBooster3 : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmBooster3";
    static constexpr int kRecordLength = 394;
    frmBooster3();

    // Title strip.
    QGroupBox* Frame1;
    QLabel* Label1;

    // Project information.
    QGroupBox* Frame2;
    QLabel* Label2;
    std::array<QLineEdit*, 1> Text1{};  // (0) date
    QLabel* Label4;
    QLineEdit* Text3;   // project number
    QLabel* Label3;
    QLineEdit* Text2;   // project name
    QLabel* Label54;
    QLineEdit* Text22;  // pump flow, gpm
    QLabel* Label55;
    QLabel* Label20;
    QLineEdit* Text21;  // pump label

    // Project input: left column.
    QGroupBox* Frame3;
    QLabel* Label5;
    QLineEdit* Text4;   // total domestic water demand, gpm
    QLabel* Label14;
    QLabel* Label6;
    QLineEdit* Text5;   // pressure in the street main, psig
    QLabel* Label15;
    QLabel* Label7;
    QComboBox* Combo1;  // tap drop, psi
    QLabel* Label16;
    QLabel* Label8;
    QLineEdit* Text6;   // allowance for a future drop in the main, psi
    QLabel* Label17;
    QLabel* Label9;
    QLineEdit* Text7;   // height of the pump above the main, ft
    QLabel* Label18;
    QLabel* Label10;
    QComboBox* Combo2;  // service pipe size, in
    QLabel* Label19;
    QLabel* Label11;
    QComboBox* Combo3;  // 'C' value of the service
    QLabel* Label12;
    QLineEdit* Text8;   // distance from the tap to the pump, ft
    QLabel* Label21;
    QLabel* Label13;
    QComboBox* Combo4;  // friction losses outside the building, psi
    QLabel* Label22;
    // Right column.
    QLabel* Label23;
    QLineEdit* Text9;   // suction friction losses inside the building, psi
    QLabel* Label32;
    std::array<QLabel*, 1> Label24{};
    QComboBox* Combo5;  // backflow preventer, psi
    QLabel* Label33;
    QLabel* Label25;
    QLineEdit* Text10;  // highest fixture above the pump, ft
    QLabel* Label34;
    QLabel* Label26;
    QLineEdit* Text11;  // longest run of piping, ft
    QLabel* Label35;
    QLabel* Label27;
    QComboBox* Combo6;  // allowance for friction loss in fittings, percent
    QLabel* Label36;
    QLabel* Label28;
    QComboBox* Combo7;  // minimum pressure at the fixtures, psi
    QLabel* Label37;
    QLabel* Label29;
    QLineEdit* Text12;  // other known losses, psi
    QLabel* Label38;
    QLabel* Label30;
    QComboBox* Combo8;  // pump control valve, psi
    QLabel* Label39;
    QLabel* Label31;
    QComboBox* Combo9;  // allowable friction loss, psi per 100 ft
    QLabel* Label40;

    // Results: psi and feet of head.
    QGroupBox* Frame4;
    QLabel* Label58;
    QLineEdit* Text23;  // pressure entering the building, psi
    QLabel* Label57;
    QLineEdit* Text24;  // pressure entering the building, ft
    QLabel* Label56;
    QLabel* Label41;
    QLineEdit* Text13;  // suction pressure, psi
    QLabel* Label46;
    QLineEdit* Text18;  // suction pressure, ft
    QLabel* Label51;
    QLabel* Label42;
    QLineEdit* Text14;  // discharge pressure, psi
    QLabel* Label47;
    QLineEdit* Text19;  // discharge pressure, ft
    QLabel* Label52;
    QLabel* Label43;
    QLineEdit* Text15;  // total dynamic head, psi
    QLabel* Label48;
    QLineEdit* Text20;  // total dynamic head, ft
    QLabel* Label53;
    QLabel* Label44;
    QLineEdit* Text16;  // service velocity, ft/s
    QLabel* Label49;
    QLabel* Label45;
    QLineEdit* Text17;  // service friction loss, ft per 100 ft
    QLabel* Label50;

    // Buttons.
    QPushButton* Command1;   // Help
    QPushButton* Command11;  // Calculator
    QPushButton* Command2;   // Clear
    QPushButton* Command3;   // Print Form
    QPushButton* Command4;   // Close ALL
    QPushButton* Command5;   // Open
    QPushButton* Command6;   // SaveAs
    QPushButton* Command10;  // Print Preview
    QPushButton* Command9;   // Print
    QPushButton* Command8;   // Estimate Horsepower
    QPushButton* Command7;   // Calculate
    QLabel* Image1;

    void Command7_Click();   // Calculate
    void Command2_Click();   // Clear
    void Command8_Click();   // Estimate Horsepower
    void Command10_Click();  // Print Preview
    void Command9_Click();   // Print
    void Command5_Click();   // Open
    void Command6_Click();   // SaveAs

    // The window's data file record, bound to its controls.
    FixedTextRecord record();

    // Sends from other windows, texts copied unchanged. The fixture counts
    // window sends the total building water demand into the total domestic
    // water demand; the street pressure analysis sends its inputs and project
    // fields.
    void takeTotalDemand(const QString& gpm);
    struct StreetPressureTexts {
        QString demandGpm, streetPsig, tapDropPsi, mainAllowancePsi, pumpHeightFt, serviceSizeIn, cValue,
            serviceLengthFt, outsideLossesPsi, insideSuctionLossesPsi, backflowPsi, highestFixtureFt, longestRunFt,
            fittingsPercent, minimumFixturePsi, otherKnownPsi, date, projectNumber, projectName;
    };
    void takeStreetPressure(const StreetPressureTexts& s);

private:
    PrintPreviewForm* fillPage();
    DataFileStore store_{this};
};

}  // namespace zorva
