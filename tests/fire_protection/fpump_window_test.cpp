// The fire booster pump window: the flow demand with its N/A handling, the
// pressure results of the worked cases, and the pushes from the in-rack and
// standpipe windows.
#include <QTemporaryDir>

#include "fire_protection/frmFPump.h"
#include "fire_protection/frmInRack.h"
#include "fire_protection/frmStandpipe.h"
#include "support/data_files.h"
#include "support/window_test.h"
#include "water_demand/frmHorsepower.h"

using namespace zorva;
using namespace zorva::test;

namespace {

class FPumpWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        w = open<frmFPump>();
    }
    void set(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        for (const auto& [box, value] : entries) type(w, box, QString::fromLatin1(value));
    }
    void calculate() { click(w, "cmdCalculate(4)"); }
    // The pressure inputs in the order Pst, C, Ptap, Hp, Pmain, d, L, Pdet, Palarm,
    // Pmeter, Pbf, Hhi, Lrun, Ffit, Pmin, Pother, Pdry, Rallow, Psp.
    void pressures(std::initializer_list<const char*> values)
    {
        const char* boxes[] = {"Text3(0)", "Combo4",   "Text5",     "Text6(0)",  "Text4",  "Combo2(6)", "Text7(1)",
                               "Combo2(2)", "Text9",   "Text28",    "Combo3",    "Text11", "Text12",    "Combo2(1)",
                               "Combo2(4)", "Text15",  "Combo2(3)", "Combo2(5)", "Text8"};
        int i = 0;
        for (const char* v : values) type(w, boxes[i++], QString::fromLatin1(v));
    }
    frmFPump* w = nullptr;
};

TEST_F(FPumpWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Fire Booster Pump Sizing");
    EXPECT_EQ(text(w, "Combo2(8)"), "0.10");
    EXPECT_EQ(text(w, "Combo2(7)"), "0");
    EXPECT_EQ(text(w, "Text5"), " 2");
    EXPECT_EQ(text(w, "Text28"), " 0");
    EXPECT_EQ(text(w, "Text13"), "  ");
    EXPECT_EQ(text(w, "Label45"), "Pump Label");
    EXPECT_TRUE(control<QRadioButton>(w, "Option2")->isChecked());
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "cmdCalculate(4)"));
}

TEST_F(FPumpWindow, FlowDemand)
{
    // Hand calculations: 0.15 x 1500 x 1.2 = 270; x 1.3 dry pipe = 351;
    // 0.10 x 1500 x 1.2 x 1.3 + 250 = 484.
    set({{"Combo2(8)", "0.15"}, {"Combo2(7)", "1500"}, {"Combo2(9)", "20"}});
    calculate();
    EXPECT_EQ(text(w, "Text1"), "270");
    w->Option1->setChecked(true);
    calculate();
    EXPECT_EQ(text(w, "Text1"), "351");
    set({{"Combo2(8)", "0.10"}, {"Combo2(10)", "250"}});
    calculate();
    EXPECT_EQ(text(w, "Text1"), "484");
}

TEST_F(FPumpWindow, DesignStateFlowIsZero)
{
    calculate();  // area "0": a true zero sprinkler flow
    EXPECT_EQ(text(w, "Text1"), "0");
}

TEST_F(FPumpWindow, NotApplicableSprinklerBoxes)
{
    set({{"Combo2(8)", "N/A"}, {"Combo2(7)", "N/A"}, {"Combo2(9)", "20"}, {"Combo2(10)", "250"}, {"Combo2(11)", "500"}});
    calculate();
    EXPECT_EQ(text(w, "Text1"), "750");
    EXPECT_EQ(text(w, "Combo2(8)"), "N/A");
    EXPECT_EQ(text(w, "Combo2(7)"), "N/A");
    EXPECT_EQ(text(w, "Combo2(9)"), "20");

    set({{"Combo2(8)", "N/A"}, {"Combo2(7)", "0"}, {"Combo2(9)", "0"}});
    calculate();
    EXPECT_EQ(text(w, "Text1"), "750");
    EXPECT_EQ(text(w, "Combo2(8)"), "N/A");
    EXPECT_EQ(text(w, "Combo2(7)"), "0");
    EXPECT_EQ(text(w, "Combo2(9)"), "N/A");

    set({{"Combo2(8)", "0"}, {"Combo2(7)", "1500"}, {"Combo2(9)", "N/A"}});
    calculate();
    EXPECT_EQ(text(w, "Combo2(8)"), "N/A");
    EXPECT_EQ(text(w, "Combo2(9)"), "N/A");
    // N/A is a number (0): no sprinkler box is named, only the street pressure,
    // blank as the window opens, once a press.
    EXPECT_EQ(fake().messageTexts(),
              QStringList(3, QStringLiteral("Please enter a number in the Pressure Available in Street Main box!")));
}

TEST_F(FPumpWindow, LowerCaseNotApplicableIsReportedAndGivesNoTotal)
{
    set({{"Combo2(8)", "n/a"}, {"Combo2(7)", "n/a"}, {"Combo2(9)", "n/a"}});
    calculate();
    EXPECT_EQ(fake().messageTexts(), (QStringList{"Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes",
                                                  "Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes",
                                                  "Must use CAPITAL LETTERS (N/A) in sprinkler info. boxes"}));
    EXPECT_EQ(fake().messages[0].caption, "ZORVA");
    EXPECT_EQ(text(w, "Text1"), "");  // no total from a box that holds no number
    EXPECT_EQ(text(w, "Combo2(8)"), "n/a");
    fake().messages.clear();
    set({{"Combo2(8)", "0.1"}, {"Combo2(7)", "1500"}, {"Combo2(9)", "20"}, {"Text21", " "}});
    calculate();
    EXPECT_EQ(text(w, "Text1"), "");
    // A blank flow box has no message of its own: the kit names it, and only it
    // (the street pressure, also blank, is read later).
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the In-Rack Sprinklers box!"});
}

TEST_F(FPumpWindow, WorkedPressureCases)
{
    struct Case {
        const char* flow;
        std::initializer_list<const char*> inputs;
        const char* expected[8];  // Text20 Text16 Text19 Text14 Text18 Text13 Text25 Text26
    } cases[] = {
        {"750",
         {"60", "140", "2", "10", "10", "8", "100", "5", "0", "0", "12", "60", "0", "50", "65", "0", "0", "2", "10"},
         {"36.2", "83.6", "100.9", "233", "74.7", "172.5", "4.78", "0.93"}},
        {"1000",
         {"50", "120", "2", "5", "0", "6", "200", "5", "0", "0", "12", "40", "300", "50", "15", "0", "0", "2", "0"},
         {"21.4", "49.4", "41.3", "95.4", "19.8", "45.9", "11.34", "8.56"}},
        {"270",
         {"80", "140", "2", "0", "0", "8", "50", "5", "0", "0", "12", "20", "200", "50", "15", "0", "0", "2", "0"},
         {"60.9", "140.6", "29.6", "68.3", "-31.4", "-72.4", "1.72", "0.14"}},
    };
    const char* results[] = {"Text20", "Text16", "Text19", "Text14", "Text18", "Text13", "Text25", "Text26"};
    for (const Case& c : cases) {
        type(w, "Text24", QString::fromLatin1(c.flow));  // area "0": the flow is the other flow alone
        pressures(c.inputs);
        calculate();
        EXPECT_EQ(text(w, "Text1"), c.flow);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(text(w, results[i]), c.expected[i]) << c.flow << " " << results[i];
    }
}

TEST_F(FPumpWindow, DesignStateWithOnlyAFlow)
{
    type(w, "Text24", "750");
    calculate();
    EXPECT_EQ(text(w, "Text18"), "");  // no head without the street pressure
    EXPECT_EQ(text(w, "Text13"), "");
    EXPECT_EQ(text(w, "Text19"), " ");
    EXPECT_EQ(text(w, "Text20"), " ");
    EXPECT_EQ(text(w, "Text16"), " ");
    EXPECT_EQ(text(w, "Text25"), "4.78");  // 8 inch service at 750 gpm
    EXPECT_EQ(text(w, "Text26"), "0.93");
}

TEST_F(FPumpWindow, TypedSystemPressureIsConvertedWhenItCannotBeWorkedOut)
{
    type(w, "Text19", "50");
    calculate();  // Text11 blank
    EXPECT_EQ(text(w, "Text19"), "50");
    EXPECT_EQ(text(w, "Text14"), "115.5");  // 50 x 2.31
}

TEST_F(FPumpWindow, SubWindowsOpen)
{
    click(w, "Command1");
    EXPECT_NE(find<frmInRack>(), nullptr);
    click(w, "Command2");
    EXPECT_NE(find<frmStandpipe>(), nullptr);
    click(w, "Command4");
    EXPECT_NE(find<frmHorsepower>(), nullptr);
}

TEST_F(FPumpWindow, PushesAreReadLikeTypedEntries)
{
    click(w, "Command1");
    auto* rack = find<frmInRack>();
    type(rack, "Text6(4)", "25");
    type(rack, "Text6(5)", "4");
    click(rack, "Command1(1)");
    click(rack, "Command3(1)");
    EXPECT_EQ(text(w, "Text21"), "129.6");
    calculate();
    EXPECT_EQ(text(w, "Text1"), "129.6");  // area "0": the in-rack flow alone
}

TEST_F(FPumpWindow, PushIntoAClosedPumpWindowCreatesItHidden)
{
    click(w, "Command2");
    auto* stand = find<frmStandpipe>();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stand->sections[0].flow->setText("500");
    stand->sections[0].length->setText("100");
    stand->sections[0].diameter->setText("4");
    click(stand, "Command1");
    ASSERT_EQ(find<frmFPump>(), nullptr);
    click(stand, "Command3");
    auto* pump = find<frmFPump>();
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(pump->isVisible());
    EXPECT_EQ(text(pump, "Text8"), "11.267");
}

}  // namespace

namespace {

TEST_F(FPumpWindow, ClearResetsEntriesAndKeepsDesignChoices)
{
    set({{"Text24", "750"}, {"Combo2(8)", "0.2"}, {"Text3(0)", "60"}, {"Text22", "Depot"}});
    calculate();
    click(w, "cmdClear(1)");
    EXPECT_EQ(text(w, "Text1"), " ");
    EXPECT_EQ(text(w, "Text24"), "0");
    EXPECT_EQ(text(w, "Text3(0)"), " ");
    EXPECT_EQ(text(w, "Text28"), "0");
    EXPECT_EQ(text(w, "Text25"), " ");
    EXPECT_EQ(text(w, "Combo2(8)"), "0.2");
    EXPECT_EQ(text(w, "Text22"), "Depot");
}

TEST_F(FPumpWindow, DataFileIs432BytesAndRoundTrips)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.dat");
    set({{"Combo1(1)", "Ex.Haz. Gp. I"}, {"Text24", "750"}, {"Text29", "800"}});
    calculate();  // names the blank street pressure; Save As itself is silent
    fake().messages.clear();
    saveThrough(w, "SaveAs", file);
    EXPECT_TRUE(fake().messages.empty());
    const QByteArray bytes = fileBytes(file);
    ASSERT_EQ(bytes.size(), 432);
    EXPECT_EQ(bytes.mid(80, 8), "Ex.Haz. ");
    EXPECT_EQ(bytes.mid(160, 8), "750     ");
    EXPECT_EQ(bytes.mid(376, 20), QByteArray("Pump Label").leftJustified(20, ' '));
    EXPECT_EQ(bytes.mid(424, 8), "800     ");
    click(w, "cmdClear(1)");
    openThrough(w, "Open", file);
    EXPECT_EQ(text(w, "Combo1(1)"), "Ex.Haz.");
    EXPECT_EQ(text(w, "Text1"), "750");
    EXPECT_EQ(text(w, "Text29"), "800");
    EXPECT_EQ(text(w, "Text28"), "0");
}

}  // namespace
