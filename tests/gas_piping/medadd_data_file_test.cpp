// The medical gas flow calculator's 496-byte data file.
#include <QFile>

#include "common/data_file_store.h"
#include "gas_piping/flow_chart_form.h"
#include "gas_piping/frmMEDADD.h"
#include "gas_piping/frmMed.h"
#include "support/data_files.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// Tests that the medical gas flow window saves its job to one 496-byte fixed-width text record and
// reopens it from that record. The fixture drives the window through its named controls. Saved
// files are compared byte for byte against records built from field slots, while an Open is judged
// by a snapshot of the boxes, the checked options and the rows left visible. vacuumRecord supplies
// a complete vacuum job that later tests alter at known offsets. kVacuumCaption is the row caption
// that the vacuum option sets, so a test can tell whether that option's handler ran.
const QString kVacuumCaption = QStringLiteral("Operating Rm. Flow: (include WAGD flow if applicable)");

// A record written by hand from the layout: a vacuum job at 99 %.
QByteArray vacuumRecord(const char* ventilatorFlag = "False")
{
    // Slots in record order: date 40, project number 40, name 80, then seven 8-byte gas flags (the
    // third, True, is vacuum), then six 8-byte values (counts A to E, then the room flow 4.5).
    // Next come three probability flags (the third is 99 %), total 33 in 8, pump 40, run 40 and
    // ventilators 20. Four flags of widths 20, 20, 30 and 30 close it. Sum: 160 + 56 + 48 + 24 + 8
    // + 100 + 100 = 496.
    QByteArray r = field("12/12/2026", 40) + field("2026-041", 40) + field("Riverside Clinic", 80);
    for (const char* gas : {"False", "False", "True", "False", "False", "False", "False"}) r += field(gas, 8);
    for (const char* count : {"2", "4", "3", "10", "20", "4.5"}) r += field(count, 8);
    for (const char* spp : {"False", "False", "True"}) r += field(spp, 8);
    r += field("33", 8) + field("VP-1", 40) + field("R-7", 40) + field("0", 20);
    // All four trailing flags take the same value, so one argument can switch the ventilator row
    // on or off as a whole.
    r += field(ventilatorFlag, 20) + field(ventilatorFlag, 20) + field(ventilatorFlag, 30) + field(ventilatorFlag, 30);
    return r;
}

class MedFlowFile : public DataFileWindowTest<frmMEDADD> {
protected:
    // Tells the base fixture which buttons its saveAs and openFile helpers stand for.
    MedFlowFile() { fileButtons("CmdSaveAs", "CmdOpen"); }
    // Snapshot of the text slots in record order, plus Label7 (the unit) and Label10 (the room
    // caption). The record holds neither label, so the snapshot also catches any side effect an
    // Open has on them.
    QStringList boxes() const
    {
        QStringList texts;
        for (const char* name : {"Text7", "Text8", "Text9", "Text1", "Text2", "Text3(0)", "Text4", "Text5", "Combo1",
                                 "Text6", "Text10", "Text11", "Text12", "Label7", "Label10"})
            texts << text(w, name);
        return texts;
    }
    QStringList selected() const
    {
        QStringList names;
        for (QRadioButton* o : w->findChildren<QRadioButton*>())
            if (o->isChecked()) names << o->objectName();
        // Sorted because findChildren order is not part of what is tested; only the set of checked
        // names matters.
        names.sort();
        return names;
    }
    QStringList shown() const
    {
        QStringList names;
        // isHidden reports only explicit hiding, so the check works whether or not the window
        // itself is on screen.
        for (const char* name : {"Label10", "Combo1", "Label11", "Label17", "Text12", "Command17", "Command18"})
            if (!control<QWidget>(w, name)->isHidden()) names << name;
        return names;
    }
};

TEST_F(MedFlowFile, RecordIsFourHundredNinetySixBytes)
{
    const FixedTextRecord r = w->record();
    EXPECT_EQ(r.fieldCount(), 27);
    EXPECT_EQ(r.length(), frmMEDADD::kRecordLength);
    EXPECT_EQ(r.length(), 496);
    // Offsets of the layout, field by field.
    const int offsets[27] = {0,   40,  80,  160, 168, 176, 184, 192, 200, 208, 216, 224, 232, 240,
                             248, 256, 264, 272, 280, 288, 296, 336, 376, 396, 416, 436, 466};
    // Expected offsets are running sums of the widths. For example, 160 + 7×8 = 216 is where the
    // counts start, and 216 + 6×8 = 264 is where the probability flags start.
    for (int i = 0; i < 27; ++i) EXPECT_EQ(r.offsetOf(i), offsets[i]) << "field " << i + 1;
}

TEST_F(MedFlowFile, SaveWritesTheLayout)
{
    type(w, "Text7", "12/12/2026");
    type(w, "Text8", "2026-041");
    type(w, "Text9", "Riverside Clinic");
    type(w, "Text10", "VP-1");
    type(w, "Text11", "R-7");
    // Option2 is air, so its flag lands in the second gas slot at offset 168. Air also shows the
    // ventilator row, which makes the four trailing flags True.
    click(w, "Option2");
    type(w, "Text1", "3");
    type(w, "Text2", "10");
    type(w, "Text3(0)", "10");
    type(w, "Text4", "10");
    type(w, "Text5", "20");
    type(w, "Text12", "1");
    // Calculate fills Text6 before saving, so the total slot has a known value: 33 for this air
    // job, the worked example of the window tests.
    click(w, "Command1");
    ASSERT_EQ(w->Text6->text(), "33");
    saveAs(path("air.dat"));
    EXPECT_TRUE(fake().messages.empty());

    QByteArray expected = field("12/12/2026", 40) + field("2026-041", 40) + field("Riverside Clinic", 80);
    for (const char* gas : {"False", "True", "False", "False", "False", "False", "False"}) expected += field(gas, 8);
    // The sixth value is Combo1's 3.5 default. It is saved even though air keeps the operating
    // room row hidden.
    for (const char* count : {"3", "10", "10", "10", "20", "3.5"}) expected += field(count, 8);
    for (const char* spp : {"False", "True", "False"}) expected += field(spp, 8);
    // Text12's "1" goes to the 20-byte ventilator slot at offset 376.
    expected += field("33", 8) + field("VP-1", 40) + field("R-7", 40) + field("1", 20);
    expected += field("True", 20) + field("True", 20) + field("True", 30) + field("True", 30);
    ASSERT_EQ(expected.size(), 496);
    EXPECT_EQ(fileBytes(path("air.dat")), expected);
}

// A record opened and saved again comes back byte for byte.
TEST_F(MedFlowFile, OpenThenSaveRoundTripsByteForByte)
{
    // Both flag values are tried so that True and False each survive the read and the write
    // unchanged.
    for (const char* flag : {"False", "True"}) {
        const QByteArray record = vacuumRecord(flag);
        ASSERT_EQ(record.size(), 496);
        ASSERT_TRUE(writeFile(path("in.dat"), record));
        openFile(path("in.dat"));
        saveAs(path("out.dat"));
        EXPECT_TRUE(fake().messages.empty());
        EXPECT_EQ(fileBytes(path("out.dat")), record) << "ventilator flags " << flag;
    }
}

TEST_F(MedFlowFile, OpenRestoresTheWindow)
{
    // Calculate with all counts zero sets Label7 to LPM and leaves a sizer holding total 0. The
    // later checks show that Open touches neither.
    click(w, "Command1");   // "LPM" beside an oxygen total
    ASSERT_TRUE(writeFile(path("vac.dat"), vacuumRecord()));
    openFile(path("vac.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // The third gas slot selects Option3 (vacuum) and the third probability slot selects Option9
    // (99 %).
    EXPECT_EQ(selected(), QStringList({"Option3", "Option9"}));
    // The vacuum selection ran: its caption and row; then the stored flow
    // replaced its "3.5" and the stored flags hid the ventilator row.
    EXPECT_EQ(boxes(), QStringList({"12/12/2026", "2026-041", "Riverside Clinic", "2", "4", "3", "10", "20", "4.5",
                                    "33", "VP-1", "R-7", "0", "LPM", kVacuumCaption}));
    // Only the operating room row remains. The False ventilator flags keep the ventilator row
    // hidden.
    EXPECT_EQ(shown(), QStringList({"Label10", "Combo1", "Label11"}));
    EXPECT_EQ(w->Combo1->count(), 11);
    EXPECT_EQ(find<frmMed>()->Text17->text(), "0") << "Open passes nothing to the pipe sizer";
}

TEST_F(MedFlowFile, SavedVacuumJobOpensInAnOxygenWindow)
{
    // Selecting vacuum first sets Combo1 to 3.5; the typed 4.5 must be what reaches the value slot
    // at offset 256.
    click(w, "Option3");
    type(w, "Combo1", "4.5");
    saveAs(path("vac.dat"));
    const QByteArray bytes = fileBytes(path("vac.dat"));
    EXPECT_EQ(bytes.mid(176, 8), field("True", 8));
    EXPECT_EQ(bytes.mid(256, 8), field("4.5", 8));

    discardAllWindows();
    // A fresh window starts on oxygen. Opening must therefore move the selection to vacuum and run
    // its handler, which sets the caption.
    w = open<frmMEDADD>();
    ASSERT_TRUE(w->Option1->isChecked());
    openFile(path("vac.dat"));
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_EQ(text(w, "Label10"), kVacuumCaption);
    EXPECT_EQ(text(w, "Combo1"), "4.5");
    EXPECT_EQ(shown(), QStringList({"Label10", "Combo1", "Label11"}));
    EXPECT_EQ(w->Label7->text(), "") << "the unit beside the total keeps what it showed";
}

TEST_F(MedFlowFile, FieldTextsAreCutAndTrimmed)
{
    type(w, "Text7", " ");
    // Text6 has an 8-byte slot, so the nine digits are cut to eight. Text12's 24 characters are
    // likewise cut to its 20-byte slot at offset 376.
    type(w, "Text6", "123456789");
    type(w, "Text12", "123456789012345678901234");
    type(w, "Text1", "1234567890");
    type(w, "Combo1", "2.75");
    saveAs(path("cut.dat"));
    const QByteArray bytes = fileBytes(path("cut.dat"));
    ASSERT_EQ(bytes.size(), 496);
    EXPECT_EQ(bytes.mid(0, 40), QByteArray(40, ' ')) << "a single blank is saved as blanks";
    EXPECT_EQ(bytes.mid(288, 8), "12345678");
    EXPECT_EQ(bytes.mid(376, 20), "12345678901234567890");
    EXPECT_EQ(bytes.mid(216, 8), "12345678");
    EXPECT_EQ(bytes.mid(256, 8), field("2.75", 8));

    discardAllWindows();
    w = open<frmMEDADD>();
    openFile(path("cut.dat"));
    // On Open a slot of blanks is trimmed to an empty box, so a lone typed blank does not come
    // back.
    EXPECT_EQ(w->Text7->text(), "") << "and comes back empty";
    EXPECT_EQ(w->Text6->text(), "12345678");
    EXPECT_EQ(w->Text12->text(), "12345678901234567890");
    EXPECT_EQ(w->Text1->text(), "12345678");
    EXPECT_EQ(w->Combo1->currentText(), "2.75") << "a flow typed outside the list comes back as typed";
}

TEST_F(MedFlowFile, StoredVentilatorFlagsWinOverTheGas)
{
    QByteArray r = vacuumRecord();
    // Oxygen normally shows the ventilator row, but the record's False flags hide it after Open.
    // The stored flags are applied after the gas option's own behaviour.
    r.replace(160, 8, field("True", 8));    // oxygen
    r.replace(176, 8, field("False", 8));   // not vacuum
    ASSERT_TRUE(writeFile(path("o2.dat"), r));
    openFile(path("o2.dat"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_EQ(shown(), QStringList()) << "oxygen with the ventilator flags False";
}

TEST_F(MedFlowFile, AllFlagsFalseLeaveNoOptionSelected)
{
    click(w, "Option3");   // operating room row shown with the vacuum caption
    QByteArray r = vacuumRecord("True");
    // Offsets 160 to 208 are the seven gas slots, and 264 to 280 the three probability slots. All
    // ten become False.
    for (int offset = 160; offset < 216; offset += 8) r.replace(offset, 8, field("False", 8));
    for (int offset = 264; offset < 288; offset += 8) r.replace(offset, 8, field("False", 8));
    ASSERT_TRUE(writeFile(path("none.dat"), r));
    openFile(path("none.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(selected(), QStringList());
    // The caption still reads as set by the earlier Option3 click, which shows that no option
    // handler ran during Open.
    EXPECT_EQ(text(w, "Label10"), kVacuumCaption) << "no selection behaviour ran";
    // Every row is shown: the operating room row from the earlier click, and the ventilator row
    // from the record's True flags.
    EXPECT_EQ(shown(), QStringList({"Label10", "Combo1", "Label11", "Label17", "Text12", "Command17", "Command18"}));
    click(w, "Command15");
    for (const char* page : {"OXYGASFLOW", "AirGasFlow", "VacGasFlow", "NitroxGasFlow", "NitrogenGasFlow",
                             "CarbonGasFlow", "WAGDGasFlow"})
        EXPECT_EQ(findWindow(page), nullptr) << "Get Chart shows no page";
    click(w, "Command1");
    // With no gas option checked, Calculate falls back to oxygen and its LPM unit.
    EXPECT_EQ(w->Label7->text(), "LPM") << "no gas: oxygen";
}

TEST_F(MedFlowFile, NumberFlagsAreRead)
{
    QByteArray r = vacuumRecord();
    // Flags are also read as numbers: "0" is false and "-1" is true, as is an upper-case "TRUE" in
    // the second ventilator slot.
    r.replace(176, 8, field("0", 8));
    r.replace(200, 8, field("-1", 8));   // carbon dioxide
    r.replace(416, 20, field("TRUE", 20));
    ASSERT_TRUE(writeFile(path("n.dat"), r));
    openFile(path("n.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(selected(), QStringList({"Option6", "Option9"}));
    EXPECT_FALSE(w->Label17->isHidden());
}

// Open is all or nothing: a bad, short, empty or missing file shows the
// message and changes no control; Open never creates a file.
TEST_F(MedFlowFile, OpenFailuresChangeNothing)
{
    type(w, "Text7", "keep me");
    type(w, "Text2", "4");
    click(w, "Command1");
    const QStringList before = boxes();
    const QStringList selectedBefore = selected();
    const QStringList shownBefore = shown();

    QByteArray badFlag = vacuumRecord();
    // Offset 272 is the second probability slot and 466 the last ventilator flag. An unreadable
    // word or a blank there rejects the whole file.
    badFlag.replace(272, 8, field("Maybe", 8));
    QByteArray blankFlag = vacuumRecord();
    blankFlag.replace(466, 30, QByteArray(30, ' '));
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes;   // nothing: the file does not exist
    };
    const Case cases[] = {
        {"badflag.dat", badFlag},
        {"blankflag.dat", blankFlag},
        {"short.dat", vacuumRecord().left(495)},
        {"empty.dat", QByteArray()},
        {"garbage.dat", QByteArray(496, '\xff')},
        {"missing.dat", std::nullopt},
    };
    for (const auto& c : cases) {
        // Reset before each case so that messageTexts holds only the one message from this Open.
        fake().reset();
        if (c.bytes) {
            ASSERT_TRUE(writeFile(path(c.name), *c.bytes));
        }
        openFile(path(c.name));
        // A rejected file shows the same message as a cancelled dialog.
        EXPECT_EQ(fake().messageTexts(), QStringList({"You canceled your selection!"})) << c.name;
        EXPECT_EQ(boxes(), before) << c.name;
        EXPECT_EQ(selected(), selectedBefore) << c.name;
        EXPECT_EQ(shown(), shownBefore) << c.name;
    }
    // The missing case must not leave a file behind, proving that a failed Open never writes.
    EXPECT_FALSE(QFile::exists(path("missing.dat")));

    fake().reset();
    // An empty answer stands for the dialog being cancelled; the button path must give the same
    // message and change nothing.
    fake().openAnswers.push_back(std::nullopt);
    click(w, "CmdOpen");
    EXPECT_EQ(fake().messageTexts(), QStringList({"You canceled your selection!"}));
    EXPECT_EQ(boxes(), before);
}

TEST_F(MedFlowFile, SaveFailuresAndLongerFiles)
{
    // Cancelling the save dialog writes nothing and tells the engineer so.
    fake().saveAnswers.push_back(std::nullopt);
    click(w, "CmdSaveAs");
    EXPECT_EQ(fake().messageTexts(), QStringList({"You didn't save anything!"}));

    fake().reset();
    // Saving onto a folder fails to open it as a file, which gives the same message as a cancel.
    saveAs(dir.path());   // a folder
    EXPECT_EQ(fake().messageTexts(), QStringList({"You didn't save anything!"}));

    // Save As over a longer file writes exactly the record: the old tail goes.
    fake().reset();
    const QByteArray tail("TAIL OF AN OLDER FILE");
    // An existing 517-byte file is overwritten. The result must be exactly 496 bytes, so the file
    // is truncated rather than written in place.
    ASSERT_TRUE(writeFile(path("long.dat"), QByteArray(496, 'x') + tail));
    saveAs(path("long.dat"));
    EXPECT_TRUE(fake().messages.empty());
    const QByteArray bytes = fileBytes(path("long.dat"));
    EXPECT_EQ(bytes.size(), 496);
    // The fresh window's Text7 is empty, so its 40-byte slot comes out all blanks.
    EXPECT_EQ(bytes.left(40), field("", 40));
}

TEST_F(MedFlowFile, SaveAndOpenLeaveThePipeSizerAlone)
{
    auto* sizer = push<frmMed>();
    type(sizer, "Text13", "55");
    type(sizer, "Text17", "12");
    saveAs(path("job.dat"));
    openFile(path("job.dat"));
    EXPECT_EQ(sizer->Text13->text(), "55");
    EXPECT_EQ(sizer->Text17->text(), "12");
    // The sizer's typed values survive and its Text10 stays "0", so neither Save nor Open
    // transfers to the sizer or makes it calculate.
    EXPECT_EQ(sizer->Text10->text(), "0");
}

}  // namespace
