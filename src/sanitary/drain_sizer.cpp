#include "sanitary/drain_sizer.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::drain_sizer {

Results calculate(const Inputs& in)
{
    Results r;
    // A blank new load is a section that adds nothing; text is refused.
    if (!r.unreadable.blankAsZero(in.newDfu)) return r;

    // A running total that is no number (only a damaged file leaves one) counts
    // for nothing beside new units; with neither there is no total.
    std::optional<double> total = in.runningTotalDfu.value();
    if (const auto added = in.newDfu.value())
        if (const auto sum = finiteOrNothing(total.value_or(0.0) + *added)) total = sum;

    if (const auto section = in.sectionNumber.value())
        if (const auto next = finiteOrNothing(*section + 1)) r.sectionNumber = *next;

    const PlumbingCodeBlock block = plumbingCodeBlock(in.plumbingCode);
    const DrainTableChoice choice = chooseDrainTable(block, in.slope, in.uniformLatch);
    r.messages.assign(choice.messages.begin(), choice.messages.end());
    r.setsUniformLatch = choice.setsUniformLatch;
    r.slopeText = slopeText(in.slope);

    if (!total) {
        r.percentLoaded = Shown<float>::empty();
        return r;
    }
    const DrainSizing sizing = sizeDrain(drainColumn(block, choice.table), *total);
    if (sizing.overLimit) r.messages.push_back(kDrainLimitMessage);
    r.totalDfu = *total;
    r.runningTotalDfu = *total;
    r.sizeIn = sizing.sizeIn;
    if (const float percent = drainPercentLoaded(drainLoadRatio(*total, sizing.capacityDfu)); std::isfinite(percent))
        r.percentLoaded = percent;
    return r;
}

}  // namespace zorva::drain_sizer
