// The help pages of the sanitary drainage calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::sanitary {

HelpContent santextContent();
HelpContent sewgtextContent();
// Two pictures: the inputs, then the results.
HelpContent sumptextContent();

}  // namespace zorva::sanitary
