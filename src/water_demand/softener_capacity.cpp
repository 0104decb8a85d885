/*
 * Computes the softener's daily grain capacity and, for a duplex system, each softener's share.
 * calculate reads every box, sums the four demands with totalGrainCapacity only when all are
 * numbers, then takes the each-softener figure from the new total, or otherwise from what the
 * result boxes already show.
 */
#include "water_demand/softener_capacity.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::softener_capacity {

std::optional<double> totalGrainCapacity(double sourceHardnessGpg, const std::array<SoftenedDemand, 4>& demands)
{
    double grainsPerDay = 0.0;
    for (const SoftenedDemand& d : demands) grainsPerDay += d.gallonsPerDay * (sourceHardnessGpg - d.targetHardnessGpg);
    // Whole grains are taken before the factor. An S of 27500.6 becomes 27500 and gives a Total of
    // 41250, while an odd S such as 27501 gives 41251.5.
    const double total = std::floor(grainsPerDay) * kEfficiencyFactor;
    if (!std::isfinite(total)) return std::nullopt;
    return total;
}

std::optional<double> grainsEachSoftener(double totalGrains)
{
    // For that Total of 41251.5, Each is floor(20625.75) = 20625.
    const double each = std::floor(totalGrains / kSoftenersOfADuplex);
    if (!std::isfinite(each)) return std::nullopt;
    return each;
}

Results calculate(const Inputs& in)
{
    Results r;
    // Read as the sum forms its terms: Qc (H - hc) + Qh (H - hh) + ...
    std::optional<double> hardness;
    std::array<SoftenedDemand, 4> demands{};
    bool complete = true;
    for (std::size_t i = 0; i < demands.size(); ++i) {
        // need runs for every box even after one fails. The hardness is read between the cold
        // gallons and the cold target, which gives the noting order cold gallons, hardness, cold
        // target.
        const auto q = r.unreadable.need(in.demands[i].gallonsPerDay);
        if (i == 0) hardness = r.unreadable.need(in.sourceHardnessGpg);
        const auto h = r.unreadable.need(in.demands[i].targetHardnessGpg);
        // Once false, complete stays false, so no demand after a missing box is stored and the
        // total is skipped.
        complete = complete && q && h;
        if (complete) demands[i] = {*q, *h};
    }
    std::optional<double> total;
    if (hardness && complete) total = totalGrainCapacity(*hardness, demands);

    std::optional<double> each;
    if (const auto shownTotal = total ? total : in.totalShown.value())
        each = grainsEachSoftener(*shownTotal);
    else if (const auto shownEach = in.eachShown.value())
        each = finiteOrNothing(std::floor(*shownEach));  // the whole part of its own number

    if (total) r.totalGrains = *total;
    if (each) r.grainsEach = *each;
    return r;
}

}  // namespace zorva::softener_capacity
