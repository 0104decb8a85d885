// Kitchen hot water loads: the total hot water demand of a commercial kitchen
// from its fixtures, and from it the heater input of a fired or steam heater,
// the load of an electric heater, the hot water storage and the
// demand-factored volume. Plain engineering with no widgets: the window passes
// the texts of its boxes and writes back what comes out.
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
#pragma once

#include <array>
#include <optional>
#include <string>

namespace zorva {

namespace KitchenConstants {
inline constexpr double kStorageDivisor = 0.7;     // storage factor per 0.70 of the demand
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kPercent = 100.0;
inline constexpr double kTenthsPerKw = 10.0;      // the electric load is cut to 0.1 kW
}  // namespace KitchenConstants

// One load row of the kitchen: the number of fixtures and the hot water rate
// per fixture, as typed.
struct KitchenRowText {
    std::string quantity;
    std::string rate;
};

// The 13 named fixture rows and the 4 user rows, in the order they are added.
inline constexpr int kKitchenLoadRows = 17;

struct KitchenLoadInput {
    std::array<KitchenRowText, kKitchenLoadRows> rows;
    std::string incomingTempF;      // Tc
    std::string hotWaterTempF;      // Th
    std::string storageTempF;       // Ts
    std::string storageFactor;      // SF
    std::string demandFactor;       // DF
    std::string efficiencyPercent;  // E
    std::string otherInputBtuh;     // the engineer's other fired load
    std::string otherElectricKw;    // the engineer's other electric load
    std::string otherStorageGal;    // the engineer's other storage
    bool instantaneous = false;     // rates per minute; B and K times 60
};

// A result without a value is shown as an empty box.
struct KitchenLoadResult {
    std::optional<float> totalDemand;      // Q, single precision
    std::optional<double> heaterInputBtuh; // B
    std::optional<double> totalInputBtuh;  // B + other fired load
    std::optional<double> electricLoadKw;  // K
    std::optional<double> totalElectricKw; // K + other electric load
    std::optional<double> storageGal;      // S
    std::optional<double> totalStorageGal; // S + other storage
    // Q x DF. The outer optional is empty when the demand factor cannot be read:
    // that step is skipped and its boxes keep their text.
    std::optional<std::optional<double>> demandVolume;
};

// Q: each row's quantity times its rate, added in double precision in row
// order, rounded once to single precision. A row whose quantity is blank or 0
// adds nothing; a row with fixtures whose quantity or rate is not a number
// leaves Q without a value (no total from a load that cannot be read).
std::optional<float> kitchenTotalDemand(const std::array<KitchenRowText, kKitchenLoadRows>& rows);

// An addend that the engineer may leave blank: nothing for a blank box, the
// number for a number, and no value for any other text.
std::optional<double> optionalAddend(const std::string& text);

KitchenLoadResult sizeKitchenLoads(const KitchenLoadInput& in);

}  // namespace zorva
