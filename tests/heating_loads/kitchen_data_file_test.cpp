// The kitchen hot water loads data file: the 886-byte record, Save As byte by
// byte, Open in its order with the stored mode, and the failure paths.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "kitchen_window_fixture.h"

namespace zorva::test {
namespace {

using KitchenDataFile = KitchenWindowTest;

TEST_F(KitchenDataFile, RecordLayoutIs886BytesIn89Fields)
{
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 89);
    EXPECT_EQ(r.length(), frmkitchen2::kRecordLength);
    EXPECT_EQ(r.length(), 886);
    // Offsets of the layout table (field number, offset).
    const std::pair<int, int> offsets[] = {{1, 0},     {3, 40},    {4, 80},    {13, 152}, {22, 224},
                                           {26, 256},  {27, 276},  {29, 292},  {36, 384}, {44, 448},
                                           {51, 504},  {60, 576},  {61, 596},  {78, 766}, {79, 776},
                                           {84, 826},  {86, 846},  {87, 856},  {89, 876}};
    for (auto [number, offset] : offsets) EXPECT_EQ(r.offsetOf(number - 1), offset) << "field " << number;
}

TEST_F(KitchenDataFile, SaveAsWritesTheRecordByteForByte)
{
    type(w, "Text20", "12/12/2026");
    type(w, "Text22", "K-7");
    type(w, "Text21", "Harbour Hotel");
    type(w, "Text26", "HW-1");
    type(w, "Text1", "2");
    type(w, "Text13(1)", "Steamer");
    w->Option1->click();
    click(w, "cmdCalculate(4)");
    type(w, "Text27", "123456789012");  // cut at 8 in field 27, at 10 in field 87
    saveAs(path("kitchen.dat"));
    EXPECT_TRUE(fake().messages.empty());

    const auto f = field;
    QByteArray expected = f("12/12/2026", 20) + f("K-7", 20) + f("Harbour Hotel", 40);
    // Quantities of rows 1 to 9 as designed (Text1 typed), then their rates.
    for (const char* q : {"2", "", " ", " ", "", " ", "", " ", " "}) expected += f(q, 8);
    for (const char* r : {"45", "10", "30", "30", "30", "45", "20", "60", "50"}) expected += f(r, 8);
    for (const char* q : {"", "", "", ""}) expected += f(q, 8);  // rows 10 to 13
    expected += f("Steamer", 20) + f("12345678", 8) + f("90", 8);
    expected += f("  ", 8) + f("", 20) + f(" ", 8) + f("", 20) + f(" ", 8) + f("", 20) + f(" ", 8);
    for (const char* r : {"15", "75", "45", "40", " ", " ", " ", " "}) expected += f(r, 8);
    // Q, the input variables and the results.
    for (const char* v : {"90", "40", "140", "140", "1.0", "1.0", "80", "93825", " ", "93825", "128", " ", "128",
                          "21.9", " ", "21.9"})
        expected += f(v, 8);
    expected += f("HW-1", 20);
    for (int i = 0; i < 18; ++i) expected += f("Gal/Hour", 10);
    for (int i = 0; i < 5; ++i) expected += f("True", 10);
    expected += f("True", 10) + f("False", 10);
    expected += f("", 10);  // reserved: blanks, never stray bytes
    expected += f("1234567890", 10) + f("90", 10) + f("True", 10);
    ASSERT_EQ(expected.size(), 886);

    const QByteArray bytes = fileBytes(path("kitchen.dat"));
    EXPECT_EQ(bytes.size(), 886);
    EXPECT_EQ(bytes, expected);
}

TEST_F(KitchenDataFile, OpenThenSaveAsGivesTheSameBytes)
{
    // Every stored control set to a text of its own, in storage mode.
    type(w, "Text20", "01/02/2027");
    type(w, "Text22", "P-123");
    type(w, "Text21", "Central Kitchen");
    type(w, "Text26", "WH-2");
    const char* quantities[] = {"Text1", "Text2",  "Text3(0)",  "Text4",     "Text5",     "Text6",
                                "Text7", "Text8",  "Text17",    "Text9",     "Text10",    "Text11(0)",
                                "Text12(0)", "Text11(1)", "Text12(1)", "Text11(2)", "Text12(2)"};
    for (int i = 0; i < 17; ++i) type(w, quantities[i], QString::number(i + 1));
    type(w, "Text13(1)", "Steamer");
    type(w, "Text14(1)", "Combi oven");
    type(w, "Text13(2)", "Ice machine");
    type(w, "Text14(2)", "Hand sink");
    type(w, "Text15(1)", "12");
    type(w, "Text15(0)", "8");
    type(w, "Text15(3)", "3");
    type(w, "Text15(2)", "5");
    type(w, "Combo2", "65");  // a revised rate, kept in the same mode
    type(w, "Combo20", "50");
    type(w, "Combo14", "160");
    type(w, "Combo21", "1.25");
    type(w, "Text18(0)", "15000");
    type(w, "Text18(1)", "4.5");
    type(w, "Text23", "40");
    click(w, "cmdCalculate(4)");
    saveAs(path("a.dat"));

    // A new window opens it and saves it again.
    discardAllWindows();
    w = open<frmkitchen2>();
    openFile(path("a.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Combo2"), "65");
    EXPECT_EQ(text(w, "Text14(1)"), "Combi oven");
    EXPECT_EQ(text(w, "Text12(2)"), "17");
    saveAs(path("b.dat"));
    const QByteArray a = fileBytes(path("a.dat"));
    ASSERT_EQ(a.size(), 886);
    EXPECT_EQ(fileBytes(path("b.dat")), a);
}

TEST_F(KitchenDataFile, FileOfTheOtherModeSelectsItAndKeepsItsStoredRates)
{
    type(w, "Text1", "2");
    type(w, "Text13(1)", "Steamer");
    w->Option2->click();
    type(w, "Combo2", "6");     // a revised instantaneous rate
    type(w, "Combo22", "0.60"); // a revised demand factor
    type(w, "Combo23", "96");   // a revised efficiency
    click(w, "cmdCalculate(4)");
    saveAs(path("inst.dat"));

    discardAllWindows();
    w = open<frmkitchen2>();
    openFile(path("inst.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    // The stored rates, demand factor and efficiency stand: the mode's defaults
    // (4, 0.75 and 98) are not applied over them.
    EXPECT_EQ(text(w, "Combo2"), "6");
    EXPECT_EQ(text(w, "Combo3"), "1");
    EXPECT_EQ(text(w, "Combo22"), "0.60");
    EXPECT_EQ(text(w, "Combo23"), "96");
    for (const char* u : {"Label11(0)", "Label14", "Label11(16)", "Label17(9)", "Label17(19)"})
        EXPECT_EQ(text(w, u), "Gal/min") << u;
    for (const char* hidden : {"Label21(3)", "Combo14", "Label17(3)", "Label29", "Combo21", "Frame2"})
        EXPECT_TRUE(control<QWidget>(w, hidden)->isHidden()) << hidden;
    // Results, quantities and names as stored, now in step with the rates shown.
    EXPECT_EQ(text(w, "Text1"), "2");
    EXPECT_EQ(text(w, "Text13(1)"), "Steamer");
    EXPECT_EQ(text(w, "Text16"), "12");            // 2 x 6 gpm
    EXPECT_EQ(text(w, "Text27"), "7.2");           // 12 x 0.60
    click(w, "cmdCalculate(4)");
    EXPECT_EQ(text(w, "Text16"), "12");
    EXPECT_EQ(text(w, "Text27"), "7.2");

    // A storage file with a revised rate and efficiency opened in that
    // instantaneous window: back to storage with the stored texts, not 45 and 80.
    w->Option1->click();
    type(w, "Combo2", "50");
    type(w, "Combo22", "0.75");
    type(w, "Combo23", "85");
    saveAs(path("storage.dat"));
    w->Option2->click();
    ASSERT_EQ(text(w, "Combo2"), "4");
    openFile(path("storage.dat"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(text(w, "Combo2"), "50");
    EXPECT_EQ(text(w, "Combo22"), "0.75");
    EXPECT_EQ(text(w, "Combo23"), "85");
    EXPECT_EQ(text(w, "Label11(0)"), "Gal/Hour");
    EXPECT_FALSE(w->Frame2->isHidden());

    // A click after Open is a change of mode as before: the defaults apply.
    w->Option2->click();
    EXPECT_EQ(text(w, "Combo2"), "4");
    EXPECT_EQ(text(w, "Combo22"), "0.75");
    EXPECT_EQ(text(w, "Combo23"), "98");
}

TEST_F(KitchenDataFile, LongTextsComeBackCutAndTrimmed)
{
    type(w, "Text21", QString(45, 'N'));
    type(w, "Text13(1)", "Conveyor dishwasher, high temperature");
    type(w, "Text1", "123456789");
    type(w, "Text27", "1234567890");
    type(w, "Text28", "12345678901");
    type(w, "Text26", "  HW-3  ");
    saveAs(path("long.dat"));
    click(w, "cmdClear(1)");
    openFile(path("long.dat"));
    EXPECT_EQ(text(w, "Text21"), QString(40, 'N'));
    EXPECT_EQ(text(w, "Text13(1)"), "Conveyor dishwasher,");
    EXPECT_EQ(text(w, "Text1"), "12345678");
    EXPECT_EQ(text(w, "Text27"), "1234567890");   // the 10-character copy wins
    EXPECT_EQ(text(w, "Text28"), "1234567890");
    EXPECT_EQ(text(w, "Text26"), "HW-3");
    EXPECT_EQ(text(w, "Text4"), "");              // a blank comes back empty
    EXPECT_EQ(text(w, "Label11(0)"), "Gal/Hour");
}

// A record written by hand from a saved one, with its mode fields replaced.
QByteArray withModes(QByteArray record, const char* option1, const char* option2)
{
    record.replace(826, 10, field(option1, 10));
    record.replace(836, 10, field(option2, 10));
    return record;
}

TEST_F(KitchenDataFile, ModeFieldsBothFalseOrBothTrue)
{
    w->Option2->click();
    saveAs(path("inst.dat"));
    const QByteArray saved = fileBytes(path("inst.dat"));

    // Both False: no option selected; captions and shown states from the file.
    ASSERT_TRUE(writeFile(path("none.dat"), withModes(saved, "False", "False")));
    discardAllWindows();
    w = open<frmkitchen2>();
    openFile(path("none.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(text(w, "Label11(0)"), "Gal/min");
    EXPECT_TRUE(w->Combo14->isHidden());
    EXPECT_TRUE(w->Frame2->isHidden());
    EXPECT_EQ(text(w, "Combo2"), "4");  // the stored rate; no handler ran

    // Both True: the second wins, instantaneous.
    ASSERT_TRUE(writeFile(path("both.dat"), withModes(saved, "True", "True")));
    discardAllWindows();
    w = open<frmkitchen2>();
    openFile(path("both.dat"));
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_EQ(text(w, "Combo23"), "98");
}

TEST_F(KitchenDataFile, BadOrShortFilesChangeNothing)
{
    type(w, "Text1", "2");
    saveAs(path("good.dat"));
    const QByteArray good = fileBytes(path("good.dat"));
    type(w, "Text1", "7");
    type(w, "Text21", "Kept");

    const std::pair<const char*, QByteArray> bad[] = {
        {"empty shown field", QByteArray(good).replace(776, 10, field("", 10))},
        {"word that is no truth value", QByteArray(good).replace(826, 10, field("Yes", 10))},
        {"garbage in the frame flag", QByteArray(good).replace(876, 10, field("Tru", 10))},
        {"one byte short", good.left(885)},
        {"empty file", QByteArray()},
    };
    for (const auto& [why, bytes] : bad) {
        fake().messages.clear();
        ASSERT_TRUE(writeFile(path("bad.dat"), bytes));
        openFile(path("bad.dat"));
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"}) << why;
        EXPECT_EQ(text(w, "Text1"), "7") << why;
        EXPECT_EQ(text(w, "Text21"), "Kept") << why;
    }

    // A missing file is not created by Open.
    fake().messages.clear();
    openFile(path("missing.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    // Cancelled dialogs.
    fake().messages.clear();
    click(w, "Open");
    click(w, "SaveAs");
    EXPECT_EQ(fake().messageTexts(), (QStringList{"You canceled your selection!", "You didn't save anything!"}));
}

TEST_F(KitchenDataFile, SaveAsOverALongerFileWritesExactlyTheRecord)
{
    ASSERT_TRUE(writeFile(path("long.dat"), QByteArray(900, 'z')));
    saveAs(path("long.dat"));
    const QByteArray bytes = fileBytes(path("long.dat"));
    ASSERT_EQ(bytes.size(), 886);  // the old tail is not kept
    EXPECT_EQ(bytes.mid(846, 10), QByteArray(10, ' '));
}

}  // namespace
}  // namespace zorva::test
