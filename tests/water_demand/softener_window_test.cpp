/*
 * Drives the water softener window through its data-file fixture: boxes are typed by control name,
 * buttons clicked, and texts, visibility and the fake message box read back. Command4 works the
 * total in Text10 and the each-softener figure in Text14 from the hardness in Text2 and four
 * gallons/target rows. It names the first box without a number in a message and falls back on the
 * result boxes when no total can be worked. Option2 selects duplex, whose Text14 line appears only
 * on the next Command4; Command1 clears, Command5 opens the Usage window and Command6 the help.
 * The data-file tests pin the 232-byte record SaveAs writes and check that opening restores it or,
 * on a bad file, changes nothing.
 */
#include <QTest>

#include "support/data_files.h"
#include "support/help_text.h"
#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_demand/Usage.h"
#include "water_demand/frmSoftner.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// The fixture supplies the window w and the typing, clicking, file and message helpers; these two
// members only bundle the demand boxes and the duplex-line check.
class SoftenerWindow : public DataFileWindowTest<frmSoftner> {
protected:
    // Hardness, then gallons and target for cold, hot, boiler and other.
    void demands(const char* hardness, std::array<std::pair<const char*, const char*>, 4> rows)
    {
        // Typed in tab order: hardness, then each row's gallons before its target; the first
        // target box is the indexed control Text3(0).
        type(w, "Text2", QString::fromLatin1(hardness));
        const char* gallons[4] = {"Text1", "Text4", "Text6", "Text8"};
        const char* targets[4] = {"Text3(0)", "Text5", "Text7", "Text9"};
        for (int i = 0; i < 4; ++i) {
            type(w, gallons[i], QString::fromLatin1(rows[i].first));
            type(w, targets[i], QString::fromLatin1(rows[i].second));
        }
    }
    bool duplexLineShown() const
    {
        // isHidden, unlike isVisible, does not depend on whether the window itself is shown. Both
        // labels must agree with Text14, whose state is returned.
        const bool shown = !w->Text14->isHidden();
        EXPECT_EQ(!w->Label17->isHidden(), shown);
        EXPECT_EQ(!w->Label18->isHidden(), shown);
        return shown;
    }
};

TEST_F(SoftenerWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Water Softener Selector Form");
    EXPECT_EQ(text(w, "Label9(1)"), "  Water Softener");
    EXPECT_EQ(text(w, "Label9(0)"), "Boiler Demand:");
    // Text11, Text12, Text13, Text15, the hardness and both result boxes open with one space, the
    // demand boxes with 0.
    for (const char* b : {"Text11", "Text13", "Text12", "Text15", "Text2", "Text10", "Text14"})
        EXPECT_EQ(text(w, b), " ") << b;
    for (const char* b : {"Text1", "Text3(0)", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_FALSE(duplexLineShown());
    EXPECT_EQ(text(w, "Label3(3)"), "Gallons per Day @");
    EXPECT_EQ(text(w, "Label7(0)"), "G.P.G.");
    EXPECT_EQ(text(w, "Label18"), "Grains Each Softner");
    EXPECT_EQ(text(w, "Command5"), "Get Water Estimation Form");
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command4"));
}

TEST_F(SoftenerWindow, TabOrder)
{
    expectTabOrder(w, {"Text11", "Text13", "Text12", "Text2", "Text1", "Text3(0)", "Text4", "Text5", "Text6",
                       "Text7", "Text8", "Text9", "Option1", "Option2"});
}

TEST_F(SoftenerWindow, WorkedCapacities)
{
    // The engine's worked numbers entered as text; every case retypes all nine boxes, so nothing
    // carries over between cases.
    struct Case {
        const char* hardness;
        std::array<std::pair<const char*, const char*>, 4> rows;
        const char *total, *each, *why;
    };
    const Case cases[] = {
        {"20", {{{"1000", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, "30000", "15000", "20000 x 1.5"},
        {"10.5", {{{"333", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, "5244", "2622", "S 3496.5 cut"},
        {"1", {{{"1001", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, "1501.5", "750", "half 750.75 cut"},
        {"12", {{{"2000", "4"}, {"800", "4"}, {"300", "0"}, {"150", "2"}}}, "41250", "20625", "S 27500"},
        {"10", {{{"100", "12"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, "-300", "-150", "target above source"},
        {"0.5", {{{"1", "1"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}}, "-1.5", "-1", "cuts toward minus infinity"},
    };
    for (const auto& c : cases) {
        demands(c.hardness, c.rows);
        click(w, "Command4");
        EXPECT_EQ(text(w, "Text10"), c.total) << c.why;
        EXPECT_EQ(text(w, "Text14"), c.each) << c.why;  // written also while hidden
        EXPECT_FALSE(duplexLineShown()) << c.why;
    }
    // Not even a negative total raises a message.
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(SoftenerWindow, DuplexShowsTheEachSoftenerLineOnCalculate)
{
    click(w, "Option2");
    EXPECT_FALSE(duplexLineShown());  // the option alone changes nothing on screen
    click(w, "Command4");             // source hardness blank: no total
    EXPECT_TRUE(duplexLineShown());
    // With no hardness, both result boxes keep the single space they opened with.
    EXPECT_EQ(text(w, "Text10"), " ");
    EXPECT_EQ(text(w, "Text14"), " ");
    demands("20", {{{"1000", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}});
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text14"), "15000");
    click(w, "Option1");
    click(w, "Command4");
    // Simplex again: the next Command4 hides the line and its labels.
    EXPECT_FALSE(duplexLineShown());
}

TEST_F(SoftenerWindow, MissingInputKeepsTheTotalAndHalvesWhatItShows)
{
    // Builds the one message naming a box by its caption.
    const auto told = [](const char* caption) {
        return QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(QString::fromLatin1(caption))};
    };
    // Text2 is the only box without a number, so it alone is named and no total is worked.
    click(w, "Command4");  // the window as it opens
    EXPECT_EQ(text(w, "Text10"), " ");
    EXPECT_EQ(text(w, "Text14"), " ");
    EXPECT_EQ(fake().messageTexts(), told("Source Water Hardness"));

    demands("20", {{{"1000", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}});
    click(w, "Command4");
    ASSERT_EQ(text(w, "Text10"), "30000");
    // Each box by the caption the engineer reads for it: a gallons box by its
    // demand's label, a target box by its unit label and its demand.
    const std::pair<const char*, QStringList> boxes[] = {
        {"Text2", told("Source Water Hardness")},
        {"Text8", told("Other Demand")},
        {"Text9", {"Please enter a number in the G.P.G. box of Other Demand!"}},
        {"Text3(0)", {"Please enter a number in the G.P.G. box of CW Demand!"}}};
    // Text14 is set to 1 before each try, so 15000 proves it was rewritten as half the kept 30000.
    // Afterwards the box goes back to 0 and Text2 to 20, so the next try starts from a full set.
    for (const auto& [box, message] : boxes) {
        // An empty text, a space and a word all count as no number.
        for (const char* bad : {"", " ", "hard"}) {
            type(w, box, bad);
            type(w, "Text14", "1");
            fake().reset();
            click(w, "Command4");
            EXPECT_EQ(text(w, "Text10"), "30000") << box << " '" << bad << "'";
            EXPECT_EQ(text(w, "Text14"), "15000") << "half the total shown; " << box;
            EXPECT_EQ(fake().messageTexts(), message) << box << " '" << bad << "'";
            type(w, box, "0");
            type(w, "Text2", "20");
        }
    }
    // With no number in the total box either, the each box keeps the whole
    // part of its own number, or its text.
    type(w, "Text2", " ");
    type(w, "Text10", " ");
    type(w, "Text14", "7.5");
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text14"), "7");
    type(w, "Text14", "n/a");
    fake().reset();
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text14"), "n/a");
    EXPECT_EQ(fake().messageTexts(), told("Source Water Hardness")) << "result boxes are never named";
    // An overflowing total is no result: no "inf", and no box to name.
    demands("1E300", {{{"1E300", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}});
    type(w, "Text10", "100");
    fake().reset();
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text10"), "100");
    EXPECT_EQ(text(w, "Text14"), "50");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(SoftenerWindow, ClearAfterADuplexResult)
{
    type(w, "Text11", "12/12/2026");
    type(w, "Text12", "P-3");
    type(w, "Text13", "School");
    type(w, "Text15", "WS-1");
    demands("12", {{{"2000", "4"}, {"800", "4"}, {"300", "0"}, {"150", "2"}}});
    click(w, "Option2");
    click(w, "Command4");
    ASSERT_TRUE(duplexLineShown());
    // Clear resets the demands to 0, Text2, both results and Text15 to a space, and the system to
    // simplex. It leaves Text11, Text12 and Text13 as typed.
    click(w, "Command1");
    for (const char* b : {"Text1", "Text3(0)", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"})
        EXPECT_EQ(text(w, b), "0") << b;
    for (const char* b : {"Text2", "Text10", "Text14", "Text15"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_FALSE(duplexLineShown());
    EXPECT_EQ(text(w, "Text11"), "12/12/2026");
    EXPECT_EQ(text(w, "Text12"), "P-3");
    EXPECT_EQ(text(w, "Text13"), "School");
}

TEST_F(SoftenerWindow, OtherButtons)
{
    click(w, "Command5");
    auto* usage = find<Usage>();
    ASSERT_NE(usage, nullptr);
    EXPECT_TRUE(usage->isVisible());
    // Usage keeps its own opening 0, so Command5 hands nothing over.
    EXPECT_EQ(text(usage, "Text1"), "0");  // nothing written into it

    click(w, "Command6");
    QWidget* help = findWindow("softtext");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Water Softener Help Form");
    const QString page = helpPlainText(findWindow("softtext"));
    // Only the presence of each heading and phrase is checked, not where it falls.
    for (const char* piece : {"Input:", "System Type:", "Source Water Hardness:", "Demand:", "Boiler Demand:",
                              "0 grains per gallon", "Results:", "50 percent", "Get Water Estimation Form"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(piece))) << piece;
    EXPECT_TRUE(fake().messages.empty());
}

// ---------------------------------------------------------------- data file

TEST_F(SoftenerWindow, SaveAsWritesThe232ByteRecord)
{
    type(w, "Text11", "12/12/2026");
    type(w, "Text13", "Lakeside Elementary School");
    type(w, "Text12", "2026-114");
    type(w, "Text15", "Softener WS-1 main building");  // 27 characters, cut at 20
    demands("12", {{{"2000", "4"}, {"800", "4"}, {"300", "0"}, {"150", "2"}}});
    click(w, "Command4");  // simplex: Each written into the hidden box
    // Typed after Command4, so the saved total is this text rather than 41250.
    type(w, "Text10", "123456789.5");
    saveAs(path("soft.dat"));
    EXPECT_TRUE(fake().messages.empty());

    // Fields in order: Text11 20, Text13 60, Text12 20, hardness and the eight demand boxes 8
    // each, the total 8, the duplex, simplex and each-line-shown flags 8 each, the each figure 8
    // and Text15 20. That gives 100 + 72 + 8 + 24 + 8 + 20 = 232 bytes in 18 fields; longer texts
    // are cut to width.
    const QByteArray expected = field("12/12/2026", 20) + field("Lakeside Elementary School", 60) +
                                field("2026-114", 20) + field("12", 8) + field("2000", 8) + field("4", 8) +
                                field("800", 8) + field("4", 8) + field("300", 8) + field("0", 8) + field("150", 8) +
                                field("2", 8) + field("12345678", 8) /* total cut at 8 */ +
                                field("False", 8) /* Duplex */ + field("True", 8) /* Simplex */ +
                                field("False", 8) /* each box hidden */ + field("20625", 8) +
                                field("Softener WS-1 main b", 20);
    const QByteArray bytes = fileBytes(path("soft.dat"));
    EXPECT_EQ(bytes.size(), 232);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(w->record().fieldCount(), 18);
}

TEST_F(SoftenerWindow, OpenRestoresEveryFieldWithTheDuplexLine)
{
    // Duplex, so the saved each-line flag is True and opening shows Text14 with its labels.
    demands("20", {{{"1000", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}});
    type(w, "Text15", "WS-2");
    click(w, "Option2");
    click(w, "Command4");
    saveAs(path("duplex.dat"));

    // Clear plus a changed Text11 makes every checked value come from the file.
    click(w, "Command1");
    type(w, "Text11", "changed");
    openFile(path("duplex.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text11"), "");  // the initial blank comes back empty
    EXPECT_EQ(text(w, "Text2"), "20");
    EXPECT_EQ(text(w, "Text1"), "1000");
    EXPECT_EQ(text(w, "Text10"), "30000");
    EXPECT_EQ(text(w, "Text14"), "15000");
    EXPECT_EQ(text(w, "Text15"), "WS-2");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(duplexLineShown());  // the labels follow the box

    // A simplex file hides the line again.
    QByteArray bytes = fileBytes(path("duplex.dat"));
    // Bytes 180 to 203 hold the duplex, simplex and each-line-shown flags; False, True, False
    // makes a simplex record.
    bytes.replace(180, 24, field("False", 8) + field("True", 8) + field("False", 8));
    ASSERT_TRUE(writeFile(path("simplex.dat"), bytes));
    openFile(path("simplex.dat"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(duplexLineShown());
}

TEST_F(SoftenerWindow, BadFilesChangeNothing)
{
    demands("20", {{{"1000", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}}});
    saveAs(path("good.dat"));
    // The window now differs from good.dat in Text2, so any partly applied read would show.
    type(w, "Text2", "9");

    QByteArray bad = fileBytes(path("good.dat"));
    bad.replace(188, 8, field("Maybe", 8));  // Simplex flag not a truth value
    ASSERT_TRUE(writeFile(path("bad.dat"), bad));
    openFile(path("bad.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text2"), "9");  // nothing changed, also before the bad field

    fake().messages.clear();
    // One byte short of 232 is refused the same way.
    ASSERT_TRUE(writeFile(path("short.dat"), fileBytes(path("good.dat")).left(231)));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text2"), "9");

    // A number is a truth value: non-zero selects.
    QByteArray numeric = fileBytes(path("good.dat"));
    // Duplex −1 and simplex 0 read as true and false, selecting Option2 without a message.
    numeric.replace(180, 16, field("-1", 8) + field("0", 8));
    ASSERT_TRUE(writeFile(path("numeric.dat"), numeric));
    fake().messages.clear();
    openFile(path("numeric.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());

    fake().messages.clear();
    click(w, "SaveAs");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

}  // namespace
