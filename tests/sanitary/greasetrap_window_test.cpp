// The grease trap sizer window: its design, "Calculate Tank Size" with the
// worked cases, no size until every group has a choice, "Clear", no default.
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "sanitary/frmGreasetrap.h"
#include "support/window_test.h"

namespace zorva {
namespace {

// Before every test the fixture opens a fresh window, so no choice or result carries over from
// another test.
class GreasetrapWindow : public test::WindowTest {
protected:
    frmGreasetrap* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmGreasetrap>();
    }
    // Options are clicked by object name. Within a group a later click replaces an earlier one, so
    // callers can re-choose a group without clearing it.
    void choose(std::initializer_list<const char*> options)
    {
        for (const char* name : options) test::click(w, name);
    }
};

TEST_F(GreasetrapWindow, OpensWithNoChoiceAndAResizableFrame)
{
    EXPECT_EQ(w->windowTitle(), "Greasetrap Sizer (Uniform Code)");
    EXPECT_TRUE(w->frame().resizable);
    EXPECT_NE(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->defaultButton(), nullptr);
    EXPECT_EQ(w->txtSeating->text(), "");
    EXPECT_EQ(w->TxtResult->text(), "");
    // All 15 radio buttons start unchecked, so no group has a default choice.
    for (auto* o : w->findChildren<QRadioButton*>()) EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(w->findChildren<QRadioButton*>().size(), 15);
    EXPECT_EQ(w->FrameStorage->title(), "Storage ");
    EXPECT_EQ(w->OptResturant->text(), "Restuarant");
    EXPECT_EQ(w->Command1->text(), "Calculate Tank Size");
    // The two "single service kitchen" options sit in different groups and so do not exclude each
    // other.
    EXPECT_EQ(w->OptSingleSerKItchen->parentWidget(), w->FrameWasteFlowRate);
    EXPECT_EQ(w->OptSingServKitchen2->parentWidget(), w->FrameStorage);
}

// Choices persist between cases, but each case clicks one option in every group, so earlier picks
// are always replaced. For example, 40 × 1.33 = 53.2, then × 2 × 1.5 × 2.0 for sixteen hours gives
// 319.2, shown as "319".
TEST_F(GreasetrapWindow, CalculateTankSizeWorkedCases)
{
    struct Case {
        const char* seats;
        std::initializer_list<const char*> options;
        const char* size;
        const char* source;
    } cases[] = {
        {"100", {"OptFastFood", "OptWithDish", "OptComKItWaste", "Opt8Hours"}, "1995", "133 x 6 x 2.5 x 1"},
        {"50", {"OptCasualDining", "OptNoDish", "OptSingServ", "OPt12Hours"}, "376", "V = 376.875"},
        {"120", {"OptResturant", "OptWithDish", "OptComKItWaste", "OPt12Hours"}, "2700", "120 x 6 x 2.5 x 1.5"},
        {"75", {"OptCafeteria", "OptDisposOnly", "OptSingServ", "OptSingServKitchen2"}, "84", "V = 84.375"},
        {"0", {"OptFastFood", "OptWithDish", "OptComKItWaste", "Opt8Hours"}, "0", "no seats"},
        {"-10", {"OptCasualDining", "OptWithDish", "OptComKItWaste", "Opt8Hours"}, "-101", "V = -100.5"},
        {"10.5", {"OptResturant", "OptWithDish", "OptComKItWaste", "Opt8Hours"}, "157", "V = 157.5"},
        {"40", {"OptFastFood", "OptSingleSerKItchen", "OptSingServ", "OPt16Hours"}, "319", "53.2x2x1.5x2 = 319.2"},
        {"40", {"OptResturant", "OptWithDish", "OptComKItWaste", "Opt24Hours"}, "1800", "40x6x2.5x3"},
    };
    for (const auto& c : cases) {
        w->txtSeating->setText(c.seats);
        choose(c.options);
        w->Command1->click();
        EXPECT_EQ(w->TxtResult->text(), c.size) << c.source;
    }
}

TEST_F(GreasetrapWindow, NoSizeUntilEveryGroupHasAChoice)
{
    w->txtSeating->setText("100");
    // The result box is filled with "stale" first, so an empty box afterward proves that Calculate
    // clears it when a group has no choice.
    w->TxtResult->setText("stale");
    w->Command1->click();
    EXPECT_EQ(w->TxtResult->text(), "");
    choose({"OptFastFood", "OptWithDish", "OptComKItWaste"});  // storage left without a choice
    w->TxtResult->setText("stale");
    w->Command1->click();
    EXPECT_EQ(w->TxtResult->text(), "");
    // This completes the fourth group: 100 × 1.33 × 6 × 2.5 × 1 = 1995.
    choose({"Opt8Hours"});
    w->Command1->click();
    EXPECT_EQ(w->TxtResult->text(), "1995");
}

TEST_F(GreasetrapWindow, ASeatBoxWithNoNumberKeepsTheSize)
{
    choose({"OptFastFood", "OptWithDish", "OptComKItWaste", "Opt8Hours"});
    w->txtSeating->setText("100");
    w->Command1->click();
    // Blank, letters or out-of-range seats are no number. Calculate then leaves the earlier 1995
    // instead of clearing it.
    for (const char* seats : {"", " ", "many", "1e999"}) {
        w->txtSeating->setText(seats);
        w->Command1->click();
        EXPECT_EQ(w->TxtResult->text(), "1995") << seats;
    }
    // An overflow of the product: no size written, nothing like "inf".
    w->txtSeating->setText("1e307");
    // With the twenty-four-hour factor, 1e307 × 1.33 × 6 × 2.5 × 3 ≈ 6e308 overflows a double, so
    // the old 1995 stays.
    choose({"Opt24Hours"});
    w->Command1->click();
    EXPECT_EQ(w->TxtResult->text(), "1995");
}

TEST_F(GreasetrapWindow, ChoicesWithinAGroupAreExclusive)
{
    // Two clicks land in the type group and two in the storage group. Only the later click in each
    // group remains checked.
    choose({"OptFastFood", "OptCafeteria", "OPt12Hours", "OptSingServKitchen2"});
    EXPECT_FALSE(w->OptFastFood->isChecked());
    EXPECT_TRUE(w->OptCafeteria->isChecked());
    EXPECT_FALSE(w->OPt12Hours->isChecked());
    EXPECT_TRUE(w->OptSingServKitchen2->isChecked());
}

TEST_F(GreasetrapWindow, ClearEmptiesOnlyTheResult)
{
    w->txtSeating->setText("120");
    choose({"OptResturant", "OptWithDish", "OptComKItWaste", "OPt12Hours"});
    w->Command1->click();
    // Command2 clears only the result. The seats and choices stay, so pressing Calculate again
    // reproduces 2700 without retyping.
    w->Command2->click();
    EXPECT_EQ(w->TxtResult->text(), "");
    EXPECT_EQ(w->txtSeating->text(), "120");
    EXPECT_TRUE(w->OPt12Hours->isChecked());
    w->Command1->click();
    EXPECT_EQ(w->TxtResult->text(), "2700");
}

TEST_F(GreasetrapWindow, EnterPressesNothing)
{
    w->txtSeating->setText("120");
    choose({"OptResturant", "OptWithDish", "OptComKItWaste", "OPt12Hours"});
    // The window has no default button, so Return in the seats box runs nothing and the result
    // stays empty.
    QTest::keyClick(w->txtSeating, Qt::Key_Return);
    EXPECT_EQ(w->TxtResult->text(), "");
}

}  // namespace
}  // namespace zorva
