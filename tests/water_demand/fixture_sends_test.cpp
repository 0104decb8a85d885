// The sends of the project fixture counts: the total building demand to the
// street pressure analysis and the booster pump, the fixture quantities, user
// rows, project fields and unit mode to the general water heater, and the
// kitchen quantities to the kitchen water heater. Each target is found by its
// name and its boxes by their control names; a target control that is missing
// or renamed fails the test.
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>

#include "heating_loads/frmheater.h"
#include "heating_loads/frmkitchen2.h"
#include "support/window_test.h"
#include "water_demand/Street2.h"
#include "water_demand/frmBooster3.h"
#include "water_demand/frmFixture.h"

namespace zorva {
namespace {

using test::click;
using test::text;
using test::type;

// Source box -> target box, as the copy maps give them.
using CopyMap = std::vector<std::pair<const char*, const char*>>;

const CopyMap kHeaterCopies{
    {"Text3(46)", "Text1"},     {"TEXT2(18)", "Text2(0)"}, {"TEXT2(17)", "Text3"},     {"TEXT2(58)", "Text4"},
    {"Text3(50)", "Text5"},     {"TEXT2(42)", "Text6"},    {"TEXT2(21)", "Text7"},     {"Text3(43)", "Text8"},
    {"TEXT2(14)", "Text17"},    {"TEXT2(12)", "Text9"},    {"TEXT2(15)", "Text10"},    {"TEXT2(27)", "Text11(0)"},
    {"TEXT2(16)", "Text12(0)"}, {"Text7", "Text13(1)"},    {"TEXT2(67)", "Text11(1)"}, {"Text18", "Text14(1)"},
    {"Text15", "Text12(1)"},    {"Text19", "Text13(2)"},   {"Text16", "Text11(2)"},    {"Text20", "Text14(2)"},
    {"Text17", "Text12(2)"},    {"Text4", "Text22"},       {"Text6", "Text24"},        {"Text5", "Text23"},
    {"Text39", "Text34"},
};

const CopyMap kKitchenCopies{
    {"TEXT2(24)", "Text1"},     {"Text3(39)", "Text4"},    {"Text3(47)", "Text5"},     {"TEXT2(56)", "Text6"},
    {"Text3(40)", "Text8"},     {"Text3(28)", "Text17"},   {"TEXT2(29)", "Text9"},     {"Text3(41)", "Text10"},
    {"Text3(38)", "Text11(0)"}, {"TEXT2(70)", "Text11(1)"}, {"Text8", "Text13(1)"},    {"Text27", "Text12(1)"},
    {"Text30", "Text14(1)"},    {"Text28", "Text11(2)"},   {"Text31", "Text13(2)"},    {"Text29", "Text12(2)"},
    {"Text32", "Text14(2)"},    {"Text4", "Text20"},       {"Text6", "Text22"},        {"Text5", "Text21"},
};

class FixtureSends : public test::WindowTest {
protected:
    frmFixture* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmFixture>();
    }
    // Gives every source box of a copy map a text of its own, letters included.
    void typeSources(const CopyMap& copies)
    {
        int n = 0;
        for (const auto& [source, target] : copies) type(w, source, QStringLiteral("%1 ea").arg(++n));
    }
    static QMap<QString, QString> boxTexts(QWidget* window)
    {
        QMap<QString, QString> texts;
        for (auto* b : window->findChildren<QLineEdit*>()) texts[b->objectName()] = b->text();
        return texts;
    }
};

TEST_F(FixtureSends, StreetPressureGetsTheTotalDemandEachTime)
{
    type(w, "Text1(0)", "27");
    type(w, "Text9", "10.1");
    click(w, "cmdCalculate(4)");
    click(w, "Command3");
    auto* street = find<Street2>();
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(street->isVisible());
    EXPECT_TRUE(w->isVisible());
    ASSERT_NE(test::control<QWidget>(street, "Text5"), nullptr);
    EXPECT_EQ(text(street, "Text5"), "37.1");
    auto before = boxTexts(street);
    type(w, "Text11", "5");
    click(w, "cmdCalculate(4)");
    click(w, "Command3");
    EXPECT_EQ(text(street, "Text5"), "42.1");
    before["Text5"] = "42.1";
    EXPECT_EQ(boxTexts(street), before);
}

TEST_F(FixtureSends, BoosterPumpGetsTheTotalDemand)
{
    click(w, "Command4");   // before any Calculate: the opening blank travels
    auto* booster = find<frmBooster3>();
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(booster->isVisible());
    ASSERT_NE(test::control<QWidget>(booster, "Text4"), nullptr);
    EXPECT_EQ(text(booster, "Text4"), " ");
    type(w, "Text9", "12");
    click(w, "cmdCalculate(4)");
    click(w, "Command4");
    EXPECT_EQ(text(booster, "Text4"), "12");
}

TEST_F(FixtureSends, ColdHotModeSendsToTheHeaterInItsInstantaneousMode)
{
    click(w, "Option2");
    typeSources(kHeaterCopies);
    click(w, "Command7");
    auto* heater = find<frmheater>();
    ASSERT_NE(heater, nullptr);
    EXPECT_TRUE(heater->isVisible());
    ASSERT_NE(test::control<QWidget>(heater, "Option2"), nullptr);
    for (const auto& [source, target] : kHeaterCopies) EXPECT_EQ(text(heater, target), text(w, source)) << target;
    EXPECT_EQ(text(heater, "Text1"), "1 ea");   // letters travel unchanged
    EXPECT_TRUE(test::control<QRadioButton>(heater, "Option2")->isChecked());
    EXPECT_FALSE(test::control<QRadioButton>(heater, "Option1")->isChecked());
    EXPECT_EQ(text(heater, "Combo2"), "1");     // the instantaneous rate of private lavatories, in HWSFU
}

TEST_F(FixtureSends, SupplyDrainageModeReturnsTheHeaterToStorage)
{
    auto* heater = push<frmheater>();
    ASSERT_NE(test::control<QWidget>(heater, "Option2"), nullptr);
    CalculatorWindow::selectOption(test::control<QRadioButton>(heater, "Option2"));
    typeSources(kHeaterCopies);
    click(w, "Command7");
    EXPECT_TRUE(test::control<QRadioButton>(heater, "Option1")->isChecked());
    EXPECT_EQ(text(heater, "Combo2"), "2");     // the storage rate of private lavatories, in GPH
    for (const auto& [source, target] : kHeaterCopies) EXPECT_EQ(text(heater, target), text(w, source)) << target;
}

TEST_F(FixtureSends, KitchenGetsItsQuantitiesAndUserRows)
{
    auto* kitchen = push<frmkitchen2>();
    ASSERT_NE(test::control<QWidget>(kitchen, "Text14(2)"), nullptr);
    const QStringList untouched{"Text2", "Text3(0)", "Text7", "Text12(0)", "Text26"};
    for (const QString& b : untouched) setTextOf(test::control<QWidget>(kitchen, b.toLatin1().constData()), "kept");
    typeSources(kKitchenCopies);
    type(w, "Text42", "9");
    type(w, "Text43", "Hose bibb");   // the fifth right user row reaches no window
    click(w, "Command8");
    EXPECT_TRUE(kitchen->isVisible());
    for (const auto& [source, target] : kKitchenCopies) EXPECT_EQ(text(kitchen, target), text(w, source)) << target;
    for (const QString& b : untouched) EXPECT_EQ(text(kitchen, b.toLatin1().constData()), "kept") << b.toStdString();
    for (auto* b : kitchen->findChildren<QLineEdit*>()) EXPECT_NE(b->text(), "Hose bibb") << b->objectName().toStdString();
    EXPECT_TRUE(test::control<QRadioButton>(kitchen, "Option1")->isChecked());   // its mode is left alone
}

}  // namespace
}  // namespace zorva
