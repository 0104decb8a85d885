// The sanitary drain sizer's 2025-byte data file: the exact bytes of a saved
// run, a save-clear-open round trip, the restore of the slope options, the
// Uniform latch starting over with an opened job, and files that are not a
// record of this layout.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include "common/data_file_store.h"
#include "common/tabulation_form.h"
#include "sanitary/frmsanSizer.h"
#include "support/data_files.h"
#include "support/window_test.h"

namespace zorva {
namespace {

using test::fake;

using test::field;
using test::fileBytes;
using test::writeFile;

class DrainDataFile : public test::DataFileWindowTest<frmsanSizer> {
protected:
    frmSanGrid* grid() { return find<frmSanGrid>(); }
    void calculate(const QString& units)
    {
        w->Text5->setText(units);
        w->Command1->click();
    }
    // Two sections at 1/4 in/ft under the International code, the project boxes
    // typed, the tabulation's code box filled by "Show Tabulation Form" and the
    // sizer's code changed afterwards.
    void twoSectionRun()
    {
        CalculatorWindow::selectOption(w->Option3);
        calculate("20");    // 20 <= 21: 2 in, 20 / 21 = 95.23
        calculate("17.5");  // 37.5: 2.5 in carries 24, 3 in 42: 37.5 / 42 = 89.28
        w->Command5->click();
        grid()->Text1->setText("12/12/2026");
        grid()->Text2->setText("Clinic addition");
        grid()->Text3[0]->setText("P-1024");
        grid()->Text4->setText("2");
        w->Combo1->setEditText("Uniform");
    }
    // The bytes of that run, field by field as the record lays them out.
    static QByteArray twoSectionRecord()
    {
        QByteArray r;
        r += field("Uniform", 25);           // 1    plumbing code
        r += field("3", 5);                  // 2    next section
        r += field(" ", 8);                  // 3    additional units (one blank)
        r += field("37.5", 8);               // 4    total on section
        r += field("3", 8);                  // 5    size
        r += field("False", 10);             // 6    1/16
        r += field("False", 10);             // 7    1/8
        r += field("37.5", 8);               // 8    running total
        r += field("2", 8);                  // 9    row counter
        r += field("12/12/2026", 20);        // 10   date
        r += field("Clinic addition", 60);   // 11   project name
        r += field("P-1024", 60);            // 12   project number
        r += field("2", 10);                 // 13   run number
        r += field("International", 25);     // 14   tabulation code
        r += field("True", 10);              // 15   1/4
        r += field("False", 10);             // 16   1/2
        const char* columns[6][2] = {{"1", "2"},   {"20", "17.5"}, {"20", "37.5"},
                                     {"1/4", "1/4"}, {"2", "3"},   {"95.23", "89.28"}};
        for (const auto& column : columns) {
            r += field(column[0], 10);
            r += field(column[1], 10);
            for (int row = 3; row <= 29; ++row) r += field("", 10);
        }
        return r;
    }
};

TEST_F(DrainDataFile, TheRecordLayoutIs2025Bytes)
{
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 190);
    EXPECT_EQ(r.length(), 2025);
    EXPECT_EQ(r.offsetOf(16), 285) << "the first grid cell follows the 285 bytes of the leading fields";
    EXPECT_EQ(r.offsetOf(14), 265) << "1/4 in/ft option field at bytes 266-275";
}

TEST_F(DrainDataFile, SaveAsWritesTheRunByteForByte)
{
    twoSectionRun();
    const QString p = path("run.dat");
    saveAs(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    const QByteArray bytes = fileBytes(p);
    ASSERT_EQ(bytes.size(), 2025);
    const QByteArray expected = twoSectionRecord();
    ASSERT_EQ(expected.size(), 2025);
    EXPECT_EQ(bytes, expected);
    // Spot checks against the byte positions of the layout (1-based).
    EXPECT_EQ(bytes.mid(265, 10), "True      ");                 // bytes 266-275: 1/4 in/ft
    EXPECT_EQ(bytes.mid(285 + 290 * 3, 10), "1/4       ");        // column 3, row 1
    EXPECT_EQ(bytes.mid(285 + 290 * 5 + 10, 10), "89.28     ");   // column 5, row 2
}

TEST_F(DrainDataFile, SaveClearOpenRestoresTheRun)
{
    twoSectionRun();
    const QString p = path("run.dat");
    saveAs(p);
    w->Command2->click();
    w->Combo1->setEditText("BOCA");
    CalculatorWindow::selectOption(w->Option2);
    grid()->Text2->setText("other");
    grid()->hide();

    openFile(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_EQ(w->Combo1->currentText(), "Uniform");
    EXPECT_EQ(w->Text1->text(), "3");
    EXPECT_EQ(w->Text5->text(), "");  // one blank saved, trimmed on Open
    EXPECT_EQ(w->Text6->text(), "37.5");
    EXPECT_EQ(w->Text4->text(), "3");
    EXPECT_EQ(w->Text2->text(), "37.5");
    EXPECT_EQ(w->Text3[0]->text(), "2");
    EXPECT_EQ(w->Text7->text(), "") << "the percent is not in the record; Clear emptied it";
    EXPECT_FALSE(w->Option1->isChecked() || w->Option2->isChecked() || w->Option4->isChecked());
    EXPECT_TRUE(w->Option3->isChecked());
    auto* g = grid();
    EXPECT_TRUE(g->isVisible()) << "Open shows the tabulation";
    EXPECT_EQ(g->Text1->text(), "12/12/2026");
    EXPECT_EQ(g->Text2->text(), "Clinic addition");
    EXPECT_EQ(g->Text3[0]->text(), "P-1024");
    EXPECT_EQ(g->Text4->text(), "2");
    EXPECT_EQ(g->Text5->text(), "International");
    const QStringList openTitles{"Section", "New D.F.U.", "Total D.F.U", "Slope", "Diameter", "% Loaded"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g->cell(0, c), openTitles[c]);
    const QStringList row2{"2", "17.5", "37.5", "1/4", "3", "89.28"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g->cell(2, c), row2[c]);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(g->cell(3, c), "") << "rows the run did not reach come back empty";

    // Saving the opened run again gives the same bytes (Text5 now empty: the
    // same eight blanks).
    const QString again = path("again.dat");
    saveAs(again);
    EXPECT_EQ(fileBytes(again), fileBytes(p));

    // The next Calculate continues the stored run and rewrites the titles.
    w->Combo1->setEditText("International");
    calculate("4.5");
    EXPECT_EQ(w->Text1->text(), "4");
    EXPECT_EQ(w->Text6->text(), "42");
    EXPECT_EQ(g->cell(3, 0), "3");
    EXPECT_EQ(g->cell(3, 2), "42");
    EXPECT_EQ(g->cell(0, 3), "Slope(In/Ft)");
}

TEST_F(DrainDataFile, SaveBeforeTheGridExistsCreatesItHiddenAndWritesBlanks)
{
    const QString p = path("fresh.dat");
    saveAs(p);
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    const QByteArray bytes = fileBytes(p);
    ASSERT_EQ(bytes.size(), 2025);
    EXPECT_EQ(bytes.left(25), field("International", 25));
    EXPECT_EQ(bytes.mid(54, 20), field("False", 10) + field("True", 10));
    EXPECT_EQ(bytes.mid(90, 175), QByteArray(175, ' ')) << "fields 10 to 14: project boxes of one blank or empty";
    EXPECT_EQ(bytes.mid(285), QByteArray(1740, ' ')) << "every cell field blank";
}

TEST_F(DrainDataFile, LongTextsAreCutToTheirFields)
{
    w->Text2->setText("12345.678");
    w->Text6->setText("12345.678");
    w->Command5->click();
    grid()->setCell(1, 1, "1234567890123");
    const QString p = path("long.dat");
    saveAs(p);
    const QByteArray bytes = fileBytes(p);
    EXPECT_EQ(bytes.mid(38, 8), "12345.67");
    EXPECT_EQ(bytes.mid(74, 8), "12345.67");
    EXPECT_EQ(bytes.mid(285 + 290, 10), "1234567890");
    openFile(p);
    calculate("1");
    EXPECT_EQ(w->Text6->text(), "12346.67");
}

TEST_F(DrainDataFile, SlopeOptionsComeBackAsSaved)
{
    auto withOptions = [&](const char* o1, const char* o2, const char* o3, const char* o4) {
        QByteArray r = twoSectionRecord();
        r.replace(54, 10, field(o1, 10));
        r.replace(64, 10, field(o2, 10));
        r.replace(265, 10, field(o3, 10));
        r.replace(275, 10, field(o4, 10));
        return r;
    };
    struct Case {
        QByteArray record;
        bool selected[4];
        const char* why;
    } cases[] = {
        {withOptions("False", "False", "True", "False"), {false, false, true, false}, "saved at 1/4, opened at 1/8"},
        {withOptions("False", "False", "False", "False"), {false, false, false, false}, "none saved, none selected"},
        {withOptions("False", "true", "False", "TRUE"), {false, false, false, true}, "several: the last in field order"},
        {withOptions("1", "0", "0", "0"), {true, false, false, false}, "a number is a truth value"},
    };
    const QString p = path("options.dat");
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(p, c.record));
        CalculatorWindow::selectOption(w->Option2);
        openFile(p);
        const QRadioButton* options[4] = {w->Option1, w->Option2, w->Option3, w->Option4};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(options[i]->isChecked(), c.selected[i]) << c.why << " option " << i + 1;
    }
}

// The Uniform latch belongs to one job: an opened file is a new job.
TEST_F(DrainDataFile, OpenStartsANewJobAndClearsTheUniformLatch)
{
    const QString p = path("job.dat");
    saveAs(p);
    w->Combo1->setEditText("Uniform");
    calculate("6");  // 1/8 in/ft under Uniform: message and latch
    ASSERT_TRUE(w->Check1->isChecked());

    // A cancelled Open is no new job: the latch stays.
    fake().reset();
    w->Open->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{kSelectionCanceledMessage});
    EXPECT_TRUE(w->Check1->isChecked());

    fake().reset();
    openFile(p);
    EXPECT_TRUE(fake().messageTexts().isEmpty());
    EXPECT_FALSE(w->Check1->isChecked());
    // The opened job is International; under Uniform at 1/4 in/ft it now sizes
    // from the 1/4 in/ft table again.
    w->Combo1->setEditText("Uniform");
    CalculatorWindow::selectOption(w->Option3);
    w->Text2->setText("0");
    calculate("217");
    EXPECT_EQ(w->Text4->text(), "5");
    EXPECT_EQ(w->Text7->text(), "50.7");  // 217 / 428; from the 80 percent table 217 / 342
    EXPECT_TRUE(fake().messageTexts().isEmpty());
}

TEST_F(DrainDataFile, CancelledOpenWritesTheOpenTitlesIntoAHiddenGrid)
{
    w->Open->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    ASSERT_NE(grid(), nullptr);
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_EQ(grid()->cell(0, 3), "Slope");
    EXPECT_EQ(grid()->cell(0, 0), "Section");
    EXPECT_EQ(w->Text1->text(), "1");
}

// A file that is not a record of this layout changes no control of either
// window; the message says the selection came to nothing.
TEST_F(DrainDataFile, AFileThatIsNoRecordChangesNothing)
{
    QByteArray badOption = twoSectionRecord();
    badOption.replace(54, 10, field("Yes", 10));
    QByteArray blankOption = twoSectionRecord();
    blankOption.replace(275, 10, field("", 10));
    struct Case {
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {badOption, "1/16 field holds no truth value"},
        {blankOption, "1/2 field blank"},
        {twoSectionRecord().left(2024), "one byte short"},
        {QByteArray(), "empty file"},
        {QByteArray(284, 'x'), "another calculator's file"},
    };
    calculate("10");
    const QString p = path("bad.dat");
    for (const auto& c : cases) {
        ASSERT_TRUE(writeFile(p, c.bytes));
        fake().reset();
        openFile(p);
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"}) << c.why;
        EXPECT_EQ(w->Combo1->currentText(), "International") << c.why;
        EXPECT_EQ(w->Text1->text(), "2") << c.why;
        EXPECT_EQ(w->Text6->text(), "10") << c.why;
        EXPECT_EQ(w->Text3[0]->text(), "1") << c.why;
        EXPECT_TRUE(w->Option2->isChecked()) << c.why;
        EXPECT_EQ(grid()->cell(1, 2), "10") << c.why;
    }
    // A missing file: the same message, and no file is created.
    const QString missing = path("missing.dat");
    fake().reset();
    openFile(missing);
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(DrainDataFile, ACancelledSaveWritesNothing)
{
    w->SaveAs->click();
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
}

}  // namespace
}  // namespace zorva
