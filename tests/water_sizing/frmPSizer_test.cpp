/*
 * Tests for the water pipe sizer window, driven through the WindowTest fixture by typing into
 * named controls, clicking buttons and reading back box texts, tabulation grid cells, messages
 * recorded by fake() and saved file bytes. Calculate (Command1) reads the friction from Combo1,
 * the hidden running total from Text2 and the new units from Text5. It then writes the total, pipe
 * size and percent loaded, advances the section number in Text1, empties Text5 and appends a row
 * to the frmWtrGrid tabulation, whose row count is kept in the hidden Text3[0]. Clear, Open and
 * SaveAs work on the same two windows, so most tests reopen the sizer with discardAllWindows
 * before reusing state.
 */
#include <QKeyEvent>
#include <QTest>

#include "common/data_file_store.h"
#include "common/tabulation_form.h"

#include "support/data_files.h"
#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_sizing/frmPSizer.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Each test starts with one freshly opened sizer in w; tests that need another clean window call
// discardAllWindows, open again and reassign w rather than reuse the earlier window.
class PSizer : public WindowTest {
protected:
    frmPSizer* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmPSizer>();
    }
    // The texts Calculate writes or must leave alone.
    QStringList boxes() const
    {
        // The order is section number, new units, total, size, percent, running total, row count.
        // For example, a fresh window reads {"1", "", " ", " ", "", "0", "0"}. Comparing the list
        // before and after a press proves that a refused press changed none of them.
        return {w->Text1->text(), w->Text5->text(), w->Text6->text(), w->Text4->text(),
                w->Text7->text(), w->Text2->text(), w->Text3[0]->text()};
    }
    QRect placeOf(QWidget* c) const { return c->geometry(); }
};

// ---------------------------------------------------------------- the window as designed

TEST_F(PSizer, FrameCaptionAndClientArea)
{
    EXPECT_EQ(w->windowTitle(), "Water Pipe Sizer");
    // The design size is given in twips and converted to pixels before comparing.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(6120), twipsToPixels(6645)));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(PSizer, ControlsHoldTheirDesignTexts)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // "Text3(0)" addresses element 0 of a control array, the same box the code reads as
    // w->Text3[0]. Text6 and Text4 start as a single blank while Text7 starts empty.
    const Case cases[] = {
        {"Label9(2)", "  Water Pipe Calculator"},
        {"Frame2", "Design Parameters"},
        {"Label4", "Maximum Friction Loss:"},
        {"Combo1", "4"},
        {"Label5", "P.S.I. / 100 FT."},
        {"Option1", "Flush Valves"},
        {"Option2", "Flush Tanks or Hot Water"},
        {"Frame4(0)", "Fixture Unit Input"},
        {"Frame4(1)", ""},
        {"Label1", "Pipe Section No. :"},
        {"Text1", "1"},
        {"Label8", "Additional Supply Fixture Units :"},
        {"Text5", ""},
        {"Label9(0)", "S.F.U."},
        {"Text2", "0"},
        {"Text3(0)", "0"},
        {"Frame3", "Results"},
        {"Label10", "Total Fixture Units on Section:"},
        {"Text6", " "},
        {"Label9(1)", "S.F.U."},
        {"Label6", "Required Pipe Size:"},
        {"Text4", " "},
        {"Label7", "Inch"},
        {"Label11", "Percent Loaded:"},
        {"Text7", ""},
        {"Label12", "%"},
        {"Label2", "Note: Pipe sizes based on type \"L\" copper water tube and fittings."},
        {"Command6", "Help"},
        {"Command2", "Clear"},
        {"Command3", "Print"},
        {"Command4", "Close ALL"},
        {"Command7", "Calculator"},
        {"Open", "Open"},
        {"SaveAs", "SaveAs"},
        {"Command5", "Show Tabulation Form"},
        {"Command8", "Open Adder"},
        {"Command1", "Calculate"},
        {"Option4", "COLD WATER"},
        {"Option3", "HOT WATER"},
    };
    // The control name is streamed after a mismatch so the failing control is identified.
    for (const auto& c : cases) EXPECT_EQ(text(w, c.name), QString::fromLatin1(c.text)) << c.name;

    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i) items << w->Combo1->itemText(i);
    // Only frictions 2 to 5 are offered, matching the values Calculate accepts.
    EXPECT_EQ(items, QStringList({"2", "3", "4", "5"}));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    // The running total and the row count live in boxes the user never sees, yet Calculate reads
    // and writes them.
    EXPECT_TRUE(w->Text2->isHidden());
    EXPECT_TRUE(w->Text3[0]->isHidden());
    // Being the default button is what lets Enter in a box press Calculate.
    EXPECT_EQ(w->defaultButton(), w->Command1);
}

TEST_F(PSizer, ControlsSitWhereDesigned)
{
    struct Case {
        const char* name;
        // Coordinates are relative to the parent. Option4 at left 6240 lies beyond the 6120-twip
        // window width, so the adder panel starts out of view.
        Twips r;   // within its container
    };
    const Case cases[] = {
        {"Frame2", {0, 480, 4695, 1935}},        {"Option2", {2400, 1320, 2052, 375}},
        {"Text5", {2400, 600, 855, 285}},        {"Text7", {2400, 1320, 975, 285}},
        {"Command6", {4800, 120, 1215, 375}},    {"Command5", {4800, 3840, 1215, 855}},
        {"Command1", {4800, 6000, 1215, 375}},   {"Image1", {5160, 5280, 540, 540}},
        {"Option4", {6240, 240, 1575, 255}},     {"Option3", {7920, 240, 1455, 255}},
        {"Command30", {6240, 600, 1455, 375}},   {"Command31", {6240, 5400, 1455, 375}},
        {"Command12", {7920, 600, 1455, 375}},   {"Command21", {7920, 4920, 1455, 375}},
        {"Command22", {7800, 5400, 1575, 375}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control<QWidget>(w, c.name)->geometry(), twipsRect(c.r.left, c.r.top, c.r.width, c.r.height))
            << c.name;
}

TEST_F(PSizer, FixtureButtonsCarryTheirCaptions)
{
    struct Case {
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {"Command30", "PRIV LAV"},       {"Command29", "PUBLIC LAV"},    {"Command28", "PRIVATE  WC FV"},
        {"Command27", "PUBLIC WC FV"},   {"Command26", "PRIV WC TANK"},  {"Command25", "PUB WC TANK"},
        {"Command24", "URINAL"},         {"Command23", "PUBLIC SHW"},    {"Command9", "PRIVATE SHW"},
        {"Command10", "PRIVATE BATH"},   {"Command31", "STEAM STER."},   {"Command12", "COMB FIXT"},
        {"Command13", "DRINKING FOUN."}, {"Command14", "MOP BASIN"},     {"Command15", "BATH GRP TANK"},
        {"Command16", "BATH GRP FV"},    {"Command17", "WASH MACHINE"},  {"Command18", "SCRUB SINK"},
        {"Command19", "CLINICAL SINK"},  {"Command20", "COUNT. SINK"},   {"Command21", "WALL HYDR."},
        {"Command22", "WASHER/STER."},
    };
    // Captions are compared exactly, including the doubled blank in "PRIVATE  WC FV".
    for (const auto& c : cases) EXPECT_EQ(text(w, c.name), QString::fromLatin1(c.caption)) << c.name;
}

TEST_F(PSizer, TabGoesThroughTheDesignedOrder)
{
    expectTabOrder(w, {"Combo1", "Text5", "Command1", "Command2", "Command3", "Command4"});
    // The window is reopened so the starting focus is checked before any tab walk has moved it.
    discardAllWindows();
    w = open<frmPSizer>();
    EXPECT_EQ(w->focusWidget(), w->Combo1) << "the focus starts in the friction combo";
}

// ---------------------------------------------------------------- Calculate

struct SizingCase {
    // True keeps the default Option1; false selects Option2.
    bool flushValves;
    const char* friction;
    const char* runningTotal;
    const char* additional;
    // The expected total is checked in both Text6 and the running total Text2.
    const char* total;
    const char* size;
    const char* percent;
    // Printed with each failing expectation so the case can be told apart.
    const char* why;
};

TEST_F(PSizer, CalculateSizesTheSection)
{
    // The size is the first row whose capacity at the chosen friction holds the total, and a total
    // equal to a capacity stays in that row (105 gives 2 in at 100%). The percent is total /
    // capacity * 100 held in single precision, then cut rather than rounded to two decimals, with
    // trailing zeros dropped. For example, 10/105 = 9.5238 gives "9.52", and -4 gives "-44.45"
    // because the cut goes toward minus infinity.
    const SizingCase cases[] = {
        {true, "4", "0", "10", "10", "2", "9.52", "worked example: 10/105 = 9.5238"},
        {true, "4", "0", "105", "105", "2", "100", "equal to the 2 in cell at 4 psi"},
        {true, "4", "0", "105.01", "105.01", "2.5", "30", "just above: 105.01/350"},
        {false, "4", "0", "100", "100", "2", "92.59", "flush tanks: 100/108"},
        {false, "4", "0", "120", "120", "2.5", "22.22", "flush tanks: 120/540"},
        {true, "4", "0", "0", "0", "1.5", "0", "no load: first row"},
        {false, "4", "0", "0", "0", "0.5", "0", "no load: first row"},
        {true, "5", "0", "-4", "-4", "1.5", "-44.45", "cut toward minus infinity"},
        {true, "4", "0", "15000", "15000", "8", "100", "the limit itself"},
        {true, "3", "0", "6000", "6000", "8", "40", "6000/15000"},
        {true, "5", "0", "15", "15", "2", "10.71", "15/140 = 10.714"},
        {false, "2", "0", "99.99", "99.99", "2", "99.98", "single 99.99 lies below 99.99"},
        {true, "2", "1000", "541", "1541", "6", "30.81", "just above 4 in: 1541/5000 held as 30.8199997 in single"},
        {true, "4", "10", "2.7", "12.7", "2", "12.09", "running total 10 plus 2.7: 12.7/105"},
        {true, "3.0", "0", "10", "10", "2", "14.28", "3.0 is the number 3: 10/70 = 14.2857"},
        {true, " 3", "0", "10", "10", "2", "14.28", "blank before 3"},
        {true, "2", "0", "23", "23", "2", "57.5", "23/40*100 rounds to 57.5 in single"},
    };
    for (const auto& c : cases) {
        // Every case opens a new window so the section number, running total and tabulation all
        // start from their initial values.
        discardAllWindows();
        w = open<frmPSizer>();
        if (!c.flushValves) CalculatorWindow::selectOption(w->Option2);
        type(w, "Combo1", c.friction);
        type(w, "Text2", c.runningTotal);
        type(w, "Text5", c.additional);
        click(w, "Command1");
        EXPECT_EQ(w->Text6->text(), c.total) << c.why;
        EXPECT_EQ(w->Text4->text(), c.size) << c.why;
        EXPECT_EQ(w->Text7->text(), c.percent) << c.why;
        // After success the running total becomes the new total, section 1 becomes 2 and the
        // new-units box is emptied with no message.
        EXPECT_EQ(w->Text2->text(), c.total) << c.why;
        EXPECT_EQ(w->Text1->text(), "2") << c.why;
        EXPECT_EQ(w->Text5->text(), "") << c.why;
        EXPECT_TRUE(fake().messages.empty()) << c.why;
    }
}

TEST_F(PSizer, NeitherFlushOptionSelectedSizesAsFlushTanks)
{
    // Clearing Option1 leaves neither flush option checked, and the sizer then reads the
    // flush-tank capacities.
    CalculatorWindow::setOption(w->Option1, false);
    type(w, "Text5", "100");
    click(w, "Command1");
    EXPECT_EQ(w->Text4->text(), "2");      // flush tanks at 4 psi: 100 <= 108
    EXPECT_EQ(w->Text7->text(), "92.59");
}

TEST_F(PSizer, SectionsAccumulateIntoTheRunningTotal)
{
    // The first press gives a total of 10. The second adds 2.7 for 12.7, still within the 105
    // capacity of 2 in.
    type(w, "Text5", "10");
    click(w, "Command1");
    type(w, "Text5", "2.7");
    click(w, "Command1");
    EXPECT_EQ(w->Text1->text(), "3");
    EXPECT_EQ(w->Text6->text(), "12.7");
    EXPECT_EQ(w->Text2->text(), "12.7");
    EXPECT_EQ(w->Text4->text(), "2");
    EXPECT_EQ(w->Text7->text(), "12.09");   // 12.7/105 = 12.095
}

TEST_F(PSizer, FrictionOtherThanTwoToFiveChangesNothing)
{
    // "2.5", blanks, letters and out-of-range integers are all refused with the same message.
    for (const char* friction : {"6", "2.5", "abc", "", " ", "1"}) {
        // Resetting the fake clears the messages recorded by the previous round.
        fake().reset();
        type(w, "Combo1", friction);
        type(w, "Text5", "10");
        const QStringList before = boxes();
        click(w, "Command1");
        EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kFrictionMessage}) << friction;
        EXPECT_EQ(fake().messages.at(0).caption, "ZORVA");
        // A refused press leaves every box as it was, so Text5 can be retyped each round.
        EXPECT_EQ(boxes(), before) << friction;
    }
}

TEST_F(PSizer, TotalAboveTheLimitChangesNothing)
{
    // 14000 + 1000.01 exceeds the 15000 limit and is refused.
    type(w, "Text2", "14000");
    type(w, "Text5", "1000.01");
    const QStringList before = boxes();
    click(w, "Command1");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kLimitMessage});
    EXPECT_EQ(boxes(), before);

    // The running total is still 14000 after the refusal, so adding 1000 lands exactly on the
    // limit, which is accepted.
    fake().reset();
    type(w, "Text5", "1000");   // exactly 15000
    click(w, "Command1");
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(w->Text4->text(), "8");
    EXPECT_EQ(w->Text7->text(), "100");
}

TEST_F(PSizer, AdditionalUnitsThatAreNotANumberAreRefused)
{
    // A typo must not tabulate the unchanged total as a new section.
    for (const char* typo : {"1O", "1,5", "abc", "--1"}) {
        fake().reset();
        type(w, "Text2", "10");
        type(w, "Text5", typo);
        const QStringList before = boxes();
        click(w, "Command1");
        // The refusal keeps the running total from being tabulated again as if it were a new
        // section.
        EXPECT_EQ(fake().messageTexts(),
                  QStringList{"Please enter a number in the Additional Supply Fixture Units box!"})
            << typo;
        EXPECT_EQ(boxes(), before) << typo;
    }
}

TEST_F(PSizer, BlankAdditionalUnitsSizeTheRunningTotalAgain)
{
    for (const char* blank : {"", " "}) {
        discardAllWindows();
        w = open<frmPSizer>();
        type(w, "Text2", "10");
        // An empty or blank box counts as no new units, so the running total 10 alone is sized,
        // tabulated and advanced.
        type(w, "Text5", blank);
        click(w, "Command1");
        EXPECT_TRUE(fake().messages.empty());
        EXPECT_EQ(w->Text1->text(), "2");
        EXPECT_EQ(w->Text6->text(), "10");
        EXPECT_EQ(w->Text2->text(), "10");
        EXPECT_EQ(w->Text4->text(), "2");
        EXPECT_EQ(w->Text7->text(), "9.52");
        EXPECT_EQ(w->Text5->text(), "");
    }
}

TEST_F(PSizer, NoRunningTotalTakesTheNewUnitsAsTyped)
{
    type(w, "Text2", " ");
    type(w, "Text5", " 10");
    click(w, "Command1");
    // When Text2 is blank, the typed units become the total without reformatting, leading blank
    // kept, yet they still size as 10.
    EXPECT_EQ(w->Text6->text(), " 10");   // written back as typed
    EXPECT_EQ(w->Text2->text(), " 10");
    EXPECT_EQ(w->Text4->text(), "2");
    EXPECT_EQ(w->Text7->text(), "9.52");

    // No running total and no new units: no total to size.
    fake().reset();
    type(w, "Text2", "");
    type(w, "Text5", "");
    const QStringList before = boxes();
    click(w, "Command1");
    // With neither value present, the press is refused with the limit message rather than sized.
    EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kLimitMessage});
    EXPECT_EQ(boxes(), before);
}

TEST_F(PSizer, SectionNumberThatIsNoNumberIsKept)
{
    // A section number that is not a number is left alone while the rest of the calculation goes
    // ahead. A numeric one, 7, advances to 8.
    type(w, "Text1", "A");
    type(w, "Text5", "10");
    click(w, "Command1");
    EXPECT_EQ(w->Text1->text(), "A");
    EXPECT_EQ(w->Text6->text(), "10");
    type(w, "Text1", "7");
    click(w, "Command1");
    EXPECT_EQ(w->Text1->text(), "8");
}

TEST_F(PSizer, EnterInABoxPressesCalculate)
{
    w->Text5->setFocus();
    type(w, "Text5", "10");
    // Return in a text box fires the default button, Command1.
    QTest::keyClick(w->Text5, Qt::Key_Return);
    EXPECT_EQ(w->Text6->text(), "10");
    EXPECT_EQ(w->Text1->text(), "2");
}

// ---------------------------------------------------------------- fixture adders

TEST_F(PSizer, FixtureButtonsAddForTheChosenWater)
{
    struct Press {
        const char* start;   // Text5 before, nullptr: as left by the row before
        bool hot;
        const char* button;
        const char* result;
        const char* why;
    };
    // Each button adds its fixture load for the chosen water to Text5. An empty box counts as 0,
    // and a box holding a number is added to as it stands (typed -3 gives 2). A fixture with no
    // hot load leaves the box unchanged, silently. A blank, letters or a value too large for a
    // double are kept and named in a message.
    const Press presses[] = {
        {"", false, "Command24", "5", "URINAL from empty"},
        {nullptr, false, "Command24", "10", "URINAL again"},
        {nullptr, false, "Command24", "15", "URINAL a third time"},
        {"", true, "Command24", "", "URINAL has no hot load: empty stays empty"},
        {"", true, "Command21", "", "WALL HYDR. has no hot load"},
        {"", true, "Command13", "", "DRINKING FOUN. has no hot load"},
        {"4", true, "Command13", "4", "no hot load leaves a number as it is"},
        {"", false, "Command20", "2", "COUNT. SINK cold"},
        {"", true, "Command20", "2", "COUNT. SINK hot"},
        {"", true, "Command29", "1.5", "PUBLIC LAV hot"},
        {"", false, "Command30", "1", "PRIV LAV cold"},
        {"", false, "Command15", "2.7", "BATH GRP TANK cold"},
        {"", true, "Command15", "1.5", "BATH GRP TANK hot"},
        {"", false, "Command10", "1.5", "PRIVATE BATH cold"},
        {nullptr, false, "Command15", "4.2", "then BATH GRP TANK: 1.5 + 2.7"},
        {"0", true, "Command9", "2", "after Clear's 0, PRIVATE SHW hot"},
        {"10", false, "Command21", "15", "typed 10, WALL HYDR."},
        {"-3", false, "Command26", "2", "typed -3, PRIV WC TANK"},
        {" ", false, "Command26", " ", "a blank is no number: kept"},
        {"x", false, "Command26", "x", "letters: kept"},
        {"1e999", false, "Command26", "1e999", "too large for a double: kept"},
        {"", false, "Command22", "5", "WASHER/STER. cold"},
        {"", true, "Command22", "2", "WASHER/STER. hot"},
        {"", false, "Command19", "10", "CLINICAL SINK cold"},
        {"", true, "Command16", "3", "BATH GRP FV hot"},
    };
    for (const auto& p : presses) {
        if (p.start) type(w, "Text5", p.start);
        // The water option is set before every press because the choice carries over from the
        // previous row.
        CalculatorWindow::selectOption(p.hot ? w->Option3 : w->Option4);
        click(w, p.button);
        EXPECT_EQ(w->Text5->text(), p.result) << p.why;
    }
    // The blank, the letters and the number too large for a double are each
    // named once; every other press is silent.
    const QString told = QStringLiteral("Please enter a number in the Additional Supply Fixture Units box!");
    // Exactly three messages, one for each kept non-number.
    EXPECT_EQ(fake().messageTexts(), QStringList({told, told, told}));
}

TEST_F(PSizer, WaterOptionsAreOneGroupApartFromTheFlushOptions)
{
    // Checking Option3 unchecks Option4 but not Option1, and checking Option2 unchecks Option1 but
    // not Option3.
    click(w, "Option3");
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_TRUE(w->Option1->isChecked()) << "the flush group is its own";
    click(w, "Option2");
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
}

TEST_F(PSizer, AdderPanelOpensByWideningTheWindow)
{
    const QPoint where = w->pos();
    // The panel starts beyond the window's right edge.
    EXPECT_GE(w->Option4->x(), w->width()) << "panel out of view at first";
    click(w, "Command8");
    EXPECT_EQ(w->Command8->text(), "Close Adder");
    // Opening the adder only widens the window; the height and position stay as they were.
    EXPECT_EQ(w->width(), twipsToPixels(9740));   // outer 9800
    EXPECT_LE(w->Command22->geometry().right(), w->width()) << "whole panel in view";
    EXPECT_EQ(w->height(), twipsToPixels(6645));
    EXPECT_EQ(w->pos(), where);
    click(w, "Command8");
    EXPECT_EQ(w->Command8->text(), "Open Adder");
    EXPECT_EQ(w->width(), twipsToPixels(6120));   // outer 6180
    EXPECT_GE(w->Option4->x(), w->width());
}

// ---------------------------------------------------------------- Clear, standard buttons

TEST_F(PSizer, ClearResetsInputsResultsAndCounters)
{
    // Friction, flush option, water option and the open panel are all set first, so the checks
    // show that Clear keeps them.
    type(w, "Combo1", "3");
    CalculatorWindow::selectOption(w->Option2);
    CalculatorWindow::selectOption(w->Option3);
    click(w, "Command8");
    type(w, "Text5", "10");
    click(w, "Command1");
    type(w, "Text5", "4");
    for (int i = 0; i < 2; ++i) {   // twice gives the same state as once
        click(w, "Command2");
        // Clear sets new units to "0" and empties the results, not back to the single blanks of a
        // fresh window. It also resets the section number and both hidden counters.
        EXPECT_EQ(w->Text5->text(), "0");
        EXPECT_EQ(w->Text6->text(), "");
        EXPECT_EQ(w->Text7->text(), "");
        EXPECT_EQ(w->Text1->text(), "1");
        EXPECT_EQ(w->Text4->text(), "");
        EXPECT_EQ(w->Text2->text(), "0");
        EXPECT_EQ(w->Text3[0]->text(), "0");
        EXPECT_EQ(w->Combo1->currentText(), "3");
        EXPECT_TRUE(w->Option2->isChecked());
        EXPECT_TRUE(w->Option3->isChecked());
        EXPECT_EQ(w->Command8->text(), "Close Adder");
    }
}

TEST_F(PSizer, HelpShowsOneSizerHelpPage)
{
    click(w, "Command6");
    // A second Help press must not open a second page.
    click(w, "Command6");
    int pages = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "Szrtext") {
            ++pages;
            EXPECT_TRUE(t->isVisible());
            EXPECT_EQ(t->windowTitle(), "Water Pipe Sizer Help Form");
        }
    EXPECT_EQ(pages, 1);
}

// ---------------------------------------------------------------- tabulation

QStringList gridRow(int row)
{
    QStringList cells;
    auto* g = find<frmWtrGrid>();
    // With no tabulation window, every cell reads as a placeholder, so comparisons fail with a
    // readable value instead of dereferencing null.
    for (int col = 0; col < 5; ++col) cells << (g ? g->cell(row, col) : QStringLiteral("<no window>"));
    return cells;
}

// The title row written into row 0 by Calculate and Open.
const QStringList kTitles{"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"};

TEST_F(PSizer, ShowTabulationFormBeforeAnyCalculate)
{
    type(w, "Combo1", "3");
    // The press creates and shows the tabulation and copies the friction into its Text5, but
    // writes no titles.
    click(w, "Command5");
    auto* g = find<frmWtrGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->Text5->text(), "3");
    EXPECT_EQ(gridRow(0), QStringList({"", "", "", "", ""})) << "no titles before a Calculate";
    EXPECT_EQ(gridRow(1), QStringList({"", "", "", "", ""}));
    type(w, "Combo1", "2");
    click(w, "Command5");
    EXPECT_EQ(g->Text5->text(), "2");
    // The second press reuses the same window and copies the new friction.
    EXPECT_EQ(find<frmWtrGrid>(), g);
}

TEST_F(PSizer, FirstCalculateTabulatesIntoAHiddenWindow)
{
    // Text1 is set to 7, but the grid numbers its rows from its own count.
    type(w, "Text1", "7");   // the grid numbers its rows itself
    type(w, "Text5", "10");
    click(w, "Command1");
    auto* g = find<frmWtrGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(w->Text1->text(), "8");
    EXPECT_EQ(gridRow(0), kTitles);
    EXPECT_EQ(gridRow(1), QStringList({"1", "10", "10", "2", "9.52"}));
    // The hidden Text3[0] now holds the number of tabulated rows.
    EXPECT_EQ(w->Text3[0]->text(), "1");
    EXPECT_EQ(g->Text5->text(), "") << "Calculate writes no project box";

    type(w, "Text5", " 2.7");
    click(w, "Command1");
    EXPECT_EQ(gridRow(2), QStringList({"2", " 2.7", "12.7", "2", "12.09"})) << "new units as typed";
    click(w, "Command1");   // blank units: the total again, column 1 empty
    EXPECT_EQ(gridRow(3), QStringList({"3", "", "12.7", "2", "12.09"}));
    EXPECT_EQ(w->Text3[0]->text(), "3");
    // Showing the tabulation copies the current friction, 4, into its Text5.
    click(w, "Command5");
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->Text5->text(), "4");
}

TEST_F(PSizer, RefusedCalculateLeavesTheTabulationAlone)
{
    type(w, "Text5", "10");
    click(w, "Command1");
    const QStringList row1 = gridRow(1);
    struct Case {
        const char* friction;
        const char* units;
    } cases[] = {{"6", "1"}, {"4", "20000"}, {"4", "1O"}};
    for (const auto& c : cases) {
        type(w, "Combo1", c.friction);
        type(w, "Text5", c.units);
        click(w, "Command1");
        // None of the three refusals (friction, limit, typo) touches the row count or the rows.
        EXPECT_EQ(w->Text3[0]->text(), "1") << c.units;
        EXPECT_EQ(gridRow(1), row1);
        EXPECT_EQ(gridRow(2), QStringList({"", "", "", "", ""})) << c.units;
    }
    // Nor is the window created, or its titles written, by a refused press.
    discardAllWindows();
    w = open<frmPSizer>();
    type(w, "Combo1", "6");
    click(w, "Command1");
    // A refused press on a fresh window does not create the tabulation at all.
    EXPECT_EQ(find<frmWtrGrid>(), nullptr);
}

TEST_F(PSizer, ClearBlanksTheRowsAndRunNumber)
{
    for (const char* units : {"1", "2", "3"}) {
        type(w, "Text5", units);
        click(w, "Command1");
    }
    auto* g = find<frmWtrGrid>();
    ASSERT_NE(g, nullptr);
    // Header boxes are filled so the checks below show which ones Clear keeps.
    type(g, "Text1", "12/12/26");
    type(g, "Text2", "Clinic");
    type(g, "Text3(0)", "P-9");
    type(g, "Text4", "R1");
    type(g, "Text5", "4");
    click(w, "Command2");
    EXPECT_FALSE(g->isVisible()) << "Clear does not show the window";
    EXPECT_EQ(gridRow(0), kTitles);
    // Rows 1 to 29 become single blanks. The titles, the date, name, project and friction boxes
    // are kept, while Text4 is blanked.
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(gridRow(r), QStringList({" ", " ", " ", " ", " "})) << r;
    EXPECT_EQ(g->Text4->text(), " ");
    EXPECT_EQ(g->Text1->text(), "12/12/26");
    EXPECT_EQ(g->Text2->text(), "Clinic");
    EXPECT_EQ(g->Text3[0]->text(), "P-9");
    EXPECT_EQ(g->Text5->text(), "4");
    type(w, "Text5", "10");
    click(w, "Command1");
    // The row count was reset, so the next section lands in row 1 again.
    EXPECT_EQ(gridRow(1), QStringList({"1", "10", "10", "2", "9.52"}));
}

TEST_F(PSizer, ClearBeforeTheTabulationExistsCreatesItHidden)
{
    click(w, "Command2");
    auto* g = find<frmWtrGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    // Created by Clear alone, the grid has no titles but blanked rows.
    EXPECT_EQ(gridRow(0), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(gridRow(29), QStringList({" ", " ", " ", " ", " "}));
}

TEST_F(PSizer, SizerClosedAndOpenedAgainStartsAfreshBesideItsRows)
{
    type(w, "Text5", "10");
    click(w, "Command1");
    w->close();
    // Pending deferred deletions are processed so the closed sizer is really gone before find
    // looks for it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(find<frmPSizer>(), nullptr);
    w = open<frmPSizer>();
    // The reopened sizer has its initial texts, including a row count of 0, while the tabulation
    // keeps its rows.
    EXPECT_EQ(boxes(), QStringList({"1", "", " ", " ", "", "0", "0"}));
    EXPECT_EQ(gridRow(1), QStringList({"1", "10", "10", "2", "9.52"})) << "the tabulation keeps its rows";
    type(w, "Text5", "4");
    click(w, "Command1");
    // Because the new sizer counts from 0, its first section overwrites row 1.
    EXPECT_EQ(gridRow(1), QStringList({"1", "4", "4", "1.5", "50"}));   // 4 on 1-1/2 in (8)
}

TEST_F(PSizer, TabulationClosedFromItsTitleBarKeepsItsRows)
{
    type(w, "Text5", "10");
    click(w, "Command1");
    click(w, "Command5");
    // Closing the tabulation from its title bar does not discard its rows, so the next section
    // continues at row 2.
    find<frmWtrGrid>()->close();
    type(w, "Text5", "5");
    click(w, "Command1");
    EXPECT_EQ(gridRow(1), QStringList({"1", "10", "10", "2", "9.52"}));
    EXPECT_EQ(gridRow(2), QStringList({"2", "5", "15", "2", "14.28"}));   // 15/105 = 14.285
}

// ---------------------------------------------------------------- data file

using PSizerFile = WithDataFiles<PSizer>;

TEST_F(PSizerFile, RecordIsSixteenHundredNinetyBytes)
{
    const FixedTextRecord r = w->record();
    // 160 fields. The first five are 5 + 5 + 8 + 8 + 8 = 34 bytes, field 9 starts at 70, and
    // fields 9 to 13 (20 + 60 + 60 + 10 + 10) end at 230. Then come 145 ten-byte grid cells, 5
    // columns by 29 rows, ending at 1680, and the last 10-byte field ends at 1690.
    EXPECT_EQ(r.fieldCount(), 160);
    EXPECT_EQ(r.length(), frmPSizer::kRecordLength);
    // Offsets of the layout: the grid block at 230, the percent loaded last.
    EXPECT_EQ(r.offsetOf(5), 34);
    EXPECT_EQ(r.offsetOf(9), 70);
    EXPECT_EQ(r.offsetOf(14), 230);
    EXPECT_EQ(r.offsetOf(159), 1680);
}

TEST_F(PSizerFile, SaveAndOpenAWholeRunByteForByte)
{
    CalculatorWindow::selectOption(w->Option2);   // flush tanks
    type(w, "Combo1", "3");
    for (const char* units : {"10", "2.5", "30"}) {
        type(w, "Text5", units);
        click(w, "Command1");
    }
    // Pending units that were never calculated are still saved and restored.
    type(w, "Text5", "1.5");   // the next section's units, not calculated yet
    click(w, "Command5");
    auto* g = find<frmWtrGrid>();
    type(g, "Text1", "12/12/2026");
    type(g, "Text2", "Riverside Clinic");
    type(g, "Text3(0)", "2026-041");
    type(g, "Text4", "R-2");
    // Hand-checked sections at 3 psi, flush tanks: 10 -> 1 in (12): 83.33;
    // 12.5 -> 1.25 in (27): 46.29; 42.5 -> 2 in (165): 25.75.
    ASSERT_EQ(gridRow(3), QStringList({"3", "30", "42.5", "2", "25.75"}));

    saveAs(path("run.dat"));
    EXPECT_TRUE(fake().messages.empty());

    QByteArray expected;
    // In order: friction, section number, pending units, total and size, each built by field() at
    // its width.
    expected += field("3", 5) + field("4", 5) + field("1.5", 8) + field("42.5", 8) + field("2", 8);
    // Option1 and Option2 as "False"/"True", then the running total and the row count.
    expected += field("False", 10) + field("True", 10) + field("42.5", 8) + field("3", 8);
    expected += field("12/12/2026", 20) + field("Riverside Clinic", 60) + field("2026-041", 60);
    // The tabulation's Text4, then its Text5, which holds "3" because Command5 copied the
    // friction.
    expected += field("R-2", 10) + field("3", 10);
    const char* columns[5][3] = {{"1", "2", "3"},
                                 {"10", "2.5", "30"},
                                 {"10", "12.5", "42.5"},
                                 {"1", "1.25", "2"},
                                 {"83.33", "46.29", "25.75"}};
    // The grid is stored column by column, 29 ten-byte cells each, with unused rows empty. Column
    // c starts at 230 + c * 290, so column 2 is at 810 and column 4 at 1390.
    for (const auto& column : columns)
        for (int r = 0; r < 29; ++r) expected += field(r < 3 ? column[r] : "", 10);
    // The percent loaded comes last.
    expected += field("25.75", 10);
    ASSERT_EQ(expected.size(), 1690);
    EXPECT_EQ(fileBytes(path("run.dat")), expected);

    // A fresh program opens it and continues the job.
    discardAllWindows();
    w = open<frmPSizer>();
    openFile(path("run.dat"));
    EXPECT_TRUE(fake().messages.empty());
    g = find<frmWtrGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    // The boxes come back from the file. The tabulation is shown, and the row count 3 makes the
    // next section row 4.
    EXPECT_EQ(boxes(), QStringList({"4", "1.5", "42.5", "2", "25.75", "42.5", "3"}));
    EXPECT_EQ(w->Combo1->currentText(), "3");
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(g->Text1->text(), "12/12/2026");
    EXPECT_EQ(g->Text2->text(), "Riverside Clinic");
    EXPECT_EQ(g->Text3[0]->text(), "2026-041");
    EXPECT_EQ(g->Text4->text(), "R-2");
    EXPECT_EQ(g->Text5->text(), "3");
    EXPECT_EQ(gridRow(0), kTitles);
    EXPECT_EQ(gridRow(2), QStringList({"2", "2.5", "12.5", "1.25", "46.29"}));
    EXPECT_EQ(gridRow(4), QStringList({"", "", "", "", ""}));

    click(w, "Command1");   // 42.5 + 1.5 = 44 -> 2 in (165): 26.66
    EXPECT_EQ(w->Text1->text(), "5");
    EXPECT_EQ(gridRow(4), QStringList({"4", "1.5", "44", "2", "26.66"}));
    EXPECT_EQ(w->Text3[0]->text(), "4");

    // Saved again over the same file: the new section is in its place.
    saveAs(path("run.dat"));
    const QByteArray again = fileBytes(path("run.dat"));
    ASSERT_EQ(again.size(), 1690);
    // Row 4 is index 3 in column 0; its percent sits at the same index in column 4.
    EXPECT_EQ(again.mid(230 + 3 * 10, 10), field("4", 10));
    EXPECT_EQ(again.mid(1390 + 3 * 10, 10), field("26.66", 10));
}

TEST_F(PSizerFile, AFullGridOfTwentyNineSectionsComesBack)
{
    for (int i = 1; i <= 29; ++i) {
        type(w, "Text5", "1");
        click(w, "Command1");
    }
    // One message for all 29 presses, about the grid being full.
    EXPECT_EQ(fake().messageTexts(), QStringList{"Out of spaces, record values and continue"});
    saveAs(path("full.dat"));
    const QByteArray bytes = fileBytes(path("full.dat"));
    ASSERT_EQ(bytes.size(), 1690);
    // Row 29 is index 28 in column 0 at 230; column 2 starts at 810.
    EXPECT_EQ(bytes.mid(230 + 28 * 10, 10), field("29", 10)) << "column 0, row 29";
    EXPECT_EQ(bytes.mid(810 + 28 * 10, 10), field("29", 10)) << "column 2, row 29: total 29";

    // Hand-checked rows at 4 psi, flush valves: 8 on 1-1/2 in (8) is 100; 9
    // on 2 in (105) is 8.57; 29 on 2 in is 27.61.
    EXPECT_EQ(gridRow(8), QStringList({"8", "1", "8", "1.5", "100"}));
    EXPECT_EQ(gridRow(9), QStringList({"9", "1", "9", "2", "8.57"}));
    EXPECT_EQ(gridRow(29), QStringList({"29", "1", "29", "2", "27.61"}));
    std::vector<QStringList> saved;
    for (int r = 1; r <= 29; ++r) saved.push_back(gridRow(r));

    discardAllWindows();
    w = open<frmPSizer>();
    openFile(path("full.dat"));
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(gridRow(r), saved[r - 1]) << r;
    // The row count is restored along with the rows.
    EXPECT_EQ(w->Text3[0]->text(), "29");
}

TEST_F(PSizerFile, FreshWindowSavedAndOpened)
{
    // Saving needs the tabulation, so it is created, but not shown.
    saveAs(path("fresh.dat"));
    ASSERT_NE(find<frmWtrGrid>(), nullptr);
    EXPECT_FALSE(find<frmWtrGrid>()->isVisible()) << "Save As does not show the tabulation";
    type(w, "Combo1", "2");
    type(w, "Text1", "9");
    CalculatorWindow::selectOption(w->Option2);
    CalculatorWindow::selectOption(w->Option3);   // the water choice and the panel are not in the file
    click(w, "Command8");
    openFile(path("fresh.dat"));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Command8->text(), "Close Adder");
    EXPECT_EQ(w->Combo1->currentText(), "4");
    // Text6 and Text4, saved as single blanks, are read back as empty.
    EXPECT_EQ(boxes(), QStringList({"1", "", "", "", "", "0", "0"})) << "single blanks come back empty";
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    auto* g = find<frmWtrGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(gridRow(0), kTitles);
    EXPECT_EQ(g->Text1->text(), "");
}

TEST_F(PSizerFile, LongTextsComeBackCutToTheirFields)
{
    type(w, "Combo1", "4.00001");
    push<frmWtrGrid>()->Text2->setText(QString(61, 'N') + "X");
    saveAs(path("long.dat"));
    openFile(path("long.dat"));
    // A 5-byte friction field keeps "4.000" of "4.00001", and the 60-byte name field drops the
    // rest of 62 characters.
    EXPECT_EQ(w->Combo1->currentText(), "4.000");
    EXPECT_EQ(find<frmWtrGrid>()->Text2->text(), QString(60, 'N'));
}

TEST_F(PSizerFile, BadTruthValuesChangeNothing)
{
    saveAs(path("bad.dat"));
    QByteArray bytes = fileBytes(path("bad.dat"));
    // Bytes 34 to 53 are the two 10-byte flush option fields. The friction is changed too, to show
    // no field is restored.
    bytes.replace(34, 20, QByteArray(20, ' '));   // both flush options blank
    bytes.replace(0, 5, "2    ");
    ASSERT_TRUE(writeFile(path("bad.dat"), bytes));
    type(w, "Text5", "10");
    const QStringList before = boxes();
    openFile(path("bad.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(w->Combo1->currentText(), "4") << "no field restored from a bad file";
    // The title row is written and the tabulation shown even though the record is then rejected.
    EXPECT_EQ(gridRow(0), kTitles) << "the title row is written before the dialog";
    EXPECT_TRUE(find<frmWtrGrid>()->isVisible()) << "shown once the file was open";
}

TEST_F(PSizerFile, CancelledOrShortFileChangesNothing)
{
    type(w, "Text5", "10");
    const QStringList before = boxes();
    // A null answer stands for cancelling the open dialog.
    fake().openAnswers.push_back(std::nullopt);
    click(w, "Open");
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_EQ(boxes(), before);
    // Titles are written even when the dialog is cancelled, but the tabulation stays hidden.
    EXPECT_EQ(gridRow(0), kTitles) << "titles written on every press";
    EXPECT_FALSE(find<frmWtrGrid>()->isVisible());

    fake().reset();
    // A 10-byte file is too short for the 1690-byte record and is refused before any field is
    // restored.
    ASSERT_TRUE(writeFile(path("short.dat"), field("2", 5) + field("5", 5)));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(w->Combo1->currentText(), "4");

    fake().reset();
    // A null answer cancels the save dialog, which reports that nothing was saved.
    fake().saveAnswers.push_back(std::nullopt);   // cancelled save
    click(w, "SaveAs");
    EXPECT_EQ(fake().messageTexts(), QStringList{kNothingSavedMessage});
    EXPECT_EQ(boxes(), before);
}

}  // namespace
