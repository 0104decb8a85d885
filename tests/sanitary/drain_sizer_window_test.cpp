// The building sanitary drain sizer window: its design state, "Calculate" by
// code and slope, the Uniform latch within a job, the limit and tabulation
// messages, "Clear" and the buttons that open other windows.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "sanitary/frmGreasetrap.h"
#include "sanitary/frmsanSizer.h"
#include "pump_window_fixture.h"
#include "support/window_test.h"

namespace zorva {
namespace {

using test::fake;

// Each test opens a fresh sizer, so the code, slope, counters and Uniform latch start from the
// design state that OpensWithItsDesignState checks.
class DrainSizerWindow : public test::WindowTest {
protected:
    frmsanSizer* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmsanSizer>();
    }
    // Maps a slope text to its option button. Any text other than 1/16, 1/8 or 1/4, "1/2"
    // included, picks Option4.
    QRadioButton* slope(const QString& s)
    {
        if (s == "1/16") return w->Option1;
        if (s == "1/8") return w->Option2;
        if (s == "1/4") return w->Option3;
        return w->Option4;
    }
    // One press with the code, slope, running total and new units given.
    void press(const QString& code, const QString& slopeText, const QString& running, const QString& units)
    {
        w->Combo1->setEditText(code);
        if (slopeText.isEmpty())
            for (auto* o : {w->Option1, w->Option2, w->Option3, w->Option4}) CalculatorWindow::setOption(o, false);
        else
            CalculatorWindow::selectOption(slope(slopeText));
        w->Text2->setText(running);
        w->Text5->setText(units);
        w->Command1->click();
    }
};

// The hidden boxes carry the run's state: Text2 holds the running total, Text3(0) the tabulation
// row counter and Check1 the Uniform latch. Text5, Text6 and Text4 start with one blank, while
// Text7 starts empty.
TEST_F(DrainSizerWindow, OpensWithItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "Building Sanitary Drain Pipe Sizing");
    EXPECT_EQ(w->Combo1->currentText(), "International");
    EXPECT_EQ(w->Combo1->count(), 5);
    EXPECT_EQ(w->Combo1->itemText(4), "National Std.");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked() || w->Option3->isChecked() || w->Option4->isChecked());
    EXPECT_EQ(w->Option1->text(), "1/16\" /Ft.");
    EXPECT_EQ(w->Option3->text(), "1/4\"/FT.");
    EXPECT_TRUE(w->Check1->isHidden());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(w->Text1->text(), "1");
    EXPECT_EQ(w->Text5->text(), " ");
    EXPECT_EQ(w->Text2->text(), "0");
    EXPECT_TRUE(w->Text2->isHidden());
    EXPECT_EQ(w->Text3[0]->text(), "0");
    EXPECT_EQ(w->Text3[0]->objectName(), "Text3(0)");
    EXPECT_TRUE(w->Text3[0]->isHidden());
    EXPECT_EQ(w->Text6->text(), " ");
    EXPECT_EQ(w->Text4->text(), " ");
    EXPECT_EQ(w->Text7->text(), "");
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_FALSE(w->Text7->isReadOnly());
    EXPECT_EQ(w->Command4->text(), " Close ALL");
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->Command8->text(), "Greasetrap");
    EXPECT_EQ(w->Command5->text(), "Show Tabulation Form");
}

// One press from an empty drain or a given running total; expected texts from
// the capacity tables and hand calculation of the percent loaded.
TEST_F(DrainSizerWindow, CalculateByCodeAndSlope)
{
    // messages lists the expected message texts in the order they are shown. An empty list means
    // the press showed none.
    struct Case {
        const char* code;
        const char* slope;
        const char* running;
        const char* units;
        const char* total;
        const char* size;
        const char* percent;
        QStringList messages;
    } cases[] = {
        {"International", "1/8", "0", "36", "36", "3", "100", {}},
        {"International", "1/8", "0", "37", "37", "4", "20.55", {}},
        {"International", "1/8", "0", "25.2", "25.2", "3", "69.99", {}},
        {"International", "1/16", "0", "10", "10", "8", "0.71", {}},
        {"International", "1/16", "7000", "200", "7200", "15", "102.85",
         {"Fixture units have exceeded the limits of this program!"}},
        {"Standard", "1/4", "20", "2", "22", "2.5", "91.66", {}},
        {"BOCA", "1/2", "0", "1", "1", "1.25", "100", {}},
        {"", "1/8", "0", "37", "37", "4", "20.55", {}},
        {"uniform", "1/8", "0", "37", "37", "4", "20.55", {}},
        {"National Std.", "1/16", "0", "2500", "2500", "10", "100", {}},
        {"National Std.", "1/16", "0", "2600", "2600", "12", "89.65", {}},
        {"National Std.", "1/16", "0", "2950", "2950", "15", "42.14", {}},
        {"International", "1/16", "0", "2950", "2950", "12", "75.64", {}},
        {"National Std.", "1/2", "0", "3000", "3000", "10", "71.42", {}},
        {"National Std.", "1/2", "0", "7000", "7000", "15", "58.33", {}},
        {"Uniform", "1/4", "0", "216", "216", "4", "100", {}},
        {"Uniform", "1/4", "0", "217", "217", "5", "50.7", {}},
        {"Uniform", "1/16", "0", "7000", "7000", "12", "106.7",
         {"1/16 inch slope not allowed under Uniform Plumbing Code!",
          "Fixture units have exceeded the limits of this program!"}},
        {"Uniform", "1/2", "0", "6", "6", "2", "100", {"1/2 inch slope not recognized under Uniform Code!"}},
        {"International", "1/8", "0", "-5", "-5", "3", "-13.89", {}},
        // No slope option (only a data file leaves none): 1/16 in/ft column,
        // the Uniform block its 80 percent table without a message.
        {"International", "", "0", "10", "10", "8", "0.71", {}},
        {"National Std.", "", "0", "2600", "2600", "12", "89.65", {}},
        {"Uniform", "", "0", "0.5", "0.5", "1.5", "62.5", {}},
    };
    // Clear before each case resets the section, the row counter and the latch, so every press is
    // the first of a job and the section box always ends at 2. An empty code, a code outside the
    // list and "uniform" in lower case all size as International: 37 needs 4 in.
    for (const auto& c : cases) {
        fake().reset();
        w->Command2->click();  // a new job, latch cleared
        press(c.code, c.slope, c.running, c.units);
        const QString where = QString("%1 %2 %3").arg(c.code, c.slope, c.units);
        EXPECT_EQ(w->Text6->text(), c.total) << where.toStdString();
        EXPECT_EQ(w->Text4->text(), c.size) << where.toStdString();
        EXPECT_EQ(w->Text7->text(), c.percent) << where.toStdString();
        EXPECT_EQ(w->Text2->text(), c.total) << where.toStdString();
        // Each press leaves one blank in the units box, whatever it held before.
        EXPECT_EQ(w->Text5->text(), " ") << where.toStdString();
        EXPECT_EQ(w->Text1->text(), "2") << where.toStdString();
        EXPECT_EQ(fake().messageTexts(), c.messages) << where.toStdString();
        // Every message box the press showed carries the caption ZORVA.
        for (const auto& m : fake().messages) EXPECT_EQ(m.caption, "ZORVA");
    }
}

// 20 and then 17 at 1/8 in/ft make 37, which needs 4 in at 37 / 180 = 20.55. The section box
// counts from 1 to 3.
TEST_F(DrainSizerWindow, RunningTotalCarriesFromSectionToSection)
{
    w->Text5->setText("20");
    w->Command1->click();
    w->Text5->setText("17");
    w->Command1->click();
    EXPECT_EQ(w->Text1->text(), "3");
    EXPECT_EQ(w->Text6->text(), "37");
    EXPECT_EQ(w->Text4->text(), "4");
    EXPECT_EQ(w->Text7->text(), "20.55");
    // A change of slope sizes from then on by the new column.
    CalculatorWindow::selectOption(w->Option3);
    w->Text5->setText("5");
    w->Command1->click();
    // 37 + 5 = 42 at 1/4 in/ft is exactly the 3 in capacity, so the size drops from 4 in to 3 in
    // at 100 percent.
    EXPECT_EQ(w->Text6->text(), "42");
    EXPECT_EQ(w->Text4->text(), "3");
    EXPECT_EQ(w->Text7->text(), "100");
}

// The second press uses the blank the first one left in the units box. It repeats the figures from
// the stored total of 37, overwrites the x in the percent box, and still advances both the section
// box and the row counter.
TEST_F(DrainSizerWindow, BlankNewUnitsLeaveTheTotalAndStillAdvanceTheSection)
{
    w->Text5->setText("37");
    w->Command1->click();
    w->Text7->setText("x");
    w->Command1->click();  // Text5 holds the blank the press left
    EXPECT_EQ(w->Text1->text(), "3");
    EXPECT_EQ(w->Text6->text(), "37");
    EXPECT_EQ(w->Text2->text(), "37");
    EXPECT_EQ(w->Text4->text(), "4");
    EXPECT_EQ(w->Text7->text(), "20.55");
    EXPECT_EQ(w->Text5->text(), " ");
    EXPECT_EQ(w->Text3[0]->text(), "2");
}

// A section box that holds no number is left as typed, while the press still sizes the 10 DFU to 3
// in.
TEST_F(DrainSizerWindow, ASectionBoxWithNoNumberKeepsItsText)
{
    w->Text1->setText("A-1");
    w->Text5->setText("10");
    w->Command1->click();
    EXPECT_EQ(w->Text1->text(), "A-1");
    EXPECT_EQ(w->Text6->text(), "10");
    EXPECT_EQ(w->Text4->text(), "3");
}

TEST_F(DrainSizerWindow, ADamagedRunningTotal)
{
    // New units alone make the total.
    press("International", "1/8", "abc", "12");
    // A running total that is no number raises no message and adds nothing to the 12 new units.
    EXPECT_EQ(w->Text6->text(), "12");
    EXPECT_EQ(w->Text2->text(), "12");
    EXPECT_EQ(w->Text4->text(), "3");
    // Neither a running total nor new units: no total, so no size or percent.
    press("International", "1/8", "abc", " ");
    // With no total at all, the total, size and percent boxes are emptied. The running total keeps
    // "abc", and the section still moves on to 3.
    EXPECT_EQ(w->Text6->text(), "");
    EXPECT_EQ(w->Text4->text(), "");
    EXPECT_EQ(w->Text7->text(), "");
    EXPECT_EQ(w->Text2->text(), "abc");
    EXPECT_EQ(w->Text1->text(), "3");
    EXPECT_TRUE(fake().messageTexts().isEmpty());
}

// The Uniform 1/8 in/ft press latches the 80 percent table for the rest of the
// job; "Clear" starts a new job and clears the latch.
TEST_F(DrainSizerWindow, UniformEighthLatchHoldsWithinAJobAndClearResetsIt)
{
    // This is the first Uniform 1/8 in/ft press of the job, so its message shows and Check1
    // becomes set.
    press("Uniform", "1/8", "0", "6");
    EXPECT_EQ(fake().messageTexts(),
              QStringList{"1/8 inch slope not allowed under Uniform Plumbing Code! See Chapter 7 for exceptions."});
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(w->Text4->text(), "2");     // 80 percent table: 2 in carries 6
    EXPECT_EQ(w->Text7->text(), "100");

    // Latched: 1/4 in/ft still sizes from the 80 percent table, without a message.
    fake().reset();
    press("Uniform", "1/4", "0", "0.5");
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_EQ(w->Text4->text(), "1.5");
    EXPECT_EQ(w->Text7->text(), "62.5");  // 0.5 / 0.8, not 0.5 / 1
    // 1/8 again: no second message.
    press("Uniform", "1/8", "0", "6");
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    // 1/16: its message still shows, since it comes before the latch test.
    press("Uniform", "1/16", "0", "6");
    EXPECT_EQ(fake().messageTexts(), QStringList{"1/16 inch slope not allowed under Uniform Plumbing Code!"});
    // Other codes neither read nor change it.
    press("International", "1/4", "0", "0.5");
    // 0.5 DFU at 1/4 in/ft under International sizes to 1.25 in from International's own table.
    EXPECT_EQ(w->Text4->text(), "1.25");
    EXPECT_TRUE(w->Check1->isChecked());

    // Clear: a new job, sized from the 1/4 in/ft table again.
    w->Command2->click();
    EXPECT_FALSE(w->Check1->isChecked());
    fake().reset();
    press("Uniform", "1/4", "0", "217");
    EXPECT_EQ(w->Text4->text(), "5");
    EXPECT_EQ(w->Text7->text(), "50.7");  // 217 / 428; latched it would be 217 / 342
    EXPECT_TRUE(fake().messageTexts().isEmpty());
}

// The counter advances from each whole number checked here from 0 to 30, while 31, 40, -1, 2.5 and
// x stay as typed. The warning comes only on the step from 28 to 29.
TEST_F(DrainSizerWindow, TabulationCounterAndItsWarning)
{
    struct Case {
        const char* before;
        const char* after;
        bool warning;
    } cases[] = {
        {"0", "1", false}, {"27", "28", false}, {"28", "29", true}, {"29", "30", false},
        {"30", "31", false}, {"31", "31", false}, {"40", "40", false}, {"-1", "-1", false},
        {"2.5", "2.5", false}, {"x", "x", false},
    };
    for (const auto& c : cases) {
        fake().reset();
        w->Text3[0]->setText(c.before);
        w->Text5->setText("1");
        w->Command1->click();
        EXPECT_EQ(w->Text3[0]->text(), c.after) << c.before;
        EXPECT_EQ(fake().messageTexts().contains("Out of spaces. Record values and continue"), c.warning) << c.before;
    }
}

// The row warning for the step from 28 to 29 comes after both the slope message and the limit
// message of the same press.
TEST_F(DrainSizerWindow, MessagesComeInTheirOrder)
{
    w->Text3[0]->setText("28");
    press("Uniform", "1/16", "0", "7000");
    EXPECT_EQ(fake().messageTexts(),
              (QStringList{"1/16 inch slope not allowed under Uniform Plumbing Code!",
                           "Fixture units have exceeded the limits of this program!",
                           "Out of spaces. Record values and continue"}));
}

// Return in the units box runs Calculate, the window's default button: 37 DFU at 1/8 in/ft gives 4
// in.
TEST_F(DrainSizerWindow, EnterInTheUnitsBoxCalculates)
{
    w->Text5->setText("37");
    QTest::keyClick(w->Text5, Qt::Key_Return);
    EXPECT_EQ(w->Text4->text(), "4");
}

// Clear puts 0 into the total box instead of the blank the window opens with, and empties the
// percent box. The run's inputs and results are reset, while the code and slope stay as set.
TEST_F(DrainSizerWindow, ClearStartsANewRun)
{
    w->Combo1->setEditText("BOCA");
    CalculatorWindow::selectOption(w->Option3);
    w->Text5->setText("40");
    w->Command1->click();
    w->Text5->setText("9");
    w->Command2->click();
    EXPECT_EQ(w->Text5->text(), " ");
    EXPECT_EQ(w->Text6->text(), "0");
    EXPECT_EQ(w->Text1->text(), "1");
    EXPECT_EQ(w->Text4->text(), " ");
    EXPECT_EQ(w->Text2->text(), "0");
    EXPECT_EQ(w->Text7->text(), "");
    EXPECT_EQ(w->Text3[0]->text(), "0");
    // Code and slope stay.
    EXPECT_EQ(w->Combo1->currentText(), "BOCA");
    EXPECT_TRUE(w->Option3->isChecked());
}

// A second click finds the greasetrap window already open and keeps the 100 typed into it, instead
// of making a new window.
TEST_F(DrainSizerWindow, GreasetrapShowsOneWindowWithItsValues)
{
    w->Command8->click();
    auto* g = find<frmGreasetrap>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    g->txtSeating->setText("100");
    w->Command8->click();
    EXPECT_EQ(find<frmGreasetrap>(), g);
    EXPECT_EQ(g->txtSeating->text(), "100");
}

// Help shows the window named Santext, and its first help text must contain these phrases in this
// order.
TEST_F(DrainSizerWindow, HelpShowsTheSanitaryHelpPage)
{
    w->Command6->click();
    QWidget* page = findWindow("Santext");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Sanitary Building Drain Sizer Help Form");
    test::expectInOrder(test::helpText(page, 0),
                        {"minimum required diameter of a building drain", "International, BOCA, Standard and Uniform",
                         "Show Tabulation Form", "DO NOT CLOSE THIS FORM, ONCE VIEWED , UNTIL FINISHED.",
                         "Design Parameters:", "Plumbing Code:", "Slope:", "Fixture Unit Input:",
                         "Pipe Section No.:", "added automatically to the previous load", "Results:",
                         "Total Fixture Units on Section:", "Required Pipe Size:"});
    // A second click finds the same page again instead of opening another.
    w->Command6->click();
    EXPECT_EQ(findWindow("Santext"), page) << "one page, brought to the front";
}

}  // namespace
}  // namespace zorva
