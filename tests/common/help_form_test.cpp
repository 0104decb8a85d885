/*
 * Tests the help pages: a census of page names, captions, picture counts and continuation links,
 * and the fixed and resizable window frames. It checks that showHelpPage builds a page once and
 * brings it back to the front, and that a closed and deleted page is rebuilt with the same text. A
 * help page must outlive the calculator that opened it, and a Continue button must open its second
 * page only once. Other tests cover twip geometry, stacking and clipping, the fonts and ordered
 * text of two written pages, and the caption fallback for unwritten pages that are later replaced
 * by registered content.
 */
#include <QLabel>
#include <QPushButton>

#include "common/help_form.h"
#include "support/help_text.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class HelpFormTest : public WindowTest {};

TEST_F(HelpFormTest, CensusOfThePages)
{
    const auto names = helpPageNames();
    // There are 34 pages in the census, and each one has one or two pictures.
    ASSERT_EQ(names.size(), 34u);
    int buttons = 0;
    for (const char* name : names) {
        const HelpPageCensus* p = helpPageCensus(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_GE(p->pictures.size(), 1u) << name;
        EXPECT_LE(p->pictures.size(), 2u) << name;
        // Pages without a button caption have no second page to check.
        if (!p->buttonCaption) continue;
        ++buttons;
        // Each second page exists and names its first page as its opener.
        const HelpPageCensus* second = helpPageCensus(p->secondPage);
        ASSERT_NE(second, nullptr) << p->secondPage;
        EXPECT_STREQ(second->openedBy, p->name);
        // A second page has no button of its own, so continuation chains stop after two pages.
        EXPECT_EQ(second->buttonCaption, nullptr);
    }
    EXPECT_EQ(buttons, 7);
    // The two captions are spelled differently and are kept that way.
    EXPECT_STREQ(helpPageCensus("Recirctext")->buttonCaption, "Continued");
    EXPECT_STREQ(helpPageCensus("BOOSTTEXT")->buttonCaption, "Continue");
    // Captions kept as the system writes them, typos and double blanks included.
    EXPECT_STREQ(helpPageCensus("Hydranttext")->caption, "Fire Hydrant Flow Analyis Help Form");
    EXPECT_STREQ(helpPageCensus("Thertext")->caption, "Thermal Expansion Tank Sizing Help  Form");
    // An unknown name gives a null census entry and no window, not an empty page.
    EXPECT_EQ(helpPageCensus("Nothing"), nullptr);
    EXPECT_EQ(showHelpPage("Nothing"), nullptr);
}

TEST_F(HelpFormTest, FrameVariants)
{
    auto* szr = static_cast<HelpForm*>(showHelpPage("Szrtext"));
    EXPECT_EQ(szr->windowTitle(), "Water Pipe Sizer Help Form");
    EXPECT_EQ(szr->size(), QSize(twipsToPixels(9585), twipsToPixels(6465)));
    // Equal minimum and maximum sizes mean the frame cannot be resized.
    EXPECT_EQ(szr->minimumSize(), szr->maximumSize());  // fixed single border
    EXPECT_FALSE(szr->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(szr->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(szr->frame().centred);

    auto* velocity = static_cast<HelpForm*>(showHelpPage("velocitytext"));
    EXPECT_NE(velocity->minimumSize(), velocity->maximumSize());  // resizable
    EXPECT_TRUE(velocity->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(velocity->windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_TRUE(helpPageCensus("Boosttext2")->centred);
    EXPECT_TRUE(helpPageCensus("strtext2")->centred);
    int centred = 0;
    // Only Boosttext2 and strtext2 are centred.
    for (const char* name : helpPageNames()) centred += helpPageCensus(name)->centred ? 1 : 0;
    EXPECT_EQ(centred, 2);
}

TEST_F(HelpFormTest, PagesAreCreatedOnceAndBroughtToTheFront)
{
    QWidget* first = showHelpPage("Szrtext");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isHidden());
    // Hiding the page first shows that a second showHelpPage call shows the existing window again
    // instead of building a new one.
    first->hide();
    EXPECT_EQ(showHelpPage("Szrtext"), first);
    EXPECT_FALSE(first->isHidden());
    // A single live window confirms that no duplicate was created.
    EXPECT_EQ(liveWindows().size(), 1);
}

TEST_F(HelpFormTest, ClosedPageComesBackWithTheSameText)
{
    auto* page = static_cast<HelpForm*>(showHelpPage("Szrtext"));
    const QString text = page->Picture[0]->text();
    // The QPointer becomes null once the page is deleted.
    QPointer<QWidget> guard(page);
    page->close();
    // Deletion waits for posted DeferredDelete events, so they are flushed here before the guard
    // is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());  // discarded
    auto* again = static_cast<HelpForm*>(showHelpPage("Szrtext"));
    EXPECT_EQ(again->Picture[0]->text(), text);
}

// A calculator with a Help button.
const WindowFrame kCalcFrame{"HelpTestCalculator", "calc", 4000, 3000};
class HelpCalculator : public CalculatorWindow {
public:
    // The button is wired to the same Szrtext page that the other tests open directly.
    HelpCalculator() : CalculatorWindow(kCalcFrame) { Command6 = helpButton("Command6", {0, 0, 1000, 375}, helpPageAction("Szrtext")); }
    QPushButton* Command6;
};

TEST_F(HelpFormTest, PageLivesIndependentlyOfItsCalculator)
{
    auto* calc = new HelpCalculator;
    calc->show();
    calc->Command6->click();
    // The second click must reuse the open page, not create another one.
    calc->Command6->click();
    QWidget* page = findWindow("Szrtext");
    ASSERT_NE(page, nullptr);
    // The page has no parent, so deleting the calculator does not delete it.
    EXPECT_EQ(page->parentWidget(), nullptr);  // a window of its own
    calc->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow("Szrtext"), page);
    EXPECT_FALSE(page->isHidden());
}

TEST_F(HelpFormTest, ContinueOpensTheSecondPageOnce)
{
    auto* first = static_cast<HelpForm*>(showHelpPage("BOOSTTEXT"));
    ASSERT_NE(first->Command1, nullptr);
    EXPECT_EQ(first->Command1->text(), "Continue");
    EXPECT_EQ(first->Command1->geometry(), twipsRect(8160, 8400, 1215, 375));
    first->Command1->click();
    QWidget* second = findWindow("Boosttext2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Domestic Water Booster Pump Help (continued)");
    // Clicking again returns the existing second page and leaves the first one shown.
    first->Command1->click();
    EXPECT_EQ(findWindow("Boosttext2"), second);
    EXPECT_FALSE(first->isHidden());
    // Closing the first page leaves the second open.
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findWindow("Boosttext2"), second);
}

TEST_F(HelpFormTest, ButtonLiesOnTopOfAnOverlappingPicture)
{
    auto* page = static_cast<HelpForm*>(showHelpPage("Htrtext1"));
    // The picture (120, 120, 9444, 8592) covers the button (7920, 8040, ...).
    EXPECT_TRUE(page->Picture[0]->geometry().intersects(page->Command1->geometry()));
    // childAt at the button's centre finds the button, so it is stacked above the picture that
    // overlaps it.
    EXPECT_EQ(page->childAt(page->Command1->geometry().center()), page->Command1);
}

TEST_F(HelpFormTest, PictureReachingPastTheClientAreaIsCut)
{
    auto* page = static_cast<HelpForm*>(showHelpPage("Firetext2"));
    // 120 + 9705 twips runs past the 9420-twip client area.
    EXPECT_EQ(page->Picture[0]->geometry(), twipsRect(360, 120, 8640, 9705));
    EXPECT_GT(page->Picture[0]->geometry().bottom(), page->height());
    EXPECT_EQ(page->height(), twipsToPixels(9420));
}

TEST_F(HelpFormTest, TwoPicturePages)
{
    auto* page = static_cast<HelpForm*>(showHelpPage("Sumptext"));
    ASSERT_NE(page->Picture[1], nullptr);
    EXPECT_EQ(page->Picture[0]->geometry(), twipsRect(360, 240, 8640, 4005));
    // The pictures are stacked: the first ends at 240 + 4005 = 4245 twips, which leaves a gap
    // before the second starts at 4440.
    EXPECT_EQ(page->Picture[1]->geometry(), twipsRect(360, 4440, 8640, 3285));
}

TEST_F(HelpFormTest, WaterPipeSizerPage)
{
    auto* page = static_cast<HelpForm*>(showHelpPage("Szrtext"));
    const QFont f = page->Picture[0]->font();
    EXPECT_EQ(f.family(), "Times New Roman");
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10);
    EXPECT_FALSE(f.bold());
    const QString text = helpPlainText(page);
    // Quoted sentences exactly, headings and bullets in their order.
    const QStringList inOrder{
        QString::fromUtf8("Pipe sizes are based on Type \u201CL\u201D copper tube and fittings."),
        QString::fromUtf8("\u201CShow Tabulation Form\u201D"),
        "DO NOT CLOSE THIS FORM, ONCE VIEWED, UNTIL FINISHED. Otherwise, results will be lost. Minimize and "
        "maximize form instead.",
        "Design Parameters:",
        "Maximum Friction Loss:",
        "Fixture Unit Input:",
        "Pipe Section Number:",
        "Additional Supply Fixture Units:",
        "Results:",
        "Total Fixture Units on Section:",
        "Required Pipe Size:",
        "Percent Loaded:",
        "This value is based on flow or velocity, whichever has greater percent of maximum.",
    };
    expectInOrder(text, inOrder);
}

TEST_F(HelpFormTest, VelocityPage)
{
    auto* page = static_cast<HelpForm*>(showHelpPage("velocitytext"));
    const QString text = helpPlainText(page);
    const QStringList inOrder{
        QString::fromUtf8("\u201CVelocity/Friction Loss\u201D"),
        QString::fromUtf8("\u201CUp Size\u201D and \u201CDn Size\u201D"),
        "Results are automatically re-calculated when these command bars are pushed.",
        "Input Variables:",
        "Flow:",
        "Pipe Size:",
        QString::fromUtf8("\u2018C\u2019 Factor:"),
        "The default value is appropriate for smooth copper tubing.",
        "Type of Pipe:",
        "Unsoftened Water Option Button:",
        "Softened Water Option Button:",
        "will modify the range of acceptability on the velocity meter.",
        "Results:",
        "Velocity:",
        "Friction Loss Rate:",
    };
    expectInOrder(text, inOrder);
    // Six input bullets and two result bullets.
    EXPECT_EQ(page->Picture[0]->text().count("<li>"), 8);
}

TEST_F(HelpFormTest, PageWithoutContentShowsItsCaptionAndRegisteredContentIsShown)
{
    // A page whose text is not written yet shows its caption (while one is left).
    const char* name = "MTEXT";
    // Takes the first page that has neither content nor a button. If none is left, name stays
    // "MTEXT".
    for (const char* n : helpPageNames())
        if (!helpContent(QString::fromLatin1(n)) && !helpPageCensus(n)->buttonCaption) {
            name = n;
            auto* unwritten = static_cast<HelpForm*>(showHelpPage(n));
            // An unwritten page shows its own caption as its text.
            EXPECT_EQ(helpPlainText(unwritten), QString::fromLatin1(helpPageCensus(n)->caption));
            unwritten->close();
            // Deleting the page makes showHelpPage below build a new page that picks up the
            // registered content.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }

    // The < and & in the paragraph must come back literally in the plain text.
    registerHelpContent(QString::fromLatin1(name), {{helpParagraph("Checklist <help> & more"), helpHeading("Items:"),
                                                     helpBullet("One:", "first")}});
    auto* page = static_cast<HelpForm*>(showHelpPage(name));
    // simplified() collapses the breaks between blocks, so the paragraph, heading and bullet read
    // as one line.
    EXPECT_EQ(helpPlainText(page).simplified(), "Checklist <help> & more Items: One: first");
}

}  // namespace
