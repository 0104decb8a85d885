// The sanitary drain tabulation: the rows "Calculate" writes into frmSanGrid,
// "Show Tabulation Form" and "Clear" of the grid.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "common/tabulation_form.h"
#include "sanitary/frmsanSizer.h"
#include "support/window_test.h"

namespace zorva {
namespace {

using test::fake;

// Calculate writes these titles into row 0. An Open writes "Slope" where this list has
// "Slope(In/Ft)", so a match on the whole list also shows that Calculate wrote the titles last.
const QStringList kCalculateTitles{"Section", "New D.F.U.", "Total D.F.U", "Slope(In/Ft)", "Diameter", "% Loaded"};

// Each test opens a fresh sizer without its tabulation window. grid() returns nullptr until a
// press of Calculate, Show Tabulation Form or Clear creates it.
class DrainTabulation : public test::WindowTest {
protected:
    frmsanSizer* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmsanSizer>();
    }
    frmSanGrid* grid() { return find<frmSanGrid>(); }
    // Reads the six cells of row r. grid() is dereferenced without a check, so the grid must
    // already exist.
    QStringList row(int r)
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c) cells << grid()->cell(r, c);
        return cells;
    }
    void calculate(const QString& units)
    {
        w->Text5->setText(units);
        w->Command1->click();
    }
};

// 37 DFU at 1/8 in/ft needs 4 in, and 37 / 180 = 20.555... is shown as 20.55, so the percent is
// cut, not rounded.
TEST_F(DrainTabulation, FirstPressWritesTitlesAndRowOneIntoAHiddenGrid)
{
    EXPECT_EQ(grid(), nullptr);
    calculate("37");
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible()) << "Calculate never shows the tabulation";
    EXPECT_EQ(grid()->rows(), 30);
    EXPECT_EQ(grid()->columns(), 6);
    EXPECT_EQ(row(0), kCalculateTitles);
    EXPECT_EQ(row(1), (QStringList{"1", "37", "37", "1/8", "4", "20.55"}));
    EXPECT_EQ(w->Text3[0]->text(), "1");
}

// After three presses of 10 the row counter is 3, so the fourth press goes to row 4 and its
// Section cell reads 4. The section box was set to 7 and ends at 8. The total of 36 fills 3 in
// exactly, which gives 100 percent.
TEST_F(DrainTabulation, RowsFollowTheCounterNotTheSectionBox)
{
    calculate("10");
    calculate("10");
    calculate("10");
    w->Text1->setText("7");
    calculate("6");
    EXPECT_EQ(w->Text1->text(), "8");
    EXPECT_EQ(row(4), (QStringList{"4", "6", "36", "1/8", "3", "100"}));
    EXPECT_EQ(w->Text3[0]->text(), "4");
}

TEST_F(DrainTabulation, CellsOfBlankUnitsAndOfEachSlope)
{
    calculate("37");
    calculate(" ");  // units left blank: one blank in column 1, the unchanged total
    EXPECT_EQ(row(2), (QStringList{"2", " ", "37", "1/8", "4", "20.55"}));
    // A Uniform 1/16 section shows its own slope though the 80 percent table sized it.
    w->Combo1->setEditText("Uniform");
    CalculatorWindow::selectOption(w->Option1);
    calculate("1");
    EXPECT_EQ(row(3), (QStringList{"3", "1", "38", "1/16", "4", "22.09"}));  // 80 percent table: 38 / 172
    // No slope option set: an empty slope cell.
    CalculatorWindow::setOption(w->Option1, false);
    w->Combo1->setEditText("International");
    calculate("2.5");
    EXPECT_EQ(row(4), (QStringList{"4", "2.5", "40.5", "", "8", "2.89"}));  // 1/16 column: 40.5 / 1400
}

// Each press copies whatever the code combo holds into the grid's code box and shows the grid.
// This includes text that is not in the combo's list.
TEST_F(DrainTabulation, ShowTabulationFormCopiesTheCodeAndShowsTheGrid)
{
    w->Command5->click();
    ASSERT_NE(grid(), nullptr);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(grid()->Text5->text(), "International");
    EXPECT_EQ(row(0), (QStringList{"", "", "", "", "", ""})) << "no titles before a Calculate";
    calculate("12");
    w->Combo1->setEditText("Uniform");
    w->Command5->click();
    EXPECT_EQ(grid()->Text5->text(), "Uniform");
    w->Combo1->setEditText("Local amendment 7");
    w->Command5->click();
    EXPECT_EQ(grid()->Text5->text(), "Local amendment 7");
    EXPECT_EQ(row(1)[2], "12") << "rows are not touched";
    EXPECT_EQ(grid()->windowTitle(), "Sanitary Drain Piping Tabulation");
    EXPECT_EQ(grid()->Command2->text(), "Close All");
}

// 29 presses fill rows 1 to 29, the last rows of the grid. Clear then writes one blank into each
// of those cells and into the run number box. It keeps the titles and the other project boxes, and
// sets the row counter back to 0.
TEST_F(DrainTabulation, ClearBlanksTheRowsAndTheRunNumber)
{
    for (int i = 0; i < 29; ++i) calculate("1");
    auto* g = grid();
    g->Text1->setText("12/12/2026");
    g->Text2->setText("Clinic");
    g->Text3[0]->setText("P-7");
    g->Text4->setText("3");
    g->Text5->setText("BOCA");
    w->Command2->click();
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(row(r), QStringList(6, " ")) << r;
    EXPECT_EQ(row(0), kCalculateTitles);
    EXPECT_EQ(g->Text4->text(), " ");
    EXPECT_EQ(g->Text1->text(), "12/12/2026");
    EXPECT_EQ(g->Text2->text(), "Clinic");
    EXPECT_EQ(g->Text3[0]->text(), "P-7");
    EXPECT_EQ(g->Text5->text(), "BOCA");
    EXPECT_EQ(w->Text3[0]->text(), "0");
    // The next Calculate starts at row 1 again.
    calculate("4");
    // 4 DFU at 1/8 in/ft needs 3 in, and 4 / 36 = 11.11.
    EXPECT_EQ(row(1), (QStringList{"1", "4", "4", "1/8", "3", "11.11"}));
}

// A grid made by Clear has no titles yet, so row 0 stays empty while rows 1 to 29 get the blanks.
TEST_F(DrainTabulation, ClearBeforeTheGridExistsCreatesItHidden)
{
    w->Command2->click();
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(row(0), QStringList(6, ""));
    EXPECT_EQ(row(1), QStringList(6, " "));
    EXPECT_EQ(row(29), QStringList(6, " "));
}

}  // namespace
}  // namespace zorva

namespace zorva {
namespace {

// Closing from the title bar only hides the grid. After deferred deletions run, find still returns
// the same window, and later presses keep writing rows into it: 10 / 36 = 27.77 and 15 / 36 =
// 41.66.
TEST_F(DrainTabulation, ClosingTheGridFromItsTitleBarKeepsItsRows)
{
    calculate("10");
    w->Command5->click();
    auto* g = grid();
    g->Text2->setText("Clinic");
    g->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(grid(), g);
    EXPECT_FALSE(g->isVisible());
    calculate("5");
    EXPECT_EQ(row(1), (QStringList{"1", "10", "10", "1/8", "3", "27.77"}));
    EXPECT_EQ(row(2), (QStringList{"2", "5", "15", "1/8", "3", "41.66"}));
    EXPECT_EQ(g->Text2->text(), "Clinic");
}

}  // namespace
}  // namespace zorva
