/*
 * Checks the medical gas sizing pieces from the tables up: the size table and vacuum step-ups, and
 * firstPick's choice of the smallest row whose limit holds a diameter. It also covers the shared
 * formulas and the pressure and vacuum section sizers, on worked examples. A sizer computes a
 * diameter from flow, drop rate and mean pressure, and takes a first pick from the size table.
 * stepUpForVelocity then moves up one size at a time while the velocity exceeds the limit: 4000
 * fpm for pressure gases and 5000 for vacuum in these cases. Percent loaded is compared cut to two
 * decimals and velocity floored, both as text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "gas_piping/gas_pipe_formulas.h"
#include "gas_piping/med_gas_sizing.h"

using namespace zorva;
using namespace zorva::gas_piping;

namespace {

// Percent loaded as the text of truncateDecimals(pct, 2), the form in which every expected percent
// below is written.
std::string cutPercent(float pct) { return formatFloat(truncateDecimals(pct, 2)); }
// Floors the last velocity, so 2947.9 gives 2947. It dereferences lastVelocityFpm, so callers use
// it only where the sizer produced a velocity.
std::string velocityText(const SectionSizing& s) { return formatDouble(std::floor(*s.lastVelocityFpm)); }

// ---------------------------------------------------------------- tables

TEST(MedGasTables, SizeTableRowsAscendAndKeepTheirOddBores)
{
    // Fifteen rows, 1/2 to 12 in, with strictly rising limits. The first row whose limit is at or
    // above a diameter is therefore also the smallest row that holds it.
    ASSERT_EQ(kMedGasPipeSizes.size(), 15u);
    for (std::size_t i = 1; i < kMedGasPipeSizes.size(); ++i)
        EXPECT_GT(kMedGasPipeSizes[i].firstPickLimitIn, kMedGasPipeSizes[i - 1].firstPickLimitIn) << i;
    // The first-pick limit is the first-pick bore but at 2 in; the step-up bore
    // is the first-pick bore but at 2, 3-1/2 and 6 in.
    for (const auto& row : kMedGasPipeSizes) {
        // The 2 in row has a limit of 1.985 over a first-pick bore of 1.959. The 2, 3-1/2 and 6 in
        // rows step up into bores other than their first-pick bores, and every other row uses one
        // bore for all three columns.
        if (row.written != "2") {
            EXPECT_EQ(row.firstPickLimitIn, row.firstPickIdIn) << row.written;
        }
        if (row.written != "2" && row.written != "3.5" && row.written != "6") {
            EXPECT_EQ(row.stepUpIdIn, row.firstPickIdIn) << row.written;
        }
    }
    // Indices 5, 8 and 11 are the 2, 3-1/2 and 6 in rows.
    EXPECT_EQ(kMedGasPipeSizes[5].firstPickIdIn, 1.959);
    EXPECT_EQ(kMedGasPipeSizes[5].stepUpIdIn, 1.985);
    EXPECT_EQ(kMedGasPipeSizes[8].stepUpIdIn, 3.325);
    EXPECT_EQ(kMedGasPipeSizes[11].firstPickIdIn, 5.854);
    EXPECT_EQ(kMedGasPipeSizes[11].stepUpIdIn, 5.845);
}

TEST(MedGasTables, VacuumStepUpsGoOneSizeUpIntoSteelBores)
{
    // Thirteen step-ups, where entry i goes into size row i + 2: the first lands in 1 in and the
    // last in 12 in. The bores rise with the entries.
    ASSERT_EQ(kVacuumStepUps.size(), 13u);
    for (std::size_t i = 0; i < kVacuumStepUps.size(); ++i) {
        EXPECT_EQ(kVacuumStepUps[i].to, kMedGasPipeSizes[i + 2].written) << i;
        if (i > 0) {
            EXPECT_GT(kVacuumStepUps[i].insideDiameterIn, kVacuumStepUps[i - 1].insideDiameterIn);
        }
    }
    EXPECT_EQ(kVacuumStepUps.front().insideDiameterIn, 1.049);   // 3/4 -> 1 in
    EXPECT_EQ(kVacuumStepUps.back().insideDiameterIn, 12.01);    // 10 -> 12 in
}

TEST(MedGasTables, FirstPickAtAndAroundTheLimits)
{
    struct Case {
        double d;
        std::size_t smallest;
        const char* size;   // nullptr: above the table
        double id;
        const char* why;
    };
    // smallest is the first row firstPick may return: 0 for pressure gases, 1 for vacuum, which
    // has no 1/2 in. A limit equal to d still takes that row, and any d above 11.565 gives no pick
    // at all.
    const Case cases[] = {
        {0.0, 0, "0.5", 0.545, "no diameter: the first row"},
        {0.545, 0, "0.5", 0.545, "equal to the first limit"},
        {0.5451, 0, "0.75", 0.785, "just above it"},
        {0.785, 0, "0.75", 0.785, "equal to the 3/4 in limit"},
        {0.7851, 0, "1", 1.025, "just above it"},
        {1.97, 0, "2", 1.959, "between 1.959 and 1.985: 2 in with the smaller bore"},
        {1.985, 0, "2", 1.959, "the 2 in limit"},
        {1.9851, 0, "2.5", 2.465, "above it"},
        {5.854, 0, "6", 5.854, "the 6 in limit"},
        {11.565, 0, "12", 11.565, "the last limit"},
        {11.5651, 0, nullptr, 0, "above the table"},
        {0.0, 1, "0.75", 0.785, "vacuum: no 1/2 in"},
        {0.545, 1, "0.75", 0.785, "vacuum: 1/2 in limit takes 3/4 in"},
        {0.785, 1, "0.75", 0.785, "vacuum: equal to the first bound"},
        {0.7851, 1, "1", 1.025, "vacuum: just above it"},
        {11.5651, 1, nullptr, 0, "vacuum: above the table"},
    };
    for (const auto& c : cases) {
        const auto pick = firstPick(c.d, c.smallest);
        if (!c.size) {
            EXPECT_FALSE(pick) << c.why;
            continue;
        }
        ASSERT_TRUE(pick) << c.why;
        EXPECT_EQ(kMedGasPipeSizes[pick->size].written, c.size) << c.why;
        EXPECT_EQ(pick->insideDiameterIn, c.id) << c.why;
    }
}

// ---------------------------------------------------------------- shared formulas

TEST(GasFormulas, DiameterOfTheOxygenExample)
{
    // 200 LPM = 7.0621 SCFM, S bounded to 0.01, Pm = 50 - 2.5 + 14.7 = 62.2.
    const auto x = flowTerm(60.0 * 200.0 / 28.32);
    ASSERT_TRUE(x);
    const auto d = gasPipeDiameterIn(1.1034f, *x, 0.01, 62.2);
    ASSERT_TRUE(d);
    EXPECT_NEAR(*d, 0.5361, 0.00005);
}

TEST(GasFormulas, DiameterThatCannotBeEvaluated)
{
    // A step with no real result gives no value: a zero or negative drop rate, a zero or negative
    // mean pressure, or a negative flow under the fractional power. Zero flow is defined and gives
    // 0.
    EXPECT_FALSE(gasPipeDiameterIn(1.0f, 1000.0, 0.0, 10.0)) << "no drop to divide by";
    EXPECT_FALSE(gasPipeDiameterIn(1.0f, 1000.0, 0.01, 0.0)) << "no mean pressure";
    EXPECT_FALSE(gasPipeDiameterIn(1.0f, 1000.0, 0.01, -1.0)) << "fifth root of a negative quotient";
    EXPECT_FALSE(gasPipeDiameterIn(1.0f, 1000.0, -0.01, 10.0)) << "negative drop";
    EXPECT_FALSE(flowTerm(-1.0)) << "fractional power of a negative flow";
    EXPECT_EQ(*gasPipeDiameterIn(1.0f, 0.0, 0.01, 10.0), 0.0) << "no flow, no diameter";
}

TEST(GasFormulas, PercentLoadedTakesTheLargerRatio)
{
    // Percent loaded is 100 times the larger of the two ratios, whichever argument holds it.
    EXPECT_EQ(gasPercentLoaded(0.5f, 0.25f), 50.0f);
    EXPECT_EQ(gasPercentLoaded(0.25f, 0.5f), 50.0f);
    EXPECT_EQ(gasPercentLoaded(0.75f, 0.75f), 75.0f);
    // (d / ID)^2.6925: d = ID gives 1; half the bore gives 0.5^2.6925 = 0.154695.
    EXPECT_EQ(flowRatio(1.025, 1.025), 1.0f);
    EXPECT_NEAR(flowRatio(0.5, 1.0), 0.154695, 0.000001);
    EXPECT_EQ(flowRatio(0.0, 0.785), 0.0f);
}

TEST(GasFormulas, WholeNumbersFromBoxes)
{
    struct Case {
        const char* text;
        int value;
        const char* why;
    };
    // wholeNumber16 trims blanks, reads decimals and exponents, and rounds halves to even. It
    // gives 0 for empty or non-numeric text and for anything that rounds outside -32768 to 32767:
    // 32767.5 rounds to 32768 and so gives 0.
    const Case cases[] = {
        {"0", 0, ""},           {"28", 28, ""},           {" 29 ", 29, "blanks at either end"},
        {"2.5", 2, "half to even"}, {"3.5", 4, "half to even"}, {"12.5", 12, "half to even"},
        {"13.5", 14, "half to even"}, {"2.6", 3, "nearest"},  {"-1", -1, "negative kept"},
        {"-0.5", 0, "half to even"}, {"32767", 32767, "the largest"}, {"-32768", -32768, "the smallest"},
        {"32767.5", 0, "rounds out of range"}, {"40000", 0, "out of range"}, {"", 0, "empty"},
        {" ", 0, "blank"},      {"abc", 0, "no number"},  {"1e2", 100, "exponent"},
    };
    for (const auto& c : cases) EXPECT_EQ(wholeNumber16(c.text), c.value) << c.text << " " << c.why;
}

// ---------------------------------------------------------------- pressure gases

TEST(PressureSizing, WorkedExamples)
{
    struct Case {
        PressureSection in;
        const char* size;
        const char* velocity;
        const char* percent;
        const char* why;
    };
    // Sections are given as gas, run, percent added, drop, pressure and flow. S is the drop over
    // the run plus its percent, bounded to 0.01, and Pm is the pressure less half the drop plus
    // 14.7. For the air case, 1 / 12 = 0.083 is bounded to 0.01 and Pm = 5 - 0.5 + 14.7 = 19.2.
    const Case cases[] = {
        {{MedGas::Oxygen, 100, 20, 5, 50, 200}, "0.5", "1030", "95.68",
         "oxygen example: S bounded to 0.01, d = 0.5361 on 0.545 in"},
        {{MedGas::CompressedAir, 10, 20, 1, 5, 320}, "4", "2947", "73.68",
         "air example: d = 2.749 picks 3 in, steps to 3-1/2 in (3.325) and 4 in (3.905)"},
        {{MedGas::Oxygen, 100, 20, 5, 50, 0}, "0.5", "0", "0", "no flow: the first row, nothing loaded"},
    };
    for (const auto& c : cases) {
        const SectionSizing s = sizePressureSection(c.in);
        ASSERT_TRUE(s.inRange) << c.why;
        EXPECT_EQ(s.written(), c.size) << c.why;
        EXPECT_EQ(velocityText(s), c.velocity) << c.why;
        EXPECT_EQ(cutPercent(s.percentLoaded), c.percent) << c.why;
    }
}

TEST(PressureSizing, AirExampleStepsUpThroughTheStepUpBores)
{
    // The air example through the loop: d = 2.749 first picks 3 in, where the velocity is above
    // 4000. It steps to 3-1/2 in on the 3.325 step-up bore, at 4065, and stops at 4 in on 3.905: 4
    // x 245 / (3.14 (3.905/12)^2) = 2947.
    const SectionSizing s = sizePressureSection({MedGas::CompressedAir, 10, 20, 1, 5, 320});
    ASSERT_TRUE(s.diameterIn);
    EXPECT_NEAR(*s.diameterIn, 2.749, 0.0005);
    EXPECT_EQ(s.insideDiameterIn, 3.905);
    // 3 in at 2.945 and 3-1/2 in at 3.325 (not 3.425) are both above 4000:
    // Qa = 320 x 14.7 / 19.2 = 245 cfm; 4 x 245 / (3.14 (3.325/12)^2) = 4065.
    const double qa = 320.0 * 14.7 / 19.2;
    EXPECT_GT(4.0 * qa / (3.14 * std::pow(3.325 / 12.0, 2)), 4000.0);
    EXPECT_LT(4.0 * qa / (3.14 * std::pow(3.425 / 12.0, 2)), 4000.0) << "3.425 would have stopped at 3-1/2 in";
}

TEST(PressureSizing, NitrogenDiffersFromAirOnlyByItsGravity)
{
    // The same section with only the gas changed, so S and Pm are equal. With d proportional to
    // gravity^0.1714, the diameters differ only by that factor.
    const PressureSection air{MedGas::CompressedAir, 100, 20, 5, 50, 50};
    PressureSection nitrogen = air;
    nitrogen.gas = MedGas::Nitrogen;
    const auto a = sizePressureSection(air).diameterIn;
    const auto n = sizePressureSection(nitrogen).diameterIn;
    ASSERT_TRUE(a && n);
    // 28 / 29 = 0.965 (not 0.0965, which made nitrogen pipes a size or two small).
    EXPECT_NEAR(*n / *a, std::pow(0.965, 0.1714), 1e-6);   // about 0.994
    EXPECT_NEAR(*n / *a, 0.994, 0.001);
}

TEST(PressureSizing, SpecificGravitiesByMolarMassOverAir)
{
    // Molar mass over 29: O2 32 (the table's 1.1034), N2 28, N2O and CO2 44.
    EXPECT_EQ(specificGravity(MedGas::Oxygen), 1.1034f);
    EXPECT_EQ(specificGravity(MedGas::CompressedAir), 1.0f);
    EXPECT_EQ(specificGravity(MedGas::Nitrogen), 0.965f);
    EXPECT_EQ(specificGravity(MedGas::NitrousOxide), 1.517f);
    EXPECT_EQ(specificGravity(MedGas::CarbonDioxide), 1.517f);
}

TEST(PressureSizing, NitrogenAndNitrousOxideWorkedExamples)
{
    struct Case {
        PressureSection in;
        const char* size;
        const char* velocity;
        const char* percent;
        const char* why;
    };
    const Case cases[] = {
        // Pm 62.2, S bounded to 0.01, 6000 scfh: d = 0.0507 x 0.965^0.1714 x
        // (6000^1.857 / 0.01 / 62.2)^0.2 = 1.4022 -> 1-1/2 in, rc 0.8265
        // (1-1/4 in at 67.72 with 0.0965).
        {{MedGas::Nitrogen, 100, 20, 5, 50, 100}, "1.5", "1914", "82.65", "nitrogen, 100 SCFM"},
        // 2000 LPM = 70.62 SCFM: d = 1.3316 -> 1-1/2 in, rc 0.7192 (73.41 with 1.586).
        {{MedGas::NitrousOxide, 100, 20, 5, 50, 2000}, "1.5", "1351", "71.92", "nitrous oxide, 2000 LPM"},
    };
    for (const Case& c : cases) {
        const SectionSizing s = sizePressureSection(c.in);
        ASSERT_TRUE(s.inRange) << c.why;
        EXPECT_EQ(s.written(), c.size) << c.why;
        EXPECT_EQ(velocityText(s), c.velocity) << c.why;
        EXPECT_EQ(cutPercent(s.percentLoaded), c.percent) << c.why;
    }
}

TEST(PressureSizing, LitreGasesConvertToCubicFeet)
{
    // 283.2 LPM of nitrous oxide is 10 SCFM: the same Qa, hence velocity, as
    // 10 SCFM of carbon dioxide.
    const auto n2o = sizePressureSection({MedGas::NitrousOxide, 100, 20, 5, 50, 283.2f});
    const auto co2 = sizePressureSection({MedGas::CarbonDioxide, 100, 20, 5, 50, 10});
    ASSERT_TRUE(n2o.lastVelocityFpm && co2.lastVelocityFpm);
    EXPECT_NEAR(*n2o.lastVelocityFpm, *co2.lastVelocityFpm, 1e-3);
    ASSERT_TRUE(n2o.diameterIn && co2.diameterIn);
    EXPECT_NEAR(*n2o.diameterIn, *co2.diameterIn, 1e-6) << "one gravity, 44 / 29, for both";
    // Oxygen and nitrous oxide flows are entered in litres per minute and divided by 28.32 to give
    // SCFM; carbon dioxide is entered in SCFM.
    EXPECT_TRUE(meteredInLitres(MedGas::Oxygen));
    EXPECT_TRUE(meteredInLitres(MedGas::NitrousOxide));
    EXPECT_FALSE(meteredInLitres(MedGas::CarbonDioxide));
}

TEST(PressureSizing, DropRateBoundedAtOnePsiPerHundredFeet)
{
    // 100 ft, 20 %: 1.2 psi over 120 ft is exactly the bound; 12 psi would be
    // 0.1 psi/ft and is cut to it: both size alike.
    const auto at = sizePressureSection({MedGas::CompressedAir, 100, 20, 1.2f, 100, 30});
    const auto above = sizePressureSection({MedGas::CompressedAir, 100, 20, 12, 105.4f, 30});
    // Equal mean pressures: 100 - 0.6 + 14.7 = 105.4 - 6 + 14.7 = 114.1.
    ASSERT_TRUE(at.diameterIn && above.diameterIn);
    EXPECT_NEAR(*at.diameterIn, *above.diameterIn, 1e-6);
    // Half the bound, 0.6 / 120 = 0.005, at a mean pressure of 100.3 - 0.3 + 14.7 = 114.7 gives
    // the larger diameter, since d goes with S^-0.2.
    const auto below = sizePressureSection({MedGas::CompressedAir, 100, 20, 0.6f, 100.3f, 30});
    EXPECT_GT(*below.diameterIn, *at.diameterIn) << "half the drop needs a larger bore";
}

TEST(PressureSizing, NoRunLeavesNoDiameterAndTheFirstRow)
{
    // A run of 0 gives no drop rate and no diameter: 1/2 in by the first pick,
    // stepped up by velocity only.
    const auto s = sizePressureSection({MedGas::CompressedAir, 0, 20, 5, 50, 1});
    // A run of 0 makes the drop rate a division by zero, so there is no diameter, and firstPick
    // starts from the first row as it would for a diameter of 0.
    EXPECT_FALSE(s.diameterIn);
    EXPECT_EQ(s.written(), "0.5");
    const auto fast = sizePressureSection({MedGas::CompressedAir, 0, 20, 5, 50, 30});
    // Qa = 30 x 14.7 / 62.2 = 7.09 cfm: 4 x 7.09 / (3.14 (0.545/12)^2) = 4378
    // on 1/2 in; 3/4 in gives 2110.6.
    EXPECT_EQ(fast.written(), "0.75");
    EXPECT_EQ(formatDouble(std::floor(*fast.lastVelocityFpm)), "2110");
}

TEST(PressureSizing, OutOfRange)
{
    // d above 11.565 in: no velocity loop at all.
    const auto huge = sizePressureSection({MedGas::CompressedAir, 1000, 20, 1, 5, 100000});
    EXPECT_FALSE(huge.inRange);
    EXPECT_FALSE(huge.lastVelocityFpm);
    // A short run near atmospheric pressure: Pm = 0.05 - 0.05 + 14.7, S
    // bounded to 0.01, d = 11.03 picks 12 in, where 4 x 11666 / (3.14
    // (11.565/12)^2) = 16000 is above 4000.
    const auto fast = sizePressureSection({MedGas::CompressedAir, 1, 20, 0.1f, 0.05, 11666});
    EXPECT_FALSE(fast.inRange);
    ASSERT_TRUE(fast.lastVelocityFpm);
    EXPECT_EQ(fast.size, kLargestSize);
    EXPECT_GT(*fast.lastVelocityFpm, 4000.0);
}

// ---------------------------------------------------------------- the velocity loop

TEST(VelocityLoop, ExactlyAtTheLimitKeepsTheSizeBelowTwelveInches)
{
    // stepUpForVelocity takes the first pick as row and bore, the limit, the velocity for a bore,
    // and the bore to step into for a row. The stubs make velocity depend on the bore only. Below
    // 12 in, a velocity equal to the limit keeps the size. At kLargestSize there is no row to step
    // into, and the section is in range only when the velocity is strictly below the limit.
    const auto bore = [](std::size_t into) { return kMedGasPipeSizes[into].stepUpIdIn; };
    // 4000 at 1 in: no step; above at 1 in, 4000 at 1-1/4: one step.
    const auto at = stepUpForVelocity({2, 1.025}, 4000, [](double) { return 4000.0; }, bore);
    EXPECT_TRUE(at.inRange);
    EXPECT_EQ(at.written(), "1");
    // A velocity equal to the limit is a ratio of 1, which outweighs the 0.5 flow ratio and reads
    // as 100 %.
    EXPECT_EQ(gasPercentLoaded(static_cast<float>(*at.lastVelocityFpm / 4000.0), 0.5f), 100.0f);
    // Only bores under 1.1 run above the limit, so one step into 1-1/4 in at 1.265 ends the loop.
    const auto one = stepUpForVelocity({2, 1.025}, 4000, [](double id) { return id < 1.1 ? 4000.5 : 4000.0; }, bore);
    EXPECT_TRUE(one.inRange);
    EXPECT_EQ(one.written(), "1.25");
    EXPECT_EQ(one.insideDiameterIn, 1.265);
    // At 12 in a velocity at the limit is out of range.
    const auto top = stepUpForVelocity({kLargestSize, 11.565}, 4000, [](double) { return 4000.0; }, bore);
    EXPECT_FALSE(top.inRange);
    EXPECT_EQ(*top.lastVelocityFpm, 4000.0);
    const auto below = stepUpForVelocity({kLargestSize, 11.565}, 4000, [](double) { return 3999.99; }, bore);
    EXPECT_TRUE(below.inRange);
}

// ---------------------------------------------------------------- vacuum and WAGD

TEST(VacuumSizing, WorkedExamples)
{
    struct Case {
        VacuumSection in;
        const char* size;
        double id;
        const char* percent;
        const char* why;
    };
    // Sections are given as run, percent added, loss, setting and flow. The ladder is firstPick
    // from 3/4 in, and step-ups take the steel bores of kVacuumStepUps. Percent loaded is the
    // larger of the flow ratio and velocity over 5000: 10 SCFM on 1.025 in gives 10.8 x 10 / (3.14
    // (1.025/12)^2) = 4714, which is 94.28 %.
    const Case cases[] = {
        {{200, 20, 5, 19, 10}, "1", 1.025, "94.28", "10 SCFM: ladder 1 in, below 5000, the velocity ratio"},
        {{300, 25, 3, 19, 40}, "2.5", 2.469, "64.99", "40 SCFM: ladder 2 in (1.959), one step to 2.469"},
        {{100, 20, 5, 19, 300}, "6", 6.065, "80.78", "300 SCFM: ladder 3 in, four steps to 6.065"},
        {{1090, 20, 5, 19, 30}, "2", 1.959, "102.13", "d about 1.974 on the 1.959 bore: flow ratio above 1"},
        {{200, 20, 5, 19, 0}, "0.75", 0.785, "0", "no flow: 3/4 in, nothing loaded"},
    };
    for (const auto& c : cases) {
        const SectionSizing s = sizeVacuumSection(c.in);
        ASSERT_TRUE(s.inRange) << c.why;
        EXPECT_EQ(s.written(), c.size) << c.why;
        EXPECT_EQ(s.insideDiameterIn, c.id) << c.why;
        EXPECT_EQ(cutPercent(s.percentLoaded), c.percent) << c.why;
    }
}

TEST(VacuumSizing, LadderAndVelocityOfTheExamples)
{
    const auto first = sizeVacuumSection({200, 20, 5, 19, 10});
    EXPECT_LT(*first.lastVelocityFpm, 5000.0);
    const auto second = sizeVacuumSection({300, 25, 3, 19, 40});
    EXPECT_NEAR(*second.diameterIn, 1.925, 0.001);
    // For d near 1.974 on the 1.959 bore, the flow ratio (d / ID)^2.6925 is just above 1, giving
    // 102.13 %. That is larger than the velocity ratio of 3871 / 5000.
    const auto fourth = sizeVacuumSection({1090, 20, 5, 19, 30});
    EXPECT_NEAR(*fourth.diameterIn, 1.974, 0.001);
    EXPECT_EQ(velocityText(fourth), "3871");
    // No flow: velocity 0.
    EXPECT_EQ(velocityText(sizeVacuumSection({200, 20, 5, 19, 0})), "0");
}

TEST(VacuumSizing, NoDiameterCountsAsZero)
{
    // No loss: S = 0, no diameter, the ladder's 3/4 in; the velocity loop still
    // steps up: 10 SCFM on 0.785 in gives 10.8 x 10 / (3.14 (0.785/12)^2) =
    // 8037, on 1.049 in 4500.96.
    const auto s = sizeVacuumSection({200, 20, 0, 19, 10});
    EXPECT_FALSE(s.diameterIn);
    EXPECT_EQ(s.written(), "1");
    EXPECT_EQ(s.insideDiameterIn, 1.049);
    EXPECT_EQ(velocityText(s), "4500");
    EXPECT_EQ(cutPercent(s.percentLoaded), "90.01") << "the velocity ratio, the flow ratio being 0";
    // A setting beyond a perfect vacuum: Pm at or below zero, no diameter.
    EXPECT_FALSE(sizeVacuumSection({200, 20, 5, 40, 1}).diameterIn);
}

TEST(VacuumSizing, OutOfRange)
{
    EXPECT_FALSE(sizeVacuumSection({1000, 20, 1, 19, 100000}).inRange);
    // A short fast run: d = 4.57 picks 5 in, stepped up to 12 in and still
    // above 5000 there.
    const auto fast = sizeVacuumSection({1, 20, 5, 0, 20000});
    EXPECT_FALSE(fast.inRange);
    EXPECT_EQ(fast.size, kLargestSize);
    EXPECT_EQ(fast.insideDiameterIn, 12.01) << "12 in reached by step-ups carries the steel bore";
}

}  // namespace
