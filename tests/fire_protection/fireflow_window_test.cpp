// The hydrant flow analysis window: the worked flow test, independent results,
// no result from a missing input, the outlet flow calculator, Clear and the
// 188-byte data file.
#include "fire_protection/frmFireflow.h"
#include "support/data_files.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Opens a frmFireflow as w for each test and adds one helper that enters a whole flow test in a
// single call.
class FireflowWindow : public DataFileWindowTest<frmFireflow> {
protected:
    // Types the static pressure, residual pressure, test flow, the minimum pressure for the flow
    // result and the flow for the pressure result, then presses cmdCalculate. Because all five
    // boxes are retyped each time, cases run in one loop do not inherit each other's entries.
    void flowTest(const char* ps, const char* pr, const char* qt, const char* pmin, const char* qmin)
    {
        type(w, "Text1", QString::fromLatin1(ps));
        type(w, "Text2", QString::fromLatin1(pr));
        type(w, "Text3(0)", QString::fromLatin1(qt));
        type(w, "Text4", QString::fromLatin1(pmin));
        type(w, "Text12", QString::fromLatin1(qmin));
        click(w, "cmdCalculate");
    }
};

// Pins the window as it opens: every entry and result box holds one blank, the coefficient is 0.9,
// the butt is 2-3/8 of five choices, and Enter presses cmdCalculate.
TEST_F(FireflowWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Fire Hydrant Flow Analysis");
    EXPECT_EQ(text(w, "Label9(1)"), "  Fire Hydrant Flow Analysis");
    for (const char* b : {"Text6", "Text8", "Text7", "Text1", "Text2", "Text3(0)", "Text4", "Text12", "Text5",
                          "Text13", "Text9", "Text10"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text11"), "0.9");
    EXPECT_EQ(text(w, "Combo1"), "2-3/8");
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->count(), 5);
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "cmdCalculate"));
}

TEST_F(FireflowWindow, FreshWindowGivesNoFigures)
{
    // Every input is a blank: no flow and no pressure can follow, so the results
    // are left empty rather than shown as 0, and each press names the first
    // box it needed a number from.
    click(w, "cmdCalculate");
    EXPECT_EQ(text(w, "Text5"), "");
    EXPECT_EQ(text(w, "Text13"), "");
    // Command1 runs the outlet flow calculator, so its message comes second, in the order of the
    // presses.
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text10"), "");
    EXPECT_EQ(fake().messageTexts(), (QStringList{"Please enter a number in the Static Pressure box!",
                                                  "Please enter a number in the Pitot Pressure box!"}));
}

TEST_F(FireflowWindow, WorkedFlowTest)
{
    // Hand calculation: 1000 x 2^0.5405 = 1454.48; 60 - 20 x 1.5^1.85 = 17.65;
    // 60 - 20 x 3^1.85 = -92.65, cut toward minus infinity.
    struct Case {
        // Results are cut to tenths, not rounded: 1454.48 shows 1454.4 and 17.65 shows 17.6. A
        // blank or too-high minimum pressure (70 is above the static 60) gives no flow, and a
        // blank flow gives no pressure, while the other result is still shown. A minimum of 40,
        // equal to the residual, returns the test flow 1000.
        const char *pmin, *qmin, *flow, *pressure;
    } cases[] = {{"20", "1500", "1454.4", "17.6"}, {"20", "3000", "1454.4", "-92.7"}, {" ", "1500", "", "17.6"},
                 {"40", "1000", "1000", "40"},     {"70", "1500", "", "17.6"},        {"20", "", "1454.4", ""}};
    for (const Case& c : cases) {
        flowTest("60", "40", "1000", c.pmin, c.qmin);
        EXPECT_EQ(text(w, "Text5"), c.flow) << c.pmin << " " << c.qmin;
        EXPECT_EQ(text(w, "Text13"), c.pressure) << c.pmin << " " << c.qmin;
    }
}

// With no drop from static to residual, the flow ratio has a zero divisor, so no flow is shown.
// The pressure at any flow stays the static 55.55, cut to 55.5.
TEST_F(FireflowWindow, StaticEqualToResidual)
{
    flowTest("55.55", "55.55", "1000", "20", "1500");
    EXPECT_EQ(text(w, "Text5"), "");
    EXPECT_EQ(text(w, "Text13"), "55.5");
    flowTest("60", "40", "0", "20", "1500");  // no test flow: no pressure at a flow
    EXPECT_EQ(text(w, "Text13"), "");
}

TEST_F(FireflowWindow, OutletFlowByButtSize)
{
    // 0.9 x 26.2 x d^2 x 50^0.54, cut to tenths.
    type(w, "Text9", "50");
    // For 2-3/8: 0.9 x 26.2 x 2.375^2 x 50^0.54 = 23.58 x 5.6406 x 8.269 = 1099.8. Only the listed
    // butt texts give a diameter, so "2.5" and "4 " with a trailing blank show nothing.
    struct Case {
        const char *butt, *shown;
    } cases[] = {{"2-3/8", "1099.8"}, {"2-1/2", "1218.6"}, {"2-5/8", "1343.5"}, {"4", "3119.6"},
                 {"4-1/2", "3948.3"}, {"2.5", ""},         {"4 ", ""}};
    for (const Case& c : cases) {
        type(w, "Combo1", QString::fromLatin1(c.butt));
        click(w, "Command1");
        EXPECT_EQ(text(w, "Text10"), c.shown) << c.butt;
    }
    EXPECT_EQ(text(w, "Text3(0)"), " ");  // not copied into the test flow
    type(w, "Combo1", "4");
    // A negative pitot pressure gives an empty result rather than a figure.
    type(w, "Text9", "-5");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text10"), "");
}

// Clear puts every test input and result, the pitot pressure included, back to one blank. The
// date, hydrant, project, coefficient and butt survive.
TEST_F(FireflowWindow, ClearKeepsProjectCoefficientAndButt)
{
    type(w, "Text6", "12/12/2026");
    type(w, "Text8", "F-1");
    type(w, "Text7", "Depot");
    type(w, "Text11", "0.8");
    type(w, "Combo1", "4-1/2");
    type(w, "Text9", "50");
    flowTest("60", "40", "1000", "20", "1500");
    click(w, "Command1");
    click(w, "cmdClear");
    for (const char* b : {"Text1", "Text2", "Text3(0)", "Text4", "Text5", "Text9", "Text10", "Text12", "Text13"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text6"), "12/12/2026");
    EXPECT_EQ(text(w, "Text8"), "F-1");
    EXPECT_EQ(text(w, "Text7"), "Depot");
    EXPECT_EQ(text(w, "Text11"), "0.8");
    EXPECT_EQ(text(w, "Combo1"), "4-1/2");
}

TEST_F(FireflowWindow, SaveAsWritesThe188ByteRecordInFileOrder)
{
    type(w, "Text6", "12/12/2026");
    type(w, "Text8", "F-1");
    type(w, "Text7", "Depot");
    type(w, "Text9", "50");
    flowTest("60", "40", "1000", "20", "1500");
    type(w, "Text5", "1454.4765");  // nine characters: cut at eight
    click(w, "Command1");
    saveAs(path("h.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // Three text fields of 20, 20 and 60 bytes are followed by eleven 8-byte fields, 100 + 88 =
    // 188. The residual pressure is written before the static, unlike the screen order.
    const QByteArray expected = field("12/12/2026", 20) + field("F-1", 20) + field("Depot", 60) + field("40", 8) +
                                field("60", 8) + field("1000", 8) + field("20", 8) + field("1500", 8) +
                                field("1454.476", 8) + field("17.6", 8) + field("50", 8) + field("2-3/8", 8) +
                                field("0.9", 8) + field("1099.8", 8);
    EXPECT_EQ(expected.size(), 188);
    EXPECT_EQ(fileBytes(path("h.dat")), expected);
}

// Each saved field is blank-padded and trimmed on reading, so the opening blank in Text6 comes
// back as an empty box.
TEST_F(FireflowWindow, OpenRestoresEveryBoxTrimmed)
{
    type(w, "Text7", "Depot");
    type(w, "Text9", "50");
    type(w, "Combo1", "4");
    flowTest("60", "40", "1000", "20", "1500");
    click(w, "Command1");
    saveAs(path("h.dat"));

    // other is the same window as w.
    auto* other = w;
    click(other, "cmdClear");
    type(w, "Text7", "Other");
    type(w, "Combo1", "2-1/2");
    // Text7 and Combo1 were changed after the save, so their restored values show that Open
    // overwrites them.
    openFile(path("h.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text1"), "60");  // static and residual each in its own box
    EXPECT_EQ(text(w, "Text2"), "40");
    EXPECT_EQ(text(w, "Text3(0)"), "1000");
    EXPECT_EQ(text(w, "Text5"), "1454.4");
    EXPECT_EQ(text(w, "Text13"), "17.6");
    EXPECT_EQ(text(w, "Text10"), "3119.6");
    EXPECT_EQ(text(w, "Combo1"), "4");
    EXPECT_EQ(text(w, "Text7"), "Depot");
    EXPECT_EQ(text(w, "Text6"), "");  // the default blank comes back empty
}

// A file shorter than the record gets the same message as a cancelled dialog, and it leaves the
// typed static pressure untouched.
TEST_F(FireflowWindow, FailedOpenAndSaveAs)
{
    type(w, "Text1", "60");
    click(w, "Open");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    fake().messages.clear();
    ASSERT_TRUE(writeFile(path("short.dat"), "12/12/2026"));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text1"), "60");
    fake().messages.clear();
    click(w, "SaveAs");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

}  // namespace
