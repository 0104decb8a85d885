#include "sanitary/pump_basin_sizing.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_velocity.h"

namespace zorva::pump_basin {

namespace {

// Peak inflow from drainage fixture units.
constexpr double kBasePeakInflowGpm = 42.0;
constexpr double kGpmPerDfuAboveBase = 0.163;
constexpr double kBaseDfu = 256.0;
constexpr double kFirstDfuAboveBase = 257.0;

// Pump flow is twice the peak inflow; the basin holds the inflow of two run times.
constexpr int kPumpFlowPerPeakInflow = 2;
constexpr double kBasinRunTimes = 2.0;
constexpr double kRunTimeAtMaxInflowFactor = 2.0;
constexpr double kRunTimesPerCycle = 4.0;

// Hazen-Williams: head over the pipe's length in feet, and feet per 100 feet
// of pipe, each evaluated here in the sizers' own grouping.
constexpr HazenWilliamsFriction::Constants kHead = HazenWilliamsFriction::kPumpHeadFeet;
constexpr HazenWilliamsFriction::Constants kRate = HazenWilliamsFriction::kFeetPer100Ft;
using HazenWilliamsFriction::kReferenceC;

// A step that cannot be evaluated.
struct Unevaluable {};

double need(const std::optional<double>& value)
{
    if (!value) throw Unevaluable{};
    return *value;
}

double checked(double x)
{
    if (!std::isfinite(x)) throw Unevaluable{};
    return x;
}

double quotient(double a, double b)
{
    if (b == 0.0) throw Unevaluable{};
    return checked(a / b);
}

// a^b; a negative base under a fractional power has no value.
double power(double a, double b) { return checked(std::pow(a, b)); }

template <typename F>
std::optional<double> step(F&& f)
{
    try {
        return checked(f());
    } catch (const Unevaluable&) {
        return std::nullopt;
    }
}

}  // namespace

double roundHalfToEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int> peakInflowWholeGpm(const NumberEntry& peakInflowGpm)
{
    const auto value = peakInflowGpm.value();
    if (!value) return std::nullopt;
    const double whole = roundHalfToEven(*value);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<std::string> peakInflowFromDfu(const NumberEntry& dfuEntry)
{
    const auto dfu = dfuEntry.value();
    if (!dfu) return std::nullopt;
    if (*dfu < kFirstDfuAboveBase) return formatDouble(kBasePeakInflowGpm);
    const double gpm = kBasePeakInflowGpm + kGpmPerDfuAboveBase * (*dfu - kBaseDfu);
    if (!std::isfinite(gpm)) return std::nullopt;
    return formatDouble(gpm);
}

Results calculate(const Inputs& in)
{
    using namespace UnitConstants;
    Results r;

    // The peak inflow from the DFU is read back as the box shows it, written
    // to 15 significant digits. A DFU that is text but no number leaves the
    // engineer's peak inflow, as a blank one does, and is noted.
    if (in.dfu.isNotANumber()) r.unreadable.note(in.dfu);
    NumberEntry peak = in.peakInflowGpm;
    if (const auto fromDfu = peakInflowFromDfu(in.dfu)) {
        peak = NumberEntry::fromText(*fromDfu);
        r.peakInflowGpm = peak.value();
    } else {
        r.unreadable.need(in.peakInflowGpm);
    }

    // The other inputs, in the order the steps first read them: G the run
    // time; H the length, C factor and size (the friction), the fittings
    // allowance, then the static lift it is added to.
    const auto t = r.unreadable.need(in.runTimeMin);
    const auto L = r.unreadable.need(in.pipeLengthFt);
    const auto C = r.unreadable.need(in.hazenWilliamsC);
    const auto d = r.unreadable.need(in.pipeSizeIn);
    const auto F = r.unreadable.need(in.fittingsPercent);
    const auto S = r.unreadable.need(in.staticLiftFt);

    // P, a 16-bit whole number: empty for a text that is no such number.
    std::optional<double> P;
    const auto wholePeak = peakInflowWholeGpm(peak);
    if (wholePeak) P = *wholePeak;

    // Qp, a 16-bit whole number: empty without a peak inflow, or when twice P
    // does not fit.
    if (wholePeak) {
        const int doubled = kPumpFlowPerPeakInflow * *wholePeak;
        if (doubled >= std::numeric_limits<std::int16_t>::min() && doubled <= std::numeric_limits<std::int16_t>::max())
            r.pumpFlowGpm = doubled;
    }
    const auto& Qp = r.pumpFlowGpm;

    r.pumpFlowCfs = step([&] { return truncateDecimals(need(Qp) / kGpmPerCfs, 2); });
    r.basinGallons = step([&] { return (need(P) * need(t)) * kBasinRunTimes; });
    r.basinCubicFeet = step([&] { return std::floor(need(r.basinGallons) / kGallonsPerCubicFoot); });

    r.totalDynamicHeadFt = step([&] {
        const double a = kHead.coefficient * need(L);
        const double h =
            quotient(power(quotient(kReferenceC, need(C)), kHead.flowExponent) * power(need(Qp), kHead.flowExponent),
                     power(need(d), kHead.diameterExponent));
        const double m = ((kPercent + need(F)) / kPercent) * h;
        // The sizers' own grouping: the two 100s cancel but for rounding.
        const double f = checked((a * (kPercent * m)) / kPercent);
        return need(S) + std::floor(f);
    });

    r.runTimeAtMaxInflowMin = step([&] { return kRunTimeAtMaxInflowFactor * need(t); });
    r.runTimeAtMinInflow = in.runTimeText;
    r.cyclesPerHour = step([&] { return quotient(kMinutesPerHour, kRunTimesPerCycle * need(t)); });

    // ((4 x (Qp / 449)) / 3.14) / (d / 12)^2, the nominal size as the diameter.
    // The truncations below are taken inside their steps, so that a value too
    // large to cut fails like any other step.
    r.velocityFps = step([&] {
        return truncateDecimals(need(pipeVelocityFps(need(Qp), need(d), VelocityGrouping::FlowInCfsFirst)), 1);
    });

    switch (in.rule) {
    case FrictionRateRule::FromHead: {
        r.frictionRate = step([&] {
            const double rate = quotient(need(r.totalDynamicHeadFt) - need(S), need(L));
            return kFeetPerHundredFeet * truncateDecimals(rate, 3);
        });
        break;
    }
    case FrictionRateRule::Per100Feet: {
        r.frictionRate = step([&] {
            const double rate =
                quotient(kRate.coefficient * power(quotient(kReferenceC * need(Qp), need(C)), kRate.flowExponent),
                         power(need(d), kRate.diameterExponent));
            return truncateDecimals(rate, 2);
        });
        break;
    }
    }
    return r;
}

}  // namespace zorva::pump_basin
