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
    EXPECT_FALSE(r.missingBox);
    EXPECT_FALSE(r.missingDemand);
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
    struct Case {
        const char* why;
        Panel panel;
        std::size_t row;
        Column column;
        const char* typed;
        std::string name;
    };
    const Case cases[] = {
        {"a left quantity typed with letters", Panel::Left, 0, Column::Quantity, "3 ea", "Water Closet - Tank"},
        {"a blank unit box: a row has unit values", Panel::Left, 3, Column::Unit1, " ", "Urinal"},
        {"the last box of the right panel", Panel::Right, 22, Column::Unit2, "", "right user row 5"},
        {"a left user row", Panel::Left, 20, Column::Quantity, "x", "left user row 2"},
    };
    for (const Case& c : cases) {
        Inputs in = openingWindow();
        auto& row = (c.panel == Panel::Left ? in.left : in.right)[c.row];
        NumberEntry& box = c.column == Column::Quantity ? row.quantity
                           : c.column == Column::Unit1  ? row.unit1
                                                        : row.unit2;
        box = NumberEntry::fromText(c.typed);
        const Results r = calculate(in);
        ASSERT_TRUE(r.missingBox) << c.why;
        EXPECT_EQ(r.missingBox->panel, c.panel) << c.why;
        EXPECT_EQ(r.missingBox->row, c.row) << c.why;
        EXPECT_EQ(r.missingBox->column, c.column) << c.why;
        EXPECT_EQ(rowName(r.missingBox->panel, r.missingBox->row), c.name) << c.why;
        EXPECT_TRUE(r.unit1Total.isKept()) << c.why;
        EXPECT_TRUE(r.unit2Total.isKept()) << c.why;
        EXPECT_EQ(shownText(r.totalDemandGpm), "0") << c.why;   // the demand step is its own
    }
}

TEST(FixtureCounts, TheLeftPanelIsNamedBeforeTheRight)
{
    Inputs in = openingWindow();
    in.right[0].quantity = NumberEntry::notANumber();
    in.left[22].unit2 = NumberEntry::notANumber();
    const Results r = calculate(in);
    ASSERT_TRUE(r.missingBox);
    EXPECT_EQ(r.missingBox->panel, Panel::Left);
    EXPECT_EQ(rowName(Panel::Left, 22), "left user row 4");
}

TEST(FixtureCounts, TotalsBeyondDoublePrecisionKeepTheirBoxes)
{
    Inputs in = openingWindow();
    in.left[0].quantity = NumberEntry::fromText("1E308");   // 1E308 x 5 overflows
    const Results r = calculate(in);
    EXPECT_FALSE(r.missingBox);
    EXPECT_TRUE(r.unit1Total.isKept());
    EXPECT_TRUE(r.unit2Total.isKept());
}

TEST(FixtureCounts, TheFirstDemandWithoutANumberKeepsTheTotalDemand)
{
    struct Case {
        const char *estimated, *hvac, *irrigation, *other;
        std::optional<DemandBox> missing;
        const char* total;
        const char* why;
    };
    const Case cases[] = {
        {" 0", "0", "0", "0", std::nullopt, "0", "the opening texts"},
        {"27", "10.1", "0", "0", std::nullopt, "37.1", "worked example"},
        {"", "x", "0", "0", DemandBox::Estimated, "kept", "an emptied estimate is named first"},
        {"27", "0", "lots", " ", DemandBox::Irrigation, "kept", "irrigation before other"},
        {"27", "0", "0", " ", DemandBox::Other, "kept", "a blank demand is no number"},
        {"3E38", "3E38", "0", "0", std::nullopt, "kept", "a sum beyond single precision"},
    };
    for (const Case& c : cases) {
        Inputs in = openingWindow();
        in.estimatedGpm = SingleEntry::fromText(c.estimated);
        in.hvacGpm = SingleEntry::fromText(c.hvac);
        in.irrigationGpm = SingleEntry::fromText(c.irrigation);
        in.otherGpm = SingleEntry::fromText(c.other);
        const Results r = calculate(in);
        EXPECT_EQ(r.missingDemand, c.missing) << c.why;
        EXPECT_EQ(shownText(r.totalDemandGpm), c.total) << c.why;
        EXPECT_EQ(shownText(r.unit1Total), "0") << c.why;   // the unit totals are their own step
    }
}

TEST(FixtureCounts, RowNamesAsMessagesGiveThem)
{
    EXPECT_EQ(rowName(Panel::Left, 3), "Urinal");               // the caption "Urinal " without its blank
    EXPECT_EQ(rowName(Panel::Left, 18), "Bathroom Groups");     // the last named row on the left
    EXPECT_EQ(rowName(Panel::Left, 19), "left user row 1");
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
        const char* why;
    };
    const Case cases[] = {
        {DemandCurve::FlushValves, "10", "27", false, "a threshold takes the line below it"},
        {DemandCurve::FlushValves, "10.5", "28.6", false, "just above 10"},
        {DemandCurve::FlushTanks, "10", "8", false, "the tank curve at 10"},
        {DemandCurve::FlushTanks, "0", "0", false, "exactly 0 gives 0"},
        {DemandCurve::FlushValves, "-3", "", false, "a negative total matches no line"},
        {DemandCurve::FlushValves, " ", "", false, "no total: no estimate from a load that is not there"},
        {DemandCurve::FlushTanks, "lots", "", false, "text is no total either"},
        {DemandCurve::FlushValves, "10000", "769", false, "the curves' limit itself"},
        {DemandCurve::FlushTanks, "10000.5", "kept", true, "beyond the limit: told, the box stays"},
    };
    for (const Case& c : cases) {
        const EstimateResults r = estimate(c.curve, SingleEntry::fromText(c.total));
        EXPECT_EQ(shownText(r.estimatedGpm), c.estimated) << c.why;
        EXPECT_EQ(r.overLimit, c.overLimit) << c.why;
    }
}

}  // namespace
}  // namespace zorva::fixture_counts
