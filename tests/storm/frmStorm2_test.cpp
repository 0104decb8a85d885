// The rainwater conductor sizer: its window as designed, Calculate with the
// worked examples, the rows of its tabulation (the end of the grid is in
// tabulation_end/), Clear, Show Tabulation Form, Scuppers, Help and the
// 2556-byte data file.
#include <QComboBox>
#include <QLineEdit>

#include "common/data_file_store.h"
#include "common/help_form.h"
#include "common/tabulation_form.h"
#include "storm/FrmScupper.h"
#include "storm/frmStorm2.h"
#include "storm_test_support.h"
#include "support/window_test.h"

namespace zorva {
namespace {

using test::fake;
using test::gridRow;
using test::field;

// Drives the rainwater conductor window as a user would: it types into the boxes, presses the
// buttons, and reads the result boxes, the recorded messages and the rows of the grid window the
// main window creates. Calculate presses build a run. Each press adds a section to the hidden
// running area and counter and fills the next grid row, while a press that stops leaves all of
// them as they were. Clear restarts the run, Save As writes the design, the run and the grid into
// one fixed-width record, and Open reads that record back so later presses continue from it.
// kTitles is the header row that Calculate, Clear and Open put in grid row 0.
const QStringList kTitles{"Section",    "SLOPE (%)",    "Flow(CFS)",   "Total(CFS)",
                          "Area(S.F.)", "Total (S.F.)", "Size (Inch)", "% Loaded"};

// Each test gets a freshly opened window in w; tests that call discardAllWindows open another and
// reassign w, so the helpers below read whichever window is current.
class RoofConductor : public test::WindowTest {
protected:
    frmStorm2* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmStorm2>();
    }
    // Looked up on each call rather than stored, since the grid appears only after a press such as
    // Calculate, Clear, Show Tabulation Form or Save As, and a reopened main window has its own.
    frmStmGrid* grid() { return find<frmStmGrid>(); }
    // One call is one section; the press leaves a single blank in the area box, which several
    // tests below rely on.
    void calculate(const QString& area)
    {
        w->Text6->setText(area);
        w->Command4->click();
    }
    // Rainfall 4 in/h at slope 1.04 % and n = .0145, as the worked examples.
    void designValues()
    {
        w->Text4->setText("4");
        w->Combo1->setEditText("1.04");
        w->Text12->setText(".0145");
    }
    // Order: section count, running area, total cfs, gpm, nominal size, percent loaded, hidden
    // running area, hidden counter, area box; tests compare mid(0, 8) to leave out the area box,
    // which a stopped press does not blank.
    QStringList results() const
    {
        return {w->Text7->text(), w->Text8->text(), w->Text9->text(), w->Text11->text(),
                w->Text10->text(), w->Text1->text(), w->Text15->text(), w->Text14->text(), w->Text6->text()};
    }
};

// ---------------------------------------------------------------- the window as designed

TEST_F(RoofConductor, OpensWithItsDesignTextsAndPlaces)
{
    EXPECT_EQ(w->windowTitle(), "Rainwater Conductor Pipe Sizer");
    // Sizes and places are written in twips and converted with twipsToPixels and twipsRect, so
    // each case states the layout in the units of its design.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(7680), twipsToPixels(6045)));
    struct Case {
        const char* name;
        const char* text;
        Twips r;
    };
    // Texts are compared exactly, leading spaces and spelling included, so changing a caption
    // means changing its case here.
    const Case cases[] = {
        {"Label9(1)", "  Rainwater Conductor Pipe Calculator", {600, 240, 4815, 375}},
        {"Frame2", "Design Parameters", {0, 720, 6012, 2415}},
        {"Label4", "Rainfall Intensity:", {240, 840, 1215, 255}},
        {"Text4", " ", {1920, 840, 735, 288}},
        {"Combo1", "1.04", {1920, 1320, 735, 315}},
        {"Label20(0)", "1/8\"/Ft = 1.04%", {4200, 1320, 1335, 255}},
        {"Label20(2)", "1/2\"/Ft = 4.16%", {4200, 1800, 1335, 255}},
        {"Label18", "Roughness Coefficent ", {240, 1800, 1575, 255}},
        {"Text12", ".0145", {1920, 1800, 735, 285}},
        {"Label19", "Dimensionlesss", {2760, 1800, 1095, 255}},
        {"Text14", "0", {5760, 720, 255, 285}},
        {"Text15", "0", {5760, 1200, 255, 285}},
        {"Frame3", "Input", {0, 3000, 6012, 855}},
        {"Label8", "Addition Roof Area:", {360, 360, 1455, 255}},
        {"Text6", " ", {1920, 350, 855, 288}},
        {"Frame4(0)", "Results", {0, 3720, 6012, 2295}},
        {"Text7", " ", {1920, 360, 732, 288}},
        {"Label15", "C.F.S. or", {2880, 1080, 1092, 252}},
        {"Text11", " ", {3720, 1080, 612, 288}},
        {"Text1", "", {1920, 1800, 735, 285}},
        {"Command6", "Help", {6360, 0, 1095, 375}},
        {"command3", "Close ALL", {6360, 1440, 1092, 372}},
        {"cmdClose", "SaveAs", {6360, 2400, 1095, 375}},
        {"Command5", "Show Tabulation Form", {6360, 3360, 1095, 975}},
        {"Command7", "Scuppers", {6360, 4440, 1095, 375}},
        {"Command4", "Calculate", {6360, 4920, 1092, 372}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::text(w, c.name), QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(test::control<QWidget>(w, c.name)->geometry(), twipsRect(c.r.left, c.r.top, c.r.width, c.r.height))
            << c.name;
    }
    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i) items << w->Combo1->itemText(i);
    // 4.16 is four times 1.04; because Manning's formula takes the square root of the slope,
    // full-flow capacity doubles at that item.
    EXPECT_EQ(items, QStringList({"1.04", "2.08", "4.16"})) << "4.16, not 4.17";
    // Though hidden, the running area and counter hold the run's state, which Calculate reads and
    // Save As writes.
    EXPECT_TRUE(w->Text14->isHidden());
    EXPECT_TRUE(w->Text15->isHidden());
    // Command4 as default button goes with EnterInTheAreaBoxCalculates below.
    EXPECT_EQ(w->defaultButton(), w->Command4);
}

TEST_F(RoofConductor, TabFollowsTheWindowsOrder)
{
    const QStringList expected{"Text6",    "Text12",   "Text4",    "Text11",   "Text10",   "Text9",   "Text8",
                               "Text7",    "Command1", "Command2", "command3", "Command5", "Command4", "Command6",
                               "Combo1",   "cmdOpen",  "cmdClose", "Command7", "Text1",    "Command9"};
    // tabWalk presses Tab from Text6 as many times as the list is long and names each control that
    // takes focus; the hidden Text14 and Text15 are not in the walk.
    EXPECT_EQ(test::tabWalk(w->Text6, static_cast<int>(expected.size())), expected);
}

// ---------------------------------------------------------------- Calculate

TEST_F(RoofConductor, WorkedExampleTwoSections)
{
    designValues();
    calculate("10000");
    // 10000 / 10771 = 0.92842 cfs cut to 0.928; 10000 / 24 = 416.667 gpm cut to
    // 416.66; D = 7.5 in, 8 in. at 1.075 cfs: 86.32 %.
    EXPECT_EQ(results(), (QStringList{"1", "10000", "0.928", "416.66", "8", "86.32", "10000", "1", " "}));
    // fake() records every message box the window raises; a successful press raises none.
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    calculate("5000");
    // 15000 sq ft: 1.392 cfs, 625 gpm, 10 in.: 71.07 %.
    EXPECT_EQ(results(), (QStringList{"2", "15000", "1.392", "625", "10", "71.07", "15000", "2", " "}));
}

TEST_F(RoofConductor, AnEmptyAreaRepeatsTheTotalsAndCountsTheSection)
{
    designValues();
    calculate("10000");
    w->Command4->click();   // the area box holds the blank the first press left
    // The second press still counts a section (2) but adds 0 sq ft, so the totals repeat and row 2
    // shows 0 section cfs and 0 area.
    EXPECT_EQ(results(), (QStringList{"2", "10000", "0.928", "416.66", "8", "86.32", "10000", "2", " "}));
    EXPECT_EQ(gridRow(grid(), 2), (QStringList{"2", "1.04", "0", "0.928", "0", "10000", "8", "86.32"}));
}

TEST_F(RoofConductor, AnAreaThatIsNotANumberChangesNothing)
{
    designValues();
    calculate("10000");
    const QStringList before = results();
    // The rejected texts are a letter O for a zero, a thousands comma, a unit, and 1e39, which
    // lies beyond single-precision range.
    for (const char* typo : {"1O000", "10,000", "5000 sq ft", "1e39"}) {
        // reset clears the recorded messages so that each typo is checked against its own message
        // only.
        fake().reset();
        calculate(typo);
        EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Addition Roof Area box!"})
            << typo;
        EXPECT_EQ(results().mid(0, 8), before.mid(0, 8)) << typo;
        EXPECT_EQ(w->Text6->text(), typo) << "the text stays to be corrected";
        // Rows that were never written hold empty strings, unlike the single spaces Clear writes,
        // so this shows the stopped press wrote no row.
        EXPECT_EQ(gridRow(grid(), 2), QStringList(8, QString())) << typo;
    }
}

TEST_F(RoofConductor, ARunningAreaThatIsNotKnownChangesNothing)
{
    // Only a damaged data file leaves the hidden running area without a number.
    designValues();
    calculate("10000");
    w->Text15->setText("10 000");
    const QStringList before = results();
    calculate("5000");
    // This stop has its own message, not the one for a mistyped area box.
    EXPECT_EQ(fake().messageTexts(), QStringList{kRunningTotalUnknownMessage});
    EXPECT_EQ(results().mid(0, 8), before.mid(0, 8));
    EXPECT_EQ(gridRow(grid(), 2), QStringList(8, QString()));
    // Clear starts the run again.
    w->Command1->click();
    calculate("10000");
    // After Clear, the counter and running area are 0 again, so this press matches the first
    // worked example exactly.
    EXPECT_EQ(results(), (QStringList{"1", "10000", "0.928", "416.66", "8", "86.32", "10000", "1", " "}));
}

TEST_F(RoofConductor, ASizeThatCannotCarryTheFlowStepsUp)
{
    // 281 sq ft: Q = 0.026 cfs, D = 1.9 in. falls in the 2 in. band, whose
    // 0.025658 cfs it exceeds (101.33 %): 3 in., 0.077128 cfs, 33.7 %.
    designValues();
    calculate("281");
    EXPECT_EQ(results(), (QStringList{"1", "281", "0.026", "11.7", "3", "33.7", "281", "1", " "}));
    // Row 1 records the stepped-up 3 in. size, not the 2 in. band the diameter fell in.
    EXPECT_EQ(gridRow(grid(), 1), (QStringList{"1", "1.04", "0.026", "0.026", "281", "281", "3", "33.7"}));
    // 165800 sq ft: Q = 15.393 cfs, D = 21.5 in. falls in the 21 in. band at
    // 100.19 %: no size carries it, and the press changes nothing.
    fake().reset();
    const QStringList before = results();
    // 21 in. is the largest band, so at 100.19 % there is nothing to step up to, and the press
    // stops as for flow beyond the table.
    calculate("165800");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmStorm2::kOverLimitMessage});
    EXPECT_EQ(results().mid(0, 8), before.mid(0, 8));
    EXPECT_EQ(gridRow(grid(), 2), QStringList(8, QString()));
}

TEST_F(RoofConductor, FlowOverTheTableChangesNothingAndASteeperSlopeSizesIt)
{
    designValues();
    calculate("10000");
    const QStringList before = results();
    // 300000 sq ft at 4 in/h: 27.85 cfs; 21 in. carries about 15.4 cfs at 1.04 %.
    calculate("300000");
    EXPECT_EQ(fake().messageTexts(), QStringList{frmStorm2::kOverLimitMessage});
    QStringList after = results();
    EXPECT_EQ(after.mid(0, 8), before.mid(0, 8));
    EXPECT_EQ(w->Text6->text(), "300000") << "the area stays for another try";
    EXPECT_EQ(gridRow(grid(), 2), QStringList(8, QString()));
    // At 4.16 % the full-flow capacity doubles: D = 20.8 in., 21 in.
    w->Combo1->setEditText("4.16");
    // The kept 300000 is added to the running 10000 on this press, giving 310000.
    w->Command4->click();
    EXPECT_EQ(w->Text10->text(), "21");
    EXPECT_EQ(w->Text8->text(), "310000");
    // The counter reaches 2 only now, because the stopped press did not advance it.
    EXPECT_EQ(w->Text14->text(), "2");
    EXPECT_EQ(grid()->cell(2, 0), "2") << "the row the ended press would have filled";
}

TEST_F(RoofConductor, ANegativeRunningAreaGivesTwoInchesAndANegativeLoad)
{
    designValues();
    // A negative area is still a number: the running area goes negative, sizing falls to the
    // smallest 2 in. size, and the load comes out negative.
    calculate("-1000");
    EXPECT_EQ(w->Text8->text(), "-1000");
    EXPECT_EQ(w->Text10->text(), "2");
    EXPECT_TRUE(w->Text1->text().startsWith('-')) << w->Text1->text().toStdString();
}

TEST_F(RoofConductor, ADesignValueWithNoNumberIsNamedAndAddsNoSection)
{
    // Rainfall, slope and roughness size every section: blank or mistyped, the
    // press names the box (by the label beside it) and the run stays as it was,
    // as for a mistyped area.
    struct Case {
        const char* box;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"Text4", " ", "Rainfall Intensity"},   {"Text4", "four", "Rainfall Intensity"},
        {"Combo1", "", "Slope"},                {"Combo1", "abc", "Slope"},
        {"Text12", " ", "Roughness Coefficent"}, {"Text12", "x", "Roughness Coefficent"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh window so that a bad value left by the previous case
        // cannot carry over.
        test::discardAllWindows();
        w = open<frmStorm2>();
        designValues();
        calculate("10000");
        const QStringList before = results();
        test::type(w, c.box, c.text);
        fake().reset();
        calculate("5000");
        // The rainfall and roughness messages reuse the wording of their labels, misspelling
        // included, without the colon or trailing space.
        EXPECT_EQ(fake().messageTexts(), QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(c.caption)})
            << c.box << " '" << c.text << "'";
        EXPECT_EQ(results().mid(0, 8), before.mid(0, 8)) << c.box << " '" << c.text << "'";
        EXPECT_EQ(w->Text6->text(), "5000") << "the area stays for the next try";
        EXPECT_EQ(gridRow(grid(), 2), QStringList(8, QString())) << c.box << " '" << c.text << "'";
    }
}

TEST_F(RoofConductor, SlopesAndRoughnessThatCannotBeSizedGiveNoSize)
{
    struct Case {
        const char* slope;
        const char* roughness;
        const char* why;
    };
    // Manning's formula takes the square root of the slope and scales by the roughness, so a slope
    // of 0 or less or a roughness of 0 yields no usable diameter.
    const Case cases[] = {
        {"0", ".0145", "level pipe"},
        {"-1.04", ".0145", "reversed slope"},
        {"1.04", "0", "frictionless wall"},
    };
    for (const auto& c : cases) {
        test::discardAllWindows();
        w = open<frmStorm2>();
        w->Text4->setText("4");
        w->Combo1->setEditText(c.slope);
        w->Text12->setText(c.roughness);
        calculate("10000");
        EXPECT_TRUE(fake().messageTexts().isEmpty()) << c.why;
        // The flow depends on neither slope nor roughness, so it still shows; only the size and
        // percent stay blank, and the section is still counted.
        EXPECT_EQ(w->Text9->text(), "0.928") << c.why;
        EXPECT_EQ(w->Text10->text(), "") << c.why;
        EXPECT_EQ(w->Text1->text(), "") << c.why;
        EXPECT_EQ(w->Text14->text(), "1") << c.why;
    }
}

TEST_F(RoofConductor, EnterInTheAreaBoxCalculates)
{
    designValues();
    w->Text6->setText("10000");
    QTest::keyClick(w->Text6, Qt::Key_Return);
    EXPECT_EQ(w->Text10->text(), "8");
}

// ---------------------------------------------------------------- tabulation

TEST_F(RoofConductor, RowsOfTheWorkedExampleIntoAHiddenGrid)
{
    designValues();
    calculate("10000");
    ASSERT_NE(grid(), nullptr);
    // Calculate creates and fills the grid without showing it.
    EXPECT_FALSE(grid()->isVisible());
    // 30 rows: the titles plus 29 sections, matching the 29 cells per column in the data file.
    EXPECT_EQ(grid()->rows(), 30);
    EXPECT_EQ(grid()->columns(), 8);
    EXPECT_EQ(gridRow(grid(), 0), kTitles);
    EXPECT_EQ(gridRow(grid(), 1), (QStringList{"1", "1.04", "0.928", "0.928", "10000", "10000", "8", "86.32"}));
    calculate("5000");
    // Section cfs 0.464 is 5000 / 10771 cut to three decimals; the total 1.392 is the running
    // figure.
    EXPECT_EQ(gridRow(grid(), 2), (QStringList{"2", "1.04", "0.464", "1.392", "5000", "15000", "10", "71.07"}));
}

TEST_F(RoofConductor, SlopeAsTypedAndAreaAsItsNumber)
{
    designValues();
    w->Combo1->setEditText("2.080");
    calculate("2500.00");
    // The slope is copied as typed, trailing zero kept, while the area is written from its parsed
    // value, so 2500.00 becomes 2500.
    EXPECT_EQ(grid()->cell(1, 1), "2.080");
    EXPECT_EQ(grid()->cell(1, 4), "2500");
}

TEST_F(RoofConductor, ShowTabulationFormCopiesTheRainfallAsTyped)
{
    // The rainfall reaches the grid's Text5 as raw text, unit and blanks included, without being
    // parsed.
    w->Text4->setText("4 in");
    w->Command5->click();
    ASSERT_NE(grid(), nullptr);
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(grid()->Text5->text(), "4 in");
    EXPECT_EQ(gridRow(grid(), 0), QStringList(8, QString())) << "no titles before a Calculate or Open";
    w->Text4->setText(" ");
    w->Command5->click();
    EXPECT_EQ(grid()->Text5->text(), " ");
}

TEST_F(RoofConductor, ClearResetsTheRunAndTheRowsAndKeepsTheDesign)
{
    designValues();
    calculate("10000");
    auto* g = grid();
    g->Text1->setText("12/12/2026");
    g->Text2->setText("Warehouse");
    g->Text3[0]->setText("P-7");
    g->Text4->setText("3");
    g->Text5->setText("4");
    // Clear blanks every section row and the grid's Text4 and restores the titles, but keeps the
    // grid's other header boxes and the design values.
    w->Command1->click();
    EXPECT_EQ(results(), (QStringList{" ", " ", " ", " ", " ", " ", "0", "0", " "}));
    EXPECT_EQ(w->Text4->text(), "4");
    EXPECT_EQ(w->Combo1->currentText(), "1.04");
    EXPECT_EQ(w->Text12->text(), ".0145");
    EXPECT_EQ(gridRow(g, 0), kTitles);
    // Cleared rows hold a single space in each cell.
    for (int r = 1; r <= 29; ++r) EXPECT_EQ(gridRow(g, r), QStringList(8, " ")) << r;
    EXPECT_EQ(g->Text4->text(), " ");
    EXPECT_EQ(g->Text1->text(), "12/12/2026");
    EXPECT_EQ(g->Text2->text(), "Warehouse");
    EXPECT_EQ(g->Text3[0]->text(), "P-7");
    EXPECT_EQ(g->Text5->text(), "4");
    calculate("5000");
    // The counter is back to 0, so the next press fills row 1.
    EXPECT_EQ(g->cell(1, 0), "1") << "the next press fills row 1 again";
}

TEST_F(RoofConductor, ClearBeforeAnythingCreatesTheGridHidden)
{
    // Clear with no grid yet creates one, hidden, and blanks all 29 rows.
    w->Command1->click();
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(grid()->cell(29, 7), " ");
}

TEST_F(RoofConductor, ScuppersAndHelpOpenOneWindowEach)
{
    w->Command7->click();
    auto* scupper = find<FrmScupper>();
    ASSERT_NE(scupper, nullptr);
    EXPECT_TRUE(scupper->isVisible());
    w->Command7->click();
    // A second Scuppers press finds the same FrmScupper instead of opening another.
    EXPECT_EQ(find<FrmScupper>(), scupper);

    w->Command6->click();
    // The help window and its content are both found under the name Rooftext.
    QWidget* help = findWindow("Rooftext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Interior Roof Drainage Pipe Sizer Help Form");
    ASSERT_NE(helpContent("Rooftext"), nullptr);
}

// ---------------------------------------------------------------- data file

// The window's Save As is its button cmdClose.
class RoofConductorFile : public test::WithDataFiles<RoofConductor> {
protected:
    // Registers cmdClose as Save As and cmdOpen as Open for the saveAs and openFile helpers.
    RoofConductorFile() { fileButtons("cmdClose", "cmdOpen"); }
    // Builds the run the file tests save: slope 2.08 and sections of 10000 and 5000 (running
    // 15000, counter 2). It then shows the tabulation, whose Text5 takes the rainfall, and fills
    // the other header boxes.
    void twoSections()
    {
        designValues();
        w->Combo1->setEditText("2.08");
        calculate("10000");
        calculate("5000");
        w->Command5->click();
        grid()->Text1->setText("12/12/2026");
        grid()->Text3[0]->setText("P-1024");
        grid()->Text2->setText("Clinic addition");
        grid()->Text4->setText("2");
    }
};

TEST_F(RoofConductorFile, TheRecordIs2556Bytes)
{
    // Offsets follow from the widths: twelve 8-byte fields end at 96, then come a 20-byte date and
    // number, a 60-byte name ending at 196, two 20-byte fields ending at 236, and 8 columns of 29
    // ten-byte cells, so 236 + 8 x 290 = 2556 bytes in 17 + 232 = 249 fields.
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 249);
    EXPECT_EQ(r.length(), frmStorm2::kRecordLength);
    EXPECT_EQ(r.offsetOf(12), 96) << "date";
    EXPECT_EQ(r.offsetOf(14), 136) << "project name after the project number";
    EXPECT_EQ(r.offsetOf(17), 236) << "first grid cell";
    // Cells run column by column, 29 per column, so field 17 + 29c is column c, row 1; for c = 7
    // that is 236 + 7 x 290 = 2266.
    EXPECT_EQ(r.offsetOf(17 + 29 * 7), 2266) << "column 7, row 1";
}

TEST_F(RoofConductorFile, SaveAsWritesTheRunByteForByte)
{
    twoSections();
    const QString p = path("roof.dat");
    saveAs(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    const QByteArray bytes = test::fileBytes(p);
    ASSERT_EQ(bytes.size(), 2556);
    // Rainfall 4, slope 2.08, roughness .0145, each to 8 characters; the area
    // box holds the blank the last press left.
    EXPECT_EQ(bytes.left(32), field("4", 8) + field("2.08", 8) + field(".0145", 8) +
                                  field("", 8));
    EXPECT_EQ(bytes.mid(80, 16), field("2", 8) + field("15000", 8)) << "counter and running area";
    EXPECT_EQ(bytes.mid(96, 20), field("12/12/2026", 20));
    EXPECT_EQ(bytes.mid(116, 20), field("P-1024", 20));
    EXPECT_EQ(bytes.mid(136, 60), field("Clinic addition", 60));
    EXPECT_EQ(bytes.mid(216, 20), field("4", 20)) << "rainfall copied by Show Tabulation Form";
    // Cell of row r, column c at 236 + 290 c + 10 (r - 1).
    EXPECT_EQ(bytes.mid(236, 10), field("1", 10));
    EXPECT_EQ(bytes.mid(236 + 290 * 1 + 10, 10), field("2.08", 10));
    EXPECT_EQ(bytes.mid(236 + 290 * 5 + 10, 10), field("15000", 10));
    // Row 3, column 2 sits at 236 + 580 + 20 = 836 and is written as an empty padded field.
    EXPECT_EQ(bytes.mid(236 + 290 * 2 + 20, 10), field("", 10)) << "row 3 never filled";
}

TEST_F(RoofConductorFile, SaveClearOpenCarriesTheRunOn)
{
    twoSections();
    const QString p = path("roof.dat");
    saveAs(p);
    const QStringList saved = results();
    const QStringList row2 = gridRow(grid(), 2);
    // Clear, a new rainfall, a changed project name and a hidden grid are all undone by the Open
    // below.
    w->Command1->click();
    w->Text4->setText("6");
    grid()->Text2->setText("other");
    grid()->hide();

    openFile(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_TRUE(grid()->isVisible()) << "Open shows the tabulation";
    QStringList expected = saved;
    expected[8] = "";   // the area box's blank comes back trimmed
    EXPECT_EQ(results(), expected);
    EXPECT_EQ(w->Text4->text(), "4");
    EXPECT_EQ(w->Combo1->currentText(), "2.08");
    EXPECT_EQ(grid()->Text2->text(), "Clinic addition");
    EXPECT_EQ(gridRow(grid(), 0), kTitles);
    EXPECT_EQ(gridRow(grid(), 2), row2);
    // Row 3 was saved as padding and comes back as an empty string, not the space Clear left.
    EXPECT_EQ(gridRow(grid(), 3), QStringList(8, QString()));

    calculate("5000");
    // Open restored the hidden running area of 15000, so the next section totals 20000 and fills
    // row 3.
    EXPECT_EQ(w->Text8->text(), "20000") << "added to the restored running area";
    EXPECT_EQ(grid()->cell(3, 0), "3");
}

TEST_F(RoofConductorFile, LongTextsComeBackCut)
{
    // 65 characters against the 60-byte name field.
    push<frmStmGrid>()->Text2->setText(QString(65, 'N'));
    designValues();
    w->Combo1->setEditText("1.0400000001");
    const QString p = path("long.dat");
    saveAs(p);
    w->Command1->click();
    openFile(p);
    EXPECT_EQ(grid()->Text2->text(), QString(60, 'N'));
    // The slope's 8-byte field keeps only its first 8 characters, 1.040000.
    EXPECT_EQ(w->Combo1->currentText(), "1.040000");
}

TEST_F(RoofConductorFile, CancelledOpenWritesTheTitlesOnly)
{
    designValues();
    // An empty answer cancels the open dialog; the press still creates the grid, hidden, with its
    // titles, and the design boxes keep their values.
    fake().openAnswers.push_back(std::nullopt);
    w->cmdOpen->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(gridRow(grid(), 0), kTitles);
    EXPECT_EQ(w->Text4->text(), "4");
}

TEST_F(RoofConductorFile, AShortFileChangesNothing)
{
    designValues();
    calculate("10000");
    const QString p = path("short.dat");
    // Only 16 bytes, far short of 2556, so Open rejects the file with the cancel message and
    // leaves the results, design and rows untouched.
    ASSERT_TRUE(test::writeFile(p, field("9", 8) + field("4.16", 8)));
    const QStringList before = results();
    openFile(p);
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_EQ(results(), before);
    EXPECT_EQ(w->Text4->text(), "4");
    EXPECT_EQ(grid()->cell(1, 0), "1");
}

TEST_F(RoofConductorFile, CancelledSaveWritesNothing)
{
    // Cancelling Save As reports that nothing was saved; the grid is created but stays hidden.
    fake().saveAnswers.push_back(std::nullopt);
    w->cmdClose->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{kNothingSavedMessage});
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible()) << "SaveAs never shows the tabulation";
}

}  // namespace
}  // namespace zorva
