// The help pages of the water pipe sizing calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::water_sizing {

HelpContent szrtextContent();
HelpContent velocitytextContent();

}  // namespace zorva::water_sizing
