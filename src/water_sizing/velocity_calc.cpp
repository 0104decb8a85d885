#include "water_sizing/velocity_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace zorva::velocity {

namespace {
std::optional<std::size_t> rungOf(std::string_view size)
{
    const auto it = std::find(kSizeLadder.begin(), kSizeLadder.end(), size);
    if (it == kSizeLadder.end()) return std::nullopt;
    return static_cast<std::size_t>(it - kSizeLadder.begin());
}
}  // namespace

SizeStep sizeUp(std::string_view size)
{
    if (size == kSizeLadder.back()) return {std::string(size), true};
    const auto rung = rungOf(size);
    if (!rung) return {std::string(size), false};
    return {std::string(kSizeLadder[*rung + 1]), false};
}

SizeStep sizeDown(std::string_view size)
{
    if (size == kSizeLadder.front()) return {std::string(size), true};
    const auto rung = rungOf(size);
    if (!rung) return {std::string(size), false};
    return {std::string(kSizeLadder[*rung - 1]), false};
}

std::optional<double> velocityFps(double flowGpm, double insideDiameterIn)
{
    const double cfs = flowGpm / kGpmPerCfs;
    const double areaSqFt = insideDiameterIn * insideDiameterIn * kPi / kSquareInchesTimesFour;
    if (areaSqFt == 0.0) return std::nullopt;
    const double v = cfs / areaSqFt;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

double frictionPsiPer100Ft(double psiPerFoot) { return truncateScaled(psiPerFoot, 3, 2); }

}  // namespace zorva::velocity
