/*
 * Builds the rows that check how the fire protection windows (fire pump, standpipe, in-rack and
 * hydrant flow) answer a box that holds no number. Each row names a window, how it is opened, the
 * text typed into its boxes, the button pressed, the messages expected, the box texts expected
 * afterwards and a note, and a few add a check run on another window. Many rows start from a
 * worked case built by the helpers below and change one or two boxes, so the expected figures stay
 * the worked case's wherever the changed box is not needed. Rows for one window are grouped by
 * button, and within a group the notes follow the order the window reads its boxes, which decides
 * the caption a message names.
 */
#include "unreadable_boxes/unreadable_boxes.h"

#include <gtest/gtest.h>

#include "fire_protection/frmFPump.h"
#include "fire_protection/frmFireflow.h"
#include "fire_protection/frmInRack.h"
#include "fire_protection/frmStandpipe.h"
#include "support/window_test.h"

namespace zorva::test::unreadable {

namespace {

// The fire pump's first worked pressure case: 750 gpm of other flow (the
// remote area is 0) with every pressure input filled in. Its figures: suction
// 36.2 psi / 83.6 ft, system 100.9 psi / 233 ft, head 74.7 psi / 172.5 ft,
// velocity 4.78 ft/s, rate 0.93 ft per 100 ft.
std::vector<BoxText> pumpWorkedCase(std::initializer_list<BoxText> changes)
{
    // The twenty boxes of the worked case; boxes such as Combo2(7), Combo2(8), Combo2(9),
    // Combo2(10), Combo2(11) and Text21 are not typed here, so they keep what the window opens
    // with unless a row's changes type them.
    std::vector<BoxText> typed{
        {"Text24", "750"},    {"Text3(0)", "60"}, {"Combo4", "140"},   {"Text5", "2"},      {"Text6(0)", "10"},
        {"Text4", "10"},      {"Combo2(6)", "8"}, {"Text7(1)", "100"}, {"Combo2(2)", "5"},  {"Text9", "0"},
        {"Text28", "0"},      {"Combo3", "12"},   {"Text11", "60"},    {"Text12", "0"},     {"Combo2(1)", "50"},
        {"Combo2(4)", "65"},  {"Text15", "0"},    {"Combo2(3)", "0"},  {"Combo2(5)", "2"},  {"Text8", "10"}};
    // Changes are appended rather than merged, so a changed box is typed twice: with {"Text24",
    // "x"} the box first gets 750 and then x, and x is what Calculate finds.
    typed.insert(typed.end(), changes);  // typed later, so they win
    return typed;
}

// The hydrant flow test of the worked example: static 60, residual 40, test
// flow 1000; 20 psi required gives 1454.4 gpm, 1500 gpm required leaves 17.6
// psi.
std::vector<BoxText> hydrantTest(const char* pmin, const char* qmin)
{
    // pmin goes into the minimum pressure box Text4 and qmin into the minimum flow box Text12;
    // rows make one of them mistyped, blank or empty to see which of the two results, the flow in
    // Text5 or the pressure in Text13, is still written.
    return {{"Text1", "60"}, {"Text2", "40"}, {"Text3(0)", "1000"}, {"Text4", pmin}, {"Text12", qmin}};
}

// The standpipe's worked run: 500 gpm over 100 ft of 4 inch (11.267 psi) and
// 250 gpm over 50 ft of 2.5 inch (15.343 psi), total 26.61.
std::vector<BoxText> standpipeRun(std::initializer_list<BoxText> more)
{
    // Section 1 is typed in Text1 (its flow), Text4 and Text5, and section 2 in Text7, Text22 and
    // Text36 (its diameter); their results land in Text6 and Text50 and the total in Text64.
    std::vector<BoxText> typed{{"Text1", "500"}, {"Text4", "100"}, {"Text5", "4"},
                               {"Text7", "250"}, {"Text22", "50"}, {"Text36", "2.5"}};
    // The extra boxes come after the six base ones, so a row that retypes Text36 as "2 1/2" spoils
    // only section 2, and section 1 still yields 11.267.
    typed.insert(typed.end(), more);
    return typed;
}

}  // namespace

// Returns every fire protection row as one list; each opener and pumpWithoutFlow is shared by all
// the rows that use it.
std::vector<Row> fireProtectionRows()
{
    // The openers are template instances taken uncalled, so no window is opened while the list is
    // built.
    const auto pump = openWindow<frmFPump>;
    const auto standpipe = openWindow<frmStandpipe>;
    const auto inRack = openWindow<frmInRack>;
    const auto hydrant = openWindow<frmFireflow>;
    // The overage's n/a message, expected before Design Density when the overage combo holds n/a.
    const QString capitals = QStringLiteral("Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes");
    // Differs from capitals only by the missing space before "in": the density's n/a row expects
    // this spelling and the overage's n/a row the spaced one, so the two strings cannot be merged.
    const QString densityCapitals = QStringLiteral("Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes");
    // The worked case without its total flow: the total, suction, velocity and
    // rate are empty, the head cannot be worked out, the system pressure needs
    // no flow.
    const std::vector<BoxText> pumpWithoutFlow{{"Text1", ""}, {"Text20", ""}, {"Text16", ""},
                                               {"Text19", "100.9"}, {"Text14", "233"},
                                               {"Text18", ""}, {"Text13", ""}, {"Text25", ""}, {"Text26", ""}};
    // An empty message list, as in the N/A and worked-case pump rows, means the press should show
    // no message; a row with two messages, such as capitals then Design Density, lists them in the
    // order the window shows them.
    return {
        // ---------------------------------------------------------------- fire pump, Calculate
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "O.10"}}), "cmdCalculate(4)",
         {enterNumber("Design Density")}, pumpWithoutFlow,
         "the density is the first box read; no total follows from it"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "N/a"}}), "cmdCalculate(4)", {enterNumber("Design Density")},
         pumpWithoutFlow, "only N/A in capitals counts as 0, and only n/a has a message of its own"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(9)", ""}}), "cmdCalculate(4)", {enterNumber("Overage Factor")},
         pumpWithoutFlow, "a blank overage is no number: the total needs it"},
        {"frmFPump", pump, pumpWorkedCase({{"Text21", " "}}), "cmdCalculate(4)", {enterNumber("In-Rack Sprinklers")},
         pumpWithoutFlow, "a blank in-rack box (what Clear on the in-rack window pushes) is no number, not 0"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(11)", "5OO"}, {"Text24", "x"}}), "cmdCalculate(4)",
         {enterNumber("Standpipes")}, pumpWithoutFlow, "standpipes are read before the other flow"},
        {"frmFPump", pump, pumpWorkedCase({{"Text24", "seven fifty"}}), "cmdCalculate(4)", {enterNumber("Other")},
         pumpWithoutFlow, "the last flow box"},
        {"frmFPump", pump, {{"Text24", "750"}}, "cmdCalculate(4)",
         {enterNumber("Pressure Available in Street Main")},
         {{"Text1", "750"}, {"Text18", ""}, {"Text13", ""}, {"Text19", " "}, {"Text14", " "}, {"Text20", " "},
          {"Text16", " "}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "the window as it opens with only a flow: the street pressure is the first pressure read; the velocity and "
         "rate of the 8 inch service at 750 gpm (4.78, 0.93) are still written"},
        {"frmFPump", pump, pumpWorkedCase({{"Text7(1)", ""}, {"Text11", "sixty"}}), "cmdCalculate(4)",
         {enterNumber("Distance From Tapping To Fire Pump")},
         {{"Text1", "750"}, {"Text20", " "}, {"Text16", " "}, {"Text19", " "}, {"Text14", " "}, {"Text18", ""},
          {"Text13", ""}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "the tapping distance is read before the highest outlet, and only the first is named; neither pressure nor "
         "head can be worked out, the velocity and rate need neither box"},
        {"frmFPump", pump, pumpWorkedCase({{"Text12", "O"}}), "cmdCalculate(4)",
         {enterNumber("Longest Run of Piping in Building (Sprinklers Only)")},
         {{"Text1", "750"}, {"Text20", "36.2"}, {"Text16", "83.6"}, {"Text19", " "}, {"Text14", " "}, {"Text18", ""},
          {"Text13", ""}},
         "a caption of two lines is named on one; the suction pressure does not need the run"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(4)", "6S"}}), "cmdCalculate(4)",
         {enterNumber("Minimum Pressure at Most Remote Sprinkler or Hose Valve")},
         {{"Text20", "36.2"}, {"Text19", " "}, {"Text18", ""}}, "the minimum pressure combo, two lines"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(3)", ""}}), "cmdCalculate(4)", {enterNumber("Dry Pipe Valve Loss")},
         {{"Text20", "36.2"}, {"Text19", " "}, {"Text18", ""}},
         "a row of the right column whose box also touches the caption above (Other Known Losses in System)"},
        {"frmFPump", pump, pumpWorkedCase({{"Text8", "abc"}}), "cmdCalculate(4)",
         {enterNumber("Standpipe Friction Loss (Standpipes Only)")},
         {{"Text1", "750"}, {"Text20", "36.2"}, {"Text16", "83.6"}, {"Text19", " "}, {"Text14", " "}, {"Text18", ""},
          {"Text13", ""}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "the last box read; the suction, velocity and rate of the worked case do not need it"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "n/a"}, {"Text3(0)", "abc"}}), "cmdCalculate(4)",
         {densityCapitals}, {{"Combo2(8)", "n/a"}, {"Text1", ""}},
         "the first box read has a message of its own, which stands and is not doubled"},
        {"frmFPump", pump, pumpWorkedCase({{"Combo2(8)", "abc"}, {"Combo2(9)", "n/a"}}), "cmdCalculate(4)",
         {capitals, enterNumber("Design Density")}, {{"Text1", ""}},
         "the overage's own message comes with its check; the density, read first, is named after it"},
        {"frmFPump", pump,
         pumpWorkedCase({{"Combo2(8)", "N/A"}, {"Combo2(7)", "N/A"}, {"Combo2(10)", "250"}, {"Text24", "500"}}),
         "cmdCalculate(4)", {},
         {{"Text1", "750"}, {"Combo2(8)", "N/A"}, {"Combo2(7)", "N/A"}, {"Text18", "74.7"}},
         "N/A sprinkler entries count as 0 and stay silent: 250 hose + 500 other, the worked case's 750 gpm and head"},
        {"frmFPump", pump, pumpWorkedCase({}), "cmdCalculate(4)", {},
         {{"Text1", "750"}, {"Text20", "36.2"}, {"Text16", "83.6"}, {"Text19", "100.9"}, {"Text14", "233"},
          {"Text18", "74.7"}, {"Text13", "172.5"}, {"Text25", "4.78"}, {"Text26", "0.93"}},
         "every box filled: the worked case, no message"},

        // ---------------------------------------------------------------- standpipe, Calculate and the push
        {"frmStandpipe", standpipe, {}, "Command1", {}, {{"Text6", "0"}, {"Text60", "0"}, {"Text64", "0"}},
         "a blank grid is a run of unused sections: silent, 0"},
        {"frmStandpipe", standpipe, {{"Combo1", "abc"}, {"Combo2", ""}}, "Command1", {}, {{"Text64", "0"}},
         "with no section in use neither the fittings nor C is needed"},
        {"frmStandpipe", standpipe, standpipeRun({{"Combo1", "fifty"}}), "Command1",
         {enterNumber("Allowarnce for Fittings Loss")},
         {{"Text6", ""}, {"Text50", ""}, {"Text51", "0"}, {"Text64", ""}},
         "the fittings allowance is read first (its caption keeps its spelling); every used section fails"},
        {"frmStandpipe", standpipe, standpipeRun({{"Combo2", " "}}), "Command1",
         {enterNumber("\"C\" Value of Piping")}, {{"Text6", ""}, {"Text64", ""}}, "C is read after the fittings"},
        {"frmStandpipe", standpipe, {{"Text1", "5OO"}, {"Text4", "100"}, {"Text5", "4"}}, "Command1",
         {QStringLiteral("Please enter a number in the FLOW box of Section 1!")}, {{"Text6", ""}, {"Text64", ""}},
         "the first grid box; a grid box is named by its column and its section"},
        {"frmStandpipe", standpipe, standpipeRun({{"Text8", "250"}, {"Text37", "2.5"}, {"Text12", "x"}}), "Command1",
         {QStringLiteral("Please enter a number in the LENGTH box of Section 3!")},
         {{"Text6", "11.267"}, {"Text50", "15.343"}, {"Text51", ""}, {"Text55", ""}, {"Text64", ""}},
         "a blank length beside a flow and a diameter; section 7's flow comes later; the others are still worked out"},
        {"frmStandpipe", standpipe, standpipeRun({{"Text36", "2 1/2"}}), "Command1",
         {QStringLiteral("Please enter a number in the DIAMETER box of Section 2!")},
         {{"Text6", "11.267"}, {"Text50", ""}, {"Text64", ""}}, "a diameter that is no number"},
        {"frmStandpipe", standpipe, standpipeRun({{"Text9", "0"}, {"Text24", " "}, {"Text38", "0"}}), "Command1", {},
         {{"Text52", "0"}, {"Text64", "26.61"}}, "a section of zeros and a blank is unused and stays silent"},
        {"frmStandpipe", standpipe, {{"Text64", " "}}, "Command3", {}, {{"Text64", " "}},
         "the push copies the total's text and reads no number",
         [](QWidget*) {
             // The push copies the standpipe total into the fire pump window's Standpipe Friction
             // Loss box Text8, so the single blank typed into Text64 must arrive there as it was;
             // ASSERT_NE ends the check before the pointer is used if no pump window is found.
             auto* pump = find<frmFPump>();
             ASSERT_NE(pump, nullptr);
             EXPECT_EQ(pump->Text8->text(), " ");
         }},

        // ---------------------------------------------------------------- in-rack, Calculate and the push
        {"frmInRack", inRack, {}, "Command1(1)", {enterNumber("Discharge Pressure")}, {{"Label33(2)", ""}},
         "the window as it opens: the pressure is read first; the calculation ends, the total stays"},
        {"frmInRack", inRack, {{"Text6(4)", "25"}, {"Text6(5)", "four"}}, "Command1(1)", {enterNumber("Heads Flowing")},
         {{"Label33(2)", ""}}, "the heads are read second"},
        {"frmInRack", inRack, {{"Text6(4)", "25"}, {"Text6(5)", "4"}, {"Combo2(10)", "2O"}, {"Text1", ""}},
         "Command1(1)", {enterNumber("Overflow")}, {{"Label33(2)", ""}}, "the overflow comes before the k factor"},
        {"frmInRack", inRack, {{"Text6(4)", "25"}, {"Text6(5)", "4"}, {"Text1", " "}}, "Command1(1)",
         {enterNumber("Sprinkler \"k\" Factor")}, {{"Label33(2)", ""}}, "the k factor is read last"},
        {"frmInRack", inRack, {{"Text6(4)", "-4"}, {"Text6(5)", "4"}}, "Command1(1)", {}, {{"Label33(2)", ""}},
         "a negative pressure is a number: no root, no total, no message of this kind"},
        {"frmInRack", inRack, {{"Text6(4)", "25"}, {"Text6(5)", "4"}}, "Command1(1)", {}, {{"Label33(2)", "129.6"}},
         "27 gpm a head at 25 psi with k 5.4, 4 heads, 20 percent overflow"},
        {"frmInRack", inRack, {}, "Command3(1)", {}, {{"Label33(2)", ""}},
         "the push copies the total's text and reads no number",
         [](QWidget*) {
             // Here the push copies the in-rack total Label33(2), empty as the window opens, into
             // the pump's In-Rack Sprinklers box Text21, so that box must end empty; the same
             // ASSERT_NE guard comes first.
             auto* pump = find<frmFPump>();
             ASSERT_NE(pump, nullptr);
             EXPECT_EQ(pump->Text21->text(), "");
         }},

        // ---------------------------------------------------------------- hydrant flow, Calculate
        {"frmFireflow", hydrant, {}, "cmdCalculate", {enterNumber("Static Pressure")}, {{"Text5", ""}, {"Text13", ""}},
         "the window as it opens: the static pressure is read first"},
        {"frmFireflow", hydrant, {{"Text1", "60"}, {"Text2", "4O"}, {"Text3(0)", "1000"}, {"Text4", "20"}},
         "cmdCalculate", {enterNumber("Residual Pressure")}, {{"Text5", ""}, {"Text13", ""}},
         "a residual pressure typed with a letter O"},
        {"frmFireflow", hydrant, {{"Text1", "60"}, {"Text2", "40"}, {"Text3(0)", " "}, {"Text4", "20"}},
         "cmdCalculate", {enterNumber("Test Flow")}, {{"Text5", ""}, {"Text13", ""}}, "the test flow is required"},
        {"frmFireflow", hydrant, hydrantTest("2O", "1500"), "cmdCalculate", {enterNumber("Min. Press. Req'd.")},
         {{"Text5", ""}, {"Text13", "17.6"}}, "the pressure at the minimum flow is worked out on its own"},
        {"frmFireflow", hydrant, hydrantTest("20", "15OO"), "cmdCalculate", {enterNumber("Min. Flow Req'd.")},
         {{"Text5", "1454.4"}, {"Text13", ""}}, "the flow at the minimum pressure is worked out on its own"},
        {"frmFireflow", hydrant, hydrantTest(" ", "1500"), "cmdCalculate", {}, {{"Text5", ""}, {"Text13", "17.6"}},
         "the engineer fills one requirement or the other: a blank one beside a filled one is silent"},
        {"frmFireflow", hydrant, hydrantTest("20", ""), "cmdCalculate", {}, {{"Text5", "1454.4"}, {"Text13", ""}},
         "only the minimum pressure required"},
        {"frmFireflow", hydrant, hydrantTest(" ", " "), "cmdCalculate", {enterNumber("Min. Press. Req'd.")},
         {{"Text5", ""}, {"Text13", ""}}, "neither requirement: nothing to work out, the first one is named"},

        // ---------------------------------------------------------------- hydrant flow, Calculate Hydrant Flow
        {"frmFireflow", hydrant, {}, "Command1", {enterNumber("Pitot Pressure")}, {{"Text10", ""}},
         "the window as it opens: the pitot pressure is blank"},
        {"frmFireflow", hydrant, {{"Text9", "50"}, {"Text11", "O.9"}}, "Command1", {enterNumber("Coefficent")},
         {{"Text10", ""}}, "the coefficient, its caption as spelled on the window"},
        {"frmFireflow", hydrant, {{"Text9", "50"}, {"Combo1", "2.5"}}, "Command1",
         {"Please choose the Butt Size from its list!"}, {{"Text10", ""}},
         "\"2.5\" is not the list's \"2-1/2\": no flow, and the engineer is asked to choose"},
        {"frmFireflow", hydrant, {{"Text9", "fifty"}, {"Combo1", "4 "}, {"Text11", "x"}}, "Command1",
         {"Please choose the Butt Size from its list!"}, {{"Text10", ""}},
         "the butt size is compared first, blanks counting; one message for the press"},
        {"frmFireflow", hydrant, {{"Text9", "50"}, {"Combo1", "2-1/2"}}, "Command1", {}, {{"Text10", "1218.6"}},
         "0.9 x 26.2 x 2.5^2 x 50^0.54 = 1218.6"},
    };
}

}  // namespace zorva::test::unreadable
