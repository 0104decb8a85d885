// Water supply pipe sizing by supply fixture units (SFU): the size table for
// type L copper tube by flush type and maximum friction loss, the percent of a
// size's capacity that a load uses, and the SFU that each fixture adds.
// Plain C++, no widgets.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace zorva::water_sizing {

// ---------------------------------------------------------------- size table

// Largest total load the calculator sizes, in SFU (the 8 in row's capacity).
inline constexpr double kMaxSupplyFixtureUnits = 15000.0;

// The maximum friction loss rates the table has a column for, psi per 100 ft.
inline constexpr std::array<int, 4> kFrictionColumnsPsiPer100Ft{2, 3, 4, 5};

enum class FlushType {
    FlushValves,          // "Flush Valves"
    FlushTanksOrHotWater  // "Flush Tanks or Hot Water"
};

// One row of SupplyFixtureUnitTable: a nominal size of type L copper tube, the
// text it is written as, and the largest total in SFU it carries at 2, 3, 4
// and 5 psi per 100 ft of maximum friction loss.
struct SupplyFixtureUnitRow {
    std::string_view written;                 // nominal size in inches, as shown
    std::array<double, 4> maxSfuByFriction;   // SFU at 2, 3, 4, 5 psi / 100 ft
};

// SupplyFixtureUnitTable for flush valves: a fixture-unit sizing table by
// friction loss rate. A row gives a nominal size of type L copper tube and the
// largest total in SFU it carries at 2, 3, 4 and 5 psi per 100 ft. Rows ascend
// in size; each row serves the totals above the row before it, up to and
// including its own cell.
inline constexpr std::array<SupplyFixtureUnitRow, 8> kFlushValveSizes{{
    //  size    2 psi   3 psi   4 psi   5 psi
    {"1.5", {5, 7, 8, 9}},
    {"2", {40, 70, 105, 140}},
    {"2.5", {180, 250, 350, 500}},
    {"3", {500, 630, 700, 700}},
    {"3.5", {1000, 1250, 1250, 1250}},
    {"4", {1540, 1540, 1540, 1540}},
    {"6", {5000, 5000, 5000, 5000}},
    {"8", {15000, 15000, 15000, 15000}},
}};

// SupplyFixtureUnitTable for flush tanks or hot water: the same kind of table,
// the same columns (SFU by size and psi per 100 ft). Two cells fall as the
// friction rate rises (2 in:
// 165 at 3 psi, 108 at 4 psi; 2-1/2 in: 540 at 4 psi, 500 at 5 psi); they are
// the table's own values and are kept as they are.
inline constexpr std::array<SupplyFixtureUnitRow, 12> kFlushTankSizes{{
    //  size     2 psi  3 psi  4 psi  5 psi
    {"0.5", {1, 1.75, 2, 2.25}},
    {"0.75", {3.5, 5, 6, 7}},
    {"1", {7.5, 12, 14, 16}},
    {"1.25", {22, 27, 30, 35}},
    {"1.5", {35, 37, 60, 70}},
    {"2", {100, 165, 108, 260}},
    {"2.5", {250, 430, 540, 500}},
    {"3", {400, 600, 800, 1100}},
    {"3.5", {1250, 1250, 1250, 1250}},
    {"4", {1540, 1540, 1540, 1540}},
    {"6", {5000, 5000, 5000, 5000}},
    {"8", {15000, 15000, 15000, 15000}},
}};

std::span<const SupplyFixtureUnitRow> supplyFixtureUnitTable(FlushType flush);

// The column of a friction rate: 0 to 3 for exactly 2, 3, 4 or 5 psi per
// 100 ft, nothing for any other value.
std::optional<std::size_t> frictionColumn(double psiPer100Ft);

// The size for a total load: the row whose cell is the first one the total
// does not exceed (a total equal to a cell takes that cell's row; zero and
// negative totals take the first row). Nothing above 15000 SFU or for a value
// that is not a number.
struct PipeSize {
    std::string_view written;   // nominal size in inches, as shown ("2.5")
    double capacitySfu;         // the chosen row's own cell
};
std::optional<PipeSize> sizeForTotal(FlushType flush, std::size_t frictionColumn, double totalSfu);

// Percent loaded: the share of the size's capacity the total uses,
//   percent = total / capacity * 100,
// formed in double precision and rounded to single precision, then cut toward
// minus infinity to two decimals in single precision.
// Example: 10 SFU on 2 in at 4 psi (capacity 105): 9.5238... -> 9.52.
float percentLoaded(double totalSfu, double capacitySfu);

// ---------------------------------------------------------------- fixture adders

// One fixture of the adder panel: the supply fixture units (SFU) one fixture
// adds on hot and on cold water; no value where the fixture has no load on
// that water.
struct FixtureAdder {
    std::string_view caption;  // the fixture as its button names it
    std::optional<double> hotSfu;
    std::optional<double> coldSfu;
};

inline constexpr std::optional<double> kNoLoad{};

// FixtureAdderTable: the supply fixture units of one fixture of each kind, on
// hot and on cold water, one row per fixture button, in panel order (the left
// column top to bottom, then the right column).
inline constexpr std::array<FixtureAdder, 22> kFixtureAdders{{
    // caption              hot SFU  cold SFU
    {"PRIV LAV", 1, 1},
    {"PUBLIC LAV", 1.5, 1.5},
    {"PRIVATE  WC FV", kNoLoad, 6},
    {"PUBLIC WC FV", kNoLoad, 10},
    {"PRIV WC TANK", kNoLoad, 5},
    {"PUB WC TANK", kNoLoad, 5},
    {"URINAL", kNoLoad, 5},
    {"PUBLIC SHW", 2.5, 2},
    {"PRIVATE SHW", 2, 1},
    {"PRIVATE BATH", 2.5, 1.5},
    {"STEAM STER.", kNoLoad, 3},
    {"COMB FIXT", 1, 6},
    {"DRINKING FOUN.", kNoLoad, 0.5},
    {"MOP BASIN", 2.5, 2},
    {"BATH GRP TANK", 1.5, 2.7},
    {"BATH GRP FV", 3, 6},
    {"WASH MACHINE", 2, 1.5},
    {"SCRUB SINK", 3, 2.5},
    {"CLINICAL SINK", 2.5, 10},
    {"COUNT. SINK", 2, 2},
    {"WALL HYDR.", kNoLoad, 5},
    {"WASHER/STER.", 2, 5},
}};

// Rows per column of the adder panel (the first 11 rows are the left column).
inline constexpr std::size_t kFixtureAdderRowsPerColumn = 11;

// The SFU one press of the fixture adds on the chosen water, or nothing.
std::optional<double> fixtureAdderSfu(const FixtureAdder& fixture, bool hotWater);

}  // namespace zorva::water_sizing
