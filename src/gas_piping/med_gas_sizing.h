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

namespace zorva::gas_piping {

// ---------------------------------------------------------------- tables

// MedGasPipeSizeTable, one row per nominal size: the text written for the size,
// the limit on the required diameter d (in) up to which the first pick takes
// it, the inside diameter (in) after a first pick and after a step-up into it.
// The first-pick limit is the first-pick bore except at 2 in (1.985 / 1.959);
// the step-up bores differ at 3-1/2 in (3.325) and 6 in (5.845): the table is
// kept as the sizer has always used it.
struct MedGasPipeSize {
    std::string_view written;
    double firstPickLimitIn;
    double firstPickIdIn;
    double stepUpIdIn;
};
inline constexpr std::array<MedGasPipeSize, 15> kMedGasPipeSizes{{
    {"0.5", 0.545, 0.545, 0.545},   // never stepped into
    {"0.75", 0.785, 0.785, 0.785},
    {"1", 1.025, 1.025, 1.025},
    {"1.25", 1.265, 1.265, 1.265},
    {"1.5", 1.505, 1.505, 1.505},
    {"2", 1.985, 1.959, 1.985},
    {"2.5", 2.465, 2.465, 2.465},
    {"3", 2.945, 2.945, 2.945},
    {"3.5", 3.425, 3.425, 3.325},
    {"4", 3.905, 3.905, 3.905},
    {"5", 4.875, 4.875, 4.875},
    {"6", 5.854, 5.854, 5.845},
    {"8", 7.725, 7.725, 7.725},
    {"10", 9.625, 9.625, 9.625},
    {"12", 11.565, 11.565, 11.565},
}};
inline constexpr std::size_t kLargestSize = kMedGasPipeSizes.size() - 1;   // 12 in
// The vacuum ladder starts at 3/4 in: there is no 1/2 in vacuum pipe.
inline constexpr std::size_t kVacuumSmallestSize = 1;

// The vacuum step-up: stepping into a size gives it a steel bore (in), not the
// table's own; the same bores as the fuel gas sizer's step-up. Row i is the
// step into row i + 2 of kMedGasPipeSizes (3/4 -> 1 in first, 10 -> 12 in last).
struct VacuumStepUp {
    std::string_view to;
    double insideDiameterIn;
};
inline constexpr std::array<VacuumStepUp, 13> kVacuumStepUps{{
    {"1", 1.049},
    {"1.25", 1.385},
    {"1.5", 1.61},
    {"2", 2.067},
    {"2.5", 2.469},
    {"3", 3.068},
    {"3.5", 3.548},
    {"4", 4.026},
    {"5", 5.047},
    {"6", 6.065},
    {"8", 7.981},
    {"10", 10.02},
    {"12", 12.01},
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
    // number (a blank one too): the sum cannot be formed.
    Unreadable unreadable;
    // The new sum cut to two decimals, or empty where it cannot be formed.
    std::optional<double> total;
    // The new sum, or the sum so far kept.
    Shown<double> sum;
};
FlowPanelResults calculateFlowPanel(const FlowPanelInputs& in);

}  // namespace med_sizer

}  // namespace zorva::gas_piping
