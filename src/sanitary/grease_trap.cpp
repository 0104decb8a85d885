#include "sanitary/grease_trap.h"

#include <cmath>

namespace zorva {

std::optional<double> greaseTrapTankGallons(double seats, const GreaseTrapChoice& choice)
{
    if (!choice.everyGroupChosen()) return std::nullopt;
    const double persons = *choice.typeFacility * seats;
    const double gallons = ((*choice.wasteFlowRate * persons) * *choice.retentionTime) * *choice.storage;
    if (!std::isfinite(gallons)) return std::nullopt;
    return std::floor(gallons);
}

}  // namespace zorva
