// Fire protection flow formulas: in-rack sprinkler demand and the hydrant flow
// test extrapolation (N^1.85 relation) with the pitot outlet flow.
//
// Each formula function returns the value uncut; nothing where the formula
// cannot be evaluated (a zero divisor, a negative base under a fractional
// power, a result that is not finite). Flows in gpm, pressures in psi, sizes
// in inches. The calculate functions take the boxes' entries and give what the
// windows show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/entry.h"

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
std::optional<double> buttDiameter(std::string_view size);
// Outlet flow from pitot pressure pp: ((d^2 x pp^0.54) x 26.2) x c.
std::optional<double> outletFlow(double d, double pp, double c);

// ---------------------------------------------------------------- in-rack window

// The in-rack total flow, cut to one decimal. It needs all four numbers and a
// pressure that is not negative; otherwise the total is kept as it was. The
// first of the four (in the order below) that holds no number is noted.
// Worked example: 25 psi, 4 heads, 20 percent, k 5.4 give 129.6 gpm.
struct InRackInputs {
    NumberEntry pressurePsi;
    NumberEntry headsFlowing;
    NumberEntry overflowPercent;
    NumberEntry kFactor;
};
struct InRackResults {
    Unreadable unreadable;
    Shown<double> totalFlowGpm;
};
InRackResults calculateInRack(const InRackInputs& in);

// ---------------------------------------------------------------- hydrant flow window

// The two extrapolations of a hydrant flow test, independent of each other and
// each cut to one decimal; a result whose inputs are missing or that cannot be
// evaluated is empty. Worked example: static 60, residual 40, test flow 1000,
// 20 psi required give 1454.4 gpm; 1500 gpm required leaves 17.6 psi.
//
// The static and residual pressures and the test flow are required. The two
// requirements are alternatives (the engineer fills one or both): a blank one
// is silent while the other holds an entry; with both blank the minimum
// pressure is noted. Text that is not a number is noted in any box, the first
// in the order below.
struct HydrantTestInputs {
    NumberEntry staticPsig;
    NumberEntry residualPsig;
    NumberEntry testFlowGpm;
    NumberEntry minimumPsig;
    NumberEntry minimumFlowGpm;
};
struct HydrantTestResults {
    Unreadable unreadable;
    std::optional<double> flowAtMinimumPressureGpm;
    std::optional<double> pressureAtMinimumFlowPsig;
};
HydrantTestResults calculateHydrantTest(const HydrantTestInputs& in);

// The flow of a hydrant outlet from its pitot pressure, butt size (list text)
// and coefficient, cut to one decimal; empty for an unlisted butt or a missing
// number. The butt size is compared exactly with the list ("2.5" is no butt
// of it) and noted first when it matches none; then the pitot pressure and
// the coefficient, when they hold no number.
// Worked example: 50 psi, "2-1/2", 0.9 give 1218.6 gpm.
struct OutletInputs {
    NumberEntry pitotPsig;
    std::string buttSize;
    NumberEntry coefficient;
};
struct OutletResults {
    Unreadable unreadable;
    std::optional<double> flowGpm;
};
OutletResults calculateOutlet(const OutletInputs& in);

}  // namespace zorva::FireFlow
