/*
 * Tests the number helpers that the calculators use: text output of doubles at up to 15
 * significant digits and of floats at 7, parsing box text into an optional value, truncation to a
 * number of decimals and percent forms, step-table lookup, and the unit constants. Most tests run
 * a table of cases, streaming the input or a reason so that a failure names its case.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/numbers.h"

using namespace zorva;

namespace {

struct FormatCase {
    double value;
    const char* text;
    // A short reason streamed with a failure to name the case.
    const char* why;
};

TEST(Numbers, DoubleWrittenAsShortestFifteenDigitText)
{
    const FormatCase cases[] = {
        {2.5, "2.5", "plain decimal"},
        {2.50, "2.5", "trailing zero dropped"},
        {4, "4", "whole number has no point"},
        {0.1 + 0.2, "0.3", "0.30000000000000004 rounds at 15 digits"},
        {1.0 / 3.0, "0.333333333333333", "fifteen threes"},
        {-0.75, "-0.75", "negative below 1 keeps its leading 0"},
        {1234567, "1234567", "seven digits, no grouping"},
        {2.4699999999999998, "2.47", "truncated value held just below 2.47"},
        {0, "0", "zero"},
        {0.05, "0.05", "zeros after the point"},
        {100, "100", "zeros before the point"},
        {123456789012345.0, "123456789012345", "fifteen digits whole"},
        {1e20, "1E+20", "outside plain range: exponent form"},
    };
    // 0.1 + 0.2 is 0.30000000000000004, and rounding at 15 digits gives "0.3". 1e20 lies beyond
    // the plain range and is written as "1E+20".
    for (const auto& c : cases) EXPECT_EQ(formatDouble(c.value), c.text) << c.why;
}

TEST(Numbers, SingleWrittenWithSevenDigits)
{
    EXPECT_EQ(formatFloat(9.52f), "9.52");       // held a little above 9.52
    EXPECT_EQ(formatFloat(99.98f), "99.98");
    EXPECT_EQ(formatFloat(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(formatFloat(1234567.0f), "1234567");
}

// Accepted: surrounding whitespace, a leading sign, a bare leading or trailing point, and an
// exponent. Rejected: empty text, a comma, inner spaces, letters, hex, inf or nan, and
// out-of-range values such as 1e999.
TEST(Numbers, ReadingBoxTexts)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.5", 2.5},  {" 42 ", 42},   {"\t-3.25", -3.25}, {"+7", 7},     {".5", 0.5},   {"5.", 5},
        {"1e3", 1000}, {"", {}},       {" ", {}},          {"1O", {}},    {"1,5", {}},   {"abc", {}},
        {"-", {}},     {".", {}},      {"1e", {}},         {"inf", {}},   {"nan", {}},   {"0x10", {}},
        {"1 000", {}}, {"1e999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, SingleReadStraightToFloat)
{
    // 0.1 read as float is the float nearest 0.1, not a double cut to float later
    // (which is the same here, but 16777217 shows the difference of one step).
    EXPECT_EQ(parseFloat("0.1"), 0.1f);
    EXPECT_EQ(parseFloat("99.99"), 99.99f);
    // 1e39 is above the largest float (about 3.4e38), so it has no value.
    EXPECT_FALSE(parseFloat("1e39").has_value());
    EXPECT_FALSE(parseFloat(" ").has_value());
}

// Results match floor(x × 10^n) / 10^n, which rounds negatives away from zero: -7.5 at 0 places
// gives -8, and -1.234 at 2 gives -1.24.
TEST(Numbers, TruncateDecimalsDouble)
{
    struct Case {
        double x;
        int n;
        double expected;
        const char* text;
    };
    const Case cases[] = {
        {5, 2, 5, "5"},
        {0.125, 2, 0.12, "0.12"},
        {7.5, 0, 7, "7"},
        {-7.5, 0, -8, "-8"},
        {2.999, 2, 2.99, "2.99"},
        {-1.234, 2, -1.24, "-1.24"},
        {0.29, 2, 0.28, "0.28"},  // 0.29 * 100 lies just below 29
        {1.23456, 3, 1.234, "1.234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncateDecimals(c.x, c.n), c.expected) << c.x;
        EXPECT_EQ(formatDouble(truncateDecimals(c.x, c.n)), c.text) << c.x;
    }
}

TEST(Numbers, TruncateDecimalsSingle)
{
    // 99.99f lies below 99.99, so two decimals give 99.98.
    EXPECT_EQ(formatFloat(truncateDecimals(99.99f, 2)), "99.98");
    // 9.525f scaled by 100 lies below 952.5 and floors to 952, giving "9.52".
    EXPECT_EQ(formatFloat(truncateDecimals(9.525f, 2)), "9.52");
    EXPECT_EQ(formatFloat(truncateDecimals(-7.5f, 0)), "-8");
}

TEST(Numbers, ScaledAndPercentForms)
{
    // floor(10000 r) / 100: 0.5 is 50 percent; 1/3 is 33.33.
    EXPECT_EQ(formatDouble(truncatePercent(0.5)), "50");
    EXPECT_EQ(formatDouble(truncatePercent(1.0 / 3.0)), "33.33");
    // 0.7 in single precision lies below 0.7, so its percent is 69.99.
    EXPECT_EQ(formatFloat(truncatePercent(0.7f)), "69.99");
    EXPECT_EQ(formatDouble(truncatePercent(0.7)), "70");
    EXPECT_EQ(formatDouble(truncateScaled(0.123456, 1, 1)), "1.2");
}

TEST(Numbers, StepTableLookup)
{
    // Thresholds are inclusive upper bounds, with one more entry than thresholds: v ≤ 5 gives A, 5
    // < v ≤ 40 gives B, and above 40 gives C. Values below the first threshold, even negative
    // ones, take the first entry.
    constexpr std::array<double, 2> thresholds{5, 40};
    constexpr std::array<char, 3> entries{'A', 'B', 'C'};
    struct Case {
        double v;
        char expected;
    };
    const Case cases[] = {{5, 'A'}, {5.0001, 'B'}, {40, 'B'}, {41, 'C'}, {-3, 'A'}, {0, 'A'}};
    for (const auto& c : cases)
        EXPECT_EQ((stepTableLookup<double, char>(c.v, thresholds, entries)), c.expected) << c.v;
    // A value just past the last threshold maps to index 2, the final entry.
    EXPECT_EQ(stepTableIndex<double>(40.0000001, thresholds), 2u);
}

TEST(Numbers, UnitConstants)
{
    // The rounded figures are compared exactly, so a change in any constant shows up here.
    EXPECT_EQ(UnitConstants::kFeetOfWaterPerPsi, 2.31);
    EXPECT_EQ(UnitConstants::kGpmPerCfs, 449.0);
    EXPECT_EQ(UnitConstants::kPi, 3.14);
    EXPECT_EQ(UnitConstants::kGallonsPerCubicFoot * UnitConstants::kPi, 7.48 * 3.14);
}

// The exact unit factors, by their definitions.
TEST(Numbers, UnitConstantsExactFactors)
{
    using namespace UnitConstants;
    EXPECT_EQ(kInchesPerFoot, 12.0);
    EXPECT_EQ(kSquareInchesPerSquareFoot, kInchesPerFoot * kInchesPerFoot);
    EXPECT_EQ(kSecondsPerMinute, 60.0);
    EXPECT_EQ(kMinutesPerHour, 60.0);
    EXPECT_EQ(kHoursPerDay, 24.0);
    EXPECT_EQ(kPercent, 100.0);
    EXPECT_EQ(kFeetPerHundredFeet, 100.0);
}

// Each rounded engineering figure is a more exact value rounded at the
// figure's last place (within half of it): the figures the calculators' results
// are defined with, as their comments describe them.
TEST(Numbers, UnitConstantsAreTheirExactValuesRounded)
{
    using namespace UnitConstants;
    struct Case {
        double figure;
        double exact;
        double lastPlace;
        const char* why;
    };
    const Case cases[] = {
        {kFeetOfWaterPerPsi, 2.3067, 0.01, "1 psi in feet of water at 39.2 F"},
        {kFeetOfWaterPerPsi, 2.3089, 0.01, "1 psi in feet of water at 60 F"},
        {kGpmPerCfs, 1728.0 / 231.0 * 60.0, 1, "448.83: 1728 / 231 gallons per cubic foot x 60 s per minute"},
        {kPi, 3.14159265358979, 0.01, "pi"},
        {kAtmosphericPsi, 14.696, 0.1, "standard atmosphere at sea level"},
        {kGallonsPerCubicFoot, 1728.0 / 231.0, 0.01, "7.4805: a US gallon is 231 cubic inches"},
        {kPoundsPerGallon, 8.337, 0.01, "a US gallon of water at 60 F"},
        {kBtuhPerKw, 3600000.0 / 1054.35, 1, "3414.43: 1 kW in thermochemical BTU per hour"},
        {kBtuhPerGpmDegF, kPoundsPerGallon * kMinutesPerHour, 1, "500.4: 8.34 lb per gallon x 60 min per hour"},
    };
    // The tolerance is half the last place. For example, kGpmPerCfs 449 against 448.83 differs by
    // 0.17, within 0.5, and kPi 3.14 against pi differs by 0.0016, within 0.005.
    for (const auto& c : cases) EXPECT_NEAR(c.exact, c.figure, c.lastPlace / 2) << c.why;
}

}  // namespace
