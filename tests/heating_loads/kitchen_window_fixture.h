// Shared by the kitchen hot water loads window tests: a fresh window per test
// with its data files (support/data_files.h) and its Calculate.
#pragma once

#include "heating_loads/frmkitchen2.h"
#include "support/data_files.h"
#include "support/window_test.h"

namespace zorva::test {

class KitchenWindowTest : public DataFileWindowTest<frmkitchen2> {
protected:
    void calculate() { click(w, "cmdCalculate(4)"); }
};

}  // namespace zorva::test
