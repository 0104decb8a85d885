// The modified Hunter's curve: the three step tables and their lookup.
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "heating_loads/hunter_curve.h"

namespace zorva {
namespace {

using C = HunterBuildingClass;

// Three checks on the shared table: the step count of each class, thresholds that rise strictly
// from 10 to 3000, and flows that never fall within a class as the count grows.
TEST(HunterCurve, TablesHaveTheirStepsInAscendingOrder)
{
    EXPECT_EQ(hunterStepCount(C::HospitalsAndLodging), 64u);
    EXPECT_EQ(hunterStepCount(C::OfficesAndSchools), 41u);
    EXPECT_EQ(hunterStepCount(C::Restaurants), 52u);
    const auto& rows = HunterCurveTable::kRows;
    EXPECT_EQ(rows.front().aboveFixtureUnits, 10);
    EXPECT_EQ(rows.back().aboveFixtureUnits, 3000);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].aboveFixtureUnits, rows[i - 1].aboveFixtureUnits) << i;
    // Flows never fall as the count grows, in every class.
    for (C c : {C::HospitalsAndLodging, C::OfficesAndSchools, C::Restaurants}) {
        // The walk starts from the class's first value, the flow for counts up to the first
        // threshold, so the first real row may not fall below it.
        double last = hunterCell(kHunterFirstValues, c);
        for (const auto& row : rows) {
            const double cell = hunterCell(row, c);
            // A cell holding kNoStep has no step for this class at that threshold; last is left
            // unchanged, so the next real cell is compared with the previous real one.
            if (cell == kNoStep) continue;
            EXPECT_GE(cell, last) << row.aboveFixtureUnits;
            last = cell;
        }
    }
}

// Thresholds mean "above": a count equal to one keeps the step below, so 15 gives 12 for hospitals
// and 16 gives 15. Exactly zero gives 0, while negative counts give the first value, and counts
// past 3000 keep the last step.
TEST(HunterCurve, LookupAtAndAroundTheThresholds)
{
    struct Case {
        C c;
        float units;
        const char* gpm;
        const char* why;
    } cases[] = {
        {C::HospitalsAndLodging, 0, "0", "zero gives zero"},
        {C::HospitalsAndLodging, 5, "10", "first value"},
        {C::HospitalsAndLodging, 10, "10", "equal to the first threshold"},
        {C::HospitalsAndLodging, 11, "12", "above 10"},
        {C::HospitalsAndLodging, 15, "12", "equal to 15 takes the step below"},
        {C::HospitalsAndLodging, 16, "15", "above 15"},
        {C::HospitalsAndLodging, 3000, "227", "equal to 3000 takes the step above 2900"},
        {C::HospitalsAndLodging, 3000.5f, "232", "above the last threshold"},
        {C::HospitalsAndLodging, 3500, "232", "beyond the tables goes on with the last step"},
        {C::HospitalsAndLodging, -4, "10", "negative counts take the first value"},
        {C::OfficesAndSchools, 10, "5", "first value"},
        {C::OfficesAndSchools, 176, "24", "no offices step at 187"},
        {C::OfficesAndSchools, 200, "24", "equal to 200"},
        {C::OfficesAndSchools, 238, "28", "above 237"},
        {C::OfficesAndSchools, 251, "28", "above 250, the same flow again"},
        {C::OfficesAndSchools, 300, "29", "equal to 300"},
        {C::OfficesAndSchools, 301, "29.5", "the one fractional flow"},
        {C::OfficesAndSchools, 3500, "110", "last step"},
        {C::OfficesAndSchools, -1, "5", "negative"},
        {C::Restaurants, 0, "0", "zero"},
        {C::Restaurants, 10, "20", "first value"},
        {C::Restaurants, 400, "123", "equal to 400: no restaurant step at 375"},
        {C::Restaurants, 401, "130", "above 400"},
        {C::Restaurants, 2901, "437", "above 2900"},
        {C::Restaurants, 3001, "440", "above 3000"},
        {C::Restaurants, 10.5f, "22", "a fractional count"},
    };
    // formatDouble writes whole flows without decimals, so "15" and "29.5" compare as text.
    for (const auto& c : cases) EXPECT_EQ(formatDouble(hunterFlowGpm(c.units, c.c)), c.gpm) << c.why;
}

// Runs the full calculation from the count as typed, which adds parsing and the beyond-the-tables
// flag to the lookup.
TEST(HunterCurve, CalculateFromTheCountAsTyped)
{
    struct Case {
        const char* units;
        C c;
        const char* gpm;  // "(kept)": nothing written or sent
        // Set only past 3200, so "3200" gives no warning and "3200.5" does.
        bool beyond;
        const char* why;
    } cases[] = {
        {"16", C::HospitalsAndLodging, "15", false, "worked example: more than 15, not more than 18"},
        {"3200", C::HospitalsAndLodging, "232", false, "at the limit: no warning"},
        {"3200.5", C::Restaurants, "440", true, "beyond the limit: the warning and the last step"},
        {" 0 ", C::OfficesAndSchools, "0", false, "zero, blanks around it"},
        {"", C::HospitalsAndLodging, "(kept)", false, "empty: no count"},
        {"  ", C::HospitalsAndLodging, "(kept)", false, "blanks: no count"},
        {"16 SFU", C::HospitalsAndLodging, "(kept)", false, "text that is no number"},
    };
    for (const auto& c : cases) {
        // Blanks around a number parse, as with " 0 ". Empty, all-blank or non-numeric text leaves
        // the flow kept.
        const auto r = hunter_curve::calculate({SingleEntry::fromText(c.units), c.c});
        // Folding the kept outcome into the "(kept)" string lets one expected column cover both
        // outcomes.
        EXPECT_EQ(r.flowGpm.isKept() ? std::string("(kept)") : formatDouble(*r.flowGpm.value()), c.gpm) << c.why;
        EXPECT_EQ(r.beyondTables, c.beyond) << c.why;
    }
}

}  // namespace
}  // namespace zorva
