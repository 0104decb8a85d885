// Street pressure analysis engineering: the available pressure, the friction
// loss rate it allows and the booster pump recommendation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/numbers.h"
#include "water_demand/street_pressure.h"

namespace zorva::street_pressure {
namespace {

// The worked example: Q 100, Ps 60, Pt 2, Pf 0, Hr 0, d 4, C 120, L 100, Pm 5,
// Po 0, Pb 12, Hf 30, Lr 200, A 20, Pmin 15, Pk 0.
Input baseCase()
{
    Input in;
    in.demandGpm = 100;
    in.streetPsig = 60;
    in.tapDropPsi = 2;
    in.mainAllowancePsi = 0;
    in.riserBaseHeightFt = 0;
    in.serviceSizeIn = 4;
    in.cValue = 120;
    in.serviceLengthFt = 100;
    in.meterDropPsi = 5;
    in.otherServicePsi = 0;
    in.backflowPsi = 12;
    in.highestFixtureFt = 30;
    in.longestRunFt = 200;
    in.fittingsPercent = 20;
    in.minimumFixturePsig = 15;
    in.otherKnownPsi = 0;
    return in;
}

std::string shown(const std::optional<double>& v) { return v ? formatDouble(*v) : std::string("(none)"); }

struct Case {
    const char* why;
    std::function<void(Input&)> change;
    const char* available;
    const char* rate;
    Recommendation booster;
};

template <std::size_t N>
void expectCases(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        Input in = baseCase();
        c.change(in);
        const Result r = analyse(in);
        EXPECT_EQ(shown(r.availablePsi), c.available) << c.why;
        EXPECT_EQ(shown(r.frictionRateShown), c.rate) << c.why;
        EXPECT_EQ(r.booster, c.booster) << c.why;
    }
}

TEST(StreetPressure, WorkedExamplesAndThresholds)
{
    const Case cases[] = {
        {"base case: f 0.0037724, S 12.6357, E 240, R 5.2625", [](Input&) {}, "12.63", "5.26", Recommendation::No},
        {"Ps 40: S -7.3643 cut toward minus infinity, R -3.0708",
         [](Input& in) { in.streetPsig = 40; }, "-7.37", "-3.08", Recommendation::Yes},
        {"Lr 600: E 720, R 1.7542 below 2 although P is 12.63",
         [](Input& in) { in.longestRunFt = 600; }, "12.63", "1.75", Recommendation::Yes},
        {"Ps 57.37: S 10.0057 gives exactly 10, not below 10",
         [](Input& in) { in.streetPsig = 57.37; }, "10", "4.16", Recommendation::No},
        {"Ps 57.36: S 9.9957 gives 9.99", [](Input& in) { in.streetPsig = 57.36; }, "9.99", "4.16",
         Recommendation::Yes},
        {"A 12.5 rounds half to even to 12: E 224, R 5.6384",
         [](Input& in) { in.fittingsPercent = 12.5; }, "12.63", "5.63", Recommendation::No},
        {"A 13.5 rounds half to even to 14: E 228, R 5.5395",
         [](Input& in) { in.fittingsPercent = 13.5; }, "12.63", "5.53", Recommendation::No},
        {"Q 0: no service friction, S 13.01299", [](Input& in) { in.demandGpm = 0; }, "13.01", "5.42",
         Recommendation::No},
        {"Hr 23.1 ft is 10 psi: S 2.6357, R 2.6 / 240 x 100 = 1.0958",
         [](Input& in) { in.riserBaseHeightFt = 23.1; }, "2.63", "1.09", Recommendation::Yes},
        {"Lr 263: E 315.6, R 4.0019 (rate of exactly 2 not reached)",
         [](Input& in) { in.longestRunFt = 263; }, "12.63", "4", Recommendation::No},
        {"Lr 526.25: E 631.5, R 12.63 / 631.5 x 100 = 2 exactly is not below 2",
         [](Input& in) { in.longestRunFt = 526.25; }, "12.63", "2", Recommendation::No},
    };
    expectCases(cases);
}

TEST(StreetPressure, MissingOrUnevaluableValuesGiveNoFigure)
{
    const Case cases[] = {
        {"demand missing: no pressure, no rate, nothing decided",
         [](Input& in) { in.demandGpm.reset(); }, "(none)", "(none)", Recommendation::Undecided},
        {"street pressure missing", [](Input& in) { in.streetPsig.reset(); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"other known losses missing", [](Input& in) { in.otherKnownPsi.reset(); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"negative demand: a fractional power of a negative number",
         [](Input& in) { in.demandGpm = -5; }, "(none)", "(none)", Recommendation::Undecided},
        {"C of 0: division by zero", [](Input& in) { in.cValue = 0; }, "(none)", "(none)",
         Recommendation::Undecided},
        {"pipe size 0: division by zero", [](Input& in) { in.serviceSizeIn = 0; }, "(none)", "(none)",
         Recommendation::Undecided},
        {"overflowing street pressure", [](Input& in) { in.streetPsig = 1e308; in.tapDropPsi = -1e308; },
         "(none)", "(none)", Recommendation::Undecided},
        {"longest run missing: P 12.63 stands, the rate cannot be decided",
         [](Input& in) { in.longestRunFt.reset(); }, "12.63", "(none)", Recommendation::Undecided},
        {"longest run missing with P below 10: the low pressure decides",
         [](Input& in) { in.longestRunFt.reset(); in.streetPsig = 40; }, "-7.37", "(none)", Recommendation::Yes},
        {"longest run 0: E 0", [](Input& in) { in.longestRunFt = 0; }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A -100: E 0", [](Input& in) { in.fittingsPercent = -100; }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A missing", [](Input& in) { in.fittingsPercent.reset(); }, "12.63", "(none)", Recommendation::Undecided},
        {"A 32667: A + 100 is the largest 16-bit number, E = 200 x 32767 / 100",
         [](Input& in) { in.fittingsPercent = 32667; }, "12.63", "0.01", Recommendation::Yes},
        {"A 32668: A + 100 exceeds 32767", [](Input& in) { in.fittingsPercent = 32668; }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A 40000: outside the 16-bit range", [](Input& in) { in.fittingsPercent = 40000; }, "12.63", "(none)",
         Recommendation::Undecided},
    };
    expectCases(cases);
}

TEST(StreetPressure, FittingsAllowanceIsASixteenBitWholeNumber)
{
    struct Row {
        std::optional<double> typed;
        std::optional<int> expected;
        const char* why;
    };
    const Row rows[] = {
        {20.0, 20, "a whole number stays"},
        {12.5, 12, "half to even, down"},
        {13.5, 14, "half to even, up"},
        {-0.5, 0, "half to even at zero"},
        {32767.0, 32767, "largest 16-bit number"},
        {32767.5, std::nullopt, "rounds to 32768"},
        {-32768.0, -32768, "smallest 16-bit number"},
        {-32768.6, std::nullopt, "rounds to -32769"},
        {std::nullopt, std::nullopt, "no number"},
    };
    for (const Row& r : rows) EXPECT_EQ(fittingsAllowance(r.typed), r.expected) << r.why;
}

}  // namespace
}  // namespace zorva::street_pressure
