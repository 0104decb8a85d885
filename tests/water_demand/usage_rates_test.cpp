#include <gtest/gtest.h>

#include "common/numbers.h"
#include "water_demand/shown_text.h"
#include "water_demand/occupancy_usage.h"

using namespace zorva;
using namespace zorva::occupancy_usage;

namespace {

TEST(UsageRates, TableHasFifteenKindsWithHotWithinTotal)
{
    ASSERT_EQ(kOccupancyUsageRates.size(), 15u);
    for (const auto& r : kOccupancyUsageRates) {
        EXPECT_GT(r.totalGpdPerUnit, 0) << r.caption;
        // Hot water is a part of the total: no kind has a negative cold share.
        EXPECT_LE(r.hotGpdPerUnit, r.totalGpdPerUnit) << r.caption;
    }
    EXPECT_STREQ(kOccupancyUsageRates[10].caption, "Places of Ass'Y. (Persons)");
    EXPECT_EQ(kOccupancyUsageRates[10].hotGpdPerUnit, 0.5);
}

TEST(UsageRates, WorkedRows)
{
    struct Case {
        int row;  // 1-based, as the window lists them
        double units;
        const char* cold;
        const char* hot;
        const char* total;
        const char* why;
    };
    const Case cases[] = {
        {11, 3, "7.5", "1.5", "9", "3 persons x 3 total, x 0.5 hot"},
        {14, 10, "15", "20", "35", "10 lb x 3.5 total, x 2 hot"},
        {9, 2, "350", "250", "600", "2 beds x 300 total, x 125 hot"},
        {1, 2.5, "187.5", "187.5", "375", "2.5 apartments x 150, x 75"},
        {2, -2, "-250", "-250", "-500", "the sign is not tested"},
        {15, 0, "0", "0", "0", "no units"},
        {4, 7, "119", "21", "140", "7 worker-shifts x 20, x 3"},
    };
    for (const auto& c : cases) {
        const auto u = dailyUsage(c.units, kOccupancyUsageRates[static_cast<std::size_t>(c.row - 1)]);
        ASSERT_TRUE(u.has_value()) << c.why;
        EXPECT_EQ(formatDouble(u->coldGpd), c.cold) << c.why;
        EXPECT_EQ(formatDouble(u->hotGpd), c.hot) << c.why;
        EXPECT_EQ(formatDouble(u->totalGpd), c.total) << c.why;
    }
}

TEST(UsageRates, OverflowIsNoResult)
{
    EXPECT_FALSE(dailyUsage(1e307, kOccupancyUsageRates[8]).has_value());  // 300 x 1E307
}

}  // namespace

namespace {

TEST(UsageRates, CalculateTakesEachRowFromItsOwnQuantity)
{
    Inputs in;
    for (NumberEntry& units : in.units) units = NumberEntry::fromText("0");
    in.units[8] = NumberEntry::fromText("2");       // hospital beds: 600 total, 250 hot, 350 cold
    in.units[10] = NumberEntry::fromText("3");      // places of assembly: 9, 1.5, 7.5
    in.units[0] = NumberEntry::fromText("two");     // text is no number: the row keeps its boxes
    in.units[1] = NumberEntry::fromText(" ");       // so is a blank box
    in.units[2] = NumberEntry::fromText("1E307");   // 65 x 1E307 is not finite: kept too
    const Results r = calculate(in);
    EXPECT_EQ(test::shownText(r.rows[8].coldGpd), "350");
    EXPECT_EQ(test::shownText(r.rows[8].hotGpd), "250");
    EXPECT_EQ(test::shownText(r.rows[8].totalGpd), "600");
    EXPECT_EQ(test::shownText(r.rows[10].coldGpd), "7.5");
    EXPECT_EQ(test::shownText(r.rows[10].totalGpd), "9");
    EXPECT_EQ(test::shownText(r.rows[14].totalGpd), "0");      // 0 nursing home beds
    for (std::size_t row : {0u, 1u, 2u}) {
        EXPECT_TRUE(r.rows[row].coldGpd.isKept()) << row;
        EXPECT_TRUE(r.rows[row].hotGpd.isKept()) << row;
        EXPECT_TRUE(r.rows[row].totalGpd.isKept()) << row;
    }
    // The first row without a number is the one named; 1E307 is a number (only
    // its figures overflow).
    EXPECT_TRUE(r.unreadable.is(in.units[0]));
}

// A blank quantity is no count of units: it is named like text, in row order.
TEST(UsageRates, FirstQuantityWithoutANumberIsNoted)
{
    Inputs in;
    for (NumberEntry& units : in.units) units = NumberEntry::fromText("0");
    EXPECT_FALSE(calculate(in).unreadable);
    in.units[13] = NumberEntry::fromText("ten");
    in.units[4] = NumberEntry::fromText("");
    in.units[2] = NumberEntry::fromText("1E307");
    const Results r = calculate(in);
    EXPECT_TRUE(r.unreadable.is(in.units[4]));
    EXPECT_TRUE(r.rows[13].totalGpd.isKept());
    EXPECT_TRUE(r.rows[0].totalGpd.isWritten());  // the other rows go on
}

}  // namespace
