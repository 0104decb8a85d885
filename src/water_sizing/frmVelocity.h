// The velocity and friction loss calculator: for a flow, a nominal size, a C
// factor and a pipe type, the water velocity and the friction loss rate, shown
// in boxes and on two bar meters over coloured bands; "Up Size" and "Dn Size"
// walk the size ladder and calculate again.
#pragma once

#include "common/bar_meter.h"
#include "common/binding.h"
#include "common/calculator_window.h"
#include "water_sizing/velocity_calc.h"

namespace zorva {

class frmVelocity : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmVelocity";
    frmVelocity();

    QGroupBox* Frame3;
    QLabel* Label9[2];  // Label9(0) "Friction Loss Rate: ", Label9(1) the title

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label3;
    QComboBox* Combo1;
    QLabel* Label4;
    QLabel* Label5;
    QComboBox* Combo2;
    QLabel* Label6;
    QLabel* Label7;
    QComboBox* Combo3;
    QRadioButton* Option2;
    QRadioButton* Option1;
    QPushButton* Command4;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command1;

    QGroupBox* Frame2;
    QLabel* Label8;
    BarMeter* PB1;
    QLineEdit* Text2;
    QLineEdit* Text3_0;  // Text3(0)
    QLineEdit* Text4;
    QLineEdit* Text8;
    QLabel* Label10;
    BarMeter* PB2;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLineEdit* Text9;
    QLabel* Label11;
    QLineEdit* Text10;
    QLabel* Label12;
    QLabel* Image24;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Option1_Click();
    void Option2_Click();

private:
    void applyBands(const velocity::VelocityBandLayout& layout);
    void stepSize(velocity::SizeButton button);
    template <typename Real>
    void showCalculation(const velocity::Results<Real>& r, const InputSources& sources);
};

}  // namespace zorva
