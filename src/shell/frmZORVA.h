// The main menu: 28 tool buttons in two columns and the About button below.
#pragma once

#include <array>

#include "common/calculator_window.h"

namespace zorva {

// The main menu window; its constructor lays out every widget and connects the buttons, so all the
// pointer members below are set once it returns.
class frmZORVA : public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmZORVA";
    frmZORVA();

    QLabel* Label1;
    // Command24 is the About button; each of the other 28 opens one calculator window through the
    // table in the source.
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10_0, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16,
        *Command17, *Command18, *Command19, *Command20, *Command21, *Command22, *Command23, *Command24,
        *Command25, *Command26, *Command27, *Command28, *Command29;
    // The 26 pictures beside the tool buttons of rows 0 to 12 of both columns: indices 0 to 12 on
    // the left, 13 to 25 on the right, top to bottom.
    std::array<QLabel*, 26> Image{};
    // The pictures beside Elec and Mech, in the last tool row, outside the Image array.
    QLabel* Picture1;
    QLabel* Picture2;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    // The definition ignores index and always opens the window of Command10_0.
    void Command10_Click(int index);
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void Command21_Click();
    void Command22_Click();
    void Command23_Click();
    void Command24_Click();
    void Command25_Click();
    void Command26_Click();
    void Command27_Click();
    void Command28_Click();
    void Command29_Click();

private:
    // Opens the window of that button of the menu.
    void openToolOf(const QPushButton* button);
};

}  // namespace zorva
