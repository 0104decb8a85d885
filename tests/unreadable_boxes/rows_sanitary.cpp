/*
 * Builds the table of unreadable-box cases for the sanitary windows: the building drain sizer,
 * grease trap, sewage lift station and sump pump. Each row gives a window name, a function that
 * opens that window in a known state, the box texts typed over that state, the button pressed, the
 * enter-a-number messages expected, the box texts expected afterwards, a description and, for some
 * rows, an extra check. The openers in the anonymous namespace build those starting states, and
 * sanitaryRows builds the shared messages once so that many rows can reuse them. Most rows pair a
 * bad box with a later one to fix which box a press reads first.
 */
#include "unreadable_boxes/unreadable_boxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/tabulation_form.h"
#include "sanitary/frmGreasetrap.h"
#include "sanitary/frmLift.h"
#include "sanitary/frmSump.h"
#include "sanitary/frmsanSizer.h"

namespace zorva::test::unreadable {

namespace {

// The drain sizer after one good section: 20 DFU at 1/8 in/ft, International,
// size 3 in (maximum 36), 20 / 36 = 55.55 percent, grid row 1 written.
QWidget* drainSizerAfterOneSection()
{
    // open is called with the window type and its result is used as that type, so the window's
    // boxes can be set directly; the Command1 press adds the one section that the refused-load
    // rows then build on.
    auto* w = open<frmsanSizer>();
    w->Text5->setText(QStringLiteral("20"));
    w->Command1->click();
    return w;
}

// The run as the good section left it.
const std::vector<BoxText> drainRunAfterOneSection{{"Text1", "2"},  {"Text2", "20"},  {"Text6", "20"},
                                                   {"Text4", "3"},  {"Text7", "55.55"}, {"Text3(0)", "1"}};

// Extra check for the row that refuses a text load. Row 1 must still hold the good section's 20
// and row 2 must stay empty, which shows that the refused press wrote no row.
void noSecondRow(QWidget*)
{
    // The grid is looked up after the press has run; ASSERT_NE returns from this function when no
    // grid exists, so the cell reads below never go through a null pointer.
    const frmSanGrid* grid = find<frmSanGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cell(1, 1), "20") << "the good section's row";
    // The cell is trimmed so that one holding only spaces still counts as empty.
    EXPECT_EQ(grid->cell(2, 0).trimmed(), "") << "no row for the refused press";
}

// The grease trap with a choice in every group, fast food, with dishwasher,
// commercial kitchen waste, 8 hours, and the size of 100 seats shown (1995).
QWidget* greasetrapWithEveryChoice()
{
    auto* w = open<frmGreasetrap>();
    // Checking one button in each of the four groups gives every group a choice; as each group's
    // buttons exclude one another, no other button needs clearing.
    for (QRadioButton* o : {w->OptFastFood, w->OptWithDish, w->OptComKItWaste, w->Opt8Hours}) o->setChecked(true);
    // The result is typed by hand rather than computed, so a row can tell whether a press keeps
    // it, clears it or writes a new value.
    w->TxtResult->setText(QStringLiteral("1995"));
    return w;
}

// The same without a storage choice.
QWidget* greasetrapWithoutStorage()
{
    auto* w = open<frmGreasetrap>();
    // Opt8Hours is left out, so the storage group has no choice; the row built on this opener
    // expects the result emptied and no message.
    for (QRadioButton* o : {w->OptFastFood, w->OptWithDish, w->OptComKItWaste}) o->setChecked(true);
    w->TxtResult->setText(QStringLiteral("1995"));
    return w;
}

// A pump window with the worked example typed: peak inflow 50, run time 2.5,
// static lift 10, size 2.0, C 100, length 100, fittings 50 (the DFU box left at
// its blank): Qp 100, 0.22 cfs, G 250, V 33, H 63, Tmax 5, N 6, v 10.2, rate 53
// from the head (lift station) or 35.81 per 100 ft (sump pump).
template <typename W>
QWidget* pumpWithWorkedExample()
{
    // Written as a template because the lift and sump windows share these box names. Text3 is
    // indexed, and Text3[0] is the box the rows call Text3(0).
    auto* w = open<W>();
    w->Text1->setText(QStringLiteral("50"));
    w->Text2->setText(QStringLiteral("2.5"));
    w->Text3[0]->setText(QStringLiteral("10"));
    // The three pipe values are set as combo edit text, so the press reads exactly the typed text,
    // and a row can override it with unreadable text such as "2 in".
    w->Combo3->setEditText(QStringLiteral("2.0"));
    w->Combo1->setEditText(QStringLiteral("100"));
    w->Text9->setText(QStringLiteral("100"));
    w->Combo2->setEditText(QStringLiteral("50"));
    return w;
}

}  // namespace

// drain, lift and sump hold opener functions, not opened windows, so each row receives a way to
// build its own starting state.
std::vector<Row> sanitaryRows()
{
    const auto drain = drainSizerAfterOneSection;
    const auto lift = pumpWithWorkedExample<frmLift>;
    const auto sump = pumpWithWorkedExample<frmSump>;
    // Each message is built by enterNumber from the name of the box it concerns; a row lists only
    // the messages it expects, and an empty list means the press must stay silent.
    const QString newUnits = enterNumber("Additional Supply Fixture Units");
    const QString seats = enterNumber("Total Seating Capacity or Number of Persons");
    const QString peak = enterNumber("Peak Flow to Sump");
    const QString runTime = enterNumber("Minimum Pump Run Time");
    const QString staticLift = enterNumber("Static Lift to Discharge Point");
    const QString size = enterNumber("Size of Discharge Pipe");
    const QString cFactor = enterNumber("'C' Factor of Discharge Pipe");
    const QString length = enterNumber("Length of Discharge Pipe");
    const QString fittings = enterNumber("Allowance for Fittings");

    // The refused row expects everything the good section left, plus the refused text still shown
    // in Text5, so this copy is extended and the shared vector stays unchanged.
    std::vector<BoxText> drainRefused = drainRunAfterOneSection;
    drainRefused.push_back({"Text5", "tw0"});

    // In the lift rows, each pair of unreadable boxes expects only the message for the box read
    // first, which pins the order: DFU before peak inflow, length before static lift, and C factor
    // before pipe size.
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

        // ---------------------------------------------------------- sewage lift station
        {"frmLift", lift, {}, "Command1", {},
         {{"Text1", "50"}, {"Text10", "100"}, {"Text12", "63"}, {"Text17", "53"}},
         "the DFU box at its blank is no DFU: the worked example, silently"},
        {"frmLift", lift, {{"Text18", "abc"}}, "Command1", {enterNumber("Total D.F. Units to Sump")},
         {{"Text1", "50"}, {"Text10", "100"}, {"Text12", "63"}, {"Text17", "53"}},
         "the DFU is read first; the typed peak inflow stands and every result is written"},
        {"frmLift", lift, {{"Text18", "abc"}, {"Text1", "fifty"}}, "Command1",
         {enterNumber("Total D.F. Units to Sump")}, {{"Text10", ""}, {"Text4", "5"}},
         "two boxes with no number: one message, for the DFU read first"},
        {"frmLift", lift, {{"Text18", "300"}, {"Text1", " "}}, "Command1", {},
         {{"Text1", "49.172"}, {"Text10", "98"}}, "the DFU gives the peak inflow: the blank peak box is not needed"},
        {"frmLift", lift, {{"Text1", "fifty"}}, "Command1", {peak},
         {{"Text10", ""}, {"Text13", ""}, {"Text11", ""}, {"Text14", ""}, {"Text12", ""}, {"Text4", "5"},
          {"Text5", "2.5"}, {"Text15", "6"}, {"Text16", ""}, {"Text17", ""}},
         "no peak inflow: no flow, basin, head, velocity or rate; the run times are still written"},
        {"frmLift", lift, {{"Text2", "2.5 min"}}, "Command1", {runTime},
         {{"Text10", "100"}, {"Text11", ""}, {"Text14", ""}, {"Text12", "63"}, {"Text4", ""}, {"Text5", "2.5 min"},
          {"Text15", ""}},
         "the run time is read by the basin, after the peak inflow; the head does not need it"},
        {"frmLift", lift, {{"Text9", " "}, {"Text3(0)", "ten"}}, "Command1", {length},
         {{"Text12", ""}, {"Text17", ""}, {"Text10", "100"}, {"Text16", "10.2"}},
         "the head's friction reads the length before the static lift is added"},
        {"frmLift", lift, {{"Combo3", "2 in"}, {"Combo1", "l00"}}, "Command1", {cFactor},
         {{"Text12", ""}, {"Text16", ""}, {"Text17", ""}, {"Text10", "100"}},
         "the friction reads the C factor before the pipe size"},
        {"frmLift", lift, {{"Combo3", "2 in"}}, "Command1", {size}, {{"Text12", ""}, {"Text16", ""}},
         "the pipe size: no head and no velocity"},
        {"frmLift", lift, {{"Combo2", ""}}, "Command1", {fittings}, {{"Text12", ""}, {"Text17", ""}},
         "an emptied fittings allowance: no head, so no rate from it"},
        {"frmLift", lift, {{"Text3(0)", "ten"}}, "Command1", {staticLift},
         {{"Text12", ""}, {"Text17", ""}, {"Text16", "10.2"}}, "the static lift, last of the head's inputs"},
        {"frmLift", lift, {{"Text1", "fifty"}}, "Command3", {}, {{"Text1", "fifty"}},
         "Print Preview copies texts and reads no number"},

        // ---------------------------------------------------------- sump pump
        {"frmSump", sump, {}, "Command1", {}, {{"Text10", "100"}, {"Text12", "63"}, {"Text17", "35.81"}},
         "the worked example, silently"},
        {"frmSump", sump, {{"Text1", " "}}, "Command1", {peak},
         {{"Text10", ""}, {"Text11", ""}, {"Text12", ""}, {"Text4", "5"}, {"Text17", ""}},
         "the peak inflow is read first; a blank one gives no flow"},
        {"frmSump", sump, {{"Text2", " "}, {"Combo1", "l00"}}, "Command1", {runTime},
         {{"Text5", " "}, {"Text4", ""}, {"Text15", ""}, {"Text11", ""}},
         "the blank run time Clear leaves is needed by the basin, before the friction's C factor"},
        {"frmSump", sump, {{"Combo2", ""}}, "Command1", {fittings}, {{"Text12", ""}, {"Text17", "35.81"}},
         "no head without the fittings; the rate per 100 ft does not need them and is written"},
        {"frmSump", sump, {{"Combo1", "l00"}}, "Command1", {cFactor}, {{"Text12", ""}, {"Text17", ""}},
         "the C factor: no head and no rate per 100 ft"},
    };
}

}  // namespace zorva::test::unreadable
