/*
 * Gives the fixture panels their unit texts and headings for each unit mode, sums quantity times
 * units into two column totals, adds the building's demand parts, and maps a total SFU onto a
 * demand curve by a step lookup. The lookup's thresholds are built at compile time from
 * kDemandCurves and leave out the last line's bound.
 */
#include "water_demand/fixture_count_tables.h"

#include "common/numbers.h"

namespace zorva::water_demand {

namespace {

// The upper bounds of every line but the last, ascending: the thresholds of
// the step lookup, whose entries are the lines themselves.
constexpr auto kDemandThresholds = [] {
    // The last line (10000) needs no threshold, because estimatedDemand turns away totals above
    // 10000 before it looks anything up.
    std::array<float, kDemandCurves.size() - 1> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = kDemandCurves[i].upToSfu;
    return t;
}();

}  // namespace

std::optional<UnitTexts> modeUnitTexts(const FixtureRow& row, UnitMode mode)
{
    return mode == UnitMode::SupplyDrainage ? row.supplyDrainage : row.coldHot;
}

UnitTexts modeHeadings(UnitMode mode)
{
    return mode == UnitMode::SupplyDrainage ? UnitTexts{"SFU", "DFU"} : UnitTexts{"CW", "HW"};
}

UnitTotals fixtureUnitTotals(std::span<const FixtureCount> rows)
{
    UnitTotals totals{0.0, 0.0};
    for (const FixtureCount& row : rows) {
        totals.unit1 += row.quantity * row.unit1;
        totals.unit2 += row.quantity * row.unit2;
    }
    return totals;
}

float totalBuildingDemandGpm(float estimatedGpm, float hvacGpm, float irrigationGpm, float otherGpm)
{
    // Added one term at a time, so each partial sum is rounded to single precision.
    float sum = estimatedGpm + hvacGpm;
    sum = sum + irrigationGpm;
    sum = sum + otherGpm;
    return sum;
}

DemandEstimate estimatedDemand(DemandCurve curve, float totalSfu)
{
    if (totalSfu > kDemandCurveLimitSfu) return {DemandEstimate::OverLimit};
    if (totalSfu < 0.0f) return {DemandEstimate::NoDemand};
    // Exactly 0 is handled before the lookup, which would otherwise land on the first line and
    // give 27 gpm by flush valves.
    if (totalSfu == 0.0f) return {DemandEstimate::Demand, 0.0};
    const DemandCurveRow& row = stepTableLookup<float, DemandCurveRow>(totalSfu, kDemandThresholds, kDemandCurves);
    // For 10.5 SFU the total passes the 10 line and stops at the 12 line: 28.6 gpm by flush
    // valves, 9.2 by tanks.
    return {DemandEstimate::Demand, curve == DemandCurve::FlushValves ? row.flushValveGpm : row.flushTankGpm};
}

}  // namespace zorva::water_demand
