#include "unreadable_boxes/unreadable_boxes.h"

#include "water_demand/Usage.h"
#include "water_demand/frmCooling.h"
#include "water_demand/frmHorsepower.h"
#include "water_demand/frmSoftner.h"

namespace zorva::test::unreadable {

std::vector<Row> waterDemand2Rows()
{
    const auto horsepower = openWindow<frmHorsepower>;
    const auto usage = openWindow<Usage>;
    const auto softener = openWindow<frmSoftner>;
    const auto cooling = openWindow<frmCooling>;
    return {
        // Brake horsepower: flow, head in feet, specific gravity and efficiency
        // are read in that order, then the psi box where the feet give no head.
        // No figure comes from a missing flow, head or gravity (the result box
        // is emptied); without an efficiency, the divisor, it keeps its text.
        {"frmHorsepower", horsepower, {{"Text6", "9.99"}, {"Text1", "sixty"}, {"Text3", "100"}}, "Command1",
         {enterNumber("Flow")}, {{"Text6", ""}}, "the flow is read first; no figure without it"},
        {"frmHorsepower", horsepower, {{"Text6", "9.99"}, {"Text1", "100"}, {"Text3", "1OO"}, {"Text5", "50"}},
         "Command1", {enterNumber("Dyn.Head")}, {{"Text6", ""}},
         "a head in feet that is text is no head, and the psi box is not used in its place"},
        {"frmHorsepower", horsepower, {{"Text6", "9.99"}, {"Text1", "100"}, {"Text3", " "}, {"Text5", " "}},
         "Command1", {enterNumber("Dyn.Head")}, {{"Text6", ""}}, "no head in either box: the head's own box is named"},
        {"frmHorsepower", horsepower, {{"Text6", "9.99"}, {"Text1", "100"}, {"Text3", "0"}, {"Text5", "abc"}},
         "Command1", {enterNumber("PSI")}, {{"Text6", ""}},
         "0 feet hands the head to the psi box, named by its unit label (the label on its left is \"Feet or\")"},
        {"frmHorsepower", horsepower, {{"Text6", "9.99"}, {"Text1", "100"}, {"Text3", "100"}, {"Text7", "one"}},
         "Command1", {enterNumber("Sp. Gravity")}, {{"Text6", ""}}, "the specific gravity is read after the head"},
        {"frmHorsepower", horsepower, {{"Text6", "9.99"}, {"Text1", "100"}, {"Text3", "100"}, {"Text8", ""}},
         "Command1", {enterNumber("Pump Eff.")}, {{"Text6", "9.99"}},
         "without an efficiency the division fails and the result box keeps its text"},
        {"frmHorsepower", horsepower, {{"Text1", "100"}, {"Text3", " "}, {"Text5", "50"}}, "Command1", {},
         {{"Text6", "4.48"}}, "a blank head in feet hands over to 50 psi silently: 100 x 115.5 / 3960 / .65 = 4.487"},
        {"frmHorsepower", horsepower, {{"Text1", "200"}, {"Text3", "100"}, {"Text5", " "}}, "Command1", {},
         {{"Text6", "7.77"}}, "a head in feet leaves the psi box unused: 200 x 100 / 3960 / .65 = 7.770"},

        // Daily water usage: the fifteen quantities in row order, each named by
        // its row's caption (on the right of the box); a row without a number
        // keeps its three boxes, the other rows are written.
        {"Usage", usage, {{"Text18", "old"}, {"Text1", "tw0"}, {"Text9", "2"}}, "Command4",
         {enterNumber("Apartments (2 Persons)")},
         {{"Text18", "old"}, {"Text42", "350"}, {"Text43", "250"}, {"Text44", "600"}},
         "row 1 keeps its figures; row 9 is 2 beds x 300 total, x 125 hot"},
        {"Usage", usage, {{"Text45", "old"}, {"Text10", "x"}, {"Text60", ""}}, "Command4",
         {enterNumber("Cafe. and Restuarants (Daily Meals)")}, {{"Text45", "old"}},
         "row 10 is read before row 15; the caption keeps its spelling"},
        {"Usage", usage, {{"Text63", "old"}, {"Text20", "old"}, {"Text60", " "}}, "Command4",
         {enterNumber("Nursing Home (Beds)")}, {{"Text63", "old"}, {"Text20", "0"}},
         "a blank quantity is no count of units: the last row is named; row 1, 0 units, is written"},

        // Water softener: the sum reads cold gallons, the source hardness, the
        // cold target, then gallons and target of the other demands. A target
        // box is named by its unit and its demand (the label on its left is
        // "Gallons per Day @"). The total keeps its text; the duplex line
        // follows the option all the same.
        {"frmSoftner", softener, {}, "Command4", {enterNumber("Source Water Hardness")},
         {{"Text10", " "}, {"Text14", " "}}, "the window as it opens has a blank source hardness"},
        {"frmSoftner", softener, {{"Text2", "12"}, {"Text1", "2OOO"}, {"Text10", "500"}}, "Command4",
         {enterNumber("CW Demand")}, {{"Text10", "500"}, {"Text14", "250"}},
         "the total keeps its text; each softener is half of what the total box shows"},
        {"frmSoftner", softener, {{"Text2", "12"}, {"Text5", "four"}}, "Command4",
         {"Please enter a number in the G.P.G. box of HW Demand!"}, {{"Text10", " "}}, "the hot water target"},
        {"frmSoftner", softener, {{"Text2", "12"}, {"Text6", ""}, {"Text9", "x"}}, "Command4",
         {enterNumber("Boiler Demand")}, {{"Text10", " "}},
         "a blank demand is no figure; the boiler row is read before the other row"},
        {"frmSoftner", softener, {{"Text2", "20"}, {"Text1", "1000"}}, "Command4", {},
         {{"Text10", "30000"}, {"Text14", "15000"}}, "every box a number: 1000 x 20 x 1.5, half each"},

        // Cooling tower: the load, then the percent; the peak flow needs both,
        // the daily demand the load alone.
        {"frmCooling", cooling, {{"Text3(0)", "old"}, {"Text4", "old"}, {"Text1", "abc"}}, "Command1",
         {enterNumber("Peak Cooling Load")}, {{"Text3(0)", "old"}, {"Text4", "old"}},
         "no load: both results keep their text"},
        {"frmCooling", cooling, {{"Text3(0)", "old"}, {"Text4", "old"}, {"Text1", ""}, {"Text2", "lots"}},
         "Command1", {enterNumber("Peak Cooling Load")}, {{"Text3(0)", "old"}, {"Text4", "old"}},
         "a blank load is named, and first: one message for the press"},
        {"frmCooling", cooling, {{"Text3(0)", "old"}, {"Text1", "100"}, {"Text2", "lots"}}, "Command1",
         {enterNumber("System Bleed/Windage")}, {{"Text3(0)", "old"}, {"Text4", "5054.4"}},
         "the daily demand goes on from the load: 3.75 x 1.04 x 1440 x 0.9"},
    };
}

}  // namespace zorva::test::unreadable
