// The help pages of the building and kitchen hot water loads calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::heating_loads {

// The building hot water loads window's pages: the first, and the one its
// "Continue" shows.
HelpContent htrtext1Content();
HelpContent htrtext2Content();
// The kitchen hot water loads window's pages.
HelpContent kittext1Content();
HelpContent kittext2Content();

}  // namespace zorva::heating_loads
