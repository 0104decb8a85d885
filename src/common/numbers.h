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

// The system's unit constants. A calculator that holds one in single precision
// uses the nearest float (write float(kFeetOfWaterPerPsi)); a calculator with its
// own value (448 gpm per cfs in the velocity calculator) keeps its own constant.
namespace UnitConstants {
inline constexpr double kFeetOfWaterPerPsi = 2.31;
inline constexpr double kGpmPerCfs = 449.0;
inline constexpr double kPi = 3.14;
inline constexpr double kAtmosphericPsi = 14.7;
inline constexpr double kGallonsPerCubicFoot = 7.48;
inline constexpr double kPoundsPerGallon = 8.34;
inline constexpr double kBtuhPerKw = 3414.0;
inline constexpr double kBtuhPerGpmDegF = 500.0;
}  // namespace UnitConstants

}  // namespace zorva
