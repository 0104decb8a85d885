/*
 * Tests the fixed-width text record and the data file store behind the windows' Save As and Open.
 * The byte rules come first: encodeFixedText cuts or blank-pads a string to a width at one Latin-1
 * byte per character, decodeFixedText trims blanks, and parseTruthValue and parseCheckState read
 * the words stored for option buttons and check boxes. RecordWindow then lays seven controls and
 * one reserved field into a 52-byte FixedTextRecord. DataFileTest saves and opens that record
 * through a DataFileStore, feeding the file dialogs from fake()'s answer queues. Open must check
 * the whole record before changing any control, and a failed save must leave any existing file as
 * it was.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "common/data_file_store.h"
#include "common/fixed_text_record.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// ---------------------------------------------------------------- byte rules

TEST(FixedTextRecordBytes, TextIsCutPaddedAndOneBytePerCharacter)
{
    // A character outside Latin-1 becomes a single '?', even one stored as a surrogate pair, and
    // cutting counts bytes after that conversion.
    struct Case {
        QString text;
        int width;
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {"2.5", 5, "2.5  ", "number stored as the text shown, blank padded"},
        {"1-1/2", 5, "1-1/2", "exactly the width"},
        {"123456", 5, "12345", "cut after the width"},
        {"", 4, "    ", "empty box: all blanks"},
        {" ", 3, "   ", "a single blank as Clear leaves it"},
        {"  a b", 6, "  a b ", "leading and inner blanks kept"},
        {QString::fromUtf8("caf\u00e9"), 5, QByteArray("caf\xe9 ", 5), "Latin-1 letter is one byte"},
        {QString::fromUtf8("5\u20ac"), 3, "5? ", "euro sign is outside Latin-1: ?"},
        {QString::fromUtf8("\U0001F600x"), 3, "?x ", "one character beyond 16 bits is one ?"},
        {QString::fromUtf8("\u00e9\u00e9\u00e9"), 2, QByteArray("\xe9\xe9", 2), "cut by bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(encodeFixedText(c.text, c.width), c.bytes) << c.why;
}

TEST(FixedTextRecordBytes, ReadBackTrimsBlanksOnly)
{
    // Reading back drops only leading and trailing blanks, so an all-blank field comes back empty.
    EXPECT_EQ(decodeFixedText("   "), "");
    EXPECT_EQ(decodeFixedText("  ab c  "), "ab c");
    EXPECT_EQ(decodeFixedText("\tx \t "), "\tx \t");  // tabs stay, only blanks go
    EXPECT_EQ(decodeFixedText(QByteArray("\xe9 ", 2)), QString::fromUtf8("\u00e9"));
}

TEST(FixedTextRecordBytes, TruthValuesAndCheckStates)
{
    struct TruthCase {
        const char* text;
        std::optional<bool> value;
    } truths[] = {
        {"True", true}, {"False", false}, {"TRUE", true}, {"false", false}, {"tRuE", true},
        {"1", true},    {"0", false},     {"-1", true},   {"2.5", true},    {"0.0", false},
        {"Yes", {}},    {"", {}},         {"T", {}},      {"True1", {}},
    };
    // Truth words match in any case, and any number counts, with zero false and anything else
    // true, so -1 and 2.5 are true. Other words, the empty string and words with extra characters
    // give no value.
    for (const auto& c : truths) EXPECT_EQ(parseTruthValue(c.text), c.value) << '"' << c.text << '"';

    struct StateCase {
        const char* text;
        std::optional<int> value;
    } states[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", {}}, {"-1", {}}, {"1.5", {}}, {"", {}}, {"True", {}},
    };
    // Only 0, 1 and 2 are states: 0 is unticked, 1 ticked and 2 partly ticked, as the saved
    // records in these tests show.
    for (const auto& c : states) EXPECT_EQ(parseCheckState(c.text), c.value) << '"' << c.text << '"';
}

// ---------------------------------------------------------------- a window with a record

const WindowFrame kTestFrame{"RecordTestWindow", "Record test", 6000, 4000};

class RecordWindow : public CalculatorWindow {
public:
    // Each control starts in a known state: Combo1 "4", Text1 "1", Option1 selected, Option2 not.
    RecordWindow() : CalculatorWindow(kTestFrame)
    {
        setObjectName("RecordTestWindow");
        Combo1 = combo("Combo1", {100, 100, 1200, 300}, {"4", "5", "6"}, "4");
        Text1 = box("Text1", {100, 500, 1200, 300}, "1");
        Option1 = option("Option1", {100, 900, 1200, 300}, "Flush Valves", true);
        Option2 = option("Option2", {100, 1300, 1200, 300}, "Flush Tanks", false);
        Check1 = check("Check1", {100, 1700, 1200, 300}, "Check");
        Label1 = label("Label1", {100, 2100, 1200, 300}, "shown label");
        Text2 = box("Text2", {100, 2500, 1200, 300}, "");
    }
    // Layout: 5 text, 5 text, 10 truth, 10 truth, 5 reserved, 3 check, 6 shown,
    // 8 text = 52 bytes.
    FixedTextRecord record()
    {
        // The field order fixes the file layout, with fields at offsets 0, 5, 10, 20, 30, 35, 38
        // and 44; the reserved field at 30 has no control.
        return FixedTextRecord{
            textField(5, Combo1),  textField(5, Text1),  optionField(10, Option1), optionField(10, Option2),
            reservedField(5),      checkField(3, Check1), shownField(6, Label1),   textField(8, Text2),
        };
    }

    QComboBox* Combo1;
    QLineEdit* Text1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QCheckBox* Check1;
    QLabel* Label1;
    QLineEdit* Text2;
    // The store belongs to this window, and each window keeps its own last-chosen file name, as
    // the last test shows.
    DataFileStore store{this};
};

class DataFileTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        w = new RecordWindow;  // a hidden window, as a push leaves it
    }
    void TearDown() override
    {
        delete w;
        WindowTest::TearDown();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString& p)
    {
        QFile f(p);
        // A missing or unreadable file gives the marker "<missing>", so a comparison fails visibly
        // instead of matching an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool saveTo(const QString& p)
    {
        // The fake save dialog answers with the queued path, and saveAs then writes w's record
        // there.
        fake().saveAnswers.push_back(p);
        return w->store.saveAs(w->record());
    }
    bool openFrom(const QString& p, const DataFileStore::OpenSteps& steps = {})
    {
        fake().openAnswers.push_back(p);
        // open is given a function that builds the record here; the restore-order tests pass a
        // ready record instead.
        return w->store.open([this] { return w->record(); }, steps);
    }
    // Every control in a state no file of these tests holds.
    void scribble()
    {
        w->Combo1->setEditText("zz");
        w->Text1->setText("zz");
        CalculatorWindow::setOption(w->Option1, false);
        CalculatorWindow::setOption(w->Option2, false);
        w->Check1->setCheckState(Qt::Checked);
        // Hiding Label1 flips the flag that its shown field stores.
        w->Label1->hide();
        w->Text2->setText("zz");
    }
    void expectScribbled()
    {
        EXPECT_EQ(w->Combo1->currentText(), "zz");
        EXPECT_EQ(w->Text1->text(), "zz");
        EXPECT_FALSE(w->Option1->isChecked());
        EXPECT_FALSE(w->Option2->isChecked());
        EXPECT_EQ(w->Check1->checkState(), Qt::Checked);
        EXPECT_TRUE(w->Label1->isHidden());
        EXPECT_EQ(w->Text2->text(), "zz");
    }

    // A record of the test layout written by hand: Combo1 "6", Text1 "3", the
    // given words in the two option fields, the check and shown fields, Text2 "abc".
    static QByteArray handRecord(const char* option1, const char* option2, const char* check = "1",
                                 const char* shown = "True", const char* reserved = "")
    {
        // 5 + 5 + 10 + 10 + 5 + 3 + 6 + 8 = 52 bytes, the record's length, with each part
        // blank-padded by encodeFixedText.
        return encodeFixedText("6", 5) + encodeFixedText("3", 5) + encodeFixedText(option1, 10) +
               encodeFixedText(option2, 10) + encodeFixedText(reserved, 5) + encodeFixedText(check, 3) +
               encodeFixedText(shown, 6) + encodeFixedText("abc", 8);
    }

    QTemporaryDir dir;
    RecordWindow* w = nullptr;
};

TEST_F(DataFileTest, RecordLengthIsTheSumOfTheWidths)
{
    EXPECT_EQ(w->record().length(), 52);  // 5+5+10+10+5+3+6+8
    // offsetOf counts fields from zero: index 4 is the reserved field, after 5 + 5 + 10 + 10 = 30
    // bytes.
    EXPECT_EQ(w->record().offsetOf(4), 30);
}

TEST_F(DataFileTest, SaveToNewNameWritesExactlyTheRecordByteForByte)
{
    w->Combo1->setEditText("123456");          // cut to 5
    w->Text1->setText("  7");                  // leading blanks kept in the file
    // Selecting Option2 unselects Option1, so the two truth fields are saved as False, then True.
    CalculatorWindow::selectOption(w->Option2);
    w->Check1->setCheckState(Qt::PartiallyChecked);
    w->Text2->setText(QString::fromUtf8("d\u00e9j\u00e0 \u20ac"));
    const QString p = path("job");             // no extension is added
    ASSERT_TRUE(saveTo(p));
    EXPECT_TRUE(fake().messages.empty());
    // Field by field: Combo1 cut to 5, Text1 padded with its leading blanks kept, the two options,
    // the blank reserved field, the partly ticked check as "2", and the visible label as "True".
    // Text2 stores é and à as one byte each and the euro sign as '?', padded to 8.
    const QByteArray expected = QByteArray("12345") + "  7  " + "False     " + "True      " + "     " + "2  " +
                                "True  " + QByteArray("d\xe9j\xe0 ?  ", 8);
    EXPECT_EQ(contents(p), expected);
    // The file gets exactly the chosen name, with no extension added.
    EXPECT_FALSE(QFile::exists(p + ".dat"));
}

TEST_F(DataFileTest, SaveThenOpenRestoresEveryKind)
{
    w->Combo1->setEditText("not in list");
    w->Text1->setText(" 12 ");
    CalculatorWindow::selectOption(w->Option2);
    w->Check1->setCheckState(Qt::PartiallyChecked);
    w->Label1->setHidden(false);
    w->Text2->setText(" ");
    ASSERT_TRUE(saveTo(path("job.dat")));
    scribble();
    ASSERT_TRUE(openFrom(path("job.dat")));
    EXPECT_EQ(w->Combo1->currentText(), "not i");  // cut at 5, any text taken
    EXPECT_EQ(w->Text1->text(), "12");             // trimmed on Open
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(w->Check1->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(w->Label1->isHidden());
    EXPECT_EQ(w->Text2->text(), "");  // a single blank comes back empty
    EXPECT_TRUE(fake().messages.empty());

    // Each check-box state and an unselected group come back too.
    for (auto state : {Qt::Unchecked, Qt::Checked}) {
        w->Check1->setCheckState(state);
        // Both options off is saved as False, False and read back as an unselected group.
        CalculatorWindow::setOption(w->Option2, false);
        ASSERT_TRUE(saveTo(path("job.dat")));
        scribble();
        ASSERT_TRUE(openFrom(path("job.dat")));
        EXPECT_EQ(w->Check1->checkState(), state);
        EXPECT_FALSE(w->Option1->isChecked());
        EXPECT_FALSE(w->Option2->isChecked());
    }
}

TEST_F(DataFileTest, TruthWordsInAnyCaseAndNumbersAreRead)
{
    // Option1's "fALSE" reads false, the check's "0" is unticked, and the reserved field's "xxxxx"
    // is never read.
    const QByteArray fields = handRecord("fALSE", "1", "0", "0", "xxxxx");
    writeFile(path("hand.dat"), fields);
    scribble();
    ASSERT_TRUE(openFrom(path("hand.dat")));
    EXPECT_EQ(w->Combo1->currentText(), "6");
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());  // "1" counts as true
    EXPECT_EQ(w->Check1->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w->Label1->isHidden());    // "0" counts as false
    EXPECT_EQ(w->Text2->text(), "abc");
}

TEST_F(DataFileTest, BadFilesChangeNothing)
{
    // Offsets in the cases below: 20 is Option2's 10-byte field, 35 the 3-byte check field and 38
    // the 6-byte shown field.
    const QByteArray good = handRecord("True", "False");
    ASSERT_EQ(good.size(), 52);
    struct Case {
        QByteArray bytes;
        const char* why;
    } cases[] = {
        {QByteArray(), "empty file"},
        {good.left(51), "one byte short of the record"},
        {QByteArray(52, '\x07'), "garbage: no truth value"},
        {QByteArray(good).replace(20, 10, "Yes       "), "Option2 field holds Yes"},
        {QByteArray(good).replace(20, 10, "          "), "Option2 field holds only blanks (after fields 1-3 would restore)"},
        {QByteArray(good).replace(35, 3, "3  "), "check-box state 3"},
        {QByteArray(good).replace(38, 6, "maybe "), "shown flag not a truth value"},
    };
    for (const auto& c : cases) {
        writeFile(path("bad.dat"), c.bytes);
        scribble();
        // Reset before each open, so only this case's message is counted.
        fake().reset();
        EXPECT_FALSE(openFrom(path("bad.dat"))) << c.why;
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"}) << c.why;
        // Every control keeps its scribbled state, even when the bad field comes after fields that
        // are good.
        expectScribbled();
        // A refused open leaves the file's bytes as they were.
        EXPECT_EQ(contents(path("bad.dat")), c.bytes) << c.why;
    }
}

TEST_F(DataFileTest, OpenOfMissingFileCreatesNothing)
{
    scribble();
    EXPECT_FALSE(openFrom(path("nothing.dat")));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_EQ(fake().messages.front().caption, "ZORVA");
    // Opening does not create the file it was asked for.
    EXPECT_FALSE(QFile::exists(path("nothing.dat")));
    expectScribbled();
    // A folder is no data file either.
    fake().reset();
    EXPECT_FALSE(openFrom(dir.path()));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
}

TEST_F(DataFileTest, OpenStepsRunInTheirPlaces)
{
    QStringList log;
    // The first step runs before the dialog; the second runs after the file is opened and before
    // any control changes.
    const DataFileStore::OpenSteps steps{[&] { log << "before"; }, [&] { log << "opened"; }};
    // Cancelled: only the step before the dialog has run.
    scribble();
    // nullopt as the answer makes the dialog report a cancel.
    fake().openAnswers.push_back(std::nullopt);
    EXPECT_FALSE(w->store.open([this] { return w->record(); }, steps));
    EXPECT_EQ(log, QStringList{"before"});
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    expectScribbled();
    // Missing file: never opened, so the step between opening and reading does not run.
    log.clear();
    EXPECT_FALSE(openFrom(path("missing.dat"), steps));
    EXPECT_EQ(log, QStringList{"before"});
    // A good file: both steps, the second before any control changes.
    ASSERT_TRUE(saveTo(path("job.dat")));
    log.clear();
    scribble();
    const DataFileStore::OpenSteps checking{[&] { log << "before"; },
                                            [&] {
                                                log << "opened";
                                                // Checked inside the step: Text1 still holds the
                                                // scribble, so no control has been restored yet.
                                                EXPECT_EQ(w->Text1->text(), "zz");
                                            }};
    EXPECT_TRUE(openFrom(path("job.dat"), checking));
    EXPECT_EQ(log, (QStringList{"before", "opened"}));
}

TEST_F(DataFileTest, RestoreOrderDecidesBetweenTwoSelectedOptions)
{
    const QByteArray bothTrue = handRecord("True", "True");
    writeFile(path("both.dat"), bothTrue);
    // Record order: Option1 then Option2, so Option2 ends selected.
    ASSERT_TRUE(openFrom(path("both.dat")));
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    // The reverse order leaves Option1 selected.
    FixedTextRecord reversed = w->record();
    // Ranges number fields from one and are inclusive: fields 1–2, then 4 (Option2), then 3
    // (Option1), then 5–8. Option1, restored last, takes the selection.
    reversed.setRestoreOrder({{1, 2}, {4, 4}, {3, 3}, {5, 8}});
    fake().openAnswers.push_back(path("both.dat"));
    ASSERT_TRUE(w->store.open(reversed));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
}

TEST_F(DataFileTest, FieldsLeftOutOfTheRestoreOrderAreNeitherReadNorChecked)
{
    const QByteArray badOption = handRecord("Yes", "True");
    writeFile(path("f.dat"), badOption);
    FixedTextRecord r = w->record();
    // Field 3, Option1, is skipped, so its bad "Yes" does not make Open refuse the file, and
    // Option2 still reads True.
    r.setRestoreOrder({{1, 2}, {4, 8}});
    scribble();
    fake().openAnswers.push_back(path("f.dat"));
    ASSERT_TRUE(w->store.open(r));
    EXPECT_EQ(w->Text1->text(), "3");
    EXPECT_TRUE(w->Option2->isChecked());
}

TEST_F(DataFileTest, SaveOverLongerFileWritesExactlyTheRecordAndOpenIgnoresATail)
{
    // Open takes the first 52 bytes of a longer file and leaves the rest unread.
    const QByteArray tail = "TAIL OF AN OLDER, LONGER FILE";
    ASSERT_TRUE(saveTo(path("long.dat")));
    // Appends the tail to the 52 bytes just saved.
    writeFile(path("long.dat"), contents(path("long.dat")) + tail);
    scribble();
    ASSERT_TRUE(openFrom(path("long.dat")));
    EXPECT_EQ(w->Text1->text(), "1");

    // Save As over it: the file is the record, 52 bytes, the old tail gone.
    writeFile(path("long.dat"), QByteArray(52, 'x') + tail);
    ASSERT_TRUE(saveTo(path("long.dat")));
    const QByteArray after = contents(path("long.dat"));
    EXPECT_EQ(after.size(), 52);
    EXPECT_EQ(after, w->record().build());
    EXPECT_EQ(after.mid(30, 5), "     ");  // reserved field blank, not the old bytes
}

TEST_F(DataFileTest, SaveTwiceAndOpenRightAfterNoFileHeld)
{
    ASSERT_TRUE(saveTo(path("again.dat")));
    w->Text1->setText("2");
    ASSERT_TRUE(saveTo(path("again.dat")));
    ASSERT_TRUE(openFrom(path("again.dat")));
    EXPECT_EQ(w->Text1->text(), "2");
    // The second save to the same name replaces the first rather than adding to it.
    EXPECT_EQ(contents(path("again.dat")).size(), 52);
}

TEST_F(DataFileTest, FailedSaveLeavesTheOldFileAndTheControls)
{
    // A folder in place of the file, and a folder that does not exist: both fail
    // for any user, root included.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    // QString() stands for an empty name from the dialog; it must fail like the other two.
    const QString cases[] = {path("folder.dat"), path("no such folder/job.dat"), QString()};
    for (const QString& target : cases) {
        fake().reset();
        EXPECT_FALSE(saveTo(target)) << target.toStdString();
        EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"}) << target.toStdString();
        EXPECT_EQ(fake().messages.front().caption, "ZORVA");
    }
    EXPECT_TRUE(QFileInfo(path("folder.dat")).isDir());
    EXPECT_FALSE(QFile::exists(path("no such folder")));

    // A control of the record gone before the write: the old file is as it was.
    const QByteArray old = "an older job that must survive";
    writeFile(path("old.dat"), old);
    // The record is built while Text2 still exists and the control is deleted afterwards, so the
    // save meets a field without its control.
    FixedTextRecord r = w->record();
    delete w->Text2;
    w->Text2 = nullptr;
    fake().reset();
    fake().saveAnswers.push_back(path("old.dat"));
    EXPECT_FALSE(w->store.saveAs(r));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
    EXPECT_EQ(contents(path("old.dat")), old);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.dat"});
}

TEST_F(DataFileTest, ReadOnlyFileIsNotReplaced)
{
    const QByteArray old = "read-only job";
    writeFile(path("ro.dat"), old);
    // Read permission only, for owner, user, group and others.
    QFile::setPermissions(path("ro.dat"), QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    // Root may write a file whatever its permissions (and so may Save As for
    // root): for root the target is a file of /proc, which even root cannot
    // replace.
    const QString target = QFileInfo(path("ro.dat")).isWritable() ? QStringLiteral("/proc/version") : path("ro.dat");
    const QByteArray before = contents(target);
    ASSERT_NE(before, "<missing>") << target.toStdString();
    EXPECT_FALSE(saveTo(target));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
    EXPECT_EQ(contents(target), before);
    EXPECT_EQ(contents(path("ro.dat")), old);
}

TEST_F(DataFileTest, CancelledSaveWritesNothing)
{
    // nullopt makes the save dialog report a cancel.
    fake().saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(w->store.saveAs(w->record()));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You didn't save anything!"});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DataFileTest, DialogStartsWithTheNameChosenLastInTheWindow)
{
    ASSERT_TRUE(saveTo(path("first.dat")));
    fake().openAnswers.push_back(std::nullopt);  // a cancel keeps the last name
    w->store.open(w->record());
    ASSERT_TRUE(openFrom(path("first.dat")));
    // dialogStartIns records where each dialog started: the first save from "", then both opens
    // from first.dat, the cancelled one included.
    EXPECT_EQ(fake().dialogStartIns, (QStringList{"", path("first.dat"), path("first.dat")}));
    // Another window has its own last name.
    RecordWindow other;
    fake().saveAnswers.push_back(std::nullopt);
    other.store.saveAs(other.record());
    EXPECT_EQ(fake().dialogStartIns.last(), "");
}

}  // namespace
