/*
 * Tests BarMeter, a widget that keeps any finite value it is given. It shows that value as a bar
 * filled from the left in proportion to its place in the range, drawn empty below the minimum and
 * full above the maximum.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/bar_meter.h"

using namespace zorva;

namespace {

TEST(BarMeter, HoldsFractionalValuesAndValuesPastEitherEnd)
{
    BarMeter m;
    m.setRange(0.0, 15.0);
    struct Case {
        double value;
        double fill;
        const char* why;
    };
    const Case cases[] = {
        {0.0, 0.0, "empty at the minimum"},
        {7.5, 0.5, "half way"},
        {13.7854775967225, 13.7854775967225 / 15.0, "a fraction is kept as it is"},
        {15.0, 1.0, "full at the maximum"},
        {65.849, 1.0, "past the maximum: kept, drawn full"},
        {-2.0, 0.0, "below the minimum: kept, drawn empty"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m.setValue(c.value)) << c.why;
        // Compared exactly: the value is stored as given, neither clamped to the range nor
        // rounded.
        EXPECT_EQ(m.value(), c.value) << c.why;
        EXPECT_DOUBLE_EQ(m.fillFraction(), c.fill) << c.why;
    }
}

TEST(BarMeter, RefusesValuesThatAreNotFinite)
{
    BarMeter m;
    m.setRange(0.0, 10.0);
    m.setValue(4.0);
    EXPECT_FALSE(m.setValue(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(m.setValue(std::numeric_limits<double>::quiet_NaN()));
    // A refused value makes setValue return false and leaves the previous 4.0 in place.
    EXPECT_EQ(m.value(), 4.0);
}

TEST(BarMeter, FillIsProportionalToTheRangeAboveTheMinimum)
{
    BarMeter m;
    m.setRange(5.0, 10.0);
    m.setValue(6.0);
    EXPECT_DOUBLE_EQ(m.fillFraction(), 0.2);  // (6 - 5) / (10 - 5)
    m.setRange(3.0, 3.0);                      // no span: nothing to fill
    EXPECT_EQ(m.fillFraction(), 0.0);
}

TEST(BarMeter, PaintsItsFillFromTheLeftEdge)
{
    BarMeter m;
    // At 5 within 0 to 10, the fill covers the left half of the 104-pixel width, so x = 10 lies
    // inside it and x = 90 outside.
    m.resize(104, 20);
    m.setRange(0.0, 10.0);
    m.setBarColour(QColor(0, 0, 128));
    m.setValue(5.0);
    const QImage half = m.grab().toImage();
    EXPECT_EQ(half.pixelColor(10, 10), QColor(0, 0, 128));
    EXPECT_NE(half.pixelColor(90, 10), QColor(0, 0, 128));
    m.setValue(1e6);
    const QImage full = m.grab().toImage();
    EXPECT_EQ(full.pixelColor(90, 10), QColor(0, 0, 128));
}

}  // namespace
