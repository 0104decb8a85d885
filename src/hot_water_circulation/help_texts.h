// The help pages of the hot water circulation and expansion calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::hot_water {

HelpContent mixtextContent();
HelpContent recirctextContent();
HelpContent recirctext2Content();
HelpContent complextextContent();
HelpContent lintextContent();
HelpContent thertextContent();

}  // namespace zorva::hot_water
