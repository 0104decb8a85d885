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

// Every input as the window's box holds it. The two suction losses inside the
// building, Pi and Pb, are optional quantities in single precision: a blank box
// is no loss (0); text that is not a number has no value, and every figure
// that needs it has none. Every other input is needed where it is used: a
// blank box and text alike leave those figures without a value.
struct Inputs {
    NumberEntry demandGpm;            // Q
    NumberEntry streetPsig;           // Ps
    NumberEntry tapDropPsi;           // Pt
    NumberEntry mainAllowancePsi;     // Pf
    NumberEntry pumpHeightFt;         // Hp
    NumberEntry serviceSizeIn;        // d
    NumberEntry cValue;               // C
    NumberEntry serviceLengthFt;      // L
    NumberEntry outsideLossesPsi;     // Po
    SingleEntry insideSuctionLossesPsi = SingleEntry::number(0);  // Pi
    SingleEntry backflowPsi = SingleEntry::number(0);             // Pb
    NumberEntry highestFixtureFt;     // Hf
    NumberEntry longestRunFt;         // Lr
    NumberEntry fittingsPercent;      // A
    NumberEntry minimumFixturePsi;    // Pmin
    NumberEntry otherKnownPsi;        // Pk
    NumberEntry controlValvePsi;      // Pv
    NumberEntry allowableRatePsiPer100Ft;  // Ra
};

// Shown values, each cut to two decimals; nothing (an emptied box) where a
// value cannot be formed (an input missing, a power of a negative number, a
// division by zero, an overflow). The velocity and the friction rate keep
// their boxes as they were instead. The pressure entering the building is
// formed from the suction pressure as its box shows it, and its feet of head
// from the pressure as shown in turn. The first input without a number is
// noted in the order the window reads its boxes (the inputs' order here); a
// blank Pi or Pb is no loss and is not noted.
struct Results {
    Unreadable unreadable;
    std::optional<double> headPsi, headFt;              // T
    std::optional<double> dischargePsi, dischargeFt;    // Pdis
    std::optional<double> suctionPsi, suctionFt;        // Psuc
    Shown<double> velocityFps;                          // v
    Shown<double> frictionFtPer100Ft;                   // 231 f
    std::optional<float> enteringPsi;                   // Psuc as shown + Pi + Pb
    std::optional<double> enteringFt;
};

Results calculate(const Inputs& in);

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

// The page's worked figures, from the window's boxes as they stand (read in
// single precision): the pipe friction row and the total dynamic head in feet
// from the head in psi as shown. A blank fittings allowance is none (the
// equivalent length is the longest run itself); the first of them that is
// blank (but the allowance) or no number is noted, in the order the fill reads
// them: Ra, Lr, A, then T.
struct PageInputs {
    SingleEntry fittingsPercent;           // A
    SingleEntry longestRunFt;              // Lr
    SingleEntry allowableRatePsiPer100Ft;  // Ra
    SingleEntry headPsiShown;              // T as its box shows it
};
struct PageResults {
    Unreadable unreadable;
    std::optional<float> equivalentLengthFt;
    std::optional<float> pipeFrictionPsi;
    std::optional<double> headFt;
};
PageResults calculatePage(const PageInputs& in);

}  // namespace zorva::booster_pump
