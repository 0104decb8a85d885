#include "water_sizing/water_pipe_sizer.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::water_pipe_sizer {

Results calculate(const Inputs& in)
{
    Results r;
    const auto friction = in.frictionPsiPer100Ft.value();
    const auto column = friction ? water_sizing::frictionColumn(*friction) : std::nullopt;
    if (!column) {
        r.stop = Stop::FrictionNotInTable;
        return r;
    }
    if (in.additionalSfu.isNotANumber()) {
        r.stop = Stop::AdditionalUnitsNotANumber;
        return r;
    }

    // Without a running total the additional units, as typed, are the total.
    std::optional<double> total;
    if (const auto running = in.runningTotalSfu.value()) {
        total = *running + in.additionalSfu.value().value_or(0.0);
        r.totalText = formatDouble(*total);
    } else {
        total = in.additionalSfu.value();
        r.totalText = in.additionalSfuText;
    }

    const auto size = total ? water_sizing::sizeForTotal(in.flush, *column, *total) : std::nullopt;
    if (!size) {
        r.stop = Stop::OverLimit;
        return r;
    }
    r.sizeWritten = size->written;
    if (const float percent = water_sizing::percentLoaded(*total, size->capacitySfu); std::isfinite(percent))
        r.percentLoaded = percent;
    if (const auto section = in.sectionNumber.value())
        if (const auto next = finiteOrNothing(*section + 1)) r.sectionNumber = *next;
    return r;
}

Shown<double> addFixture(const FixtureAdder& fixture, const AdderInputs& in)
{
    const auto sfu = water_sizing::fixtureAdderSfu(fixture, in.hotWater);
    if (!sfu) return Shown<double>::keep();
    const auto units = in.additionalSfuText.empty() ? std::optional<double>(0.0) : parseDouble(in.additionalSfuText);
    if (!units) return Shown<double>::keep();
    if (const auto sum = finiteOrNothing(*units + *sfu)) return *sum;
    return Shown<double>::keep();
}

}  // namespace zorva::water_pipe_sizer
