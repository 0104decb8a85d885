// The fixture counts' engineering: the rows and their unit values by mode, the
// fixture unit totals, the total building demand in single precision, and the
// flush valve and flush tank demand curves at and around their thresholds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "water_demand/fixture_count_tables.h"
#include "water_demand/frmFixture_controls.h"

namespace zorva::water_demand {
namespace {

std::vector<FixtureRow> allRows()
{
    std::vector<FixtureRow> rows(kLeftPanel.begin(), kLeftPanel.end());
    rows.insert(rows.end(), kRightPanel.begin(), kRightPanel.end());
    return rows;
}

// The window's controls of the rows, in the order of allRows().
std::vector<FixtureRowControls> allRowControls()
{
    std::vector<FixtureRowControls> rows(kLeftPanelControls.begin(), kLeftPanelControls.end());
    rows.insert(rows.end(), kRightPanelControls.begin(), kRightPanelControls.end());
    return rows;
}

// ---------------------------------------------------------------- rows

TEST(FixtureRows, EveryBoxBelongsToOneRowOnly)
{
    // 46 rows of three boxes: 138 boxes, none shared, so no quantity can be
    // counted twice or multiplied by another row's units.
    std::set<std::string_view> boxes;
    for (const FixtureRowControls& r : allRowControls()) {
        boxes.insert(r.quantityBox);
        boxes.insert(r.unitBox1);
        boxes.insert(r.unitBox2);
    }
    EXPECT_EQ(boxes.size(), 138u);
}

TEST(FixtureRows, NamedAndUserRowsOfEachPanel)
{
    auto count = [](const auto& panel, bool user) {
        int n = 0;
        for (const FixtureRow& r : panel) n += (r.isUserRow() == user);
        return n;
    };
    EXPECT_EQ(count(kLeftPanel, false), 19);
    EXPECT_EQ(count(kLeftPanel, true), 4);
    EXPECT_EQ(count(kRightPanel, false), 18);
    EXPECT_EQ(count(kRightPanel, true), 5);
    // The window gives a named row a caption label and a user row a name box.
    const std::vector<FixtureRow> rows = allRows();
    const std::vector<FixtureRowControls> controls = allRowControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(controls[i].nameBox.empty(), !rows[i].isUserRow()) << i;
        EXPECT_EQ(controls[i].captionLabel.empty(), rows[i].isUserRow()) << i;
    }
    // Both modes cover the 37 named rows and the first user row of each panel.
    int withModes = 0;
    for (const FixtureRow& r : allRows())
        withModes += (r.supplyDrainage.has_value() && r.coldHot.has_value());
    EXPECT_EQ(withModes, 39);
}

TEST(FixtureRows, SupplyDrainageSetDiffersFromOpeningTextsInFourBoxes)
{
    // The four differences the unit table lists: Water Closet - Public FV DFU
    // 6 (opens 4), Private FV DFU 4 (opens 3), Urinal DFU 2 (opens 4) and the
    // Sterilizers' SFU 6 (opens " 6").
    std::set<std::string_view> differing;
    const std::vector<FixtureRow> rows = allRows();
    const std::vector<FixtureRowControls> controls = allRowControls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FixtureRow& r = rows[i];
        if (!r.supplyDrainage) continue;
        if (r.supplyDrainage->unit1 != r.initial.unit1) differing.insert(controls[i].unitBox1);
        if (r.supplyDrainage->unit2 != r.initial.unit2) differing.insert(controls[i].unitBox2);
    }
    EXPECT_EQ(differing, (std::set<std::string_view>{"Text3(6)", "TEXT2(5)", "Text3(5)", "TEXT2(48)"}));
}

TEST(FixtureRows, ModeTextsOfSampleRows)
{
    struct Case {
        const FixtureRow& row;
        UnitMode mode;
        std::string_view unit1, unit2;
    } cases[] = {
        // From the unit value table.
        {kLeftPanel[0], UnitMode::ColdHot, "5", "0"},              // Water Closet - Tank
        {kRightPanel[2], UnitMode::ColdHot, "0.5", "0"},           // Drinking Fountain
        {kLeftPanel[14], UnitMode::ColdHot, "0", "2"},             // Res. Dishwasher
        {kLeftPanel[1], UnitMode::SupplyDrainage, "10", "6"},      // Water Closet - Public FV
        {kLeftPanel[18], UnitMode::ColdHot, "6", "3"},             // Bathroom Groups
        {kRightPanel[12], UnitMode::ColdHot, "1.5", "1.5"},        // Glassware Washer
        {kRightPanel[18], UnitMode::SupplyDrainage, "0", "0"},     // right user row 1
    };
    for (const Case& c : cases) {
        const auto texts = modeUnitTexts(c.row, c.mode);
        ASSERT_TRUE(texts.has_value()) << c.row.caption;
        EXPECT_EQ(texts->unit1, c.unit1) << c.row.caption;
        EXPECT_EQ(texts->unit2, c.unit2) << c.row.caption;
    }
    EXPECT_FALSE(modeUnitTexts(kLeftPanel[20], UnitMode::SupplyDrainage).has_value());   // left user row 2
    EXPECT_FALSE(modeUnitTexts(kRightPanel[22], UnitMode::ColdHot).has_value());         // right user row 5
}

// ---------------------------------------------------------------- totals

TEST(FixtureTotals, ColumnTotals)
{
    struct Case {
        std::vector<FixtureCount> rows;
        double unit1, unit2;
        const char* why;
    } cases[] = {
        {{}, 0, 0, "no rows"},
        {{{3, 5, 4}, {2, 1.5, 1}}, 18, 14, "3 x (5, 4) + 2 x (1.5, 1)"},
        {{{3, 5, 4}, {-1, 5, 4}}, 10, 8, "a negative quantity lowers both totals"},
        {{{0.5, 10, 6}}, 5, 3, "half a fixture counts half"},
        {{{4, 2, 3}, {1, 0, 0}}, 8, 12, "user row with units 2 and 3"},
    };
    for (const Case& c : cases) {
        const UnitTotals t = fixtureUnitTotals(c.rows);
        EXPECT_EQ(t.unit1, c.unit1) << c.why;
        EXPECT_EQ(t.unit2, c.unit2) << c.why;
    }
}

TEST(FixtureTotals, BuildingDemandInSinglePrecision)
{
    struct Case {
        float est, hvac, irrigation, other;
        const char* written;
        const char* why;
    } cases[] = {
        {27, 10.1f, 0, 0, "37.1", "worked example: 27 + 10.1"},
        {0, 0, 0, 0, "0", "opening window"},
        {178, 12.5f, 30, 4.25f, "224.75", "exact binary fractions"},
        {27, -30, 0, 0, "-3", "a negative demand is used as it is"},
        // Single precision holds 1048576 to the nearest 0.125: adding 0.05
        // leaves 1048576 (in double it would be 1048576.05).
        {1048576.0f, 0.05f, 0, 0, "1048576", "single precision rounding"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatFloat(totalBuildingDemandGpm(c.est, c.hvac, c.irrigation, c.other)), c.written) << c.why;
}

// ---------------------------------------------------------------- demand curves

TEST(DemandCurves, TableInvariants)
{
    for (std::size_t i = 1; i < kDemandCurves.size(); ++i)
        EXPECT_LT(kDemandCurves[i - 1].upToSfu, kDemandCurves[i].upToSfu) << i;
    EXPECT_EQ(kDemandCurves.back().upToSfu, kDemandCurveLimitSfu);
    // Flush valves: 27 gpm for every total up to 10 SFU.
    for (const DemandCurveRow& r : kDemandCurves)
        if (r.upToSfu <= 10) {
            EXPECT_EQ(r.flushValveGpm, 27) << r.upToSfu;
        }
    // The sixteen lines from 750 SFU up are the same on both curves.
    int shared = 0;
    for (const DemandCurveRow& r : kDemandCurves)
        if (r.upToSfu > 750) {
            EXPECT_EQ(r.flushValveGpm, r.flushTankGpm) << r.upToSfu;
            ++shared;
        }
    EXPECT_EQ(shared, 16);
}

TEST(DemandCurves, LookupAtAndAroundThresholds)
{
    struct Case {
        float sfu;
        double flushValve, flushTank;
        const char* why;
    } cases[] = {
        {0, 0, 0, "exactly 0"},
        {0.5f, 27, 1, "above 0 up to the first line"},
        {1, 27, 1, "equal to a bound takes that line"},
        {1.01f, 27, 2, "just above 1"},
        {8, 27, 6.5, "tank line up to 8"},
        {10, 27, 8, "10 takes the line up to 10"},
        {10.5f, 28.6, 9.2, "just above 10"},
        {12, 28.6, 9.2, "up to 12"},
        {12.01f, 30.2, 10.4, "just above 12"},
        {300, 110, 85, "up to 300"},
        {300.5f, 126, 105, "just above 300"},
        {500, 142, 125, "up to 500"},
        {600, 178, 170, "no line between 500 and 750"},
        {750, 178, 170, "up to 750"},
        {751, 208, 208, "shared tail"},
        {9000, 745, 745, "up to 9000"},
        {9000.5f, 769, 769, "last line"},
        {10000, 769, 769, "the limit itself"},
    };
    for (const Case& c : cases) {
        const DemandEstimate fv = estimatedDemand(DemandCurve::FlushValves, c.sfu);
        const DemandEstimate tank = estimatedDemand(DemandCurve::FlushTanks, c.sfu);
        ASSERT_EQ(fv.kind, DemandEstimate::Demand) << c.why;
        ASSERT_EQ(tank.kind, DemandEstimate::Demand) << c.why;
        EXPECT_EQ(fv.gpm, c.flushValve) << c.why;
        EXPECT_EQ(tank.gpm, c.flushTank) << c.why;
    }
}

TEST(DemandCurves, OutsideTheCurves)
{
    for (DemandCurve curve : {DemandCurve::FlushValves, DemandCurve::FlushTanks}) {
        EXPECT_EQ(estimatedDemand(curve, 10000.5f).kind, DemandEstimate::OverLimit);
        EXPECT_EQ(estimatedDemand(curve, 1e30f).kind, DemandEstimate::OverLimit);
        EXPECT_EQ(estimatedDemand(curve, -3).kind, DemandEstimate::NoDemand);
        EXPECT_EQ(estimatedDemand(curve, -0.001f).kind, DemandEstimate::NoDemand);
    }
}

TEST(DemandCurves, DemandsWrittenInShortestForm)
{
    EXPECT_EQ(formatDouble(estimatedDemand(DemandCurve::FlushValves, 11).gpm), "28.6");
    EXPECT_EQ(formatDouble(estimatedDemand(DemandCurve::FlushValves, 9500).gpm), "769");
    EXPECT_EQ(formatDouble(estimatedDemand(DemandCurve::FlushTanks, 0).gpm), "0");
}

}  // namespace
}  // namespace zorva::water_demand
