// PipeVelocity: water velocity in a pipe, v = 4 (Q / 449) / (3.14 (d / 12)^2)
// feet per second, for a flow Q in gpm through a pipe of diameter d in inches
// (the nominal size where a calculator has no inside-diameter table).
//
// The calculators evaluate the same formula in different groupings, and the
// grouping shows in the last digits, which their truncations can expose; each
// caller names its grouping. Nothing here truncates: each caller cuts the
// velocity its own way. Worked example: 100 gpm in a 2 inch pipe,
// ((4 x (100 / 449)) / 3.14) / (2 / 12)^2 = 10.2137... ft/s.
#pragma once

#include <optional>

namespace zorva {

enum class VelocityGrouping {
    // ((4 x (Q / 449)) / 3.14) / (d / 12)^2: the pump and basin sizers, the
    // booster pumps and the hydrant flow test.
    FlowInCfsFirst,
    // ((Q x 576) / 449) / (3.14 x d^2): the recirculating pump.
    Scaled576,
};

// The velocity, or nothing where it cannot be evaluated (a diameter of 0, a
// result that is not finite).
std::optional<double> pipeVelocityFps(double flowGpm, double diameterIn,
                                      VelocityGrouping grouping = VelocityGrouping::FlowInCfsFirst);

}  // namespace zorva
