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

// One row of a fixture panel: its caption (and caption label) or, on a user
// row, its name box; its quantity box and two unit boxes by control name; the
// unit texts the window opens with; and the texts each unit mode writes
// (FixtureUnitValues). User rows past the first have no mode values: their unit
// boxes keep what they hold in both modes.
struct FixtureRow {
    std::string_view caption;        // "" on a user row
    std::string_view captionLabel;   // control name of the caption label, "" on a user row
    std::string_view quantityBox;
    std::string_view unitBox1;       // "SFU" / "CW"
    std::string_view unitBox2;       // "DFU" / "HW"
    std::string_view nameBox;        // user rows only
    UnitTexts initial;
    std::optional<UnitTexts> supplyDrainage;   // "SFU's/DFU'S": SFU, DFU
    std::optional<UnitTexts> coldHot;          // "HW/CW SFU'S": CW, HW
};

inline constexpr std::size_t kRowsPerPanel = 23;

// Left panel, top to bottom: 19 named rows and 4 user rows.
// caption, label, quantity, unit 1, unit 2, name box, initial, SFU/DFU, CW/HW
inline constexpr std::array<FixtureRow, kRowsPerPanel> kLeftPanel{{
    {"Water Closet - Tank", "Label2(2)", "TEXT2(20)", "TEXT2(36)", "TEXT2(6)", "", {"5", "4"}, UnitTexts{"5", "4"}, UnitTexts{"5", "0"}},
    {"Water Closet - Public FV", "Label2(3)", "Text3(44)", "Text3(58)", "Text3(6)", "", {"10", "4"}, UnitTexts{"10", "6"}, UnitTexts{"10", "0"}},
    {"Water Closet - Private FV", "Label3(1)", "TEXT2(19)", "TEXT2(37)", "TEXT2(5)", "", {"8", "3"}, UnitTexts{"8", "4"}, UnitTexts{"8", "0"}},
    {"Urinal ", "Label4(1)", "Text3(45)", "Text3(59)", "Text3(5)", "", {"5", "4"}, UnitTexts{"5", "2"}, UnitTexts{"5", "0"}},
    {"Lavatory - Public", "Label6(2)", "TEXT2(18)", "TEXT2(38)", "TEXT2(4)", "", {"2", "1"}, UnitTexts{"2", "1"}, UnitTexts{"1.5", "1.5"}},
    {"Lavatory - Private", "Label7(3)", "Text3(46)", "Text3(60)", "Text3(4)", "", {"1.5", "1"}, UnitTexts{"1.5", "1"}, UnitTexts{"1", "1"}},
    {"Single Faucet Sink", "Label8(2)", "TEXT2(17)", "TEXT2(39)", "TEXT2(3)", "", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2"}},
    {"Combo Fixtures", "Label18(5)", "TEXT2(58)", "TEXT2(62)", "TEXT2(66)", "", {"8", "4"}, UnitTexts{"8", "4"}, UnitTexts{"8", "1"}},
    {"Private Showers", "Pri(3)", "TEXT2(27)", "Text3(64)", "TEXT2(13)", "", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"1", "2"}},
    {"Public Showers", "Label8(3)", "TEXT2(16)", "TEXT2(40)", "TEXT2(2)", "", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2.5"}},
    {"Mop Receptor", "Label6(3)", "TEXT2(21)", "TEXT2(35)", "TEXT2(7)", "", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2.5"}},
    {"Service Sink", "Label7(4)", "Text3(43)", "Text3(57)", "Text3(7)", "", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"2", "2.5"}},
    {"Residential Washer", "Label7(5)", "Text3(50)", "Text3(68)", "Text3(0)", "", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"1.5", "2"}},
    {"Hydrotherapy Tubs", "Label13(5)", "TEXT2(14)", "TEXT2(43)", "TEXT2(0)", "", {"15", "3"}, UnitTexts{"15", "3"}, UnitTexts{"3", "15"}},
    {"Res. Dishwasher", "Label13(1)", "TEXT2(12)", "TEXT2(47)", "TEXT2(49)", "", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"0", "2"}},
    {"Sterilizers", "Label13(2)", "TEXT2(26)", "TEXT2(48)", "TEXT2(50)", "", {" 6", "3"}, UnitTexts{"6", "3"}, UnitTexts{"5", "2"}},
    {"Bath Tubs", "Label13(6)", "TEXT2(42)", "TEXT2(51)", "TEXT2(52)", "", {"2.5", "2"}, UnitTexts{"2.5", "2"}, UnitTexts{"1.5", "2.5"}},
    {"Clinic Sinks", "Label13(7)", "TEXT2(46)", "TEXT2(53)", "TEXT2(54)", "", {"10", "6"}, UnitTexts{"10", "6"}, UnitTexts{"10", "2.5"}},
    {"Bathroom Groups", "Label37", "Text39", "Text40", "Text41", "", {"8", "5"}, UnitTexts{"8", "5"}, UnitTexts{"6", "3"}},
    {"", "", "TEXT2(67)", "TEXT2(68)", "TEXT2(69)", "Text7", {"0", "0"}, UnitTexts{"0", "0"}, UnitTexts{"0", "0"}},
    {"", "", "Text15", "Text21", "Text24", "Text18", {"0", "0"}, std::nullopt, std::nullopt},
    {"", "", "Text16", "Text22", "Text25", "Text19", {"0", "0"}, std::nullopt, std::nullopt},
    {"", "", "Text17", "Text23", "Text26", "Text20", {"0", "0"}, std::nullopt, std::nullopt},
}};

// Right panel, top to bottom: 18 named rows and 5 user rows.
inline constexpr std::array<FixtureRow, kRowsPerPanel> kRightPanel{{
    {"Wall Hydrant", "Label13(3)", "TEXT2(28)", "TEXT2(34)", "TEXT2(44)", "", {"5", "0"}, UnitTexts{"5", "0"}, UnitTexts{"5", "0"}},
    {"Can Wash", "Label13(4)", "Text3(28)", "Text3(56)", "Text3(14)", "", {"10", "3"}, UnitTexts{"10", "3"}, UnitTexts{"5", "8"}},
    {"Drinking Fountain", "Label13(0)", "Text3(2)", "Text3(1)", "Text3(8)", "", {"1", "1"}, UnitTexts{"1", "1"}, UnitTexts{"0.5", "0"}},
    {"Scrub Sink (ea. Station)", "Label9(3)", "TEXT2(15)", "TEXT2(41)", "TEXT2(1)", "", {"4", "2"}, UnitTexts{"4", "2"}, UnitTexts{"2.5", "3"}},
    {"Food WasteGrinder", "Label11(4)", "TEXT2(22)", "Text3(67)", "TEXT2(8)", "", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"3", "0"}},
    {"Silver Washer", "Label26(1)", "Text3(38)", "TEXT2(30)", "Text3(12)", "", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"0", "2"}},
    {"Vegetable Peeler", "Label17(1)", "TEXT2(25)", "Text3(51)", "TEXT2(11)", "", {"3", "2"}, UnitTexts{"3", "2"}, UnitTexts{"3", "0"}},
    {"Dish Soak Sink", "Label25(1)", "Text3(39)", "TEXT2(31)", "Text3(11)", "", {"3", "4"}, UnitTexts{"3", "4"}, UnitTexts{"2.5", "2.5"}},
    {"Kettle Faucet", "Label23(1)", "Text3(40)", "Text3(52)", "Text3(10)", "", {"2", "4"}, UnitTexts{"2", "4"}, UnitTexts{"1.5", "1.5"}},
    {"Pre-Rinse Unit", "Label24(1)", "TEXT2(24)", "TEXT2(32)", "TEXT2(10)", "", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"2.5", "2.5"}},
    {"Pot/Pan Washer", "Label22(1)", "Text3(41)", "Text3(53)", "Text3(9)", "", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"0", "3"}},
    {"Hot Food Wells", "Label21(1)", "TEXT2(23)", "TEXT2(33)", "TEXT2(9)", "", {"1", "1"}, UnitTexts{"1", "1"}, UnitTexts{"1", "1"}},
    {"Glassware Washer", "Label18(2)", "TEXT2(29)", "Text3(54)", "TEXT2(45)", "", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"1.5", "1.5"}},
    {"Coffee Urn", "Label18(3)", "Text3(25)", "Text3(55)", "Text3(15)", "", {"2", "0"}, UnitTexts{"2", "0"}, UnitTexts{"2", "0"}},
    {"Ice Maker", "Label18(0)", "TEXT2(55)", "TEXT2(59)", "TEXT2(63)", "", {"1", "1"}, UnitTexts{"1", "1"}, UnitTexts{"1", "0"}},
    {"Vegetable Sink", "Label18(1)", "TEXT2(56)", "TEXT2(60)", "TEXT2(64)", "", {"3", "3"}, UnitTexts{"3", "3"}, UnitTexts{"2.5", "2.5"}},
    {"Steam Table", "Label18(4)", "TEXT2(57)", "TEXT2(61)", "TEXT2(65)", "", {"2", "2"}, UnitTexts{"2", "2"}, UnitTexts{"2", "0"}},
    {"Pot/Pan Sink", "Label9(2)", "Text3(47)", "Text3(61)", "Text3(3)", "", {"6", "4"}, UnitTexts{"6", "4"}, UnitTexts{"4", "4"}},
    {"", "", "TEXT2(70)", "TEXT2(71)", "TEXT2(72)", "Text8", {"0", "0"}, UnitTexts{"0", "0"}, UnitTexts{"0", "0"}},
    {"", "", "Text27", "Text33", "Text36", "Text30", {"0", "0"}, std::nullopt, std::nullopt},
    {"", "", "Text28", "Text34", "Text37", "Text31", {"0", "0"}, std::nullopt, std::nullopt},
    {"", "", "Text29", "Text35", "Text38", "Text32", {"0", "0"}, std::nullopt, std::nullopt},
    {"", "", "Text42", "Text44", "Text45", "Text43", {"0", "0"}, std::nullopt, std::nullopt},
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
