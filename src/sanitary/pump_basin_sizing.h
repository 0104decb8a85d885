// Pump and basin sizing for a sewage lift station or a sump pump: from the peak
// inflow to the sump, the minimum pump run time and the discharge pipe, the pump
// flow and total dynamic head and the sump basin's minimum working volume, with
// run times, cycles per hour, discharge velocity and a friction loss rate.
//
//   Qp = 2 P                        pump flow, gpm (P peak inflow, whole gpm)
//   G  = (P t) 2                    basin working volume, gallons (t run time, min)
//   V  = floor(G / 7.48)            the same in whole cubic feet
//   H  = S + floor(f)               total dynamic head, ft (S static lift, ft)
//   f  = Hazen-Williams loss over L ft of pipe of size d in with coefficient C,
//        the fittings allowance F percent added:
//        0.00208 L (1 + F/100) (100/C)^1.85 Qp^1.85 / d^4.87
//   Tmax = 2 t, N = 60 / (4 t)      run time at maximum inflow, cycles per hour
//   v  = PipeVelocity(Qp, d)        discharge velocity, ft/s, cut to 1 decimal
//
// Worked example: P 50 gpm, t 2.5, S 10, d 2.0, C 100, L 100, F 50 give Qp 100,
// 0.22 cfs, G 250 gal, V 33 cu ft, f 53.47 so H 63 ft, Tmax 5, N 6, v 10.2;
// friction rate 53 by the rule from head, 35.81 by the rule per 100 feet.
//
// Every step is evaluated on its own: one that cannot be evaluated (no number,
// a division by zero, a negative base under a fractional power, the 16-bit
// overflow of Qp) leaves its quantity empty, and every step that needs an empty
// quantity is empty in turn: no flow, basin, head, velocity or rate is formed
// from a peak inflow or a pipe that is not there.
//
// Every input but the DFU is needed by some result, so a blank one or text that
// is no number is noted as unreadable, the first in the order the steps read
// them: the DFU (text only: a blank DFU leaves the peak inflow to the engineer),
// the peak inflow (unless the DFU gave it), the run time, then the head's pipe
// length, C factor, pipe size, fittings allowance and static lift. The
// calculation still forms every result it can.
#pragma once

#include <optional>
#include <string>

#include "common/entry.h"

namespace zorva::pump_basin {

// How the friction loss rate is formed.
enum class FrictionRateRule {
    // Lift station: the head's truncated friction per foot of pipe, fittings
    // included, as feet per 100 feet: 100 floor(1000 (H - S) / L) / 1000.
    FromHead,
    // Sump pump: the Hazen-Williams loss per 100 feet of the pipe alone,
    // 0.2083 (100 Qp / C)^1.85 / d^4.8655, cut to 2 decimals.
    Per100Feet,
};

struct Inputs {
    FrictionRateRule rule = FrictionRateRule::FromHead;
    NumberEntry dfu;               // the lift station's DFU; blank on the sump pump
    NumberEntry peakInflowGpm;     // P, read as a 16-bit whole number
    NumberEntry runTimeMin;        // t
    std::string runTimeText;       // t as typed
    NumberEntry staticLiftFt;      // S
    NumberEntry pipeSizeIn;        // d, the nominal size
    NumberEntry hazenWilliamsC;    // C
    NumberEntry pipeLengthFt;      // L
    NumberEntry fittingsPercent;   // F
};

// The results, one per result box. Empty where the step could not be
// evaluated, or needs a quantity that is empty.
struct Results {
    Unreadable unreadable;                       // the first input that is no number
    Shown<double> peakInflowGpm;                 // from the DFU; kept without one
    std::optional<double> pumpFlowGpm;           // Qp
    std::optional<double> basinGallons;          // G, not truncated
    std::optional<double> totalDynamicHeadFt;    // H
    std::optional<double> pumpFlowCfs;           // Qp / 449 cut to 2 decimals
    std::optional<double> basinCubicFeet;        // V
    std::optional<double> runTimeAtMaxInflowMin; // Tmax, not truncated
    std::string runTimeAtMinInflow;              // the run-time text as typed
    std::optional<double> cyclesPerHour;         // N, not truncated
    std::optional<double> velocityFps;           // v cut to 1 decimal
    std::optional<double> frictionRate;          // feet of head per 100 feet
};

// The lift station first turns a DFU that is a number into a peak inflow
// (peakInflowFromDfu), which the peak inflow box then holds and the sizing
// reads as P.
Results calculate(const Inputs& in);

// The peak inflow P as the calculation reads it: the number rounded to a
// whole number, half to even; nothing for a blank or text that is no number,
// or a whole number outside -32768..32767.
std::optional<int> peakInflowWholeGpm(const NumberEntry& peakInflowGpm);

// Round half to even (123.5 -> 124, 286.5 -> 286).
double roundHalfToEven(double x);

// The lift station's conversion of drainage fixture units into a peak inflow:
// 42 gpm below 257 DFU, 42 + 0.163 (DFU - 256) gpm from 257 DFU on, not
// truncated (300 DFU -> 49.172). Returns the new text of the peak inflow box, or nothing
// when the DFU is blank or no number: the peak inflow the engineer entered
// then stands.
std::optional<std::string> peakInflowFromDfu(const NumberEntry& dfu);

}  // namespace zorva::pump_basin
