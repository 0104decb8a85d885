// Grain capacity of a water softener regenerated once a day.
//
//   S = Qc (H - hc) + Qh (H - hh) + Qb (H - hb) + Qo (H - ho)     grains per day
//   Total = Int(S) x 1.5                                         grains
//   Each  = Int(Total / 2)                                       grains, duplex
//
// H the source water hardness in grains per gallon; for the cold, hot, boiler
// and other demands Q the gallons per day and h the hardness the softened water
// may keep (grains per gallon); 1.5 the efficiency factor; Int the whole part
// toward minus infinity. A duplex system has two softeners in parallel, each
// carrying half. No difference is tested for sign: a target above the source
// lowers the total.
//
// Worked example: H 12; cold 2000 at 4, hot 800 at 4, boiler 300 at 0, other
// 150 at 2: S = 16000 + 6400 + 3600 + 1500 = 27500, Total 41250, Each 20625.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::softener_capacity {

inline constexpr double kEfficiencyFactor = 1.5;
inline constexpr double kSoftenersOfADuplex = 2.0;

// One demand: gallons per day and the hardness it may keep, grains per gallon.
struct SoftenedDemand {
    double gallonsPerDay;
    double targetHardnessGpg;
};

// The total grain capacity with the efficiency factor; nothing when it is not
// finite. Demands in the order cold, hot, boiler, other.
std::optional<double> totalGrainCapacity(double sourceHardnessGpg, const std::array<SoftenedDemand, 4>& demands);
// The capacity of each softener of a duplex system; nothing when not finite.
std::optional<double> grainsEachSoftener(double totalGrains);

// The window's boxes: the hardness and the four demands, and the two result
// boxes as they stand (the each-softener figure falls back on them).
struct DemandEntries {
    NumberEntry gallonsPerDay;
    NumberEntry targetHardnessGpg;
};
struct Inputs {
    NumberEntry sourceHardnessGpg;            // H
    std::array<DemandEntries, 4> demands;     // cold, hot, boiler, other
    NumberEntry totalShown;                   // the total grain capacity box
    NumberEntry eachShown;                    // the each-softener box
};

// The total needs every input box; without it the total box keeps its text,
// and the each-softener figure comes from what the total box shows, or, when
// that is no number either, is the whole part of what its own box shows.
// A figure with no value or not finite keeps its box.
//
// The first input box without a number (blank or text) is noted, in the order
// the sum uses them: cold gallons, source hardness, cold target, then gallons
// and target of the hot, boiler and other demands. The two result boxes the
// each-softener figure falls back on are never noted.
struct Results {
    Unreadable unreadable;
    Shown<double> totalGrains;
    Shown<double> grainsEach;
};

Results calculate(const Inputs& in);

}  // namespace zorva::softener_capacity
