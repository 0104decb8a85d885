#include "storm/roof_conductor_sizing.h"

#include <cmath>

#include "common/numbers.h"
#include "storm/storm_pipe_sizing.h"

namespace zorva::storm::roof_conductor {

namespace {

// Flow of rainfall i on roof area A: single(A / per) x (i / 4), per the area
// that one unit of flow drains at the reference rainfall.
std::optional<double> roofFlow(std::optional<float> areaSqFt, std::optional<double> rainfall, double areaPerUnit)
{
    if (!areaSqFt || !rainfall) return std::nullopt;
    const float perUnit = static_cast<float>(static_cast<double>(*areaSqFt) / areaPerUnit);
    return finiteOrNothing(static_cast<double>(perUnit) * (*rainfall / kReferenceRainfallInPerHour));
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    if (in.addedAreaSqFt.isNotANumber()) {
        r.stop = Stop::AreaNotANumber;
        return r;
    }
    const auto running = in.runningAreaSqFt.value();
    if (!running) {
        r.stop = Stop::RunningAreaUnknown;
        return r;
    }
    const float added = in.addedAreaSqFt.blankAsZero().value_or(0.0f);
    const float totalArea = *running + added;
    if (!std::isfinite(totalArea)) {   // no pipe drains an area beyond single precision
        r.stop = Stop::OverLimit;
        return r;
    }

    const auto rainfall = in.rainfallInPerHour.value();
    if (const auto q = roofFlow(added, rainfall, kSqFtPerCfsAtReferenceRainfall))
        r.sectionFlowCfs = truncateDecimals(*q, 3);
    if (const auto q = roofFlow(totalArea, rainfall, kSqFtPerCfsAtReferenceRainfall))
        r.totalFlowCfs = finiteOrNothing(static_cast<float>(truncateDecimals(*q, 3)));
    if (const auto g = roofFlow(totalArea, rainfall, kRoofSqFtPerGpmAtReferenceRainfall))
        r.totalFlowGpm = truncateDecimals(*g, 2);

    std::optional<double> slope;
    if (const auto percent = in.slopePercent.value()) slope = *percent / kPercentPerFraction;
    const auto sized = sizeStormPipe(StormSizer::RoofConductor, r.totalFlowCfs, in.roughness.value(), slope);
    if (sized.overLimit) {
        r = Results{};
        r.stop = Stop::OverLimit;
        return r;
    }
    if (sized.nominalIn) r.nominalIn = *sized.nominalIn;
    if (sized.loadRatio) r.percentLoaded = percentLoaded(*sized.loadRatio);
    r.addedAreaSqFt = added;
    r.totalAreaSqFt = totalArea;
    if (const auto counter = in.counter.value()) r.nextCounter = *counter + 1;
    return r;
}

}  // namespace zorva::storm::roof_conductor
