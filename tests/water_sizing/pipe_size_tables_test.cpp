/*
 * Checks the supply fixture unit sizing table against a hand-typed copy of the printed table. For
 * each flush type and each of the four friction rates, it checks every row boundary, the first row
 * and the 15000 unit limit. It then checks the friction-rate-to-column lookup, the percent-loaded
 * rounding, and the hot and cold fixture adder values. The helper sized() chains frictionColumn
 * and sizeForTotal the way a caller must: the psi first becomes a column index, and only that
 * index goes to the size lookup. Failures of either step become text, so one string comparison
 * covers a size, a missing column and a total past the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "water_sizing/pipe_size_tables.h"

using namespace zorva;
using namespace zorva::water_sizing;

namespace {

// The printed size table, one column at a time: the size of each row and its
// cell, typed here from the engineering table itself so that a mistyped cell in
// the program's table shows up as a wrong size at that boundary.
struct Column {
    FlushType flush;
    // Friction rate in whole psi; frictionColumn turns it into the column index, and only 2 to 5
    // have one.
    int psi;
    std::vector<std::pair<const char*, double>> rows;  // size as written, largest total carried
};

// Built once, on the first call, as a function-local static, so every test reads the same vector
// without building it again.
const std::vector<Column>& printedColumns()
{
    static const std::vector<Column> columns = {
        {FlushType::FlushValves, 2,
         {{"1.5", 5}, {"2", 40}, {"2.5", 180}, {"3", 500}, {"3.5", 1000}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushValves, 3,
         {{"1.5", 7}, {"2", 70}, {"2.5", 250}, {"3", 630}, {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushValves, 4,
         {{"1.5", 8}, {"2", 105}, {"2.5", 350}, {"3", 700}, {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushValves, 5,
         {{"1.5", 9}, {"2", 140}, {"2.5", 500}, {"3", 700}, {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushTanksOrHotWater, 2,
         {{"0.5", 1}, {"0.75", 3.5}, {"1", 7.5}, {"1.25", 22}, {"1.5", 35}, {"2", 100}, {"2.5", 250}, {"3", 400},
          {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushTanksOrHotWater, 3,
         {{"0.5", 1.75}, {"0.75", 5}, {"1", 12}, {"1.25", 27}, {"1.5", 37}, {"2", 165}, {"2.5", 430}, {"3", 600},
          {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushTanksOrHotWater, 4,
         {{"0.5", 2}, {"0.75", 6}, {"1", 14}, {"1.25", 30}, {"1.5", 60}, {"2", 108}, {"2.5", 540}, {"3", 800},
          {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
        {FlushType::FlushTanksOrHotWater, 5,
         {{"0.5", 2.25}, {"0.75", 7}, {"1", 16}, {"1.25", 35}, {"1.5", 70}, {"2", 260}, {"2.5", 500}, {"3", 1100},
          {"3.5", 1250}, {"4", 1540}, {"6", 5000}, {"8", 15000}}},
    };
    return columns;
}

// Returns the written size for a total. It returns "no column" when the psi has no friction
// column, and "over limit" when sizeForTotal finds no row. For example, flush valves at 3 psi with
// a total of 70 give "2", and 70.01 gives "2.5".
std::string sized(FlushType flush, int psi, double total)
{
    const auto column = frictionColumn(psi);
    if (!column) return "no column";
    const auto size = sizeForTotal(flush, *column, total);
    return size ? std::string(size->written) : std::string("over limit");
}

TEST(SupplyFixtureUnitTable, EveryBoundaryOfBothFlushTypesAtEveryFrictionRate)
{
    // Walks every printed cell of both tables; for the last row of a column (8 in, 15000) the next
    // expected answer is the limit.
    for (const Column& c : printedColumns()) {
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const auto [size, cell] = c.rows[i];
            const std::string where = (c.flush == FlushType::FlushValves ? "flush valves " : "flush tanks ") +
                                      std::to_string(c.psi) + " psi, cell " + formatDouble(cell);
            // A total equal to a cell takes that cell's own row, at 100 percent.
            EXPECT_EQ(sized(c.flush, c.psi, cell), size) << where;
            // Dereferenced without a check because the printed columns use only 2 to 5 psi, all of
            // which the lookup test shows have a column.
            const auto column = *frictionColumn(c.psi);
            // The row found also reports its own capacity, which must equal the printed cell
            // exactly, so percent loaded is worked against the printed figure.
            EXPECT_EQ(sizeForTotal(c.flush, column, cell)->capacitySfu, cell) << where;
            // Equal total and capacity must give exactly 100 in single precision, with no loss
            // from the cut to two decimals.
            EXPECT_EQ(percentLoaded(cell, cell), 100.0f) << where;
            // Just above it: the next row, or the limit after the 8 in row.
            const std::string above = i + 1 < c.rows.size() ? c.rows[i + 1].first : "over limit";
            // A step of 0.01 moves one row down, never two: the smallest gap between neighbouring
            // cells here is 2.5, from 1 to 3.5 in the 2 psi flush tank column.
            EXPECT_EQ(sized(c.flush, c.psi, cell + 0.01), above) << where << " + 0.01";
        }
    }
}

TEST(SupplyFixtureUnitTable, FirstRowServesZeroAndNegativeTotals)
{
    // A total at or below zero is under every cell, so it takes the first row: 1.5 in for flush
    // valves, 0.5 in for flush tanks; -4 is sized, not rejected.
    for (int psi : {2, 3, 4, 5}) {
        EXPECT_EQ(sized(FlushType::FlushValves, psi, 0), "1.5") << psi;
        EXPECT_EQ(sized(FlushType::FlushValves, psi, -4), "1.5") << psi;
        EXPECT_EQ(sized(FlushType::FlushTanksOrHotWater, psi, 0), "0.5") << psi;
        EXPECT_EQ(sized(FlushType::FlushTanksOrHotWater, psi, -4), "0.5") << psi;
    }
}

TEST(SupplyFixtureUnitTable, LimitIsFifteenThousandUnits)
{
    for (FlushType flush : {FlushType::FlushValves, FlushType::FlushTanksOrHotWater})
        for (int psi : {2, 3, 4, 5}) {
            // 15000 is the last cell of every column, so it still fits 8 in, while anything above
            // it, even 1e300, has no row.
            EXPECT_EQ(sized(flush, psi, 15000), "8");
            EXPECT_EQ(sized(flush, psi, 15000.01), "over limit");
            EXPECT_EQ(sized(flush, psi, 1e300), "over limit");
        }
    // A NaN total compares false against every cell, and sizeForTotal must then give no row rather
    // than the first or the last; column 0 is the 2 psi column.
    EXPECT_FALSE(sizeForTotal(FlushType::FlushValves, 0, std::nan("")));
}

TEST(SupplyFixtureUnitTable, KeptCellsThatFallAcrossTheRow)
{
    // 2 in flush tanks carries 165 at 3 psi but only 108 at 4 psi; 2-1/2 in
    // carries 540 at 4 psi but only 500 at 5 psi. The table keeps them.
    EXPECT_EQ(sized(FlushType::FlushTanksOrHotWater, 3, 150), "2");
    // At 4 psi, 150 is above the 108 cell of 2 in, so it needs 2-1/2 in (cell 540), although 2 in
    // carries it at 3 psi.
    EXPECT_EQ(sized(FlushType::FlushTanksOrHotWater, 4, 150), "2.5");
    EXPECT_EQ(sized(FlushType::FlushTanksOrHotWater, 4, 520), "2.5");
    // At 5 psi the 2-1/2 in cell is 500, so 520 needs 3 in (cell 1100).
    EXPECT_EQ(sized(FlushType::FlushTanksOrHotWater, 5, 520), "3");
}

TEST(SupplyFixtureUnitTable, ColumnsAscendDownEachColumn)
{
    // Checks the tables the program holds, not the typed copy: each column must rise strictly row
    // by row, so a total falls between only one pair of neighbouring cells, and each column ends
    // at kMaxSupplyFixtureUnits in the 8 in row.
    for (FlushType flush : {FlushType::FlushValves, FlushType::FlushTanksOrHotWater}) {
        const auto rows = supplyFixtureUnitTable(flush);
        EXPECT_EQ(rows.back().written, "8");
        // Four friction columns, for 2, 3, 4 and 5 psi in that order.
        for (std::size_t col = 0; col < 4; ++col) {
            EXPECT_EQ(rows.back().maxSfuByFriction[col], kMaxSupplyFixtureUnits);
            for (std::size_t i = 1; i < rows.size(); ++i)
                EXPECT_LT(rows[i - 1].maxSfuByFriction[col], rows[i].maxSfuByFriction[col]);
        }
    }
    // Flush valves start at 1.5 in, giving 8 rows; flush tanks add 0.5 to 1-1/4 in, giving 12.
    EXPECT_EQ(supplyFixtureUnitTable(FlushType::FlushValves).size(), 8u);
    EXPECT_EQ(supplyFixtureUnitTable(FlushType::FlushTanksOrHotWater).size(), 12u);
}

TEST(SupplyFixtureUnitTable, OnlyTheFourFrictionRatesHaveAColumn)
{
    // frictionColumn takes a double and matches only exact rates: 2.5 and 3.0000001 get no column
    // rather than being rounded to a neighbour.
    EXPECT_EQ(frictionColumn(2), 0u);
    EXPECT_EQ(frictionColumn(3), 1u);
    EXPECT_EQ(frictionColumn(4), 2u);
    EXPECT_EQ(frictionColumn(5), 3u);
    for (double other : {0.0, 1.0, 2.5, 3.0000001, 6.0, -4.0}) EXPECT_FALSE(frictionColumn(other)) << other;
}

// percentLoaded gives total / capacity * 100, held in single precision, then cut (not rounded) to
// two decimals toward minus infinity; 10/105 = 9.5238 gives 9.52, and -44.444 gives -44.45.
TEST(PercentLoaded, RoundedToSingleThenCutToTwoDecimals)
{
    struct Case {
        double total, capacity;
        float percent;
        const char* why;
    };
    const Case cases[] = {
        {10, 105, 9.52f, "10/105 = 9.5238..., worked example"},
        {105.01, 350, 30.0f, "105.01/350 = 30.0028..."},
        {100, 108, 92.59f, "100/108 = 92.5925..."},
        {120, 540, 22.22f, "120/540 = 22.222..."},
        {6000, 15000, 40.0f, "exact 40"},
        {15, 140, 10.71f, "15/140 = 10.714..."},
        {-4, 9, -44.45f, "-44.444... cut toward minus infinity"},
        {0, 9, 0.0f, "no load"},
        // Single precision traps: 99.99 is held in single precision just below
        // 99.99 (99.98999786), so the cut gives 99.98.
        {99.99, 100, 99.98f, "single 99.99 lies below 99.99"},
        // 1541/5000*100 is 30.819999999999997 in double; its single is
        // 30.81999969, cut to 30.81.
        {1541, 5000, 30.81f, "single 30.82 lies below 30.82"},
        // 23/40*100 is 57.49999999999999 in double, but rounds to exactly 57.5
        // in single: the single precision rule gives 57.5 where a cut in double
        // would give 57.49.
        {23, 40, 57.5f, "rounded to single before the cut"},
    };
    for (const auto& c : cases) EXPECT_EQ(percentLoaded(c.total, c.capacity), c.percent) << c.why;
    // The shown text is the cut value, 9.52, not a longer expansion of the float's binary form.
    EXPECT_EQ(formatFloat(percentLoaded(10, 105)), "9.52");
    EXPECT_EQ(formatFloat(percentLoaded(99.99, 100)), "99.98");
}

// Checks each adder's caption and its unit value for hot and for cold water; an empty optional
// means the fixture has no hot-water figure.
TEST(FixtureAdderTable, ValuesForHotAndColdWater)
{
    struct Case {
        const char* caption;
        std::optional<double> hot, cold;
    };
    const std::optional<double> none;
    // Panel order: left column top to bottom, then the right column.
    const Case cases[] = {
        {"PRIV LAV", 1, 1},           {"PUBLIC LAV", 1.5, 1.5},     {"PRIVATE  WC FV", none, 6},
        {"PUBLIC WC FV", none, 10},   {"PRIV WC TANK", none, 5},    {"PUB WC TANK", none, 5},
        {"URINAL", none, 5},          {"PUBLIC SHW", 2.5, 2},       {"PRIVATE SHW", 2, 1},
        {"PRIVATE BATH", 2.5, 1.5},   {"STEAM STER.", none, 3},     {"COMB FIXT", 1, 6},
        {"DRINKING FOUN.", none, 0.5}, {"MOP BASIN", 2.5, 2},       {"BATH GRP TANK", 1.5, 2.7},
        {"BATH GRP FV", 3, 6},        {"WASH MACHINE", 2, 1.5},     {"SCRUB SINK", 3, 2.5},
        {"CLINICAL SINK", 2.5, 10},   {"COUNT. SINK", 2, 2},        {"WALL HYDR.", none, 5},
        {"WASHER/STER.", 2, 5},
    };
    // The counts must match first, so the index loop below cannot read past either array.
    ASSERT_EQ(std::size(cases), kFixtureAdders.size());
    for (std::size_t i = 0; i < kFixtureAdders.size(); ++i) {
        // Captions are compared as they stand, double space in PRIVATE  WC FV included; this also
        // pins the panel order.
        EXPECT_EQ(kFixtureAdders[i].caption, cases[i].caption) << i;
        // The second argument picks the column: true for hot water, false for cold.
        EXPECT_EQ(fixtureAdderSfu(kFixtureAdders[i], true), cases[i].hot) << cases[i].caption;
        EXPECT_EQ(fixtureAdderSfu(kFixtureAdders[i], false), cases[i].cold) << cases[i].caption;
    }
}

}  // namespace
