/*
 * Computes the Hunter's curve flow for a building class. hunterCell picks the class's column from
 * a row, and hunterStepCount counts the cells that are not kNoStep. hunterFlowGpm scans every row
 * and keeps the flow of the last threshold exceeded. calculate reads the window's entry and flags
 * counts beyond the tables.
 */
#include "heating_loads/hunter_curve.h"

namespace zorva {

double hunterCell(const HunterCurveRow& row, HunterBuildingClass c)
{
    switch (c) {
    case HunterBuildingClass::HospitalsAndLodging:
        return row.hospitalsGpm;
    case HunterBuildingClass::OfficesAndSchools:
        return row.officesGpm;
    case HunterBuildingClass::Restaurants:
        return row.restaurantsGpm;
    }
    return kNoStep;
}

std::size_t hunterStepCount(HunterBuildingClass c)
{
    std::size_t n = 0;
    for (const HunterCurveRow& row : HunterCurveTable::kRows)
        if (hunterCell(row, c) != kNoStep) ++n;
    return n;
}

double hunterFlowGpm(float fixtureUnits, HunterBuildingClass c)
{
    if (fixtureUnits == 0.0f) return 0.0;
    // StepTableLookup over the class's own steps: thresholds ascend, so the
    // last threshold exceeded wins.
    double flow = hunterCell(kHunterFirstValues, c);
    for (const HunterCurveRow& row : HunterCurveTable::kRows) {
        const double cell = hunterCell(row, c);
        // The test is strict, so a hospital count of exactly 15 keeps 12 gpm from the row above
        // 10, while 15.5 takes 15 gpm.
        if (cell != kNoStep && static_cast<double>(fixtureUnits) > row.aboveFixtureUnits) flow = cell;
    }
    return flow;
}

namespace hunter_curve {

Results calculate(const Inputs& in)
{
    Results r;
    const auto units = r.unreadable.need(in.fixtureUnits);
    if (!units) return r;
    r.beyondTables = *units > kHunterLimitFixtureUnits;
    r.flowGpm = hunterFlowGpm(*units, in.buildingClass);
    return r;
}

}  // namespace hunter_curve

}  // namespace zorva
