/*
 * Tests the pipe volume engine without any window: the ten-row factor table, the volume sum, the
 * purge time and the branch length, first as raw numbers and then through the three button
 * functions that read entries as text. The raw functions give an empty result on no flow, no bore
 * or overflow. The button functions turn that, and any entry that is not a number, into a result
 * that keeps the caption. Each case compares the string from formatDouble or formatFloat, so it
 * also fixes which digits are cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"
#include "water_sizing/pipe_volume_tables.h"

using namespace zorva;
using namespace zorva::pipe_volume;

namespace {

TEST(VolumeFactorTable, TenSizesAscendingWithTheirFactors)
{
    // ASSERT, not EXPECT, because the loop and the fixed indexes 0 and 9 below need exactly ten
    // rows.
    ASSERT_EQ(kPipeVolumeFactorTable.size(), 10u);
    // A strict less-than, so a repeated factor fails as well as a row out of order.
    for (std::size_t i = 1; i < kPipeVolumeFactorTable.size(); ++i)
        EXPECT_LT(kPipeVolumeFactorTable[i - 1].gallonsPerFoot, kPipeVolumeFactorTable[i].gallonsPerFoot);
    EXPECT_STREQ(kPipeVolumeFactorTable[0].nominalSize, "1/2");
    // EXPECT_EQ on doubles compares exactly, so the literal must be the very value stored in the
    // table.
    EXPECT_EQ(kPipeVolumeFactorTable[0].gallonsPerFoot, 0.0121);
    EXPECT_STREQ(kPipeVolumeFactorTable[9].nominalSize, "6");
    EXPECT_EQ(kPipeVolumeFactorTable[9].gallonsPerFoot, 1.393);
}

TEST(VolumeCalculation, WorkedVolumesAndTruncationTraps)
{
    struct Case {
        // Length i is multiplied by row i of the factor table. In the third case that is 50 *
        // 0.0121 + 100 * 0.0251 + 25 * 0.0429 + 10 * 1.393.
        std::array<double, 10> lengths;  // 1/2, 3/4, 1, 1-1/4, 1-1/2, 2, 2-1/2, 3, 4, 6 in
        const char* gallons;
        const char* why;
    };
    // The expected strings cut at the thousandths and do not round: 18.1175 shows 18.117. A
    // product that falls a hair below a thousandth, as 0.326 and 4.015 do in binary, loses that
    // last digit.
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
    // For 1 gallon at 0.7 gpm, 1 / 0.7 * 60 = 85.714 is cut to 85.71 and 1 / 0.7 = 1.428 is cut to
    // 1.42, each to two decimals. The float 2.51f is just under 2.51, so 75.3 and 1.255 come out
    // as 75.29 and 1.25.
    const Case cases[] = {
        {1.0f, 0.7f, "85.71", "1.42", "minutes not seconds / 60 (85.71 / 60 = 1.4285)"},
        {2.51f, 2.0f, "75.29", "1.25", "2.51 in single lies below 2.51"},
        {0.0f, 2.0f, "0", "0", "nothing to purge"},
    };
    for (const auto& c : cases) {
        const auto t = purgeTime(c.v, c.q);
        // ASSERT so that t is never dereferenced when it is empty.
        ASSERT_TRUE(t) << c.why;
        EXPECT_EQ(formatFloat(t->seconds), c.seconds) << c.why;
        EXPECT_EQ(formatFloat(t->minutes), c.minutes) << c.why;
    }
}

TEST(VolumePurgeTime, NoFlowOrOverflowGivesNothing)
{
    EXPECT_FALSE(purgeTime(2.51f, 0.0f));
    // Zero flow gives no result even with zero volume, so 0 / 0 never reaches the caption.
    EXPECT_FALSE(purgeTime(0.0f, 0.0f));
    // The quotient, about 3e68, is above the largest float near 3.4e38, so the result is empty and
    // not infinity.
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
    // The product 3e38 * 3e38 overflows float before the bore divides it, so the result is empty.
    EXPECT_FALSE(maxBranchLengthFt(3e38f, 3e38f, 1e-30f));
}

TEST(VolumeBranchLength, FactorIsPiTimesGallonsPerCubicFoot)
{
    // 3.14 x 7.48 formed in double is the table's 23.4872 exactly.
    EXPECT_EQ(kPiTimesGallonsPerCubicFoot, 23.4872);
}

// ---------------------------------------------------------------- the three buttons

std::string shownText(const Shown<double>& s) { return s.isKept() ? "kept" : formatDouble(*s.value()); }
std::string shownText(const Shown<float>& s) { return s.isKept() ? "kept" : formatFloat(*s.value()); }

TEST(VolumeButtons, VolumeFromTheTenLengthBoxes)
{
    struct Case {
        // Each text goes through NumberEntry::fromText. An empty string, a single blank and
        // letters all make the whole volume keep its caption.
        std::array<const char*, 10> lengths;
        const char* gallons;
        const char* why;
    };
    const Case cases[] = {
        {{"0", "100", "0", "0", "0", "0", "0", "0", "0", "0"}, "2.51", "100 ft of 3/4 in"},
        {{"50", "100", "25", "0", "0", "0", "0", "0", "0", "10"}, "18.117", "0.605 + 2.51 + 1.0725 + 13.93"},
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", ""}, "kept", "the 6 in box empty"},
        {{" ", "100", "0", "0", "0", "0", "0", "0", "0", "0"}, "kept", "a blank length"},
        {{"0", "0", "0", "0", "0", "0", "0", "0", "ten", "0"}, "kept", "letters"},
        {{"0", "0", "0", "0", "0", "0", "0", "0", "1e308", "1e308"}, "kept", "a sum past double range"},
    };
    for (const Case& c : cases) {
        VolumeInputs in;
        for (std::size_t i = 0; i < in.lengthsFt.size(); ++i) in.lengthsFt[i] = NumberEntry::fromText(c.lengths[i]);
        EXPECT_EQ(shownText(calculateVolume(in).gallons), c.gallons) << c.why;
    }
}

TEST(VolumeButtons, PurgeTimeBothOrNeither)
{
    struct Case {
        const char *volume, *flow, *seconds, *minutes, *why;
    };
    // Seconds and minutes are both written or both kept, never one alone.
    const Case cases[] = {
        {"1", "0.7", "85.71", "1.42", "worked example: the minutes not from the seconds"},
        {"2.51", "2", "75.29", "1.25", "the placed volume at 2 gpm"},
        {"2.51", "0", "kept", "kept", "no flow: division by zero"},
        {"2.51", " ", "kept", "kept", "the blank that Clear writes"},
        {"", "2", "kept", "kept", "an empty volume"},
    };
    for (const Case& c : cases) {
        const PurgeResults r =
            calculatePurgeTime({SingleEntry::fromText(c.volume), SingleEntry::fromText(c.flow)});
        EXPECT_EQ(shownText(r.seconds), c.seconds) << c.why;
        EXPECT_EQ(shownText(r.minutes), c.minutes) << c.why;
    }
}

TEST(VolumeButtons, BranchLength)
{
    struct Case {
        const char *seconds, *flow, *diameter, *length, *why;
    };
    const Case cases[] = {
        {"10", "2", ".785", "13.26", "worked example"},
        {"10", "2", "0.622", "21.12", "a bore typed beside the list"},
        {"10", "2", " ", "kept", "the diameter after Clear"},
        {"10", "2", "0", "kept", "a diameter of 0"},
        {"ten", "2", ".785", "kept", "letters"},
    };
    for (const Case& c : cases) {
        const BranchResults r = calculateBranchLength(
            {SingleEntry::fromText(c.seconds), SingleEntry::fromText(c.flow), SingleEntry::fromText(c.diameter)});
        EXPECT_EQ(shownText(r.lengthFt), c.length) << c.why;
    }
}

}  // namespace
