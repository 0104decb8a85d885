/*
 * Evaluates the velocity formula in the grouping the caller names, returning nothing for a zero
 * divisor or a non-finite result and leaving any truncation to the caller.
 */
#include "common/pipe_velocity.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva {

namespace {
// The 4 of pi d^2 / 4 with the square inches per square foot: 576.
constexpr double kFourTimesSquareInchesPerSquareFoot = 4.0 * UnitConstants::kSquareInchesPerSquareFoot;
}  // namespace

std::optional<double> pipeVelocityFps(double flowGpm, double diameterIn, VelocityGrouping grouping)
{
    using namespace UnitConstants;
    double v = 0;
    switch (grouping) {
    case VelocityGrouping::FlowInCfsFirst: {
        const double diameterFt = diameterIn / kInchesPerFoot;
        const double squared = diameterFt * diameterFt;
        // Example, 100 gpm in 2 in: squared = (2 / 12)^2 = 0.027778; 100 / 449 = 0.22272, x 4 =
        // 0.89087, / 3.14 = 0.28372, / 0.027778 = 10.2137 ft/s.
        if (squared == 0.0) return std::nullopt;
        v = ((4.0 * (flowGpm / kGpmPerCfs)) / kPi) / squared;
        break;
    }
    case VelocityGrouping::Scaled576: {
        const double divisor = kPi * (diameterIn * diameterIn);
        if (divisor == 0.0) return std::nullopt;
        // Multiplying by 576 before dividing by 449 gives the same value up to its last digits.
        v = ((flowGpm * kFourTimesSquareInchesPerSquareFoot) / kGpmPerCfs) / divisor;
        break;
    }
    }
    // Catches an overflow or a NaN input that the zero checks let through.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace zorva
