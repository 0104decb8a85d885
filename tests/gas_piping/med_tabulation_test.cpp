/*
 * Drives the medical gas sizer through its Calculate, Clear/Reset and Show Tabulation Form
 * buttons, and checks what lands in the tabulation grid window that it feeds. The fixture opens
 * the sizer with compressed air chosen, the flow calculator closed, and the run, loss and outlet
 * pressure typed. Each calculate() call then supplies only a flow and a 100 % use factor before it
 * presses Calculate. gridRow reads the five cells of one row from whichever grid window exists, so
 * rows can be compared before and after the grid is shown, closed or cleared. The first
 * calculation creates the grid hidden, and the grid keeps its rows after a title-bar close.
 */
#include "common/tabulation_form.h"
#include "gas_piping/frmMed.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

const QStringList kTitles{"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"};
const QStringList kEmptyRow{"", "", "", "", ""};

// Returns a marker in every cell when no grid window exists, so a failed comparison prints a
// readable row instead of dereferencing null.
QStringList gridRow(int row)
{
    QStringList cells;
    auto* g = find<frmMedGrid>();
    for (int col = 0; col < 5; ++col) cells << (g ? g->cell(row, col) : QStringLiteral("<no window>"));
    return cells;
}

class MedTabulation : public WindowTest {
protected:
    frmMed* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmMed>();
        // Compressed air, 100 ft, 20 %, 5 psi at 50 psig, flow calculator closed.
        click(w, "Option3");
        click(w, "Command10");
        type(w, "Text4", "100");
        type(w, "Text6", "5");
        type(w, "Text15", "50");
    }
    // A use factor of 100 each time makes the new flow equal the typed flow, so Tot.Flow is a
    // plain running sum: 10 then 2.5 gives 12.5.
    void calculate(const char* flow)
    {
        type(w, "Text8", flow);
        type(w, "Text5", "100");
        click(w, "Command4");
    }
};

TEST_F(MedTabulation, FirstCalculationWritesTitlesAndRowOneIntoAHiddenWindow)
{
    // 10 SCFM of air: Pm = 62.2, S = 0.01, d = 0.0507 (600^1.857 / 0.01 /
    // 62.2)^0.2 = 0.600: 3/4 in.
    calculate("10");
    auto* g = find<frmMedGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(gridRow(0), kTitles);
    EXPECT_EQ(gridRow(1), QStringList({"1", "10", "10", "0.75", w->Text18->text()}));
    EXPECT_EQ(w->Text14->text(), "1");

    type(w, "Text10", "17");   // the grid numbers its rows itself
    calculate("2.5");
    // The section box counts up from the typed 17 to 18, while the grid row number and Text14
    // follow the grid's own count, 2.
    EXPECT_EQ(w->Text10->text(), "18");
    EXPECT_EQ(gridRow(2), QStringList({"2", "2.5", "12.5", w->Text12->text(), w->Text18->text()}));
    EXPECT_EQ(w->Text14->text(), "2");
}

TEST_F(MedTabulation, NewFlowIsTheFlowAddedAfterTheUseFactor)
{
    type(w, "Text8", "40");
    type(w, "Text5", "50");
    click(w, "Command4");
    // At a 50 % use factor, 40 SCFM adds 20, and both New Flow and Tot.Flow show 20 rather than
    // the typed 40.
    EXPECT_EQ(gridRow(1).mid(0, 3), QStringList({"1", "20", "20"})) << "40 SCFM at 50 %";
}

TEST_F(MedTabulation, EveryRowHoldsItsFiveCells)
{
    // Fourteen 1 SCFM sections leave a running total of 14 in row 14.
    for (int i = 1; i <= 14; ++i) calculate("1");
    // Row 14: 14 SCFM of air, like every other row.
    const QStringList row14 = gridRow(14);
    EXPECT_EQ(row14.mid(0, 3), QStringList({"14", "1", "14"}));
    EXPECT_EQ(row14[3], w->Text12->text());
    EXPECT_EQ(row14[4], w->Text18->text());
    EXPECT_FALSE(row14[4].isEmpty());
}

TEST_F(MedTabulation, StoppedCalculationWritesNoRow)
{
    calculate("10");
    // A single blank in the loss box counts as missing input, so this calculation stops with that
    // message and writes no row.
    type(w, "Text6", " ");
    calculate("5");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmMed::kMissingInputMessage});
    type(w, "Text6", "5");
    // With the loss restored, 100000 SCFM sizes beyond range. That stop also leaves Text14 at 1
    // and row 2 blank.
    calculate("100000");
    EXPECT_EQ(fake().messageTexts().last(), frmMed::kRangeMessage);
    EXPECT_EQ(w->Text14->text(), "1");
    EXPECT_EQ(gridRow(2), kEmptyRow);
}

TEST_F(MedTabulation, ShowTabulationFormNamesTheGas)
{
    struct Case {
        const char* option;
        const char* gas;
    };
    const Case cases[] = {{"Option1", "Vacuum"},        {"Option2", "Oxygen"},        {"Option3", "Compressed Air"},
                          {"Option4", "Nitrogen"},      {"Option5", "Nitrous Oxide"}, {"Option6", "Carbon Dioxide"},
                          {"Option7", "WAGD"}};
    for (const auto& c : cases) {
        click(w, c.option);
        // Each press of Show Tabulation Form copies the chosen gas name into the grid's Text5 and
        // shows the grid.
        click(w, "Command5");
        auto* g = find<frmMedGrid>();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible());
        EXPECT_EQ(g->Text5->text(), c.gas) << c.option;
    }
    // A gas chosen after the last press does not reach the grid until the button is pressed again.
    click(w, "Option3");
    EXPECT_EQ(find<frmMedGrid>()->Text5->text(), "WAGD") << "a later change of gas waits for the button";
    EXPECT_EQ(find<frmMedGrid>()->windowTitle(), "Medical Gas Piping Tabulation");
}

TEST_F(MedTabulation, ClearResetBlanksRowsAndRunNumber)
{
    for (const char* flow : {"1", "2", "3"}) calculate(flow);
    auto* g = find<frmMedGrid>();
    ASSERT_NE(g, nullptr);
    type(g, "Text1", "12/12/26");
    type(g, "Text2", "Clinic");
    type(g, "Text3(0)", "P-9");
    type(g, "Text4", "R1");
    type(g, "Text5", "Oxygen");
    // Clear/Reset hides the grid, writes single spaces into rows 1 to 29 and Text4, and keeps the
    // titles and the other header boxes. It also sets Text14 back to 0.
    click(w, "Command1");
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(gridRow(0), kTitles);
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(gridRow(r), QStringList({" ", " ", " ", " ", " "})) << r;
    EXPECT_EQ(g->Text4->text(), " ");
    EXPECT_EQ(g->Text1->text(), "12/12/26");
    EXPECT_EQ(g->Text2->text(), "Clinic");
    EXPECT_EQ(g->Text3[0]->text(), "P-9");
    EXPECT_EQ(g->Text5->text(), "Oxygen");
    EXPECT_EQ(w->Text14->text(), "0");

    // The next section is row 1 again (Clear/Reset chose oxygen: 200 LPM).
    click(w, "Command10");
    type(w, "Text4", "100");
    type(w, "Text6", "5");
    type(w, "Text15", "50");
    calculate("200");
    EXPECT_EQ(gridRow(1), QStringList({"1", "200", "200", "0.5", "95.68"})) << "the oxygen example";
}

TEST_F(MedTabulation, ClearResetBeforeTheTabulationExistsCreatesItHidden)
{
    // With no earlier calculation, Clear/Reset creates the grid hidden. Row 0 gets no titles, but
    // rows down to 29 are filled with single spaces.
    click(w, "Command1");
    auto* g = find<frmMedGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(gridRow(0), kEmptyRow);
    EXPECT_EQ(gridRow(29), QStringList({" ", " ", " ", " ", " "}));
}

TEST_F(MedTabulation, ClosedFromItsTitleBarKeepsItsRows)
{
    for (const char* flow : {"1", "2", "3"}) calculate(flow);
    click(w, "Command5");
    find<frmMedGrid>()->close();
    // The closed grid still exists and keeps its count, so this fourth section lands in row 4 with
    // Tot.Flow 6 + 4 = 10.
    calculate("4");
    EXPECT_EQ(gridRow(1).mid(0, 3), QStringList({"1", "1", "1"}));
    EXPECT_EQ(gridRow(3).mid(0, 3), QStringList({"3", "3", "6"}));
    EXPECT_EQ(gridRow(4).mid(0, 3), QStringList({"4", "4", "10"}));
    EXPECT_EQ(w->Text14->text(), "4");
}

}  // namespace
