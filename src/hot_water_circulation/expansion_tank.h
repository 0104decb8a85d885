// Sizing of a thermal expansion tank on a domestic hot water system.
//
// The heated water grows by the net expansion E (a fraction of its volume, from
// WaterExpansionTable by hot storage and cold inlet temperature), so the
// expansion volume is dV = Vstor E + Vpipe E gallons. Pressures are psig,
// made absolute with 14.7 psi:
//   static above precharge (Ps > P0):
//     Vs = dV (Pm + 14.7) / (Pm - Ps),  Vt = Vs (Ps + 14.7) / (P0 + 14.7),
//     acceptance A = dV + (Vt - Vs);
//   otherwise:  Vt = dV (Pm + 14.7) / (Pm - P0),  A = dV.
// Both results are cut to one decimal. The pressures are single precision; the
// sums with 14.7 are formed in double, the differences rounded to single.
//
// Worked example: P0 40, Ps 55, Pm 125, cold 40, hot 140, 200 + 20 gallons:
// E = 0.015, dV = 3.3, Vs = 6.586, Vt = 8.392 -> 8.3, A = 5.106 -> 5.1.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/entry.h"

namespace zorva::expansion_tank {

// Cold inlet temperatures (columns) and hot storage temperatures (rows), F.
inline constexpr std::array<double, 5> kColdInletF = {40, 50, 60, 70, 80};
inline constexpr std::array<double, 11> kHotStorageF = {105, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};

// WaterExpansionTable: net expansion as a fraction of the volume, one row per
// hot storage temperature, one column per cold inlet temperature. Along each
// row a colder inlet expands at least as much (water is densest near 40 F).
inline constexpr std::array<std::array<double, 5>, 11> kWaterExpansion = {{
    {0.0068, 0.0063, 0.0061, 0.0052, 0.0038},   // 105
    {0.0078, 0.0075, 0.0072, 0.0063, 0.005},    // 110
    {0.01, 0.0099, 0.0095, 0.0086, 0.0074},     // 120
    {0.0124, 0.0123, 0.0118, 0.0109, 0.0098},   // 130
    {0.015, 0.0149, 0.0145, 0.0135, 0.0124},    // 140
    {0.0179, 0.0178, 0.0173, 0.0164, 0.0153},   // 150
    {0.0209, 0.0208, 0.0204, 0.0194, 0.0181},   // 160
    {0.0242, 0.0241, 0.0236, 0.0227, 0.0216},   // 170
    {0.0276, 0.0275, 0.027, 0.0261, 0.025},     // 180
    {0.0313, 0.0312, 0.0307, 0.0298, 0.0287},   // 190
    {0.0351, 0.035, 0.0346, 0.0336, 0.0325},    // 200
}};

// E for temperatures that equal a column and a row; nothing otherwise.
std::optional<double> netExpansion(double coldF, double hotF);

struct TankSize {
    double tankGallons;        // Vt, cut to one decimal
    double acceptanceGallons;  // A, cut to one decimal
};

// Nothing when a result is not finite (absurd volumes, equal pressures).
std::optional<TankSize> size(float prechargePsig, float staticPsig, float maximumPsig, double expansionGallons);

// ---------------------------------------------------------------- the window

// The messages of a pressure that is not below the maximum (the second with
// its "Tand" as the window has always shown it) and of a temperature that the
// expansion table does not hold.
inline constexpr const char* kPrechargeMessage =
    "Tank precharge pressure or system static pressure may not be equal to or greater than system maximum pressure";
inline constexpr const char* kStaticMessage =
    "Tand precharge pressure or system static pressure may not be equal to or greater than system maximum pressure";
inline constexpr const char* kTemperatureMessage =
    "Please use values found in COLD WATER INLET and HOT WATER STORAGE drop down boxes only!";

struct Inputs {
    SingleEntry prechargePsig;  // P0
    SingleEntry staticPsig;     // Ps
    SingleEntry maximumPsig;    // Pm
    NumberEntry coldF;
    NumberEntry hotF;
    NumberEntry storageGallons;  // Vstor
    NumberEntry pipingGallons;   // Vpipe
};

// Calculate ends at the first input that is no number (in the order precharge,
// static, maximum, cold, hot, storage, piping), which is noted as unreadable, at
// either pressure message or at a temperature outside the table; the two
// volumes change only when both are found, and are kept as they were otherwise.
struct Results {
    Unreadable unreadable;
    std::optional<std::string> message;
    Shown<double> tankGallons;
    Shown<double> acceptanceGallons;
};

Results calculate(const Inputs& in);

}  // namespace zorva::expansion_tank
