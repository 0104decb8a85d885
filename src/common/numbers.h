// Numbers as the calculators hold them: read from a box's text, written back as
// plain decimal text, truncated to a few decimals, looked up in step tables.
// Nothing here knows about widgets.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorva {

// Reads an optionally signed decimal number (C locale, point as separator, an
// exponent allowed), with blanks or tabs around it. An empty or blank text, or
// anything else, is no number.
std::optional<double> parseDouble(std::string_view text);
// Single precision end to end: the text is converted straight to float.
std::optional<float> parseFloat(std::string_view text);

// Shortest decimal text of the value rounded to 15 significant digits (doubles)
// or 7 (singles): no grouping, no blanks, "0" before the point below 1, no
// trailing zeros, no point for whole numbers. Values outside plain decimal
// range are written with an exponent ("1E+20"). Non-finite values have no text
// (callers treat them as a failed step).
std::string formatDouble(double value);
std::string formatFloat(float value);
std::string formatSignificant(double value, int digits);

// The value when finite, nothing otherwise: an overflow or an invalid
// operation gives no figure.
template <typename T>
std::optional<T> finiteOrNothing(T x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// TruncateDecimals: x cut toward minus infinity to n decimals, floor(x * 10^n) / 10^n.
double truncateDecimals(double x, int n);
// Single precision: x * 10^n and its floor are formed exactly in double, the
// quotient is rounded to single.
float truncateDecimals(float x, int n);
// Scaled form: floor(x * 10^(n+k)) / 10^n, the product formed in one multiplication.
double truncateScaled(double x, int n, int k);
float truncateScaled(float x, int n, int k);
// Percent form: a ratio shown as a percent with two decimals, floor(10000 r) / 100.
inline double truncatePercent(double ratio) { return truncateScaled(ratio, 2, 2); }
inline float truncatePercent(float ratio) { return truncateScaled(ratio, 2, 2); }

// StepTableLookup: thresholds ascending, one entry more than thresholds. The first
// entry for values up to and including the first threshold; otherwise the entry
// after the last threshold strictly exceeded (a value equal to a threshold takes
// the entry below it). Compared in the precision of T.
template <typename T, typename Entry>
const Entry& stepTableLookup(T value, std::span<const T> thresholds, std::span<const Entry> entries)
{
    std::size_t i = 0;
    while (i < thresholds.size() && value > thresholds[i])
        ++i;
    return entries[i];
}

// Index form of the same rule: 0 for value <= t[0], i for t[i-1] < value <= t[i],
// thresholds.size() above the last threshold.
template <typename T>
std::size_t stepTableIndex(T value, std::span<const T> thresholds)
{
    std::size_t i = 0;
    while (i < thresholds.size() && value > thresholds[i])
        ++i;
    return i;
}

// The system's unit constants, each defined here once. A calculator that holds
// one in single precision uses the nearest float (write float(kFeetOfWaterPerPsi));
// a calculator with its own value (448 gpm per cfs in the velocity calculator)
// keeps its own constant.
namespace UnitConstants {

// Rounded engineering figures. The calculators use these rounded figures on
// purpose: their results are defined with them (every feet-of-head figure is
// psi x 2.31), so none of them is to be replaced by the more exact value given
// beside it.
//
// Feet of water per psi: 1 psi = 2.3067 ft of water at 39.2 F (water at its
// densest), 2.309 ft at 60 F.
inline constexpr double kFeetOfWaterPerPsi = 2.31;
// US gpm per cubic foot per second: 7.4805 gallons per cubic foot x 60 seconds
// per minute = 448.83.
inline constexpr double kGpmPerCfs = 449.0;
// pi = 3.14159...
inline constexpr double kPi = 3.14;
// Atmospheric pressure, psi: the standard atmosphere at sea level is 14.696 psi.
inline constexpr double kAtmosphericPsi = 14.7;
// US gallons per cubic foot: 1728 / 231 = 7.4805 (a US gallon is 231 cubic
// inches).
inline constexpr double kGallonsPerCubicFoot = 7.48;
// Pounds of water per US gallon: 8.337 at 60 F.
inline constexpr double kPoundsPerGallon = 8.34;
// BTU per hour per kilowatt (BTU per kWh): 1 kW = 3412.14 BTU/h with the
// International Table BTU; 3414 is the rounding of 3414.43, the figure with the
// older thermochemical BTU.
inline constexpr double kBtuhPerKw = 3414.0;
// BTU per hour carried by 1 gpm of water per degree F of temperature change:
// 8.34 lb per gallon x 60 minutes per hour x 1 BTU per lb per degree F = 500.4.
inline constexpr double kBtuhPerGpmDegF = 500.0;

// Exact unit factors.
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;  // 12 x 12
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kHoursPerDay = 24.0;
// Percent per whole: a fraction x 100 is a percent, and (100 + F) / 100
// lengthens a run by F percent.
inline constexpr double kPercent = 100.0;
// A loss per foot of pipe x 100 is the loss per 100 ft; a rate per 100 ft
// times a length in feet, over 100, is the loss over that length.
inline constexpr double kFeetPerHundredFeet = 100.0;
}  // namespace UnitConstants

}  // namespace zorva
