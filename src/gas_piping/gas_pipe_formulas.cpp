/*
 * Evaluates the gas pipe diameter, flow ratio and percent-loaded formulas, and reads 16-bit whole
 * numbers from box texts. flowTerm produces the X that gasPipeDiameterIn takes, and flowRatio's
 * result feeds gasPercentLoaded together with a velocity ratio.
 */
#include "gas_piping/gas_pipe_formulas.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace zorva::gas_piping {

std::optional<double> flowTerm(double cubicFeetPerHour)
{
    const double x = std::pow(cubicFeetPerHour, kFlowExponent);
    // A negative flow raised to 1.857 gives NaN, which is reported as no value.
    if (std::isnan(x)) return std::nullopt;
    return x;
}

std::optional<double> gasPipeDiameterIn(float specificGravity, double flowTermX, double dropPsiPerFt,
                                        double meanPsia)
{
    if (dropPsiPerFt == 0.0 || meanPsia == 0.0) return std::nullopt;
    // The quotient is divided by S first and then by Pm. A negative quotient, for example from a
    // negative drop, has no real root.
    const double quotient = flowTermX / dropPsiPerFt / meanPsia;
    if (std::isnan(quotient) || quotient < 0.0) return std::nullopt;
    const double d = kDiameterCoefficient * std::pow(static_cast<double>(specificGravity), kGravityExponent) *
                     std::pow(quotient, kRootExponent);
    if (std::isnan(d)) return std::nullopt;
    return d;
}

float flowRatio(double requiredDiameterIn, double insideDiameterIn)
{
    // Neither argument is checked, so a zero inside diameter gives a ratio of infinity.
    return static_cast<float>(std::pow(requiredDiameterIn / insideDiameterIn, kLoadExponent));
}

float gasPercentLoaded(float velocityRatio, float flowRatio)
{
    // On a tie the flow ratio is taken.
    const float larger = velocityRatio > flowRatio ? velocityRatio : flowRatio;
    return 100.0f * larger;
}

std::optional<std::int16_t> parseWholeNumber16(std::string_view text)
{
    const auto value = parseDouble(text);
    if (!value) return std::nullopt;
    // Nearest whole number, a half to the even neighbour.
    const double whole = std::nearbyint(*value);
    // The range check comes before the narrowing cast; "40000" gives nothing.
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// A row counter that holds no whole number counts as 0 (row 1), as the sizers
// have always read it.
std::int16_t wholeNumber16(std::string_view text) { return parseWholeNumber16(text).value_or(0); }

}  // namespace zorva::gas_piping
