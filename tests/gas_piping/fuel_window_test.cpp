/*
 * Drives the gas piping sizer window through its real controls and checks what a user would see:
 * the design captions and layout, the three option groups, what each Calculate press writes, the
 * refusal messages, Clear, Help and the tabulation window. The GasSizer fixture opens a fresh
 * frmGas for every test, and its helpers type the low-pressure inputs and read the result boxes
 * and grid rows. Within one test the presses build on each other: the section number (Text10), the
 * running total (Text13) and the grid row counter (Text14) carry from one Calculate to the next
 * until Clear resets them. The frmGasGrid tabulation window does not exist until Calculate, Clear
 * or Show Tabulation Form first creates it, and it is looked up with find each time.
 */
#include <QKeyEvent>
#include <QTest>

#include "common/help_form.h"

#include "common/tabulation_form.h"
#include "gas_piping/frmGas.h"

#include "support/help_text.h"
#include "support/tab_order.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class GasSizer : public WindowTest {
protected:
    frmGas* w = nullptr;
    void SetUp() override
    {
        // The base fixture is set up before open<frmGas>() so the window is created only after the
        // base preparation has run; w stays null until then.
        WindowTest::SetUp();
        w = open<frmGas>();
    }
    // The boxes Calculate writes or must leave alone.
    QStringList boxes() const
    {
        // The order is velocity, section number, total, running total, pipe size, new load,
        // percent loaded and row counter. Tests take this snapshot before and after a refused
        // press to prove nothing changed. Text8 is included because a successful press resets it
        // to " ".
        return {w->Text2->text(),  w->Text10->text(), w->Text11->text(), w->Text13->text(),
                w->Text12->text(), w->Text8->text(),  w->Text1->text(),  w->Text14->text()};
    }
    // Inputs of a low-pressure section.
    void inputs(const char* length, const char* fittings, const char* drop, const char* gravity, const char* load)
    {
        // Combo1 is typed into like a line edit, so a fittings value outside its list, such as
        // -100, can be entered. The regulator (Text15) and the velocity limit (Text3) are left to
        // each test.
        type(w, "Text4", length);
        type(w, "Combo1", fittings);
        type(w, "Text6", drop);
        type(w, "Text7", gravity);
        type(w, "Text8", load);
    }
};

// When no tabulation window exists, every cell reads "<no window>", so a comparison fails with
// readable text instead of dereferencing null.
QStringList gridRow(int row)
{
    QStringList cells;
    auto* g = find<frmGasGrid>();
    for (int col = 0; col < 5; ++col) cells << (g ? g->cell(row, col) : QStringLiteral("<no window>"));
    return cells;
}

// Row 0 holds these titles only after a Calculate or a Clear has written them. Showing the form
// alone leaves it empty.
const QStringList kTitles{"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};
const QStringList kEmptyRow{"", "", "", "", ""};

// ---------------------------------------------------------------- the window as designed

TEST_F(GasSizer, FrameCaptionAndClientArea)
{
    EXPECT_EQ(w->windowTitle(), "Gas Piping Sizer");
    // The design size is in twips and is converted to pixels, so the check holds at any screen
    // resolution the helper accounts for.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(7365), twipsToPixels(7605)));
}

TEST_F(GasSizer, ControlsHoldTheirDesignTexts)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"Label9(1)", "Compressed Gas Calculator"},
        {"Frame2", "Pressure range"},
        {"Option1", " Low pressure gas (7\" - 28\" W.C.)"},
        {"Option2", "High pressure gas"},
        {"Frame5", "Flow Units"},
        {"Option6", "Cubic Ft. per Hour (CFH)"},
        {"Option5", "Cubic Ft. per Minute (CFM)"},
        {"Frame3", "Input"},
        {"Label4", "Longest Run of Piping:"},
        {"Text4", " "},
        {"Label11", "Feet (Actual)"},
        {"Label6", "Allowance for Fittings:"},
        {"Combo1", "20"},
        {"Label12", "Percent"},
        {"Label7", "Max. Pressure Drop:"},
        {"Text6", " "},
        {"Label13", "Inches W.C."},
        {"Label8", "Specific Gravity:"},
        {"Text7", " "},
        {"Label16", "Dimensionless"},
        {"Label22", "Regulator Outlet Pressure"},
        {"Text15", " "},
        {"Label23", "P.S.I.G."},
        {"Label9(0)", "New Gas Load on Section:"},
        {"Text8", " "},
        {"Label14", "Cubic Feet per Hour"},
        {"Label24", "Piping Material: "},
        {"Option3", "Steel"},
        {"Option4", "Copper/plastic"},
        {"Label25", "Maximum Velocity:"},
        {"Text3", "12000"},
        {"Label26", "Feet per Minute"},
        {"Text13", "0"},
        {"Text14", "0"},
        {"Frame4(0)", "Results"},
        {"Label17", "Section No. :"},
        {"Text10", "0"},
        {"Label18", "Total Flow in Section:"},
        {"Text11", "0"},
        {"Label20", "Cubic Feet per Hour"},
        {"Label19", "Required Pipe Size:"},
        {"Text12", "0"},
        {"Label21", "Inches"},
        {"Label1", "Percent Loaded:"},
        {"Text1", "0"},
        {"Label2", "%"},
        {"Label15", "Velocity:"},
        {"Text2", "0"},
        {"Label10", "Feet per Minute"},
        {"Command6", "Help"},
        {"Command1", "Clear"},
        {"Command12", "Calculator"},
        {"Command2", "Print"},
        {"Command3", "Close ALL"},
        {"cmdOpen", "Open"},
        {"cmdSave", "SaveAs"},
        {"Command5", "Show Tabulation Form"},
        {"Command4", "Calculate"},
    };
    // Controls are read by object name, including indexed names such as "Label9(1)". The blank " "
    // texts are the design values of the input boxes.
    for (const Case& c : cases) EXPECT_EQ(text(w, c.name), c.text) << c.name;
    QStringList list;
    // The fittings list must keep this order. "20" is the selected item in a fresh window.
    for (int i = 0; i < w->Combo1->count(); ++i) list << w->Combo1->itemText(i);
    EXPECT_EQ(list, QStringList({"10", "20", "30", "40", "50"}));
}

TEST_F(GasSizer, FreshWindowIsLowPressureSteelCubicFeetPerHour)
{
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_TRUE(w->Option6->isChecked());
    EXPECT_FALSE(w->Option5->isChecked());
    // In a fresh window the regulator row is hidden, and so are Text13 and Text14, which hold the
    // running total and the grid row counter.
    for (QWidget* c : {static_cast<QWidget*>(w->Label22), static_cast<QWidget*>(w->Text15),
                       static_cast<QWidget*>(w->Label23), static_cast<QWidget*>(w->Text13),
                       static_cast<QWidget*>(w->Text14)})
        EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    for (QLineEdit* result : {w->Text10, w->Text11, w->Text12, w->Text1, w->Text2})
        EXPECT_TRUE(result->isReadOnly()) << result->objectName().toStdString();
    // Because Command4 is the default button, Return in an input box runs Calculate, as
    // EnterInABoxPressesCalculate checks.
    EXPECT_EQ(w->defaultButton(), w->Command4);
    // Opening the window must not create the tabulation window. Only a later button press does
    // that.
    EXPECT_EQ(find<frmGasGrid>(), nullptr) << "no code runs when the window opens";
}

TEST_F(GasSizer, ControlsSitWhereDesigned)
{
    EXPECT_EQ(w->Frame3->geometry(), twipsRect(0, 1800, 5892, 3495));
    EXPECT_EQ(w->Text8->geometry(), twipsRect(2760, 2280, 732, 288));
    EXPECT_EQ(w->Option4->geometry(), twipsRect(3480, 2640, 1815, 255));
    EXPECT_EQ(w->Text2->geometry(), twipsRect(2880, 1800, 735, 285));
    EXPECT_EQ(w->Command4->geometry(), twipsRect(6120, 6240, 1095, 372));
    EXPECT_EQ(w->Command5->geometry(), twipsRect(6120, 4440, 1095, 855));
}

TEST_F(GasSizer, TabGoesThroughTheInputs)
{
    EXPECT_EQ(w->focusWidget(), w->Text4) << "the longest run has the focus first";
    // Text15 joins the tab chain only while it is visible, so high pressure is chosen before the
    // order is checked.
    click(w, "Option2");   // the regulator box shown
    expectTabOrder(w, {"Text4", "Combo1", "Text6", "Text7", "Text15", "Text8"});
}

// ---------------------------------------------------------------- options

TEST_F(GasSizer, PressureRangeShowsAndHidesTheRegulatorRow)
{
    click(w, "Option2");
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Text15->isVisible());
    EXPECT_TRUE(w->Label22->isVisible());
    EXPECT_TRUE(w->Label23->isVisible());
    // The drop is entered in psi for high pressure, so the unit caption of Text6 follows the
    // range.
    EXPECT_EQ(w->Label13->text(), "P.S.I.");
    type(w, "Text15", "5");
    click(w, "Option1");
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_FALSE(w->Text15->isVisible());
    EXPECT_FALSE(w->Label22->isVisible());
    EXPECT_FALSE(w->Label23->isVisible());
    EXPECT_EQ(w->Label13->text(), "Inches W.C.");
    // Hiding the regulator row does not clear it, so switching back to high pressure restores the
    // typed value.
    EXPECT_EQ(w->Text15->text(), "5") << "the regulator pressure typed stays";
}

TEST_F(GasSizer, MaterialSetsTheMaximumVelocity)
{
    click(w, "Option4");
    // Choosing a material overwrites Text3 with that material's limit, replacing the typed 3500.
    EXPECT_EQ(w->Text3->text(), "4000");
    type(w, "Text3", "3500");
    click(w, "Option3");
    EXPECT_EQ(w->Text3->text(), "12000");
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_TRUE(w->Option1->isChecked()) << "material and pressure range are separate groups";
}

TEST_F(GasSizer, FlowUnitSetsTheUnitCaptions)
{
    click(w, "Option5");
    EXPECT_EQ(w->Label14->text(), "Cubic Ft.per Minute");
    EXPECT_EQ(w->Label20->text(), "Cubic Ft. per Minute");
    click(w, "Option6");
    EXPECT_EQ(w->Label14->text(), "Cubic Ft. per Hour");
    EXPECT_EQ(w->Label20->text(), "Cubic Ft. per Hour");
    EXPECT_TRUE(w->Option3->isChecked());
}

// ---------------------------------------------------------------- Calculate

TEST_F(GasSizer, CalculateSizesTheWorkedExamples)
{
    struct Case {
        const char* what;
        bool high, copper, perMinute;
        const char *length, *fittings, *drop, *gravity, *regulator, *load;
        // Text2, Text11, Text12, Text1
        const char *velocity, *total, *size, *percent;
    };
    const Case cases[] = {
        // S = 0.5 / 120 per foot of equivalent length: D 1.4814 -> 1-1/2 in,
        // V 577.9; rc 0.79922 beats rv (1-1/4 in at 98.49 with the fittings
        // factor multiplying dP / L).
        {"low pressure steel", false, false, false, "100", "20", "0.5", "0.65", "", "500", "577", "500", "1.5",
         "79.92"},
        // D 0.6344 -> 3/4 in, V 2647.6 below 4000.
        {"low pressure copper", false, true, false, "20", "20", "10", "0.65", "", "600", "2647", "600", "0.75",
         "66.19"},
        // Pavg 19.2, S 1/240, D 1.3620 -> 1-1/4 in; V of 1531.25 cfh in 1.385 in = 2440.55.
        {"high pressure steel", true, false, false, "200", "20", "1", "0.65", "5", "2000", "2440", "2000", "1.25",
         "95.58"},
        // 10 cfm sizes 600 cfh: D 1.5935 -> 1-1/2 in, rc 0.97262; the total stays in cfm.
        {"cubic feet per minute", false, false, true, "100", "20", "0.5", "0.65", "", "10", "693", "10", "1.5",
         "97.26"},
        // 2500 cfm: D 7.967 -> 8 in, stepped to 12 in (bore 12.01).
        {"cfm copper stepped to 12 in", false, true, true, "100", "20", "10", "0.65", "", "2500", "3115", "2500", "12",
         "77.89"},
        // 3200 cfm: 12 in with V just below 4000.
        {"cfm copper just below the limit", false, true, true, "100", "20", "10", "0.65", "", "3200", "3988", "3200",
         "12", "99.7"},
        // 90000 cfh, no fittings: D 11.401 -> 12 in in the schedule 40 bore 11.938,
        // V 1892, rc 0.88347 (1725 and 78.05 in a 12.5 in bore).
        {"12 in first pick", false, false, false, "100", "0", "0.5", "0.65", "", "90000", "1892", "90000", "12",
         "88.34"},
    };
    // Each case starts with Clear so the section number restarts at 1 and the running total does
    // not include the previous case.
    for (const Case& c : cases) {
        click(w, "Command1");   // Clear
        // Clear keeps the option choices, so all three groups are set again for every case.
        click(w, c.high ? "Option2" : "Option1");
        click(w, c.copper ? "Option4" : "Option3");
        click(w, c.perMinute ? "Option5" : "Option6");
        inputs(c.length, c.fittings, c.drop, c.gravity, c.load);
        // The regulator box is typed even when it is empty, because low pressure ignores it.
        type(w, "Text15", c.regulator);
        click(w, "Command4");
        EXPECT_EQ(w->Text2->text(), c.velocity) << c.what;
        EXPECT_EQ(w->Text10->text(), "1") << c.what;
        EXPECT_EQ(w->Text11->text(), c.total) << c.what;
        // With a single section, the hidden running total equals the total shown.
        EXPECT_EQ(w->Text13->text(), c.total) << c.what;
        EXPECT_EQ(w->Text12->text(), c.size) << c.what;
        EXPECT_EQ(w->Text1->text(), c.percent) << c.what;
        // A successful press puts the load box back to its design text " ", ready for the next
        // section's load.
        EXPECT_EQ(w->Text8->text(), " ") << c.what;
        EXPECT_EQ(w->Label13->text(), c.high ? "P.S.I." : "Inches W.C.") << c.what;
    }
    // None of the worked examples may raise a message box.
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(GasSizer, SectionsAccumulateIntoTheRunningTotal)
{
    // The two loads, 200 and 300, add to the 500 cfh of the first worked example, so the expected
    // size and percent are known.
    inputs("100", "20", "0.5", "0.65", "200");
    click(w, "Command4");
    type(w, "Text8", "300");
    click(w, "Command4");
    // 200 + 300 = 500 cfh: the first worked example.
    EXPECT_EQ(w->Text10->text(), "2");
    EXPECT_EQ(w->Text11->text(), "500");
    EXPECT_EQ(w->Text12->text(), "1.5");
    EXPECT_EQ(w->Text1->text(), "79.92");
    // No new load typed: the running total alone, the section still advances.
    click(w, "Command4");
    EXPECT_EQ(w->Text10->text(), "3");
    EXPECT_EQ(w->Text11->text(), "500");
    EXPECT_EQ(w->Text12->text(), "1.5");
}

TEST_F(GasSizer, TotalInCubicFeetPerHourIsRoundedHalfToEven)
{
    // A whole-number total rounds half to even: 100.5 gives 100 and 101.5 gives 102.
    inputs("100", "20", "0.5", "0.65", "100.5");
    click(w, "Command4");
    EXPECT_EQ(w->Text11->text(), "100");
    EXPECT_EQ(w->Text13->text(), "100");
    // Clear empties the run, which the next section needs again.
    click(w, "Command1");
    inputs("100", "20", "0.5", "0.65", "101.5");
    click(w, "Command4");
    EXPECT_EQ(w->Text11->text(), "102");
    // Totals beyond 32767 cfh are shown too (a wider whole number than a 16-bit one).
    click(w, "Command1");
    inputs("100", "20", "0.5", "0.65", "40000.4");
    click(w, "Command4");
    EXPECT_EQ(w->Text11->text(), "40000");
    EXPECT_EQ(w->Text13->text(), "40000");
}

TEST_F(GasSizer, RunningTotalInCubicFeetPerMinuteIsNotRounded)
{
    // In cfm the total keeps its fraction: 2.5 + 1.25 = 3.75.
    click(w, "Option5");
    inputs("100", "20", "0.5", "0.65", "2.5");
    click(w, "Command4");
    type(w, "Text8", "1.25");
    click(w, "Command4");
    EXPECT_EQ(w->Text11->text(), "3.75");
    EXPECT_EQ(w->Text13->text(), "3.75");
}

TEST_F(GasSizer, MessagesEndThePressAndChangeNoBox)
{
    struct Case {
        const char* load;
        const char* message;
        const char* why;
    };
    const Case cases[] = {
        // 3300 cfm: 10 in, stepped to 12 in, where V 4113 is still above 4000.
        {"3300", frmGas::kRangeExceededMessage, "too fast in 12 in"},
        // 3.5 x 10^5 cfm = 2.1 x 10^7 cfh needs D = 22.6 in, beyond 11.938.
        {"350000", frmGas::kFlowExceedsMessage, "diameter beyond the table"},
    };
    // Copper in cfm with 2500 is the stepped-to-12-in example, so row 1 holds a known section
    // before the failing presses.
    click(w, "Option4");
    click(w, "Option5");
    inputs("100", "20", "10", "0.65", "2500");
    click(w, "Command4");   // one section tabulated first
    const QStringList row1 = gridRow(1);
    for (const Case& c : cases) {
        // The recorded messages are reset so each case sees only its own press.
        fake().reset();
        click(w, "Option2");   // the caption is the one thing the press writes
        click(w, "Option1");
        // Label13 is set to "x" so the test can tell whether the press writes it. Here it comes
        // back as "Inches W.C.", so the unit caption is written before the sizing message stops
        // the press.
        w->Label13->setText("x");
        type(w, "Text8", c.load);
        const QStringList before = boxes();
        click(w, "Command4");
        EXPECT_EQ(fake().messageTexts(), QStringList{c.message}) << c.why;
        EXPECT_EQ(boxes(), before) << c.why;
        EXPECT_EQ(w->Label13->text(), "Inches W.C.") << c.why;
        EXPECT_EQ(gridRow(1), row1) << c.why;
        // A refused press adds no row, so row 2 stays empty.
        EXPECT_EQ(gridRow(2), kEmptyRow) << c.why;
    }
}

TEST_F(GasSizer, DesignInputWithoutANumberRefusesTheSection)
{
    // An input the section's size needs that is blank or not a number names
    // its box and changes nothing: no section number step, no running total
    // change, no row, not even the caption of the drop's unit.
    struct Case {
        const char* box;
        const char* text;
        bool high;
        const char* caption;
    };
    const Case cases[] = {
        {"Text4", "", false, "Longest Run of Piping"},
        {"Combo1", "", false, "Allowance for Fittings"},
        {"Text6", "1/2", false, "Max. Pressure Drop"},
        {"Text7", " ", false, "Specific Gravity"},
        {"Text7", "gas", false, "Specific Gravity"},
        {"Text15", " ", true, "Regulator Outlet Pressure"},
        {"Text15", "abc", true, "Regulator Outlet Pressure"},
        // A velocity limit that is no number allows none to step up against,
        // also for a section with no flow.
        {"Text3", "", false, "Maximum Velocity"},
        {"Text3", "12OOO", false, "Maximum Velocity"},
    };
    inputs("200", "20", "1", "0.65", "2000");
    // The good first section gives row 1 to compare against after every refusal.
    click(w, "Command4");   // one section tabulated first
    const QStringList row1 = gridRow(1);
    for (const Case& c : cases) {
        // Each bad input is tried both with a new load and with a blank one, so the refusal does
        // not depend on the load box.
        for (const char* load : {"2000", " "}) {
            fake().reset();
            click(w, c.high ? "Option2" : "Option1");
            inputs("200", "20", "1", "0.65", load);
            // The regulator and the velocity limit are reset to good values every pass, so only
            // the box under test is bad. Text15 is typed even for low pressure, where it is
            // hidden.
            type(w, "Text15", "5");
            type(w, "Text3", "12000");
            type(w, c.box, c.text);
            w->Label13->setText("x");
            const QStringList before = boxes();
            click(w, "Command4");
            const std::string what = std::string(c.box) + " = '" + c.text + "', load '" + load + "'";
            EXPECT_EQ(fake().messageTexts(),
                      QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(c.caption)})
                << what;
            EXPECT_EQ(boxes(), before) << what;
            // Unlike the sizing messages, an input refusal leaves even the unit caption as it was.
            // The inputs are therefore checked before anything is written.
            EXPECT_EQ(w->Label13->text(), "x") << what;
            EXPECT_EQ(gridRow(1), row1) << what;
            EXPECT_EQ(gridRow(2), kEmptyRow) << what;
        }
    }
}

TEST_F(GasSizer, NoSizeWhereTheFormulaGivesNoDiameter)
{
    // Numbers that give no diameter (no length or drop to divide by, fittings
    // of -100 %) give no size, velocity or percent loaded; the section is still
    // counted and its load added to the total.
    struct Case {
        const char* box;
        const char* text;
    };
    // A length of 0 and a drop of 0 leave nothing to divide by. Fittings of -100 % make the length
    // factor (100 + F) / 100 zero.
    const Case cases[] = {{"Text4", "0"}, {"Text6", "0"}, {"Combo1", "-100"}};
    for (const Case& c : cases) {
        click(w, "Command1");
        inputs("200", "20", "1", "0.65", "2000");
        type(w, c.box, c.text);
        click(w, "Command4");
        const std::string what = std::string(c.box) + " = '" + c.text + "'";
        EXPECT_EQ(w->Text12->text(), "") << what;
        EXPECT_EQ(w->Text2->text(), "") << what;
        EXPECT_EQ(w->Text1->text(), "") << what;
        EXPECT_EQ(w->Text10->text(), "1") << what;
        EXPECT_EQ(w->Text11->text(), "2000") << what;
        // The row is still written, with the section, new flow and total filled and the size and
        // percent blank.
        EXPECT_EQ(gridRow(1), QStringList({"1", "2000", "2000", "", ""})) << what;
    }
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(GasSizer, OverflowingLoadWritesNoInfinity)
{
    // 1e308 cfm is beyond any double once turned into cfh: no diameter, and the
    // totals keep their text rather than show "inf".
    click(w, "Option5");
    // In cfm, 1e308 is multiplied into cfh, which overflows a double. The second press would also
    // take the total past the double range.
    inputs("100", "20", "0.5", "0.65", "1e308");
    click(w, "Command4");
    type(w, "Text8", "1e308");
    click(w, "Command4");
    for (const QString& b : boxes()) EXPECT_FALSE(b.contains("inf", Qt::CaseInsensitive)) << b.toStdString();
    for (const QString& c : gridRow(2)) EXPECT_FALSE(c.contains("inf", Qt::CaseInsensitive)) << c.toStdString();
    EXPECT_EQ(w->Text12->text(), "");
    // The second press cannot hold its sum, so the running total keeps the first section's value,
    // written in this exponent form.
    EXPECT_EQ(w->Text13->text(), "1E+308") << "the first section's total stays";
}

TEST_F(GasSizer, LowPressureIgnoresTheRegulatorBox)
{
    inputs("100", "20", "0.5", "0.65", "500");
    // Low pressure neither reads nor checks the hidden regulator box, so no message appears and
    // the size matches the first worked example.
    type(w, "Text15", "not a number");
    click(w, "Command4");
    EXPECT_EQ(w->Text12->text(), "1.5");
    EXPECT_EQ(w->Text1->text(), "79.92");
}

TEST_F(GasSizer, SectionNumberThatIsNoNumberIsKept)
{
    // A section number that is not a number is left as it is, and the section is still sized.
    w->Text10->setText("A");
    inputs("100", "20", "0.5", "0.65", "500");
    click(w, "Command4");
    EXPECT_EQ(w->Text10->text(), "A");
    EXPECT_EQ(w->Text12->text(), "1.5");
}

TEST_F(GasSizer, EnterInABoxPressesCalculate)
{
    inputs("100", "20", "0.5", "0.65", "500");
    // The window is made active and Text8 given focus so that the key event reaches the box and
    // its Return goes to the default button.
    QApplication::setActiveWindow(w);
    w->Text8->setFocus();
    QTest::keyClick(w->Text8, Qt::Key_Return);
    EXPECT_EQ(w->Text12->text(), "1.5");
}

// ---------------------------------------------------------------- Clear and standard buttons

TEST_F(GasSizer, ClearResetsLoadsResultsAndCounters)
{
    click(w, "Option2");
    click(w, "Option4");
    click(w, "Option5");
    inputs("200", "30", "1", "0.65", "20");
    type(w, "Text15", "5");
    click(w, "Command4");
    auto* g = find<frmGasGrid>();
    // Four of the grid's header boxes are filled so the test can check which ones Clear keeps.
    // Text4 is the one it empties.
    g->Text1->setText("12/12/26");
    g->Text2->setText("Clinic");
    g->Text3[0]->setText("2612");
    g->Text4->setText("3");
    type(w, "Text8", "7");
    click(w, "Command1");
    EXPECT_EQ(w->Text4->text(), "");
    EXPECT_EQ(w->Text8->text(), "");
    // Clear writes "0" into every result box and into the hidden running total and row counter.
    for (QLineEdit* b : {w->Text10, w->Text11, w->Text12, w->Text13, w->Text14, w->Text1, w->Text2})
        EXPECT_EQ(b->text(), "0") << b->objectName().toStdString();
    // Design values and choices stay.
    EXPECT_EQ(w->Text6->text(), "1");
    EXPECT_EQ(w->Text7->text(), "0.65");
    EXPECT_EQ(w->Text15->text(), "5");
    EXPECT_EQ(w->Combo1->currentText(), "30");
    EXPECT_EQ(w->Text3->text(), "4000");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_EQ(w->Label13->text(), "P.S.I.");
    // The tabulation's rows and route number are emptied, the project kept.
    EXPECT_EQ(gridRow(0), kTitles);
    // All rows from 1 to 29 are emptied, while the titles in row 0 are written back.
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(gridRow(r), kEmptyRow) << r;
    EXPECT_EQ(g->Text4->text(), "");
    EXPECT_EQ(g->Text1->text(), "12/12/26");
    EXPECT_EQ(g->Text2->text(), "Clinic");
    EXPECT_EQ(g->Text3[0]->text(), "2612");
}

TEST_F(GasSizer, HelpShowsTheGasPipingHelpPage)
{
    click(w, "Command6");
    // Pressing Help twice must still leave exactly one page window named "Gastext".
    click(w, "Command6");
    int pages = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "Gastext") {
            ++pages;
            EXPECT_TRUE(t->isVisible());
            EXPECT_EQ(t->windowTitle(), "Gas Piping Sizer Help Form");
        }
    EXPECT_EQ(pages, 1);

    // The outline of the page: headings and items in their order.
    expectInOrder(helpText(showHelpPage("Gastext"), 0),
                  {"minimum required pipe diameter", "Show Tabulation Form",
                   "DO NOT CLOSE THIS FORM, ONCE VIEWED, UNTIL FINISHED.", "Pressure Range:", "Low Pressure:",
                   "High Pressure:", "Input:", "Longest Run of Piping:", "Allowance for Fittings:",
                   "Maximum Pressure Loss:", "Specific Gravity:", "0.65", "1.54", "Regulator Outlet Pressure:",
                   "New Gas Load on Section:", "Maximum Velocity:", "Results:", "Section Number:",
                   "Total Flow in Section:", "Required Pipe Size:", "Percent Loaded:", "Velocity:"});
}

// ---------------------------------------------------------------- tabulation

TEST_F(GasSizer, ShowTabulationFormBeforeAnyCalculate)
{
    // Show Tabulation Form creates the grid window when none exists, and then shows it.
    click(w, "Command5");
    auto* g = find<frmGasGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->windowTitle(), "Gas Piping Tabulation Form");
    EXPECT_EQ(gridRow(0), kEmptyRow) << "no titles before a Calculate";
    // The fuel gas tabulation has no Text5 box, so that member is null.
    EXPECT_EQ(g->Text5, nullptr) << "no design value box on the fuel gas tabulation";
}

TEST_F(GasSizer, ClearBeforeTheTabulationExistsCreatesItHidden)
{
    // Clear on its own creates the grid window without showing it, and Show Tabulation Form then
    // reveals that same window.
    click(w, "Command1");
    auto* g = find<frmGasGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    click(w, "Command5");
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(gridRow(1), kEmptyRow);
}

TEST_F(GasSizer, FirstCalculateTabulatesIntoAHiddenWindow)
{
    inputs("100", "20", "0.5", "0.65", "20");
    click(w, "Command4");
    auto* g = find<frmGasGrid>();
    ASSERT_NE(g, nullptr);
    // The first Calculate fills the grid without showing it. The user must press Show Tabulation
    // Form to see it.
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(gridRow(0), kTitles);
    EXPECT_EQ(gridRow(1), QStringList({"1", "20", "20", w->Text12->text(), w->Text1->text()}));
    // Text14 counts the grid rows written, one per Calculate.
    EXPECT_EQ(w->Text14->text(), "1");
    // A second press with no new load: "0" new flow, the same total.
    click(w, "Command4");
    // An empty load box counts as 0 new flow, and the section still gets its own row.
    EXPECT_EQ(gridRow(2), QStringList({"2", "0", "20", w->Text12->text(), w->Text1->text()}));
    // The new flow as a number turned back into text, in the unit chosen.
    click(w, "Option5");
    type(w, "Text8", " 2.50 ");
    click(w, "Command4");
    // The new flow is written as a parsed number turned back into text, so the spaces and the
    // trailing zero of " 2.50 " are gone.
    EXPECT_EQ(gridRow(3)[1], "2.5");
    EXPECT_EQ(gridRow(3)[2], "22.5") << "20 already in the total, plus 2.5 in cfm";
    EXPECT_EQ(w->Text14->text(), "3");
}

TEST_F(GasSizer, ClearThenCalculateStartsAtRowOne)
{
    inputs("100", "20", "0.5", "0.65", "500");
    click(w, "Command4");
    type(w, "Text8", "500");
    click(w, "Command4");
    click(w, "Command1");
    inputs("100", "20", "0.5", "0.65", "500");
    click(w, "Command4");
    EXPECT_EQ(gridRow(0), kTitles);
    EXPECT_EQ(gridRow(1), QStringList({"1", "500", "500", "1.5", "79.92"}));
    EXPECT_EQ(gridRow(2), kEmptyRow);
    EXPECT_EQ(w->Text14->text(), "1");
}

TEST_F(GasSizer, TabulationClosedFromItsTitleBarKeepsItsRows)
{
    // Each of the three presses adds 100, so rows 1 to 3 show totals of 100, 200 and 300.
    inputs("100", "20", "0.5", "0.65", "100");
    for (int i = 0; i < 3; ++i) {
        type(w, "Text8", "100");
        click(w, "Command4");
    }
    click(w, "Command5");
    auto* g = find<frmGasGrid>();
    g->Text2->setText("Clinic");
    // Closing from the title bar only hides the window. The same object is found again with its
    // header text and rows, and presses made while it is hidden still add rows.
    g->close();
    type(w, "Text8", "200");
    click(w, "Command4");
    click(w, "Command5");
    EXPECT_EQ(find<frmGasGrid>(), g);
    EXPECT_EQ(g->Text2->text(), "Clinic");
    EXPECT_EQ(gridRow(1)[2], "100");
    EXPECT_EQ(gridRow(3)[2], "300");
    // 300 + 200 = 500 cfh gives the first worked example's 1-1/2 in and 79.92 %.
    EXPECT_EQ(gridRow(4), QStringList({"4", "200", "500", "1.5", "79.92"}));
    EXPECT_EQ(w->Text14->text(), "4");
}

}  // namespace
