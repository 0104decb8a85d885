/*
 * Builds the unreadable-box rows for the storm windows: the roof conductor sizer, the storm sewer
 * sizer and the scupper calculator, which stormRows joins into one list. Roof and sewer rows press
 * the section button and expect, for each unreadable input, a single enter-a-number message, with
 * the results, hidden counter and running total left at the texts the window opens with.
 * noRowAdded also checks the tabulation grid for these rows. Scupper rows check which of the count
 * and its two shares are emptied, kept or written.
 */
#include "unreadable_boxes/unreadable_boxes.h"

#include <gtest/gtest.h>

#include "common/tabulation_form.h"
#include "storm/FrmScupper.h"
#include "storm/SiteSTorm.h"
#include "storm/frmStorm2.h"

namespace zorva::test::unreadable {

namespace {

// A section press that adds no section leaves the tabulation as it was: no
// grid made, or no row 1 in it.
template <typename Grid>
std::function<void(QWidget*)> noRowAdded()
{
    // The grid is looked up only when the check runs, after the press. If there is no grid the
    // check passes, since no added section created one; if a grid exists, row 1 column 0 must
    // still equal an empty QString.
    return [](QWidget*) {
        if (const auto* grid = find<Grid>()) {
            EXPECT_EQ(grid->cell(1, 0), QString()) << "a row was added";
        }
    };
}

std::vector<Row> roofConductorRows()
{
    const auto roof = openWindow<frmStorm2>;
    // Nothing changes: the section number, the results, the hidden counter and
    // running area keep their design texts.
    const std::vector<BoxText> noSection{{"Text7", " "},  {"Text8", " "},  {"Text9", " "}, {"Text10", " "},
                                         {"Text11", " "}, {"Text1", ""},   {"Text14", "0"}, {"Text15", "0"}};
    auto keepsArea = [&](const char* area) {
        std::vector<BoxText> after = noSection;
        after.push_back({"Text6", area});
        return after;
    };
    // The last row shows that a blank area is not refused: it sizes a section of zero flow, writes
    // its results and moves the counter Text14 from 0 to 1.
    return {
        {"frmStorm2", roof, {{"Text4", "four"}, {"Text6", "10000"}}, "Command4", {enterNumber("Rainfall Intensity")},
         keepsArea("10000"), "the rainfall is read first; a section sizer adds no section from a design value",
         noRowAdded<frmStmGrid>()},
        {"frmStorm2", roof, {{"Text4", " "}, {"Text6", "10000"}}, "Command4", {enterNumber("Rainfall Intensity")},
         keepsArea("10000"), "a blank rainfall is required, not nothing: the design box as the window opens",
         noRowAdded<frmStmGrid>()},
        {"frmStorm2", roof, {{"Text4", "4"}, {"Text6", "1O000"}, {"Combo1", "abc"}}, "Command4",
         {enterNumber("Addition Roof Area")}, keepsArea("1O000"),
         "a mistyped area is read before the slope and changes nothing", noRowAdded<frmStmGrid>()},
        {"frmStorm2", roof, {{"Text4", "4"}, {"Text6", "10000"}, {"Combo1", "abc"}}, "Command4",
         {enterNumber("Slope")}, keepsArea("10000"), "the slope combo, named by the label on its left",
         noRowAdded<frmStmGrid>()},
        {"frmStorm2", roof, {{"Text4", "4"}, {"Text6", "10000"}, {"Text12", " "}}, "Command4",
         {enterNumber("Roughness Coefficent")}, keepsArea("10000"),
         "the roughness, read last, a blank; the label's typo as the engineer sees it",
         noRowAdded<frmStmGrid>()},
        {"frmStorm2", roof, {{"Text4", "4"}, {"Text6", "10000"}, {"Text15", "abc"}, {"Text12", "x"}}, "Command4",
         {kRunningTotalUnknownMessage},
         {{"Text7", " "}, {"Text8", " "}, {"Text10", " "}, {"Text14", "0"}, {"Text15", "abc"}, {"Text6", "10000"}},
         "the hidden running area (a damaged file) is read before the roughness; its own message stands alone",
         noRowAdded<frmStmGrid>()},
        {"frmStorm2", roof, {{"Text4", "4"}, {"Text6", " "}}, "Command4", {},
         {{"Text7", "1"}, {"Text8", "0"}, {"Text9", "0"}, {"Text10", "2"}, {"Text1", "0"}, {"Text14", "1"}},
         "a blank area adds nothing and stays silent: a section of no flow, 2 in. at 0 %"},
    };
}

// Unlike the roof rows, a blank coefficient is refused here even when the area adds nothing, and
// an emptied running sum in Text6 gives the running-total message.
std::vector<Row> stormSewerRows()
{
    // The design texts differ from the roof window's, including " 0" with a leading space in
    // Text16, so they are compared exactly as the window opens with them.
    const auto sewer = openWindow<SiteSTorm>;
    // Nothing changes: the results, the hidden running sum, flow and counter
    // keep their design texts.
    const std::vector<BoxText> noSection{{"Text5", " "}, {"Text10", " "}, {"Text13", " "}, {"Text11", " "},
                                         {"Text7", ""},  {"Text6", "0"},  {"Text16", " 0"}, {"Text17", "0"}};
    auto keepsArea = [&](const char* area) {
        std::vector<BoxText> after = noSection;
        after.push_back({"Text2", area});
        return after;
    };
    return {
        {"SiteSTorm", sewer, {{"Text1", "four"}, {"Text2", "10000"}}, "Command5", {enterNumber("Rainfall Intensity")},
         keepsArea("10000"), "the rainfall is read first; a section sizer adds no section from a design value",
         noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text2", "10000"}}, "Command5", {enterNumber("Rainfall Intensity")}, keepsArea("10000"),
         "the rainfall box as the window opens, a blank: required, not nothing", noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", "1O000"}, {"Text4", "grass"}}, "Command5",
         {enterNumber("Area Drained")}, keepsArea("1O000"), "a mistyped area is read before the coefficient",
         noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", "10000"}, {"Text4", "grass"}, {"Text14", "steep"}}, "Command5",
         {enterNumber("Runoff Coeffecient")}, keepsArea("10000"),
         "the coefficient before the slope; the label's spelling as the engineer sees it",
         noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", " "}, {"Text4", " "}}, "Command5",
         {enterNumber("Runoff Coeffecient")}, keepsArea(" "),
         "a blank coefficient is a missing design value even for a section that adds no area",
         noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", "10000"}, {"Text14", "steep"}}, "Command5",
         {enterNumber("Slope of Pipe")}, keepsArea("10000"), "the slope", noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", "10000"}, {"Text15", " "}}, "Command5",
         {enterNumber("\"n\" Factor of Pipe")}, keepsArea("10000"),
         "the roughness, read last, named by its label with the quotes", noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", "10000"}, {"Text6", ""}, {"Text4", "grass"}}, "Command5",
         {kRunningTotalUnknownMessage}, {{"Text5", " "}, {"Text17", "0"}, {"Text6", ""}, {"Text2", "10000"}},
         "the running sum (unknown after an Open) is read before the coefficient; its own message stands alone",
         noRowAdded<frmSITGrid>()},
        {"SiteSTorm", sewer, {{"Text1", "4"}, {"Text2", " "}}, "Command5", {},
         {{"Text5", "1"}, {"Text10", "0"}, {"Text13", "0"}, {"Text11", "2"}, {"Text7", "0"}, {"Text6", "0"},
          {"Text17", "1"}},
         "a blank area adds nothing and stays silent: a section of no flow, 2 in. at 0 %"},
    };
}

// Scupper rows press cmdCalculate and follow three boxes: the scupper count Text6, the share for
// that count Text8 and the share for the desired number Text9.
std::vector<Row> scupperRows()
{
    // The 6 in/h figure is the 4 in/h area scaled by 4 / 6: 1549 × 4 / 6 = 1032.67. Then 5000 /
    // 1032.67 is about 4.84, which gives 5 scuppers, and 5000 / 5 = 1000.
    const auto scupper = openWindow<FrmScupper>;
    // 2 in. high by 8 in. wide: 1549 sq ft each at 4 in/h; at 6 in/h 1032.67,
    // so 5000 sq ft need 5 scuppers at 1000 each, and 4 desired serve 1250 each.
    const std::vector<BoxText> sizes{{"Combo1", "2"}, {"Combo2", "8"}};
    // Takes its extra boxes by value and places them after the two size combos in the returned
    // list.
    auto typed = [&](std::vector<BoxText> more) {
        std::vector<BoxText> t = sizes;
        t.insert(t.end(), more.begin(), more.end());
        return t;
    };
    // The last row sets Combo1 to a height outside the list, so it builds its boxes without typed
    // and expects FrmScupper::kSizeListMessage alone.
    return {
        {"FrmScupper", scupper,
         typed({{"Text6", "9"}, {"Text8", "99"}, {"Text1", "six"}, {"Text2", "5000"}, {"Text7", "4"}}), "cmdCalculate",
         {enterNumber("Rainfall Intensity")}, {{"Text6", ""}, {"Text8", "99"}, {"Text9", "1250"}},
         "no count without the rainfall: the count empties, its share keeps its text, the desired share stands"},
        {"FrmScupper", scupper, typed({{"Text1", "6"}, {"Text2", "5OOO"}, {"Text7", "4"}, {"Text9", "99"}}),
         "cmdCalculate", {enterNumber("Roof Area Served")}, {{"Text6", ""}, {"Text8", ""}, {"Text9", "99"}},
         "no count and no share without the roof area"},
        {"FrmScupper", scupper, typed({{"Text1", "6"}, {"Text2", "5000"}, {"Text7", "four"}, {"Text9", "99"}}),
         "cmdCalculate", {enterNumber("Number of Scuppers Desired")}, {{"Text6", "5"}, {"Text8", "1000"}, {"Text9", "99"}},
         "the number desired, read last: the count stands, its own share keeps its text"},
        {"FrmScupper", scupper, typed({{"Text1", "6"}, {"Text2", "5000"}, {"Text7", " "}, {"Text9", "99"}}),
         "cmdCalculate", {}, {{"Text6", "5"}, {"Text8", "1000"}, {"Text9", "99"}},
         "no number desired is the engineer's choice: silent, its share kept"},
        {"FrmScupper", scupper,
         {{"Combo1", "5"}, {"Combo2", "8"}, {"Text1", "six"}, {"Text2", "5000"}, {"Text6", "9"}}, "cmdCalculate",
         {FrmScupper::kSizeListMessage}, {{"Text6", "9"}, {"Text8", ""}, {"Text9", ""}},
         "a height not in the list ends the press before the rainfall is read: its own message alone"},
    };
}

}  // namespace

// Joins the three windows' rows in the order roof, sewer, scupper, moving each row out of its
// temporary vector instead of copying it.
std::vector<Row> stormRows()
{
    std::vector<Row> rows;
    for (auto window : {roofConductorRows, stormSewerRows, scupperRows}) {
        std::vector<Row> r = window();
        rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    return rows;
}

}  // namespace zorva::test::unreadable
