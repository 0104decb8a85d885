/*
 * Tests pipeVelocityFps, which turns a flow and a pipe diameter into a velocity and returns an
 * optional. Both groupings give 10.2137 for 100 in a 2 in pipe. There is no value when the
 * diameter or its square is zero, and zero flow gives exactly 0.
 */
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "common/pipe_velocity.h"

using namespace zorva;

TEST(PipeVelocity, PumpSizerGrouping)
{
    // 100 gpm in 2 in: 4 x 0.2227 / 3.14 / 0.02778 = 10.2137...; 98 gpm in 3 in: 4.4486...
    const auto v = pipeVelocityFps(100, 2.0);
    ASSERT_TRUE(v);
    EXPECT_NEAR(*v, 10.21378, 1e-5);
    EXPECT_EQ(truncateDecimals(*v, 1), 10.2);
    // 4.4486 truncated at one decimal gives 4.4.
    EXPECT_EQ(truncateDecimals(*pipeVelocityFps(98, 3.0), 1), 4.4);
}

TEST(PipeVelocity, Scaled576GroupingIsTheSameFormula)
{
    // (100 x 576 / 449) / (3.14 x 4) = 10.2137...: the same velocity, other grouping.
    const auto v = pipeVelocityFps(100, 2.0, VelocityGrouping::Scaled576);
    ASSERT_TRUE(v);
    EXPECT_NEAR(*v, 10.21378, 1e-5);
}

TEST(PipeVelocity, ZeroDiameterHasNoVelocity)
{
    EXPECT_FALSE(pipeVelocityFps(100, 0.0));
    EXPECT_FALSE(pipeVelocityFps(100, 0.0, VelocityGrouping::Scaled576));
    EXPECT_FALSE(pipeVelocityFps(100, 1e-200));  // the squared diameter underflows to 0
}

TEST(PipeVelocity, NoFlowNoVelocity)
{
    EXPECT_EQ(pipeVelocityFps(0, 2.0), 0.0);
}
