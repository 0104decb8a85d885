// The print-preview page of the kitchen hot water loads, KitResult: a report
// sheet in five sections (A fixture demand, B design parameters, C kitchen
// demand, D storage, E energy) under the title "Kitchen Water Heater Form".
// The kitchen window fills it (frmkitchen2::fillPage).
#pragma once

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& kitResultPage();

}  // namespace zorva
