#include "water_demand/cooling_tower_demand.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::cooling_tower_demand {

namespace {
std::optional<double> finiteOrNothing(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}
}  // namespace

double evaporationGpm(double loadTons) { return kEvaporationGpmPerTon * loadTons; }

std::optional<double> peakFlowGpm(double loadTons, double bleedPercent)
{
    const double e = evaporationGpm(loadTons);
    const double peak = e + (e * bleedPercent) / 100.0;
    if (!std::isfinite(peak)) return std::nullopt;
    return finiteOrNothing(truncateDecimals(peak, 2));
}

std::optional<double> dailyDemandGallons(double loadTons, bool dayAndNight)
{
    const double e = evaporationGpm(loadTons);
    const double share = dayAndNight ? kDayAndNightShare : kDayOnlyShare;
    return finiteOrNothing((e + e * kAverageBleedAndWindage) * kMinutesPerHour * kHoursPerDay * share);
}

}  // namespace zorva::cooling_tower_demand
