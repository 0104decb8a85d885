#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/numbers.h"
#include "sanitary/pump_basin_sizing.h"

using namespace zorva;
using namespace zorva::pump_basin;

namespace {

// The seven input boxes as typed.
struct PumpBasinInput {
    std::string peakInflowGpm, runTimeMin, staticLiftFt, pipeSizeIn, hazenWilliamsC, pipeLengthFt, fittingsPercent;
};

// The engine on the boxes as typed, with the window's rule; no DFU.
Results sizePumpAndBasin(const PumpBasinInput& typed, FrictionRateRule rule)
{
    Inputs in;
    in.rule = rule;
    in.peakInflowGpm = NumberEntry::fromText(typed.peakInflowGpm);
    in.runTimeMin = NumberEntry::fromText(typed.runTimeMin);
    in.runTimeText = typed.runTimeMin;
    in.staticLiftFt = NumberEntry::fromText(typed.staticLiftFt);
    in.pipeSizeIn = NumberEntry::fromText(typed.pipeSizeIn);
    in.hazenWilliamsC = NumberEntry::fromText(typed.hazenWilliamsC);
    in.pipeLengthFt = NumberEntry::fromText(typed.pipeLengthFt);
    in.fittingsPercent = NumberEntry::fromText(typed.fittingsPercent);
    return calculate(in);
}

// The results as the windows show them, in the order of the result boxes.
struct ShownTexts {
    std::string text10, text13, text11, text14, text12, text4, text5, text15, text16, text17;
};

std::string shown(const std::optional<double>& q) { return q ? formatDouble(*q) : std::string(); }

ShownTexts show(const Results& r)
{
    return {shown(r.pumpFlowGpm),    shown(r.pumpFlowCfs),   shown(r.basinGallons), shown(r.basinCubicFeet),
            shown(r.totalDynamicHeadFt), shown(r.runTimeAtMaxInflowMin), r.runTimeAtMinInflow,
            shown(r.cyclesPerHour),  shown(r.velocityFps),   shown(r.frictionRate)};
}

// The worked example: peak inflow 50, t 2.5, S 10, d 2.0, C 100, L 100, F 50.
PumpBasinInput workedExample() { return {"50", "2.5", "10", "2.0", "100", "100", "50"}; }

}  // namespace

TEST(PumpBasinSizing, WorkedExampleInBothWindows)
{
    // Qp 100, cfs 0.22, G 250, V 33, f 53.47 so H 63, Tmax 5, Tmin as typed,
    // N 6, v 10.2; rate 53 from head ((63 - 10) / 100 = 0.53), 35.81 per 100 ft.
    for (auto [rule, rate] : {std::pair{FrictionRateRule::FromHead, "53"},
                              std::pair{FrictionRateRule::Per100Feet, "35.81"}}) {
        const ShownTexts s = show(sizePumpAndBasin(workedExample(), rule));
        EXPECT_EQ(s.text10, "100");
        EXPECT_EQ(s.text13, "0.22");
        EXPECT_EQ(s.text11, "250");
        EXPECT_EQ(s.text14, "33");
        EXPECT_EQ(s.text12, "63");
        EXPECT_EQ(s.text4, "5");
        EXPECT_EQ(s.text5, "2.5");
        EXPECT_EQ(s.text15, "6");
        EXPECT_EQ(s.text16, "10.2");
        EXPECT_EQ(s.text17, rate);
    }
}

TEST(PumpBasinSizing, ThreeHundredDfuThroughTheRule)
{
    // 300 DFU gives 42 + 0.163 x 44 = 49.172, read as P = 49, Qp 98; by hand
    // G 245, V floor(245 / 7.48) = 32, f 7.66 so H 17, cfs floor(21.8) / 100,
    // v 4.45 cut to 4.4, rate 100 floor(1000 x 7 / 150) / 1000 = 4.6.
    const auto peak = peakInflowFromDfu(NumberEntry::fromText("300"));
    ASSERT_TRUE(peak);
    EXPECT_EQ(*peak, "49.172");
    const ShownTexts s = show(sizePumpAndBasin({*peak, "2.5", "10", "3.0", "120", "150", "50"},
                                          FrictionRateRule::FromHead));
    EXPECT_EQ(s.text10, "98");
    EXPECT_EQ(s.text11, "245");
    EXPECT_EQ(s.text14, "32");
    EXPECT_EQ(s.text12, "17");
    EXPECT_EQ(s.text13, "0.21");
    EXPECT_EQ(s.text16, "4.4");
    EXPECT_EQ(s.text17, "4.6");
}

TEST(PumpBasinSizing, PeakInflowRuleAtItsThresholds)
{
    struct Case {
        const char* dfu;
        std::optional<std::string> peak;
        const char* why;
    };
    const Case cases[] = {
        {"0", "42", "below 257: the base flow"},
        {"256", "42", "last value of the base flow"},
        {"256.5", "42", "still below 257"},
        {"257", "42.163", "first DFU above the base: 42 + 0.163"},
        {"260", "42.652", "42 + 0.163 x 4"},
        {"756", "123.5", "42 + 0.163 x 500"},
        {"1000", "163.272", "42 + 0.163 x 744, not truncated"},
        {"1756", "286.5", "42 + 0.163 x 1500"},
        {" ", std::nullopt, "the box's initial blank: the engineer's peak inflow stands"},
        {"", std::nullopt, "an emptied box (as Open leaves a saved blank) is no DFU either"},
        {"   ", std::nullopt, "blanks only"},
        {"abc", std::nullopt, "letters are no DFU: no 42 gpm from a typo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(peakInflowFromDfu(NumberEntry::fromText(c.dfu)), c.peak) << c.dfu << ": " << c.why;
}

TEST(PumpBasinSizing, DfuBecomesThePeakInflowTheSizingReads)
{
    // The lift station's DFU: a number gives the peak inflow box its new value
    // and the sizing reads P from it as the box shows it; a blank or mistyped
    // DFU keeps the engineer's peak inflow.
    struct Case {
        const char* dfu;
        const char* peakShown;  // "kept" when the box keeps its text
        const char* pumpFlow;
        const char* why;
    };
    const Case cases[] = {
        {"300", "49.172", "98", "42 + 0.163 x 44, read as P 49"},
        {"756", "123.5", "248", "42 + 0.163 x 500 = 123.5, half to the even 124"},
        {"1756", "286.5", "572", "42 + 0.163 x 1500 = 286.5, half to the even 286"},
        {"100", "42", "84", "below 257: 42"},
        {" ", "kept", "100", "the blank DFU box: the typed 50 stands"},
        {"abc", "kept", "100", "letters are no DFU: the typed 50 stands"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.dfu = NumberEntry::fromText(c.dfu);
        in.peakInflowGpm = NumberEntry::fromText("50");
        in.runTimeMin = NumberEntry::fromText("2.5");
        const Results r = calculate(in);
        EXPECT_EQ(r.peakInflowGpm.isKept() ? std::string("kept") : formatDouble(*r.peakInflowGpm.value()),
                  c.peakShown)
            << c.why;
        EXPECT_EQ(shown(r.pumpFlowGpm), c.pumpFlow) << c.why;
    }
}

TEST(PumpBasinSizing, TheFirstInputWithNoNumberIsNotedInTheOrderTheStepsReadIt)
{
    // The DFU (text only), the peak inflow unless the DFU gave it, the run time
    // (the basin), then the head's friction (length, C factor, size, fittings)
    // and its static lift. Each case spoils two inputs: only the first is noted.
    struct Case {
        const char* dfu;
        PumpBasinInput typed;
        NumberEntry Inputs::*noted;  // null: nothing noted
        const char* why;
    };
    const Case cases[] = {
        {" ", workedExample(), nullptr, "the worked example with the DFU box at its blank"},
        {"", workedExample(), nullptr, "an emptied DFU box (Open of a saved blank) is no DFU"},
        {"abc", {"fifty", "2.5", "10", "2.0", "100", "100", "50"}, &Inputs::dfu, "a DFU typo, before the peak"},
        {"300", {"", "2.5", "10", "2.0", "100", "100", "50"}, nullptr, "the DFU gives the peak: the blank box is unused"},
        {" ", {"", "", "10", "2.0", "100", "100", "50"}, &Inputs::peakInflowGpm, "no DFU and no peak"},
        {" ", {"50", "two", "10", "2.0", "100", "", "50"}, &Inputs::runTimeMin, "the basin reads the run time"},
        {" ", {"50", "2.5", "", "2.0", "100", "", "50"}, &Inputs::pipeLengthFt, "the friction before the lift"},
        {" ", {"50", "2.5", "10", "", "l00", "100", "50"}, &Inputs::hazenWilliamsC, "C before the size"},
        {" ", {"50", "2.5", "10", "2 in", "100", "100", ""}, &Inputs::pipeSizeIn, "the size before the fittings"},
        {" ", {"50", "2.5", "ten", "2.0", "100", "100", ""}, &Inputs::fittingsPercent, "the fittings, then the lift"},
        {" ", {"50", "2.5", "ten", "2.0", "100", "100", "50"}, &Inputs::staticLiftFt, "the static lift"},
        {" ", {"40000", "2.5", "10", "2.0", "100", "100", "50"}, nullptr,
         "a number beyond 16 bits: no flow, but the box holds a number"},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.dfu = NumberEntry::fromText(c.dfu);
        in.peakInflowGpm = NumberEntry::fromText(c.typed.peakInflowGpm);
        in.runTimeMin = NumberEntry::fromText(c.typed.runTimeMin);
        in.runTimeText = c.typed.runTimeMin;
        in.staticLiftFt = NumberEntry::fromText(c.typed.staticLiftFt);
        in.pipeSizeIn = NumberEntry::fromText(c.typed.pipeSizeIn);
        in.hazenWilliamsC = NumberEntry::fromText(c.typed.hazenWilliamsC);
        in.pipeLengthFt = NumberEntry::fromText(c.typed.pipeLengthFt);
        in.fittingsPercent = NumberEntry::fromText(c.typed.fittingsPercent);
        const Results r = calculate(in);
        if (c.noted)
            EXPECT_TRUE(r.unreadable.is(in.*c.noted)) << c.why;
        else
            EXPECT_FALSE(r.unreadable) << c.why;
    }
}

TEST(PumpBasinSizing, ANotedInputStillLeavesEveryResultItDoesNotNeed)
{
    // A run time that is no number: the flow, head and velocity of the worked
    // example stand (Qp 100, H 63, v 10.2), the basin and run times are empty.
    PumpBasinInput typed = workedExample();
    typed.runTimeMin = "two";
    const Results r = sizePumpAndBasin(typed, FrictionRateRule::FromHead);
    EXPECT_TRUE(r.unreadable);
    const ShownTexts s = show(r);
    EXPECT_EQ(s.text10, "100");
    EXPECT_EQ(s.text12, "63");
    EXPECT_EQ(s.text16, "10.2");
    EXPECT_EQ(s.text11, "");
    EXPECT_EQ(s.text4, "");
    EXPECT_EQ(s.text15, "");
    EXPECT_EQ(s.text5, "two");
}

TEST(PumpBasinSizing, PeakInflowReadAsWholeNumberHalfToEven)
{
    struct Case {
        const char* text;
        std::optional<int> P;
        const char* why;
    };
    const Case cases[] = {
        {"49.172", 49, "rounded down"},
        {"42.163", 42, "257 DFU"},
        {"42.652", 43, "260 DFU: rounded up"},
        {"123.5", 124, "756 DFU: half goes to the even 124"},
        {"286.5", 286, "1756 DFU: half goes to the even 286"},
        {"0.5", 0, "half to even 0"},
        {"1.5", 2, "half to even 2"},
        {"2.5", 2, "half to even 2"},
        {"-2.5", -2, "negative half to even"},
        {" 50 ", 50, "blanks around a number"},
        {" ", std::nullopt, "blank: no peak inflow"},
        {"", std::nullopt, "empty: no peak inflow"},
        {"fifty", std::nullopt, "not a number: no peak inflow"},
        {"0", 0, "a typed 0 is a peak inflow of 0"},
        {"32767", 32767, "largest 16-bit whole number"},
        {"32767.5", std::nullopt, "rounds to 32768, outside 16 bits"},
        {"-32768.5", -32768, "rounds to the even -32768, inside 16 bits"},
        {"-32769", std::nullopt, "below 16 bits"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(peakInflowWholeGpm(NumberEntry::fromText(c.text)), c.P) << '"' << c.text << "\": " << c.why;
}

TEST(PumpBasinSizing, HalfWayPeakInflowSizesTheEvenFlow)
{
    // 123.5 gpm is read as 124, so Qp 248 and G = 124 x 2.5 x 2 = 620; 286.5 as
    // 286, so Qp 572 and G 1430.
    auto in = workedExample();
    in.peakInflowGpm = "123.5";
    auto r = sizePumpAndBasin(in, FrictionRateRule::FromHead);
    EXPECT_EQ(r.pumpFlowGpm, 248);
    EXPECT_EQ(r.basinGallons, 620);
    in.peakInflowGpm = "286.5";
    r = sizePumpAndBasin(in, FrictionRateRule::FromHead);
    EXPECT_EQ(r.pumpFlowGpm, 572);
    EXPECT_EQ(r.basinGallons, 1430);
}

TEST(PumpBasinSizing, NoPeakInflowGivesNoFlowBasinHeadVelocityOrRate)
{
    // Blank, emptied or mistyped: no P, so nothing that rests on it is formed
    // (as read, P = 0 showed a 0 gpm pump, a 0 gallon basin, the static lift as
    // the head and a velocity and rate of 0). The run times rest on t alone.
    for (const char* peak : {" ", "", "5O"}) {
        auto in = workedExample();
        in.peakInflowGpm = peak;
        for (auto rule : {FrictionRateRule::FromHead, FrictionRateRule::Per100Feet}) {
            const ShownTexts s = show(sizePumpAndBasin(in, rule));
            for (const std::string& t : {s.text10, s.text13, s.text11, s.text14, s.text12, s.text16, s.text17})
                EXPECT_EQ(t, "") << '"' << peak << '"';
            EXPECT_EQ(s.text4, "5");
            EXPECT_EQ(s.text5, "2.5");
            EXPECT_EQ(s.text15, "6");
        }
    }
    // A typed 0 is a number: a pump of 0 gpm, a basin of 0 and the lift alone.
    auto in = workedExample();
    in.peakInflowGpm = "0";
    const ShownTexts zero = show(sizePumpAndBasin(in, FrictionRateRule::FromHead));
    EXPECT_EQ(zero.text10, "0");
    EXPECT_EQ(zero.text11, "0");
    EXPECT_EQ(zero.text14, "0");
    EXPECT_EQ(zero.text12, "10");
    EXPECT_EQ(zero.text16, "0");
    EXPECT_EQ(zero.text17, "0");
}

TEST(PumpBasinSizing, PumpFlowOverflowsSixteenBits)
{
    // 2 x 16384 = 32768 does not fit: Qp empty, and so the cfs; the basin
    // still uses P, 16384 x 2.5 x 2 = 81920. 16383.5 rounds to the even 16384
    // and overflows the same way; 16383 gives 32766 and fits.
    auto in = workedExample();
    for (const char* p : {"16384", "16383.5", "-16385"}) {
        in.peakInflowGpm = p;
        const auto r = sizePumpAndBasin(in, FrictionRateRule::FromHead);
        EXPECT_FALSE(r.pumpFlowGpm) << p;
        EXPECT_FALSE(r.pumpFlowCfs) << p;
        EXPECT_FALSE(r.velocityFps) << p;
    }
    in.peakInflowGpm = "16384";
    EXPECT_EQ(sizePumpAndBasin(in, FrictionRateRule::FromHead).basinGallons, 81920);
    in.peakInflowGpm = "16383";
    EXPECT_EQ(sizePumpAndBasin(in, FrictionRateRule::FromHead).pumpFlowGpm, 32766);
}

TEST(PumpBasinSizing, RunTimeResults)
{
    struct Case {
        const char* t;
        const char* tmax;
        const char* tmin;
        const char* cycles;
        const char* gallons;
        const char* why;
    };
    const Case cases[] = {
        {"2.7", "5.4", "2.7", "5.55555555555556", "270", "60 / 10.8 at 15 digits"},
        {"0", "0", "0", "", "0", "60 / 0 cannot be evaluated"},
        {"2.50", "5", "2.50", "6", "250", "the run time at minimum inflow is the text as typed"},
        {" ", "", " ", "", "", "blank run time: nothing computed from it"},
    };
    auto in = workedExample();
    for (const auto& c : cases) {
        in.runTimeMin = c.t;
        const ShownTexts s = show(sizePumpAndBasin(in, FrictionRateRule::FromHead));
        EXPECT_EQ(s.text4, c.tmax) << c.why;
        EXPECT_EQ(s.text5, c.tmin) << c.why;
        EXPECT_EQ(s.text15, c.cycles) << c.why;
        EXPECT_EQ(s.text11, c.gallons) << c.why;
    }
}

TEST(PumpBasinSizing, EmptyBasinVolumeGivesNoCubicFeet)
{
    // As read, the empty G counted as 0 and showed a basin of 0 cubic feet.
    auto in = workedExample();
    in.runTimeMin = "";
    const auto r = sizePumpAndBasin(in, FrictionRateRule::Per100Feet);
    EXPECT_FALSE(r.basinGallons);
    EXPECT_FALSE(r.basinCubicFeet);
}

TEST(PumpBasinSizing, UnevaluableHeadAndTheTwoRateRules)
{
    // With H empty the rule from head has no head to take the friction from
    // (as read, H counted as 0 and the rate showed -10). The rule per 100 feet
    // uses neither H nor the fittings, so it still gives 35.81 with the fittings
    // emptied; a pipe size of 0 divides by zero, so no rate and no velocity.
    struct Case {
        void (*change)(PumpBasinInput&);
        const char* lift;
        const char* sump;
        const char* velocity;
        const char* why;
    };
    const Case cases[] = {
        {[](PumpBasinInput& i) { i.fittingsPercent = ""; }, "", "35.81", "10.2", "fittings emptied"},
        {[](PumpBasinInput& i) { i.pipeSizeIn = "0"; }, "", "", "", "pipe size 0: division by zero"},
        {[](PumpBasinInput& i) { i.hazenWilliamsC = "0"; }, "", "", "10.2", "C of 0"},
        {[](PumpBasinInput& i) { i.pipeSizeIn = "-2"; }, "", "", "10.2",
         "negative size under a fractional power; the velocity squares it"},
        {[](PumpBasinInput& i) { i.peakInflowGpm = "-50"; }, "", "", "-10.3",
         "negative flow under a fractional power; the velocity cut toward minus infinity"},
    };
    for (const auto& c : cases) {
        auto in = workedExample();
        c.change(in);
        const ShownTexts lift = show(sizePumpAndBasin(in, FrictionRateRule::FromHead));
        const ShownTexts sump = show(sizePumpAndBasin(in, FrictionRateRule::Per100Feet));
        EXPECT_EQ(lift.text12, "") << c.why;
        EXPECT_EQ(sump.text12, "") << c.why;
        EXPECT_EQ(lift.text17, c.lift) << c.why;
        EXPECT_EQ(sump.text17, c.sump) << c.why;
        EXPECT_EQ(lift.text16, c.velocity) << c.why;
    }
}

TEST(PumpBasinSizing, MissingLengthOrStaticLift)
{
    // No length: H and the rate from head cannot be evaluated; the rate per 100
    // feet does not need it. No static lift: H empty, and so the rate from head.
    auto in = workedExample();
    in.pipeLengthFt = " ";
    EXPECT_FALSE(sizePumpAndBasin(in, FrictionRateRule::FromHead).totalDynamicHeadFt);
    EXPECT_FALSE(sizePumpAndBasin(in, FrictionRateRule::FromHead).frictionRate);
    EXPECT_EQ(sizePumpAndBasin(in, FrictionRateRule::Per100Feet).frictionRate, 35.81);
    in = workedExample();
    in.staticLiftFt = "";
    EXPECT_FALSE(sizePumpAndBasin(in, FrictionRateRule::FromHead).totalDynamicHeadFt);
    EXPECT_FALSE(sizePumpAndBasin(in, FrictionRateRule::FromHead).frictionRate);
}

TEST(PumpBasinSizing, FractionalStaticLiftIsKeptInTheHead)
{
    // H = S + floor(f): 10.5 + 53 = 63.5; the rate from head is 100 floor(530) / 1000 = 53.
    auto in = workedExample();
    in.staticLiftFt = "10.5";
    const ShownTexts s = show(sizePumpAndBasin(in, FrictionRateRule::FromHead));
    EXPECT_EQ(s.text12, "63.5");
    EXPECT_EQ(s.text17, "53");
}

TEST(PumpBasinSizing, RoundHalfToEven)
{
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                                               {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (auto [x, rounded] : cases) EXPECT_EQ(roundHalfToEven(x), rounded) << x;
}

TEST(PumpBasinSizing, ExtremeInputsNeverGiveInfOrNan)
{
    // Values at the edge of double range: every step that overflows is empty.
    const PumpBasinInput cases[] = {
        {"50", "1e308", "10", "2.0", "100", "100", "50"},          // basin and run time overflow
        {"50", "1e-320", "10", "2.0", "100", "100", "50"},         // 60 / (4 t) overflows
        {"50", "2.5", "1e308", "2.0", "100", "1e-300", "50"},      // rate from head overflows
        {"50", "2.5", "10", "1e-153", "100", "100", "50"},         // velocity 4e307 overflows when cut
        {"50", "2.5", "10", "2.0", "1e-300", "1e308", "1e308"},    // friction overflows
        {"32767", "2.5", "-1e308", "2.0", "100", "1e-308", "50"},  // all at once
    };
    for (const auto& in : cases) {
        for (auto rule : {FrictionRateRule::FromHead, FrictionRateRule::Per100Feet}) {
            const ShownTexts s = show(sizePumpAndBasin(in, rule));
            for (const std::string& t : {s.text10, s.text13, s.text11, s.text14, s.text12, s.text4, s.text15,
                                         s.text16, s.text17}) {
                EXPECT_EQ(t.find("inf"), std::string::npos) << in.runTimeMin << ' ' << in.pipeSizeIn;
                EXPECT_EQ(t.find("nan"), std::string::npos) << in.runTimeMin << ' ' << in.pipeSizeIn;
            }
        }
    }
    // A pipe size so small that the velocity cannot be cut shows none.
    const auto tiny = sizePumpAndBasin({"50", "2.5", "10", "1e-153", "100", "100", "50"}, FrictionRateRule::FromHead);
    EXPECT_FALSE(tiny.velocityFps);
}
