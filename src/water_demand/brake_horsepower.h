// Minimum brake horsepower of a pump.
//
//   BHP = Q x H x SG / 3960 / E
//
// Q the flow in gpm, H the dynamic head in feet of water, SG the specific
// gravity of the liquid (water 1), E the pump efficiency as a fraction (0.65
// for 65 percent), 3960 the water horsepower divisor (gpm times feet of head
// per horsepower). Formed left to right in double precision from the single-
// precision inputs, cut toward minus infinity to two decimals, then held in
// single precision.
//
// Worked example: 100 gpm against 50 psi (115.5 ft), SG 1, E 0.65:
// 100 x 115.5 x 1 / 3960 / 0.65 = 4.4871... -> 4.48 hp.
#pragma once

#include <optional>

namespace zorva::brake_horsepower {

inline constexpr double kWaterHorsepowerDivisor = 3960.0;  // gpm x ft per hp

// The head in feet: the head typed in feet unless it is 0, then the pressure in
// psi times 2.31 feet of water per psi (held in single precision).
float dynamicHeadFt(float headFt, float headPsi);

// The minimum brake horsepower, cut to two decimals; nothing when the
// efficiency is 0 or the result does not fit a single-precision number.
std::optional<float> minimumBrakeHorsepower(float flowGpm, float headFt, float specificGravity, float efficiency);

}  // namespace zorva::brake_horsepower
