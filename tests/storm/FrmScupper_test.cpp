// The scupper sizer: its capacity table, the worked cases of Calculate, the
// size-list message, Clear and the 164-byte data file.
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/data_file_store.h"
#include "storm/FrmScupper.h"
#include "storm/scupper_capacity.h"
#include "storm_test_support.h"
#include "support/window_test.h"

namespace zorva {
namespace {

using test::fake;
using test::field;

// Walks the whole capacity table and checks that every entry is strictly larger than the one to
// its left (a wider scupper) and the one above it (a taller one). A lookup of a size that is not
// in the lists returns a value that tests false.
TEST(ScupperCapacityTable, ThirtyFiveAreasGrowingWithHeightAndWidth)
{
    using storm::kScupperCapacityTable;
    // Rows run by height and columns by width. The `c > 0` and `r > 0` guards keep the first
    // column and the first row from comparing against an index of -1.
    for (std::size_t r = 0; r < kScupperCapacityTable.size(); ++r)
        for (std::size_t c = 0; c < kScupperCapacityTable[r].size(); ++c) {
            if (c > 0) {
                EXPECT_GT(kScupperCapacityTable[r][c], kScupperCapacityTable[r][c - 1]) << r << "," << c;
            }
            if (r > 0) {
                EXPECT_GT(kScupperCapacityTable[r][c], kScupperCapacityTable[r - 1][c]) << r << "," << c;
            }
        }
    // Corners and the value that stands twice, from the code's figure.
    EXPECT_EQ(storm::scupperTableArea(1, 4), 273);
    // The largest corner: 6 in. high by 24 in. wide.
    EXPECT_EQ(storm::scupperTableArea(6, 24), 24160);
    // 3 x 24 and 4 x 16 share the area 8766, so an area alone cannot tell which size it came from.
    EXPECT_EQ(storm::scupperTableArea(3, 24), 8766);
    EXPECT_EQ(storm::scupperTableArea(4, 16), 8766);
    // 5 in. is not a height in the list and 10 in. is not a width, so neither lookup yields an
    // area.
    EXPECT_FALSE(storm::scupperTableArea(5, 12)) << "no row for 5 in.";
    EXPECT_FALSE(storm::scupperTableArea(4, 10)) << "no column for 10 in.";
}

// scuppersRequired(A, c) rounds A / c up to a whole count. The exception is a quotient within a
// relative 1e-9 of a whole number, which counts as that number. The cases show that zero stays 0,
// the smallest positive area still needs 1, and a negative quotient goes to its ceiling.
TEST(ScupperCount, RoundsUpAllButAQuotientThatIsWholeToRounding)
{
    // A / c with c = 1: the quotient itself, around 7 and the 1e-9 relative band.
    struct Case {
        double quotient;
        double count;
        const char* why;
    };
    // With c = 1 the quotient is the first argument. Around 7 the band is 7e-9 wide, so 3e-9
    // either side stays 7 and 2e-8 above goes to 8.
    const Case cases[] = {
        {7.0, 7, "whole"},
        {7.0 + 3e-9, 7, "within 7e-9 of 7"},
        {7.0 - 3e-9, 7, "within 7e-9 below 7"},
        {7.0 + 2e-8, 8, "beyond the band: up"},
        {6.9999, 7, "a fraction: up"},
        {0.0, 0, "no area, no scupper"},
        {1e-12, 1, "a sliver of roof still needs one"},
        {-2.5, -2, "negative areas are computed as typed: toward plus infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(storm::scuppersRequired(c.quotient, 1.0), c.count) << c.why;
    // A scupper carries its table area scaled by 4 / rainfall: 2365 (2 x 12 in.) x 4 / 7 =
    // 1351.43. 9460 / 1351.43 lands on 7 only to rounding, and the band keeps it at 7.
    EXPECT_EQ(storm::scuppersRequired(9460, 4.0 * 2365 / 7), 7) << "rainfall 7, 2 x 12 in., 9460 sq ft";
    // At rainfall 4 the capacity is the table area itself: 546 / 273 = 2 exactly, not 3.
    EXPECT_EQ(storm::scuppersRequired(546, 4.0 * 273 / 4), 2) << "the 546 sq ft example";
}

// Each test gets a freshly opened scupper window from WindowTest's helpers.
class Scupper : public test::WindowTest {
protected:
    FrmScupper* w = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<FrmScupper>();
    }
    // Fills rainfall, roof area, height, width and desired count in that order, then presses
    // Calculate. The combos take free text, so sizes that are not in the list can be typed.
    void calculate(const char* rainfall, const char* area, const char* height, const char* width,
                   const char* desired = "")
    {
        w->Text1->setText(rainfall);
        w->Text2->setText(area);
        w->Combo1->setEditText(height);
        w->Combo2->setEditText(width);
        w->Text7->setText(desired);
        w->cmdCalculate->click();
    }
    // The three results in order: the scupper count, the area each scupper serves, and the area
    // each serves with the desired count.
    QStringList results() const { return {w->Text6->text(), w->Text8->text(), w->Text9->text()}; }
};

TEST_F(Scupper, OpensWithItsDesign)
{
    EXPECT_EQ(w->windowTitle(), "Scupper Sizing Program");
    // The window size is given in twips and converted to pixels the way the helpers convert every
    // geometry here.
    EXPECT_EQ(w->size(), QSize(twipsToPixels(7800), twipsToPixels(5460)));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(test::text(w, "Label20"),
              "Note: Program based on the 1994 Standard Plumbing Code. Figure A101.2, Appendix A");
    EXPECT_EQ(test::text(w, "Label7"), "Area Served w/ Desired No. of Scuppers:");
    EXPECT_EQ(test::control<QWidget>(w, "cmdCalculate")->geometry(), twipsRect(6600, 4200, 975, 375));
    EXPECT_EQ(test::control<QWidget>(w, "Text9")->geometry(), twipsRect(2640, 1080, 735, 285));
    QStringList heights, widths;
    for (int i = 0; i < w->Combo1->count(); ++i) heights << w->Combo1->itemText(i);
    for (int i = 0; i < w->Combo2->count(); ++i) widths << w->Combo2->itemText(i);
    EXPECT_EQ(heights, QStringList({"1", "2", "3", "4", "6"}));
    EXPECT_EQ(widths, QStringList({"4", "6", "8", "12", "16", "20", "24"}));
    // The height combo starts with no current text rather than its first item.
    EXPECT_EQ(w->Combo1->currentText(), "");
    // The date box starts as one blank, the same blank that DataFileOf164Bytes saves as an empty
    // field.
    EXPECT_EQ(w->Text3[0]->text(), " ");
    EXPECT_EQ(w->defaultButton(), w->cmdCalculate);
    EXPECT_TRUE(w->Text6->isReadOnly());
}

TEST_F(Scupper, WorkedCases)
{
    struct Case {
        const char *rainfall, *area, *height, *width, *desired;
        QStringList results;
        const char* why;
    };
    // Traces: rainfall 8 on 1 x 4 gives c = 273 x 4 / 8 = 136.5, and 1000 / 136.5 = 7.33 rounds up
    // to 8, each serving 1000 / 8 = 125. Rainfall 6 on 2 x 8 gives c = 1549 x 4 / 6 = 1032.67, so
    // 5 scuppers at 1000 each, and 5000 / 4 desired = 1250. Shares show at most one decimal.
    const Case cases[] = {
        {"4", "24160", "6", "24", "", {"1", "24160", ""}, "the table area itself: one scupper"},
        {"4", "24161", "6", "24", "2", {"2", "12080.5", "12080.5"}, "one foot over: two"},
        {"4", "546", "1", "4", "", {"2", "273", ""}, "c = 273, N = 2 exactly, not 3"},
        {"8", "1000", "1", "4", "", {"8", "125", ""}, "c = 136.5, N = 7.33 up to 8"},
        {"4", "10000", "4", "12", "3", {"2", "5000", "3333.3"}, "3333.33 cut to one decimal"},
        {"6", "5000", "2", "8", "4", {"5", "1000", "1250"}, "c = 1032.67, N = 4.84 up to 5"},
        {"4", "24160", "6.0", "24", "", {"1", "24160", ""}, "6.0 is the list entry 6"},
        // c = 4 x 2365 / 7 = 1351.43 and A / c = 7 but for the last bit of a
        // double: a whole 7 scuppers at 1351.4, not 8 at 1182.5.
        {"7", "9460", "2", "12", "", {"7", "1351.4", ""}, "a quotient that is whole to rounding"},
        {"7", "9461", "2", "12", "", {"8", "1182.6", ""}, "one foot more: 7.0007 up to 8"},
    };
    for (const auto& c : cases) {
        // Reopening per case keeps the results and messages of one case from leaking into the
        // next.
        test::discardAllWindows();
        w = open<FrmScupper>();
        calculate(c.rainfall, c.area, c.height, c.width, c.desired);
        EXPECT_EQ(results(), c.results) << c.why;
        // No worked case raises a message.
        EXPECT_TRUE(fake().messageTexts().isEmpty()) << c.why;
    }
}

TEST_F(Scupper, SizesOutsideTheListsChangeNothing)
{
    // Valid results are set first so the test can show that a rejected size leaves them untouched.
    calculate("4", "10000", "4", "12", "3");
    const QStringList before = results();
    // Covers a height and a width that are not in the lists, a blank, a lone space and a word:
    // each is answered with the size-list message.
    const char* sizes[][2] = {{"5", "12"}, {"4", "10"}, {"", "12"}, {" ", " "}, {"four", "12"}};
    for (const auto& s : sizes) {
        // Clears the recorded messages so each size is checked for exactly one message.
        fake().reset();
        calculate("6", "5000", s[0], s[1], "4");
        EXPECT_EQ(fake().messageTexts(), QStringList{FrmScupper::kSizeListMessage}) << s[0] << "x" << s[1];
        EXPECT_EQ(results(), before);
    }
}

TEST_F(Scupper, MissingInputsLeaveTheirResultsAndAreNamed)
{
    const QString rainfall = "Please enter a number in the Rainfall Intensity box!";
    const QString roofArea = "Please enter a number in the Roof Area Served box!";
    calculate("4", "10000", "4", "12", "3");
    // No rainfall: no count; the area each keeps its text; the desired share stands.
    fake().reset();
    // With no rainfall the count is blanked and the area each keeps 5000 from the earlier run. The
    // desired share is still computed: 1000 / 4 = 250.
    calculate("", "1000", "4", "12", "4");
    EXPECT_EQ(results(), (QStringList{"", "5000", "250"}));
    EXPECT_EQ(fake().messageTexts(), QStringList{rainfall});
    // Rainfall 0: no count either, but 0 is a number.
    fake().reset();
    // Zero rainfall raises no message, because 0 parses as a number, yet no count is produced.
    calculate("0", "1000", "4", "12", "");
    EXPECT_EQ(results(), (QStringList{"", "5000", "250"}));
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    // Roof area 0: no scuppers, the shares keep their text or show 0.
    calculate("4", "0", "4", "12", "2");
    EXPECT_EQ(results(), (QStringList{"0", "5000", "0"}));
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    // No roof area, or one that is not a number: no count, and the desired
    // share, whose step cannot be taken, keeps its text.
    for (const char* area : {"", "1O000"}) {
        // Sets 2500 as the desired share first, so the next step can show that it is kept.
        calculate("4", "10000", "4", "12", "4");
        fake().reset();
        calculate("4", area, "4", "12", "2");
        EXPECT_EQ(results(), (QStringList{"", "5000", "2500"})) << area;
        EXPECT_EQ(fake().messageTexts(), QStringList{roofArea}) << area;
    }
    // A number desired that is text: the count stands, the share keeps its text.
    fake().reset();
    // A word in the desired box still lets the count and area each be computed. Only the desired
    // share keeps its old 2500.
    calculate("4", "10000", "4", "12", "two");
    EXPECT_EQ(results(), (QStringList{"2", "5000", "2500"}));
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Number of Scuppers Desired box!"});
}

// Clear sets every input and result, including the roof name box, to one blank. The date, project
// name and Text10 are kept.
TEST_F(Scupper, ClearBlanksAllButTheProject)
{
    w->Text3[0]->setText("12/12/2026");
    w->Text4->setText("Mall");
    w->Text10->setText("P-9");
    w->Text5->setText("Roof A");
    calculate("4", "10000", "4", "12", "3");
    w->CmdClear->click();
    for (QWidget* c : std::initializer_list<QWidget*>{w->Text1, w->Text2, w->Combo1, w->Combo2, w->Text5, w->Text6,
                                                      w->Text7, w->Text8, w->Text9})
        EXPECT_EQ(textOf(c), " ") << c->objectName().toStdString();
    EXPECT_EQ(w->Text3[0]->text(), "12/12/2026");
    EXPECT_EQ(w->Text4->text(), "Mall");
    EXPECT_EQ(w->Text10->text(), "P-9");
    fake().reset();
    // After Clear the combos hold " ", which is not in the size list, so Calculate answers with
    // the size message.
    w->cmdCalculate->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{FrmScupper::kSizeListMessage});
}

TEST_F(Scupper, DataFileOf164Bytes)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("scupper.dat");
    EXPECT_EQ(w->record().length(), FrmScupper::kRecordLength);
    // 45 characters go into the project name, but its field is 40 wide, so only 40 survive the
    // file.
    w->Text4->setText(QString(45, 'M'));
    w->Text5->setText("Roof A");
    // The unlisted height stops the calculation, but every input is still written to the file.
    calculate("4", "123456789", "5", "24", "2");   // the height is out of the list: nothing computed
    test::saveThrough(w, "CmdSaveAs", p);
    const QByteArray bytes = test::fileBytes(p);
    // The file is exactly the fixed record length.
    ASSERT_EQ(bytes.size(), 164);
    // The date's lone blank is written as an all-padding 20-byte field.
    EXPECT_EQ(bytes.left(20), field("", 20)) << "a date of one blank";
    // Bytes 20 to 60 hold the project name cut to 40.
    EXPECT_EQ(bytes.mid(20, 40), QByteArray(40, 'M'));
    EXPECT_EQ(bytes.mid(80, 20), field("Roof A", 20));
    // Bytes 100 to 132 hold rainfall, area, height and width at 8 bytes each. 123456789 keeps only
    // its first 8 digits.
    EXPECT_EQ(bytes.mid(100, 32), field("4", 8) + "12345678" + field("5", 8) + field("24", 8));
    // The desired count sits at byte 148, 8 wide.
    EXPECT_EQ(bytes.mid(148, 8), field("2", 8));

    // Clear before Open so every value checked afterwards must come from the file.
    w->CmdClear->click();
    fake().reset();
    test::openThrough(w, "CmdOpen", p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_EQ(w->Text4->text(), QString(40, 'M'));
    EXPECT_EQ(w->Text2->text(), "12345678");
    EXPECT_EQ(w->Combo1->currentText(), "5");
    // The date comes back as an empty string, not the one blank it started with.
    EXPECT_EQ(w->Text3[0]->text(), "");
    EXPECT_EQ(w->Text6->text(), "") << "Open does not calculate";

    // A nullopt answer acts as a cancelled dialog. The cancelled Open and the cancelled Save As
    // each record one message, in press order.
    fake().openAnswers.push_back(std::nullopt);
    w->CmdOpen->click();
    fake().saveAnswers.push_back(std::nullopt);
    w->CmdSaveAs->click();
    EXPECT_EQ(fake().messageTexts(), (QStringList{kSelectionCanceledMessage, kNothingSavedMessage}));
}

}  // namespace
}  // namespace zorva
