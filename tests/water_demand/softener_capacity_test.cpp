/*
 * Checks the softener grain-capacity engine in three ways. First, totalGrainCapacity and
 * grainsEachSoftener on worked numbers. Second, calculate falling back on the figures already in
 * the result boxes when the inputs give no total. Third, which unreadable input calculate notes
 * first. Each total feeds straight into grainsEachSoftener, so a case checks both figures in
 * order, and every row's why text is streamed into its failure messages.
 */
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "water_demand/shown_text.h"
#include "water_demand/softener_capacity.h"

using namespace zorva;
using namespace zorva::softener_capacity;

namespace {

TEST(SoftenerCapacity, WorkedTotalsAndEachSoftener)
{
    // Each demand is {gallons per day, target hardness}. The total is the sum of (hardness −
    // target) × gallons, cut down to a whole number, times 1.5, and each softener gets half of it,
    // cut down again.
    struct Case {
        double hardness;
        std::array<SoftenedDemand, 4> demands;
        const char* total;
        const char* each;
        const char* why;
    };
    // Cuts go toward minus infinity, and the total itself is not cut. So 1001 × 1.5 stays 1501.5,
    // while (0.5 − 1) × 1 = −0.5 becomes −1, the total is −1.5, and half of it, −0.75, becomes −1.
    const Case cases[] = {
        {20, {{{1000, 0}, {0, 0}, {0, 0}, {0, 0}}}, "30000", "15000", "20000 x 1.5"},
        {10.5, {{{333, 0}, {0, 0}, {0, 0}, {0, 0}}}, "5244", "2622", "S 3496.5 cut to 3496, x 1.5"},
        {1, {{{1001, 0}, {0, 0}, {0, 0}, {0, 0}}}, "1501.5", "750", "1001 x 1.5; half 750.75 cut"},
        {12, {{{2000, 4}, {800, 4}, {300, 0}, {150, 2}}}, "41250", "20625", "16000 + 6400 + 3600 + 1500"},
        {10, {{{100, 12}, {0, 0}, {0, 0}, {0, 0}}}, "-300", "-150", "target above source"},
        {0.5, {{{1, 1}, {0, 0}, {0, 0}, {0, 0}}}, "-1.5", "-1", "S -0.5 cut to -1; -0.75 cut to -1"},
        {0, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, "0", "0", "nothing to soften"},
    };
    for (const auto& c : cases) {
        const auto total = totalGrainCapacity(c.hardness, c.demands);
        // ASSERT ends the whole test on a missing total, since *total would otherwise read an
        // empty optional.
        ASSERT_TRUE(total.has_value()) << c.why;
        EXPECT_EQ(formatDouble(*total), c.total) << c.why;
        const auto each = grainsEachSoftener(*total);
        ASSERT_TRUE(each.has_value()) << c.why;
        EXPECT_EQ(formatDouble(*each), c.each) << c.why;
    }
}

TEST(SoftenerCapacity, OverflowIsNoResult)
{
    // 1e300 × 1e300 overflows a double, so no value comes back instead of an infinite total.
    EXPECT_FALSE(totalGrainCapacity(1e300, {{{1e300, 0}, {0, 0}, {0, 0}, {0, 0}}}).has_value());
}

}  // namespace

namespace {

TEST(SoftenerCapacity, CalculateFallsBackOnTheShownBoxes)
{
    // totalShown and eachShown are the texts already in the two result boxes.
    struct Case {
        const char* hardness;
        std::array<std::array<const char*, 2>, 4> demands;
        const char *totalShown, *eachShown;
        const char *total, *each;  // "kept" for a box left as it was
        const char* why;
    };
    // A blank gallons box gives no total, so the total box is kept and each is half its shown
    // 30000. With neither a total nor a shown total, each keeps the whole part of its own number.
    const Case cases[] = {
        {"12", {{{"2000", "4"}, {"800", "4"}, {"300", "0"}, {"150", "2"}}}, " ", " ", "41250", "20625",
         "worked example"},
        {"12", {{{"2000", "4"}, {" ", "4"}, {"300", "0"}, {"150", "2"}}}, "30000", " ", "kept", "15000",
         "a blank demand: the total stays, each is half the shown 30000"},
        {"hard", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, " ", "7.9", "kept", "7",
         "no total at all: each is the whole part of its own 7.9"},
        {" ", {{{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, " ", " ", "kept", "kept", "nothing to go on"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.sourceHardnessGpg = NumberEntry::fromText(c.hardness);
        for (std::size_t i = 0; i < 4; ++i)
            in.demands[i] = {NumberEntry::fromText(c.demands[i][0]), NumberEntry::fromText(c.demands[i][1])};
        in.totalShown = NumberEntry::fromText(c.totalShown);
        in.eachShown = NumberEntry::fromText(c.eachShown);
        const Results r = calculate(in);
        EXPECT_EQ(test::shownText(r.totalGrains), c.total) << c.why;
        EXPECT_EQ(test::shownText(r.grainsEach), c.each) << c.why;
    }
}

// The first input box without a number, in the order the sum forms its terms
// (Qc, H, hc, Qh, hh, Qb, hb, Qo, ho); a blank is noted like text, and the
// result boxes the each-softener figure falls back on are never noted.
TEST(SoftenerCapacity, FirstInputWithoutANumberIsNoted)
{
    // The enumerators follow the texts layout, hardness first, not the reading order, so one Box
    // value indexes both texts and boxes.
    enum Box { Hardness, ColdQ, ColdH, HotQ, HotH, BoilerQ, BoilerH, OtherQ, OtherH, None };
    struct Case {
        std::array<const char*, 9> texts;  // hardness, then gallons and target of each demand
        Box noted;
        const char* why;
    };
    const Case cases[] = {
        {{"12", "2000", "4", "800", "4", "300", "0", "150", "2"}, None, "every box a number"},
        {{" ", "0", "0", "0", "0", "0", "0", "0", "0"}, Hardness, "the window as it opens"},
        {{"x", "y", "0", "0", "0", "0", "0", "0", "0"}, ColdQ, "cold gallons come before the hardness"},
        {{"x", "0", "y", "0", "0", "0", "0", "0", "0"}, Hardness, "the hardness comes before the cold target"},
        {{"12", "0", "0", "0", "", "x", "0", "0", "0"}, HotH, "a blank hot target before boiler gallons"},
        {{"12", "0", "0", "0", "0", "0", "0", "0", "soft"}, OtherH, "the last box"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.sourceHardnessGpg = NumberEntry::fromText(c.texts[0]);
        for (std::size_t i = 0; i < 4; ++i)
            in.demands[i] = {NumberEntry::fromText(c.texts[1 + 2 * i]), NumberEntry::fromText(c.texts[2 + 2 * i])};
        // A text total box and a blank each box, which must never be noted; with every input a
        // number the total is still 41250.
        in.totalShown = NumberEntry::fromText("total");
        in.eachShown = NumberEntry::fromText(" ");
        const Results r = calculate(in);
        const NumberEntry* boxes[9] = {&in.sourceHardnessGpg};
        for (std::size_t i = 0; i < 4; ++i) {
            boxes[1 + 2 * i] = &in.demands[i].gallonsPerDay;
            boxes[2 + 2 * i] = &in.demands[i].targetHardnessGpg;
        }
        if (c.noted == None) {
            EXPECT_FALSE(r.unreadable) << c.why;
            EXPECT_EQ(test::shownText(r.totalGrains), "41250") << c.why;
        } else {
            EXPECT_TRUE(r.unreadable.is(*boxes[c.noted])) << c.why;
            EXPECT_TRUE(r.totalGrains.isKept()) << c.why;
        }
    }
}

}  // namespace
