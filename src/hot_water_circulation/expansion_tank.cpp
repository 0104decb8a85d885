/*
 * Looks up the net expansion of water by hot storage and cold inlet temperature, turns it into an
 * expansion volume for the stored and piped water, and sizes the tank and its acceptance from the
 * three pressures. calculate checks the inputs in a fixed order and stops at the first failure,
 * leaving the result boxes as they were. size is reached only when both pressures are below the
 * maximum.
 */
#include "hot_water_circulation/expansion_tank.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace zorva::expansion_tank {

namespace {
using UnitConstants::kAtmosphericPsi;
constexpr int kDecimals = 1;

// Matching is by exact equality, so 40 finds a column but 40.5 finds none.
template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<double, N>& values, double v)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == v) return i;
    return std::nullopt;
}
}  // namespace

std::optional<double> netExpansion(double coldF, double hotF)
{
    const auto column = indexOf(kColdInletF, coldF);
    const auto row = indexOf(kHotStorageF, hotF);
    if (!column || !row) return std::nullopt;
    // Example: cold 50 and hot 120 give row 2, column 1, so E = 0.0099.
    return kWaterExpansion[*row][*column];
}

std::optional<TankSize> size(float prechargePsig, float staticPsig, float maximumPsig, double expansionGallons)
{
    const double dV = expansionGallons;
    double tank = 0, acceptance = 0;
    if (staticPsig > prechargePsig) {
        const float margin = maximumPsig - staticPsig;
        const double sized = dV * (double(maximumPsig) + kAtmosphericPsi) / double(margin);
        tank = sized * (double(staticPsig) + kAtmosphericPsi) / (double(prechargePsig) + kAtmosphericPsi);
        acceptance = dV + (tank - sized);
    } else {
        const float margin = maximumPsig - prechargePsig;
        tank = dV * (double(maximumPsig) + kAtmosphericPsi) / double(margin);
        acceptance = dV;
    }
    const TankSize s{truncateDecimals(tank, kDecimals), truncateDecimals(acceptance, kDecimals)};
    if (!std::isfinite(s.tankGallons) || !std::isfinite(s.acceptanceGallons)) return std::nullopt;
    return s;
}

Results calculate(const Inputs& in)
{
    Results r;
    const auto precharge = r.unreadable.need(in.prechargePsig);
    if (!precharge) return r;
    const auto staticP = r.unreadable.need(in.staticPsig);
    if (!staticP) return r;
    const auto maximum = r.unreadable.need(in.maximumPsig);
    if (!maximum) return r;
    if (*precharge >= *maximum) {
        r.message = kPrechargeMessage;
        return r;
    }
    if (*staticP >= *maximum) {
        r.message = kStaticMessage;
        return r;
    }
    const auto cold = r.unreadable.need(in.coldF);
    if (!cold) return r;
    // The cold inlet is checked against the columns before the hot box is read, so a bad cold
    // value shows the message without noting the hot input. netExpansion below can then fail only
    // on the hot temperature.
    if (std::find(kColdInletF.begin(), kColdInletF.end(), *cold) == kColdInletF.end()) {
        r.message = kTemperatureMessage;
        return r;
    }
    const auto hot = r.unreadable.need(in.hotF);
    if (!hot) return r;
    const auto e = netExpansion(*cold, *hot);
    if (!e) {
        r.message = kTemperatureMessage;
        return r;
    }
    const auto storage = r.unreadable.need(in.storageGallons);
    if (!storage) return r;
    const auto piping = r.unreadable.need(in.pipingGallons);
    if (!piping) return r;
    const double expansion = *storage * *e + *piping * *e;
    if (!std::isfinite(expansion)) return r;
    const auto tank = size(*precharge, *staticP, *maximum, expansion);
    if (!tank) return r;
    r.tankGallons = tank->tankGallons;
    r.acceptanceGallons = tank->acceptanceGallons;
    return r;
}

}  // namespace zorva::expansion_tank
