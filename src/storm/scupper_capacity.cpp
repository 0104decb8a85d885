#include "storm/scupper_capacity.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::storm {

namespace {

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<double, N>& list, double value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == value) return i;
    return std::nullopt;
}

}  // namespace

std::optional<int> scupperTableArea(double heightIn, double widthIn)
{
    const auto row = indexOf(kScupperHeightsIn, heightIn);
    const auto column = indexOf(kScupperWidthsIn, widthIn);
    if (!row || !column) return std::nullopt;
    return kScupperCapacityTable[*row][*column];
}

std::optional<double> scupperAreaServed(int tableArea, double rainfallInPerHour)
{
    if (rainfallInPerHour == 0) return std::nullopt;
    const double c = (kScupperTableRainfallInPerHour * tableArea) / rainfallInPerHour;
    return std::isfinite(c) ? std::optional<double>(c) : std::nullopt;
}

std::optional<double> scuppersRequired(double roofArea, double areaPerScupper)
{
    if (areaPerScupper == 0) return std::nullopt;
    double n = roofArea / areaPerScupper;
    if (!std::isfinite(n)) return std::nullopt;
    // A quotient a rounding error away from a whole number is that number: the
    // area per scupper is itself a rounded quotient (9460 / (4 x 2365 / 7)
    // comes out at 7.000000000000001, which would round up to 8).
    const double whole = std::nearbyint(n);
    if (std::fabs(n - whole) <= kWholeScupperTolerance * std::fabs(n)) n = whole;
    if (std::floor(n) < n) n = std::floor(n) + 1;
    return n;
}

namespace scupper {

namespace {

// A / n cut to one decimal; kept where n is 0 or the area is missing.
Shown<double> areaEach(std::optional<double> roofArea, std::optional<double> count)
{
    if (!roofArea || !count || *count == 0) return Shown<double>::keep();
    const double each = truncateDecimals(*roofArea / *count, 1);
    if (!std::isfinite(each)) return Shown<double>::keep();
    return each;
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    const auto height = in.heightIn.value(), width = in.widthIn.value();
    // The height is tested first, so both wrong give the message once.
    const auto tableArea = height && width ? scupperTableArea(*height, *width) : std::nullopt;
    if (!tableArea) {
        r.sizeNotInLists = true;
        return r;
    }
    // The count needs the rainfall and the roof area; the number desired is the
    // engineer's choice, and a blank one asks for no share.
    const auto rainfall = r.unreadable.need(in.rainfallInPerHour);
    const auto roofArea = r.unreadable.need(in.roofAreaSqFt);
    const auto desired = r.unreadable.blankAsZero(in.desired);
    if (rainfall && roofArea)
        if (const auto each = scupperAreaServed(*tableArea, *rainfall)) r.required = scuppersRequired(*roofArea, *each);
    r.areaEachRequired = areaEach(roofArea, r.required);
    r.areaEachDesired = areaEach(roofArea, desired);
    return r;
}

}  // namespace scupper

}  // namespace zorva::storm
