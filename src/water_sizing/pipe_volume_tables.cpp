/*
 * Computes the three pipe volume calculators: the gallons held by given lengths of each tabled
 * copper size, the purge time of a volume at a flow, and the longest branch a flow purges in a set
 * time. Each calculate function reads its entries in a fixed order through the result's Unreadable
 * note and stops at the first that is not a number. It then hands the numbers to a formula
 * function that returns nothing on a zero divisor or a result single precision cannot hold. A
 * result left unset keeps whatever was shown before.
 */
#include "water_sizing/pipe_volume_tables.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::pipe_volume {

namespace {
using UnitConstants::kInchesPerFoot;
using UnitConstants::kSecondsPerMinute;
// The cut works in hundredths: 85.714 becomes 8571.4, is floored to 8571 and divided back to
// 85.71.
constexpr double kHundredths = 100.0;

// floor(x * 100) / 100 formed in double, rounded to single; nothing when the
// value is not finite in single precision.
std::optional<float> cutToHundredthsSingle(double x)
{
    // A non-finite double is refused before the floor; the second check refuses a cut value that
    // does not come out finite once narrowed to float.
    if (!std::isfinite(x)) return std::nullopt;
    const float cut = static_cast<float>(std::floor(x * kHundredths) / kHundredths);
    if (!std::isfinite(cut)) return std::nullopt;
    return cut;
}
}  // namespace

double pipingVolumeGallons(const std::array<double, 10>& lengthsFt)
{
    double sum = 0.0;
    // Index i pairs each length with row i of the factor table, so the lengths must follow the
    // table's smallest-first order.
    for (std::size_t i = 0; i < lengthsFt.size(); ++i)
        sum += lengthsFt[i] * kPipeVolumeFactorTable[i].gallonsPerFoot;
    return truncateDecimals(sum, 3);
}

std::optional<PurgeTime> purgeTime(float volumeGal, float flowGpm)
{
    // The float inputs are widened here so every product and quotient is formed in double before
    // the single rounding in the cut.
    const double v = volumeGal, q = flowGpm;
    // Only an exact zero flow is refused; any other flow goes through the formulas.
    if (q == 0.0) return std::nullopt;
    const auto seconds = cutToHundredthsSingle(v * kSecondsPerMinute / q);
    const auto minutes = cutToHundredthsSingle(v / q);
    if (!seconds || !minutes) return std::nullopt;
    return PurgeTime{*seconds, *minutes};
}

std::optional<float> maxBranchLengthFt(float purgeSeconds, float flowGpm, float insideDiameterIn)
{
    const double t = purgeSeconds, q = flowGpm, d = insideDiameterIn;
    // Four times the gallons run in T (before the division by 60 s/min), over
    // four times the gallons held by one foot of the branch.
    const double flowTimesSecondsTimesFour = q * t * 4.0;
    // For d 0.785 in: 0.785 / 12 = 0.0654167 ft, squared 0.0042793, times 23.4872 gives 0.10051.
    const double diameterFt = d / kInchesPerFoot;
    const double gallonsPerFootTimesFour = diameterFt * diameterFt * kPiTimesGallonsPerCubicFoot;
    if (gallonsPerFootTimesFour == 0.0) return std::nullopt;
    // Continuing T 10, Q 2: 80 / 0.10051 = 795.94, divided by 60 is 13.266, cut to 13.26.
    return cutToHundredthsSingle(flowTimesSecondsTimesFour / gallonsPerFootTimesFour / kSecondsPerMinute);
}

VolumeResults calculateVolume(const VolumeInputs& in)
{
    VolumeResults r;
    std::array<double, 10> lengthsFt{};
    for (std::size_t i = 0; i < lengthsFt.size(); ++i) {
        // need gives nothing for an entry that is no number and notes it, so the first such length
        // ends the loop with gallons unset.
        const auto length = r.unreadable.need(in.lengthsFt[i]);
        if (!length) return r;
        lengthsFt[i] = *length;
    }
    // A sum that is not finite leaves gallons unset.
    if (const auto gallons = finiteOrNothing(pipingVolumeGallons(lengthsFt))) r.gallons = *gallons;
    return r;
}

PurgeResults calculatePurgeTime(const PurgeInputs& in)
{
    PurgeResults r;
    // V is read before Q, so when both are unreadable only V is noted.
    const auto v = r.unreadable.need(in.volumeGal);
    if (!v) return r;
    const auto q = r.unreadable.need(in.flowGpm);
    if (!q) return r;
    // Zero flow or an unholdable result leaves seconds and minutes unset together.
    if (const auto purge = purgeTime(*v, *q)) {
        r.seconds = purge->seconds;
        r.minutes = purge->minutes;
    }
    return r;
}

BranchResults calculateBranchLength(const BranchInputs& in)
{
    BranchResults r;
    // The read order T, Q, d decides which entry is noted when several are unreadable.
    const auto t = r.unreadable.need(in.purgeSeconds);
    if (!t) return r;
    const auto q = r.unreadable.need(in.flowGpm);
    if (!q) return r;
    const auto d = r.unreadable.need(in.insideDiameterIn);
    if (!d) return r;
    if (const auto length = maxBranchLengthFt(*t, *q, *d)) r.lengthFt = *length;
    return r;
}

}  // namespace zorva::pipe_volume
