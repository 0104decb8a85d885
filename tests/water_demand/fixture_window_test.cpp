// The project fixture counts window: its opening state, Clear, the two unit
// modes, Calculate's unit totals and building demand, the F.V. and Tank
// estimates, and its help page.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/help_form.h"
#include "support/help_text.h"
#include "support/window_test.h"
#include "water_demand/frmFixture.h"

namespace zorva {
namespace {

using test::click;
using test::fake;
using test::text;
using test::type;

class FixtureWindow : public test::WindowTest {
protected:
    frmFixture* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each test starts from a window just opened after the base setup. OneWindowKeepsItsTexts
        // in the horsepower tests shows that open returns the window already open, so a test that
        // needs a fresh state cannot simply open again.
        w = open<frmFixture>();
    }
    // isHidden reports the control's own hidden flag, so the check holds whether or not the window
    // itself is on screen. isVisible would also depend on every parent being shown.
    bool shown(const char* name) { return !test::control<QWidget>(w, name)->isHidden(); }
    void calculate() { click(w, "cmdCalculate(4)"); }
    void toColdHot() { click(w, "Option2"); }
    void toSupplyDrainage() { click(w, "Option1"); }
};

// ---------------------------------------------------------------- opening state

TEST_F(FixtureWindow, OpensWithItsDesignTexts)
{
    EXPECT_EQ(w->windowTitle(), "Project Fixture Counts");
    EXPECT_EQ(text(w, "Label9(1)"), "  Project Water/Drainage Loads");
    // Every quantity box starts at "0".
    int quantities = 0;
    // Both panel tables are walked, so the count of 46 proves that the window has a quantity box
    // for each of the 23 + 23 rows that the table tests count.
    for (const auto* panel : {&water_demand::kLeftPanelControls, &water_demand::kRightPanelControls})
        for (const auto& row : *panel) {
            EXPECT_EQ(w->panelBox(row.quantityBox)->text(), "0") << row.quantityBox.data();
            ++quantities;
        }
    EXPECT_EQ(quantities, 46);
    // Opening unit texts that differ from the SFU/DFU set, from the row table.
    EXPECT_EQ(text(w, "TEXT2(48)"), " 6");   // Sterilizers SFU, with its leading blank
    EXPECT_EQ(text(w, "Text3(6)"), "4");     // Water Closet - Public FV DFU
    EXPECT_EQ(text(w, "TEXT2(5)"), "3");     // Water Closet - Private FV DFU
    EXPECT_EQ(text(w, "Text3(5)"), "4");     // Urinal DFU
    EXPECT_EQ(text(w, "Text40"), "8");       // Bathroom Groups
    EXPECT_EQ(text(w, "Text41"), "5");
    EXPECT_EQ(text(w, "Label4(1)"), "Urinal ");
    // Results.
    EXPECT_EQ(text(w, "Text1(0)"), " 0");
    // The supply total opens as a single blank. DemandFromTheCurves shows that F.V. and Tank treat
    // that blank as no number and name the box.
    EXPECT_EQ(text(w, "Text1(2)"), " ");
    EXPECT_EQ(text(w, "Text12"), " ");
    EXPECT_EQ(text(w, "Text1(1)"), " ");
    for (const char* b : {"Text9", "Text10", "Text11"}) EXPECT_EQ(text(w, b), "0") << b;
    for (const char* b : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text18", "Text43"})
        EXPECT_EQ(text(w, b), "") << b;
    // The state of "SFU's/DFU'S" without its handler having run.
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    for (const char* c : {"Frame2(0)", "Command3", "Command4", "Command7", "Command8"}) EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Label35", "Label36", "Text13", "Text14"}) EXPECT_FALSE(shown(c)) << c;
    EXPECT_EQ(text(w, "Label29(2)"), "SFU");
    EXPECT_EQ(text(w, "Label29(5)"), "DFU");
    // Only the supply units of the grey totals take typing.
    EXPECT_FALSE(w->Text1[2]->isReadOnly());
    EXPECT_TRUE(w->Text12->isReadOnly());
    EXPECT_TRUE(w->Text1[1]->isReadOnly());
}

// ---------------------------------------------------------------- Clear

TEST_F(FixtureWindow, ClearResetsQuantitiesTotalsAndProjectOnly)
{
    type(w, "TEXT2(20)", "3");
    type(w, "Text42", "7");
    type(w, "TEXT2(36)", "6");    // a revised unit value
    type(w, "Text24", "9");       // left user row 2 unit box 2
    type(w, "Text44", "2");
    type(w, "Text45", "3");
    type(w, "Text18", "Bidet");
    type(w, "Text4", "12/12/2026");
    type(w, "Text5", "Clinic");
    type(w, "Text6", "P-7");
    type(w, "Text9", "10.1");
    type(w, "Text1(0)", "27");
    calculate();
    // Clear sets the quantity and demand boxes to "0" and the totals and project boxes to a blank.
    // It leaves revised unit values, user row units and user row names as typed.
    click(w, "cmdClear(1)");
    for (const char* b : {"TEXT2(20)", "Text42", "Text1(0)", "Text9", "Text10", "Text11", "Text44", "Text45"})
        EXPECT_EQ(text(w, b), "0") << b;
    for (const char* b : {"Text12", "Text1(1)", "Text1(2)", "Text13", "Text14", "Text4", "Text5", "Text6"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "TEXT2(36)"), "6");
    EXPECT_EQ(text(w, "Text24"), "9");
    EXPECT_EQ(text(w, "Text18"), "Bidet");
    // Clear never raises a message, even though boxes held typed values and results.
    EXPECT_TRUE(fake().messages.empty());
    // Every box Calculate reads holds a number again.
    calculate();
    for (const char* b : {"Text1(2)", "Text1(1)", "Text13", "Text14", "Text12"}) EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(FixtureWindow, ClearKeepsTheColdHotMode)
{
    // Clear does not apply a mode again. The CW/HW labels, the table value 0.5, the revised HW
    // value 4 and the cold/hot controls all survive it.
    toColdHot();
    type(w, "TEXT2(44)", "4");
    click(w, "cmdClear(1)");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(text(w, "Label29(2)"), "CW");
    EXPECT_EQ(text(w, "Label29(4)"), "HW");
    EXPECT_EQ(text(w, "Text3(1)"), "0.5");   // Drinking Fountain CW
    EXPECT_EQ(text(w, "TEXT2(44)"), "4");    // revised Wall Hydrant HW kept
    EXPECT_FALSE(shown("Frame2(0)"));
    EXPECT_TRUE(shown("Text13"));
}

// ---------------------------------------------------------------- unit modes

TEST_F(FixtureWindow, ColdHotModeLoadsItsValuesAndControls)
{
    // A quantity typed before the switch must survive it: a mode rewrites unit boxes, labels and
    // visibility, not quantities.
    type(w, "TEXT2(12)", "4");   // Res. Dishwasher quantity
    toColdHot();
    EXPECT_EQ(text(w, "Label29(2)"), "CW");
    EXPECT_EQ(text(w, "Label29(3)"), "CW");
    EXPECT_EQ(text(w, "Label29(4)"), "HW");
    EXPECT_EQ(text(w, "Label29(5)"), "HW");
    EXPECT_EQ(text(w, "Label29(0)"), "Qty.");
    // From the unit value table.
    EXPECT_EQ(text(w, "TEXT2(36)"), "5");   // Water Closet - Tank
    EXPECT_EQ(text(w, "TEXT2(6)"), "0");
    EXPECT_EQ(text(w, "Text3(1)"), "0.5");  // Drinking Fountain
    EXPECT_EQ(text(w, "Text3(8)"), "0");
    EXPECT_EQ(text(w, "TEXT2(47)"), "0");   // Res. Dishwasher
    EXPECT_EQ(text(w, "TEXT2(49)"), "2");
    EXPECT_EQ(text(w, "Text3(54)"), "1.5"); // Glassware Washer
    EXPECT_EQ(text(w, "TEXT2(12)"), "4");
    // Entering cold/hot mode blanks the CW and HW totals instead of keeping figures from an
    // earlier Calculate.
    EXPECT_EQ(text(w, "Text13"), " ");
    EXPECT_EQ(text(w, "Text14"), " ");
    for (const char* c : {"Frame2(0)", "Command3", "Command4"}) EXPECT_FALSE(shown(c)) << c;
    for (const char* c : {"Label35", "Label36", "Text13", "Text14", "Command7", "Command8"})
        EXPECT_TRUE(shown(c)) << c;
}

TEST_F(FixtureWindow, SupplyDrainageModeLoadsItsSetNotTheOpeningTexts)
{
    // Two Calculates with an HVAC demand of 12 leave 12 in the total demand box. The round trip
    // through cold/hot then shows which results a mode switch empties and which it keeps.
    calculate();
    type(w, "Text9", "12");
    calculate();
    toColdHot();
    toSupplyDrainage();
    EXPECT_EQ(text(w, "Text3(58)"), "10");   // Water Closet - Public FV
    EXPECT_EQ(text(w, "Text3(6)"), "6");
    EXPECT_EQ(text(w, "Text3(59)"), "5");    // Urinal
    EXPECT_EQ(text(w, "Text3(5)"), "2");
    EXPECT_EQ(text(w, "TEXT2(48)"), "6");    // Sterilizers, no leading blank
    // Switching mode empties the unit totals to "", not to the single blank that Clear writes.
    EXPECT_EQ(text(w, "Text1(1)"), "");
    EXPECT_EQ(text(w, "Text1(2)"), "");
    EXPECT_EQ(text(w, "Text12"), "12");      // the last total building demand stays
    EXPECT_EQ(text(w, "Label29(3)"), "SFU");
    for (const char* c : {"Frame2(0)", "Command3", "Command4"}) EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Label35", "Label36", "Text13", "Text14"}) EXPECT_FALSE(shown(c)) << c;
}

// Only the first four boxes are rewritten, to "0". The later user row boxes, for which the mode
// tables give no values, keep the typed 7 through both switches.
TEST_F(FixtureWindow, ModesResetUserRowOneOnly)
{
    for (const char* b : {"TEXT2(68)", "TEXT2(69)", "TEXT2(71)", "TEXT2(72)", "Text21", "Text26", "Text33", "Text45"})
        type(w, b, "7");
    toColdHot();
    for (const char* b : {"TEXT2(68)", "TEXT2(69)", "TEXT2(71)", "TEXT2(72)"}) EXPECT_EQ(text(w, b), "0") << b;
    for (const char* b : {"Text21", "Text26", "Text33", "Text45"}) EXPECT_EQ(text(w, b), "7") << b;
    toSupplyDrainage();
    for (const char* b : {"Text21", "Text26", "Text33", "Text45"}) EXPECT_EQ(text(w, b), "7") << b;
}

// A revised unit value survives Calculate, but a mode click reloads the table value: 2.5 becomes
// 1.5. Clicking the button already checked still runs the mode handler, so 4 also goes back to
// 1.5.
TEST_F(FixtureWindow, RevisedUnitValueLastsUntilAModeIsApplied)
{
    type(w, "TEXT2(38)", "2.5");   // Lavatory - Public SFU revised
    calculate();
    EXPECT_EQ(text(w, "TEXT2(38)"), "2.5");
    toColdHot();
    EXPECT_EQ(text(w, "TEXT2(38)"), "1.5");
    // A click on the mode already selected applies it again.
    type(w, "TEXT2(38)", "4");
    toColdHot();
    EXPECT_EQ(text(w, "TEXT2(38)"), "1.5");
    EXPECT_TRUE(w->Option2->isChecked());
}

// ---------------------------------------------------------------- Calculate

TEST_F(FixtureWindow, FreshWindowCalculatesZeroTotals)
{
    // The blank result boxes of the opening window do not stop Calculate. Every total comes out as
    // "0" with no message.
    calculate();
    for (const char* b : {"Text1(2)", "Text1(1)", "Text13", "Text14", "Text12"}) EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(FixtureWindow, CalculateTotalsEveryRow)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* u1;
        const char* u2;
        const char* why;
    } cases[] = {
        {{{"TEXT2(20)", "3"}, {"Text3(46)", "2"}}, "18", "14",
         "3 tank closets (5, 4) + 2 private lavatories (1.5, 1)"},
        {{{"Text29", "2"}, {"Text35", "2"}, {"Text38", "3"}}, "4", "6", "right user row 4, units 2 and 3, no name"},
        {{{"TEXT2(20)", "3"}, {"TEXT2(19)", "-1"}}, "7", "9", "a negative quantity lowers both: 15 - 8, 12 - 3"},
        {{{"Text3(44)", "0.5"}}, "5", "2", "half a public flush valve closet (10, 4)"},
        {{{"Text42", "1"}, {"Text44", "0.1"}, {"Text45", "0.2"}, {"Text39", "1"}}, "8.1", "5.2",
         "bathroom group (8, 5) + right user row 5 (0.1, 0.2)"},
    };
    // Clear zeroes the quantities but keeps typed unit values. Units typed by one case stay for
    // later cases, yet they add nothing once their quantity is back to 0.
    for (const Case& c : cases) {
        click(w, "cmdClear(1)");
        for (const auto& [box, t] : c.typed) type(w, box, t);
        calculate();
        // Whatever the mode, unit 1 is written to both Text1(2) and Text13, and unit 2 to both
        // Text1(1) and Text14.
        EXPECT_EQ(text(w, "Text1(2)"), c.u1) << c.why;
        EXPECT_EQ(text(w, "Text13"), c.u1) << c.why;
        EXPECT_EQ(text(w, "Text1(1)"), c.u2) << c.why;
        EXPECT_EQ(text(w, "Text14"), c.u2) << c.why;
    }
}

TEST_F(FixtureWindow, CalculateAddsTheDemandsInSinglePrecision)
{
    type(w, "Text1(0)", "27");
    type(w, "Text9", "10.1");
    calculate();
    // The sum is made in single precision and written in its shortest form, which gives "37.1"
    // here.
    EXPECT_EQ(text(w, "Text12"), "37.1");   // worked example 27 + 10.1 + 0 + 0
    // F.V. does not touch the total until Calculate runs again.
    type(w, "Text1(2)", "10.5");
    // F.V. reads the typed supply total 10.5, which falls just above the line up to 10 and so
    // gives 28.6 gpm. F.V. writes only the estimate box, which is why the total demand stays 37.1
    // until the next Calculate.
    click(w, "Command5");
    EXPECT_EQ(text(w, "Text1(0)"), "28.6");
    EXPECT_EQ(text(w, "Text12"), "37.1");
    calculate();   // the typed supply total is recalculated from the rows (0)
    EXPECT_EQ(text(w, "Text12"), "38.7");   // 28.6 + 10.1
}

TEST_F(FixtureWindow, EnterInABoxCalculates)
{
    // Enter in a quantity box runs Calculate: 2 tank closets at 5 SFU give a supply total of 10.
    type(w, "TEXT2(20)", "2");
    QTest::keyClick(w->TEXT2[20], Qt::Key_Return);
    EXPECT_EQ(text(w, "Text1(2)"), "10");
}

TEST_F(FixtureWindow, ABoxWithoutANumberStopsItsTotalWithAMessage)
{
    type(w, "Text1(0)", "27");
    type(w, "TEXT2(20)", "3 ea");
    // The unreadable quantity stops both unit totals and leaves them as blanks. The message names
    // the row by its caption and the column by its header.
    calculate();
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Qty. box of Water Closet - Tank!"});
    for (const char* b : {"Text1(2)", "Text1(1)"}) EXPECT_EQ(text(w, b), " ") << b;
    // The demand step still runs: 27 + 0 + 0 + 0 gives 27.
    EXPECT_EQ(text(w, "Text12"), "27");   // the demand step stands on its own

    fake().reset();
    click(w, "cmdClear(1)");
    // A user row has no caption, so the message names it by panel and position; the column is
    // named DFU.
    type(w, "Text37", "");   // right user row 3 unit box 2
    calculate();
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the DFU box of right user row 3!"});
}

TEST_F(FixtureWindow, ADemandWithoutANumberKeepsTheTotalDemand)
{
    type(w, "Text9", "10");
    calculate();
    ASSERT_EQ(text(w, "Text12"), "10");
    type(w, "TEXT2(20)", "1");
    // The unit totals are computed before the demands. One tank closet gives 5, then the
    // unreadable irrigation demand stops only the building demand, which keeps its earlier 10.
    type(w, "Text10", "lots");
    calculate();
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the IRRIGATION DEMAND box!"});
    EXPECT_EQ(text(w, "Text1(2)"), "5");   // the unit totals were written first
    EXPECT_EQ(text(w, "Text12"), "10");
}

TEST_F(FixtureWindow, ColdHotCalculateRefreshesTheHiddenResults)
{
    // In cold/hot mode the CW and HW totals are shown: 2 public lavatories at 1.5 each give 3 in
    // both.
    toColdHot();
    type(w, "TEXT2(18)", "2");   // public lavatories: CW 1.5, HW 1.5
    type(w, "Text11", "5");
    calculate();
    EXPECT_EQ(text(w, "Text13"), "3");
    EXPECT_EQ(text(w, "Text14"), "3");
    // Returning to SFU/DFU empties the unit totals but keeps the building demand of 5 worked out
    // in the other mode.
    toSupplyDrainage();
    EXPECT_EQ(text(w, "Text12"), "5");
    EXPECT_EQ(text(w, "Text1(2)"), "");
}

// ---------------------------------------------------------------- F.V. and Tank

TEST_F(FixtureWindow, DemandFromTheCurves)
{
    const QString noTotal = QStringLiteral("Please enter a number in the TOTAL SUPPLY UNITS box!");
    struct Case {
        const char* total;
        const char* flushValve;
        const char* flushTank;
        bool told;   // the total is named as holding no number
        const char* why;
    } cases[] = {
        {"10", "27", "8", false, "a total equal to a bound takes that line"},
        {"10.5", "28.6", "9.2", false, "just above 10"},
        {"0.5", "27", "1", false, "above 0"},
        {"1.01", "27", "2", false, "just above 1"},
        {"500", "142", "125", false, "up to 500"},
        {"600", "178", "170", false, "no line between 500 and 750"},
        {"751", "208", "208", false, "shared tail"},
        {"10000", "769", "769", false, "the limit itself"},
        {"0", "0", "0", false, "no load"},
        {"-3", "", "", false, "a negative total matches no line"},
        // Mended: a total that is no number gives no estimate (not 0 gpm), and
        // the engineer is told which box to correct.
        {" ", "", "", true, "the opening blank total"},
        {"many", "", "", true, "letters"},
    };
    // Before each press the estimate box is set to "x" and the recorded messages are cleared. An
    // expected "" therefore proves the box was emptied, and each message list belongs to one press
    // only. A negative total empties the box without a message; a total that is no number also
    // names the box.
    for (const Case& c : cases) {
        const QStringList told = c.told ? QStringList{noTotal} : QStringList{};
        type(w, "Text1(2)", c.total);
        type(w, "Text1(0)", "x");
        fake().reset();
        click(w, "Command5");
        EXPECT_EQ(text(w, "Text1(0)"), c.flushValve) << "F.V. " << c.why;
        EXPECT_EQ(fake().messageTexts(), told) << "F.V. " << c.why;
        type(w, "Text1(0)", "x");
        fake().reset();
        click(w, "Command6");
        EXPECT_EQ(text(w, "Text1(0)"), c.flushTank) << "Tank " << c.why;
        EXPECT_EQ(fake().messageTexts(), told) << "Tank " << c.why;
    }
}

TEST_F(FixtureWindow, TotalBeyondTheCurvesKeepsTheEstimate)
{
    // 10000.5 lies beyond the last line of both curves, up to 10000.
    type(w, "Text1(2)", "10000.5");
    type(w, "Text1(0)", "55");
    click(w, "Command5");
    click(w, "Command6");
    EXPECT_EQ(fake().messageTexts(), QStringList({QString::fromLatin1(frmFixture::kLimitMessage),
                                                  QString::fromLatin1(frmFixture::kLimitMessage)}));
    EXPECT_EQ(fake().messages[0].caption, "ZORVA");
    // Unlike a negative or unreadable total, a total over the limit leaves the earlier estimate of
    // 55 in place after both presses.
    EXPECT_EQ(text(w, "Text1(0)"), "55");
}

// ---------------------------------------------------------------- help

TEST_F(FixtureWindow, HelpShowsOnePage)
{
    // Two Help clicks must still leave exactly one top-level page named "Fixtext". The second
    // click shows the same page instead of opening another.
    click(w, "Command1");
    click(w, "Command1");
    int pages = 0;
    QWidget* page = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "Fixtext") {
            ++pages;
            page = top;
        }
    ASSERT_EQ(pages, 1);
    EXPECT_EQ(page->windowTitle(), "Project Fixture Counts Help Form");
    EXPECT_TRUE(page->isVisible());
    ASSERT_NE(dynamic_cast<HelpForm*>(page), nullptr);
    // Page index 1, the second page of the help form, is expected to mention Calculate.
    const QString second = test::helpPlainText(page, 1);
    EXPECT_TRUE(second.contains("Calculate")) << second.toStdString();
}

}  // namespace
}  // namespace zorva
