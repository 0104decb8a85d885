// Manning full-flow sizing of storm pipe sections: the band table, its limits in
// both sizers' precision, the worked examples and the inputs that cannot be
// sized.
#include <gtest/gtest.h>

#include "storm/storm_pipe_sizing.h"

using namespace zorva::storm;

namespace {

TEST(StormPipeSizeTable, ElevenAscendingBandsWhoseCapacityIsTheirLimit)
{
    const int nominals[] = {2, 3, 4, 5, 6, 8, 10, 12, 15, 18, 21};
    ASSERT_EQ(kStormPipeSizeTable.size(), 11u);
    for (std::size_t i = 0; i < kStormPipeSizeTable.size(); ++i) {
        EXPECT_EQ(kStormPipeSizeTable[i].nominalIn, nominals[i]);
        EXPECT_EQ(kStormPipeSizeTable[i].capacityDiameterIn, kStormPipeSizeTable[i].limitIn);
        if (i > 0) {
            EXPECT_GT(kStormPipeSizeTable[i].limitIn, kStormPipeSizeTable[i - 1].limitIn);
        }
    }
    EXPECT_EQ(kStormPipeSizeTable.front().limitIn, 1.96);
    EXPECT_EQ(kStormPipeSizeTable.back().limitIn, 21.5);   // 21.5, not 21.94
}

struct BandCase {
    StormSizer sizer;
    double diameter;
    int nominal;   // 0: over the table
    const char* why;
};

TEST(StormPipeBand, ADiameterEqualToALimitTakesTheSmallerSize)
{
    const auto roof = StormSizer::RoofConductor;
    const auto sewer = StormSizer::StormSewer;
    const BandCase cases[] = {
        {roof, 0.0, 2, "zero: first band"},
        {roof, 1.9, 2, "below the first limit"},
        {roof, 2.0, 3, "one decimal above 1.96"},
        {roof, 7.5, 8, "worked example"},
        {roof, 21.5, 21, "the last limit itself"},
        {roof, 21.6, 0, "over the table"},
        {sewer, 1.96, 2, "the first limit itself, as singles"},
        {sewer, 1.97, 3, "just above it"},
        {sewer, 2.96, 3, "limit"},
        {sewer, 3.94, 4, "limit"},
        {sewer, 3.95, 5, "above"},
        {sewer, 4.94, 5, "limit"},
        {sewer, 5.94, 6, "limit"},
        {sewer, 5.95, 8, "no 7 in. size"},
        {sewer, 7.94, 8, "limit"},
        {sewer, 9.94, 10, "limit"},
        {sewer, 11.94, 12, "limit"},
        {sewer, 11.95, 15, "no 14 in. size"},
        {sewer, 14.94, 15, "limit"},
        {sewer, 17.94, 18, "limit"},
        {sewer, 17.95, 21, "21, not 20 or 24"},
        {sewer, 21.5, 21, "the last limit"},
        {sewer, 21.51, 0, "over the table"},
    };
    for (const auto& c : cases) {
        // The sewer holds D as a single cut to two decimals.
        const double d = c.sizer == sewer ? static_cast<float>(c.diameter) : c.diameter;
        const auto band = stormPipeBand(c.sizer, d);
        if (c.nominal == 0) {
            EXPECT_FALSE(band) << c.why;
        } else {
            ASSERT_TRUE(band) << c.why;
            EXPECT_EQ(band->nominalIn, c.nominal) << c.diameter << ": " << c.why;
        }
    }
}

TEST(ManningFullFlow, WorkedExamplesOfBothSizers)
{
    // Rainwater conductor: 10000 sq ft at 4 in/h, Q = 0.928, slope 1.04 %.
    const auto d1 = manningFullFlowDiameter(StormSizer::RoofConductor, 0.928f, 0.0145, 1.04 / 100);
    ASSERT_TRUE(d1);
    EXPECT_DOUBLE_EQ(*d1, 7.5);
    const auto roof = sizeStormPipe(StormSizer::RoofConductor, 0.928f, 0.0145, 1.04 / 100);
    ASSERT_TRUE(roof.nominalIn && roof.loadRatio);
    EXPECT_EQ(*roof.nominalIn, 8);
    EXPECT_DOUBLE_EQ(percentLoaded(*roof.loadRatio), 86.32);
    // Capacity of 8 in. figured at 7.94 in.: about 1.075 cfs.
    EXPECT_NEAR(*fullFlowCapacity(7.94, 0.0145, 0.0104), 1.075, 0.001);

    // Storm sewer: Q = 0.9284189 at slope 1 %, D = 7.59, 88.07 % and 88.077 %.
    const float n = 0.0145f;
    const float s = static_cast<float>(1.0 / 100);
    const auto d2 = manningFullFlowDiameter(StormSizer::StormSewer, 0.9284189f, n, s);
    ASSERT_TRUE(d2);
    EXPECT_EQ(static_cast<float>(*d2), 7.59f);
    const auto sewer = sizeStormPipe(StormSizer::StormSewer, 0.9284189f, n, s);
    ASSERT_TRUE(sewer.nominalIn && sewer.loadRatio);
    EXPECT_EQ(*sewer.nominalIn, 8);
    EXPECT_DOUBLE_EQ(percentLoaded(*sewer.loadRatio), 88.07);
    EXPECT_DOUBLE_EQ(percentLoadedThreeDecimals(*sewer.loadRatio), 88.077);
}

TEST(ManningFullFlow, ASizeThatCannotCarryTheFlowStepsUp)
{
    // D is cut to its decimals before the band test, so the band's size may be
    // loaded beyond its capacity: the next size is taken while Q / Qc > 1.
    const auto roof = StormSizer::RoofConductor;
    const auto sewer = StormSizer::StormSewer;
    const float sewerN = 0.0145f;
    const float sewerS = static_cast<float>(1.0 / 100);
    struct Case {
        StormSizer sizer;
        float q;
        double n, s;
        int nominal;        // 0: over the limit
        double percent;
        const char* why;
    };
    const Case cases[] = {
        // 281 sq ft at 4 in/h: Q 0.026, D 1.9 -> 2 in. with Qc 0.025658 (101.33 %);
        // 3 in. carries 0.077128 cfs.
        {roof, 0.026f, 0.0145, 0.0104, 3, 33.7, "rainwater, 2 in. overloaded"},
        {roof, 0.928f, 0.0145, 0.0104, 8, 86.32, "worked example: at or below 100 % as before"},
        {roof, 14.854f, 0.0145, 0.0104, 21, 96.68, "21 in. that carries its flow"},
        // 165800 sq ft: Q 15.393, D 21.5 -> 21 in. at 100.19 %: no size carries it.
        {roof, 15.393f, 0.0145, 0.0104, 0, 0, "21 in. overloaded: over the limit"},
        // 274 sq ft: Q 0.02543868, D 1.96 -> 2 in. at 101.11 %.
        {sewer, static_cast<float>(274.0 / 10771), sewerN, sewerS, 3, 33.63, "storm sewer, 2 in. overloaded"},
        // 815 sq ft: Q 0.07566614, D 2.96 -> 3 in. at 100.04 %.
        {sewer, static_cast<float>(815.0 / 10771), sewerN, sewerS, 4, 46.61, "storm sewer, 3 in. overloaded"},
        {sewer, 0.9284189f, sewerN, sewerS, 8, 88.07, "worked example: at or below 100 % as before"},
    };
    for (const auto& c : cases) {
        const auto sized = sizeStormPipe(c.sizer, c.q, c.n, c.s);
        if (c.nominal == 0) {
            EXPECT_TRUE(sized.overLimit) << c.why;
            EXPECT_FALSE(sized.nominalIn) << c.why;
            continue;
        }
        EXPECT_FALSE(sized.overLimit) << c.why;
        ASSERT_TRUE(sized.nominalIn && sized.loadRatio) << c.why;
        EXPECT_EQ(*sized.nominalIn, c.nominal) << c.why;
        EXPECT_LE(*sized.loadRatio, 1.0) << c.why;
        EXPECT_DOUBLE_EQ(percentLoaded(*sized.loadRatio), c.percent) << c.why;
    }
}

TEST(ManningFullFlow, ZeroFlowTakesTheSmallestSizeAtNoLoad)
{
    const auto sized = sizeStormPipe(StormSizer::RoofConductor, 0.0f, 0.0145, 0.0104);
    ASSERT_TRUE(sized.nominalIn && sized.loadRatio);
    EXPECT_EQ(*sized.nominalIn, 2);
    EXPECT_EQ(percentLoaded(*sized.loadRatio), 0.0);
}

TEST(ManningFullFlow, NegativeFlowKeepsTheSmallestSizeAndANegativeLoad)
{
    // No diameter for a negative base: D stays 0, row 1; the load is the signed
    // ratio, floored toward minus infinity.
    EXPECT_FALSE(manningFullFlowDiameter(StormSizer::RoofConductor, -0.1f, 0.0145, 0.0104));
    const auto qc = fullFlowCapacity(1.96, 0.0145, 0.0104);
    ASSERT_TRUE(qc);
    const float half = static_cast<float>(-0.5 * *qc);
    const auto sized = sizeStormPipe(StormSizer::RoofConductor, half, 0.0145, 0.0104);
    ASSERT_TRUE(sized.nominalIn && sized.loadRatio);
    EXPECT_EQ(*sized.nominalIn, 2);
    EXPECT_NEAR(percentLoaded(*sized.loadRatio), -50.0, 0.011);   // half of the 2 in. capacity, reversed
    EXPECT_LT(percentLoaded(*sized.loadRatio), 0.0);
}

TEST(ManningFullFlow, FlowBeyondTheLastBandIsOverTheLimit)
{
    // 21.5 in. carries about 32 cfs at 1.04 %: 100 cfs is far beyond.
    const auto sized = sizeStormPipe(StormSizer::RoofConductor, 100.0f, 0.0145, 0.0104);
    EXPECT_TRUE(sized.overLimit);
    EXPECT_FALSE(sized.nominalIn);
    EXPECT_TRUE(sizeStormPipe(StormSizer::StormSewer, 100.0f, 0.0145f, 0.01f).overLimit);
}

TEST(ManningFullFlow, InputsThatCannotBeSizedGiveNoSize)
{
    struct Case {
        std::optional<float> q;
        std::optional<double> n;
        std::optional<double> s;
        const char* why;
    };
    const Case cases[] = {
        {std::nullopt, 0.0145, 0.0104, "no flow (no rainfall)"},
        {0.928f, std::nullopt, 0.0104, "no roughness"},
        {0.928f, 0.0145, std::nullopt, "no slope"},
        {0.928f, 0.0145, 0.0, "level pipe: S^0.5 divides by zero"},
        {0.928f, 0.0145, -0.0104, "reversed slope: no root"},
        {0.928f, 0.0, 0.0104, "zero roughness: capacity divides by zero"},
        {0.928f, -0.0145, 0.0104, "negative roughness"},
    };
    for (const auto& c : cases) {
        for (auto sizer : {StormSizer::RoofConductor, StormSizer::StormSewer}) {
            const auto sized = sizeStormPipe(sizer, c.q, c.n, c.s);
            EXPECT_FALSE(sized.overLimit) << c.why;
            EXPECT_FALSE(sized.nominalIn) << c.why;
            EXPECT_FALSE(sized.loadRatio) << c.why;
        }
    }
}

TEST(ManningFullFlow, RoofConductorRoundsTheManningProductToSingle)
{
    // 1653 Q is held as a single in the rainwater conductor sizer: the two
    // sizers' diameters for one flow differ only in the decimals they keep.
    const auto roof = manningFullFlowDiameter(StormSizer::RoofConductor, 0.9284189f, 0.0145, 0.01);
    const auto sewer = manningFullFlowDiameter(StormSizer::StormSewer, 0.9284189f, 0.0145, 0.01);
    ASSERT_TRUE(roof && sewer);
    EXPECT_DOUBLE_EQ(*roof, 7.5);   // 7.59 cut to one decimal
    EXPECT_EQ(static_cast<float>(*sewer), 7.59f);
}

}  // namespace
