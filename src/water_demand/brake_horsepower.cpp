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
    Results r;
    const auto flow = r.unreadable.need(in.flowGpm);
    const auto headFt = r.unreadable.blankAsZero(in.headFt);  // a blank is 0 feet: the psi box then gives the head
    const auto specificGravity = r.unreadable.need(in.specificGravity);
    const auto efficiency = r.unreadable.need(in.efficiency);

    // A head in feet other than 0 wins; otherwise the psi box gives the head.
    std::optional<float> head;
    if (headFt && *headFt != 0.0f) {
        head = *headFt;
    } else if (headFt) {
        const auto psi = in.headPsi.value();
        if (psi && std::fabs(*psi) <= std::numeric_limits<float>::max())
            head = dynamicHeadFt(0.0f, static_cast<float>(*psi));
        else if (in.headFt.isBlank() && in.headPsi.isBlank())
            r.unreadable.note(in.headFt);
        else
            r.unreadable.note(in.headPsi);
    }

    // The efficiency divides: without it the result box stays as it was.
    if (!efficiency || *efficiency == 0.0f) return r;
    if (!flow || !head || !specificGravity) {
        r.brakeHorsepower = Shown<float>::empty();
        return r;
    }
    if (const auto bhp = minimumBrakeHorsepower(*flow, *head, *specificGravity, *efficiency))
        r.brakeHorsepower = *bhp;
    return r;
}

}  // namespace zorva::brake_horsepower
