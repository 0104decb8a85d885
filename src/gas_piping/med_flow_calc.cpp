#include "gas_piping/med_flow_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace zorva {

std::optional<float> simultaneousOutletCount(float n, float p, double z, bool oxygen)
{
    const double mean = double(n) * double(p);
    const double spread = mean * (1.0 - double(p));
    if (spread < 0 || !std::isfinite(spread))
        return std::nullopt;
    float N = float(mean + z * std::sqrt(spread));
    if (!std::isfinite(N))
        return std::nullopt;
    if (oxygen && N == std::floor(N))
        return N;
    if (oxygen ? N > n : N >= n)
        N = n;
    if (N < n)
        N = std::floor(N) + 1.0f;
    return N;
}

const char* medFlowUnit(MedFlowGas gas)
{
    return gas == MedFlowGas::Oxygen || gas == MedFlowGas::NitrousOxide ? "LPM" : "SCFM";
}

namespace {

// Oxygen, LPM: categories A to D and the ventilators; E is not used.
std::optional<float> oxygenTotal(const MedFlowInputs& in, Unreadable& u)
{
    const auto countA = u.blankAsZero(in.a), countB = u.blankAsZero(in.b), countC = u.blankAsZero(in.c),
               countD = u.blankAsZero(in.d);
    const auto ventilators = u.blankAsZero(in.ventilators);
    if (!countA || !countB || !countC || !countD || !ventilators) return std::nullopt;
    const float na = *countA, nd = *countD;
    float a = 0;
    if (na == 1) a = 50;
    else if (na == 2) a = 80;
    else if (na == 3) a = 100;
    else if (na > 3) a = 100 + 20 * (na - 3);
    const float b = 20 * *countB;
    const auto nc = simultaneousOutletCount(*countC, 0.45f, in.z, true);
    if (!nc) return std::nullopt;
    const float c = 20 * *nc;
    float d = 0;
    if (nd == 1) d = 20;
    else if (nd == 2) d = 40;
    else if (nd == 3) d = 60;
    else if (nd >= 4) {
        const auto n = simultaneousOutletCount(nd, 0.25f, in.z, true);
        if (!n) return std::nullopt;
        d = std::max(60.0f, 15 * *n);
    }
    const double vents = 180 * *ventilators;
    return float(truncateDecimals(double(a + b + c + d) + vents, 0));
}

// Medical air, SCFM: categories A to E and the ventilators.
std::optional<float> airTotal(const MedFlowInputs& in, Unreadable& u)
{
    const auto countA = u.blankAsZero(in.a), countB = u.blankAsZero(in.b), countC = u.blankAsZero(in.c),
               countD = u.blankAsZero(in.d), countE = u.blankAsZero(in.e);
    const auto ventilators = u.blankAsZero(in.ventilators);
    if (!countA || !countB || !countC || !countD || !countE || !ventilators) return std::nullopt;
    const auto nb = simultaneousOutletCount(*countB, 0.34f, in.z, false);
    const auto nc = simultaneousOutletCount(*countC, 0.2f, in.z, false);
    const auto nd = simultaneousOutletCount(*countD, 0.34f, in.z, false);
    const auto ne = simultaneousOutletCount(*countE, 0.075f, in.z, false);
    if (!nb || !nc || !nd || !ne) return std::nullopt;
    const float sum = 0.5f * *countA + 2 * *nb + 0.5f * *nc + 1 * *nd + 0.5f * *ne;
    return float(truncateDecimals(double(sum) + 6 * *ventilators, 2));
}

// Medical vacuum with WAGD, SCFM: categories A to E; no ventilators.
std::optional<float> vacuumTotal(const MedFlowInputs& in, Unreadable& u)
{
    const auto countA = u.blankAsZero(in.a), countB = u.blankAsZero(in.b), countC = u.blankAsZero(in.c),
               countD = u.blankAsZero(in.d), countE = u.blankAsZero(in.e);
    if (!countA || !countB || !countC || !countD || !countE) return std::nullopt;
    float a = 0;
    if (*countA != 0) {
        const auto roomFlow = u.need(in.roomFlow);
        if (!roomFlow) return std::nullopt;
        a = *countA * *roomFlow;
    }
    const auto nb = simultaneousOutletCount(*countB, 0.5f, in.z, false);
    const auto nd = simultaneousOutletCount(*countD, 0.5f, in.z, false);
    const auto ne = simultaneousOutletCount(*countE, 0.1f, in.z, false);
    if (!nb || !nd || !ne) return std::nullopt;
    const float sum = a + 2 * *nb + 1 * *countC + 1 * *nd + 1 * *ne;
    return truncateDecimals(sum, 1);
}

// Nitrous oxide, nitrogen, carbon dioxide and WAGD count category A alone.
std::optional<float> singleCategoryTotal(const MedFlowInputs& in, Unreadable& u)
{
    const auto count = u.blankAsZero(in.a);
    if (!count) return std::nullopt;
    const float n = *count;
    switch (in.gas) {
    case MedFlowGas::NitrousOxide:
        if (n == 1) return 30.0f;
        if (n > 1) return 30 + 20 * (n - 1);
        return 0.0f;
    case MedFlowGas::Nitrogen: return 15 * n;
    case MedFlowGas::CarbonDioxide: return 1 * n;
    case MedFlowGas::Wagd:
        if (n == 0) return 0.0f;
        if (const auto roomFlow = u.need(in.roomFlow)) return n * *roomFlow;
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

MedFlowResults calculateMedFlow(const MedFlowInputs& in)
{
    MedFlowResults r;
    Unreadable& u = r.unreadable;
    switch (in.gas) {
    case MedFlowGas::Oxygen: r.totalFlow = oxygenTotal(in, u); break;
    case MedFlowGas::MedAir: r.totalFlow = airTotal(in, u); break;
    case MedFlowGas::Vacuum: r.totalFlow = vacuumTotal(in, u); break;
    default: r.totalFlow = singleCategoryTotal(in, u); break;
    }
    if (r.totalFlow && !std::isfinite(*r.totalFlow))
        r.totalFlow.reset();
    return r;
}

std::optional<float> medGasTotalFlow(const MedFlowInputs& in) { return calculateMedFlow(in).totalFlow; }

}  // namespace zorva
