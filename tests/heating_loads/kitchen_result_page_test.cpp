// The kitchen print-preview page KitResult: its own figures, the fill from the
// kitchen window in both modes, the user rows and energy lines, and showing
// or printing it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/numbers.h"
#include "heating_loads/kitchen_loads.h"
#include "heating_loads/kitchen_result_page.h"
#include "kitchen_window_fixture.h"
#include "support/pdf_printer.h"

namespace zorva::test {
namespace {

// Formats a present figure with formatDouble and an absent one as "(none)", so each expectation
// tells a missing figure apart from a zero one.
std::string shown(const std::optional<double>& v) { return v ? formatDouble(*v) : std::string("(none)"); }

TEST(KitchenPageFigures, FromTotalDemandAndFactors)
{
    // Every field is text as typed into the boxes; why is streamed with a failing expectation so
    // the case can be told apart.
    struct Case {
        const char* q;
        const char* df;
        const char* sf;
        const char* demand;
        const char* storage;
        const char* why;
    };
    // Floor goes toward minus infinity, so negative inputs drop a whole unit (-3.75 gives -4). A
    // blank or unreadable Q or D.F. empties both figures, while an unreadable S.F. empties only
    // the storage figure.
    const Case cases[] = {
        {"100", "1.00", "1.0", "100", "142", "100 / 0.7 = 142.86"},
        {"100", "1.00", "0.7", "100", "99", "the float 0.7 lies below 0.7: 99.99999829 floors to 99"},
        {"75", "1.00", "0.7", "75", "74", "the same: 74.9999987"},
        {"12.5", "0.75", "1.0", "9", "13", "9.375 floors to 9; 9.375 / 0.7 = 13.39"},
        {"-5", "0.75", "1.0", "-4", "-6", "-3.75 floors to -4; -5.357 to -6"},
        {"90", "1.00", "2.0", "90", "257", "180 / 0.7 = 257.14"},
        {"", "1.00", "1.0", "(none)", "(none)", "no total demand: no figure (never 0)"},
        {"90", " ", "1.0", "(none)", "(none)", "no demand factor: no figure"},
        {"90", "1.00", "abc", "90", "(none)", "no storage factor: only the storage figure is missing"},
    };
    for (const Case& c : cases) {
        // Each text is read by SingleEntry::fromText, in the order total demand, demand factor,
        // storage factor.
        const kitchen_loads::PageFigures f = kitchen_loads::pageFigures(
            {SingleEntry::fromText(c.q), SingleEntry::fromText(c.df), SingleEntry::fromText(c.sf)});
        EXPECT_EQ(shown(f.demandGal), c.demand) << c.why;
        EXPECT_EQ(shown(f.storageGal), c.storage) << c.why;
    }
}

// The page's design gives its frame name, its caption and a square client area of 9825 twips.
TEST(KitchenPageFigures, DesignOfThePage)
{
    const PageDesign& d = kitResultPage();
    EXPECT_STREQ(d.frame.name, "KitResult");
    EXPECT_STREQ(d.frame.caption, "Kitchen Water Heater Print Preview");
    EXPECT_EQ(d.frame.clientWidthTw, 9825);
    EXPECT_EQ(d.frame.clientHeightTw, 9825);
}

// Fixture for the page: preview() clicks the calculator's Command3 and then looks up the page
// built from kitResultPage(). findPage gives null once no such page exists, so the pointer can be
// compared across fills.
class KitchenPage : public KitchenWindowTest {
protected:
    PrintPreviewForm* preview()
    {
        click(w, "Command3");
        return findPage(kitResultPage());
    }
    // Tests the item's own hidden flag, so it answers even while the page itself is not shown.
    static bool hidden(PrintPreviewForm* page, const char* item) { return page->item(item)->isHidden(); }
};

// The BTUH energy line follows Check1 and the kW line follows Check2, as the energy-line test
// checks in each combination.
const char* const kBtuhLine[] = {"Text50", "Label44", "Text51", "Label45", "Text52", "Label46"};
const char* const kKwLine[] = {"Text54", "Label49", "Text55", "Label50", "Text56", "Label51"};
// The "X" and unit labels of the four user rows, shown only for a row whose name box holds any
// text.
const char* const kUserRowItems[] = {"Label52", "Label56", "Label53", "Label57",
                                     "Label54", "Label58", "Label55", "Label59"};
// What the instantaneous mode hides on the page.
const char* const kStorageItems[] = {"Text37",  "Label11(16)", "Text38", "Label35", "Text39", "Label36",
                                     "Label37", "Text40",      "Label38", "Line3",  "Text42", "Label41",
                                     "Label29", "Text46",      "Label32", "Label33", "Text45", "Label17(3)"};

// With only Text1 typed and the window in its design state, the page shows the BTUH line, hides
// the kW line and every unnamed user row, and keeps the storage section.
TEST_F(KitchenPage, FreshCalculatorPreview)
{
    // Two pre-rinse hoses at the storage rate of 45 gph give Q 90.
    type(w, "Text1", "2");
    click(w, "cmdCalculate(4)");
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Kitchen Water Heater Print Preview");
    for (const char* item : kBtuhLine) EXPECT_FALSE(hidden(page, item)) << item;
    for (const char* item : kKwLine) EXPECT_TRUE(hidden(page, item)) << item;
    for (const char* item : kUserRowItems) EXPECT_TRUE(hidden(page, item)) << item;
    for (const char* item : kStorageItems) EXPECT_FALSE(hidden(page, item)) << item;
    // In storage mode every unit caption on the page reads per hour.
    for (const char* unit : {"Label11(0)", "Label11(11)", "Label14", "Label11(15)"})
        EXPECT_EQ(textOf(page->item(unit)), "Gal/Hour") << unit;
    EXPECT_EQ(textOf(page->item("Label26")), "Gals. Total  X ");
    // Q 90, D.F. 1.00, S.F. 1.0: 90 and floor(128.57) = 128.
    EXPECT_EQ(page->text("Text16"), "90");
    EXPECT_EQ(page->text("Text31"), "1.00");
    EXPECT_EQ(page->text("Text32"), "90");
    EXPECT_EQ(page->text("Text37"), "90");
    EXPECT_EQ(page->text("Text38"), "1.0");
    EXPECT_EQ(page->text("Text39"), "128");
    // Text50 and Text52 take the calculator's B and its total, both 93825 when no other fired load
    // is typed.
    EXPECT_EQ(page->text("Text50"), "93825");
    EXPECT_EQ(page->text("Text52"), "93825");
    // Preview only fills and shows the page; nothing reaches the printer.
    EXPECT_TRUE(fake().printedImages.empty());
}

// No Calculate runs here, so the typed texts stand in the result boxes and are copied as they are;
// only the page's own figures are worked out again.
TEST_F(KitchenPage, CopyMap)
{
    // Each source gets a text of its own, so that a crossed copy shows.
    const std::pair<const char*, const char*> typed[] = {
        {"Text21", "Harbour Hotel"}, {"Text22", "K-7"},       {"Text20", "12/12/2026"}, {"Text26", "HW-1"},
        {"Text1", "q1"},             {"Text2", "q2"},         {"Text3(0)", "q3"},       {"Text4", "q4"},
        {"Text5", "q5"},             {"Text6", "q6"},         {"Text7", "q7"},          {"Text8", "q8"},
        {"Text17", "q9"},            {"Text9", "q10"},        {"Text10", "q11"},        {"Text11(0)", "q12"},
        {"Text12(0)", "q13"},        {"Text13(1)", "n1"},     {"Text11(1)", "u1"},      {"Text14(1)", "n2"},
        {"Text12(1)", "u2"},         {"Text13(2)", "n3"},     {"Text11(2)", "u3"},      {"Text14(2)", "n4"},
        {"Text12(2)", "u4"},         {"Text15(1)", "r1"},     {"Text15(0)", "r2"},      {"Text15(3)", "r3"},
        {"Text15(2)", "r4"},         {"Combo20", "41"},       {"Combo11(0)", "141"},    {"Combo14", "142"},
        {"Combo21", "1.5"},          {"Combo22", "0.5"},      {"Combo23", "85"},        {"Text16", "60"},
        {"Text23", "o3"},            {"Text24", "t3"},        {"Text18(4)", "b1"},      {"Text18(0)", "b2"},
        {"Text18(5)", "b3"},         {"Text18(7)", "k1"},     {"Text18(1)", "k2"},      {"Text18(8)", "k3"},
        {"Combo2", "c2"},            {"Combo3", "c3"},        {"Combo4", "c4"},         {"Combo5", "c5"},
        {"Combo6", "c6"},            {"Combo7", "c7"},        {"Combo1", "c1"},         {"Combo8", "c8"},
        {"Combo19", "c19"},          {"Combo9", "c9"},        {"Combo10", "c10"},       {"Combo12", "c12"},
        {"Combo13", "c13"},
    };
    // Most values are not numbers, so anything the page computed from them would show as a
    // mismatch rather than pass by chance.
    for (auto [box, value] : typed) type(w, box, value);
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    // Equal names on the two forms need not match: the calculator's Text20 (date) lands in the
    // page's Text35, while the page's Text20 shows Combo4.
    const std::pair<const char*, const char*> expected[] = {
        {"Text33", "Harbour Hotel"}, {"Text34", "K-7"},   {"Text35", "12/12/2026"}, {"Text36", "HW-1"},
        {"Text1", "q1"},             {"Text2(0)", "q2"},  {"Text3", "q3"},          {"Text4", "q4"},
        {"Text5", "q5"},             {"Text6", "q6"},     {"Text7", "q7"},          {"Text8", "q8"},
        {"Text17", "q9"},            {"Text9", "q10"},    {"Text10", "q11"},        {"Text11(0)", "q12"},
        {"Text12(0)", "q13"},        {"Text13(1)", "n1"}, {"Text11(1)", "u1"},      {"Text14(1)", "n2"},
        {"Text12(1)", "u2"},         {"Text13(2)", "n3"}, {"Text14(2)", "n4"},      {"Text12(2)", "u4"},
        {"Text43", "41"},            {"Text44", "141"},   {"Text45", "142"},        {"Text46", "1.5"},
        {"Text47", "0.5"},           {"Text48", "85"},    {"Text16", "60"},         {"Text31", "0.5"},
        {"Text38", "1.5"},           {"Text40", "o3"},    {"Text42", "t3"},         {"Text50", "b1"},
        {"Text51", "b2"},            {"Text52", "b3"},    {"Text54", "k1"},         {"Text55", "k2"},
        {"Text56", "k3"},            {"Text18", "c2"},    {"Text19", "c3"},         {"Text20", "c4"},
        {"Text21", "c5"},            {"Text22", "c6"},    {"Text23", "c7"},         {"Text24", "c1"},
        {"Text25", "c8"},            {"Text26", "c19"},   {"Text27", "c9"},         {"Text28", "c10"},
        {"Text29", "c12"},           {"Text30", "c13"},   {"Text15(1)", "r1"},      {"Text15(0)", "r2"},
        {"Text11(2)", "u3"},         {"Text15(3)", "r3"}, {"Text15(2)", "r4"},
        // Q 60 x D.F. 0.5 = 30; 30 x 1.5 / 0.7 = 64.29.
        {"Text32", "30"},            {"Text37", "30"},    {"Text39", "64"},
    };
    // The box name is streamed with a failure, so a crossed copy names the page item that is
    // wrong.
    for (auto [box, value] : expected) EXPECT_EQ(page->text(box), value) << box;
    // Named user rows show their "X" and unit.
    for (const char* item : kUserRowItems) EXPECT_FALSE(hidden(page, item)) << item;
}

// Switching modes changes the page's unit captions and storage section at each fill, and switching
// back restores them on the same page object.
TEST_F(KitchenPage, InstantaneousFillThenStorageFill)
{
    type(w, "Text1", "2");
    // Option2 replaces the rates with the instantaneous set, so the two pre-rinse hoses at 4 gpm
    // give Q 8.
    w->Option2->click();
    click(w, "cmdCalculate(4)");
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    for (const char* unit : {"Label11(0)", "Label11(11)", "Label14", "Label56", "Label59", "Label11(15)"})
        EXPECT_EQ(textOf(page->item(unit)), "Gal/min") << unit;
    EXPECT_EQ(textOf(page->item("Label26")), "gpm Total  X");
    for (const char* item : kStorageItems) EXPECT_TRUE(hidden(page, item)) << item;
    EXPECT_FALSE(hidden(page, "Label25"));  // section C stays
    EXPECT_FALSE(hidden(page, "Text32"));
    EXPECT_EQ(page->text("Text32"), "6");   // 8 gpm x 0.75

    // Back in storage mode, the same page is filled from its design again.
    w->Option1->click();
    // Naming user row 3 makes only that row's labels appear at the next fill.
    type(w, "Text13(2)", "Steamer");
    click(w, "cmdCalculate(4)");
    // A second preview reuses the open page instead of building another.
    EXPECT_EQ(preview(), page);
    EXPECT_EQ(textOf(page->item("Label11(0)")), "Gal/Hour");
    EXPECT_EQ(textOf(page->item("Label26")), "Gals. Total  X ");
    for (const char* item : kStorageItems) EXPECT_FALSE(hidden(page, item)) << item;
    EXPECT_FALSE(hidden(page, "Label54"));  // user row 3 now has a name
    EXPECT_FALSE(hidden(page, "Label58"));
    EXPECT_TRUE(hidden(page, "Label52"));
}

// The check boxes are read at every fill, not only when the page is made: Check2 alone shows kW
// and hides BTUH, and checking Check1 again brings BTUH back.
TEST_F(KitchenPage, EnergyLinesFollowTheCheckBoxesAtEveryFill)
{
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    // Text56 sits on the kW line, hidden at first because Check2 starts unchecked.
    EXPECT_TRUE(hidden(page, "Text56"));
    w->Check2->setChecked(true);
    w->Check1->setChecked(false);
    // The returned pointer is ignored; page still points to the same reused window.
    preview();
    for (const char* item : kKwLine) EXPECT_FALSE(hidden(page, item)) << item;
    for (const char* item : kBtuhLine) EXPECT_TRUE(hidden(page, item)) << item;
    w->Check1->setChecked(true);
    preview();
    for (const char* item : kBtuhLine) EXPECT_FALSE(hidden(page, item)) << item;
}

// Clear leaves one blank in the names and in Q; a blank is still text, so every user row's labels
// show.
TEST_F(KitchenPage, BlankNameCountsAsANameAndEmptyTotalGivesNoFigures)
{
    click(w, "cmdClear(1)");  // names and Q become one blank
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    for (const char* item : kUserRowItems) EXPECT_FALSE(hidden(page, item)) << item;
    // Q " " has no number: the page's figures stay empty rather than 0.
    EXPECT_EQ(page->text("Text16"), " ");
    // The figures need a number in Q; from a blank they stay empty instead of becoming 0.
    EXPECT_EQ(page->text("Text32"), "");
    EXPECT_EQ(page->text("Text37"), "");
    EXPECT_EQ(page->text("Text39"), "");
}

TEST_F(KitchenPage, StorageTemperatureShowsInTheTotalOnly)
{
    // Ts 180: the calculator's storage is floor(128.57 x 100 / 140) = 91, while
    // the page's own "Gallons (Kitchen)" has no temperature ratio: 128.
    type(w, "Text1", "2");
    // Storage temperature 180 changes the calculator's storage result but not the page's figure
    // computed from Q, D.F. and S.F.
    type(w, "Combo14", "180");
    // Text23 is the added storage, copied to the page's Text40; the calculator's storage total, 91
    // + 10, arrives in Text42.
    type(w, "Text23", "10");
    click(w, "cmdCalculate(4)");
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text("Text39"), "128");
    EXPECT_EQ(page->text("Text40"), "10");
    EXPECT_EQ(page->text("Text42"), "101");
}

// Every text of the calculator, to see that a fill changes none of them.
QStringList calculatorTexts(QWidget* w)
{
    // Each entry joins object name, text and a hidden marker, so comparing the whole list before
    // and after catches any text or visibility change.
    QStringList texts;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLabel*>(c))
            texts << c->objectName() + "=" + textOf(c) + (c->isHidden() ? "/hidden" : "");
    return texts;
}

// Print fills the same page as Preview but leaves it hidden and sends one image to the fake
// services. A failed print keeps the filled, hidden page, and a later preview shows it with
// identical items.
TEST_F(KitchenPage, PrintFillsTheHiddenPageLikePreview)
{
    type(w, "Text1", "2");
    w->Option2->click();
    click(w, "cmdCalculate(4)");
    const QStringList before = calculatorTexts(w);
    click(w, "Command4");
    PrintPreviewForm* page = findPage(kitResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    ASSERT_EQ(fake().printedImages.size(), 1u);
    QStringList printed;
    for (QWidget* item : page->findChildren<QWidget*>())
        printed << item->objectName() + "=" + textOf(item) + (item->isHidden() ? "/hidden" : "");

    // No printer: the page stays filled and hidden.
    fake().printFailure = QStringLiteral("no printer");
    click(w, "Command4");
    EXPECT_FALSE(page->isVisible());

    click(w, "Command3");
    EXPECT_EQ(findPage(kitResultPage()), page);
    EXPECT_TRUE(page->isVisible());
    QStringList previewed;
    for (QWidget* item : page->findChildren<QWidget*>())
        previewed << item->objectName() + "=" + textOf(item) + (item->isHidden() ? "/hidden" : "");
    // The snapshot after Preview equals the one taken after Print, so both paths fill the page
    // alike.
    EXPECT_EQ(previewed, printed);
    // 306360 is the instantaneous B of the calculator's worked example, copied unchanged.
    EXPECT_EQ(page->text("Text50"), "306360");
    // Filling the page reads the calculator and writes nothing back to it.
    EXPECT_EQ(calculatorTexts(w), before);
}

// The test expects closing to schedule the page's deletion: once deferred deletes are flushed no
// page is found, and the next preview builds a new one from the current text.
TEST_F(KitchenPage, ClosedPageIsMadeAfresh)
{
    type(w, "Text1", "2");
    PrintPreviewForm* page = preview();
    ASSERT_NE(page, nullptr);
    page->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findPage(kitResultPage()), nullptr);
    type(w, "Text1", "3");
    page = preview();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text("Text1"), "3");
}

// End to end: "Print" sends the never-shown page to the default printer.
TEST_F(KitchenPage, PrintReachesTheDefaultPrinter)
{
    // The test needs a real default printer and is skipped without one.
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    // Watches for a new PDF whose file name matches the page caption pattern.
    const PdfPrinterWatch watch(QStringLiteral("Kitchen_Water_Heater_Print_Preview*.pdf"));
    type(w, "Text1", "2");
    click(w, "cmdCalculate(4)");
    // Real platform services are used only for the Print click; the fakes return before the wait,
    // so later steps in this fixture stay faked.
    setServices(std::make_unique<QtPlatformServices>());
    click(w, "Command4");
    installFakeServices();
    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the page appeared";
    // The file must begin with the PDF header to count as a printed page.
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
}

}  // namespace
}  // namespace zorva::test
