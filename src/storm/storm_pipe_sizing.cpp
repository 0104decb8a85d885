#include "storm/storm_pipe_sizing.h"

#include <cmath>
#include <span>

#include "common/numbers.h"

namespace zorva::storm {

namespace {

constexpr std::array<double, kStormPipeSizeTable.size()> limitsIn()
{
    std::array<double, kStormPipeSizeTable.size()> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = kStormPipeSizeTable[i].limitIn;
    return limits;
}
constexpr auto kLimitsIn = limitsIn();

constexpr std::array<float, kStormPipeSizeTable.size()> limitsInSingle()
{
    std::array<float, kStormPipeSizeTable.size()> limits{};
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = static_cast<float>(kStormPipeSizeTable[i].limitIn);
    return limits;
}
constexpr auto kLimitsInSingle = limitsInSingle();

}  // namespace

std::optional<double> manningFullFlowDiameter(StormSizer sizer, float flowCfs, double roughness, double slope)
{
    if (!(slope > 0)) return std::nullopt;   // S^0.5 of zero divides by zero; below zero has no root
    const double root = std::pow(slope, kSlopeExponent);
    double product = kManningFullFlowConstant * static_cast<double>(flowCfs);
    if (sizer == StormSizer::RoofConductor) product = static_cast<float>(product);
    const double base = product * roughness / root;
    if (!std::isfinite(base) || base < 0) return std::nullopt;
    const double raised = std::pow(base, kDiameterExponent);
    if (!std::isfinite(raised)) return std::nullopt;
    if (sizer == StormSizer::RoofConductor) return finiteOrNothing(truncateDecimals(raised, 1));
    return finiteOrNothing(static_cast<float>(truncateDecimals(raised, 2)));
}

std::optional<std::size_t> stormPipeBandIndex(StormSizer sizer, double diameterIn)
{
    const std::size_t i = sizer == StormSizer::RoofConductor
                              ? stepTableIndex(diameterIn, std::span<const double>(kLimitsIn))
                              : stepTableIndex(static_cast<float>(diameterIn), std::span<const float>(kLimitsInSingle));
    if (i >= kStormPipeSizeTable.size()) return std::nullopt;
    return i;
}

std::optional<StormPipeBand> stormPipeBand(StormSizer sizer, double diameterIn)
{
    const auto i = stormPipeBandIndex(sizer, diameterIn);
    if (!i) return std::nullopt;
    return kStormPipeSizeTable[*i];
}

std::optional<double> fullFlowCapacity(double capacityDiameterIn, double roughness, double slope)
{
    if (slope < 0 || roughness == 0) return std::nullopt;
    return finiteOrNothing(std::pow(capacityDiameterIn, kCapacityDiameterExponent) * std::pow(slope, kSlopeExponent) /
                           (kManningFullFlowConstant * roughness));
}

double percentLoaded(double loadRatio) { return truncateScaled(loadRatio, 2, 2); }
double percentLoadedThreeDecimals(double loadRatio) { return truncateScaled(loadRatio, 3, 2); }

StormPipeSizing sizeStormPipe(StormSizer sizer, std::optional<float> flowCfs, std::optional<double> roughness,
                              std::optional<double> slope)
{
    StormPipeSizing sized;
    if (!flowCfs || !roughness || !slope || !std::isfinite(*flowCfs) || !(*roughness > 0) || !(*slope > 0))
        return sized;
    // A negative flow has no diameter: the step is skipped and D stays 0, the
    // smallest band.
    const double diameter = manningFullFlowDiameter(sizer, *flowCfs, *roughness, *slope).value_or(0.0);
    const auto band = stormPipeBandIndex(sizer, diameter);
    if (!band) {
        sized.overLimit = true;
        return sized;
    }
    // The band's size must carry the flow: cutting D to its decimals before the
    // band test can leave a size loaded beyond its capacity. While Q / Qc > 1
    // the next size is taken, and the load is that of the size finally chosen.
    for (std::size_t i = *band; i < kStormPipeSizeTable.size(); ++i) {
        const auto capacity = fullFlowCapacity(kStormPipeSizeTable[i].capacityDiameterIn, *roughness, *slope);
        if (!capacity || *capacity == 0) return sized;
        const double ratio = static_cast<double>(*flowCfs) / *capacity;
        if (!std::isfinite(ratio)) return sized;
        if (ratio > 1.0) continue;
        sized.nominalIn = kStormPipeSizeTable[i].nominalIn;
        sized.loadRatio = ratio;
        return sized;
    }
    sized.overLimit = true;   // not even the 21 in. size carries it
    return sized;
}

}  // namespace zorva::storm
