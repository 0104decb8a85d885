#include "fire_protection/fire_flow.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::FireFlow {

namespace {

constexpr int kShownDecimals = 1;
using UnitConstants::kPercent;
constexpr double kSquareRoot = 0.5;
// The N^1.85 relation of a hydrant flow test, and its inverse 1 / 1.85.
constexpr double kPressureExponent = 1.85;
constexpr double kFlowExponent = 0.5405;
// Outlet flow: 26.2 c d^2 pp^0.54.
constexpr double kOutletFactor = 26.2;
constexpr double kPitotExponent = 0.54;

// A flow or pressure as the hydrant window shows it: cut to one decimal, or
// nothing where there is no finite value.
std::optional<double> tenths(const std::optional<double>& value)
{
    if (!value) return std::nullopt;
    return finiteOrNothing(truncateDecimals(*value, kShownDecimals));
}

std::optional<double> power(double base, double exponent)
{
    if (base < 0) return std::nullopt;
    return finiteOrNothing(std::pow(base, exponent));
}

}  // namespace

std::optional<double> inRackFlow(double p, double k, double n, double overflowPercent)
{
    const auto root = power(p, kSquareRoot);
    if (!root) return std::nullopt;
    return finiteOrNothing(*root * k * n * (overflowPercent + kPercent) / kPercent);
}

std::optional<double> flowAtPressure(double ps, double pr, double qt, double pmin)
{
    if (ps - pr == 0) return std::nullopt;
    const auto factor = power((ps - pmin) / (ps - pr), kFlowExponent);
    if (!factor) return std::nullopt;
    return finiteOrNothing(qt * *factor);
}

std::optional<double> pressureAtFlow(double ps, double pr, double qt, double qmin)
{
    if (qt == 0) return std::nullopt;
    const auto factor = power(qmin / qt, kPressureExponent);
    if (!factor) return std::nullopt;
    return finiteOrNothing(-1 * ((ps - pr) * *factor - ps));
}

std::optional<double> buttDiameter(std::string_view size)
{
    // The hydrant outlet (butt) sizes: a row gives the size as the butt size list
    // writes it and the outlet's diameter in inches.
    struct Butt {
        std::string_view text;
        double inches;
    };
    static constexpr Butt kButts[] = {{"2-3/8", 2.375}, {"2-1/2", 2.5}, {"2-5/8", 2.625}, {"4", 4}, {"4-1/2", 4.5}};
    for (const Butt& b : kButts)
        if (size == b.text) return b.inches;
    return std::nullopt;
}

std::optional<double> outletFlow(double d, double pp, double c)
{
    const auto head = power(pp, kPitotExponent);
    if (!head) return std::nullopt;
    return finiteOrNothing(((d * d * *head) * kOutletFactor) * c);
}

InRackResults calculateInRack(const InRackInputs& in)
{
    InRackResults r;
    const auto p = r.unreadable.need(in.pressurePsi), n = r.unreadable.need(in.headsFlowing),
               x = r.unreadable.need(in.overflowPercent), k = r.unreadable.need(in.kFactor);
    if (!p || !n || !x || !k) return r;
    const auto q = inRackFlow(*p, *k, *n, *x);
    if (!q) return r;
    const double shown = truncateDecimals(*q, kShownDecimals);
    if (std::isfinite(shown)) r.totalFlowGpm = shown;
    return r;
}

HydrantTestResults calculateHydrantTest(const HydrantTestInputs& in)
{
    HydrantTestResults r;
    const auto ps = r.unreadable.need(in.staticPsig), pr = r.unreadable.need(in.residualPsig),
               qt = r.unreadable.need(in.testFlowGpm);
    // One requirement is enough; with neither there is nothing to work out.
    if (in.minimumPsig.isBlank() && in.minimumFlowGpm.isBlank()) r.unreadable.note(in.minimumPsig);
    for (const NumberEntry* requirement : {&in.minimumPsig, &in.minimumFlowGpm})
        if (requirement->isNotANumber()) r.unreadable.note(*requirement);
    const auto pmin = in.minimumPsig.value(), qmin = in.minimumFlowGpm.value();
    if (ps && pr && qt && pmin) r.flowAtMinimumPressureGpm = tenths(flowAtPressure(*ps, *pr, *qt, *pmin));
    if (ps && pr && qt && qmin) r.pressureAtMinimumFlowPsig = tenths(pressureAtFlow(*ps, *pr, *qt, *qmin));
    return r;
}

OutletResults calculateOutlet(const OutletInputs& in)
{
    OutletResults r;
    const auto d = buttDiameter(in.buttSize);
    if (!d) r.unreadable.noteOffList(in.buttSize);
    const auto pp = r.unreadable.need(in.pitotPsig), c = r.unreadable.need(in.coefficient);
    if (d && pp && c) r.flowGpm = tenths(outletFlow(*d, *pp, *c));
    return r;
}

}  // namespace zorva::FireFlow
