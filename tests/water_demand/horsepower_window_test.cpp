/*
 * Drives the Brake Horsepower Calculator window through its boxes by object name: Text1 flow,
 * Text3 head in feet, Text5 psi, Text7 specific gravity, Text8 efficiency and Text6 the result.
 * Command1 calculates and Command3 clears. The tests check the design texts and tab order, worked
 * results, Enter, the message naming the first box without a number, Clear, and that opening the
 * window again returns the same window. Messages are read from the recorder after it is reset, so
 * each check covers one press only.
 */
#include <QTest>
#include <string_view>

#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_demand/frmHorsepower.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class HorsepowerWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmHorsepower>();
    }
    frmHorsepower* w = nullptr;

    // All five boxes are typed every time, so no value can carry over from the previous case.
    void inputs(const char* flow, const char* feet, const char* psi, const char* sg, const char* eff)
    {
        type(w, "Text1", QString::fromLatin1(flow));
        type(w, "Text3", QString::fromLatin1(feet));
        type(w, "Text5", QString::fromLatin1(psi));
        type(w, "Text7", QString::fromLatin1(sg));
        type(w, "Text8", QString::fromLatin1(eff));
    }
};

TEST_F(HorsepowerWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Brake Horsepower Calculator");
    // The window has neither a minimize nor a maximize button.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const char* b : {"Text1", "Text3", "Text5", "Text6"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text7"), "1");
    EXPECT_EQ(text(w, "Text8"), " .65");
    EXPECT_EQ(text(w, "Label9(1)"), "Brake Horsepower Calculator");
    EXPECT_EQ(text(w, "Label9(0)"), "H.P.");
    EXPECT_EQ(text(w, "Command4"), " Close ALL");
    // Command1 is the default button, the one that EnterInABoxCalculates expects Enter to press.
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command1"));
    // No Help, Calculator, Open or Save As on this window.
    for (const char* b : {"Open", "SaveAs", "Command5"}) EXPECT_EQ(w->findChild<QWidget*>(b), nullptr) << b;
}

TEST_F(HorsepowerWindow, TabOrder)
{
    // Focus moves through the five inputs, then Calculate, then the result box, then the remaining
    // buttons.
    expectTabOrder(w, {"Text1", "Text3", "Text5", "Text7", "Text8", "Command1", "Text6", "Command2", "Command3",
                       "Command4"});
}

TEST_F(HorsepowerWindow, WorkedExamples)
{
    struct Case {
        const char *flow, *feet, *psi, *sg, *eff, *bhp, *why;
    };
    const Case cases[] = {
        {"100", " ", "50", "1", ".65", "4.48", "50 psi = 115.5 ft; 4.4871 cut"},
        {"200", "100", " ", "1", ".65", "7.77", "7.7700 cut"},
        {"500", "", "60", "1.2", ".7", "30", "138.6 ft; 30.0000"},
        {"100", "0", "50", "1", ".65", "4.48", "0 ft: the psi box gives the head"},
        {"100", "80", "50", "1", ".65", "3.1", "80 ft win, psi ignored: 3.108 cut"},
        {"-100", "100", " ", "1", "1", "-2.53", "-2.5252 cut toward minus infinity"},
        {"0", "100", " ", "1", ".65", "0", "a flow of 0"},
        {"100", "0", "0", "1", ".65", "0", "both heads 0"},
        {"100", "100", " ", "0", ".65", "0", "specific gravity 0"},
    };
    // Each case retypes every box. Messages are checked once after all cases, so any message from
    // any case fails the test.
    for (const auto& c : cases) {
        inputs(c.flow, c.feet, c.psi, c.sg, c.eff);
        click(w, "Command1");
        EXPECT_EQ(text(w, "Text6"), c.bhp) << c.why;
    }
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(HorsepowerWindow, EnterInABoxCalculates)
{
    inputs("200", "100", " ", "1", ".65");
    QTest::keyClick(w->Text8, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text6"), "7.77");
}

// A missing flow, head or specific gravity gives no figure (not the 0 that
// reading a blank as 0 would give); a missing or zero efficiency, the divisor,
// leaves the result box as it was. Each press without a number where it needs
// one names the first such box, by the label the engineer reads beside it.
TEST_F(HorsepowerWindow, InputsWithoutANumber)
{
    // The message names a box by the caption shown beside it, not by its object name.
    const auto told = [](const char* caption) {
        return QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(QString::fromLatin1(caption))};
    };
    // The window opens with flow and heads blank. Flow is read first, so it is the only box named.
    click(w, "Command1");  // the window as it opens: no flow, no head
    EXPECT_EQ(text(w, "Text6"), "");
    EXPECT_EQ(fake().messageTexts(), told("Flow"));

    struct Case {
        const char *flow, *feet, *psi, *sg, *eff, *caption, *why;
    };
    const Case noFigure[] = {
        {" ", "100", " ", "1", ".65", "Flow", "no flow"},
        {"abc", "100", " ", "1", ".65", "Flow", "a flow that is no number"},
        {"100", " ", " ", "1", ".65", "Dyn.Head", "neither head"},
        {"100", "0", "psi", "1", ".65", "PSI", "0 ft and a psi that is no number"},
        {"100", "1OO", "50", "1", ".65", "Dyn.Head", "a head in feet that is not a number is no head, not 0 ft"},
        {"100", "x", " ", "1", ".65", "Dyn.Head", "a head in feet that is not a number and no psi"},
        {"100", "100", " ", "", ".65", "Sp. Gravity", "no specific gravity"},
    };
    // Each case first shows a good 7.77. The "" that follows then proves the failing press emptied
    // the result, not that it was never filled.
    for (const auto& c : noFigure) {
        inputs("200", "100", " ", "1", ".65");
        click(w, "Command1");
        ASSERT_EQ(text(w, "Text6"), "7.77");
        fake().reset();
        inputs(c.flow, c.feet, c.psi, c.sg, c.eff);
        click(w, "Command1");
        EXPECT_EQ(text(w, "Text6"), "") << c.why;
        EXPECT_EQ(fake().messageTexts(), told(c.caption)) << c.why;
    }

    // A blank, a space or a letter as efficiency names Pump Eff., while 0 is a number and names
    // nothing. In every one of these cases the earlier 7.77 stays.
    for (const char* eff : {"", " ", "0", "x"}) {
        const QStringList effTold = std::string_view(eff) == "0" ? QStringList{} : told("Pump Eff.");
        inputs("200", "100", " ", "1", ".65");
        click(w, "Command1");
        fake().reset();
        inputs("100", "100", " ", "1", eff);
        click(w, "Command1");
        EXPECT_EQ(text(w, "Text6"), "7.77") << "efficiency '" << eff << "'";
        EXPECT_EQ(fake().messageTexts(), effTold) << "efficiency '" << eff << "'";
        fake().reset();
        // Only one box is named per press, the first one read, even when flow, both heads and
        // efficiency all lack numbers.
        inputs(" ", " ", " ", "1", eff);  // the division fails before the missing flow counts
        click(w, "Command1");
        EXPECT_EQ(text(w, "Text6"), "7.77") << "efficiency '" << eff << "'";
        EXPECT_EQ(fake().messageTexts(), told("Flow")) << "the flow is read first; efficiency '" << eff << "'";
    }

    // Too large for single precision: no "inf", the result stays.
    fake().reset();
    inputs("3E38", "3E38", " ", "1", "1");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text6"), "7.77");
    EXPECT_TRUE(fake().messages.empty()) << "both boxes hold numbers; only the result overflows";
    // 1E300 typed as psi counts as no head, so the result is emptied and the PSI box is named. An
    // overflowing result, by contrast, keeps the earlier value and names nothing.
    inputs("100", "0", "1E300", "1", "1");  // a psi beyond single precision is no head
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text6"), "");
    EXPECT_EQ(fake().messageTexts(), told("PSI"));
}

TEST_F(HorsepowerWindow, ClearKeepsGravityAndEfficiency)
{
    // Clear blanks flow, both heads and the result to a single space. Specific gravity and
    // efficiency keep their typed 1.1 and .7 rather than going back to the opening 1 and " .65".
    inputs("200", "100", "40", "1.1", ".7");
    click(w, "Command1");
    click(w, "Command3");
    for (const char* b : {"Text1", "Text3", "Text5", "Text6"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text7"), "1.1");
    EXPECT_EQ(text(w, "Text8"), ".7");
}

TEST_F(HorsepowerWindow, OneWindowKeepsItsTexts)
{
    // Opening the window again returns the window already open, with its typed flow of 250 intact.
    type(w, "Text1", "250");
    EXPECT_EQ(open<frmHorsepower>(), w);
    EXPECT_EQ(text(w, "Text1"), "250");
}

}  // namespace
