/*
 * Builds the rows that test the hot water circulation windows (recirculating pump, complex return,
 * expansion tank, expansion loop, mixing valve) with boxes holding text that is no number, or
 * blanks. Most rows first type the figures an earlier press would have left in the result boxes,
 * then a worked example's inputs, then one or two boxes that do not read as numbers. The expected
 * texts then show which results Calculate cleared, which it worked out again and which it left
 * standing. The local operator+ joins these box lists in typing order, and hotWaterCirculationRows
 * gathers every window's rows into one list.
 */
#include "unreadable_boxes/unreadable_boxes.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "hot_water_circulation/Formmix.h"
#include "hot_water_circulation/frmExpand.h"
#include "hot_water_circulation/frmRecirc.h"
#include "hot_water_circulation/frmcircuit.h"
#include "hot_water_circulation/thermal.h"

namespace zorva::test::unreadable {

namespace {

// The boxes typed, then those typed over them.
std::vector<BoxText> operator+(std::vector<BoxText> a, const std::vector<BoxText>& b)
{
    // a is taken by value, so the caller's list is untouched; b's boxes come last, so
    // worked({{"txtC", "1OO"}}) types txtC as 100 and then as 1OO, and the later text is what
    // Calculate reads.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------- recirculating pump

// The second worked example of the recirculating pump: 200, 150, 100, 80, 60
// and 40 ft of 1/2 to 2 inch pipe, insulation 1, 70 and 140 F, drop 10; a
// 250 ft return of 3/4 inch, 50 percent fittings, C 140, valve 5 psi; 2 gpm
// selected. Sum 5556, Q = 6945 BTUH, flow 1.389 shown 1.38; head 14.05 ft
// (11.55 of it valve head), 0.91 ft/s, rate 1; at 2 gpm 16.46 ft, 1.32 ft/s,
// rate 1.96.
const std::vector<BoxText> kRecircWorked{
    {"txtA", "200"},   {"txtB", "150"},   {"txtC", "100"},   {"txtD", "80"},    {"txtE", "60"},
    {"txtF", "40"},    {"cboM(2)", "70"}, {"cboN(3)", "140"}, {"cboO(4)", "10"}, {"Combo5", "1"},
    {"Combo1", ".75"}, {"Text9", "250"},  {"Combo2", "50"},  {"Combo3", "140"}, {"Combo4", "5"},
    {"Text6", "2"},
};
// The worked figures as an earlier press left them: a figure the new press
// cannot work out must not stay on screen looking current.
const std::vector<BoxText> kRecircShown{
    {"lblS(3)", "6945"}, {"lblT(4)", "1.38"}, {"lblT(5)", "14.05"}, {"Text10", "0.91"},
    {"Text11", "1"},     {"Text7", "16.46"},  {"Text12", "1.32"},   {"Text13", "1.96"},
};

// Rows for the recirculating pump. Most start from worked(...), so an expected text equal to
// kRecircShown was either left or worked out again to the same value, and an empty one was cleared
// because the press could not work it out.
std::vector<Row> recircRows()
{
    const auto recirc = openWindow<frmRecirc>;
    const char* calculate = "cmdCalculate(4)";
    // Shown figures go first so the result boxes look current before the press; the overrides go
    // last so they win over the worked inputs.
    const auto worked = [](const std::vector<BoxText>& over) { return kRecircShown + kRecircWorked + over; };
    // Taken together, the rows show that the heat loss needs the supply lengths, insulation and
    // both temperatures, and the minimum flow also needs the drop. Head and rate need the return
    // length, bore, C and valve loss, and the selected-flow figures need no supply length.
    return {
        {"frmRecirc", recirc, worked({{"txtC", "1OO"}}), calculate, {enterNumber("1\" Supply Piping")},
         {{"lblS(3)", ""}, {"lblT(4)", ""}, {"lblT(5)", ""}, {"Text10", ""}, {"Text11", ""}, {"Text7", "16.46"},
          {"Text12", "1.32"}, {"Text13", "1.96"}},
         "the supply lengths are read first; no heat loss and nothing at the minimum flow, while the figures at "
         "the selected flow need no supply length and stand (the press goes on)"},
        {"frmRecirc", recirc, worked({{"txtI(1)", "1O"}, {"Text9", "abc"}}), calculate,
         {enterNumber("4\" Supply Piping")},
         {{"lblS(3)", ""}, {"lblT(5)", ""}, {"Text7", ""}, {"Text12", "1.32"}},
         "one message, for the supply length, which is read before the return length"},
        {"frmRecirc", recirc, worked({{"Combo5", "1.0"}}), calculate,
         {"Please choose the Insulation Thickness from its list!"},
         {{"lblS(3)", ""}, {"lblT(4)", ""}, {"lblT(5)", ""}, {"Text10", ""}, {"Text11", ""}, {"Text7", "16.46"},
          {"Text12", "1.32"}, {"Text13", "1.96"}},
         "\"1.0\" matches no column of the list \"0\", \"1/2\", \"3/4\", \"1\": no heat loss and nothing at the "
         "minimum flow, told once; the figures at the selected flow stand"},
        {"frmRecirc", recirc, worked({{"Combo5", " 1"}, {"Text9", "abc"}}), calculate,
         {"Please choose the Insulation Thickness from its list!"}, {{"lblS(3)", ""}, {"Text7", ""}},
         "a leading blank counts; the insulation is read before the return line: one message"},
        {"frmRecirc", recirc, worked({{"txtA", " "}}), calculate, {},
         {{"lblS(3)", "5220"}, {"lblT(4)", "1.04"}},
         "a blank supply length is no pipe of that size, silently: (5556 - 200 x 6.9) x 1.25 = 5220 BTUH, "
         "/ 5000 = 1.044 gpm"},
        {"frmRecirc", recirc, {{"lblT(5)", "0.35"}, {"txtC", "100"}}, calculate, {},
         {{"lblS(3)", "758.9"}, {"lblT(4)", "0.3"}, {"lblT(5)", "0"}, {"Text10", "0.41"}, {"Text11", ""},
          {"Text7", "0"}, {"Text12", "0"}, {"Text13", "0"}},
         "the return length starts blank, as a complex return leaves it: 100 ft of 1 inch gives 758.9 BTUH and "
         "0.3 gpm, 0.41 ft/s in the 1/2 inch return; the head is the valve's alone (0 psi as the window opens), "
         "silently, and there is no rate without a length; no flow selected shows 0"},
        {"frmRecirc", recirc, worked({{"Text9", "250 ft"}}), calculate, {enterNumber("Length of Return Line")},
         {{"lblS(3)", "6945"}, {"lblT(5)", ""}, {"Text10", "0.91"}, {"Text11", ""}, {"Text7", ""}, {"Text12", "1.32"},
          {"Text13", ""}},
         "a return length that is not a number: no head or rate; the velocities need no length"},
        {"frmRecirc", recirc, worked({{"Combo1", "3/4"}}), calculate, {enterNumber("Size of Return Line")},
         {{"lblS(3)", "6945"}, {"lblT(4)", "1.38"}, {"lblT(5)", ""}, {"Text10", ""}, {"Text11", ""}, {"Text7", ""},
          {"Text12", ""}, {"Text13", ""}},
         "no bore: no head, velocity or rate at either flow; the heat loss and flow stand"},
        {"frmRecirc", recirc, worked({{"Combo2", " "}}), calculate, {},
         {{"lblT(5)", "13.21"}, {"Text11", "0.66"}},
         "a blank fittings allowance is none, silently: pipe friction 2.5025 / 1.5 = 1.668 ft, head 1.668 + 11.55 "
         "= 13.21, rate 1.668 / 250 x 100 = 0.66"},
        {"frmRecirc", recirc, worked({{"Combo3", "l40"}}), calculate, {enterNumber("\"C\" Value of Piping")},
         {{"lblS(3)", "6945"}, {"lblT(4)", "1.38"}, {"lblT(5)", ""}, {"Text10", "0.91"}, {"Text11", ""},
          {"Text7", ""}, {"Text12", "1.32"}, {"Text13", ""}},
         "no C: no head or rate at either flow; the velocities stand"},
        {"frmRecirc", recirc, worked({{"cboM(2)", "seventy"}, {"Combo4", "five"}}), calculate,
         {enterNumber("Ambient Air Temperature")},
         {{"lblS(3)", ""}, {"lblT(4)", ""}, {"lblT(5)", ""}, {"Text10", ""}, {"Text11", ""}, {"Text7", ""},
          {"Text12", "1.32"}, {"Text13", ""}},
         "one message, for the ambient temperature, read before the valve loss; no heat loss, and no head "
         "without the valve loss"},
        {"frmRecirc", recirc, worked({{"cboN(3)", "1four0"}}), calculate, {enterNumber("Hot Water Temperature")},
         {{"lblS(3)", ""}, {"lblT(4)", ""}, {"Text7", "16.46"}},
         "no heat loss without the hot water temperature; the selected flow's figures stand"},
        {"frmRecirc", recirc, worked({{"cboO(4)", " "}}), calculate, {enterNumber("Allowable Temperature Drop")},
         {{"lblS(3)", "6945"}, {"lblT(4)", ""}, {"lblT(5)", ""}, {"Text10", ""}, {"Text11", ""},
          {"Text7", "16.46"}},
         "a blank drop: the heat loss stands, but no minimum flow and nothing from it"},
        {"frmRecirc", recirc, worked({{"Text6", "two"}}), calculate, {enterNumber("Selected Flow")},
         {{"lblT(5)", "14.05"}, {"Text11", "1"}, {"Text7", ""}, {"Text12", ""}, {"Text13", ""}},
         "a selected flow that is not a number: nothing at it; the minimum flow's figures stand"},
        {"frmRecirc", recirc, worked({{"Text6", " "}}), calculate, {},
         {{"Text7", "0"}, {"Text12", "0"}, {"Text13", "0"}},
         "a blank selected flow is no flow selected, silently: 0 at it"},
        {"frmRecirc", recirc, worked({{"Combo4", "5 psi"}}), calculate, {enterNumber("Mixing Valve Pressure Loss")},
         {{"lblS(3)", "6945"}, {"lblT(5)", ""}, {"Text10", "0.91"}, {"Text11", ""}, {"Text7", ""},
          {"Text12", "1.32"}, {"Text13", ""}},
         "the valve loss is read last; no head or rate without it"},
    };
}

// ---------------------------------------------------------------- complex return

// The worked sections: 100 ft, 2 gpm, 3/4 inch gives 1.96 ft and 1.9 per
// 100 ft; 50 ft, 1 gpm, 1/2 inch gives 1.61 and 3.2; with a 5 psi valve the
// total is 1.96 + 1.61 + 11.55 = 15.12.
const std::vector<BoxText> kCircuitWorked{
    {"Text1", "100"}, {"Text13", "2"}, {"Combo1", "0.75"}, {"Text2", "50"},
    {"Text14", "1"},  {"Combo2", "0.5"}, {"Combo17", "5"},
};
// Figures an earlier press left in the third section and the total.
const std::vector<BoxText> kCircuitShown{{"Text31", "1.96"}, {"Text45", "1.9"}, {"Text58", "15.12"}};

std::vector<Row> circuitRows()
{
    const auto circuit = openWindow<frmcircuit>;
    // On this window Calculate is Command2.
    const char* calculate = "Command2";
    const auto worked = [](const std::vector<BoxText>& over) { return kCircuitShown + kCircuitWorked + over; };
    // The results of sections 1 and 2 of kCircuitWorked (1.96 ft and 1.9 per 100 ft; 1.61 ft),
    // expected to stand when only section 3, the valve or nothing in the sections goes wrong.
    const std::vector<BoxText> workedStand{{"Text29", "1.96"}, {"Text43", "1.9"}, {"Text30", "1.61"}};
    // Sections are read as length, flow and size columns with every length first. A wholly blank
    // section is skipped, but a blank flow beside a length and a size is asked for. The
    // fresh-window row types only the stale 15.12 and expects 0, the head of a 0 psi valve alone.
    return {
        {"frmcircuit", circuit, worked({{"Text3(1)", "100"}, {"Text15", "two"}, {"Combo3", "0.75"}}), calculate,
         {enterNumber("Total flow in section 3")},
         workedStand + std::vector<BoxText>{{"Text31", ""}, {"Text45", ""}, {"Text58", ""}},
         "a section's boxes are named by column heading and section number; the section has no friction, so "
         "the total has no figure, while the other sections stand"},
        {"frmcircuit", circuit, worked({{"Text15", "two"}, {"Text26", "x"}}), calculate,
         {enterNumber("Length of section 14")}, {{"Text42", ""}, {"Text58", ""}},
         "all lengths are read before the flows: one message, for the length of section 14"},
        {"frmcircuit", circuit, worked({{"Text3(1)", "100"}, {"Text15", " "}, {"Combo3", "0.75"}}), calculate,
         {enterNumber("Total flow in section 3")}, {{"Text31", ""}, {"Text58", ""}},
         "a blank flow beside a length and size is needed, not nothing"},
        {"frmcircuit", circuit, worked({{"Text3(1)", "100"}, {"Text15", "2"}, {"Combo3", "1/2"}}), calculate,
         {enterNumber("Pipe Size of section 3")}, {{"Text31", ""}, {"Text58", ""}},
         "a size that is not a number has no bore"},
        {"frmcircuit", circuit, worked({{"Text3(1)", " "}, {"Text15", " "}, {"Combo3", " "}}), calculate, {},
         workedStand + std::vector<BoxText>{{"Text31", ""}, {"Text58", "15.12"}},
         "a wholly blank section is unused and adds nothing, silently"},
        {"frmcircuit", circuit, {{"Text58", "15.12"}}, calculate, {}, {{"Text29", ""}, {"Text58", "0"}},
         "a new window: every section unused (all 0), the total is the 0 psi valve alone, silently"},
        {"frmcircuit", circuit, worked({{"Combo17", "five"}}), calculate, {enterNumber("Mixing Valve Pressure Loss")},
         workedStand + std::vector<BoxText>{{"Text58", ""}},
         "no valve loss, no total; the sections do not need it"},
        {"frmcircuit", circuit, worked({{"Combo15", "50%"}, {"Combo16", "l40"}}), calculate,
         {enterNumber("Allowance for Fittings")},
         {{"Text29", ""}, {"Text30", ""}, {"Text43", ""}, {"Text58", ""}},
         "one message, for the fittings allowance, read before the C-factor; no section has a friction"},
        {"frmcircuit", circuit, worked({{"Combo16", " "}}), calculate, {enterNumber("Pipe C-Factor")},
         {{"Text29", ""}, {"Text30", ""}, {"Text58", ""}}, "no C-factor, no friction and no total"},
    };
}

// ---------------------------------------------------------------- expansion tank

// The results of the first worked size (55, 55, 125, 40, 120, 100 + 0
// gallons: 1.9 and 1) as an earlier press left them; Calculate ends at a box
// without a number and keeps both.
const std::vector<BoxText> kTankShown{{"Text1", "1.9"}, {"Text2", "1"}, {"Text3(0)", "100"}};
// Only the two results are checked; Text3(0) in kTankShown is the storage volume input, which some
// rows type over.
const std::vector<BoxText> kTankKept{{"Text1", "1.9"}, {"Text2", "1"}};

// Rows for the expansion tank; each types one or two bad boxes over kTankShown and expects
// kTankKept, since Calculate stops at the first box it cannot use and leaves the results alone.
// The messages follow the reading order: the three pressures, their comparison, cold then hot
// temperature, storage then piping volume.
std::vector<Row> tankRows()
{
    const auto tank = openWindow<thermal>;
    // This window's button has no index in its name.
    const char* calculate = "cmdCalculate";
    const auto shown = [](const std::vector<BoxText>& over) { return kTankShown + over; };
    // In the comparison row, Combo1(0) at 125 equals the worked example's maximum pressure of 125,
    // so the "equal to or greater" message ends the press before the bad volume "lots" is read.
    return {
        {"thermal", tank, shown({{"Combo1(0)", "fifty"}, {"Combo1(2)", "abc"}}), calculate,
         {enterNumber("Tank Pre-charged Pressure")}, kTankKept,
         "the precharge is read first and ends the calculation; one message"},
        {"thermal", tank, shown({{"Combo1(0)", "130"}, {"Combo1(1)", " "}}), calculate,
         {enterNumber("System Static Pressure")}, kTankKept,
         "the three pressures are read before they are compared: the blank static pressure ends it before the "
         "precharge message"},
        {"thermal", tank, shown({{"Combo1(2)", "l25"}}), calculate, {enterNumber("Maximum System Pressure")},
         kTankKept, "maximum pressure not a number"},
        {"thermal", tank, shown({{"Combo1(0)", "125"}, {"Text3(0)", "lots"}}), calculate,
         {"Tank precharge pressure or system static pressure may not be equal to or greater than system maximum "
          "pressure"},
         kTankKept, "the pressure message ends it before the volumes are read, and stands alone"},
        {"thermal", tank, shown({{"Combo4", "forty"}}), calculate, {enterNumber("Cold Water Inlet Temperature")},
         kTankKept, "cold temperature not a number"},
        {"thermal", tank, shown({{"Combo4", "45"}, {"Combo5(0)", "hot"}}), calculate,
         {"Please use values found in COLD WATER INLET and HOT WATER STORAGE drop down boxes only!"}, kTankKept,
         "the cold temperature is tested before the hot one is read: the table's message alone"},
        {"thermal", tank, shown({{"Combo5(0)", ""}}), calculate, {enterNumber("Hot Water Storage Temperature")},
         kTankKept, "hot temperature blank"},
        {"thermal", tank, shown({{"Text3(0)", "1OO"}, {"Text4", "x"}}), calculate,
         {enterNumber("Volume of Storage Tanks")}, kTankKept,
         "the storage volume is read before the piping volume (its label's trailing blank is not part of the "
         "name)"},
        {"thermal", tank, shown({{"Text4", " "}}), calculate, {enterNumber("Volume of Piping System")}, kTankKept,
         "a blank piping volume is needed (Clear writes 0 there)"},
    };
}

// ---------------------------------------------------------------- expansion loop

// The worked loop (copper, 100 ft, 80 F, 1 inch: 0.94 in, 7.1, 2.8 and 1.4 ft)
// as an earlier press left it.
const std::vector<BoxText> kLoopShown{{"Text8", "0.94"}, {"Text9", "7.1"}, {"Text7", "2.8"}, {"Text6", "1.4"}};
// The loop figures without the expansion in Text8, which is checked apart because the bad-size row
// expects the expansion written while the loop stays empty.
const std::vector<BoxText> kNoLoop{{"Text9", ""}, {"Text7", ""}, {"Text6", ""}};

std::vector<Row> loopRows()
{
    const auto loop = openWindow<frmExpand>;
    const char* calculate = "cmdCalculate";
    // Material is matched against the list exactly, so "copper" is refused where the list holds
    // "Copper".
    return {
        {"frmExpand", loop, kLoopShown, calculate, {enterNumber("Length of Pipe Section")},
         std::vector<BoxText>{{"Text8", ""}} + kNoLoop,
         "the length starts blank: no expansion and no loop, and no figure stays"},
        {"frmExpand", loop, kLoopShown + std::vector<BoxText>{{"Text1", "sixty"}, {"Combo3", "x"}}, calculate,
         {enterNumber("Length of Pipe Section")}, std::vector<BoxText>{{"Text8", ""}} + kNoLoop,
         "one message, for the length, read before the rise"},
        {"frmExpand", loop, kLoopShown + std::vector<BoxText>{{"Text1", "100"}, {"Combo3", "hot"}}, calculate,
         {enterNumber("Maximum Temp. Rise")}, std::vector<BoxText>{{"Text8", ""}} + kNoLoop,
         "rise not a number"},
        {"frmExpand", loop, kLoopShown + std::vector<BoxText>{{"Text1", "100"}, {"Combo2", "one"}}, calculate,
         {enterNumber("Predominate Pipe Size")}, std::vector<BoxText>{{"Text8", "0.94"}} + kNoLoop,
         "the expansion needs no size and is written; the loop is not"},
        {"frmExpand", loop, kLoopShown + std::vector<BoxText>{{"Text1", "100"}, {"Combo1", "copper"}}, calculate,
         {"Please choose the Material of Pipe from its list!"}, std::vector<BoxText>{{"Text8", ""}} + kNoLoop,
         "\"copper\" is not the list's \"Copper\": no expansion and no loop, and the engineer is asked to choose"},
        {"frmExpand", loop,
         kLoopShown + std::vector<BoxText>{{"Text1", "100"}, {"Combo1", "PVC 1"}, {"Combo2", "one"}}, calculate,
         {"Please choose the Material of Pipe from its list!"}, std::vector<BoxText>{{"Text8", ""}} + kNoLoop,
         "the material is read before the size: one message"},
        {"frmExpand", loop, {{"Text1", "200"}, {"Combo2", "one"}}, calculate,
         {"Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum length of section to "
          "159 feet.",
          enterNumber("Predominate Pipe Size")},
         std::vector<BoxText>{{"Text8", "1.881"}} + kNoLoop,
         "200 ft of copper grows 1.881 in: the warning comes first, as the size is read only for the loop after "
         "it"},
    };
}

// ---------------------------------------------------------------- mixing valve

bool barsShown(QWidget* w)
{
    // The cast relies on the row having opened a Formmix; the result is true only when all three
    // progress bars are visible.
    auto* mix = static_cast<Formmix*>(w);
    return !mix->ProgressBarX1->isHidden() && !mix->ProgressBarX2->isHidden() && !mix->ProgressBarX3->isHidden();
}

// Rows for the mixing valve. In the worked split, (105 - 40) / (140 - 40) = 0.65 of 10 gpm gives
// 6.5 gpm in Text9 and 3.5 in Text7. The press copies each input into its display box (Text6,
// Text8, Text10 for the temperatures, Text11 for the flow) even when it cannot be read, while the
// split is cleared.
std::vector<Row> mixRows()
{
    const auto mix = openWindow<Formmix>;
    const char* calculate = "cmdCalculate(4)";
    // The worked split 3.5 and 6.5 gpm (10 gpm at 40, 140 and 105 F) as an
    // earlier press left it.
    const std::vector<BoxText> shown{{"Text7", "3.5"}, {"Text9", "6.5"}};
    // Used on the first two rows: the bars must be visible even when the press ends with a
    // message.
    const auto barsFollow = [](QWidget* w) { EXPECT_TRUE(barsShown(w)) << "the bars are shown in any case"; };
    return {
        {"Formmix", mix, shown, calculate, {enterNumber("Mixed Water Flow Demand")},
         {{"Text7", ""}, {"Text9", ""}, {"Text6", "40"}, {"Text8", "140"}, {"Text10", "105"}, {"Text11", ""}},
         "the flow starts empty: no split, while the copies follow (the press goes on)", barsFollow},
        {"Formmix", mix, shown + std::vector<BoxText>{{"Combo1(0)", "cold"}, {"Text1", "10"}}, calculate,
         {enterNumber("Cold Water Inlet Temperature")},
         {{"Text7", ""}, {"Text9", ""}, {"Text6", "cold"}, {"Text11", "10"}},
         "the cold temperature is read first", barsFollow},
        {"Formmix", mix, shown + std::vector<BoxText>{{"Combo1(1)", "1four0"}, {"Text1", "10"}}, calculate,
         {enterNumber("Hot Water Inlet Temperature")}, {{"Text7", ""}, {"Text9", ""}, {"Text8", "1four0"}},
         "hot temperature not a number"},
        {"Formmix", mix, shown + std::vector<BoxText>{{"Combo1(2)", " "}, {"Text1", "ten"}}, calculate,
         {enterNumber("Mixed Water Outlet Temperature")}, {{"Text7", ""}, {"Text9", ""}, {"Text11", "ten"}},
         "one message, for the mixed temperature, read before the flow"},
    };
}

}  // namespace

std::vector<Row> hotWaterCirculationRows()
{
    std::vector<Row> rows;
    // Builders are called in window order (pump, complex return, tank, loop, mixing valve); they
    // share one signature, so the braces deduce an initializer_list of function pointers.
    for (auto window : {recircRows, circuitRows, tankRows, loopRows, mixRows}) {
        std::vector<Row> r = window();
        // The rows are moved rather than copied; the emptied vector goes out of scope at the end
        // of the loop body.
        rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    return rows;
}

}  // namespace zorva::test::unreadable
