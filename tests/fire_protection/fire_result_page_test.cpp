// The fire pump print-preview page: its design, "Print Preview" and "Print"
// filling it from the window by the copy map, the page keeping an earlier fill
// until the next, and printing without showing it, end to end included.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "common/platform_services.h"
#include "common/print_preview_form.h"
#include "fire_protection/fire_result_page.h"
#include "fire_protection/frmFPump.h"
#include "support/pdf_printer.h"
#include "support/window_test.h"

namespace zorva::test {
namespace {

class FireResultPage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmFPump>();
    }
    void preview() { click(w, "Command5"); }
    void print() { click(w, "Command6"); }
    PrintPreviewForm* page() { return findPage(fireResultPage()); }
    frmFPump* w = nullptr;
};

// The copy map: page box and the window control it is filled from.
constexpr std::pair<const char*, const char*> kCopyMap[] = {
    {"text10", "text10"},     {"Text23", "Text23"},     {"Text22", "Text22"},     {"Text28", "Text27"},
    {"Text1", "Text1"},       {"Text3(0)", "Text3(0)"}, {"Text2", "Combo4"},      {"Text5", "Text5"},
    {"Text6(0)", "Text6(0)"}, {"Text4", "Text4"},       {"Text17", "Combo2(6)"},  {"Text7(1)", "Text7(1)"},
    {"Text21", "Combo2(2)"},  {"Text9", "Text9"},       {"Text24", "Combo3"},     {"Text11", "Text11"},
    {"Text12", "Text12"},     {"Text25", "Combo2(1)"},  {"Text26", "Combo2(4)"},  {"Text15", "Text15"},
    {"Text29", "Combo2(3)"},  {"Text30", "Combo2(5)"},  {"Text8", "Text8"},       {"Text27", "Text28"},
    {"Text20", "Text20"},     {"Text16", "Text16"},     {"Text19", "Text19"},     {"Text14", "Text14"},
    {"Text18", "Text18"},     {"Text13", "Text13"},     {"Text31", "Text29"},
};

// The page's label whose caption is exactly that text, or null.
QLabel* labelCaptioned(PrintPreviewForm* page, const QString& caption)
{
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == caption) return l;
    return nullptr;
}

TEST_F(FireResultPage, Design)
{
    const PageDesign& d = fireResultPage();
    EXPECT_STREQ(d.frame.name, "FireResult");
    EXPECT_STREQ(d.frame.caption, "Fire Pump Print Preview ");  // the trailing blank is part of it
    EXPECT_EQ(d.frame.clientWidthTw, 11235);
    EXPECT_EQ(d.frame.clientHeightTw, 8655);
    EXPECT_EQ(d.boxes.size(), std::size(kCopyMap));  // a box for each copy and no other
    EXPECT_EQ(d.lines.size(), 3u);
    for (const PageBox& b : d.boxes) EXPECT_STREQ(b.text, "") << b.name;
    for (const auto& [box, source] : kCopyMap) {
        bool found = false;
        for (const PageBox& b : d.boxes) found = found || QLatin1String(b.name) == QLatin1String(box);
        EXPECT_TRUE(found) << box;
    }
}

// Each box stands on the row of the caption that names it on the page, to its
// right, as the page's rows list them.
TEST_F(FireResultPage, EachBoxStandsBesideItsCaption)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Project Name:", "Text22"},
        {"Project no.:", "Text23"},
        {"Date:", "text10"},
        {"Pump no.", "Text28"},
        {"Flow Thru Fire Service", "Text1"},
        {"Flow Thru Pump", "Text31"},
        {"Pressure Available in Street Main", "Text3(0)"},
        {"\"C\" Value of Fire Service Piping", "Text2"},
        {"Pressure Drop at Tap to Main", "Text5"},
        {"Height of Fire Pump Above Street Main", "Text6(0)"},
        {"Allowance for Pressure Drop in Main", "Text4"},
        {"Pipe Size of Proposed Fire Service", "Text17"},
        {"Distance From Tapping To Fire Pump", "Text7(1)"},
        {"Pressure Drop Through Detector Check", "Text21"},
        {"Alarm Valve Friction Loss", "Text9"},
        {"Fire Meter", "Text27"},
        {"Backflow Preventer Friction Loss", "Text24"},
        {"Highest Sprinkler or Hose Valve Above Fire Pump", "Text11"},
        {"Longest Run of Piping in Building (Sprinklers Only)", "Text12"},
        {"Allowance for Friction Loss in Fittings (Sprinklers Only)", "Text25"},
        {"Minimum Pressure at Remote Sprinkler\nOr Highest Standpipe", "Text26"},
        {"Other Known Losses in System", "Text15"},
        {"Dry Pipe Valve Loss", "Text29"},
        {"Allowable Friction Loss per 100' Pipe (Sprinklers Only)", "Text30"},
        {"Standpipe Friction Loss       (Standpipes Only)", "Text8"},
        {"Pump Suction Pressure", "Text20"},
        {"System Demand", "Text19"},
        {"Dynamic Head", "Text18"},
    };
    preview();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    for (const auto& [caption, box] : rows) {
        QLabel* label = labelCaptioned(p, QString::fromLatin1(caption));
        ASSERT_NE(label, nullptr) << caption;
        QWidget* b = p->item(QString::fromLatin1(box));
        ASSERT_NE(b, nullptr) << box;
        const QRect l(label->mapTo(p, QPoint(0, 0)), label->size());
        const QRect r(b->mapTo(p, QPoint(0, 0)), b->size());
        EXPECT_TRUE(r.center().y() >= l.top() && r.center().y() <= l.bottom()) << caption;
        EXPECT_GE(r.left(), l.left() + label->fontMetrics().horizontalAdvance(label->text().section('\n', 0, 0)))
            << caption;
    }
    // The feet of head column of the results: the second box of each row.
    for (const auto& [psi, feet] : {std::pair{"Text20", "Text16"}, {"Text19", "Text14"}, {"Text18", "Text13"}}) {
        const QRect a(p->item(QString::fromLatin1(psi))->mapTo(p, QPoint(0, 0)), p->item(psi)->size());
        const QRect b(p->item(QString::fromLatin1(feet))->mapTo(p, QPoint(0, 0)), p->item(feet)->size());
        EXPECT_EQ(a.top(), b.top()) << feet;
        EXPECT_GT(b.left(), a.right()) << feet;
    }
    for (const char* caption : {"Fire Pump Form", "Results:", "Gpm", "P.S.I.G.", "P.S.I. or", "Feet of Head"})
        EXPECT_NE(labelCaptioned(p, QString::fromLatin1(caption)), nullptr) << caption;
}

TEST_F(FireResultPage, PrintPreviewFollowsTheCopyMap)
{
    for (const auto& [box, source] : kCopyMap) type(w, source, QStringLiteral("<%1>").arg(source));
    preview();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Fire Pump Print Preview ");
    for (const auto& [box, source] : kCopyMap)
        EXPECT_EQ(p->text(box), QStringLiteral("<%1>").arg(source)) << box << " from " << source;
}

TEST_F(FireResultPage, BeforeAnyCalculateThePageShowsTheWindowsDefaults)
{
    preview();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    // One blank in every result box (two in the dynamic head's feet box), as the window starts.
    for (const char* box : {"Text1", "Text20", "Text16", "Text19", "Text14", "Text18"}) EXPECT_EQ(p->text(box), " ") << box;
    EXPECT_EQ(p->text("Text13"), "  ");
    EXPECT_EQ(p->text("Text31"), "");   // "TOTAL FLOW (THRU PUMP) " starts empty
    EXPECT_EQ(p->text("Text5"), " 2");  // tap drop, as designed
    EXPECT_EQ(p->text("Text27"), " 0"); // the fire meter loss
    EXPECT_EQ(p->text("Text2"), "140");
    EXPECT_EQ(p->text("Text17"), "8");
    EXPECT_EQ(p->text("Text26"), "15");
    // Nothing is calculated by a fill.
    EXPECT_EQ(text(w, "Text1"), " ");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(FireResultPage, ThePumpLabelAndFireMeterRows)
{
    type(w, "Text27", "FP-1");
    type(w, "Text28", "3.5");
    type(w, "Text29", "1250");
    preview();
    EXPECT_EQ(page()->text("Text28"), "FP-1");   // "Pump no."
    EXPECT_EQ(page()->text("Text27"), "3.5");    // "Fire Meter"
    EXPECT_EQ(page()->text("Text31"), "1250");   // "Flow Thru Pump"
}

TEST_F(FireResultPage, TheShownPageKeepsAnEarlierFillUntilTheNext)
{
    // Hand calculation: 0.15 gpm/sq ft x 1500 sq ft x 1.2 = 270 gpm.
    type(w, "Combo2(8)", "0.15");
    type(w, "Combo2(7)", "1500");
    click(w, "cmdCalculate(4)");
    preview();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text("Text1"), "270");

    // 0.10 x 1500 x 1.2 = 180 gpm: the window changes, the page does not.
    type(w, "Combo2(8)", "0.10");
    click(w, "cmdCalculate(4)");
    EXPECT_EQ(text(w, "Text1"), "180");
    EXPECT_EQ(p->text("Text1"), "270");

    preview();
    EXPECT_EQ(findPage(fireResultPage()), p);  // the same page, filled again
    EXPECT_EQ(p->text("Text1"), "180");
}

TEST_F(FireResultPage, PrintFillsAndPrintsThePageWithoutShowingIt)
{
    type(w, "Text29", "900");
    print();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->text("Text31"), "900");
    ASSERT_EQ(fake().printedImages.size(), 1u);
    EXPECT_EQ(fake().printedImages[0].size(), p->size() * p->devicePixelRatio());

    // A page that "Print Preview" showed stays shown when "Print" fills it again.
    preview();
    type(w, "Text29", "950");
    print();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->text("Text31"), "950");
    EXPECT_EQ(fake().printedImages.size(), 2u);
}

TEST_F(FireResultPage, AFailedPrintLeavesThePageFilledAndSaysSo)
{
    fake().printFailure = QStringLiteral("No printer.");
    type(w, "Text29", "900");
    print();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text("Text31"), "900");
    EXPECT_EQ(fake().messageTexts(), QStringList{QStringLiteral("Printing failed. No printer.")});
}

TEST_F(FireResultPage, AClosedPageIsMadeAfreshByTheNextFill)
{
    type(w, "Text22", "Warehouse");
    preview();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    p->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(w->isVisible());  // closing the page closes only the page
    print();
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(page()->isVisible());
    EXPECT_EQ(page()->text("Text22"), "Warehouse");
}

// End to end: "Print" sends the never-shown page through the real print
// service to the default printer.
TEST_F(FireResultPage, PrintReachesTheDefaultPrinterWithThePageHidden)
{
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    const PdfPrinterWatch watch(QStringLiteral("Fire_Pump_Print_Preview*.pdf"));
    type(w, "Text22", "Warehouse 7");
    type(w, "Combo2(8)", "0.15");
    type(w, "Combo2(7)", "1500");
    click(w, "cmdCalculate(4)");
    setServices(std::make_unique<QtPlatformServices>());
    print();
    installFakeServices();
    PrintPreviewForm* p = page();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->text("Text1"), "270");
    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the page appeared";
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
}

}  // namespace
}  // namespace zorva::test
