/*
 * Checks the two printable result pages of the sewage lift station and sump pump calculators: the
 * counts and frame their designs share, the few spots where their layouts differ, and how Command3
 * on a calculator copies its controls into the page's boxes. The copy test types each control's
 * own name into it, so the text in each page box shows which control filled it. Pages are looked
 * up by their design, via startFill or findPage.
 */
#include "sanitary/frmLift.h"
#include "sanitary/frmSump.h"
#include "sanitary/pump_result_pages.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class PumpResultPages : public WindowTest {};

TEST_F(PumpResultPages, BothPagesHoldTwentyOneBoxesThirtySevenLabelsFourLines)
{
    // Both designs are held to the same numbers. The frame name is streamed on each count check so
    // a failure points at the page concerned.
    for (const PageDesign* d : {&liftResultPage(), &sumpResultPage()}) {
        EXPECT_EQ(d->boxes.size(), 21u) << d->frame.name;
        EXPECT_EQ(d->labels.size(), 37u) << d->frame.name;
        EXPECT_EQ(d->lines.size(), 4u) << d->frame.name;
        EXPECT_EQ(d->frame.clientWidthTw, 7725);
        EXPECT_EQ(d->frame.clientHeightTw, 8790);
        EXPECT_TRUE(d->frame.resizable);
        EXPECT_FALSE(d->frame.centred);
    }
    EXPECT_STREQ(liftResultPage().frame.caption, "Lift Station and Basin Print Preview");
    EXPECT_STREQ(sumpResultPage().frame.caption, "Sump Pump and Basin Print Preview");
}

TEST_F(PumpResultPages, PagesDifferInTitleTitleLineAndUnitColumn)
{
    // Both pages are filled side by side, so each text and geometry lookup below names the page it
    // reads.
    PrintPreviewForm* lift = startFill(liftResultPage());
    PrintPreviewForm* sump = startFill(sumpResultPage());
    EXPECT_EQ(text(lift, "Label1"), "Lift Station Pump and Basin Form");
    EXPECT_EQ(text(sump, "Label1"), "Sump Pump and Basin Form");
    // Line1 runs from 360 to 6120 or 5280 twips: 24 to 408 or 352 pixels at 96 dpi.
    EXPECT_EQ(control<QWidget>(lift, "Line1")->geometry().right() + 1, twipsToPixels(6120));
    EXPECT_EQ(control<QWidget>(sump, "Line1")->geometry().right() + 1, twipsToPixels(5280));
    // "Feet" after the static lift: 3720, 3360 on the lift page; 4080, 3480 on the sump page.
    EXPECT_EQ(control<QWidget>(lift, "Label11")->pos(), QPoint(twipsToPixels(3720), twipsToPixels(3360)));
    EXPECT_EQ(control<QWidget>(sump, "Label11")->pos(), QPoint(twipsToPixels(4080), twipsToPixels(3480)));
    // Both pages use the same wording.
    EXPECT_EQ(text(lift, "Label20"), "Sump Pump Flow:");
    EXPECT_EQ(text(sump, "Label6"), "Peak Flow to Sump:");
}

// Each of the 21 controls the fill reads holds a text that names it.
template <typename W>
W* calculatorNamingItsControls(const char* pumpLabel)
{
    // Each read control gets its own name as its text. After the copy, a page box reading "Combo3"
    // shows that Combo3 fed it. pumpLabel varies because the lift calculator's pump label box is
    // Text19 and the sump's is Text18.
    W* w = open<W>();
    for (const char* name : {"Text6", "Text8", "Text7", "Text1", "Text2", "Text3(0)", "Text9", "Text10", "Text11",
                             "Text12", "Text16", "Text17", "Text13", "Text14", "Text4", "Text5", "Text15", "Combo3",
                             "Combo1", "Combo2", pumpLabel})
        type(w, name, QString::fromLatin1(name));
    return w;
}

// Page box names and calculator names do not always match. Page Text4 takes Combo3 while page
// Text12 takes calculator Text4, so a shared name does not imply a shared source.
TEST_F(PumpResultPages, FillFollowsTheCopyMap)
{
    // Page box <- calculator control, as the copy map pairs them.
    const std::pair<const char*, const char*> map[] = {
        {"Text6", "Text6"},   {"Text8", "Text8"},   {"Text7", "Text7"},   {"Text1", "Text1"},
        {"Text2", "Text2"},   {"Text3(0)", "Text3(0)"}, {"Text4", "Combo3"}, {"Text5", "Combo1"},
        {"Text9", "Text9"},   {"Text10", "Combo2"}, {"Text21", "Text10"}, {"Text20", "Text11"},
        {"Text19", "Text12"}, {"Text16", "Text16"}, {"Text17", "Text17"}, {"Text13", "Text13"},
        {"Text14", "Text14"}, {"Text12", "Text4"},  {"Text11", "Text5"},  {"Text15", "Text15"},
    };
    // Command3 on the calculator fills the lift page. findPage then locates it by its design and
    // returns null if no such page exists, which the ASSERT stops on.
    click(calculatorNamingItsControls<frmLift>("Text19"), "Command3");
    PrintPreviewForm* page = findPage(liftResultPage());
    ASSERT_NE(page, nullptr);
    // Text18 stays out of the shared map because its source differs between the two calculators.
    for (auto [box, source] : map) EXPECT_EQ(page->text(box), source) << box;
    EXPECT_EQ(page->text("Text18"), "Text19");  // the lift station's pump label box

    // The same map holds for the sump calculator. Only the pump label source changes, to Text18.
    click(calculatorNamingItsControls<frmSump>("Text18"), "Command3");
    page = findPage(sumpResultPage());
    ASSERT_NE(page, nullptr);
    for (auto [box, source] : map) EXPECT_EQ(page->text(box), source) << box;
    EXPECT_EQ(page->text("Text18"), "Text18");
}

}  // namespace
