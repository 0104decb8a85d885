// The print-preview page of the kitchen hot water loads, KitResult: a report
// sheet in five sections (A fixture demand, B design parameters, C kitchen
// demand, D storage, E energy) under the title "Kitchen Water Heater Form".
// The kitchen window fills it (frmkitchen2::fillPage).
#pragma once

#include <optional>
#include <string>

#include "common/print_preview_form.h"

namespace zorva {

const PageDesign& kitResultPage();

// The page's own figures from the total demand Q, the demand factor D.F. and
// the storage factor S.F., each read as a single-precision number (a text that
// is not one has no value, and neither has a figure that needs it):
//   section C and the first term of D: floor(Q x D.F.)
//   "Gallons (Kitchen)": floor(Q x D.F. x S.F. / 0.7), the product of the
//   three floats formed in double precision, so that S.F. 0.7 (a float just
//   below 0.7) gives 99 for Q x D.F. = 100.
struct KitchenPageFigures {
    std::optional<double> demandGal;   // floor(Q x D.F.)
    std::optional<double> storageGal;  // floor(Q x D.F. x S.F. / 0.7)
};
KitchenPageFigures kitchenPageFigures(const std::string& q, const std::string& demandFactor,
                                      const std::string& storageFactor);

}  // namespace zorva
