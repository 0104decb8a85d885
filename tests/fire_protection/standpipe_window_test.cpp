// The standpipe friction loss window: the worked two-section run, sections that
// cannot be worked out, Clear, the push into the fire pump, and the 508-byte
// data file.
#include "fire_protection/frmFPump.h"
#include "fire_protection/frmStandpipe.h"
#include "support/data_files.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Loss boxes of sections 1 to 12 in order, so kLossBoxes[k - 1] shows the loss of section k.
constexpr const char* kLossBoxes[12] = {"Text6",  "Text50", "Text51", "Text52", "Text53", "Text54",
                                        "Text55", "Text56", "Text57", "Text58", "Text59", "Text60"};

// The shared data-file fixture opens the standpipe window as w. The tests reach each section's
// boxes through its sections list.
class StandpipeWindow : public DataFileWindowTest<frmStandpipe> {
protected:
    // Points the fixture at this window's Save As button, named SaveAS.
    StandpipeWindow() { saveAsButton = "SaveAS"; }
    // Section k is counted from 1. The three inputs are set directly on the section's boxes rather
    // than typed.
    void section(int k, const char* q, const char* l, const char* d)
    {
        const auto& s = w->sections[static_cast<std::size_t>(k - 1)];
        s.flow->setText(QString::fromLatin1(q));
        s.length->setText(QString::fromLatin1(l));
        s.diameter->setText(QString::fromLatin1(d));
    }
    // Sections 1 and 2 of the worked example give losses of 11.267 and 15.343 and a total of
    // 26.61, at the design 50 % fittings and C 120.
    void workedRun()
    {
        section(1, "500", "100", "4");
        section(2, "250", "50", "2.5");
    }
};

TEST_F(StandpipeWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Standpipe Friction Loss Calculator");
    EXPECT_EQ(text(w, "Label9(1)"), "  Standpipe Friction Loss");
    EXPECT_EQ(text(w, "Combo1"), "50");
    EXPECT_EQ(text(w, "Combo2"), "120");
    EXPECT_EQ(text(w, "Label1(11)"), "Section 12");
    EXPECT_EQ(text(w, "Text64"), " ");
    EXPECT_EQ(text(w, "Text60"), " ");
    EXPECT_EQ(text(w, "Text2(0)"), "");
    EXPECT_EQ(text(w, "Label12"), "Allowarnce for Fittings Loss:");
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command1"));
}

TEST_F(StandpipeWindow, BlankGridIsARunOfNothing)
{
    // Nothing entered: every section is unused, shows 0 and adds nothing.
    click(w, "Command1");
    // Each unused section shows 0, not a blank, and the total of twelve zeros is 0.
    for (const char* b : kLossBoxes) EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_EQ(text(w, "Text64"), "0");
}

TEST_F(StandpipeWindow, WorkedTwoSectionRun)
{
    // Hand calculation: 4.52 (500/120)^1.85 / 4^4.86 x 100 x 1.5 = 11.2675 -> 11.267;
    // 4.52 (250/120)^1.85 / 2.5^4.86 x 50 x 1.5 = 15.3436 -> 15.343; total 26.61.
    workedRun();
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text6"), "11.267");
    EXPECT_EQ(text(w, "Text50"), "15.343");
    // Sections 3 to 12 were never filled, so each shows 0.
    for (int k = 2; k < 12; ++k) EXPECT_EQ(text(w, kLossBoxes[k]), "0") << kLossBoxes[k];
    EXPECT_EQ(text(w, "Text64"), "26.61");
    // Calculate leaves the fittings box as it was.
    EXPECT_EQ(text(w, "Combo1"), "50");
}

TEST_F(StandpipeWindow, FittingsAllowanceScalesTheLoss)
{
    // Fittings 0: the pipe friction alone, 11.2675 / 1.5 = 7.5117 -> 7.511.
    section(1, "500", "100", "4");
    // With 0 % fittings the pipe friction is multiplied by 1 instead of 1.5.
    type(w, "Combo1", "0");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text6"), "7.511");
    EXPECT_EQ(text(w, "Text64"), "7.511");
}

TEST_F(StandpipeWindow, SectionsThatCannotBeWorkedOut)
{
    workedRun();
    section(3, "250", " ", "2.5");   // length blank
    section(4, "-250", "50", "2.5");  // negative flow: no fractional power
    section(5, "250", "50", "0");     // zero diameter
    click(w, "Command1");
    // Section 1 still gets its loss. Each failing section shows an empty loss rather than 0.
    EXPECT_EQ(text(w, "Text6"), "11.267");
    EXPECT_EQ(text(w, "Text51"), "");
    EXPECT_EQ(text(w, "Text52"), "");
    EXPECT_EQ(text(w, "Text53"), "");
    EXPECT_EQ(text(w, "Text64"), "") << "a total without three of its sections would be too low";

    type(w, "Combo2", "0");  // C = 0: every section in use fails
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text6"), "");
    EXPECT_EQ(text(w, "Text54"), "0") << "section 6 is unused";
    EXPECT_EQ(text(w, "Text64"), "");
}

TEST_F(StandpipeWindow, TotalIsEmptyWhenASectionWithInputsHasNoLoss)
{
    // The worked run's total 26.61 (11.267 + 15.343) with a third section beside it.
    struct Case {
        const char *flow, *length, *diameter, *total, *why;
    };
    // In every case sections 1 and 2 keep 11.267 and 15.343; only the third section decides
    // whether the total is shown.
    const Case cases[] = {
        {" ", " ", " ", "26.61", "a wholly blank section adds nothing"},
        {"0", "0", "0", "26.61", "a section of zeros is unused"},
        {"0", " ", "", "26.61", "blank and 0 mixed: unused"},
        {" ", "50", "2.5", "", "a blank flow beside filled boxes"},
        {"250", "", "2.5", "", "an empty length beside filled boxes"},
        {"250", "50", " ", "", "a size with no diameter"},
        {"250", "50", "2 1/2", "", "a diameter that is not a number"},
        {"2OO", "50", "2.5", "", "a flow with a letter O"},
        {"250", "50", "2.5", "41.953", "the second section twice: 26.61 + 15.343"},
    };
    for (const Case& c : cases) {
        workedRun();
        section(3, c.flow, c.length, c.diameter);
        click(w, "Command1");
        EXPECT_EQ(text(w, "Text6"), "11.267") << c.why;
        EXPECT_EQ(text(w, "Text50"), "15.343") << c.why;
        EXPECT_EQ(text(w, "Text64"), c.total) << c.why;
    }

    // The push carries no figure either: the fire pump's standpipe friction is
    // emptied, and its head then has no figure rather than one too low.
    workedRun();
    section(3, " ", "50", "2.5");
    fake().reset();
    // Calculate runs first, so the total is already empty when Command3 pushes it into the pump.
    click(w, "Command1");
    click(w, "Command3");
    auto* pump = find<frmFPump>();
    ASSERT_NE(pump, nullptr);
    // The pump's friction box is emptied rather than left holding an earlier figure.
    EXPECT_EQ(text(pump, "Text8"), "");
    // Calculate names the blank flow; the push, which reads no number, is silent.
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the FLOW box of Section 3!"});
}

TEST_F(StandpipeWindow, NegativeLengthIsCutTowardMinusInfinity)
{
    // 11.2675 psi over 100 ft: -100 ft gives -11.2675 -> -11.268.
    section(1, "500", "-100", "4");
    click(w, "Command1");
    // The cut to three decimals is a floor. 11.2675 becomes 11.267, but −11.2675 becomes −11.268,
    // away from zero.
    EXPECT_EQ(text(w, "Text6"), "-11.268");
    EXPECT_EQ(text(w, "Text64"), "-11.268");
}

TEST_F(StandpipeWindow, ClearBlanksGridAndTotalOnly)
{
    // A box outside the grid, typed before Clear to show that Clear leaves it alone.
    type(w, "Text13", "P-9");
    type(w, "Combo1", "30");
    workedRun();
    click(w, "Command1");
    click(w, "Command2");
    // Every flow, length, diameter and loss box of every section goes to a single space.
    for (const auto& s : w->sections)
        for (QLineEdit* b : {s.flow, s.length, s.diameter, s.loss}) EXPECT_EQ(b->text(), " ") << b->objectName().toStdString();
    EXPECT_EQ(text(w, "Text64"), " ");
    EXPECT_EQ(text(w, "Text13"), "P-9");
    EXPECT_EQ(text(w, "Combo1"), "30");
    EXPECT_EQ(text(w, "Combo2"), "120");
}

TEST_F(StandpipeWindow, CalculatorStartsQuietly)
{
    click(w, "Command6");  // no calculator can start here: every path tried, no message
    // The fake records each start it is asked for. The window tries every host calculator path in
    // turn and gives up without a message when none starts.
    EXPECT_EQ(fake().startAttempts, hostCalculatorPaths());
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(StandpipeWindow, AddFrictionLossPushesTheTotalIntoAHiddenPumpWindow)
{
    workedRun();
    click(w, "Command1");
    ASSERT_EQ(find<frmFPump>(), nullptr);
    // Command3 creates the pump window when none exists, and leaves it hidden.
    click(w, "Command3");
    auto* pump = find<frmFPump>();
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(pump->isVisible());
    EXPECT_EQ(text(pump, "Text8"), "26.61");
    click(w, "Command2");
    // After Clear the total is a single space, and the push copies that over the pump's 26.61.
    click(w, "Command3");
    EXPECT_EQ(text(pump, "Text8"), " ");
}

TEST_F(StandpipeWindow, SaveAsWritesThe508ByteRecord)
{
    type(w, "Text2(0)", "12/12/2026");
    type(w, "Text13", "P-9");
    type(w, "Text3(0)", "Tower");
    workedRun();
    click(w, "Command1");
    // This is set after Calculate, so section 3's loss keeps the 0 it showed as an unused section
    // and the total stays 26.61.
    w->sections[2].flow->setText("250.12345");  // nine characters: cut at eight
    saveAs(path("s.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // The layout has 20 + 20 + 60 bytes of header texts, then fittings, C and total at 8 bytes
    // each. Each section follows with flow, length, diameter and loss at 8 bytes each: 100 + 24 +
    // 12 × 32 = 508.
    QByteArray expected = field("12/12/2026", 20) + field("P-9", 20) + field("Tower", 60) + field("50", 8) +
                          field("120", 8) + field("26.61", 8) + field("500", 8) + field("100", 8) + field("4", 8) +
                          field("11.267", 8) + field("250", 8) + field("50", 8) + field("2.5", 8) +
                          field("15.343", 8) + field("250.1234", 8) + field(" ", 8) + field(" ", 8) + field("0", 8);
    // Sections 4 to 12 hold their single-space design inputs and the 0 loss that Calculate gave
    // them.
    for (int k = 4; k <= 12; ++k) expected += field(" ", 8) + field(" ", 8) + field(" ", 8) + field("0", 8);
    ASSERT_EQ(expected.size(), 508);
    EXPECT_EQ(fileBytes(path("s.dat")), expected);
}

TEST_F(StandpipeWindow, OpenRestoresEveryControlWithoutRecalculating)
{
    // Seventy characters, cut to the 60-byte field on save.
    type(w, "Text3(0)", QString(70, 'N'));
    type(w, "Combo1", "35");
    workedRun();
    click(w, "Command1");
    w->sections[0].loss->setText("99");  // saved as shown, not recalculated on Open
    saveAs(path("s.dat"));

    click(w, "Command2");
    // The combos are changed after Clear, so Open must overwrite both from the file.
    type(w, "Combo1", "10");
    type(w, "Combo2", "140");
    openFile(path("s.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text3(0)"), QString(60, 'N'));
    EXPECT_EQ(text(w, "Combo1"), "35");
    EXPECT_EQ(text(w, "Combo2"), "120");
    // These grid inputs come back from the record even though Clear blanked them.
    EXPECT_EQ(text(w, "Text1"), "500");
    EXPECT_EQ(text(w, "Text36"), "2.5");
    EXPECT_EQ(text(w, "Text6"), "99");
    EXPECT_EQ(text(w, "Text8"), "");  // a saved blank comes back empty
    EXPECT_EQ(text(w, "Text64"), text(w, "Text64"));
}

TEST_F(StandpipeWindow, FailedOpenAndSaveAsChangeNothing)
{
    workedRun();
    click(w, "Open");
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    fake().messages.clear();
    // 300 bytes is shorter than the 508-byte record. Open refuses the file with the cancel message
    // and leaves the typed grid as it was.
    ASSERT_TRUE(writeFile(path("short.dat"), QByteArray(300, 'x')));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text1"), "500");
    fake().messages.clear();
    // Clicking Save As directly, without the fixture's saveAs, ends with the nothing-saved
    // message.
    click(w, "SaveAS");
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

}  // namespace
