// Engineering of the velocity and friction loss calculator: the size ladder that
// "Up Size" and "Dn Size" walk, the water velocity in a pipe, the friction loss
// rate as the calculator shows it, the layouts of the velocity meter's coloured
// bands, and the calculation of the three buttons. No widgets here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/entry.h"
#include "common/numbers.h"

namespace zorva::velocity {

// The nominal sizes, smallest first, that one "Up Size" or "Dn Size" press moves
// along. It holds 5/8 and 12, which the size list of the window lacks, and not
// 1/8, which the bore table holds for steel.
inline constexpr std::array<std::string_view, 18> kSizeLadder = {
    "1/4", "3/8",   "1/2", "5/8",   "3/4", "1", "1-1/4", "1-1/2", "2",
    "2-1/2", "3", "3-1/2", "4", "5", "6", "8", "10", "12"};

// One press on the size ladder: the size afterwards, and whether the press met
// the end of the ladder (the size then stays as it was). A text that is not a
// rung stays as it is and is no limit.
struct SizeStep {
    std::string size;
    bool atLimit = false;
};
SizeStep sizeUp(std::string_view size);
SizeStep sizeDown(std::string_view size);

// gpm per cubic foot per second as this calculator has it (448, not the 449 of
// the unit constants).
inline constexpr double kGpmPerCfs = 448.0;
// Square inches per square foot times 4: area in sq ft = pi d^2 / 576, d in inches.
inline constexpr double kSquareInchesTimesFour = 4.0 * UnitConstants::kSquareInchesPerSquareFoot;

// Water velocity in feet per second, not cut:
//   v = (Q / 448) / (d^2 * 3.14 / 576),  Q in gpm, d the inside diameter in inches.
// Example: Q = 10 gpm in 1/2 in type L copper (d = 0.545) gives 13.7854775967225 ft/s.
// Nothing for d = 0 or a result that is not finite.
std::optional<double> velocityFps(double flowGpm, double insideDiameterIn);

// The friction loss rate shown, psi per 100 ft, from the Hazen-Williams loss w in
// psi per foot: floor(w * 100000) / 1000, the 100000 applied in one multiplication.
// Example: w = 0.6584921510 gives 65.849.
double frictionPsiPer100Ft(double psiPerFoot);

// The same rate in feet of water per 100 ft: p * 2.31, not cut further.
// Example: 65.849 psi gives 152.11119 ft.
inline double frictionFeetPer100Ft(double psiPer100Ft) { return psiPer100Ft * UnitConstants::kFeetOfWaterPerPsi; }

// The velocity meter's bands: the green box's width, the yellow box's left, and
// the red box's left and width, in twips within the results frame. The boxes
// overlap, red over yellow over green, so green shows from 840 to the yellow
// box's left, yellow to the red box's left, red to 4320.
struct VelocityBandLayout {
    int greenWidthTw;
    int yellowLeftTw;
    int redLeftTw;
    int redWidthTw;
};
inline constexpr VelocityBandLayout kUnsoftenedBands{1725, 2520, 2760, 1560};
inline constexpr VelocityBandLayout kSoftenedBands{1180, 2000, 2120, 2200};

// ---------------------------------------------------------------- the calculation

// "Calculate" works in double precision (Real = double); "Up Size" and "Dn Size"
// read the flow, the C factor and the bore in single precision (Real = float).
// For a flow Q in gpm, a C factor, and the bore d in inches of the pipe type and
// nominal size (PipeInsideDiameterTable; 0 where the table has none):
//   p = the friction loss rate in psi per 100 ft, always formed in double
//       (frictionPsiPer100Ft of the Hazen-Williams loss 4.52 Q^1.85 / (C^1.85 d^4.87));
//   f = p x 2.31 feet of water per 100 ft, held in Real;
//   v = the velocity in ft/s (velocityFps), held in Real.
// Worked example: Q 10, C 140, 1/2 in L_Copper (d 0.545) give v 13.7854775967225,
// p 65.849 and f 152.11119 in double; 13.78548, 65.849 and 152.1112 in single.
template <typename Real>
struct Inputs {
    std::string flowText;     // the flow box as typed: one blank alone is no flow entered
    Entry<Real> flowGpm;      // Q
    Entry<Real> cFactor;      // C
    std::string pipeType;     // the column of the bore table ("L_Copper", ...)
    std::string nominalSize;  // the row of the bore table ("1/2", ...)
};

enum class Message {
    None,
    FlowMissing,       // "You must enter a value for flow!": nothing changes
    PipeNotAvailable,  // no bore, or a step that cannot be evaluated: results kept
};

// The three results are all written, or all kept: with the flow message, with
// the pipe message, and where the flow or the C factor (read in that order) is
// text that is no number, which is noted as unreadable. The meters take the
// velocity and p.
template <typename Real>
struct Results {
    Message message = Message::None;
    Unreadable unreadable;
    Shown<Real> velocityFps;
    Shown<double> frictionPsiPer100Ft;
    Shown<Real> frictionFeetPer100Ft;
};

Results<double> calculate(const Inputs<double>& in);
Results<float> calculate(const Inputs<float>& in);

// "Up Size" and "Dn Size": the velocity bands of the water chosen, one press on
// the size ladder, then the single-precision calculation at the size reached
// (the same size at either end of the ladder). With no flow entered nothing of
// this happens: flowMissing, and the bands and the size stay as they are.
enum class SizeButton { Up, Down };
struct SizeStepInputs {
    Inputs<float> calculation;
    bool softenedWater = false;
    SizeButton button = SizeButton::Up;
};
struct SizeStepResults {
    bool flowMissing = false;
    VelocityBandLayout bands{};
    SizeStep size;
    Results<float> calculation;
};
SizeStepResults stepSize(const SizeStepInputs& in);

}  // namespace zorva::velocity
