// The print-preview pages of the sewage lift station and sump pump sizers,
// LiftResult and SumpResult: the project, the design inputs and the results of
// the pump and basin sizing on one sheet. The two pages differ only in their
// title, the line under it and the column of the input unit labels.
#pragma once

#include "common/print_preview_form.h"

namespace zorva {

// The calculators fill the 21 boxes from their controls (PumpBasinWindow).
const PageDesign& liftResultPage();
const PageDesign& sumpResultPage();

}  // namespace zorva
