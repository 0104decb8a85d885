// Sizing one section of a medical gas or medical vacuum pipe: the pipe size
// table, the first pick by the required diameter, the step-up while the gas
// velocity exceeds its limit, and the percent loaded. Nothing here knows about
// widgets; the window reads its boxes into the inputs and writes the results.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/entry.h"
#include "common/pipe_bores.h"

namespace zorva::gas_piping {

// ---------------------------------------------------------------- tables

// MedGasPipeSizeTable, one row per nominal size: the size as the bore table
// names it, the text written for the size, the limit on the required diameter
// d (in) up to which the first pick takes it, the inside diameter (in) after a
// first pick and after a step-up into it. The limits and bores are the type L
// copper bores of the bore table (PipeInsideDiameterTable) but for four cells,
// the table's own values, kept as the sizer has always used them: the first
// pick at 2 in (1.959), the step-up bore at 3-1/2 in (3.325), and the limit and
// first pick at 6 in (5.854).
struct MedGasPipeSize {
    std::string_view nominalSize;
    std::string_view written;
    double firstPickLimitIn;
    double firstPickIdIn;
    double stepUpIdIn;
};

using PipeInsideDiameterTable::schedule40SteelBoreIn;
using PipeInsideDiameterTable::typeLCopperBoreIn;

// A size whose limit and two bores are the type L copper bore of its size.
consteval MedGasPipeSize typeLCopperSize(std::string_view nominalSize, std::string_view written)
{
    const double bore = typeLCopperBoreIn(nominalSize);
    return {nominalSize, written, bore, bore, bore};
}

inline constexpr std::array<MedGasPipeSize, 15> kMedGasPipeSizes{{
    //  size      written  first-pick limit (in)  first pick (in)  step-up (in)
    typeLCopperSize("1/2", "0.5"),   // never stepped into
    typeLCopperSize("3/4", "0.75"),
    typeLCopperSize("1", "1"),
    typeLCopperSize("1-1/4", "1.25"),
    typeLCopperSize("1-1/2", "1.5"),
    {"2", "2", typeLCopperBoreIn("2"), 1.959, typeLCopperBoreIn("2")},   // first pick: the table's own 1.959
    typeLCopperSize("2-1/2", "2.5"),
    typeLCopperSize("3", "3"),
    {"3-1/2", "3.5", typeLCopperBoreIn("3-1/2"), typeLCopperBoreIn("3-1/2"), 3.325},   // step-up: the table's own 3.325
    typeLCopperSize("4", "4"),
    typeLCopperSize("5", "5"),
    {"6", "6", 5.854, 5.854, typeLCopperBoreIn("6")},   // limit and first pick: the table's own 5.854
    typeLCopperSize("8", "8"),
    typeLCopperSize("10", "10"),
    typeLCopperSize("12", "12"),
}};
inline constexpr std::size_t kLargestSize = kMedGasPipeSizes.size() - 1;   // 12 in
// The vacuum ladder starts at 3/4 in: there is no 1/2 in vacuum pipe.
inline constexpr std::size_t kVacuumSmallestSize = 1;

// The vacuum step-up: stepping into a size gives it a steel bore (in), not the
// step-up bore of kMedGasPipeSizes. These are the bores of the fuel gas
// sizer's step-up: the schedule 40 steel bores of the bore table but 1.385 at
// 1-1/4 in and 12.01 at 12 in, the step-up table's own values. Row i is the
// step into row i + 2 of kMedGasPipeSizes (3/4 -> 1 in first, 10 -> 12 in last).
struct VacuumStepUp {
    std::string_view nominalSize;   // as the bore table names it
    std::string_view to;            // as written
    double insideDiameterIn;
};

// A step-up into the schedule 40 bore of the size.
consteval VacuumStepUp schedule40StepUp(std::string_view nominalSize, std::string_view to)
{
    return {nominalSize, to, schedule40SteelBoreIn(nominalSize)};
}

inline constexpr std::array<VacuumStepUp, 13> kVacuumStepUps{{
    //  size      written  bore (in)
    schedule40StepUp("1", "1"),
    {"1-1/4", "1.25", 1.385},   // the table's own bore, not the schedule 40 1.380
    schedule40StepUp("1-1/2", "1.5"),
    schedule40StepUp("2", "2"),
    schedule40StepUp("2-1/2", "2.5"),
    schedule40StepUp("3", "3"),
    schedule40StepUp("3-1/2", "3.5"),
    schedule40StepUp("4", "4"),
    schedule40StepUp("5", "5"),
    schedule40StepUp("6", "6"),
    schedule40StepUp("8", "8"),
    schedule40StepUp("10", "10"),
    {"12", "12", 12.01},        // the table's own bore, not the schedule 40 11.938
}};

// ---------------------------------------------------------------- constants

// The atmosphere (14.7 psi), pi (3.14), the inches per foot and the minutes
// per hour are the system's unit constants (common/numbers.h).
// Litres per cubic foot, rounded: 1 cubic foot = 28.3168 litres.
inline constexpr double kLitresPerCubicFoot = 28.32;
// The allowed drop of the pressure gases is bounded at 1 psi per 100 ft.
inline constexpr double kMaxPressureDropPsiPerFt = 0.01;
inline constexpr double kPressureGasVelocityLimitFpm = 4000.0;
inline constexpr double kVacuumVelocityLimitFpm = 5000.0;
// psi per inch of mercury, rounded: 1 in. Hg = 0.49115 psi at 32 F.
inline constexpr double kPsiPerInchHg = 0.4912;
// The vacuum velocity is the standard flow's velocity times this factor.
inline constexpr double kVacuumVelocityFactor = 2.7;

// ---------------------------------------------------------------- gases

enum class MedGas { Oxygen, CompressedAir, Nitrogen, NitrousOxide, CarbonDioxide };

// Specific gravity relative to air: the gas's molar mass over air's 29
// (oxygen 1.1034, nitrogen 0.965, nitrous oxide and carbon dioxide 1.517).
float specificGravity(MedGas gas);
// Oxygen and nitrous oxide are metered in litres per minute, the others in SCFM.
bool meteredInLitres(MedGas gas);

// ---------------------------------------------------------------- sizing

struct SectionSizing {
    // False when no size of the table carries the section: the required
    // diameter is above 11.565 in, or a 12 in pipe is still at or above the
    // velocity limit.
    bool inRange = false;
    // The velocity (ft/min) of the last pass of the velocity loop, if it began.
    std::optional<double> lastVelocityFpm;
    std::size_t size = 0;             // row of kMedGasPipeSizes
    double insideDiameterIn = 0.0;
    std::optional<double> diameterIn; // d, when it could be evaluated
    float percentLoaded = 0.0f;       // GasPercentLoaded, not yet cut
    std::string_view written() const { return kMedGasPipeSizes[size].written; }
};

// A pressure gas section. Inputs as the window holds them.
struct PressureSection {
    MedGas gas = MedGas::Oxygen;
    float runFt = 0;            // longest run L
    float fittingsPercent = 0;  // fittings allowance f, percent of L
    float lossPsi = 0;          // allowed pressure loss
    double outletPsig = 0;      // regulator outlet pressure
    float totalFlow = 0;        // running total including this section, LPM or SCFM
};

// Pm = P - loss / 2 + 14.7; S = loss / ((f + 100) L / 100), at most 0.01;
// Q the total in SCFM (LPM / 28.32); Qa = Q x 14.7 / Pm; d by GasPipeDiameter
// on 60 Q; the first pick by d from 1/2 in; then V = 4 Qa / (3.14 (ID/12)^2)
// stepped up while above 4000 ft/min.
//
// Worked example (oxygen, 100 ft, 20 %, 5 psi, 50 psig, 200 LPM): S = 0.01,
// Pm = 62.2, d = 0.5361: 1/2 in, velocity 1030, percent loaded 95.68.
SectionSizing sizePressureSection(const PressureSection& in);

// A vacuum or WAGD section.
struct VacuumSection {
    float runFt = 0;
    float fittingsPercent = 0;
    double lossInHg = 0;        // allowed vacuum loss
    double settingInHg = 0;     // vacuum pressure setting
    float totalScfm = 0;        // running total including this section
};

// dP = loss x 0.4912 psi; Pabs = 14.7 - setting x 0.4912; Pm = Pabs + dP / 2;
// S = dP / ((F + 100) L / 100), not bounded; d by GasPipeDiameter (SG 1) on
// 60 Qrun; the first pick from 3/4 in; V = 2.7 x 4 Qrun / (3.14 (ID/12)^2)
// stepped up, into steel bores, while above 5000 ft/min.
//
// Worked example (200 ft, 20 %, 5 in Hg, 19 in Hg, 10 SCFM): d = 0.935: 1 in,
// velocity 4714, percent loaded 94.28 (the velocity ratio).
SectionSizing sizeVacuumSection(const VacuumSection& in);

// The first pick by the required diameter d from row `smallest` of the table
// up (a StepTableLookup on the first-pick limits), with its first-pick bore;
// nothing above 11.565 in.
struct StepUp {
    std::size_t size;
    double insideDiameterIn;
};
std::optional<StepUp> firstPick(double d, std::size_t smallest);

// The velocity step-up shared by both: from the first pick, V is taken at the
// current bore; below the limit the loop ends; at 12 in the section is out of
// range; above the limit the next size and its step-up bore follow; exactly at
// the limit the size stays.
SectionSizing stepUpForVelocity(StepUp first, double limitFpm, const std::function<double(double idIn)>& velocityAt,
                                const std::function<double(std::size_t intoSize)>& stepUpBore);

// ---------------------------------------------------------------- the sizer's buttons

namespace med_sizer {

// The gas chosen on the sizer; vacuum and WAGD are sized alike.
enum class Gas { None, Oxygen, CompressedAir, Nitrogen, NitrousOxide, CarbonDioxide, Vacuum };

// One press of the sizer's Calculate: the section's new flow joins the running
// total of the run, and the section is sized on the total, as a pressure gas
// (sizePressureSection) or as vacuum (sizeVacuumSection).
//
//   new flow = the flow calculator's total, while its panel is shown;
//              else additional flow x use factor / 100 (in single precision)
//   total    = single(running total + new flow)   [LPM or SCFM]
//
// The run, the loss and the outlet pressure must not be blank and a gas must be
// chosen (the missing-input message), and the loss must be no larger than the
// outlet pressure (the reversed-pressure message). Beyond those, the inputs are read as the sizer reads them: the
// loss and the outlet pressure (for the check of their order), the run, the
// fittings allowance, the new flow (use factor, then additional flow, or the
// flow calculator's total) and the running total. An input the section needs
// that is not a number (the fittings allowance also when blank; the use factor
// when an additional flow is typed) ends the press with nothing changed and is
// noted in `unreadable`, the first one only. A blank new flow adds nothing.
//
// Worked example (oxygen, 100 ft, 20 %, 5 psi, 50 psig, the panel's total of
// 200 LPM on an empty run): 1/2 in, velocity 1030 fpm, 95.68 % loaded.
struct Inputs {
    Gas gas = Gas::Oxygen;
    SingleEntry runFt;
    SingleEntry fittingsPercent;
    // The loss and the outlet pressure (vacuum setting) are checked in single
    // precision; the vacuum sizing, and the pressure sizing's outlet pressure,
    // read them in double precision.
    SingleEntry lossSingle;
    NumberEntry loss;
    SingleEntry outletSingle;
    NumberEntry outlet;
    bool flowCalculatorShown = true;
    SingleEntry calculatorTotal;     // the flow calculator's total; blank adds nothing
    NumberEntry additionalFlow;      // without the panel; blank adds nothing
    std::string useFactorPercent;    // a 16-bit whole number (parseWholeNumber16)
    SingleEntry runningTotal;        // the run's total before this section
    NumberEntry sectionNumber;       // the section number shown before the press
    std::string rowCounter;          // the hidden tabulation row counter, as typed
};

// Why a press ends before the section is written.
enum class Stop {
    None,
    MissingInput,         // "YOU MUST FIRST ENTER INPUT INFORMATION!"
    ReversedPressures,    // the loss exceeds the outlet pressure
    RunningTotalUnknown,  // the running total holds no number: nothing changes
    OutOfRange,           // no size of the table carries the section
};

struct Results {
    // The first input the press needed a number from and found none in; the
    // press then ends before anything changes.
    Unreadable unreadable;
    Stop stop = Stop::None;
    // Of a press that got as far as sizing (OutOfRange included):
    bool litres = false;                 // the total is in LPM, else SCFM
    // The velocity (ft/min, whole) of the velocity step-up's last pass: kept
    // where the step-up never began, emptied where it is not finite.
    Shown<double> velocityFpm;
    // Of a completed press:
    float newFlow = 0;
    std::optional<float> runningTotal;   // the section's total flow, also the new running total
    std::string_view size;               // the pipe size's text
    std::optional<float> percentLoaded;  // cut to two decimals
    Shown<double> sectionNumber;         // + 1; kept when it holds no number
    // The row counter as a whole number (wholeNumber16) and the next one:
    // + 1, kept at the largest 16-bit value.
    std::int16_t rowCounter = 0;
    std::optional<std::int16_t> nextRowCounter;
};

Results calculate(const Inputs& in);

// The flow calculator panel's button: outlets x flow per outlet x usage
// factor / 100, added to the sum so far.
//
// Worked example: 10 outlets x 20 LPM x 50 % on a sum of 35: 135.
struct FlowPanelInputs {
    NumberEntry outlets;
    NumberEntry flowPerOutlet;
    NumberEntry usageFactorPercent;
    NumberEntry sumSoFar;
};
struct FlowPanelResults {
    // The first of outlets, flow per outlet and usage factor that holds no
    // number (a blank one too): the press changes nothing, so that the box
    // named can be corrected and the total shown stays the sum so far.
    Unreadable unreadable;
    // The new sum cut to two decimals; kept when an input is unreadable, empty
    // where the sum cannot be formed otherwise (a sum so far that is no number,
    // an overflow).
    Shown<double> total;
    // The new sum, or the sum so far kept.
    Shown<double> sum;
};
FlowPanelResults calculateFlowPanel(const FlowPanelInputs& in);

}  // namespace med_sizer

}  // namespace zorva::gas_piping
