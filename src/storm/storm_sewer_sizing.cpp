#include "storm/storm_sewer_sizing.h"

#include <cmath>

#include "common/numbers.h"
#include "storm/storm_pipe_sizing.h"

namespace zorva::storm::storm_sewer {

namespace {

// single((CA / 10771) x (i / 4)), the product taken in double, for a runoff-
// weighted area CA in sq ft.
std::optional<float> rainfallFlow(double weightedAreaSqFt, std::optional<float> rainfall)
{
    if (!rainfall) return std::nullopt;
    return finiteOrNothing(static_cast<float>((weightedAreaSqFt / kSqFtPerCfsAtReferenceRainfall) *
                                              (static_cast<double>(*rainfall) / kReferenceRainfallInPerHour)));
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    const auto stop = [&r](Stop why) {
        r = Results{};
        r.stop = why;
        return r;
    };
    if (in.areaSqFt.isNotANumber()) return stop(Stop::AreaNotANumber);
    const auto area = in.areaSqFt.value();
    const auto runoff = in.runoff.value();
    if (area && !runoff) return stop(Stop::RunoffNotANumber);
    const auto runningSum = in.runningWeightedSqFt.value();
    if (!runningSum) return stop(Stop::RunningSumUnknown);

    // A blank area box (as every press leaves it) adds nothing, whatever the coefficient.
    const double sectionWeighted = area ? static_cast<double>(*runoff) * static_cast<double>(*area) : 0.0;
    const float totalWeighted =
        static_cast<float>(*runningSum + static_cast<double>(static_cast<float>(sectionWeighted)));
    if (!std::isfinite(totalWeighted)) return stop(Stop::OverLimit);   // no pipe drains an area beyond single

    const auto rainfall = in.rainfallInPerHour.value();
    r.sectionFlowCfs = rainfallFlow(sectionWeighted, rainfall);
    r.totalFlowCfs = rainfallFlow(static_cast<double>(totalWeighted), rainfall);
    std::optional<double> slope;
    if (const auto percent = in.slopePercent.value())
        slope = static_cast<float>(static_cast<double>(*percent) / kPercentPerFraction);
    std::optional<double> roughness;
    if (const auto n = in.roughness.value()) roughness = *n;

    const auto sized = sizeStormPipe(StormSizer::StormSewer, r.totalFlowCfs, roughness, slope);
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
