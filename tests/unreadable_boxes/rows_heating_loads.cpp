/*
 * Builds the table of rows that test the building heater, Hunter's curve and kitchen windows with
 * boxes holding text that is no number, or nothing at all. As the rows read here, each one names
 * the window, the opener that makes it ready, the boxes typed, the control pressed, the messages
 * expected, the box texts expected afterwards, a description and sometimes a lambda that checks a
 * second window or the printer fake. Openers that need a window already in a mode or already
 * calculated are small functions returning QWidget*, so they can stand where openWindow<T> stands.
 * The shared vectors hold the worked figures and their empty counterparts.
 */
#include <gtest/gtest.h>

#include "heating_loads/frmHunters.h"
#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"
#include "heating_loads/heat_result_page.h"
#include "heating_loads/kitchen_result_page.h"
#include "support/fake_services.h"
#include "support/window_test.h"
#include "unreadable_boxes/unreadable_boxes.h"

namespace zorva::test::unreadable {

namespace {

// The building window in the instantaneous mode, selected as the engineer would.
QWidget* instantaneousHeater()
{
    // open<frmheater>() gives the typed window, so the mode button can be reached as a member
    // instead of by box name.
    auto* w = open<frmheater>();
    // The click goes through the window's own handler, so whatever a change of mode does to the
    // figures happens before the row types anything.
    w->Option2->click();
    // Returned as QWidget* so the function has the same shape as openWindow<frmheater> and can
    // take its place in a row.
    return w;
}

// The building window after the storage worked example (10 private lavatories
// at 2 gph) was calculated.
QWidget* calculatedStorageHeater()
{
    auto* w = open<frmheater>();
    // Only Text1 is filled; every other storage input keeps what the window opens with, which the
    // kHeaterWorkedExample rows show gives 20 gph, 16680 BTUH and 3.9 kW.
    type(w, "Text1", "10");
    // Calculate runs inside the opener, so the row's own press (Option2) finds storage figures on
    // screen and can check that the mode change clears them.
    click(w, "cmdCalculate(4)");
    return w;
}

// The same, then switched to the instantaneous mode.
QWidget* storageHeaterSwitched()
{
    // The downcast relies on calculatedStorageHeater having made the window through
    // open<frmheater>; it is needed only to reach Option2.
    auto* w = static_cast<frmheater*>(calculatedStorageHeater());
    // The fixture-unit count survives the switch: the row that presses Calculate next expects
    // Text33 to read 10 while every storage figure stays empty.
    w->Option2->click();
    return w;
}

// The building window after an instantaneous Calculate of 10 gpm.
QWidget* calculatedInstantaneousHeater()
{
    QWidget* w = instantaneousHeater();
    // Text16 is the design flow the instantaneous rows call "TOTAL"; 10 gpm here gives 408489 BTUH
    // and 117.2 kW, the figures the Option1 row expects to vanish.
    type(w, "Text16", "10");
    click(w, "cmdCalculate(4)");
    return w;
}

// Kitchen window in instantaneous mode; the rows using it expect 2 fixtures at 4 gpm to give 8
// gpm, and floor(100 x 0.75) = 75 on the result page.
QWidget* instantaneousKitchen()
{
    auto* w = open<frmkitchen2>();
    w->Option2->click();
    return w;
}

// The storage worked example of the building window: 20 gph, 16680 BTUH, 3.9 kW,
// 28 gallons, 20 gph adjusted.
const std::vector<BoxText> kHeaterWorkedExample{
    {"Text16", "20"},  {"Text18(4)", "16680"}, {"Text28", "16680"}, {"Text18(7)", "3.9"}, {"Text29", "3.9"},
    {"Text19", "28"},  {"Text26", "28"},       {"Text31", "20"},    {"Text32", "20"}};
// A load that cannot be formed leaves no figure at all.
const std::vector<BoxText> kHeaterNoFigures{
    {"Text16", ""}, {"Text18(4)", ""}, {"Text28", ""}, {"Text18(7)", ""}, {"Text29", ""},
    {"Text19", ""}, {"Text26", ""},    {"Text31", ""}, {"Text32", ""}};
// Every figure Calculate writes, in either mode.
const std::vector<BoxText> kHeaterAllFiguresEmpty{
    {"Text16", ""}, {"Text33", ""}, {"Text31", ""}, {"Text18(4)", ""}, {"Text28", ""},
    {"Text32", ""}, {"Text18(7)", ""}, {"Text29", ""}, {"Text19", ""}, {"Text26", ""}};

// The kitchen worked example: 2 pre-rinse hoses at 45 gph give 90 gph, 93825
// BTUH, 21.9 kW, 128 gallons, 90 gph demand-factored.
const std::vector<BoxText> kKitchenWorkedExample{
    {"Text16", "90"},  {"Text18(4)", "93825"}, {"Text18(5)", "93825"}, {"Text18(7)", "21.9"}, {"Text18(8)", "21.9"},
    {"Text19", "128"}, {"Text24", "128"},      {"Text27", "90"},       {"Text28", "90"}};
// The same nine boxes as kKitchenWorkedExample, all empty: a row expecting it checks that a
// Calculate that stopped wrote no kitchen figure and left none standing.
const std::vector<BoxText> kKitchenNoFigures{
    {"Text16", ""}, {"Text18(4)", ""}, {"Text18(5)", ""}, {"Text18(7)", ""}, {"Text18(8)", ""},
    {"Text19", ""}, {"Text24", ""},    {"Text27", ""},    {"Text28", ""}};

// Rows for the building window: storage mode, instantaneous mode, mode changes, Get Hunters and
// the result page. Within storage mode the rows follow the order in which Calculate reads its
// inputs, which is why several type two bad boxes and expect only the message for the one read
// first.
std::vector<Row> heaterRows()
{
    // Names the function without calling it; the row, not this builder, decides when the window is
    // opened.
    const auto heater = openWindow<frmheater>;
    // The index in parentheses is part of the control name the rows look up, as with Text18(4) and
    // the other indexed boxes.
    const char* calculate = "cmdCalculate(4)";
    // Blank and text are told apart box by box: blank kitchen and other values, a blank rate on a
    // row of 0 fixtures and an all-blank window give no message, while a blank temperature,
    // storage factor or demand factor is asked for as text is.
    return {
        // Storage mode: the quantities, then the kitchen and other storage, the
        // rates, the storage temperature, the design inputs, the added loads.
        {"frmheater", heater, {{"Text1", "ten"}}, calculate, {enterNumber("Private Lavs")}, kHeaterNoFigures,
         "the first quantity read; a quantity that is no number leaves no load and so no figure"},
        {"frmheater", heater, {{"Text12(2)", "2x"}}, calculate, {enterNumber("user row 4 quantity")},
         kHeaterNoFigures, "a user row with no name typed is named by its place"},
        {"frmheater", heater, {{"Text13(2)", "Bar sink"}, {"Text11(2)", "2x"}}, calculate, {enterNumber("Bar sink")},
         kHeaterNoFigures, "a user row is named as the engineer named it: its quantity like a named row's"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text13(1)", " Bar  sink: "}, {"Text11(1)", "3"}, {"Text15(1)", "2 gph"}},
         calculate, {enterNumber("Bar sink rate")}, kHeaterNoFigures,
         "the name typed, in one line of single blanks without a colon, names the row's rate"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text13(1)", "  "}, {"Text11(1)", "3"}, {"Text15(1)", "2 gph"}},
         calculate, {enterNumber("user row 1 rate")}, kHeaterNoFigures, "a name box of blanks holds no name"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo2", "two"}}, calculate, {enterNumber("Private Lavs rate")},
         kHeaterNoFigures, "a row with fixtures needs its rate"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text11(1)", "3"}}, calculate, {}, kHeaterWorkedExample,
         "the first user row's rate is a single blank as the window opens: the row adds nothing, silently"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text34", "2"}, {"Combo15", ""}}, calculate, {}, kHeaterWorkedExample,
         "a rate emptied with fixtures counted contributes 0: the worked example's 20 gph stand"},
        {"frmheater", heater, {{"Combo19", ""}}, calculate, {enterNumber("Whirlpools rate")}, kHeaterNoFigures,
         "without the Whirlpools rate there is no load, whirlpools or none"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo9", "abc"}}, calculate, {enterNumber("Res. Dishwash rate")},
         kHeaterWorkedExample, "a rate that is text is named on a row with no fixtures too; the load goes on"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo2", "x"}, {"Text27", "y"}}, calculate,
         {enterNumber("OTHER STORAGE")}, kHeaterNoFigures,
         "the kitchen and other storage are read after the quantities and before the rates"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo20", "forty"}, {"Combo23", "x"}}, calculate,
         {enterNumber("Incoming Water Temperature")},
         {{"Text16", "20"}, {"Text18(4)", ""}, {"Text28", ""}, {"Text18(7)", ""}, {"Text29", ""}, {"Text19", ""},
          {"Text26", ""}, {"Text31", "20"}, {"Text32", "20"}},
         "the incoming temperature before the efficiency; every formula of the rise fails, the load stands"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo11(0)", ""}}, calculate,
         {enterNumber("Bldg. Hot Water Temperature")}, {{"Text18(4)", ""}, {"Text18(7)", ""}, {"Text19", ""}},
         "no rise without the hot water temperature"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo14", ""}}, calculate, {enterNumber("Storage Temperature")},
         {{"Text19", ""}, {"Text26", ""}, {"Text18(4)", "16680"}, {"Text28", "16680"}},
         "only the storage needs the storage temperature"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo21", "1.O"}}, calculate, {enterNumber("Storage Factor")},
         {{"Text19", ""}, {"Text26", ""}, {"Text31", "20"}, {"Text18(7)", "3.9"}},
         "only the storage needs the storage factor"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo22", ""}}, calculate, {enterNumber("Demand Factor")},
         {{"Text16", "20"}, {"Text18(4)", ""}, {"Text18(7)", ""}, {"Text19", ""}, {"Text31", ""}, {"Text32", " "}},
         "no figure without the demand factor; the adjusted flows keep their opening texts"},
        {"frmheater", heater, {{"Text1", "10"}, {"Combo23", "eighty"}}, calculate,
         {enterNumber("Water Heater Efficiency")},
         {{"Text18(4)", ""}, {"Text28", ""}, {"Text18(7)", "3.9"}, {"Text29", "3.9"}, {"Text19", "28"}},
         "the kilowatts do not use the efficiency"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text21", "50k"}}, calculate,
         {enterNumber("Kitchen Hot Water Energy Demand")},
         {{"Text18(4)", "16680"}, {"Text28", ""}, {"Text29", "3.9"}}, "a kitchen input that is text leaves no total"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text18(0)", "1,000"}}, calculate,
         {enterNumber("Other Hot Water Energy Demands")}, {{"Text18(4)", "16680"}, {"Text28", ""}},
         "an other input that is text leaves no total"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text20", "x"}}, calculate, {enterNumber("Kitchen Hot Water")},
         {{"Text18(7)", "3.9"}, {"Text29", ""}, {"Text28", "16680"}}, "the kitchen kilowatts"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text18(1)", "n/a"}}, calculate, {enterNumber("Other Hot Water")},
         {{"Text29", ""}, {"Text28", "16680"}}, "the other kilowatts"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text25", "100 gal"}}, calculate,
         {enterNumber("TOTAL KITCHEN STO.")}, {{"Text19", "28"}, {"Text26", ""}}, "the kitchen storage"},
        {"frmheater", heater,
         {{"Text1", "10"}, {"Text21", ""}, {"Text18(0)", " "}, {"Text20", ""}, {"Text25", " "}, {"Text27", " "}},
         calculate, {}, kHeaterWorkedExample, "blank kitchen and other values add nothing, silently"},
        {"frmheater", heater, {{"Text1", "10"}, {"Text11(1)", "0"}, {"Text15(0)", "12"}}, calculate, {},
         kHeaterWorkedExample, "a row of 0 fixtures needs no rate, and a rate without fixtures adds nothing"},
        {"frmheater", heater, {}, calculate, {},
         {{"Text16", "0"}, {"Text18(4)", "0"}, {"Text28", "0"}, {"Text18(7)", "0"}, {"Text29", "0"},
          {"Text19", "0"}, {"Text26", "0"}, {"Text31", "0"}, {"Text32", "0"}},
         "every quantity blank as the window opens: 0 everywhere and no message"},

        // Instantaneous mode: the flow typed into "TOTAL:" drives the results.
        {"frmheater", instantaneousHeater, {{"Text16", "ten"}}, calculate, {enterNumber("TOTAL")},
         {{"Text33", "0"}, {"Text18(4)", ""}, {"Text28", ""}, {"Text18(7)", ""}, {"Text29", ""}},
         "a design flow that is no number: no input and no kilowatts"},
        {"frmheater", instantaneousHeater, {{"Text16", "  "}}, calculate, {enterNumber("TOTAL")},
         {{"Text33", "0"}, {"Text18(4)", ""}, {"Text18(7)", ""}},
         "blanks in the total do not end the calculation as an empty total does: the flow is needed"},
        {"frmheater", instantaneousHeater, {{"Text16", ""}, {"Combo20", "x"}}, calculate, {},
         {{"Text33", "0"}, {"Text18(4)", ""}}, "an empty total ends the calculation after the fixture units"},
        {"frmheater", instantaneousHeater, {{"Text1", "4"}, {"Combo2", "one"}, {"Text16", "10"}}, calculate,
         {enterNumber("Private Lavs rate")}, {{"Text33", ""}, {"Text18(4)", "408489"}, {"Text18(7)", "117.2"}},
         "no fixture units from a rate that is text; 10 gpm at 98 percent still gives 408489 BTUH and 117.2 kW"},
        {"frmheater", instantaneousHeater, {{"Text16", "10"}, {"Combo22", "abc"}}, calculate,
         {enterNumber("Demand Factor")}, {{"Text18(4)", ""}, {"Text18(7)", ""}},
         "the demand factor is hidden in this mode, yet its results use it: it is named by its caption"},
        {"frmheater", instantaneousHeater,
         {{"Text16", "10"}, {"Combo14", "x"}, {"Combo21", "y"}, {"Text25", "z"}, {"Text27", "w"}}, calculate, {},
         {{"Text18(4)", "408489"}, {"Text28", "408489"}, {"Text18(7)", "117.2"}, {"Text29", "117.2"}},
         "the hidden storage inputs take no part in this mode"},

        // A change of mode leaves no figure of the mode before.
        {"frmheater", calculatedStorageHeater, {}, "Option2", {}, kHeaterAllFiguresEmpty,
         "16680 BTUH and 3.9 kW of 10 private lavatories in storage are no figures of the instantaneous mode"},
        {"frmheater", storageHeaterSwitched, {}, calculate, {},
         {{"Text33", "10"}, {"Text18(4)", ""}, {"Text28", ""}, {"Text18(7)", ""}, {"Text29", ""}},
         "then Calculate stops for want of a flow and shows 10 HWSFU, not the storage figures"},
        {"frmheater", calculatedInstantaneousHeater, {}, "Option1", {}, kHeaterAllFiguresEmpty,
         "408489 BTUH and 117.2 kW from 10 gpm are no figures of the storage mode"},

        // Get Hunters copies the fixture units as text; it reads no number.
        {"frmheater", instantaneousHeater, {{"Text33", "abc"}}, "Command6", {}, {},
         "the copy is of text, told only where the Hunter's curve calculates",
         [](QWidget*) {
             // Command6 is expected to have opened the Hunter's curve window with Text33 copied
             // into its Text1 unchanged, even though "abc" is no count.
             auto* hunters = find<frmHunters>();
             // ASSERT_NE returns from the lambda on failure, so text() is not reached with a null
             // window.
             ASSERT_NE(hunters, nullptr);
             EXPECT_EQ(text(hunters, "Text1"), "abc");
         }},

        // Print Preview and Print: the page's own figures from the total and the factors.
        {"frmheater", heater, {{"Text16", "abc"}}, "Command3", {enterNumber("TOTAL")}, {},
         "the total is read first; the fill goes on and the page has no figure of it",
         onPage(heatResultPage, {{"Text16", "abc"}, {"Text32", ""}, {"Text37", ""}, {"Text39", ""}})},
        {"frmheater", heater, {{"Text16", "20"}, {"Combo22", "x"}}, "Command3", {enterNumber("Demand Factor")}, {},
         "no adjusted demand without the demand factor", onPage(heatResultPage, {{"Text32", ""}, {"Text39", ""}})},
        {"frmheater", heater, {{"Text16", "20"}, {"Combo21", "x"}}, "Command3", {enterNumber("Storage Factor")}, {},
         "floor(20 x 1.00) = 20 stands; no building storage",
         onPage(heatResultPage, {{"Text32", "20"}, {"Text39", ""}})},
        {"frmheater", instantaneousHeater, {{"Text16", "20"}, {"Combo21", "x"}}, "Command3", {}, {},
         "the page hides its storage in the instantaneous mode: the storage factor is not needed",
         onPage(heatResultPage, {{"Text32", "20"}})},
        {"frmheater", heater, {}, "Command3", {}, {},
         "an empty total (no Calculate yet) gives empty figures silently: the page shows the window as it stands",
         onPage(heatResultPage, {{"Text16", ""}, {"Text32", ""}})},
        {"frmheater", heater, {{"Text16", "abc"}}, "Command4", {enterNumber("TOTAL")}, {},
         "Print fills the page as Print Preview does, then prints it",
         [](QWidget*) { EXPECT_EQ(fake().printedImages.size(), 1u); }},
    };
}

// Rows for the Hunter's curve window, each pressing Command1 with a count in Text1 and checking
// the flow box Text2.
std::vector<Row> huntersRows()
{
    const auto hunters = openWindow<frmHunters>;
    // No building window may exist afterwards: a refused count must not send a flow onward.
    const auto nothingSent = [](QWidget*) { EXPECT_EQ(find<frmheater>(), nullptr); };
    // The first two rows show that text and an emptied box are refused alike and leave Text2 at 0;
    // the third types 3201, just above the 3200 limit, and expects only the window's own message
    // with 232 still written to Text2.
    return {
        {"frmHunters", hunters, {{"Text1", "ten"}}, "Command1", {enterNumber("Hot water fixture units")},
         {{"Text2", "0"}}, "no flow from a count that is no number: nothing written or sent", nothingSent},
        {"frmHunters", hunters, {{"Text1", ""}}, "Command1", {enterNumber("Hot water fixture units")},
         {{"Text2", "0"}}, "an emptied count is no number either", nothingSent},
        {"frmHunters", hunters, {{"Text1", "3201"}}, "Command1",
         {"Number of fixture units exceeds the limits of this program!"}, {{"Text2", "232"}},
         "the window's own message for a count above 3200 stands alone; hospitals give 232 gpm above 3000"},
    };
}

// Rows for the kitchen window in the same pattern as the building window: storage mode in reading
// order, two instantaneous rows, the result page and Add Totals.
std::vector<Row> kitchenRows()
{
    const auto kitchen = openWindow<frmkitchen2>;
    const char* calculate = "cmdCalculate(4)";
    // In the worked example 2 pre-rinse hoses at 45 gph give 2 x 45 = 90 gph; rows that break a
    // rate on a row with no fixtures still expect these figures, because the message is given and
    // the total goes on.
    return {
        {"frmkitchen2", kitchen, {{"Text1", "two"}}, calculate, {enterNumber("Pre-Rinse Hose")}, kKitchenNoFigures,
         "the first quantity read; no total and no figure from it"},
        {"frmkitchen2", kitchen, {{"Text3(0)", "l"}}, calculate, {enterNumber("Bar Sinks")}, kKitchenNoFigures,
         "the caption \"Bar  Sinks\" as one line of single blanks"},
        {"frmkitchen2", kitchen, {{"Text12(2)", "x"}}, calculate, {enterNumber("user row 4 quantity")},
         kKitchenNoFigures, "a user row with no name typed is named by its place"},
        {"frmkitchen2", kitchen, {{"Text14(2)", "Wok range"}, {"Text12(2)", "x"}}, calculate,
         {enterNumber("Wok range")}, kKitchenNoFigures, "a user row is named as the engineer named it"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Text13(1)", "Bar sink"}, {"Text11(1)", "3"}, {"Text15(1)", "x"}},
         calculate, {enterNumber("Bar sink rate")}, kKitchenNoFigures, "the user row's name names its rate"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Text11(1)", "3"}, {"Text15(1)", "x"}}, calculate,
         {enterNumber("user row 1 rate")}, kKitchenNoFigures,
         "the name box holds the two blanks it opens with: the rate is named by the row's place"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Text2", "3"}, {"Combo3", ""}}, calculate, {},
         kKitchenWorkedExample, "a rate emptied with fixtures counted is 0: the lavatories add nothing, silently"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Text11(1)", "3"}}, calculate, {}, kKitchenWorkedExample,
         "the user row's rate is a single blank as the window opens: the row adds nothing"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo3", "ten"}}, calculate, {enterNumber("Lavatories rate")},
         kKitchenWorkedExample, "a rate that is text is named on a row with no fixtures too; the total goes on"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo2", "x"}, {"Text23", "y"}}, calculate,
         {enterNumber("OTHER STORAGE")}, kKitchenNoFigures, "the other storage is read before the rates"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo14", ""}}, calculate, {enterNumber("Storage Temperature")},
         {{"Text19", ""}, {"Text24", ""}, {"Text18(4)", "93825"}}, "only the storage needs it"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo20", "forty"}, {"Combo23", "x"}}, calculate,
         {enterNumber("Incoming Water Temperature")},
         {{"Text16", "90"}, {"Text18(4)", ""}, {"Text18(7)", ""}, {"Text19", ""}, {"Text27", "90"}},
         "the incoming temperature before the efficiency"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo11(0)", ""}}, calculate,
         {enterNumber("Kitchen Hot Water Temperature")}, {{"Text18(4)", ""}, {"Text18(7)", ""}, {"Text19", ""}},
         "no rise without the hot water temperature"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo21", "x"}}, calculate, {enterNumber("Storage Factor")},
         {{"Text19", ""}, {"Text24", ""}, {"Text18(7)", "21.9"}}, "only the storage needs it"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo22", "x"}}, calculate, {enterNumber("Demand Factor")},
         {{"Text16", "90"}, {"Text18(4)", ""}, {"Text18(5)", ""}, {"Text18(7)", ""}, {"Text19", ""}},
         "no figure without the demand factor"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Combo23", "0.8O"}}, calculate,
         {enterNumber("Water Heater Efficiency")}, {{"Text18(4)", ""}, {"Text18(5)", ""}, {"Text18(7)", "21.9"}},
         "the kilowatts do not use the efficiency"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Text18(0)", "x"}}, calculate, {enterNumber("Other Hot Water")},
         {{"Text18(4)", "93825"}, {"Text18(5)", ""}, {"Text18(8)", "21.9"}},
         "the other fired load; its caption reaches over the box, so it is named by that label"},
        {"frmkitchen2", kitchen, {{"Text1", "2"}, {"Text18(1)", "x"}}, calculate, {enterNumber("Other Hot Water")},
         {{"Text18(8)", ""}, {"Text18(5)", "93825"}}, "the other electric load"},
        {"frmkitchen2", kitchen,
         {{"Text1", "2"}, {"Text18(0)", ""}, {"Text18(1)", " "}, {"Text23", ""}, {"Text15(1)", "12"}}, calculate,
         {}, kKitchenWorkedExample, "blank other loads and storage add nothing; a rate without fixtures adds nothing"},
        {"frmkitchen2", kitchen, {}, calculate, {},
         {{"Text16", "0"}, {"Text18(4)", "0"}, {"Text18(5)", "0"}, {"Text18(7)", "0"}, {"Text18(8)", "0"},
          {"Text19", "0"}, {"Text24", "0"}, {"Text27", "0"}, {"Text28", "0"}},
         "every quantity blank: 0 everywhere and no message"},
        {"frmkitchen2", instantaneousKitchen,
         {{"Text1", "2"}, {"Combo14", "x"}, {"Combo21", "y"}, {"Text23", "z"}}, calculate, {},
         {{"Text16", "8"}, {"Text18(4)", "306360"}, {"Text18(7)", "84"}, {"Text19", ""}, {"Text24", ""},
          {"Text27", "6"}},
         "storage inputs hidden in instantaneous mode are not named; 2 x 4 gpm, 0.75, 98 percent as worked"},
        {"frmkitchen2", instantaneousKitchen, {{"Text1", "2"}, {"Combo22", "x"}}, calculate,
         {enterNumber("Demand Factor")}, {{"Text18(4)", ""}, {"Text18(7)", ""}},
         "the demand factor stays shown in instantaneous mode"},

        {"frmkitchen2", kitchen, {{"Text16", "x"}}, "Command3", {enterNumber("TOTAL")}, {},
         "the total is read first; the page has no figure of it",
         onPage(kitResultPage, {{"Text16", "x"}, {"Text32", ""}, {"Text39", ""}})},
        {"frmkitchen2", kitchen, {{"Text16", "100"}, {"Combo21", "0.7O"}}, "Command3", {enterNumber("Storage Factor")},
         {}, "floor(100 x 1.00) = 100 stands; no storage figure", onPage(kitResultPage, {{"Text32", "100"}, {"Text39", ""}})},
        {"frmkitchen2", instantaneousKitchen, {{"Text16", "100"}, {"Combo21", "x"}}, "Command3", {}, {},
         "instantaneous mode hides the page's storage: floor(100 x 0.75) = 75 and no message",
         onPage(kitResultPage, {{"Text32", "75"}})},
        {"frmkitchen2", kitchen, {{"Text16", "100"}, {"Combo22", ""}}, "Command3", {}, {},
         "a blank factor counts as no figure on the page, silently", onPage(kitResultPage, {{"Text32", ""}})},
        {"frmkitchen2", kitchen, {{"Text16", "100"}, {"Combo22", "x"}}, "Command4", {enterNumber("Demand Factor")},
         {}, "Print fills the page as Print Preview does, then prints it",
         [](QWidget*) { EXPECT_EQ(fake().printedImages.size(), 1u); }},

        // Add Totals copies the three totals as text; it reads no number.
        {"frmkitchen2", kitchen, {{"Text18(5)", "abc"}}, "Command1", {}, {},
         "the copy is of text, told where the building window calculates",
         [](QWidget*) {
             // Add Totals is expected to leave a building window open with the kitchen's Text18(5)
             // copied as typed into its Text21, the box the heater rows call "Kitchen Hot Water
             // Energy Demand".
             auto* heater = find<frmheater>();
             ASSERT_NE(heater, nullptr);
             EXPECT_EQ(text(heater, "Text21"), "abc");
         }},
    };
}

}  // namespace

// Joins the groups in a fixed order: building window, then Hunter's curve, then kitchen.
std::vector<Row> heatingLoadsRows()
{
    std::vector<Row> rows = heaterRows();
    // The braces make a std::initializer_list of function pointers; both builders have the same
    // signature, so the element type can be deduced.
    for (auto more : {huntersRows, kitchenRows}) {
        std::vector<Row> r = more();
        // Moving the rows avoids copying their vectors and lambdas; the moved-from vector is
        // dropped at the end of the loop body.
        rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    return rows;
}

}  // namespace zorva::test::unreadable
