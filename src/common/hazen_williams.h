// HazenWilliamsFriction: friction loss of water flowing in a pipe by the
// Hazen-Williams formula. Every calculator passes its own coefficient and
// exponents (one of the sets below), evaluates in its own order, and does its
// own truncation, unit conversion and display.
//
// Quantities: Q flow in US gpm, C the Hazen-Williams roughness coefficient
// (dimensionless), d the inside diameter in inches, L a pipe length in feet.
//
// Every function computes in double precision, one operation per step in the
// order its comment gives, returns the value uncut, and returns nothing (the
// caller's step fails) when a power has a negative base, a divisor is zero or a
// result is not finite. Q = 0 with C and d positive gives 0.
//
// Worked example (psi per foot, velocity calculator's order): Q = 10 gpm,
// C = 140, d = 0.545 in (1/2" type L copper):
//   a = 10^1.85 x 4.52, b = 140^1.85 x 0.545^4.87, w = a / b = 0.6584921510 psi/ft;
//   per 100 ft cut to three decimals: floor(w x 100000) / 1000 = 65.849 psi,
//   times 2.31 = 152.11119 ft of water.
//
// Use from a window (the step fails where the formula cannot be evaluated):
//   auto w = HazenWilliamsFriction::psiPerFoot(q, c, d, HazenWilliamsFriction::kPsiPerFoot);
//   if (!w) throw StepFailure{};
#pragma once

#include <optional>

namespace zorva::HazenWilliamsFriction {

// Coefficient and exponents of one caller's use of the formula.
struct Constants {
    double coefficient;       // 4.52 (psi), 0.00208 / 0.002083 (ft over L), 0.2083 (ft per 100 ft)
    double flowExponent;      // exponent of Q and of C (1.85 in every caller)
    double diameterExponent;  // exponent of d (4.87, 4.86 or 4.8655)
};

// The 100 of (100 / C) in the feet-of-head forms: the roughness coefficient C
// taken relative to C = 100.
inline constexpr double kReferenceC = 100.0;

// The coefficients of the sets below are one coefficient in three units, each
// figure rounded; the calculators use the figures as they stand (their results
// are defined with them):
//   4.52 psi per foot (form A) x 2.31 ft of water per psi = 10.4412 ft of head
//   per foot of pipe;
//   10.4412 / 100^1.85 (= 5011.87, which the (100 / C)^1.85 of form B puts
//   back) = 0.0020833 ft of head per foot (form B): 0.002083 is it rounded to
//   four significant figures, 0.00208 to three;
//   0.0020833 x 100 ft = 0.20833 ft of head per 100 ft (form C): 0.2083 is it
//   rounded to four figures.
// Back the other way (x 5011.87 / 2.31), 0.002083 and 0.2083 give 4.519 psi
// per foot and 0.00208 gives 4.513: the figures agree to about three
// significant figures and no further, and only where the exponent of d is the
// same: the standpipe's 4.86 and the friction rate box's 4.8655 are not the
// 4.87 of the others.

// psi per foot, 4.52 Q^1.85 / (C^1.85 d^4.87): velocity calculator, street
// pressure, domestic and fire booster pumps.
inline constexpr Constants kPsiPerFoot{4.52, 1.85, 4.87};
// psi per foot of the standpipe calculator: 4.52 (Q/C)^1.85 / d^4.86.
inline constexpr Constants kStandpipePsiPerFoot{4.52, 1.85, 4.86};
// feet of head over a length, lift station and sump pump sizers.
inline constexpr Constants kPumpHeadFeet{0.00208, 1.85, 4.87};
// feet of head over a length, recirculating pump and complex return circuit.
inline constexpr Constants kRecirculationHeadFeet{0.002083, 1.85, 4.87};
// feet per 100 ft, the sump pump's friction rate box.
inline constexpr Constants kFeetPer100Ft{0.2083, 1.85, 4.8655};

// base^exponent for the formula: nothing for a negative base or a result that
// is not finite. For callers that evaluate in an order of their own.
std::optional<double> power(double base, double exponent);
// a / b: nothing for a zero divisor or a result that is not finite.
std::optional<double> quotient(double a, double b);
// a * b: nothing for a result that is not finite.
std::optional<double> product(double a, double b);

// psi per foot, form A in the reference order:
//   a = Q^e1 x k;  b = C^e1 x d^e2;  w = a / b.
std::optional<double> psiPerFoot(double q, double c, double d, const Constants& k);

// psi per foot, form A in the order ((k x Q^e1) / C^e1) / d^e2
// (street pressure, domestic and fire booster pumps).
std::optional<double> psiPerFootInSequence(double q, double c, double d, const Constants& k);

// psi per foot, form A on the ratio Q / C: ((Q / C)^e1 x k) / d^e2, the terms in
// the order Q/C, ^e1, x k, d^e2, divided (standpipe calculator, kStandpipePsiPerFoot).
std::optional<double> psiPerFootOfRatio(double q, double c, double d, const Constants& k);

// feet of water over a length L, form B:
//   k x L x (100 / C)^e1 x Q^e1 / d^e2, evaluated left to right.
std::optional<double> feetOfHeadOverLength(double lengthFt, double q, double c, double d,
                                           const Constants& k);

// feet of water per 100 ft of pipe, form C:
//   (k x ((100 x Q) / C)^e1) / d^e2.
std::optional<double> feetPer100Ft(double q, double c, double d, const Constants& k);

}  // namespace zorva::HazenWilliamsFriction
