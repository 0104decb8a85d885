#include "water_demand/softener_capacity.h"

#include <cmath>

namespace zorva::softener_capacity {

std::optional<double> totalGrainCapacity(double sourceHardnessGpg, const std::array<SoftenedDemand, 4>& demands)
{
    double grainsPerDay = 0.0;
    for (const SoftenedDemand& d : demands) grainsPerDay += d.gallonsPerDay * (sourceHardnessGpg - d.targetHardnessGpg);
    const double total = std::floor(grainsPerDay) * kEfficiencyFactor;
    if (!std::isfinite(total)) return std::nullopt;
    return total;
}

std::optional<double> grainsEachSoftener(double totalGrains)
{
    const double each = std::floor(totalGrains / kSoftenersOfADuplex);
    if (!std::isfinite(each)) return std::nullopt;
    return each;
}

}  // namespace zorva::softener_capacity
