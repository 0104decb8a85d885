// Street pressure analysis engineering: the available pressure, the friction
// loss rate it allows and the booster pump recommendation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/numbers.h"
#include "water_demand/street_pressure.h"

namespace zorva::street_pressure {
namespace {

// Wraps a plain number as an entry holding it, to keep the case tables short.
NumberEntry d(double v) { return NumberEntry::number(v); }

// The worked example: Q 100, Ps 60, Pt 2, Pf 0, Hr 0, d 4, C 120, L 100, Pm 5,
// Po 0, Pb 12, Hf 30, Lr 200, A 20, Pmin 15, Pk 0.
Inputs baseCase()
{
    // Every box holds a number, so the base case notes nothing and works the figures quoted in the
    // first worked case.
    Inputs in;
    // Q must not be negative, since a fractional power of it is taken.
    in.demandGpm = d(100);
    in.streetPsig = d(60);
    in.tapDropPsi = d(2);
    in.mainAllowancePsi = d(0);
    in.riserBaseHeightFt = d(0);
    // The pipe size and the C value must be non-zero, as the division-by-zero cases show.
    in.serviceSizeIn = d(4);
    in.cValue = d(120);
    in.serviceLengthFt = d(100);
    in.meterDropPsi = d(5);
    in.otherServicePsi = d(0);
    in.backflowPsi = d(12);
    in.highestFixtureFt = d(30);
    in.longestRunFt = d(200);
    in.fittingsPercent = d(20);
    in.minimumFixturePsig = d(15);
    in.otherKnownPsi = d(0);
    return in;
}

// A missing figure prints as (none), so present and missing results compare as plain strings.
std::string shown(const std::optional<double>& v) { return v ? formatDouble(*v) : std::string("(none)"); }

// change edits a copy of the base case; available and rate are the expected shown texts and
// booster the expected recommendation.
struct Case {
    const char* why;
    std::function<void(Inputs&)> change;
    const char* available;
    const char* rate;
    Recommendation booster;
};

template <std::size_t N>
void expectCases(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        // Each case starts from a fresh base case, so no change carries into the next.
        Inputs in = baseCase();
        c.change(in);
        const Results r = calculate(in);
        EXPECT_EQ(shown(r.availablePsi), c.available) << c.why;
        EXPECT_EQ(shown(r.frictionRateShown), c.rate) << c.why;
        EXPECT_EQ(r.booster, c.booster) << c.why;
    }
}

TEST(StreetPressure, WorkedExamplesAndThresholds)
{
    // Both figures are cut toward minus infinity to two decimals. The rate is worked from the
    // shown pressure over E = Lr × (A + 100) / 100, with A rounded half to even: 12.63 / 240 × 100
    // = 5.2625 shows as 5.26. A booster is Yes when the pressure is below 10 or the rate below 2;
    // exactly 10 or exactly 2 is No.
    const Case cases[] = {
        {"base case: f 0.0037724, S 12.6357, E 240, R 5.2625", [](Inputs&) {}, "12.63", "5.26", Recommendation::No},
        {"Ps 40: S -7.3643 cut toward minus infinity, R -3.0708",
         [](Inputs& in) { in.streetPsig = d(40); }, "-7.37", "-3.08", Recommendation::Yes},
        {"Lr 600: E 720, R 1.7542 below 2 although P is 12.63",
         [](Inputs& in) { in.longestRunFt = d(600); }, "12.63", "1.75", Recommendation::Yes},
        {"Ps 57.37: S 10.0057 gives exactly 10, not below 10",
         [](Inputs& in) { in.streetPsig = d(57.37); }, "10", "4.16", Recommendation::No},
        {"Ps 57.36: S 9.9957 gives 9.99", [](Inputs& in) { in.streetPsig = d(57.36); }, "9.99", "4.16",
         Recommendation::Yes},
        {"A 12.5 rounds half to even to 12: E 224, R 5.6384",
         [](Inputs& in) { in.fittingsPercent = d(12.5); }, "12.63", "5.63", Recommendation::No},
        {"A 13.5 rounds half to even to 14: E 228, R 5.5395",
         [](Inputs& in) { in.fittingsPercent = d(13.5); }, "12.63", "5.53", Recommendation::No},
        {"Q 0: no service friction, S 13.01299", [](Inputs& in) { in.demandGpm = d(0); }, "13.01", "5.42",
         Recommendation::No},
        {"Hr 23.1 ft is 10 psi: S 2.6357, R 2.6 / 240 x 100 = 1.0958",
         [](Inputs& in) { in.riserBaseHeightFt = d(23.1); }, "2.63", "1.09", Recommendation::Yes},
        {"Lr 263: E 315.6, R 4.0019 (rate of exactly 2 not reached)",
         [](Inputs& in) { in.longestRunFt = d(263); }, "12.63", "4", Recommendation::No},
        {"Lr 526.25: E 631.5, R 12.63 / 631.5 x 100 = 2 exactly is not below 2",
         [](Inputs& in) { in.longestRunFt = d(526.25); }, "12.63", "2", Recommendation::No},
    };
    expectCases(cases);
}

TEST(StreetPressure, MissingOrUnevaluableValuesGiveNoFigure)
{
    // A blank or text loss box, an unworkable power or division, or an overflow leaves no pressure
    // and so no rate, and the booster stays Undecided; only a blank fittings allowance stands for
    // 0. An E of 0, from Lr 0 or A −100, gives no rate. A + 100 must fit a signed 16-bit number: A
    // 32667 gives E = 200 × 32767 / 100 = 65534 and a rate of 0.019, shown as 0.01 and below 2.
    const Case cases[] = {
        {"demand missing: no pressure, no rate, nothing decided",
         [](Inputs& in) { in.demandGpm = NumberEntry::blank(); }, "(none)", "(none)", Recommendation::Undecided},
        {"street pressure missing", [](Inputs& in) { in.streetPsig = NumberEntry::blank(); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"other known losses missing", [](Inputs& in) { in.otherKnownPsi = NumberEntry::blank(); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"demand typed as text (\"1OO\"): no figure, never 0 gpm",
         [](Inputs& in) { in.demandGpm = NumberEntry::notANumber(); }, "(none)", "(none)", Recommendation::Undecided},
        {"backflow loss typed as text: no blank-as-nothing here, every loss is needed",
         [](Inputs& in) { in.backflowPsi = NumberEntry::notANumber(); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"negative demand: a fractional power of a negative number",
         [](Inputs& in) { in.demandGpm = d(-5); }, "(none)", "(none)", Recommendation::Undecided},
        {"C of 0: division by zero", [](Inputs& in) { in.cValue = d(0); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"pipe size 0: division by zero", [](Inputs& in) { in.serviceSizeIn = d(0); }, "(none)", "(none)",
         Recommendation::Undecided},
        {"overflowing street pressure", [](Inputs& in) { in.streetPsig = d(1e308); in.tapDropPsi = d(-1e308); },
         "(none)", "(none)", Recommendation::Undecided},
        {"longest run missing: P 12.63 stands, the rate cannot be decided",
         [](Inputs& in) { in.longestRunFt = NumberEntry::blank(); }, "12.63", "(none)", Recommendation::Undecided},
        {"longest run missing with P below 10: the low pressure decides",
         [](Inputs& in) {
             // With no rate, a pressure below 10 still decides Yes on its own.
             in.longestRunFt = NumberEntry::blank();
             in.streetPsig = d(40);
         },
         "-7.37", "(none)", Recommendation::Yes},
        {"longest run 0: E 0", [](Inputs& in) { in.longestRunFt = d(0); }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A -100: E 0", [](Inputs& in) { in.fittingsPercent = d(-100); }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A blank counts as 0: E is the longest run, 12.63 / 200 x 100 = 6.315",
         [](Inputs& in) { in.fittingsPercent = NumberEntry::blank(); }, "12.63", "6.31", Recommendation::No},
        {"A typed as text: no rate", [](Inputs& in) { in.fittingsPercent = NumberEntry::notANumber(); }, "12.63",
         "(none)", Recommendation::Undecided},
        {"longest run typed as text: P stands, no rate",
         [](Inputs& in) { in.longestRunFt = NumberEntry::notANumber(); }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A 32667: A + 100 is the largest 16-bit number, E = 200 x 32767 / 100",
         [](Inputs& in) { in.fittingsPercent = d(32667); }, "12.63", "0.01", Recommendation::Yes},
        {"A 32668: A + 100 exceeds 32767", [](Inputs& in) { in.fittingsPercent = d(32668); }, "12.63", "(none)",
         Recommendation::Undecided},
        {"A 40000: outside the 16-bit range", [](Inputs& in) { in.fittingsPercent = d(40000); }, "12.63", "(none)",
         Recommendation::Undecided},
    };
    expectCases(cases);
}

TEST(StreetPressure, TheFirstInputWithoutANumberIsNoted)
{
    // The boxes are read in the order Q, Ps, Pt, Pf, Hr, d, C, L, Pm, Po, Pb,
    // Hf, Lr, Pmin, Pk, then the fittings allowance; the first of them that is
    // blank or text is the one the engineer is told about.
    using Field = NumberEntry Inputs::*;
    // noted points to the Inputs member expected as noted, or is null when nothing may be noted.
    struct Row {
        const char* why;
        std::function<void(Inputs&)> change;
        Field noted;   // null: nothing noted
    };
    const Row rows[] = {
        {"the base case reads every box", [](Inputs&) {}, nullptr},
        {"the window as it opens: Q, Ps, L, Hf and Lr blank, Q is read first",
         [](Inputs& in) {
             // Blanks the five boxes that open empty in the window; Q is read first among them.
             for (Field f : {&Inputs::demandGpm, &Inputs::streetPsig, &Inputs::serviceLengthFt,
                             &Inputs::highestFixtureFt, &Inputs::longestRunFt})
                 in.*f = NumberEntry::blank();
         },
         &Inputs::demandGpm},
        {"the C value typed as text after a good demand", [](Inputs& in) { in.cValue = NumberEntry::notANumber(); },
         &Inputs::cValue},
        {"Lr is read before Pmin, though only the rate needs it",
         [](Inputs& in) {
             // Pmin is text, yet the blank Lr ahead of it in the reading order is the one noted.
             in.minimumFixturePsig = NumberEntry::notANumber();
             in.longestRunFt = NumberEntry::blank();
         },
         &Inputs::longestRunFt},
        {"the fittings allowance is read after Pk",
         [](Inputs& in) {
             // Pk is read before the fittings allowance, so the blank Pk is noted, not the text A.
             in.fittingsPercent = NumberEntry::notANumber();
             in.otherKnownPsi = NumberEntry::blank();
         },
         &Inputs::otherKnownPsi},
        {"the fittings allowance alone", [](Inputs& in) { in.fittingsPercent = NumberEntry::notANumber(); },
         &Inputs::fittingsPercent},
        {"a blank fittings allowance is none", [](Inputs& in) { in.fittingsPercent = NumberEntry::blank(); },
         nullptr},
        {"A 40000 is a number outside the 16-bit range: no rate, but no box to correct",
         [](Inputs& in) { in.fittingsPercent = d(40000); }, nullptr},
        {"a negative demand is a number", [](Inputs& in) { in.demandGpm = d(-5); }, nullptr},
    };
    // A number that yields no figure, such as A 40000 or a negative demand, is still a number and
    // is never noted.
    for (const Row& row : rows) {
        Inputs in = baseCase();
        row.change(in);
        const Results r = calculate(in);
        // in.*row.noted picks the expected entry out of this case's own inputs; a non-null member
        // pointer means a box must be noted.
        if (row.noted)
            EXPECT_TRUE(r.unreadable.is(in.*row.noted)) << row.why;
        else
            EXPECT_FALSE(r.unreadable) << row.why;
    }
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
    // fittingsAllowance rounds half to even and gives no value for no number or for a result
    // outside −32768 to 32767. So −0.5 rounds to 0, and −32768.6 rounds to −32769, which is out.
    for (const Row& r : rows) EXPECT_EQ(fittingsAllowance(r.typed), r.expected) << r.why;
}

}  // namespace
}  // namespace zorva::street_pressure
