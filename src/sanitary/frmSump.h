// The sump pump sizer: sizes a sump pump and its basin from the peak inflow to
// the sump in gpm.
#pragma once

#include "sanitary/pump_basin_window.h"

namespace zorva {

class frmSump : public PumpBasinWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmSump";
    static constexpr int kRecordLength = 276;
    frmSump();

    QLabel* Label26;    // the pump label's caption, "Pump Label"
    QLineEdit* Text18;  // pump label
};

}  // namespace zorva
