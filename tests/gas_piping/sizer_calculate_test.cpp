// The gas sizers' Calculate as engines: one press of the medical gas sizer, its
// flow panel and the fuel gas sizer, from the inputs as typed to the results
// and the stops. The values are the worked examples of the sizing functions,
// carried through the running total, the counters and the stops.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/numbers.h"
#include "gas_piping/fuel_gas_sizing.h"
#include "gas_piping/med_gas_sizing.h"

using namespace zorva;

namespace {

// Builds a single-precision entry from text exactly as it would be typed, so each case gives its
// input as a string and leaves any parsing to the sizer.
SingleEntry single(const char* text) { return SingleEntry::fromText(text); }
NumberEntry number(const char* text) { return NumberEntry::fromText(text); }
// Turns a result box into the string the cases compare. isKept is tested first, so a box the press
// leaves untouched reads "<kept>" whether or not it also holds a value; a box with no value reads
// "", and any other box reads as its formatted number.
std::string shown(const Shown<double>& s) { return s.isKept() ? "<kept>" : s.value() ? formatDouble(*s.value()) : ""; }
// An absent float reads "", so a case can expect "" where the sizer produced nothing.
std::string shown(const std::optional<float>& v) { return v ? formatFloat(*v) : ""; }

// ---------------------------------------------------------------- medical gas sizer

namespace med = gas_piping::med_sizer;

// 100 ft, 20 %, 5 psi at 50 psig; the flow panel's total is the new flow.
med::Inputs medSection(med::Gas gas, const char* flow, const char* running = "0")
{
    // Loss and outlet are each set twice, once as a single entry and once as a number entry, with
    // the same text. The vacuum test changes both forms, while the stop cases change only the
    // single form.
    med::Inputs in;
    in.gas = gas;
    in.runFt = single("100");
    in.fittingsPercent = single("20");
    in.lossSingle = single("5");
    in.loss = number("5");
    in.outletSingle = single("50");
    in.outlet = number("50");
    // With the panel shown, the new flow comes from calculatorTotal. The use-factor test turns the
    // panel off so that additionalFlow and useFactorPercent are used instead.
    in.flowCalculatorShown = true;
    in.calculatorTotal = single(flow);
    // A running total of "0" makes the new flow the whole section total. The second worked case
    // passes 50 with a flow of 150 to reach the same 200 LPM.
    in.runningTotal = single(running);
    // Section number 0 and row counter 0 are why every worked press expects section "1", row 0 and
    // next row 1.
    in.sectionNumber = number("0");
    in.rowCounter = "0";
    return in;
}

// Each case checks that there is no stop, then compares the flow units, running total, nominal
// size, velocity and percent loaded as formatted strings. A null velocity or percent means the
// case does not check that value, as in the air case.
TEST(MedSizerCalculate, WorkedSections)
{
    struct Case {
        med::Gas gas;
        const char *flow, *running;
        bool litres;
        const char *total, *size, *velocity, *percent;
        // why is streamed into every assertion, so a failure names the case it came from.
        const char* why;
    } cases[] = {
        {med::Gas::Oxygen, "200", "0", true, "200", "0.5", "1030", "95.68",
         "the oxygen example: S = 0.01, Pm = 62.2, d = 0.5361: 1/2 in"},
        {med::Gas::Oxygen, "150", "50", true, "200", "0.5", "1030", "95.68",
         "the same 200 LPM reached as 50 before and 150 now"},
        {med::Gas::CompressedAir, "10", "0", false, "10", "0.75", nullptr, nullptr,
         "10 SCFM of air: d = 0.0507 (600^1.857 / 0.01 / 62.2)^0.2 = 0.600: 3/4 in"},
    };
    for (const Case& c : cases) {
        const med::Results r = med::calculate(medSection(c.gas, c.flow, c.running));
        // ASSERT returns from the whole test, so a stop in one case skips the cases after it.
        ASSERT_EQ(r.stop, med::Stop::None) << c.why;
        EXPECT_EQ(r.litres, c.litres) << c.why;
        EXPECT_EQ(shown(r.runningTotal), c.total) << c.why;
        EXPECT_EQ(r.size, c.size) << c.why;
        if (c.velocity) {
            EXPECT_EQ(shown(r.velocityFpm), c.velocity) << c.why;
        }
        if (c.percent) {
            EXPECT_EQ(shown(r.percentLoaded), c.percent) << c.why;
        }
        // The section number and the counters do not depend on the gas or the flow, so all three
        // cases expect the same values.
        EXPECT_EQ(shown(r.sectionNumber), "1") << c.why;
        EXPECT_EQ(r.rowCounter, 0) << c.why;
        EXPECT_EQ(r.nextRowCounter, 1) << c.why;
    }
}

TEST(MedSizerCalculate, VacuumExample)
{
    // 200 ft, 20 %, 5 in Hg loss at a 19 in Hg setting, 10 SCFM: d = 0.935,
    // 1 in, velocity 4714, 94.28 % (the velocity ratio).
    med::Inputs in = medSection(med::Gas::Vacuum, "10");
    in.runFt = single("200");
    // These two lines restate the default loss of 5, so only the run, the outlet setting and the
    // gas differ from medSection.
    in.lossSingle = single("5");
    in.loss = number("5");
    in.outletSingle = single("19");
    in.outlet = number("19");
    const med::Results r = med::calculate(in);
    ASSERT_EQ(r.stop, med::Stop::None);
    EXPECT_FALSE(r.litres) << "vacuum is sized in SCFM";
    EXPECT_EQ(r.size, "1");
    EXPECT_EQ(shown(r.velocityFpm), "4714");
    EXPECT_EQ(shown(r.percentLoaded), "94.28");
}

// The input a press found no number in, by name.
enum class Noted { Nothing, Run, Fittings, Loss, Outlet, CalculatorTotal, AdditionalFlow, UseFactor };

// Finds which input a press could not read by asking unreadable.is about each field of the Inputs
// that was passed to calculate. The fields are checked in a fixed order and the first match wins.
// An unreadable that matches none of them fails the test.
Noted noted(const med::Results& r, const med::Inputs& in)
{
    // No unreadable input means the press read everything it needed.
    if (!r.unreadable) return Noted::Nothing;
    if (r.unreadable.is(in.runFt)) return Noted::Run;
    if (r.unreadable.is(in.fittingsPercent)) return Noted::Fittings;
    if (r.unreadable.is(in.lossSingle)) return Noted::Loss;
    if (r.unreadable.is(in.outletSingle)) return Noted::Outlet;
    if (r.unreadable.is(in.calculatorTotal)) return Noted::CalculatorTotal;
    if (r.unreadable.is(in.additionalFlow)) return Noted::AdditionalFlow;
    if (r.unreadable.is(in.useFactorPercent)) return Noted::UseFactor;
    // ADD_FAILURE records the failure and lets the test go on. Returning Nothing makes the
    // caller's comparison report the case as well.
    ADD_FAILURE() << "an input noted that is not one of the sizer's";
    return Noted::Nothing;
}

// With the panel hidden, the new flow is additionalFlow times useFactorPercent / 100. Worked: 40 x
// 50 / 100 = 20, and 48.5 rounds half to even to 48, so 40 x 48 / 100 = 19.2. A blank flow gives 0
// without reading the factor. When both inputs are unreadable, the factor is noted because it is
// read first. A flow of 1e307 is beyond single precision, so it is noted as having no number.
TEST(MedSizerCalculate, NewFlowWithoutThePanelIsTheFlowTimesTheUseFactor)
{
    struct Case {
        const char *additional, *useFactor;
        Noted noted;
        const char* newFlow;
        const char* why;
    } cases[] = {
        {"40", "50", Noted::Nothing, "20", "40 SCFM at 50 %"},
        {"40", "48.5", Noted::Nothing, "19.2", "48.5 % counts as 48 % (a half to even): 40 x 48 / 100"},
        {" ", "abc", Noted::Nothing, "0", "a blank flow adds nothing and needs no factor"},
        {"4O", "100", Noted::AdditionalFlow, nullptr, "a typo in the flow"},
        {"40", "", Noted::UseFactor, nullptr, "a flow without its factor"},
        {"40", "40000", Noted::UseFactor, nullptr, "a factor beyond 16 bits"},
        {"4O", "x", Noted::UseFactor, nullptr, "both unreadable: the factor is read first"},
        {"1e307", "100", Noted::AdditionalFlow, nullptr, "a flow beyond single precision is no number"},
    };
    for (const Case& c : cases) {
        // The panel total of 999 is there so that, if the hidden panel were used by mistake, the
        // new flow would be 999 and not the expected value.
        med::Inputs in = medSection(med::Gas::CompressedAir, "999");
        in.flowCalculatorShown = false;
        in.additionalFlow = number(c.additional);
        // The use factor is assigned its raw text, without going through single or number.
        in.useFactorPercent = c.useFactor;
        const med::Results r = med::calculate(in);
        // An unreadable input is not a stop. The stop stays None and the input is reported through
        // unreadable instead.
        EXPECT_EQ(r.stop, med::Stop::None) << c.why;
        EXPECT_EQ(noted(r, in), c.noted) << c.why;
        // A running total is produced exactly when nothing was noted.
        EXPECT_EQ(r.runningTotal.has_value(), c.noted == Noted::Nothing) << "a refused section has no total: " << c.why;
        if (c.newFlow) {
            EXPECT_EQ(formatFloat(r.newFlow), c.newFlow) << c.why;
        }
    }
}

// Each case changes one or two inputs of the oxygen 200 LPM section, and the result shows which
// check comes first. A missing input is reported before an unreadable loss and before reversed
// pressures. The loss is read before the run. Reversed pressures are found before the fittings are
// read. An outlet of 1e39 is beyond single precision, so it is noted as unreadable rather than
// treated as missing. An empty running total has its own stop. 100000 SCFM of air is out of range.
TEST(MedSizerCalculate, StopsInTheirOrder)
{
    struct Case {
        // Each change is a lambda that captures nothing, so it converts to a plain function
        // pointer and the cases fit in an ordinary array.
        void (*change)(med::Inputs&);
        med::Stop stop;
        Noted noted;
        const char* why;
    } cases[] = {
        {[](med::Inputs& in) { in.gas = med::Gas::None; }, med::Stop::MissingInput, Noted::Nothing, "no gas chosen"},
        {[](med::Inputs& in) { in.runFt = single(" "); }, med::Stop::MissingInput, Noted::Nothing, "no run"},
        {[](med::Inputs& in) { in.outletSingle = single(""); }, med::Stop::MissingInput, Noted::Nothing,
         "an empty outlet pressure is as missing as one blank"},
        {[](med::Inputs& in) { in.outletSingle = single("1e39"); }, med::Stop::None, Noted::Outlet,
         "an outlet pressure that is no single"},
        {[](med::Inputs& in) {
             in.runFt = single(" ");
             in.lossSingle = single("five");
         },
         med::Stop::MissingInput, Noted::Nothing, "the missing run is told, not the loss that is no number"},
        {[](med::Inputs& in) {
             in.runFt = single("1OO");
             in.lossSingle = single("five");
         },
         med::Stop::None, Noted::Loss, "the loss is read before the run"},
        {[](med::Inputs& in) { in.lossSingle = single("60"); }, med::Stop::ReversedPressures, Noted::Nothing,
         "60 psi loss at 50 psig"},
        {[](med::Inputs& in) {
             in.lossSingle = single("60");
             in.fittingsPercent = single("x");
         },
         med::Stop::ReversedPressures, Noted::Nothing, "the pressures are checked before the fittings are read"},
        {[](med::Inputs& in) { in.runFt = single("1OO"); }, med::Stop::None, Noted::Run, "a typo in the run"},
        {[](med::Inputs& in) { in.fittingsPercent = single(""); }, med::Stop::None, Noted::Fittings,
         "no fittings allowance"},
        {[](med::Inputs& in) { in.calculatorTotal = single("2OO"); }, med::Stop::None, Noted::CalculatorTotal,
         "a typo in the total"},
        {[](med::Inputs& in) { in.runningTotal = single(""); }, med::Stop::RunningTotalUnknown, Noted::Nothing,
         "a damaged file"},
        {[](med::Inputs& in) {
             in.gas = med::Gas::CompressedAir;
             in.calculatorTotal = single("100000");
         },
         med::Stop::OutOfRange, Noted::Nothing, "100000 SCFM of air needs more than 12 in"},
        {[](med::Inputs& in) {
             in.lossSingle = single("60");
             in.runFt = single("");
         },
         med::Stop::MissingInput, Noted::Nothing, "a missing input is told before reversed pressures"},
    };
    for (const Case& c : cases) {
        med::Inputs in = medSection(med::Gas::Oxygen, "200");
        // Every case starts from a fresh default section, so changes never carry over from one
        // case to the next.
        c.change(in);
        const med::Results r = med::calculate(in);
        EXPECT_EQ(r.stop, c.stop) << c.why;
        EXPECT_EQ(noted(r, in), c.noted) << c.why;
    }
}

// A section number of 17 becomes 18, and one that holds no number is kept. The row counter is read
// as a 16-bit whole number: 2.5 rounds half to even to 2 with a next of 3, while text or 40000
// counts as 0 with a next of 1. A counter of 32767 is read as it stands but gets no next counter,
// since adding one would leave the 16-bit range.
TEST(MedSizerCalculate, CountersOfTheRun)
{
    struct Case {
        const char *section, *counter;
        const char* nextSection;
        int row;
        std::optional<int> next;
    } cases[] = {
        {"17", "2.5", "18", 2, 3},         // 2.5 counts as 2, half to even
        {"abc", "abc", "<kept>", 0, 1},    // a section number that is no number stays; no counter counts as 0
        {"0", "40000", "1", 0, 1},         // out of the 16-bit range counts as 0
        {"0", "32767", "1", 32767, std::nullopt},   // the largest counter stays
    };
    for (const Case& c : cases) {
        med::Inputs in = medSection(med::Gas::Oxygen, "200");
        in.sectionNumber = number(c.section);
        in.rowCounter = c.counter;
        const med::Results r = med::calculate(in);
        EXPECT_EQ(shown(r.sectionNumber), c.nextSection) << c.counter;
        EXPECT_EQ(r.rowCounter, c.row) << c.counter;
        // nextRowCounter is turned into an optional<int> so that an absent next can be compared
        // with the case's nullopt.
        EXPECT_EQ(r.nextRowCounter ? std::optional<int>(*r.nextRowCounter) : std::nullopt, c.next) << c.counter;
    }
}

// The panel total is outlets x flow per outlet x factor / 100, added to the sum so far. Worked: 10
// x 20 x 50 / 100 = 100, plus 35 gives 135. For 3 x 1.111, the sum keeps 3.333 while the shown
// total is cut to 3.33. An unreadable box leaves both total and sum kept. A sum so far that is not
// a number gives no total and notes nothing. An overflow to infinity also gives no total.
TEST(MedSizerCalculate, FlowPanelAddsToTheSumSoFar)
{
    // Other catches any noted input besides the three boxes. No case expects Other, so reaching it
    // fails the test.
    enum class Box { None, Outlets, Flow, Factor, Other };
    struct Case {
        const char *outlets, *flow, *factor, *sum;
        const char *total, *newSum;
        Box noted;
        const char* why;
    } cases[] = {
        {"10", "20", "50", "0", "100", "100", Box::None, "10 x 20 x 50 / 100"},
        {"10", "20", "50", "35", "135", "135", Box::None, "the header's example: added to 35"},
        {"3", "1.111", "100", "0", "3.33", "3.333", Box::None, "the total is cut to two decimals, the sum is not"},
        {"", "20", "50", "35", "<kept>", "<kept>", Box::Outlets, "no outlets: the total shown and the sum so far stay"},
        {"10", "2O", "x", "35", "<kept>", "<kept>", Box::Flow, "the flow per outlet is read before the factor"},
        {"10", "20", " ", "35", "<kept>", "<kept>", Box::Factor, "no usage factor"},
        {"10", "20", "50", "x", "", "<kept>", Box::None,
         "a sum so far that is no number: the panel's own hidden value, no box to correct"},
        {"1e300", "1e300", "100", "0", "", "<kept>", Box::None, "an overflow gives no total"},
    };
    for (const Case& c : cases) {
        // The fields are given in order: outlets, flow per outlet, usage factor percent, then the
        // sum so far.
        const med::FlowPanelInputs in{number(c.outlets), number(c.flow), number(c.factor), number(c.sum)};
        const med::FlowPanelResults r = med::calculateFlowPanel(in);
        EXPECT_EQ(shown(r.total), c.total) << c.why;
        EXPECT_EQ(shown(r.sum), c.newSum) << c.why;
        // The conditions are checked from the top, so the first matching input decides the box.
        const Box noted = !r.unreadable                        ? Box::None
                          : r.unreadable.is(in.outlets)        ? Box::Outlets
                          : r.unreadable.is(in.flowPerOutlet)  ? Box::Flow
                          : r.unreadable.is(in.usageFactorPercent) ? Box::Factor
                                                                   : Box::Other;
        EXPECT_EQ(noted, c.noted) << c.why;
    }
}

// ---------------------------------------------------------------- fuel gas sizer

namespace fuel = fuel_gas;

// Low pressure, cfh: 100 ft, 20 %, 0.5 in. w.c., SG 0.65, steel at 12000 fpm.
fuel::Inputs fuelSection(const char* load, const char* running = "0")
{
    // The regulator pressure is blank by default because the low-pressure cases never read it. The
    // high-pressure test sets both the range and the regulator pressure itself.
    fuel::Inputs in;
    in.newLoad = number(load);
    in.runningTotal = number(running);
    in.lengthFt = number("100");
    in.fittingsPercent = number("20");
    in.drop = number("0.5");
    in.specificGravity = number("0.65");
    in.regulatorPsig = number("");
    in.maxVelocityFpm = number("12000");
    in.sectionNumber = number("0");
    in.rowCounter = "0";
    return in;
}

// The velocity is expected without its fraction, so 577.9 fpm reads "577". With perMinute set, the
// load is sized as cfh: 10 cfm is 600 cfh. The total, though, stays in cfm as typed. A load of
// 100.5 shows a total of 100, rounded half to even, while newLoad keeps 100.5. A blank load adds 0
// to the running total of 500.
TEST(FuelSizerCalculate, WorkedSections)
{
    struct Case {
        const char *load, *running;
        bool perMinute;
        const char *velocity, *total, *size, *percent, *newLoad;
        const char* why;
    } cases[] = {
        {"500", "0", false, "577", "500", "1.5", "79.92", "500",
         "D 1.4815 -> 1-1/2 in, V 577.9; the flow ratio 0.7992 beats the velocity ratio"},
        {"300", "200", false, "577", "500", "1.5", "79.92", "300", "200 + 300 = 500 cfh: the same section"},
        {" ", "500", false, "577", "500", "1.5", "79.92", "0", "no new load: the running total alone"},
        {"10", "0", true, "693", "10", "1.5", "97.26", "10",
         "10 cfm sizes 600 cfh: D 1.5935 -> 1-1/2 in; the total stays in cfm"},
        {"100.5", "0", false, nullptr, "100", nullptr, nullptr, "100.5", "100.5 cfh is shown 100, a half to even"},
    };
    for (const Case& c : cases) {
        fuel::Inputs in = fuelSection(c.load, c.running);
        in.perMinute = c.perMinute;
        const fuel::Results r = fuel::calculate(in);
        ASSERT_EQ(r.stop, fuel::Stop::None) << c.why;
        if (c.velocity) {
            EXPECT_EQ(r.velocityFpm ? formatDouble(*r.velocityFpm) : "", c.velocity) << c.why;
        }
        EXPECT_EQ(shown(r.total), c.total) << c.why;
        // The tabulated total is a plain double and, in these cases, matches the total shown in
        // the box.
        EXPECT_EQ(formatDouble(r.tabulatedTotal), c.total) << c.why;
        if (c.size) {
            EXPECT_EQ(r.size.value_or("<none>"), c.size) << c.why;
        }
        if (c.percent) {
            EXPECT_EQ(shown(r.percentLoaded), c.percent) << c.why;
        }
        EXPECT_EQ(formatDouble(r.newLoad), c.newLoad) << c.why;
        EXPECT_EQ(shown(r.sectionNumber), "1") << c.why;
    }
}

// The first press sizes a high-pressure section. The second changes only the regulator pressure,
// to blank. The third checks that a low-pressure section does not read the regulator box at all.
TEST(FuelSizerCalculate, HighPressureReadsTheRegulatorAndLowPressureDoesNot)
{
    // Pavg 19.2, S 1/240, D 1.3620 -> 1-1/4 in; V of 1531.25 cfh in 1.385 in = 2440.55.
    fuel::Inputs in = fuelSection("2000");
    in.range = fuel::PressureRange::High;
    in.lengthFt = number("200");
    in.drop = number("1");
    in.regulatorPsig = number("5");
    const fuel::Results high = fuel::calculate(in);
    ASSERT_EQ(high.stop, fuel::Stop::None);
    EXPECT_EQ(high.size.value_or(""), "1.25");
    EXPECT_EQ(formatDouble(*high.velocityFpm), "2440");
    EXPECT_EQ(shown(high.percentLoaded), "95.58");

    // The same inputs are reused, so the regulator is the only difference between this press and
    // the one above.
    in.regulatorPsig = number("");
    const fuel::Results noRegulator = fuel::calculate(in);
    // In the high range a blank regulator pressure is noted as unreadable. The press then sizes
    // nothing and keeps the total and the section number.
    EXPECT_TRUE(noRegulator.unreadable.is(in.regulatorPsig)) << "no size from a missing regulator pressure";
    EXPECT_FALSE(noRegulator.size);
    EXPECT_TRUE(noRegulator.total.isKept()) << "nor is the load added to the run";
    EXPECT_TRUE(noRegulator.sectionNumber.isKept());

    fuel::Inputs low = fuelSection("500");
    low.regulatorPsig = number("abc");
    const fuel::Results lowResults = fuel::calculate(low);
    // The regulator text "abc" would be unreadable, yet low pressure sizes 1-1/2 in and notes
    // nothing.
    EXPECT_EQ(lowResults.size.value_or(""), "1.5") << "low pressure ignores the regulator box";
    EXPECT_FALSE(lowResults.unreadable);
}

// A design input that holds no number, or a new load that is text, refuses the
// section: the first one read is noted and nothing is sized, counted or added.
TEST(FuelSizerCalculate, InputsWithoutANumberAreNotedInTheOrderTheyAreRead)
{
    enum class Box { Length, Fittings, Drop, Gravity, Load, Regulator, MaxVelocity };
    struct Case {
        void (*change)(fuel::Inputs&);
        Box noted;
        const char* why;
    } cases[] = {
        {[](fuel::Inputs& in) { in.lengthFt = number("1OO"); }, Box::Length, "a letter O in the run"},
        {[](fuel::Inputs& in) { in.fittingsPercent = number(""); }, Box::Fittings, "no fittings allowance"},
        {[](fuel::Inputs& in) { in.drop = number(" "); }, Box::Drop, "no drop"},
        {[](fuel::Inputs& in) { in.specificGravity = number("gas"); }, Box::Gravity, "a word for a gravity"},
        {[](fuel::Inputs& in) { in.newLoad = number("5OO"); }, Box::Load, "a typo in the load"},
        {[](fuel::Inputs& in) {
             in.range = fuel::PressureRange::High;
             in.regulatorPsig = number("abc");
         },
         Box::Regulator, "high pressure needs its regulator pressure"},
        {[](fuel::Inputs& in) { in.maxVelocityFpm = number(""); }, Box::MaxVelocity, "no velocity limit"},
        {[](fuel::Inputs& in) {
             in.lengthFt = number("x");
             in.maxVelocityFpm = number("y");
         },
         Box::Length, "the run is read first"},
        {[](fuel::Inputs& in) {
             in.newLoad = number("x");
             in.specificGravity = number("y");
         },
         Box::Gravity, "the gravity is read before the load"},
    };
    for (const Case& c : cases) {
        fuel::Inputs in = fuelSection("500");
        c.change(in);
        const fuel::Results r = fuel::calculate(in);
        EXPECT_EQ(r.stop, fuel::Stop::None) << c.why;
        ASSERT_TRUE(r.unreadable) << c.why;
        // Maps the expected box to the address of the matching field of this very Inputs object.
        // The test then compares that address with unreadable.input(), so the check is by which
        // field was noted, not by its text. The nullptr is only reached for a value outside the
        // enum.
        const auto* expected = [&]() -> const void* {
            switch (c.noted) {
            case Box::Length: return &in.lengthFt;
            case Box::Fittings: return &in.fittingsPercent;
            case Box::Drop: return &in.drop;
            case Box::Gravity: return &in.specificGravity;
            case Box::Load: return &in.newLoad;
            case Box::Regulator: return &in.regulatorPsig;
            case Box::MaxVelocity: return &in.maxVelocityFpm;
            }
            return nullptr;
        }();
        EXPECT_EQ(r.unreadable.input(), expected) << c.why;
        // A refused section leaves the section number and the total kept, and gives no size.
        EXPECT_TRUE(r.sectionNumber.isKept()) << c.why;
        EXPECT_TRUE(r.total.isKept()) << c.why;
        EXPECT_FALSE(r.size) << c.why;
    }
    // A running total that is not known has its own stop, and is read after the
    // load and before the regulator and the velocity limit.
    fuel::Inputs in = fuelSection("500", "lost");
    in.maxVelocityFpm = number("y");
    const fuel::Results r = fuel::calculate(in);
    EXPECT_EQ(r.stop, fuel::Stop::RunningTotalUnknown);
    EXPECT_FALSE(r.unreadable);
}

// A 350000 cfm load, in cfh, needs a diameter beyond the largest one the sizer can give. A
// velocity limit of 0 fits no size.
TEST(FuelSizerCalculate, Stops)
{
    struct Case {
        const char *load, *running, *maxVelocity;
        bool perMinute;
        fuel::Stop stop;
        const char* why;
    } cases[] = {
        {"500", "", "12000", false, fuel::Stop::RunningTotalUnknown, "a damaged file"},
        {"350000", "0", "12000", true, fuel::Stop::FlowExceedsLimits,
         "3.5 x 10^5 cfm = 2.1 x 10^7 cfh needs D = 22.6 in, beyond 11.938"},
        {"500", "0", "0", false, fuel::Stop::RangeExceeded, "a velocity limit of 0 allows no flow in any size"},
    };
    for (const Case& c : cases) {
        fuel::Inputs in = fuelSection(c.load, c.running);
        in.maxVelocityFpm = number(c.maxVelocity);
        in.perMinute = c.perMinute;
        EXPECT_EQ(fuel::calculate(in).stop, c.stop) << c.why;
    }
}

TEST(FuelSizerCalculate, ATotalThatIsNotFiniteKeepsItsBoxesAndTabulatesTheRunningTotal)
{
    // 1e308 cfm is beyond any double once turned into cfh: no diameter; the
    // total 1e308 + 1e308 overflows, so the boxes keep the running total.
    fuel::Inputs in = fuelSection("1e308", "1e308");
    // Converting 1e308 cfm to cfh overflows to infinity, so no diameter can be found.
    in.perMinute = true;
    const fuel::Results r = fuel::calculate(in);
    ASSERT_EQ(r.stop, fuel::Stop::None);
    EXPECT_FALSE(r.size);
    EXPECT_TRUE(r.total.isKept());
    // The tabulated total falls back to the running total of 1e308 when the sum of the two
    // overflows.
    EXPECT_EQ(formatDouble(r.tabulatedTotal), "1E+308");
}

// Unlike the medical sizer's 16-bit counter, this counter is read as a 32-bit whole number. A
// fraction rounds half to even, text counts as 0, and -1 stays -1 with a next of 0. At the 32-bit
// maximum, the next counter equals the row itself instead of going past it.
TEST(FuelSizerCalculate, RowCounterAsAWholeNumber)
{
    struct Case {
        const char* counter;
        std::int32_t row, next;
    } cases[] = {
        {"2.5", 2, 3},   // half to even
        {"abc", 0, 1},   // no number counts as 0
        {"-1", -1, 0},
        {"2147483647", std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        fuel::Inputs in = fuelSection("500");
        in.rowCounter = c.counter;
        const fuel::Results r = fuel::calculate(in);
        EXPECT_EQ(r.rowCounter, c.row) << c.counter;
        EXPECT_EQ(r.nextRowCounter, c.next) << c.counter;
    }
}

}  // namespace
