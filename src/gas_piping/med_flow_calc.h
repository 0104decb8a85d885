// Design flow of a medical gas section from counts of outlets by category:
// each gas has its table of category flows, and categories with a probability
// of use count the outlets in use at once as the mean plus z standard
// deviations, z following from the satisfactory performance probability.
#pragma once

#include <optional>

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

// Inputs as read from the window. A blank count box counts as no outlets (an
// unused category); a count that is text but not a number has no value, and a
// gas that uses that category then has no total (categories the gas does not
// use are not read). The operating room / WAGD flow has no value when its box
// is blank or holds no number; it is read only where rooms are counted.
struct MedFlowInputs {
    MedFlowGas gas = MedFlowGas::Oxygen;
    double z = kSpp975;
    SingleEntry a, b, c, d, e;   // outlets (rooms, beds) of categories A to E
    NumberEntry ventilators;
    SingleEntry roomFlow;        // SCFM per outlet (vacuum category A, WAGD)
};

// The unit of the gas's total: "LPM" for oxygen and nitrous oxide, else "SCFM".
const char* medFlowUnit(MedFlowGas gas);

// The gas's total flow in its unit, single precision. No value when a count
// the gas uses has no value, when a category needs the operating room / WAGD
// flow and it is missing, when a count with a probability of use is negative,
// or when the total is not finite.
std::optional<float> medGasTotalFlow(const MedFlowInputs& in);

// What the window shows: the total, or an empty box where it has no value.
// The counts the gas uses are read in the order A to E, then the operating
// room / WAGD flow and the ventilators; the first of them that holds text but
// no number (the room flow also when blank) is noted.
struct MedFlowResults {
    Unreadable unreadable;
    std::optional<float> totalFlow;
};
MedFlowResults calculateMedFlow(const MedFlowInputs& in);

}  // namespace zorva
