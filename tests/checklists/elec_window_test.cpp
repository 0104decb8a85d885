/*
 * Tests the electrical power demand checklist window: its controls and first texts, Clear, and
 * saving and opening its fixed 1980-byte record. The record holds four header fields of 20, 40, 20
 * and 40 bytes. Fifteen rows follow, stored column by column: device 40, volts 8, phase 8, power
 * 20 and notes 40. Last come fifteen 8-byte check states. The helpers map row numbers to generated
 * control names and build a record whose fields each hold a distinct text, so any field read from
 * or written to the wrong offset shows as a mismatch.
 */
#include "checklist_fixture.h"
#include "checklists/frmElec.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// The row controls by column, rows 1 to 15.
QByteArray deviceName(int r) { return r == 1 ? QByteArray("Text1(1)") : numberedName("Text", r); }
// Volts combos are Combo1 to Combo15 and phase combos Combo16 to Combo30; power boxes are Text16
// to Text30 and notes Text31 to Text45, while row 1's device alone is Text1(1).
QByteArray voltsName(int r) { return numberedName("Combo", r); }
QByteArray phaseName(int r) { return numberedName("Combo", r + 15); }
QByteArray powerName(int r) { return numberedName("Text", r + 15); }
QByteArray notesName(int r) { return numberedName("Text", r + 30); }
QByteArray checkName(int r) { return numberedName("Check", r); }

// 120 header bytes, plus 15 × (40 + 8 + 8 + 20 + 40) = 1740 row bytes, plus 15 × 8 check bytes
// gives 1980.
constexpr int kRecord = 1980;

// A record laid out by the file offsets of the electrical checklist: every field
// holds a text of its own, and the check boxes the given states.
QByteArray distinctRecord(const QByteArray& checks = "101010101010101")
{
    // The header fields in file order: Text1(0) 20 bytes, Text47 40, Text48 20, Combo31 40.
    QByteArray b = field("12/12/2026", 20) + field("Project 2026-114", 40) + field("Lakeside", 20) +
                   field("7", 40);
    for (int r = 1; r <= 15; ++r) b += field("Device " + QByteArray::number(r), 40);
    for (int r = 1; r <= 15; ++r) b += field("V" + QByteArray::number(r), 8);
    for (int r = 1; r <= 15; ++r) b += field("P" + QByteArray::number(r), 8);
    for (int r = 1; r <= 15; ++r) b += field(QByteArray::number(r) + " HP", 20);
    for (int r = 1; r <= 15; ++r) b += field("Room " + QByteArray::number(100 + r), 40);
    // One character of checks per row, so the default ticks rows 1, 3, 5 and every other odd row.
    for (int r = 1; r <= 15; ++r) b += field(checks.mid(r - 1, 1), 8);
    return b;
}

class ElecWindow : public ChecklistTest<frmElec> {};

TEST_F(ElecWindow, LayoutNamesAndInitialTexts)
{
    EXPECT_EQ(w->windowTitle(), "Information Exchange Program");
    EXPECT_EQ(text(w, "Label9(1)"), "Electrical Power Demand Check List");
    // The three header text boxes start holding one blank.
    for (const char* header : {"Text1(0)", "Text47", "Text48"}) EXPECT_EQ(text(w, header), " ") << header;
    EXPECT_EQ(text(w, "Combo31"), "1");
    EXPECT_EQ(comboItems(w, "Combo31"), (QStringList{"1", "2", "3", "4", "5"}));
    const QStringList volts{"12", "24", "110", "115", "120", "200", "208", "220", "230", "240", "460", "480", "575", "600"};
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE(r);
        // Row 1's device box starts empty while every other row's holds one blank.
        EXPECT_EQ(text(w, deviceName(r)), r == 1 ? "" : " ");
        EXPECT_EQ(text(w, voltsName(r)), " ");
        // Every volts combo lists the same 14 voltages.
        EXPECT_EQ(comboItems(w, voltsName(r)), volts);
        EXPECT_EQ(text(w, phaseName(r)), " ");
        EXPECT_EQ(comboItems(w, phaseName(r)), (QStringList{"1", "3"}));
        EXPECT_EQ(text(w, powerName(r)), " ");
        EXPECT_EQ(text(w, notesName(r)), " ");
        EXPECT_EQ(tickState(w, checkName(r)), Qt::Unchecked);
        // Each check box carries one blank as its caption.
        EXPECT_EQ(text(w, checkName(r)), " ");
        EXPECT_EQ(text(w, numberedName("lblRow(", r) + ")"), QString::number(r));
    }
    // Row 1's device box is element 1 of the array whose element 0 is the date.
    EXPECT_EQ(w->Text1[1], w->rows[0].device);
    EXPECT_EQ(w->Text1[0]->objectName(), "Text1(0)");
    // rows is zero-based: rows[6] is row 7, whose phase is Combo 7 + 15 and whose notes are Text 7
    // + 30.
    EXPECT_EQ(w->rows[6].phase->objectName(), "Combo22");
    EXPECT_EQ(w->rows[6].notes->objectName(), "Text37");

    const std::pair<const char*, const char*> buttons[] = {{"CmdClear", "Clear"}, {"cmdOpen", "Open"},
                                                           {"CmdSave", "SaveAs"}, {"Command1", "Print"},
                                                           {"End", "Close ALL"}, {"Command6", "Help"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(text(w, name), caption) << name;
    EXPECT_EQ(w->findChild<QPushButton*>("Calculate"), nullptr);
    // No Calculate button exists on this window.
    EXPECT_EQ(w->defaultButton(), nullptr);  // nothing to calculate: Enter presses nothing
    ASSERT_NE(w->Picture1, nullptr);
    EXPECT_FALSE(w->Picture1->pixmap().isNull());
    // Rows 360 twips apart, in order down the page.
    for (int r = 2; r <= 15; ++r) EXPECT_GT(w->rows[r - 1].device->y(), w->rows[r - 2].device->y());
}

TEST_F(ElecWindow, ClearBlanksEveryBoxAndUnticksTheRows)
{
    type(w, "Text1(0)", "12/12/2026");
    type(w, "Text47", "2026-114");
    type(w, "Text48", "Lakeside Elementary");
    type(w, "Combo31", "3");
    for (int r = 1; r <= 15; ++r) {
        type(w, deviceName(r), "Water heater");
        // 277 is not in the volts list, so this also shows that Clear blanks typed combo text.
        type(w, voltsName(r), "277");
        type(w, phaseName(r), "3");
        type(w, powerName(r), "4500 W");
        type(w, notesName(r), "Mech room");
        click(w, checkName(r));
    }
    // The dimmed third state, set directly, so Clear is shown to untick it too.
    setTick(w, "Check9", Qt::PartiallyChecked);
    click(w, "CmdClear");
    // Combo31 clears to one blank, not to its first value of 1.
    for (const char* header : {"Text1(0)", "Text47", "Text48", "Combo31"}) EXPECT_EQ(text(w, header), " ") << header;
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE(r);
        for (const QByteArray& name : {deviceName(r), voltsName(r), phaseName(r), powerName(r), notesName(r)})
            EXPECT_EQ(text(w, name), " ") << name.constData();
        EXPECT_EQ(tickState(w, checkName(r)), Qt::Unchecked);
    }
    // Clear blanks only the edit text; the item lists are left whole.
    EXPECT_EQ(comboItems(w, "Combo31").size(), 5);  // the lists stay
    EXPECT_EQ(comboItems(w, "Combo1").size(), 14);
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(ElecWindow, SaveAfterClearWritesBlanksAndUntickedStates)
{
    click(w, "CmdClear");
    saveAs(path("blank.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // 1860 blank text bytes, then 15 check fields of 0.
    EXPECT_EQ(fileBytes(path("blank.dat")), clearedRecord(1860));
    // 94 fields: 4 header, 75 row and 15 check fields.
    EXPECT_EQ(w->record().fieldCount(), 94);
    EXPECT_EQ(w->record().length(), kRecord);

    // Opened again: empty boxes, the page number included, and unticked rows.
    type(w, "Combo31", "4");
    click(w, "Check2");
    openFile(path("blank.dat"));
    // Open trims, so the blank written for Combo31 comes back as an empty text.
    EXPECT_EQ(text(w, "Combo31"), "");
    EXPECT_EQ(text(w, "Text48"), "");
    EXPECT_EQ(text(w, "Text45"), "");
    EXPECT_EQ(tickState(w, "Check2"), Qt::Unchecked);
}

TEST_F(ElecWindow, SaveWritesEachFieldAtItsOffsetCutAtItsWidth)
{
    type(w, "Text1(0)", "Saturday 12 December 2026");           // 26: first 20
    type(w, "Text47", "Project number of thirty chars");          // 30: whole (field of 40)
    type(w, "Text48", "Lakeside Elementary School");              // 26: first 20 (field of 20)
    type(w, "Combo31", "12");                                     // typed page number
    type(w, "Text1(1)", "Domestic water booster pump package, duplex");  // 43: first 40
    type(w, "Combo1", "277");                                     // typed voltage not in the list
    type(w, "Combo16", "3");
    type(w, "Text16", "15 HP each, 30 HP total");                 // 23: first 20
    type(w, "Text31", "  Mechanical room B-104, on housekeeping pad  ");  // blanks kept, cut at 40
    type(w, "Text15", "Heat trace");                              // row 15 device
    type(w, "Combo15", "120/208 V");                              // 9: first 8
    type(w, "Combo30", "single phase");                           // 12: first 8
    type(w, "Text30", "800 W");
    type(w, "Text45", "Roof");
    click(w, "Check1");
    click(w, "Check15");
    saveAs(path("page.dat"));
    ASSERT_TRUE(fake().messages.empty());

    const QByteArray bytes = fileBytes(path("page.dat"));
    ASSERT_EQ(bytes.size(), kRecord);
    struct Field {
        int offset, width;
        QByteArray content;
    };
    // A column's field for row r sits at the column's start plus width × (r − 1): row 15's device
    // at 120 + 40 × 14 = 680.
    const Field fields[] = {
        {0, 20, "Saturday 12 December"},
        {20, 40, "Project number of thirty chars"},
        {60, 20, "Lakeside Elementary "},
        {80, 40, "12"},
        {120, 40, "Domestic water booster pump package, dup"},
        {120 + 40 * 14, 40, "Heat trace"},
        {720, 8, "277"},
        {720 + 8 * 14, 8, "120/208 "},
        {840, 8, "3"},
        {840 + 8 * 14, 8, "single p"},
        {960, 20, "15 HP each, 30 HP to"},
        {960 + 20 * 14, 20, "800 W"},
        {1260, 40, "  Mechanical room B-104, on housekeeping"},
        {1260 + 40 * 14, 40, "Roof"},
        {1860, 8, "1"},
        {1860 + 8, 8, "0"},
        {1860 + 8 * 14, 8, "1"},
    };
    for (const Field& f : fields) EXPECT_EQ(bytes.mid(f.offset, f.width), field(f.content, f.width)) << f.offset;

    // Open brings the texts back trimmed and cut.
    click(w, "CmdClear");
    openFile(path("page.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text1(0)"), "Saturday 12 December");
    EXPECT_EQ(text(w, "Text47"), "Project number of thirty chars");
    EXPECT_EQ(text(w, "Text48"), "Lakeside Elementary");
    EXPECT_EQ(text(w, "Combo31"), "12");
    EXPECT_EQ(text(w, "Text1(1)"), "Domestic water booster pump package, dup");
    EXPECT_EQ(text(w, "Combo1"), "277");
    // The cut text "120/208 " loses its trailing blank on open.
    EXPECT_EQ(text(w, "Combo15"), "120/208");
    // Open drops the two leading blanks that the saved 40 bytes kept.
    EXPECT_EQ(text(w, "Text31"), "Mechanical room B-104, on housekeeping");
    EXPECT_EQ(text(w, "Text2"), "");  // a box that held one blank comes back empty
    EXPECT_EQ(tickState(w, "Check1"), Qt::Checked);
    EXPECT_EQ(tickState(w, "Check2"), Qt::Unchecked);
    EXPECT_EQ(tickState(w, "Check15"), Qt::Checked);
}

TEST_F(ElecWindow, OpenThenSaveGivesTheSameBytes)
{
    // Every field holds its own text, so identical bytes after Open and Save show each field
    // returns to its own offset.
    const QByteArray record = distinctRecord();
    ASSERT_TRUE(writeFile(path("in.dat"), record));
    openFile(path("in.dat"));
    ASSERT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text47"), "Project 2026-114");
    EXPECT_EQ(text(w, "Text48"), "Lakeside");
    EXPECT_EQ(text(w, "Combo31"), "7");
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text(w, deviceName(r)), "Device " + QString::number(r));
        EXPECT_EQ(text(w, voltsName(r)), "V" + QString::number(r));
        EXPECT_EQ(text(w, phaseName(r)), "P" + QString::number(r));
        EXPECT_EQ(text(w, powerName(r)), QString::number(r) + " HP");
        EXPECT_EQ(text(w, notesName(r)), "Room " + QString::number(100 + r));
        EXPECT_EQ(tickState(w, checkName(r)), r % 2 ? Qt::Checked : Qt::Unchecked);
    }
    saveAs(path("out.dat"));
    EXPECT_EQ(fileBytes(path("out.dat")), record);
}

TEST_F(ElecWindow, SaveOverALongerFileWritesExactlyTheRecord)
{
    // Bytes past the record check that Open reads only the first 1980 and Save leaves no more than
    // the record.
    const QByteArray tail = "page two follows";
    ASSERT_TRUE(writeFile(path("long.dat"), distinctRecord() + tail));
    openFile(path("long.dat"));
    EXPECT_EQ(text(w, "Text15"), "Device 15");  // the first 1980 bytes only
    type(w, "Text15", "Sump pump");
    saveAs(path("long.dat"));
    const QByteArray bytes = fileBytes(path("long.dat"));
    ASSERT_EQ(bytes.size(), kRecord);  // the old tail is not kept
    EXPECT_EQ(bytes.mid(120 + 40 * 14, 40), field("Sump pump", 40));
}

TEST_F(ElecWindow, DimmedThirdStateFromAFile)
{
    // A 2 in row 1's check field opens as the partly checked state and saves back as 2.
    ASSERT_TRUE(writeFile(path("dim.dat"), distinctRecord("200000000000000")));
    openFile(path("dim.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(tickState(w, "Check1"), Qt::PartiallyChecked);
    saveAs(path("dim2.dat"));
    EXPECT_EQ(fileBytes(path("dim2.dat")).mid(1860, 8), field("2", 8));
    // Clicks never come back to the dimmed state.
    for (Qt::CheckState expected : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
        click(w, "Check1");
        EXPECT_EQ(tickState(w, "Check1"), expected);
    }
}

TEST_F(ElecWindow, BadFilesChangeNothing)
{
    type(w, "Text48", "Current page");
    type(w, "Text2", "Current device");
    click(w, "Check3");
    click(w, "Check7");
    // A good record with every check field 0, so each case below differs from it only where named.
    const QByteArray good = distinctRecord("000000000000000");
    struct Case {
        const char* why;
        QByteArray bytes;
    };
    // Row 5's check field begins at 1860 + 8 × 4 = 1892.
    auto withCheck5 = [&](const QByteArray& field) { return QByteArray(good).replace(1860 + 8 * 4, 8, field); };
    const Case cases[] = {
        {"a letter in row 5's check field", withCheck5(field("x", 8))},
        {"a blank check field", withCheck5(QByteArray(8, ' '))},
        {"a state other than 0, 1, 2", withCheck5(field("3", 8))},
        {"the words True and False are not check states", withCheck5(field("True", 8))},
        {"one byte short", good.left(kRecord - 1)},
        {"an empty file", QByteArray()},
    };
    // Each bad file shows the cancel message and leaves the typed texts and ticks as they were;
    // Check1 staying unticked shows that no part of the bad record was applied.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fake().messages.clear();
        ASSERT_TRUE(writeFile(path("bad.dat"), c.bytes));
        openFile(path("bad.dat"));
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
        EXPECT_EQ(text(w, "Text48"), "Current page");
        EXPECT_EQ(text(w, "Text2"), "Current device");
        EXPECT_EQ(tickState(w, "Check3"), Qt::Checked);
        EXPECT_EQ(tickState(w, "Check7"), Qt::Checked);
        EXPECT_EQ(tickState(w, "Check1"), Qt::Unchecked);
    }

    fake().messages.clear();
    click(w, "cmdOpen");  // cancelled
    // A cancelled open shows the same message as a bad file.
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(text(w, "Text48"), "Current page");

    fake().messages.clear();
    click(w, "CmdSave");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
    fake().messages.clear();
    saveAs(dir.path());  // a folder cannot be written
    // A failed write shows the same message as a cancelled save.
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

TEST_F(ElecWindow, HelpPage)
{
    click(w, "Command6");
    QWidget* help = findWindow("ETEXT");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Electrical Checklist Help Form");
    // The phrases must appear in the help text in this order.
    expectInOrder(helpText(findWindow("ETEXT")),
                  {"devices that need electrical connections", "electrical engineer", "page number", "Device:",
                   "Volts:", "Phase:", "Power:", "horsepower or watts", "Location/Notes:"});
    click(w, "Command6");  // the same page again
    // A second press shows the same help window rather than a new one.
    EXPECT_EQ(findWindow("ETEXT"), help);
    EXPECT_TRUE(fake().messages.empty());
}

}  // namespace
