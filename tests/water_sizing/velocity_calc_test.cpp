/*
 * Tests the calculations behind the velocity window. These cover the 18-rung size ladder and its
 * one-step Up and Down moves, and the velocity formula Q / 448 over the bore area d² × 3.14 / 576.
 * They also cover the psi per 100 ft rate cut to three decimals, its conversion to feet of water,
 * and the two band layouts. calculate reads text entries in double; stepSize moves the size one
 * rung, then runs the same calculation in float, so its figures show fewer digits. A result that
 * is not computed comes back as kept, and the window then leaves its earlier text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "water_sizing/velocity_calc.h"

using namespace zorva;
using namespace zorva::velocity;

namespace {

// ---------------------------------------------------------------- size ladder

TEST(VelocitySizeLadder, EighteenRungsFromQuarterToTwelveInch)
{
    // Eighteen rungs: the sixteen sizes of the size list plus 5/8 and 12.
    ASSERT_EQ(kSizeLadder.size(), 18u);
    EXPECT_EQ(kSizeLadder.front(), "1/4");
    EXPECT_EQ(kSizeLadder.back(), "12");
    // 5/8 and 12 are rungs although the size list lacks them; 1/8 is not.
    EXPECT_NE(std::find(kSizeLadder.begin(), kSizeLadder.end(), "5/8"), kSizeLadder.end());
    EXPECT_EQ(std::find(kSizeLadder.begin(), kSizeLadder.end(), "1/8"), kSizeLadder.end());
}

TEST(VelocitySizeLadder, UpSizeMovesOneRungAndStopsAtTwelve)
{
    struct Case {
        const char* from;
        const char* to;
        bool limit;
    };
    // sizeUp matches the text exactly, so a leading blank, an empty string or an unlisted size
    // comes back unchanged and without the limit flag; only the top rung sets atLimit.
    const Case cases[] = {
        {"1/4", "3/8", false},     {"3/8", "1/2", false},   {"1/2", "5/8", false},
        {"5/8", "3/4", false},     {"3/4", "1", false},     {"1", "1-1/4", false},
        {"1-1/4", "1-1/2", false}, {"1-1/2", "2", false},   {"2", "2-1/2", false},
        {"2-1/2", "3", false},     {"3", "3-1/2", false},   {"3-1/2", "4", false},
        {"4", "5", false},         {"5", "6", false},       {"6", "8", false},
        {"8", "10", false},        {"10", "12", false},
        {"12", "12", true},        // the top rung: limit, size unchanged
        {"1/8", "1/8", false},     // not a rung: unchanged, no limit
        {"2-1/4", "2-1/4", false}, // a size not on the ladder
        {" 1/2", " 1/2", false},   // a blank before the size: not a rung
        {"", "", false},
    };
    for (const auto& c : cases) {
        const SizeStep s = sizeUp(c.from);
        EXPECT_EQ(s.size, c.to) << "up from " << c.from;
        EXPECT_EQ(s.atLimit, c.limit) << "up from " << c.from;
    }
}

TEST(VelocitySizeLadder, DnSizeMovesOneRungAndStopsAtQuarterInch)
{
    struct Case {
        const char* from;
        const char* to;
        bool limit;
    };
    // The mirror of sizeUp: only 1/4 sets atLimit, and 14, which is above the ladder, is also left
    // unchanged rather than stepped down to 12.
    const Case cases[] = {
        {"12", "10", false},       {"10", "8", false},       {"8", "6", false},
        {"6", "5", false},         {"5", "4", false},        {"4", "3-1/2", false},
        {"3-1/2", "3", false},     {"3", "2-1/2", false},    {"2-1/2", "2", false},
        {"2", "1-1/2", false},     {"1-1/2", "1-1/4", false}, {"1-1/4", "1", false},
        {"1", "3/4", false},       {"3/4", "5/8", false},    {"5/8", "1/2", false},
        {"1/2", "3/8", false},     {"3/8", "1/4", false},
        {"1/4", "1/4", true},      // the bottom rung: limit, size unchanged
        {"1/8", "1/8", false},     // below the ladder but not a rung: no limit
        {"14", "14", false},
    };
    for (const auto& c : cases) {
        const SizeStep s = sizeDown(c.from);
        EXPECT_EQ(s.size, c.to) << "down from " << c.from;
        EXPECT_EQ(s.atLimit, c.limit) << "down from " << c.from;
    }
}

// ---------------------------------------------------------------- velocity

TEST(VelocityFormula, WorkedVelocitiesWith448AndNoTruncation)
{
    struct Case {
        double q, d;
        const char* text;
        const char* why;
    };
    // Velocity is (q / 448) / (d² × 3.14 / 576) ft/s. For 10 gpm in a 0.545 in bore, the area is
    // 0.297025 × 3.14 / 576 = 0.0016192 sq ft and 10 / 448 = 0.0223214 cu ft/s, giving 13.78548.
    const Case cases[] = {
        {10, 0.545, "13.7854775967225", "10 gpm, 1/2 in type L copper"},
        {1, 0.305, "4.40164631353562", "1 gpm, 1/4 in type K copper"},
        {1, 0.315, "4.12661273183826", "1 gpm, 1/4 in type L copper"},
        {50, 1.61, "7.89828996405716", "50 gpm, 1-1/2 in schedule 40 steel"},
        {100, 2.067, "9.58371451200112", "100 gpm, 2 in schedule 40 steel"},
        {0, 0.545, "0", "no flow"},
    };
    for (const auto& c : cases) {
        const auto v = velocityFps(c.q, c.d);
        ASSERT_TRUE(v) << c.why;
        // The expected texts carry 15 significant digits, the full double as formatDouble shows
        // it, with no cut.
        EXPECT_EQ(formatDouble(*v), c.text) << c.why;
    }
}

TEST(VelocityFormula, DividesBy448NotBy449)
{
    // 448 gpm in a pipe of 1 sq ft (d^2 * 3.14 / 576 = 1) is exactly 1 ft/s.
    const double d = std::sqrt(576.0 / 3.14);
    // Dividing by 449 would give 448/449 = 0.99777, far outside the 1e-12 tolerance.
    EXPECT_NEAR(*velocityFps(448, d), 1.0, 1e-12);
}

TEST(VelocityFormula, SinglePrecisionVelocityOfTheSizeButtons)
{
    // "Up Size" reads Q and the bore in single precision and holds v in single:
    // the same 10 gpm in 1/2 in type L copper shows 13.78548.
    const float v = static_cast<float>(*velocityFps(10.0f, 0.545f));
    // formatFloat shows seven significant digits here, against fifteen from formatDouble for the
    // same flow and bore.
    EXPECT_EQ(formatFloat(v), "13.78548");
}

// A bore of 0 gives an empty result instead of a division by zero.
TEST(VelocityFormula, NoBoreGivesNoVelocity) { EXPECT_FALSE(velocityFps(10, 0)); }

// ---------------------------------------------------------------- friction rate shown

TEST(VelocityFrictionRate, CutToThreeDecimalsOfTheHundredFootRate)
{
    // psi per foot by Hazen-Williams (4.52 Q^1.85 / (C^1.85 d^4.87)), worked by hand
    // here so the cut and the 2.31 conversion are checked against the known rates.
    auto w = [](double q, double c, double d) {
        return std::pow(q, 1.85) * 4.52 / (std::pow(c, 1.85) * std::pow(d, 4.87));
    };
    struct Case {
        double q, c, d;
        const char* psi;
        const char* feet;
    };
    const Case cases[] = {
        {10, 140, 0.545, "65.849", "152.11119"},
        {1, 140, 0.305, "15.713", "36.29703"},
        {1, 140, 0.315, "13.428", "31.01868"},
        {50, 120, 1.61, "8.8", "20.328"},    // 8.800 shown without trailing zeros
        {100, 100, 2.067, "13.165", "30.41115"},
    };
    for (const auto& c : cases) {
        // frictionPsiPer100Ft takes psi per foot: 10 gpm, C 140 in a 0.545 in bore gives about
        // 0.65849 psi/ft, times 100000 then cut and shown to three decimals as 65.849.
        const double p = frictionPsiPer100Ft(w(c.q, c.c, c.d));
        EXPECT_EQ(formatDouble(p), c.psi) << c.q << " gpm, d " << c.d;
        // The feet figure is the psi rate times 2.31: 65.849 × 2.31 = 152.11119, and 8.8 × 2.31 =
        // 20.328.
        EXPECT_EQ(formatDouble(frictionFeetPer100Ft(p)), c.feet) << c.q << " gpm, d " << c.d;
    }
}

TEST(VelocityFrictionRate, HundredThousandAppliedInOneMultiplication)
{
    // 0.00013 * 100000 is 12.999999999999998 in double, so the cut gives 0.012;
    // forming 100 w first (0.013 exactly) and cutting that would give 0.013.
    EXPECT_EQ(frictionPsiPer100Ft(0.00013), 0.012);
    // Zero stays exactly zero through the multiplication and the cut.
    EXPECT_EQ(frictionPsiPer100Ft(0.0), 0.0);
}

TEST(VelocityFrictionRate, FeetOfWaterHeldInSingleForTheSizeButtons)
{
    // Held in float, 152.11119 shows as 152.1112, the seven digits the size buttons display.
    EXPECT_EQ(formatFloat(static_cast<float>(frictionFeetPer100Ft(65.849))), "152.1112");
}

// ---------------------------------------------------------------- band layouts

TEST(VelocityBands, LayoutsOfBothWaterOptions)
{
    // Positions in twips: each layout sets the green band's width, the yellow band's left edge,
    // and the red band's left edge and width; everything else about the bands is fixed.
    EXPECT_EQ(kUnsoftenedBands.greenWidthTw, 1725);
    EXPECT_EQ(kUnsoftenedBands.yellowLeftTw, 2520);
    EXPECT_EQ(kUnsoftenedBands.redLeftTw, 2760);
    EXPECT_EQ(kUnsoftenedBands.redWidthTw, 1560);
    EXPECT_EQ(kSoftenedBands.greenWidthTw, 1180);
    EXPECT_EQ(kSoftenedBands.yellowLeftTw, 2000);
    EXPECT_EQ(kSoftenedBands.redLeftTw, 2120);
    EXPECT_EQ(kSoftenedBands.redWidthTw, 2200);
    // Both red boxes end at 4320, the right end of the meter's bands.
    EXPECT_EQ(kUnsoftenedBands.redLeftTw + kUnsoftenedBands.redWidthTw, 4320);
    EXPECT_EQ(kSoftenedBands.redLeftTw + kSoftenedBands.redWidthTw, 4320);
}

// ---------------------------------------------------------------- the calculation

template <typename Real>
Inputs<Real> velocityInputs(const char* flow, const char* c, const char* type, const char* size)
{
    // Inputs keep the raw flow text beside the parsed flow and C factor, then the pipe type and
    // size as text. A single blank flow gives FlowMissing, while an empty or unreadable flow gives
    // no message, so the raw text is what tells them apart.
    return {flow, Entry<Real>::fromText(flow), Entry<Real>::fromText(c), type, size};
}

template <typename Real>
std::string shownText(const Shown<Real>& s)
{
    // A kept result has no value, so it is reported as the word kept before any dereference; float
    // and double use their own formatter so the digit count matches what the window shows.
    if (s.isKept()) return "kept";
    if constexpr (std::is_same_v<Real, float>)
        return formatFloat(*s.value());
    else
        return formatDouble(*s.value());
}

TEST(VelocityCalculation, CalculateInDoublePrecision)
{
    struct Case {
        const char *flow, *c, *type, *size;
        Message message;
        const char *velocity, *psi, *feet;
        const char* why;
    };
    // PipeNotAvailable covers both a missing bore (type M at 1/4) and inputs the formula cannot
    // use: a C factor of 0 and a negative flow. Unreadable flow or C text keeps all three results
    // without any message.
    const Case cases[] = {
        {"10", "140", "L_Copper", "1/2", Message::None, "13.7854775967225", "65.849", "152.11119", "worked example"},
        {"1", "140", "K_Copper", "1/4", Message::None, "4.40164631353562", "15.713", "36.29703", "type K bore 0.305"},
        {"1", "140", "CPVC", "1/4", Message::None, "4.12661273183826", "13.428", "31.01868", "CPVC reads type L"},
        {"50", "120", "40_Steel", "1-1/2", Message::None, "7.89828996405716", "8.8", "20.328", "schedule 40 steel"},
        {"100", "100", "40_Steel", "2", Message::None, "9.58371451200112", "13.165", "30.41115", "schedule 40 steel"},
        {"0", "140", "L_Copper", "1/2", Message::None, "0", "0", "0", "no flow with a bore"},
        {"1", "140", "M_Copper", "1/4", Message::PipeNotAvailable, "kept", "kept", "kept", "no type M bore"},
        {"10", "140", "L_Copper", "5", Message::None, "0.172292186010951", "0.001", "0.00231",
         "by hand on the 4.875 bore: (10 / 448) / (4.875^2 x 3.14 / 576); w = 0.0000147 psi/ft"},
        {"10", "0", "L_Copper", "1/2", Message::PipeNotAvailable, "kept", "kept", "kept", "C of 0"},
        {"-10", "140", "L_Copper", "1/2", Message::PipeNotAvailable, "kept", "kept", "kept", "negative flow"},
        {" ", "140", "L_Copper", "1/2", Message::FlowMissing, "kept", "kept", "kept", "one blank: no flow entered"},
        {"", "140", "L_Copper", "1/2", Message::None, "kept", "kept", "kept", "empty: no number, no message"},
        {"ten", "140", "L_Copper", "1/2", Message::None, "kept", "kept", "kept", "letters: no number, no message"},
        {"10", "  ", "L_Copper", "1/2", Message::None, "kept", "kept", "kept", "a C factor that is no number"},
    };
    for (const Case& c : cases) {
        // calculate is fed double entries, so its results match the Calculate button's
        // fifteen-digit texts.
        const Results<double> r = calculate(velocityInputs<double>(c.flow, c.c, c.type, c.size));
        EXPECT_EQ(r.message, c.message) << c.why;
        EXPECT_EQ(shownText(r.velocityFps), c.velocity) << c.why;
        EXPECT_EQ(shownText(r.frictionPsiPer100Ft), c.psi) << c.why;
        EXPECT_EQ(shownText(r.frictionFeetPer100Ft), c.feet) << c.why;
    }
}

TEST(VelocityCalculation, SizeButtonsStepThenCalculateInSinglePrecision)
{
    struct Case {
        const char* size;
        SizeButton button;
        const char* type;
        bool limit;
        const char* after;
        Message message;
        const char *velocity, *psi, *feet;
        const char* why;
    };
    // For the 12 in case, 10 / 448 over 11.565² × 3.14 / 576 = 0.72912 sq ft gives 0.03061425
    // ft/s, and the friction cuts to 0.
    const Case cases[] = {
        {"3/8", SizeButton::Up, "L_Copper", false, "1/2", Message::None, "13.78548", "65.849", "152.1112",
         "the worked example reached by Up Size"},
        {"12", SizeButton::Up, "L_Copper", true, "12", Message::None, "0.03061425", "0", "0",
         "the top rung: the limit, then 12 in again; by hand on the 11.565 bore, w below 0.00001 psi/ft"},
        {"3/4", SizeButton::Down, "M_Copper", false, "5/8", Message::PipeNotAvailable, "kept", "kept", "kept",
         "5/8 has no type M bore"},
        {"1/4", SizeButton::Down, "M_Copper", true, "1/4", Message::PipeNotAvailable, "kept", "kept", "kept",
         "the bottom rung, then no bore"},
        {"1/8", SizeButton::Up, "40_Steel", false, "1/8", Message::None, "56.58617", "2050.727", "4737.179",
         "not a rung: unchanged; by hand on the 0.269 bore in single precision"},
    };
    for (const Case& c : cases) {
        // Flow 10 and C 140 in every case, with unsoftened water; stepSize returns the size step,
        // the band layout and the calculation run on the new size.
        const SizeStepResults r = stepSize({velocityInputs<float>("10", "140", c.type, c.size), false, c.button});
        EXPECT_FALSE(r.flowMissing) << c.why;
        // At either end of the ladder the limit flag is set and the calculation still runs on the
        // unchanged size, so 12 in gets results and type M at 1/4 gets the pipe message.
        EXPECT_EQ(r.size.atLimit, c.limit) << c.why;
        EXPECT_EQ(r.size.size, c.after) << c.why;
        EXPECT_EQ(r.calculation.message, c.message) << c.why;
        EXPECT_EQ(shownText(r.calculation.velocityFps), c.velocity) << c.why;
        EXPECT_EQ(shownText(r.calculation.frictionPsiPer100Ft), c.psi) << c.why;
        EXPECT_EQ(shownText(r.calculation.frictionFeetPer100Ft), c.feet) << c.why;
    }
}

TEST(VelocityCalculation, SizeButtonsTakeTheBandsOfTheWaterChosen)
{
    // The bands follow the softened flag, not the direction of the step: Up with softened gives
    // the softened layout, and Down with unsoftened gives the unsoftened one.
    const auto in = velocityInputs<float>("10", "140", "L_Copper", "1/2");
    const SizeStepResults softened = stepSize({in, true, SizeButton::Up});
    EXPECT_EQ(softened.bands.greenWidthTw, kSoftenedBands.greenWidthTw);
    EXPECT_EQ(softened.bands.redLeftTw, kSoftenedBands.redLeftTw);
    const SizeStepResults unsoftened = stepSize({in, false, SizeButton::Down});
    EXPECT_EQ(unsoftened.bands.greenWidthTw, kUnsoftenedBands.greenWidthTw);
    EXPECT_EQ(unsoftened.bands.redLeftTw, kUnsoftenedBands.redLeftTw);

    // No flow entered: nothing moves and nothing is calculated.
    const SizeStepResults none = stepSize({velocityInputs<float>(" ", "140", "L_Copper", "12"), true, SizeButton::Up});
    EXPECT_TRUE(none.flowMissing);
    EXPECT_FALSE(none.size.atLimit);
    EXPECT_TRUE(none.calculation.velocityFps.isKept());
}

}  // namespace
