// The help pages of the coordination checklists.
#pragma once

#include "common/help_form.h"

namespace zorva::checklists {

// The electrical power demand checklist.
HelpContent etextContent();
// The HVAC plumbing requirements checklist.
HelpContent mtextContent();

}  // namespace zorva::checklists
