/*
 * Tests the pipe expansion-loop sizer at two levels: the expansion_loop engine, called directly
 * with NumberEntry inputs, and the frmExpand window, driven through the DataFileWindowTest fixture
 * by typing into named controls and clicking buttons. Window tests read the four result boxes and
 * the single warning box that a long or hot section raises. Engine tests check the optional
 * results, the warning string, and which input is recorded as unreadable. Further tests cover
 * Clear, the fixed-width record written by Save As and read back by Open, and the help page.
 * Messages are caught by the fake() recorder, which tests empty before each judged click so that
 * counts refer to that click only.
 */
#include <QTest>

#include "hot_water_circulation/expansion_loop.h"
#include "hot_water_circulation/frmExpand.h"
#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Shared start of the warning; the full text is this prefix, a space, the suggested maximum length
// in feet and " feet.".
const QString kWarningStart = QStringLiteral(
    "Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum length of section to");

// The material lookup is an exact match on the name, sensitive to case and to trailing blanks; a
// miss gives nullptr, never a nearest row.
TEST(ExpansionLoopTable, NineMaterialsByExactName)
{
    EXPECT_EQ(expansion_loop::kMaterials.size(), 9u);
    // ASSERT stops the test on a miss, so the next line never dereferences a null row.
    ASSERT_NE(expansion_loop::findMaterial("PVC II"), nullptr);
    EXPECT_DOUBLE_EQ(expansion_loop::findMaterial("PVC II")->loopFactor, 22.8);
    EXPECT_EQ(expansion_loop::findMaterial("copper"), nullptr) << "case counts";
    EXPECT_EQ(expansion_loop::findMaterial("Copper "), nullptr) << "blanks count";
}

// Fixture over the frmExpand window w; every control is reached by its object name.
class ExpandWindow : public DataFileWindowTest<frmExpand> {
protected:
    // Fills the inputs in the order length, rise, material, size. The combo boxes take typed text,
    // so a value need not be one of their list items (see "copper" below).
    void inputs(const char* length, const char* rise, const char* material, const char* size)
    {
        type(w, "Text1", length);
        type(w, "Combo3", rise);
        type(w, "Combo1", material);
        type(w, "Combo2", size);
    }
    // Text8 holds the expansion in inches, Text9 the developed length, Text7 the loop length and
    // Text6 the loop width, the same order as the engine's expansionIn, developedFt, loopLengthFt
    // and loopWidthFt.
    void expectResults(const char* dl, const char* ld, const char* len, const char* width, const char* why)
    {
        EXPECT_EQ(text(w, "Text8"), dl) << why;
        EXPECT_EQ(text(w, "Text9"), ld) << why;
        EXPECT_EQ(text(w, "Text7"), len) << why;
        EXPECT_EQ(text(w, "Text6"), width) << why;
    }
};

// Pins the designer defaults and list sizes; cmdCalculate being the default button ties the
// calculation to the dialog's default action.
TEST_F(ExpandWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Linear Expansion Loop Sizer");
    EXPECT_EQ(text(w, "Label9(1)"), "  Pipe Expansion Loop");
    EXPECT_EQ(text(w, "Combo3"), "80");
    EXPECT_EQ(text(w, "Combo1"), "Copper");
    EXPECT_EQ(text(w, "Combo2"), "1");
    EXPECT_EQ(w->Combo1->count(), 9);
    EXPECT_EQ(w->Combo2->count(), 14);
    EXPECT_EQ(w->Combo3->count(), 6);
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "cmdCalculate"));
}

TEST_F(ExpandWindow, WorkedLoops)
{
    struct Case {
        // longest is the suggested length expected in the warning, or nullptr when no message may
        // appear at all.
        const char *length, *rise, *material, *size, *dl, *ld, *len, *width, *longest, *why;
    };
    // In every row the width is half the loop length, cut to one decimal: 13.1 gives 6.55, shown
    // as 6.5. Copper at 200 ft grows 200 x 0.009408 = 1.8816 in, cut to 1.881, which is over 1.5
    // and so warns.
    const Case cases[] = {
        {"100", "80", "Copper", "1", "0.94", "7.1", "2.8", "1.4", nullptr, "940.8 thousandths cut to 940"},
        {"200", "80", "Copper", "1", "1.881", "10.1", "4", "2", "159", "1.5 / 0.009408 = 159.4"},
        {"50", "100", "PVC I", "2", "1.799", "32.8", "13.1", "6.5", "41", "products in order fall just under 1800"},
        {"100", "0", "Copper", "1", "0", "0", "0", "0", nullptr, "no rise: no growth, no warning"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's messages so the size check counts only this click's warning.
        fake().messages.clear();
        inputs(c.length, c.rise, c.material, c.size);
        click(w, "cmdCalculate");
        expectResults(c.dl, c.ld, c.len, c.width, c.why);
        if (c.longest) {
            ASSERT_EQ(fake().messages.size(), 1u) << c.why;
            EXPECT_EQ(fake().messages[0].text, kWarningStart + " " + c.longest + " feet.") << c.why;
            EXPECT_EQ(fake().messages[0].caption, "Expansion Warning");
        } else {
            EXPECT_TRUE(fake().messages.empty()) << c.why;
        }
    }
}

// The test uses the same window twice; the second calculation must raise the warning even though
// the section is only 10 ft long.
TEST_F(ExpandWindow, WarningOnlyAboveOneAndAHalfInches)
{
    // Steel 0.0000065 x 12 = 0.000078 in per ft per F; 1.5 / (0.000078 x 100) = 192.3 ft.
    inputs("192", "100", "Steel", "1");
    click(w, "cmdCalculate");
    // 0.000078 x 100 x 192 = 1.4976, cut to three decimals. Staying under 1.5 keeps the message
    // box closed.
    EXPECT_EQ(text(w, "Text8"), "1.497");
    EXPECT_TRUE(fake().messages.empty());
    // Brass 10 ft at rise 1250: 0.0000104 x 12500 x 12 = 1.56 > 1.5; N = floor(1.5 / 0.156) = 9.
    inputs("10", "1250", "Brass", "1");
    click(w, "cmdCalculate");
    EXPECT_EQ(text(w, "Text8"), "1.56");
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_TRUE(fake().messages[0].text.endsWith(" to 9 feet."));
}

// Each case first runs a good calculation so the result boxes hold figures, then enters bad
// inputs. The failing click must blank the results and name, in at most one message, the first box
// that cannot be read.
TEST_F(ExpandWindow, MissingInputsGiveNoFiguresAndAreNamed)
{
    struct Case {
        const char *length, *rise, *material, *size, *dl;
        QString message;
        const char* why;
    };
    // A bad size still leaves the expansion of 0.94, since size feeds only the loop figures. A
    // negative length is a number, so no message appears, and -0.9408 floors to -0.941.
    const Case cases[] = {
        {" ", "80", "Copper", "1", "", "Please enter a number in the Length of Pipe Section box!",
         "blank length, as after Clear"},
        {"100", "hot", "Copper", "1", "", "Please enter a number in the Maximum Temp. Rise box!",
         "rise not a number"},
        {"100", "80", "copper", "1", "", "Please choose the Material of Pipe from its list!",
         "material in lower case matches no row: the engineer is asked to choose it"},
        {"100", "80", "Copper", "size", "0.94", "Please enter a number in the Predominate Pipe Size box!",
         "size not a number: the expansion stands"},
        {"-100", "80", "Copper", "1", "-0.941", {}, "negative length: no square root, cut toward minus infinity"},
    };
    for (const auto& c : cases) {
        // Fills the result boxes with figures, so blanks afterwards prove the failing click
        // cleared them.
        inputs("100", "80", "Copper", "1");
        click(w, "cmdCalculate");
        inputs(c.length, c.rise, c.material, c.size);
        // Drops the messages of the first click so only the second click's messages are compared.
        fake().reset();
        click(w, "cmdCalculate");
        expectResults(c.dl, "", "", "", c.why);
        // An empty expected message means no box at all, not a box with empty text.
        EXPECT_EQ(fake().messageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.why;
    }
}

TEST_F(ExpandWindow, ClearKeepsInputsButLength)
{
    type(w, "Text3(0)", "12/12/2026");
    type(w, "Text5", "L-4");
    inputs("200", "120", "PE", "2");
    click(w, "cmdCalculate");
    click(w, "cmdClear");
    // Clear writes a single space, not an empty string, into each of these boxes, and leaves rise,
    // material, size and Text3(0) as typed.
    for (const char* b : {"Text1", "Text8", "Text9", "Text7", "Text6", "Text5"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Combo3"), "120");
    EXPECT_EQ(text(w, "Combo1"), "PE");
    EXPECT_EQ(text(w, "Combo2"), "2");
    EXPECT_EQ(text(w, "Text3(0)"), "12/12/2026");
}

// Save As writes one fixed-width record. field() pads or cuts each value to its width, and the
// fields are joined with no separators: 20 + 40 + 20 + eight 8-byte fields + 20 = 164 bytes, which
// must equal frmExpand::kRecordLength.
TEST_F(ExpandWindow, DataFileRoundTrip)
{
    type(w, "Text3(0)", "12/12/2026");
    type(w, "Text4", "North Tower Mechanical Riser Replacement");  // 40 characters
    type(w, "Text10", "N-88");
    type(w, "Text5", "Loop 3 at level twelve riser");  // cut at 20
    inputs("100", "80", "Copper", "1");
    click(w, "cmdCalculate");
    saveAs(path("loop.dat"));
    EXPECT_TRUE(fake().messages.empty());
    const QByteArray expected = field("12/12/2026", 20) +
                                field("North Tower Mechanical Riser Replacement", 40) + field("N-88", 20) +
                                field("100", 8) + field("80", 8) + field("Copper", 8) +
                                field("1", 8) + field("0.94", 8) + field("7.1", 8) +
                                field("2.8", 8) + field("1.4", 8) + field("Loop 3 at level twel", 20);
    EXPECT_EQ(fileBytes(path("loop.dat")), expected);
    EXPECT_EQ(expected.size(), frmExpand::kRecordLength);

    // Clear and a changed material make sure Open really restores the file's values rather than
    // leaving earlier ones in place.
    click(w, "cmdClear");
    type(w, "Combo1", "Steel");
    openFile(path("loop.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Combo1"), "Copper");
    EXPECT_EQ(text(w, "Text1"), "100");
    expectResults("0.94", "7.1", "2.8", "1.4", "restored");
    EXPECT_EQ(text(w, "Text5"), "Loop 3 at level twel");

    // A 100-byte record is shorter than kRecordLength; Open refuses it and shows the cancel
    // message.
    ASSERT_TRUE(writeFile(path("short.dat"), expected.left(100)));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
}

TEST_F(ExpandWindow, HelpPage)
{
    // Command1 opens the help form, found by its object name. Only the order of the listed phrases
    // in its first text is checked.
    click(w, "Command1");
    QWidget* help = findWindow("Lintext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Linear Expansion Loop Sizer Help Form");
    expectInOrder(helpText(help, 0), {"dimensions of an expansion loop", "Length of Pipe Section:",
                                      "Maximum Temp. Rise:", "Material of Pipe:", "Predominate Pipe Size:",
                                      "Developed Length:", "twice the width"});
}

}  // namespace

namespace {

TEST(ExpansionLoopEngine, ResultsAndWarning)
{
    using namespace expansion_loop;
    // Wraps a double as a readable NumberEntry, so the cases below can mix it with blank()
    // entries.
    const auto n = [](double v) { return NumberEntry::number(v); };
    struct Case {
        Inputs in;
        // An empty optional means the engine produced no value. With a blank size the expansion is
        // still given, but no developed length, loop or width.
        std::optional<double> expansion, developed, length, width;
        std::optional<std::string> warning;
        const char* why;
    };
    const Case cases[] = {
        {{n(100), n(80), "Copper", n(1)}, 0.94, 7.1, 2.8, 1.4, std::nullopt,
         "worked example: 0.9408 -> 0.94, 7.4 sqrt(0.94) = 7.17"},
        {{n(200), n(80), "Copper", n(1)}, 1.881, 10.1, 4, 2,
         "Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum length of section to 159 "
         "feet.",
         "1.5 / 0.009408 = 159.4"},
        {{n(100), n(80), "copper", n(1)}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         "not a material of the list"},
        {{n(100), n(80), "Copper", NumberEntry::blank()}, 0.94, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, "no size: the growth, but no loop"},
        {{n(-100), n(80), "Copper", n(1)}, -0.941, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         "a negative growth has no root"},
    };
    for (const Case& c : cases) {
        // Each result field is an optional compared with the expected optional, so a value where
        // nullopt is expected fails, and so does the reverse.
        const Results r = calculate(c.in);
        EXPECT_EQ(r.expansionIn, c.expansion) << c.why;
        EXPECT_EQ(r.developedFt, c.developed) << c.why;
        EXPECT_EQ(r.loopLengthFt, c.length) << c.why;
        EXPECT_EQ(r.loopWidthFt, c.width) << c.why;
        EXPECT_EQ(r.warning, c.warning) << c.why;
    }
}

}  // namespace

namespace {

// Results::unreadable notes the first input that could not be read, checked in the order length,
// rise, material, size. Because the note is an address, it ties the failure to the exact member of
// c.in.
TEST(ExpansionLoopEngine, FirstNumberMissingIsNoted)
{
    using namespace expansion_loop;
    const auto n = [](double v) { return NumberEntry::number(v); };
    const NumberEntry text = NumberEntry::notANumber(), blank = NumberEntry::blank();
    struct Case {
        Inputs in;
        int noted;  // 0 length, 1 rise, 2 material, 3 size, -1 none
        const char* why;
    };
    const Case cases[] = {
        {{n(100), n(80), "Copper", n(1)}, -1, "the worked loop"},
        {{blank, n(80), "Copper", n(1)}, 0, "the length is needed: a blank one is noted"},
        {{text, text, "copper", text}, 0, "the length is read first"},
        {{n(100), blank, "Copper", text}, 1, "the rise before the size"},
        {{n(100), text, "copper", n(1)}, 1, "the rise before the material"},
        {{n(100), n(80), "copper", text}, 2, "the material before the size: lower case matches no row"},
        {{n(100), n(80), "Kupfer", n(1)}, 2, "a material that is not on the list"},
        {{n(100), n(80), "", n(1)}, 2, "no material at all"},
        {{n(100), n(80), "PVC II", text}, 3, "a material of the list, then the size"},
    };
    for (const Case& c : cases) {
        const Results r = calculate(c.in);
        // The expectation holds only if the note points into c.in itself, which calculate was
        // given, and not into a copy.
        const void* expected[] = {&c.in.lengthFt, &c.in.riseF, &c.in.material, &c.in.sizeIn};
        EXPECT_EQ(r.unreadable.input(), c.noted < 0 ? nullptr : expected[c.noted]) << c.why;
        // isOffList separates a material name missing from the table from an entry that is not a
        // number; only code 2, the material, sets it.
        EXPECT_EQ(r.unreadable.isOffList(), c.noted == 2) << c.why;
    }
}

}  // namespace
