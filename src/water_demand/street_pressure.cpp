#include "water_demand/street_pressure.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/hazen_williams.h"
#include "common/numbers.h"

namespace zorva::street_pressure {

namespace {

using UnitConstants::kFeetOfWaterPerPsi;
constexpr int kPercent = 100;

std::optional<double> finiteOrNothing(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// P: the street pressure less every loss, taken away one term at a time in the
// order the analysis lists them, then cut to two decimals.
std::optional<double> availablePressure(const Input& in)
{
    const std::optional<double>* needed[] = {
        &in.demandGpm,       &in.streetPsig,       &in.tapDropPsi,        &in.mainAllowancePsi,
        &in.riserBaseHeightFt, &in.serviceSizeIn,  &in.cValue,            &in.serviceLengthFt,
        &in.meterDropPsi,    &in.otherServicePsi,  &in.backflowPsi,       &in.highestFixtureFt,
        &in.minimumFixturePsig, &in.otherKnownPsi,
    };
    for (const auto* v : needed)
        if (!v->has_value()) return std::nullopt;

    const auto f = HazenWilliamsFriction::psiPerFootInSequence(*in.demandGpm, *in.cValue, *in.serviceSizeIn,
                                                               HazenWilliamsFriction::kPsiPerFoot);
    if (!f) return std::nullopt;
    double s = *in.streetPsig;
    s -= *in.tapDropPsi;
    s -= *in.mainAllowancePsi;
    s -= *in.riserBaseHeightFt / kFeetOfWaterPerPsi;
    s -= *f * *in.serviceLengthFt;
    s -= *in.meterDropPsi;
    s -= *in.otherServicePsi;
    s -= *in.backflowPsi;
    s -= *in.highestFixtureFt / kFeetOfWaterPerPsi;
    s -= *in.minimumFixturePsig;
    s -= *in.otherKnownPsi;
    if (!std::isfinite(s)) return std::nullopt;
    return finiteOrNothing(truncateDecimals(s, 2));
}

}  // namespace

std::optional<int> fittingsAllowance(std::optional<double> typed)
{
    if (!typed) return std::nullopt;
    const double rounded = std::nearbyint(*typed);  // half to even in the default rounding mode
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

Result analyse(const Input& in)
{
    Result r;
    r.availablePsi = availablePressure(in);

    // E and R: A + 100 must itself be a 16-bit whole number.
    const auto a = fittingsAllowance(in.fittingsPercent);
    if (r.availablePsi && in.longestRunFt && a && *a + kPercent <= std::numeric_limits<std::int16_t>::max()) {
        const double e = *in.longestRunFt * (*a + kPercent) / kPercent;
        if (std::isfinite(e) && e != 0.0) {
            r.frictionRate = finiteOrNothing(*r.availablePsi / e * kPercent);
            if (r.frictionRate) r.frictionRateShown = finiteOrNothing(truncateDecimals(*r.frictionRate, 2));
        }
    }

    // Either value below its threshold decides "Yes" on its own; "No" needs both.
    const bool lowPressure = r.availablePsi && *r.availablePsi < kMinimumAvailablePsi;
    const bool lowRate = r.frictionRate && *r.frictionRate < kMinimumFrictionRatePsiPer100Ft;
    if (lowPressure || lowRate)
        r.booster = Recommendation::Yes;
    else if (r.availablePsi && r.frictionRate)
        r.booster = Recommendation::No;
    return r;
}

}  // namespace zorva::street_pressure
