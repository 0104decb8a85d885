// The fixture counts' Calculate and F.V. / Tank as the window uses them: the
// column totals from the rows as typed, the first box without a number, the
// total building demand, and the estimate from the total supply units as typed.
#include <gtest/gtest.h>

#include <string>

#include "common/numbers.h"
#include "water_demand/fixture_counts.h"
#include "water_demand/shown_text.h"

namespace zorva::fixture_counts {
namespace {

// A window as it opens: every quantity 0, every row's opening unit texts, the
// demands 0 (the estimated demand " 0").
Inputs openingWindow()
{
    Inputs in;
    const auto fill = [](const auto& rows, auto& entries) {
        for (std::size_t n = 0; n < rows.size(); ++n)
            entries[n] = {NumberEntry::fromText("0"), NumberEntry::fromText(rows[n].initial.unit1),
                          NumberEntry::fromText(rows[n].initial.unit2)};
    };
    fill(water_demand::kLeftPanel, in.left);
    fill(water_demand::kRightPanel, in.right);
    in.estimatedGpm = SingleEntry::fromText(" 0");
    in.hvacGpm = in.irrigationGpm = in.otherGpm = SingleEntry::fromText("0");
    return in;
}

using test::shownText;

TEST(FixtureCounts, WorkedExample)
{
    // Three "Water Closet - Tank" (5, 4) and two "Lavatory - Private" (1.5, 1):
    // U1 = 15 + 3 = 18, U2 = 12 + 2 = 14; 27 + 10.1 + 0 + 0 = 37.1 in single precision.
    Inputs in = openingWindow();
    in.left[0].quantity = NumberEntry::fromText("3");
    in.left[5].quantity = NumberEntry::fromText("2");
    in.estimatedGpm = SingleEntry::fromText("27");
    in.hvacGpm = SingleEntry::fromText("10.1");
    const Results r = calculate(in);
    EXPECT_EQ(shownText(r.unit1Total), "18");
    EXPECT_EQ(shownText(r.unit2Total), "14");
    EXPECT_EQ(shownText(r.totalDemandGpm), "37.1");
    EXPECT_FALSE(r.unreadable);
}

TEST(FixtureCounts, OpeningWindowGivesZeros)
{
    const Results r = calculate(openingWindow());
    EXPECT_EQ(shownText(r.unit1Total), "0");
    EXPECT_EQ(shownText(r.unit2Total), "0");
    EXPECT_EQ(shownText(r.totalDemandGpm), "0");
}

TEST(FixtureCounts, TheFirstBoxWithoutANumberKeepsTheTotals)
{
    enum class Column { Quantity, Unit1, Unit2 };
    struct Case {
        const char* why;
        Panel panel;
        std::size_t row;
        Column column;
        const char* typed;
    };
    const Case cases[] = {
        {"a left quantity typed with letters", Panel::Left, 0, Column::Quantity, "3 ea"},
        {"a blank unit box: a row has unit values", Panel::Left, 3, Column::Unit1, " "},
        {"the last box of the right panel", Panel::Right, 22, Column::Unit2, ""},
        {"a left user row", Panel::Left, 20, Column::Quantity, "x"},
    };
    for (const Case& c : cases) {
        Inputs in = openingWindow();
        auto& row = (c.panel == Panel::Left ? in.left : in.right)[c.row];
        NumberEntry& box = c.column == Column::Quantity ? row.quantity
                           : c.column == Column::Unit1  ? row.unit1
                                                        : row.unit2;
        box = NumberEntry::fromText(c.typed);
        const Results r = calculate(in);
        EXPECT_TRUE(r.unreadable.is(box)) << c.why;
        EXPECT_TRUE(r.unit1Total.isKept()) << c.why;
        EXPECT_TRUE(r.unit2Total.isKept()) << c.why;
        EXPECT_EQ(shownText(r.totalDemandGpm), "0") << c.why;   // the demand step is its own
    }
}

TEST(FixtureCounts, TheBoxReadFirstIsNoted)
{
    // Both panels are read before the demands, the left panel first, and each
    // row's quantity before its unit values; a later row of the left panel
    // comes before the first row of the right.
    Inputs in = openingWindow();
    in.right[0].quantity = NumberEntry::notANumber();
    in.left[22].unit2 = NumberEntry::notANumber();
    in.left[22].quantity = NumberEntry::fromText("1");
    in.estimatedGpm = SingleEntry::notANumber();
    Results r = calculate(in);
    EXPECT_TRUE(r.unreadable.is(in.left[22].unit2));
    EXPECT_FALSE(r.totalDemandGpm.isWritten());

    in = openingWindow();
    in.right[5].unit1 = NumberEntry::blank();
    in.right[5].quantity = NumberEntry::blank();
    in.hvacGpm = SingleEntry::blank();
    r = calculate(in);
    EXPECT_TRUE(r.unreadable.is(in.right[5].quantity));

    // With every row readable, the first demand in the order E, Hv, Ir, Ot.
    in = openingWindow();
    in.otherGpm = SingleEntry::notANumber();
    in.irrigationGpm = SingleEntry::blank();
    r = calculate(in);
    EXPECT_TRUE(r.unreadable.is(in.irrigationGpm));
    EXPECT_EQ(shownText(r.unit1Total), "0");
}

TEST(FixtureCounts, TotalsBeyondDoublePrecisionKeepTheirBoxes)
{
    Inputs in = openingWindow();
    in.left[0].quantity = NumberEntry::fromText("1E308");   // 1E308 x 5 overflows
    const Results r = calculate(in);
    EXPECT_FALSE(r.unreadable);   // every box holds a number: nothing to name
    EXPECT_TRUE(r.unit1Total.isKept());
    EXPECT_TRUE(r.unit2Total.isKept());
}

TEST(FixtureCounts, TheFirstDemandWithoutANumberKeepsTheTotalDemand)
{
    enum class Demand { None, Estimated, Hvac, Irrigation, Other };
    struct Case {
        const char *estimated, *hvac, *irrigation, *other;
        Demand noted;
        const char* total;
        const char* why;
    };
    const Case cases[] = {
        {" 0", "0", "0", "0", Demand::None, "0", "the opening texts"},
        {"27", "10.1", "0", "0", Demand::None, "37.1", "worked example"},
        {"", "x", "0", "0", Demand::Estimated, "kept", "an emptied estimate is named first"},
        {"27", "0", "lots", " ", Demand::Irrigation, "kept", "irrigation before other"},
        {"27", "0", "0", " ", Demand::Other, "kept", "a blank demand is no number"},
        {"3E38", "3E38", "0", "0", Demand::None, "kept", "a sum beyond single precision"},
    };
    for (const Case& c : cases) {
        Inputs in = openingWindow();
        in.estimatedGpm = SingleEntry::fromText(c.estimated);
        in.hvacGpm = SingleEntry::fromText(c.hvac);
        in.irrigationGpm = SingleEntry::fromText(c.irrigation);
        in.otherGpm = SingleEntry::fromText(c.other);
        const Results r = calculate(in);
        const SingleEntry* noted[] = {nullptr, &in.estimatedGpm, &in.hvacGpm, &in.irrigationGpm, &in.otherGpm};
        if (c.noted == Demand::None)
            EXPECT_FALSE(r.unreadable) << c.why;
        else
            EXPECT_TRUE(r.unreadable.is(*noted[static_cast<int>(c.noted)])) << c.why;
        EXPECT_EQ(shownText(r.totalDemandGpm), c.total) << c.why;
        EXPECT_EQ(shownText(r.unit1Total), "0") << c.why;   // the unit totals are their own step
    }
}

TEST(FixtureCounts, RowNamesAsMessagesGiveThem)
{
    EXPECT_EQ(rowName(Panel::Left, 3), "Urinal");               // the caption "Urinal " without its blank
    EXPECT_EQ(rowName(Panel::Left, 18), "Bathroom Groups");     // the last named row on the left
    EXPECT_EQ(rowName(Panel::Left, 0), "Water Closet - Tank");
    EXPECT_EQ(rowName(Panel::Left, 19), "left user row 1");
    EXPECT_EQ(rowName(Panel::Left, 20), "left user row 2");
    EXPECT_EQ(rowName(Panel::Left, 22), "left user row 4");
    EXPECT_EQ(rowName(Panel::Right, 22), "right user row 5");
    EXPECT_EQ(rowName(Panel::Right, 17), "Pot/Pan Sink");       // the last named row on the right
    EXPECT_EQ(rowName(Panel::Right, 18), "right user row 1");
}

TEST(FixtureCounts, EstimateFromTheTotalSupplyUnitsAsTyped)
{
    struct Case {
        DemandCurve curve;
        const char* total;
        const char* estimated;   // "" for an emptied box, "kept" over the limit
        bool overLimit;
        bool noted;              // the total is named as holding no number
        const char* why;
    };
    const Case cases[] = {
        {DemandCurve::FlushValves, "10", "27", false, false, "a threshold takes the line below it"},
        {DemandCurve::FlushValves, "10.5", "28.6", false, false, "just above 10"},
        {DemandCurve::FlushTanks, "10", "8", false, false, "the tank curve at 10"},
        {DemandCurve::FlushTanks, "0", "0", false, false, "exactly 0 gives 0"},
        {DemandCurve::FlushValves, "-3", "", false, false, "a negative total matches no line, but is a number"},
        {DemandCurve::FlushValves, " ", "", false, true, "no total: no estimate from a load that is not there"},
        {DemandCurve::FlushTanks, "lots", "", false, true, "text is no total either"},
        {DemandCurve::FlushValves, "10000", "769", false, false, "the curves' limit itself"},
        {DemandCurve::FlushTanks, "10000.5", "kept", true, false, "beyond the limit: told, the box stays"},
    };
    for (const Case& c : cases) {
        const SingleEntry total = SingleEntry::fromText(c.total);
        const EstimateResults r = estimate(c.curve, total);
        EXPECT_EQ(shownText(r.estimatedGpm), c.estimated) << c.why;
        EXPECT_EQ(r.overLimit, c.overLimit) << c.why;
        EXPECT_EQ(r.unreadable.is(total), c.noted) << c.why;
        EXPECT_EQ(static_cast<bool>(r.unreadable), c.noted) << c.why;
    }
}

}  // namespace
}  // namespace zorva::fixture_counts
