// Fire booster pump: the flow through the fire service, the suction pressure at
// the pump, the pressure the system requires and the pump's dynamic head, with
// the velocity and friction loss rate in the fire service.
//
//   Qs   = (((D A) (100 + O)) / 100) k            gpm of sprinklers, k = 1.3 for a
//                                                  dry pipe remote area, else 1
//   Q    = Qs + Qr + Ql + Qe + Qh + Qsp + Qo      gpm through the fire service,
//                                                  held in single precision
//   f    = ((4.52 Q^1.85) / C^1.85) / d^4.87      psi per foot of fire service
//   F    = (((Lr (100 + A)) / 100) Ra) / 100      psi, sprinkler piping friction
//   Psuc = Ps - Pdc - Pt - Hp/2.31 - f L - Pa - Pm - Pb           psi at the suction
//   Psys = Hh/2.31 + F + Pmin + Pdry + Pk + Psp                   psi the system needs
//   H    = -(Ps - Pdc - Pt - Pf - Hp/2.31 - f L - Pa - Pm - Pb
//            - Hh/2.31 - F - Pmin - Pdry - Pk - Psp)              psi, dynamic head
//   v    = ((4 (Q / 449)) / 3.14) / (d / 12)^2    ft/s in the fire service
//   rate = (2.31 f) 100                           ft of head per 100 ft
// each term formed left to right in that order. The pressures are cut to one
// decimal; the dynamic head in feet is 2.31 H uncut, cut to one decimal, while
// the suction and system pressures in feet are 2.31 times the psi figure as its
// box shows it; v and the rate are cut to two decimals.
//
// D design density (gpm/sq ft), A remote area (sq ft), O overage (percent), Qr
// in-rack, Ql large drop, Qe ESFR, Qh hose streams, Qsp standpipes, Qo other
// (gpm); Ps street main (psig), C Hazen-Williams coefficient, Pt tap drop, Hp
// pump height above the main (ft), Pf allowance for a drop in the main, d fire
// service size (in, used as the bore), L tap to pump (ft), Pdc detector check,
// Pa alarm valve, Pm fire meter, Pb backflow preventer, Hh highest sprinkler or
// hose valve above the pump (ft), Lr longest run (ft), A fittings allowance
// (percent), Pmin minimum pressure at the most remote outlet, Pk other known
// losses, Pdry dry pipe valve, Ra allowable friction (psi per 100 ft), Psp
// standpipe friction loss.
//
// Worked example: Q 750 (other flow only), Ps 60, C 140, Pt 2, Hp 10, Pf 10,
// d 8, L 100, Pdc 5, Pa 0, Pm 0, Pb 12, Hh 60, Lr 0, A 50, Pmin 65, Pk 0,
// Pdry 0, Ra 2, Psp 10: f = 0.0040329 psi/ft; Psuc = 36.268 -> 36.2 psi,
// 36.2 x 2.31 = 83.6 ft; Psys = 100.974 -> 100.9 psi, 233 ft; H = 74.706 ->
// 74.7 psi, 172.571 -> 172.5 ft; v = 4.7877 -> 4.78 ft/s; rate 0.9316 -> 0.93
// ft per 100 ft.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/entry.h"

namespace zorva::fire_pump {

// The sprinkler boxes take "N/A" when only standpipes are figured; "n/a" is a
// typing slip that is reported and is no number.
inline constexpr const char* kNotApplicable = "N/A";
inline constexpr const char* kDensityCapitalsMessage = "Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes";
inline constexpr const char* kCapitalsMessage = "Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes";

struct Inputs {
    // Sprinklers, as typed: "N/A" counts as 0.
    std::string densityText;   // D
    std::string areaText;      // A
    std::string overageText;   // O
    bool dryPipe = false;
    NumberEntry inRackGpm;     // Qr
    NumberEntry largeDropGpm;  // Ql
    NumberEntry esfrGpm;       // Qe
    NumberEntry hoseGpm;       // Qh
    NumberEntry standpipeGpm;  // Qsp
    NumberEntry otherGpm;      // Qo

    NumberEntry streetPsig;         // Ps
    NumberEntry cValue;             // C
    NumberEntry tapDropPsi;         // Pt
    NumberEntry pumpHeightFt;       // Hp
    NumberEntry mainAllowancePsi;   // Pf
    NumberEntry serviceSizeIn;      // d
    NumberEntry serviceLengthFt;    // L
    NumberEntry detectorCheckPsi;   // Pdc
    NumberEntry alarmValvePsi;      // Pa
    NumberEntry meterPsi;           // Pm
    NumberEntry backflowPsi;        // Pb
    NumberEntry highestOutletFt;    // Hh
    NumberEntry longestRunFt;       // Lr
    NumberEntry fittingsPercent;    // A
    NumberEntry minimumPsi;         // Pmin
    NumberEntry otherLossesPsi;     // Pk
    NumberEntry dryValvePsi;        // Pdry
    NumberEntry allowableRatePsi;   // Ra
    NumberEntry standpipePsi;       // Psp

    // The suction and system pressure boxes as they stand before Calculate: a
    // pressure that cannot be worked out leaves its box as it is, and its feet
    // of head follow what the box shows.
    NumberEntry suctionPsiBefore;
    NumberEntry systemPsiBefore;
};

// A figure whose step cannot be evaluated (an input that is no number, a
// division by zero, an overflow) keeps its box as it was, except: without a
// total flow the total is empty, and so are the suction pressure, velocity
// and rate; a dynamic head that cannot be worked out is empty in both units.
//
// Every input is required: a blank box holds no number (only "N/A" in a
// sprinkler box counts as 0). The first input without a number, in the order
// the sprinkler boxes, the other flows and then the pressure inputs are read,
// is noted as unreadable, unless it is a sprinkler box holding "n/a", which
// its own message names already.
struct Results {
    std::vector<std::string> messages;  // shown first, in order
    Unreadable unreadable;
    // The sprinkler boxes' texts after Calculate; nothing: left as typed. When
    // a box holds "N/A", the density and overage boxes that hold "0" show
    // "N/A" as well.
    std::optional<std::string> densityText, areaText, overageText;

    std::optional<float> totalFlowGpm;  // Q
    Shown<double> suctionPsi, suctionFt;
    Shown<double> systemPsi, systemFt;
    Shown<double> headPsi, headFt;
    Shown<double> velocityFps;
    Shown<double> frictionFtPer100Ft;
};

Results calculate(const Inputs& in);

}  // namespace zorva::fire_pump
