// Flow split of a hot water mixing valve: the demanded mixed flow Q at the
// mixed temperature Tm divided between the cold inlet at Tc and the hot inlet
// at Th by a heat balance,
//   cold Qc = Q ((Th - Tm) / (Th - Tc)),  hot Qh = Q ((Tm - Tc) / (Th - Tc)),
// temperatures in degrees F, flows in gpm, each flow cut toward minus infinity
// to two decimals. Worked example: Tc 40, Th 140, Tm 105, Q 10 give 3.5 cold
// and 6.5 hot.
#pragma once

#include <optional>

namespace zorva::mixing_valve {

struct InletFlows {
    double coldGpm;
    double hotGpm;
};

// Nothing when Th equals Tc or a result is not finite.
std::optional<InletFlows> inletFlows(double coldF, double hotF, double mixedF, double mixedGpm);

}  // namespace zorva::mixing_valve
