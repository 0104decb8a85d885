// The storm drainage windows' Calculate as engines: the rainwater conductor
// sizer's and the storm sewer sizer's section on the running area of the run,
// and the scupper sizer, from the inputs as typed to the results and stops.
// The values are the worked examples of Manning's formula and of the scupper
// table, carried through the running totals, the counters and the stops.
#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"
#include "storm/roof_conductor_sizing.h"
#include "storm/scupper_capacity.h"
#include "storm/storm_sewer_sizing.h"

using namespace zorva;

namespace {

// The two helpers parse a box's text the way each Inputs field expects it, as a SingleEntry or a
// NumberEntry.
SingleEntry single(const char* text) { return SingleEntry::fromText(text); }
NumberEntry number(const char* text) { return NumberEntry::fromText(text); }
// An absent result prints as an empty string, so each expectation reads as the blank or filled
// result box would.
std::string text(const std::optional<double>& v) { return v ? formatDouble(*v) : ""; }
std::string text(const std::optional<float>& v) { return v ? formatFloat(*v) : ""; }
// Shown separates a box the calculation leaves untouched, printed as <kept>, from one it writes,
// which may still hold no value.
std::string text(const Shown<double>& s) { return s.isKept() ? "<kept>" : text(s.value()); }

// ---------------------------------------------------------------- rainwater conductor

namespace roof = storm::roof_conductor;

// Rainfall 4 in/h, 1.04 %, n = .0145, as the worked examples.
roof::Inputs roofSection(const char* area, const char* running = "0", const char* counter = "0")
{
    // Field order: added area, running area, rainfall, slope, roughness, counter. The running area
    // and counter are the hidden state the window carries between presses, and both default to 0
    // here.
    return {single(area), single(running), number("4"), number("1.04"), number(".0145"), number(counter)};
}

TEST(RoofConductorCalculate, WorkedSections)
{
    struct Case {
        const char *area, *running;
        // added, total area, section cfs, total cfs, gpm, size, percent
        const char *added, *totalArea, *sectionFlow, *flow, *gpm, *size, *percent;
        const char* why;
    } cases[] = {
        {"10000", "0", "10000", "10000", "0.928", "0.928", "416.66", "8", "86.32",
         "10000 / 10771 = 0.92842 cut to 0.928; 10000 / 24 = 416.667 cut to 416.66; D = 7.5 in, 8 in at 1.075 cfs"},
        {"5000", "10000", "5000", "15000", "0.464", "1.392", "625", "10", "71.07", "the second section: 15000 sq ft"},
        {" ", "10000", "0", "10000", "0", "0.928", "416.66", "8", "86.32", "a blank area adds nothing"},
        {"281", "0", "281", "281", "0.026", "0.026", "11.7", "3", "33.7",
         "D = 1.9 in the 2 in band, beyond its 0.025658 cfs (101.33 %): 3 in"},
    };
    // Each case is a single press, with the running area passed in as the hidden box would hold it
    // after earlier sections.
    for (const Case& c : cases) {
        const roof::Results r = roof::calculate(roofSection(c.area, c.running));
        // ASSERT ends the test at a stopped case, since its other figures would be absent.
        ASSERT_EQ(r.stop, roof::Stop::None) << c.why;
        EXPECT_EQ(text(r.addedAreaSqFt), c.added) << c.why;
        EXPECT_EQ(text(r.totalAreaSqFt), c.totalArea) << c.why;
        EXPECT_EQ(text(r.sectionFlowCfs), c.sectionFlow) << c.why;
        EXPECT_EQ(text(r.totalFlowCfs), c.flow) << c.why;
        EXPECT_EQ(text(r.totalFlowGpm), c.gpm) << c.why;
        EXPECT_EQ(text(r.nominalIn), c.size) << c.why;
        // Percent loaded is the flow over the chosen size's capacity, cut to two decimals: 0.928 /
        // 1.075 gives 86.32.
        EXPECT_EQ(text(r.percentLoaded), c.percent) << c.why;
    }
}

TEST(RoofConductorCalculate, MissingFiguresAndStops)
{
    // A level pipe has no size by Manning's formula; the flow still stands.
    roof::Inputs in = roofSection("10000");
    in.slopePercent = number("0");
    roof::Results r = roof::calculate(in);
    ASSERT_EQ(r.stop, roof::Stop::None);
    EXPECT_EQ(text(r.totalFlowCfs), "0.928");
    // Only the size, and with it the load, is absent; a missing size does not count as an
    // unreadable box.
    EXPECT_EQ(text(r.nominalIn), "");
    EXPECT_FALSE(r.unreadable);

    struct Case {
        const char *area, *running;
        roof::Stop stop;
        const char* why;
    } stops[] = {
        {"1OOOO", "0", roof::Stop::Unreadable, "a typo in the area"},
        {"1e39", "0", roof::Stop::Unreadable, "an area beyond single precision is no number"},
        {"10000", "", roof::Stop::RunningAreaUnknown, "a damaged file"},
        {"3e38", "3e38", roof::Stop::OverLimit, "a running area beyond single precision"},
        {"300000", "0", roof::Stop::OverLimit, "27.85 cfs at 1.04 % needs more than 21 in"},
    };
    // Every stop withholds the total area and the next counter, so the window writes neither and
    // the run stays as it was; 3e38 + 3e38 = 6e38 exceeds the largest single-precision value of
    // about 3.4e38, which is why that sum is over limit.
    for (const Case& c : stops) {
        r = roof::calculate(roofSection(c.area, c.running));
        EXPECT_EQ(r.stop, c.stop) << c.why;
        EXPECT_FALSE(r.totalAreaSqFt) << c.why;
        EXPECT_FALSE(r.nextCounter.isWritten()) << c.why;
    }
}

TEST(RoofConductorCalculate, TheFirstBoxWithNoNumberStopsTheSection)
{
    // Noted names the box expected to be flagged unreadable: the first bad box in the reading
    // order rainfall, added area, slope, running area, roughness.
    enum class Noted { None, Rainfall, Area, Slope, Roughness };
    struct Case {
        const char *rainfall, *area, *slope, *running, *roughness;
        roof::Stop stop;
        Noted noted;
        const char* why;
    } cases[] = {
        {"four", "1O000", "abc", "0", "x", roof::Stop::Unreadable, Noted::Rainfall, "the rainfall is read first"},
        {" ", "10000", "1.04", "0", ".0145", roof::Stop::Unreadable, Noted::Rainfall,
         "a blank rainfall sizes nothing: told like text"},
        {"4", "1O000", "abc", "0", "x", roof::Stop::Unreadable, Noted::Area, "the added area before the slope"},
        {"4", " ", "abc", "0", "x", roof::Stop::Unreadable, Noted::Slope, "a blank area adds nothing, silently"},
        {"4", "10000", "", "0", ".0145", roof::Stop::Unreadable, Noted::Slope, "a blank slope"},
        {"4", "10000", "1.04", "0", "", roof::Stop::Unreadable, Noted::Roughness, "a blank roughness"},
        {"4", "10000", "flat", "", "x", roof::Stop::Unreadable, Noted::Slope,
         "the slope is read before the running area"},
        {"4", "10000", "1.04", "", "x", roof::Stop::RunningAreaUnknown, Noted::None,
         "the running area is read before the roughness, and has its own message"},
        {"4", " ", "1.04", "0", ".0145", roof::Stop::None, Noted::None, "a section that adds nothing"},
    };
    for (const Case& c : cases) {
        // Every box is set separately so that a case can put bad values after the first one and
        // check that only the first is flagged.
        const roof::Inputs in{single(c.area),    single(c.running),   number(c.rainfall),
                              number(c.slope),   number(c.roughness), number("0")};
        const roof::Results r = roof::calculate(in);
        EXPECT_EQ(r.stop, c.stop) << c.why;
        EXPECT_EQ(r.unreadable.is(in.rainfallInPerHour), c.noted == Noted::Rainfall) << c.why;
        EXPECT_EQ(r.unreadable.is(in.addedAreaSqFt), c.noted == Noted::Area) << c.why;
        EXPECT_EQ(r.unreadable.is(in.slopePercent), c.noted == Noted::Slope) << c.why;
        EXPECT_EQ(r.unreadable.is(in.roughness), c.noted == Noted::Roughness) << c.why;
        // A RunningAreaUnknown stop flags no box, and a blank area adds nothing without being
        // flagged.
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.noted != Noted::None) << c.why;
    }
}

TEST(RoofConductorCalculate, CounterSteps)
{
    // The counter steps by one from any number, fractions included; text that is no number leaves
    // the counter box as it is.
    EXPECT_EQ(text(roof::calculate(roofSection("10000", "0", "1")).nextCounter), "2");
    EXPECT_EQ(text(roof::calculate(roofSection("10000", "0", "2.5")).nextCounter), "3.5") << "any number steps";
    EXPECT_EQ(text(roof::calculate(roofSection("10000", "0", "abc")).nextCounter), "<kept>");
}

// ---------------------------------------------------------------- storm sewer

namespace sewer = storm::storm_sewer;

// Rainfall 4 in/h, 1 %, n = .0145.
sewer::Inputs sewerSection(const char* area, const char* runoff = "1.0", const char* running = "0")
{
    // The sewer order differs: area, runoff coefficient, running sum of C x A, rainfall, slope,
    // roughness, counter. Here the running sum is a NumberEntry and the design values are
    // SingleEntry.
    return {single(area), single(runoff), number(running), single("4"), single("1"), single(".0145"), number("0")};
}

TEST(StormSewerCalculate, WorkedSections)
{
    struct Case {
        const char *area, *runoff, *running;
        // running C x A, section cfs, total cfs, shown cfs, gpm, size, percent, row percent
        const char *weighted, *sectionFlow, *flow, *shownFlow, *gpm, *size, *percent, *rowPercent;
        const char* why;
    } cases[] = {
        {"10000", "1.0", "0", "10000", "0.9284189", "0.9284189", "0.92", "413.08", "8", "88.07", "88.077",
         "roofs: 10000 x 4 / 43084 = 0.9284189 cfs, D = 7.59 in; 0.92 x 449 = 413.08 gpm"},
        {"10000", "0.3", "0", "3000", "0.2785257", "0.2785257", "0.27", "121.23", "5", "93.81", "93.811",
         "grass: 3000 x 4 / 43084 = 0.2785257 cfs, D = 4.83 in, 5 in: 0.2785257 / 0.2969 = 0.938113"},
        {"5000", "1.0", "10000", "15000", "0.4642094", "1.392628", "1.39", "624.11", "10", "72.51", nullptr,
         "a second section: 15000 sq ft"},
        {"10000", "0.3", "10000", "13000", nullptr, "1.206945", nullptr, nullptr, "10", "62.85", nullptr,
         "each coefficient weighs its own area: 10000 x 1.0 + 10000 x 0.3"},
        {"274", "1.0", "0", "274", nullptr, "0.02543868", nullptr, nullptr, "3", "33.63", "33.634",
         "D = 1.96 in the 2 in band, beyond its 0.025158 cfs: 3 in"},
    };
    // Null expectations skip figures a case does not pin down; the weighted sum, total cfs, size
    // and percent are checked in every case.
    for (const Case& c : cases) {
        const sewer::Results r = sewer::calculate(sewerSection(c.area, c.runoff, c.running));
        ASSERT_EQ(r.stop, sewer::Stop::None) << c.why;
        // The weighted sum is the running sum plus coefficient times area: 0 + 10000 x 0.3 = 3000,
        // 10000 + 5000 x 1.0 = 15000, and 10000 + 10000 x 0.3 = 13000.
        EXPECT_EQ(text(r.weightedAreaSqFt), c.weighted) << c.why;
        if (c.sectionFlow) {
            EXPECT_EQ(text(r.sectionFlowCfs), c.sectionFlow) << c.why;
        }
        // Total cfs is the weighted sum times the rainfall over 43084: 15000 x 4 / 43084 =
        // 1.392628.
        EXPECT_EQ(text(r.totalFlowCfs), c.flow) << c.why;
        if (c.shownFlow) {
            EXPECT_EQ(text(r.shownFlowCfs), c.shownFlow) << c.why;
            EXPECT_EQ(text(r.totalFlowGpm), c.gpm) << c.why;
        }
        EXPECT_EQ(text(r.nominalIn), c.size) << c.why;
        EXPECT_EQ(text(r.percentLoaded), c.percent) << c.why;
        if (c.rowPercent) {
            // rowPercentLoaded carries one more decimal than percentLoaded, 88.077 against 88.07.
            EXPECT_EQ(text(r.rowPercentLoaded), c.rowPercent) << c.why;
        }
    }
}

TEST(StormSewerCalculate, Stops)
{
    struct Case {
        const char *area, *runoff, *running;
        sewer::Stop stop;
        const char* why;
    } cases[] = {
        {"1OOOO", "1.0", "0", sewer::Stop::Unreadable, "a typo in the area"},
        {"10000", " ", "0", sewer::Stop::Unreadable, "an area with no coefficient to weigh it"},
        {"10000", "abc", "0", sewer::Stop::Unreadable, "a coefficient that is no number"},
        {" ", "abc", "0", sewer::Stop::Unreadable, "the coefficient is a design value of every section"},
        {" ", "1.0", "0", sewer::Stop::None, "a section that adds no area"},
        {"10000", "1.0", "", sewer::Stop::RunningSumUnknown, "after Open: the file keeps no running sum"},
        {"3e38", "1.0", "3e38", sewer::Stop::OverLimit, "a sum beyond single precision"},
        {"500000", "1.0", "0", sewer::Stop::OverLimit, "46 cfs: far beyond 21 in at 1 %"},
    };
    for (const Case& c : cases) {
        const sewer::Results r = sewer::calculate(sewerSection(c.area, c.runoff, c.running));
        EXPECT_EQ(r.stop, c.stop) << c.why;
        // Only an Unreadable stop flags a box; the running-sum and over-limit stops flag none.
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.stop == sewer::Stop::Unreadable) << c.why;
        // A stopped press withholds the weighted sum and the counter, so the run is unchanged.
        if (c.stop != sewer::Stop::None) {
            EXPECT_FALSE(r.weightedAreaSqFt) << c.why;
            EXPECT_FALSE(r.nextCounter.isWritten()) << c.why;
        }
    }
}

TEST(StormSewerCalculate, TheFirstBoxWithNoNumberStopsTheSection)
{
    // Reading order for the sewer: rainfall, area, running sum, coefficient, slope, roughness;
    // unlike a blank area, a blank coefficient is flagged.
    enum class Noted { None, Rainfall, Area, Runoff, Slope, Roughness };
    struct Case {
        const char *rainfall, *area, *running, *runoff, *slope, *roughness;
        sewer::Stop stop;
        Noted noted;
        const char* why;
    } cases[] = {
        {"four", "1O000", "0", "x", "x", "x", sewer::Stop::Unreadable, Noted::Rainfall, "the rainfall is read first"},
        {"", "10000", "0", "1.0", "1", ".0145", sewer::Stop::Unreadable, Noted::Rainfall,
         "a blank rainfall sizes nothing: told like text"},
        {"4", "1O000", "", "x", "x", "x", sewer::Stop::Unreadable, Noted::Area,
         "the area, before the running sum and the coefficient"},
        {"4", "10000", "", "x", "x", "x", sewer::Stop::RunningSumUnknown, Noted::None,
         "the running sum is read before the coefficient, and has its own message"},
        {"4", "10000", "0", "grass", "steep", "x", sewer::Stop::Unreadable, Noted::Runoff,
         "the coefficient before the slope and the roughness"},
        {"4", " ", "0", "1.0", "", "x", sewer::Stop::Unreadable, Noted::Slope,
         "a blank area adds nothing, silently; then the slope"},
        {"4", "10000", "0", "1.0", "1", " ", sewer::Stop::Unreadable, Noted::Roughness, "a blank roughness, read last"},
    };
    for (const Case& c : cases) {
        const sewer::Inputs in{single(c.area),  single(c.runoff),    number(c.running), single(c.rainfall),
                               single(c.slope), single(c.roughness), number("0")};
        const sewer::Results r = sewer::calculate(in);
        EXPECT_EQ(r.stop, c.stop) << c.why;
        EXPECT_EQ(r.unreadable.is(in.rainfallInPerHour), c.noted == Noted::Rainfall) << c.why;
        EXPECT_EQ(r.unreadable.is(in.areaSqFt), c.noted == Noted::Area) << c.why;
        EXPECT_EQ(r.unreadable.is(in.runoff), c.noted == Noted::Runoff) << c.why;
        EXPECT_EQ(r.unreadable.is(in.slopePercent), c.noted == Noted::Slope) << c.why;
        EXPECT_EQ(r.unreadable.is(in.roughness), c.noted == Noted::Roughness) << c.why;
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.noted != Noted::None) << c.why;
    }
}

// ---------------------------------------------------------------- scupper sizer

namespace scupper = storm::scupper;

TEST(ScupperCalculate, Cases)
{
    struct Case {
        const char *rainfall, *area, *height, *width, *desired;
        bool notInLists;
        const char *required, *each, *eachDesired;
        const char* why;
    } cases[] = {
        {"6", "5000", "2", "8", "4", false, "5", "1000", "1250",
         "T = 1549, c = 4 x 1549 / 6 = 1032.67, N = 4.84 -> 5 at 1000; 5000 / 4 = 1250"},
        {"7", "9460", "2", "12", "3", false, "7", "1351.4", "3153.3",
         "T = 2365, c = 1351.43, 9460 / c = 7 to rounding: 7, not 8"},
        {"", "5000", "2", "8", "4", false, "", "<kept>", "1250",
         "no rainfall: no count, and no area each for it; the desired number alone"},
        {"6", "5000", "2", "8", "0", false, "5", "1000", "<kept>", "0 scuppers desired: that step keeps its box"},
        {"0", "5000", "2", "8", "", false, "", "<kept>", "<kept>", "no rainfall to divide by"},
        {"6", "5000", "5", "8", "4", true, nullptr, nullptr, nullptr, "no row for 5 in"},
        {"6", "5000", "2", "10", "4", true, nullptr, nullptr, nullptr, "no column for 10 in"},
        {"6", "5000", "", "8", "4", true, nullptr, nullptr, nullptr, "no height"},
    };
    for (const Case& c : cases) {
        const scupper::Results r = scupper::calculate(
            {number(c.rainfall), number(c.area), number(c.height), number(c.width), number(c.desired)});
        // notInLists marks a height or width with no entry in the scupper table; no other result
        // is checked then.
        EXPECT_EQ(r.sizeNotInLists, c.notInLists) << c.why;
        if (c.notInLists) continue;
        // The count is the roof area over one scupper's capacity rounded up, and the area each is
        // the roof area over that count: 5000 / 1032.67 = 4.84 gives 5, and 5000 / 5 = 1000.
        EXPECT_EQ(text(r.required), c.required) << c.why;
        EXPECT_EQ(text(r.areaEachRequired), c.each) << c.why;
        // The desired share divides the roof area by the number desired alone and needs no
        // rainfall, as in 5000 / 4 = 1250; with 0 desired that box is kept.
        EXPECT_EQ(text(r.areaEachDesired), c.eachDesired) << c.why;
    }
}

TEST(ScupperCalculate, TheCountNeedsRainfallAndRoofAreaTheNumberDesiredIsAChoice)
{
    enum class Noted { None, Rainfall, Area, Desired };
    struct Case {
        const char *rainfall, *area, *height, *desired;
        Noted noted;
        const char* why;
    } cases[] = {
        {"four", "x", "2", "two", Noted::Rainfall, "the rainfall is read first"},
        {"", "5000", "2", "4", Noted::Rainfall, "a blank rainfall gives no count: told"},
        {"0", "x", "2", "4", Noted::Area, "a rainfall of 0 is a number; the roof area is read next"},
        {"6", " ", "2", "4", Noted::Area, "a blank roof area gives no count: told"},
        {"6", "5000", "2", "two", Noted::Desired, "text as the number desired"},
        {"6", "5000", "2", "", Noted::None, "no number desired asks for no share"},
        {"four", "x", "5", "two", Noted::None, "a height not in the list ends the press first, with its own message"},
    };
    for (const Case& c : cases) {
        // The width is fixed at 8, which has a column, so only the height decides whether the
        // table lookup ends the press.
        const scupper::Inputs in{number(c.rainfall), number(c.area), number(c.height), number("8"), number(c.desired)};
        const scupper::Results r = scupper::calculate(in);
        EXPECT_EQ(r.unreadable.is(in.rainfallInPerHour), c.noted == Noted::Rainfall) << c.why;
        EXPECT_EQ(r.unreadable.is(in.roofAreaSqFt), c.noted == Noted::Area) << c.why;
        EXPECT_EQ(r.unreadable.is(in.desired), c.noted == Noted::Desired) << c.why;
        // The count needs rainfall and roof area, so a blank in either is flagged, while a blank
        // number desired flags nothing; a height of 5 ends the press before any box is read, so
        // nothing is flagged despite three bad texts.
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.noted != Noted::None) << c.why;
    }
}

}  // namespace
