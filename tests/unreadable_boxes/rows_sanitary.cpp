#include "unreadable_boxes/unreadable_boxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/tabulation_form.h"
#include "sanitary/frmGreasetrap.h"
#include "sanitary/frmsanSizer.h"

namespace zorva::test::unreadable {

namespace {

// The drain sizer after one good section: 20 DFU at 1/8 in/ft, International,
// size 3 in (maximum 36), 20 / 36 = 55.55 percent, grid row 1 written.
QWidget* drainSizerAfterOneSection()
{
    auto* w = open<frmsanSizer>();
    w->Text5->setText(QStringLiteral("20"));
    w->Command1->click();
    return w;
}

// The run as the good section left it.
const std::vector<BoxText> drainRunAfterOneSection{{"Text1", "2"},  {"Text2", "20"},  {"Text6", "20"},
                                                   {"Text4", "3"},  {"Text7", "55.55"}, {"Text3(0)", "1"}};

void noSecondRow(QWidget*)
{
    const frmSanGrid* grid = find<frmSanGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cell(1, 1), "20") << "the good section's row";
    EXPECT_EQ(grid->cell(2, 0).trimmed(), "") << "no row for the refused press";
}

// The grease trap with a choice in every group, fast food, with dishwasher,
// commercial kitchen waste, 8 hours, and the size of 100 seats shown (1995).
QWidget* greasetrapWithEveryChoice()
{
    auto* w = open<frmGreasetrap>();
    for (QRadioButton* o : {w->OptFastFood, w->OptWithDish, w->OptComKItWaste, w->Opt8Hours}) o->setChecked(true);
    w->TxtResult->setText(QStringLiteral("1995"));
    return w;
}

// The same without a storage choice.
QWidget* greasetrapWithoutStorage()
{
    auto* w = open<frmGreasetrap>();
    for (QRadioButton* o : {w->OptFastFood, w->OptWithDish, w->OptComKItWaste}) o->setChecked(true);
    w->TxtResult->setText(QStringLiteral("1995"));
    return w;
}

}  // namespace

std::vector<Row> sanitaryRows()
{
    const auto drain = drainSizerAfterOneSection;
    const QString newUnits = enterNumber("Additional Supply Fixture Units");
    const QString seats = enterNumber("Total Seating Capacity or Number of Persons");

    std::vector<BoxText> drainRefused = drainRunAfterOneSection;
    drainRefused.push_back({"Text5", "tw0"});

    return {
        // ---------------------------------------------------------- building drain sizer
        {"frmsanSizer", drain, {{"Text5", "tw0"}}, "Command1", {newUnits}, drainRefused,
         "a new load that is text is refused: no section step, total, result or row", noSecondRow},
        {"frmsanSizer", openWindow<frmsanSizer>, {{"Combo1", "Uniform"}, {"Text5", "1O"}}, "Command1", {newUnits},
         {{"Text1", "1"}, {"Text2", "0"}, {"Text3(0)", "0"}, {"Text5", "1O"}},
         "refused before the code is read: no Uniform 1/8 in/ft message and no latch",
         [](QWidget* w) { EXPECT_FALSE(static_cast<frmsanSizer*>(w)->Check1->isChecked()); }},
        {"frmsanSizer", drain, {{"Text5", " "}}, "Command1", {},
         {{"Text1", "3"}, {"Text2", "20"}, {"Text6", "20"}, {"Text3(0)", "2"}},
         "a blank new load is a section that adds nothing, silently"},
        {"frmsanSizer", openWindow<frmsanSizer>, {{"Text1", "A-1"}, {"Text5", "10"}}, "Command1", {},
         {{"Text1", "A-1"}, {"Text6", "10"}, {"Text4", "3"}, {"Text3(0)", "1"}},
         "the read-only section number (only a file puts text there) keeps its text and the press goes on"},

        // ---------------------------------------------------------- grease trap
        {"frmGreasetrap", greasetrapWithEveryChoice, {{"txtSeating", "many"}}, "Command1", {seats},
         {{"TxtResult", "1995"}}, "the seats are the only number the size reads; the size is kept"},
        {"frmGreasetrap", greasetrapWithEveryChoice, {{"txtSeating", ""}}, "Command1", {seats},
         {{"TxtResult", "1995"}}, "a size needs seats: the empty box the window opens with is told too"},
        {"frmGreasetrap", greasetrapWithoutStorage, {{"txtSeating", "100"}}, "Command1", {},
         {{"TxtResult", ""}}, "a group without a choice is no box: no size, and no message"},
    };
}

}  // namespace zorva::test::unreadable
