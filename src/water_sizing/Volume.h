// The piping volume window: the gallons held by type L copper piping from the
// length of each size, the purge time of a fixture, and the longest branch that
// a fixture purges within an allowable time.
#pragma once

#include <QPlainTextEdit>
#include <array>

#include "common/calculator_window.h"

namespace zorva {

class Volume : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "Volume";
    Volume();

    QGroupBox* Frame5;
    QLabel* Label9_1;  // Label9(1)

    // Input: the length in feet of each size of the volume factor table.
    QGroupBox* Frame1;
    QLineEdit* txtA;
    QLineEdit* txtB;
    QLineEdit* txtC;
    QLineEdit* txtD;
    QLineEdit* txtE;
    QLineEdit* txtF;
    QLineEdit* txtG;
    QLineEdit* txtH_0;  // txtH(0)
    QLineEdit* txtI_1;  // txtI(1)
    QLineEdit* Text1;
    QPlainTextEdit* Text3;

    QGroupBox* Frame2;
    QLabel* Label2;
    QPushButton* Command10;
    QPushButton* Command9;
    QPushButton* Command1_1;  // Command1(1), the window's default button
    QPushButton* Command2;

    // Flowtime calculator.
    QGroupBox* Frame3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text11;
    QPushButton* Command4;
    QPushButton* Command5;

    // Max. branch length calculator.
    QGroupBox* Frame4;
    QLineEdit* Text7;
    QLineEdit* Text8;
    QComboBox* Combo1;
    QLineEdit* Text9;
    QPushButton* Command6;
    QPushButton* Command7;

    QPushButton* Command8;
    QPushButton* Command3_0;  // Command3(0)
    QLabel* Picture;

    // The ten length boxes in the order of the volume factor table.
    std::array<QLineEdit*, 10> lengthBoxes() const;

    void Command1_Click();
    void Command2_Click();
    void Command9_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zorva
