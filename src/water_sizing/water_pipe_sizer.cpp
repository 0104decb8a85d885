/*
 * Runs the water pipe sizer's Calculate press and its fixture adder buttons. calculate checks, in
 * order, the friction column, the additional units, the total and the table size, and each failure
 * sets a Stop and returns before any result is written. Only after a size is found are the total,
 * size, percent and next section number filled in. addFixture adds one fixture's SFU on the chosen
 * water to the additional units as typed.
 */
#include "water_sizing/water_pipe_sizer.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::water_pipe_sizer {

Results calculate(const Inputs& in)
{
    Results r;
    const auto friction = in.frictionPsiPer100Ft.value();
    // A friction loss that is blank, no number or not a tabled column all end in the same stop.
    const auto column = friction ? water_sizing::frictionColumn(*friction) : std::nullopt;
    if (!column) {
        r.stop = Stop::FrictionNotInTable;
        return r;
    }
    const auto section = in.sectionNumber.value();
    r.unreadable.blankAsZero(in.additionalSfu);
    if (in.additionalSfu.isNotANumber()) {
        r.stop = Stop::AdditionalUnitsNotANumber;
        return r;
    }

    // Without a running total the additional units, as typed, are the total.
    std::optional<double> total;
    if (const auto running = in.runningTotalSfu.value()) {
        // With a running total an unset A adds 0: R 12 and A 10 give 22, written through
        // formatDouble.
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
    // The percent is stored only when finite; otherwise the shown percent stays as it was.
    if (const float percent = water_sizing::percentLoaded(*total, size->capacitySfu); std::isfinite(percent))
        r.percentLoaded = percent;
    // A section box holding no number leaves the section unset, so its label stays; a number steps
    // on by one.
    if (section)
        if (const auto next = finiteOrNothing(*section + 1)) r.sectionNumber = *next;
    return r;
}

AdderResults addFixture(const FixtureAdder& fixture, const AdderInputs& in)
{
    AdderResults r;
    const auto sfu = water_sizing::fixtureAdderSfu(fixture, in.hotWater);
    if (!sfu) return r;
    // Only an empty box counts as 0; any other text, one blank included, must parse as a number.
    const auto units = in.additionalSfuText.empty() ? std::optional<double>(0.0) : parseDouble(in.additionalSfuText);
    if (!units) {
        r.unreadable.note(in.additionalSfuText);
        return r;
    }
    if (const auto sum = finiteOrNothing(*units + *sfu)) r.additionalSfu = *sum;
    return r;
}

}  // namespace zorva::water_pipe_sizer
