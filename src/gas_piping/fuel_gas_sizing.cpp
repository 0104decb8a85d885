/*
 * Sizes one fuel gas section and turns one press of the sizer's Calculate into results. calculate
 * reads the inputs in a fixed order and stops at the first unreadable one. It then builds a
 * FuelGasSection with the new load added to the running total, and passes it to
 * sizeFuelGasSection. sizeFuelGasSection gets the required diameter from the low- or high-pressure
 * formula, picks the first size from the bore table, and steps the size up while the velocity is
 * too high. calculate then cuts the velocity and percent loaded for display, works out the next
 * section number, total and row counter, and tells the screen to keep the boxes when a value is
 * missing.
 */
#include "gas_piping/fuel_gas_sizing.h"

#include <cmath>
#include <limits>
#include <span>

#include "common/numbers.h"

namespace zorva::fuel_gas {

namespace {

using UnitConstants::kInchesPerFoot;
using UnitConstants::kMinutesPerHour;
using UnitConstants::kPercent;

// Builds a plain array of the first-pick bores once, on first call, so that stepTableIndex can
// search them as a contiguous span; static local initialisation happens once even with concurrent
// callers.
const std::array<double, kFuelGasPipeSizes.size()>& firstPickBores()
{
    static const auto bores = [] {
        std::array<double, kFuelGasPipeSizes.size()> b{};
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = kFuelGasPipeSizes[i].firstPickBoreIn;
        return b;
    }();
    return bores;
}

}  // namespace

std::optional<std::size_t> firstPickSize(double requiredDiameterIn)
{
    const auto& bores = firstPickBores();
    // An index at or past the end of the table means the diameter is above the largest first-pick
    // bore, so no size is returned.
    const std::size_t i = stepTableIndex(requiredDiameterIn, std::span<const double>(bores));
    if (i >= bores.size()) return std::nullopt;
    return i;
}

std::optional<double> lowPressureDiameterIn(double specificGravity, double flowCfh, double dropInWc, double lengthFt,
                                            double fittingsPercent)
{
    // A zero equivalent length (a run of 0 or fittings of -100 %) gives no slope and so no
    // diameter.
    const auto slope = dropPerEquivalentFoot(dropInWc, lengthFt, fittingsPercent);
    if (!slope) return std::nullopt;
    const double denominator = kLowPressureConstant * *slope;
    // A zero drop makes the slope and this denominator 0; that case is refused here rather than
    // dividing by it.
    if (denominator == 0 || !std::isfinite(denominator)) return std::nullopt;
    const double base = specificGravity * flowCfh * flowCfh / denominator;
    // A negative base, for example from a negative specific gravity, has no real fifth root, so no
    // diameter is returned.
    if (!std::isfinite(base) || base < 0) return std::nullopt;
    return finiteOrNothing(std::pow(base, gas_piping::kRootExponent));
}

double meanPressurePsia(double regulatorPsig, double dropPsi)
{
    // The average of the inlet and outlet absolute pressures. For example, 2 psig with a 4 psi
    // drop gives 2 - 2 + 14.7 = 14.7 psia.
    return regulatorPsig - dropPsi / 2 + UnitConstants::kAtmosphericPsi;
}

std::optional<double> dropPerEquivalentFoot(double drop, double lengthFt, double fittingsPercent)
{
    // The fittings lengthen the run by their percent. For example, 150 ft with 10 % gives 165
    // equivalent feet.
    const double equivalentLength = (kPercent + fittingsPercent) * lengthFt / kPercent;
    if (equivalentLength == 0) return std::nullopt;
    return finiteOrNothing(drop / equivalentLength);
}

std::optional<double> highPressureDiameterIn(double specificGravity, double flowCfh, double fittingsPercent,
                                             double meanPsia, double dropPsiPerFt)
{
    // The zero tests come first because both values are divisors below.
    if (meanPsia == 0 || dropPsiPerFt == 0) return std::nullopt;
    const double gravityTerm = std::pow(specificGravity, gas_piping::kGravityExponent);
    // Here the fittings factor multiplies the flow term, and the drop is divided by the mean
    // pressure before the slope. Specific gravity stays in double precision, unlike
    // gasPipeDiameterIn, which takes a float.
    const double base =
        std::pow(flowCfh, gas_piping::kFlowExponent) * ((kPercent + fittingsPercent) / kPercent) / meanPsia / dropPsiPerFt;
    if (!std::isfinite(gravityTerm) || !std::isfinite(base) || base < 0) return std::nullopt;
    return finiteOrNothing(gas_piping::kDiameterCoefficient * gravityTerm * std::pow(base, gas_piping::kRootExponent));
}

double gasVelocityFpm(double flowCfh, double boreIn)
{
    const double boreFt = boreIn / kInchesPerFoot;
    // The flow per minute divided by the bore area, pi d squared over 4, in square feet. For
    // example, 60 cfh (1 cfm) in a 1.0 in bore gives 4 / (3.14 x 0.006944), about 183 fpm.
    return 4 * (flowCfh / kMinutesPerHour) / (UnitConstants::kPi * (boreFt * boreFt));
}

FuelGasSizing sizeFuelGasSection(const FuelGasSection& s)
{
    FuelGasSizing out;
    const double q = s.totalFlowCfh;

    // The flow for the velocity and the required diameter by the range's formula.
    double velocityFlow = 0;
    if (s.range == PressureRange::Low) {
        // On the low-pressure branch the velocity uses 98 % of the flow; the diameter is worked
        // out only when all four of its inputs are present.
        velocityFlow = kLowPressureVelocityFactor * q;
        if (s.lengthFt && s.fittingsPercent && s.drop && s.specificGravity)
            out.requiredDiameterIn =
                lowPressureDiameterIn(*s.specificGravity, q, *s.drop, *s.lengthFt, *s.fittingsPercent);
    } else if (s.regulatorPsig && s.drop) {
        // On the high-pressure branch the standard flow is converted to flow at the mean pressure.
        // For example, 1000 cfh at a mean of 29.4 psia moves as 14.7 x 1000 / 29.4 = 500 cfh. With
        // the regulator or drop missing, nothing is sized.
        const double mean = meanPressurePsia(*s.regulatorPsig, *s.drop);
        // A zero mean pressure leaves the velocity flow at 0.
        if (mean != 0) velocityFlow = UnitConstants::kAtmosphericPsi * q / mean;
        if (s.lengthFt && s.fittingsPercent && s.specificGravity) {
            if (const auto slope = dropPerEquivalentFoot(*s.drop, *s.lengthFt, *s.fittingsPercent))
                out.requiredDiameterIn = highPressureDiameterIn(*s.specificGravity, q, *s.fittingsPercent, mean, *slope);
        }
    }
    if (!out.requiredDiameterIn) return out;   // no diameter: no size, velocity or percent

    const double d = *out.requiredDiameterIn;
    // A diameter above every first-pick bore stops the sizing before any velocity check.
    const auto first = firstPickSize(d);
    if (!first) {
        out.outcome = FuelGasSizing::Outcome::FlowExceedsLimits;
        return out;
    }
    std::size_t size = *first;
    double bore = kFuelGasPipeSizes[size].firstPickBoreIn;

    // Step up while the gas is faster than allowed.
    for (;;) {
        const double v = gasVelocityFpm(velocityFlow, bore);
        if (v < s.maxVelocityFpm) break;
        // The size limit is tested before the strict comparison, so at the largest size a velocity
        // exactly at the limit still ends in RangeExceeded.
        if (size == kLargestFuelGasSize) {
            out.outcome = FuelGasSizing::Outcome::RangeExceeded;
            return out;
        }
        if (v > s.maxVelocityFpm) {
            ++size;
            // A step-up takes the size's step-up bore, which differs from the first-pick bore only
            // at 12 in.
            bore = kFuelGasPipeSizes[size].stepUpBoreIn;
            continue;
        }
        break;   // exactly at the limit: the size stands
    }

    out.size = size;
    out.boreIn = bore;
    out.velocityFpm = gasVelocityFpm(velocityFlow, bore);
    // The flow ratio compares the required diameter with the bore actually chosen, so each step-up
    // lowers it.
    const float rc = gas_piping::flowRatio(d, bore);
    // V / Vmax; a limit of 0 leaves the velocity ratio at 0.
    float rv = 0;
    if (s.maxVelocityFpm != 0) {
        const double ratio = out.velocityFpm / s.maxVelocityFpm;
        if (std::isfinite(ratio)) rv = static_cast<float>(ratio);
    }
    out.percentLoaded = gas_piping::gasPercentLoaded(rv, rc);
    return out;
}

Results calculate(const Inputs& in)
{
    Results r;
    // The inputs of the diameter, in the order the sizer reads them.
    const auto length = r.unreadable.need(in.lengthFt);
    if (!length) return r;
    const auto fittings = r.unreadable.need(in.fittingsPercent);
    if (!fittings) return r;
    const auto drop = r.unreadable.need(in.drop);
    if (!drop) return r;
    const auto gravity = r.unreadable.need(in.specificGravity);
    if (!gravity) return r;
    // A blank new load (as every press leaves the box) adds nothing: the
    // running total alone is sized.
    const auto newLoadRead = r.unreadable.blankAsZero(in.newLoad);
    if (!newLoadRead) return r;
    const double newLoad = *newLoadRead;
    const auto running = in.runningTotal.value();
    // A running total that holds no number ends the press with its own stop, without marking an
    // unreadable input.
    if (!running) {
        r.stop = Stop::RunningTotalUnknown;
        return r;
    }
    std::optional<double> regulator;
    // The regulator pressure is read only for high pressure, so a bad entry there is ignored on
    // low pressure.
    if (in.range == PressureRange::High) {
        regulator = r.unreadable.need(in.regulatorPsig);
        if (!regulator) return r;
    }
    const auto maxVelocity = r.unreadable.need(in.maxVelocityFpm);
    if (!maxVelocity) return r;
    const double toCfh = in.perMinute ? kMinutesPerHour : 1.0;

    FuelGasSection section;
    section.range = in.range;
    // Both terms are converted to cfh. For example, per minute, 5 new plus 10 running gives 60 x
    // 15 = 900 cfh.
    section.totalFlowCfh = toCfh * newLoad + toCfh * *running;
    section.lengthFt = length;
    section.fittingsPercent = fittings;
    section.drop = drop;
    section.specificGravity = gravity;
    section.regulatorPsig = regulator;
    section.maxVelocityFpm = *maxVelocity;

    const FuelGasSizing sized = sizeFuelGasSection(section);
    if (sized.outcome == FuelGasSizing::Outcome::FlowExceedsLimits) {
        r.stop = Stop::FlowExceedsLimits;
        return r;
    }
    if (sized.outcome == FuelGasSizing::Outcome::RangeExceeded) {
        r.stop = Stop::RangeExceeded;
        return r;
    }

    // Without a size, the velocity, size and percent loaded stay empty and the screen clears those
    // boxes.
    if (sized.size) {
        r.velocityFpm = truncateDecimals(sized.velocityFpm, 0);
        r.size = kFuelGasPipeSizes[*sized.size].text;
        r.percentLoaded = truncateDecimals(sized.percentLoaded, 2);
    }
    // A section number that holds no number leaves sectionNumber unset, so the box is kept.
    if (const auto n = in.sectionNumber.value()) r.sectionNumber = *n + 1;
    // The total in the unit chosen: whole cubic feet per hour, or cubic feet
    // per minute as typed; a total that is not finite keeps the boxes.
    const std::optional<double> total =
        in.perMinute ? finiteOrNothing(*running + newLoad) : wholeTotalFlow(*running + newLoad);
    if (total) r.total = *total;
    r.newLoad = newLoad;
    // If the total is not finite, the tabulation gets the old running total.
    r.tabulatedTotal = total.value_or(*running);
    r.rowCounter = wholeNumber32(in.rowCounter);
    r.nextRowCounter =
        r.rowCounter == std::numeric_limits<std::int32_t>::max() ? r.rowCounter : r.rowCounter + 1;
    return r;
}

std::int32_t wholeNumber32(std::string_view text)
{
    const auto value = parseDouble(text);
    if (!value) return 0;
    // Rounding uses the current floating-point mode, which by default is to nearest with a half to
    // even: "2.5" gives 2 and "3.5" gives 4.
    const double whole = std::nearbyint(*value);   // to nearest, a half to even
    // The range is checked before the cast, because casting an out-of-range double is undefined;
    // "1e10" reads as 0.
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(whole);
}

std::optional<double> wholeTotalFlow(double total)
{
    // Infinity and NaN give nothing, so the caller keeps the box.
    if (!std::isfinite(total)) return std::nullopt;
    return std::nearbyint(total);
}

}  // namespace zorva::fuel_gas
