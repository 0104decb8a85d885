#include "water_demand/occupancy_usage.h"

#include <cmath>

namespace zorva::occupancy_usage {

std::optional<DailyUsage> dailyUsage(double units, const OccupancyRate& rate)
{
    const double total = units * rate.totalGpdPerUnit;
    const double hot = units * rate.hotGpdPerUnit;
    const double cold = total - hot;
    if (!std::isfinite(total) || !std::isfinite(hot) || !std::isfinite(cold)) return std::nullopt;
    return DailyUsage{cold, hot, total};
}

}  // namespace zorva::occupancy_usage
