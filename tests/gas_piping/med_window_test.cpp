/*
 * Exercises the medical gas pipe sizer window through its controls. The tests cover its
 * design-time texts and layout, the way each gas option relabels the inputs, the flow calculator
 * panel and its running sum, and the Calculate button's sizing for pressure gases and for vacuum
 * and WAGD. They also cover the refusal of unreadable input, Clear/Reset, and the help and flow
 * calculator windows. The MedSizer fixture opens a fresh sizer for each test. section() types one
 * pipe section's inputs after closing the flow calculator panel, and results() snapshots seven
 * boxes so that a refused calculation can be shown to change none of them. Loops that discard all
 * windows and reopen the sizer start each case from an empty run.
 */
#include <QApplication>
#include <QTest>

#include "common/help_form.h"
#include "common/tabulation_form.h"
#include "gas_piping/frmMEDADD.h"
#include "gas_piping/frmMed.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class MedSizer : public WindowTest {
protected:
    frmMed* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmMed>();
    }
    // The inputs of one section, with the flow calculator closed.
    void section(const char* run, const char* fittings, const char* loss, const char* pressure, const char* flow,
                 const char* useFactor = "100")
    {
        // The panel is closed first because, while it is shown, Calculate takes the new flow from
        // the calculator total in Text17 and ignores Text8.
        if (!w->Frame5->isHidden()) click(w, "Command10");
        type(w, "Text4", run);
        // Combo1 accepts typed text as well as its listed items, so any allowance, including an
        // empty one, can be entered.
        type(w, "Combo1", fittings);
        type(w, "Text6", loss);
        type(w, "Text15", pressure);
        type(w, "Text8", flow);
        type(w, "Text5", useFactor);
    }
    // The order is section number, section total flow, pipe size, velocity, percent loaded,
    // running total and the additional flow box, which matches the expected lists in the tests
    // below.
    QStringList results() const
    {
        return {w->Text10->text(), w->Text11->text(), w->Text12->text(), w->Text1->text(),
                w->Text18->text(), w->Text13->text(), w->Text8->text()};
    }
    // Reports, by object name, which of the six additional-flow and use-factor controls are not
    // hidden. They are shown while the flow calculator panel is closed and hidden while it is
    // open.
    QStringList additionalFlowRowsShown() const
    {
        QStringList shown;
        for (QWidget* c : {static_cast<QWidget*>(w->Label9[0]), static_cast<QWidget*>(w->Text8),
                           static_cast<QWidget*>(w->Label14), static_cast<QWidget*>(w->Label8),
                           static_cast<QWidget*>(w->Text5), static_cast<QWidget*>(w->Label16[0])})
            if (!c->isHidden()) shown << c->objectName();
        return shown;
    }
};

// ---------------------------------------------------------------- the window as designed

TEST_F(MedSizer, FrameAndDesignTexts)
{
    EXPECT_EQ(w->windowTitle(), "Medical Gases Pipe Sizer");
    EXPECT_EQ(w->size(), QSize(twipsToPixels(7980), twipsToPixels(9060)));
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Command2", "Print"}, {"Command9", "Help"}, {"Command3", "Close ALL"}, {"Command1", "Clear/Reset"},
        {"Command12", "Calculator"}, {"Command13", "Flow Calc."}, {"Command11", "Open Calc."},
        {"Command10", "Close Calc."}, {"Open", "Open"}, {"SaveAs", "SaveAs"}, {"Command5", "Show Tabulation Form"},
        {"Command4", "Calculate"}, {"Label100(1)", "  Medical Gases Pipe Calculator"},
        {"Frame2", "Medical Gas Selection"}, {"Option2", "Oxygen (LPM)"}, {"Option3", "Compressed Air (SCFM)"},
        {"Option1", "Vacuum/WAGD (SCFM)"}, {"Option7", "WAGD (SCFM)"}, {"Option5", "Nitrous Oxide (LPM)"},
        {"Option4", "Nitrogen (SCFM)"}, {"Option6", "Carbon Dioxide (SCFM)"}, {"Frame3", "Input"},
        {"Text4", " "}, {"Label4", "Longest Run of Piping"}, {"Label11", "Feet (Actual)"}, {"Combo1", "20"},
        {"Label6", "Allowance for Fittings:"}, {"Label12", "Percent"}, {"Text6", " "},
        {"Label7", "Maximum Pressure Loss:"}, {"Label13(0)", "P.S.I."}, {"Text15", " "},
        {"Label22", "Regulator Outlet Pressure: "}, {"Label13(1)", "P.S.I.G."}, {"Text8", ""},
        {"Label9(0)", "Additional Gas Flow:  "}, {"Label14", "LPM or SCFM"}, {"Text5", "100"},
        {"Label8", "Simultaneous Use Factor:  "}, {"Label16(0)", "Percent"}, {"Text13", "0"}, {"Text14", "0"},
        {"Text22", "0"}, {"Text19", "0"}, {"Text20", "0"}, {"Text21", "0"}, {"Frame4(0)", "Results"},
        {"Text10", "0"}, {"Label17", "Section No. :"}, {"Text11", "0"}, {"Label18", "Total Flow in Section:"},
        {"Label20(0)", ""}, {"Text12", "0"}, {"Label19", "Required Pipe Size:"}, {"Label21", "Inches"},
        {"Text1", " 0"}, {"Label1", "Velocity:"}, {"Label2", "FPM"}, {"Text18", "0"}, {"Label3", "Percent Loaded:"},
        {"Label10", "%"}, {"Frame5", "Flow Calculator"}, {"Label15", "Outlets:"}, {"Text7", " "},
        {"Label23", "Flow / Outlet:"}, {"Text9", " "}, {"Label24", "U.Factor: (Percent)"}, {"Text16", " "},
        {"Label25", "Total "}, {"Text17", " "}, {"Command7", "Calculate flow for section"},
        {"Command8", "Clear Calc."},
    };
    // Indexed names such as Label13(1) address members of a control array, the same names
    // objectName() gives for elements like Label9[0].
    for (const auto& c : cases) EXPECT_EQ(text(w, c.name), QString::fromLatin1(c.text)) << c.name;
    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i) items << w->Combo1->itemText(i);
    // The 20 that the combo shows at start is not one of its listed items.
    EXPECT_EQ(items, QStringList({"25", "30", "40", "50"}));
    EXPECT_TRUE(w->Option2->isChecked());
    // Because Calculate is the default button, Enter in an input box runs a calculation, as
    // EnterPressesCalculate checks.
    EXPECT_EQ(w->defaultButton(), w->Command4);
}

TEST_F(MedSizer, InitialVisibilityAndPlaces)
{
    EXPECT_FALSE(w->Frame5->isHidden());
    EXPECT_FALSE(w->Command10->isHidden());
    EXPECT_TRUE(w->Command11->isHidden());
    EXPECT_FALSE(w->Command12->isHidden()) << "no code runs when the window opens";
    EXPECT_TRUE(additionalFlowRowsShown().isEmpty());
    // These six boxes hold working values such as the running total and the calculator sum. They
    // start hidden, but the tests still read and write them directly.
    for (const char* hidden : {"Text13", "Text14", "Text22", "Text19", "Text20", "Text21"})
        EXPECT_TRUE(control<QWidget>(w, hidden)->isHidden()) << hidden;
    struct Case {
        const char* name;
        Twips r;
    };
    const Case cases[] = {
        {"Command4", {6480, 7920, 1335, 372}}, {"Command5", {6480, 6720, 1335, 1092}},
        {"Frame5", {6360, 120, 1575, 3615}},   {"Text17", {720, 1680, 732, 285}},
        {"Option7", {600, 2040, 1815, 252}},   {"Text15", {3600, 1440, 735, 285}},
        {"Text22", {5880, 840, 252, 288}},     {"Text18", {3600, 1680, 855, 285}},
    };
    // Each expected rectangle is given in twips as left, top, width and height, and is converted
    // by twipsRect before it is compared with the widget's geometry.
    for (const auto& c : cases)
        EXPECT_EQ(control<QWidget>(w, c.name)->geometry(), twipsRect(c.r.left, c.r.top, c.r.width, c.r.height))
            << c.name;
}

// ---------------------------------------------------------------- gas options

TEST_F(MedSizer, GasOptionsLabelTheInputRows)
{
    struct Case {
        const char* option;
        const char* label23;
        const char* label15;
        const char* label22;
        const char* label13_1;
        const char* label7;
        bool calculatorShown;
        const char* label13_0;
        const char* label20;
    };
    const Case cases[] = {
        {"Option3", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG", " Maximum Pressure Loss:", false,
         "PSI", "SCFM"},
        {"Option2", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG", " Maximum Pressure Loss:", false,
         "PSI", "LPM"},
        {"Option1", "Flow/Inlet", "Inlets", "Vacuum Pressure Setting:", "Inches Hg.", " Maximum Vacuum 'Loss'", true,
         "Inches Hg.", "SCFM"},
        {"Option4", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG", " Maximum Pressure Loss:", false,
         "PSI", "SCFM"},
        {"Option7", "Flow/Inlet", "Inlets", "Vacuum Pressure Setting:", "Inches Hg.", " Maximum Vacuum 'Loss'", true,
         "Inches Hg.", "SCFM"},
        {"Option5", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG", " Maximum Pressure Loss:", false,
         "PSI", "LPM"},
        {"Option6", "Flow/Outlet", "Outlets", "Regulator Outlet Pressure:", "PSIG", " Maximum Pressure Loss:", false,
         "PSI", "SCFM"},
    };
    // Option1 and Option7 relabel the rows to inlets and inches of mercury and keep the Calculator
    // button shown. The other gases hide it, and among them only Option2 and Option5 report in
    // LPM.
    for (const auto& c : cases) {
        click(w, c.option);
        EXPECT_TRUE(control<QRadioButton>(w, c.option)->isChecked());
        EXPECT_EQ(text(w, "Label23"), c.label23) << c.option;
        EXPECT_EQ(text(w, "Label15"), c.label15) << c.option;
        EXPECT_EQ(text(w, "Label22"), c.label22) << c.option;
        EXPECT_EQ(text(w, "Label13(1)"), c.label13_1) << c.option;
        EXPECT_EQ(text(w, "Label7"), c.label7) << c.option;
        EXPECT_EQ(!w->Command12->isHidden(), c.calculatorShown) << c.option;
        EXPECT_EQ(text(w, "Label13(0)"), c.label13_0) << c.option;
        EXPECT_EQ(text(w, "Label20(0)"), c.label20) << c.option;
    }
}

TEST_F(MedSizer, VacuumHidesCalculatorWhileTheFlowCalculatorIsShown)
{
    // No flow calculator window exists before a gas option checks on it.
    EXPECT_EQ(find<frmMEDADD>(), nullptr);
    click(w, "Option1");
    EXPECT_FALSE(w->Command12->isHidden());
    ASSERT_NE(find<frmMEDADD>(), nullptr) << "asking whether it is shown creates it";
    EXPECT_FALSE(find<frmMEDADD>()->isVisible());
    EXPECT_EQ(w->Text5->focusPolicy(), Qt::StrongFocus) << "the use factor becomes a tab stop";

    click(w, "Option2");
    // With the calculator window now visible, choosing WAGD hides Calculator, unlike the Option1
    // click above when the window was hidden.
    click(w, "Command13");   // "Flow Calc." shows it
    EXPECT_TRUE(find<frmMEDADD>()->isVisible());
    click(w, "Option7");
    EXPECT_TRUE(w->Command12->isHidden());
}

TEST_F(MedSizer, VacuumHidesOpenCalcInEitherMode)
{
    click(w, "Command10");   // Close Calc.
    EXPECT_FALSE(w->Command11->isHidden());
    click(w, "Option1");
    EXPECT_TRUE(w->Command11->isHidden());
    EXPECT_TRUE(w->Frame5->isHidden()) << "the mode itself stays";
    EXPECT_EQ(additionalFlowRowsShown().size(), 6);
    click(w, "Command1");   // only Clear/Reset brings the frame back
    EXPECT_FALSE(w->Frame5->isHidden());
}

// ---------------------------------------------------------------- flow entry modes

TEST_F(MedSizer, CloseAndOpenCalc)
{
    // The default button is cleared first to show that Close Calc. makes Calculate the default
    // again.
    w->setDefaultButton(nullptr);
    click(w, "Command10");
    EXPECT_TRUE(w->Frame5->isHidden());
    EXPECT_FALSE(w->Command11->isHidden());
    EXPECT_TRUE(w->Command10->isHidden());
    EXPECT_EQ(additionalFlowRowsShown(),
              QStringList({"Label9(0)", "Text8", "Label14", "Label8", "Text5", "Label16(0)"}));
    EXPECT_EQ(w->defaultButton(), w->Command4);

    type(w, "Text8", "12");
    type(w, "Text17", "7");
    // The calculator total and sum are set here to show that Open Calc. keeps them while it blanks
    // the additional flow box to a space.
    type(w, "Text22", "7");
    w->setDefaultButton(nullptr);
    click(w, "Command11");
    EXPECT_FALSE(w->Frame5->isHidden());
    EXPECT_TRUE(w->Command11->isHidden());
    EXPECT_FALSE(w->Command10->isHidden());
    EXPECT_TRUE(additionalFlowRowsShown().isEmpty());
    EXPECT_EQ(w->Text8->text(), " ");
    EXPECT_EQ(w->Text17->text(), "7") << "the calculator's total stays";
    EXPECT_EQ(w->Text22->text(), "7");
    EXPECT_EQ(w->defaultButton(), w->Command4);
}

TEST_F(MedSizer, CalculateFlowForSection)
{
    struct Press {
        const char* outlets;
        const char* flow;
        const char* factor;
        bool clearFirst;
        const char* total;
        const char* sum;
        const char* why;
    };
    // Each press adds outlets x flow x factor % to the exact sum in Text22. Text17 shows that sum
    // cut to two decimals, rounded down: 3.333 + 0.004 = 3.337 shows as 3.33, and -0.001 shows as
    // -0.01.
    const Press presses[] = {
        {"3", "20", "50", false, "30", "30", "3 x 20 x 50 %"},
        {"1", "10", "100", false, "40", "40", "plus 1 x 10 x 100 %"},
        {"1", "3.333", "100", true, "3.33", "3.333", "after Clear Calc.: total cut, sum exact"},
        {"1", "0.004", "100", false, "3.33", "3.337", "3.337 cut to 3.33"},
        {"2", "-1", "100", true, "-2", "-2", "cut toward minus infinity of a whole number"},
        {"1", "-0.001", "100", true, "-0.01", "-0.001", "cut toward minus infinity"},
    };
    for (const auto& p : presses) {
        // Clear Calc. sets the total back to a single space and the sum to 0 before the next group
        // of outlets.
        if (p.clearFirst) click(w, "Command8");
        type(w, "Text7", p.outlets);
        type(w, "Text9", p.flow);
        type(w, "Text16", p.factor);
        // Calculate flow for section also blanks the three entry boxes after adding.
        click(w, "Command7");
        EXPECT_EQ(w->Text17->text(), p.total) << p.why;
        EXPECT_EQ(w->Text22->text(), p.sum) << p.why;
        EXPECT_EQ(w->Text7->text(), " ") << p.why;
        EXPECT_EQ(w->Text9->text(), " ") << p.why;
        EXPECT_EQ(w->Text16->text(), " ") << p.why;
    }
}

TEST_F(MedSizer, FlowSumThatCannotBeFormedChangesNothing)
{
    // Nothing typed: no "0" made up, and the sum so far stays.
    click(w, "Command7");
    EXPECT_EQ(w->Text17->text(), " ");
    EXPECT_EQ(w->Text22->text(), "0");
    // A sum of 30, then a press with a mistyped flow: the boxes stay as typed,
    // the total still shows 30, and the corrected flow adds to it.
    type(w, "Text7", "3");
    type(w, "Text9", "20");
    type(w, "Text16", "50");
    click(w, "Command7");
    type(w, "Text7", "2");
    type(w, "Text9", "x");
    type(w, "Text16", "100");
    click(w, "Command7");
    // The press with a mistyped flow is refused as a whole, so after the correction the total is
    // 30 + 2 x 5 x 100 % = 40.
    EXPECT_EQ(w->Text17->text(), "30");
    EXPECT_EQ(w->Text22->text(), "30");
    EXPECT_EQ(w->Text7->text(), "2");
    EXPECT_EQ(w->Text9->text(), "x");
    EXPECT_EQ(w->Text16->text(), "100");
    type(w, "Text9", "5");
    click(w, "Command7");
    EXPECT_EQ(w->Text17->text(), "40");
    // A sum so far that is no number (a damaged file) gives no total.
    type(w, "Text22", "lost");
    type(w, "Text7", "1");
    type(w, "Text9", "10");
    type(w, "Text16", "100");
    click(w, "Command7");
    // In this case the total box is left empty, not holding the single space that Clear Calc.
    // writes.
    EXPECT_EQ(w->Text17->text(), "");
    EXPECT_EQ(w->Text22->text(), "lost");
    click(w, "Command8");
    EXPECT_EQ(w->Text17->text(), " ");
    EXPECT_EQ(w->Text22->text(), "0");
}

// ---------------------------------------------------------------- Calculate: pressure gases

TEST_F(MedSizer, OxygenWorkedExample)
{
    // Oxygen is selected when the window opens, so no option click is needed.
    section("100", "20", "5", "50", "200");
    click(w, "Command4");
    EXPECT_TRUE(fake().messages.empty());
    // S = 5/120 bounded to 0.01, Pm = 62.2, d = 0.5361 on 1/2 in.
    EXPECT_EQ(results(), QStringList({"1", "200", "0.5", "1030", "95.68", "200", " "}));
    EXPECT_EQ(text(w, "Label20(0)"), "LPM");
    EXPECT_EQ(w->Text17->text(), " ");
    // The calculator total and sum are untouched because the panel was closed and the new flow
    // came from Text8.
    EXPECT_EQ(w->Text22->text(), "0");
}

TEST_F(MedSizer, CompressedAirStepsUpForVelocity)
{
    click(w, "Option3");
    section("10", "20", "1", "5", "320");
    // The expected velocity and percent loaded below are those at the final 4 in size.
    click(w, "Command4");
    // d = 2.749: 3 in, then 3-1/2 in (3.325) and 4 in (3.905).
    EXPECT_EQ(results(), QStringList({"1", "320", "4", "2947", "73.68", "320", " "}));
    EXPECT_EQ(text(w, "Label20(0)"), "SCFM");
}

TEST_F(MedSizer, SecondSectionSizesTheSumOfBoth)
{
    click(w, "Option3");
    section("10", "20", "1", "5", "120");
    click(w, "Command4");
    section("10", "20", "1", "5", "200");
    // Each Calculate adds its flow to the running total in Text13 and sizes that total. So 120
    // then 200 sizes 320 and matches the single 320 SCFM section.
    click(w, "Command4");
    EXPECT_EQ(w->Text10->text(), "2");
    EXPECT_EQ(w->Text13->text(), "320");
    EXPECT_EQ(w->Text12->text(), "4") << "as the 320 SCFM example";
    EXPECT_EQ(w->Text18->text(), "73.68");
}

TEST_F(MedSizer, UseFactorIsAWholeNumberHalfToEven)
{
    struct Case {
        const char* factor;
        const char* total;
    };
    // 100 SCFM of air at 12.5 % counts 12 %, at 13.5 % counts 14 %.
    const Case cases[] = {{"12.5", "12"}, {"13.5", "14"}, {"50", "50"}, {" 100 ", "100"}};
    for (const auto& c : cases) {
        // A fresh window makes the running total hold only this case's 100 SCFM, so Text11 shows
        // 100 x the rounded factor.
        discardAllWindows();
        w = open<frmMed>();
        click(w, "Option3");
        section("100", "20", "5", "50", "100", c.factor);
        click(w, "Command4");
        EXPECT_EQ(w->Text11->text(), c.total) << c.factor;
    }
}

TEST_F(MedSizer, FlowCalculatorTotalIsTheNewFlowWhileItsPanelIsShown)
{
    type(w, "Text4", "100");
    type(w, "Text6", "5");
    type(w, "Text15", "50");
    type(w, "Text8", "999");   // not used while the panel is shown
    type(w, "Text17", "200");
    click(w, "Command4");
    EXPECT_EQ(w->Text11->text(), "200");
    // Calculate blanks the calculator total once it has been taken as the new flow.
    EXPECT_EQ(w->Text17->text(), " ");
    // A blank total adds nothing: the unchanged running total is sized again.
    click(w, "Command4");
    // The section number still advances for this second, flow-less Calculate.
    EXPECT_EQ(w->Text10->text(), "2");
    EXPECT_EQ(w->Text13->text(), "200");
    EXPECT_EQ(w->Text12->text(), "0.5");
}

TEST_F(MedSizer, MissingOrUnreadableInputsStopTheCalculation)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;   // nullptr: the missing-input message
        const char* why;
    };
    // A blank run, loss or outlet pressure is missing input: the sizer's own
    // message, and the calculation ends at its last step (the flow calculator's
    // total blanked). Text that is no number, or a blank fittings allowance,
    // names the box and changes nothing at all: no size is given from an input
    // that is not there.
    const Case cases[] = {
        {"Text4", " ", nullptr, "run: one blank"},
        {"Text6", " ", nullptr, "loss: one blank"},
        {"Text15", " ", nullptr, "pressure: one blank"},
        {"Text4", "", nullptr, "run: empty"},
        {"Text4", "1OO", "Please enter a number in the Longest Run of Piping box!", "run: not a number"},
        {"Combo1", "", "Please enter a number in the Allowance for Fittings box!", "fittings: empty"},
        {"Text15", "fifty", "Please enter a number in the Regulator Outlet Pressure box!", "pressure: not a number"},
        // Held in single precision: a number beyond its range is none.
        {"Text4", "1e39", "Please enter a number in the Longest Run of Piping box!", "run: no single"},
        {"Combo1", "-1e39", "Please enter a number in the Allowance for Fittings box!", "fittings: no single"},
        {"Text6", "1e39", "Please enter a number in the Maximum Pressure Loss box!", "loss: no single"},
        {"Text15", "1e39", "Please enter a number in the Regulator Outlet Pressure box!", "pressure: no single"},
    };
    for (const auto& c : cases) {
        discardAllWindows();
        fake().reset();
        w = open<frmMed>();
        section("100", "20", "5", "50", "200");
        type(w, c.box, c.text);
        // A calculator total of 5 shows how far the calculation ran. Missing input blanks it at
        // the last step, while an unreadable number leaves it at 5.
        type(w, "Text17", "5");
        const QStringList before = results();
        click(w, "Command4");
        EXPECT_EQ(fake().messageTexts(), QStringList{c.message ? c.message : frmMed::kMissingInputMessage}) << c.why;
        EXPECT_EQ(results(), before) << c.why;
        EXPECT_EQ(w->Text17->text(), c.message ? "5" : " ") << c.why;
        EXPECT_EQ(w->Text22->text(), "0") << c.why;
        // A stopped calculation creates no grid window.
        EXPECT_EQ(find<frmMedGrid>(), nullptr) << c.why;
    }
}

TEST_F(MedSizer, NewFlowThatIsNotANumberIsRefusedAndChangesNothing)
{
    struct Case {
        bool calculatorShown;
        const char* box;
        const char* text;
        const char* message;
        const char* why;
    };
    const Case cases[] = {
        {false, "Text8", "2OO", "Please enter a number in the Additional Gas Flow box!", "letter O for zero"},
        {false, "Text8", "1,000", "Please enter a number in the Additional Gas Flow box!", "digit grouping"},
        {false, "Text8", "1e39", "Please enter a number in the Additional Gas Flow box!",
         "1e39 x 100 % is beyond the single precision of the flow"},
        {false, "Text5", "", "Please enter a number in the Simultaneous Use Factor box!", "no use factor"},
        {false, "Text5", "all", "Please enter a number in the Simultaneous Use Factor box!", "not a number"},
        {false, "Text5", "40000", "Please enter a number in the Simultaneous Use Factor box!",
         "beyond the 16-bit whole number the factor is read as"},
        {true, "Text17", "5 LPM", "Please enter a number in the Total box!", "calculator total with a unit"},
        {true, "Text17", "1e39", "Please enter a number in the Total box!", "no single"},
    };
    for (const auto& c : cases) {
        discardAllWindows();
        fake().reset();
        w = open<frmMed>();
        click(w, "Option3");
        section("10", "20", "1", "5", "120");
        // This first section gives a grid row and a Text14 of 1 that the refused second section
        // must leave alone.
        click(w, "Command4");   // one section: 120 SCFM
        if (c.calculatorShown) click(w, "Command11");
        section("10", "20", "1", "5", "200");
        // section() closes the panel, so Open Calc. is pressed again for the calculator-total
        // cases. That makes Text17 the new flow.
        if (c.calculatorShown) click(w, "Command11");
        type(w, c.box, c.text);
        // A sum of 7 checks that the refusal leaves the calculator sum as it was.
        w->Text22->setText("7");
        const QStringList before = results();
        const QString label = w->Label20[0]->text();
        // The message list is reset so that only the message from this Calculate is compared.
        fake().reset();
        click(w, "Command4");
        EXPECT_EQ(fake().messageTexts(), QStringList{c.message}) << c.why;
        EXPECT_EQ(results(), before) << c.why;
        EXPECT_EQ(text(w, c.box), c.text) << "the text stays to be corrected: " << c.why;
        EXPECT_EQ(w->Text14->text(), "1") << c.why;
        EXPECT_EQ(w->Text22->text(), "7") << c.why;
        EXPECT_EQ(w->Label20[0]->text(), label) << c.why;
        // An empty row 2 shows that the refused section wrote nothing to the grid.
        EXPECT_EQ(find<frmMedGrid>()->cell(2, 0), "") << c.why;
    }
}

TEST_F(MedSizer, RunningTotalThatIsNotKnownIsRefused)
{
    // Only a damaged data file leaves the hidden running total without a number.
    click(w, "Option3");
    section("10", "20", "1", "5", "200");
    w->Text13->setText("lost");
    const QStringList before = results();
    click(w, "Command4");
    EXPECT_EQ(fake().messageTexts(), QStringList{kRunningTotalUnknownMessage});
    EXPECT_EQ(results(), before);
    EXPECT_EQ(find<frmMedGrid>(), nullptr);
    // Clear/Reset starts the run again.
    fake().reset();
    click(w, "Command1");
    click(w, "Option3");
    section("10", "20", "1", "5", "320");
    click(w, "Command4");
    // After Clear/Reset, the same inputs give the 320 SCFM results with no message, so the
    // unreadable total was replaced.
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(results(), QStringList({"1", "320", "4", "2947", "73.68", "320", " "}));
}

TEST_F(MedSizer, NitrogenWorkedExample)
{
    // SG 28 / 29 = 0.965: d = 1.4022 -> 1-1/2 in at 82.65 (1-1/4 in at 67.72 with 0.0965).
    click(w, "Option4");
    section("100", "20", "5", "50", "100");
    click(w, "Command4");
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(results(), QStringList({"1", "100", "1.5", "1914", "82.65", "100", " "}));
}

TEST_F(MedSizer, BlankAdditionalFlowAddsNothing)
{
    // A single-space flow with an empty use factor is read as no additional flow, not as
    // unreadable input. The section is sized with 0 flow at 1/2 in.
    section("100", "20", "5", "50", " ", "");
    click(w, "Command4");
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(results(), QStringList({"1", "0", "0.5", "0", "0", "0", " "}));
}

TEST_F(MedSizer, ReversedPressures)
{
    // A loss of 10 above an outlet pressure of 5 is refused with the reversed-pressure message,
    // and no result changes.
    section("100", "20", "10", "5", "200");
    const QStringList before = results();
    click(w, "Command4");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmMed::kReversedPressureMessage});
    EXPECT_EQ(results(), before);

    fake().reset();
    type(w, "Text15", "10");   // equal passes
    click(w, "Command4");
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(w->Text10->text(), "1");
}

TEST_F(MedSizer, OutOfRangeChangesNoResult)
{
    click(w, "Option3");
    section("10", "20", "1", "5", "320");
    click(w, "Command4");
    const QStringList first = results();
    // d above 11.565 in.
    section("1000", "20", "1", "5", "100000");
    // The calculator total is typed while the panel is closed, so it plays no part in this
    // section.
    type(w, "Text17", "9");
    click(w, "Command4");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmMed::kRangeMessage});
    QStringList after = results();
    EXPECT_EQ(after, QStringList({"1", "320", "4", "2947", "73.68", "320", "100000"}))
        << "results, running total and the flow box stay";
    // The range stop leaves the calculator sum and Text14 as they were and writes no second grid
    // row.
    EXPECT_EQ(w->Text22->text(), "0");
    EXPECT_EQ(w->Text14->text(), "1");
    EXPECT_EQ(find<frmMedGrid>()->cell(2, 0), "");
}

TEST_F(MedSizer, VelocityOutOfRangeAtTwelveInchesShowsTheLastVelocity)
{
    click(w, "Option3");
    // Pm = 0.1 - 0.05 + 14.7 = 14.75, S bounded, d = 11.02: 12 in, where
    // 4 x 11666 x 14.7 / 14.75 / (3.14 (11.565/12)^2) = 15945.9 ft/min.
    section("1", "20", "0.1", "0.1", "11666");
    click(w, "Command4");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmMed::kRangeMessage});
    // The velocity box keeps the figure computed at 12 in, cut to a whole number, even though the
    // section number and running total are not advanced.
    EXPECT_EQ(w->Text1->text(), "15945");
    EXPECT_EQ(w->Text10->text(), "0");
    EXPECT_EQ(w->Text13->text(), "0");
}

TEST_F(MedSizer, SectionNumberThatIsNoNumberIsKept)
{
    section("100", "20", "5", "50", "200");
    type(w, "Text10", "A");
    click(w, "Command4");
    // A section number that is not a number is left as typed, while the section is still sized.
    EXPECT_EQ(w->Text10->text(), "A");
    EXPECT_EQ(w->Text11->text(), "200");
}

TEST_F(MedSizer, EnterPressesCalculate)
{
    section("100", "20", "5", "50", "200");
    // Focus in the flow box shows that Enter from an input field presses the default Calculate
    // button.
    w->Text8->setFocus();
    QTest::keyClick(w->Text8, Qt::Key_Return);
    EXPECT_EQ(w->Text11->text(), "200");
}

// ---------------------------------------------------------------- Calculate: vacuum and WAGD

struct VacuumCase {
    const char* run;
    const char* fittings;
    const char* loss;
    const char* setting;
    const char* flow;
    QStringList results;   // Text10, Text11, Text12, Text18
    const char* why;
};

TEST_F(MedSizer, VacuumWorkedExamplesForBothOptions)
{
    // Both vacuum options are run through the same cases and expected to give identical results.
    const VacuumCase cases[] = {
        {"200", "20", "5", "19", "10", {"1", "10", "1", "94.28"}, "ladder 1 in, below 5000"},
        {"300", "25", "3", "19", "40", {"1", "40", "2.5", "64.99"}, "ladder 2 in, one step-up to 2.469"},
        {"100", "20", "5", "19", "300", {"1", "300", "6", "80.78"}, "ladder 3 in, four step-ups to 6.065"},
        {"1090", "20", "5", "19", "30", {"1", "30", "2", "102.13"}, "d 1.974 on the 1.959 bore"},
        {"200", "20", "5", "19", "0", {"1", "0", "0.75", "0"}, "no flow: 3/4 in"},
    };
    for (const char* option : {"Option1", "Option7"}) {
        for (const auto& c : cases) {
            discardAllWindows();
            w = open<frmMed>();
            click(w, option);
            section(c.run, c.fittings, c.loss, c.setting, c.flow);
            click(w, "Command4");
            EXPECT_EQ(QStringList({w->Text10->text(), w->Text11->text(), w->Text12->text(), w->Text18->text()}),
                      c.results)
                << option << ": " << c.why;
            // The running total equals the section flow because each case starts from a fresh
            // window.
            EXPECT_EQ(w->Text13->text(), c.results[1]) << option << ": " << c.why;
            EXPECT_EQ(text(w, "Label20(0)"), "SCFM");
            // As with the pressure gases, Calculate blanks the additional flow box after using it.
            EXPECT_EQ(w->Text8->text(), " ");
        }
    }
}

TEST_F(MedSizer, VacuumVelocityOfTheDiameterExample)
{
    click(w, "Option1");
    section("1090", "20", "5", "19", "30");
    click(w, "Command4");
    // This is the 1090 ft, 30 SCFM case that sizes to 2 in above, now checked for its velocity.
    EXPECT_EQ(w->Text1->text(), "3871");
}

// ---------------------------------------------------------------- Clear/Reset

TEST_F(MedSizer, ClearResetWithOxygenAlreadyChosen)
{
    section("100", "20", "5", "50", "200");
    click(w, "Command4");
    type(w, "Text7", "3");
    type(w, "Text9", "4");
    type(w, "Text16", "50");
    // Oxygen is still selected here, so Clear/Reset resets the labels to its own texts instead of
    // running the oxygen option handler.
    click(w, "Command1");
    EXPECT_EQ(text(w, "Label23"), "Flow/ Oulet") << "no option handler ran";
    EXPECT_EQ(text(w, "Label15"), "Outlets");
    EXPECT_EQ(text(w, "Label22"), "Regulator Outlet Pressure:");
    EXPECT_EQ(text(w, "Label13(1)"), "PSIG");
    EXPECT_EQ(text(w, "Label13(0)"), "PSI");
    EXPECT_EQ(text(w, "Label7"), "Maximum Pressure Loss");
    EXPECT_EQ(text(w, "Label8"), "Use Factor");
    EXPECT_EQ(text(w, "Label9(0)"), "Additional Gas Flow");
    EXPECT_EQ(text(w, "Label14"), "SCFM or LPM");
    EXPECT_EQ(text(w, "Label16(0)"), "Percent");
    EXPECT_EQ(text(w, "Label20(0)"), "LPM") << "as the calculation left it";
    // All seven results go back to 0, except the flow box, which becomes a single space.
    EXPECT_EQ(results(), QStringList({"0", "0", "0", "0", "0", "0", " "}));
    for (const char* blank : {"Text4", "Text6", "Text15", "Text7", "Text17"}) EXPECT_EQ(text(w, blank), " ") << blank;
    for (const char* zero : {"Text14", "Text22", "Text19", "Text20", "Text21"}) EXPECT_EQ(text(w, zero), "0") << zero;
    EXPECT_EQ(w->Text5->text(), "100");
    EXPECT_EQ(w->Text9->text(), "4") << "Clear/Reset leaves Text9";
    EXPECT_EQ(w->Text16->text(), "50") << "and Text16";
    EXPECT_EQ(w->Combo1->currentText(), "20");
}

TEST_F(MedSizer, ClearResetFromAnotherGasRunsTheOxygenHandler)
{
    click(w, "Option1");
    type(w, "Combo1", "40");
    // Starting from vacuum, Clear/Reset selects oxygen, and that handler relabels the rows, hides
    // Calculator and sets Text5's focus policy back. The typed allowance of 40 is kept.
    click(w, "Command1");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(text(w, "Label23"), "Flow/Outlet");
    EXPECT_EQ(text(w, "Label20(0)"), "LPM");
    EXPECT_TRUE(w->Command12->isHidden());
    EXPECT_EQ(text(w, "Label7"), "Maximum Pressure Loss");
    EXPECT_EQ(w->Combo1->currentText(), "40");
    EXPECT_EQ(w->Text5->focusPolicy(), Qt::ClickFocus);
}

TEST_F(MedSizer, ClearResetReopensTheFlowCalculator)
{
    click(w, "Command10");
    type(w, "Text8", "20");
    // With the panel closed and a flow typed, Clear/Reset reopens the panel, hides the
    // additional-flow rows and blanks the flow box.
    click(w, "Command1");
    EXPECT_FALSE(w->Frame5->isHidden());
    EXPECT_FALSE(w->Command10->isHidden());
    EXPECT_TRUE(w->Command11->isHidden());
    EXPECT_TRUE(additionalFlowRowsShown().isEmpty());
    EXPECT_EQ(w->Text8->text(), " ");
}

// ---------------------------------------------------------------- standard buttons

TEST_F(MedSizer, HelpShowsMedtext1AndContinueMedtext2Once)
{
    click(w, "Command9");
    // A second Help press must not open a second first page.
    click(w, "Command9");
    QWidget* first = nullptr;
    int firstPages = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "Medtext1" && t->isVisible()) {
            first = t;
            ++firstPages;
        }
    ASSERT_EQ(firstPages, 1);
    EXPECT_EQ(first->windowTitle(), "Medical Gases Pipe Sizer Help Form");
    // The help texts are looked up by page name, and the first picture of each page holds the text
    // checked below.
    ASSERT_NE(helpContent("Medtext1"), nullptr);
    ASSERT_NE(helpContent("Medtext2"), nullptr);
    const QString html = helpPictureHtml(helpContent("Medtext1")->at(0));
    EXPECT_TRUE(html.contains("DO NOT CLOSE THIS")) << "the warning about the tabulation form";
    EXPECT_TRUE(helpPictureHtml(helpContent("Medtext2")->at(0)).contains("5000"));

    auto* continueButton = control<QPushButton>(first, "Command1");
    continueButton->click();
    // Two Continue presses likewise leave a single visible second page.
    continueButton->click();
    int secondPages = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "Medtext2" && t->isVisible()) {
            ++secondPages;
            EXPECT_EQ(t->windowTitle(), "Medical Gases Pipe Sizer Help Form (continued)");
        }
    EXPECT_EQ(secondPages, 1);
}

TEST_F(MedSizer, FlowCalcShowsTheFlowCalculator)
{
    // On a fresh sizer, Flow Calc. creates the calculator window and shows it.
    click(w, "Command13");
    ASSERT_NE(find<frmMEDADD>(), nullptr);
    EXPECT_TRUE(find<frmMEDADD>()->isVisible());
}

}  // namespace
