/*
 * Turns the unit count of each occupancy kind into its cold, hot and total gallons per day using
 * the matching row of kOccupancyUsageRates. Cold is always the remainder, total minus hot.
 */
#include "water_demand/occupancy_usage.h"

#include <cmath>

namespace zorva::occupancy_usage {

// Example for 4 persons at a place of assembly (rates 3 and 0.5): total 12, hot 2, cold 10. Only
// results that overflow or become NaN are refused.
std::optional<DailyUsage> dailyUsage(double units, const OccupancyRate& rate)
{
    const double total = units * rate.totalGpdPerUnit;
    const double hot = units * rate.hotGpdPerUnit;
    const double cold = total - hot;
    if (!std::isfinite(total) || !std::isfinite(hot) || !std::isfinite(cold)) return std::nullopt;
    return DailyUsage{cold, hot, total};
}

Results calculate(const Inputs& in)
{
    Results r;
    // A row without a number is skipped, but the loop goes on, so later rows are still filled.
    for (std::size_t i = 0; i < kKinds; ++i)
        if (const auto units = r.unreadable.need(in.units[i]))
            if (const auto usage = dailyUsage(*units, kOccupancyUsageRates[i]))
                r.rows[i] = {usage->coldGpd, usage->hotGpd, usage->totalGpd};
    return r;
}

}  // namespace zorva::occupancy_usage
