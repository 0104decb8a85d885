/*
 * Checks the cooling tower demand functions against worked figures: the peak flow from load tons
 * and bleed percent, the daily demand from load and the day-and-night choice, and calculate, which
 * reads typed boxes and names the one holding no number. Results are compared as formatted text,
 * so the cases also fix how figures are cut for display.
 */
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "water_demand/shown_text.h"
#include "water_demand/cooling_tower_demand.h"

using namespace zorva;
using namespace zorva::cooling_tower_demand;

namespace {

TEST(CoolingTowerDemand, WorkedPeakAndDaily)
{
    // The peak adds 0.0375 per ton and that again times percent/100, so 500 tons at 50 gives 18.75
    // + 9.375 = 28.125, shown cut down to 28.12; the daily demand is 0.039 per ton times 1440
    // times 0.9 for day and night or 0.7 for day only.
    struct Case {
        double tons, percent;
        bool dayAndNight;
        const char* peak;
        const char* daily;
        const char* why;
    };
    const Case cases[] = {
        {0, 100, true, "0", "0", "no load"},
        {100, 100, true, "7.5", "5054.4", "3.75 + 3.75; 3.9 x 1440 x 0.9"},
        {100, 100, false, "7.5", "3931.2", "3.9 x 1440 x 0.7"},
        {500, 50, true, "28.12", "25272", "28.125 cut down; 19.5 x 1440 x 0.9"},
        {7, 3, true, "0.27", "353.808", "0.270375 cut; 0.273 x 1440 x 0.9"},
        {333, 100, false, "24.97", "13090.896", "24.975 cut; 12.987 x 1440 x 0.7"},
        {-1, 100, true, "-0.08", "-50.544", "-0.075 cut toward minus infinity"},
        {100, 3, true, "3.86", "5054.4", "the daily demand ignores the percent box"},
    };
    for (const auto& c : cases) {
        const auto peak = peakFlowGpm(c.tons, c.percent);
        const auto daily = dailyDemandGallons(c.tons, c.dayAndNight);
        // A missing result would make the dereferences below invalid, so the case stops here.
        ASSERT_TRUE(peak && daily) << c.why;
        EXPECT_EQ(formatDouble(*peak), c.peak) << c.why;
        EXPECT_EQ(formatDouble(*daily), c.daily) << c.why;
    }
}

TEST(CoolingTowerDemand, OverflowIsNoResult)
{
    // Both give no value rather than infinity: 1e307 x 50.544 (0.039 x 1296) is past the largest
    // double.
    EXPECT_FALSE(peakFlowGpm(1e300, 1e300).has_value());
    EXPECT_FALSE(dailyDemandGallons(1e307, true).has_value());
}

}  // namespace

namespace {

TEST(CoolingTowerDemand, CalculateNeedsNumbersAndKeepsTheRest)
{
    struct Case {
        const char *tons, *percent;
        bool dayAndNight;
        const char *peak, *daily;  // "kept" for a box left as it was
        const char* noted;         // "load", "percent", or "" for none
        const char* why;
    };
    const Case cases[] = {
        {"100", "100", true, "7.5", "5054.4", "", "worked example"},
        {"100", "100", false, "7.5", "3931.2", "", "day only: 3.9 x 1440 x 0.7"},
        {"100", " ", true, "kept", "5054.4", "percent", "the daily demand needs the load alone"},
        {"100", "lots", true, "kept", "5054.4", "percent", "a percent that is text is no percent"},
        {" ", "100", true, "kept", "kept", "load", "no load, no figure"},
        {"ten", "", true, "kept", "kept", "load", "the load is read before the percent"},
        {"1E308", "100", true, "kept", "kept", "", "figures beyond double precision; the load is a number"},
    };
    for (const Case& c : cases) {
        const Inputs in{NumberEntry::fromText(c.tons), NumberEntry::fromText(c.percent), c.dayAndNight};
        const Results r = calculate(in);
        EXPECT_EQ(test::shownText(r.peakFlowGpm), c.peak) << c.why;
        EXPECT_EQ(test::shownText(r.dailyDemandGallons), c.daily) << c.why;
        // The load is checked first, as calculate reads the load before the percent, so a case
        // with both unreadable names the load.
        const std::string noted = r.unreadable.is(in.loadTons)       ? "load"
                                  : r.unreadable.is(in.bleedPercent) ? "percent"
                                                                     : "";
        EXPECT_EQ(noted, c.noted) << c.why;
        // The unreadable flag must agree with the name found, so a result with nothing named
        // carries no flag.
        EXPECT_EQ(static_cast<bool>(r.unreadable), !noted.empty()) << c.why;
    }
}

}  // namespace
