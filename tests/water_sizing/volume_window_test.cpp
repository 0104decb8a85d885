/*
 * Drives the Volume window through its named controls as a user would: typing into boxes, clicking
 * buttons, pressing Return and reading captions back. Each test opens a fresh window, and messages
 * and printing go to a fake that records them. The fake is reset before each step whose messages
 * are checked. The window holds three separate calculations, each with its own Clear: volume from
 * ten length boxes into Label2, purge time from Text4 and Text5, and branch length from Text7,
 * Text8 and Combo1. Command9 copies the volume caption into the purge volume box.
 */
#include <QTest>

#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_sizing/Volume.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class VolumeWindow : public WindowTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs before the window opens, and w stays null until then.
        WindowTest::SetUp();
        w = open<Volume>();
    }
    Volume* w = nullptr;

    // Types each pair in the order given, so a later pair for the same box overwrites an earlier
    // one.
    void lengths(std::initializer_list<std::pair<const char*, const char*>> entered)
    {
        for (const auto& [box, text] : entered) type(w, box, QString::fromLatin1(text));
    }
};

// The boxes run from 1/2 in to 6 in, the same order as the factor table. This is also the expected
// tab order and the order in which the boxes are read, so Text1 is the 6 in box.
constexpr const char* kLengthBoxes[10] = {"txtA", "txtB", "txtC",    "txtD",    "txtE",
                                          "txtF", "txtG", "txtH(0)", "txtI(1)", "Text1"};

TEST_F(VolumeWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Volume of Piping System");
    // On opening, every length box reads "0" and Label2 is empty. The other inputs and results
    // hold one blank.
    for (const char* b : kLengthBoxes) EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_EQ(text(w, "Label2"), "");
    for (const char* b : {"Text4", "Text5", "Text6", "Text11", "Text7", "Text8", "Text9", "Combo1"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->count(), 7);
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->itemText(0), ".545");
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->itemText(6), "2.465");
    // Command1(1) is the volume Calculate button, and it is what Return triggers in the later
    // test.
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command1(1)"));
    EXPECT_EQ(text(w, "Command9"), "Place Result in Flowtime Calc.");
    EXPECT_EQ(text(w, "Command3(0)"), "Close ALL");
    EXPECT_EQ(text(w, "Label9(1)"), "Pipe Volume/Purge Time Calculator");
    EXPECT_EQ(w->Text3->toPlainText(), "Note: Volume based on type L \ncopper tube and fittings.\n");
}

TEST_F(VolumeWindow, TabWalksDownTheLengthColumnFromTheHalfInchBox)
{
    EXPECT_EQ(w->focusWidget(), w->txtA);
    expectTabOrder(w, std::vector<const char*>(std::begin(kLengthBoxes), std::end(kLengthBoxes)));
}

TEST_F(VolumeWindow, WorkedVolumes)
{
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> entered;
        const char* gallons;
        const char* why;
    };
    const Case cases[] = {
        {{}, "0", "a new window"},
        {{{"txtB", "100"}}, "2.51", "100 ft of 3/4 in"},
        {{{"txtA", "50"}, {"txtB", "100"}, {"txtC", "25"}, {"Text1", "10"}}, "18.117", "sum 18.1175 cut"},
        {{{"txtD", "5"}}, "0.325", "5 * 0.0652 * 1000 lies just below 326"},
        {{{"txtF", "25"}}, "4.014", "25 * 0.1606 * 1000 lies just below 4015"},
        {{{"txtH(0)", "2"}, {"txtI(1)", "1"}, {"txtG", "4"}, {"txtE", "10"}},
         "3.245", "0.925 + 0.9912 + 0.7074 + 0.6218 = 3.2454"},
    };
    for (const auto& c : cases) {
        // Clear first, so lengths from the previous case do not carry into this one.
        click(w, "Command2");
        lengths(c.entered);
        click(w, "Command1(1)");
        EXPECT_EQ(text(w, "Label2"), c.gallons) << c.why;
    }
}

TEST_F(VolumeWindow, ALengthBoxWithoutANumberIsNamedKeepingTheResult)
{
    type(w, "txtB", "100");
    click(w, "Command1(1)");
    ASSERT_EQ(text(w, "Label2"), "2.51");
    for (const char* bad : {"", " ", "abc"}) {
        fake().reset();
        type(w, "Text1", bad);  // the last box read
        type(w, "txtA", "40");
        click(w, "Command1(1)");
        EXPECT_EQ(text(w, "Label2"), "2.51") << "6 in box '" << bad << "'";
        EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the 6\" box!"}) << "'" << bad << "'";
    }
    // Two boxes without a number: the first read is named, once.
    fake().reset();
    // Text1 still holds "abc" from the loop, so two boxes are now unreadable. Only the 1 in box is
    // named, which shows that reading stops at the first bad box in table order.
    type(w, "txtC", "x");
    click(w, "Command1(1)");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the 1\" box!"});
    // Restore txtC so that the overflow check below is the only failure once Text1 is set.
    type(w, "txtC", "0");
    // A sum too large for a double is no result: the caption is kept, never "inf".
    fake().reset();
    // Every box now reads as a number, so there is no box to name. The overflowing sum just leaves
    // Label2 as it was.
    type(w, "Text1", "1E308");
    type(w, "txtA", "1E308");
    click(w, "Command1(1)");
    EXPECT_EQ(text(w, "Label2"), "2.51");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(VolumeWindow, ClearResetsOnlyTheVolumeCalculation)
{
    lengths({{"txtA", "5"}, {"Text1", "7"}});
    // Purge and branch inputs are set so the test can show that the volume Clear leaves them
    // alone.
    type(w, "Text4", "3");
    type(w, "Text7", "10");
    click(w, "Command1(1)");
    click(w, "Command2");
    for (const char* b : kLengthBoxes) EXPECT_EQ(text(w, b), "0") << b;
    // After Clear, Label2 holds a single blank, not the empty caption it had on opening.
    EXPECT_EQ(text(w, "Label2"), " ");
    EXPECT_EQ(text(w, "Text4"), "3");
    EXPECT_EQ(text(w, "Text7"), "10");
}

TEST_F(VolumeWindow, PlaceResultCarriesTheCaptionCharacterForCharacter)
{
    click(w, "Command9");
    // Label2 is still empty before any calculation, and Command9 copies it as it stands.
    EXPECT_EQ(text(w, "Text4"), "");  // before any calculation
    type(w, "txtB", "100");
    click(w, "Command1(1)");
    click(w, "Command9");
    EXPECT_EQ(text(w, "Text4"), "2.51");
    // Purge at 2 gpm: 2.51 in single lies below 2.51, so 75.29 s and 1.25 min.
    type(w, "Text5", "2");
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text6"), "75.29");
    EXPECT_EQ(text(w, "Text11"), "1.25");
    click(w, "Command2");
    click(w, "Command9");
    EXPECT_EQ(text(w, "Text4"), " ");  // the blank the volume Clear leaves
}

TEST_F(VolumeWindow, PurgeTimeWorkedAndFailures)
{
    type(w, "Text4", "1");
    type(w, "Text5", "0.7");
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text6"), "85.71");
    EXPECT_EQ(text(w, "Text11"), "1.42");  // not 85.71 / 60
    const QString flowMessage = QStringLiteral("Please enter a number in the Fixture H.W. flow box!");
    // A flow of "0" reads as a number but divides by zero, so nothing is named. A blank, empty or
    // lettered flow names the flow box. In every case both results stay at 85.71 and 1.42.
    for (const auto& [flow, told] : {std::pair{"0", QStringList{}}, std::pair{" ", QStringList{flowMessage}},
                                     std::pair{"", QStringList{flowMessage}}, std::pair{"x", QStringList{flowMessage}}}) {
        fake().reset();
        type(w, "Text5", flow);
        click(w, "Command4");
        EXPECT_EQ(text(w, "Text6"), "85.71") << "flow '" << flow << "'";
        EXPECT_EQ(text(w, "Text11"), "1.42") << "flow '" << flow << "'";
        EXPECT_EQ(fake().messageTexts(), told) << "flow '" << flow << "'";
    }
    // The volume is read before the flow.
    fake().reset();
    // A comma does not read as a number. The flow still holds "x" from the loop, yet only the
    // volume box is named, so the volume is read first.
    type(w, "Text4", "2,5");
    click(w, "Command4");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Volume in Pipe to Fixture box!"});
    // Too large for single precision: neither result is written.
    fake().reset();
    // 3e38 / 0.001 is beyond single precision. Both inputs read as numbers, so the press writes
    // nothing and shows no message.
    type(w, "Text4", "3E38");
    type(w, "Text5", "0.001");
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text6"), "85.71");
    EXPECT_EQ(text(w, "Text11"), "1.42");
    EXPECT_TRUE(fake().messages.empty());
    // The purge Clear blanks all four of its boxes, inputs and results alike.
    click(w, "Command5");
    for (const char* b : {"Text4", "Text5", "Text6", "Text11"}) EXPECT_EQ(text(w, b), " ") << b;
}

TEST_F(VolumeWindow, BranchLengthWorkedAndFailures)
{
    type(w, "Text7", "10");
    type(w, "Text8", "2");
    type(w, "Combo1", ".785");
    click(w, "Command6");
    // The formula uses 0.785 in as bore, with 10 seconds times 2 gpm in the numerator.
    EXPECT_EQ(text(w, "Text9"), "13.26");  // 80 / ((0.785/12)^2 * 23.4872) / 60 = 13.2658
    type(w, "Combo1", "0.622");             // not in the list: used as typed
    click(w, "Command6");
    EXPECT_EQ(text(w, "Text9"), "21.12");   // 21.1295 by the same formula
    click(w, "Command7");
    for (const char* b : {"Text7", "Text8", "Text9", "Combo1"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(control<QComboBox>(w, "Combo1")->count(), 7);  // the list stays
    type(w, "Text7", "10");
    type(w, "Text8", "2");
    click(w, "Command6");  // diameter blank after its Clear
    EXPECT_EQ(text(w, "Text9"), " ");
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Actual Inside PIpe Diameter box!"});
    fake().reset();
    type(w, "Combo1", "0");
    click(w, "Command6");  // a division by zero is no box to correct
    EXPECT_EQ(text(w, "Text9"), " ");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(VolumeWindow, EnterInAnyBoxPressesTheVolumeCalculation)
{
    const char* boxes[] = {"txtA", "Text1", "Text4", "Text5", "Text7", "Text8", "Combo1"};
    for (const char* b : boxes) {
        click(w, "Command2");
        type(w, "txtB", "100");
        // A purge or branch input that would fail its own calculation shows
        // that Enter did not run it.
        type(w, "Text5", "0");
        // Return in any input box fires the default volume button, and only that one.
        QTest::keyClick(control<QWidget>(w, b), Qt::Key_Return);
        EXPECT_EQ(text(w, "Label2"), "2.51") << "Enter in " << b;
    }
    click(w, "Command2");
    type(w, "txtB", "100");
    // Text3 is a multi-line note, yet Return there still fires the default button and leaves the
    // note text unchanged.
    QTest::keyClick(w->Text3, Qt::Key_Return);
    EXPECT_EQ(text(w, "Label2"), "2.51") << "Enter in the note";
    EXPECT_EQ(w->Text3->toPlainText(), "Note: Volume based on type L \ncopper tube and fittings.\n");
}

TEST_F(VolumeWindow, PrintFailureIsReported)
{
    // With a failure reason set on the fake, printing reports "Printing failed. " followed by that
    // reason in one message.
    fake().printFailure = "No printer is set up as the default printer.";
    type(w, "txtB", "100");
    click(w, "Command8");
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].text, "Printing failed. No printer is set up as the default printer.");
    // A failed print leaves the entries as they were.
    EXPECT_EQ(text(w, "txtB"), "100");
}

}  // namespace
