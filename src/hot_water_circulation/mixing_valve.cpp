/*
 * Splits a mixed-water demand between the cold and hot inlets by the heat balance given in the
 * header, then wraps that split for form input. calculate reads all four entries, returns early if
 * any lacks a number, and leaves both flows empty when inletFlows gives nothing.
 */
#include "hot_water_circulation/mixing_valve.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::mixing_valve {

namespace {
constexpr int kFlowDecimals = 2;
}

std::optional<InletFlows> inletFlows(double coldF, double hotF, double mixedF, double mixedGpm)
{
    const double span = hotF - coldF;
    // Equal inlet temperatures would divide by zero.
    if (span == 0.0) return std::nullopt;
    // Each quotient first, then times the flow.
    const double cold = truncateDecimals(mixedGpm * ((hotF - mixedF) / span), kFlowDecimals);
    const double hot = truncateDecimals(mixedGpm * ((mixedF - coldF) / span), kFlowDecimals);
    if (!std::isfinite(cold) || !std::isfinite(hot)) return std::nullopt;
    return InletFlows{cold, hot};
}

Results calculate(const Inputs& in)
{
    Results r;
    const auto tc = r.unreadable.need(in.coldF);
    const auto th = r.unreadable.need(in.hotF);
    const auto tm = r.unreadable.need(in.mixedF);
    const auto q = r.unreadable.need(in.mixedGpm);
    if (!tc || !th || !tm || !q) return r;
    if (const auto flows = inletFlows(*tc, *th, *tm, *q)) {
        r.coldGpm = flows->coldGpm;
        r.hotGpm = flows->hotGpm;
    }
    return r;
}

}  // namespace zorva::mixing_valve
