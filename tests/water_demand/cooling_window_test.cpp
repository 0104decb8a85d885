/*
 * Drives the cooling tower window through its widgets: typing into the load and percent boxes,
 * choosing day-and-night or day-only, clicking the calculate, clear, help and file commands, and
 * reading back box texts and the messages a fake records. The fixture supplies the window w,
 * temporary paths and the fake, which tests reset or clear before checking messages. The file
 * tests fix a 143-byte record layout and show that opening a file restores texts without
 * recomputing, while a malformed file leaves the window as it was.
 */
#include <QTest>

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_demand/frmCooling.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class CoolingWindow : public DataFileWindowTest<frmCooling> {
protected:
    // Sets both boxes and the option before clicking Command1, since the option only takes effect
    // at calculation, as OptionsChangeNothingUntilCalculate shows.
    void calculate(const char* tons, const char* percent, bool dayAndNight)
    {
        type(w, "Text1", QString::fromLatin1(tons));
        type(w, "Text2", QString::fromLatin1(percent));
        click(w, dayAndNight ? "Option1" : "Option2");
        click(w, "Command1");
    }
};

TEST_F(CoolingWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Cooling Tower Water Demand");
    EXPECT_EQ(text(w, "Label9(1)"), "  Cooling Tower Water Demand");
    EXPECT_EQ(text(w, "Label9(0)"), "Hours of Building Occupancy:");
    for (const char* b : {"Text5", "Text6", "Text7"}) EXPECT_EQ(text(w, b), "") << b;
    EXPECT_EQ(text(w, "Text8"), " ");
    EXPECT_EQ(text(w, "Text1"), "0");
    EXPECT_EQ(text(w, "Text2"), "100");
    EXPECT_EQ(text(w, "Text3(0)"), "0");
    EXPECT_EQ(text(w, "Text4"), "0");
    EXPECT_EQ(text(w, "Label6"), "Approx. Daily Demand ");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command1"));
}

TEST_F(CoolingWindow, TabOrder)
{
    expectTabOrder(w, {"Text5", "Text6", "Text7", "Text1", "Text2", "Command1"});
}

TEST_F(CoolingWindow, WorkedDemands)
{
    // With the opening 0 tons and 100 percent both results are 0.
    click(w, "Command1");  // the window as it opens
    EXPECT_EQ(text(w, "Text3(0)"), "0");
    EXPECT_EQ(text(w, "Text4"), "0");

    struct Case {
        const char *tons, *percent;
        bool dayAndNight;
        const char *peak, *daily, *why;
    };
    const Case cases[] = {
        {"100", "100", true, "7.5", "5054.4", "3.75 + 3.75; 3.9 x 1440 x 0.9"},
        {"100", "100", false, "7.5", "3931.2", "3.9 x 1440 x 0.7"},
        {"500", "50", true, "28.12", "25272", "28.125 cut down"},
        {"7", "3", true, "0.27", "353.808", "0.270375 cut"},
        {"333", "100", false, "24.97", "13090.896", "24.975 cut"},
        {"-1", "100", true, "-0.08", "-50.544", "-0.075 cut toward minus infinity"},
        {"100", "4", true, "3.9", "5054.4", "the percent box moves the peak only"},
    };
    for (const auto& c : cases) {
        calculate(c.tons, c.percent, c.dayAndNight);
        EXPECT_EQ(text(w, "Text3(0)"), c.peak) << c.why;
        EXPECT_EQ(text(w, "Text4"), c.daily) << c.why;
    }
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(CoolingWindow, OptionsChangeNothingUntilCalculate)
{
    calculate("100", "100", true);
    // Picking day only by itself leaves 5054.4; recalculating gives 3.9 x 1440 x 0.7 = 3931.2.
    click(w, "Option2");
    EXPECT_EQ(text(w, "Text4"), "5054.4");
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text4"), "3931.2");
}

TEST_F(CoolingWindow, InputsWithoutANumberKeepTheirResults)
{
    const QStringList loadTold{"Please enter a number in the Peak Cooling Load box!"};
    const QStringList percentTold{"Please enter a number in the System Bleed/Windage box!"};
    // Sets a known baseline, 7.5 and 5054.4, so a kept box can be told from a recalculated one.
    calculate("100", "100", true);
    for (const char* bad : {"", " ", "ten"}) {
        // No percent: the peak keeps its text, the daily demand goes on.
        fake().reset();
        calculate("500", bad, true);
        EXPECT_EQ(text(w, "Text3(0)"), "7.5") << "percent '" << bad << "'";
        // The daily demand still follows the 500 tons: 19.5 x 1440 x 0.9 = 25272.
        EXPECT_EQ(text(w, "Text4"), "25272") << "percent '" << bad << "'";
        EXPECT_EQ(fake().messageTexts(), percentTold) << "percent '" << bad << "'";
        // No load: both keep their text.
        fake().reset();
        calculate(bad, "50", false);
        EXPECT_EQ(text(w, "Text3(0)"), "7.5") << "load '" << bad << "'";
        EXPECT_EQ(text(w, "Text4"), "25272") << "load '" << bad << "'";
        EXPECT_EQ(fake().messageTexts(), loadTold) << "load '" << bad << "'";
        // Neither: one message, for the load, which is read first.
        fake().reset();
        calculate(bad, bad, true);
        EXPECT_EQ(fake().messageTexts(), loadTold) << "both '" << bad << "'";
        // Restores the baseline so each loop pass starts from the same shown values.
        calculate("100", "100", true);
    }
    // Overflow writes no "inf"; both boxes hold numbers, so nothing is said.
    fake().reset();
    calculate("1E307", "1E307", true);
    EXPECT_EQ(text(w, "Text3(0)"), "7.5");
    EXPECT_EQ(text(w, "Text4"), "5054.4");  // 0.0375 x 1E307 x 1.04 x 1296 overflows too
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(CoolingWindow, ClearThenCalculate)
{
    type(w, "Text5", "12/12/2026");
    type(w, "Text8", "CT-1");
    calculate("100", "50", false);
    // Command2 resets the load to 0 and blanks the results and Text8, but keeps the percent, the
    // project boxes and the option.
    click(w, "Command2");
    EXPECT_EQ(text(w, "Text1"), "0");
    for (const char* b : {"Text3(0)", "Text4", "Text8"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text2"), "50");
    EXPECT_EQ(text(w, "Text5"), "12/12/2026");
    EXPECT_TRUE(w->Option2->isChecked());
    // Calculating after the clear uses load 0, so both results are 0 again.
    click(w, "Command1");
    EXPECT_EQ(text(w, "Text3(0)"), "0");
    EXPECT_EQ(text(w, "Text4"), "0");
}

TEST_F(CoolingWindow, EnterInABoxCalculates)
{
    type(w, "Text1", "100");
    // Return in a box runs the calculation as Command1 does: 100 tons at 100 percent gives 7.5.
    QTest::keyClick(w->Text2, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text3(0)"), "7.5");
}

TEST_F(CoolingWindow, HelpPage)
{
    click(w, "Command5");
    // Command5 opens a separate window, found here by its object name.
    QWidget* help = findWindow("Cooltext");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Cooling Tower Water Demand Help Form");
    // Checks fragments of the help text rather than its full wording.
    const QString page = helpPlainText(findWindow("Cooltext"));
    for (const char* piece : {"15,000 BTUH per ton", "Cooling Load Data:", "Peak Cooling Load:",
                              "System Bleed/Windage:", "100 percent is suggested", "Hours of Building Occupancy:",
                              "Results:", "Peak Flow:", "4 percent"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(piece))) << piece;
}

// ---------------------------------------------------------------- data file

TEST_F(CoolingWindow, SaveAsWritesThe143ByteRecord)
{
    type(w, "Text5", "12/12/2026");
    type(w, "Text6", "Data Center Cooling Plant");
    type(w, "Text7", "DC-2026-07");
    type(w, "Text8", "Condenser water loop A");  // 22 characters, cut at 15
    // Day only, so the first flag field holds True and the second False; 333 tons gives a peak of
    // 24.975, shown as 24.97.
    calculate("333", "100", false);
    saveAs(path("tower.dat"));
    EXPECT_TRUE(fake().messages.empty());

    // The daily demand 13090.896 is stored as its first eight characters.
    const QByteArray expected = field("12/12/2026", 20) + field("Data Center Cooling Plant", 40) +
                                field("DC-2026-07", 20) + field("333", 8) + field("100", 8) + field("24.97", 8) +
                                field("13090.89", 8) + field("True", 8) /* Day Only */ +
                                field("False", 8) /* Day and Night */ + field("Condenser water", 15);
    const QByteArray bytes = fileBytes(path("tower.dat"));
    // Fixed widths add to 20 + 40 + 20 + 6 x 8 + 15 = 143 bytes.
    EXPECT_EQ(bytes.size(), 143);
    EXPECT_EQ(bytes, expected);
}

TEST_F(CoolingWindow, OpenRestoresWithoutCalculating)
{
    calculate("333", "100", false);
    saveAs(path("tower.dat"));
    type(w, "Text5", "changed");
    type(w, "Text8", "changed");
    // Showing other values before opening proves that open replaces them with the stored ones.
    calculate("100", "100", true);
    openFile(path("tower.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text5"), "");  // empty project boxes come back empty
    EXPECT_EQ(text(w, "Text8"), "");  // so does the initial blank
    EXPECT_EQ(text(w, "Text1"), "333");
    EXPECT_EQ(text(w, "Text3(0)"), "24.97");
    // The stored eight characters come back as they are; had a calculation run, this would read
    // 13090.896.
    EXPECT_EQ(text(w, "Text4"), "13090.89");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
}

TEST_F(CoolingWindow, BadFilesChangeNothing)
{
    calculate("100", "100", true);
    saveAs(path("good.dat"));
    type(w, "Text1", "250");

    QByteArray bad = fileBytes(path("good.dat"));
    // Offset 120 is 20 + 40 + 20 + five 8-byte fields, the Day and Night flag; blanked, the whole
    // record is rejected.
    bad.replace(120, 8, field("", 8));  // "Day and Night" flag empty
    ASSERT_TRUE(writeFile(path("bad.dat"), bad));
    openFile(path("bad.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    // The load typed after saving remains, so nothing from the rejected file was applied.
    EXPECT_EQ(text(w, "Text1"), "250");

    fake().messages.clear();
    // One byte short of a full record is rejected the same way.
    ASSERT_TRUE(writeFile(path("short.dat"), QByteArray(142, ' ')));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text1"), "250");

    fake().messages.clear();
    click(w, "SaveAs");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

}  // namespace
