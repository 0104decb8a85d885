/*
 * Builds the rows that check how the gas piping windows answer a box holding no number: the fuel
 * gas sizer, the medical gas sizer with its flow calculator panel, and the separate medical flow
 * calculator. Each builder types a worked example and changes one or two boxes through with, so
 * figures stay the example's where the changed box is not read. Some openers click an option or
 * button first, giving a mode with other captions or boxes. After-press checks confirm that a
 * refused section added no tabulation row or sent nothing to the sizer, and gasPipingRows joins
 * the three lists in order.
 */
#include <gtest/gtest.h>

#include "unreadable_boxes/unreadable_boxes.h"

#include "common/tabulation_form.h"
#include "gas_piping/frmGas.h"
#include "gas_piping/frmMEDADD.h"
#include "gas_piping/frmMed.h"
#include "support/window_test.h"

namespace zorva::test::unreadable {

namespace {

// The section sizers refuse a section from a box that holds no number: no
// section number step, no running total change, no row (the tabulation window
// is not even created by a fresh sizer).
void noFuelSection(QWidget*) { EXPECT_EQ(find<frmGasGrid>(), nullptr) << "no row"; }
// Where the fuel check needs the tabulation window absent, this one accepts it present and checks
// only that the cell at row 1, column 0 is blank; with no tabulation window there is nothing to
// check.
void noMedSection(QWidget*)
{
    // Clear/Reset creates the tabulation window with blank rows.
    if (auto* grid = find<frmMedGrid>()) {
        // Trimmed, so a cell holding only blanks counts as empty too.
        EXPECT_EQ(grid->cell(1, 0).trimmed(), "") << "no row";
    }
}

// The fuel gas sizer's boxes as a fresh window holds them, where a refused
// press leaves them.
const std::vector<BoxText> kFuelUnchanged{{"Text10", "0"}, {"Text11", "0"}, {"Text12", "0"}, {"Text1", "0"},
                                          {"Text2", "0"},  {"Text13", "0"}, {"Text14", "0"}};
// The medical gas sizer's results, total, counter and flow boxes as a fresh
// window holds them.
const std::vector<BoxText> kMedUnchanged{{"Text10", "0"}, {"Text11", "0"}, {"Text12", "0"}, {"Text1", " 0"},
                                         {"Text18", "0"}, {"Text13", "0"}, {"Text14", "0"}, {"Text22", "0"}};

// Takes boxes by value, so the shared base list is copied and never changed, and appends more
// after it; a box named in both is typed twice, the text from more last.
std::vector<BoxText> with(std::vector<BoxText> boxes, std::initializer_list<BoxText> more)
{
    boxes.insert(boxes.end(), more.begin(), more.end());
    return boxes;
}

// Rows for the fuel gas sizer; most refused presses expect the boxes of kFuelUnchanged and run
// noFuelSection, and only the low-pressure worked case and the blank load give figures.
std::vector<Row> fuelGasRows()
{
    const auto sizer = openWindow<frmGas>;
    // Clicks Option2 before the row types, so the sizer is in high pressure and reads the
    // regulator outlet box Text15; with the plain opener that box is hidden and not read, as the
    // row after it shows.
    const auto highPressure = [] {
        QWidget* w = open<frmGas>();
        click(w, "Option2");
        return w;
    };
    // A low-pressure section of the worked example: 100 ft, 20 %, 0.5 in. w.c.,
    // SG 0.65, 500 cfh.
    const std::vector<BoxText> section{
        {"Text4", "100"}, {"Combo1", "20"}, {"Text6", "0.5"}, {"Text7", "0.65"}, {"Text8", "500"}};
    // Captures section by reference; it is only called while the list below is built, so section
    // is still alive.
    const auto typed = [&](std::initializer_list<BoxText> changes) { return with(section, changes); };
    // The notes give the read order: run Text4, fittings Combo1, drop Text6, gravity Text7, new
    // load Text8, running total Text13, then velocity limit Text3, and in high pressure also the
    // regulator box Text15; only the first unreadable box in that order is named.
    return {
        {"frmGas", sizer, typed({{"Text4", "1OO"}}), "Command4", {enterNumber("Longest Run of Piping")},
         kFuelUnchanged, "the run is the first input the sizer reads; a design input refuses the section",
         noFuelSection},
        {"frmGas", sizer, typed({{"Combo1", ""}}), "Command4", {enterNumber("Allowance for Fittings")},
         kFuelUnchanged, "a blank fittings allowance is no allowance to size by", noFuelSection},
        {"frmGas", sizer, typed({{"Text6", "half"}}), "Command4", {enterNumber("Max. Pressure Drop")},
         kFuelUnchanged, "the drop is read after the fittings", noFuelSection},
        {"frmGas", sizer, typed({{"Text7", " "}}), "Command4", {enterNumber("Specific Gravity")}, kFuelUnchanged,
         "one blank, as the window opens with, is no specific gravity", noFuelSection},
        {"frmGas", sizer, typed({{"Text8", "5OO"}}), "Command4", {enterNumber("New Gas Load on Section")},
         with(kFuelUnchanged, {{"Text8", "5OO"}}), "a mistyped load refuses the section and stays to be corrected",
         noFuelSection},
        {"frmGas", sizer, typed({{"Text4", "x"}, {"Text3", "y"}}), "Command4", {enterNumber("Longest Run of Piping")},
         kFuelUnchanged, "two unreadable boxes: only the first one read is named", noFuelSection},
        {"frmGas", sizer, typed({{"Text3", "12OOO"}}), "Command4", {enterNumber("Maximum Velocity")}, kFuelUnchanged,
         "the maximum velocity is read last; a letter O is no velocity limit", noFuelSection},
        {"frmGas", sizer, typed({{"Text3", ""}}), "Command4", {enterNumber("Maximum Velocity")}, kFuelUnchanged,
         "a blank velocity limit is none to step up against", noFuelSection},
        {"frmGas", highPressure, typed({{"Text15", "abc"}}), "Command4", {enterNumber("Regulator Outlet Pressure")},
         kFuelUnchanged, "high pressure reads the regulator pressure", noFuelSection},
        {"frmGas", sizer, typed({{"Text15", "abc"}}), "Command4", {},
         {{"Text10", "1"}, {"Text11", "500"}, {"Text12", "1.5"}, {"Text1", "79.92"}, {"Text2", "577"}},
         "low pressure does not read the hidden regulator box: the worked example (D 1.4815 in, 1-1/2 in, 577 fpm, "
         "79.92 %)"},
        {"frmGas", sizer, typed({{"Text8", " "}}), "Command4", {},
         {{"Text10", "1"}, {"Text11", "0"}, {"Text13", "0"}, {"Text12", "0.5"}, {"Text2", "0"}, {"Text1", "0"},
          {"Text14", "1"}},
         "a blank new load adds nothing and stays silent: no flow needs only the smallest pipe, at 0 fpm"},
        {"frmGas", sizer, typed({{"Text13", "lost"}, {"Text8", "x"}}), "Command4", {enterNumber("New Gas Load on Section")},
         {{"Text10", "0"}, {"Text13", "lost"}, {"Text14", "0"}}, "the new load is read before the running total",
         noFuelSection},
        {"frmGas", sizer, typed({{"Text13", "lost"}, {"Text3", "y"}}), "Command4", {kRunningTotalUnknownMessage},
         {{"Text10", "0"}, {"Text13", "lost"}, {"Text14", "0"}},
         "a running total that is no number has its own message, and it comes before the velocity limit",
         noFuelSection},
    };
}

// Rows for the medical gas sizer and its flow calculator panel; the oxygen base fills the panel's
// Total Text17, which the sizer takes as the section's flow while the panel is shown.
std::vector<Row> medSizerRows()
{
    const auto sizer = openWindow<frmMed>;
    // Option1 puts the sizer in vacuum, which renames the loss, outlet pressure and outlets
    // captions that the messages then name.
    const auto vacuum = [] {
        QWidget* w = open<frmMed>();
        click(w, "Option1");
        return w;
    };
    // Command10 closes the flow calculator panel, so the new flow comes from Additional Gas Flow
    // Text8 with its use factor Text5 instead of from Total.
    const auto calculatorClosed = [] {
        QWidget* w = open<frmMed>();
        click(w, "Command10");
        return w;
    };
    // The flow calculator panel with a sum of 30 shown (3 x 20 x 50 %).
    const auto flowSumOf30 = [] {
        QWidget* w = open<frmMed>();
        type(w, "Text7", "3");
        type(w, "Text9", "20");
        type(w, "Text16", "50");
        // Command7 multiplies the three boxes and shows 30 in Total Text17 and in Text22 before
        // the row types anything, so a later failed press can show that the sum stays.
        click(w, "Command7");
        return w;
    };
    // Clear/Reset comes before Command10, so the window whose panel is closed is the cleared one,
    // whose use factor caption reads "Use Factor".
    const auto clearedAndClosed = [] {
        QWidget* w = open<frmMed>();
        click(w, "Command1");
        click(w, "Command10");
        return w;
    };
    // The oxygen example: 100 ft, 20 %, 5 psi at 50 psig, 200 LPM from the
    // flow calculator's total.
    const std::vector<BoxText> oxygen{
        {"Text4", "100"}, {"Combo1", "20"}, {"Text6", "5"}, {"Text15", "50"}, {"Text17", "200"}};
    // As in the fuel rows, a copy of oxygen with the changes appended, captured by reference while
    // the list is built.
    const auto typed = [&](std::initializer_list<BoxText> changes) { return with(oxygen, changes); };
    // The vacuum example: 200 ft, 20 %, 5 in Hg loss at a 19 in Hg setting, 10 SCFM.
    const std::vector<BoxText> vacuumSection{
        {"Text4", "200"}, {"Combo1", "20"}, {"Text6", "5"}, {"Text15", "19"}, {"Text17", "10"}};
    // Without the flow calculator: 40 SCFM of additional flow at 100 %.
    const std::vector<BoxText> additional{{"Text4", "100"}, {"Combo1", "20"}, {"Text6", "5"}, {"Text15", "50"},
                                          {"Text8", "40"},  {"Text5", "100"}};
    // The sizer reads the loss Text6 with the outlet pressure Text15 for its reversed-pressure
    // check, then the run Text4, the fittings Combo1 and the flow; a blank run and a loss above
    // the outlet pressure (60 against 50) each expect the sizer's own message alone, with no box
    // named.
    return {
        {"frmMed", sizer, typed({{"Text6", "five"}}), "Command4", {enterNumber("Maximum Pressure Loss")},
         with(kMedUnchanged, {{"Text17", "200"}}),
         "the loss is read first, for the check against the outlet pressure; nothing changes, the total stays",
         noMedSection},
        {"frmMed", sizer, typed({{"Text15", "fifty"}}), "Command4", {enterNumber("Regulator Outlet Pressure")},
         with(kMedUnchanged, {{"Text17", "200"}}), "the outlet pressure is read with the loss", noMedSection},
        {"frmMed", sizer, typed({{"Text4", "1OO"}}), "Command4", {enterNumber("Longest Run of Piping")},
         with(kMedUnchanged, {{"Text17", "200"}}), "the run is read after the pressure check", noMedSection},
        {"frmMed", sizer, typed({{"Combo1", ""}}), "Command4", {enterNumber("Allowance for Fittings")},
         with(kMedUnchanged, {{"Text17", "200"}}), "a blank fittings allowance is none to size by", noMedSection},
        {"frmMed", sizer, typed({{"Text17", "2OO"}}), "Command4", {enterNumber("Total")},
         with(kMedUnchanged, {{"Text17", "2OO"}}), "the flow calculator's total while its panel is shown",
         noMedSection},
        {"frmMed", sizer, typed({{"Text4", " "}, {"Text6", "five"}}), "Command4",
         {QString::fromLatin1(frmMed::kMissingInputMessage)}, with(kMedUnchanged, {{"Text17", " "}}),
         "the sizer's own message for a blank run stands alone and ends the press at its last step"},
        {"frmMed", sizer, typed({{"Text6", "60"}, {"Text4", "1OO"}}), "Command4",
         {QString::fromLatin1(frmMed::kReversedPressureMessage)}, with(kMedUnchanged, {{"Text17", " "}}),
         "60 psi of loss at 50 psig is reversed before the run is read: the sizer's own message alone"},
        {"frmMed", sizer, typed({{"Text17", " "}}), "Command4", {},
         {{"Text10", "1"}, {"Text11", "0"}, {"Text13", "0"}, {"Text12", "0.5"}, {"Text1", "0"}, {"Text18", "0"},
          {"Text14", "1"}},
         "a blank total adds nothing and stays silent: no flow needs only the smallest pipe"},
        {"frmMed", vacuum, with(vacuumSection, {{"Text6", "x"}}), "Command4", {enterNumber("Maximum Vacuum 'Loss'")},
         with(kMedUnchanged, {{"Text17", "10"}}), "the vacuum option renames the loss box", noMedSection},
        {"frmMed", vacuum, with(vacuumSection, {{"Text15", "nineteen"}}), "Command4",
         {enterNumber("Vacuum Pressure Setting")}, with(kMedUnchanged, {{"Text17", "10"}}),
         "and the outlet pressure box", noMedSection},
        {"frmMed", calculatorClosed, with(additional, {{"Text8", "4O"}}), "Command4",
         {enterNumber("Additional Gas Flow")}, with(kMedUnchanged, {{"Text8", "4O"}}),
         "without the flow calculator the additional flow is the new flow", noMedSection},
        {"frmMed", calculatorClosed, with(additional, {{"Text5", "all"}}), "Command4",
         {enterNumber("Simultaneous Use Factor")}, with(kMedUnchanged, {{"Text8", "40"}}),
         "a typed flow needs its use factor", noMedSection},
        {"frmMed", calculatorClosed, with(additional, {{"Text5", "all"}, {"Text8", "4O"}}), "Command4",
         {enterNumber("Simultaneous Use Factor")}, kMedUnchanged,
         "the use factor is read before the additional flow", noMedSection},
        {"frmMed", clearedAndClosed, with(additional, {{"Text5", "all"}}), "Command4", {enterNumber("Use Factor")},
         {{"Text10", "0"}, {"Text11", "0"}, {"Text12", "0"}, {"Text1", "0"}, {"Text18", "0"}, {"Text13", "0"},
          {"Text14", "0"}},
         "Clear/Reset relabels the use factor \"Use Factor\": the box is named as shown",
         noMedSection},
        {"frmMed", calculatorClosed, with(additional, {{"Text8", ""}, {"Text5", "all"}}), "Command4", {},
         {{"Text10", "1"}, {"Text11", "0"}, {"Text12", "0.5"}},
         "a blank additional flow adds nothing and needs no use factor: silent"},
        {"frmMed", sizer, typed({{"Text13", "lost"}}), "Command4", {kRunningTotalUnknownMessage},
         {{"Text10", "0"}, {"Text11", "0"}, {"Text13", "lost"}, {"Text14", "0"}, {"Text17", "200"}},
         "a running total that is no number (a damaged file) has its own message"},
        // The flow calculator panel: outlets x flow per outlet x usage factor.
        // A press that names a box changes nothing: the three boxes keep what
        // was typed and "Total" keeps showing the sum so far.
        {"frmMed", sizer, {{"Text7", "ten"}, {"Text9", "20"}, {"Text16", "50"}}, "Command7", {enterNumber("Outlets")},
         {{"Text17", " "}, {"Text22", "0"}, {"Text7", "ten"}, {"Text9", "20"}, {"Text16", "50"}},
         "the outlets are the first factor"},
        {"frmMed", sizer, {}, "Command7", {enterNumber("Outlets")},
         {{"Text17", " "}, {"Text22", "0"}, {"Text7", " "}, {"Text9", " "}, {"Text16", " "}},
         "nothing typed: the one blank of each box is no count"},
        {"frmMed", sizer, {{"Text7", "10"}, {"Text9", ""}, {"Text16", "50"}}, "Command7",
         {enterNumber("Flow / Outlet")}, {{"Text17", " "}, {"Text22", "0"}, {"Text7", "10"}, {"Text9", ""}, {"Text16", "50"}},
         "the flow per outlet is the second"},
        {"frmMed", flowSumOf30, {{"Text7", "10"}, {"Text9", "20"}, {"Text16", "half"}}, "Command7",
         {enterNumber("U.Factor")},
         {{"Text17", "30"}, {"Text22", "30"}, {"Text7", "10"}, {"Text9", "20"}, {"Text16", "half"}},
         "the usage factor's label \"U.Factor: (Percent)\" names the box before its unit; the total of 30 "
         "shown before stays"},
        {"frmMed", vacuum, {{"Text7", "x"}}, "Command7", {enterNumber("Inlets")},
         {{"Text17", " "}, {"Text22", "0"}, {"Text7", "x"}}, "the vacuum option renames the outlets inlets"},
        {"frmMed", sizer, {{"Text7", "10"}, {"Text9", "20"}, {"Text16", "50"}}, "Command7", {},
         {{"Text17", "100"}, {"Text22", "100"}}, "10 x 20 x 50 % = 100: silent"},
    };
}

// Rows for the separate medical flow calculator window; Command1 works the total into Text6 with
// its unit in Label7, LPM for the opening gas and SCFM for the others shown, and the gas option
// clicked first decides which counts are read.
std::vector<Row> medFlowRows()
{
    const auto calculator = openWindow<frmMEDADD>;
    // Returns an opener, not a window; the option name is copied into the inner lambda and points
    // at a string literal, which lives for the whole program.
    const auto withGas = [](const char* option) {
        return [option] {
            QWidget* w = open<frmMEDADD>();
            click(w, option);
            return w;
        };
    };
    // When Command1 fails no total is sent, so no medical sizer window should exist afterwards.
    const auto noTransfer = [](QWidget*) { EXPECT_EQ(find<frmMed>(), nullptr) << "nothing went to the pipe sizer"; };
    std::vector<Row> rows{
        {"frmMEDADD", calculator, {{"Text1", "one"}, {"Text12", "x"}}, "Command1", {enterNumber("\"A\"")},
         {{"Text6", ""}, {"Label7", "LPM"}}, "category A is the first count; no total is shown or sent", noTransfer},
        {"frmMEDADD", calculator, {{"Text2", "thre"}}, "Command1", {enterNumber("\"B\"")},
         {{"Text6", ""}, {"Label7", "LPM"}}, "oxygen counts category B", noTransfer},
        {"frmMEDADD", calculator, {{"Text12", "one"}}, "Command1", {enterNumber("Ventilators")},
         {{"Text6", ""}, {"Label7", "LPM"}}, "oxygen reads its ventilators after the counts", noTransfer},
        {"frmMEDADD", calculator, {{"Text2", "3"}, {"Text1", " "}, {"Text3(0)", ""}, {"Text4", " "}, {"Text5", "x"}},
         "Command1", {}, {{"Text6", "60"}, {"Label7", "LPM"}},
         "blank counts are no outlets and oxygen does not count E: 3 beds of B x 20 LPM = 60, silent"},
        {"frmMEDADD", withGas("Option2"), {{"Text5", "x"}}, "Command1", {enterNumber("\"E\"")},
         {{"Text6", ""}, {"Label7", "SCFM"}}, "medical air counts category E", noTransfer},
        {"frmMEDADD", withGas("Option3"), {{"Text1", "2"}, {"Text3(0)", "3"}, {"Combo1", ""}}, "Command1", {},
         {{"Text6", "3"}, {"Label7", "SCFM"}}, "a blank flow per room counts as 0: the two rooms add nothing, silently"},
        {"frmMEDADD", withGas("Option3"), {{"Text1", "2"}, {"Combo1", "3.5 cfm"}}, "Command1",
         {enterNumber("Operating Rm. Flow")}, {{"Text6", ""}, {"Label7", "SCFM"}},
         "a flow per room that is no number; the caption's note is not part of the box's name", noTransfer},
        {"frmMEDADD", withGas("Option3"), {{"Text1", "0"}, {"Combo1", ""}}, "Command1", {},
         {{"Text6", "0"}, {"Label7", "SCFM"}}, "no operating rooms need no flow per room: silent"},
        {"frmMEDADD", withGas("Option10"), {{"Text1", "3"}, {"Combo1", "two"}}, "Command1", {enterNumber("WAGD Flow")},
         {{"Text6", ""}, {"Label7", "SCFM"}}, "WAGD names the same box by its own caption", noTransfer},
        {"frmMEDADD", withGas("Option5"), {{"Text2", "x"}}, "Command1", {}, {{"Text6", "0"}, {"Label7", "SCFM"}},
         "nitrogen counts category A alone: B is not read"},
    };
    // A transfer into a shown pipe sizer that cannot size the section: the
    // sizer tells, once, and keeps the transferred total.
    rows.push_back({"frmMEDADD",
                    [] {
                        // The sizer is opened first with a run typed with a letter O, so when the
                        // calculator sends its one operating room (50 LPM) the sizer's calculation
                        // fails on the run; the calculator is returned as the window the row types
                        // into.
                        QWidget* med = open<frmMed>();
                        type(med, "Text4", "1OO");
                        type(med, "Text6", "5");
                        type(med, "Text15", "50");
                        return static_cast<QWidget*>(open<frmMEDADD>());
                    },
                    {{"Text1", "1"}}, "Command1", {enterNumber("Longest Run of Piping")}, {{"Text6", "50"}},
                    "one operating room of oxygen is 50 LPM; the sizer's run is read when it calculates",
                    [](QWidget*) {
                        // After the failed transfer the sizer keeps 50 in Total, its Text10 stays
                        // 0 and no tabulation window was created.
                        frmMed* med = find<frmMed>();
                        ASSERT_NE(med, nullptr);
                        EXPECT_EQ(med->Text17->text(), "50");
                        EXPECT_EQ(med->Text10->text(), "0");
                        EXPECT_EQ(find<frmMedGrid>(), nullptr);
                    }});
    // The sizer is opened with Option3 clicked; the row expects the calculator's gases-must-agree
    // message after the count message for B, so that warning is raised even when a count fails.
    rows.push_back({"frmMEDADD",
                    [] {
                        QWidget* med = open<frmMed>();
                        click(med, "Option3");
                        return static_cast<QWidget*>(open<frmMEDADD>());
                    },
                    {{"Text2", "x"}}, "Command1",
                    {enterNumber("\"B\""), QString::fromLatin1(frmMEDADD::kGasesMustAgreeMessage)},
                    {{"Text6", ""}}, "the counts are read first; the calculator's own warning still follows"});
    // The adders: each adds to its row's count, and a count that holds no
    // number has no sum.
    struct Adder {
        // One adder button, the count box it changes and the caption its message names.
        const char *button, *box, *caption;
    };
    // Two buttons for each count box; every one is given "2,5", which with its comma is no number
    // here, as the rows expect.
    const Adder adders[] = {
        {"Command5", "Text1", "\"A\""},    {"Command6", "Text1", "\"A\""},    {"Command7", "Text2", "\"B\""},
        {"Command8", "Text2", "\"B\""},    {"Command9", "Text3(0)", "\"C\""}, {"Command10", "Text3(0)", "\"C\""},
        {"Command11", "Text4", "\"D\""},   {"Command12", "Text4", "\"D\""},   {"Command13", "Text5", "\"E\""},
        {"Command14", "Text5", "\"E\""},   {"Command17", "Text12", "Ventilators"},
        {"Command18", "Text12", "Ventilators"},
    };
    // One row per adder, each expecting its message and the count left as typed.
    for (const Adder& a : adders)
        rows.push_back({"frmMEDADD", calculator, {{a.box, "2,5"}}, a.button, {enterNumber(a.caption)},
                        {{a.box, "2,5"}}, "an adder's count that is no number has no sum and stays"});
    rows.push_back({"frmMEDADD", calculator, {{"Text12", ""}}, "Command18", {enterNumber("Ventilators")},
                    {{"Text12", ""}}, "an empty count is no count to add to"});
    // Command10 adds 5 to C's count: 2.5 becomes 7.5, so a fractional count is accepted and summed
    // without a message.
    rows.push_back({"frmMEDADD", calculator, {{"Text3(0)", "2.5"}}, "Command10", {}, {{"Text3(0)", "7.5"}},
                    "2.5 + 5 = 7.5: silent"});
    return rows;
}

}  // namespace

// Joins the fuel, sizer and calculator rows in that order; the two med lists are moved in, as each
// builder's result is a local that is not used again.
std::vector<Row> gasPipingRows()
{
    std::vector<Row> rows = fuelGasRows();
    // part runs over the two builders as function pointers, each called once.
    for (auto part : {medSizerRows, medFlowRows}) {
        std::vector<Row> r = part();
        rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    return rows;
}

}  // namespace zorva::test::unreadable
