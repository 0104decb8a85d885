// The sewage lift station sizer window: its design, "Calculate" with the peak
// inflow rule, Clear, the print-preview page, the data file and the standard
// buttons.
#include <QComboBox>
#include <QLineEdit>

#include "common/print_preview_form.h"
#include "sanitary/frmLift.h"
#include "sanitary/pump_result_pages.h"
#include "sanitary/pump_window_fixture.h"
#include "support/pdf_printer.h"
#include "support/tab_order.h"

namespace zorva::test {
namespace {

using LiftWindow = PumpWindowTest<frmLift>;

TEST_F(LiftWindow, OpensInItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "Sewage Lift Station Pump and Basin Sizer");
    EXPECT_EQ(w->size(), QSize(twipsToPixels(8220), twipsToPixels(8610)));
    EXPECT_EQ(text(w, "Label9(1)"), "Sewage Lift Station Pump and Basin ");
    EXPECT_EQ(text(w, "Label28"), "Pump Label");
    for (const char* box : {"Text6", "Text8", "Text7", "Text19", "Text18", "Text1", "Text3(0)", "Text9", "Text10",
                            "Text11", "Text12", "Text13", "Text14", "Text16", "Text17", "Text4", "Text5", "Text15"})
        EXPECT_EQ(text(w, box), " ") << box;
    EXPECT_EQ(text(w, "Text2"), "2.5");
    EXPECT_EQ(text(w, "Combo3"), "2.0");
    EXPECT_EQ(text(w, "Combo1"), "100");
    EXPECT_EQ(text(w, "Combo2"), "50");
    // The pipe sizes end with a second "6.0".
    EXPECT_EQ(w->Combo3->count(), 11);
    EXPECT_EQ(w->Combo3->itemText(7), "6.0");
    EXPECT_EQ(w->Combo3->itemText(10), "6.0");
    EXPECT_EQ(w->Combo1->count(), 6);
    EXPECT_EQ(w->Combo2->count(), 4);
    EXPECT_EQ(w->defaultButton(), w->Command1);
    EXPECT_EQ(text(w, "Label26"), "Total D.F. Units to Sump:");
    EXPECT_EQ(text(w, "Label1(1)"), " or Peak Flow to Sump:");
    EXPECT_EQ(text(w, "Label20"), "Pump will have");
    EXPECT_EQ(text(w, "Label21"), " maximum cycles (run/no run) per hour");
    EXPECT_EQ(text(w, "cmdPrint(2)"), "Print Form");
    EXPECT_EQ(control<QWidget>(w, "Text18")->parentWidget(), control<QWidget>(w, "Frame1(1)"));
    EXPECT_EQ(control<QWidget>(w, "Command1")->geometry(), twipsRect(6960, 7320, 1215, 375));
}

TEST_F(LiftWindow, WorkedExampleWithTheDfuBoxLeftBlank)
{
    // Peak inflow 50 with " " DFU: the rule does nothing; Qp 100, 0.22 cfs, 250
    // gallons, 33 cubic feet, 63 ft head, run times 5 and 2.5, 6 cycles, 10.2
    // ft/s, and 53 ft per 100 ft from the head ((63 - 10) / 100).
    typeWorkedExample();
    w->Command1->click();
    const std::pair<const char*, const char*> expected[] = {
        {"Text1", "50"},  {"Text10", "100"}, {"Text13", "0.22"}, {"Text11", "250"}, {"Text14", "33"},
        {"Text12", "63"}, {"Text4", "5"},    {"Text5", "2.5"},   {"Text15", "6"},   {"Text16", "10.2"},
        {"Text17", "53"},
    };
    for (auto [box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
    EXPECT_EQ(text(w, "Text18"), " ");
}

TEST_F(LiftWindow, TabGoesThroughTheProjectBoxesThenTheInputs)
{
    expectTabOrder(w, {"Text6", "Text8", "Text7", "Text19", "Text18", "Text1", "Text2", "Text3(0)", "Combo3", "Combo1",
                       "Text9", "Combo2"});
}

TEST_F(LiftWindow, EnterInABoxCalculates)
{
    typeWorkedExample();
    QTest::keyClick(w->Text9, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text12"), "63");
}

TEST_F(LiftWindow, DrainageFixtureUnitsSetThePeakInflow)
{
    // 300 DFU: 42 + 0.163 x 44 = 49.172, read as P 49: Qp 98, G 245, V 32, H 17,
    // 0.21 cfs, 4.4 ft/s, rate 100 floor(1000 x 7 / 150) / 1000 = 4.6.
    type(w, "Text18", "300");
    type(w, "Text1", "50");
    type(w, "Text3(0)", "10");
    type(w, "Combo3", "3.0");
    type(w, "Combo1", "120");
    type(w, "Text9", "150");
    w->Command1->click();
    const std::pair<const char*, const char*> expected[] = {
        {"Text1", "49.172"}, {"Text10", "98"},   {"Text11", "245"}, {"Text14", "32"},
        {"Text12", "17"},    {"Text13", "0.21"}, {"Text16", "4.4"}, {"Text17", "4.6"},
    };
    for (auto [box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
    EXPECT_EQ(text(w, "Text18"), "300");  // the DFU text is not changed
}

TEST_F(LiftWindow, PeakInflowRuleThresholdsThroughTheWindow)
{
    struct Case {
        const char* dfu;
        const char* peak;
        const char* pumpFlow;
        const char* why;
    };
    const Case cases[] = {
        {"256", "42", "84", "last DFU of the base flow"},
        {"257", "42.163", "84", "42.163 read as 42"},
        {"260", "42.652", "86", "42.652 read as 43"},
        {"756", "123.5", "248", "123.5 read half to even as 124"},
        {"1756", "286.5", "572", "286.5 read half to even as 286"},
        {" ", "50", "100", "the initial blank: the peak inflow stands"},
        {"", "50", "100", "an emptied box: the peak inflow stands"},
        {"x", "50", "100", "letters are no DFU: the peak inflow stands"},
    };
    for (const auto& c : cases) {
        typeWorkedExample();
        type(w, "Text18", c.dfu);
        w->Command1->click();
        EXPECT_EQ(text(w, "Text1"), c.peak) << c.why;
        EXPECT_EQ(text(w, "Text10"), c.pumpFlow) << c.why;
    }
}

TEST_F(LiftWindow, ClearBlanksFifteenBoxesAndKeepsTheRest)
{
    typeWorkedExample();
    type(w, "Text18", "300");
    type(w, "Text6", "12/12/2026");
    type(w, "Text8", "P-17");
    type(w, "Text7", "North Plant");
    type(w, "Text19", "SP-1");
    type(w, "Combo3", "3.0");
    w->Command1->click();
    click(w, "cmdClear(1)");
    for (const char* box : {"Text10", "Text11", "Text12", "Text13", "Text14", "Text1", "Text3(0)", "Text9", "Text16",
                            "Text17", "Text18", "Text4", "Text5", "Text15", "Text19"})
        EXPECT_EQ(text(w, box), " ") << box;
    EXPECT_EQ(text(w, "Text2"), "2.5");
    EXPECT_EQ(text(w, "Combo3"), "3.0");
    EXPECT_EQ(text(w, "Combo1"), "100");
    EXPECT_EQ(text(w, "Combo2"), "50");
    EXPECT_EQ(text(w, "Text6"), "12/12/2026");
    EXPECT_EQ(text(w, "Text8"), "P-17");
    EXPECT_EQ(text(w, "Text7"), "North Plant");
    EXPECT_EQ(text(w, "Label28"), "Pump Label");
}

TEST_F(LiftWindow, CalculateRightAfterClear)
{
    // With the initial run time and combo texts: no peak inflow, so no flow, no
    // basin, no velocity and no rate; no static lift or length, so no head; run
    // times 5 and 2.5 and 6 cycles.
    click(w, "cmdClear(1)");
    w->Command1->click();
    const std::pair<const char*, const char*> expected[] = {
        {"Text10", ""}, {"Text13", ""},    {"Text11", ""}, {"Text14", ""}, {"Text12", ""},
        {"Text4", "5"}, {"Text5", "2.5"}, {"Text15", "6"}, {"Text16", ""}, {"Text17", ""},
    };
    for (auto [box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
    EXPECT_EQ(text(w, "Text1"), " ");
}

TEST_F(LiftWindow, UnevaluableHeadGivesNoRate)
{
    // Fittings emptied, S 10, L 100: no head, so no rate from it (as read, H
    // counted as 0 and the rate showed 100 floor(1000 x (0 - 10) / 100) / 1000 = -10).
    typeWorkedExample();
    type(w, "Combo2", "");
    w->Command1->click();
    EXPECT_EQ(text(w, "Text12"), "");
    EXPECT_EQ(text(w, "Text17"), "");
    EXPECT_EQ(text(w, "Text10"), "100") << "the pump flow does not need the fittings";
}

// ---------------------------------------------------------------- the page

TEST_F(LiftWindow, PrintPreviewFillsAndShowsTheLiftPage)
{
    typeWorkedExample();
    type(w, "Text6", "12/12/2026");
    type(w, "Text8", "P-17");
    type(w, "Text7", "North Plant");
    type(w, "Text19", "LS-2");
    type(w, "Combo3", "5");  // not in the list: shown as typed
    w->Command1->click();
    click(w, "Command3");
    PrintPreviewForm* page = findPage(liftResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Lift Station and Basin Print Preview");
    const std::pair<const char*, const char*> expected[] = {
        {"Text6", "12/12/2026"}, {"Text8", "P-17"},  {"Text7", "North Plant"}, {"Text18", "LS-2"},
        {"Text1", "50"},         {"Text2", "2.5"},   {"Text3(0)", "10"},       {"Text4", "5"},
        {"Text5", "100"},        {"Text9", "100"},   {"Text10", "50"},         {"Text21", "100"},
        {"Text20", "250"},       {"Text13", "0.22"}, {"Text14", "33"},         {"Text12", "5"},
        {"Text11", "2.5"},       {"Text15", "6"},
    };
    for (auto [box, value] : expected) EXPECT_EQ(page->text(box), value) << box;
    // Results of a 5 in pipe, copied as the window wrote them.
    EXPECT_EQ(page->text("Text19"), text(w, "Text12"));
    EXPECT_EQ(page->text("Text16"), text(w, "Text16"));
    EXPECT_EQ(page->text("Text17"), text(w, "Text17"));
    EXPECT_TRUE(fake().printedImages.empty());
}

TEST_F(LiftWindow, PrintBeforeAnyPreviewPrintsTheHiddenPage)
{
    typeWorkedExample();
    w->Command1->click();
    click(w, "Command4");
    PrintPreviewForm* page = findPage(liftResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    ASSERT_EQ(fake().printedImages.size(), 1u);
    EXPECT_EQ(fake().printedImages[0].size(), page->size() * fake().printedImages[0].devicePixelRatio());
    EXPECT_EQ(page->text("Text21"), "100");

    // A later preview shows the page with the values of that later fill.
    click(w, "cmdClear(1)");
    click(w, "Command3");
    EXPECT_EQ(findPage(liftResultPage()), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->text("Text21"), " ");
    EXPECT_EQ(page->text("Text2"), "2.5");

    // "Print" while shown prints the new values and leaves the page shown.
    type(w, "Text1", "75");
    click(w, "Command4");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->text("Text1"), "75");
    EXPECT_EQ(fake().printedImages.size(), 2u);
}

// End to end: "Print" sends the never-shown page through the real print
// service to the default printer.
TEST_F(LiftWindow, PrintReachesTheDefaultPrinterWithThePageHidden)
{
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    const PdfPrinterWatch watch(QStringLiteral("Lift_Station_and_Basin_Print_Preview*.pdf"));
    typeWorkedExample();
    w->Command1->click();
    setServices(std::make_unique<QtPlatformServices>());
    click(w, "Command4");
    installFakeServices();
    PrintPreviewForm* page = findPage(liftResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the page appeared";
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
}

TEST_F(LiftWindow, ClosedPageIsMadeAfresh)
{
    type(w, "Text1", "50");
    click(w, "Command3");
    PrintPreviewForm* page = findPage(liftResultPage());
    ASSERT_NE(page, nullptr);
    page->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findPage(liftResultPage()), nullptr);
    type(w, "Text1", "60");
    click(w, "Command3");
    page = findPage(liftResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->text("Text1"), "60");
}

// ---------------------------------------------------------------- data file

TEST_F(LiftWindow, SaveAsWritesThe284ByteRecord)
{
    typeWorkedExample();
    type(w, "Text6", "12/12/2026");
    type(w, "Text8", "P-17");
    type(w, "Text7", "North Plant");
    type(w, "Text19", "LS-2");
    type(w, "Text2", "2.7");
    w->Command1->click();
    saveAs(path("lift.dat"));
    EXPECT_TRUE(fake().messages.empty());

    // Fields in the file's order, each blank-padded to its width; the results in
    // the file's own order (12 to 21); cycles 60 / 10.8 cut at 8 characters.
    const QByteArray expected = field("12/12/2026", 20) + field("P-17", 20) + field("North Plant", 60) +
                                field(" ", 8) /* DFU */ + field("50", 8) + field("2.7", 8) + field("10", 8) +
                                field("2.0", 8) + field("100", 8) + field("100", 8) + field("50", 8) +
                                field("100", 8) /* Qp */ + field("270", 8) /* G */ + field("63", 8) /* H */ +
                                field("10.2", 8) /* v */ + field("53", 8) /* R */ + field("0.22", 8) /* cfs */ +
                                field("36", 8) /* V */ + field("5.4", 8) /* Tmax */ + field("2.7", 8) /* Tmin */ +
                                field("5.555555", 8) /* N */ + field("Pump Label", 20) + field("LS-2", 20);
    const QByteArray bytes = fileBytes(path("lift.dat"));
    EXPECT_EQ(bytes.size(), 284);
    EXPECT_EQ(bytes, expected);
}

TEST_F(LiftWindow, OpenRestoresEveryControlTrimmedAndCut)
{
    typeWorkedExample();
    type(w, "Text2", "2.7");
    type(w, "Text7", QString(70, 'N'));
    type(w, "Text19", "Lift station pump number 2");
    type(w, "Combo3", "5");
    w->Command1->click();
    saveAs(path("lift.dat"));

    click(w, "cmdClear(1)");
    type(w, "Combo3", "2.0");
    openFile(w, path("lift.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text18"), "");          // the blank DFU comes back empty
    EXPECT_EQ(text(w, "Text6"), "");
    EXPECT_EQ(text(w, "Text1"), "50");
    EXPECT_EQ(text(w, "Combo3"), "5");         // not in the list, restored as saved
    EXPECT_EQ(text(w, "Text7"), QString(60, 'N'));
    EXPECT_EQ(text(w, "Text19"), "Lift station pump nu");
    EXPECT_EQ(text(w, "Text15"), "5.555555");  // 5.55555555555556 cut at 8
    EXPECT_EQ(text(w, "Text5"), "2.7");
    EXPECT_EQ(text(w, "Label28"), "Pump Label");
}

TEST_F(LiftWindow, EmptyDfuAfterSaveAndOpenLeavesThePeakInflow)
{
    // Saved with the DFU box at its blank, the box comes back empty; "Calculate"
    // then treats it as the blank: the engineer's 50 gpm stands (not 42).
    typeWorkedExample();
    saveAs(path("lift.dat"));
    openFile(w, path("lift.dat"));
    ASSERT_EQ(text(w, "Text18"), "");
    w->Command1->click();
    EXPECT_EQ(text(w, "Text1"), "50");
    EXPECT_EQ(text(w, "Text10"), "100");
}

TEST_F(LiftWindow, FileChangesThePumpLabelCaption)
{
    QByteArray bytes = QByteArray(284, ' ');
    bytes.replace(244, 20, field("Station Tag", 20));
    ASSERT_TRUE(writeFile(path("tag.dat"), bytes));
    openFile(w, path("tag.dat"));
    EXPECT_EQ(text(w, "Label28"), "Station Tag");
    EXPECT_EQ(text(w, "Text2"), "");
}

TEST_F(LiftWindow, FailedOpenAndSaveAs)
{
    typeWorkedExample();
    click(w, "Open");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    ASSERT_TRUE(writeFile(path("short.dat"), QByteArray(283, ' ')));
    openFile(w, path("short.dat"));
    EXPECT_EQ(text(w, "Text1"), "50");  // a short file changes nothing
    fake().messages.clear();
    click(w, "SaveAs");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

// ---------------------------------------------------------------- other buttons

TEST_F(LiftWindow, HelpPage)
{
    click(w, "Command2");
    QWidget* help = findWindow("Sewgtext");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Sewage Lift Pump Help Form");
    expectInOrder(helpText(help, 0),
                  {"fixture units or as a peak flow in gallons per minute, as preferred", "Input:",
                   "Total D.F. Units to Sump:", "Disregard this box when entering the peak flow",
                   "Peak Flow to Sump:", "Disregard the D.F.U. box", "no less than 1-1/2 minutes",
                   "'C' Factor", "default of 100", "Results:", "2 to 3 feet per second to move entrained solids",
                   "no more than 5 to 10 feet per hundred feet", "larger discharge pipe"});
}

}  // namespace
}  // namespace zorva::test
