// The sump pump sizer window: where it differs from the lift station window
// (no DFU, the rate per 100 feet, Clear of the run time, its pump label, its
// page and its 276-byte record).
#include <QComboBox>
#include <QLineEdit>

#include "common/print_preview_form.h"
#include "sanitary/frmSump.h"
#include "sanitary/pump_result_pages.h"
#include "sanitary/pump_window_fixture.h"

namespace zorva::test {
namespace {

using SumpWindow = PumpWindowTest<frmSump>;

TEST_F(SumpWindow, OpensInItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "Sump Pump and Basin Sizer");
    EXPECT_EQ(w->size(), QSize(twipsToPixels(8265), twipsToPixels(8205)));
    EXPECT_EQ(text(w, "Label9(1)"), "  Sump Pump and Basin");
    EXPECT_EQ(text(w, "Label1(1)"), "Peak Flow to Sump:");
    EXPECT_EQ(text(w, "Label26"), "Pump Label");
    EXPECT_EQ(text(w, "Label20"), "System will have ");
    EXPECT_EQ(text(w, "Label21"), "maximum cycles (run/no run) per hour");
    EXPECT_EQ(text(w, "Text18"), " ");
    EXPECT_EQ(text(w, "Text2"), "2.5");
    EXPECT_EQ(w->Combo3->count(), 11);
    EXPECT_EQ(w->Combo3->itemText(10), "6.0");
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(w->findChild<QWidget*>("Text19"), nullptr);  // no DFU input, no second pump box
    EXPECT_EQ(control<QWidget>(w, "Command2")->geometry(), twipsRect(7080, 120, 1095, 375));
    EXPECT_EQ(control<QWidget>(w, "Command1")->geometry(), twipsRect(6960, 6960, 1215, 375));
}

TEST_F(SumpWindow, WorkedExampleWithTheRatePer100Feet)
{
    // The same as the lift station but the rate: 0.2083 (100 x 100 / 100)^1.85 /
    // 2^4.8655 = 35.81 ft per 100 ft, the pipe alone.
    typeWorkedExample();
    w->Command1->click();
    const std::pair<const char*, const char*> expected[] = {
        {"Text10", "100"}, {"Text13", "0.22"}, {"Text11", "250"}, {"Text14", "33"},   {"Text12", "63"},
        {"Text4", "5"},    {"Text5", "2.5"},   {"Text15", "6"},   {"Text16", "10.2"}, {"Text17", "35.81"},
    };
    for (auto [box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
}

TEST_F(SumpWindow, RateIgnoresStaticLiftFittingsAndLength)
{
    // With the fittings emptied the head is empty but the rate still shows.
    typeWorkedExample();
    type(w, "Combo2", "");
    type(w, "Text3(0)", "25");
    type(w, "Text9", "400");
    w->Command1->click();
    EXPECT_EQ(text(w, "Text12"), "");
    EXPECT_EQ(text(w, "Text17"), "35.81");
}

TEST_F(SumpWindow, ClearAlsoBlanksTheRunTime)
{
    typeWorkedExample();
    type(w, "Text18", "SP-1");
    type(w, "Text7", "North Plant");
    w->Command1->click();
    click(w, "cmdClear(1)");
    for (const char* box : {"Text10", "Text11", "Text12", "Text13", "Text14", "Text1", "Text2", "Text3(0)", "Text9",
                            "Text16", "Text17", "Text4", "Text5", "Text15", "Text18"})
        EXPECT_EQ(text(w, box), " ") << box;
    EXPECT_EQ(text(w, "Text7"), "North Plant");
    EXPECT_EQ(text(w, "Combo3"), "2.0");

    // Calculate right after: no peak inflow and no run time, so nothing is
    // formed but the blank run time as typed.
    w->Command1->click();
    const std::pair<const char*, const char*> expected[] = {
        {"Text10", ""}, {"Text13", ""}, {"Text11", ""}, {"Text14", ""}, {"Text4", ""},
        {"Text15", ""}, {"Text5", " "}, {"Text12", ""}, {"Text16", ""}, {"Text17", ""},
    };
    for (auto [box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
}

TEST_F(SumpWindow, HelpPageOnTwoPictures)
{
    click(w, "Command2");
    QWidget* help = findWindow("Sumptext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Sump Pump Help Form");
    const QString first = helpText(help, 0);
    expectInOrder(first, {"sump pump", "Input:", "Peak Flow to Sump:", "no less than 1-1/2 minutes",
                          "default of 100", "Allowance for Fittings:"});
    EXPECT_FALSE(first.contains("D.F.U"));
    EXPECT_FALSE(first.contains("Results:"));
    expectInOrder(helpText(help, 1),
                  {"Results:", "Sump Pump Flow:", "exactly twice the maximum incoming flow",
                   "duplex system both pumps are sized for this flow", "2 to 3 feet per second",
                   "no more than 5 to 10 feet per hundred feet"});
}

TEST_F(SumpWindow, PrintPreviewAndPrintFillTheSumpPage)
{
    typeWorkedExample();
    type(w, "Text18", "SP-1");
    w->Command1->click();
    click(w, "Command4");
    PrintPreviewForm* page = findPage(sumpResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(fake().printedImages.size(), 1u);
    EXPECT_EQ(page->text("Text18"), "SP-1");  // "Pump no.:" from the sump's pump label box
    EXPECT_EQ(page->text("Text17"), "35.81");
    EXPECT_EQ(findPage(liftResultPage()), nullptr);

    click(w, "Command3");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Sump Pump and Basin Print Preview");
    EXPECT_EQ(text(page, "Label1"), "Sump Pump and Basin Form");
}

TEST_F(SumpWindow, SaveAsWritesThe276ByteRecordAndOpenRestoresIt)
{
    typeWorkedExample();
    type(w, "Text6", "12/12/2026");
    type(w, "Text8", "P-17");
    type(w, "Text7", "North Plant");
    type(w, "Text18", "SP-1");
    w->Command1->click();
    saveAs(path("sump.dat"));
    EXPECT_TRUE(fake().messages.empty());

    const QByteArray expected = field("12/12/2026", 20) + field("P-17", 20) + field("North Plant", 60) +
                                field("50", 8) + field("2.5", 8) + field("10", 8) + field("2.0", 8) +
                                field("100", 8) + field("100", 8) + field("50", 8) + field("100", 8) /* Qp */ +
                                field("250", 8) /* G */ + field("63", 8) /* H */ + field("10.2", 8) /* v */ +
                                field("35.81", 8) /* R */ + field("0.22", 8) /* cfs */ + field("33", 8) /* V */ +
                                field("5", 8) /* Tmax */ + field("2.5", 8) /* Tmin */ + field("6", 8) /* N */ +
                                field("Pump Label", 20) + field("SP-1", 20);
    const QByteArray bytes = fileBytes(path("sump.dat"));
    EXPECT_EQ(bytes.size(), 276);
    EXPECT_EQ(bytes, expected);

    // Back into a cleared window, and saved again: the same bytes.
    click(w, "cmdClear(1)");
    type(w, "Text7", "Other");
    openFile(w, path("sump.dat"));
    EXPECT_EQ(text(w, "Text7"), "North Plant");
    EXPECT_EQ(text(w, "Text18"), "SP-1");
    EXPECT_EQ(text(w, "Text17"), "35.81");
    saveAs(path("again.dat"));
    EXPECT_EQ(fileBytes(path("again.dat")), expected);
}

TEST_F(SumpWindow, LiftStationFileLandsFieldsOneBoxLater)
{
    // The lift station's field 4 (DFU) sits where the sump pump keeps its peak
    // inflow, so every field from the fourth on lands in the wrong box.
    QByteArray lift = field("", 100) + field("300", 8) + field("49.172", 8) + field("2.5", 8);
    lift = lift.leftJustified(284, ' ');
    ASSERT_TRUE(writeFile(path("lift.dat"), lift));
    openFile(w, path("lift.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text1"), "300");
    EXPECT_EQ(text(w, "Text2"), "49.172");
}

}  // namespace
}  // namespace zorva::test
