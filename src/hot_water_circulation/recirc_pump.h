// Hot water recirculating pump sizing for a simple return.
//
// Heat loss of the supply piping, BTU per hour, with 25 % added for
// non-circulating branches:  Q = ((sum of L_i q_i) x (Thw - Tamb) / 70) x 1.25,
// with L_i the feet of each size and q_i its loss per foot at a 70 F
// difference (PipeHeatLossTable, by insulation thickness). Minimum flow
// gpm = Q / (500 dT) for the allowable drop dT. Worked example: 100 ft of 1 inch
// pipe with 1 inch insulation, 70 and 120 F, drop 5: Q = 758.93 -> 758.9 and
// 0.3036 gpm -> 0.3.
//
// Head across the return, feet: Hazen-Williams over the return length L with a
// fittings allowance, plus the mixing valve loss in psi times 2.31:
//   h = ((((L g^1.85) / (C^1.85 d^4.87)) x 0.002083) x 100^1.85) x (fit + 100) / 100 + 2.31 psi,
// with d the return's bore (a listed size's type L copper bore). Velocity in
// the return v = ((g x 576) / 449) / (3.14 d^2) ft/s; friction rate of pipe and
// fittings r = floor(((h - 2.31 psi) / L) x 10000) / 100 feet per 100 ft. The
// worked example's return, 250 ft of 3/4 inch, 50 percent, C 140, valve 5 psi,
// at the minimum flow 1.389 gpm (shown 1.38): h = 14.05 ft, v = 0.91 ft/s from
// the shown flow, r = 1.00; at a selected 2 gpm: 16.46 ft, 1.32 ft/s, 1.96.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/entry.h"
#include "hot_water_circulation/return_bores.h"

namespace zorva::recirc_pump {

// The insulation thicknesses of the heat loss table's columns, inches, as the
// insulation list writes them.
inline constexpr std::array<std::string_view, 4> kInsulations = {"0", "1/2", "3/4", "1"};

// PipeHeatLossTable, a heat loss table of supply piping by nominal size and
// insulation: a cell gives the loss of one foot of pipe in BTUH at a 70 F
// difference between the water and the air; one row per nominal size from 1/2
// to 4 inch, one column per insulation thickness (bare, 1/2, 3/4, 1 inch).
// The 1/2 inch column's 20 at 1-1/4 above 18 at 1-1/2 stands as given.
inline constexpr std::array<std::array<double, 4>, 9> kPipeHeatLoss = {{
    {36, 10, 8, 6.9},     // 1/2
    {44, 11, 9, 8.2},     // 3/4
    {54, 13, 10, 8.5},    // 1
    {67, 20, 13, 11.2},   // 1-1/4
    {75, 18, 14, 11.4},   // 1-1/2
    {92, 20, 15, 12.9},   // 2
    {110, 23, 18, 14.8},  // 2-1/2
    {131, 30, 22, 17.6},  // 3
    {165, 36, 26, 21.4},  // 4
}};

// The column of an insulation text compared exactly; nothing for any other text.
std::optional<std::size_t> insulationColumn(std::string_view text);

// Q, uncut; nothing when not finite.
std::optional<double> heatLossBtuh(const std::array<double, 9>& lengthsFt, std::size_t insulation, double hotF,
                                   double ambientF);
// gpm, uncut; nothing for no drop.
std::optional<double> minimumFlowGpm(double heatLossBtuh, double dropF);

// The return's inside diameter: a type L copper list size matched as a number,
// any other number taken as the bore itself.
using hot_water::returnBoreIn;

// Head in feet at a flow; nothing for a negative flow, a zero C or bore, or a
// result that is not finite.
std::optional<double> headFt(double flowGpm, double lengthFt, double cValue, double boreIn, double fittingsPercent,
                             double valvePsi);
// The valve's part of the head, feet.
double valveHeadFt(double valvePsi);
// Friction rate of pipe and fittings, feet per 100 ft, cut to two decimals;
// nothing for no length.
std::optional<double> frictionRatePer100Ft(double headFt, double valveHeadFt, double lengthFt);

// ---------------------------------------------------------------- the window

struct Inputs {
    // Feet of supply pipe of each size, 1/2 to 4 inch: a blank box is no pipe
    // of that size; text that is not a number gives no heat loss.
    std::array<NumberEntry, 9> supplyLengthsFt;
    std::string insulation;  // "0", "1/2", "3/4", "1", compared exactly
    NumberEntry ambientF;
    NumberEntry hotF;
    NumberEntry dropF;
    NumberEntry returnSizeIn;
    NumberEntry returnLengthFt;   // blank: no return pipe
    NumberEntry fittingsPercent;  // blank: no allowance
    NumberEntry cValue;
    NumberEntry valvePsi;
    NumberEntry selectedGpm;  // blank or 0: no flow selected
    // The minimum flow box as it stands before Calculate: the velocity at the
    // minimum flow is figured from the flow as that box shows it.
    NumberEntry minimumFlowBefore;
};

// Each result needs every input it comes from; one that cannot be worked out
// is emptied, never a 0 that no input supports. Q is cut to one decimal, the
// flow, heads and velocities to two; a cut value that is not finite keeps its
// box. With no flow selected the three figures at the selected flow are 0.
// The first input that cannot be read is noted, in the order the window reads
// them (the nine supply lengths, the insulation, which must be one of the
// list's texts exactly, return size, return length, fittings, C, ambient, hot
// water, drop, selected flow, valve loss); a blank supply length, return
// length, fittings allowance or selected flow is none and is not noted. The
// calculation goes on past it with every figure that does not need it.
struct Results {
    Unreadable unreadable;
    Shown<double> heatLossBtuh;
    Shown<double> minimumFlowGpm;
    Shown<double> headAtMinimumFt;
    Shown<double> velocityAtMinimumFps;
    std::optional<double> rateAtMinimumPer100Ft;
    Shown<double> headAtSelectedFt;
    Shown<double> velocityAtSelectedFps;
    std::optional<double> rateAtSelectedPer100Ft;
};

Results calculate(const Inputs& in);

}  // namespace zorva::recirc_pump
