#include "water_demand/street_pressure.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/hazen_williams.h"
#include "common/numbers.h"

namespace zorva::street_pressure {

namespace {

using UnitConstants::kFeetOfWaterPerPsi;
using UnitConstants::kPercent;

// P: the street pressure less every loss, taken away one term at a time in the
// order the analysis lists them, then cut to two decimals.
std::optional<double> availablePressure(const Inputs& in)
{
    const NumberEntry* needed[] = {
        &in.demandGpm,       &in.streetPsig,       &in.tapDropPsi,         &in.mainAllowancePsi,
        &in.riserBaseHeightFt, &in.serviceSizeIn,  &in.cValue,             &in.serviceLengthFt,
        &in.meterDropPsi,    &in.otherServicePsi,  &in.backflowPsi,        &in.highestFixtureFt,
        &in.minimumFixturePsig, &in.otherKnownPsi,
    };
    for (const NumberEntry* v : needed)
        if (!v->isNumber()) return std::nullopt;
    const auto value = [](const NumberEntry& e) { return *e.value(); };

    const auto f = HazenWilliamsFriction::psiPerFootInSequence(value(in.demandGpm), value(in.cValue),
                                                               value(in.serviceSizeIn),
                                                               HazenWilliamsFriction::kPsiPerFoot);
    if (!f) return std::nullopt;
    double s = value(in.streetPsig);
    s -= value(in.tapDropPsi);
    s -= value(in.mainAllowancePsi);
    s -= value(in.riserBaseHeightFt) / kFeetOfWaterPerPsi;
    s -= *f * value(in.serviceLengthFt);
    s -= value(in.meterDropPsi);
    s -= value(in.otherServicePsi);
    s -= value(in.backflowPsi);
    s -= value(in.highestFixtureFt) / kFeetOfWaterPerPsi;
    s -= value(in.minimumFixturePsig);
    s -= value(in.otherKnownPsi);
    if (!std::isfinite(s)) return std::nullopt;
    return finiteOrNothing(truncateDecimals(s, 2));
}

// Notes the first input without a number, in the order the analysis reads
// the boxes (the fittings allowance, read as a whole number, comes last; a
// blank one is no allowance).
void noteUnreadable(const Inputs& in, Unreadable& unreadable)
{
    for (const NumberEntry* v : {&in.demandGpm, &in.streetPsig, &in.tapDropPsi, &in.mainAllowancePsi,
                                 &in.riserBaseHeightFt, &in.serviceSizeIn, &in.cValue, &in.serviceLengthFt,
                                 &in.meterDropPsi, &in.otherServicePsi, &in.backflowPsi, &in.highestFixtureFt,
                                 &in.longestRunFt, &in.minimumFixturePsig, &in.otherKnownPsi})
        unreadable.need(*v);
    unreadable.blankAsZero(in.fittingsPercent);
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

Results calculate(const Inputs& in)
{
    Results r;
    noteUnreadable(in, r.unreadable);
    r.availablePsi = availablePressure(in);

    // E and R: A + 100 must itself be a 16-bit whole number.
    const auto a = fittingsAllowance(in.fittingsPercent.blankAsZero());
    const auto lr = in.longestRunFt.value();
    if (r.availablePsi && lr && a && *a + kPercent <= std::numeric_limits<std::int16_t>::max()) {
        const double e = *lr * (*a + kPercent) / kPercent;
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
