#include "storm/storm_sewer_sizing.h"

#include <cmath>

#include "common/numbers.h"
#include "storm/storm_pipe_sizing.h"

namespace zorva::storm::storm_sewer {

namespace {

// single((CA / 10771) x (i / 4)), the product taken in double, for a runoff-
// weighted area CA in sq ft.
std::optional<float> rainfallFlow(double weightedAreaSqFt, float rainfall)
{
    return finiteOrNothing(static_cast<float>((weightedAreaSqFt / kSqFtPerCfsAtReferenceRainfall) *
                                              (static_cast<double>(rainfall) / kReferenceRainfallInPerHour)));
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    // A press that stops changes nothing: it keeps only why, and which box.
    const auto stop = [&r](Stop why) { return stoppedPress<Results>(why, r.unreadable); };
    const auto rainfall = r.unreadable.need(in.rainfallInPerHour);
    const auto area = r.unreadable.blankAsZero(in.areaSqFt);
    const auto runningSum = in.runningWeightedSqFt.value();
    if (!r.unreadable && !runningSum) return stop(Stop::RunningSumUnknown);
    const auto runoff = r.unreadable.need(in.runoff);
    const auto slopePercent = r.unreadable.need(in.slopePercent);
    const auto roughness = r.unreadable.need(in.roughness);
    if (r.unreadable) return stop(Stop::Unreadable);

    // A blank area box (as every press leaves it) adds nothing.
    const double sectionWeighted =
        in.areaSqFt.isBlank() ? 0.0 : static_cast<double>(*runoff) * static_cast<double>(*area);
    const float totalWeighted =
        static_cast<float>(*runningSum + static_cast<double>(static_cast<float>(sectionWeighted)));
    if (!std::isfinite(totalWeighted)) return stop(Stop::OverLimit);   // no pipe drains an area beyond single

    r.sectionFlowCfs = rainfallFlow(sectionWeighted, *rainfall);
    r.totalFlowCfs = rainfallFlow(static_cast<double>(totalWeighted), *rainfall);
    const double slope = static_cast<float>(static_cast<double>(*slopePercent) / UnitConstants::kPercent);

    const auto sized = sizeStormPipe(StormSizer::StormSewer, r.totalFlowCfs, static_cast<double>(*roughness), slope);
    if (sized.overLimit) return stop(Stop::OverLimit);
    if (sized.nominalIn) r.nominalIn = *sized.nominalIn;
    if (sized.loadRatio) {
        r.percentLoaded = percentLoaded(*sized.loadRatio);
        r.rowPercentLoaded = percentLoadedThreeDecimals(*sized.loadRatio);
    }
    r.weightedAreaSqFt = totalWeighted;
    if (r.totalFlowCfs) {
        r.shownFlowCfs = truncateDecimals(*r.totalFlowCfs, 2);
        // The gpm follows the flow as its box shows it (0.92, not the single
        // 0.9200000166893005), so that 0.92 cfs is 413.08 gpm.
        if (const auto shown = parseDouble(formatFloat(*r.shownFlowCfs)))
            r.totalFlowGpm = *shown * UnitConstants::kGpmPerCfs;
    }
    if (const auto counter = in.counter.value()) r.nextCounter = *counter + 1;
    return r;
}

}  // namespace zorva::storm::storm_sewer
