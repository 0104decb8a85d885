// Formulas shared by the gas pipe sizers: the required inside diameter of a gas
// pipe, the percent loaded of the pipe chosen, and the reading of whole numbers
// from box texts. Nothing here knows about widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorva::gas_piping {

// GasPipeDiameter: the required inside diameter of a gas pipe, in inches,
//
//     d = 0.0507 x SG^0.1714 x (X / S / Pm)^0.2
//
// with SG the specific gravity of the gas (air = 1), X the flow in standard
// cubic feet per hour raised to the power 1.857 (the caller multiplies in any
// fittings factor), S the allowed pressure drop in psi per foot of equivalent
// length and Pm the mean absolute pressure of the run in psia. The quotient is
// divided by S first, then by Pm, and the fifth root taken of the whole.
//
// Worked example (oxygen, 200 LPM = 7.0621 SCFM, S = 0.01, Pm = 62.2 psia,
// SG 1.1034): X = 423.73^1.857, d = 0.5361 in.
//
// No diameter when it cannot be evaluated: S or Pm zero, a negative quotient (a
// fractional power of a negative number), or a result that is not a number. A
// diameter too large for any table comes back as +infinity.
inline constexpr double kDiameterCoefficient = 0.0507;
inline constexpr double kGravityExponent = 0.1714;
inline constexpr double kFlowExponent = 1.857;
inline constexpr double kRootExponent = 0.2;

std::optional<double> gasPipeDiameterIn(float specificGravity, double flowTermX, double dropPsiPerFt,
                                        double meanPsia);
// X for a flow in standard cubic feet per hour: cfh^1.857 (no value for a
// negative flow).
std::optional<double> flowTerm(double cubicFeetPerHour);

// GasPercentLoaded: 100 x the larger of the velocity ratio V / Vmax and the
// flow ratio (d / ID)^2.6925, both held in single precision; the flow ratio is
// taken when they are equal. The exponent is 5 / 1.857: the flow ratio is the
// section's flow over the flow that the pipe carries at the allowed drop.
// Not yet cut to two decimals.
inline constexpr double kLoadExponent = 2.6925;
float flowRatio(double requiredDiameterIn, double insideDiameterIn);
float gasPercentLoaded(float velocityRatio, float flowRatio);

// A whole number read from a box as the gas sizers read counters and factors:
// blanks at either end ignored, a fraction rounded to the nearest whole number
// with a half going to the even neighbour, and a text that is no number, or a
// number outside the 16-bit signed range, counted as 0.
std::int16_t wholeNumber16(std::string_view text);
// The same whole number, or nothing where the text holds no number or the
// number lies outside the 16-bit signed range.
std::optional<std::int16_t> parseWholeNumber16(std::string_view text);

}  // namespace zorva::gas_piping
