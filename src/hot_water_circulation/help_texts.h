// The help pages of the hot water circulation and expansion calculators.
#pragma once

#include "common/help_form.h"

namespace zorva::hot_water {

HelpContent mixtextContent();

}  // namespace zorva::hot_water
