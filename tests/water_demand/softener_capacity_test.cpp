#include <gtest/gtest.h>

#include "common/numbers.h"
#include "water_demand/softener_capacity.h"

using namespace zorva;
using namespace zorva::softener_capacity;

namespace {

TEST(SoftenerCapacity, WorkedTotalsAndEachSoftener)
{
    struct Case {
        double hardness;
        std::array<SoftenedDemand, 4> demands;
        const char* total;
        const char* each;
        const char* why;
    };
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
        ASSERT_TRUE(total.has_value()) << c.why;
        EXPECT_EQ(formatDouble(*total), c.total) << c.why;
        const auto each = grainsEachSoftener(*total);
        ASSERT_TRUE(each.has_value()) << c.why;
        EXPECT_EQ(formatDouble(*each), c.each) << c.why;
    }
}

TEST(SoftenerCapacity, OverflowIsNoResult)
{
    EXPECT_FALSE(totalGrainCapacity(1e300, {{{1e300, 0}, {0, 0}, {0, 0}, {0, 0}}}).has_value());
}

}  // namespace
