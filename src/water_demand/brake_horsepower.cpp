#include "water_demand/brake_horsepower.h"

#include <cmath>
#include <limits>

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

Results calculate(const Inputs& in)
{
    const auto efficiency = in.efficiency.value();
    if (!efficiency || *efficiency == 0.0f) return {};

    const auto flow = in.flowGpm.value();
    const auto headFt = in.headFt.value();
    const auto specificGravity = in.specificGravity.value();
    std::optional<float> headPsi;
    if (const auto psi = in.headPsi.value(); psi && std::fabs(*psi) <= std::numeric_limits<float>::max())
        headPsi = static_cast<float>(*psi);

    // A head in feet other than 0 wins; otherwise the psi box gives the head.
    std::optional<float> head;
    if (headFt && *headFt != 0.0f)
        head = *headFt;
    else if (headPsi && (headFt || in.headFt.isBlank()))
        head = dynamicHeadFt(0.0f, *headPsi);
    if (!flow || !head || !specificGravity) return {Shown<float>::empty()};
    if (const auto bhp = minimumBrakeHorsepower(*flow, *head, *specificGravity, *efficiency)) return {*bhp};
    return {};
}

}  // namespace zorva::brake_horsepower
