// Project fixture counts: the fixture rows of the two panels with the unit
// values each unit mode loads into them, the fixture unit totals, the total
// building water demand, and the peak demand estimated from the total supply
// fixture units by the flush valve and flush tank curves.
// Plain C++, no widgets.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zorva::water_demand {

// ---------------------------------------------------------------- fixture rows

// The two unit texts of one fixture: unit box 1 then unit box 2.
struct UnitTexts {
    std::string_view unit1;
    std::string_view unit2;
};

// One row of a fixture panel: its caption (empty on a user row, whose name the
// engineer types), the unit texts the window opens with, and the texts each
// unit mode writes. User rows past the first have no mode values: their unit
// boxes keep what they hold in both modes.
struct FixtureRow {
    std::string_view caption;                  // "" on a user row
    UnitTexts initial;
    std::optional<UnitTexts> supplyDrainage;   // "SFU's/DFU'S": SFU, DFU
    std::optional<UnitTexts> coldHot;          // "HW/CW SFU'S": CW, HW
    bool isUserRow() const { return caption.empty(); }
};

inline constexpr std::size_t kRowsPerPanel = 23;

// FixtureUnitValues: the fixture units one fixture of each kind counts for,
// one row per fixture of a panel, as unit texts: those the window opens with,
// those of the supply / drainage mode (supply and drainage fixture units, SFU
// and DFU) and those of the cold / hot mode (cold and hot water supply fixture
// units, CW and HW).

// Left panel, top to bottom: 19 named rows and 4 user rows.
// caption, initial, SFU/DFU, CW/HW
inline constexpr std::array<FixtureRow, kRowsPerPanel> kLeftPanel{{
    {"Water Closet - Tank", {"5", "4"}, UnitTexts{"5", "4"}, UnitTexts{"5", "0"}},
    {"Water Closet - Public FV", {"10", "4"}, UnitTexts{"10", "6"}, UnitTexts{"10", "0"}},
    {"Water Closet - Private FV", {"8", "3"}, UnitTexts{"8", "4"}, UnitTexts{"8", "0"}},
    {"Urinal ", {"5", "4"}, UnitTexts{"5", "2"}, UnitTexts{"5", "0"}},
    {"Lavatory - Public", {"2", "1"}, UnitTexts{"2", "1"}, UnitTexts{"1.5", "1.5"}},
    {"Lavatory - Private", {"1.5", "1"}, UnitTexts{"1.5", "1"}, UnitTexts{"1", "1"}},
    {"Single Faucet Sink", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2"}},
    {"Combo Fixtures", {"8", "4"}, UnitTexts{"8", "4"}, UnitTexts{"8", "1"}},
    {"Private Showers", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"1", "2"}},
    {"Public Showers", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2.5"}},
    {"Mop Receptor", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2.5"}},
    {"Service Sink", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2.5"}},
    {"Residential Washer", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"1.5", "2"}},
    {"Hydrotherapy Tubs", {"15", "3"}, UnitTexts{"15", "3"}, UnitTexts{"3", "15"}},
    {"Res. Dishwasher", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"0", "2"}},
    {"Sterilizers", {" 6", "3"}, UnitTexts{"6", "3"}, UnitTexts{"5", "2"}},
    {"Bath Tubs", {"2.5", "2"}, UnitTexts{"2.5", "2"}, UnitTexts{"1.5", "2.5"}},
    {"Clinic Sinks", {"10", "6"}, UnitTexts{"10", "6"}, UnitTexts{"10", "2.5"}},
    {"Bathroom Groups", {"8", "5"}, UnitTexts{"8", "5"}, UnitTexts{"6", "3"}},
    {"", {"0", "0"}, UnitTexts{"0", "0"}, UnitTexts{"0", "0"}},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
}};

// Right panel, top to bottom: 18 named rows and 5 user rows.
inline constexpr std::array<FixtureRow, kRowsPerPanel> kRightPanel{{
    {"Wall Hydrant", {"5", "0"}, UnitTexts{"5", "0"}, UnitTexts{"5", "0"}},
    {"Can Wash", {"10", "3"}, UnitTexts{"10", "3"}, UnitTexts{"5", "8"}},
    {"Drinking Fountain", {"1", "1"}, UnitTexts{"1", "1"}, UnitTexts{"0.5", "0"}},
    {"Scrub Sink (ea. Station)", {"4", "2"}, UnitTexts{"4", "2"}, UnitTexts{"2.5", "3"}},
    {"Food WasteGrinder", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"3", "0"}},
    {"Silver Washer", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"0", "2"}},
    {"Vegetable Peeler", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"3", "0"}},
    {"Dish Soak Sink", {"3", "4"}, UnitTexts{"3", "4"}, UnitTexts{"2.5", "2.5"}},
    {"Kettle Faucet", {"2", "4"}, UnitTexts{"2", "4"}, UnitTexts{"1.5", "1.5"}},
    {"Pre-Rinse Unit", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"2.5", "2.5"}},
    {"Pot/Pan Washer", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"0", "3"}},
    {"Hot Food Wells", {"1", "1"}, UnitTexts{"1", "1"}, UnitTexts{"1", "1"}},
    {"Glassware Washer", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"1.5", "1.5"}},
    {"Coffee Urn", {"2", "0"}, UnitTexts{"2", "0"}, UnitTexts{"2", "0"}},
    {"Ice Maker", {"1", "1"}, UnitTexts{"1", "1"}, UnitTexts{"1", "0"}},
    {"Vegetable Sink", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"2.5", "2.5"}},
    {"Steam Table", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"2", "0"}},
    {"Pot/Pan Sink", {"6", "4"}, UnitTexts{"6", "4"}, UnitTexts{"4", "4"}},
    {"", {"0", "0"}, UnitTexts{"0", "0"}, UnitTexts{"0", "0"}},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
    {"", {"0", "0"}, std::nullopt, std::nullopt},
}};

enum class UnitMode {
    SupplyDrainage,   // "SFU's/DFU'S"
    ColdHot           // "HW/CW SFU'S"
};

// The texts a mode writes into the row's unit boxes, or none for a row the
// modes leave alone.
std::optional<UnitTexts> modeUnitTexts(const FixtureRow& row, UnitMode mode);
// The headings a mode gives the unit columns of both panels: "SFU" and "DFU",
// or "CW" and "HW".
UnitTexts modeHeadings(UnitMode mode);

// ---------------------------------------------------------------- totals

// One row as numbers: the quantity and the units of one fixture in each column.
struct FixtureCount {
    double quantity;
    double unit1;
    double unit2;
};

// The column totals U1 = sum q a and U2 = sum q b, in double precision. Example:
// three flush tank water closets (5, 4) and two private lavatories (1.5, 1) give
// U1 = 15 + 3 = 18 and U2 = 12 + 2 = 14.
struct UnitTotals {
    double unit1;
    double unit2;
};
UnitTotals fixtureUnitTotals(std::span<const FixtureCount> rows);

// Total building water demand in gpm: estimated + HVAC + irrigation + other,
// added left to right in single precision (27 + 10.1 + 0 + 0 = 37.1).
float totalBuildingDemandGpm(float estimatedGpm, float hvacGpm, float irrigationGpm, float otherGpm);

// ---------------------------------------------------------------- demand curves

// The largest total supply fixture units the curves cover.
inline constexpr float kDemandCurveLimitSfu = 10000.0f;

// One printed line of the demand curves: totals above the line before and up to
// upToSfu give these demands in gpm, by flush valves (FlushValveDemandTable) and
// by flush tanks (FlushTankDemandTable). The flush valve curve is flat at 27 gpm
// up to 10 SFU; from 750 SFU on both curves share their rows (DemandTableTail).
// There is no line between 500 and 750.
struct DemandCurveRow {
    float upToSfu;
    double flushValveGpm;
    double flushTankGpm;
};

inline constexpr std::array<DemandCurveRow, 52> kDemandCurves{{
    // up to SFU   F.V. gpm  Tank gpm
    {1, 27, 1},
    {2, 27, 2},
    {3, 27, 2.5},
    {4, 27, 3},
    {5, 27, 3.5},
    {6, 27, 5},
    {8, 27, 6.5},
    {10, 27, 8},
    {12, 28.6, 9.2},
    {14, 30.2, 10.4},
    {16, 31.8, 11.6},
    {18, 33.4, 12.8},
    {20, 35, 14},
    {25, 38, 17},
    {30, 41, 20},
    {35, 43.8, 22.5},
    {40, 46.5, 24.8},
    {45, 49, 27},
    {50, 51.5, 29},
    {60, 55, 32},
    {70, 58.5, 35},
    {80, 62, 38},
    {90, 64.8, 41},
    {100, 67.5, 43.5},
    {120, 72.5, 48},
    {140, 77.5, 52.5},
    {160, 82.5, 57},
    {180, 87, 61},
    {200, 91.5, 65},
    {225, 97, 70},
    {250, 101, 75},
    {275, 105.5, 80},
    {300, 110, 85},
    {400, 126, 105},
    {500, 142, 125},
    {750, 178, 170},
    // DemandTableTail: the same on both curves.
    {1000, 208, 208},
    {1250, 240, 240},
    {1500, 267, 267},
    {1750, 294, 294},
    {2000, 321, 321},
    {2250, 348, 348},
    {2500, 375, 375},
    {2750, 402, 402},
    {3000, 432, 432},
    {4000, 525, 525},
    {5000, 593, 593},
    {6000, 643, 643},
    {7000, 685, 685},
    {8000, 718, 718},
    {9000, 745, 745},
    {10000, 769, 769},
}};

enum class DemandCurve {
    FlushValves,   // "F.V."
    FlushTanks     // "Tank"
};

// The estimate for a total: a demand in gpm, no demand (a negative total matches
// no line), or a total beyond the curves' limit.
struct DemandEstimate {
    enum Kind { Demand, NoDemand, OverLimit } kind;
    double gpm = 0;
};

// Exactly 0 SFU gives 0 gpm; a total above 0 takes the first line whose upper
// bound it does not exceed (10 SFU by flush valves: 27 gpm; 10.5: 28.6 gpm);
// above 10000 SFU is over the limit. Compared in single precision.
DemandEstimate estimatedDemand(DemandCurve curve, float totalSfu);

}  // namespace zorva::water_demand
