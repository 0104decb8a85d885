/*
 * Works out the make-up water of a cooling tower from the load and bleed boxes. calculate reads
 * both through the shared Unreadable record, which notes the first without a number, then fills
 * the peak flow only when both are numbers and the daily demand whenever the load is. Both helpers
 * start from the evaporation at 0.0375 gpm per ton, and a result that is not finite leaves its box
 * as it was.
 */
#include "water_demand/cooling_tower_demand.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::cooling_tower_demand {

namespace {
using UnitConstants::kHoursPerDay;
using UnitConstants::kMinutesPerHour;
using UnitConstants::kPercent;
}  // namespace

double evaporationGpm(double loadTons) { return kEvaporationGpmPerTon * loadTons; }

std::optional<double> peakFlowGpm(double loadTons, double bleedPercent)
{
    const double e = evaporationGpm(loadTons);
    // The bleed is a percent of the evaporation: 100 tons at 100 percent gives 3.75 + 375 / 100 =
    // 7.5 gpm.
    const double peak = e + (e * bleedPercent) / kPercent;
    if (!std::isfinite(peak)) return std::nullopt;
    return finiteOrNothing(truncateDecimals(peak, 2));
}

std::optional<double> dailyDemandGallons(double loadTons, bool dayAndNight)
{
    const double e = evaporationGpm(loadTons);
    const double share = dayAndNight ? kDayAndNightShare : kDayOnlyShare;
    // Unlike the peak flow, the daily demand is not cut to two decimals.
    return finiteOrNothing((e + e * kAverageBleedAndWindage) * kMinutesPerHour * kHoursPerDay * share);
}

Results calculate(const Inputs& in)
{
    Results r;
    const auto load = r.unreadable.need(in.loadTons);
    const auto bleed = r.unreadable.need(in.bleedPercent);
    if (load && bleed)
        if (const auto peak = peakFlowGpm(*load, *bleed)) r.peakFlowGpm = *peak;
    if (load)
        if (const auto daily = dailyDemandGallons(*load, in.dayAndNight)) r.dailyDemandGallons = *daily;
    return r;
}

}  // namespace zorva::cooling_tower_demand
