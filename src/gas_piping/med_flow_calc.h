// Design flow of a medical gas section from counts of outlets by category.
//
// Each gas has its table of outlet categories (kOutletCategoryFlows): a flow
// per outlet in use, fixed flows for the first few outlets, and for most
// categories a probability of use p. Of n outlets with a probability of use,
// N(n, p) are taken as in use at once: the mean n p plus z standard deviations
// √(n p (1 − p)), z following from the satisfactory performance probability,
// rounded up to a whole number and never above n.
//
//   total = A + B + C + D + E + ventilators   [LPM or SCFM, the gas's unit]
//
// each term the flow of that category by its rule (FlowRule) for its count n,
// F its flow per outlet: F × n, F × N(n, p), n × the operating room / WAGD
// flow, or fixed flows for the first outlets. A category the gas does not use
// adds nothing. The categories and N are single precision; the ventilators,
// counted per ventilator, are double precision until the total is formed. The
// total is cut to the gas's decimals (kMedFlowGases): oxygen to whole LPM,
// medical air to 0.01 SCFM in double precision, vacuum to 0.1 SCFM in single
// precision; the other gases are not cut.
//
// Worked example, oxygen at 97.5 % (z = 1.96): A = 2, B = 3, C = 10, D = 10,
// one ventilator. A: the fixed flow of 2 rooms, 80; B: 20 × 3 = 60;
// C: N = 4.5 + 1.96 × √2.475 = 7.58, up to 8, 20 × 8 = 160;
// D: N = 2.5 + 1.96 × √1.875 = 5.18, up to 6, the greater of 60 and 15 × 6 = 90;
// ventilators 180 × 1. Total 80 + 60 + 160 + 90 + 180 = 570 LPM.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "common/entry.h"

namespace zorva {

enum class MedFlowGas { Oxygen, MedAir, Vacuum, NitrousOxide, Nitrogen, CarbonDioxide, Wagd };

// z of the satisfactory performance probability options; none selected is 0.
inline constexpr double kSpp95 = 1.65;
inline constexpr double kSpp975 = 1.96;
inline constexpr double kSpp99 = 2.33;

// SimultaneousOutletCount: n × p + z × √(n p (1 − p)) held in single precision,
// rounded up to a whole number and never above n. Oxygen keeps a whole N;
// medical air and vacuum step a whole N below n up by one.
// No value for a negative count or a result that overflows.
std::optional<float> simultaneousOutletCount(float n, float p, double z, bool oxygen);

// ---------------------------------------------------------------- OutletCategoryFlows

// The count rows of the calculator, in the order they are read.
enum class OutletCategory { A, B, C, D, E, Ventilators };
inline constexpr std::size_t kOutletCategoryCount = 6;

// How a category's count n gives its flow; F is the row's flow per outlet,
// N(n, p) the simultaneous outlet count of the row's probability of use.
enum class FlowRule {
    PerOutlet,        // F × n: every outlet (ventilator) in use
    PerOutletInUse,   // F × N(n, p)
    PerRoom,          // n × the operating room / WAGD flow typed, SCFM per room; not read for n = 0
    FixedThenAdded,   // n = 1 .. k: the fixed flow of n outlets; n > k: the last fixed flow + F × (n − k)
    FixedThenInUse,   // n = 1 .. k: the fixed flow of n outlets; n ≥ k + 1: the greater of the last
                      // fixed flow and F × N(n, p)
};
// The fixed flows are chosen by exact comparison of the count with 1 .. k, so
// any other count below the rule's threshold gives 0: 0 itself, 2.5 with
// k = 3, and under FixedThenInUse also 3.5.

// One category of one gas. Flows are in the gas's unit (LPM for oxygen and
// nitrous oxide, SCFM for the others), per outlet in use or per ventilator.
struct OutletCategoryFlow {
    MedFlowGas gas;
    OutletCategory category;
    FlowRule rule;
    float flowPerOutlet;             // F; 0 under PerRoom (the flow is typed)
    float probabilityOfUse;          // p under the rules with N(n, p), else 0
    int fixedCount;                  // k under the fixed-flow rules, else 0
    std::array<float, 3> fixedFlows; // the flows of 1 .. k outlets
};

// One row per gas and category, the gases in the order of MedFlowGas and the
// categories of each gas in the order A to E, ventilators. Categories a gas
// does not count have no row: oxygen has no E, vacuum no ventilators, and the
// last four gases count category A alone, per outlet.
inline constexpr std::array<OutletCategoryFlow, 20> kOutletCategoryFlows{{
    // gas                      category                     rule                      F       p       k  fixed flows
    {MedFlowGas::Oxygen,        OutletCategory::A,           FlowRule::FixedThenAdded, 20.0f,  0.0f,   3, {50, 80, 100}},
    {MedFlowGas::Oxygen,        OutletCategory::B,           FlowRule::PerOutlet,      20.0f,  0.0f,   0, {}},
    {MedFlowGas::Oxygen,        OutletCategory::C,           FlowRule::PerOutletInUse, 20.0f,  0.45f,  0, {}},
    {MedFlowGas::Oxygen,        OutletCategory::D,           FlowRule::FixedThenInUse, 15.0f,  0.25f,  3, {20, 40, 60}},
    {MedFlowGas::Oxygen,        OutletCategory::Ventilators, FlowRule::PerOutlet,      180.0f, 0.0f,   0, {}},
    {MedFlowGas::MedAir,        OutletCategory::A,           FlowRule::PerOutlet,      0.5f,   0.0f,   0, {}},
    {MedFlowGas::MedAir,        OutletCategory::B,           FlowRule::PerOutletInUse, 2.0f,   0.34f,  0, {}},
    {MedFlowGas::MedAir,        OutletCategory::C,           FlowRule::PerOutletInUse, 0.5f,   0.2f,   0, {}},
    {MedFlowGas::MedAir,        OutletCategory::D,           FlowRule::PerOutletInUse, 1.0f,   0.34f,  0, {}},
    {MedFlowGas::MedAir,        OutletCategory::E,           FlowRule::PerOutletInUse, 0.5f,   0.075f, 0, {}},
    {MedFlowGas::MedAir,        OutletCategory::Ventilators, FlowRule::PerOutlet,      6.0f,   0.0f,   0, {}},
    {MedFlowGas::Vacuum,        OutletCategory::A,           FlowRule::PerRoom,        0.0f,   0.0f,   0, {}},
    {MedFlowGas::Vacuum,        OutletCategory::B,           FlowRule::PerOutletInUse, 2.0f,   0.5f,   0, {}},
    {MedFlowGas::Vacuum,        OutletCategory::C,           FlowRule::PerOutlet,      1.0f,   0.0f,   0, {}},
    {MedFlowGas::Vacuum,        OutletCategory::D,           FlowRule::PerOutletInUse, 1.0f,   0.5f,   0, {}},
    {MedFlowGas::Vacuum,        OutletCategory::E,           FlowRule::PerOutletInUse, 1.0f,   0.1f,   0, {}},
    {MedFlowGas::NitrousOxide,  OutletCategory::A,           FlowRule::FixedThenAdded, 20.0f,  0.0f,   1, {30}},
    {MedFlowGas::Nitrogen,      OutletCategory::A,           FlowRule::PerOutlet,      15.0f,  0.0f,   0, {}},
    {MedFlowGas::CarbonDioxide, OutletCategory::A,           FlowRule::PerOutlet,      1.0f,   0.0f,   0, {}},
    {MedFlowGas::Wagd,          OutletCategory::A,           FlowRule::PerRoom,        0.0f,   0.0f,   0, {}},
}};

// The rows of one gas, in the order of its categories.
std::span<const OutletCategoryFlow> outletCategoryFlows(MedFlowGas gas);

// Per gas: the unit of its flows and total, the decimals the total is cut to
// (TruncateDecimals, toward minus infinity; kTotalNotCut where the sum is the
// total), and how N(n, p) treats a whole number.
inline constexpr int kTotalNotCut = -1;
struct MedFlowGasRow {
    MedFlowGas gas;
    const char* unit;   // "LPM" or "SCFM"
    int totalDecimals;
    bool keepsWholeN;   // a whole N stays (oxygen); else a whole N below n steps up by one
};
inline constexpr std::array<MedFlowGasRow, 7> kMedFlowGases{{
    //  gas                        unit    total decimals  whole N stays
    {MedFlowGas::Oxygen,        "LPM",  0,              true},
    {MedFlowGas::MedAir,        "SCFM", 2,              false},
    {MedFlowGas::Vacuum,        "SCFM", 1,              false},
    {MedFlowGas::NitrousOxide,  "LPM",  kTotalNotCut,   false},
    {MedFlowGas::Nitrogen,      "SCFM", kTotalNotCut,   false},
    {MedFlowGas::CarbonDioxide, "SCFM", kTotalNotCut,   false},
    {MedFlowGas::Wagd,          "SCFM", kTotalNotCut,   false},
}};

// The unit of the gas's total: "LPM" for oxygen and nitrous oxide, else "SCFM".
const char* medFlowUnit(MedFlowGas gas);

// ---------------------------------------------------------------- the calculator's button

// Inputs as read from the window. A blank count box counts as no outlets (an
// unused category); a count that is text but not a number has no value, and a
// gas that uses that category then has no total (categories the gas does not
// use are not read). The operating room / WAGD flow is read only where rooms
// are counted: blank, the rooms add nothing; text but no number, it has no
// value.
struct MedFlowInputs {
    MedFlowGas gas = MedFlowGas::Oxygen;
    double z = kSpp975;
    SingleEntry a, b, c, d, e;   // outlets (rooms, beds) of categories A to E
    NumberEntry ventilators;
    SingleEntry roomFlow;        // SCFM per outlet (vacuum category A, WAGD)
};

// The gas's total flow in its unit, single precision. No value when a count
// the gas uses has no value, when a category needs the operating room / WAGD
// flow and it is text but no number, when a count with a probability of use is
// negative, or when the total is not finite.
std::optional<float> medGasTotalFlow(const MedFlowInputs& in);

// What the window shows: the total, or an empty box where it has no value.
// The counts the gas uses are read in the order A to E, then the ventilators or
// the operating room / WAGD flow (no gas uses both); the first of them that
// holds text but no number is noted.
struct MedFlowResults {
    Unreadable unreadable;
    std::optional<float> totalFlow;
};
MedFlowResults calculateMedFlow(const MedFlowInputs& in);

}  // namespace zorva
