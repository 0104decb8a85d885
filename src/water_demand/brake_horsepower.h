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

#include "common/entry.h"

namespace zorva::brake_horsepower {

// gpm x ft of water per hp: 33,000 ft-lb per minute per hp over 8.33 lb per
// gallon = 3961.6, rounded to 3960.
inline constexpr double kWaterHorsepowerDivisor = 3960.0;

// The head in feet: the head typed in feet unless it is 0, then the pressure in
// psi times 2.31 feet of water per psi (held in single precision).
float dynamicHeadFt(float headFt, float headPsi);

// The minimum brake horsepower, cut to two decimals; nothing when the
// efficiency is 0 or the result does not fit a single-precision number.
std::optional<float> minimumBrakeHorsepower(float flowGpm, float headFt, float specificGravity, float efficiency);

// The window's boxes. The flow, the head in feet, the specific gravity and the
// efficiency are read in single precision; the head in psi is read in double
// precision and held in single where it fits (a number beyond single precision
// is no number).
struct Inputs {
    SingleEntry flowGpm;          // Q
    SingleEntry headFt;           // H as typed in feet
    NumberEntry headPsi;          // the head in psi, used when the feet box is blank or 0
    SingleEntry specificGravity;  // SG
    SingleEntry efficiency;       // E
};

// The result box: an efficiency without a number (or 0) leaves it as it was; a
// flow, specific gravity or head without a number (neither feet nor psi)
// empties it; a result beyond single precision leaves it as it was. The psi
// box gives the head only when the feet box is blank or 0: text there that is
// not a number is no head, never 0 feet.
//
// Every input is required; the first without a number is noted, in the order
// the calculation reads them: flow, head in feet (text only: a blank hands the
// head over to the psi box), specific gravity, efficiency, then the head in
// psi where the feet give none. With both head boxes blank the feet box is
// the one noted (no head was given at all); with 0 feet and no psi, the psi
// box. A psi beyond single precision is no number.
struct Results {
    Unreadable unreadable;
    Shown<float> brakeHorsepower;
};

Results calculate(const Inputs& in);

}  // namespace zorva::brake_horsepower
