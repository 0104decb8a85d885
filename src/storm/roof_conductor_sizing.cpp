#include "storm/roof_conductor_sizing.h"

#include <cmath>

#include "common/numbers.h"
#include "storm/storm_pipe_sizing.h"

namespace zorva::storm::roof_conductor {

namespace {

// Flow of rainfall i on roof area A: single(A / per) x (i / 4), per the area
// that one unit of flow drains at the reference rainfall.
std::optional<double> roofFlow(float areaSqFt, double rainfall, double areaPerUnit)
{
    const float perUnit = static_cast<float>(static_cast<double>(areaSqFt) / areaPerUnit);
    return finiteOrNothing(static_cast<double>(perUnit) * (rainfall / kReferenceRainfallInPerHour));
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    // A press that stops changes nothing: it keeps only why, and which box.
    const auto stop = [&r](Stop why) { return stoppedPress<Results>(why, r.unreadable); };
    const auto rainfall = r.unreadable.need(in.rainfallInPerHour);
    const auto addedArea = r.unreadable.blankAsZero(in.addedAreaSqFt);
    const auto slopePercent = r.unreadable.need(in.slopePercent);
    const auto running = in.runningAreaSqFt.value();
    if (!r.unreadable && !running) return stop(Stop::RunningAreaUnknown);
    const auto roughness = r.unreadable.need(in.roughness);
    if (r.unreadable) return stop(Stop::Unreadable);

    const float added = *addedArea;
    const float totalArea = *running + added;
    if (!std::isfinite(totalArea)) return stop(Stop::OverLimit);   // no pipe drains an area beyond single precision

    if (const auto q = roofFlow(added, *rainfall, kSqFtPerCfsAtReferenceRainfall))
        r.sectionFlowCfs = truncateDecimals(*q, 3);
    if (const auto q = roofFlow(totalArea, *rainfall, kSqFtPerCfsAtReferenceRainfall))
        r.totalFlowCfs = finiteOrNothing(static_cast<float>(truncateDecimals(*q, 3)));
    if (const auto g = roofFlow(totalArea, *rainfall, kRoofSqFtPerGpmAtReferenceRainfall))
        r.totalFlowGpm = truncateDecimals(*g, 2);

    const double slope = *slopePercent / UnitConstants::kPercent;
    const auto sized = sizeStormPipe(StormSizer::RoofConductor, r.totalFlowCfs, roughness, slope);
    if (sized.overLimit) return stop(Stop::OverLimit);
    if (sized.nominalIn) r.nominalIn = *sized.nominalIn;
    if (sized.loadRatio) r.percentLoaded = percentLoaded(*sized.loadRatio);
    r.addedAreaSqFt = added;
    r.totalAreaSqFt = totalArea;
    if (const auto counter = in.counter.value()) r.nextCounter = *counter + 1;
    return r;
}

}  // namespace zorva::storm::roof_conductor
