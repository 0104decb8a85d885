// The street pressure analysis window: its design, Calculate with the booster
// pump recommendation, Clear, the print-preview page, the data file and the
// standard buttons.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "common/print_preview_form.h"
#include "water_demand/Street2.h"
#include "water_demand/booster_pages.h"
#include "support/pdf_printer.h"
#include "water_demand/booster_window_fixture.h"

namespace zorva::test {
namespace {

// Each test gets a freshly opened Street2 window as w. The typeBaseCase inputs give an available
// pressure of 12.6357, shown 12.63, and a rate of 5.2625, shown 5.26. Both are above their limits,
// so no pump is recommended. Every worked case changes a few inputs from this point.
class StreetWindow : public BoosterWindowTest<Street2> {
protected:
    // The worked example: Q 100, Ps 60, Pt 2, Pf 0, Hr 0, d 4, C 120, L 100,
    // Pm 5, Po 0, Pb 12, Hf 30, Lr 200, A 20, Pmin 15, Pk 0 (the initial texts
    // with the five blank inputs filled in).
    void typeBaseCase() { typeAll({{"Text5", "100"}, {"Text6", "60"}, {"Text8", "100"}, {"Text10", "30"}, {"Text11", "200"}}); }
    // Option1 is the Yes choice and Option2 the No. After a Calculate with nothing to recommend
    // from, both can be unchecked at once. That is why tests check each helper separately rather
    // than one as the negation of the other.
    bool yes() const { return w->Option1->isChecked(); }
    bool no() const { return w->Option2->isChecked(); }
};

TEST_F(StreetWindow, OpensInItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "Street Pressure Analysis");
    // Sizes and positions are given in twips of the form design and converted to pixels.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(11055), twipsToPixels(6615)));
    EXPECT_EQ(text(w, "Label1"), "Street Pressure Analysis");
    expectTexts(w, {{"Text1(0)", " "}, {"Text4(0)", " "}, {"Text2", " "}, {"Text5", " "}, {"Text6", " "},
                    {"Combo1", "2"}, {"Combo2", "0"}, {"Text7", "0"}, {"Combo3", "4"}, {"Combo4", "120"},
                    {"Text8", " "}, {"Combo5", "5"}, {"Text9", "0"}, {"Combo6", "12"}, {"Text10", " "},
                    {"Text11", " "}, {"Combo7", "20"}, {"Combo8", "15"}, {"Text12", "0"}, {"Text13", " "},
                    {"Text14", " "}});
    // "2" and "0" are not entries of their lists.
    EXPECT_EQ(w->Combo1->findText("2"), -1);
    EXPECT_EQ(w->Combo2->findText("0"), -1);
    // Each drop-down's entries in design order. Comparing whole lists also catches extra, missing
    // or reordered entries.
    const std::pair<QComboBox*, QStringList> lists[] = {
        {w->Combo1, {"3", "4", "5", "6", "8", "10"}},
        {w->Combo2, {"5", "10", "15"}},
        {w->Combo3, {"1", "1.25", "1.5", "2", "2.5", "3", "3.5", "4", "6", "8"}},
        {w->Combo4, {"80", "100", "110", "120", "140"}},
        {w->Combo5, {"5", "6", "7", "8", "10", "12"}},
        {w->Combo6, {"4", "6", "8", "10", "12", "14"}},
        {w->Combo7, {"5", "10", "15", "20", "30", "40", "50"}},
        {w->Combo8, {"5", "7", "10", "15", "20", "25", "35"}},
    };
    for (const auto& [combo, items] : lists) {
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i) actual << combo->itemText(i);
        EXPECT_EQ(actual, items) << combo->objectName().toStdString();
    }
    // No is already checked when the window opens, before any Calculate.
    EXPECT_FALSE(yes());
    EXPECT_TRUE(no());
    // Command7 is Calculate. Its being the default button is what lets Return in an input box
    // calculate.
    EXPECT_EQ(w->defaultButton(), w->Command7);
    EXPECT_EQ(text(w, "Command8"), "Input Data to Booster Pump Form");
    EXPECT_EQ(text(w, "Command3"), "Print Form");
    EXPECT_EQ(w->Command8->geometry(), twipsRect(9840, 4440, 1095, 975));
    // Text11, the longest run, sits inside Frame6, so its geometry is relative to that frame and
    // not to the window.
    EXPECT_EQ(w->Text11->parentWidget(), w->Frame6);
    EXPECT_EQ(w->Text11->geometry(), twipsRect(8040, 1680, 735, 285));
    EXPECT_EQ(w->Option1->parentWidget(), w->Frame7);
}

// Shown figures are cut down to hundredths, not rounded: 12.6357 shows 12.63 and -7.3643 shows
// -7.37. The rate is the shown available pressure per 100 feet of the run lengthened by the
// fittings allowance. For the base case, 12.63 / 240 × 100 = 5.2625, shown 5.26.
TEST_F(StreetWindow, WorkedExamplesThroughTheWindow)
{
    struct Case {
        const char* why;
        std::initializer_list<std::pair<const char*, const char*>> change;
        const char* available;
        const char* rate;
        bool booster;
    };
    // A pump is recommended when the available pressure is below 10 psi or the rate is below 2.
    // The 57.37 and 57.36 pair pins the strict comparison at 10, and the Lr 600 case trips the
    // rate alone. The allowance cases show half-way values going to the even integer: 12.5 becomes
    // 12 and 13.5 becomes 14.
    const Case cases[] = {
        {"base case: S 12.6357, R 5.2625", {}, "12.63", "5.26", false},
        {"Ps 40: S -7.3643", {{"Text6", "40"}}, "-7.37", "-3.08", true},
        {"Lr 600: R 1.7542 below 2", {{"Text11", "600"}}, "12.63", "1.75", true},
        {"Ps 57.37: exactly 10 is not below 10", {{"Text6", "57.37"}}, "10", "4.16", false},
        {"Ps 57.36: 9.99", {{"Text6", "57.36"}}, "9.99", "4.16", true},
        {"Combo7 12.5 read as 12: E 224", {{"Combo7", "12.5"}}, "12.63", "5.63", false},
        {"Combo7 13.5 read as 14: E 228", {{"Combo7", "13.5"}}, "12.63", "5.53", false},
        {"Q 0: no service friction", {{"Text5", "0"}}, "13.01", "5.42", false},
        {"a tap drop typed out of the list, 8: S 6.6357, R 2.76", {{"Combo1", "8"}}, "6.63", "2.76", true},
    };
    for (const Case& c : cases) {
        // typeBaseCase does not touch Combo1 or Combo7, so they are put back at the end of each
        // case instead.
        typeBaseCase();
        for (auto [name, value] : c.change) type(w, name, QString::fromLatin1(value));
        // A hand-picked option is overwritten by Calculate.
        w->Option1->click();
        w->Command7->click();
        EXPECT_EQ(text(w, "Text13"), c.available) << c.why;
        EXPECT_EQ(text(w, "Text14"), c.rate) << c.why;
        EXPECT_EQ(yes(), c.booster) << c.why;
        EXPECT_EQ(no(), !c.booster) << c.why;
        // Restores the two combos that some cases change and typeBaseCase leaves alone.
        type(w, "Combo1", "2");
        type(w, "Combo7", "20");
    }
}

TEST_F(StreetWindow, NoFigureAndNoRecommendationFromMissingInputs)
{
    // The demand blank: no available pressure, so no rate either, and nothing
    // to recommend from.
    typeBaseCase();
    // A single blank counts as no number, the same as an empty box.
    type(w, "Text5", " ");
    w->Command7->click();
    expectTexts(w, {{"Text13", ""}, {"Text14", ""}});
    EXPECT_FALSE(yes());
    EXPECT_FALSE(no());

    // The longest run blank: 12.63 psi stands; above 10 psi, the rate decides
    // and there is none.
    typeBaseCase();
    type(w, "Text11", "");
    w->Command7->click();
    expectTexts(w, {{"Text13", "12.63"}, {"Text14", ""}});
    EXPECT_FALSE(yes());
    EXPECT_FALSE(no());

    // The same with the street at 40 psi: the low pressure alone recommends a pump.
    type(w, "Text6", "40");
    w->Command7->click();
    expectTexts(w, {{"Text13", "-7.37"}, {"Text14", ""}});
    EXPECT_TRUE(yes());
    EXPECT_FALSE(no());

    // The fittings allowance is no number: no rate.
    typeBaseCase();
    // A combo text that is no number behaves like a blank input: the pressure stands, the rate is
    // empty.
    type(w, "Combo7", "x");
    w->Command7->click();
    expectTexts(w, {{"Text13", "12.63"}, {"Text14", ""}});
}

TEST_F(StreetWindow, CalculateAsTheWindowOpens)
{
    // Five blank inputs: no pressure, no rate, no recommendation.
    w->Command7->click();
    // Unlike the design state, where No is checked, both options end up unchecked.
    expectTexts(w, {{"Text13", ""}, {"Text14", ""}});
    EXPECT_FALSE(yes());
    EXPECT_FALSE(no());
}

TEST_F(StreetWindow, CalculateWritesOnlyTheResults)
{
    typeBaseCase();
    // The project boxes and a changed service size are included so that any write back into an
    // input box would show up.
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"}, {"Combo3", "1.5"}});
    w->Command7->click();
    // Every input keeps exactly the text typed. Only Text13, Text14 and the options change.
    expectTexts(w, {{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"}, {"Text5", "100"},
                    {"Text6", "60"}, {"Combo1", "2"}, {"Combo2", "0"}, {"Text7", "0"}, {"Combo3", "1.5"},
                    {"Combo4", "120"}, {"Text8", "100"}, {"Combo5", "5"}, {"Text9", "0"}, {"Combo6", "12"},
                    {"Text10", "30"}, {"Text11", "200"}, {"Combo7", "20"}, {"Combo8", "15"}, {"Text12", "0"}});
}

TEST_F(StreetWindow, EnterInABoxCalculates)
{
    typeBaseCase();
    // Return in the last input box triggers the default Calculate button.
    QTest::keyClick(w->Text12, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text13"), "12.63");
}

TEST_F(StreetWindow, ClearResetsTheInputsAndResults)
{
    typeBaseCase();
    // Each input that Clear resets or keeps is moved away from its design value. These inputs also
    // give Yes, so the return to No is visible.
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"}, {"Combo1", "4"},
             {"Combo2", "10"}, {"Text7", "12"}, {"Combo3", "3"}, {"Combo4", "100"}, {"Text9", "3"}, {"Combo5", "8"},
             {"Combo6", "4"}, {"Combo7", "40"}, {"Combo8", "25"}, {"Text12", "2"}});
    w->Command7->click();
    ASSERT_TRUE(yes());
    click(w, "Command2");
    // Clear restores the design texts of the measured inputs, the results and Combo2, and checks
    // No again.
    expectTexts(w, {{"Text5", " "}, {"Text6", " "}, {"Text7", "0"}, {"Text8", " "}, {"Text9", "0"}, {"Text10", " "},
                    {"Text11", " "}, {"Text12", "0"}, {"Text13", " "}, {"Text14", " "}, {"Combo2", "0"}});
    EXPECT_FALSE(yes());
    EXPECT_TRUE(no());
    // The project boxes and the other combos stay.
    expectTexts(w, {{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"}, {"Combo1", "4"},
                    {"Combo3", "3"}, {"Combo4", "100"}, {"Combo5", "8"}, {"Combo6", "4"}, {"Combo7", "40"},
                    {"Combo8", "25"}});
}

TEST_F(StreetWindow, TabGoesThroughTheProjectBoxesThenTheInputs)
{
    // The project boxes first, then the inputs in the window's order, ending at Text12.
    expectTabOrder(w, {"Text1(0)", "Text4(0)", "Text2",  "Text5",  "Text6",  "Combo1", "Combo2",
                           "Text7",    "Combo3",   "Combo4", "Text8",  "Combo5", "Text9",  "Combo6",
                           "Text10",   "Text11",   "Combo7", "Combo8", "Text12"});
}

// ---------------------------------------------------------------- the page

TEST_F(StreetWindow, PrintPreviewCopiesEveryTextAndTheRecommendation)
{
    typeBaseCase();
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"}, {"Combo3", "1.5"},
             {"Text9", "1"}, {"Text12", "0.5"}});
    w->Command7->click();
    ASSERT_TRUE(yes());  // the 1.5 inch service leaves too little
    // The results are read back from the window, so the page is compared with whatever Calculate
    // showed.
    const QString available = text(w, "Text13");
    const QString rate = text(w, "Text14");
    // Command9 is Print Preview. streetPressurePage names the page that findPage looks for among
    // the open windows.
    click(w, "Command9");
    PrintPreviewForm* page = findPage(streetPressurePage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->windowTitle(), "Street Pressure Analysis Print Preview");
    // The page's box names differ from the window's. Each pair gives a page box and the window
    // text it should carry, listed in the window's input order.
    const std::pair<const char*, const char*> expected[] = {
        {"Text23", "12/12/2026"}, {"Text22", "P-9"}, {"Text12", "Harbour Hall"}, {"Text29", "100"},
        {"Text1", "60"},          {"Text2", "2"},    {"Text3", "0"},             {"Text4", "0"},
        {"Text5", "1.5"},         {"Text6", "120"},  {"Text7", "100"},           {"Text8", "5"},
        {"Text9", "1"},           {"Text10", "12"},  {"Text27", "30"},           {"Text13", "200"},
        {"Text14", "20"},         {"Text15", "15"},  {"Text16", "0.5"},
    };
    for (auto [box, value] : expected) EXPECT_EQ(page->text(box), value) << box;
    EXPECT_EQ(page->text("Text18"), available);
    EXPECT_EQ(page->text("Text19"), rate);
    EXPECT_TRUE(control<QRadioButton>(page, "Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(page, "Option2")->isChecked());
    // Preview shows the page without sending anything to the fake printer.
    EXPECT_TRUE(fake().printedImages.empty());

    // A second preview refills the one page where it stands.
    type(w, "Combo3", "4");
    w->Command7->click();
    click(w, "Command9");
    // The same page object is refilled rather than replaced, and its options follow the new
    // recommendation.
    EXPECT_EQ(findPage(streetPressurePage()), page);
    EXPECT_EQ(page->text("Text5"), "4");
    EXPECT_FALSE(control<QRadioButton>(page, "Option1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(page, "Option2")->isChecked());
}

TEST_F(StreetWindow, PageAfterClearAndAfterAnUnevaluableCalculate)
{
    typeBaseCase();
    w->Command7->click();
    click(w, "Command2");
    click(w, "Command9");
    PrintPreviewForm* page = findPage(streetPressurePage());
    ASSERT_NE(page, nullptr);
    // After Clear, the page copies the cleared single blanks and zeros, plus the combos Clear
    // leaves alone.
    for (const char* box : {"Text29", "Text1", "Text7", "Text27", "Text13", "Text18", "Text19"})
        EXPECT_EQ(page->text(box), " ") << box;
    for (const char* box : {"Text3", "Text4", "Text9", "Text16"}) EXPECT_EQ(page->text(box), "0") << box;
    EXPECT_EQ(page->text("Text2"), "2");
    EXPECT_EQ(page->text("Text14"), "20");
    EXPECT_TRUE(control<QRadioButton>(page, "Option2")->isChecked());

    // No available pressure: the page shows the empty results and no recommendation.
    w->Command7->click();
    click(w, "Command9");
    EXPECT_EQ(page->text("Text18"), "");
    EXPECT_EQ(page->text("Text19"), "");
    EXPECT_FALSE(control<QRadioButton>(page, "Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(page, "Option2")->isChecked());
}

TEST_F(StreetWindow, PrintFillsTheHiddenPageAndPrintsIt)
{
    typeBaseCase();
    w->Command7->click();
    // Command10 is Print. It fills the page without showing it and sends one image to the fake
    // printer.
    click(w, "Command10");
    PrintPreviewForm* page = findPage(streetPressurePage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    ASSERT_EQ(fake().printedImages.size(), 1u);
    EXPECT_EQ(page->text("Text18"), "12.63");

    // "Print" after "Print Preview" prints the page that is shown, refilled.
    click(w, "Command9");
    type(w, "Text6", "70");
    click(w, "Command10");
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->text("Text1"), "70");
    EXPECT_EQ(fake().printedImages.size(), 2u);
}

// End to end: "Print" sends the never-shown page through the real print
// service to the default printer.
TEST_F(StreetWindow, PrintReachesTheDefaultPrinterWithThePageHidden)
{
    // A real default printer is needed, so the test skips rather than fails on machines that have
    // none.
    if (!hasDefaultPrinter()) GTEST_SKIP() << "no default printer on this machine";
    const PdfPrinterWatch watch(QStringLiteral("Street_Pressure_Analysis_Print_Preview*.pdf"));
    typeBaseCase();
    w->Command7->click();
    // The real platform services replace the fakes only for the Print click. The fakes are put
    // back right after, so the rest of the test runs on them.
    setServices(std::make_unique<QtPlatformServices>());
    click(w, "Command10");
    installFakeServices();
    PrintPreviewForm* page = findPage(streetPressurePage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    const QString pdf = watch.waitForNewPdf();
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the page appeared";
    // The file must start with the PDF signature, not merely exist.
    EXPECT_TRUE(PdfPrinterWatch::head(pdf).startsWith("%PDF"));
}

TEST_F(StreetWindow, ClosedPageIsMadeAfreshWithItsDesignTexts)
{
    click(w, "Command9");
    PrintPreviewForm* page = findPage(streetPressurePage());
    ASSERT_NE(page, nullptr);
    page->close();
    // Deleting a closed page is deferred. Flushing the DeferredDelete events makes it happen
    // before findPage looks, so a null result proves the page is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findPage(streetPressurePage()), nullptr);
    type(w, "Text6", "65");
    // A new page is built and filled from the window's current texts.
    click(w, "Command9");
    page = findPage(streetPressurePage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text("Text1"), "65");
}

// ---------------------------------------------------------------- data file

TEST_F(StreetWindow, SaveAsWritesThe260ByteRecord)
{
    typeBaseCase();
    typeAll({{"Text1(0)", "12/12/2026"}, {"Text4(0)", "P-9"}, {"Text2", "Harbour Hall"}});
    w->Command7->click();
    // saveAs queues the file name as the dialog's answer, then clicks the window's save button.
    saveAs(path("street.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // The project boxes, the sixteen inputs in the window's order, 12.63 and
    // 5.26, then "No" selected.
    QByteArray expected = field("12/12/2026", 20) + field("Harbour Hall", 60) + field("P-9", 20);
    for (const char* value : {"100", "60", "2", "0", "0", "4", "120", "100", "5", "0", "12", "30", "200", "20",
                              "15", "0", "12.63", "5.26", "False", "True"})
        expected += field(value, 8);
    const QByteArray bytes = fileBytes(path("street.dat"));
    EXPECT_EQ(bytes.size(), 260);
    EXPECT_EQ(bytes, expected);
}

TEST_F(StreetWindow, OpenRestoresEveryControl)
{
    typeBaseCase();
    // Combo1 at 8 gives Yes, as in the worked cases, so the saved True must come back.
    typeAll({{"Text2", "A project name of seventy characters, cut to sixty on the way out....."},
             {"Text5", "1234.5678"}, {"Combo1", "8"}});
    w->Command7->click();
    ASSERT_TRUE(yes());
    saveAs(path("street.dat"));

    click(w, "Command2");
    // Every change made after Clear has to be replaced by the file's values.
    typeAll({{"Combo1", "3"}, {"Combo7", "50"}, {"Text1(0)", "old"}});
    openFile(path("street.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // Values return trimmed of padding, so the blank project boxes come back empty. The quantity
    // 1234.5678 returns cut to the 8 characters of its field.
    expectTexts(w, {{"Text1(0)", ""}, {"Text4(0)", ""}, {"Text5", "1234.567"}, {"Text6", "60"}, {"Combo1", "8"},
                    {"Combo7", "20"}, {"Text11", "200"}});
    // A name of 70 characters comes back as its first 60.
    EXPECT_EQ(text(w, "Text2"), QString("A project name of seventy characters, cut to sixty on the way out.....").left(60));
    EXPECT_EQ(text(w, "Text2"), QString("A project name of seventy characters, cut to sixty on the wa"));
    EXPECT_TRUE(yes());
    EXPECT_FALSE(no());
}

TEST_F(StreetWindow, EmptyResultComesBackEmpty)
{
    w->Command7->click();  // nothing to work from: empty results, no option
    saveAs(path("blank.dat"));
    const QByteArray bytes = fileBytes(path("blank.dat"));
    // Offset 228 = 100 + 16 × 8 holds the two results, all blanks when they are empty. Offset 244
    // holds the two options, both False.
    EXPECT_EQ(bytes.mid(228, 16), QByteArray(16, ' '));
    EXPECT_EQ(bytes.mid(244, 16), field("False", 8) + field("False", 8));
    typeBaseCase();
    w->Command7->click();
    // Opening replaces the results and options just calculated with the empty ones from the file.
    openFile(path("blank.dat"));
    expectTexts(w, {{"Text13", ""}, {"Text14", ""}, {"Text5", ""}});
    EXPECT_FALSE(yes());
    EXPECT_FALSE(no());
}

TEST_F(StreetWindow, FileWithoutTruthValuesChangesNothing)
{
    typeBaseCase();
    // An all-blank record holding one quantity and an option field that is neither True nor False.
    QByteArray bytes = QByteArray(260, ' ');
    bytes.replace(100, 8, field("999", 8));
    bytes.replace(244, 8, field("Maybe", 8));
    ASSERT_TRUE(writeFile(path("other.dat"), bytes));
    openFile(path("other.dat"));
    // The whole record is refused: the cancel message appears, and not even the quantity at offset
    // 100 is taken.
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text5"), "100");
    EXPECT_TRUE(no());
}

TEST_F(StreetWindow, FailedOpenAndSaveAs)
{
    typeBaseCase();
    click(w, "Command5");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    // One byte short of the 260-byte record.
    ASSERT_TRUE(writeFile(path("short.dat"), QByteArray(259, ' ')));
    openFile(path("short.dat"));
    EXPECT_EQ(text(w, "Text5"), "100");
    fake().messages.clear();
    // Command5 is Open and Command6 is Save As on this window.
    click(w, "Command6");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

// ---------------------------------------------------------------- other buttons

TEST_F(StreetWindow, HelpPages)
{
    click(w, "Command1");
    // Command1 opens the help window named "strtext". The phrases must appear in its first text in
    // the order listed.
    auto* help = dynamic_cast<HelpForm*>(findWindow("strtext"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Street Pressure Analysis Help Form");
    expectInOrder(helpText(help, 0),
                  {"whether a domestic water booster pump is required", "Input:", "HVAC and irrigation",
                   "flow test", "2 P.S.I. is generally acceptable", "10 P.S.I. if in doubt", "lowest floor",
                   "pipe manufacturer", "along the ground", "default value", "strainers",
                   "booster pump's discharge", "water entrance", "furthest fixture", "percentage",
                   "upper floors", "water softener"});
    ASSERT_NE(help->Command1, nullptr);
    // The help window's own Command1 opens the continuation page, "strtext2".
    help->Command1->click();
    QWidget* second = findWindow("strtext2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Street Pressure Analysis Help Form (continued)");
    expectInOrder(helpText(second, 0), {"Results:", "very low or negative", "2 P.S.I. per 100 feet",
                                        "below 10 P.S.I.", "near zero or negative"});
}

}  // namespace
}  // namespace zorva::test
