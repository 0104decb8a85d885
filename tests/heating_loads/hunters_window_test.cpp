// The modified Hunter's curve window: its design, Calculate by class with the
// limit message, the push into the building loads window, Clear and Close.
#include <QLineEdit>
#include <QRadioButton>

#include "heating_loads/frmHunters.h"
#include "heating_loads/frmheater.h"
#include "support/window_test.h"

namespace zorva::test {
namespace {

// Fixture that gives each test a fresh Hunter's window. It runs the base setup first and then
// opens the window through it, so every test starts from the design state with no building loads
// window loaded.
class HuntersWindow : public WindowTest {
protected:
    // The window under test. SetUp sets it, and the tests read its controls directly or by name.
    frmHunters* h = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        h = open<frmHunters>();
    }
};

// The window opens with the middle building class selected and both boxes at "0". Command1 is the
// default button, so Enter in the window runs Calculate.
TEST_F(HuntersWindow, OpensInItsDesignState)
{
    EXPECT_EQ(h->windowTitle(), "Modified Hunter's Curve");
    EXPECT_EQ(text(h, "Option1"), "Restuarants");
    EXPECT_EQ(text(h, "Option2"),
              "Hospitals, nursing homes, nurses residences, dormitories, apartment houses, hotels, and motels");
    EXPECT_EQ(text(h, "Option3"), "Office bldgs, elementary and high schools");
    EXPECT_TRUE(h->Option2->isChecked());
    EXPECT_FALSE(h->Option1->isChecked());
    EXPECT_EQ(text(h, "Text1"), "0");
    EXPECT_EQ(text(h, "Text2"), "0");
    EXPECT_EQ(text(h, "Label4"), "SFU'S");
    EXPECT_EQ(text(h, "Label3"), "GPM");
    EXPECT_EQ(text(h, "Command2"), "Close Hunters");
    EXPECT_EQ(h->defaultButton(), h->Command1);
}

// Each case picks a class, types a fixture unit count and clicks Calculate. Above the class limit
// the message appears while a flow is still written: option 2 at 3201 gives 232 with the message,
// and option 3 at 3500 gives 110 with it. Option 1 at 3001 gives 440 with no message. The same
// flow must also reach the building window's Text16.
TEST_F(HuntersWindow, CalculateByClassAndTheLimit)
{
    struct Case {
        const char* option;
        const char* units;
        const char* gpm;
        bool message;
    } cases[] = {
        {"Option2", "0", "0", false},     {"Option2", "10", "10", false},   {"Option2", "16", "15", false},
        {"Option2", "3000", "227", false}, {"Option2", "3200", "232", false}, {"Option2", "3201", "232", true},
        {"Option3", "301", "29.5", false}, {"Option3", "3500", "110", true}, {"Option1", "401", "130", false},
        {"Option1", "-5", "20", false},   {"Option1", "3001", "440", false},
    };
    for (const auto& c : cases) {
        // Clears the messages of the previous case, because messageTexts is compared as a whole
        // list.
        fake().reset();
        click(h, c.option);
        type(h, "Text1", c.units);
        click(h, "Command1");
        EXPECT_EQ(text(h, "Text2"), c.gpm) << c.option << " " << c.units;
        const QStringList expected =
            c.message ? QStringList{"Number of fixture units exceeds the limits of this program!"} : QStringList{};
        EXPECT_EQ(fake().messageTexts(), expected) << c.units;
        // Looked up again on every pass. The first Calculate is what loads the building window, as
        // the next test shows.
        auto* heater = find<frmheater>();
        ASSERT_NE(heater, nullptr);
        EXPECT_EQ(text(heater, "Text16"), c.gpm);
    }
}

// Before any Calculate no building window exists. Calculate loads it without showing it, selects
// its Option1 and writes the flow, 33 for 100 units in the default class, into Text16. Text18(4)
// keeps its blank, which shows the building window is not recalculated.
TEST_F(HuntersWindow, FlowGoesIntoAHiddenBuildingWindowInEitherMode)
{
    EXPECT_EQ(find<frmheater>(), nullptr);
    type(h, "Text1", "100");
    click(h, "Command1");
    auto* heater = find<frmheater>();
    ASSERT_NE(heater, nullptr);
    EXPECT_FALSE(heater->isVisible());  // filled, not shown
    EXPECT_TRUE(heater->Option1->isChecked());
    EXPECT_EQ(text(heater, "Text16"), "33");
    EXPECT_EQ(text(heater, "Text18(4)"), " ");  // not recalculated
}

// The first Calculate loads the building window. The hand-typed 12 and 7 then act as markers, so
// each bad entry can be shown to leave both the result box and the building window's flow
// untouched while only the message appears.
TEST_F(HuntersWindow, CountThatIsNoNumberIsNamedAndChangesNothing)
{
    click(h, "Command1");  // 0 -> 0, and the building window now holds "0"
    auto* heater = find<frmheater>();
    type(heater, "Text16", "12");
    type(h, "Text2", "7");
    // 1e39 is beyond single precision, which the count is read in.
    for (const char* bad : {"", " ", "ten", "1e39"}) {
        fake().reset();
        type(h, "Text1", bad);
        click(h, "Command1");
        EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Hot water fixture units box!"})
            << bad;
        EXPECT_EQ(text(h, "Text2"), "7") << bad;
        EXPECT_EQ(text(heater, "Text16"), "12") << bad;
    }
}

// Clear (Command3) sets both boxes back to "0" but keeps the chosen class, and it leaves alone the
// 11 already written to the building window. Close (Command2) only hides the window, so find still
// returns the same object.
TEST_F(HuntersWindow, ClearAndClose)
{
    type(h, "Text1", "50");
    click(h, "Option3");
    click(h, "Command1");
    auto* heater = find<frmheater>();
    click(h, "Command3");
    EXPECT_EQ(text(h, "Text1"), "0");
    EXPECT_EQ(text(h, "Text2"), "0");
    EXPECT_TRUE(h->Option3->isChecked());
    EXPECT_EQ(text(heater, "Text16"), "11");  // offices: above 37, not above 50
    click(h, "Command2");
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(find<frmHunters>(), h);  // hidden, still loaded
}

}  // namespace
}  // namespace zorva::test
