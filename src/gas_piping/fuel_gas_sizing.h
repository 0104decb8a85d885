// Fuel gas pipe sizing, one section at a time: the required inside diameter of
// low-pressure and high-pressure fuel gas piping, the nominal size picked from
// the bore table and stepped up while the gas is too fast, and the percent
// loaded of the size chosen. Plain C++, no widgets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/entry.h"
#include "common/pipe_bores.h"
#include "gas_piping/gas_pipe_formulas.h"

namespace zorva::fuel_gas {

// ---------------------------------------------------------------- constants

// The coefficient and exponents of GasPipeDiameter and the exponent of the
// percent loaded are the gas sizers' shared ones (gas_pipe_formulas.h); the
// atmosphere (14.7 psi), pi (3.14), the minutes per hour, the inches per foot
// and the percent are the system's unit constants (common/numbers.h).
// The low-pressure formula's constant, 2338 squared.
inline constexpr double kLowPressureConstant = 5466244.0;
// Low-pressure gas: the flow for the velocity is 98 % of the total flow.
inline constexpr double kLowPressureVelocityFactor = 0.98;
// The maximum velocities the piping materials start from, fpm.
inline constexpr double kSteelMaxVelocityFpm = 12000.0;
inline constexpr double kCopperMaxVelocityFpm = 4000.0;

// ---------------------------------------------------------------- GasPipeSizeTable

// One nominal size: the size as the bore table names it, the text shown in the
// Required Pipe Size box, the bore in inches when the size is the first pick,
// and the bore after a velocity step-up reaches it. The bores are the schedule
// 40 steel bores of the bore table (PipeInsideDiameterTable) but 1.385 at
// 1-1/4 in and the step-up bore 12.01 at 12 in, the table's own values, kept as
// they are. The 12 in first pick takes the schedule 40 bore 11.938: no 12 in
// pipe has a 12.5 in bore, and a larger required diameter is beyond the table.
struct FuelGasPipeSize {
    std::string_view nominalSize;
    std::string_view text;
    double firstPickBoreIn;
    double stepUpBoreIn;   // 1/2 in is never reached by a step-up
};

using PipeInsideDiameterTable::schedule40SteelBoreIn;

// A size with the schedule 40 bore on the first pick and on a step-up.
consteval FuelGasPipeSize schedule40Size(std::string_view nominalSize, std::string_view text)
{
    const double bore = schedule40SteelBoreIn(nominalSize);
    return {nominalSize, text, bore, bore};
}

inline constexpr std::array<FuelGasPipeSize, 15> kFuelGasPipeSizes{{
    //  size     text    first pick (in)  step-up (in)
    schedule40Size("1/2", "0.5"),
    schedule40Size("3/4", "0.75"),
    schedule40Size("1", "1"),
    {"1-1/4", "1.25", 1.385, 1.385},   // the table's own bore, not the schedule 40 1.380
    schedule40Size("1-1/2", "1.5"),
    schedule40Size("2", "2"),
    schedule40Size("2-1/2", "2.5"),
    schedule40Size("3", "3"),
    schedule40Size("3-1/2", "3.5"),
    schedule40Size("4", "4"),
    schedule40Size("5", "5"),
    schedule40Size("6", "6"),
    schedule40Size("8", "8"),
    schedule40Size("10", "10"),
    {"12", "12", schedule40SteelBoreIn("12"), 12.01},   // step-up: the table's own 12.01
}};
inline constexpr std::size_t kLargestFuelGasSize = kFuelGasPipeSizes.size() - 1;

// The first pick: the smallest size whose first-pick bore is at least the
// required diameter (1/2 in up to 0.622, a diameter equal to a bore takes that
// bore's size). Nothing above 11.938 in.
std::optional<std::size_t> firstPickSize(double requiredDiameterIn);

// ---------------------------------------------------------------- formulas

// Low-pressure gas (inches of water column):
//     D = (SG x Q^2 / (5466244 x S))^0.2,   S = dP / (L x (100 + F) / 100)
// Q total flow, cfh; dP allowed drop over the run, in. w.c.; L longest run, ft;
// F fittings allowance, percent; S the drop per foot of equivalent length. The
// fittings lengthen the run, so a larger allowance gives a larger D.
// Worked example: Q 500, dP 0.5, L 100, F 20, SG 0.65: S = 0.5 / 120,
// D = 1.4815 in. Nothing when it cannot be evaluated (a zero equivalent length
// or drop, a negative base).
std::optional<double> lowPressureDiameterIn(double specificGravity, double flowCfh, double dropInWc, double lengthFt,
                                            double fittingsPercent);

// Mean absolute pressure of a high-pressure run, psia: Preg - dP / 2 + 14.7.
// Worked example: 5 psig, 1 psi drop: 19.2 psia.
double meanPressurePsia(double regulatorPsig, double dropPsi);

// Pressure drop per foot of equivalent length: dP / ((100 + F) x L / 100).
// Worked example: 1 psi over 200 ft with 20 %: 1 / 240. Nothing for a zero
// equivalent length.
std::optional<double> dropPerEquivalentFoot(double drop, double lengthFt, double fittingsPercent);

// High-pressure gas (psi), GasPipeDiameter with the fittings factor on the flow:
//     D = 0.0507 x SG^0.1714 x (Q^1.857 x ((100 + F) / 100) / Pm / S)^0.2
// Pm mean pressure, psia; S drop per foot of equivalent length, psi/ft. The
// fuel gas sizer holds SG in double precision and divides by Pm before S.
// Worked example: Q 2000, F 20, Pm 19.2, S 1/240, SG 0.65: D = 1.3620 in.
std::optional<double> highPressureDiameterIn(double specificGravity, double flowCfh, double fittingsPercent,
                                             double meanPsia, double dropPsiPerFt);

// Gas velocity in feet per minute in a bore: 4 x (Qv / 60) / (3.14 x (bore / 12)^2),
// Qv in cfh, bore in inches. Worked example: 0.98 x 500 cfh in 1.385 in: 780.98.
double gasVelocityFpm(double flowCfh, double boreIn);

// ---------------------------------------------------------------- one section

enum class PressureRange { Low, High };

struct FuelGasSection {
    PressureRange range = PressureRange::Low;
    double totalFlowCfh = 0;            // Q: the new load plus the running total, cfh
    // Inputs of the diameter; a missing one leaves the section without a size.
    std::optional<double> lengthFt;
    std::optional<double> fittingsPercent;
    std::optional<double> drop;         // in. w.c. (low) or psi (high)
    std::optional<double> specificGravity;
    std::optional<double> regulatorPsig;   // high pressure only
    double maxVelocityFpm = 0;          // Vmax
};

struct FuelGasSizing {
    enum class Outcome {
        Sized,
        FlowExceedsLimits,    // D above the largest bore: "FLOW EXCEEDS LIMITS OF THIS PROGRAM!"
        RangeExceeded,        // still too fast at 12 in: "You have exceeded the range of this program!"
    };
    Outcome outcome = Outcome::Sized;
    // Nothing when the diameter could not be worked out (an input missing, a
    // zero length or drop, a negative base): then there is no size either.
    std::optional<double> requiredDiameterIn;
    std::optional<std::size_t> size;    // index into kFuelGasPipeSizes
    double boreIn = 0;
    double velocityFpm = 0;
    float percentLoaded = 0;            // not yet cut to two decimals
};

// Sizes one section: the diameter by the range's formula, the first pick, the
// velocity step-up (while V exceeds Vmax; V equal to Vmax keeps the size; at
// 12 in V at or above Vmax ends in RangeExceeded), the velocity and percent
// loaded in the size chosen.
FuelGasSizing sizeFuelGasSection(const FuelGasSection& section);

// ---------------------------------------------------------------- the sizer's Calculate

// One press of the sizer's Calculate: the section's new load joins the
// running total of the run, and the section is sized on the total.
//
//   Q = f x new load + f x running total   [cfh], f = 60 for loads in cfm, else 1
//
// then sizeFuelGasSection; the velocity is shown cut to whole feet per minute,
// the percent loaded cut to two decimals, the total in the unit chosen (whole
// cubic feet per hour, or cubic feet per minute as typed).
//
// Worked example (low pressure, cfh): 100 ft, 20 %, 0.5 in. w.c., SG 0.65,
// steel at 12000 fpm, a new load of 500 cfh on an empty run: D = 1.4815 in.,
// 1-1/2 in. (1.61 in. bore), 577 fpm (577.9 cut), total 500, 79.92 % loaded
// (the flow ratio (1.4815 / 1.61)^2.6925 = 0.7992 beats 577.9 / 12000).
//
// The inputs are read in the order run, fittings, drop, specific gravity, new
// load, running total, regulator pressure (high pressure only) and maximum
// velocity. A design input that is blank or not a number, or a new load that
// is text but not a number, ends the press with nothing changed (no section,
// no total, no row) and is noted in `unreadable`, the first one only.
struct Inputs {
    PressureRange range = PressureRange::Low;
    bool perMinute = false;           // loads in cubic feet per minute
    NumberEntry newLoad;              // blank adds nothing
    NumberEntry runningTotal;         // the run's total before this section
    NumberEntry lengthFt;
    NumberEntry fittingsPercent;
    NumberEntry drop;                 // in. w.c. (low) or psi (high)
    NumberEntry specificGravity;
    NumberEntry regulatorPsig;        // read for high pressure only
    NumberEntry maxVelocityFpm;
    NumberEntry sectionNumber;        // the section number shown before the press
    std::string rowCounter;           // the hidden tabulation row counter, as typed
};

// Why a press ends before the results change.
enum class Stop {
    None,
    RunningTotalUnknown,   // the running total holds no number: nothing changes
    FlowExceedsLimits,     // "FLOW EXCEEDS LIMITS OF THIS PROGRAM!"
    RangeExceeded,         // "You have exceeded the range of this program!"
};

struct Results {
    // The first input the press needed a number from and found none in; the
    // press then ends before anything changes.
    Unreadable unreadable;
    Stop stop = Stop::None;
    // Of a completed press. Without a diameter (a run or drop of 0, fittings
    // of -100 %, a negative specific gravity) there is no size, velocity or
    // percent loaded: those boxes are emptied rather than showing a size that
    // no formula gave.
    std::optional<double> velocityFpm;          // cut to whole fpm
    std::optional<std::string_view> size;       // the size's text
    std::optional<float> percentLoaded;         // cut to two decimals
    Shown<double> sectionNumber;                // + 1; kept when it holds no number
    Shown<double> total;                        // the new running total; kept when not finite
    double newLoad = 0;                         // the load added, 0 for a blank box
    double tabulatedTotal = 0;                  // the running total after the press
    // The row counter read as a whole number (wholeNumber32) and the next one:
    // + 1, kept at the largest 32-bit value.
    std::int32_t rowCounter = 0;
    std::int32_t nextRowCounter = 0;
};

Results calculate(const Inputs& in);

// ---------------------------------------------------------------- whole numbers

// A whole number as the sizer reads its row counter: blanks around it ignored,
// a fraction to the nearest whole number with a half to the even neighbour,
// and a text that is no number or lies outside the 32-bit range counted as 0.
std::int32_t wholeNumber32(std::string_view text);

// The total flow shown in cubic feet per hour: rounded to the nearest whole
// number, a half to the even neighbour (100.5 gives 100, 101.5 gives 102).
// Nothing for a value that is not finite.
std::optional<double> wholeTotalFlow(double total);

}  // namespace zorva::fuel_gas
