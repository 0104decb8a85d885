// Engineering of the piping volume calculator: the water held by type L copper
// piping, how long a fixture runs to purge a volume, and the longest branch a
// fixture purges within an allowable time; the calculation of each of the
// window's three "Calculate" buttons. No widgets here.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"
#include "common/numbers.h"

namespace zorva::pipe_volume {

// PipeVolumeFactorTable: gallons of water held by one foot of type L copper tube,
// one row per nominal size, smallest first. Fixed table values, not computed
// from the bores.
struct VolumeFactorRow {
    const char* nominalSize;  // label text, inches
    double gallonsPerFoot;
};
inline constexpr std::array<VolumeFactorRow, 10> kPipeVolumeFactorTable = {{
    {"1/2", 0.0121},
    {"3/4", 0.0251},
    {"1", 0.0429},
    {"1-1/4", 0.0652},
    {"1-1/2", 0.0925},
    {"2", 0.1606},
    {"2-1/2", 0.2478},
    {"3", 0.3537},
    {"4", 0.6218},
    {"6", 1.393},
}};

// Gallons held by the piping, from the length in feet of each size of the table
// (in its order): sum of length * gallons per foot, each product in double and
// added left to right, cut to 3 decimals (toward minus infinity).
// Example: 100 ft of 3/4 in gives 2.51; 5 ft of 1-1/4 in gives 0.325 (5 * 0.0652
// lies just below 0.326 in double).
double pipingVolumeGallons(const std::array<double, 10>& lengthsFt);

// Purge time of a volume V (gallons) at a fixture flow Q (gpm), both read in
// single precision; each result formed in double and rounded to single:
//   seconds = floor(V * 60 / Q * 100) / 100,  minutes = floor(V / Q * 100) / 100.
// The minutes are not derived from the seconds: V = 1, Q = 0.7 gives 85.71 s and
// 1.42 min. Nothing for Q = 0 or a result that single precision cannot hold.
struct PurgeTime {
    float seconds;
    float minutes;
};
std::optional<PurgeTime> purgeTime(float volumeGal, float flowGpm);

// 3.14 * 7.48 = 23.4872: pi times gallons per cubic foot.
inline constexpr double kPiTimesGallonsPerCubicFoot = UnitConstants::kPi * UnitConstants::kGallonsPerCubicFoot;

// Longest branch (feet) of inside diameter d (inches) that a fixture flow Q (gpm)
// purges within T seconds; inputs in single precision, formed in double in this
// order and rounded to single:
//   floor(Q * T * 4 / ((d / 12)^2 * 23.4872) / 60 * 100) / 100.
// Example: T = 10 s, Q = 2 gpm, d = 0.785 in gives 13.26 ft. Nothing for d = 0 or
// a result that single precision cannot hold.
std::optional<float> maxBranchLengthFt(float purgeSeconds, float flowGpm, float insideDiameterIn);

// ---------------------------------------------------------------- the three calculators

// Volume: the ten lengths in the order of the factor table. The gallons are
// kept (the result as it was) when a length is not a number (blank included;
// the first such length is noted as unreadable) or the sum cannot be held.
// Worked example: 100 ft of 3/4 in alone gives 2.51.
struct VolumeInputs {
    std::array<NumberEntry, 10> lengthsFt;
};
struct VolumeResults {
    Shown<double> gallons;
    Unreadable unreadable;
};
VolumeResults calculateVolume(const VolumeInputs& in);

// Purge time: both results, or both kept when V or Q is not a number (noted
// as unreadable, V first), Q is 0 or a result cannot be held in single
// precision. Worked example: V 1, Q 0.7
// give 85.71 s and 1.42 min.
struct PurgeInputs {
    SingleEntry volumeGal;  // V
    SingleEntry flowGpm;    // Q
};
struct PurgeResults {
    Shown<float> seconds;
    Shown<float> minutes;
    Unreadable unreadable;
};
PurgeResults calculatePurgeTime(const PurgeInputs& in);

// Longest branch: kept when an input is not a number (the first in the order
// T, Q, d noted as unreadable), d is 0 or the length
// cannot be held in single precision. Worked example: T 10 s, Q 2 gpm,
// d 0.785 in give 13.26 ft.
struct BranchInputs {
    SingleEntry purgeSeconds;      // T
    SingleEntry flowGpm;           // Q
    SingleEntry insideDiameterIn;  // d
};
struct BranchResults {
    Shown<float> lengthFt;
    Unreadable unreadable;
};
BranchResults calculateBranchLength(const BranchInputs& in);

}  // namespace zorva::pipe_volume
