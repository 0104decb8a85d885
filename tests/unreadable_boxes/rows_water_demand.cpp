#include <QWidget>
#include <gtest/gtest.h>

#include "heating_loads/frmheater.h"
#include "support/window_test.h"
#include "unreadable_boxes/unreadable_boxes.h"
#include "water_demand/Street2.h"
#include "water_demand/frmBooster3.h"
#include "water_demand/frmFixture.h"

namespace zorva::test::unreadable {

namespace {

// The fixture counts window in the cold and hot water mode.
QWidget* fixtureInColdHotMode()
{
    auto* w = open<frmFixture>();
    w->Option2->click();
    return w;
}

}  // namespace

std::vector<Row> waterDemandRows()
{
    const auto fixture = openWindow<frmFixture>;
    const auto fixtureCalculate = "cmdCalculate(4)";

    return {
        // ---------------------------------------------------------------- frmFixture, Calculate
        {"frmFixture", fixture, {{"TEXT2(20)", "3 ea"}}, fixtureCalculate,
         {"Please enter a number in the Qty. box of Water Closet - Tank!"},
         {{"Text1(2)", " "}, {"Text1(1)", " "}, {"Text13", ""}, {"Text12", "0"}},
         "the first row box is read first; no unit total from part of the rows, the demand step stands on its own "
         "(\" 0\" + 0 + 0 + 0)"},
        {"frmFixture", fixture, {{"Text3(54)", "2x"}}, fixtureCalculate,
         {"Please enter a number in the SFU box of Glassware Washer!"}, {{"Text1(2)", " "}, {"Text12", "0"}},
         "a unit box of the right panel, named by its column heading and row caption"},
        {"frmFixture", fixture, {{"Text45", ""}}, fixtureCalculate,
         {"Please enter a number in the DFU box of right user row 5!"}, {{"Text1(1)", " "}},
         "the last box read of the rows; a blank unit value is no number, a user row is named by its place"},
        {"frmFixture", fixture, {{"Text16", "two"}}, fixtureCalculate,
         {"Please enter a number in the Qty. box of left user row 3!"}, {{"Text1(2)", " "}},
         "a quantity of a user row of the left panel"},
        {"frmFixture", fixtureInColdHotMode, {{"TEXT2(47)", "none"}}, fixtureCalculate,
         {"Please enter a number in the CW box of Res. Dishwasher!"}, {{"Text13", " "}, {"Text14", " "}},
         "the cold and hot water mode names the column by the heading it shows"},
        {"frmFixture", fixture, {{"Text10", "lots"}, {"Text39", "2 groups"}}, fixtureCalculate,
         {"Please enter a number in the Qty. box of Bathroom Groups!"}, {{"Text1(2)", " "}, {"Text12", " "}},
         "a row box and a demand box both unreadable: one message, for the row, read first; neither total is formed"},
        {"frmFixture", fixture, {{"Text1(0)", ""}}, fixtureCalculate,
         {"Please enter a number in the ESTIMATED DEMAND box!"},
         {{"Text1(2)", "0"}, {"Text1(1)", "0"}, {"Text12", " "}},
         "the demands are read after the rows: the unit totals are written (all rows 0), the total demand is kept"},
        {"frmFixture", fixture, {{"Text9", "ten"}}, fixtureCalculate, {"Please enter a number in the HVAC DEMAND box!"},
         {{"Text12", " "}}, "the HVAC demand"},
        {"frmFixture", fixture, {{"Text10", "lots"}, {"Text11", "x"}}, fixtureCalculate,
         {"Please enter a number in the IRRIGATION DEMAND box!"}, {{"Text12", " "}},
         "the irrigation demand is read before the other demands"},
        {"frmFixture", fixture, {{"Text11", " "}}, fixtureCalculate,
         {"Please enter a number in the OTHER DEMANDS box!"}, {{"Text12", " "}},
         "a blank demand box is no number: the total building demand needs all four"},

        // ---------------------------------------------------------------- frmFixture, F.V. and Tank
        {"frmFixture", fixture, {{"Text1(2)", "many"}}, "Command5",
         {"Please enter a number in the TOTAL SUPPLY UNITS box!"}, {{"Text1(0)", ""}},
         "F.V. reads only the total supply units; no estimate from text"},
        {"frmFixture", fixture, {}, "Command6", {"Please enter a number in the TOTAL SUPPLY UNITS box!"},
         {{"Text1(0)", ""}, {"Text1(2)", " "}},
         "Tank on the window as it opens: the total is one blank, not yet calculated; no 0 gpm from it"},
        {"frmFixture", fixture, {{"Text1(2)", "-3"}}, "Command5", {}, {{"Text1(0)", ""}},
         "a negative total is a number that matches no line of the curve: nothing to correct in a box"},
        {"frmFixture", fixture, {{"Text1(2)", "10000.5"}}, "Command6",
         {"Number of fixture units exceeds the limits of this program!"}, {{"Text1(0)", " 0"}},
         "beyond the curves the window's own limit message stands alone and the estimate stays"},

        // ---------------------------------------------------------------- frmFixture, sends
        {"frmFixture", fixture, {{"Text12", "abc"}}, "Command3", {}, {},
         "the send copies the total building demand as text; it reads no number",
         [](QWidget*) { EXPECT_EQ(push<Street2>()->Text5->text(), "abc"); }},
        {"frmFixture", fixture, {{"Text12", " "}}, "Command4", {}, {},
         "the send to the booster pump copies text as well",
         [](QWidget*) { EXPECT_EQ(push<frmBooster3>()->Text4->text(), " "); }},
        {"frmFixture", fixture, {{"TEXT2(18)", "3 ea"}}, "Command7", {}, {},
         "the heater send copies quantities as typed, letters included",
         [](QWidget*) { EXPECT_EQ(push<frmheater>()->Text2[0]->text(), "3 ea"); }},
        {"frmFixture", fixture, {{"TEXT2(24)", "x"}}, "Command8", {}, {}, "the kitchen send copies text as well"},

    };
}

}  // namespace zorva::test::unreadable
