/*
 * Tests the six tabulation grid windows and the SectionTabulation helper that a sizer uses to
 * write one row per pipe section into them. A sizer keeps its counter in a hidden box. append
 * reads that counter and writes the titles into row 0. It writes the section number and values
 * into row counter+1, creating the grid window hidden on first use, then steps the counter. place
 * applies the same end-of-grid rule to a whole-number counter but leaves the counter box to the
 * sizer. recordBlock turns the data cells into fixed ten-character fields, so a saved record can
 * refill the grid.
 */
#include <QCloseEvent>
#include <QHeaderView>

#include "common/tabulation_form.h"
#include "common/window_frames.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Written into row 0 of the water grid on every append; the tests also compare row 0 against them.
const QStringList kWaterTitles{"Section", "New S.F.U.", "Total S.F.U", "Diameter", "% Loaded"};
// Shown when the water counter reads 28, just before the last data row is written.
const QString kWaterWarning = "Out of spaces, record values and continue";

// A sizer with just its hidden counter and the tabulation of frmWtrGrid.
const WindowFrame kSizerFrame{"TabulationTestSizer", "sizer", 6000, 4000};
// Smallest calculator that can drive a tabulation: a hidden counter box Text3(0) starting at "0",
// and a tabulation that pushes the water grid window when it needs it.
class TestSizer : public CalculatorWindow {
public:
    TestSizer() : CalculatorWindow(kSizerFrame) { Text3[0] = hiddenBox("Text3(0)", {0, 0, 500, 285}, "0"); }
    QLineEdit* Text3[1] = {nullptr};
    SectionTabulation tabulation{this, Text3[0], [] { return push<frmWtrGrid>(); }, kWaterTitles};
};

class TabulationTest : public WindowTest {};

TEST_F(TabulationTest, CensusOfTheSixWindows)
{
    struct Row {
        const char* name;
        const char* caption;
        int rows, columns;
        const char* designLabel;
        const char* closeAll;
    } expected[] = {
        {"frmWtrGrid", "Water Piping Tabulation", 30, 5, "PSI/100 Ft Friction Loss Rate", "Close ALL"},
        {"frmSanGrid", "Sanitary Drain Piping Tabulation", 30, 6, "Plumbing Code:", "Close All"},
        {"frmMedGrid", "Medical Gas Piping Tabulation", 30, 5, "Gas: ", "Close ALL"},
        {"frmGasGrid", "Gas Piping Tabulation Form", 30, 5, nullptr, "Close ALL"},
        {"frmStmGrid", "Rainwater Conductor Tabulation Form", 30, 8, "Rainfall Intensity:", "Close ALL"},
        {"frmSITGrid", "Site Storm Water Tabulation Form", 20, 6, "Rainfall Intensity:", "Close ALL"},
    };
    // The census must list exactly as many windows as this table, so a new grid fails here until
    // it gets its row.
    ASSERT_EQ(tabulationWindowNames().size(), std::size(expected));
    for (const auto& e : expected) {
        TabulationForm w(tabulationCensus(e.name));
        SCOPED_TRACE(e.name);
        EXPECT_EQ(w.objectName(), e.name);
        EXPECT_EQ(w.windowTitle(), e.caption);
        EXPECT_EQ(w.Table->rowCount(), e.rows);
        EXPECT_EQ(w.Table->columnCount(), e.columns);
        EXPECT_TRUE(w.Table->horizontalHeader()->isHidden());
        EXPECT_TRUE(w.Table->verticalHeader()->isHidden());
        EXPECT_EQ(w.Command1->text(), "Print");
        EXPECT_EQ(w.Command2->text(), e.closeAll);
        EXPECT_EQ(w.Frame1->title(), "Project Information");
        // The design value box exists exactly when the grid has a design label; the gas grid has
        // neither.
        EXPECT_EQ(w.Text5 == nullptr, e.designLabel == nullptr);
        if (e.designLabel) {
            // The design value's label is a label of the panel with that caption.
            bool found = false;
            for (auto* l : w.Frame1->findChildren<QLabel*>()) found = found || l->text() == e.designLabel;
            EXPECT_TRUE(found);
        }
        // Project boxes and every cell hold their design texts, the grid has no text.
        for (QLineEdit* b : {w.Text1, w.Text2, w.Text3[0], w.Text4}) EXPECT_EQ(b->text(), " ");
        for (int r = 0; r < e.rows; ++r)
            for (int c = 0; c < e.columns; ++c) ASSERT_EQ(w.cell(r, c), "");
        EXPECT_TRUE(w.isHidden());
    }
    // Only the water grid's friction box starts empty; the medical grid's design box starts with a
    // blank like the project boxes.
    EXPECT_EQ(push<frmWtrGrid>()->Text5->text(), "");  // the water friction box starts empty
    EXPECT_EQ(push<frmMedGrid>()->Text5->text(), " ");
    EXPECT_EQ(push<frmWtrGrid>()->Label9[1]->text(), "Water Pipe Tabulation Form");
}

TEST_F(TabulationTest, GridIsAddressedByRowAndColumnAndNotEditable)
{
    auto* w = push<frmWtrGrid>();
    w->setCell(0, 0, "Section");
    w->setCell(29, 4, "last");
    EXPECT_EQ(w->Table->item(0, 0)->text(), "Section");
    EXPECT_EQ(w->cell(29, 4), "last");
    // A row past the last one is ignored: no row is added and nothing fails.
    w->setCell(30, 0, "past the grid");  // no row 30: nothing happens
    EXPECT_EQ(w->Table->rowCount(), 30);
    EXPECT_EQ(w->Table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(w->Table->item(0, 3)->flags() & Qt::ItemIsEditable);
    // Column 0 holds the section numbers and cannot be selected.
    EXPECT_FALSE(w->Table->item(5, 0)->flags() & Qt::ItemIsSelectable);  // fixed column
}

// Closing from the title bar only hides the grid, so the rows and boxes a sizer wrote survive
// until the window is opened again.
TEST_F(TabulationTest, ClosingFromTheTitleBarKeepsRowsAndBoxes)
{
    auto* w = open<frmWtrGrid>();
    w->setCell(3, 2, "12");
    w->Text2->setText("Hospital");
    EXPECT_TRUE(w->close());
    // Runs any pending deleteLater, so that a deleted window would really be gone before find
    // looks for it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(find<frmWtrGrid>(), w);  // the same window, hidden
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(open<frmWtrGrid>(), w);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->cell(3, 2), "12");
    EXPECT_EQ(w->Text2->text(), "Hospital");
}

// ---------------------------------------------------------------- the sizer's side

TEST_F(TabulationTest, FirstRowGoesToAHiddenWindow)
{
    TestSizer sizer;
    EXPECT_EQ(find<frmWtrGrid>(), nullptr);
    // Counter "0" names row 1, and append returns the row it wrote. Column 0 gets the section
    // number "1" and the four values fill columns 1 to 4.
    EXPECT_EQ(sizer.tabulation.append("0", {"12", "12", "1", "45.5"}), 1);
    auto* w = find<frmWtrGrid>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isHidden());
    const QStringList row1{"1", "12", "12", "1", "45.5"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(w->cell(0, c), kWaterTitles[c]);
        EXPECT_EQ(w->cell(1, c), row1[c]);
    }
    // The counter box is stepped from "0" to "1" by append itself.
    EXPECT_EQ(sizer.Text3[0]->text(), "1");
    EXPECT_TRUE(fake().messages.empty());
}

// Worked through the table: "28" shows the warning and still writes row 29; "29" writes nothing
// and reports a full grid. The counter keeps stepping up to 31, then stays there. Text that is not
// a whole number writes nothing and is left as it was, while " 5 " is trimmed and writes row 6.
TEST_F(TabulationTest, RowsAndWarningAtTheBoundaryCounters)
{
    // Water grid: 30 rows, data rows 1 to 29, the warning at counter 28.
    struct Case {
        const char* counter;
        int row;                  // the row written, 0 for none
        const char* counterAfter;
        QStringList messages;
        const char* why;
    } cases[] = {
        {"0", 1, "1", {}, "first row"},
        {"27", 28, "28", {}, "row 28, no message"},
        {"28", 29, "29", {kWaterWarning}, "warning, then the last row"},
        {"29", 0, "30", {kTabulationFullMessage}, "grid full: no row, reported (mend)"},
        {"30", 0, "31", {kTabulationFullMessage}, "grid full: no row, counter stops at 31"},
        {"31", 0, "31", {kTabulationFullMessage}, "counter stays at 31"},
        {"-1", 0, "-1", {kTabulationFullMessage}, "negative counter names no row"},
        {"2.5", 0, "2.5", {kTabulationFullMessage}, "a fraction names no row"},
        {"abc", 0, "abc", {kTabulationFullMessage}, "no number: no row, no failure"},
        {" 5 ", 6, "6", {}, "blanks around the counter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case starts with no windows and no recorded messages, so nothing from the case
        // before can leak into it.
        discardAllWindows();
        fake().reset();
        TestSizer sizer;
        auto* w = push<frmWtrGrid>();
        // "old" in every data row proves that only the named row changes.
        for (int r = 1; r <= 29; ++r) w->setCell(r, 1, "old");
        sizer.Text3[0]->setText(c.counter);
        EXPECT_EQ(sizer.tabulation.append(c.counter, {"new", "t", "d", "p"}), c.row);
        EXPECT_EQ(sizer.Text3[0]->text(), c.counterAfter);
        EXPECT_EQ(fake().messageTexts(), c.messages);
        for (int r = 1; r <= 29; ++r) {
            EXPECT_EQ(w->cell(r, 1), r == c.row ? "new" : "old") << "row " << r;
            // Column 0 was not prefilled, so it is empty except on the written row, which gets its
            // own row number.
            EXPECT_EQ(w->cell(r, 0), r == c.row ? QString::number(r) : QString()) << "row " << r;
        }
        // Titles are written even when the grid is full and no row goes in.
        EXPECT_EQ(w->cell(0, 0), "Section");  // the titles on every completed press
    }
}

// place takes the counter already read as an optional whole number; nullopt stands for text that
// held none.
TEST_F(TabulationTest, PlaceIsTheEndOfGridRuleAndLeavesTheCounterToTheSizer)
{
    // The rainwater grid: 30 rows, data rows 1 to 29, warnings at counters 28
    // (the last row is still written) and 29 (no row: the warning says so).
    const QString k28 = "Out of spaces. Record Results and continue.";
    const QString k29 = "Out of space, save results and proceed";
    struct Case {
        std::optional<long long> counter;
        int row;
        QStringList messages;
        const char* why;
    } cases[] = {
        {0, 1, {}, "first row"},
        {27, 28, {}, "row 28, no message"},
        {28, 29, {k28}, "the first warning, then the last row"},
        {29, 0, {k29}, "the second warning tells that no row is written"},
        {30, 0, {kTabulationFullMessage}, "past the warnings: the shared message"},
        {5'000'000'000LL, 0, {kTabulationFullMessage}, "a counter beyond any row"},
        {-1, 0, {kTabulationFullMessage}, "a negative counter names no row"},
        {std::nullopt, 0, {kTabulationFullMessage}, "no whole number names no row"},
    };
    const QStringList titles{"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Area(S.F.)", "Total (S.F.)",
                             "Size (Inch)", "% Loaded"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        discardAllWindows();
        fake().reset();
        TestSizer sizer;
        // A marker that no counter step could produce, so any write to the box by place would
        // show.
        sizer.Text3[0]->setText("counter");
        // A second tabulation on the same sizer, bound to the rainwater grid and its eight titles.
        const SectionTabulation storm{&sizer, sizer.Text3[0], [] { return push<frmStmGrid>(); }, titles};
        EXPECT_EQ(storm.place(c.counter, {"1.04", "q", "Q", "A", "At", "8", "86.32"}), c.row);
        EXPECT_EQ(fake().messageTexts(), c.messages);
        EXPECT_EQ(sizer.Text3[0]->text(), "counter") << "the sizer steps its own counter";
        auto* w = find<frmStmGrid>();
        ASSERT_NE(w, nullptr);
        // Column 7 holds the last title, so the whole title row was written.
        EXPECT_EQ(w->cell(0, 7), "% Loaded");
        for (int r = 1; r <= 29; ++r) EXPECT_EQ(w->cell(r, 1), r == c.row ? "1.04" : "") << "row " << r;
    }
}

TEST_F(TabulationTest, WarningsOfTheOtherGrids)
{
    // The census's counter and text for each grid's warning.
    EXPECT_EQ(tabulationCensus("frmSanGrid").warnings.front().counter, 28);
    EXPECT_STREQ(tabulationCensus("frmSanGrid").warnings.front().text, "Out of spaces. Record values and continue");
    EXPECT_EQ(tabulationCensus("frmMedGrid").warnings.front().counter, 29);
    EXPECT_EQ(tabulationCensus("frmSITGrid").warnings.front().counter, 18);
    // Only the rainwater grid has a second warning; it is the one shown at counter 29.
    ASSERT_EQ(tabulationCensus("frmStmGrid").warnings.size(), 2u);
    EXPECT_STREQ(tabulationCensus("frmStmGrid").warnings[1].text, "Out of space, save results and proceed");
}

// 29 data rows times 5 columns gives 145 fields of 10 bytes, 1450 in all, laid out column by
// column. Field k starts at byte (k-1)*10. So row 29 of column 0 is k=29 at byte 280, row 1 of
// column 1 is k=30 at byte 290, and row 29 of column 4 is k=145 at byte 1440.
TEST_F(TabulationTest, RecordBlockIsColumnByColumnInTenCharacterFields)
{
    TestSizer sizer;
    auto* w = push<frmWtrGrid>();
    // Row 0 is not part of the block, so the titles are neither saved nor restored.
    w->setTitles(kWaterTitles);  // not stored
    w->setCell(1, 0, "1");
    w->setCell(29, 0, "29");
    // Eleven characters: only the first ten are kept; shorter text is padded with blanks.
    w->setCell(1, 1, "12345678901");  // cut at 10
    w->setCell(29, 4, "45.5");
    FixedTextRecord r;
    r.append(sizer.tabulation.recordBlock());
    EXPECT_EQ(r.fieldCount(), 145);  // 29 rows x 5 columns
    ASSERT_EQ(r.length(), 1450);
    const QByteArray bytes = r.build();
    // Cell k lies in column (k-1) div 29, row ((k-1) mod 29) + 1.
    EXPECT_EQ(bytes.mid(0, 10), "1         ");
    EXPECT_EQ(bytes.mid(280, 10), "29        ");  // k = 29: column 0, row 29
    EXPECT_EQ(bytes.mid(290, 10), "1234567890");  // k = 30: column 1, row 1
    EXPECT_EQ(bytes.mid(1440, 10), "45.5      ");  // k = 145: column 4, row 29

    // Fills every data cell with " " first, so each restored value must come from the record.
    w->clearDataRows(" ");
    const auto decoded = r.decode(bytes);
    ASSERT_TRUE(decoded);
    r.restore(*decoded);
    EXPECT_EQ(w->cell(1, 1), "1234567890");
    EXPECT_EQ(w->cell(29, 4), "45.5");
    // A field of ten blanks comes back as empty text and replaces the " " left by the clear.
    EXPECT_EQ(w->cell(2, 2), "");  // a blank cell comes back empty
    EXPECT_EQ(w->cell(0, 3), "Diameter");
}

// clearRows puts the given text in rows 1 to 29 of every column and leaves the title row as append
// wrote it.
TEST_F(TabulationTest, ClearBlanksDataRowsAndKeepsTitles)
{
    TestSizer sizer;
    sizer.tabulation.append("0", {"1", "2", "3", "4"});
    sizer.tabulation.append("1", {"1", "2", "3", "4"});
    sizer.tabulation.clearRows(" ");
    auto* w = find<frmWtrGrid>();
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(w->cell(0, c), kWaterTitles[c]);
        for (int r = 1; r <= 29; ++r) ASSERT_EQ(w->cell(r, c), " ");
    }
}

}  // namespace
