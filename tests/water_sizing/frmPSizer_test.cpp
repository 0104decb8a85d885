#include <QKeyEvent>
#include <QTest>

#include "support/window_test.h"
#include "water_sizing/frmPSizer.h"

using namespace zorva;
using namespace zorva::test;

namespace {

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
        return {w->Text1->text(), w->Text5->text(), w->Text6->text(), w->Text4->text(),
                w->Text7->text(), w->Text2->text(), w->Text3[0]->text()};
    }
    QRect placeOf(QWidget* c) const { return c->geometry(); }
};

// ---------------------------------------------------------------- the window as designed

TEST_F(PSizer, FrameCaptionAndClientArea)
{
    EXPECT_EQ(w->windowTitle(), "Water Pipe Sizer");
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
    for (const auto& c : cases) EXPECT_EQ(text(w, c.name), QString::fromLatin1(c.text)) << c.name;

    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i) items << w->Combo1->itemText(i);
    EXPECT_EQ(items, QStringList({"2", "3", "4", "5"}));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_TRUE(w->Text2->isHidden());
    EXPECT_TRUE(w->Text3[0]->isHidden());
    EXPECT_EQ(w->defaultButton(), w->Command1);
}

TEST_F(PSizer, ControlsSitWhereDesigned)
{
    struct Case {
        const char* name;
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
    for (const auto& c : cases) EXPECT_EQ(text(w, c.name), QString::fromLatin1(c.caption)) << c.name;
}

TEST_F(PSizer, TabGoesThroughTheDesignedOrder)
{
    QApplication::setActiveWindow(w);
    w->Combo1->setFocus();
    QStringList order;
    QWidget* f = w->Combo1;
    for (int i = 0; i < 6; ++i) {
        order << f->objectName();
        f = f->nextInFocusChain();
        while (f && !(f->focusPolicy() & Qt::TabFocus)) f = f->nextInFocusChain();
    }
    EXPECT_EQ(order, QStringList({"Combo1", "Text5", "Command1", "Command2", "Command3", "Command4"}));
}

// ---------------------------------------------------------------- Calculate

struct SizingCase {
    bool flushValves;
    const char* friction;
    const char* runningTotal;
    const char* additional;
    const char* total;
    const char* size;
    const char* percent;
    const char* why;
};

TEST_F(PSizer, CalculateSizesTheSection)
{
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
        EXPECT_EQ(w->Text2->text(), c.total) << c.why;
        EXPECT_EQ(w->Text1->text(), "2") << c.why;
        EXPECT_EQ(w->Text5->text(), "") << c.why;
        EXPECT_TRUE(fake().messages.empty()) << c.why;
    }
}

TEST_F(PSizer, NeitherFlushOptionSelectedSizesAsFlushTanks)
{
    CalculatorWindow::setOption(w->Option1, false);
    type(w, "Text5", "100");
    click(w, "Command1");
    EXPECT_EQ(w->Text4->text(), "2");      // flush tanks at 4 psi: 100 <= 108
    EXPECT_EQ(w->Text7->text(), "92.59");
}

TEST_F(PSizer, SectionsAccumulateIntoTheRunningTotal)
{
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
    for (const char* friction : {"6", "2.5", "abc", "", " ", "1"}) {
        fake().reset();
        type(w, "Combo1", friction);
        type(w, "Text5", "10");
        const QStringList before = boxes();
        click(w, "Command1");
        EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kFrictionMessage}) << friction;
        EXPECT_EQ(fake().messages.at(0).caption, "ZORVA");
        EXPECT_EQ(boxes(), before) << friction;
    }
}

TEST_F(PSizer, TotalAboveTheLimitChangesNothing)
{
    type(w, "Text2", "14000");
    type(w, "Text5", "1000.01");
    const QStringList before = boxes();
    click(w, "Command1");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kLimitMessage});
    EXPECT_EQ(boxes(), before);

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
        EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kAdditionalUnitsMessage}) << typo;
        EXPECT_TRUE(fake().messageTexts().value(0).contains("Additional Supply Fixture Units"));
        EXPECT_EQ(boxes(), before) << typo;
    }
}

TEST_F(PSizer, BlankAdditionalUnitsSizeTheRunningTotalAgain)
{
    for (const char* blank : {"", " "}) {
        discardAllWindows();
        w = open<frmPSizer>();
        type(w, "Text2", "10");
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
    EXPECT_EQ(fake().messageTexts(), QStringList{frmPSizer::kLimitMessage});
    EXPECT_EQ(boxes(), before);
}

TEST_F(PSizer, SectionNumberThatIsNoNumberIsKept)
{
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
        CalculatorWindow::selectOption(p.hot ? w->Option3 : w->Option4);
        click(w, p.button);
        EXPECT_EQ(w->Text5->text(), p.result) << p.why;
    }
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(PSizer, WaterOptionsAreOneGroupApartFromTheFlushOptions)
{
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
    EXPECT_GE(w->Option4->x(), w->width()) << "panel out of view at first";
    click(w, "Command8");
    EXPECT_EQ(w->Command8->text(), "Close Adder");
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
    type(w, "Combo1", "3");
    CalculatorWindow::selectOption(w->Option2);
    CalculatorWindow::selectOption(w->Option3);
    click(w, "Command8");
    type(w, "Text5", "10");
    click(w, "Command1");
    type(w, "Text5", "4");
    for (int i = 0; i < 2; ++i) {   // twice gives the same state as once
        click(w, "Command2");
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
    click(w, "Command6");
    int pages = 0;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "Szrtext") ++pages;
    EXPECT_EQ(pages, 1);
}

TEST_F(PSizer, CloseAllEndsTheProgram)
{
    click(w, "Command4");
    EXPECT_EQ(fake().endProgramCalls, 1);
}

TEST_F(PSizer, PrintSendsTheWindowToThePrinter)
{
    click(w, "Command3");
    EXPECT_EQ(fake().printedImages.size(), 1u);
}

}  // namespace
