/*
 * Tests the Hazen-Williams friction-loss forms and the pipe inside-diameter table. The friction
 * tests compare results with worked values after truncation and text formatting. They also check
 * that the coefficient constants are one coefficient in three units, and that all five forms give
 * an empty result on the same bad inputs and exactly zero at zero flow. The checked power,
 * quotient and product helpers are covered as well. The bore tests look bores up by type and size
 * text in double and single precision, and walk the table to check its size, order and gaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_bores.h"

using namespace zorva;
namespace hw = zorva::HazenWilliamsFriction;
namespace bores = zorva::PipeInsideDiameterTable;

namespace {

// The velocity calculator's reference use: psi per 100 ft cut to three decimals
// in one multiplication by 100000, then feet of water as p x 2.31 uncut.
struct ReferenceCase {
    // Flow, C factor and bore in inches; 0.545 is the bore the table gives for 1/2 in type L. The
    // two strings are compared exactly as formatted text, so trailing digits matter.
    double q, c, d;
    const char* psiPer100Ft;
    const char* feetPer100Ft;
    const char* why;
};

TEST(HazenWilliams, PsiPerFootAgainstWorkedValues)
{
    const ReferenceCase cases[] = {
        {10, 140, 0.545, "65.849", "152.11119", "worked example: 1/2\" type L copper, w = 0.6584921510"},
        {1, 140, 0.305, "15.713", "36.29703", "1/4\" type K copper"},
        {1, 140, 0.315, "13.428", "31.01868", "1/4\" type L copper"},
        {100, 100, 2.067, "13.165", "30.41115", "2\" schedule 40 steel"},
        {50, 120, 1.61, "8.8", "20.328", "1-1/2\" schedule 40 steel, 8.800 shown without zeros"},
    };
    for (const auto& c : cases) {
        const auto w = hw::psiPerFoot(c.q, c.c, c.d, hw::kPsiPerFoot);
        // ASSERT rather than EXPECT, so that a failed case leaves the test before the empty result
        // is dereferenced below.
        ASSERT_TRUE(w) << c.why;
        // Worked case: 0.6584921510 psi per foot x 100 = 65.849215 psi per 100 ft, cut (not
        // rounded) to 65.849.
        const double p = truncateScaled(*w, 3, 2);
        // formatDouble drops trailing zeros, as the 8.800 case expecting "8.8" shows. 65.849 x
        // 2.31 gives "152.11119", and 8.8 x 2.31 gives "20.328".
        EXPECT_EQ(formatDouble(p), c.psiPer100Ft) << c.why;
        EXPECT_EQ(formatDouble(p * UnitConstants::kFeetOfWaterPerPsi), c.feetPer100Ft) << c.why;
    }
    // Checks the untruncated value as well, so that truncation to three decimals cannot hide an
    // error in the formula itself.
    EXPECT_NEAR(*hw::psiPerFoot(10, 140, 0.545, hw::kPsiPerFoot), 0.6584921510, 5e-11);
}

// The coefficients are one coefficient in three units: 4.52 psi per foot x 2.31
// ft per psi / 100^1.85 = 0.0020833 ft per foot (rounded to 0.002083 and
// 0.00208), x 100 = 0.20833 ft per 100 ft (rounded to 0.2083).
TEST(HazenWilliams, CoefficientsAreOneCoefficientInThreeUnits)
{
    // 4.52 x 2.31 = 10.4412, and dividing by 100^1.85 = 5011.87 gives 0.0020833 ft of head per
    // foot.
    const double feetPerFoot = hw::kPsiPerFoot.coefficient * UnitConstants::kFeetOfWaterPerPsi /
                               std::pow(hw::kReferenceC, hw::kPsiPerFoot.flowExponent);
    EXPECT_NEAR(feetPerFoot, 0.0020833, 5e-8) << "10.4412 / 5011.87";
    // Each tolerance is half a unit in the last kept figure: 5e-7 for 0.002083, 5e-6 for 0.00208
    // and 5e-5 for 0.2083.
    EXPECT_NEAR(feetPerFoot, hw::kRecirculationHeadFeet.coefficient, 5e-7) << "four significant figures";
    EXPECT_NEAR(feetPerFoot, hw::kPumpHeadFeet.coefficient, 5e-6) << "three significant figures";
    EXPECT_NEAR(feetPerFoot * UnitConstants::kFeetPerHundredFeet, hw::kFeetPer100Ft.coefficient, 5e-5)
        << "per 100 ft, four significant figures";
    EXPECT_EQ(hw::kStandpipePsiPerFoot.coefficient, hw::kPsiPerFoot.coefficient) << "the same psi coefficient";
}

TEST(HazenWilliams, PsiPerFootFailsWhereTheFormulaCannotBeEvaluated)
{
    // An infinite input must be rejected, just as a finite input whose result overflows is.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double q, c, d;
        const char* why;
    } cases[] = {
        {10, 140, 0, "no bore: b = 0, division by zero"},
        {10, 0, 0.545, "C = 0: b = 0"},
        {0, 140, 0, "0 / 0"},
        {-10, 140, 0.545, "negative flow: power of a negative base"},
        {10, -140, 0.545, "negative C"},
        {10, 140, -0.545, "negative bore"},
        {1e200, 140, 0.545, "result beyond double range"},
        {inf, 140, 0.545, "infinite input"},
    };
    for (const auto& c : cases) {
        // All five forms are held to the same set of rejected inputs, so a check added to one form
        // needs a matching check in the others.
        EXPECT_FALSE(hw::psiPerFoot(c.q, c.c, c.d, hw::kPsiPerFoot)) << c.why;
        EXPECT_FALSE(hw::psiPerFootInSequence(c.q, c.c, c.d, hw::kPsiPerFoot)) << c.why;
        EXPECT_FALSE(hw::psiPerFootOfRatio(c.q, c.c, c.d, hw::kStandpipePsiPerFoot)) << c.why;
        EXPECT_FALSE(hw::feetOfHeadOverLength(100, c.q, c.c, c.d, hw::kPumpHeadFeet)) << c.why;
        EXPECT_FALSE(hw::feetPer100Ft(c.q, c.c, c.d, hw::kFeetPer100Ft)) << c.why;
    }
}

// Zero flow with a positive C and bore is a valid zero, not a failure. Only 0 flow with 0 bore (0
// / 0) is rejected.
TEST(HazenWilliams, ZeroFlowGivesZeroInEveryForm)
{
    EXPECT_EQ(hw::psiPerFoot(0, 140, 0.545, hw::kPsiPerFoot), 0.0);
    EXPECT_EQ(hw::psiPerFootInSequence(0, 140, 0.545, hw::kPsiPerFoot), 0.0);
    EXPECT_EQ(hw::psiPerFootOfRatio(0, 140, 0.545, hw::kStandpipePsiPerFoot), 0.0);
    EXPECT_EQ(hw::feetOfHeadOverLength(100, 0, 140, 0.545, hw::kPumpHeadFeet), 0.0);
    EXPECT_EQ(hw::feetPer100Ft(0, 140, 0.545, hw::kFeetPer100Ft), 0.0);
}

TEST(HazenWilliams, OtherFormsAgainstHandValues)
{
    // With Q = C and d = 1 every power but 100^1.85 is 1:
    // psi per foot is the coefficient itself.
    EXPECT_DOUBLE_EQ(*hw::psiPerFootOfRatio(120, 120, 1, hw::kStandpipePsiPerFoot), 4.52);
    EXPECT_DOUBLE_EQ(*hw::psiPerFootInSequence(120, 120, 1, hw::kPsiPerFoot), 4.52);
    // 100^1.85 = 10^3.7 = 5011.872336...: form C gives 0.2083 x 5011.872336 = 1043.9730 ft/100 ft.
    EXPECT_NEAR(*hw::feetPer100Ft(120, 120, 1, hw::kFeetPer100Ft), 1043.9730, 5e-4);
    // Form B over 100 ft with 0.002083 is the same loss.
    EXPECT_NEAR(*hw::feetOfHeadOverLength(100, 120, 120, 1, hw::kRecirculationHeadFeet), 1043.9730, 5e-4);
    // With 0.00208 over 50 ft: 0.00208 x 50 x 5011.872336 = 521.2347 ft.
    EXPECT_NEAR(*hw::feetOfHeadOverLength(50, 120, 120, 1, hw::kPumpHeadFeet), 521.2347, 5e-4);
}

TEST(HazenWilliams, UnitFormsAgreeAsOneFormula)
{
    // psi per foot x 2.31 x 100 and the ft-per-100-ft form describe the same
    // loss; their rounded coefficients (4.52 x 231 = 1044.12 against
    // 0.2083 x 100^1.85 = 1043.97) and exponents (4.87 / 4.8655) differ by well under 1%.
    const double q = 50, c = 120, d = 1.61;
    // 231 is 2.31 ft per psi times 100 ft, which turns psi per foot into feet per 100 ft.
    const double psiRoute = *hw::psiPerFoot(q, c, d, hw::kPsiPerFoot) * 231;
    const double feetRoute = *hw::feetPer100Ft(q, c, d, hw::kFeetPer100Ft);
    EXPECT_NEAR(feetRoute / psiRoute, 1.0, 0.01);
    // The psi forms differ only in evaluation order: equal to the last bits.
    EXPECT_NEAR(*hw::psiPerFootInSequence(q, c, d, hw::kPsiPerFoot) / *hw::psiPerFoot(q, c, d, hw::kPsiPerFoot),
                1.0, 1e-14);
}

TEST(HazenWilliams, CheckedPowerForCallersOwnOrder)
{
    // Negative bases are rejected, a zero base gives exactly 0, and 100^1.85 matches the
    // 5011.872336 used in the hand values above.
    EXPECT_FALSE(hw::power(-1, 1.85));
    EXPECT_EQ(hw::power(0, 1.85), 0.0);
    EXPECT_NEAR(*hw::power(100, 1.85), 5011.872336, 1e-6);
    // A zero divisor and a product beyond double range (about 1e600) both give an empty result
    // rather than infinity.
    EXPECT_FALSE(hw::quotient(1, 0));
    EXPECT_FALSE(hw::product(1e300, 1e300));
}

// ------------------------------------------------------------------ bores

TEST(PipeBores, LookupByTypeAndSizeText)
{
    struct Case {
        const char* type;
        const char* size;
        // An empty optional means the table has no bore for that type and size.
        std::optional<double> bore;
        const char* why;
    } cases[] = {
        {"CPVC", "1/2", 0.545, "any other type text takes type L"},
        {"L_Copper", "1/2", 0.545, "type L"},
        {"", "1/2", 0.545, "empty type text takes type L"},
        {"K_Copper", "1/2", 0.527, "type K"},
        {"k_copper", "1/2", 0.545, "type text compared with case"},
        {" K_Copper", "1/2", 0.545, "type text not trimmed"},
        {"K_Copper", "1/4", 0.305, "1/4 in type K"},
        {"M_Copper", "1/4", {}, "1/4 has no type M bore"},
        {"40_Steel", "1/8", 0.269, "1/8 only in steel"},
        {"80_Steel", "1/8", 0.215, "1/8 only in steel"},
        {"L_Copper", "1/8", {}, "no 1/8 copper"},
        {"L_Copper", "5/8", 0.666, "5/8 type L"},
        {"K_Copper", "5/8", 0.652, "5/8 type K"},
        {"M_Copper", "5/8", {}, "no 5/8 type M"},
        {"40_Steel", "5/8", {}, "no 5/8 steel"},
        {"80_Steel", "5/8", {}, "no 5/8 steel"},
        {"L_Copper", "12", 11.565, "largest size"},
        {"K_Copper", "12", 11.315, "largest size"},
        {"M_Copper", "12", 11.617, "largest size"},
        {"40_Steel", "12", 11.938, "largest size"},
        {"80_Steel", "12", 11.376, "largest size"},
        {"40_Steel", "1-1/4", 1.380, "1.380, not the gas table's 1.385"},
        {"40_Steel", "10", 10.020, "schedule 40 10 in"},
        {"M_Copper", "3-1/2", 3.459, "type M 3-1/2"},
        {"L_Copper", " 1/2", {}, "size with a blank before"},
        {"L_Copper", "1/2 ", {}, "size with a blank after"},
        {"L_Copper", "2-1/4", {}, "size not in the table"},
        {"L_Copper", "", {}, "empty size"},
    };
    for (const auto& c : cases) {
        // The lookup matches the size text exactly and the type text case-sensitively. Any
        // unmatched type text falls back to the type L column.
        EXPECT_EQ(bores::insideDiameterIn(c.type, c.size), c.bore) << c.type << " " << c.size << ": " << c.why;
        const auto single = bores::insideDiameterInSingle(c.type, c.size);
        // The single-precision lookup must equal the double bore narrowed to float, and must be
        // empty in exactly the same cases.
        if (c.bore)
            EXPECT_EQ(single, static_cast<float>(*c.bore)) << c.why;
        else
            EXPECT_FALSE(single) << c.why;
    }
}

TEST(PipeBores, TableInvariants)
{
    // Nineteen sizes from 1/8 to 12; bores ascend with the size in every column;
    // 3/8 to 12 present in every column but 5/8 only in types L and K.
    ASSERT_EQ(bores::kRows.size(), 19u);
    EXPECT_EQ(bores::kRows.front().nominalSize, "1/8");
    EXPECT_EQ(bores::kRows.back().nominalSize, "12");
    for (int col = 0; col < bores::kPipeTypeCount; ++col) {
        // Starting from 0 also requires the first present bore in each column to be positive.
        double last = 0;
        for (std::size_t i = 0; i < bores::kRows.size(); ++i) {
            const auto& b = bores::kRows[i].bores[col];
            const bool fiveEighths = bores::kRows[i].nominalSize == "5/8";
            // i >= 2 skips the 1/8 and 1/4 rows, where the lookup cases show that some columns
            // have no entry.
            if (i >= 2 && !fiveEighths) {
                EXPECT_TRUE(b.present) << bores::kRows[i].nominalSize << " col " << col;
            }
            if (fiveEighths) {
                // Columns 0 and 1 are the ones that carry 5/8, which the lookup cases show for
                // types L and K.
                EXPECT_EQ(b.present, col <= 1) << "5/8 col " << col;
            }
            // Absent entries leave last unchanged, so the ascent is still checked across the gap.
            if (!b.present) continue;
            EXPECT_GT(b.inches, last) << bores::kRows[i].nominalSize << " col " << col;
            EXPECT_EQ(b.inchesSingle, static_cast<float>(b.inches));
            last = b.inches;
        }
    }
}

}  // namespace
