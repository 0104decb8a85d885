// Street pressure analysis: the pressure left for pipe friction inside a
// building once the street main has fed the tap, the water service, the meter,
// the backflow preventer, the static heads and the fixtures, the friction loss
// rate that pressure allows over the longest run, and whether a booster pump is
// recommended.
//
//   f = ((4.52 Q^1.85) / C^1.85) / d^4.87                  psi per foot of service
//   S = Ps - Pt - Pf - Hr/2.31 - f L - Pm - Po - Pb - Hf/2.31 - Pmin - Pk   psi
//   P = floor(100 S) / 100                                 psi, as shown
//   E = Lr (A + 100) / 100                                 ft, longest run with fittings
//   R = P / E x 100                                        psi per 100 ft
//   booster pump recommended when P < 10 psi or R < 2 psi per 100 ft
//
// Q demand (gpm), Ps street main (psig), Pt tap drop, Pf allowance for a drop
// in the main, Hr height of the riser base above the main (ft), d service size
// (in, used as the bore), C Hazen-Williams coefficient, L service length (ft),
// Pm meter drop, Po other service losses, Pb backflow preventer, Hf highest
// fixture above the riser base (ft), Pmin minimum fixture pressure (psig), Pk
// other known losses, Lr longest run (ft), A fittings allowance (percent, a
// whole number, rounded half to even).
//
// Worked example: Q 100, Ps 60, Pt 2, Pf 0, Hr 0, d 4, C 120, L 100, Pm 5,
// Po 0, Pb 12, Hf 30, Lr 200, A 20, Pmin 15, Pk 0: f = 0.0037724, S = 12.6357,
// P = 12.63, E = 240, R = 5.2625 (shown 5.26), no booster pump.
#pragma once

#include <optional>

#include "common/entry.h"

namespace zorva::street_pressure {

// Every input as the window's box holds it. The fittings allowance is the one
// optional quantity: blank, it is no allowance (the equivalent length is the
// longest run alone). Elsewhere a blank box and text that is not a number both
// leave the figures that need the value without one.
struct Inputs {
    NumberEntry demandGpm;            // Q
    NumberEntry streetPsig;           // Ps
    NumberEntry tapDropPsi;           // Pt
    NumberEntry mainAllowancePsi;     // Pf
    NumberEntry riserBaseHeightFt;    // Hr
    NumberEntry serviceSizeIn;        // d
    NumberEntry cValue;               // C
    NumberEntry serviceLengthFt;      // L
    NumberEntry meterDropPsi;         // Pm
    NumberEntry otherServicePsi;      // Po
    NumberEntry backflowPsi;          // Pb
    NumberEntry highestFixtureFt;     // Hf
    NumberEntry longestRunFt;         // Lr
    NumberEntry fittingsPercent;      // A as typed; blank: none
    NumberEntry minimumFixturePsig;   // Pmin
    NumberEntry otherKnownPsi;        // Pk
};

enum class Recommendation { Undecided, Yes, No };

// What the window shows: P and R as cut (written, or the box emptied where the
// value cannot be formed) and the recommendation ("Yes", "No", or neither
// option selected when it cannot be decided). The first input that is blank or
// no number is noted, in the order the analysis reads its boxes: Q, Ps, Pt,
// Pf, Hr, d, C, L, Pm, Po, Pb, Hf, Lr, Pmin, Pk, and the fittings allowance A
// last (text only: a blank A is none).
struct Results {
    Unreadable unreadable;
    std::optional<double> availablePsi;         // P, cut to two decimals
    std::optional<double> frictionRate;         // R, uncut, psi per 100 ft
    std::optional<double> frictionRateShown;    // R cut to two decimals
    Recommendation booster = Recommendation::Undecided;
};

// Below either threshold a booster pump is recommended.
inline constexpr double kMinimumAvailablePsi = 10.0;
inline constexpr double kMinimumFrictionRatePsiPer100Ft = 2.0;

// The fittings allowance as the 16-bit whole number the analysis uses: rounded
// half to even; nothing outside -32768 to 32767.
std::optional<int> fittingsAllowance(std::optional<double> typed);

// The analysis. A value that cannot be formed (an input missing, a power of a
// negative number, a division by zero, an overflow) has no value, and neither
// has anything formed from it; a recommendation that cannot be decided is
// Undecided.
Results calculate(const Inputs& in);

}  // namespace zorva::street_pressure
