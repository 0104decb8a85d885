/*
 * Checks the gas sizer window's fixed-length record of 168 text fields and 1718 bytes: its field
 * offsets, the exact bytes of a fresh save, and round trips through Save As and Open. The record
 * spans both the sizer window and its tabulation grid, which Save As creates hidden and Open
 * shows. Tests compare the sizer's fourteen values and every grid cell before saving and after
 * opening. They also check that Open restores the option buttons and the boxes shown for the
 * pressure mode. Bad, short, missing or cancelled files leave the controls as they were and raise
 * the selection-cancelled message.
 */
#include <QFile>

#include "common/data_file_store.h"
#include "common/tabulation_form.h"
#include "gas_piping/frmGas.h"

#include "support/data_files.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class GasSizerFile : public DataFileWindowTest<frmGas> {
protected:
    // Points the fixture at this window's cmdSave and cmdOpen buttons.
    GasSizerFile() { fileButtons("cmdSave", "cmdOpen"); }
    // The fourteen sizer values compared before saving and after opening; Combo1 is read by its
    // current text.
    QStringList sizerTexts() const
    {
        return {w->Text4->text(),  w->Combo1->currentText(), w->Text6->text(),  w->Text7->text(),
                w->Text15->text(), w->Text8->text(),         w->Text10->text(), w->Text11->text(),
                w->Text12->text(), w->Text13->text(),        w->Text14->text(), w->Text1->text(),
                w->Text2->text(),  w->Text3->text()};
    }
    // Row 0 holds the column titles, so rows 0 to 29 of all five columns are read, titles
    // included.
    QStringList gridCells() const
    {
        QStringList cells;
        auto* g = find<frmGasGrid>();
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r <= 29; ++r) cells << g->cell(r, c);
        return cells;
    }
};

TEST_F(GasSizerFile, RecordIsSeventeenHundredEighteenBytes)
{
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 168);
    EXPECT_EQ(r.length(), frmGas::kRecordLength);
    // Offsets of the layout (field number - 1 as the index).
    struct Offset {
        int field, offset;
    };
    // Fields 1 to 14 are 8 bytes each, putting field 15 at 112. Then 20, 60, 20, 8 and 8 bytes
    // bring field 20 to 228. From there every field is 10 bytes: field 49 sits at 228 + 29 × 10 =
    // 518, and field 168 at 1708 ends the record at 1718.
    for (const Offset o : {Offset{10, 72}, {11, 80}, {14, 104}, {15, 112}, {16, 132}, {17, 192}, {18, 212},
                           {19, 220}, {20, 228}, {49, 518}, {164, 1668}, {165, 1678}, {166, 1688}, {167, 1698},
                           {168, 1708}})
        EXPECT_EQ(r.offsetOf(o.field - 1), o.offset) << "field " << o.field;
}

TEST_F(GasSizerFile, FreshWindowSavedByteForByte)
{
    saveAs(path("fresh.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // After field 19 come 145 ten-byte fields for the grid's 29 data rows in each of its five
    // columns, all blank here. Four more 10-byte fields follow.
    const QByteArray expected =
        field(" ", 8) + field("20", 8) + field(" ", 8) + field(" ", 8) + field(" ", 8) + field(" ", 8) +
        field("0", 8) + field("0", 8) + field("0", 8) + field("True", 8) + field("False", 8) + field("0", 8) +
        field("0", 8) + field("False", 8)   // the regulator box is hidden at low pressure
        + field("", 20) + field("", 60) + field("", 20) + field("", 8) + field("0", 8) +
        QByteArray(145 * 10, ' ') + field("True", 10) + field("False", 10) + field("0", 10) + field("12000", 10);
    ASSERT_EQ(expected.size(), 1718);
    EXPECT_EQ(fileBytes(path("fresh.dat")), expected);
    EXPECT_FALSE(find<frmGasGrid>()->isVisible()) << "Save As creates the tabulation hidden";
}

TEST_F(GasSizerFile, ThreeSectionsSavedAndOpenedAgain)
{
    click(w, "Option2");
    click(w, "Option4");
    type(w, "Text4", "200");
    type(w, "Combo1", "30");
    type(w, "Text6", "1");
    type(w, "Text7", "0.65");
    type(w, "Text15", "5");
    for (const char* load : {"500", "250", "125"}) {
        type(w, "Text8", load);
        click(w, "Command4");
    }
    type(w, "Text8", "60");   // the next section's load, not calculated yet
    type(w, "Text3", "3900");
    auto* g = find<frmGasGrid>();
    g->Text1->setText("12/12/2026");
    g->Text2->setText("Outpatient clinic");
    g->Text3[0]->setText("26-114");
    g->Text4->setText("2");
    const QStringList sizer = sizerTexts();
    const QStringList cells = gridCells();
    // Three sections have been calculated: 500 + 250 + 125 = 875, and the section counter reads 3.
    ASSERT_EQ(w->Text14->text(), "3");
    ASSERT_EQ(w->Text13->text(), "875");

    saveAs(path("job.dat"));
    const QByteArray saved = fileBytes(path("job.dat"));
    ASSERT_EQ(saved.size(), 1718);
    // After Option2, fields 10 and 11 read False, True, the reverse of a fresh window. Field 12
    // holds the 875 total.
    EXPECT_EQ(saved.mid(72, 24), field("False", 8) + field("True", 8) + field("875", 8));
    EXPECT_EQ(saved.mid(104, 8), field("True", 8));
    // The grid is stored column by column at 29 rows each, so column 2 starts at 228 + 2 × 29 × 10
    // = 808.
    EXPECT_EQ(saved.mid(228, 30), field("1", 10) + field("2", 10) + field("3", 10));          // column 0
    EXPECT_EQ(saved.mid(808, 30), field("500", 10) + field("750", 10) + field("875", 10));    // column 2
    EXPECT_EQ(saved.mid(1678, 20), field("False", 10) + field("True", 10));

    // Another job in the window, in the other modes.
    click(w, "Command1");
    click(w, "Option1");
    click(w, "Option3");
    type(w, "Text4", "50");
    type(w, "Text8", "10");
    click(w, "Command4");
    type(w, "Text8", "10");
    click(w, "Command4");
    find<frmGasGrid>()->setCell(17, 3, "stale");
    // The grid is closed so that Open has to show it again.
    g->close();

    openFile(path("job.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_TRUE(g->isVisible()) << "Open shows the tabulation";
    EXPECT_EQ(sizerTexts(), sizer);
    EXPECT_EQ(gridCells(), cells) << "every cell restored; later rows empty again";
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->Text15->isVisibleTo(w));
    EXPECT_EQ(w->Label13->text(), "P.S.I.");
    EXPECT_EQ(w->Text3->text(), "3900") << "the stored maximum velocity, not the material's default";
    EXPECT_EQ(g->Text2->text(), "Outpatient clinic");
    EXPECT_EQ(g->Text4->text(), "2");

    // Saved again unchanged: the same bytes.
    saveAs(path("again.dat"));
    // Identical bytes show that nothing was lost or padded differently on the round trip.
    EXPECT_EQ(fileBytes(path("again.dat")), saved);

    // The next section carries on from the restored counter and total.
    click(w, "Command4");
    // The 60 typed before saving was restored in Text8, so 875 + 60 = 935 goes to row 4 of the
    // total column and the counter becomes 4.
    EXPECT_EQ(w->Text13->text(), "935");
    EXPECT_EQ(find<frmGasGrid>()->cell(4, 2), "935");
    EXPECT_EQ(w->Text14->text(), "4");
}

TEST_F(GasSizerFile, LowPressureRecordIntoAHighPressureWindow)
{
    saveAs(path("low.dat"));
    click(w, "Option2");
    type(w, "Text15", "5");
    openFile(path("low.dat"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_FALSE(w->Text15->isVisibleTo(w));
    EXPECT_FALSE(w->Label22->isVisibleTo(w));
    EXPECT_EQ(w->Label13->text(), "Inches W.C.");
    // Text15 was saved blank at low pressure and comes back empty.
    EXPECT_EQ(w->Text15->text(), "");
}

TEST_F(GasSizerFile, FlowUnitIsNotStored)
{
    saveAs(path("cfh.dat"));
    click(w, "Option5");
    openFile(path("cfh.dat"));
    // Option5, chosen after saving, survives Open because no field holds the flow unit.
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_EQ(w->Label14->text(), "Cubic Ft.per Minute");
    EXPECT_EQ(w->Label20->text(), "Cubic Ft. per Minute");
}

TEST_F(GasSizerFile, TextsComeBackTrimmedAndCutToTheirFields)
{
    click(w, "Command5");
    auto* g = find<frmGasGrid>();
    g->Text2->setText(QString(75, 'N'));
    g->Text1->setText(QString(25, 'D'));
    type(w, "Text4", "  150 ");
    // Nine characters for an 8-byte field. The grid cell below has twelve characters for a 10-byte
    // field.
    w->Text11->setText("123456789");
    g->setCell(1, 1, "123456789012");
    saveAs(path("long.dat"));
    openFile(path("long.dat"));
    EXPECT_EQ(g->Text2->text(), QString(60, 'N'));
    EXPECT_EQ(g->Text1->text(), QString(20, 'D'));
    EXPECT_EQ(w->Text4->text(), "150");
    EXPECT_EQ(w->Text11->text(), "12345678");
    EXPECT_EQ(g->cell(1, 1), "1234567890");
    EXPECT_EQ(w->Text6->text(), "") << "a single blank comes back empty";
}

TEST_F(GasSizerFile, CancelledOpenWritesOnlyTheTitles)
{
    // A nullopt answer stands for a cancelled file dialog. Even so, Open creates the grid hidden
    // and writes its column titles.
    fake().openAnswers.push_back(std::nullopt);
    click(w, "cmdOpen");
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    auto* g = find<frmGasGrid>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->cell(0, 0), "Section");
    EXPECT_EQ(g->cell(0, 4), "% Loaded");

    fake().reset();
    fake().saveAnswers.push_back(std::nullopt);
    click(w, "cmdSave");
    EXPECT_EQ(fake().messageTexts(), QStringList{kNothingSavedMessage});
}

TEST_F(GasSizerFile, BadOrShortFileChangesNothing)
{
    saveAs(path("good.dat"));
    const QByteArray good = fileBytes(path("good.dat"));
    type(w, "Text4", "75");
    type(w, "Text8", "40");
    const QStringList before = sizerTexts();

    struct Case {
        const char* why;
        QByteArray bytes;
    };
    QByteArray badOption = good;
    // Field 11 at offset 80 gets a word that is not a truth value.
    badOption.replace(80, 8, field("Maybe", 8));   // field 11
    QByteArray blankMaterial = good;
    // Field 166 at offset 1688 is blanked.
    blankMaterial.replace(1688, 10, field("", 10));   // field 166
    const Case cases[] = {
        {"a truth field that is no truth value", badOption},
        {"a blank truth field", blankMaterial},
        {"a file shorter than the record", good.left(1717)},
        {"an empty file", QByteArray()},
    };
    for (const Case& c : cases) {
        fake().reset();
        ASSERT_TRUE(writeFile(path("bad.dat"), c.bytes));
        openFile(path("bad.dat"));
        // Each bad file raises the selection-cancelled message and leaves the sizer values and the
        // low-pressure option as they were.
        EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage}) << c.why;
        EXPECT_EQ(sizerTexts(), before) << c.why;
        EXPECT_TRUE(w->Option1->isChecked()) << c.why;
    }
    fake().reset();
    openFile(path("missing.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_FALSE(QFile::exists(path("missing.dat"))) << "Open creates no file";
}

}  // namespace
