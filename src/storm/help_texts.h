// The help pages of the storm drainage windows.
#pragma once

#include "common/help_form.h"

namespace zorva::storm {

HelpContent rooftextContent();   // "Rooftext", the rainwater conductor sizer
HelpContent esttextContent();    // "esttext", the storm sewer sizer

}  // namespace zorva::storm
