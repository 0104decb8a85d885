/*
 * Builds the table of rows that the shared parameterized check runs against the velocity, water
 * pipe sizer and piping volume windows. Each row names a window opener, the texts typed into named
 * boxes, the button pressed, the exact messages expected and the box texts afterward, with an
 * optional extra check run on the window last. Expected states shared by several rows are built
 * once as local vectors and copied into each row. The sizer rows that add or refuse a section also
 * inspect the first row of the tabulation window.
 */
#include "unreadable_boxes/unreadable_boxes.h"

#include <gtest/gtest.h>

#include "common/tabulation_form.h"
#include "water_sizing/Volume.h"
#include "water_sizing/frmPSizer.h"
#include "water_sizing/frmVelocity.h"

namespace zorva::test::unreadable {

namespace {
// The water pipe sizer's tabulation holds no section row.
void noSizerRow(QWidget*)
{
    // Row 1 is the row checked; every column from 1 to the last must trim to empty, so a cell
    // holding only blanks still passes. Column 0 is not compared, so whatever it holds is left
    // unchecked.
    const TabulationForm* grid = push<frmWtrGrid>();
    for (int column = 1; column < grid->columns(); ++column)
        EXPECT_EQ(grid->cell(1, column).trimmed(), QString()) << "column " << column;
}
}  // namespace

// Rows come back by value and are appended after the other folders' rows, so their order here
// fixes the index in each generated test name.
std::vector<Row> waterSizingRows()
{
    // Each opener is the function template instance itself, not a call: Row::open stores it and
    // the window opens only when the parameterized test invokes it, once per row.
    const auto velocity = openWindow<frmVelocity>;
    const auto sizer = openWindow<frmPSizer>;
    const auto volume = openWindow<Volume>;
    // The three velocity result boxes as they stand when the handler stops before writing: each
    // keeps a single blank.
    const std::vector<BoxText> noVelocityResults{{"Text8", " "}, {"Text9", " "}, {"Text10", " "}};
    // The sizer's boxes when a press adds no section: Text1 stays at 1, Text2 and Text3(0) stay at
    // 0, and Text6 and Text4 keep a single blank.
    const std::vector<BoxText> noSection{{"Text1", "1"}, {"Text2", "0"}, {"Text3(0)", "0"}, {"Text6", " "},
                                         {"Text4", " "}};
    // Shared caption for the sizer's units box, passed to enterNumber so every units message names
    // the same box.
    const QString sfu = QStringLiteral("Additional Supply Fixture Units");
    return {
        // Velocity and friction loss: the flow, then the C factor; the handler ends before writing.
        {"frmVelocity", velocity, {{"Text1", "sixty"}}, "Command1", {enterNumber("Flow")}, noVelocityResults,
         "the flow is read first; the handler ends before writing"},
        {"frmVelocity", velocity, {{"Text1", "60"}, {"Combo2", "l40"}}, "Command1", {enterNumber("'C' Factor")},
         noVelocityResults, "the C factor is read after the flow"},
        {"frmVelocity", velocity, {{"Text1", "sixty"}, {"Combo2", "l40"}}, "Command2", {enterNumber("Flow")},
         {{"Combo1", "5/8"}, {"Text8", " "}}, "Up Size steps the size (1/2 to 5/8) before the calculation ends"},
        {"frmVelocity", velocity, {{"Text1", "60"}, {"Combo2", ""}}, "Command3", {enterNumber("'C' Factor")},
         {{"Combo1", "3/8"}, {"Text8", " "}}, "Dn Size with an empty C factor: a required box"},
        {"frmVelocity", velocity, {{"Text1", " "}}, "Command3", {"You must enter a value for flow!"},
         {{"Combo1", "1/2"}}, "the window's own message for one blank stands and is not doubled"},

        // Water pipe sizer: a mistyped new load changes nothing; a section label that is no number
        // ("A1") is carried as typed, silently, and the section is sized and tabulated; blank new units
        // are a section that adds nothing.
        {"frmPSizer", sizer, {{"Text5", "1O"}}, "Command1", {enterNumber(sfu)}, noSection,
         "a new load that is no number: no section, row, counter step or total", noSizerRow},
        {"frmPSizer", sizer, {{"Text1", "A1"}, {"Text5", "10"}}, "Command1", {},
         {{"Text1", "A1"}, {"Text6", "10"}, {"Text4", "2"}, {"Text2", "10"}, {"Text3(0)", "1"}},
         "a section label is written back as typed and the press goes on: 10 SFU at 4 psi flush valves is 2 in",
         [](QWidget*) {
             // Columns 0 to 3 of the first tabulation row match the boxes left by the press: 1 as
             // in Text3(0), the two 10s as in Text6 and Text2, and 2 as in Text4.
             const TabulationForm* grid = push<frmWtrGrid>();
             // Comparing the four cells as one list reports the whole row when any one cell
             // differs.
             const QStringList row{grid->cell(1, 0), grid->cell(1, 1), grid->cell(1, 2), grid->cell(1, 3)};
             EXPECT_EQ(row, (QStringList{"1", "10", "10", "2"})) << "the section's row, numbered by the counter";
         }},
        {"frmPSizer", sizer, {{"Text1", "A1"}, {"Text5", "x"}}, "Command1", {enterNumber(sfu)},
         {{"Text1", "A1"}, {"Text2", "0"}, {"Text3(0)", "0"}},
         "beside a section label, mistyped units are named and change nothing", noSizerRow},
        {"frmPSizer", sizer, {{"Text5", ""}}, "Command1", {}, {{"Text1", "2"}, {"Text6", "0"}, {"Text4", "1.5"}},
         "blank new units add nothing: the unchanged total of 0 is sized again, silently"},
        {"frmPSizer", sizer, {{"Combo1", "four"}, {"Text5", "x"}}, "Command1",
         {"Please use 2,3,4,or 5 psi only in Maximum Friction Loss box!"}, noSection,
         "the friction check has its own message and comes before every other read"},
        {"frmPSizer", sizer, {{"Text5", "abc"}}, "Command30", {enterNumber(sfu)}, {{"Text5", "abc"}},
         "a fixture press on units that are no number keeps the box"},
        {"frmPSizer", sizer, {{"Text5", ""}}, "Command30", {}, {{"Text5", "1"}},
         "an empty box counts as 0: PRIV LAV adds 1"},

        // Piping volume: ten lengths in table order; purge time V then Q; branch length T, Q, d.
        {"Volume", volume, {{"txtA", "x"}, {"txtB", "x"}}, "Command1(1)", {enterNumber("1/2\"")}, {{"Label2", ""}},
         "the 1/2 in length is read first; the result label keeps its text"},
        {"Volume", volume, {{"Text1", ""}}, "Command1(1)", {enterNumber("6\"")}, {{"Label2", ""}},
         "the 6 in length, read last, left empty"},
        {"Volume", volume, {{"Text4", "2.51"}, {"Text5", "two"}}, "Command4", {enterNumber("Fixture H.W. flow")},
         {{"Text6", " "}, {"Text11", " "}}, "purge time: neither result without a flow"},
        {"Volume", volume, {{"Text4", "2.51"}, {"Text5", "0"}}, "Command4", {}, {{"Text6", " "}, {"Text11", " "}},
         "a flow of 0 is a division by zero, not a box without a number"},
        {"Volume", volume, {{"Text7", "10"}, {"Text8", "2gpm"}, {"Combo1", ".785"}}, "Command6",
         {enterNumber("Fixture H.W. Flow")}, {{"Text9", " "}}, "branch length: T, then Q"},
        {"Volume", volume, {{"Text7", "ten"}, {"Text8", "x"}, {"Combo1", ".785"}}, "Command6",
         {enterNumber("Max. Allowable Purge Time")}, {{"Text9", " "}}, "the purge time is read first"},
    };
}

}  // namespace zorva::test::unreadable
