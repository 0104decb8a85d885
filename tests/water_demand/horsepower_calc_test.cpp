/*
 * Tests the brake horsepower arithmetic and the calculate step behind its window, without opening
 * the window. dynamicHeadFt picks the head, and minimumBrakeHorsepower computes flow × head ×
 * specific gravity / 3960 / efficiency as an optional float. formatFloat writes the result cut to
 * two decimals toward minus infinity. calculate takes the parsed box entries and returns the
 * result to show, or an emptied or kept result, plus the first entry it found unreadable.
 */
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "water_demand/shown_text.h"
#include "water_demand/brake_horsepower.h"

using namespace zorva;
using namespace zorva::brake_horsepower;

namespace {

// The expected texts carry the cut to two decimals: 4.4871 shows as "4.48", 3.108 as "3.1",
// 30.0000 as "30", and -2.5252 falls to "-2.53".
TEST(HorsepowerCalc, WorkedExamplesAndCuts)
{
    struct Case {
        float flow, headFt, psi, sg, eff;
        const char* bhp;
        const char* why;
    };
    const Case cases[] = {
        {100, 0, 50, 1, .65f, "4.48", "50 psi = 115.5 ft; 11550 / 3960 / .65 = 4.4871"},
        {200, 100, 0, 1, .65f, "7.77", "20000 / 3960 / .65 = 7.7700"},
        {500, 0, 60, 1.2f, .7f, "30", "138.6 ft; 83160 / 3960 / .7 = 30.0000 in single inputs"},
        {100, 80, 50, 1, .65f, "3.1", "80 ft wins over 50 psi: 8000 / 3960 / .65 = 3.108"},
        {-100, 100, 0, 1, 1, "-2.53", "-10000 / 3960 = -2.5252 cut toward minus infinity"},
        {0, 100, 0, 1, .65f, "0", "no flow"},
        {100, 0, 0, 1, .65f, "0", "both heads 0"},
        {100, 100, 0, 0, .65f, "0", "specific gravity 0"},
        {396, 100, 0, 1, 1, "10", "396 x 100 / 3960 = 10 exactly"},
    };
    for (const auto& c : cases) {
        const auto bhp = minimumBrakeHorsepower(c.flow, dynamicHeadFt(c.headFt, c.psi), c.sg, c.eff);
        ASSERT_TRUE(bhp.has_value()) << c.why;
        EXPECT_EQ(formatFloat(*bhp), c.bhp) << c.why;
    }
}

// Psi turns into feet at 2.31 ft per psi only when the feet are exactly 0. The last check computes
// 60 × 2.31 in double and narrows it to float, so it compares against the single-precision value.
TEST(HorsepowerCalc, HeadFromPsiOnlyWhenFeetAreZero)
{
    EXPECT_EQ(dynamicHeadFt(0, 50), 115.5f);               // 50 x 2.31
    EXPECT_EQ(dynamicHeadFt(80, 50), 80.0f);
    EXPECT_EQ(dynamicHeadFt(-10, 50), -10.0f);              // any head other than 0 wins
    EXPECT_EQ(dynamicHeadFt(0, 60), static_cast<float>(60 * 2.31));
}

// With efficiency 0, the divisor, there is no result. A product too large for a float also gives
// no value rather than infinity.
TEST(HorsepowerCalc, NoResultWithoutEfficiencyOrBeyondSinglePrecision)
{
    EXPECT_FALSE(minimumBrakeHorsepower(100, 100, 1, 0).has_value());
    // 3E38 x 3E38 fits a double but not a single-precision result.
    EXPECT_FALSE(minimumBrakeHorsepower(3e38f, 3e38f, 1, 1).has_value());
}

}  // namespace

namespace {

// The window's boxes as typed, through calculate: written, emptied or kept,
// and the first input found without a number where one was needed.
TEST(HorsepowerCalc, CalculateWritesEmptiesOrKeeps)
{
    struct Case {
        const char *flow, *feet, *psi, *sg, *eff;
        const char* expected;  // the text written, "" for an emptied box, "kept"
        const char* noted;     // the input noted: flow, feet, psi, sg, eff, or "" for none
        const char* why;
    };
    const Case cases[] = {
        {"100", " ", "50", "1", ".65", "4.48", "", "worked example: feet blank, 50 psi = 115.5 ft"},
        {"100", "0", "50", "1", ".65", "4.48", "", "0 feet hands over to the psi box"},
        {"200", "100", "abc", "1", ".65", "7.77", "", "a head in feet wins; the psi box is not read"},
        {"100", "abc", "50", "1", ".65", "", "feet", "feet that are text are no head, never 0 feet"},
        {"100", " ", " ", "1", ".65", "", "feet", "neither head: the feet box, the head's own, is named"},
        {"100", "0", " ", "1", ".65", "", "psi", "0 feet typed, so the psi box is the one wanting a number"},
        {"100", "", "fifty", "1", ".65", "", "psi", "blank feet hand over to a psi that is text"},
        {" ", "100", "0", "1", ".65", "", "flow", "no flow"},
        {"100", "100", "0", "x", ".65", "", "sg", "no specific gravity"},
        {"100", " ", "1E39", "1", ".65", "", "psi", "a psi beyond single precision is no number"},
        {"100", "100", "0", "1", " ", "kept", "eff", "no efficiency: the result stays"},
        {"100", "100", "0", "1", "0", "kept", "", "efficiency 0: the result stays; 0 is a number"},
        {"3E38", "3E38", "0", "1", "1", "kept", "", "a result beyond single precision stays"},
        {"abc", "x", "y", "z", "w", "kept", "flow", "the flow is read first"},
        {"100", "100", "0", "x", " ", "kept", "sg", "the specific gravity is read before the efficiency"},
        {"100", " ", "psi", "1", "eff", "kept", "eff", "the psi box is read after the efficiency"},
    };
    // Psi is parsed as a NumberEntry and every other box as a SingleEntry. Even so, the 1E39 case
    // shows that a psi beyond single precision is still noted as unreadable.
    for (const Case& c : cases) {
        Inputs in;
        in.flowGpm = SingleEntry::fromText(c.flow);
        in.headFt = SingleEntry::fromText(c.feet);
        in.headPsi = NumberEntry::fromText(c.psi);
        in.specificGravity = SingleEntry::fromText(c.sg);
        in.efficiency = SingleEntry::fromText(c.eff);
        const Results r = calculate(in);
        EXPECT_EQ(test::shownText(r.brakeHorsepower), c.expected) << c.why;
        // The chain keeps the first entry that the result's unreadable marker points to. The check
        // after it confirms that the marker tests true exactly when some entry was noted.
        const std::string noted = r.unreadable.is(in.flowGpm)           ? "flow"
                                  : r.unreadable.is(in.headFt)          ? "feet"
                                  : r.unreadable.is(in.headPsi)         ? "psi"
                                  : r.unreadable.is(in.specificGravity) ? "sg"
                                  : r.unreadable.is(in.efficiency)      ? "eff"
                                                                        : "";
        EXPECT_EQ(noted, c.noted) << c.why;
        EXPECT_EQ(static_cast<bool>(r.unreadable), !noted.empty()) << c.why;
    }
}

}  // namespace
