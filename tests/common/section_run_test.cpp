// Kit pieces of the engines: the total of a run of sections, and the number a
// box holds once a result is shown in it.
#include <gtest/gtest.h>

#include "common/entry.h"
#include "common/section_run.h"

using namespace zorva;

namespace {

// Shorthand for a box entry holding the number v, so each case below fits on one line.
NumberEntry n(double v) { return NumberEntry::number(v); }

TEST(SectionRun, UnusedSectionsAddNothingAndUsedOnesMustHaveAValue)
{
    // The two entries that hold no number: an empty box, and a box whose content is not a number.
    const NumberEntry blank = NumberEntry::blank(), text = NumberEntry::notANumber();
    struct Step {
        std::optional<double> value;
        std::initializer_list<NumberEntry> inputs;
    };
    struct Case {
        std::initializer_list<Step> steps;
        std::optional<double> sum;
        const char* why;
    };
    // Each case adds its sections in order. A section with no value counts only when it is unused.
    // Example: 1.5 plus an unused section of blank, 0 and -0.0 boxes sums to 1.5. But 0.5 beside
    // the zeros makes that section used, and its missing value turns the whole sum into nullopt.
    const Case cases[] = {
        {{}, 0.0, "no section: 0"},
        {{{1.5, {n(1)}}, {2.25, {n(2)}}}, 3.75, "values added in order"},
        {{{1.5, {n(1)}}, {std::nullopt, {blank, n(0), n(-0.0)}}}, 1.5, "blank or 0 boxes: unused"},
        {{{1.5, {n(1)}}, {std::nullopt, {n(0), n(0), n(0.5)}}}, std::nullopt, "a size beside zeros: used"},
        {{{1.5, {n(1)}}, {std::nullopt, {blank, text, blank}}}, std::nullopt, "text is never nothing"},
        {{{std::nullopt, {blank, blank}}}, 0.0, "every section unused"},
    };
    for (const Case& c : cases) {
        SectionRun run;
        for (const Step& s : c.steps) run.add(s.value, s.inputs);
        EXPECT_EQ(run.sum(), c.sum) << c.why;
    }
    // -0.0 counts as zero just as 0 does, and a blank counts as nothing.
    EXPECT_TRUE(SectionRun::unused({blank, n(0), n(-0.0)}));
    EXPECT_FALSE(SectionRun::unused({blank, n(0.5)}));
    EXPECT_FALSE(SectionRun::unused({text}));
}

TEST(NumberShown, WrittenKeptOrEmptied)
{
    EXPECT_EQ(numberShown(Shown<double>(1.38), n(7)), 1.38) << "written: the value itself";
    EXPECT_EQ(numberShown(Shown<double>(0.1 + 0.2), n(7)), 0.3) << "0.30000000000000004 is written as 0.3";
    EXPECT_EQ(numberShown(Shown<double>(1234567890123456789.0), n(7)), 1.23456789012346e18)
        << "15 significant digits read back";
    EXPECT_EQ(numberShown(Shown<double>::keep(), n(50)), 50.0) << "kept: what the box held";
    EXPECT_FALSE(numberShown(Shown<double>::keep(), NumberEntry::blank()));
    EXPECT_FALSE(numberShown(Shown<double>::empty(), n(50)));
}

}  // namespace
