#include "gas_piping/med_flow_calc.h"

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

std::optional<float> oxygenTotal(const MedFlowInputs& in)
{
    float a = 0;
    if (in.a == 1) a = 50;
    else if (in.a == 2) a = 80;
    else if (in.a == 3) a = 100;
    else if (in.a > 3) a = 100 + 20 * (in.a - 3);
    const float b = 20 * in.b;
    const auto nc = simultaneousOutletCount(in.c, 0.45f, in.z, true);
    if (!nc) return std::nullopt;
    const float c = 20 * *nc;
    float d = 0;
    if (in.d == 1) d = 20;
    else if (in.d == 2) d = 40;
    else if (in.d == 3) d = 60;
    else if (in.d >= 4) {
        const auto nd = simultaneousOutletCount(in.d, 0.25f, in.z, true);
        if (!nd) return std::nullopt;
        d = std::max(60.0f, 15 * *nd);
    }
    const double vents = 180 * in.ventilators;
    return float(truncateDecimals(double(a + b + c + d) + vents, 0));
}

std::optional<float> airTotal(const MedFlowInputs& in)
{
    const auto nb = simultaneousOutletCount(in.b, 0.34f, in.z, false);
    const auto nc = simultaneousOutletCount(in.c, 0.2f, in.z, false);
    const auto nd = simultaneousOutletCount(in.d, 0.34f, in.z, false);
    const auto ne = simultaneousOutletCount(in.e, 0.075f, in.z, false);
    if (!nb || !nc || !nd || !ne) return std::nullopt;
    const float sum = 0.5f * in.a + 2 * *nb + 0.5f * *nc + 1 * *nd + 0.5f * *ne;
    return float(truncateDecimals(double(sum) + 6 * in.ventilators, 2));
}

std::optional<float> vacuumTotal(const MedFlowInputs& in)
{
    float a = 0;
    if (in.a != 0) {
        if (!in.roomFlow) return std::nullopt;
        a = in.a * *in.roomFlow;
    }
    const auto nb = simultaneousOutletCount(in.b, 0.5f, in.z, false);
    const auto nd = simultaneousOutletCount(in.d, 0.5f, in.z, false);
    const auto ne = simultaneousOutletCount(in.e, 0.1f, in.z, false);
    if (!nb || !nd || !ne) return std::nullopt;
    const float sum = a + 2 * *nb + 1 * in.c + 1 * *nd + 1 * *ne;
    return truncateDecimals(sum, 1);
}

}  // namespace

std::optional<float> medGasTotalFlow(const MedFlowInputs& in)
{
    std::optional<float> total;
    switch (in.gas) {
    case MedFlowGas::Oxygen: total = oxygenTotal(in); break;
    case MedFlowGas::MedAir: total = airTotal(in); break;
    case MedFlowGas::Vacuum: total = vacuumTotal(in); break;
    case MedFlowGas::NitrousOxide:
        if (in.a == 1) total = 30.0f;
        else if (in.a > 1) total = 30 + 20 * (in.a - 1);
        else total = 0.0f;
        break;
    case MedFlowGas::Nitrogen: total = 15 * in.a; break;
    case MedFlowGas::CarbonDioxide: total = 1 * in.a; break;
    case MedFlowGas::Wagd:
        if (in.a == 0) total = 0.0f;
        else if (in.roomFlow) total = in.a * *in.roomFlow;
        break;
    }
    if (total && !std::isfinite(*total))
        return std::nullopt;
    return total;
}

}  // namespace zorva
