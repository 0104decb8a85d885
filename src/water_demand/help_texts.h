// The help pages of the water demand and pressure calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::water_demand {

HelpContent fixtextContent();      // project fixture counts, two pictures
HelpContent strtextContent();      // street pressure analysis, inputs
HelpContent strtext2Content();     // street pressure analysis, results ("Continue")
HelpContent boosttextContent();    // booster pump, inputs
HelpContent boosttext2Content();   // booster pump, the last inputs and the results ("Continue")
HelpContent softtextContent();     // water softener selector
HelpContent cooltextContent();     // cooling tower water demand

}  // namespace zorva::water_demand
