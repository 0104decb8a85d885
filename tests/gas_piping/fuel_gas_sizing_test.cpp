#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "gas_piping/fuel_gas_sizing.h"

using namespace zorva;
using namespace zorva::fuel_gas;

namespace {

using Outcome = FuelGasSizing::Outcome;

std::string sizeText(const FuelGasSizing& s) { return s.size ? std::string(kFuelGasPipeSizes[*s.size].text) : ""; }
std::string velocityText(const FuelGasSizing& s) { return formatDouble(truncateDecimals(s.velocityFpm, 0)); }
std::string percentText(const FuelGasSizing& s) { return formatFloat(truncateDecimals(s.percentLoaded, 2)); }

FuelGasSection lowPressure(double q, double length, double fittings, double drop, double sg, double vmax)
{
    FuelGasSection s;
    s.range = PressureRange::Low;
    s.totalFlowCfh = q;
    s.lengthFt = length;
    s.fittingsPercent = fittings;
    s.drop = drop;
    s.specificGravity = sg;
    s.maxVelocityFpm = vmax;
    return s;
}

// ---------------------------------------------------------------- the bore table

TEST(FuelGasPipeSizeTable, SizesAndBoresAsPrinted)
{
    // Nominal size text, first-pick bore and step-up bore, typed from the table.
    struct Row {
        const char* text;
        double first, stepUp;
    };
    const Row printed[] = {{"0.5", 0.622, 0.622},  {"0.75", 0.824, 0.824}, {"1", 1.049, 1.049},
                           {"1.25", 1.385, 1.385}, {"1.5", 1.61, 1.61},    {"2", 2.067, 2.067},
                           {"2.5", 2.469, 2.469},  {"3", 3.068, 3.068},    {"3.5", 3.548, 3.548},
                           {"4", 4.026, 4.026},    {"5", 5.047, 5.047},    {"6", 6.065, 6.065},
                           {"8", 7.981, 7.981},    {"10", 10.02, 10.02},   {"12", 11.938, 12.01}};
    // 12 in: the schedule 40 bore on the first pick (no 12 in pipe has a 12.5 in
    // bore); the step-up bore 12.01 stays as the table has it.
    ASSERT_EQ(std::size(printed), kFuelGasPipeSizes.size());
    for (std::size_t i = 0; i < kFuelGasPipeSizes.size(); ++i) {
        EXPECT_EQ(kFuelGasPipeSizes[i].text, printed[i].text);
        EXPECT_EQ(kFuelGasPipeSizes[i].firstPickBoreIn, printed[i].first) << printed[i].text;
        if (i > 0) {
            EXPECT_EQ(kFuelGasPipeSizes[i].stepUpBoreIn, printed[i].stepUp) << printed[i].text;
        }
    }
}

TEST(FuelGasPipeSizeTable, BoresAscend)
{
    for (std::size_t i = 1; i < kFuelGasPipeSizes.size(); ++i) {
        EXPECT_LT(kFuelGasPipeSizes[i - 1].firstPickBoreIn, kFuelGasPipeSizes[i].firstPickBoreIn);
        EXPECT_LT(kFuelGasPipeSizes[i - 1].stepUpBoreIn, kFuelGasPipeSizes[i].stepUpBoreIn);
    }
}

TEST(FuelGasPipeSizeTable, FirstPickAtAndAroundEachBore)
{
    // A diameter equal to a bore takes that bore's size; just above it, the next.
    for (std::size_t i = 0; i < kFuelGasPipeSizes.size(); ++i) {
        const double bore = kFuelGasPipeSizes[i].firstPickBoreIn;
        EXPECT_EQ(firstPickSize(bore), i) << bore;
        EXPECT_EQ(firstPickSize(std::nextafter(bore, 0.0)), i) << bore;
        if (i + 1 < kFuelGasPipeSizes.size()) {
            EXPECT_EQ(firstPickSize(std::nextafter(bore, 100.0)), i + 1) << bore;
        }
    }
    EXPECT_EQ(firstPickSize(0.0), 0u);          // 1/2 in for anything up to 0.622
    EXPECT_EQ(firstPickSize(0.824), 1u);        // 3/4 in, not 1 in
    EXPECT_EQ(firstPickSize(11.938), 14u);      // 12 in with its first-pick bore
    EXPECT_EQ(firstPickSize(std::nextafter(11.938, 100.0)), std::nullopt);   // beyond the table
    EXPECT_EQ(firstPickSize(12.5), std::nullopt) << "no 12 in pipe has a 12.5 in bore";
}

// ---------------------------------------------------------------- formulas

TEST(FuelGasFormulas, WorkedDiameters)
{
    // Hand calculations of the two formulas. Low pressure with S = dP / (L (100 + F) / 100):
    // (0.65 x 500^2 / (5466244 x 0.5 / 120))^0.2 = 1.4814095, and
    // (0.65 x 600^2 / (5466244 x 10 / 24))^0.2 = 0.6343773.
    EXPECT_NEAR(*lowPressureDiameterIn(0.65, 500, 0.5, 100, 20), 1.4814095, 1e-6);
    EXPECT_NEAR(*lowPressureDiameterIn(0.65, 600, 10, 20, 20), 0.6343773, 1e-6);
    // With no fittings allowance the drop per foot is dP / L.
    EXPECT_NEAR(*lowPressureDiameterIn(0.65, 90000, 0.5, 100, 0), 11.4011293, 1e-6);
    EXPECT_DOUBLE_EQ(meanPressurePsia(5, 1), 19.2);
    EXPECT_DOUBLE_EQ(*dropPerEquivalentFoot(1, 200, 20), 1.0 / 240);
    EXPECT_NEAR(*highPressureDiameterIn(0.65, 2000, 20, 19.2, 1.0 / 240), 1.3619529, 1e-6);
}

TEST(FuelGasFormulas, LargerFittingsAllowanceGivesLargerLowPressureDiameter)
{
    // The fittings lengthen the run: the allowed drop per foot of equivalent
    // length falls, so the pipe must grow. 50 % is 100 x 1.5 = 150 ft equivalent.
    EXPECT_GT(*lowPressureDiameterIn(0.65, 500, 0.5, 100, 50), *lowPressureDiameterIn(0.65, 500, 0.5, 100, 20));
    EXPECT_DOUBLE_EQ(*lowPressureDiameterIn(0.65, 500, 0.5, 100, 50), *lowPressureDiameterIn(0.65, 500, 0.5, 150, 0));
}

TEST(FuelGasFormulas, DiameterThatCannotBeWorkedOut)
{
    EXPECT_EQ(lowPressureDiameterIn(0.65, 500, 0.5, 0, 20), std::nullopt);     // no length
    EXPECT_EQ(lowPressureDiameterIn(0.65, 500, 0, 100, 20), std::nullopt);     // no drop
    EXPECT_EQ(lowPressureDiameterIn(0.65, 500, 0.5, 100, -100), std::nullopt); // factor zero
    EXPECT_EQ(lowPressureDiameterIn(-0.65, 500, 0.5, 100, 20), std::nullopt);  // negative base
    EXPECT_EQ(dropPerEquivalentFoot(1, 0, 20), std::nullopt);
    EXPECT_EQ(highPressureDiameterIn(0.65, 2000, 20, 0, 1.0 / 240), std::nullopt);
    EXPECT_EQ(highPressureDiameterIn(0.65, 2000, 20, 19.2, 0), std::nullopt);
    EXPECT_EQ(highPressureDiameterIn(-0.65, 2000, 20, 19.2, 1.0 / 240), std::nullopt);
    // No flow needs no bore.
    EXPECT_EQ(lowPressureDiameterIn(0.65, 0, 0.5, 100, 20), 0.0);
}

TEST(FuelGasFormulas, Velocity)
{
    // 0.98 x 500 cfh in the 1.385 in bore: 4 x (490 / 60) / (3.14 x (1.385 / 12)^2) = 780.98 fpm.
    EXPECT_NEAR(gasVelocityFpm(490, 1.385), 780.9767738, 1e-6);
}

// ---------------------------------------------------------------- one section, worked examples

TEST(FuelGasSectionSizing, WorkedExamples)
{
    struct Case {
        const char* what;
        FuelGasSection section;
        const char* size;
        const char* velocity;
        const char* percent;
    };
    FuelGasSection high = lowPressure(2000, 200, 20, 1, 0.65, 12000);
    high.range = PressureRange::High;
    high.regulatorPsig = 5;
    const Case cases[] = {
        // D 1.4814 -> 1-1/2 in (1-1/4 in at 98.49 with the factor multiplying);
        // V 577.9 in the 1.61 bore; rc 0.79922 beats rv 0.04816.
        {"low pressure, steel", lowPressure(500, 100, 20, 0.5, 0.65, 12000), "1.5", "577", "79.92"},
        // D 0.6344 -> 3/4 in; rv 0.66192 beats rc 0.49452.
        {"low pressure, copper", lowPressure(600, 20, 20, 10, 0.65, 4000), "0.75", "2647", "66.19"},
        // Pavg 19.2, S 1/240, D 1.3620 -> 1-1/4 in; Qv 14.7 x 2000 / 19.2 = 1531.25 cfh, V 2440.55.
        {"high pressure, steel", high, "1.25", "2440", "95.58"},
        // 10 cfm = 600 cfh: D 1.5935 -> 1-1/2 in, rc 0.97262.
        {"600 cfh low pressure", lowPressure(600, 100, 20, 0.5, 0.65, 12000), "1.5", "693", "97.26"},
        // 2500 cfm: D 7.967 -> 8 in, V 7056 and 4476 above 4000 -> 12 in, bore 12.01.
        {"2500 cfm copper", lowPressure(150000, 100, 20, 10, 0.65, 4000), "12", "3115", "77.89"},
        // 3200 cfm: D 8.794 -> 10 in, steps to 12 in with V 3988 just below 4000.
        {"3200 cfm copper", lowPressure(192000, 100, 20, 10, 0.65, 4000), "12", "3988", "99.7"},
        // 90000 cfh with no fittings: D 11.401 -> 12 in in its 11.938 bore, V 1892,
        // rc 0.88347 (V 1725 and 78.05 in the 12.5 bore of old).
        {"90000 cfh, 12 in first pick", lowPressure(90000, 100, 0, 0.5, 0.65, 4000), "12", "1892", "88.34"},
    };
    for (const Case& c : cases) {
        const FuelGasSizing s = sizeFuelGasSection(c.section);
        EXPECT_EQ(s.outcome, Outcome::Sized) << c.what;
        EXPECT_EQ(sizeText(s), c.size) << c.what;
        EXPECT_EQ(velocityText(s), c.velocity) << c.what;
        EXPECT_EQ(percentText(s), c.percent) << c.what;
    }
}

TEST(FuelGasSectionSizing, StillTooFastAtTwelveInches)
{
    // 3300 cfm: D 8.903 -> 10 in, V 5909 -> 12 in, V 4113 still above 4000.
    EXPECT_EQ(sizeFuelGasSection(lowPressure(198000, 100, 20, 10, 0.65, 4000)).outcome, Outcome::RangeExceeded);
}

TEST(FuelGasSectionSizing, DiameterBeyondTheTable)
{
    // A diameter above 11.938 in: D = 11.938 at Q = sqrt(11.938^5 x 5466244 x (10 / 120) / 0.65).
    const double atLargestBore = std::sqrt(std::pow(11.938, 5) * 5466244 * (10.0 / 120) / 0.65);
    EXPECT_EQ(sizeFuelGasSection(lowPressure(atLargestBore * 1.001, 100, 20, 10, 0.65, 1e9)).outcome,
              Outcome::FlowExceedsLimits);
    const FuelGasSizing at = sizeFuelGasSection(lowPressure(atLargestBore * 0.999, 100, 20, 10, 0.65, 1e9));
    EXPECT_EQ(at.outcome, Outcome::Sized);
    EXPECT_EQ(sizeText(at), "12");
    EXPECT_EQ(at.boreIn, 11.938);   // the first-pick bore of 12 in
}

TEST(FuelGasSectionSizing, VelocityAtTheLimitKeepsTheSize)
{
    // Vmax set to the velocity in the first pick: no step-up, velocity ratio 1.
    const double v = gasVelocityFpm(0.98 * 500, 1.61);
    const FuelGasSizing s = sizeFuelGasSection(lowPressure(500, 100, 20, 0.5, 0.65, v));
    EXPECT_EQ(s.outcome, Outcome::Sized);
    EXPECT_EQ(sizeText(s), "1.5");
    EXPECT_FLOAT_EQ(s.percentLoaded, 100.0f);
    // Just below the velocity: one size up.
    EXPECT_EQ(sizeText(sizeFuelGasSection(lowPressure(500, 100, 20, 0.5, 0.65, std::nextafter(v, 0.0)))), "2");
}

TEST(FuelGasSectionSizing, VelocityAtTheLimitInTwelveInchesIsOutOfRange)
{
    // First pick 12 in (D = 11.9, just under 11.938) with Vmax the velocity in its 11.938 in bore.
    const double q = std::sqrt(std::pow(11.9, 5) * 5466244 * (10.0 / 120) / 0.65);
    const double v = gasVelocityFpm(0.98 * q, 11.938);
    EXPECT_EQ(sizeFuelGasSection(lowPressure(q, 100, 20, 10, 0.65, v)).outcome, Outcome::RangeExceeded);
}

TEST(FuelGasSectionSizing, NoMaximumVelocityClimbsOutOfRange)
{
    // Vmax 0 (or no number): every size is too fast for a flow above zero.
    EXPECT_EQ(sizeFuelGasSection(lowPressure(500, 100, 20, 0.5, 0.65, 0)).outcome, Outcome::RangeExceeded);
    // No flow at all: 1/2 in, nothing loaded.
    const FuelGasSizing none = sizeFuelGasSection(lowPressure(0, 100, 20, 0.5, 0.65, 0));
    EXPECT_EQ(none.outcome, Outcome::Sized);
    EXPECT_EQ(sizeText(none), "0.5");
    EXPECT_EQ(percentText(none), "0");
}

TEST(FuelGasSectionSizing, NoSizeWithoutADiameter)
{
    // An input of the diameter missing, a zero length or an unusable regulator
    // pressure: no size, however fast the gas.
    FuelGasSection noGravity = lowPressure(500, 100, 20, 0.5, 0.65, 12000);
    noGravity.specificGravity.reset();
    FuelGasSection noLength = lowPressure(500, 0, 20, 0.5, 0.65, 12000);
    FuelGasSection noFittings = lowPressure(500, 100, 20, 0.5, 0.65, 12000);
    noFittings.fittingsPercent.reset();
    FuelGasSection noRegulator = lowPressure(2000, 200, 20, 1, 0.65, 12000);
    noRegulator.range = PressureRange::High;
    FuelGasSection belowVacuum = noRegulator;
    belowVacuum.regulatorPsig = -20;   // -20 - 0.5 + 14.7 = -5.8 psia
    for (const FuelGasSection& s : {noGravity, noLength, noFittings, noRegulator, belowVacuum}) {
        const FuelGasSizing r = sizeFuelGasSection(s);
        EXPECT_EQ(r.outcome, Outcome::Sized);
        EXPECT_EQ(r.requiredDiameterIn, std::nullopt);
        EXPECT_EQ(r.size, std::nullopt);
    }
}

TEST(FuelGasSectionSizing, LowPressureIgnoresTheRegulator)
{
    FuelGasSection a = lowPressure(500, 100, 20, 0.5, 0.65, 12000);
    FuelGasSection b = a;
    b.regulatorPsig = 50;
    EXPECT_EQ(sizeFuelGasSection(a).percentLoaded, sizeFuelGasSection(b).percentLoaded);
    EXPECT_EQ(sizeFuelGasSection(a).velocityFpm, sizeFuelGasSection(b).velocityFpm);
}

// ---------------------------------------------------------------- whole numbers

TEST(FuelGasWholeNumbers, CounterAndTotal)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    const Case counters[] = {{"0", 0},          {" 27 ", 27},        {"2.5", 2},   {"3.5", 4},
                             {"-1", -1},        {"abc", 0},          {"", 0},      {" ", 0},
                             {"2147483647", 2147483647}, {"2147483648", 0}, {"-2147483648", -2147483647 - 1},
                             {"-2147483649", 0}};
    for (const Case& c : counters) EXPECT_EQ(wholeNumber32(c.text), c.value) << c.text;

    // Halves go to the even neighbour: 100.5 -> 100, 101.5 -> 102; no 16-bit limit.
    EXPECT_EQ(wholeTotalFlow(100.5), 100.0);
    EXPECT_EQ(wholeTotalFlow(101.5), 102.0);
    EXPECT_EQ(wholeTotalFlow(40000.4), 40000.0);
    EXPECT_EQ(wholeTotalFlow(INFINITY), std::nullopt);
}

}  // namespace
