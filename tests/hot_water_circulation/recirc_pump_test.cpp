/*
 * Tests the recirculating pump sizing two ways: through the frmRecirc window, by typing into its
 * named controls and clicking the calculate button, and directly through recirc_pump::calculate on
 * Inputs built in code. The window tests check the shown figures, which boxes are emptied or named
 * in a message, what clearing keeps, the fixed-length data file record, and the windows reached
 * from its buttons. The engine tests repeat the second worked example and check which unreadable
 * input is noted first. The RecircWindow helpers only write the boxes they are given, so each step
 * sets every box its figures depend on. Messages collect in fake() until it is reset, so a check
 * for no message covers every calculation since the last reset.
 */
#include <QTest>
#include <functional>

#include "hot_water_circulation/frmRecirc.h"
#include "hot_water_circulation/recirc_pump.h"
#include "support/data_files.h"
#include "support/help_text.h"
#include "support/window_test.h"

using namespace zorva;
using namespace zorva::test;

namespace {

// The heat loss table has nine rows, read as [row][insulation column]. insulationColumn matches
// the insulation text exactly: "1" is column 3, while "1.0" or " 1" give no column at all.
// returnBoreIn turns the 0.75 nominal size into its 0.785 bore.
TEST(PipeHeatLossTable, ShapeAndKeptValues)
{
    EXPECT_EQ(recirc_pump::kPipeHeatLoss.size(), 9u);
    EXPECT_DOUBLE_EQ(recirc_pump::kPipeHeatLoss[3][1], 20) << "1-1/4 at 1/2 inch insulation, above 1-1/2";
    EXPECT_DOUBLE_EQ(recirc_pump::kPipeHeatLoss[4][1], 18);
    EXPECT_EQ(recirc_pump::insulationColumn("1"), 3u);
    EXPECT_FALSE(recirc_pump::insulationColumn("1.0"));
    EXPECT_FALSE(recirc_pump::insulationColumn(" 1"));
    EXPECT_DOUBLE_EQ(recirc_pump::returnBoreIn(0.75), 0.785);
    EXPECT_DOUBLE_EQ(recirc_pump::returnBoreIn(3), 3) << "any other number is the bore itself";
}

class RecircWindow : public DataFileWindowTest<frmRecirc> {
protected:
    // Boxes are written in order from the first, one for each entry. Boxes past the last entry
    // keep their text, which is why HeatLossCases zeroes all nine before each case.
    void lengths(std::initializer_list<const char*> feet)
    {
        auto boxes = w->supplyLengths();
        std::size_t i = 0;
        for (const char* f : feet) setTextOf(boxes[i++], QString::fromLatin1(f));
    }
    // The arguments go to the return size, return length, fittings allowance, C-factor and valve
    // loss boxes, in that order.
    void returnLine(const char* size, const char* length, const char* fittings, const char* c, const char* valve)
    {
        type(w, "Combo1", size);
        type(w, "Text9", length);
        type(w, "Combo2", fittings);
        type(w, "Combo3", c);
        type(w, "Combo4", valve);
    }
    // The arguments go to the ambient, hot water, allowable drop and insulation boxes. The drop
    // box is the divisor of the minimum flow.
    void temperatures(const char* ambient, const char* hot, const char* drop, const char* insulation)
    {
        type(w, "cboM(2)", ambient);
        type(w, "cboN(3)", hot);
        type(w, "cboO(4)", drop);
        type(w, "Combo5", insulation);
    }
    void calculate() { click(w, "cmdCalculate(4)"); }
};

// The state the window opens in. The return length opens as a single blank, and the calculate
// button is the default button.
TEST_F(RecircWindow, DesignValues)
{
    EXPECT_EQ(w->windowTitle(), "Hot Water Recirculating Pump Sizing");
    EXPECT_EQ(text(w, "Label9(1)"), "  Hot Water Recirculating Pump ");
    EXPECT_EQ(text(w, "Command1"), "Go to Complex Return  Form");
    EXPECT_EQ(text(w, "Label13"), "Pump Label:");
    for (QLineEdit* b : w->supplyLengths()) EXPECT_EQ(b->text(), "0");
    EXPECT_EQ(text(w, "Combo1"), ".5");
    EXPECT_EQ(text(w, "Combo5"), "1");
    EXPECT_EQ(text(w, "Text6"), "0");
    EXPECT_EQ(text(w, "Text9"), " ");
    EXPECT_EQ(w->defaultButton(), control<QPushButton>(w, "cmdCalculate(4)"));
}

TEST_F(RecircWindow, WorkedExamples)
{
    // 100 ft of 1 inch: sum 850, Q = 850 x 50 / 70 x 1.25 = 758.93, flow 0.3036.
    lengths({"0", "0", "100"});
    // The temperatures are left as the window opens them. The worked figures show a 50 degree
    // difference and a drop of 5: flow = 758.93 / (500 x 5) = 0.3036.
    returnLine(".5", "100", "50", "140", "0");
    calculate();
    EXPECT_EQ(text(w, "lblS(3)"), "758.9");
    // The flow 0.3036 is cut to 0.30 and shown without its trailing zero.
    EXPECT_EQ(text(w, "lblT(4)"), "0.3");
    EXPECT_EQ(text(w, "lblT(5)"), "0.35");
    EXPECT_EQ(text(w, "Text10"), "0.41");
    EXPECT_EQ(text(w, "Text11"), "0.35");
    // The selected flow still holds the "0" the window opened with, so the head, velocity and rate
    // at it show 0.
    for (const char* b : {"Text7", "Text12", "Text13"}) EXPECT_EQ(text(w, b), "0") << b;

    // Sum 5556, Q = 5556 x 70 / 70 x 1.25 = 6945, flow 1.389 shown 1.38.
    lengths({"200", "150", "100", "80", "60", "40"});
    temperatures("70", "140", "10", "1");
    returnLine(".75", "250", "50", "140", "5");
    // Text6 is the selected flow that the last three results are worked at.
    type(w, "Text6", "2");
    calculate();
    EXPECT_EQ(text(w, "lblS(3)"), "6945");
    // The flow is 6945 / (500 x 10) = 1.389, and it is cut rather than rounded.
    EXPECT_EQ(text(w, "lblT(4)"), "1.38");
    // The valve head is 5 psi x 2.31 = 11.55. That leaves 2.50 ft of pipe friction with the 50
    // percent fittings allowance.
    EXPECT_EQ(text(w, "lblT(5)"), "14.05") << "11.55 of it valve head";
    EXPECT_EQ(text(w, "Text10"), "0.91") << "from the shown 1.38";
    EXPECT_EQ(text(w, "Text11"), "1") << "1.0009 cut";
    EXPECT_EQ(text(w, "Text7"), "16.46");
    EXPECT_EQ(text(w, "Text12"), "1.32");
    EXPECT_EQ(text(w, "Text13"), "1.96");
    EXPECT_TRUE(fake().messages.empty());
}

// Each case sets only the supply lengths, temperatures and insulation. The return line stays as
// the window opened it, and the drop is 5 throughout. An empty expected loss means the box is
// emptied.
TEST_F(RecircWindow, HeatLossCases)
{
    struct Case {
        std::initializer_list<const char*> feet;
        const char *ambient, *hot, *insulation, *loss, *why;
    };
    // The heat loss is cut down to one decimal, so a negative figure moves away from zero: -151.79
    // shows -151.8.
    const Case cases[] = {
        {{"0"}, "70", "120", "1", "0", "all lengths 0"},
        {{"0", "0", "0", "100", "100"}, "70", "140", "1/2", "4750", "(2000 + 1800) x 1.25"},
        {{"0", "0", "100"}, "70", "60", "1", "-151.8", "850 x -10 / 70 x 1.25 = -151.79 cut down"},
        {{" ", "0", "100"}, "70", "120", "1", "758.9", "a blank length is no pipe of that size"},
        {{"x", "0", "100"}, "70", "120", "1", "", "a length that is not a number: no figure, not 0 feet"},
        {{"0", "0", "100", "", "", "", "", "", "1O"}, "70", "120", "1", "", "4 inch typed with a letter O"},
        {{"0", "0", "100"}, "70", "120", "1.0", "", "insulation not in the list: no figure"},
        {{"0", "0", "100"}, "70", "", "1", "", "hot water temperature missing: no figure"},
    };
    for (const auto& c : cases) {
        // Zeroing all nine boxes first keeps an earlier case's lengths out of the next case's sum.
        lengths({"0", "0", "0", "0", "0", "0", "0", "0", "0"});
        lengths(c.feet);
        temperatures(c.ambient, c.hot, "5", c.insulation);
        calculate();
        EXPECT_EQ(text(w, "lblS(3)"), c.loss) << c.why;
    }
}

TEST_F(RecircWindow, MissingInputsGiveNoHead)
{
    lengths({"200", "150", "100", "80", "60", "40"});
    temperatures("70", "140", "10", "1");
    // The valve loss is blank here. The heat loss, flow and velocities still come from the other
    // boxes.
    returnLine(".75", "250", "50", "140", "");
    type(w, "Text6", "2");
    calculate();
    // A valve loss that is no number: no head and no rate, rather than a 0.
    for (const char* b : {"lblT(5)", "Text11", "Text7", "Text13"}) EXPECT_EQ(text(w, b), "") << b;
    EXPECT_EQ(text(w, "Text10"), "0.91");
    EXPECT_EQ(text(w, "Text12"), "1.32");

    // The return length as the window opens: no return pipe, so the head is
    // the valve's alone (5 psi x 2.31) and there is no friction rate.
    returnLine(".75", " ", "50", "140", "5");
    // The reset clears the messages collected so far, so the emptiness check below covers only
    // this calculation.
    fake().reset();
    calculate();
    for (const char* b : {"lblT(5)", "Text7"}) EXPECT_EQ(text(w, b), "11.55") << b;
    for (const char* b : {"Text11", "Text13"}) EXPECT_EQ(text(w, b), "") << b;
    EXPECT_TRUE(fake().messages.empty());

    // A return size of 3 is not in returnBoreIn's list, so it is used as the bore itself. Its
    // velocity is 1.38 x 576 / 449 / (3.14 x 3²).
    returnLine("3", "250", "50", "140", "0");  // 3 used as the bore
    // A blank selected flow counts as no flow selected, so its three figures show 0 rather than
    // emptying.
    type(w, "Text6", " ");
    calculate();
    EXPECT_EQ(text(w, "Text10"), "0.06") << "1.38 x 576 / 449 / (3.14 x 9) = 0.0626";
    for (const char* b : {"Text7", "Text12", "Text13"}) EXPECT_EQ(text(w, b), "0") << b << ": no flow selected";
    // Text that is not a number in the selected flow empties its three figures instead of giving
    // 0.
    type(w, "Text6", "abc");
    calculate();
    for (const char* b : {"Text7", "Text12", "Text13"}) EXPECT_EQ(text(w, b), "") << b << ": a selected flow that is not a number";

    // A drop of 0 leaves no minimum flow. Every figure worked at that flow is emptied, while the
    // heat loss, which does not use the drop, stands.
    temperatures("70", "140", "0", "1");  // no drop: no flow, nothing from it
    calculate();
    for (const char* b : {"lblT(4)", "lblT(5)", "Text10", "Text11"}) EXPECT_EQ(text(w, b), "") << b;
    EXPECT_EQ(text(w, "lblS(3)"), "6945");
}

TEST_F(RecircWindow, TextThatIsNotANumberGivesNoFigureFromItAndIsNamed)
{
    // The second worked example with the selected flow 2.
    const auto workedExample = [&] {
        // All nine lengths are written, so a letter left in a box by an earlier step cannot carry
        // over.
        lengths({"200", "150", "100", "80", "60", "40", "0", "0", "0"});
        temperatures("70", "140", "10", "1");
        returnLine(".75", "250", "50", "140", "5");
        type(w, "Text6", "2");
    };

    // A supply length that is not a number: no heat loss, so no minimum flow and
    // nothing from it; the selected flow's figures do not depend on it and stand.
    workedExample();
    calculate();
    ASSERT_TRUE(fake().messages.empty());
    // The third box is the 1 inch supply, and the message names it. The letters O stand in for
    // zeros, so the text is not a number.
    setTextOf(w->supplyLengths()[2], "1OO");
    calculate();
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the 1\" Supply Piping box!"});
    for (const char* b : {"lblS(3)", "lblT(4)", "lblT(5)", "Text10", "Text11"}) EXPECT_EQ(text(w, b), "") << b;
    // The selected flow's head, velocity and rate do not use the heat loss, so they keep the
    // worked values.
    EXPECT_EQ(text(w, "Text7"), "16.46");
    EXPECT_EQ(text(w, "Text12"), "1.32");
    EXPECT_EQ(text(w, "Text13"), "1.96");

    // A fittings allowance that is not a number: no head and no rate at either
    // flow; the heat loss, flow and velocities stand.
    fake().reset();
    workedExample();
    // The percent sign makes the allowance unreadable. Only the figures that need friction are
    // emptied.
    type(w, "Combo2", "50%");
    calculate();
    EXPECT_EQ(fake().messageTexts(), QStringList{"Please enter a number in the Allowance for Fittings box!"});
    for (const char* b : {"lblT(5)", "Text11", "Text7", "Text13"}) EXPECT_EQ(text(w, b), "") << b;
    EXPECT_EQ(text(w, "lblS(3)"), "6945");
    EXPECT_EQ(text(w, "lblT(4)"), "1.38");
    EXPECT_EQ(text(w, "Text10"), "0.91");
    EXPECT_EQ(text(w, "Text12"), "1.32");

    // A blank allowance is none: pipe friction 2.5025 / 1.5 = 1.6683 ft, head
    // 1.6683 + 11.55 = 13.218 cut to 13.21, rate 1.6683 / 250 x 100 = 0.667 cut to 0.66.
    fake().reset();
    workedExample();
    // With no allowance, the worked 2.5025 ft of friction is divided by 1.5 to take out the 50
    // percent.
    type(w, "Combo2", " ");
    calculate();
    EXPECT_EQ(text(w, "lblT(5)"), "13.21");
    EXPECT_EQ(text(w, "Text11"), "0.66");
    EXPECT_TRUE(fake().messages.empty()) << "a blank allowance is none, not a box to correct";
}

TEST_F(RecircWindow, ClearKeepsProjectAndCombos)
{
    type(w, "Text3(1)", "12/12/2026");
    type(w, "Text8", "P-1");
    lengths({"0", "0", "100"});
    returnLine("1.0", "100", "40", "130", "5");
    type(w, "Text6", "2");
    calculate();
    // Clearing sets the numeric boxes back to "0" and the results and pump tag to a single blank.
    // The date, the combos and the label caption keep their values.
    click(w, "cmdClear(1)");
    for (QLineEdit* b : w->supplyLengths()) EXPECT_EQ(b->text(), "0");
    EXPECT_EQ(text(w, "Text6"), "0");
    for (const char* b : {"Text7", "Text10", "Text11", "Text12", "Text13", "Text9", "lblS(3)", "lblT(4)", "lblT(5)",
                          "Text8"})
        EXPECT_EQ(text(w, b), " ") << b;
    EXPECT_EQ(text(w, "Text3(1)"), "12/12/2026");
    EXPECT_EQ(text(w, "Combo1"), "1.0");
    EXPECT_EQ(text(w, "Combo4"), "5");
    EXPECT_EQ(text(w, "Label13"), "Pump Label:");
}

TEST_F(RecircWindow, DataFile)
{
    saveAs(path("fresh.dat"));
    EXPECT_TRUE(fake().messages.empty());
    const QByteArray fresh = fileBytes(path("fresh.dat"));
    // A fresh save is exactly one record. Each field sits at a fixed offset, padded to its width
    // by field().
    ASSERT_EQ(fresh.size(), frmRecirc::kRecordLength);
    EXPECT_EQ(fresh.mid(108, 20), field("Pump Label:", 20));
    EXPECT_EQ(fresh.mid(148, 8), field("0", 8));
    for (int off = 156; off <= 220; off += 8) EXPECT_EQ(fresh.mid(off, 8), field("0", 8)) << off;
    EXPECT_EQ(fresh.mid(228, 8), field(".5", 8));
    EXPECT_EQ(fresh.mid(324, 8), field("0", 8)) << "selected flow";
    // These eight bytes are written as blanks, even in a fresh record.
    EXPECT_EQ(fresh.mid(356, 8), QByteArray(8, ' ')) << "reserved, blanks";
    EXPECT_EQ(fresh.mid(364, 8), field("1", 8));

    // The tag is longer than the eight bytes of the field at 100, which keeps only its first eight
    // characters. The twenty-byte field at 128 keeps it whole.
    type(w, "Text8", "Pump HWRP-12");  // 12 characters
    lengths({"200", "150", "100", "80", "60", "40"});
    temperatures("70", "140", "10", "1");
    returnLine(".75", "250", "50", "140", "5");
    type(w, "Text6", "2");
    calculate();
    saveAs(path("pump.dat"));
    const QByteArray bytes = fileBytes(path("pump.dat"));
    EXPECT_EQ(bytes.mid(100, 8), QByteArray("Pump HWR"));
    EXPECT_EQ(bytes.mid(128, 20), field("Pump HWRP-12", 20));
    EXPECT_EQ(bytes.mid(284, 8), field("6945", 8));
    EXPECT_EQ(bytes.mid(300, 8), field("14.05", 8));

    // Only the label caption's field is changed in the saved bytes. Reopening must then show the
    // file's caption, not the window's own.
    QByteArray relabelled = bytes;
    relabelled.replace(108, 20, field("Circulator:", 20));
    ASSERT_TRUE(writeFile(path("relabelled.dat"), relabelled));
    click(w, "cmdClear(1)");
    // Combo4 is changed before opening, so the check that it shows 5 proves the combo is read back
    // from the file.
    type(w, "Combo4", "25");
    openFile(path("relabelled.dat"));
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_EQ(text(w, "Text8"), "Pump HWRP-12");
    EXPECT_EQ(text(w, "Label13"), "Circulator:");
    EXPECT_EQ(text(w, "Combo4"), "5");
    // The results come back from the file without a new calculation.
    EXPECT_EQ(text(w, "lblT(5)"), "14.05");
    EXPECT_EQ(text(w, "Text13"), "1.96");
    EXPECT_EQ(text(w, "txtF"), "40");

    // A file one byte short of the record is refused with the same message as a cancelled choice.
    ASSERT_TRUE(writeFile(path("short.dat"), bytes.left(371)));
    openFile(path("short.dat"));
    EXPECT_EQ(fake().messageTexts(), QStringList{"You canceled your selection!"});
}

// Command1 opens the complex return window. Command2 opens the first help page, and that page's
// Command1 opens the second. expectInOrder checks the phrases appear in the given order.
TEST_F(RecircWindow, ComplexReturnAndHelpPages)
{
    click(w, "Command1");
    QWidget* circuit = findWindow("frmcircuit");
    ASSERT_NE(circuit, nullptr);
    EXPECT_TRUE(circuit->isVisible());
    click(w, "Command2");
    QWidget* help = findWindow("Recirctext");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Hot Water Recirculation Pump Sizing Help Form");
    expectInOrder(helpText(help, 0), {"in-line", "25 percent", "complex return", "Allowance for Fittings:",
                                      "fiberglass insulation of 1 inch", "Allowable Temperature Drop:"});
    click(help, "Command1");
    QWidget* second = findWindow("Recirctext2");
    ASSERT_NE(second, nullptr);
    expectInOrder(helpText(second, 0), {"System Heat Loss:", "Minimum Flow Required:", "10 feet", "Selected Flow:"});
}

}  // namespace

namespace {

// Builds the second worked example as engine inputs, every entry marked as a read number. The
// lengths fill the first six sizes and leave the last three at 0.
recirc_pump::Inputs workedRecirc()
{
    using recirc_pump::Inputs;
    const auto n = [](double v) { return NumberEntry::number(v); };
    Inputs in;
    const double feet[9] = {200, 150, 100, 80, 60, 40, 0, 0, 0};
    for (std::size_t i = 0; i < 9; ++i) in.supplyLengthsFt[i] = n(feet[i]);
    in.insulation = "1";
    in.ambientF = n(70);
    in.hotF = n(140);
    in.dropF = n(10);
    in.returnSizeIn = n(0.75);
    in.returnLengthFt = n(250);
    in.fittingsPercent = n(50);
    in.cValue = n(140);
    in.valvePsi = n(5);
    in.selectedGpm = n(2);
    return in;
}

TEST(RecircPumpEngine, WorkedExampleAndWhatFollowsTheShownFlow)
{
    using namespace recirc_pump;
    // Sum 5556 BTUH/ft x 70/70 x 1.25 = 6945; 6945 / 5000 = 1.389 gpm shown 1.38.
    Results r = calculate(workedRecirc());
    EXPECT_EQ(r.heatLossBtuh.value(), 6945);
    EXPECT_EQ(r.minimumFlowGpm.value(), 1.38);
    EXPECT_EQ(r.headAtMinimumFt.value(), 14.05) << "11.55 of it valve head";
    EXPECT_EQ(r.velocityAtMinimumFps.value(), 0.91) << "1.38 x 576 / 449 / (3.14 x 0.785^2) = 0.915";
    EXPECT_EQ(r.rateAtMinimumPer100Ft, 1) << "1.0009 cut";
    EXPECT_EQ(r.headAtSelectedFt.value(), 16.46);
    EXPECT_EQ(r.velocityAtSelectedFps.value(), 1.32);
    EXPECT_EQ(r.rateAtSelectedPer100Ft, 1.96);

    // No minimum flow (no drop): the velocity there is emptied, not read from
    // what the box held; no flow selected shows 0 at it.
    Inputs in = workedRecirc();
    // minimumFlowBefore is what the minimum flow box showed before this calculation. The engine
    // may fall back on it when it keeps that box.
    in.dropF = NumberEntry::number(0);
    in.minimumFlowBefore = NumberEntry::number(1.38);
    in.selectedGpm = NumberEntry::blank();
    r = calculate(in);
    // Both are emptied rather than worked from the 1.38 the box held before.
    EXPECT_TRUE(r.minimumFlowGpm.isEmptied());
    EXPECT_TRUE(r.velocityAtMinimumFps.isEmptied());
    EXPECT_EQ(r.heatLossBtuh.value(), 6945);
    EXPECT_EQ(r.headAtSelectedFt.value(), 0.0);
    EXPECT_EQ(r.velocityAtSelectedFps.value(), 0.0);
    EXPECT_EQ(r.rateAtSelectedPer100Ft, 0.0);

    // A minimum flow too large to cut keeps its box, and the velocity follows
    // the flow the box still shows.
    in = workedRecirc();
    // The heat loss is 2.5e305 x 70/70 x 1.25 spread over a drop of 0.001. The resulting flow is
    // too large to cut to two decimals, so the box keeps 1.38.
    in.supplyLengthsFt[0] = NumberEntry::number(2.5e305);  // Q 2.16e306 BTUH, flow 4.3e306 gpm
    in.dropF = NumberEntry::number(1e-3);
    in.minimumFlowBefore = NumberEntry::number(1.38);
    r = calculate(in);
    EXPECT_TRUE(r.minimumFlowGpm.isKept());
    EXPECT_EQ(r.velocityAtMinimumFps.value(), 0.91) << "from the 1.38 still shown";
}

}  // namespace

namespace {

// Each case starts from the worked example and changes only some inputs. The case then expects the
// engine to note the first input it cannot read, or none. The order is: the supply lengths, the
// insulation, the return line, the temperatures, the selected flow, then the valve loss. Blank
// entries mostly count as none, and only an insulation off the list is marked isOffList.
TEST(RecircPumpEngine, FirstInputWithoutANumberIsNoted)
{
    using namespace recirc_pump;
    const NumberEntry text = NumberEntry::notANumber(), blank = NumberEntry::blank();
    struct Case {
        std::function<void(Inputs&)> change;
        // The noted input is given as the address of that member of the same Inputs object.
        // Comparing against it therefore checks which member was noted, not only its value.
        std::function<const void*(const Inputs&)> noted;  // null: nothing noted
        const char* why;
    };
    const auto none = [](const Inputs&) -> const void* { return nullptr; };
    const Case cases[] = {
        {[](Inputs&) {}, none, "the worked example has every number"},
        {[&](Inputs& in) { in.supplyLengthsFt[2] = text; }, [](const Inputs& in) { return &in.supplyLengthsFt[2]; },
         "a supply length that is text"},
        {[&](Inputs& in) { in.supplyLengthsFt[0] = blank; }, none, "a blank supply length is no pipe"},
        {[&](Inputs& in) { in.fittingsPercent = blank; }, none, "a blank fittings allowance is none"},
        {[&](Inputs& in) { in.selectedGpm = blank; }, none, "a blank selected flow is no flow selected"},
        {[](Inputs& in) { in.insulation = "1.0"; }, [](const Inputs& in) { return &in.insulation; },
         "an insulation off the list: \"1.0\" is no column"},
        {[](Inputs& in) {
             in.insulation = " 1";
             in.returnSizeIn = NumberEntry::notANumber();
         },
         [](const Inputs& in) { return &in.insulation; }, "the insulation is read before the return line"},
        {[&](Inputs& in) {
             in.supplyLengthsFt[8] = text;
             // An empty insulation also has no column, but the unreadable ninth length ahead of it
             // is noted instead.
             in.insulation = "";
         },
         [](const Inputs& in) { return &in.supplyLengthsFt[8]; }, "the supply lengths before the insulation"},
        {[&](Inputs& in) { in.returnLengthFt = blank; }, none, "a blank return length is no return pipe"},
        {[&](Inputs& in) { in.returnLengthFt = text; }, [](const Inputs& in) { return &in.returnLengthFt; },
         "a return length that is text"},
        {[&](Inputs& in) { in.fittingsPercent = text; }, [](const Inputs& in) { return &in.fittingsPercent; },
         "a fittings allowance that is text"},
        {[&](Inputs& in) {
             in.supplyLengthsFt[8] = text;
             in.returnLengthFt = text;
         },
         [](const Inputs& in) { return &in.supplyLengthsFt[8]; }, "the supply lengths come before the return line"},
        {[&](Inputs& in) {
             in.ambientF = text;
             in.valvePsi = blank;
         },
         [](const Inputs& in) { return &in.ambientF; }, "the temperatures come before the valve loss"},
        {[&](Inputs& in) {
             in.selectedGpm = text;
             in.valvePsi = text;
         },
         [](const Inputs& in) { return &in.selectedGpm; }, "the selected flow comes before the valve loss"},
    };
    for (const Case& c : cases) {
        Inputs in = workedRecirc();
        c.change(in);
        const Results r = calculate(in);
        // Both sides point into `in` after the change, so the noted address is checked against the
        // very member that case expects.
        EXPECT_EQ(r.unreadable.input(), c.noted(in)) << c.why;
        EXPECT_EQ(r.unreadable.isOffList(), c.noted(in) == &in.insulation) << c.why;
    }
}

}  // namespace
