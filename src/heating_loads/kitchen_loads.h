// Kitchen hot water loads: the total hot water demand of a commercial kitchen
// from its fixtures, and from it the heater input of a fired or steam heater,
// the load of an electric heater, the hot water storage and the
// demand-factored volume.
//
//   Q = sum over the rows of quantity x rate          (gph in storage mode,
//                                                      gpm in instantaneous mode)
//   B = floor(Q x DF x 8.34 x (Th - Tc) / (E / 100))   BTU per hour input
//   K = floor(Q x DF x 8.34 x (Th - Tc) x 10 / 3414) / 10   kilowatts
//   S = floor((Q x DF x SF / 0.7) x (Th - Tc) / (Ts - Tc))  gallons
//
// with DF the demand factor, SF the storage factor, E the heater efficiency in
// percent and Tc, Th, Ts the incoming, hot water and storage temperatures in
// degrees F. In instantaneous mode B and K are per minute until they are
// multiplied by 60 after their truncation.
//
// Worked example (storage mode): 2 pre-rinse hoses at 45 gph, DF 1.00, E 80 %,
// Tc 40, Th 140, Ts 140, SF 1.0: Q = 90 gph, B = floor(93825) = 93825 BTUH,
// K = floor(750600 / 3414) / 10 = 21.9 kW, S = floor(128.57...) = 128 gallons,
// Q x DF = 90 gph.
//
// No Qt here.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::kitchen_loads {

namespace KitchenConstants {
inline constexpr double kStorageDivisor = 0.7;     // storage factor per 0.70 of the demand
inline constexpr double kTenthsPerKw = 10.0;      // the electric load is cut to 0.1 kW
}  // namespace KitchenConstants

// One load row of the kitchen: the number of fixtures and the hot water rate
// per fixture.
struct FixtureRow {
    SingleEntry quantity;
    SingleEntry rate;
};

// The 13 named fixture rows and the 4 user rows, in the order they are added.
inline constexpr int kRows = 17;
using FixtureRows = std::array<FixtureRow, kRows>;

struct Inputs {
    FixtureRows rows;
    NumberEntry incomingTempF;      // Tc
    NumberEntry hotWaterTempF;      // Th
    NumberEntry storageTempF;       // Ts
    NumberEntry storageFactor;      // SF
    NumberEntry demandFactor;       // DF
    NumberEntry efficiencyPercent;  // E
    // The engineer's other fired load, electric load and storage: a blank box
    // adds nothing.
    NumberEntry otherInputBtuh;
    NumberEntry otherElectricKw;
    NumberEntry otherStorageGal;
    bool instantaneous = false;     // rates per minute; B and K times 60
};

// A result without a value is shown as an empty box.
struct Results {
    // The first box the calculation needed a number from and found none in, in
    // the order the window reads its boxes: the quantities, the other storage,
    // the rates, the storage temperature, the temperatures and factors and the
    // efficiency, then the other fired and electric loads. A blank quantity, a
    // blank rate and a blank other load or storage count as nothing; text
    // never does. The storage inputs are not named in
    // instantaneous mode, where they and the storage they give are hidden.
    Unreadable unreadable;
    std::optional<float> totalDemand;      // Q, single precision
    std::optional<double> heaterInputBtuh; // B
    std::optional<double> totalInputBtuh;  // B + other fired load
    std::optional<double> electricLoadKw;  // K
    std::optional<double> totalElectricKw; // K + other electric load
    std::optional<double> storageGal;      // S
    std::optional<double> totalStorageGal; // S + other storage
    // Q x DF. Kept when the demand factor cannot be read: that step is skipped
    // and its boxes keep their text.
    Shown<double> demandVolume;
};

// Q: each row's quantity times its rate, added in double precision in row
// order, rounded once to single precision. A row whose quantity or rate is
// blank, or whose quantity is 0, adds nothing; a row whose quantity is text but
// no number, or with fixtures and a rate that is text but no number, leaves Q
// without a value (no total from a load that cannot be read).
std::optional<float> totalDemand(const FixtureRows& rows);

// B, K, S, their totals with the other loads (an other load that is not a
// number leaves its total without a value) and Q x DF.
Results calculate(const Inputs& in);

// The texts each mode writes: the rate of each named fixture row (gallons per
// hour in storage mode, per minute in instantaneous mode), in row order, then
// the demand factor and the heater efficiency (percent).
struct ModeText {
    const char* storage;
    const char* instantaneous;
};
inline constexpr std::array<ModeText, 13> kModeRowRates{{
    {"45", "4"},    // Pre-Rinse Hose
    {"10", "1"},    // Lavatories
    {"30", "1"},    // Bar Sinks
    {"30", "3"},    // Dish Soak Sinks
    {"30", "4"},    // Pot/Pan Sinks
    {"45", "3"},    // Vegetable Sinks
    {"20", "4"},    // Mop Receptors
    {"60", "3"},    // Soup Kettles
    {"50", "15"},   // Can Washers
    {"15", "3"},    // Glassware Wash.
    {"75", "10"},   // Pot/Pan Wash.
    {"45", "4.5"},  // Silver Wash.
    {"40", "2"},    // Public Shwrs
}};
inline constexpr ModeText kModeDemandFactor{"1.0", "0.75"};
inline constexpr ModeText kModeEfficiency{"80", "98"};

// The print-preview page's own figures from the total demand Q, the demand
// factor D.F. and the storage factor S.F., each read as a single-precision
// number (a text that is not one has no value, and neither has a figure that
// needs it):
//   section C and the first term of D: floor(Q x D.F.)
//   "Gallons (Kitchen)": floor(Q x D.F. x S.F. / 0.7), the product of the
//   three floats formed in double precision, so that S.F. 0.7 (a float just
//   below 0.7) gives 99 for Q x D.F. = 100.
// Worked example: Q 100, D.F. 1.00, S.F. 1.0 give 100 and floor(142.86) = 142.
// The page shows the window as it stands: a blank total (a window not yet
// calculated) or factor gives no figure silently, while text that is not a
// number is noted, the storage factor only where the page shows its storage.
struct PageInputs {
    SingleEntry totalDemand;
    SingleEntry demandFactor;
    SingleEntry storageFactor;
    bool storageShown = true;  // the storage mode's lines of the page
};
struct PageFigures {
    std::optional<double> demandGal;   // floor(Q x D.F.)
    std::optional<double> storageGal;  // floor(Q x D.F. x S.F. / 0.7)
    Unreadable unreadable;
};
PageFigures pageFigures(const PageInputs& in);

}  // namespace zorva::kitchen_loads
