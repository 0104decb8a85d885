// The seven flow chart pages of the medical gas flow calculator: their frames,
// their chart texts and printing.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "common/platform_services.h"
#include "gas_piping/flow_chart_form.h"
#include "support/pdf_printer.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// The fixture adds nothing; each test opens its pages through openPage.
class FlowCharts : public WindowTest {};

// Maps a page's object name to its form type. An unknown name gives nullptr, which the tests
// assert against.
FlowChartForm* openPage(const char* name)
{
    const QString page = QString::fromLatin1(name);
    if (page == "OXYGASFLOW") return open<OXYGASFLOW>();
    if (page == "AirGasFlow") return open<AirGasFlow>();
    if (page == "VacGasFlow") return open<VacGasFlow>();
    if (page == "NitroxGasFlow") return open<NitroxGasFlow>();
    if (page == "NitrogenGasFlow") return open<NitrogenGasFlow>();
    if (page == "CarbonGasFlow") return open<CarbonGasFlow>();
    if (page == "WAGDGasFlow") return open<WAGDGasFlow>();
    return nullptr;
}

// The seven page names, in the same order that openPage tests them.
const char* const kPages[] = {"OXYGASFLOW", "AirGasFlow", "VacGasFlow", "NitroxGasFlow", "NitrogenGasFlow",
                              "CarbonGasFlow", "WAGDGasFlow"};

// Twips carries left, top, width and height in twips. This turns them into the pixel rectangle the
// widgets are placed at.
QRect rect(Twips r) { return twipsRect(r.left, r.top, r.width, r.height); }

TEST_F(FlowCharts, FramesOfTheSevenPages)
{
    struct Case {
        const char* page;
        int widthTw, heightTw;
        Twips text, print;
        bool buttonFace;
    };
    // All sizes are in twips. On some pages the text box is wider than the window, for example
    // 6855 against 5790 for nitrous oxide, so the test checks each stored value on its own rather
    // than fitting one inside the other.
    const Case cases[] = {
        {"OXYGASFLOW", 9375, 5655, {0, 0, 9375, 5655}, {7560, 5040, 1335, 375}, false},
        {"AirGasFlow", 9585, 6510, {0, 0, 9615, 6495}, {7920, 5880, 1335, 435}, false},
        {"VacGasFlow", 9405, 9045, {0, 0, 9495, 9015}, {7680, 8520, 1575, 375}, true},
        {"NitroxGasFlow", 5790, 2505, {0, 120, 6855, 2415}, {3840, 1920, 1575, 375}, false},
        {"NitrogenGasFlow", 6840, 2295, {0, 0, 6855, 2295}, {5040, 1680, 1455, 375}, false},
        {"CarbonGasFlow", 6855, 2295, {0, 0, 6855, 2295}, {5280, 1440, 1335, 375}, false},
        {"WAGDGasFlow", 6525, 2280, {0, 0, 6855, 2295}, {4920, 1800, 1455, 375}, true},
    };
    // Most pages use the menu colour and two use the button face. Both colours are read from the
    // running application's palette, so the expected colours follow whatever style is active.
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (const auto& c : cases) {
        FlowChartForm* page = openPage(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        EXPECT_EQ(page->objectName(), c.page);
        EXPECT_EQ(page->windowTitle(), "Medical Gas Flow Chart");
        // Width and height are compared after the same twips-to-pixels conversion the form uses.
        EXPECT_EQ(page->size(), QSize(twipsToPixels(c.widthTw), twipsToPixels(c.heightTw))) << c.page;
        EXPECT_EQ(control<QPlainTextEdit>(page, "Text1"), page->Text1);
        EXPECT_EQ(page->Text1->geometry(), rect(c.text)) << c.page;
        EXPECT_EQ(control<QPushButton>(page, "Command1"), page->Command1);
        EXPECT_EQ(page->Command1->geometry(), rect(c.print)) << c.page;
        EXPECT_EQ(page->Command1->text(), "Print");
        // Siblings stack in creation order, so a later index means the button paints over the text
        // box where the two overlap.
        EXPECT_GT(page->children().indexOf(page->Command1), page->children().indexOf(page->Text1))
            << c.page << ": the button is drawn above the text";
        EXPECT_EQ(page->Text1->palette().color(QPalette::Base), c.buttonFace ? face : menu) << c.page;

        const QFont f = page->Text1->font();
        EXPECT_EQ(f.family(), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
        EXPECT_TRUE(f.bold());
        // The text box stays editable, wraps at its own width and has no scroll bars.
        EXPECT_FALSE(page->Text1->isReadOnly()) << "the engineer may type into it";
        EXPECT_EQ(page->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(page->Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(page->Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(page->Text1->wordWrapMode(), QTextOption::WordWrap);
    }
}

// Each piece of a chart appears on its own line, in reading order; the
// category labels and their locations are split by one tab.
TEST_F(FlowCharts, ChartTexts)
{
    struct Case {
        const char* page;
        QStringList lines;   // lines in order (others may lie between)
    };
    const Case cases[] = {
        {"OXYGASFLOW",
         {"Oxygen", "Category\tLocations", "A /room\tOperating rooms, C-section, Cysto.",
          "B /room or bed\tEmergency rms., Trauma rms., Delivery,", "\tSpecial proc., ICU, CCU, NICU, LDRP",
          "C /bed\tRecovery, Post Op.", "D /room or bed\tPatient rms., Exam rms., Treatment rms.,",
          "\tEEG., EKG., Holding rms., Surg. prep.,", "\tX-ray, Endo., Flouro., Radiation treatment",
          "\tInhalation therapy, Nursery, and other similar", "\tareas.",
          "Ventilators\tEnter number of oxygen driven ventilators", "\tserved (180 LPM/ventilator)"}},
        {"AirGasFlow",
         {"Compressed Air", "Catagory\tLocations", "A/room or bed\tSurgery rms, Delivery roms, Special Proc.,",
          "\t Cysto.", "B/bed\tCCU, ICU, SICU, MICU, NICU, Recovery", "\tAutopsy", "C/bed\tNursery, Emergency treatment",
          "D/room or bed\tRespIratory care, Pulmonary function lab,", "\tBirthing, LDRP, Plaster rms.",
          "E/room or bed\tPatient rms, Exam rms, Treatment rms", "\tEEG, EKG, Holding rms, Surg. prep,",
          "\tX-ray, Endo, Flouro, Radiation treatment", "\tInhalation therapy, C.T. scan, Ultra sound",
          "\tBirthing rms, R&F, O.P. recovery, Labor", "\trms, and similar areas",
          "Ventilators\tEnter number of air driven ventilators served", "\t(6 SCFM/ventilator)"}},
        {"VacGasFlow",
         {"", "Vacuum", "Category\tLocations", "A /room\tOperating Rooms, Trauma,  Cysto,",
          "\tHeart Transplant, C-Section (See note", "\tbelow)", "B / bed\tMICU, SICU, ICU,  Autopsy",
          "C /room or bed\tDelivery, Birthing,", "\tEmerg. Treatment, Bronchography", "\tLDRP, (See note below)",
          "D / room or bed\tNICU, CCU, Recovery, Special", "\tProcedures, Nursery, Post Op.",
          "E /room or bed\tPatient rms., Exam rms., Treatment rms.,", "\tEEG., EKG., Labor, Holding rms., Surg.",
          "\tprep., X-ray, Endo., Flouro., Radiation", "\ttreatment Inhalation therapy, Labor rms., and",
          "\tother similar areas.", "Note:",
          "If WAGD system connects to medical vacuum system, include amount of WAGD",
          "Verify WAGD flow. If unsure, use 2.5 SCFM.",
          "For delivery rooms with WAGD system connected to medical vacuum system, add",
          "SCFM, you would indicate two"}},
        {"NitroxGasFlow", {"Nitrous Oxide", "", "Catagory\tLocations", "", "A/Outlet\tAll Locations"}},
        {"NitrogenGasFlow", {"Nitrogen", "", "Catagroy\tLocations", "", "A/Outlet\tAll Locations"}},
        {"CarbonGasFlow", {"Carbon Dioxide", "", "Catagory\tLocations", "", "A/Outlet\tAll Locations"}},
        {"WAGDGasFlow", {"W.A.G.D.", "", "Catagory\tLocations", "", "A/Outlet\tAll Locations"}},
    };
    for (const auto& c : cases) {
        FlowChartForm* page = openPage(c.page);
        ASSERT_NE(page, nullptr);
        const QStringList lines = page->Text1->toPlainText().split('\n');
        // The first line must match exactly. Each later expected line is searched for from just
        // after the previous match, so order is checked while other lines may lie between.
        EXPECT_EQ(lines.first(), c.lines.first()) << c.page << ": the chart opens with its title";
        qsizetype at = 0;
        for (const QString& expected : c.lines) {
            const qsizetype found = lines.indexOf(expected, at);
            EXPECT_GE(found, 0) << c.page << ": " << expected.toStdString();
            // A missing line leaves at unchanged, so one failure does not hide the lines after it.
            if (found >= 0) at = found + 1;
        }
    }
    // The single-category pages hold their five lines and no more.
    EXPECT_EQ(openPage("WAGDGasFlow")->Text1->toPlainText(), "W.A.G.D.\n\nCatagory\tLocations\n\nA/Outlet\tAll Locations");
}

TEST_F(FlowCharts, VacuumNote)
{
    const QStringList lines = openPage("VacGasFlow")->Text1->toPlainText().split('\n');
    const qsizetype note = lines.indexOf("Note:");
    ASSERT_GE(note, 0);
    // The note line plus nine more reach the last line of the text.
    EXPECT_EQ(lines.size() - note, 10) << "the note runs to the end of the page in ten lines";
    // The lines are joined with spaces so that phrases broken across lines are still found whole.
    const QString text = lines.mid(note).join(' ');
    for (const char* words : {"include amount of WAGD", "2.5 SCFM", "1.0 SCFM", "2.0 SCFM", "two C\u2019s per room",
                              "three C\u2019s per room", "you would indicate two"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    EXPECT_FALSE(text.contains("C's")) << "the apostrophes are right single quotation marks";
    // Unlike the table rows, no note line is a tab-led continuation.
    for (const QString& line : lines.mid(note)) EXPECT_FALSE(line.startsWith('\t')) << "at the margin";
}

// The columns line up: every line has at most one tab, and every label before
// a tab ends before the tab stop.
TEST_F(FlowCharts, ColumnsLineUp)
{
    for (const char* name : kPages) {
        FlowChartForm* page = openPage(name);
        const QFontMetrics fm(page->Text1->font());
        // The tab stop comes from the form's constant in twips, converted to pixels.
        const double tabStop = page->Text1->tabStopDistance();
        EXPECT_EQ(tabStop, twipsToPixels(FlowChartForm::kTabStopTw));
        for (const QString& line : page->Text1->toPlainText().split('\n')) {
            EXPECT_LE(line.count('\t'), 1) << name << ": " << line.toStdString();
            const qsizetype tab = line.indexOf('\t');
            // A tab at index 0 starts a continuation line with no label, so only lines with text
            // before the tab are measured.
            if (tab > 0) {
                EXPECT_LT(fm.horizontalAdvance(line.left(tab)), tabStop) << name << ": " << line.toStdString();
            }
        }
    }
}

TEST_F(FlowCharts, EachPagePrintsItsImageThroughTheSharedPrintPath)
{
    // Every page prints through the same fake, so the image count grows by one per click.
    std::size_t jobs = 0;
    for (const char* name : kPages) {
        FlowChartForm* page = openPage(name);
        click(page, "Command1");
        ASSERT_EQ(fake().printedImages.size(), ++jobs) << name;
        const QImage& image = fake().printedImages.back();
        // Dividing by devicePixelRatio compares in logical pixels, so a high-density screen still
        // matches the window size.
        EXPECT_EQ(image.size() / image.devicePixelRatio(), page->size()) << name << ": the window's image";
        EXPECT_TRUE(fake().messages.empty()) << name;
    }
}

TEST_F(FlowCharts, TypedTextStaysAndIsPrinted)
{
    FlowChartForm* page = openPage("NitrogenGasFlow");
    click(page, "Command1");
    // The first printed image is copied before anything is typed.
    const QImage before = fake().printedImages.back();
    page->Text1->setFocus();
    page->Text1->moveCursor(QTextCursor::End);
    QTest::keyClick(page->Text1, Qt::Key_Return);
    QTest::keyClicks(page->Text1, "See riser 3");
    click(page, "Command1");
    EXPECT_TRUE(page->Text1->toPlainText().endsWith("\nSee riser 3"));
    EXPECT_NE(fake().printedImages.back(), before) << "the typed text is on the printed image";
    // Opening the page again returns the same form, which still holds the typed text.
    EXPECT_EQ(openPage("NitrogenGasFlow"), page);
    EXPECT_TRUE(page->Text1->toPlainText().endsWith("See riser 3"));
}

TEST_F(FlowCharts, PrintFailureIsReported)
{
    // The fake makes printing fail with this reason, and the window shows it after "Printing
    // failed. ".
    fake().printFailure = QStringLiteral("No printer is set up as the default printer.");
    click(openPage("CarbonGasFlow"), "Command1");
    EXPECT_EQ(fake().messageTexts(), QStringList({"Printing failed. No printer is set up as the default printer."}));
}

// End to end: a chart page's "Print" reaches the default printer.
TEST_F(FlowCharts, PrintReachesTheDefaultPrinter)
{
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    // The watch is created before printing so that it can tell the page's PDF from files already
    // there.
    const PdfPrinterWatch watch(QStringLiteral("Medical_Gas_Flow_Chart*.pdf"));
    FlowChartForm* page = openPage("OXYGASFLOW");
    // The real services are in place only for the click. The fakes are back before the wait, so
    // nothing after this point reaches the real printer.
    setServices(std::make_unique<QtPlatformServices>());
    click(page, "Command1");
    installFakeServices();
    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the page appeared";
    // Checking the header rejects an empty or half-written file.
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
}

}  // namespace
