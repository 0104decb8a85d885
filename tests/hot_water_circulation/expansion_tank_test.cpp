/*
 * Tests the thermal expansion tank sizer: the expansion_tank engine with its water-expansion
 * table, and the thermal window that drives it. Window tests type pressures, temperatures and
 * volumes, click cmdCalculate, and read the tank volume from Text1 and the acceptance volume from
 * Text2. A message or an unreadable input ends the calculation and leaves the previous results
 * shown; the tests check this by first calculating a known case. Other tests cover Clear, the
 * Picture2 link to the Volume window, the fixed-width data file and the help page.
 */
#include <QTest>

#include "hot_water_circulation/expansion_tank.h"
#include "hot_water_circulation/thermal.h"
#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"
#include "water_sizing/Volume.h"

using namespace zorva;
using namespace zorva::test;

namespace {

const QString kPrechargeMessage = QStringLiteral(
    "Tank precharge pressure or system static pressure may not be equal to or greater than system maximum pressure");
// The two pressure messages differ in their first word. The engine's kStaticMessage must carry
// this second text, and the last engine test checks that the two agree.
const QString kStaticMessage = QStringLiteral(
    "Tand precharge pressure or system static pressure may not be equal to or greater than system maximum pressure");
// Shown when the cold temperature is not a table column or the hot temperature is not a table row.
const QString kTemperatureMessage =
    QStringLiteral("Please use values found in COLD WATER INLET and HOT WATER STORAGE drop down boxes only!");

// netExpansion finds a cold column and a hot row, and returns an empty optional when either is
// missing, as for cold 45 or hot 100.
TEST(WaterExpansionTable, CornersAndShape)
{
    EXPECT_EQ(expansion_tank::kWaterExpansion.size(), 11u);
    EXPECT_DOUBLE_EQ(*expansion_tank::netExpansion(40, 105), 0.0068) << "not 0.005, below the 50 column";
    EXPECT_DOUBLE_EQ(*expansion_tank::netExpansion(40, 110), 0.0078) << "not 0.0065, below the 50 column";
    EXPECT_DOUBLE_EQ(*expansion_tank::netExpansion(50, 105), 0.0063);
    EXPECT_DOUBLE_EQ(*expansion_tank::netExpansion(80, 200), 0.0325);
    EXPECT_DOUBLE_EQ(*expansion_tank::netExpansion(60, 150), 0.0173);
    EXPECT_FALSE(expansion_tank::netExpansion(45, 120));
    EXPECT_FALSE(expansion_tank::netExpansion(40, 100));
    // The hot storage temperatures that index the rows must rise strictly, row by row.
    for (std::size_t i = 1; i < expansion_tank::kHotStorageF.size(); ++i)
        EXPECT_LT(expansion_tank::kHotStorageF[i - 1], expansion_tank::kHotStorageF[i]);
    // Water expands more the hotter it is stored and the colder it comes in:
    // every column rises down the rows and every row falls along the columns.
    const auto& e = expansion_tank::kWaterExpansion;
    for (std::size_t r = 0; r < e.size(); ++r)
        for (std::size_t c = 0; c < e[r].size(); ++c) {
            if (r > 0) {
                EXPECT_GT(e[r][c], e[r - 1][c]) << "row " << r << ", column " << c;
            }
            // Rows must grow strictly down each column, but along a row equal neighbours are
            // allowed (LE, not LT).
            if (c > 0) {
                EXPECT_LE(e[r][c], e[r][c - 1]) << "row " << r << ", column " << c;
            }
        }
}

// Fixture over the thermal window w; the three pressure combos form the Combo1 array.
class ThermalWindow : public DataFileWindowTest<thermal> {
protected:
    // Inputs in order: precharge Combo1(0), static Combo1(1), maximum Combo1(2), cold inlet, hot
    // storage, storage volume Text3(0) and pipe volume Text4.
    void inputs(const char* p0, const char* ps, const char* pm, const char* cold, const char* hot, const char* stor,
                const char* pipe)
    {
        type(w, "Combo1(0)", p0);
        type(w, "Combo1(1)", ps);
        type(w, "Combo1(2)", pm);
        type(w, "Combo4", cold);
        type(w, "Combo5(0)", hot);
        type(w, "Text3(0)", stor);
        type(w, "Text4", pipe);
    }
};

TEST_F(ThermalWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Thermal Expansion Tank Sizing");
    EXPECT_EQ(text(w, "Label9(1)"), "Thermal Expansion Tank");
    EXPECT_EQ(text(w, "Combo1(0)"), "55");
    EXPECT_EQ(text(w, "Combo1(1)"), "55");
    EXPECT_EQ(text(w, "Combo1(2)"), "125");
    EXPECT_EQ(text(w, "Combo4"), "40");
    EXPECT_EQ(text(w, "Combo5(0)"), "120");
    EXPECT_EQ(text(w, "Text3(0)"), "0");
    EXPECT_EQ(text(w, "Text4"), "0");
    EXPECT_EQ(w->Combo1[0]->count(), 21);
    EXPECT_EQ(w->Combo1[1]->count(), 25);
    EXPECT_EQ(w->Combo1[2]->count(), 22);
    EXPECT_EQ(w->Combo1[2]->itemText(0), "35");
    EXPECT_EQ(w->Combo4->count(), 5);
    // Every hot temperature offered has a row in the expansion table.
    for (int i = 0; i < w->Combo5[0]->count(); ++i) {
        const double t = w->Combo5[0]->itemText(i).toDouble();
        // Probes the 40 column only; a hot list item that has no table row would give an empty
        // optional and fail here.
        EXPECT_TRUE(expansion_tank::netExpansion(40, t)) << t;
    }
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "cmdCalculate"));
}

TEST_F(ThermalWindow, WorkedSizes)
{
    struct Case {
        const char *p0, *ps, *pm, *cold, *hot, *stor, *pipe, *tank, *accept, *why;
    };
    // Results are cut to one decimal, not rounded: 13.57 shows 13.5 and 3.718 shows 3.7. "40.0"
    // and " 120 " are read as the numbers 40 and 120, so they still find their column and row.
    const Case cases[] = {
        {"55", "55", "125", "40", "120", "100", "0", "1.9", "1", "static = precharge: 1 x 139.7 / 70"},
        {"40", "55", "125", "40", "140", "200", "20", "8.3", "5.1", "Vs 6.586, Vt 8.392, A 5.106"},
        {"60", "50", "125", "60", "150", "100", "0", "3.7", "1.7", "150 row typed: dV 1.73, 1.73 x 139.7 / 65 = 3.718"},
        {"55", "55", "125", "40.0", " 120 ", "0", "0", "0", "0", "40.0 is 40; no volume, no expansion"},
        {"55", "55", "125", "40", "105", "1000", "0", "13.5", "6.8", "E 0.0068: dV 6.8, 6.8 x 139.7 / 70 = 13.57"},
        {"55", "55", "125", "40", "110", "1000", "0", "15.5", "7.8", "E 0.0078: dV 7.8, 7.8 x 139.7 / 70 = 15.57"},
    };
    for (const auto& c : cases) {
        inputs(c.p0, c.ps, c.pm, c.cold, c.hot, c.stor, c.pipe);
        click(w, "cmdCalculate");
        EXPECT_EQ(text(w, "Text1"), c.tank) << c.why;
        EXPECT_EQ(text(w, "Text2"), c.accept) << c.why;
    }
    // None of these cases raises a message, not even the ones with zero volumes.
    EXPECT_TRUE(fake().messages.empty());
}

// Each case first sizes a known tank, so Text1 and Text2 hold 1.9 and 1; the failing click must
// leave both untouched.
TEST_F(ThermalWindow, MessagesEndTheCalculation)
{
    struct Case {
        const char *p0, *ps, *pm, *cold, *hot;
        QString message;
        const char* why;
    };
    // When both pressures are too high, only the precharge message appears. Every pressure is read
    // before any comparison, so an unreadable static pressure is reported even though the
    // precharge of 130 would fail.
    const Case cases[] = {
        {"125", "55", "125", "40", "120", kPrechargeMessage, "precharge equals maximum"},
        {"55", "125", "125", "40", "120", kStaticMessage, "static equals maximum"},
        {"130", "130", "125", "40", "120", kPrechargeMessage, "both above: only the first"},
        {"55", "55", "125", "45", "120", kTemperatureMessage, "cold 45 is not a column"},
        {"55", "55", "125", "45", "hot", kTemperatureMessage, "cold tested before hot"},
        {"55", "55", "125", "40", "100", kTemperatureMessage, "no 100 row"},
        {"55", "55", "125", "40", "", "Please enter a number in the Hot Water Storage Temperature box!",
         "hot not a number: named"},
        {"", "55", "125", "40", "120", "Please enter a number in the Tank Pre-charged Pressure box!",
         "pressure not a number: named"},
        {"130", "x", "125", "40", "120", "Please enter a number in the System Static Pressure box!",
         "the pressures are all read before they are compared"},
    };
    for (const auto& c : cases) {
        fake().messages.clear();
        inputs("55", "55", "125", "40", "120", "100", "0");
        click(w, "cmdCalculate");
        ASSERT_EQ(text(w, "Text1"), "1.9");
        inputs(c.p0, c.ps, c.pm, c.cold, c.hot, "200", "20");
        click(w, "cmdCalculate");
        EXPECT_EQ(fake().messageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.why;
        EXPECT_EQ(text(w, "Text1"), "1.9") << c.why;
        EXPECT_EQ(text(w, "Text2"), "1") << c.why;
    }
    // A volume that is no number, or one too large to represent, changes nothing;
    // only the first is a box to correct.
    const std::pair<const char*, QStringList> volumes[] = {
        {"lots", {"Please enter a number in the Volume of Storage Tanks box!"}}, {"1e308", {}}};
    for (const auto& [stor, messages] : volumes) {
        fake().messages.clear();
        // The pipe volume is 1e308 in both cases, so only the storage entry differs between them.
        inputs("55", "55", "125", "40", "120", stor, "1e308");
        click(w, "cmdCalculate");
        EXPECT_EQ(text(w, "Text1"), "1.9") << stor;
        EXPECT_EQ(fake().messageTexts(), messages) << stor;
    }
}

TEST_F(ThermalWindow, ClearAndPipeVolume)
{
    // Text5 and Text8 check which project fields Clear keeps and which it blanks.
    type(w, "Text5", "12/12/2026");
    type(w, "Text8", "ET-1");
    inputs("40", "60", "150", "50", "140", "300", "12");
    click(w, "cmdCalculate");
    click(w, "cmdClear");
    // Clear resets both volumes to 0 rather than to a space, so a Calculate right after it still
    // has numbers to read.
    EXPECT_EQ(text(w, "Text3(0)"), "0");
    EXPECT_EQ(text(w, "Text4"), "0");
    for (const char* b : {"Text1", "Text2", "Text8"}) EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Combo1(0)"), "40");
    EXPECT_EQ(text(w, "Combo5(0)"), "140");
    EXPECT_EQ(text(w, "Text5"), "12/12/2026");
    click(w, "cmdCalculate");
    EXPECT_EQ(text(w, "Text1"), "0");  // both volumes 0: no expansion
    EXPECT_EQ(text(w, "Text2"), "0");

    // Clicking Command1 opens no Volume window; the Volume window opens on a mouse click on
    // Picture2.
    click(w, "Command1");  // the button itself does nothing
    EXPECT_EQ(find<Volume>(), nullptr);
    QTest::mouseClick(w->Picture2, Qt::LeftButton);
    auto* volume = find<Volume>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isVisible());
    EXPECT_EQ(text(w, "Text4"), "0");  // nothing passes back
}

// The record is 20 + 40 + 20 + nine 8-byte fields + 20 = 172 bytes, equal to
// thermal::kRecordLength.
TEST_F(ThermalWindow, DataFileRoundTrip)
{
    type(w, "Text5", "12/12/2026");
    type(w, "Text6", "Riverside Apartments Building B");
    type(w, "Text7", "R-204");
    type(w, "Text8", "Expansion tank ET-1 roof");  // cut at 20
    inputs("40", "55", "125", "40", "140", "200", "20");
    click(w, "cmdCalculate");
    saveAs(path("tank.dat"));
    EXPECT_TRUE(fake().messages.empty());
    // Order: three header fields, the seven inputs as typed, the tank and acceptance results, then
    // Text8 cut to 20 bytes.
    const QByteArray expected = field("12/12/2026", 20) + field("Riverside Apartments Building B", 40) +
                                field("R-204", 20) + field("40", 8) + field("55", 8) +
                                field("125", 8) + field("40", 8) + field("140", 8) +
                                field("200", 8) + field("20", 8) + field("8.3", 8) +
                                field("5.1", 8) + field("Expansion tank ET-1 ", 20);
    EXPECT_EQ(fileBytes(path("tank.dat")), expected);
    EXPECT_EQ(expected.size(), thermal::kRecordLength);

    click(w, "cmdClear");
    // A changed cold temperature shows that Open overwrites the combo boxes too.
    type(w, "Combo4", "70");
    openFile(path("tank.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Combo4"), "40");
    EXPECT_EQ(text(w, "Text3(0)"), "200");
    EXPECT_EQ(text(w, "Text1"), "8.3");
    // Open drops trailing padding: the stored "Expansion tank ET-1 " comes back without its final
    // space.
    EXPECT_EQ(text(w, "Text8"), "Expansion tank ET-1");

    fake().messages.clear();
    // A missing file gives the same cancel message as a cancelled selection.
    openFile(path("missing.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
}

TEST_F(ThermalWindow, HelpPage)
{
    // Command2 opens the help form, found by its object name "Thertext".
    click(w, "Command2");
    QWidget* help = findWindow("Thertext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Thermal Expansion Tank Sizing Help  Form");
    expectInOrder(helpText(help, 0), {"minimum tank volume", "55 psig", "static pressure", "highest pressure",
                                      "lowest expected temperature", "duplex, triplex or quadraplex",
                                      "Calculate Pipe Volume", "smallest tank size", "at least"});
}

}  // namespace

namespace {

TEST(ExpansionTankEngine, SizesAndWhereCalculateEnds)
{
    using namespace expansion_tank;
    // Pressures are SingleEntry, built from float; temperatures and volumes are NumberEntry, built
    // from double.
    const auto f = [](float v) { return SingleEntry::number(v); };
    const auto n = [](double v) { return NumberEntry::number(v); };
    struct Case {
        Inputs in;
        std::optional<double> tank, acceptance;  // nothing: kept
        std::optional<std::string> message;
        const char* why;
        // Returns the address of the noted member inside the same Inputs that calculate was given,
        // because the check compares pointers.
        const void* (*noted)(const Inputs&) = nullptr;  // the input noted as unreadable, if any
    };
    const Case cases[] = {
        {{f(40), f(55), f(125), n(40), n(140), n(200), n(20)}, 8.3, 5.1, std::nullopt,
         "worked example: Vs 6.586, Vt 8.392, A 5.106"},
        {{f(55), f(55), f(125), n(40), n(120), n(100), n(0)}, 1.9, 1, std::nullopt, "static = precharge: 139.7 / 70"},
        {{f(125), f(55), f(125), n(40), n(140), n(200), n(20)}, std::nullopt, std::nullopt, expansion_tank::kPrechargeMessage,
         "precharge not below the maximum"},
        {{f(40), f(130), f(125), n(40), n(140), n(200), n(20)}, std::nullopt, std::nullopt, expansion_tank::kStaticMessage,
         "static above the maximum"},
        {{f(40), f(55), f(125), n(45), n(140), n(200), n(20)}, std::nullopt, std::nullopt, expansion_tank::kTemperatureMessage,
         "cold 45 is not a column"},
        {{f(40), f(55), f(125), n(40), n(100), n(200), n(20)}, std::nullopt, std::nullopt, expansion_tank::kTemperatureMessage,
         "hot 100 is not a row"},
        {{SingleEntry::notANumber(), f(55), f(125), n(45), n(140), n(200), n(20)}, std::nullopt, std::nullopt,
         std::nullopt, "a precharge that is no number ends it before any message",
         [](const Inputs& in) -> const void* { return &in.prechargePsig; }},
        {{f(130), SingleEntry::blank(), f(125), n(40), n(140), n(200), n(20)}, std::nullopt, std::nullopt,
         std::nullopt, "a blank static pressure ends it before the precharge is compared",
         [](const Inputs& in) -> const void* { return &in.staticPsig; }},
        {{f(40), f(55), f(125), n(40), n(140), NumberEntry::blank(), n(20)}, std::nullopt, std::nullopt,
         std::nullopt, "a blank storage volume ends it",
         [](const Inputs& in) -> const void* { return &in.storageGallons; }},
        {{f(40), f(55), f(125), n(45), NumberEntry::notANumber(), n(200), n(20)}, std::nullopt, std::nullopt,
         expansion_tank::kTemperatureMessage, "the cold column is tested before the hot temperature is read"},
    };
    // The last case fails on cold 45 before the unreadable hot entry is read, so it gives the
    // temperature message and notes nothing.
    for (const Case& c : cases) {
        const Results r = calculate(c.in);
        EXPECT_EQ(r.tankGallons.value(), c.tank) << c.why;
        // isKept must hold exactly when no tank value is expected, so "no value" always means that
        // the window keeps its old figure.
        EXPECT_EQ(r.tankGallons.isKept(), !c.tank) << c.why;
        EXPECT_EQ(r.acceptanceGallons.value(), c.acceptance) << c.why;
        EXPECT_EQ(r.message, c.message) << c.why;
        EXPECT_EQ(r.unreadable.input(), c.noted ? c.noted(c.in) : nullptr) << c.why;
    }
    // Converts the engine's Latin-1 constant and compares it with the window-side text, so both
    // must carry the same spelling.
    EXPECT_EQ(QString::fromLatin1(expansion_tank::kStaticMessage), kStaticMessage) << "Tand, as always shown";
}

}  // namespace
