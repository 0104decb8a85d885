/*
 * Drives the velocity window through its controls with a fake layer that records message boxes and
 * can make printing fail. Each test types into the flow box and the three combo boxes, presses
 * Calculate (Command1), Up Size (Command2) or Dn Size (Command3), and reads back the three result
 * boxes, the two meters and the band geometry. The checks pin the first-show layout, Calculate's
 * double results and the size buttons' float results. They also pin which messages appear and in
 * what order, when results are left untouched, and how the water options move only the velocity
 * bands. fake() is reset before each press whose messages are compared.
 */
#include <QTest>
#include <map>
#include <set>

#include "common/numbers.h"
#include "support/window_test.h"
#include "water_sizing/frmVelocity.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Message texts are compared exactly, wording and punctuation included.
const QString kFlowMissing = "You must enter a value for flow!";
const QString kNotAvailable = "Pipe not available in this size. Select another pipe size!";
const QString kCannotIncrease = "Can't increase size!";
const QString kCannotDecrease = "Can't decrease size further!";

// Each test gets a window opened in SetUp, so no typed input, band position or message carries
// over between tests.
class VelocityWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmVelocity>();
    }
    frmVelocity* w = nullptr;

    // Fills the flow box, then the size, C factor and pipe type boxes, each found by control name.
    void inputs(const char* flow, const char* size, const char* c, const char* type)
    {
        test::type(w, "Text1", flow);
        test::type(w, "Combo1", size);
        test::type(w, "Combo2", c);
        test::type(w, "Combo3", type);
    }
    // Velocity in ft/s, friction in psi per 100 ft, then friction in feet of water per 100 ft.
    QStringList results() const { return {text(w, "Text8"), text(w, "Text9"), text(w, "Text10")}; }
    // The band's geometry, compared below against twipsRect values.
    QRect bandRect(const char* name) const { return control<QWidget>(w, name)->geometry(); }
};

// ---------------------------------------------------------------- first show

TEST_F(VelocityWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Water Velocity/Friction Loss Rate Calculator");
    // The flow box starts as a single blank, which every button reads as no flow entered.
    EXPECT_EQ(text(w, "Text1"), " ");
    EXPECT_EQ(text(w, "Combo1"), "1/2");
    EXPECT_EQ(text(w, "Combo2"), "140");
    EXPECT_EQ(text(w, "Combo3"), "L_Copper");
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->count(), 16);  // 1/4 .. 10, no 5/8 or 12
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->findText("5/8"), -1);
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->findText("12"), -1);
    EXPECT_EQ(control<QComboBox>(w, "Combo2")->count(), 9);
    EXPECT_EQ(control<QComboBox>(w, "Combo3")->count(), 6);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(text(w, "Text2"), "     Acceptable");
    EXPECT_EQ(text(w, "Text4"), "             High");
    EXPECT_EQ(text(w, "Text5"), "            Acceptable");
    // The velocity meter runs from 0 to 15 ft/s, and the friction meter up to 10 psi per 100 ft.
    EXPECT_EQ(w->PB1->minimum(), 0.0);
    EXPECT_EQ(w->PB1->maximum(), 15.0);
    EXPECT_EQ(w->PB2->maximum(), 10.0);
    EXPECT_EQ(w->PB1->value(), 0.0);
    // Calculate is the default button, which is why Enter in a box presses it.
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->focusWidget(), w->Text1);
    // The results start as single blanks.
    EXPECT_EQ(results(), QStringList({" ", " ", " "}));
}

TEST_F(VelocityWindow, EachButtonAsksForAFlowAtFirstShowAndChangesNothing)
{
    // At first show the flow is a single blank, so every button shows only the flow message and
    // returns before moving the size, the bands or the results.
    const QRect green = bandRect("Text2");
    for (const char* b : {"Command1", "Command2", "Command3"}) {
        fake().reset();
        w->Option2->click();  // softened option: a size button that went on would move the bands
        const QRect softened = bandRect("Text2");
        click(w, b);
        EXPECT_EQ(fake().messageTexts(), QStringList{kFlowMissing}) << b;
        EXPECT_EQ(fake().messages[0].caption, "ZORVA");
        EXPECT_EQ(text(w, "Combo1"), "1/2") << b;
        // The band stays where Option2 put it, so the press did not re-apply a layout.
        EXPECT_EQ(bandRect("Text2"), softened) << b;
        EXPECT_EQ(results(), QStringList({" ", " ", " "})) << b;
        w->Option1->click();
        EXPECT_EQ(bandRect("Text2"), green);
    }
}

// ---------------------------------------------------------------- Calculate

TEST_F(VelocityWindow, CalculateWorkedValuesInDoublePrecision)
{
    // Calculate shows velocity at fifteen significant digits, with the friction rates cut to three
    // decimals and the feet figure derived from that cut rate.
    struct Case {
        const char *flow, *size, *c, *type;
        QStringList shown;  // ft/s, psi per 100 ft, ft per 100 ft
    };
    const Case cases[] = {
        {"10", "1/2", "140", "L_Copper", {"13.7854775967225", "65.849", "152.11119"}},
        {"1", "1/4", "140", "K_Copper", {"4.40164631353562", "15.713", "36.29703"}},
        {"1", "1/4", "140", "L_Copper", {"4.12661273183826", "13.428", "31.01868"}},
        {"1", "1/4", "140", "CPVC", {"4.12661273183826", "13.428", "31.01868"}},
        {"50", "1-1/2", "120", "40_Steel", {"7.89828996405716", "8.8", "20.328"}},
        {"100", "2", "100", "40_Steel", {"9.58371451200112", "13.165", "30.41115"}},
        {"0", "1/2", "140", "L_Copper", {"0", "0", "0"}},  // no flow: zeros
    };
    for (const auto& c : cases) {
        inputs(c.flow, c.size, c.c, c.type);
        click(w, "Command1");
        EXPECT_EQ(results(), c.shown) << c.flow << " gpm " << c.size << " " << c.type;
        // The meters get the values shown, unrounded.
        EXPECT_EQ(QString::fromStdString(formatDouble(w->PB1->value())), text(w, "Text8"));
        EXPECT_EQ(QString::fromStdString(formatDouble(w->PB2->value())), text(w, "Text9"));
    }
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Combo1"), "1/2");  // Calculate never moves the size
}

TEST_F(VelocityWindow, MetersTakeValuesPastTheirMaximumUnchanged)
{
    inputs("10", "1/2", "140", "L_Copper");
    click(w, "Command1");
    // The friction meter keeps 65.849 even though its maximum is 10; only its fill stops at 1.
    EXPECT_EQ(w->PB2->value(), 65.849);  // far beyond the maximum of 10
    EXPECT_EQ(w->PB2->fillFraction(), 1.0);
    EXPECT_NEAR(w->PB1->value(), 13.7854775967225, 1e-12);  // fractional, under 15
    EXPECT_NEAR(w->PB1->fillFraction(), 13.7854775967225 / 15.0, 1e-12);
    inputs("0", "1/2", "140", "L_Copper");
    click(w, "Command1");
    EXPECT_EQ(w->PB1->value(), 0.0);
    EXPECT_EQ(w->PB2->value(), 0.0);
}

TEST_F(VelocityWindow, NoBoreOrNoFormulaShowsThePipeMessageAndKeepsResults)
{
    // A good Calculate first, so every case below can show it leaves those texts and the friction
    // meter at 65.849.
    inputs("10", "1/2", "140", "L_Copper");
    click(w, "Command1");
    const QStringList before = results();
    struct Case {
        const char *flow, *size, *c, *type, *why;
    };
    // The pipe message covers both a size with no bore and a formula that cannot give a result: a
    // C factor of zero or below, a negative flow, 0/0, and 1E300.
    const Case cases[] = {
        {"1", "1/4", "140", "M_Copper", "no 1/4 in type M"},
        {"10", "5/8", "140", "40_Steel", "no 5/8 in steel"},
        {"10", "1/8", "140", "L_Copper", "1/8 only in steel"},
        {"10", "2-1/4", "140", "L_Copper", "a size the table does not list"},
        {"10", " 1/2", "140", "L_Copper", "a blank before the size"},
        {"10", "1/2", "0", "L_Copper", "C factor 0: division by zero"},
        {"-10", "1/2", "140", "L_Copper", "negative flow: power of a negative"},
        {"10", "1/2", "-140", "L_Copper", "negative C factor"},
        {"0", "1/2", "0", "L_Copper", "0 / 0"},
        {"1E300", "1/2", "140", "L_Copper", "too large to compute"},
    };
    for (const auto& c : cases) {
        fake().reset();
        inputs(c.flow, c.size, c.c, c.type);
        click(w, "Command1");
        EXPECT_EQ(fake().messageTexts(), QStringList{kNotAvailable}) << c.why;
        EXPECT_EQ(results(), before) << c.why;
        EXPECT_EQ(w->PB2->value(), 65.849) << c.why;
    }
}

TEST_F(VelocityWindow, FlowOrCFactorNotANumberIsNamedAndWritesNothing)
{
    // Unlike calculate, the window names the box it cannot read: an empty flow, two blanks or
    // letters give this flow message from every button, while a single blank gives kFlowMissing.
    const QString flowMessage = QStringLiteral("Please enter a number in the Flow box!");
    for (const char* flow : {"", "  ", "ten"}) {
        inputs(flow, "1/2", "140", "L_Copper");
        for (const char* b : {"Command1", "Command2", "Command3"}) {
            fake().reset();
            click(w, b);
            EXPECT_EQ(fake().messageTexts(), QStringList{flowMessage}) << b << " flow '" << flow << "'";
        }
        // No button writes the results when the flow cannot be read.
        EXPECT_EQ(results(), QStringList({" ", " ", " "})) << "flow '" << flow << "'";
    }
    fake().reset();
    inputs("10", "1/2", "", "L_Copper");
    click(w, "Command1");
    EXPECT_EQ(results(), QStringList({" ", " ", " "}));
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the 'C' Factor box!"});
    // The meter stays at its first-show 0.
    EXPECT_EQ(w->PB1->value(), 0.0);
    // Both unreadable: one message, for the flow, which is read first.
    fake().reset();
    inputs("ten", "1/2", "abc", "L_Copper");
    click(w, "Command1");
    EXPECT_EQ(fake().messageTexts(), QStringList{flowMessage});
}

TEST_F(VelocityWindow, SizeButtonsStepAndSetBandsEvenWhenTheFlowIsNotANumber)
{
    // The size buttons step and lay out the bands before reading the flow: with letters in the
    // flow box the size still moves and Text2 is laid out again, then the flow message appears.
    inputs("ten", "1/2", "140", "L_Copper");
    w->Option2->click();
    w->Text2->setGeometry(twipsRect(840, 720, 100, 288));  // out of layout
    click(w, "Command2");
    EXPECT_EQ(text(w, "Combo1"), "5/8");
    // 1180 is the softened green width; left, top and height are the same in both layouts.
    EXPECT_EQ(bandRect("Text2"), twipsRect(840, 720, 1180, 288));
    click(w, "Command3");
    EXPECT_EQ(text(w, "Combo1"), "1/2");
    EXPECT_EQ(results(), QStringList({" ", " ", " "}));
    EXPECT_EQ(fake().messageTexts(), QStringList({"Please enter a number in the Flow box!",
                                                  "Please enter a number in the Flow box!"}));
}

TEST_F(VelocityWindow, EnterInABoxPressesCalculate)
{
    // Enter in the flow box presses the default button, Calculate.
    inputs("10", "1/2", "140", "L_Copper");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text8"), "13.7854775967225");
}

// ---------------------------------------------------------------- Up Size / Dn Size

TEST_F(VelocityWindow, UpSizeFromThreeEighthsGivesSinglePrecisionResults)
{
    // 3/8 up to 1/2 in float gives the seven-digit 13.78548 rather than Calculate's
    // 13.7854775967225; the psi rate matches because it is already cut to three decimals, and the
    // feet figure becomes 152.1112.
    inputs("10", "3/8", "140", "L_Copper");
    click(w, "Command2");
    EXPECT_EQ(text(w, "Combo1"), "1/2");
    EXPECT_EQ(results(), QStringList({"13.78548", "65.849", "152.1112"}));
    EXPECT_EQ(w->PB2->value(), 65.849);
    // The velocity meter gets the single-precision velocity.
    const double v = w->PB1->value();
    // The meter value survives a round trip through float, so it was set from the float velocity.
    EXPECT_EQ(static_cast<double>(static_cast<float>(v)), v);
    EXPECT_EQ(formatFloat(static_cast<float>(v)), "13.78548");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(VelocityWindow, DnSizeToFiveEighths)
{
    // 10 gpm in 0.666 in (5/8 type L): (10/448) / (0.666^2 * 3.14 / 576) = 9.231374 ft/s;
    // 4.52 * 10^1.85 / (140^1.85 * 0.666^4.87) * 100 = 24.801..., times 2.31 = 57.29031.
    inputs("10", "3/4", "140", "L_Copper");
    click(w, "Command3");
    EXPECT_EQ(text(w, "Combo1"), "5/8");
    EXPECT_EQ(results(), QStringList({"9.231374", "24.801", "57.29031"}));

    // Type M has no 5/8 bore: the size still moves, then the pipe message appears and the type L
    // results at 5/8 stay.
    fake().reset();
    test::type(w, "Combo3", "M_Copper");
    test::type(w, "Combo1", "3/4");
    click(w, "Command3");
    EXPECT_EQ(text(w, "Combo1"), "5/8");
    EXPECT_EQ(fake().messageTexts(), QStringList{kNotAvailable});
    EXPECT_EQ(results(), QStringList({"9.231374", "24.801", "57.29031"}));  // kept
}

TEST_F(VelocityWindow, UpSizePastTwelveShowsTheLimitThenTwelveAgain)
{
    // At 12, Up Size shows the limit message, leaves the size and still recalculates, writing over
    // the x typed into the velocity box.
    inputs("100", "10", "140", "L_Copper");
    click(w, "Command2");
    EXPECT_EQ(text(w, "Combo1"), "12");
    const QStringList twelve = results();
    EXPECT_NE(twelve, QStringList({" ", " ", " "}));
    test::type(w, "Text8", "x");  // shows that the results are written again
    click(w, "Command2");
    EXPECT_EQ(fake().messageTexts(), QStringList{kCannotIncrease});
    EXPECT_EQ(text(w, "Combo1"), "12");
    EXPECT_EQ(results(), twelve);
}

TEST_F(VelocityWindow, DnSizeAtQuarterInchShowsTheLimitThenCalculates)
{
    // At 1/4, Dn Size shows the limit, then calculates in float: 4.401646 against Calculate's
    // 4.40164631353562.
    inputs("1", "1/4", "140", "K_Copper");
    click(w, "Command3");
    EXPECT_EQ(fake().messageTexts(), QStringList{kCannotDecrease});
    EXPECT_EQ(text(w, "Combo1"), "1/4");
    EXPECT_EQ(results(), QStringList({"4.401646", "15.713", "36.29703"}));

    // Type M has no 1/4: the limit message, then the pipe message; two at most.
    fake().reset();
    test::type(w, "Combo3", "M_Copper");
    click(w, "Command3");
    EXPECT_EQ(fake().messageTexts(), QStringList({kCannotDecrease, kNotAvailable}));
    EXPECT_EQ(results(), QStringList({"4.401646", "15.713", "36.29703"}));
}

TEST_F(VelocityWindow, EighthInchIsNoRungAndStays)
{
    // 10 gpm in 0.269 in (1/8 schedule 40): 56.58617 ft/s, 2050.727 psi, 4737.179 ft.
    inputs("10", "1/8", "140", "40_Steel");
    // The velocity box is blanked before each press so that the check shows the results were
    // written again; 1/8 is no rung, so neither button moves it or warns.
    for (const char* b : {"Command2", "Command3"}) {
        test::type(w, "Text8", " ");
        click(w, b);
        EXPECT_EQ(text(w, "Combo1"), "1/8") << b;
        EXPECT_EQ(results(), QStringList({"56.58617", "2050.727", "4737.179"})) << b;
    }
    EXPECT_TRUE(fake().messages.empty());
}

// Every rung up and down for every pipe type: the size moves one rung per press,
// the pipe message shows exactly at the sizes the type has no bore for, the
// results are kept there and written everywhere else.
TEST_F(VelocityWindow, LadderWalkForEveryPipeType)
{
    const QStringList ladder = {"1/4", "3/8", "1/2", "5/8", "3/4", "1", "1-1/4", "1-1/2", "2",
                                "2-1/2", "3", "3-1/2", "4", "5", "6", "8", "10", "12"};
    // Sizes of the ladder without a bore, from the bore table: 5/8 only in type L
    // and K copper, 1/4 in every column but type M.
    const std::map<QString, std::set<QString>> missing = {
        {"L_Copper", {}},       {"K_Copper", {}},       {"CPVC", {}},
        {"M_Copper", {"1/4", "5/8"}}, {"40_Steel", {"5/8"}}, {"80_Steel", {"5/8"}},
    };
    // One press of a size button onto the rung expected: the pipe message and
    // the results kept at a gap, otherwise new results with the velocity moving
    // the way the bore does.
    auto press = [&](const char* button, const QString& rung, const std::set<QString>& gaps,
                     double& lastVelocity, bool larger) {
        fake().reset();
        const QStringList before = results();
        click(w, button);
        ASSERT_EQ(text(w, "Combo1"), rung);
        if (gaps.count(rung)) {
            EXPECT_EQ(fake().messageTexts(), QStringList{kNotAvailable}) << rung.toStdString();
            EXPECT_EQ(results(), before) << rung.toStdString();
            return;
        }
        EXPECT_TRUE(fake().messages.empty()) << rung.toStdString();
        // Read back from the shown text; a gap returns before this point, so lastVelocity always
        // holds the last written velocity.
        const double v = text(w, "Text8").toDouble();
        if (larger)
            EXPECT_LT(v, lastVelocity) << "larger bore, slower water at " << rung.toStdString();
        else
            EXPECT_GT(v, lastVelocity) << "smaller bore, faster water at " << rung.toStdString();
        lastVelocity = v;
    };
    for (const auto& [type, gaps] : missing) {
        SCOPED_TRACE(type.toStdString());
        inputs("100", "1/4", "140", type.toLatin1().constData());
        // The climb starts from 1e300 so the first written velocity passes the slower check; the
        // descent starts from 0 for the faster check.
        double lastVelocity = 1e300;
        // Up from 3/8 to 12, one press at a time; after a gap, the next rung is compared with the
        // velocity from the rung before the gap.
        for (int i = 1; i < ladder.size(); ++i) press("Command2", ladder[i], gaps, lastVelocity, true);
        fake().reset();
        click(w, "Command2");
        EXPECT_EQ(fake().messageTexts(), QStringList{kCannotIncrease});
        EXPECT_EQ(text(w, "Combo1"), "12");
        lastVelocity = 0.0;
        // Down from 10 to 1/4, one press at a time.
        for (int i = ladder.size() - 2; i >= 0; --i) press("Command3", ladder[i], gaps, lastVelocity, false);
        fake().reset();
        click(w, "Command3");
        QStringList expected{kCannotDecrease};
        // Type M also gets the pipe message at 1/4, because reaching the limit does not stop the
        // calculation.
        if (gaps.count("1/4")) expected << kNotAvailable;
        EXPECT_EQ(fake().messageTexts(), expected);
        EXPECT_EQ(text(w, "Combo1"), "1/4");
    }
}

// ---------------------------------------------------------------- bands

TEST_F(VelocityWindow, WaterOptionsMoveTheVelocityBandsOnly)
{
    // The velocity bands sit in the row at 720 and the friction bands in the row at 2040; the
    // yellow band's width of 375 is fixed, and only the lefts and widths passed in change.
    auto expectLayout = [&](int greenWidth, int yellowLeft, int redLeft, int redWidth, const char* why) {
        EXPECT_EQ(bandRect("Text2"), twipsRect(840, 720, greenWidth, 288)) << why;
        EXPECT_EQ(bandRect("Text3(0)"), twipsRect(yellowLeft, 720, 375, 288)) << why;
        EXPECT_EQ(bandRect("Text4"), twipsRect(redLeft, 720, redWidth, 288)) << why;
        // The friction bands never move.
        EXPECT_EQ(bandRect("Text5"), twipsRect(840, 2040, 1812, 288)) << why;
        EXPECT_EQ(bandRect("Text6"), twipsRect(2640, 2040, 252, 288)) << why;
        EXPECT_EQ(bandRect("Text7"), twipsRect(2880, 2040, 1440, 288)) << why;
    };
    expectLayout(1725, 2520, 2760, 1560, "unsoftened at first show");
    inputs("10", "1/2", "140", "L_Copper");
    click(w, "Command1");
    const QStringList shown = results();

    w->Option2->click();
    expectLayout(1180, 2000, 2120, 2200, "softened");
    // A water option moves only the bands and leaves the results as they were.
    EXPECT_EQ(results(), shown);
    click(w, "Command1");
    expectLayout(1180, 2000, 2120, 2200, "Calculate leaves the bands");

    w->Option1->click();
    expectLayout(1725, 2520, 2760, 1560, "unsoftened restored");
    EXPECT_EQ(results(), shown);
}

TEST_F(VelocityWindow, BandsStackRedOverYellowOverGreen)
{
    // In Qt, a later sibling is drawn over an earlier one, so child order decides which
    // overlapping band shows. Unsoftened green ends at 840 + 1725 = 2565, past the yellow's left
    // edge of 2520, and yellow ends at 2895, past red at 2760.
    const QObjectList& kids = w->Frame2->children();
    const auto at = [&](const char* name) { return kids.indexOf(control<QWidget>(w, name)); };
    EXPECT_LT(at("Text2"), at("Text3(0)"));
    EXPECT_LT(at("Text3(0)"), at("Text4"));
    EXPECT_LT(at("Text5"), at("Text6"));
    EXPECT_LT(at("Text6"), at("Text7"));
}

TEST_F(VelocityWindow, SizeButtonsApplyTheLayoutOfTheSelectedOption)
{
    // Each size button re-applies the whole layout of whichever option is checked, so a band moved
    // by other code is put back: softened red at 2120 with width 2200, unsoftened red at 2760 with
    // width 1560.
    inputs("10", "1/2", "140", "L_Copper");
    w->Option2->click();
    w->Text4->setGeometry(twipsRect(0, 0, 10, 10));  // disturbed from outside the handlers
    click(w, "Command2");
    EXPECT_EQ(bandRect("Text4"), twipsRect(2120, 720, 2200, 288));
    w->Option1->click();
    w->Text4->setGeometry(twipsRect(0, 0, 10, 10));
    click(w, "Command3");
    EXPECT_EQ(bandRect("Text4"), twipsRect(2760, 720, 1560, 288));
}

// ---------------------------------------------------------------- standard buttons

TEST_F(VelocityWindow, HelpShowsTheVelocityPage)
{
    // Help opens a top-level widget named velocitytext; the test finds it by object name among the
    // visible top-level windows.
    click(w, "Command4");
    bool found = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "velocitytext" && top->isVisible()) found = true;
    EXPECT_TRUE(found);
}

TEST_F(VelocityWindow, PrintFailureIsReported)
{
    // The fake printer fails with this reason, and the window shows it after the words Printing
    // failed.
    fake().printFailure = "No printer is set up as the default printer.";
    click(w, "Command6");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Printing failed. No printer is set up as the default printer."});
}

}  // namespace
