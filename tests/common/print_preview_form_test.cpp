#include <QTemporaryDir>

#include "common/print_preview_form.h"
#include "support/pdf_printer.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// A small page with every kind of item: a storage / instantaneous sheet whose
// fill relabels units, hides a section and picks an option.
const PageDesign kTestPage{
    {"TestResult", "Test Print Preview", 6000, 4000, true, true, false},
    {{"Frame1", {120, 2400, 5000, 1200}}},
    {
        {"Label1", {360, 0, 4000, 495}, "Test Form", PageType::Title},
        {"Label2", {600, 720, 1575, 255}, "Project name:", PageType::Heading},
        {"Label3", {3000, 1200, 1000, 255}, "Gal/Hour"},
        {"Label4", {120, 120, 2000, 255}, "D. Storage Requirements:", PageType::Heading, "Frame1"},
    },
    {
        {"Text1", {2520, 720, 3000, 285}},
        {"Text2", {2000, 1200, 855, 285}, BoxAlign::Centre},
        {"Text3", {2000, 1600, 855, 285}, BoxAlign::Centre, true, "Text3"},
        {"Text4", {2200, 120, 855, 285}, BoxAlign::Centre, false, "", "Frame1"},
    },
    {{"Line1", 360, 480, 5000, 480}},
    {
        {"Option1", {2000, 2000, 615, 255}, "Yes"},
        {"Option2", {2800, 2000, 615, 255}, "No", true},
    },
};

// The fill of the test page in one of its two states.
PrintPreviewForm* fill(bool instantaneous, const QString& project, const QString& load)
{
    PrintPreviewForm* page = startFill(kTestPage);
    page->setText("Text1", project);
    page->setText("Text2", load);
    if (instantaneous) {
        page->setCaption("Label3", "HWSFU");
        page->setShown("Frame1", false);
        page->setShown("Text3", false);
        page->setOption("Option1", true);
    }
    return page;
}

class PrintPreview : public WindowTest {};

TEST_F(PrintPreview, FirstFillCreatesTheHiddenPageInItsDesignState)
{
    EXPECT_EQ(findPage(kTestPage), nullptr);
    PrintPreviewForm* page = startFill(kTestPage);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->objectName(), "TestResult");
    EXPECT_EQ(page->windowTitle(), "Test Print Preview");
    EXPECT_EQ(page->text("Text1"), "");
    EXPECT_EQ(page->text("Text3"), "Text3");
    EXPECT_TRUE(control<QRadioButton>(page, "Option2")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(page, "Option1")->isChecked());
    // A click on the shown sheet changes nothing.
    page->showPage();
    QWidget* yes = control<QRadioButton>(page, "Option1");
    QWidget* under = page->childAt(yes->geometry().center());
    if (under) QTest::mouseClick(under, Qt::LeftButton);
    EXPECT_FALSE(control<QRadioButton>(page, "Option1")->isChecked());
    EXPECT_EQ(control<QLabel>(page, "Label4")->parentWidget(), control<QWidget>(page, "Frame1"));
    EXPECT_TRUE(control<QLineEdit>(page, "Text3")->hasFrame());
    EXPECT_FALSE(control<QLineEdit>(page, "Text1")->hasFrame());
    EXPECT_EQ(control<QLineEdit>(page, "Text2")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(control<QLabel>(page, "Label1")->font().bold());
    EXPECT_EQ(control<QLabel>(page, "Label1")->font().pointSizeF(), 13.5);
    EXPECT_EQ(control<QLabel>(page, "Label2")->font().pointSizeF(), 9.75);
    EXPECT_EQ(startFill(kTestPage), page);  // one page per design
}

TEST_F(PrintPreview, FilledShownThenFilledAgainInTheOtherState)
{
    PrintPreviewForm* page = fill(true, "Tower A", "12.5");
    page->showPage();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->text("Text1"), "Tower A");
    EXPECT_EQ(text(page, "Label3"), "HWSFU");
    EXPECT_FALSE(control<QWidget>(page, "Frame1")->isVisibleTo(page));
    EXPECT_TRUE(control<QRadioButton>(page, "Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(page, "Option2")->isChecked());

    // The storage fill of the same loaded page starts from the design: the
    // units, the section and the option of the earlier fill do not survive it.
    PrintPreviewForm* again = fill(false, " ", "");
    EXPECT_EQ(again, page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->text("Text1"), " ");
    EXPECT_EQ(page->text("Text2"), "");
    EXPECT_EQ(page->text("Text3"), "Text3");
    EXPECT_EQ(text(page, "Label3"), "Gal/Hour");
    EXPECT_TRUE(control<QWidget>(page, "Frame1")->isVisibleTo(page));
    EXPECT_TRUE(control<QWidget>(page, "Text3")->isVisibleTo(page));
    EXPECT_FALSE(control<QRadioButton>(page, "Option1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(page, "Option2")->isChecked());
}

TEST_F(PrintPreview, PrintedWhileHiddenAsItWouldShow)
{
    PrintPreviewForm* page = fill(true, "Tower A", "12.5");
    page->printPage();
    EXPECT_FALSE(page->isVisible());
    ASSERT_EQ(fake().printedImages.size(), 1u);
    const QImage hidden = fake().printedImages[0];
    EXPECT_EQ(hidden.size(), page->size() * hidden.devicePixelRatio());

    // The image of the never-shown page is the image of the same fill shown.
    fill(true, "Tower A", "12.5")->showPage();
    page->printPage();
    EXPECT_TRUE(page->isVisible());
    ASSERT_EQ(fake().printedImages.size(), 2u);
    EXPECT_EQ(hidden, fake().printedImages[1]);

    // And a different fill prints a different image.
    fill(true, "Tower B", "12.5")->printPage();
    ASSERT_EQ(fake().printedImages.size(), 3u);
    EXPECT_NE(hidden, fake().printedImages[2]);
}

TEST_F(PrintPreview, PrintingFailureIsReported)
{
    fake().printFailure = "No printer is set up as the default printer.";
    fill(false, "x", "y")->printPage();
    EXPECT_EQ(fake().messageTexts(), QStringList{"Printing failed. No printer is set up as the default printer."});
}

TEST_F(PrintPreview, ClosingThePageDiscardsIt)
{
    PrintPreviewForm* page = fill(true, "Tower A", "1");
    page->showPage();
    page->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findPage(kTestPage), nullptr);
    PrintPreviewForm* fresh = startFill(kTestPage);
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_EQ(fresh->text("Text1"), "");
}

// A page that was never shown prints its texts as text, each in its place.
TEST_F(PrintPreview, HiddenPagePrintsItsTextsAsText)
{
    PrintPreviewForm* page = fill(true, "Tower A", "12.5");
    QTemporaryDir dir;
    const auto pdf = printToPdfFile(page, dir.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(pdf) << "no readable PDF (pdftotext from poppler-utils is needed)";
    EXPECT_FALSE(page->isVisible());
    expectWordsInPlace(*pdf, page,
                       {{page->item("Label1"), "Test"}, {page->item("Label1"), "Form"},
                        {page->item("Label2"), "Project"}, {page->item("Label2"), "name:"},
                        {page->item("Label3"), "HWSFU"}, {page->item("Text1"), "Tower"},
                        {page->item("Text2"), "12.5"}, {page->item("Option1"), "Yes"}});
    // The hidden frame and box are not printed.
    EXPECT_EQ(pdf->page.word("Storage"), nullptr);
    EXPECT_EQ(pdf->page.word("Text3"), nullptr);
}

// End to end: a page that was never shown goes through the real print service
// to the default printer; `./dev test` runs a CUPS scheduler whose default is a
// PDF printer writing into $ZORVA_PDF_DIR.
TEST_F(PrintPreview, HiddenPageReachesTheDefaultPrinter)
{
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    // cups-pdf names the file after the job, the page's caption: one of this
    // run's own, as other runs may print to the same printer.
    const QString caption = QStringLiteral("Test Print Preview %1").arg(QCoreApplication::applicationPid());
    const PdfPrinterWatch watch(QString(caption).replace(' ', '_') + QStringLiteral("*.pdf"));

    setServices(std::make_unique<QtPlatformServices>());
    PrintPreviewForm* page = fill(false, "Tower A", "12.5");
    page->setWindowTitle(caption);
    page->printPage();
    installFakeServices();
    EXPECT_FALSE(page->isVisible());

    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the page appeared";
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
    expectPrintedWindow(pdf, page->size());
}

}  // namespace
