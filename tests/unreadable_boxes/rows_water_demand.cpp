/*
 * Builds the table of rows that test how the fixture counts, street pressure analysis and booster
 * pump windows react to box texts that are not numbers. Each row's brace list gives the window's
 * name, the function that opens it, the texts typed into named boxes, the control pressed, the
 * messages expected, the box texts expected afterwards, a description, and sometimes a check run
 * on the window at the end. The helpers in the unnamed namespace either put a window into a state
 * before a row's typing starts, or check that state afterwards. The street and booster rows start
 * from one of the two worked-example input lists and add their own bad text through with(). The
 * expected figures, such as 12.63 psi, come from those worked examples.
 */
#include <QWidget>
#include <gtest/gtest.h>

#include "common/print_preview_form.h"
#include "heating_loads/frmheater.h"
#include "support/fake_services.h"
#include "support/window_test.h"
#include "unreadable_boxes/unreadable_boxes.h"
#include "water_demand/Street2.h"
#include "water_demand/booster_pages.h"
#include "water_demand/frmBooster3.h"
#include "water_demand/frmFixture.h"

namespace zorva::test::unreadable {

namespace {

// The worked examples' inputs where the windows open blank: the street
// pressure analysis (Q 100, Ps 60, L 100, Hf 30, Lr 200) and the booster pump
// (Q 100, Ps 60, L 100, Hf 60, Lr 300); every other input keeps its design text.
const std::vector<BoxText> kStreetBase{
    {"Text5", "100"}, {"Text6", "60"}, {"Text8", "100"}, {"Text10", "30"}, {"Text11", "200"}};
// The total demand box is Text4 here but Text5 on the street window, which matches the boxes that
// the fixture window's sends fill (push<frmBooster3>()->Text4 and push<Street2>()->Text5). The Hf
// and Lr values also differ from the street list (60 and 300 rather than 30 and 200). The booster
// figures below, such as E 450 and 5 x 300 / 100, rest on these values.
const std::vector<BoxText> kBoosterBase{
    {"Text4", "100"}, {"Text5", "60"}, {"Text8", "100"}, {"Text10", "60"}, {"Text11", "300"}};

// Takes the base list by value, so kStreetBase and kBoosterBase stay unchanged and every call
// returns its own list.
std::vector<BoxText> with(std::vector<BoxText> base, std::initializer_list<BoxText> more)
{
    // The extra texts go after the base texts, so a box named in both lists appears twice, with
    // the row's own text last. The rows' expected messages, such as the one for Text6 "abc", rely
    // on that later text being the one that counts.
    base.insert(base.end(), more);
    // Returned by value; each row owns its list of inputs.
    return base;
}

// The fixture counts window in the cold and hot water mode.
QWidget* fixtureInColdHotMode()
{
    // Opens the window the same way a plain fixture row does, before any of the row's typing.
    auto* w = open<frmFixture>();
    // click() runs the button's click handling, and that handling is what switches the mode. After
    // it, the "CW" row expects the column to be named by the cold-water heading rather than "SFU".
    w->Option2->click();
    // Returned as a QWidget* so this function can stand wherever openWindow<frmFixture> does as a
    // row's opener.
    return w;
}

// The booster pump window with the worked example typed and calculated.
QWidget* boosterCalculated()
{
    // The rows that use this opener press Command10 or Command9 after a completed calculation.
    // Their expected page figures (E 450, head 62.02) only exist once Calculate has run.
    auto* w = open<frmBooster3>();
    // Types the five worked-example values; every other box keeps its design text, as the base
    // list's comment says.
    for (const BoxText& t : kBoosterBase) type(w, t.box, t.text);
    // Command7 is the booster window's Calculate, the same control that the booster Calculate rows
    // press. It fills the result boxes, Text15 among them, with the head that the page turns into
    // feet: 26.85 x 2.31 = 62.02.
    w->Command7->click();
    // The row's own texts are typed after this point, so a row can spoil one box of an already
    // calculated window.
    return w;
}

// Checks that no recommendation was made: neither option button is checked. Street rows pass it
// where Calculate stops before the pressure can be compared with the thresholds.
void streetUndecided(QWidget* w)
{
    // The cast is only correct for a Street2 window; this helper is only passed in rows whose
    // opener is openWindow<Street2>.
    auto* s = static_cast<Street2*>(w);
    // Option1 unchecked: the window did not choose one answer.
    EXPECT_FALSE(s->Option1->isChecked());
    // Option2 unchecked: nor the other. Together they show that the window left both options as
    // they were.
    EXPECT_FALSE(s->Option2->isChecked());
}

}  // namespace

// The rows are grouped by window and then by control, in the order the windows read their boxes.
// Where two boxes are unreadable, the expected message shows which one is read first.
std::vector<Row> waterDemandRows()
{
    // The opener is passed uncalled; each row receives the function as its opener value rather
    // than an already open window.
    const auto fixture = openWindow<frmFixture>;
    // Street rows use this opener, or start from it and type kStreetBase through with().
    const auto street = openWindow<Street2>;
    // The plain booster opener is for rows that expect the window as it opens; rows that need a
    // finished calculation use boosterCalculated.
    const auto booster = openWindow<frmBooster3>;
    // The name carries an index in brackets, as the box names "Text1(2)" and "TEXT2(20)" do, so
    // the rows name one element of a control array.
    const auto fixtureCalculate = "cmdCalculate(4)";

    // The results of a booster Calculate that has no suction side (the
    // suction pressure, head and entering pressure emptied).
    const std::vector<BoxText> noBoosterSuction{{"Text13", ""}, {"Text18", ""}, {"Text15", ""},
                                                {"Text20", ""}, {"Text23", ""}, {"Text24", ""}};
    // ... and with no discharge side (the discharge pressure and head emptied).
    const std::vector<BoxText> noBoosterDischarge{{"Text13", "41.62"}, {"Text14", ""}, {"Text19", ""},
                                                  {"Text15", ""},      {"Text20", ""}, {"Text23", "53.62"}};

    // A braced list of Row values; rows with no expected messages check that no message appears
    // and only compare the listed boxes or run their check.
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
         "a quantity of a user row of the left panel, no name typed"},
        {"frmFixture", fixture, {{"Text7", "Bar sink"}, {"TEXT2(68)", "1 1/2"}}, fixtureCalculate,
         {"Please enter a number in the SFU box of Bar sink!"}, {{"Text1(2)", " "}},
         "a user row is named as the engineer named it"},
        {"frmFixture", fixture, {{"Text43", " Wok  range "}, {"Text45", ""}}, fixtureCalculate,
         {"Please enter a number in the DFU box of Wok range!"}, {{"Text1(1)", " "}},
         "the name typed as one line of single blanks, in the right panel's fifth user row"},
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

        // ---------------------------------------------------------------- Street2, Calculate
        {"Street2", street, {}, "Command7", {"Please enter a number in the Total Domestic Water Demand box!"},
         {{"Text13", ""}, {"Text14", ""}},
         "the window as it opens has five blank inputs; the demand is read first; no figure and no recommendation",
         streetUndecided},
        {"Street2", street, with(kStreetBase, {{"Text6", "abc"}}), "Command7",
         {"Please enter a number in the Pressure Available In Street Main box!"}, {{"Text13", ""}, {"Text14", ""}},
         "the street pressure, the issue's own example", streetUndecided},
        {"Street2", street, with(kStreetBase, {{"Combo1", "two"}}), "Command7",
         {"Please enter a number in the Pressure Drop at Tap to Main box!"}, {{"Text13", ""}}, "the tap drop combo"},
        {"Street2", street, with(kStreetBase, {{"Combo2", ""}}), "Command7",
         {"Please enter a number in the Allowance for Pressure Drop in Main box!"}, {{"Text13", ""}},
         "a blank allowance is no number: every term of the pressure is needed"},
        {"Street2", street, with(kStreetBase, {{"Text7", "ten"}}), "Command7",
         {"Please enter a number in the Height of Base of Riser above Street Main box!"}, {{"Text13", ""}},
         "the two-line caption beside the riser height"},
        {"Street2", street, with(kStreetBase, {{"Combo3", "four"}}), "Command7",
         {"Please enter a number in the Pipe Size of Proposed Street Service box!"}, {{"Text13", ""}},
         "the service size, whose caption stands lower than the riser height's two lines"},
        {"Street2", street, with(kStreetBase, {{"Combo4", "l20"}}), "Command7",
         {"Please enter a number in the 'C' Value of Water Service Piping box!"}, {{"Text13", ""}},
         "the C value"},
        {"Street2", street, with(kStreetBase, {{"Text8", " "}}), "Command7",
         {"Please enter a number in the Distance from Tapping to Base of Riser box!"}, {{"Text13", ""}},
         "the service length"},
        {"Street2", street, with(kStreetBase, {{"Combo5", "five"}}), "Command7",
         {"Please enter a number in the Pressure Drop through Water Meter box!"}, {{"Text13", ""}},
         "the meter drop, first of the right column"},
        {"Street2", street, with(kStreetBase, {{"Text9", ""}}), "Command7",
         {"Please enter a number in the Other Service Friction Losses box!"}, {{"Text13", ""}},
         "other service losses: blank is no number here"},
        {"Street2", street, with(kStreetBase, {{"Combo6", "12 psi"}}), "Command7",
         {"Please enter a number in the Backflow Preventer Friction Loss box!"}, {{"Text13", ""}},
         "the backflow preventer"},
        {"Street2", street, with(kStreetBase, {{"Text10", "4O"}}), "Command7",
         {"Please enter a number in the Highest Fixture above Base of Riser box!"}, {{"Text13", ""}},
         "the highest fixture"},
        {"Street2", street, with(kStreetBase, {{"Text11", ""}, {"Combo8", "x"}}), "Command7",
         {"Please enter a number in the Longest Run of Piping in Building box!"},
         {{"Text13", ""}, {"Text14", ""}},
         "the longest run is read before the minimum pressure; no pressure from the minimum pressure, no rate"},
        {"Street2", street, with(kStreetBase, {{"Text11", "2OO"}}), "Command7",
         {"Please enter a number in the Longest Run of Piping in Building box!"},
         {{"Text13", "12.63"}, {"Text14", ""}},
         "the worked example's 12.63 psi stands; no rate, and above 10 psi nothing decides", streetUndecided},
        {"Street2", street, with(kStreetBase, {{"Combo8", "fifteen"}}), "Command7",
         {"Please enter a number in the Minimum Pressure to Operate Fixtures box!"}, {{"Text13", ""}},
         "the minimum pressure, whose unit label stands higher than the box"},
        {"Street2", street, with(kStreetBase, {{"Text12", ""}, {"Combo7", "x"}}), "Command7",
         {"Please enter a number in the Other Known Losses in System box!"}, {{"Text13", ""}, {"Text14", ""}},
         "other known losses are read before the fittings allowance"},
        {"Street2", street, with(kStreetBase, {{"Combo7", "twenty"}}), "Command7",
         {"Please enter a number in the Allowance for Fitting Losses box!"}, {{"Text13", "12.63"}, {"Text14", ""}},
         "the fittings allowance is read last; the pressure stands, the rate has none"},
        {"Street2", street, with(kStreetBase, {{"Combo7", ""}}), "Command7", {}, {{"Text13", "12.63"}, {"Text14", "6.31"}},
         "a blank fittings allowance counts as 0: the equivalent length is the 200 ft run alone, 12.63 / 2 = 6.31; "
         "above both thresholds: no booster pump",
         [](QWidget* w) {
             // This check is only used by a Street2 row, so the cast matches the window. The
             // pressure is 12.63 and the rate is 6.31.
             auto* s = static_cast<Street2*>(w);
             // Option1 stays unchecked because the pressure is above both thresholds.
             EXPECT_FALSE(s->Option1->isChecked());
             // Option2 is the "no booster pump" answer; it is checked only when Calculate runs to
             // the end, as it does here with a blank fittings allowance counted as 0.
             EXPECT_TRUE(s->Option2->isChecked());
         }},
        {"Street2", street, with(kStreetBase, {{"Combo7", "40000"}}), "Command7", {},
         {{"Text13", "12.63"}, {"Text14", ""}},
         "40000 is a number, outside the whole-number range of the allowance: no rate, no box to name"},

        // ---------------------------------------------------------------- Street2, pushes and page
        {"Street2", street, {{"Text5", "abc"}}, "Command8", {}, {},
         "the booster pump input copies texts; it reads no number",
         [](QWidget*) { EXPECT_EQ(push<frmBooster3>()->Text4->text(), "abc"); }},
        {"Street2", street, {{"Text6", "abc"}}, "Command9", {}, {}, "the page fill copies texts only",
         [](QWidget*) {
             // Command9 fills the street pressure page; findPage looks it up after the press.
             PrintPreviewForm* page = findPage(streetPressurePage());
             // ASSERT_NE returns from the lambda when no page is found, so page is never
             // dereferenced as null on the next line.
             ASSERT_NE(page, nullptr);
             // The page box takes the street pressure text "abc" unchanged, which shows that the
             // page fill copies text and parses nothing.
             EXPECT_EQ(page->text("Text1"), "abc");
         }},

        // ---------------------------------------------------------------- frmBooster3, Calculate
        {"frmBooster3", booster, {}, "Command7", {"Please enter a number in the Total Domestic Water Demand box!"},
         {{"Text13", ""}, {"Text14", ""}, {"Text15", ""}, {"Text23", ""}, {"Text16", " "}, {"Text17", " "}},
         "the window as it opens: five blank inputs, the demand read first; the velocity and rate keep their texts"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text5", "sixty"}}), "Command7",
         {"Please enter a number in the Pressure Available In Street Main box!"},
         with(noBoosterSuction, {{"Text14", "68.47"}, {"Text16", "2.55"}}),
         "the street pressure: no suction side; the discharge side and the velocity stand"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo1", "2 psi"}}), "Command7",
         {"Please enter a number in the Pressure Drop at Tap to Main box!"}, noBoosterSuction, "the tap drop"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text6", ""}}), "Command7",
         {"Please enter a number in the Allowance for Future Pressure Drop in Main box!"}, noBoosterSuction,
         "a blank allowance is no number"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text7", "O"}}), "Command7",
         {"Please enter a number in the Height of Booster Pump above Street Main box!"}, noBoosterSuction,
         "the pump height, beside its two-line caption"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo2", "4 in"}}), "Command7",
         {"Please enter a number in the Pipe Size of Water Service Piping box!"},
         with(noBoosterSuction, {{"Text16", " "}, {"Text17", " "}}),
         "the service size: the velocity and friction rate keep their texts as well"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo3", "C120"}}), "Command7",
         {"Please enter a number in the 'C' Value of Water Service Piping box!"}, noBoosterSuction, "the C value"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text8", " "}}), "Command7",
         {"Please enter a number in the Distance from Tapping to Booster Pump box!"}, noBoosterSuction,
         "the distance to the pump"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo4", "four"}}), "Command7",
         {"Please enter a number in the Friction Losses Outside Bldg (Water Meter, Valves, Filters, etc.) box!"},
         noBoosterSuction, "the losses outside the building, the last box of the left column"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text9", "3 psi"}, {"Text10", ""}}), "Command7",
         {"Please enter a number in the Suction Friction Losses Inside Bldg box!"}, noBoosterSuction,
         "text in the suction losses is never \"no loss\"; read before the highest fixture"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo5", "12O"}}), "Command7",
         {"Please enter a number in the Backflow Preventer Friction Losses box!"},
         with(noBoosterSuction, {{"Text14", "68.47"}}), "text in the backflow preventer loss"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text9", ""}, {"Combo5", " "}}), "Command7", {},
         {{"Text13", "53.62"}, {"Text15", "14.85"}, {"Text23", "53.62"}},
         "blank suction losses are no loss and stay silent: Psuc 41.6228 + 12 = 53.6228, T 26.8513 - 12 = 14.8513"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text10", "sixty"}}), "Command7",
         {"Please enter a number in the Highest Fixture Above Booster Pump box!"}, noBoosterDischarge,
         "the highest fixture: the suction side stands (41.62 psi, 53.62 entering)"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text11", "3OO"}}), "Command7",
         {"Please enter a number in the Longest Run of Piping in Building box!"}, noBoosterDischarge,
         "the longest run"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo6", ""}}), "Command7",
         {"Please enter a number in the Allowance for Friction Loss in Fittings box!"}, noBoosterDischarge,
         "a blank fittings allowance is no number"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo7", "15 psi"}}), "Command7",
         {"Please enter a number in the Minimum Pressure to Operate Fixtures box!"}, noBoosterDischarge,
         "the minimum pressure, beside its two-line caption"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Text12", "none"}}), "Command7",
         {"Please enter a number in the Other Known Losses in System box!"}, noBoosterDischarge,
         "other known losses"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo8", "x"}, {"Combo9", "y"}}), "Command7",
         {"Please enter a number in the Pump Control Valve Friction Loss box!"}, noBoosterDischarge,
         "the control valve is read before the allowable rate"},
        {"frmBooster3", booster, with(kBoosterBase, {{"Combo9", "five"}}), "Command7",
         {"Please enter a number in the Allowable Friction Loss per 100' Pipe box!"}, noBoosterDischarge,
         "the allowable rate, the last box read"},
        {"frmBooster3", booster, {{"Text4", "abc"}}, "Command8", {}, {},
         "Estimate Horsepower only opens the brake horsepower window"},

        // ---------------------------------------------------------------- frmBooster3, the page
        {"frmBooster3", booster, {}, "Command10", {"Please enter a number in the Longest Run of Piping in Building box!"},
         {}, "the page of the window as it opens: the allowable rate is read first and holds 5, the longest run is blank",
         [](QWidget*) {
             // The window as it opens, with Command10 (Print Preview) pressed and no typing. A
             // message is expected, and the page is still expected to exist.
             PrintPreviewForm* page = findPage(boosterPumpPage());
             // Stops the check here if there is no page, before any member is read.
             ASSERT_NE(page, nullptr);
             // The page is shown even though a box could not be read.
             EXPECT_TRUE(page->isVisible());
             // Text19 holds the equivalent length E, which needs the longest run; that box is
             // blank on a fresh window, so E stays empty.
             EXPECT_EQ(page->text("Text19"), "");
             // Text20, the pipe friction, comes from the rate of 5 times E / 100; with no E there
             // is none.
             EXPECT_EQ(page->text("Text20"), "");
             // Text28, the head in feet, is empty because the window has not been calculated.
             EXPECT_EQ(page->text("Text28"), "");
         }},
        {"frmBooster3", boosterCalculated, {{"Combo9", "five"}}, "Command10",
         {"Please enter a number in the Allowable Friction Loss per 100' Pipe box!"}, {},
         "after the worked example: no pipe friction from the rate; E 450 and the head 26.85 x 2.31 = 62.02 stand",
         onPage(boosterPumpPage, {{"Text19", "450"}, {"Text20", ""}, {"Text28", "62.02"}})},
        {"frmBooster3", boosterCalculated, {{"Combo6", ""}}, "Command10", {}, {},
         "a blank fittings allowance counts as 0, silently: E is the 300 ft run itself, the friction 5 x 300 / 100",
         onPage(boosterPumpPage, {{"Text19", "300"}, {"Text20", "15"}, {"Text28", "62.02"}})},
        {"frmBooster3", boosterCalculated, {{"Combo6", "50%"}, {"Text15", "lots"}}, "Command9",
         {"Please enter a number in the Allowance for Friction Loss in Fittings box!"}, {},
         "Print fills the page as Print Preview does and still prints; the allowance is read before the head",
         [](QWidget*) {
             // Command9 is Print; this row expects it to fill the same page that Print Preview
             // fills.
             PrintPreviewForm* page = findPage(boosterPumpPage());
             // Without a page, the later reads and the print count are skipped.
             ASSERT_NE(page, nullptr);
             // "50%" in the fittings allowance leaves E (Text19) empty. The only message is for
             // that allowance, because it is read before the head.
             EXPECT_EQ(page->text("Text19"), "");
             // "lots" in Text15 gives no head in feet. This shows that one unreadable box does not
             // stop the page fill, but only the figures that need the box.
             EXPECT_EQ(page->text("Text28"), "");
             // Exactly one image reaches the fake printer, so the message does not stop the print.
             EXPECT_EQ(fake().printedImages.size(), 1u);
         }},
        {"frmBooster3", boosterCalculated, {{"Text15", " "}}, "Command10",
         {"Please enter a number in the Total Dynamic Head Required box!"}, {},
         "the head in feet on the page comes from the head as shown, read last",
         onPage(boosterPumpPage, {{"Text20", "22.5"}, {"Text28", ""}})},
    };
}

}  // namespace zorva::test::unreadable
