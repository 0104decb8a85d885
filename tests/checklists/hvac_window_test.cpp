/*
 * Tests the HVAC plumbing checklist window: its control names and starting texts, what Clear
 * leaves, and the 2060-byte record that its Save As writes and its Open reads back. kRows and the
 * four row helpers give each of the 15 rows its control names and the byte offset and width of
 * each field. distinctRecord uses them to build a record in which every byte is assigned. The
 * tests drive the window through the fixture's type, click, saveAs and openFile, then compare
 * control texts or file bytes. fake() collects the message boxes, so an empty list means the step
 * raised no error.
 */
#include "checklist_fixture.h"
#include "checklists/frmHVAC.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Record length in bytes: the last field, row 15's check, starts at checkAt(15) = 1940 + 8 × 14 =
// 2052 and is 8 wide, so it ends at 2060.
constexpr int kRecord = 2060;

// Row controls and file offsets as the mechanical checklist's table lays them out.
struct RowLayout {
    const char* location;
    int locationAt;
    const char* demand;
    // Every location field is 40 bytes wide, so the table holds no width for it; the demand and
    // notes widths differ from row to row.
    int demandAt, demandWidth;
    const char* notes;
    int notesAt, notesWidth;
};
// Offsets are not in row order. Row 1's demand sits at 140, between the locations of rows 1 and 2,
// and the other demands follow the last location (700 + 40 = 740). Row 1's notes take 20 bytes at
// 1040, and rows 2 to 15 take 40 each from 1060 up to 1620, where Combo1 begins.
constexpr RowLayout kRows[15] = {
    {"Text4", 100, "Text5", 140, 40, "Text34", 1040, 20},    {"Text6", 180, "Text20", 740, 40, "Text35", 1060, 40},
    {"Text7", 220, "Text21", 780, 20, "Text36", 1100, 40},   {"Text8", 260, "Text22", 800, 20, "Text37", 1140, 40},
    {"Text9", 300, "Text23", 820, 20, "Text38", 1180, 40},   {"Text10", 340, "Text24", 840, 20, "Text39", 1220, 40},
    {"Text11", 380, "TEXT25", 860, 20, "Text40", 1260, 40},  {"Text12", 420, "Text26", 880, 20, "Text41", 1300, 40},
    {"Text13", 460, "Text27", 900, 20, "Text42", 1340, 40},  {"Text14", 500, "Text28", 920, 20, "Text43", 1380, 40},
    {"Text15", 540, "Text29", 940, 20, "Text44", 1420, 40},  {"Text16", 580, "Text30", 960, 20, "Text45", 1460, 40},
    {"Text17", 620, "Text31", 980, 20, "Text46", 1500, 40},  {"Text18", 660, "Text32", 1000, 20, "Text47", 1540, 40},
    {"Text19", 700, "Text33", 1020, 20, "Text48", 1580, 40},
};
// Requirement combos are numbered one above their row, from row 1 → Combo2 to row 15 → Combo16,
// because Combo1 is the page-number combo.
QByteArray requirementName(int r) { return numberedName("Combo", r + 1); }
// 20-byte requirement fields start at 1640: row 4 → 1700 and row 15 → 1920, which ends at 1940,
// where the check fields begin.
int requirementAt(int r) { return 1640 + 20 * (r - 1); }
QByteArray checkName(int r) { return numberedName("Check", r); }
// 8-byte check fields start at 1940: row 5 → 1972.
int checkAt(int r) { return 1940 + 8 * (r - 1); }

// A record built field by field at the table's offsets: distinct texts, the
// given check states.
QByteArray distinctRecord(const QByteArray& checks = "110011001100110")
{
    // Filled with '#' first, so any byte that no put covers stays visible to the check just before
    // the return.
    QByteArray b(kRecord, '#');
    // Each field is replaced over exactly its width, so the record keeps its 2060 bytes whatever
    // the length of the text.
    auto put = [&](int at, int width, const QByteArray& text) { b.replace(at, width, field(text, width)); };
    put(0, 20, "12/12/2026");
    put(20, 60, "Lakeside Elementary School, phase two addition");
    put(80, 20, "2026-114");
    // Combo1, the page number, sits between the last notes field and the first requirement field.
    put(1620, 20, "9");
    for (int r = 1; r <= 15; ++r) {
        const RowLayout& row = kRows[r - 1];
        const QByteArray n = QByteArray::number(r);
        put(row.locationAt, 40, "AHU-" + n + " penthouse");
        put(row.demandAt, row.demandWidth, n + "0 gpm");
        put(row.notesAt, row.notesWidth, "Note " + n);
        // Row 4 gets "Vent", which is not among the combo's five items, so a round trip also shows
        // that Open accepts any combo text.
        put(requirementAt(r), 20, r == 4 ? "Vent" : "Steam");
        // One character of checks per row. With the default "110011001100110", rows 1, 2, 5, 6, 9,
        // 10, 13 and 14 are ticked and the other seven are not.
        put(checkAt(r), 8, checks.mid(r - 1, 1));
    }
    EXPECT_EQ(b.indexOf('#'), -1);  // every byte belongs to a field
    return b;
}

class HvacWindow : public ChecklistTest<frmHVAC> {
protected:
    // Gives the fixture this window's Save As and Open button names, the same names the button
    // table below checks.
    HvacWindow() { fileButtons("SaveAs", "CmdOpen"); }
};

TEST_F(HvacWindow, LayoutNamesAndInitialTexts)
{
    EXPECT_EQ(w->windowTitle(), "Information Exchange Program");
    EXPECT_EQ(text(w, "Label9(1)"), "HVAC Plumbing Requirements Check List");
    for (const char* header : {"Text1", "Text2", "Text3"}) EXPECT_EQ(text(w, header), "") << header;
    EXPECT_EQ(text(w, "Combo1"), "1");
    EXPECT_EQ(comboItems(w, "Combo1"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w->Frame3->title(), " ");
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE(r);
        const RowLayout& row = kRows[r - 1];
        // rows is indexed from zero, while the rows, combos and checks are named from one.
        const std::size_t i = static_cast<std::size_t>(r - 1);
        EXPECT_EQ(w->rows[i].location->objectName(), row.location);
        EXPECT_EQ(w->rows[i].demand->objectName(), row.demand);
        EXPECT_EQ(w->rows[i].notes->objectName(), row.notes);
        EXPECT_EQ(w->rows[i].requirement->objectName(), QString::fromLatin1(requirementName(r)));
        EXPECT_EQ(w->rows[i].check->objectName(), QString::fromLatin1(checkName(r)));
        // Only rows 1 to 5 start with a single blank in the location box, and only Check1 has a
        // single-blank caption; the rest start empty.
        EXPECT_EQ(text(w, row.location), r <= 5 ? " " : "");
        EXPECT_EQ(text(w, row.demand), "");
        EXPECT_EQ(text(w, row.notes), "");
        EXPECT_EQ(text(w, requirementName(r)), "");
        EXPECT_EQ(comboItems(w, requirementName(r)), (QStringList{"Water", "Drain", "Gas", "Steam", "Hose Bibb"}));
        EXPECT_EQ(tickState(w, checkName(r)), Qt::Unchecked);
        EXPECT_EQ(text(w, checkName(r)), r == 1 ? " " : "");
    }
    const std::pair<const char*, const char*> buttons[] = {{"CmdClear", "Clear"}, {"CmdOpen", "Open"},
                                                           {"SaveAs", "SaveAs"}, {"CmdPrint", "Print"},
                                                           {"CmdCloseAll", "Close ALL"}, {"Command1", "Help"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(text(w, name), caption) << name;
    EXPECT_EQ(w->defaultButton(), nullptr);
    EXPECT_FALSE(w->Picture1->pixmap().isNull());
}

TEST_F(HvacWindow, ClearBlanksEveryBoxAndUnticksTheRows)
{
    // 48 boxes: the three header boxes plus three per row (15 × 3 = 45).
    for (int n = 1; n <= 48; ++n) w->textBox(n)->setText("typed " + QString::number(n));
    type(w, "Combo1", "2");
    for (int r = 1; r <= 15; ++r) {
        type(w, requirementName(r), "Gas");
        click(w, checkName(r));
    }
    click(w, "CmdClear");
    // Clear leaves a single blank in each box and combo, not an empty string.
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(w->textBox(n)->text(), " ") << n;
    EXPECT_EQ(text(w, "Combo1"), " ");
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(text(w, requirementName(r)), " ") << r;
        EXPECT_EQ(tickState(w, checkName(r)), Qt::Unchecked) << r;
    }
    // Clear changes only Combo16's text; row 15's list keeps its five items.
    EXPECT_EQ(comboItems(w, "Combo16").size(), 5);
}

TEST_F(HvacWindow, SaveAfterClearWritesBlanksAndUntickedStates)
{
    click(w, "CmdClear");
    saveAs(path("blank.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // The whole file must equal the fixture's clearedRecord, which is given 1940, the offset of
    // the first check field.
    EXPECT_EQ(fileBytes(path("blank.dat")), clearedRecord(1940));
    // 79 fields: 3 headers, 45 row boxes, Combo1, 15 requirement combos and 15 checks; their
    // widths add up to the 2060 bytes.
    EXPECT_EQ(w->record().fieldCount(), 79);
    EXPECT_EQ(w->record().length(), kRecord);

    // Changes two controls after saving, so that reopening visibly restores them.
    type(w, "Combo1", "3");
    click(w, "Check15");
    openFile(path("blank.dat"));
    // Combo1 was saved as blanks and Open trims blanks, so it comes back empty rather than as the
    // single blank that Clear wrote.
    EXPECT_EQ(text(w, "Combo1"), "");
    EXPECT_EQ(text(w, "Text4"), "");  // the starting blank comes back empty
    EXPECT_EQ(tickState(w, "Check15"), Qt::Unchecked);
}

TEST_F(HvacWindow, ColumnWidthsFollowTheControlNumbers)
{
    // 30 characters fit whole in the 40-byte notes of rows 2 to 15 but are cut to 20 in row 1. The
    // 25-character demand likewise fits rows 1 and 2 but is cut to 20 from row 3 on.
    const QByteArray note30 = "Floor drain 4 in, trap primer";    // 29 + 1 below
    const QByteArray note = note30 + "s";                          // 30 characters
    const QByteArray demand = "35 gpm at 40 psi residual";         // 25 characters
    for (int r = 1; r <= 15; ++r) {
        type(w, kRows[r - 1].notes, QString::fromLatin1(note));
        type(w, kRows[r - 1].demand, QString::fromLatin1(demand));
        type(w, kRows[r - 1].location, QString::fromLatin1("Mechanical penthouse, roof level east wing"));  // 42
    }
    // 70 characters go into the 60-byte project field at 20, so the last 10 are lost.
    const QByteArray name70 = "Lakeside Elementary School addition and renovation, phase two, bldg. B";  // 70
    type(w, "Text2", QString::fromLatin1(name70));
    type(w, "Text1", "Saturday 12 December 2026");
    type(w, "Text3", "2026-114-PLUMBING-REV-3");
    // "12" is outside Combo1's list of 1 to 5, yet it is written as typed.
    type(w, "Combo1", "12");
    type(w, "Combo5", "Vent");
    click(w, "Check2");
    saveAs(path("page.dat"));
    // Any message here would mean the save failed, and the byte checks below would then prove
    // nothing.
    ASSERT_TRUE(fake().messages.empty());

    const QByteArray bytes = fileBytes(path("page.dat"));
    ASSERT_EQ(bytes.size(), kRecord);
    ASSERT_EQ(name70.size(), 70);
    ASSERT_EQ(note.size(), 30);
    ASSERT_EQ(demand.size(), 25);
    EXPECT_EQ(bytes.mid(0, 20), "Saturday 12 December");
    EXPECT_EQ(bytes.mid(20, 60), name70.left(60));
    // The job-number header is cut to its 20 bytes.
    EXPECT_EQ(bytes.mid(80, 20), "2026-114-PLUMBING-RE");
    EXPECT_EQ(bytes.mid(1620, 20), field("12", 20));
    EXPECT_EQ(bytes.mid(requirementAt(4), 20), field("Vent", 20));
    EXPECT_EQ(bytes.mid(checkAt(2), 8), field("1", 8));
    // The unticked Check1 is saved as "0" and the ticked Check2 as "1".
    EXPECT_EQ(bytes.mid(checkAt(1), 8), field("0", 8));
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE(r);
        const RowLayout& row = kRows[r - 1];
        EXPECT_EQ(bytes.mid(row.locationAt, 40), "Mechanical penthouse, roof level east wi");
        // Demand: whole in rows 1 and 2 (40 wide), first 20 from row 3 on.
        EXPECT_EQ(bytes.mid(row.demandAt, row.demandWidth), field(r <= 2 ? demand : demand.left(20), row.demandWidth));
        // Notes: first 20 in row 1, whole from row 2 on.
        EXPECT_EQ(bytes.mid(row.notesAt, row.notesWidth), field(r == 1 ? note.left(20) : note, row.notesWidth));
    }

    // Clearing first makes sure the values checked below come from the file, not from the boxes as
    // they were typed.
    click(w, "CmdClear");
    openFile(path("page.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // Open trims the blanks that pad a field, so a cut value is compared trimmed.
    EXPECT_EQ(text(w, "Text34"), QString::fromLatin1(note.left(20)).trimmed());
    EXPECT_EQ(text(w, "Text35"), QString::fromLatin1(note));
    EXPECT_EQ(text(w, "Text20"), QString::fromLatin1(demand));
    EXPECT_EQ(text(w, "Text21"), QString::fromLatin1(demand.left(20)).trimmed());
    EXPECT_EQ(text(w, "Combo1"), "12");
    EXPECT_EQ(text(w, "Combo5"), "Vent");
    EXPECT_EQ(tickState(w, "Check2"), Qt::Checked);
}

TEST_F(HvacWindow, OpenThenSaveGivesTheSameBytes)
{
    const QByteArray record = distinctRecord();
    ASSERT_TRUE(writeFile(path("in.dat"), record));
    openFile(path("in.dat"));
    ASSERT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text2"), "Lakeside Elementary School, phase two addition");
    EXPECT_EQ(text(w, "Combo1"), "9");
    for (int r = 1; r <= 15; ++r) {
        SCOPED_TRACE(r);
        const RowLayout& row = kRows[r - 1];
        EXPECT_EQ(text(w, row.location), "AHU-" + QString::number(r) + " penthouse");
        EXPECT_EQ(text(w, row.demand), QString::number(r) + "0 gpm");
        EXPECT_EQ(text(w, row.notes), "Note " + QString::number(r));
        EXPECT_EQ(text(w, requirementName(r)), r == 4 ? "Vent" : "Steam");
        // The expected states come from the same string that distinctRecord uses by default.
        EXPECT_EQ(tickState(w, checkName(r)), QByteArray("110011001100110")[r - 1] == '1' ? Qt::Checked : Qt::Unchecked);
    }
    saveAs(path("out.dat"));
    // Byte-for-byte equality shows that every distinct field value is written back at its own
    // offset and width.
    EXPECT_EQ(fileBytes(path("out.dat")), record);

    // A longer file: Open takes the first 2060 bytes; Save As over it writes
    // exactly the record, the old tail gone.
    const QByteArray tail = "next page";
    ASSERT_TRUE(writeFile(path("long.dat"), record + tail));
    openFile(path("long.dat"));
    // Text19 is row 15's location, at offset 700, where the saved bytes are checked below.
    type(w, "Text19", "Boiler room");
    saveAs(path("long.dat"));
    const QByteArray bytes = fileBytes(path("long.dat"));
    ASSERT_EQ(bytes.size(), kRecord);
    EXPECT_EQ(bytes.mid(700, 40), field("Boiler room", 40));
}

TEST_F(HvacWindow, BadFilesChangeNothing)
{
    type(w, "Text2", "Current project");
    type(w, "Text38", "Current note");
    click(w, "Check4");
    // Every check is off in the file, so the ticked Check4 set above would change if any case
    // restored the controls.
    const QByteArray good = distinctRecord("000000000000000");
    // Copies good and overwrites row 5's 8-byte check field at checkAt(5) = 1972.
    auto withCheck5 = [&](const QByteArray& field) { return QByteArray(good).replace(checkAt(5), 8, field); };
    // Open must refuse each of these: three unreadable check fields, one file 2059 bytes long and
    // one 1980 bytes long, both shorter than the record.
    const std::pair<const char*, QByteArray> cases[] = {
        {"a letter in row 5's check field", withCheck5(field("A", 8))},
        {"a blank check field", withCheck5(QByteArray(8, ' '))},
        {"a negative state", withCheck5(field("-1", 8))},
        {"one byte short", good.left(kRecord - 1)},
        {"the electrical checklist's record length", good.left(1980)},
    };
    for (const auto& [why, bytes] : cases) {
        SCOPED_TRACE(why);
        // Cleared each time, so that only this case's message is compared.
        fake().messages.clear();
        ASSERT_TRUE(writeFile(path("bad.dat"), bytes));
        openFile(path("bad.dat"));
        // A refused file is reported with the same text as a cancelled dialog.
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
        EXPECT_EQ(text(w, "Text2"), "Current project");
        EXPECT_EQ(text(w, "Text38"), "Current note");
        EXPECT_EQ(tickState(w, "Check4"), Qt::Checked);
    }
    fake().messages.clear();
    click(w, "SaveAs");  // cancelled
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

TEST_F(HvacWindow, HelpPage)
{
    click(w, "Command1");
    // The help window is found by its object name MTEXT.
    QWidget* help = findWindow("MTEXT");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "HVAC Checklist Help Form");
    // The phrases must appear in this order, not merely somewhere in the text.
    expectInOrder(helpText(findWindow("MTEXT")),
                  {"plumbing services required by HVAC", "plumbing drawings", "page number", "Location:",
                   "room name or number", "Requirement:", "Demand:", "pounds of steam", "Notes:", "floor drain size"});
    EXPECT_TRUE(fake().messages.empty());
}

}  // namespace
