/*
 * Drives the daily water usage window through its own controls and checks its design texts, tab
 * order, Calculate, Clear and its 560-byte data file. kRows maps each 1-based row to its quantity
 * box and three result boxes, and kProjectBoxes names the three project boxes, so tests reach
 * every box by row instead of by name. Each test starts from a freshly opened window supplied by
 * the fixture, which answers the Open and Save As dialogs with file names in a temporary folder.
 * Calculate writes only the result boxes and skips rows whose quantity is no number. Open restores
 * every box as saved, trimmed, without calculating.
 */
#include <QTest>

#include "support/data_files.h"
#include "support/tab_order.h"
#include "support/window_test.h"
#include "water_demand/Usage.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Row r (1-based): quantity, CW, HW and TOTAL WTR boxes.
struct RowNames {
    const char *quantity, *cold, *hot, *total;
};
// Indexed by row minus one. The names are irregular (rows 2 and 3 carry "(0)", and the quantity
// names jump from Text11 to Text15), so tests use this table rather than building names.
constexpr RowNames kRows[15] = {
    {"Text1", "Text18", "Text19", "Text20"},    {"Text2(0)", "Text21", "Text22", "Text23"},
    {"Text3(0)", "Text24", "Text25", "Text26"}, {"Text4", "Text27", "Text28", "Text29"},
    {"Text5", "Text30", "Text31", "Text32"},    {"Text6", "Text33", "Text34", "Text35"},
    {"Text7", "Text36", "Text37", "Text38"},    {"Text8", "Text39", "Text40", "Text41"},
    {"Text9", "Text42", "Text43", "Text44"},    {"Text10", "Text45", "Text46", "Text47"},
    {"Text11", "Text48", "Text49", "Text50"},   {"Text15", "Text51", "Text52", "Text53"},
    {"Text16", "Text54", "Text55", "Text56"},   {"Text17", "Text57", "Text58", "Text59"},
    {"Text60", "Text61", "Text62", "Text63"},
};
// The date, project name and project number, in the order of the record's 20, 40 and 20 byte
// fields.
constexpr const char* kProjectBoxes[3] = {"Text12", "Text13", "Text14"};

class UsageWindow : public DataFileWindowTest<Usage> {
protected:
    // This window's save button has the object name "SaveAS", though its caption reads "SaveAs".
    UsageWindow() { saveAsButton = "SaveAS"; }
};

TEST_F(UsageWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Cal");
    EXPECT_EQ(text(w, "Label9(1)"), "Daily Water Usage Estimate");
    for (const char* b : kProjectBoxes) EXPECT_EQ(text(w, b), " ") << b;
    for (const RowNames& r : kRows)
        for (const char* b : {r.quantity, r.cold, r.hot, r.total}) EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_EQ(text(w, "Label9(0)"), "Hospitals (Beds)");
    EXPECT_EQ(text(w, "Label10"), "Cafe. and Restuarants (Daily Meals)");
    EXPECT_EQ(text(w, "Label21"), "Nursing Home (Beds)");
    EXPECT_EQ(text(w, "Label20"), "TOTAL WTR");
    EXPECT_EQ(text(w, "SaveAS"), "SaveAs");
    // Command4 is Calculate. Being the default button is what makes Return in a quantity box
    // calculate.
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "Command4"));
    EXPECT_EQ(w->findChild<QWidget*>("Command6"), nullptr);  // no Help
}

TEST_F(UsageWindow, TabTakesProjectBoxesThenQuantities)
{
    // The three project boxes come first, then each row's quantity. The result boxes do not appear
    // in the list.
    std::vector<const char*> order(std::begin(kProjectBoxes), std::end(kProjectBoxes));
    for (const RowNames& r : kRows) order.push_back(r.quantity);
    expectTabOrder(w, order);
}

TEST_F(UsageWindow, WorkedRows)
{
    struct Case {
        int row;
        const char* units;
        const char *cold, *hot, *total, *why;
    };
    // Total and hot are the quantity times the row's two rates, and cold is their difference. For
    // row 15: 4 × 75 = 300 total, 4 × 30 = 120 hot, 300 − 120 = 180 cold.
    const Case cases[] = {
        {11, "3", "7.5", "1.5", "9", "3 x 3 total, 3 x 0.5 hot"},
        {14, "10", "15", "20", "35", "10 x 3.5 total, 10 x 2 hot"},
        {9, "2", "350", "250", "600", "2 x 300 total, 2 x 125 hot"},
        {1, "2.5", "187.5", "187.5", "375", "2.5 x 150 total, 2.5 x 75 hot"},
        {2, "-2", "-250", "-250", "-500", "the sign is not tested"},
        {15, "4", "180", "120", "300", "4 x 75 total, 4 x 30 hot"},
        {12, "10", "250", "500", "750", "10 x 75 total, 10 x 50 hot"},
    };
    type(w, "Text12", "12/12/2026");
    // All quantities are typed before a single Calculate, so the checks also show that rows do not
    // disturb each other.
    for (const auto& c : cases) type(w, kRows[c.row - 1].quantity, QString::fromLatin1(c.units));
    click(w, "Command4");
    for (const auto& c : cases) {
        const RowNames& r = kRows[c.row - 1];
        EXPECT_EQ(text(w, r.cold), c.cold) << c.why;
        EXPECT_EQ(text(w, r.hot), c.hot) << c.why;
        EXPECT_EQ(text(w, r.total), c.total) << c.why;
        EXPECT_EQ(text(w, r.quantity), c.units) << "Calculate writes no quantity";
    }
    EXPECT_EQ(text(w, "Text3(0)"), "0");  // an untouched row
    EXPECT_EQ(text(w, "Text24"), "0");
    EXPECT_EQ(text(w, "Text12"), "12/12/2026");
    EXPECT_EQ(text(w, "Text13"), " ");
}

TEST_F(UsageWindow, ANewWindowCalculatesZeroEverywhere)
{
    // Text typed into the result boxes beforehand shows that Calculate rewrites them from the
    // quantities.
    for (const RowNames& r : kRows) type(w, r.cold, "x");  // hand edits are overwritten
    click(w, "Command4");
    for (const RowNames& r : kRows)
        for (const char* b : {r.cold, r.hot, r.total}) EXPECT_EQ(text(w, b), "0") << b;
}

TEST_F(UsageWindow, RowWithoutANumberKeepsItsResultsTheOthersGoOn)
{
    // Row 9 is Hospitals (Beds) at 300 total and 125 hot per bed, so 2 beds give 600, 250 and 350.
    // These are the figures the bad inputs below must leave in place.
    type(w, "Text9", "2");
    type(w, "Text1", "1");
    click(w, "Command4");
    ASSERT_EQ(text(w, "Text44"), "600");
    // Empty, a single blank, plain text and a value too large for a double all count as no number.
    for (const char* bad : {"", " ", "two", "1E400"}) {
        type(w, "Text9", bad);
        type(w, "Text1", "2");
        // Clears the recorded messages so that only the message from this Calculate is compared.
        fake().reset();
        click(w, "Command4");
        // Named by the row's caption, which stands on the right of the box.
        EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Hospitals (Beds) box!"})
            << "'" << bad << "'";
        EXPECT_EQ(text(w, "Text42"), "350") << "'" << bad << "'";
        EXPECT_EQ(text(w, "Text43"), "250") << "'" << bad << "'";
        EXPECT_EQ(text(w, "Text44"), "600") << "'" << bad << "'";
        // Row 1 at 150 a unit: its new quantity of 2 gives 300 even though the row 9 box holds no
        // number.
        EXPECT_EQ(text(w, "Text20"), "300") << "row 1 still calculated";
        // Row 1 goes back to 1 so that the next pass has to change it again.
        type(w, "Text1", "1");
        click(w, "Command4");
    }
    // 300 x 1E307 overflows: no "inf", the row keeps its figures; the box
    // holds a number, so nothing is said.
    type(w, "Text9", "1E307");
    fake().reset();
    click(w, "Command4");
    EXPECT_EQ(text(w, "Text44"), "600");
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(UsageWindow, EnterInAQuantityCalculates)
{
    type(w, "Text11", "3");
    QTest::keyClick(control<QWidget>(w, "Text11"), Qt::Key_Return);
    EXPECT_EQ(text(w, "Text50"), "9");
}

TEST_F(UsageWindow, ClearZeroesTheRowsAndKeepsTheProject)
{
    type(w, "Text12", "12/12/2026");
    type(w, "Text13", "Clinic");
    type(w, "Text14", "P-9");
    for (const RowNames& r : kRows) type(w, r.quantity, "5");
    click(w, "Command4");
    click(w, "Command1");
    for (const RowNames& r : kRows)
        for (const char* b : {r.quantity, r.cold, r.hot, r.total}) EXPECT_EQ(text(w, b), "0") << b;
    EXPECT_EQ(text(w, "Text12"), "12/12/2026");
    EXPECT_EQ(text(w, "Text13"), "Clinic");
    EXPECT_EQ(text(w, "Text14"), "P-9");
}

// ---------------------------------------------------------------- data file

TEST_F(UsageWindow, SaveAsWritesThe560ByteRecord)
{
    type(w, "Text12", "12/12/2026");
    // This name is longer than its 40-byte field, so only its first 40 characters are written.
    type(w, "Text13", "Mercy Hospital East Wing Addition Phase Two");  // 43 characters
    type(w, "Text1", "2.5");
    type(w, "Text9", "123456789");
    type(w, "Text60", "4");
    click(w, "Command4");
    type(w, "Text19", "edited");  // results are stored as shown
    saveAs(path("usage.dat"));
    EXPECT_TRUE(fake().messages.empty());

    // Project fields 20 + 40 + 20, then four 8-byte fields per row; the blank
    // project number is one blank padded; row 9: 123456789 x (300 - 125) =
    // 21604938075, x 125 = 15432098625, x 300 = 37037036700, each cut at 8 bytes.
    QByteArray expected = field("12/12/2026", 20) + field("Mercy Hospital East Wing Addition Phase Two", 40) +
                          field(" ", 20);
    expected += field("2.5", 8) + field("187.5", 8) + field("edited", 8) + field("375", 8);
    for (int row = 2; row <= 8; ++row) expected += field("0", 8).repeated(4);
    // A figure longer than 8 characters keeps only its first 8, so 21604938075 is stored as
    // 21604938.
    expected += field("123456789", 8) + field("21604938", 8) + field("15432098", 8) + field("37037036", 8);
    for (int row = 10; row <= 14; ++row) expected += field("0", 8).repeated(4);
    expected += field("4", 8) + field("180", 8) + field("120", 8) + field("300", 8);
    const QByteArray bytes = fileBytes(path("usage.dat"));
    EXPECT_EQ(bytes.size(), 560);
    EXPECT_EQ(bytes, expected);
    // Row 9's quantity at 336, row 15's at 528, as the record lays them out.
    EXPECT_EQ(bytes.mid(336, 8), field("123456789", 8));
    EXPECT_EQ(bytes.mid(528, 8), field("4", 8));
    // Three project fields plus 15 rows of four fields each.
    EXPECT_EQ(w->record().fieldCount(), 63);
}

TEST_F(UsageWindow, OpenRestoresEveryBoxTrimmedWithoutCalculating)
{
    // 45 characters, five more than the 40-byte field holds.
    type(w, "Text13", QString(45, 'N'));
    // Row i gets the quantity i. So row 14 at 3.5 total gives 49, and row 2 at 250 total gives
    // 500.
    for (int i = 0; i < 15; ++i) type(w, kRows[i].quantity, QString::number(i + 1));
    click(w, "Command4");
    type(w, "Text63", "999");  // a total edited by hand
    saveAs(path("usage.dat"));

    click(w, "Command1");
    type(w, "Text12", "changed");
    openFile(path("usage.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // The single blank saved for the untouched project number is trimmed to empty on the way back.
    EXPECT_EQ(text(w, "Text12"), "");  // the initial blank comes back empty
    EXPECT_EQ(text(w, "Text13"), QString(40, 'N'));
    EXPECT_EQ(text(w, "Text14"), "");
    EXPECT_EQ(text(w, "Text17"), "14");
    EXPECT_EQ(text(w, "Text59"), "49");   // 14 x 3.5
    EXPECT_EQ(text(w, "Text2(0)"), "2");
    EXPECT_EQ(text(w, "Text23"), "500");  // 2 x 250
    EXPECT_EQ(text(w, "Text63"), "999");  // shown as saved until the next Calculate
    click(w, "Command4");
    // 15 × 75, the last row's total rate.
    EXPECT_EQ(text(w, "Text63"), "1125");  // 15 x 75
}

TEST_F(UsageWindow, FailedOpenAndSaveAsChangeNothing)
{
    type(w, "Text1", "3");
    click(w, "Open");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    fake().messages.clear();
    // One byte short of the 560-byte record.
    ASSERT_TRUE(writeFile(path("short.dat"), QByteArray(559, ' ')));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    openFile(path("missing.dat"));
    // Opening a name that does not exist leaves no file behind.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));  // Open never creates a file
    EXPECT_EQ(text(w, "Text1"), "3");
    fake().messages.clear();
    click(w, "SaveAS");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

TEST_F(UsageWindow, LongerFileIsReadFromItsFirst560Bytes)
{
    // Byte 80 starts row 1's quantity. Byte 580 lies past the 560-byte record, so its text never
    // reaches a box.
    QByteArray bytes(600, ' ');
    bytes.replace(80, 8, field("7", 8));
    bytes.replace(580, 8, field("junk", 8));
    ASSERT_TRUE(writeFile(path("long.dat"), bytes));
    openFile(path("long.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text1"), "7");
    // The blanks stored for Text63 come back as an empty box.
    EXPECT_EQ(text(w, "Text63"), "");
}

}  // namespace
