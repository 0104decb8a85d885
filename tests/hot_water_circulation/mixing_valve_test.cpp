/*
 * Tests the hot water mixing valve calculator. inletFlows splits a mixed flow into cold and hot
 * inlet flows by heat balance, calculate adds checks on the four entries, and the Formmix window
 * shows the flows, copies of the inputs and three progress bars. Flows are cut toward minus
 * infinity to two decimals, never rounded. The window tests cover Calculate, Clear, a 212-byte
 * Save As record whose last three fields hold the bars' visibility, Open with a bad truth field,
 * and the help page.
 */
#include <QTest>

#include "hot_water_circulation/Formmix.h"
#include "hot_water_circulation/mixing_valve.h"
#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// The expected values follow cold = q(th - tm)/(th - tc) and hot = q(tm - tc)/(th - tc), each
// floored to two decimals. For example 7 x 30/90 = 2.333 gives 2.33.
TEST(MixingValveFlows, HeatBalanceCutToTwoDecimals)
{
    struct Case {
        double tc, th, tm, q, cold, hot;
        const char* why;
    };
    const Case cases[] = {
        {40, 140, 105, 10, 3.5, 6.5, "10 x 35/100 and 10 x 65/100"},
        {50, 140, 110, 7, 2.33, 4.66, "7 x 30/90 = 2.333, 7 x 60/90 = 4.666 cut, not rounded"},
        {40, 140, 140, 10, 0, 10, "mixed at the hot temperature: all hot"},
        {40, 140, 40, 10, 10, 0, "mixed at the cold temperature: all cold"},
        {40, 140, 150, 10, -1, 11, "mixed above hot: negative cold flow"},
        {40, 140, 141.01, 10, -0.11, 10.1, "-0.101 cut toward minus infinity, 10.101 cut"},
    };
    for (const auto& c : cases) {
        const auto f = mixing_valve::inletFlows(c.tc, c.th, c.tm, c.q);
        ASSERT_TRUE(f) << c.why;
        EXPECT_DOUBLE_EQ(f->coldGpm, c.cold) << c.why;
        EXPECT_DOUBLE_EQ(f->hotGpm, c.hot) << c.why;
    }
    // Equal inlet temperatures make the denominator zero; the result is empty rather than an
    // infinite flow.
    EXPECT_FALSE(mixing_valve::inletFlows(60, 60, 60, 10)) << "equal inlet temperatures divide by zero";
    // 1e308 x 10 is already infinite as a double, so the flows cannot be formed and the result is
    // empty.
    EXPECT_FALSE(mixing_valve::inletFlows(40, 140, 105, 1e308 * 10)) << "overflow";
}

TEST(MixingValveFlows, CalculateNeedsFourNumbers)
{
    using namespace mixing_valve;
    const auto n = [](double v) { return NumberEntry::number(v); };
    // The arguments are the cold, hot and mixed temperatures, then the flow.
    const Results worked = calculate({n(40), n(140), n(105), n(10)});
    EXPECT_EQ(worked.coldGpm, 3.5) << "10 x 35/100";
    EXPECT_EQ(worked.hotGpm, 6.5) << "10 x 65/100";
    const Inputs missing[] = {
        {NumberEntry::blank(), n(140), n(105), n(10)},
        {n(40), n(140), n(105), NumberEntry::notANumber()},
        {n(60), n(60), n(60), n(10)},  // equal inlet temperatures
    };
    for (const Inputs& in : missing) {
        const Results r = calculate(in);
        EXPECT_FALSE(r.coldGpm);
        EXPECT_FALSE(r.hotGpm);
    }
    // The first of the four without a number is noted; equal temperatures are
    // numbers, and no box to correct.
    EXPECT_TRUE(calculate(missing[0]).unreadable.is(missing[0].coldF));
    EXPECT_TRUE(calculate(missing[1]).unreadable.is(missing[1].mixedGpm));
    // unreadable tests false when nothing is noted.
    EXPECT_FALSE(calculate(missing[2]).unreadable);
    const Inputs twoMissing{n(40), NumberEntry::notANumber(), NumberEntry::blank(), NumberEntry::blank()};
    EXPECT_TRUE(calculate(twoMissing).unreadable.is(twoMissing.hotF)) << "the hot temperature before the mixed one";
}

class MixingWindow : public DataFileWindowTest<Formmix> {
protected:
    // Formmix names its file buttons cmdSaveAs and cmdLoad, so the fixture is told which ones
    // saveAs and openFile must click.
    MixingWindow() { fileButtons("cmdSaveAs", "cmdLoad"); }
    void inputs(const char* tc, const char* th, const char* tm, const char* q)
    {
        type(w, "Combo1(0)", tc);
        type(w, "Combo1(1)", th);
        type(w, "Combo1(2)", tm);
        type(w, "Text1", q);
    }
    // True only if all three bars match the requested state; a mix of shown and hidden bars gives
    // false for either argument.
    bool barsShown(bool shown)
    {
        return w->ProgressBarX1->isHidden() == !shown && w->ProgressBarX2->isHidden() == !shown &&
               w->ProgressBarX3->isHidden() == !shown;
    }
};

TEST_F(MixingWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Hot Water Mixing Valves");
    EXPECT_EQ(text(w, "Combo1(0)"), "40");
    EXPECT_EQ(text(w, "Combo1(1)"), "140");
    EXPECT_EQ(text(w, "Combo1(2)"), "105");
    EXPECT_EQ(w->Combo1[0]->count(), 8);
    EXPECT_EQ(w->Combo1[1]->count(), 12);
    EXPECT_EQ(w->Combo1[2]->count(), 10);
    // At first these three boxes hold a single space and the rest are empty; after Clear the input
    // and result boxes hold a space instead.
    for (const char* b : {"Text2", "Text4", "Text3(0)"}) EXPECT_EQ(text(w, b), " ") << b;
    for (const char* b : {"Text1", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
        EXPECT_EQ(text(w, b), "") << b;
    EXPECT_TRUE(barsShown(false));
    EXPECT_EQ(text(w, "cmdClose(3)"), "Close");
    EXPECT_EQ(text(w, "cmdSaveAs"), "Save As");
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "cmdCalculate(4)"));
}

TEST_F(MixingWindow, CalculateSplitsTheFlowAndShowsTheBars)
{
    inputs("40", "140", "105", "10");
    click(w, "cmdCalculate(4)");
    EXPECT_EQ(text(w, "Text7"), "3.5");
    EXPECT_EQ(text(w, "Text9"), "6.5");
    // Text6, Text8, Text10 and Text11 echo the cold, hot and mixed temperatures and the flow.
    EXPECT_EQ(text(w, "Text6"), "40");
    EXPECT_EQ(text(w, "Text8"), "140");
    EXPECT_EQ(text(w, "Text10"), "105");
    EXPECT_EQ(text(w, "Text11"), "10");
    EXPECT_TRUE(barsShown(true));

    inputs("50", "140", "110", "7");
    click(w, "cmdCalculate(4)");
    EXPECT_EQ(text(w, "Text7"), "2.33");
    EXPECT_EQ(text(w, "Text9"), "4.66");
    EXPECT_TRUE(fake().messages.empty());
}

// Even when no flow can be computed, the input copies are written and the bars are shown; only
// Text7 and Text9 stay empty.
TEST_F(MixingWindow, NoFlowsWithoutNumbersButCopiesAndBarsAndTheBoxIsNamed)
{
    struct Case {
        const char *tc, *th, *tm, *q;
        QString message;
        const char* why;
    };
    const QString noFlow = QStringLiteral("Please enter a number in the Mixed Water Flow Demand box!");
    const Case cases[] = {
        {"60", "60", "60", "10", {}, "equal inlet temperatures"},
        {"40", "140", "105", "", noFlow, "blank flow"},
        {"40", "140", "105", " ", noFlow, "the blank Clear leaves"},
        {"cold", "140", "105", "10", "Please enter a number in the Cold Water Inlet Temperature box!",
         "cold not a number"},
    };
    for (const auto& c : cases) {
        inputs("40", "140", "105", "10");
        click(w, "cmdCalculate(4)");
        // Clear hides the bars, so barsShown(true) proves that the failing click showed them
        // again.
        click(w, "cmdClear(1)");
        inputs(c.tc, c.th, c.tm, c.q);
        fake().reset();
        click(w, "cmdCalculate(4)");
        EXPECT_EQ(fake().messageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.why;
        EXPECT_EQ(text(w, "Text7"), "") << c.why;  // empty, not a 0 that no input supports
        EXPECT_EQ(text(w, "Text9"), "") << c.why;
        EXPECT_EQ(text(w, "Text6"), c.tc) << c.why;
        EXPECT_EQ(text(w, "Text11"), c.q) << c.why;
        EXPECT_TRUE(barsShown(true)) << c.why;
    }
}

TEST_F(MixingWindow, ClearKeepsTemperaturesAndProject)
{
    type(w, "Text2", "12/12/2026");
    type(w, "Text5", "MV-1");
    inputs("45", "150", "110", "12");
    click(w, "cmdCalculate(4)");
    click(w, "cmdClear(1)");
    for (const char* b : {"Text1", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_TRUE(barsShown(false));
    EXPECT_EQ(text(w, "Combo1(0)"), "45");
    EXPECT_EQ(text(w, "Combo1(1)"), "150");
    EXPECT_EQ(text(w, "Combo1(2)"), "110");
    EXPECT_EQ(text(w, "Text2"), "12/12/2026");
    EXPECT_EQ(text(w, "Text5"), "MV-1");
}

TEST_F(MixingWindow, SaveAsWritesThe212ByteRecord)
{
    type(w, "Text2", "12/12/2026");
    type(w, "Text4", "Harbour View Clinic");
    type(w, "Text3(0)", "2026-77");
    type(w, "Text5", "Valve MV-12");  // 11 characters, cut at 8
    inputs("40", "140", "105", "123.456789");
    click(w, "cmdCalculate(4)");
    saveAs(path("mix.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // 20 + 60 + 20 + ten 8-byte value fields + 8-byte Text5 + three 8-byte bar flags = 212. Each
    // stored number is cut to 8 characters ("123.4567"), but the flows come from the whole entry.
    const QByteArray expected =
        field("12/12/2026", 20) + field("Harbour View Clinic", 60) + field("2026-77", 20) +
        field("40", 8) + field("140", 8) + field("105", 8) + field("123.4567", 8) +
        field("105", 8) + field("123.4567", 8) + field("40", 8) +
        field("43.2", 8) /* 123.456789 x 0.35 = 43.2098 cut */ + field("140", 8) +
        field("80.24", 8) /* x 0.65 = 80.2469 cut */ + field("Valve MV", 8) + field("True", 8) +
        field("True", 8) + field("True", 8);
    const QByteArray bytes = fileBytes(path("mix.dat"));
    EXPECT_EQ(bytes.size(), Formmix::kRecordLength);
    EXPECT_EQ(bytes, expected);
}

TEST_F(MixingWindow, OpenRestoresFieldsAndBars)
{
    inputs("50", "140", "110", "7");
    type(w, "Text5", "MV-2");
    click(w, "cmdCalculate(4)");
    saveAs(path("shown.dat"));
    click(w, "cmdClear(1)");
    saveAs(path("cleared.dat"));
    // Bytes 188 on are the three bar flags; after Clear they read False.
    EXPECT_EQ(fileBytes(path("cleared.dat")).mid(188), field("False", 8).repeated(3));

    openFile(path("shown.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text7"), "2.33");
    EXPECT_EQ(text(w, "Text9"), "4.66");
    EXPECT_EQ(text(w, "Text1"), "7");
    EXPECT_EQ(text(w, "Text5"), "MV-2");
    EXPECT_TRUE(barsShown(true));
    openFile(path("cleared.dat"));
    EXPECT_TRUE(barsShown(false));
    EXPECT_EQ(text(w, "Text7"), "");

    // A bar field with no truth value changes nothing.
    QByteArray bad = fileBytes(path("shown.dat"));
    // Offset 196 is the second bar flag. "Maybe" is neither True nor False, so the whole Open is
    // refused and the cleared window stays as it was.
    bad.replace(196, 8, field("Maybe", 8));
    ASSERT_TRUE(writeFile(path("bad.dat"), bad));
    openFile(path("bad.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text7"), "");
    EXPECT_TRUE(barsShown(false));

    fake().messages.clear();
    // A cancelled Save As reports its own message, not the one Open uses.
    click(w, "cmdSaveAs");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

TEST_F(MixingWindow, HelpPage)
{
    // Command1 opens the help form, found by its object name "mixtext".
    click(w, "Command1");
    QWidget* help = findWindow("mixtext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Hot Water Mixing Valve Help Form");
    expectInOrder(helpText(help, 0), {"hot water and cold water flow demands", "Input Variables:",
                                      "Cold Water Inlet Temperature:", "Mixed Water Flow Demand:", "Results:",
                                      "Degrees:", "GPM:"});
}

}  // namespace
