// The building hot water loads print-preview page: the copy map, the page's
// own values, the mode, blank names and kitchen values, the results check
// boxes, refills and printing without showing.
#include <QCheckBox>

#include "heating_loads/heat_result_page.h"
#include "heater_window_fixture.h"

namespace zorva::test {
namespace {

using HeaterPage = HeaterTest;

// Tests the print-preview page that the heater window fills. Command3 fills the page and shows it,
// and Command4 fills it and prints without showing it. findPage finds the live page by its design;
// later fills reuse that page until it is closed and deleted, after which the next fill creates a
// new one. A fill copies window boxes to page boxes, forms the page's own adjusted demand and
// storage values, and hides or shows labels and lines by mode, row names and the results check
// boxes. onPage uses isHidden rather than isVisible, so it reflects the item's own flag even while
// the page is not shown.
bool onPage(PrintPreviewForm* page, const char* name) { return !page->item(QString::fromLatin1(name))->isHidden(); }

TEST_F(HeaterPage, DesignHoldsSixtyFiveBoxesAndFiveRules)
{
    const PageDesign& d = heatResultPage();
    // The design is a fixed description: frame name, caption, client size, 65 boxes and 5 rules.
    EXPECT_STREQ(d.frame.name, "HeatResult");
    EXPECT_STREQ(d.frame.caption, "General Water Heater Print Preview");
    EXPECT_EQ(d.frame.clientWidthTw, 9945);
    EXPECT_EQ(d.frame.clientHeightTw, 9825);
    EXPECT_EQ(d.boxes.size(), 65u);
    EXPECT_EQ(d.lines.size(), 5u);
    int bordered = 0;
    for (const PageBox& b : d.boxes) bordered += b.border ? 1 : 0;
    EXPECT_EQ(bordered, 4);  // Text32, Text42, Text52, Text56
}

TEST_F(HeaterPage, InitialStorageWindowShowsEverySectionAndTheBtuhLine)
{
    type(w, "Text1", "10");
    calculate();
    // The window is calculated first, so Text16 and the results have values to copy.
    click(w, "Command3");
    PrintPreviewForm* page = findPage(heatResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    for (const char* item : kHeatPageBtuhLine) EXPECT_TRUE(onPage(page, item)) << item;
    for (const char* item : kHeatPageKwLine) EXPECT_FALSE(onPage(page, item)) << item;
    for (const char* item : kHeatPageStorageSection) EXPECT_TRUE(onPage(page, item)) << item;
    EXPECT_TRUE(onPage(page, "Label24"));
    // Text16 is 10 private lavs at 2 gph. Text49 and Text52 copy the window's input and total from
    // Text18(4) and Text28.
    EXPECT_EQ(page->text("Text16"), "20");
    EXPECT_EQ(page->text("Text49"), "16680");
    EXPECT_EQ(page->text("Text52"), "16680");
    EXPECT_EQ(page->text("Text32"), "20");  // floor(20 x 1)
    EXPECT_EQ(page->text("Text39"), "28");  // floor(20 / 0.7)
    EXPECT_EQ(text(page, "Label11(0)"), "Gal/Hour");
    // The window itself is not changed.
    EXPECT_EQ(text(w, "Text16"), "20");
}

TEST_F(HeaterPage, FillFollowsTheCopyMap)
{
    // Every source control holds a text that names it.
    const std::pair<const char*, const char*> map[] = {
        {"Text33", "Text23"},    {"Text34", "Text24"},    {"Text35", "Text22"},      {"Text36", "Text30"},
        {"Text1", "Text1"},      {"Text2(0)", "Text2(0)"}, {"Text3", "Text3"},       {"Text4", "Text4"},
        {"Text5", "Text5"},      {"Text6", "Text6"},      {"Text7", "Text7"},        {"Text8", "Text8"},
        {"Text17", "Text17"},    {"Text9", "Text9"},      {"Text10", "Text10"},      {"Text11(0)", "Text11(0)"},
        {"Text12(0)", "Text12(0)"}, {"Text43", "Combo20"}, {"Text44", "Combo11(0)"}, {"Text45", "Combo14"},
        {"Text46", "Combo21"},   {"Text47", "Combo22"},   {"Text48", "Combo23"},     {"Text16", "Text16"},
        {"Text31", "Combo22"},   {"Text38", "Combo21"},   {"Text40", "Text25"},      {"Text41", "Text27"},
        {"Text42", "Text26"},    {"Text49", "Text18(4)"}, {"Text50", "Text21"},      {"Text51", "Text18(0)"},
        {"Text52", "Text28"},    {"Text53", "Text18(7)"}, {"Text54", "Text20"},      {"Text55", "Text18(1)"},
        {"Text56", "Text29"},    {"Text18", "Combo2"},    {"Text19", "Combo3"},      {"Text20", "Combo4"},
        {"Text21", "Combo5"},    {"Text22", "Combo6"},    {"Text23", "Combo7"},      {"Text24", "Combo1"},
        {"Text25", "Combo8"},    {"Text26", "Combo19"},   {"Text27", "Combo9"},      {"Text28", "Combo10"},
        {"Text29", "Combo12"},   {"Text30", "Combo13"},   {"Text13(1)", "Text13(1)"}, {"Text11(1)", "Text11(1)"},
        {"Text15(1)", "Text15(1)"}, {"Text14(1)", "Text14(1)"}, {"Text12(1)", "Text12(1)"}, {"Text15(0)", "Text15(0)"},
        {"Text13(2)", "Text13(2)"}, {"Text11(2)", "Text11(2)"}, {"Text15(3)", "Text15(3)"}, {"Text14(2)", "Text14(2)"},
        {"Text12(2)", "Text12(2)"}, {"Text15(2)", "Text15(2)"},
    };
    // Each source box is typed with its own name, so a page box showing that name proves where it
    // was copied from. Combo22 and Combo21 each feed two page boxes.
    for (auto [pageBox, source] : map) type(w, source, source);
    click(w, "Command3");
    PrintPreviewForm* page = findPage(heatResultPage());
    ASSERT_NE(page, nullptr);
    for (auto [pageBox, source] : map) EXPECT_EQ(page->text(pageBox), source) << pageBox;
    // Totals and factors that are no numbers: the page's own values are left empty.
    for (const char* computed : {"Text32", "Text37", "Text39"}) EXPECT_EQ(page->text(computed), "") << computed;
}

TEST_F(HeaterPage, ComputedValues)
{
    struct Case {
        const char* total;
        const char* demand;
        const char* storage;
        const char* adjusted;
        const char* gallons;
        const char* why;
    } cases[] = {
        {"125", "0.75", "1.0", "93", "133", "93.75 and 133.9 rounded down"},
        {"100", "1.00", "0.7", "100", "99", "0.7 held in single precision just below 0.7"},
        {"", "1.00", "1.0", "", "", "a blank total forms nothing"},
        {"100", "abc", "1.0", "", "", "a demand factor that is no number"},
        {"100", "1.00", "", "100", "", "a blank storage factor"},
    };
    // Every click refills the same page, so each case also checks that a refill replaces or
    // empties the previous case's values.
    for (const auto& c : cases) {
        type(w, "Text16", c.total);
        type(w, "Combo22", c.demand);
        type(w, "Combo21", c.storage);
        click(w, "Command3");
        PrintPreviewForm* page = findPage(heatResultPage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->text("Text16"), c.total) << c.why;
        // Text32 and Text37 both show the adjusted demand, which is the total times the demand
        // factor cut to a whole number. For example, 125 x 0.75 = 93.75 gives 93.
        EXPECT_EQ(page->text("Text32"), c.adjusted) << c.why;
        EXPECT_EQ(page->text("Text37"), c.adjusted) << c.why;
        // Text39 is the storage value cut down: 93.75 / 0.7 is 133.9, giving 133. With a blank
        // storage factor it stays empty while the adjusted value is still formed.
        EXPECT_EQ(page->text("Text39"), c.gallons) << c.why;
        // Text31 copies the demand factor text even when it is no number.
        EXPECT_EQ(page->text("Text31"), c.demand) << c.why;
    }
}

TEST_F(HeaterPage, EmptyKitchenValuesShowZeroAndBlanksStay)
{
    type(w, "Text20", " ");
    type(w, "Text18(1)", "2.5");
    click(w, "Command3");
    PrintPreviewForm* page = findPage(heatResultPage());
    // Empty kitchen sources show as 0 on the page, but a single blank is copied as it is.
    EXPECT_EQ(page->text("Text50"), "0");
    EXPECT_EQ(page->text("Text51"), "0");
    EXPECT_EQ(page->text("Text54"), " ");
    EXPECT_EQ(page->text("Text55"), "2.5");
}

TEST_F(HeaterPage, UserRowsWithoutANameLoseTheirLabels)
{
    type(w, "Text13(1)", "Bar sink");
    type(w, "Text14(1)", " ");
    type(w, "Text11(2)", "3");
    type(w, "Text15(3)", "6");
    click(w, "Command3");
    PrintPreviewForm* page = findPage(heatResultPage());
    EXPECT_TRUE(onPage(page, "Label52"));
    EXPECT_TRUE(onPage(page, "Label56"));
    EXPECT_TRUE(onPage(page, "Label53"));  // a single blank counts as a name
    EXPECT_TRUE(onPage(page, "Label57"));
    // The rows named by Text13(2) and Text14(2) are empty, so their labels are hidden, yet
    // Text11(2) and Text15(3) still copy their values.
    for (const char* hidden : {"Label54", "Label58", "Label55", "Label59"}) EXPECT_FALSE(onPage(page, hidden)) << hidden;
    EXPECT_EQ(page->text("Text11(2)"), "3");
    EXPECT_EQ(page->text("Text15(3)"), "6");

    // Named later, the row gets its labels back on the next fill.
    type(w, "Text13(2)", "Ice machine");
    // Naming the row and refilling the same page shows its labels again, so a fill also brings
    // back labels hidden by an earlier fill.
    click(w, "Command3");
    EXPECT_TRUE(onPage(page, "Label54"));
    EXPECT_TRUE(onPage(page, "Label58"));
}

TEST_F(HeaterPage, CheckBoxesDecideTheEnergyLines)
{
    w->Check1->setChecked(false);
    // With Check1 cleared, neither energy line is shown.
    click(w, "Command3");
    PrintPreviewForm* page = findPage(heatResultPage());
    for (const char* item : kHeatPageBtuhLine) EXPECT_FALSE(onPage(page, item)) << item;
    for (const char* item : kHeatPageKwLine) EXPECT_FALSE(onPage(page, item)) << item;
    EXPECT_TRUE(onPage(page, "Label24"));  // the heading stays

    // Greyed counts as ticked; a refill shows the lines again.
    w->Check1->setTristate(true);
    // A partially checked Check1 counts as checked. With Check2 also ticked, both the Btu/h and kW
    // lines show.
    w->Check1->setCheckState(Qt::PartiallyChecked);
    w->Check2->setChecked(true);
    click(w, "Command3");
    for (const char* item : kHeatPageBtuhLine) EXPECT_TRUE(onPage(page, item)) << item;
    for (const char* item : kHeatPageKwLine) EXPECT_TRUE(onPage(page, item)) << item;
}

TEST_F(HeaterPage, InstantaneousFillAndAStorageRefill)
{
    // In instantaneous mode the row units read HWSFU and Label11(15) reads GPM, and the storage
    // inputs and storage section are hidden.
    w->Option2->click();
    type(w, "Text16", "10");
    calculate();
    click(w, "Command3");
    PrintPreviewForm* page = findPage(heatResultPage());
    for (const char* unit : kHeatPageRowUnits) EXPECT_EQ(text(page, unit), "HWSFU") << unit;
    EXPECT_EQ(text(page, "Label11(15)"), "GPM");
    EXPECT_EQ(page->text("Text16"), "10");
    EXPECT_EQ(text(page, "Label26"), "Gals. Total  X ");
    for (const char* item : kHeatPageStorageInputs) EXPECT_FALSE(onPage(page, item)) << item;
    for (const char* item : kHeatPageStorageSection) EXPECT_FALSE(onPage(page, item)) << item;
    EXPECT_TRUE(onPage(page, "Label28"));
    EXPECT_TRUE(onPage(page, "Text48"));
    // Text49 copies the window's calculated input.
    EXPECT_EQ(page->text("Text49"), "408489");

    // Back in storage mode the page returns to its design before the fill.
    w->Option1->click();
    // Refilling in storage mode puts back the captions and section that the instantaneous fill
    // changed.
    click(w, "Command3");
    EXPECT_EQ(text(page, "Label11(0)"), "Gal/Hour");
    EXPECT_EQ(text(page, "Label11(15)"), "Gal/Hour");
    for (const char* item : kHeatPageStorageSection) EXPECT_TRUE(onPage(page, item)) << item;
}

TEST_F(HeaterPage, PrintWithoutShowing)
{
    type(w, "Text1", "10");
    calculate();
    // Command4 fills the page and prints it without showing it.
    click(w, "Command4");
    PrintPreviewForm* page = findPage(heatResultPage());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->text("Text49"), "16680");
    ASSERT_EQ(fake().printedImages.size(), 1u);
    // The printed image is the page rendered at device pixels, that is, its logical size times the
    // device pixel ratio.
    EXPECT_EQ(fake().printedImages[0].size(), page->size() * page->devicePixelRatio());
    // A page closed from its title bar is created afresh by the next fill.
    click(w, "Command3");
    EXPECT_TRUE(page->isVisible());
    page->close();
    // Processing the deferred deletions destroys the closed page, so findPage no longer finds it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findPage(heatResultPage()), nullptr);
    click(w, "Command4");
    // The next fill, here a print, creates a new page.
    EXPECT_NE(findPage(heatResultPage()), nullptr);
}

}  // namespace
}  // namespace zorva::test
