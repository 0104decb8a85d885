// Make-up water of a cooling tower.
//
//   E     = 0.0375 x T                              evaporation, gpm
//   Peak  = TruncateDecimals(E + (E x B) / 100, 2)  gpm
//   Daily = (E + E x 0.04) x 60 x 24 x k            gallons per day
//
// T the peak cooling load in tons, B the system bleed and windage in percent of
// the evaporation, 0.04 the average bleed and windage of a day, k the share of
// the day at full load: 0.9 for a building occupied day and night, 0.7 by day
// only. Double precision, formed in the order written.
//
// Worked example: 100 tons, 100 percent, day and night: E 3.75, peak 7.5 gpm,
// daily 3.9 x 1440 x 0.9 = 5054.4 gallons.
#pragma once

#include <optional>

#include "common/entry.h"

namespace zorva::cooling_tower_demand {

inline constexpr double kEvaporationGpmPerTon = 0.0375;
inline constexpr double kAverageBleedAndWindage = 0.04;
inline constexpr double kDayAndNightShare = 0.9;
inline constexpr double kDayOnlyShare = 0.7;

double evaporationGpm(double loadTons);
// Nothing when the result is not finite.
std::optional<double> peakFlowGpm(double loadTons, double bleedPercent);
std::optional<double> dailyDemandGallons(double loadTons, bool dayAndNight);

struct Inputs {
    NumberEntry loadTons;       // T
    NumberEntry bleedPercent;   // B
    bool dayAndNight = true;    // "Day and Night" rather than "Day Only"
};

// The peak flow needs the load and the percent, the daily demand the load
// alone; a figure whose input is no number (blank or text), or that is not
// finite, keeps its box as it was. The first of the load and the percent (in
// that order) without a number is noted.
struct Results {
    Unreadable unreadable;
    Shown<double> peakFlowGpm;
    Shown<double> dailyDemandGallons;
};

Results calculate(const Inputs& in);

}  // namespace zorva::cooling_tower_demand
