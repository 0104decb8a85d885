// The general building hot water loads window: its design, Calculate in both
// modes, the mode changes, Clear and the pushes to and from other windows.
#include <QCheckBox>
#include <QPushButton>

#include "common/help_form.h"
#include "heating_loads/frmHunters.h"
#include "heating_loads/frmkitchen2.h"
#include "heater_window_fixture.h"

namespace zorva::test {
namespace {

using HeaterWindow = HeaterTest;

const char* const kRowUnits[] = {"Label11(0)",  "Label11(1)",  "Label11(2)",  "Label11(3)",  "Label11(4)",
                                 "Label11(5)",  "Label11(6)",  "Label11(7)",  "Label11(8)",  "Label11(9)",
                                 "Label11(10)", "Label11(11)", "Label11(12)", "Label11(13)", "Label11(14)",
                                 "LABEL14",     "Label11(16)", "Label11(18)"};
// Shown only in the storage mode.
const char* const kStorageOnly[] = {"Label29", "Label30", "Combo21", "Combo22", "Frame2",     "Label17(19)",
                                    "Text31",  "Label17(7)", "Label17(13)", "Text32", "Label17(9)", "Label33",
                                    "Combo14", "Label17(3)"};
const char* const kInstantaneousOnly[] = {"Text33", "Label36", "Command6"};

bool shown(QWidget* win, const char* name) { return !control<QWidget>(win, name)->isHidden(); }

TEST_F(HeaterWindow, OpensInItsDesignState)
{
    EXPECT_EQ(w->windowTitle(), "General Building Hot Water Loads");
    EXPECT_EQ(w->size(), QSize(twipsToPixels(10635), twipsToPixels(10470)));
    EXPECT_EQ(text(w, "Label9(1)"), " General Domestic Water Heater ");
    const std::pair<const char*, const char*> initial[] = {
        {"Text22", ""},     {"Text24", ""},      {"Text23", ""},     {"Text30", " "},    {"Text1", " "},
        {"Text2(0)", ""},   {"Text17", " "},     {"Text34", ""},     {"Text13(1)", ""},  {"Text11(1)", " "},
        {"Text15(1)", " "}, {"Combo2", "2"},     {"Combo3", "5"},    {"Combo19", "40"},  {"Combo15", "7.5"},
        {"Combo20", "40"},  {"Combo11(0)", "120"}, {"Combo14", "120"}, {"Combo21", "1.0"}, {"Combo22", "1.00"},
        {"Combo23", "80"},  {"Text16", ""},      {"Text31", ""},     {"Text18(4)", " "}, {"Text21", ""},
        {"Text28", " "},    {"Text32", " "},     {"Text29", " "},    {"Text19", ""},     {"Text25", " "},
        {"Text26", " "},    {"Label11(17)", "Gal/Hour"}, {"Label36", "TOT. HWSFU"}, {"Label15", "TOTAL:"},
    };
    for (auto [name, value] : initial) EXPECT_EQ(text(w, name), value) << name;
    for (const char* unit : kRowUnits) EXPECT_EQ(text(w, unit), "Gal/Hour") << unit;
    // The lists hold their entries in order, the repeated "30" included.
    EXPECT_EQ(w->Combo6->count(), 6);
    EXPECT_EQ(w->Combo6->itemText(2), "30");
    EXPECT_EQ(w->Combo6->itemText(3), "30");
    EXPECT_EQ(w->Combo9->count(), 15);
    EXPECT_EQ(w->Combo9->itemText(14), "100");
    EXPECT_EQ(w->Combo21->count(), 12);
    EXPECT_EQ(w->Combo22->itemText(0), "0.25");
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    for (const char* name : kStorageOnly) EXPECT_TRUE(shown(w, name)) << name;
    for (const char* name : kInstantaneousOnly) EXPECT_FALSE(shown(w, name)) << name;
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->defaultButton(), w->cmdCalculate[4]);
    EXPECT_EQ(text(w, "cmdPrint(2)"), "Print Form");
    EXPECT_EQ(control<QWidget>(w, "Command1")->geometry(), twipsRect(9120, 6360, 1335, 975));
}

TEST_F(HeaterWindow, StorageWorkedExample)
{
    // 10 private lavatories at 2 gph: 20 gph; 20 x 8.34 x 80 / 0.8 = 16680 BTUH;
    // floor(133440 x 10 / 3414) / 10 = 3.9 kW; floor(28.57 x 80 / 80) = 28 gallons.
    type(w, "Text1", "10");
    calculate();
    const std::pair<const char*, const char*> expected[] = {
        {"Text16", "20"}, {"Text18(4)", "16680"}, {"Text28", "16680"}, {"Text18(7)", "3.9"}, {"Text29", "3.9"},
        {"Text19", "28"}, {"Text26", "28"},       {"Text31", "20"},    {"Text32", "20"},
    };
    for (auto [box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
    EXPECT_EQ(text(w, "Text33"), "");  // the fixture units are an instantaneous-mode figure

    // Hot water and storage at 140: 20850 BTUH, 4.8 kW, 28 gallons.
    type(w, "Combo11(0)", "140");
    type(w, "Combo14", "140");
    QTest::keyClick(w->Text1, Qt::Key_Return);  // Enter presses Calculate
    EXPECT_EQ(text(w, "Text18(4)"), "20850");
    EXPECT_EQ(text(w, "Text18(7)"), "4.8");
    EXPECT_EQ(text(w, "Text19"), "28");
}

TEST_F(HeaterWindow, AllRowsBlankGiveZeroEverywhere)
{
    calculate();
    for (const char* box : {"Text16", "Text18(4)", "Text28", "Text18(7)", "Text29", "Text19", "Text26", "Text31",
                            "Text32"})
        EXPECT_EQ(text(w, box), "0") << box;
}

TEST_F(HeaterWindow, KitchenAndOtherLoadsEnterTheTotals)
{
    // A kitchen total pushed while the window is hidden enters the next Calculate.
    discardAllWindows();
    auto* heater = push<frmheater>();
    EXPECT_FALSE(heater->isVisible());
    setTextOf(heater->findChild<QWidget*>("Text21"), "50000");
    setTextOf(heater->findChild<QWidget*>("Text20"), "14.6");
    setTextOf(heater->findChild<QWidget*>("Text25"), "100");
    w = open<frmheater>();
    ASSERT_EQ(w, heater);
    type(w, "Text1", "10");
    type(w, "Text18(0)", "1000");
    type(w, "Text27", "12");
    calculate();
    EXPECT_EQ(text(w, "Text28"), "67680");   // 16680 + 50000 + 1000
    EXPECT_EQ(text(w, "Text29"), "18.5");    // 3.9 + 14.6
    EXPECT_EQ(text(w, "Text26"), "140");     // 28 + 100 + 12
}

TEST_F(HeaterWindow, FailingStepsOfCalculate)
{
    struct Case {
        const char* why;
        const char* box;
        const char* value;
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"storage temperature equal to incoming: no building storage, so no total", "Combo14", "40",
         {{"Text19", ""}, {"Text26", ""}, {"Text18(4)", "16680"}}},
        {"efficiency 0: no input, kilowatts still formed", "Combo23", "0",
         {{"Text18(4)", ""}, {"Text28", ""}, {"Text18(7)", "3.9"}}},
        {"Whirlpools rate emptied: no load and no figure from it", "Combo19", "",
         {{"Text16", ""}, {"Text18(4)", ""}, {"Text18(7)", ""}, {"Text19", ""}, {"Text31", ""}, {"Text32", ""}}},
        {"a quantity that is no number", "Text3", "two",
         {{"Text16", ""}, {"Text18(4)", ""}, {"Text28", ""}}},
    };
    for (const auto& c : cases) {
        discardAllWindows();
        w = open<frmheater>();
        type(w, "Text1", "10");
        type(w, c.box, c.value);
        calculate();
        for (auto [box, value] : c.expected) EXPECT_EQ(text(w, box), value) << c.why << ": " << box;
    }
}

TEST_F(HeaterWindow, DemandFactorThatIsNoNumberKeepsTheAdjustedFlow)
{
    type(w, "Text1", "10");
    calculate();
    type(w, "Combo22", "");
    type(w, "Text1", "20");
    calculate();
    EXPECT_EQ(text(w, "Text16"), "40");
    EXPECT_EQ(text(w, "Text31"), "20");
    EXPECT_EQ(text(w, "Text32"), "20");
    EXPECT_EQ(text(w, "Text18(4)"), "");
}

TEST_F(HeaterWindow, InstantaneousModeSettings)
{
    type(w, "Combo2", "3");
    type(w, "Text15(1)", "4");
    w->Option2->click();
    for (const char* unit : kRowUnits) EXPECT_EQ(text(w, unit), "HWSFU") << unit;
    EXPECT_EQ(text(w, "Label11(17)"), "GPM");
    EXPECT_EQ(text(w, "Label11(15)"), "");
    const std::pair<const char*, const char*> rates[] = {
        {"Combo2", "1"},   {"Combo3", "1.5"}, {"Combo4", "2"},  {"Combo5", "1"},  {"Combo6", "2"},
        {"Combo7", "2.5"}, {"Combo1", "2.5"}, {"Combo8", "2.5"}, {"Combo19", "15"}, {"Combo9", "2"},
        {"Combo10", "3"},  {"Combo12", "2"},  {"Combo13", "2.5"}, {"Combo15", "3"}, {"Combo23", "98"},
    };
    for (auto [combo, rate] : rates) EXPECT_EQ(text(w, combo), rate) << combo;
    EXPECT_EQ(text(w, "Text15(1)"), "4");  // user rates stay
    for (const char* name : kStorageOnly) EXPECT_FALSE(shown(w, name)) << name;
    for (const char* name : kInstantaneousOnly) EXPECT_TRUE(shown(w, name)) << name;
    // The lists still offer the gallons-per-hour values.
    EXPECT_EQ(w->Combo2->itemText(0), "3");

    // Back to storage: the storage defaults, not the typed "3" nor the first "7.5".
    w->Option1->click();
    EXPECT_EQ(text(w, "Combo2"), "2");
    EXPECT_EQ(text(w, "Combo15"), "25");
    EXPECT_EQ(text(w, "Combo23"), "80");
    for (const char* unit : kRowUnits) EXPECT_EQ(text(w, unit), "GPH") << unit;
    EXPECT_EQ(text(w, "Label11(17)"), "GPH");
    for (const char* name : kStorageOnly) EXPECT_TRUE(shown(w, name)) << name;
    for (const char* name : kInstantaneousOnly) EXPECT_FALSE(shown(w, name)) << name;
}

TEST_F(HeaterWindow, InstantaneousWorkedExample)
{
    // 10 gpm at 98 percent: 10 x 60 x 8.34 x 80 / 0.98 = 408489.8; 1172.58 -> 117.2 kW.
    w->Option2->click();
    type(w, "Text19", "7");
    type(w, "Text31", "x");
    type(w, "Text16", "10");
    calculate();
    EXPECT_EQ(text(w, "Text18(4)"), "408489");
    EXPECT_EQ(text(w, "Text28"), "408489");
    EXPECT_EQ(text(w, "Text18(7)"), "117.2");
    EXPECT_EQ(text(w, "Text29"), "117.2");
    EXPECT_EQ(text(w, "Text33"), "0");
    EXPECT_EQ(text(w, "Text16"), "10");
    // The storage figures are not formed in this mode: they keep what they hold,
    // as typed or as the change of mode emptied them.
    EXPECT_EQ(text(w, "Text19"), "7");
    EXPECT_EQ(text(w, "Text31"), "x");
    EXPECT_EQ(text(w, "Text32"), "");
    EXPECT_EQ(text(w, "Text26"), "");
}

TEST_F(HeaterWindow, ChangeOfModeEmptiesTheTotalAndResetsTheHiddenDemandFactor)
{
    // Storage: 10 private lavs at 2 gph give 20 gph in "TOTAL:".
    type(w, "Text1", "10");
    type(w, "Combo22", "0.50");
    calculate();
    ASSERT_EQ(text(w, "Text16"), "20");

    // Into the instantaneous mode: 20 gph is no flow in gpm (read as 20 gpm it
    // would be 60 times too large), and the hidden demand factor starts at 1.00.
    w->Option2->click();
    EXPECT_EQ(text(w, "Text16"), "");
    EXPECT_EQ(text(w, "Combo22"), "1.00");
    calculate();
    EXPECT_EQ(text(w, "Text33"), "10");  // 10 private lavs at 1 HWSFU; no flow, the calculation ends there

    // 10 gpm at 98 percent with the factor 1.00: 10 x 60 x 1.00 x 8.34 x 80 / 0.98
    // = 408489.8 (a hidden 0.50 would halve it to 204244).
    type(w, "Text16", "10");
    calculate();
    EXPECT_EQ(text(w, "Text18(4)"), "408489");
    EXPECT_EQ(text(w, "Text18(7)"), "117.2");

    // Selecting the mode already in force is no change: the flow stays.
    CalculatorWindow::selectOption(w->Option2);
    EXPECT_EQ(text(w, "Text16"), "10");

    // Back to storage: 10 gpm is no total in gph either; the factor stays 1.00.
    w->Option1->click();
    EXPECT_EQ(text(w, "Text16"), "");
    EXPECT_EQ(text(w, "Combo22"), "1.00");
    calculate();
    EXPECT_EQ(text(w, "Text16"), "20");
}

TEST_F(HeaterWindow, ChangeOfModeLeavesNoFigureOfTheModeBeforeAndOpenRestoresThem)
{
    // Every box Calculate writes; the kitchen and other boxes are inputs.
    const char* figures[] = {"Text16", "Text33", "Text31", "Text18(4)", "Text28",
                             "Text32", "Text18(7)", "Text29", "Text19", "Text26"};
    // Storage worked example, with a kitchen input and other storage added:
    // 16680 + 5000 BTUH, 28 + 12 gallons.
    type(w, "Text1", "10");
    type(w, "Text21", "5000");
    type(w, "Text27", "12");
    calculate();
    ASSERT_EQ(text(w, "Text28"), "21680");
    ASSERT_EQ(text(w, "Text26"), "40");
    saveAs(path("storage.dat"));

    w->Option2->click();
    for (const char* box : figures) EXPECT_EQ(text(w, box), "") << box;
    EXPECT_EQ(text(w, "Text21"), "5000");
    EXPECT_EQ(text(w, "Text27"), "12");
    // Calculate stops for want of a flow: 10 HWSFU and no figure of the storage mode.
    calculate();
    EXPECT_EQ(text(w, "Text33"), "10");
    for (const char* box : {"Text18(4)", "Text28", "Text18(7)", "Text29"}) EXPECT_EQ(text(w, box), "") << box;
    EXPECT_TRUE(fake().messages.empty());

    // A file restores what was saved, the mode change it makes included.
    openFile(w, path("storage.dat"));
    EXPECT_TRUE(w->Option1->isChecked());
    const std::pair<const char*, const char*> restored[] = {
        {"Text16", "20"}, {"Text18(4)", "16680"}, {"Text28", "21680"}, {"Text18(7)", "3.9"},
        {"Text29", "3.9"}, {"Text19", "28"},      {"Text26", "40"},    {"Text31", "20"}, {"Text32", "20"}};
    for (auto [box, value] : restored) EXPECT_EQ(text(w, box), value) << box;

    // Back to the instantaneous mode by a click: the storage figures go again.
    w->Option2->click();
    for (const char* box : figures) EXPECT_EQ(text(w, box), "") << box;
}

TEST_F(HeaterWindow, InstantaneousAfterClearWritesOnlyTheFixtureUnits)
{
    type(w, "Text1", "10");
    calculate();
    w->Option2->click();
    click(w, "cmdClear(1)");
    type(w, "Text1", "4");
    calculate();
    EXPECT_EQ(text(w, "Text33"), "4");
    EXPECT_EQ(text(w, "Text16"), "");
    for (const char* box : {"Text18(4)", "Text28", "Text18(7)", "Text29"}) EXPECT_EQ(text(w, box), " ") << box;
}

TEST_F(HeaterWindow, ClearBlanksTheBoxesAndKeepsTheRest)
{
    for (const char* box : {"Text1", "Text2(0)", "Text17", "Text34", "Text13(1)", "Text13(2)", "Text15(1)",
                            "Text21", "Text30", "Text33"})
        type(w, box, "9");
    type(w, "Text22", "12/12/2026");
    type(w, "Text23", "North Tower");
    type(w, "Combo2", "4");
    w->Check2->setChecked(true);
    click(w, "cmdClear(1)");
    for (const char* box : {"Text1", "Text2(0)", "Text17", "Text13(2)", "Text21", "Text30", "Text18(4)", "Text28",
                            "Text31", "Text32", "Text25", "Text27"})
        EXPECT_EQ(text(w, box), " ") << box;
    for (const char* box : {"Text16", "Text13(1)", "Text15(1)", "Text33", "Text34"}) EXPECT_EQ(text(w, box), "") << box;
    EXPECT_EQ(text(w, "Text22"), "12/12/2026");
    EXPECT_EQ(text(w, "Text23"), "North Tower");
    EXPECT_EQ(text(w, "Combo2"), "4");
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1->isChecked());
}

TEST_F(HeaterWindow, FixtureCountsPushSelectsTheModeAsAClickWould)
{
    // The fixture counts window selects an option by name from code.
    discardAllWindows();
    auto* heater = push<frmheater>();
    setTextOf(heater->findChild<QWidget*>("Text1"), "12");
    CalculatorWindow::selectOption(heater->findChild<QRadioButton*>("Option2"));
    EXPECT_EQ(text(heater, "Combo2"), "1");
    EXPECT_EQ(text(heater, "Label11(0)"), "HWSFU");
    EXPECT_EQ(text(heater, "Text1"), "12");
    // Selecting the mode already in force changes nothing.
    type(heater, "Combo2", "1.25");
    CalculatorWindow::selectOption(heater->findChild<QRadioButton*>("Option2"));
    EXPECT_EQ(text(heater, "Combo2"), "1.25");
}

TEST_F(HeaterWindow, FixtureCountsLandInTheirBoxesAndTheModeFollows)
{
    // Each field a text of its own, letters included: texts travel unchanged.
    frmheater::FixtureCounts c;
    QString* fields[] = {&c.privateLavs,   &c.publicLavs,    &c.sinks,          &c.comboLavs,
                         &c.clothesWashers, &c.bathtubs,     &c.mopReceptors,   &c.serviceSinks,
                         &c.whirlpools,    &c.residentialDishwashers, &c.scrubSinks, &c.privateShowers,
                         &c.publicShowers, &c.userRows[0].name, &c.userRows[0].quantity, &c.userRows[1].name,
                         &c.userRows[1].quantity, &c.userRows[2].name, &c.userRows[2].quantity,
                         &c.userRows[3].name, &c.userRows[3].quantity, &c.date, &c.projectNumber,
                         &c.projectName,   &c.bathroomGroups};
    const char* boxes[] = {"Text1",     "Text2(0)",  "Text3",     "Text4",     "Text5",     "Text6",
                           "Text7",     "Text8",     "Text17",    "Text9",     "Text10",    "Text11(0)",
                           "Text12(0)", "Text13(1)", "Text11(1)", "Text14(1)", "Text12(1)", "Text13(2)",
                           "Text11(2)", "Text14(2)", "Text12(2)", "Text22",    "Text24",    "Text23",
                           "Text34"};
    static_assert(std::size(fields) == std::size(boxes));
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = QStringLiteral("%1 ea").arg(i + 1);
    type(w, "Combo2", "3");
    w->takeFixtureCounts(c);
    for (std::size_t i = 0; i < std::size(boxes); ++i) EXPECT_EQ(text(w, boxes[i]), *fields[i]) << boxes[i];
    EXPECT_TRUE(w->Option1->isChecked());  // no mode given: the mode and the rates stay
    EXPECT_EQ(text(w, "Combo2"), "3");

    c.mode = frmheater::Mode::Instantaneous;
    w->takeFixtureCounts(c);
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(text(w, "Combo2"), "1");     // the instantaneous rate of private lavatories
    EXPECT_EQ(text(w, "Label11(0)"), "HWSFU");
    c.mode = frmheater::Mode::Storage;
    w->takeFixtureCounts(c);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(text(w, "Combo2"), "2");
    for (std::size_t i = 0; i < std::size(boxes); ++i) EXPECT_EQ(text(w, boxes[i]), *fields[i]) << boxes[i];
}

TEST_F(HeaterWindow, GetHuntersCarriesTheFixtureUnitsAndTheFlowComesBack)
{
    w->Option2->click();
    type(w, "Text1", "16");  // 16 HWSFU at 1 each
    calculate();
    ASSERT_EQ(text(w, "Text33"), "16");
    click(w, "Command6");
    auto* hunters = find<frmHunters>();
    ASSERT_NE(hunters, nullptr);
    EXPECT_TRUE(hunters->isVisible());
    EXPECT_EQ(text(hunters, "Text1"), "16");
    EXPECT_EQ(text(hunters, "Text2"), "0");  // Get Hunters does not calculate
    click(hunters, "Command1");              // hospitals: more than 15, not more than 18
    EXPECT_EQ(text(hunters, "Text2"), "15");
    EXPECT_EQ(text(w, "Text16"), "15");
    // 15 gpm at 98 percent: 15 x 60 x 8.34 x 80 / 0.98 = 612734.7.
    calculate();
    EXPECT_EQ(text(w, "Text18(4)"), "612734");
    // Closed with its own button, shown again with its class and the new count.
    click(hunters, "Option3");
    click(hunters, "Command2");
    EXPECT_FALSE(hunters->isVisible());
    type(w, "Text1", "20");
    calculate();
    click(w, "Command6");
    EXPECT_EQ(find<frmHunters>(), hunters);
    EXPECT_TRUE(hunters->isVisible());
    EXPECT_TRUE(hunters->Option3->isChecked());
    EXPECT_EQ(text(hunters, "Text1"), "20");
    EXPECT_EQ(text(hunters, "Text2"), "15");
}

TEST_F(HeaterWindow, GetKitchenFormShowsTheKitchenWindow)
{
    click(w, "Command1");
    auto* kitchen = find<frmkitchen2>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_TRUE(kitchen->isVisible());
}

TEST_F(HeaterWindow, HelpPagesCarryTheirText)
{
    click(w, "Command2");
    QWidget* first = findWindow("Htrtext1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "General Building Hot Water Loads Help Form");
    expectInOrder(helpText(first, 0), {"energy input", "instantaneous/semi-instantaneous (I/SI)", "Hunters",
                                       "98%", "General Hot Water Loads:", "Four blank rows", "Input Variables:",
                                       "thermostat set point", "Storage Factor:", "Demand Factor:",
                                       "nearly 100% efficient", "Calculate"});
    click(first, "Command1");
    QWidget* second = findWindow("Htrtext2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), "Building Water Heater Loads Help Form (continued)");
    expectInOrder(helpText(second, 0), {"Fired and Steam", "General Hot Water:", "Kitchen Hot Water Loads",
                                        "Total Energy Demand:", "demand factor", "Electric", "kilowatts"});
    expectInOrder(helpText(second, 1), {"Storage (if applicable):", "Total Building Storage:", "Kitchen",
                                        "Other Hot Water Storage:", "whole hot water system"});
}

}  // namespace
}  // namespace zorva::test
