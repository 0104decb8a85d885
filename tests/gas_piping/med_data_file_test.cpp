/*
 * Drives the medical gas window through Save As and Open, with faked file dialogs and messages. It
 * checks the fixed-length record the window writes, byte for byte, and what opening a record
 * restores. The air case fills one section, saves it, then reopens it in a fresh window and
 * compares the boxes, option buttons, shown controls, captions and tabulation grid. Further cases
 * check that reserved fields are written blank and that cancelled dialogs write nothing. They also
 * check that malformed, short, empty or missing files leave the window untouched, and that long
 * texts come back cut to their field widths.
 */
#include <QDir>
#include <QFile>

#include "common/data_file_store.h"
#include "common/tabulation_form.h"
#include "gas_piping/frmMed.h"
#include "support/data_files.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Reserved and empty fields are stored as runs of spaces as wide as the field.
QByteArray blanks(int width) { return QByteArray(width, ' '); }

// With no tabulation window, each cell reads as a marker text, so a comparison fails on a readable
// value instead of going through a null pointer.
QStringList gridRow(int row)
{
    QStringList cells;
    auto* g = find<frmMedGrid>();
    for (int col = 0; col < 5; ++col) cells << (g ? g->cell(row, col) : QStringLiteral("<no window>"));
    return cells;
}

class MedFile : public DataFileWindowTest<frmMed> {
protected:
    // Closing every window and resetting the fake before opening a new frmMed makes a later Open
    // start from a newly started program's state, with no messages or queued dialog answers left
    // over.
    void freshWindow()
    {
        discardAllWindows();
        fake().reset();
        w = open<frmMed>();
    }
    // The 320 SCFM compressed air section, with the flow calculator closed.
    void airJob()
    {
        // Option3 is the button whose flag is the third gas field in the record, and Command10
        // closes the calculator panel. The inputs are those of the air worked example in the
        // sizing tests, which Command4 sizes to 4 in at 2947 fpm and 73.68 % loaded.
        click(w, "Option3");
        click(w, "Command10");
        type(w, "Text4", "10");
        type(w, "Text6", "1");
        type(w, "Text15", "5");
        type(w, "Text8", "320");
        click(w, "Command4");
    }
    // The seventeen boxes in a fixed order, compared as one list so that a test sees every box a
    // file restored or left alone.
    QStringList boxes() const
    {
        QStringList texts;
        for (const char* name : {"Text4", "Combo1", "Text6", "Text15", "Text10", "Text11", "Text12", "Text13",
                                 "Text14", "Text22", "Text19", "Text20", "Text21", "Text8", "Text5", "Text1", "Text18"})
            texts << text(w, name);
        return texts;
    }
    // isHidden reads each control's own hidden flag, so this works while the window is not on
    // screen. The result holds only the controls not explicitly hidden, in the listed order.
    QStringList shown() const
    {
        QStringList names;
        for (const char* name : {"Text8", "Text5", "Command12", "Label9(0)", "Label8", "Label14", "Label16(0)",
                                 "Command10", "Command11", "Frame5"})
            if (!control<QWidget>(w, name)->isHidden()) names << name;
        return names;
    }
};

TEST_F(MedFile, RecordIsNineteenHundredFiftyTwoBytes)
{
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 194);
    EXPECT_EQ(r.length(), frmMed::kRecordLength);
    struct Case {
        int field;   // as the layout numbers them
        int offset;
    };
    // The layout numbers fields from 1 while offsetOf takes a zero-based index, hence field - 1
    // below. The offsets give the widths: field 40 starts at 368 and field 41 at 428, so field 40
    // is 60 bytes wide. Fields 77 and 78 are 10 apart, the width of a grid cell, and field 194 at
    // 1942 leaves 10 bytes up to 1952.
    const Case cases[] = {{4, 80},    {11, 136},  {17, 184},  {20, 208},  {21, 216},  {29, 280},
                          {39, 360},  {40, 368},  {41, 428},  {46, 468},  {48, 484},  {49, 492},
                          {77, 772},  {78, 782},  {193, 1932}, {194, 1942}};
    for (const auto& c : cases) EXPECT_EQ(r.offsetOf(c.field - 1), c.offset) << "field " << c.field;
}

TEST_F(MedFile, SaveAndOpenAJobByteForByte)
{
    airJob();
    ASSERT_EQ(w->Text12->text(), "4");
    ASSERT_EQ(w->Text18->text(), "73.68");
    // Command5 brings up the tabulation window, whose heading boxes are typed before saving.
    click(w, "Command5");
    auto* g = find<frmMedGrid>();
    type(g, "Text1", "12/12/2026");
    type(g, "Text2", "Riverside Clinic");
    type(g, "Text3(0)", "2026-041");
    type(g, "Text4", "R-2");
    saveAs(path("air.dat"));
    EXPECT_TRUE(fake().messages.empty());

    // The record is built in file order: 80 reserved blanks, the seven input boxes, and six gas
    // flags with only the third True. Then come captions cut to 8 bytes, a reserved blank field at
    // 208, and the eight boxes from 216 on. A box holding a single blank is padded like any other
    // text.
    QByteArray expected = blanks(80);
    for (const char* box : {"10", "20", "1", "5", "1", "320", "4"}) expected += field(box, 8);
    for (const char* gas : {"False", "False", "True", "False", "False", "False"}) expected += field(gas, 8);
    expected += field("PSI", 8) + field("PSIG", 8) + field("LPM or SCFM", 8) + blanks(8);
    for (const char* box : {"320", "1", "0", "0", "0", "0", " ", "100"}) expected += field(box, 8);
    // Text8, Text5, Calculator, the four additional-flow labels, Close Calc.,
    // Open Calc., the flow calculator panel: closed, air hides the calculator.
    for (const char* flag : {"True", "True", "False", "True", "True", "True", "True", "False", "True", "False"})
        expected += field(flag, 8);
    expected += field("12/12/2026", 8) + field("Riverside Clinic", 60) + field("2026-041", 8) + field("R-2", 8);
    expected += field("PSI", 8) + field("PSIG", 8) + field("Regulator Outlet Pressure:", 8);
    expected += field("Compressed Air", 8) + field("2947", 8) + field("73.68", 8);
    const char* columns[5] = {"1", "320", "320", "4", "73.68"};
    // The grid is stored column by column as 29 cells of 10 bytes, starting at the first data row.
    // The title row is not in the record, and only the first data row holds this section.
    for (const char* first : columns)
        for (int r = 0; r < 29; ++r) expected += field(r == 0 ? first : "", 10);
    expected += blanks(10);
    // Checks the builder itself before the bytes are compared: 492 bytes of boxes and headings,
    // 1450 bytes of grid and 10 trailing blanks.
    ASSERT_EQ(expected.size(), 1952);
    EXPECT_EQ(fileBytes(path("air.dat")), expected);

    // A fresh program opens it and carries on.
    freshWindow();
    openFile(path("air.dat"));
    EXPECT_TRUE(fake().messages.empty());
    g = find<frmMedGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    // The box saved as a single blank comes back empty, since texts are trimmed on reading.
    EXPECT_EQ(boxes(), QStringList({"10", "20", "1", "5", "1", "320", "4", "320", "1", "0", "0", "0", "0", "", "100",
                                    "2947", "73.68"}));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    // Visibility comes from the stored flags, so the calculator, Close Calc. and the panel stay
    // hidden as they were saved.
    EXPECT_EQ(shown(), QStringList({"Text8", "Text5", "Label9(0)", "Label8", "Label14", "Label16(0)", "Command11"}));
    EXPECT_EQ(text(w, "Label20(0)"), "SCFM") << "the air handler ran";
    EXPECT_EQ(text(w, "Label22"), "Regulator Outlet Pressure:") << "captions are not cut to their fields";
    EXPECT_EQ(text(w, "Label14"), "LPM or SCFM");
    // This box comes back as only the 8 characters its field holds. The caption on Label22, by
    // contrast, keeps its full text although only 8 bytes of it were written.
    EXPECT_EQ(g->Text1->text(), "12/12/20");
    EXPECT_EQ(g->Text2->text(), "Riverside Clinic");
    EXPECT_EQ(g->Text3[0]->text(), "2026-041");
    EXPECT_EQ(g->Text4->text(), "R-2");
    EXPECT_EQ(g->Text5->text(), "Compress");
    EXPECT_EQ(gridRow(0), QStringList({"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"}));
    EXPECT_EQ(gridRow(1), QStringList({"1", "320", "320", "4", "73.68"}));
    EXPECT_EQ(gridRow(2), QStringList({"", "", "", "", ""}));

    // The next section runs on from the restored total and counter: 320 + 0.
    type(w, "Text8", "0");
    // The restored counter and running total feed the next section: with 0 new flow it becomes
    // section 2, still 320 in total, still 4 in at 73.68 %.
    click(w, "Command4");
    EXPECT_EQ(w->Text10->text(), "2");
    EXPECT_EQ(gridRow(2), QStringList({"2", "0", "320", "4", "73.68"}));
    EXPECT_EQ(w->Text14->text(), "2");
}

TEST_F(MedFile, ReservedFieldsAreBlanksEvenAfterOpeningAnotherFile)
{
    // A record of 'Z' bytes is made readable by giving truth values to the six gas flags (offsets
    // 136 to 176, with Option2's flag True) and to the ten visibility flags (280 to 352). Every
    // other field, the reserved ones included, holds Z's.
    QByteArray foreign = QByteArray(1952, 'Z');
    // A readable record: every flag field a truth value.
    for (int offset : {136, 144, 152, 160, 168, 176}) foreign.replace(offset, 8, field("False", 8));
    foreign.replace(144, 8, field("True", 8));
    for (int offset = 280; offset <= 352; offset += 8) foreign.replace(offset, 8, field("True", 8));
    ASSERT_TRUE(writeFile(path("foreign.dat"), foreign));
    openFile(path("foreign.dat"));
    ASSERT_TRUE(fake().messages.empty());
    saveAs(path("mine.dat"));
    const QByteArray bytes = fileBytes(path("mine.dat"));
    ASSERT_EQ(bytes.size(), 1952);
    // Saving after that open writes the reserved fields as blanks instead of carrying the opened
    // file's bytes through.
    EXPECT_EQ(bytes.mid(0, 80), blanks(80));
    EXPECT_EQ(bytes.mid(208, 8), blanks(8));
    EXPECT_EQ(bytes.mid(1942, 10), blanks(10));
}

TEST_F(MedFile, FreshWindowSavedAndOpened)
{
    saveAs(path("fresh.dat"));
    const QByteArray bytes = fileBytes(path("fresh.dat"));
    ASSERT_EQ(bytes.size(), 1952);
    EXPECT_EQ(bytes.mid(80, 8), blanks(8)) << "a single blank is stored as eight blanks";
    EXPECT_EQ(bytes.mid(492, 1450), blanks(1450)) << "the grid made by Save As is blank";
    EXPECT_FALSE(find<frmMedGrid>()->isVisible()) << "Save As leaves the tabulation hidden";

    // Typing a run and closing the panel after the save are both undone by opening the file: the
    // box returns empty and the panel returns open, as stored.
    type(w, "Text4", "250");
    click(w, "Command10");
    openFile(path("fresh.dat"));
    EXPECT_EQ(w->Text4->text(), "") << "comes back empty";
    EXPECT_EQ(w->Text1->text(), "0") << "the design's \" 0\" comes back trimmed";
    EXPECT_EQ(shown(), QStringList({"Command12", "Command10", "Frame5"})) << "panel open as saved";
}

TEST_F(MedFile, WagdComesBackFromAFileWithNoGasField)
{
    // WAGD is Option7, which has no flag in the record, so all six gas flags are saved False.
    // Opening such a record checks Option7 and runs its handler, which the WAGD captions show.
    click(w, "Option7");
    type(w, "Text4", "200");
    saveAs(path("wagd.dat"));
    const QByteArray bytes = fileBytes(path("wagd.dat"));
    for (int offset = 136; offset <= 176; offset += 8) EXPECT_EQ(bytes.mid(offset, 8), field("False", 8)) << offset;

    freshWindow();
    openFile(path("wagd.dat"));
    EXPECT_TRUE(w->Option7->isChecked());
    for (QRadioButton* o : {w->Option1, w->Option2, w->Option3, w->Option4, w->Option5, w->Option6})
        EXPECT_FALSE(o->isChecked()) << o->objectName().toStdString();
    EXPECT_EQ(text(w, "Label23"), "Flow/Inlet") << "the WAGD handler ran";
    EXPECT_EQ(text(w, "Label13(0)"), "Inches Hg.");
    EXPECT_EQ(w->Text4->text(), "200");

    // Opened again over WAGD: nothing changes, no handler runs.
    setTextOf(w->Label23, "x");
    // Reopening with Option7 already checked leaves Label23's marker text in place, which shows
    // that no handler ran.
    openFile(path("wagd.dat"));
    EXPECT_TRUE(w->Option7->isChecked());
    EXPECT_EQ(text(w, "Label23"), "x");
}

TEST_F(MedFile, GasAlreadyChosenRunsNoHandler)
{
    // Saved with oxygen, the default. After Clear/Reset, the open finds oxygen still chosen and
    // keeps the reset caption. After Option6 is chosen instead, the open checks Option2 again and
    // runs its handler, whose captions replace the old ones.
    saveAs(path("oxygen.dat"));
    click(w, "Command1");   // Clear/Reset with oxygen chosen: "Flow/ Oulet"
    openFile(path("oxygen.dat"));
    EXPECT_EQ(text(w, "Label23"), "Flow/ Oulet");
    click(w, "Option6");
    openFile(path("oxygen.dat"));
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option6->isChecked());
    EXPECT_EQ(text(w, "Label23"), "Flow/Outlet");
    EXPECT_EQ(text(w, "Label20(0)"), "LPM");
    EXPECT_FALSE(w->Command12->isHidden()) << "the stored visibility wins over the handler";
}

TEST_F(MedFile, CancelledOpenWritesTheTitlesOnly)
{
    // A queued empty answer cancels the open dialog. The message is shown, the tabulation window
    // exists but stays hidden with only its titles written, and the boxes keep what was typed.
    fake().openAnswers.push_back(std::nullopt);
    type(w, "Text4", "250");
    click(w, "Open");
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    auto* g = find<frmMedGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(gridRow(0), QStringList({"Section", "New Flow", "Tot.Flow", "Pipe Size", "% Loaded"}));
    EXPECT_EQ(w->Text4->text(), "250");
}

TEST_F(MedFile, CancelledSaveWritesNothing)
{
    // A cancelled Save As reports that nothing was saved and leaves the scratch directory without
    // files.
    fake().saveAnswers.push_back(std::nullopt);
    click(w, "SaveAs");
    EXPECT_EQ(fake().messageTexts(), QStringList{kNothingSavedMessage});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(MedFile, FilesThatAreNoRecordChangeNothing)
{
    airJob();
    saveAs(path("good.dat"));
    // Four bad files are made from one good save: a flag that is not a truth value, an empty
    // visibility field, a record one byte short, and an empty file. Together with a missing path,
    // that gives five opens, and each must be refused.
    QByteArray badFlag = fileBytes(path("good.dat"));
    badFlag.replace(152, 8, field("Maybe", 8));   // Option3's field
    QByteArray badShown = fileBytes(path("good.dat"));
    badShown.replace(352, 8, blanks(8));           // Frame5's field, empty
    ASSERT_TRUE(writeFile(path("flag.dat"), badFlag));
    ASSERT_TRUE(writeFile(path("shown.dat"), badShown));
    ASSERT_TRUE(writeFile(path("short.dat"), fileBytes(path("good.dat")).left(1951)));
    ASSERT_TRUE(writeFile(path("empty.dat"), QByteArray()));

    freshWindow();
    type(w, "Text4", "250");
    const QStringList before = boxes();
    for (const char* name : {"flag.dat", "shown.dat", "short.dat", "empty.dat", "missing.dat"}) {
        // Resetting per file makes the message list hold only the message from this open.
        fake().reset();
        openFile(path(name));
        EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage}) << name;
        EXPECT_EQ(boxes(), before) << name;
        EXPECT_TRUE(w->Option2->isChecked()) << name;
        EXPECT_EQ(gridRow(1), QStringList({"", "", "", "", ""})) << name;
    }
    EXPECT_FALSE(QFile::exists(path("missing.dat"))) << "Open never creates a file";
}

TEST_F(MedFile, LongTextsComeBackCut)
{
    // Text2 gets 61 characters for its 60-byte field and Text4 gets nine for its 8-byte field;
    // both come back as their leading characters.
    push<frmMedGrid>()->Text2->setText(QString(60, 'N') + "X");
    type(w, "Text4", "123456789");
    saveAs(path("long.dat"));
    openFile(path("long.dat"));
    EXPECT_EQ(find<frmMedGrid>()->Text2->text(), QString(60, 'N'));
    EXPECT_EQ(w->Text4->text(), "12345678");
}

}  // namespace
