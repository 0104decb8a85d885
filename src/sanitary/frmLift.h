// The sewage lift station sizer: sizes the sewage pump and the sump basin of a
// lift station from the drainage fixture units draining to it or from a peak
// inflow in gpm.
#pragma once

#include "sanitary/pump_basin_window.h"

namespace zorva {

class frmLift : public PumpBasinWindow {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmLift";
    static constexpr int kRecordLength = 284;
    frmLift();

    QLabel* Label28;    // the pump label's caption, "Pump Label"
    QLineEdit* Text19;  // pump label
    QLabel* Label26;
    QLineEdit* Text18;  // total drainage fixture units to the sump
    QLabel* Label27;
};

}  // namespace zorva
