// The storm sewer sizer: its window as designed, Calculate with the worked
// examples of the rational method, the rows of its tabulation (the end of the
// grid is in tabulation_end/), Clear, Show Tabulation Form, Help and the
// 1416-byte data file.
#include <QLineEdit>

#include "common/data_file_store.h"
#include "common/help_form.h"
#include "common/tabulation_form.h"
#include "storm/SiteSTorm.h"
#include "storm_test_support.h"
#include "support/window_test.h"

namespace zorva {
namespace {

using test::fake;
using test::gridRow;
using test::field;

// Row 0 of the tabulation grid: section, slope, section flow, total flow, size and percent loaded.
const QStringList kTitles{"Section", "SLOPE (%)", "Flow(CFS)", "Total(CFS)", "Size(In.)", "% Loaded"};

// Each test starts with a fresh storm sewer window.
class StormSewer : public test::WindowTest {
protected:
    SiteSTorm* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<SiteSTorm>();
    }
    // The tabulation window is looked up rather than held, so it is null until the sewer window
    // creates it.
    frmSITGrid* grid() { return find<frmSITGrid>(); }
    // Types the section's area and presses Calculate (Command5).
    void calculate(const QString& area)
    {
        w->Text2->setText(area);
        w->Command5->click();
    }
    // Rainfall 4 in/h, slope 1 %, n = .0145 and a runoff coefficient.
    void designValues(const QString& runoff = "1.0")
    {
        w->Text1->setText("4");
        w->Text4->setText(runoff);
        w->Text14->setText("1");
        w->Text15->setText(".0145");
    }
    // Section, total cfs, gpm, size, percent, running area, hidden flow, counter, area box.
    QStringList results() const
    {
        return {w->Text5->text(),  w->Text10->text(), w->Text13->text(), w->Text11->text(), w->Text7->text(),
                w->Text6->text(),  w->Text16->text(), w->Text17->text(), w->Text2->text()};
    }
};

// ---------------------------------------------------------------- the window as designed

TEST_F(StormSewer, OpensWithItsDesignTextsAndPlaces)
{
    EXPECT_EQ(w->windowTitle(), "Storm Sewer Pipe Sizer");
    EXPECT_EQ(w->size(), QSize(twipsToPixels(8070), twipsToPixels(5685)));
    struct Case {
        const char* name;
        const char* text;
        Twips r;
    };
    // Each control's caption and its twips rectangle. The hidden boxes start with " 0", "0" and
    // "0", and the percent box starts empty.
    const Case cases[] = {
        {"Label9(1)", "Storm Sewer Pipe Calculator", {1800, 120, 3735, 375}},
        {"Frame1", "Input", {0, 480, 6612, 2895}},
        {"Text1", " ", {2640, 840, 732, 288}},
        {"Label23", "\"n\" Factor of Pipe:", {840, 1200, 1455, 255}},
        {"Text15", ".0145", {2640, 1200, 732, 288}},
        {"Label3", "Runoff Coeffecient:", {840, 1560, 1455, 255}},
        {"Text4", "1.0", {2640, 1560, 735, 285}},
        {"Label5", "Roofs = 1.0 ", {5520, 1320, 975, 255}},
        {"Label10", "Pavement = 0.9", {5280, 1560, 1215, 255}},
        {"Label14", "Grass = 0.3", {5520, 1800, 975, 255}},
        {"Text14", "1", {2640, 1920, 732, 288}},
        {"Text2", " ", {2640, 2400, 732, 288}},
        {"Text16", " 0", {6240, 120, 255, 285}},
        {"Text17", "0", {6240, 360, 255, 285}},
        {"Text6", "0", {6240, 840, 255, 285}},
        {"Frame2", "Results", {0, 3240, 6612, 2415}},
        {"Label8", "Section No. :", {960, 360, 975, 255}},
        {"Label18", "C.F.S or", {3480, 840, 615, 255}},
        {"Text13", " ", {4320, 840, 732, 288}},
        {"Text7", "", {2640, 1440, 735, 285}},
        {"Command6", "Help", {6840, 120, 1095, 375}},
        {"Command3", "Close ALL", {6840, 1560, 1092, 372}},
        {"cmdSave", "SaveAs", {6840, 2520, 1095, 375}},
        {"Command4", "Show Tabulation Form", {6840, 3480, 1092, 972}},
        {"Command5", "Calculate", {6840, 4560, 1092, 372}},
        {"Image1", "", {7080, 5040, 540, 540}},
    };
    for (const auto& c : cases) {
        // Captions are compared after Latin-1 conversion of the case strings.
        EXPECT_EQ(test::text(w, c.name), QString::fromLatin1(c.text)) << c.name;
        EXPECT_EQ(test::control<QWidget>(w, c.name)->geometry(), twipsRect(c.r.left, c.r.top, c.r.width, c.r.height))
            << c.name;
    }
    for (QWidget* hidden : {w->Text6, w->Text16, w->Text17}) EXPECT_TRUE(hidden->isHidden());
    EXPECT_EQ(w->defaultButton(), w->Command5);
}

TEST_F(StormSewer, TabFollowsTheWindowsOrder)
{
    const QStringList expected{"Text2",  "Text10",   "Text14", "Command1", "Command2", "Command3", "Command4",
                               "Text1",  "Text5",    "Text11", "Text13",   "Command5", "Text15",   "Text4",
                               "Command6", "cmdOpen", "cmdSave", "Text7",  "Command8"};
    // Tabbing from the area box visits these 19 controls in order.
    EXPECT_EQ(test::tabWalk(w->Text2, static_cast<int>(expected.size())), expected);
}

// ---------------------------------------------------------------- Calculate

TEST_F(StormSewer, WorkedExamplesByRunoffCoefficient)
{
    struct Case {
        const char* runoff;
        QStringList results;
        QStringList row;
        const char* why;
    };
    // Worked numbers: 10000 x 1.0 x 4 / 43084 = 0.9284189 cfs. The shown total is cut, not
    // rounded, to two decimals (0.835577 shows 0.83), and gpm is that shown value times 449 (0.92
    // x 449 = 413.08). The shown percent is cut too (88.077 shows 88.07).
    const Case cases[] = {
        {"1.0",
         {"1", "0.92", "413.08", "8", "88.07", "10000", "0.9284189", "1", " "},
         {"1", "1", "0.9284189", "0.9284189", "8", "88.077"},
         "roofs: 10000 x 4 / 43084 = 0.9284189 cfs, D = 7.59 in."},
        // The section's own coefficient weighs its area: the running value is
        // C x A, and the section flow carries the coefficient too.
        {"0.9",
         {"1", "0.83", "372.67", "8", "79.26", "9000", "0.835577", "1", " "},
         {"1", "1", "0.835577", "0.835577", "8", "79.269"},
         "pavement: 9000 x 4 / 43084 = 0.835577 cfs"},
        {"0.3",
         {"1", "0.27", "121.23", "5", "93.81", "3000", "0.2785257", "1", " "},
         {"1", "1", "0.2785257", "0.2785257", "5", "93.81"},
         "grass: 3000 x 4 / 43084 = 0.2785257 cfs, D = 4.83 in., 5 in."},
    };
    for (const auto& c : cases) {
        test::discardAllWindows();
        w = open<SiteSTorm>();
        // The running area is C x A, so the 0.9 case runs at 9000 and the 0.3 case at 3000.
        designValues(c.runoff);
        calculate("10000");
        EXPECT_EQ(results(), c.results) << c.why;
        // Calculate creates the tabulation window if it does not exist yet.
        ASSERT_NE(grid(), nullptr);
        QStringList row = gridRow(grid(), 1);
        // The grid's percent carries more digits than the case, so only its leading characters are
        // compared.
        row[5] = row[5].left(c.row[5].size());
        EXPECT_EQ(row, c.row) << c.why;
        EXPECT_TRUE(fake().messageTexts().isEmpty());
    }
}

TEST_F(StormSewer, ASecondSectionAddsToTheRunningArea)
{
    designValues();
    calculate("10000");
    calculate("5000");
    // 15000 sq ft: 1.392628 cfs, shown 1.39 (624.11 gpm), 10 in. at 72.51 %.
    EXPECT_EQ(results(), (QStringList{"2", "1.39", "624.11", "10", "72.51", "15000", "1.392628", "2", " "}));
    // Row 2's own flow is 5000 x 4 / 43084 = 0.4642094, while Text16 holds the total.
    EXPECT_EQ(grid()->cell(2, 2), "0.4642094");
}

TEST_F(StormSewer, EachSectionsCoefficientWeighsOnlyItsOwnArea)
{
    // Rational method: Q = (sum of C x A) i / 43084. 10000 sq ft of roof at 1.0,
    // then 10000 sq ft of grass at 0.3: 13000 x 4 / 43084 = 1.206945 cfs,
    // D = 8.37 in., 10 in. at 62.85 %. (Weighing the whole 20000 sq ft by the
    // last coefficient, 0.3, would give 0.557 cfs and 8 in.)
    designValues("1.0");
    calculate("10000");
    w->Text4->setText("0.3");
    calculate("10000");
    // The running area sums C x A: 10000 x 1.0 + 10000 x 0.3 = 13000, and 1.2 x 449 = 538.8 gpm.
    EXPECT_EQ(results(), (QStringList{"2", "1.2", "538.8", "10", "62.85", "13000", "1.206945", "2", " "}));
    EXPECT_EQ(gridRow(grid(), 2), (QStringList{"2", "1", "0.2785257", "1.206945", "10", "62.85"}));
}

TEST_F(StormSewer, ASizeThatCannotCarryTheFlowStepsUp)
{
    // 274 sq ft: Q = 0.02543868 cfs, D = 1.96 in. falls in the 2 in. band, whose
    // 0.025158 cfs it exceeds (101.11 %): 3 in. at 33.63 %, 33.634 in the row.
    designValues();
    calculate("274");
    EXPECT_EQ(w->Text11->text(), "3");
    EXPECT_EQ(w->Text7->text(), "33.63");
    // In the grid the percent is written to three decimals.
    EXPECT_EQ(grid()->cell(1, 5), "33.634");
    EXPECT_TRUE(fake().messageTexts().isEmpty());
}

TEST_F(StormSewer, AnAreaThatIsNotANumberChangesNothing)
{
    designValues();
    calculate("10000");
    const QStringList before = results();
    // These entries are rejected as a whole even though digits appear in them: a letter O, a
    // thousands comma and trailing words.
    for (const char* typo : {"1O000", "10,000", "5000 sq ft"}) {
        fake().reset();
        calculate(typo);
        EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Area Drained box!"}) << typo;
        // The first eight results are compared, leaving out the area box, which keeps the mistyped
        // text.
        EXPECT_EQ(results().mid(0, 8), before.mid(0, 8)) << typo;
        EXPECT_EQ(w->Text2->text(), typo);
        // A row that was never written reads as six empty strings.
        EXPECT_EQ(gridRow(grid(), 2), QStringList(6, QString())) << typo;
    }
}

TEST_F(StormSewer, FlowOverTheTableChangesNothing)
{
    designValues();
    calculate("10000");
    const QStringList before = results();
    // 500000 x 4 / 43084 = 46.4 cfs, which no size in the table carries at 1 % slope.
    calculate("500000");   // 46 cfs: far beyond 21 in. at 1 %
    EXPECT_EQ(fake().messageTexts(), QStringList{SiteSTorm::kOverLimitMessage});
    EXPECT_EQ(results().mid(0, 8), before.mid(0, 8));
    EXPECT_EQ(w->Text2->text(), "500000");
    EXPECT_EQ(gridRow(grid(), 2), QStringList(6, QString()));
    calculate("5000");
    // The rejected press did not advance the counter, so the next good section is still number 2.
    EXPECT_EQ(grid()->cell(2, 0), "2");
}

TEST_F(StormSewer, ADesignValueWithNoNumberIsNamedAndAddsNoSection)
{
    // Rainfall, runoff coefficient, slope and roughness size every section:
    // blank or mistyped, the press names the box (by the label beside it) and
    // the run stays as it was, as for a mistyped area.
    struct Case {
        const char* box;
        const char* text;
        const char* area;
        const char* caption;
    };
    const Case cases[] = {
        {"Text1", " ", "5000", "Rainfall Intensity"},
        {"Text1", "four", "5000", "Rainfall Intensity"},
        {"Text4", " ", "5000", "Runoff Coeffecient"},
        {"Text4", "grass", "5000", "Runoff Coeffecient"},
        {"Text4", "grass", " ", "Runoff Coeffecient"},   // a section of no new area is still sized by it
        {"Text14", "", "5000", "Slope of Pipe"},
        {"Text14", "steep", "5000", "Slope of Pipe"},
        {"Text15", " ", "5000", "\"n\" Factor of Pipe"},
        {"Text15", "n", "5000", "\"n\" Factor of Pipe"},
    };
    for (const auto& c : cases) {
        test::discardAllWindows();
        w = open<SiteSTorm>();
        designValues();
        calculate("10000");
        const QStringList before = results();
        // Types into the named box the way a user would.
        test::type(w, c.box, c.text);
        fake().reset();
        calculate(c.area);
        EXPECT_EQ(fake().messageTexts(), QStringList{QStringLiteral("Please enter a number in the %1 box!").arg(c.caption)})
            << c.box << " '" << c.text << "'";
        EXPECT_EQ(results().mid(0, 8), before.mid(0, 8)) << c.box << " '" << c.text << "'";
        // The area stays in its box so the user can retry after fixing the named value.
        EXPECT_EQ(w->Text2->text(), c.area) << "the area stays for the next try";
        EXPECT_EQ(gridRow(grid(), 2), QStringList(6, QString())) << c.box << " '" << c.text << "'";
    }
}

TEST_F(StormSewer, ALevelPipeOrAFrictionlessWallGivesNoSize)
{
    struct Case {
        const char* slope;
        const char* roughness;
        const char* why;
    };
    // A slope of zero or below, or n = 0, leaves no pipe size.
    const Case cases[] = {{"0", ".0145", "level pipe"}, {"-1", ".0145", "reversed slope"}, {"1", "0", "frictionless wall"}};
    for (const auto& c : cases) {
        test::discardAllWindows();
        w = open<SiteSTorm>();
        designValues();
        w->Text14->setText(c.slope);
        w->Text15->setText(c.roughness);
        calculate("10000");
        EXPECT_TRUE(fake().messageTexts().isEmpty()) << c.why;
        // The flow is still computed and the counter still advances, but size and percent stay
        // empty, and no message is raised.
        EXPECT_EQ(w->Text10->text(), "0.92") << c.why;
        EXPECT_EQ(w->Text11->text(), "") << c.why;
        EXPECT_EQ(w->Text7->text(), "") << c.why;
        EXPECT_EQ(w->Text17->text(), "1") << c.why;
    }
}

TEST_F(StormSewer, SlopeIsTabulatedAsItsNumber)
{
    designValues();
    w->Text14->setText("1.50");
    calculate("1000");
    w->Text14->setText("1.0");
    calculate("1000");
    // The slope is written as its number: "1.50" becomes 1.5 and "1.0" becomes 1.
    EXPECT_EQ(grid()->cell(1, 1), "1.5");
    EXPECT_EQ(grid()->cell(2, 1), "1");
}

TEST_F(StormSewer, ClearResetsTheRunAndKeepsTheDesign)
{
    designValues("0.9");
    calculate("10000");
    grid()->Text1->setText("12/12/2026");
    grid()->Text4->setText("7");
    w->Command1->click();
    // Clear blanks the shown results and sets the running area, hidden flow and counter to "0".
    EXPECT_EQ(results(), (QStringList{" ", " ", " ", " ", " ", "0", "0", "0", " "}));
    // Text16 becomes "0", not the " 0" of a fresh window, so the two states differ.
    EXPECT_EQ(w->Text16->text(), "0") << "not the blank and 0 of a fresh window";
    EXPECT_EQ(w->Text1->text(), "4");
    EXPECT_EQ(w->Text4->text(), "0.9");
    EXPECT_EQ(w->Text14->text(), "1");
    EXPECT_EQ(w->Text15->text(), ".0145");
    // The grid's Text4 is blanked, but its date in Text1 is kept.
    EXPECT_EQ(grid()->Text4->text(), " ");
    EXPECT_EQ(grid()->Text1->text(), "12/12/2026");
    EXPECT_EQ(gridRow(grid(), 0), kTitles);
    // Row 0 gets the titles, and rows 1 to 19 each get six single blanks.
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(gridRow(grid(), r), QStringList(6, " ")) << r;
}

TEST_F(StormSewer, ClearAndShowTabulationFormBeforeAnything)
{
    w->Command1->click();
    ASSERT_NE(grid(), nullptr);
    // Clear creates the tabulation window but leaves it hidden.
    EXPECT_FALSE(grid()->isVisible());
    w->Text1->setText("");
    w->Command4->click();
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(grid()->Text5->text(), "");
    // Clear alone does not write the titles.
    EXPECT_EQ(gridRow(grid(), 0), QStringList(6, QString())) << "no titles before Calculate or Open";
    w->Command4->click();
    // A second press reuses the one tabulation window instead of opening another.
    EXPECT_EQ(find<frmSITGrid>(), grid());
}

TEST_F(StormSewer, HelpShowsTheStormSewerPage)
{
    w->Command6->click();
    // Help opens the window named "esttext" with page content loaded.
    QWidget* help = findWindow("esttext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Storm Sewer Pipe Sizer Form");
    ASSERT_NE(helpContent("esttext"), nullptr);
}

// ---------------------------------------------------------------- data file

class StormSewerFile : public test::WithDataFiles<StormSewer> {
protected:
    // Names the Save As and Open buttons that the fixture's saveAs and openFile helpers press.
    StormSewerFile() { fileButtons("cmdSave", "cmdOpen"); }
};

TEST_F(StormSewerFile, TheRecordIs1416Bytes)
{
    const FixedTextRecord r = w->record();
    // 20 leading fields, then 6 columns of 19 rows (fields 20 to 133), then the percent as field
    // 134.
    EXPECT_EQ(r.fieldCount(), 135);
    EXPECT_EQ(r.length(), SiteSTorm::kRecordLength);
    EXPECT_EQ(r.offsetOf(15), 120) << "date";
    // Row 0 is not stored: field 20 is row 1, column 0, at 256 + 10 = 266.
    EXPECT_EQ(r.offsetOf(20), 266) << "first grid cell";
    // The last grid cell, row 19 of column 5, is 256 + 950 + 190 = 1396, ending at 1406, and 1406
    // + 10 = 1416.
    EXPECT_EQ(r.offsetOf(134), 1406) << "percent loaded after the grid, 10 wide";
}

TEST_F(StormSewerFile, SaveAsWritesBothCopiesAndTheGrid)
{
    designValues("0.9");
    calculate("10000");
    grid()->Text2->setText("Parking lot");
    const QString p = path("site.dat");
    saveAs(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    const QByteArray bytes = test::fileBytes(p);
    ASSERT_EQ(bytes.size(), 1416);
    // The first six 8-byte fields: rainfall, n, runoff, slope, a blank (the area box shows " "
    // after Calculate) and "1".
    EXPECT_EQ(bytes.left(48), field("4", 8) + field(".0145", 8) + field("0.9", 8) +
                                  field("1", 8) + field("", 8) + field("1", 8));
    EXPECT_EQ(bytes.mid(72, 16), field("0.835577", 8) + field("1", 8)) << "hidden flow and counter";
    // Bytes 88 to 120 repeat rainfall, the blank, runoff and slope.
    EXPECT_EQ(bytes.mid(88, 32), field("4", 8) + field("", 8) + field("0.9", 8) +
                                     field("1", 8))
        << "second copies";
    // The tabulation's Text2 is stored 70 wide from byte 150.
    EXPECT_EQ(bytes.mid(150, 70), field("Parking lot", 70));
    // Cell of row r, column c at 256 + 190 c + 10 r.
    EXPECT_EQ(bytes.mid(256 + 190 * 2 + 10, 10), field("0.835577", 10));
    // The grid file cell keeps three decimals, while the percent field at 1406 holds the
    // two-decimal display.
    EXPECT_EQ(bytes.mid(256 + 190 * 5 + 10, 10), field("79.269", 10));
    EXPECT_EQ(bytes.mid(1406, 10), field("79.26", 10));
}

TEST_F(StormSewerFile, OpenRestoresTheRunWithTheSecondCopies)
{
    designValues();
    calculate("10000");
    calculate("5000");
    const QString p = path("site.dat");
    saveAs(p);
    QByteArray bytes = test::fileBytes(p);
    // Only the second copy is edited, so the restored rainfall shows which copy Open reads.
    bytes.replace(88, 8, field("6", 8));   // a second rainfall copy that differs
    ASSERT_TRUE(test::writeFile(p, bytes));

    w->Command1->click();
    // Hiding the grid lets the test see that Open shows it again.
    grid()->hide();
    openFile(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(w->Text1->text(), "6") << "the second copy wins";
    EXPECT_EQ(w->Text17->text(), "2");
    EXPECT_EQ(w->Text16->text(), "1.392628");
    EXPECT_EQ(w->Text7->text(), "72.51");
    EXPECT_EQ(gridRow(grid(), 0), kTitles);
    EXPECT_EQ(grid()->cell(2, 4), "10");
    // Only two sections were saved, so row 3 is empty.
    EXPECT_EQ(gridRow(grid(), 3), QStringList(6, QString()));

    // The file keeps no running sum of C x A: the run cannot be carried on.
    // Calculate says so, once, and changes nothing.
    w->Text1->setText("4");
    const QStringList before = results();
    // Both a real area and a blank are refused the same way: one message, no new row, counter
    // still 2.
    for (const char* area : {"5000", " "}) {
        fake().reset();
        calculate(area);
        EXPECT_EQ(fake().messageTexts(), QStringList{kRunningTotalUnknownMessage}) << area;
        EXPECT_EQ(results().mid(0, 8), before.mid(0, 8)) << area;
        EXPECT_EQ(gridRow(grid(), 3), QStringList(6, QString())) << area;
    }
    EXPECT_EQ(w->Text17->text(), "2");
    // Clear starts a new run with a known sum.
    fake().reset();
    // Clear resets the running sum to a known 0, so the next section is computed normally as
    // section 1.
    w->Command1->click();
    calculate("10000");
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_EQ(w->Text11->text(), "8");
    EXPECT_EQ(w->Text5->text(), "1");
}

TEST_F(StormSewerFile, OpenOfARunWithNoSectionStartsFromNoArea)
{
    const QString p = path("empty-run.dat");
    // Saving from a fresh window stores a run with no sections.
    saveAs(p);
    designValues();
    calculate("10000");
    openFile(p);
    // Opening such a run sets the running area to 0, so calculating can continue without the
    // unknown-total message.
    EXPECT_EQ(w->Text6->text(), "0");
    designValues();
    calculate("10000");
    EXPECT_EQ(w->Text11->text(), "8");
    EXPECT_EQ(w->Text5->text(), "1");
}

TEST_F(StormSewerFile, CancelledAndShortFiles)
{
    fake().openAnswers.push_back(std::nullopt);
    w->cmdOpen->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    // A cancelled Open still leaves the titles in row 0, with the grid hidden.
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(gridRow(grid(), 0), kTitles);

    fake().reset();
    const QString p = path("short.dat");
    // A 100-byte file is shorter than the 1416-byte record. Open refuses it with the same message
    // as a cancel and changes no box.
    ASSERT_TRUE(test::writeFile(p, QByteArray(100, ' ')));
    w->Text1->setText("4");
    openFile(p);
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_EQ(w->Text1->text(), "4");

    fake().reset();
    // A cancelled Save As records the nothing-saved message.
    fake().saveAnswers.push_back(std::nullopt);
    w->cmdSave->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{kNothingSavedMessage});
}

}  // namespace
}  // namespace zorva
