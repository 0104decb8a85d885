// The kitchen hot water loads window: its design, Calculate in both modes, the
// two mode handlers, Clear, Add Totals and the standard buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "heating_loads/frmheater.h"
#include "kitchen_window_fixture.h"
#include "support/help_text.h"

namespace zorva::test {
namespace {

using KitchenWindow = KitchenWindowTest;

// Boxes that Calculate writes, in the order it writes them.
const char* const kResultBoxes[] = {"Text16", "Text18(4)", "Text18(5)", "Text18(7)", "Text18(8)",
                                    "Text19", "Text24",    "Text27",    "Text28"};

// Compares the nine result boxes in kResultBoxes order: Q, B, B total, K, K total, S, S total and
// the two Q × D.F. boxes. The totals add Text18(0), Text18(1) and Text23 in turn, and why is
// streamed with any failure.
void expectResults(QWidget* w, const std::array<const char*, 9>& expected, const char* why)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(text(w, kResultBoxes[i]), expected[i]) << kResultBoxes[i] << ": " << why;
}

// Checks the window as designed, before any mode handler or Calculate has run.
TEST_F(KitchenWindow, OpensInItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "Kitchen Hot Water Loads");
    // Sizes are kept in twips and converted with twipsToPixels, so the check holds for the
    // screen's resolution.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(10740), twipsToPixels(9570)));
    EXPECT_EQ(text(w, "Label9(1)"), "  Kitchen Water Heater ");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->defaultButton(), w->cmdCalculate[4]);
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());

    // Quantities: empty or one blank (two on user row 1), as designed.
    for (const char* b : {"Text1", "Text2", "Text3(0)", "Text5", "Text7", "Text9", "Text10", "Text11(0)", "Text12(0)",
                          "Text20", "Text21", "Text22", "Text13(1)", "Text14(1)", "Text13(2)", "Text14(2)", "Text16",
                          "Text18(4)", "Text18(5)", "Text18(7)", "Text18(8)", "Text19", "Text27", "Text28"})
        EXPECT_EQ(text(w, b), "") << b;
    // These boxes open with one blank, which later counts as text rather than as empty.
    for (const char* b : {"Text4", "Text6", "Text8", "Text17", "Text12(1)", "Text11(2)", "Text12(2)", "Text15(0)",
                          "Text15(1)", "Text15(2)", "Text15(3)", "Text18(0)", "Text18(1)", "Text23", "Text24",
                          "Text26"})
        EXPECT_EQ(text(w, b), " ") << b;
    // User row 1's quantity opens with two blanks.
    EXPECT_EQ(text(w, "Text11(1)"), "  ");
    EXPECT_EQ(text(w, "Text25"), "(Fired water heaters only)");

    // Rates and design inputs.
    const std::pair<const char*, const char*> combos[] = {
        {"Combo2", "45"},  {"Combo3", "10"},  {"Combo4", "30"},     {"Combo5", "30"},  {"Combo6", "30"},
        {"Combo7", "45"},  {"Combo1", "20"},  {"Combo8", "60"},     {"Combo19", "50"}, {"Combo9", "15"},
        {"Combo10", "75"}, {"Combo12", "45"}, {"Combo13", "40"},    {"Combo20", "40"}, {"Combo11(0)", "140"},
        {"Combo14", "140"}, {"Combo21", "1.0"}, {"Combo22", "1.00"}, {"Combo23", "80"},
    };
    // The rate combos open with the storage-mode rates that Option1 sets again.
    for (auto [c, value] : combos) EXPECT_EQ(text(w, c), value) << c;
    // The vegetable sinks' list holds 60 twice; the hot water list lacks its 140.
    ASSERT_EQ(w->Combo7->count(), 5);
    EXPECT_EQ(w->Combo7->itemText(2), "60");
    EXPECT_EQ(w->Combo7->itemText(3), "60");
    EXPECT_EQ(w->Combo11[0]->count(), 3);
    EXPECT_EQ(w->Combo11[0]->findText("140"), -1);
    // Combo21 (storage factor) and Combo22 (demand factor) keep their item counts.
    EXPECT_EQ(w->Combo21->count(), 12);
    EXPECT_EQ(w->Combo22->count(), 9);

    // Unit captions before any mode handler has run.
    EXPECT_EQ(text(w, "Label11(0)"), "Gal/Hour");
    EXPECT_EQ(text(w, "Label14"), "Gal/Hour");
    EXPECT_EQ(text(w, "Label11(16)"), "Gal/Hour");
    EXPECT_EQ(text(w, "Label11(15)"), " ");
    EXPECT_EQ(text(w, "Label17(9)"), "GPH (Actual)");
    EXPECT_EQ(text(w, "Label17(19)"), "GPH (Actual)");
    EXPECT_EQ(text(w, "Label17(6)"), "BTUH (Input)");
    EXPECT_EQ(text(w, "Label17(12)"), "Kilowatts");
    EXPECT_EQ(text(w, "Label2"), "Bar  Sinks");
    EXPECT_EQ(text(w, "P"), "Pre-Rinse Hose");
    EXPECT_EQ(text(w, "Label9(0)"), "Pot/Pan Wash.");
    // Each of the 17 labels Label12(0) to Label12(16) reads "X".
    for (int i = 0; i <= 16; ++i)
        EXPECT_EQ(text(w, QStringLiteral("Label12(%1)").arg(i).toLatin1().constData()), "X") << i;

    // Buttons and their places.
    EXPECT_EQ(text(w, "Command3"), "Print Preveiw");
    EXPECT_EQ(text(w, "Command1"), "Add Totals to General Hot Water Form");
    EXPECT_EQ(text(w, "cmdPrint(2)"), "Print Form");
    EXPECT_EQ(text(w, "Option2"), "Instantaneous /Semi-instaneous");
    // twipsRect converts design twips, so places are checked the same way as the size.
    EXPECT_EQ(control<QWidget>(w, "cmdCalculate(4)")->geometry(), twipsRect(9240, 8160, 1215, 435));
    EXPECT_EQ(control<QWidget>(w, "Command1")->geometry(), twipsRect(9240, 6960, 1215, 1095));
    // Text23 lies inside Frame2, which the instantaneous mode hides.
    EXPECT_EQ(control<QWidget>(w, "Text23")->parentWidget(), control<QWidget>(w, "Frame2"));
    EXPECT_EQ(control<QWidget>(w, "Text15(3)")->parentWidget(), control<QWidget>(w, "Frame1"));
}

TEST_F(KitchenWindow, WorkedExampleInStorageMode)
{
    // 2 pre-rinse hoses x 45 = 90 gph; B = floor(90 x 1 x 8.34 x 100 / 0.8) =
    // 93825; K = floor(750600 / 3414) / 10 = 21.9; S = floor(90 / 0.7) = 128.
    type(w, "Text1", "2");
    calculate();
    expectResults(w, {"90", "93825", "93825", "21.9", "21.9", "128", "128", "90", "90"}, "worked example");
}

TEST_F(KitchenWindow, WorkedExampleInInstantaneousMode)
{
    // Rate 4 gpm, DF 0.75, E 98: Q 8; floor(5106.12) x 60 = 306360; floor(14.657)
    // / 10 = 1.4, x 60 = 84; S 8 in the hidden storage frame; Q x DF 6.
    type(w, "Text1", "2");
    // Option2 switches to the instantaneous rates, demand factor 0.75 and efficiency 98 before
    // Calculate.
    w->Option2->click();
    calculate();
    expectResults(w, {"8", "306360", "306360", "84", "84", "8", "8", "6", "6"}, "instantaneous");
    EXPECT_TRUE(w->Frame2->isHidden());
}

// Enter in a box reaches the default button, Calculate, so B appears without a click.
TEST_F(KitchenWindow, EnterInABoxCalculates)
{
    type(w, "Text1", "2");
    QTest::keyClick(w->Text1, Qt::Key_Return);
    EXPECT_EQ(text(w, "Text18(4)"), "93825");
}

// Each case starts again from Clear, which keeps the combos and the mode, so every case sets them
// back itself so that no case depends on the one before.
TEST_F(KitchenWindow, CalculateCases)
{
    struct Case {
        const char* why;
        std::vector<std::pair<const char*, const char*>> typed;
        std::array<const char*, 9> expected;
    };
    // A figure that cannot be formed leaves its box and its total empty; a rate that is no number
    // on a row with fixtures empties all nine boxes, while a blank rate adds nothing.
    const std::vector<Case> cases = {
        {"rate 0.3: Q in single precision, Q x DF the float widened",
         {{"Text1", "1"}, {"Combo2", "0.3"}},
         // B = floor(0.3000000119 x 834 / 0.8) = 312.
         {"0.3", "312", "312", "0", "0", "0", "0", "0.300000011920929", "0.300000011920929"}},
        {"efficiency 0: no heater input, no fired total (never the other load alone)",
         {{"Text1", "2"}, {"Combo23", "0"}, {"Text18(0)", "5000"}},
         {"90", "", "", "21.9", "21.9", "128", "128", "90", "90"}},
        {"storage temperature equal to the incoming: no storage and no storage total",
         {{"Text1", "2"}, {"Combo14", "40"}, {"Text23", "50"}},
         {"90", "93825", "93825", "21.9", "21.9", "", "", "90", "90"}},
        {"incoming 150 over the hot water 140: B floor(-9382.5) = -9383",
         {{"Text1", "2"}, {"Combo20", "150"}},
         {"90", "-9383", "-9383", "-2.2", "-2.2", "128", "128", "90", "90"}},
        {"other loads and storage added: 93825 + 1000, 21.9 + 2.5, 128 + 72",
         {{"Text1", "2"}, {"Text18(0)", "1000"}, {"Text18(1)", "2.5"}, {"Text23", "72"}},
         {"90", "93825", "94825", "21.9", "24.4", "128", "200", "90", "90"}},
        {"a user row: 3 x 11 gph, plus 2 x 45 = 123",
         {{"Text1", "2"}, {"Text12(2)", "3"}, {"Text15(2)", "11"}},
         // B = floor(123 x 834 / 0.8) = floor(128227.5) = 128227; K = floor(1025820
         // / 3414) / 10 = floor(300.47) / 10 = 30; S = floor(175.71) = 175.
         {"123", "128227", "128227", "30", "30", "175", "175", "123", "123"}},
        {"a user row with fixtures and its rate blank as it opens: the row adds nothing",
         {{"Text1", "2"}, {"Text11(1)", "3"}},
         {"90", "93825", "93825", "21.9", "21.9", "128", "128", "90", "90"}},
        {"a user row with fixtures and a rate that is no number: no total and no result",
         {{"Text1", "2"}, {"Text11(1)", "3"}, {"Text15(1)", "2 gph"}},
         {"", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        click(w, "cmdClear(1)");
        w->Option1->click();  // the storage rates, demand factor and efficiency
        // Incoming water temperature 40 and storage temperature 140 are reset because Clear leaves
        // them.
        type(w, "Combo20", "40");
        type(w, "Combo14", "140");
        for (auto [box, value] : c.typed) type(w, box, value);
        calculate();
        expectResults(w, c.expected, c.why);
    }
}

// A blank demand factor empties B, K, S and their totals, so the other load typed into Text18(1)
// is not shown as a total on its own.
TEST_F(KitchenWindow, UnreadableDemandFactorKeepsTheVolumeBoxes)
{
    type(w, "Text1", "2");
    calculate();
    type(w, "Combo22", "");
    type(w, "Text18(1)", "4");
    calculate();
    // B, K and S cannot be formed: empty, and so are their totals; the Q x DF
    // step is skipped and its boxes keep 90.
    expectResults(w, {"90", "", "", "", "", "", "", "90", "90"}, "demand factor blank");

    // In instantaneous mode the times-60 does not make a figure of nothing.
    w->Option2->click();
    type(w, "Combo22", "x");
    calculate();
    EXPECT_EQ(text(w, "Text18(4)"), "");
    EXPECT_EQ(text(w, "Text18(7)"), "");
}

// Clear blanks every quantity and result to one blank but keeps the project texts, the combos, the
// mode and the check boxes.
TEST_F(KitchenWindow, ClearThenCalculateGivesZeros)
{
    type(w, "Text20", "12/12/2026");
    type(w, "Text21", "Harbour Hotel");
    type(w, "Text22", "K-7");
    type(w, "Text1", "2");
    type(w, "Text13(1)", "Steamer");
    type(w, "Text15(1)", "12");
    type(w, "Combo20", "50");
    w->Option2->click();
    w->Check2->setChecked(true);
    calculate();
    click(w, "cmdClear(1)");
    for (const char* b : {"Text1", "Text2", "Text3(0)", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
                          "Text10", "Text11(0)", "Text12(0)", "Text11(1)", "Text12(1)", "Text11(2)", "Text12(2)",
                          "Text16", "Text17", "Text18(0)", "Text18(1)", "Text18(4)", "Text18(5)", "Text18(7)",
                          "Text18(8)", "Text19", "Text23", "Text24", "Text13(1)", "Text13(2)", "Text14(1)",
                          "Text14(2)", "Text15(0)", "Text15(1)", "Text15(2)", "Text15(3)", "Text26", "Text27",
                          "Text28"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text20"), "12/12/2026");
    EXPECT_EQ(text(w, "Text21"), "Harbour Hotel");
    EXPECT_EQ(text(w, "Text22"), "K-7");
    // Combo2 still shows the instantaneous rate 4 set by the earlier mode click.
    EXPECT_EQ(text(w, "Combo2"), "4");
    EXPECT_EQ(text(w, "Combo20"), "50");
    EXPECT_EQ(text(w, "Combo22"), "0.75");
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(text(w, "Text25"), "(Fired water heaters only)");

    // Every quantity blank: Q = 0, and every result 0 (0 plus a blank is 0).
    calculate();
    // Every blank quantity reads as 0 in Calculate, so each result becomes 0 instead of staying
    // empty.
    expectResults(w, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, "after Clear");
}

// ---------------------------------------------------------------- modes

TEST_F(KitchenWindow, InstantaneousModeAndBack)
{
    // Each mode writes its own 13 rates over any revised one, sets the demand factor and
    // efficiency, and hides or shows the storage controls, while quantities, user rows and storage
    // input texts stay.
    type(w, "Text1", "2");
    type(w, "Text13(1)", "Steamer");
    type(w, "Text11(1)", "1");
    type(w, "Text15(1)", "20");
    type(w, "Combo2", "65");  // a revised rate is replaced by each mode
    type(w, "Combo14", "160");
    type(w, "Combo21", "1.5");

    w->Option2->click();
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    // The three arrays run in parallel: rates[i] takes instantaneous[i] or storage[i] by mode.
    const char* instantaneous[] = {"4", "1", "1", "3", "4", "3", "4", "3", "15", "3", "10", "4.5", "2"};
    const char* storage[] = {"45", "10", "30", "30", "30", "45", "20", "60", "50", "15", "75", "45", "40"};
    const char* rates[] = {"Combo2",  "Combo3", "Combo4",  "Combo5",  "Combo6",  "Combo7", "Combo1",
                           "Combo8",  "Combo19", "Combo9", "Combo10", "Combo12", "Combo13"};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(text(w, rates[i]), instantaneous[i]) << rates[i];
    for (const char* u : {"Label11(0)", "Label11(8)", "Label14", "Label11(12)", "Label11(13)", "Label11(14)",
                          "Label11(16)", "Label11(17)", "Label17(9)", "Label17(19)"})
        EXPECT_EQ(text(w, u), "Gal/min") << u;
    EXPECT_EQ(text(w, "Label11(15)"), " ");
    EXPECT_EQ(text(w, "Combo22"), "0.75");
    EXPECT_EQ(text(w, "Combo23"), "98");
    for (const char* hidden : {"Label21(3)", "Combo14", "Label17(3)", "Label29", "Combo21", "Frame2"})
        EXPECT_TRUE(control<QWidget>(w, hidden)->isHidden()) << hidden;
    for (const char* shown : {"Combo22", "Label30", "Text27", "Text28", "Label17(9)"})
        EXPECT_FALSE(control<QWidget>(w, shown)->isHidden()) << shown;
    // Lists, quantities, user rows and the storage inputs' texts stay.
    EXPECT_EQ(w->Combo2->count(), 5);
    EXPECT_EQ(w->Combo2->itemText(4), "70");
    EXPECT_EQ(text(w, "Text1"), "2");
    EXPECT_EQ(text(w, "Text15(1)"), "20");
    EXPECT_EQ(text(w, "Text13(1)"), "Steamer");
    EXPECT_EQ(text(w, "Combo14"), "160");
    EXPECT_EQ(text(w, "Combo21"), "1.5");

    w->Option1->click();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(text(w, rates[i]), storage[i]) << rates[i];
    for (const char* u : {"Label11(0)", "Label14", "Label11(17)", "Label17(9)", "Label17(19)"})
        EXPECT_EQ(text(w, u), "Gal/Hour") << u;
    EXPECT_EQ(text(w, "Combo22"), "1.0");
    EXPECT_EQ(text(w, "Combo23"), "80");
    for (const char* shown : {"Label21(3)", "Combo14", "Label17(3)", "Label29", "Combo21", "Frame2"})
        EXPECT_FALSE(control<QWidget>(w, shown)->isHidden()) << shown;
    EXPECT_EQ(text(w, "Text15(1)"), "20");
}

// Option1 is already checked, yet a click still runs its handler, which resets the efficiency
// typed as 90 and rewrites the captions that open as "GPH (Actual)".
TEST_F(KitchenWindow, ClickOnStorageInAFreshWindowRunsItsHandler)
{
    type(w, "Combo23", "90");
    w->Option1->click();
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(text(w, "Combo22"), "1.0");
    EXPECT_EQ(text(w, "Combo23"), "80");
    EXPECT_EQ(text(w, "Label17(9)"), "Gal/Hour");
    EXPECT_EQ(text(w, "Label17(19)"), "Gal/Hour");
}

// ---------------------------------------------------------------- Add Totals

TEST_F(KitchenWindow, AddTotalsCreatesTheBuildingWindowHidden)
{
    // Add Totals makes the building window on the first click and keeps it hidden; a second click
    // reuses it.
    ASSERT_EQ(find<frmheater>(), nullptr);
    type(w, "Text1", "2");
    calculate();
    click(w, "Command1");
    frmheater* heater = find<frmheater>();
    ASSERT_NE(heater, nullptr);
    EXPECT_FALSE(heater->isVisible());
    click(w, "Command1");
    EXPECT_EQ(find<frmheater>(), heater);
    EXPECT_FALSE(heater->isVisible());
}

// The totals B, K and S go to heater boxes Text21, Text20 and Text25 as text, without reading them
// as numbers.
TEST_F(KitchenWindow, AddTotalsCopiesTheThreeTotalsAsTheyStand)
{
    type(w, "Text1", "2");
    type(w, "Text18(0)", "1000");
    type(w, "Text23", "30");
    calculate();
    click(w, "Command1");
    frmheater* heater = find<frmheater>();
    ASSERT_NE(heater, nullptr);
    EXPECT_EQ(text(heater, "Text21"), "94825");  // total fired input, 93825 + 1000 BTUH
    EXPECT_EQ(text(heater, "Text20"), "21.9");   // total electric load, kW
    EXPECT_EQ(text(heater, "Text25"), "158");    // total storage, 128 + 30 gallons

    // Blanks go as they are, into the same window, which stays hidden.
    click(w, "cmdClear(1)");
    click(w, "Command1");
    EXPECT_EQ(find<frmheater>(), heater);
    // After Clear the single blanks are copied as they are.
    for (const char* b : {"Text21", "Text20", "Text25"}) EXPECT_EQ(text(heater, b), " ") << b;
    EXPECT_FALSE(heater->isVisible());
}

TEST_F(KitchenWindow, FixtureCountsLandInTheirBoxesAndLeaveTheRest)
{
    // Each field gets a distinct "n ea" text, so a field written to the wrong box shows.
    frmkitchen2::FixtureCounts c;
    QString* fields[] = {&c.preRinseHoses, &c.dishSoakSinks, &c.potPanSinks, &c.vegetableSinks,
                         &c.soupKettles,   &c.canWashers,    &c.glasswareWashers, &c.potPanWashers,
                         &c.silverWashers, &c.userRows[0].name, &c.userRows[0].quantity, &c.userRows[1].name,
                         &c.userRows[1].quantity, &c.userRows[2].name, &c.userRows[2].quantity,
                         &c.userRows[3].name, &c.userRows[3].quantity, &c.date, &c.projectNumber, &c.projectName};
    const char* boxes[] = {"Text1",     "Text4",     "Text5",     "Text6",     "Text8",     "Text17",    "Text9",
                           "Text10",    "Text11(0)", "Text13(1)", "Text11(1)", "Text14(1)", "Text12(1)", "Text13(2)",
                           "Text11(2)", "Text14(2)", "Text12(2)", "Text20",    "Text22",    "Text21"};
    // Keeps the field and box tables the same length.
    static_assert(std::size(fields) == std::size(boxes));
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = QStringLiteral("%1 ea").arg(i + 1);
    const char* untouched[] = {"Text2", "Text3(0)", "Text7", "Text12(0)", "Text26", "Combo2"};
    // The mode is set first so that any mode handler run by takeFixtureCounts would show in Combo2
    // or in Option2.
    click(w, "Option2");
    for (const char* b : untouched) type(w, b, "kept");
    w->takeFixtureCounts(c);
    for (std::size_t i = 0; i < std::size(boxes); ++i) EXPECT_EQ(text(w, boxes[i]), *fields[i]) << boxes[i];
    for (const char* b : untouched) EXPECT_EQ(text(w, b), "kept") << b;
    EXPECT_TRUE(w->Option2->isChecked());  // the mode is left alone
}

// ---------------------------------------------------------------- other buttons

TEST_F(KitchenWindow, HelpPagesAndContinue)
{
    // Command2 opens the first help page; its Command1 opens the continued page, and expectInOrder
    // checks that the phrases come in that order.
    click(w, "Command2");
    QWidget* first = findWindow("Kittext1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Kitchen Hot Water Loads Help Form");
    expectInOrder(helpText(first, 0),
                  {"commercial kitchens", "Kitchen Hot Water Loads:", "Four blank rows", "Input Variables:",
                   "Incoming Water Temperature:", "Storage Factor:", "Demand Factor:", "75%",
                   "Water Heater Efficiency:", "nearly 100% efficient", "Calculate"});
    click(first, "Command1");
    QWidget* second = findWindow("Kittext2");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->windowTitle(), "Kitchen Hot Water Loads Help Form (continued)");
    EXPECT_TRUE(helpText(second, 0).contains("Add Totals to General Hot Water Form"));
}

}  // namespace
}  // namespace zorva::test
