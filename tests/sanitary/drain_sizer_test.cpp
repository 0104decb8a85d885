// The drain sizer's engine: one press of "Calculate" from the entries as the
// boxes hold them.
#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"
#include "sanitary/drain_sizer.h"

using namespace zorva;
using namespace zorva::drain_sizer;

namespace {

Inputs inputs(const char* code, DrainSlope slope, const char* added, const char* running, bool latch = false)
{
    return {NumberEntry::fromText(added), NumberEntry::fromText("1"), NumberEntry::fromText(running), code, slope,
            latch};
}

std::string text(const std::optional<double>& v) { return v ? formatDouble(*v) : "empty"; }
std::string text(const Shown<double>& s) { return s.isKept() ? "kept" : text(s.value()); }
std::string text(const Shown<float>& s)
{
    if (s.isKept()) return "kept";
    return s.value() ? formatFloat(*s.value()) : "empty";
}

TEST(DrainSizer, SizedSections)
{
    struct Case {
        Inputs in;
        const char* total;
        const char* size;
        const char* percent;
        const char* why;
    };
    const Case cases[] = {
        {inputs("International", DrainSlope::Eighth, "37", "0"), "37", "4", "20.55", "worked example: 37 / 180"},
        {inputs("International", DrainSlope::Eighth, "36", "0"), "36", "3", "100", "a total equal to a maximum"},
        {inputs("International", DrainSlope::Eighth, "25.2", "0"), "25.2", "3", "69.99", "0.7 held in single"},
        {inputs("International", DrainSlope::Sixteenth, "10", "0"), "10", "8", "0.71", "1/16 starts at 8 in"},
        {inputs("BOCA", DrainSlope::Sixteenth, "10", "0"), "10", "8", "0.71", "BOCA sizes as International"},
        {inputs("National Std.", DrainSlope::Sixteenth, "2600", "0"), "2600", "12", "89.65", "2600 / 2900"},
        {inputs("National Std.", DrainSlope::Half, "3000", "0"), "3000", "10", "71.42", "3000 / 4200"},
        {inputs("Uniform", DrainSlope::Quarter, "217", "0"), "217", "5", "50.7", "217 / 428"},
        {inputs("Uniform", DrainSlope::Quarter, "0.5", "0", true), "0.5", "1.5", "62.5", "latch: 0.5 / 0.8"},
        {inputs("International", DrainSlope::Eighth, "-5", "0"), "-5", "3", "-13.89", "-5 / 36 cut downwards"},
        {inputs("International", DrainSlope::Eighth, "", "37"), "37", "4", "20.55", "blank units: R alone"},
        {inputs("International", DrainSlope::Eighth, "12", ""), "12", "3", "33.33", "no R: the units alone"},
        {inputs("International", DrainSlope::Eighth, "12", "25"), "37", "4", "20.55", "R 25 + 12"},
    };
    for (const Case& c : cases) {
        const Results r = calculate(c.in);
        ASSERT_FALSE(r.unreadable) << c.why;
        EXPECT_EQ(text(r.totalDfu), c.total) << c.why;
        EXPECT_EQ(text(r.runningTotalDfu), c.total) << c.why;
        EXPECT_EQ(text(r.sizeIn), c.size) << c.why;
        EXPECT_EQ(text(r.percentLoaded), c.percent) << c.why;
        EXPECT_EQ(text(r.sectionNumber), "2") << c.why;
    }
}

TEST(DrainSizer, MessagesInOrderAndTheLatch)
{
    // Uniform at 1/16 in/ft with 7000 DFU: the slope message, then the limit
    // (6560 is the 80 percent table's largest maximum): 12 in at 106.7 percent.
    Results r = calculate(inputs("Uniform", DrainSlope::Sixteenth, "7000", "0"));
    EXPECT_EQ(r.messages, (std::vector<std::string>{kUniformSixteenthMessage, kDrainLimitMessage}));
    EXPECT_EQ(text(r.sizeIn), "12");
    EXPECT_EQ(text(r.percentLoaded), "106.7");
    EXPECT_FALSE(r.setsUniformLatch);

    // Uniform at 1/8 in/ft: its message and the latch; with the latch set, no message.
    r = calculate(inputs("Uniform", DrainSlope::Eighth, "10", "0"));
    EXPECT_EQ(r.messages, (std::vector<std::string>{kUniformEighthMessage}));
    EXPECT_TRUE(r.setsUniformLatch);
    r = calculate(inputs("Uniform", DrainSlope::Eighth, "10", "0", true));
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.setsUniformLatch);

    // International at 1/16 in/ft with 7200 DFU: the limit, 15 in at 102.85 percent.
    r = calculate(inputs("International", DrainSlope::Sixteenth, "7200", "0"));
    EXPECT_EQ(r.messages, (std::vector<std::string>{kDrainLimitMessage}));
    EXPECT_EQ(text(r.sizeIn), "15");
    EXPECT_EQ(text(r.percentLoaded), "102.85");
    EXPECT_EQ(r.slopeText, "1/16");
}

TEST(DrainSizer, NoFigureWithoutATotal)
{
    // Neither a running total nor new units: the results are emptied, the
    // running total box kept, the section still advances.
    const Results r = calculate(inputs("International", DrainSlope::Eighth, " ", ""));
    EXPECT_FALSE(r.unreadable) << "a blank new load is a section that adds nothing";
    EXPECT_EQ(text(r.totalDfu), "empty");
    EXPECT_EQ(text(r.sizeIn), "empty");
    EXPECT_EQ(text(r.percentLoaded), "empty");
    EXPECT_EQ(text(r.runningTotalDfu), "kept");
    EXPECT_EQ(text(r.sectionNumber), "2");
}

TEST(DrainSizer, RefusedNewUnitsAndSectionsThatAreNoNumber)
{
    {
        // Text for the new units is noted and the press forms nothing: no
        // section step, total, size, message or latch (Uniform at 1/8 in/ft
        // would otherwise give its message and set the latch).
        Inputs in = inputs("Uniform", DrainSlope::Eighth, "1O", "0");
        const Results r = calculate(in);
        EXPECT_TRUE(r.unreadable.is(in.newDfu));
        EXPECT_EQ(text(r.sectionNumber), "kept");
        EXPECT_EQ(text(r.runningTotalDfu), "kept");
        EXPECT_EQ(text(r.totalDfu), "empty");
        EXPECT_EQ(text(r.percentLoaded), "kept");
        EXPECT_TRUE(r.messages.empty());
        EXPECT_FALSE(r.setsUniformLatch);
    }

    // A section number or running total that is no number (a damaged file) is
    // not noted: the press goes on without it.
    Inputs in = inputs("International", DrainSlope::Eighth, "10", "0");
    in.sectionNumber = NumberEntry::fromText("A");
    in.runningTotalDfu = NumberEntry::fromText("lost");
    const Results r = calculate(in);
    EXPECT_FALSE(r.unreadable);
    EXPECT_EQ(text(r.sectionNumber), "kept");
    EXPECT_EQ(text(r.totalDfu), "10");

    // A ratio beyond single precision has no percent to show: the box keeps its text.
    EXPECT_EQ(text(calculate(inputs("International", DrainSlope::Eighth, "1e300", "0")).percentLoaded), "kept");
}

}  // namespace
