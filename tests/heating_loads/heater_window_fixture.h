// Shared by the building hot water loads tests: a fresh window per test, a
// temporary folder for data files and the file helpers of the calculator
// window tests.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "heating_loads/frmheater.h"
#include "sanitary/pump_window_fixture.h"

namespace zorva::test {

class HeaterTest : public PumpWindowTest<frmheater> {
protected:
    void calculate() { click(w, "cmdCalculate(4)"); }
};

}  // namespace zorva::test
