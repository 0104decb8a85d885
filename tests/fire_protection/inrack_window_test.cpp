// The in-rack sprinkler window: design, Calculate with the worked cases, the
// inputs that end it, Clear, and the push into the fire pump window.
#include "fire_protection/frmFPump.h"
#include "fire_protection/frmInRack.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Each test starts from a freshly opened in-rack window held in w; the base SetUp runs first so
// that open and the fake services it uses are ready.
class InRackWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmInRack>();
    }
    // Sets the four inputs in argument order: discharge pressure, heads flowing, k factor and
    // overflow percentage. Every box is overwritten, so no case inherits a value from the one
    // before.
    void enter(const char* p, const char* n, const char* k, const char* x)
    {
        type(w, "Text6(4)", QString::fromLatin1(p));
        type(w, "Text6(5)", QString::fromLatin1(n));
        type(w, "Text1", QString::fromLatin1(k));
        type(w, "Combo2(10)", QString::fromLatin1(x));
    }
    frmInRack* w = nullptr;
};

TEST_F(InRackWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "In-Rack Sprinklers");
    EXPECT_EQ(text(w, "Text6(4)"), "");
    EXPECT_EQ(text(w, "Text6(5)"), "");
    EXPECT_EQ(text(w, "Text1"), "5.4");
    EXPECT_EQ(text(w, "Combo2(10)"), "20");
    EXPECT_EQ(control<QComboBox>(w, "Combo2(10)")->count(), 4);
    EXPECT_EQ(text(w, "Label33(2)"), "");
    EXPECT_EQ(text(w, "Label1"), "Sprinkler \"k\" Factor:");
    EXPECT_EQ(text(w, "Command2(0)"), "&Clear");
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command1(1)"));
}

TEST_F(InRackWindow, WorkedTotals)
{
    // Hand calculations: 27 gpm a head at 25 psi with k 5.4; 32.5957 cut, not rounded.
    struct Case {
        // Trace of the first case: 5.4 × √25 = 27 gpm a head, × 4 heads = 108, plus 20 % overflow
        // = 129.6. With 0 % the total stays 108, and with 30 % it is 140.4. A zero pressure or
        // head count shows 0 rather than an empty total.
        const char *p, *n, *k, *x, *shown;
    } cases[] = {{"25", "4", "5.4", "20", "129.6"}, {"25", "4", "5.4", "0", "108"},  {"25", "4", "5.4", "30", "140.4"},
                 {"7", "2", "5.6", "10", "32.5"},   {"25", "0", "5.4", "20", "0"},   {"0", "4", "5.4", "20", "0"}};
    for (const Case& c : cases) {
        enter(c.p, c.n, c.k, c.x);
        click(w, "Command1(1)");
        EXPECT_EQ(text(w, "Label33(2)"), c.shown) << c.p << " " << c.n << " " << c.x;
    }
}

TEST_F(InRackWindow, MissingOrBadInputLeavesTheTotalAsItWas)
{
    click(w, "Command1(1)");  // design state: pressure and heads empty
    EXPECT_EQ(text(w, "Label33(2)"), "");
    // Only the pressure box is named, though heads flowing is empty too, so the first box that
    // holds no number is the one reported.
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Discharge Pressure box!"});
    enter("25", "4", "5.4", "20");
    // This sets 129.6 as the total that each later bad input must leave standing.
    click(w, "Command1(1)");
    struct Case {
        const char *box, *bad, *message;
    };
    const Case cases[] = {
        {"Text6(4)", "-4", nullptr},  // a number: no root of it, and nothing to name
        {"Text6(4)", "abc", "Please enter a number in the Discharge Pressure box!"},
        {"Text6(5)", " ", "Please enter a number in the Heads Flowing box!"},
        {"Combo2(10)", "x", "Please enter a number in the Overflow box!"},
        {"Text1", "", "Please enter a number in the Sprinkler \"k\" Factor box!"},
    };
    for (const Case& c : cases) {
        enter("25", "4", "5.4", "20");
        type(w, c.box, QString::fromLatin1(c.bad));
        // Messages from the setup entry and from earlier cases are dropped, so only the message
        // from this click is compared.
        fake().reset();
        click(w, "Command1(1)");
        EXPECT_EQ(text(w, "Label33(2)"), "129.6") << c.box << "=" << c.bad;
        EXPECT_EQ(fake().messageTexts(), c.message ? QStringList{c.message} : QStringList{}) << c.box << "=" << c.bad;
    }
}

TEST_F(InRackWindow, ClearBlanksPressureHeadsAndTotalOnly)
{
    enter("25", "4", "5.6", "30");
    click(w, "Command1(1)");
    click(w, "Command2(0)");
    // Clear writes a single space, not an empty string, into the two inputs and the total. The k
    // factor and overflow keep what was typed.
    EXPECT_EQ(text(w, "Text6(4)"), " ");
    EXPECT_EQ(text(w, "Text6(5)"), " ");
    EXPECT_EQ(text(w, "Label33(2)"), " ");
    EXPECT_EQ(text(w, "Text1"), "5.6");
    EXPECT_EQ(text(w, "Combo2(10)"), "30");
}

TEST_F(InRackWindow, AddToFirePumpCopiesTheTotalIntoAHiddenPumpWindow)
{
    enter("25", "4", "5.4", "20");
    click(w, "Command1(1)");
    // No pump window exists until the push creates one.
    ASSERT_EQ(find<frmFPump>(), nullptr);
    click(w, "Command3(1)");
    auto* pump = find<frmFPump>();
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(pump->isVisible());
    EXPECT_EQ(text(pump, "Text21"), "129.6");
    // After Clear the total is a single space, and the push copies that blank over the earlier
    // 129.6 instead of skipping it.
    click(w, "Command2(0)");
    click(w, "Command3(1)");
    EXPECT_EQ(text(pump, "Text21"), " ");
}

}  // namespace
