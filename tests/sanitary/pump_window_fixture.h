// Shared by the sewage lift station and sump pump window tests: a clean window
// per test with its data files (support/data_files.h) and the worked example.
#pragma once

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

namespace zorva::test {

template <typename W>
class PumpWindowTest : public DataFileWindowTest<W> {
protected:
    // The 21 boxes of the results and inputs typed as in the worked example.
    void typeWorkedExample()
    {
        type(this->w, "Text1", "50");
        type(this->w, "Text2", "2.5");
        type(this->w, "Text3(0)", "10");
        type(this->w, "Combo3", "2.0");
        type(this->w, "Combo1", "100");
        type(this->w, "Text9", "100");
        type(this->w, "Combo2", "50");
    }
};

}  // namespace zorva::test
