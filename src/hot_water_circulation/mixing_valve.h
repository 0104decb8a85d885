// Flow split of a hot water mixing valve: the demanded mixed flow Q at the
// mixed temperature Tm divided between the cold inlet at Tc and the hot inlet
// at Th by a heat balance,
//   cold Qc = Q ((Th - Tm) / (Th - Tc)),  hot Qh = Q ((Tm - Tc) / (Th - Tc)),
// temperatures in degrees F, flows in gpm, each flow cut toward minus infinity
// to two decimals. Worked example: Tc 40, Th 140, Tm 105, Q 10 give 3.5 cold
// and 6.5 hot.
#pragma once

#include <optional>

#include "common/entry.h"

namespace zorva::mixing_valve {

struct InletFlows {
    double coldGpm;
    double hotGpm;
};

// Nothing when Th equals Tc or a result is not finite.
std::optional<InletFlows> inletFlows(double coldF, double hotF, double mixedF, double mixedGpm);

struct Inputs {
    NumberEntry coldF;     // Tc
    NumberEntry hotF;      // Th
    NumberEntry mixedF;    // Tm
    NumberEntry mixedGpm;  // Q
};

// Both flows need all four numbers and two different inlet temperatures;
// otherwise neither has a value. The first of the four (cold, hot, mixed,
// flow) found without a number is noted.
struct Results {
    Unreadable unreadable;
    std::optional<double> coldGpm;
    std::optional<double> hotGpm;
};

Results calculate(const Inputs& in);

}  // namespace zorva::mixing_valve
