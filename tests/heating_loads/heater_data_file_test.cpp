// The building hot water loads data file: the 892-byte record, byte-exact
// Save As, Open in either mode, and files that are not records of this format.
#include <QCheckBox>

#include "heater_window_fixture.h"

namespace zorva::test {
namespace {

using HeaterDataFile = HeaterTest;

// Tests how the heater window writes its fixed-width data record and reads it back, using the
// HeaterTest fixture's window w and helpers such as type, calculate, saveAs, openFile, fileBytes
// and field. Each test sets up a window, writes or alters a file, and then checks the file's bytes
// or the window's control texts. The fixture's fake dialog layer records message boxes and serves
// queued dialog answers, so tests either check that it is empty or reset it first. A file that
// cannot be read must leave the window as it was and report a cancel, and a longer file is read
// from its first record and then saved back at record length.
TEST_F(HeaterDataFile, RecordLayout)
{
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 97);
    // The field widths must add up to kRecordLength, and the byte test below pins that length at
    // 892.
    EXPECT_EQ(r.length(), frmheater::kRecordLength);
    // Start bytes (1-based) of fields named in the layout.
    const std::pair<int, int> starts[] = {{1, 1},     {3, 41},    {4, 81},    {13, 153},  {26, 257}, {27, 277},
                                          {29, 293},  {30, 301},  {35, 377},  {40, 417},  {44, 449}, {63, 601},
                                          {64, 621},  {70, 669},  {80, 749},  {82, 765},  {83, 773}, {85, 789},
                                          {94, 861},  {95, 869},  {97, 885}};
    // offsetOf takes a 0-based field index and gives a 0-based byte offset, while the table is
    // 1-based on both sides. For example, field 3 starts at byte 41 because fields 1 and 2 are 20
    // bytes each, so offsetOf(2) must be 40.
    for (auto [fieldNumber, start] : starts) EXPECT_EQ(r.offsetOf(fieldNumber - 1) + 1, start) << fieldNumber;
}

TEST_F(HeaterDataFile, SaveAsWritesTheRecordByteForByte)
{
    type(w, "Text22", "12/12/2026");
    type(w, "Text24", "P-204");
    type(w, "Text23", "North Tower");
    type(w, "Text1", "10");
    type(w, "Text13(1)", "Bar sink");
    type(w, "Text11(1)", "2");
    type(w, "Text15(1)", "4");
    type(w, "Text34", "3");
    // Calculating before the save fills the result boxes, so the record carries the computed
    // values traced below.
    calculate();
    saveAs(path("heater.dat"));
    // No message box was raised during the save.
    EXPECT_TRUE(fake().messages.empty());

    // The window as it stands: design texts, the typed values and the storage-mode
    // results (Q = 10 x 2 + 2 x 4 + 3 x 7.5 = 50.5 gph).
    QByteArray expected;
    expected += field("12/12/2026", 20) + field("P-204", 20) + field("North Tower", 40);
    // Empty and single-blank quantity texts are written as they stand, so the record keeps the
    // difference between an empty box and a box holding one blank.
    for (const char* q : {"10", "", " ", "", " ", "", " ", "", " "}) expected += field(q, 8);
    for (const char* r : {"2", "5", "10", "5", "15", "10", "20", "20", "40"}) expected += field(r, 8);
    for (const char* q : {" ", " ", "", ""}) expected += field(q, 8);
    // Each field() call yields exactly the given number of bytes whatever the text's length, as
    // the 892-byte check requires.
    expected += field("Bar sink", 20) + field("50.5", 8) + field("50.5", 8) + field("2", 8);
    expected += field("", 20) + field(" ", 8) + field("", 20) + field(" ", 8) + field("", 20) + field(" ", 8);
    for (const char* r : {"15", "15", "20", "40", "4", " ", " ", " "}) expected += field(r, 8);
    for (const char* v : {"50.5", "40", "120", "120", "1.0", "1.00", "80"}) expected += field(v, 8);
    // 50.5 x 8.34 x 80 / 0.8 is 42117 exactly, but 8.34 is held just below its
    // decimal value and the double-precision product is 42116.99999...: 42116;
    // floor(336936 / 3414) / 10 = 9.8 kW; floor(72.14) = 72 gallons.
    for (const char* v : {"42116", "", "", "42116", "72", " ", " ", "72", "9.8", "", "", "9.8"})
        expected += field(v, 8);
    expected += field(" ", 20);
    // All nineteen unit captions read Gal/Hour in storage mode; the instantaneous test below shows
    // some of them become HWSFU and GPM.
    for (int i = 0; i < 19; ++i) expected += field("Gal/Hour", 8);
    expected += field("True", 8) + field("False", 8) + field("False", 8);
    for (int i = 0; i < 8; ++i) expected += field("True", 8);
    expected += field("False", 8) + field("", 8) + field("3", 8) + field("7.5", 8);
    // Checking the expected buffer's own length first makes a wrongly built expectation fail here
    // rather than as a byte mismatch.
    ASSERT_EQ(expected.size(), 892);
    const QByteArray written = fileBytes(path("heater.dat"));
    EXPECT_EQ(written, expected);
}

TEST_F(HeaterDataFile, InstantaneousFileOpensInAStorageWindowWithItsOwnRates)
{
    // Option2 is the instantaneous mode. The combo texts typed afterwards differ from the
    // defaults, so reading them back proves they come from the file.
    w->Option2->click();
    type(w, "Combo2", "1.25");
    type(w, "Combo22", "0.75");
    type(w, "Combo23", "95");
    type(w, "Combo15", "4");
    type(w, "Text1", "8");
    type(w, "Text16", "12");
    type(w, "Text14(2)", "Sink");
    calculate();
    saveAs(path("inst.dat"));
    const QByteArray saved = fileBytes(path("inst.dat"));
    ASSERT_EQ(saved.size(), 892);

    // A fresh window starts in storage mode, so any instantaneous state it shows after Open can
    // only have come from the record.
    discardAllWindows();
    auto* fresh = open<frmheater>();
    openFile(fresh, path("inst.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_TRUE(fresh->Option2->isChecked());
    EXPECT_FALSE(fresh->Option1->isChecked());
    EXPECT_EQ(text(fresh, "Combo2"), "1.25");  // the stored rate, not the default "1"
    EXPECT_EQ(text(fresh, "Combo22"), "0.75");  // the stored factor, not 1.00
    EXPECT_EQ(text(fresh, "Combo23"), "95");
    EXPECT_EQ(text(fresh, "Combo15"), "4");
    EXPECT_EQ(text(fresh, "Combo19"), "15");
    EXPECT_EQ(text(fresh, "Label11(0)"), "HWSFU");
    EXPECT_EQ(text(fresh, "Label11(17)"), "GPM");
    EXPECT_EQ(text(fresh, "Label11(18)"), "HWSFU");
    EXPECT_EQ(text(fresh, "Text33"), "10");  // 8 x 1.25
    EXPECT_EQ(text(fresh, "Text16"), "12");
    EXPECT_EQ(text(fresh, "Text14(2)"), "Sink");
    // After loading, the storage-only controls must be hidden and the instantaneous ones shown.
    for (const char* hidden : {"Frame2", "Combo21", "Combo14", "Label17(19)", "Text31", "Label17(9)"})
        EXPECT_TRUE(control<QWidget>(fresh, hidden)->isHidden()) << hidden;
    for (const char* shownItem : {"Command6", "Text33", "Label36"})
        EXPECT_FALSE(control<QWidget>(fresh, shownItem)->isHidden()) << shownItem;

    // Saved again, the record is the same bytes.
    saveAs(fresh, path("again.dat"));
    // Open followed by Save As writes back the exact same bytes, so no field is lost or
    // reformatted on the round trip.
    EXPECT_EQ(fileBytes(path("again.dat")), saved);

    // And a storage file brings an instantaneous window back to storage.
    discardAllWindows();
    auto* storage = open<frmheater>();
    saveAs(storage, path("storage.dat"));
    // The storage window is reused: it takes the instantaneous record first and then the storage
    // one, showing that loading switches the mode in both directions.
    fresh = storage;
    openFile(fresh, path("inst.dat"));
    ASSERT_TRUE(fresh->Option2->isChecked());
    openFile(fresh, path("storage.dat"));
    EXPECT_TRUE(fresh->Option1->isChecked());
    // These are the storage record's values, and they replace the instantaneous ones left by the
    // previous Open.
    EXPECT_EQ(text(fresh, "Combo2"), "2");
    EXPECT_EQ(text(fresh, "Combo23"), "80");
    EXPECT_EQ(text(fresh, "Combo15"), "7.5");
    EXPECT_EQ(text(fresh, "Label11(0)"), "GPH");
    EXPECT_EQ(text(fresh, "Label11(18)"), "GPH");
    EXPECT_FALSE(fresh->Frame2->isHidden());
    EXPECT_TRUE(fresh->Command6->isHidden());
}

TEST_F(HeaterDataFile, LongValuesComeBackCut)
{
    // Each text is longer than its field (8, 40 and 20 bytes), so only the leading part comes
    // back.
    type(w, "Text1", "123456789");
    type(w, "Text23", QString(45, 'N'));
    type(w, "Text13(1)", QString(25, 'u'));
    saveAs(path("long.dat"));
    discardAllWindows();
    auto* fresh = open<frmheater>();
    openFile(fresh, path("long.dat"));
    EXPECT_EQ(text(fresh, "Text1"), "12345678");
    EXPECT_EQ(text(fresh, "Text23"), QString(40, 'N'));
    EXPECT_EQ(text(fresh, "Text13(1)"), QString(20, 'u'));
}

TEST_F(HeaterDataFile, FilesThatAreNoRecordChangeNothing)
{
    saveAs(path("good.dat"));
    QByteArray good = fileBytes(path("good.dat"));
    // Offsets 772 and 860 are the 0-based starts of fields 83 and 94, which the layout test puts
    // at bytes 773 and 861.
    QByteArray badFlag = good;
    badFlag.replace(772, 8, field("Maybe", 8));  // field 83
    QByteArray blankFlag = good;
    blankFlag.replace(860, 8, field("", 8));     // field 94
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", QByteArray()},
        {"short", good.left(772)},
        {"bad option", badFlag},
        {"blank visibility", blankFlag},
    };
    for (const auto& [name, bytes] : files) {
        discardAllWindows();
        // Resetting the fake layer lets each case see only its own messages. The typed Text1 and
        // Combo2 values are markers that must survive the failed Open.
        fake().reset();
        auto* fresh = open<frmheater>();
        type(fresh, "Text1", "6");
        type(fresh, "Combo2", "3");
        ASSERT_TRUE(writeFile(path(name), bytes));
        openFile(fresh, path(name));
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"}) << name;
        EXPECT_EQ(text(fresh, "Text1"), "6") << name;
        EXPECT_EQ(text(fresh, "Combo2"), "3") << name;
        // Label11(0) keeping its initial caption shows that the mode was not touched.
        EXPECT_EQ(text(fresh, "Label11(0)"), "Gal/Hour") << name;
    }
    // A cancelled dialog, a file that does not exist.
    fake().reset();
    // A queued nullopt answer makes the Open dialog report a cancel. Clicking Open gives the first
    // message, and opening the missing file gives the second.
    fake().openAnswers.push_back(std::nullopt);
    click(w = open<frmheater>(), "Open");
    openFile(w, path("missing.dat"));
    EXPECT_EQ(fake().messageTexts(), (QStringList{"You canceled your selection!", "You canceled your selection!"}));
    // Opening a missing file must not create it.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
    // A cancelled Save As dialog likewise reports that nothing was saved.
    fake().saveAnswers.push_back(std::nullopt);
    click(w, "SaveAs");
    EXPECT_EQ(fake().messageTexts().last(), "You didn't save anything!");
}

TEST_F(HeaterDataFile, LongerFileOpensFromItsRecordAndSaveWritesExactlyTheRecord)
{
    saveAs(path("base.dat"));
    QByteArray bytes = fileBytes(path("base.dat"));
    // Offset 80 is field 4, which the layout puts at byte 81.
    bytes.replace(80, 8, field("7", 8));  // "Private Lavs" quantity
    // Bytes after the 892-byte record are ignored on Open.
    bytes += "TAIL-BYTES";
    ASSERT_TRUE(writeFile(path("long.dat"), bytes));
    openFile(w, path("long.dat"));
    EXPECT_EQ(text(w, "Text1"), "7");
    type(w, "Text1", "9");
    saveAs(path("long.dat"));
    const QByteArray after = fileBytes(path("long.dat"));
    // Saving over the longer file replaces it with exactly one record.
    EXPECT_EQ(after.size(), 892);  // the old tail is not kept
    EXPECT_EQ(after.mid(80, 8), field("9", 8));
}

TEST_F(HeaterDataFile, OpenLeavesTheCheckBoxesAlone)
{
    saveAs(path("c.dat"));
    // The boxes are changed after the save, so an Open that restored them would undo these states.
    w->Check1->setChecked(false);
    w->Check2->setChecked(true);
    openFile(w, path("c.dat"));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_TRUE(w->Check2->isChecked());
}

}  // namespace
}  // namespace zorva::test
