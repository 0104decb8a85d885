#include "water_demand/brake_horsepower.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::brake_horsepower {

float dynamicHeadFt(float headFt, float headPsi)
{
    if (headFt != 0.0f) return headFt;
    return static_cast<float>(static_cast<double>(headPsi) * UnitConstants::kFeetOfWaterPerPsi);
}

std::optional<float> minimumBrakeHorsepower(float flowGpm, float headFt, float specificGravity, float efficiency)
{
    if (efficiency == 0.0f) return std::nullopt;
    const double bhp = static_cast<double>(flowGpm) * headFt * specificGravity / kWaterHorsepowerDivisor / efficiency;
    if (!std::isfinite(bhp)) return std::nullopt;
    const float cut = static_cast<float>(truncateDecimals(bhp, 2));
    if (!std::isfinite(cut)) return std::nullopt;
    return cut;
}

}  // namespace zorva::brake_horsepower
