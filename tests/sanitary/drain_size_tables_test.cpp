// Drain sizing by code block and slope: thresholds of every column, the
// Uniform code's table choice and latch, the limit, and the percent loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numbers.h"
#include "sanitary/drain_size_tables.h"

namespace zorva {
namespace {

using B = PlumbingCodeBlock;
using T = DrainTable;

TEST(DrainCodeBlock, OnlyExactUniformAndNationalStdLeaveTheInternationalBlock)
{
    struct Case {
        const char* text;
        PlumbingCodeBlock block;
    } cases[] = {
        {"International", B::International},
        {"Standard", B::International},
        {"BOCA", B::International},
        {"", B::International},
        {"uniform", B::International},         // letter case counts
        {"Uniform ", B::International},        // blanks count
        {"national std.", B::International},
        {"National Std", B::International},    // no point
        {"Uniform", B::Uniform},
        {"National Std.", B::NationalStd},
    };
    // Each expectation streams the input inside quotes, so a failure on the empty text or on the
    // one with a trailing blank still shows exactly what was passed.
    for (const auto& c : cases) EXPECT_EQ(plumbingCodeBlock(c.text), c.block) << '"' << c.text << '"';
}

// Each slope maps to its fraction of an inch per foot, and None maps to nothing; the Uniform
// choice test streams these texts into its failure messages, so a None case prints an empty slope
// there.
TEST(DrainCodeBlock, SlopeTexts)
{
    EXPECT_EQ(slopeText(DrainSlope::Sixteenth), "1/16");
    EXPECT_EQ(slopeText(DrainSlope::Eighth), "1/8");
    EXPECT_EQ(slopeText(DrainSlope::Quarter), "1/4");
    EXPECT_EQ(slopeText(DrainSlope::Half), "1/2");
    EXPECT_EQ(slopeText(DrainSlope::None), "");
}

// Sizes at and around the thresholds of every column, read off the printed
// capacity tables: a total equal to a maximum takes that size, a little more
// the next size, and above the largest maximum the largest size with the limit.
TEST(DrainSizeLookup, EveryColumnAtAndAroundItsThresholds)
{
    // One row of a printed capacity column: total is the drainage fixture unit load, size the
    // expected pipe size in inches, and overLimit whether the load passes the largest maximum. For
    // example, International 1/8 in/ft lets 3 in carry 36 units, so 36 stays at 3 in and 37 moves
    // up to 4 in.
    struct Case {
        PlumbingCodeBlock block;
        DrainTable table;
        double total;
        double size;
        bool overLimit;
    } cases[] = {
        // International 1/16 in/ft: starts at 8 in.
        {B::International, T::Sixteenth, -5, 8, false},
        {B::International, T::Sixteenth, 0, 8, false},
        {B::International, T::Sixteenth, 1400, 8, false},
        {B::International, T::Sixteenth, 1400.001, 10, false},
        {B::International, T::Sixteenth, 3900, 12, false},
        {B::International, T::Sixteenth, 7000, 15, false},
        {B::International, T::Sixteenth, 7000.5, 15, true},
        // International 1/8 in/ft: starts at 3 in.
        {B::International, T::Eighth, 1, 3, false},
        {B::International, T::Eighth, 36, 3, false},
        {B::International, T::Eighth, 37, 4, false},
        {B::International, T::Eighth, 390, 5, false},
        {B::International, T::Eighth, 391, 6, false},
        {B::International, T::Eighth, 8300, 15, false},
        {B::International, T::Eighth, 8301, 15, true},
        // International 1/4 in/ft: starts at 1.25 in.
        {B::International, T::Quarter, 1, 1.25, false},
        {B::International, T::Quarter, 1.5, 1.5, false},
        {B::International, T::Quarter, 21, 2, false},
        {B::International, T::Quarter, 22, 2.5, false},
        {B::International, T::Quarter, 24, 2.5, false},
        {B::International, T::Quarter, 25, 3, false},
        {B::International, T::Quarter, 10000, 15, false},
        {B::International, T::Quarter, 10001, 15, true},
        // International 1/2 in/ft.
        {B::International, T::Half, 1, 1.25, false},
        {B::International, T::Half, 26, 2, false},
        {B::International, T::Half, 27, 2.5, false},
        {B::International, T::Half, 575, 5, false},
        {B::International, T::Half, 576, 6, false},
        {B::International, T::Half, 12000, 15, false},
        {B::International, T::Half, 12001, 15, true},
        // National Std. 1/16 in/ft: 12 in carries 2900, not 3900.
        {B::NationalStd, T::Sixteenth, 10, 8, false},
        {B::NationalStd, T::Sixteenth, 2500, 10, false},
        {B::NationalStd, T::Sixteenth, 2600, 12, false},
        {B::NationalStd, T::Sixteenth, 2900, 12, false},
        {B::NationalStd, T::Sixteenth, 2950, 15, false},
        {B::NationalStd, T::Sixteenth, 7001, 15, true},
        // National Std. 1/8 in/ft: starts at 4 in, no 5 in.
        {B::NationalStd, T::Eighth, 1, 4, false},
        {B::NationalStd, T::Eighth, 180, 4, false},
        {B::NationalStd, T::Eighth, 181, 6, false},
        {B::NationalStd, T::Eighth, 8301, 15, true},
        // National Std. 1/4 in/ft: starts at 2 in, no 2.5 in.
        {B::NationalStd, T::Quarter, 0.5, 2, false},
        {B::NationalStd, T::Quarter, 21, 2, false},
        {B::NationalStd, T::Quarter, 22, 3, false},
        {B::NationalStd, T::Quarter, 216, 4, false},
        {B::NationalStd, T::Quarter, 217, 6, false},
        {B::NationalStd, T::Quarter, 10001, 15, true},
        // National Std. 1/2 in/ft.
        {B::NationalStd, T::Half, 26, 2, false},
        {B::NationalStd, T::Half, 27, 3, false},
        {B::NationalStd, T::Half, 3000, 10, false},
        {B::NationalStd, T::Half, 7000, 15, false},
        {B::NationalStd, T::Half, 12001, 15, true},
        // Uniform 1/4 in/ft: 1.5 to 12 in.
        {B::Uniform, T::Quarter, 1, 1.5, false},
        {B::Uniform, T::Quarter, 1.1, 2, false},
        {B::Uniform, T::Quarter, 216, 4, false},
        {B::Uniform, T::Quarter, 217, 5, false},
        {B::Uniform, T::Quarter, 8200, 12, false},
        {B::Uniform, T::Quarter, 8201, 12, true},
        // Uniform 80 percent table.
        {B::Uniform, T::UniformEightyPercent, 0.5, 1.5, false},
        {B::Uniform, T::UniformEightyPercent, 0.8, 1.5, false},
        {B::Uniform, T::UniformEightyPercent, 0.9, 2, false},
        {B::Uniform, T::UniformEightyPercent, 172, 4, false},
        {B::Uniform, T::UniformEightyPercent, 173, 5, false},
        {B::Uniform, T::UniformEightyPercent, 6560, 12, false},
        {B::Uniform, T::UniformEightyPercent, 7000, 12, true},
    };
    for (const auto& c : cases) {
        // The ASSERT ends the whole test at the first empty column, so sizeDrain is never handed a
        // column with no rows.
        const auto column = drainColumn(c.block, c.table);
        ASSERT_FALSE(column.empty());
        const DrainSizing s = sizeDrain(column, c.total);
        // The block and table enums are streamed as integers, so a failing row is named by those
        // numbers and its total.
        EXPECT_EQ(s.sizeIn, c.size) << int(c.block) << '/' << int(c.table) << " total " << c.total;
        EXPECT_EQ(s.overLimit, c.overLimit) << int(c.block) << '/' << int(c.table) << " total " << c.total;
    }
}

// Once over the limit, the reported capacity stays at the last row's maximum and is not derived
// from the load. The percent test depends on this: 7200 against 7000 gives 102.85.
TEST(DrainSizeLookup, AboveTheLimitTheCapacityIsTheLargestMaximum)
{
    // 7200 passes the 7000 carried by the 15 in row, the last of International 1/16.
    const auto s = sizeDrain(drainColumn(B::International, T::Sixteenth), 7200);
    EXPECT_EQ(s.capacityDfu, 7000);
    // For the Uniform 80 percent table the last row is 12 in at 6560, which is 8200 times 0.8.
    const auto u = sizeDrain(drainColumn(B::Uniform, T::UniformEightyPercent), 7000);
    EXPECT_EQ(u.capacityDfu, 6560);
}

TEST(DrainSizeTables, ColumnsAscendAndTheEightyPercentTableFollowsItsRule)
{
    // Covers all eight slope columns of the two blocks that have them, leaving out the Uniform 80
    // percent table.
    for (B block : {B::International, B::NationalStd})
        for (T table : {T::Sixteenth, T::Eighth, T::Quarter, T::Half}) {
            const auto column = drainColumn(block, table);
            // At least four rows make back() and the pairwise loop meaningful; every one of these
            // columns ends at 15 in.
            ASSERT_GE(column.size(), 4u);
            EXPECT_EQ(column.back().sizeIn, 15);
            // Sizes and maxima must both rise strictly from row to row. Otherwise one total could
            // fall within two rows, and the threshold cases above would have no single answer.
            for (std::size_t i = 1; i < column.size(); ++i) {
                EXPECT_GT(column[i].sizeIn, column[i - 1].sizeIn);
                EXPECT_GT(column[i].maxDfu, column[i - 1].maxDfu);
            }
        }
    // A table a block does not have yields an empty column: the 80 percent table exists only under
    // Uniform, and Uniform has no 1/8 column.
    EXPECT_TRUE(drainColumn(B::International, T::UniformEightyPercent).empty());
    EXPECT_TRUE(drainColumn(B::Uniform, T::Eighth).empty());
    // Each 80 percent value is 80 percent of the 1/4 in/ft value cut to a whole
    // unit, except the first, which is 0.8; the largest size is 12 in.
    ASSERT_EQ(kUniformDrainTable.size(), 10u);
    // The 1.5 in row is the one exception to the floor rule and must be exactly 0.8; the loop
    // below starts at index 1.
    EXPECT_EQ(kUniformDrainTable.front().eightyPercentMaxDfu, 0.8);
    EXPECT_EQ(kUniformDrainTable.back().sizeIn, 12);
    // For example, the 4 in row carries 216 at 1/4 in/ft, and 216 times 0.8 is 172.8, cut to 172.
    // That matches the lookup cases where 172 takes 4 in and 173 takes 5 in.
    for (std::size_t i = 1; i < kUniformDrainTable.size(); ++i)
        EXPECT_EQ(kUniformDrainTable[i].eightyPercentMaxDfu, std::floor(kUniformDrainTable[i].quarterMaxDfu * 0.8))
            << kUniformDrainTable[i].sizeIn;
    // Column lengths: the sizes each block offers at each slope.
    EXPECT_EQ(drainColumn(B::International, T::Sixteenth).size(), 4u);
    // The lengths differ by block: National Std. drops 5 in at 1/8 in/ft, which leaves 6 rows
    // where International has 8.
    EXPECT_EQ(drainColumn(B::International, T::Eighth).size(), 8u);
    EXPECT_EQ(drainColumn(B::International, T::Quarter).size(), 12u);
    EXPECT_EQ(drainColumn(B::NationalStd, T::Eighth).size(), 6u);
    EXPECT_EQ(drainColumn(B::NationalStd, T::Half).size(), 8u);
}

TEST(DrainTableChoice, InternationalAndNationalTakeTheSlopeColumnAndIgnoreTheLatch)
{
    // The expected table for each slope under the International and National Std. blocks; None
    // falls back to the 1/16 column.
    struct Case {
        DrainSlope slope;
        DrainTable table;
    } cases[] = {
        {DrainSlope::Sixteenth, T::Sixteenth}, {DrainSlope::Eighth, T::Eighth}, {DrainSlope::Quarter, T::Quarter},
        {DrainSlope::Half, T::Half},           {DrainSlope::None, T::Sixteenth},
    };
    // Both latch values are run for each slope to show that outside Uniform the latch changes
    // nothing. These blocks never produce a message and never ask for the latch to be set.
    for (B block : {B::International, B::NationalStd})
        for (bool latch : {false, true})
            for (const auto& c : cases) {
                const auto choice = chooseDrainTable(block, c.slope, latch);
                EXPECT_EQ(choice.table, c.table);
                EXPECT_TRUE(choice.messages.empty());
                EXPECT_FALSE(choice.setsUniformLatch);
            }
}

// Without the latch, only 1/4 in/ft keeps its own column. 1/16, 1/8 and 1/2 go to the 80 percent
// table, each with its message, and None goes there silently. Of these, only 1/8 asks the caller
// to set the latch.
TEST(DrainTableChoice, UniformSlopeRulesWithAndWithoutTheLatch)
{
    using Msgs = std::vector<std::string>;
    // messages holds the expected warning texts in order; setsLatch is whether the choice reports
    // that the Uniform latch should now be set.
    struct Case {
        DrainSlope slope;
        bool latch;
        DrainTable table;
        Msgs messages;
        bool setsLatch;
    } cases[] = {
        {DrainSlope::Sixteenth, false, T::UniformEightyPercent, {kUniformSixteenthMessage}, false},
        {DrainSlope::Eighth, false, T::UniformEightyPercent, {kUniformEighthMessage}, true},
        {DrainSlope::Quarter, false, T::Quarter, {}, false},
        {DrainSlope::Half, false, T::UniformEightyPercent, {kUniformHalfMessage}, false},
        {DrainSlope::None, false, T::UniformEightyPercent, {}, false},
        // Latched: the 80 percent table whatever the slope; only the 1/16
        // message, which comes before the latch test, still shows.
        {DrainSlope::Sixteenth, true, T::UniformEightyPercent, {kUniformSixteenthMessage}, false},
        {DrainSlope::Eighth, true, T::UniformEightyPercent, {}, false},
        {DrainSlope::Quarter, true, T::UniformEightyPercent, {}, false},
        {DrainSlope::Half, true, T::UniformEightyPercent, {}, false},
        {DrainSlope::None, true, T::UniformEightyPercent, {}, false},
    };
    for (const auto& c : cases) {
        // The latch goes in as a parameter and only comes back as a flag in the result, so the
        // caller keeps and passes the state between calls.
        const auto choice = chooseDrainTable(B::Uniform, c.slope, c.latch);
        EXPECT_EQ(choice.table, c.table) << slopeText(c.slope) << " latch " << c.latch;
        // The returned messages are copied into a vector of strings, so the comparison checks text
        // and order whatever container the result uses.
        EXPECT_EQ(Msgs(choice.messages.begin(), choice.messages.end()), c.messages) << slopeText(c.slope);
        EXPECT_EQ(choice.setsUniformLatch, c.setsLatch) << slopeText(c.slope);
    }
    // Only the 1/8 message text is fixed word for word here; the others are checked only through
    // their constants.
    EXPECT_STREQ(kUniformEighthMessage,
                 "1/8 inch slope not allowed under Uniform Plumbing Code! See Chapter 7 for exceptions.");
}

// Percent loaded as written into the box: the ratio held in single precision,
// floor(10000 r) / 100, written with up to 7 digits.
TEST(DrainPercentLoaded, SinglePrecisionRatioCutToTwoDecimals)
{
    // total and capacity form the ratio; text is the expected written percent, and source gives
    // the arithmetic behind it, printed on failure.
    struct Case {
        double total;
        double capacity;
        const char* text;
        const char* source;
    } cases[] = {
        {36, 36, "100", "full size"},
        {37, 180, "20.55", "37 / 180 = 0.20555..."},
        {25.2, 36, "69.99", "0.7 held in single lies just below 0.7"},
        {10, 1400, "0.71", "10 / 1400 = 0.00714..."},
        {7200, 7000, "102.85", "above the limit: divided by the largest maximum"},
        {3000, 4200, "71.42", "0.714285..."},
        {7000, 12000, "58.33", "0.58333..."},
        {216, 216, "100", "threshold"},
        {217, 428, "50.7", "0.507009..."},
        {0.5, 0.8, "62.5", "0.625 exactly"},
        {7000, 6560, "106.7", "1.067073..."},
        {-5, 36, "-13.89", "cut toward minus infinity: -13.888..."},
        {0, 36, "0", "empty drain"},
    };
    for (const auto& c : cases) {
        // The ratio is formed in single precision before it is cut, and formatFloat drops trailing
        // zeros, which is why full loads print as 100.
        const float percent = drainPercentLoaded(drainLoadRatio(c.total, c.capacity));
        EXPECT_EQ(formatFloat(percent), c.text) << c.total << " / " << c.capacity << ": " << c.source;
    }
    // The same quotient cut in double precision would show 70: the single
    // precision ratio is what gives 69.99.
    EXPECT_EQ(formatDouble(truncatePercent(25.2 / 36)), "70");
}

TEST(DrainPercentLoaded, ARatioBeyondSingleRangeIsNotFinite)
{
    // 1e300 / 36 is far above the largest float, so the single precision ratio is reported as not
    // finite rather than held at some bounded value.
    EXPECT_FALSE(std::isfinite(drainLoadRatio(1e300, 36)));
}

}  // namespace
}  // namespace zorva
