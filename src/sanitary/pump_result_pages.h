// The print-preview pages of the sewage lift station and sump pump sizers,
// LiftResult and SumpResult: the project, the design inputs and the results of
// the pump and basin sizing on one sheet. The two pages differ only in their
// title, the line under it and the column of the input unit labels.
#pragma once

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& liftResultPage();
const PageDesign& sumpResultPage();

// Copies the calculator's 21 controls into the page, unchanged and in the
// order of the copy map, on a page in its design state. The two calculators
// name their controls alike but for the pump label box, which is given.
PrintPreviewForm* fillPumpResultPage(const PageDesign& page, const QWidget* calculator, const char* pumpLabelBox);

}  // namespace zorva
