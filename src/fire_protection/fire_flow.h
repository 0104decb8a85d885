// Fire protection flow formulas: in-rack sprinkler demand and the hydrant flow
// test extrapolation (N^1.85 relation) with the pitot outlet flow.
//
// Each function returns the value uncut; nothing where the formula cannot be
// evaluated (a zero divisor, a negative base under a fractional power, a
// result that is not finite). Flows in gpm, pressures in psi, sizes in inches.
#pragma once

#include <optional>

#include <QString>

namespace zorva::FireFlow {

// Flow of n in-rack heads at discharge pressure p with k factor k and an
// overflow allowance of x percent: sqrt(p) x k x n x (x + 100) / 100, in that
// order. Worked example: p 25, k 5.4, n 4, x 20 gives 129.6 gpm.
std::optional<double> inRackFlow(double p, double k, double n, double overflowPercent);

// Hydrant flow test: static pressure ps, residual pr during test flow qt.
// Flow still available at residual pmin: qt x ((ps - pmin) / (ps - pr))^0.5405.
std::optional<double> flowAtPressure(double ps, double pr, double qt, double pmin);
// Residual pressure left at flow qmin: ps - (ps - pr) x (qmin / qt)^1.85.
std::optional<double> pressureAtFlow(double ps, double pr, double qt, double qmin);

// Diameter of a hydrant butt by its exact list text ("2-3/8" .. "4-1/2").
std::optional<double> buttDiameter(const QString& size);
// Outlet flow from pitot pressure pp: ((d^2 x pp^0.54) x 26.2) x c.
std::optional<double> outletFlow(double d, double pp, double c);

}  // namespace zorva::FireFlow
