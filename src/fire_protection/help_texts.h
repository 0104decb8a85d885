// The help pages of the fire protection calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::fire_protection {

HelpContent firetextContent();
HelpContent firetext2Content();
HelpContent standtextContent();
HelpContent hydranttextContent();

}  // namespace zorva::fire_protection
