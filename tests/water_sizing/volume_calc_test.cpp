#include <gtest/gtest.h>

#include "common/numbers.h"
#include "water_sizing/pipe_volume_tables.h"

using namespace zorva;
using namespace zorva::pipe_volume;

namespace {

TEST(VolumeFactorTable, TenSizesAscendingWithTheirFactors)
{
    ASSERT_EQ(kPipeVolumeFactorTable.size(), 10u);
    for (std::size_t i = 1; i < kPipeVolumeFactorTable.size(); ++i)
        EXPECT_LT(kPipeVolumeFactorTable[i - 1].gallonsPerFoot, kPipeVolumeFactorTable[i].gallonsPerFoot);
    EXPECT_STREQ(kPipeVolumeFactorTable[0].nominalSize, "1/2");
    EXPECT_EQ(kPipeVolumeFactorTable[0].gallonsPerFoot, 0.0121);
    EXPECT_STREQ(kPipeVolumeFactorTable[9].nominalSize, "6");
    EXPECT_EQ(kPipeVolumeFactorTable[9].gallonsPerFoot, 1.393);
}

TEST(VolumeCalculation, WorkedVolumesAndTruncationTraps)
{
    struct Case {
        std::array<double, 10> lengths;  // 1/2, 3/4, 1, 1-1/4, 1-1/2, 2, 2-1/2, 3, 4, 6 in
        const char* gallons;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0", "a new window"},
        {{0, 100, 0, 0, 0, 0, 0, 0, 0, 0}, "2.51", "100 ft of 3/4 in"},
        {{50, 100, 25, 0, 0, 0, 0, 0, 0, 10}, "18.117", "0.605 + 2.51 + 1.0725 + 13.93 = 18.1175"},
        {{0, 0, 0, 5, 0, 0, 0, 0, 0, 0}, "0.325", "5 * 0.0652 * 1000 lies just below 326"},
        {{0, 0, 0, 0, 0, 25, 0, 0, 0, 0}, "4.014", "25 * 0.1606 * 1000 is 4014.9999999999995"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, "2.014", "0.6218 + 1.393, every size read"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, "-1.393", "negative lengths are summed as they stand"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDouble(pipingVolumeGallons(c.lengths)), c.gallons) << c.why;
}

TEST(VolumePurgeTime, SecondsAndMinutesCutOnTheirOwn)
{
    struct Case {
        float v, q;
        const char* seconds;
        const char* minutes;
        const char* why;
    };
    const Case cases[] = {
        {1.0f, 0.7f, "85.71", "1.42", "minutes not seconds / 60 (85.71 / 60 = 1.4285)"},
        {2.51f, 2.0f, "75.29", "1.25", "2.51 in single lies below 2.51"},
        {0.0f, 2.0f, "0", "0", "nothing to purge"},
    };
    for (const auto& c : cases) {
        const auto t = purgeTime(c.v, c.q);
        ASSERT_TRUE(t) << c.why;
        EXPECT_EQ(formatFloat(t->seconds), c.seconds) << c.why;
        EXPECT_EQ(formatFloat(t->minutes), c.minutes) << c.why;
    }
}

TEST(VolumePurgeTime, NoFlowOrOverflowGivesNothing)
{
    EXPECT_FALSE(purgeTime(2.51f, 0.0f));
    EXPECT_FALSE(purgeTime(0.0f, 0.0f));
    EXPECT_FALSE(purgeTime(3e38f, 1e-30f));  // far beyond single precision
}

TEST(VolumeBranchLength, WorkedLengths)
{
    // 2 * 10 * 4 / ((0.785 / 12)^2 * 23.4872) / 60 = 13.2658...
    EXPECT_EQ(formatFloat(*maxBranchLengthFt(10.0f, 2.0f, 0.785f)), "13.26");
    // A bore not in the list (0.622, 1/2 in steel) is used as typed: 21.1295... ft.
    EXPECT_EQ(formatFloat(*maxBranchLengthFt(10.0f, 2.0f, 0.622f)), "21.12");
}

TEST(VolumeBranchLength, NoBoreOrOverflowGivesNothing)
{
    EXPECT_FALSE(maxBranchLengthFt(10.0f, 2.0f, 0.0f));
    EXPECT_FALSE(maxBranchLengthFt(3e38f, 3e38f, 1e-30f));
}

}  // namespace
