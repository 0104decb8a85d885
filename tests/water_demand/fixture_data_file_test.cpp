// The project fixture counts' 1690-byte data file: every field at its offset,
// the unit mode applied on Open with what it rewrites, the cuts at the field
// widths, and files that are not a whole record of this layout.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/data_files.h"
#include "support/window_test.h"
#include "water_demand/frmFixture.h"

namespace zorva {
namespace {

using test::click;
using test::fileBytes;
using test::fake;
using test::text;
using test::type;

enum class Kind { Box, Option, Shown, Heading };
struct FieldPlace {
    int offset;
    int width;
    const char* control;
    Kind kind;
};

// The record as the file layout gives it: offset, width, control, content.
const FieldPlace kLayout[] = {
    /*   1 */ {0, 8, "TEXT2(20)", Kind::Box}, {8, 8, "Text3(44)", Kind::Box}, {16, 8, "TEXT2(19)", Kind::Box}, {24, 8, "Text3(45)", Kind::Box},
    /*   5 */ {32, 8, "TEXT2(18)", Kind::Box}, {40, 8, "Text3(46)", Kind::Box}, {48, 8, "TEXT2(17)", Kind::Box}, {56, 8, "Text3(47)", Kind::Box},
    /*   9 */ {64, 8, "TEXT2(27)", Kind::Box}, {72, 8, "TEXT2(16)", Kind::Box}, {80, 8, "TEXT2(21)", Kind::Box}, {88, 8, "Text3(43)", Kind::Box},
    /*  13 */ {96, 8, "Text3(50)", Kind::Box}, {104, 8, "TEXT2(14)", Kind::Box}, {112, 8, "TEXT2(12)", Kind::Box}, {120, 8, "TEXT2(26)", Kind::Box},
    /*  17 */ {128, 8, "TEXT2(42)", Kind::Box}, {136, 8, "TEXT2(46)", Kind::Box}, {144, 8, "TEXT2(67)", Kind::Box}, {152, 8, "TEXT2(36)", Kind::Box},
    /*  21 */ {160, 8, "Text3(58)", Kind::Box}, {168, 8, "TEXT2(37)", Kind::Box}, {176, 8, "Text3(59)", Kind::Box}, {184, 8, "TEXT2(38)", Kind::Box},
    /*  25 */ {192, 8, "Text3(60)", Kind::Box}, {200, 8, "TEXT2(39)", Kind::Box}, {208, 8, "Text3(61)", Kind::Box}, {216, 8, "Text3(64)", Kind::Box},
    /*  29 */ {224, 8, "TEXT2(40)", Kind::Box}, {232, 8, "TEXT2(35)", Kind::Box}, {240, 8, "Text3(57)", Kind::Box}, {248, 8, "Text3(68)", Kind::Box},
    /*  33 */ {256, 8, "TEXT2(43)", Kind::Box}, {264, 8, "TEXT2(47)", Kind::Box}, {272, 8, "TEXT2(48)", Kind::Box}, {280, 8, "TEXT2(51)", Kind::Box},
    /*  37 */ {288, 8, "TEXT2(53)", Kind::Box}, {296, 8, "TEXT2(68)", Kind::Box}, {304, 8, "TEXT2(6)", Kind::Box}, {312, 8, "Text3(6)", Kind::Box},
    /*  41 */ {320, 8, "TEXT2(5)", Kind::Box}, {328, 8, "Text3(5)", Kind::Box}, {336, 8, "TEXT2(4)", Kind::Box}, {344, 8, "Text3(4)", Kind::Box},
    /*  45 */ {352, 8, "TEXT2(3)", Kind::Box}, {360, 8, "Text3(3)", Kind::Box}, {368, 8, "TEXT2(13)", Kind::Box}, {376, 8, "TEXT2(2)", Kind::Box},
    /*  49 */ {384, 8, "TEXT2(7)", Kind::Box}, {392, 8, "Text3(7)", Kind::Box}, {400, 8, "Text3(0)", Kind::Box}, {408, 8, "TEXT2(0)", Kind::Box},
    /*  53 */ {416, 8, "TEXT2(49)", Kind::Box}, {424, 8, "TEXT2(50)", Kind::Box}, {432, 8, "TEXT2(52)", Kind::Box}, {440, 8, "TEXT2(54)", Kind::Box},
    /*  57 */ {448, 8, "TEXT2(69)", Kind::Box}, {456, 8, "TEXT2(28)", Kind::Box}, {464, 8, "Text3(28)", Kind::Box}, {472, 8, "Text3(2)", Kind::Box},
    /*  61 */ {480, 8, "TEXT2(41)", Kind::Box}, {488, 8, "TEXT2(67)", Kind::Box}, {496, 8, "TEXT2(30)", Kind::Box}, {504, 8, "TEXT2(31)", Kind::Box},
    /*  65 */ {512, 8, "TEXT2(31)", Kind::Box}, {520, 8, "Text3(52)", Kind::Box}, {528, 8, "TEXT2(32)", Kind::Box}, {536, 8, "Text3(53)", Kind::Box},
    /*  69 */ {544, 8, "TEXT2(23)", Kind::Box}, {552, 8, "TEXT2(29)", Kind::Box}, {560, 8, "Text3(25)", Kind::Box}, {568, 8, "TEXT2(55)", Kind::Box},
    /*  73 */ {576, 8, "TEXT2(56)", Kind::Box}, {584, 8, "TEXT2(57)", Kind::Box}, {592, 8, "TEXT2(58)", Kind::Box}, {600, 8, "TEXT2(70)", Kind::Box},
    /*  77 */ {608, 8, "TEXT2(34)", Kind::Box}, {616, 8, "Text3(56)", Kind::Box}, {624, 8, "Text3(1)", Kind::Box}, {632, 8, "TEXT2(41)", Kind::Box},
    /*  81 */ {640, 8, "Text3(67)", Kind::Box}, {648, 8, "TEXT2(30)", Kind::Box}, {656, 8, "Text3(51)", Kind::Box}, {664, 8, "TEXT2(31)", Kind::Box},
    /*  85 */ {672, 8, "Text3(52)", Kind::Box}, {680, 8, "TEXT2(32)", Kind::Box}, {688, 8, "Text3(53)", Kind::Box}, {696, 8, "TEXT2(33)", Kind::Box},
    /*  89 */ {704, 8, "TEXT2(54)", Kind::Box}, {712, 8, "Text3(55)", Kind::Box}, {720, 8, "TEXT2(59)", Kind::Box}, {728, 8, "TEXT2(60)", Kind::Box},
    /*  93 */ {736, 8, "TEXT2(61)", Kind::Box}, {744, 8, "TEXT2(62)", Kind::Box}, {752, 8, "TEXT2(71)", Kind::Box}, {760, 8, "TEXT2(44)", Kind::Box},
    /*  97 */ {768, 8, "Text3(14)", Kind::Box}, {776, 8, "Text3(8)", Kind::Box}, {784, 8, "TEXT2(1)", Kind::Box}, {792, 8, "TEXT2(8)", Kind::Box},
    /* 101 */ {800, 8, "Text3(12)", Kind::Box}, {808, 8, "TEXT2(11)", Kind::Box}, {816, 8, "Text3(11)", Kind::Box}, {824, 8, "Text3(10)", Kind::Box},
    /* 105 */ {832, 8, "TEXT2(10)", Kind::Box}, {840, 8, "Text3(9)", Kind::Box}, {848, 8, "TEXT2(9)", Kind::Box}, {856, 8, "TEXT2(45)", Kind::Box},
    /* 109 */ {864, 8, "Text3(15)", Kind::Box}, {872, 8, "TEXT2(63)", Kind::Box}, {880, 8, "TEXT2(64)", Kind::Box}, {888, 8, "TEXT2(65)", Kind::Box},
    /* 113 */ {896, 8, "TEXT2(66)", Kind::Box}, {904, 8, "TEXT2(72)", Kind::Box}, {912, 20, "Text4", Kind::Box}, {932, 80, "Text5", Kind::Box},
    /* 117 */ {1012, 20, "Text6", Kind::Box}, {1032, 8, "Text1(2)", Kind::Box}, {1040, 8, "Text1(0)", Kind::Box}, {1048, 8, "Text9", Kind::Box},
    /* 121 */ {1056, 8, "Text10", Kind::Box}, {1064, 8, "Text11", Kind::Box}, {1072, 8, "Text12", Kind::Box}, {1080, 8, "Text1(1)", Kind::Box},
    /* 125 */ {1088, 8, "Text7", Kind::Box}, {1096, 8, "Text8", Kind::Box}, {1104, 8, "Option1", Kind::Option}, {1112, 8, "Option2", Kind::Option},
    /* 129 */ {1120, 8, "Frame2(0)", Kind::Shown}, {1128, 8, "Label35", Kind::Shown}, {1136, 8, "Label36", Kind::Shown}, {1144, 8, "Text13", Kind::Shown},
    /* 133 */ {1152, 8, "Text14", Kind::Shown}, {1160, 8, "Text13", Kind::Box}, {1168, 8, "Text14", Kind::Box}, {1176, 8, "Label29(2)", Kind::Heading},
    /* 137 */ {1184, 8, "Label29(4)", Kind::Heading}, {1192, 8, "Label29(3)", Kind::Heading}, {1200, 8, "Label29(5)", Kind::Heading}, {1208, 8, "Command3", Kind::Shown},
    /* 141 */ {1216, 8, "Command4", Kind::Shown}, {1224, 8, "Text15", Kind::Box}, {1232, 8, "Text16", Kind::Box}, {1240, 8, "Text17", Kind::Box},
    /* 145 */ {1248, 30, "Text18", Kind::Box}, {1278, 30, "Text19", Kind::Box}, {1308, 30, "Text20", Kind::Box}, {1338, 8, "Text21", Kind::Box},
    /* 149 */ {1346, 8, "Text22", Kind::Box}, {1354, 8, "Text23", Kind::Box}, {1362, 8, "Text24", Kind::Box}, {1370, 8, "Text25", Kind::Box},
    /* 153 */ {1378, 8, "Text26", Kind::Box}, {1386, 8, "Text27", Kind::Box}, {1394, 8, "Text28", Kind::Box}, {1402, 8, "Text29", Kind::Box},
    /* 157 */ {1410, 30, "Text30", Kind::Box}, {1440, 30, "Text31", Kind::Box}, {1470, 30, "Text32", Kind::Box}, {1500, 8, "Text33", Kind::Box},
    /* 161 */ {1508, 8, "Text34", Kind::Box}, {1516, 8, "Text35", Kind::Box}, {1524, 8, "Text36", Kind::Box}, {1532, 8, "Text37", Kind::Box},
    /* 165 */ {1540, 8, "Text38", Kind::Box}, {1548, 8, "TEXT2(15)", Kind::Box}, {1556, 8, "TEXT2(22)", Kind::Box}, {1564, 8, "Text3(38)", Kind::Box},
    /* 169 */ {1572, 8, "TEXT2(25)", Kind::Box}, {1580, 8, "Text3(39)", Kind::Box}, {1588, 8, "Text3(40)", Kind::Box}, {1596, 8, "TEXT2(24)", Kind::Box},
    /* 173 */ {1604, 8, "Text3(41)", Kind::Box}, {1612, 8, "Text39", Kind::Box}, {1620, 8, "Text40", Kind::Box}, {1628, 8, "Text41", Kind::Box},
    /* 177 */ {1636, 8, "Text42", Kind::Box}, {1644, 30, "Text43", Kind::Box}, {1674, 8, "Text44", Kind::Box}, {1682, 8, "Text45", Kind::Box},
};

class FixtureDataFile : public test::DataFileWindowTest<frmFixture> {
protected:
    FixtureDataFile() { fileButtons("cmdSave", "cmdOpen"); }
    bool shown(const char* name) { return !test::control<QWidget>(w, name)->isHidden(); }

    // A project in the supply and drainage mode: quantities, names, project
    // fields, demands and a calculated total, with a named row's unit value
    // revised and units in Bathroom Groups and the later user rows.
    void typeProject()
    {
        type(w, "TEXT2(20)", "3");      // Water Closet - Tank
        type(w, "Text3(46)", "2");      // Lavatory - Private
        type(w, "TEXT2(22)", "1");      // Food WasteGrinder (field 167)
        type(w, "Text3(41)", "4");      // Pot/Pan Washer (field 173)
        type(w, "Text39", "2");         // Bathroom Groups
        type(w, "Text40", "7");
        type(w, "Text41", "4.5");
        type(w, "TEXT2(67)", "1");      // left user row 1
        type(w, "Text7", "Bidet");
        type(w, "TEXT2(68)", "2");
        type(w, "Text15", "5");         // left user row 2
        type(w, "Text18", "Eye wash station");
        type(w, "Text21", "1.5");
        type(w, "Text24", "0.5");
        type(w, "Text42", "6");         // right user row 5
        type(w, "Text43", "Hose bibb");
        type(w, "Text44", "2.5");
        type(w, "Text45", "1");
        type(w, "TEXT2(36)", "6");      // revised Water Closet - Tank SFU
        type(w, "Text4", "12/12/2026");
        type(w, "Text5", "Clinic addition, east wing");
        type(w, "Text6", "P-1024");
        type(w, "Text1(0)", "27");
        type(w, "Text9", "10.1");
        type(w, "Text10", "4");
        type(w, "Text11", "2");
    }
};

// ---------------------------------------------------------------- layout

TEST_F(FixtureDataFile, LayoutCoversTheRecordEndToEnd)
{
    int offset = 0;
    for (const FieldPlace& f : kLayout) {
        EXPECT_EQ(f.offset, offset) << f.control;
        offset += f.width;
    }
    EXPECT_EQ(offset, frmFixture::kRecordLength);
    EXPECT_EQ(std::size(kLayout), 180u);
    EXPECT_EQ(w->record().length(), 1690);
    EXPECT_EQ(w->record().fieldCount(), 180);
}

TEST_F(FixtureDataFile, SaveWritesEveryFieldAtItsOffset)
{
    // Every box of a field gets a text of its own, so a field holding the
    // wrong box shows. A box named in two fields appears in both. The mode
    // goes first, as it rewrites unit boxes.
    click(w, "Option2");
    int n = 0;
    for (const FieldPlace& f : kLayout)
        if (f.kind == Kind::Box) {
            auto* b = test::control<QLineEdit>(w, f.control);
            if (b->property("marked").toBool()) continue;
            b->setText(QStringLiteral("v%1").arg(++n));
            b->setProperty("marked", true);
        }
    saveAs(path("layout.dat"));
    const QByteArray bytes = fileBytes(path("layout.dat"));
    ASSERT_EQ(bytes.size(), 1690);
    for (const FieldPlace& f : kLayout) {
        QWidget* c = test::control<QWidget>(w, f.control);
        QString expected;
        switch (f.kind) {
        case Kind::Box:
        case Kind::Heading: expected = text(w, f.control); break;
        case Kind::Option: expected = qobject_cast<QRadioButton*>(c)->isChecked() ? "True" : "False"; break;
        case Kind::Shown: expected = c->isHidden() ? "False" : "True"; break;
        }
        EXPECT_EQ(bytes.mid(f.offset, f.width), test::field(expected.toLatin1(), f.width)) << f.control << " at " << f.offset;
    }
    // Spot checks from the mode: option values, headings and shown flags.
    EXPECT_EQ(bytes.mid(1104, 16), "False   True    ");
    EXPECT_EQ(bytes.mid(1120, 8), "False   ");   // Results frame hidden in HW/CW
    EXPECT_EQ(bytes.mid(1176, 32), "CW      HW      CW      HW      ");
    EXPECT_TRUE(fake().messages.empty());
}

// ---------------------------------------------------------------- round trips

TEST_F(FixtureDataFile, OpenInTheOtherModeRestoresTheProject)
{
    typeProject();
    click(w, "cmdCalculate(4)");
    saveAs(path("sfu.dat"));
    EXPECT_EQ(fileBytes(path("sfu.dat")).size(), 1690);

    click(w, "Option2");
    click(w, "cmdClear(1)");
    for (const char* b : {"Text7", "Text18", "Text43", "Text40", "Text41", "Text21", "Text24", "Text44"})
        type(w, b, "x");
    openFile(path("sfu.dat"));
    EXPECT_TRUE(fake().messages.empty());

    // Mode, headings and visibility of "SFU's/DFU'S".
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(text(w, "Label29(2)"), "SFU");
    EXPECT_EQ(text(w, "Label29(5)"), "DFU");
    for (const char* c : {"Frame2(0)", "Command3", "Command4"}) EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Label35", "Label36", "Text13", "Text14"}) EXPECT_FALSE(shown(c)) << c;
    // Quantities, names, project and demand boxes come back.
    const std::pair<const char*, const char*> saved[] = {
        {"TEXT2(20)", "3"}, {"Text3(46)", "2"}, {"TEXT2(22)", "1"}, {"Text3(41)", "4"}, {"Text39", "2"},
        {"TEXT2(67)", "1"}, {"Text7", "Bidet"}, {"Text15", "5"}, {"Text18", "Eye wash station"},
        {"Text42", "6"}, {"Text43", "Hose bibb"}, {"Text4", "12/12/2026"},
        {"Text5", "Clinic addition, east wing"}, {"Text6", "P-1024"}, {"Text1(0)", "27"}, {"Text9", "10.1"},
        {"Text10", "4"}, {"Text11", "2"},
        // 27 + 10.1 + 4 + 2
        {"Text12", "43.1"},
        // 3 x (5, 4) + 2 x (1.5, 1) + 1 x (3, 3) + 4 x (3, 3) + 2 x (7, 4.5) + 1 x (2, 0) + 5 x (1.5, 0.5)
        // + 6 x (2.5, 1) with the revised tank closet SFU 6: U1 = 18 + 3 + 3 + 12 + 14 + 2 + 7.5 + 15 = 74.5,
        // U2 = 12 + 2 + 3 + 12 + 9 + 0 + 2.5 + 6 = 46.5.
        {"Text13", "74.5"}, {"Text14", "46.5"},
        // Units of Bathroom Groups and the later user rows: saved values.
        {"Text40", "7"}, {"Text41", "4.5"}, {"Text21", "1.5"}, {"Text24", "0.5"}, {"Text44", "2.5"}, {"Text45", "1"},
    };
    for (const auto& [box, t] : saved) EXPECT_EQ(text(w, box), t) << box;
    // The mode is applied before the boxes are restored: the unit values and
    // totals come back as saved, not as the mode's handler writes them.
    EXPECT_EQ(text(w, "TEXT2(36)"), "6");   // revised before saving; the SFU set has 5
    EXPECT_EQ(text(w, "Text3(6)"), "4");    // as saved (the window's opening value); the SFU set has 6
    EXPECT_EQ(text(w, "TEXT2(68)"), "2");   // user row 1, which the handler sets to 0
    EXPECT_EQ(text(w, "TEXT2(69)"), "0");
    EXPECT_EQ(text(w, "Text3(54)"), "2");   // Glassware Washer SFU, which has no field: the mode's value
    EXPECT_EQ(text(w, "Text1(2)"), "74.5"); // the saved totals, which the handler empties
    EXPECT_EQ(text(w, "Text1(1)"), "46.5");
    // So a Calculate right after Open gives the saved totals again (with the SFU
    // set's 5 for the tank closet it would give 74.5 - 3 = 71.5).
    click(w, "cmdCalculate(4)");
    EXPECT_EQ(text(w, "Text1(2)"), "74.5");
    EXPECT_EQ(text(w, "Text1(1)"), "46.5");
}

TEST_F(FixtureDataFile, ColdHotFileOpenedInTheSupplyDrainageMode)
{
    click(w, "Option2");
    type(w, "TEXT2(18)", "4");   // public lavatories: CW 1.5, HW 1.5
    click(w, "cmdCalculate(4)");
    ASSERT_EQ(text(w, "Text13"), "6");
    ASSERT_EQ(text(w, "Text1(2)"), "6");   // the hidden Results get the same column totals
    saveAs(path("hw.dat"));

    w->close();
    w = open<frmFixture>();
    openFile(path("hw.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_EQ(text(w, "Label29(2)"), "CW");
    EXPECT_EQ(text(w, "Label29(4)"), "HW");
    for (const char* c : {"Frame2(0)", "Command3", "Command4"}) EXPECT_FALSE(shown(c)) << c;
    for (const char* c : {"Label35", "Label36", "Text13", "Text14"}) EXPECT_TRUE(shown(c)) << c;
    EXPECT_EQ(text(w, "Text13"), "6");
    EXPECT_EQ(text(w, "Text14"), "6");
    // The HW/CW handler leaves the hidden totals: the saved texts.
    EXPECT_EQ(text(w, "Text1(2)"), "6");
    EXPECT_EQ(text(w, "Text1(1)"), "6");
    EXPECT_EQ(text(w, "TEXT2(38)"), "1.5");
    EXPECT_EQ(text(w, "Text3(54)"), "1.5");
}

TEST_F(FixtureDataFile, SameModeOpenAppliesTheModeToo)
{
    // The file's mode is applied even when the window shows it already, so the
    // window after Open does not depend on what it showed before.
    saveAs(path("plain.dat"));
    type(w, "Text3(54)", "9");
    type(w, "TEXT2(62)", "9");
    openFile(path("plain.dat"));
    EXPECT_EQ(text(w, "Text3(54)"), "2");
    EXPECT_EQ(text(w, "TEXT2(62)"), "8");
    EXPECT_EQ(text(w, "TEXT2(48)"), "6");   // the SFU set, not the opening " 6"
}

TEST_F(FixtureDataFile, TextsAreCutAtTheirWidthsAndTrimmed)
{
    type(w, "Text7", "Floor sink A");     // 12 characters, field of 8
    type(w, "Text18", "Floor sink A");    // field of 30
    type(w, "TEXT2(20)", "123456789");
    type(w, "Text3(44)", "  12");
    type(w, "TEXT2(19)", "   ");
    type(w, "Text5", QString(90, 'N'));
    saveAs(path("cut.dat"));
    click(w, "cmdClear(1)");
    openFile(path("cut.dat"));
    EXPECT_EQ(text(w, "Text7"), "Floor si");
    EXPECT_EQ(text(w, "Text18"), "Floor sink A");
    EXPECT_EQ(text(w, "TEXT2(20)"), "12345678");
    EXPECT_EQ(text(w, "Text3(44)"), "12");
    EXPECT_EQ(text(w, "TEXT2(19)"), "");
    EXPECT_EQ(text(w, "Text5"), QString(80, 'N'));
}

TEST_F(FixtureDataFile, BothOptionsTrueEndsInColdHot)
{
    saveAs(path("both.dat"));
    QByteArray bytes = fileBytes(path("both.dat"));
    bytes.replace(1104, 16, "True    True    ");
    ASSERT_TRUE(test::writeFile(path("both.dat"), bytes));
    openFile(path("both.dat"));
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    // The CW/HW mode was applied last, and the saved unit values stand over
    // both handlers' values (CW/HW: 5 and 0).
    EXPECT_EQ(text(w, "TEXT2(36)"), "5");
    EXPECT_EQ(text(w, "TEXT2(6)"), "4");
}

// ---------------------------------------------------------------- failures

TEST_F(FixtureDataFile, FilesThatAreNoRecordChangeNothing)
{
    saveAs(path("good.dat"));
    QByteArray good = fileBytes(path("good.dat"));
    QByteArray badFlag = good;
    badFlag.replace(1120, 8, "Maybe   ");   // Results frame shown flag
    QByteArray blankOption = good;
    blankOption.replace(1104, 8, "        ");
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.dat", QByteArray()},
        {"short.dat", good.left(1000)},
        {"cut.dat", good.left(1689)},
        {"flag.dat", badFlag},
        {"option.dat", blankOption},
        {"other.dat", QByteArray(2000, 'A')},
    };
    for (const auto& [name, bytes] : files) {
        ASSERT_TRUE(test::writeFile(path(name), bytes));
        type(w, "TEXT2(20)", "7");
        type(w, "Text5", "Kept");
        click(w, "Option2");
        fake().reset();
        openFile(path(name));
        // Mended: the whole record is checked before any box changes.
        EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"}) << name;
        EXPECT_EQ(text(w, "TEXT2(20)"), "7") << name;
        EXPECT_EQ(text(w, "Text5"), "Kept") << name;
        EXPECT_TRUE(w->Option2->isChecked()) << name;
        EXPECT_EQ(text(w, "Label29(2)"), "CW") << name;
        click(w, "Option1");
    }
    // A missing file is not created.
    fake().reset();
    openFile(path("missing.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
    EXPECT_FALSE(QFile::exists(path("missing.dat")));
}

TEST_F(FixtureDataFile, CancelledDialogs)
{
    fake().saveAnswers.push_back(std::nullopt);
    click(w, "cmdSave");
    fake().openAnswers.push_back(std::nullopt);
    click(w, "cmdOpen");
    EXPECT_EQ(fake().messageTexts(), QStringList({"You didn't save anything!", "You canceled your selection!"}));
    EXPECT_EQ(fake().messages[0].caption, "ZORVA");
}

}  // namespace
}  // namespace zorva
