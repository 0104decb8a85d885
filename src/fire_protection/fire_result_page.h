// The print-preview page of the fire booster pump sizer, FireResult: the
// project, the two total flows, the pressure inputs and the pump results on one
// sheet.
#pragma once

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& fireResultPage();

}  // namespace zorva
