// Domestic water booster pump: the suction pressure left at the pump by the
// street main, the discharge pressure the building needs, the total dynamic
// head between them, and the velocity and friction loss rate in the water
// service.
//
//   f    = ((4.52 Q^1.85) / C^1.85) / d^4.87               psi per foot of service
//   Psuc = Ps - Pt - Pf - Hp/2.31 - f L - Po - Pi - Pb      psi at the pump suction
//   F    = ((Lr (100 + A)) / 100 x Ra) / 100                psi, building piping friction
//   Pdis = Hf/2.31 + F + Pmin + Pk + Pv                     psi the system requires
//   T    = -(Psuc - Hf/2.31 - F - Pmin - Pk - Pv)           psi, total dynamic head
//   v    = ((4 (Q / 449)) / 3.14) / (d / 12)^2              ft/s in the service
//   rate = 231 f                                            ft of head per 100 ft
// Each pressure is also shown in feet of head, 2.31 times the uncut psi value;
// every shown value is cut toward minus infinity to two decimals.
//
// Q demand (gpm), Ps street main (psig), Pt tap drop, Pf allowance for a drop
// in the main, Hp height of the pump above the main (ft), d service size (in,
// used as the bore), C Hazen-Williams coefficient, L tap to pump (ft), Po
// losses outside the building, Pi suction losses inside, Pb backflow
// preventer, Hf highest fixture above the pump (ft), Lr longest run (ft), A
// fittings allowance (percent), Pmin minimum fixture pressure, Pk other known
// losses, Pv pump control valve, Ra allowable friction (psi per 100 ft).
//
// Worked example: Q 100, Ps 60, Pt 2, Pf 0, Hp 0, d 4, C 120, L 100, Po 4,
// Pi 0, Pb 12, Hf 60, Lr 300, A 50, Pmin 15, Pk 0, Pv 5, Ra 5:
// f = 0.0037724, Psuc = 41.6228 (41.62 psi, 96.14 ft), F = 22.5,
// Pdis = 68.4740 (68.47 psi, 158.17 ft), T = 26.8513 (26.85 psi, 62.02 ft),
// v = 2.55 ft/s, rate 0.87 ft per 100 ft; entering the building
// 41.62 + 0 + 12 = 53.62 psi, 123.86 ft.
#pragma once

#include <optional>

#include "common/entry.h"

namespace zorva::booster_pump {

struct Input {
    std::optional<double> demandGpm;            // Q
    std::optional<double> streetPsig;           // Ps
    std::optional<double> tapDropPsi;           // Pt
    std::optional<double> mainAllowancePsi;     // Pf
    std::optional<double> pumpHeightFt;         // Hp
    std::optional<double> serviceSizeIn;        // d
    std::optional<double> cValue;               // C
    std::optional<double> serviceLengthFt;      // L
    std::optional<double> outsideLossesPsi;     // Po
    // Pi and Pb in single precision: a blank box is no loss (0), text that is
    // not a number has no value, and every figure that needs it has none.
    SingleEntry insideSuctionLossesPsi = SingleEntry::number(0);  // Pi
    SingleEntry backflowPsi = SingleEntry::number(0);             // Pb
    std::optional<double> highestFixtureFt;     // Hf
    std::optional<double> longestRunFt;         // Lr
    std::optional<double> fittingsPercent;      // A
    std::optional<double> minimumFixturePsi;    // Pmin
    std::optional<double> otherKnownPsi;        // Pk
    std::optional<double> controlValvePsi;      // Pv
    std::optional<double> allowableRatePsiPer100Ft;  // Ra
};

// Shown values, each cut to two decimals; nothing where a value cannot be
// formed (an input missing, a power of a negative number, a division by zero,
// an overflow).
struct Result {
    std::optional<double> headPsi, headFt;              // T
    std::optional<double> dischargePsi, dischargeFt;    // Pdis
    std::optional<double> suctionPsi, suctionFt;        // Psuc
    std::optional<double> velocityFps;                  // v
    std::optional<double> frictionFtPer100Ft;           // 231 f
};

Result size(const Input& in);

// The pressure entering the building: the shown suction pressure with the
// suction losses inside the building and the backflow preventer added back,
// rounded to single precision (53.62 in the worked example).
std::optional<float> pressureEnteringBuildingPsi(std::optional<float> shownSuctionPsi,
                                                 const SingleEntry& insideSuctionLossesPsi,
                                                 const SingleEntry& backflowPsi);

// A pressure in psi, held in single precision, as feet of head: 2.31 p formed
// in double precision and cut to two decimals (53.62 psi gives 123.86 ft).
std::optional<double> feetOfHeadShown(std::optional<float> psi);

// The print-preview page's pipe friction row, in single precision, uncut:
// the equivalent length (A / 100 + 1) Lr in feet (A 50, Lr 300: 450) and the
// friction loss ((Ra Lr) (A / 100 + 1)) / 100 in psi (Ra 5: 22.5).
std::optional<float> equivalentLengthFt(std::optional<float> fittingsPercent, std::optional<float> longestRunFt);
std::optional<float> pipeFrictionPsi(std::optional<float> allowableRate, std::optional<float> longestRunFt,
                                     std::optional<float> fittingsPercent);

}  // namespace zorva::booster_pump
