// Domestic water booster pump engineering: suction and discharge pressure,
// total dynamic head, service velocity and friction rate, the pressure entering
// the building and the print-preview page's pipe friction row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/numbers.h"
#include "water_demand/booster_pump.h"

namespace zorva::booster_pump {
namespace {

// In Inputs, Pi and Pb take SingleEntry (single precision) while the other quantities take
// NumberEntry (double); for Pi and Pb a blank means no loss rather than a missing value.
SingleEntry n(float v) { return SingleEntry::number(v); }
NumberEntry d(double v) { return NumberEntry::number(v); }

// The worked example: Q 100, Ps 60, Pt 2, Pf 0, Hp 0, d 4, C 120, L 100, Po 4,
// Pi 0, Pb 12, Hf 60, Lr 300, A 50, Pmin 15, Pk 0, Pv 5, Ra 5.
Inputs baseCase()
{
    // Each case starts from a fresh copy and changes one or two fields, so every expected figure
    // differs from this case only where the change reaches.
    Inputs in;
    in.demandGpm = d(100);
    in.streetPsig = d(60);
    in.tapDropPsi = d(2);
    in.mainAllowancePsi = d(0);
    in.pumpHeightFt = d(0);
    in.serviceSizeIn = d(4);
    in.cValue = d(120);
    in.serviceLengthFt = d(100);
    in.outsideLossesPsi = d(4);
    in.insideSuctionLossesPsi = SingleEntry::number(0);
    in.backflowPsi = SingleEntry::number(12);
    in.highestFixtureFt = d(60);
    in.longestRunFt = d(300);
    in.fittingsPercent = d(50);
    in.minimumFixturePsi = d(15);
    in.otherKnownPsi = d(0);
    in.controlValvePsi = d(5);
    in.allowableRatePsiPer100Ft = d(5);
    return in;
}


// An absent value shows as "-", so a missing figure is its own expected string, never an empty or
// zero one.
std::string shown(const std::optional<double>& v) { return v ? formatDouble(*v) : std::string("-"); }
// A box that the calculation leaves as it was shows "-" too.
std::string shown(const Shown<double>& v) { return shown(v.value()); }

// Order of the fields, matching the initializer lists: suction psi and feet, discharge psi and
// feet, head psi and feet, then velocity and friction rate.
struct Expected {
    const char *suction, *suctionFt, *discharge, *dischargeFt, *head, *headFt, *velocity, *rate;
};

void expectResult(const Results& r, const Expected& e, const char* why)
{
    EXPECT_EQ(shown(r.suctionPsi), e.suction) << why;
    EXPECT_EQ(shown(r.suctionFt), e.suctionFt) << why;
    EXPECT_EQ(shown(r.dischargePsi), e.discharge) << why;
    EXPECT_EQ(shown(r.dischargeFt), e.dischargeFt) << why;
    EXPECT_EQ(shown(r.headPsi), e.head) << why;
    EXPECT_EQ(shown(r.headFt), e.headFt) << why;
    EXPECT_EQ(shown(r.velocityFps), e.velocity) << why;
    EXPECT_EQ(shown(r.frictionFtPer100Ft), e.rate) << why;
}

struct Case {
    const char* why;
    std::function<void(Inputs&)> change;
    Expected expected;
};

TEST(BoosterPump, WorkedExamples)
{
    // Feet are psi x 2.31 cut, not rounded, to two decimals: 41.6228 x 2.31 = 96.1487 shows 96.14.
    // Ps 10 lowers Psuc by 50 and raises the head T = Pdis - Psuc by the same 50 (26.85 to 76.85),
    // while the discharge side does not use Ps. With Q 0 there is no service friction and Psuc is
    // 60 - 2 - 4 - 12 = 42, so the base case loses 42 - 41.6228 = 0.3772 psi to friction.
    const Case cases[] = {
        {"base case: Psuc 41.6228, F 22.5, Pdis 68.4740 (x 2.31 = 158.175 cut to 158.17), T 26.8513",
         [](Inputs&) {},
         {"41.62", "96.14", "68.47", "158.17", "26.85", "62.02", "2.55", "0.87"}},
        {"Ps 10: Psuc -8.3772 cut toward minus infinity", [](Inputs& in) { in.streetPsig = d(10); },
         {"-8.38", "-19.36", "68.47", "158.17", "76.85", "177.52", "2.55", "0.87"}},
        {"Q 0: no service friction, no velocity", [](Inputs& in) { in.demandGpm = d(0); },
         {"42", "97.02", "68.47", "158.17", "26.47", "61.15", "0", "0"}},
        {"Pi 3.5 and Pb 10 instead of 0 and 12: Psuc 40.1228",
         [](Inputs& in) {
             // Pi and Pb come off Psuc one for one: 41.6228 - 3.5 + 2 = 40.1228, and the head
             // rises by the same 1.5 to 28.35.
             in.insideSuctionLossesPsi = SingleEntry::number(3.5f);
             in.backflowPsi = SingleEntry::number(10);
         },
         {"40.12", "92.68", "68.47", "158.17", "28.35", "65.49", "2.55", "0.87"}},
        {"Q 150 in a 2 inch service", [](Inputs& in) {
             // At 150 gpm a 2 inch service gives 15.32 ft/s and 53.95 ft per 100 ft, dropping Psuc
             // to 18.64 and raising the head to 68.47 - 18.64 = 49.83; the discharge side does not
             // change.
             in.demandGpm = d(150);
             in.serviceSizeIn = d(2);
         },
         {"18.64", "43.06", "68.47", "158.17", "49.83", "115.1", "15.32", "53.95"}},
        {"Hf 61: Pdis 68.9069, T 27.2842", [](Inputs& in) { in.highestFixtureFt = d(61); },
         {"41.62", "96.14", "68.9", "159.17", "27.28", "63.02", "2.55", "0.87"}},
    };
    // A fresh base per case keeps one case's change out of the next.
    for (const Case& c : cases) {
        Inputs in = baseCase();
        c.change(in);
        expectResult(calculate(in), c.expected, c.why);
    }
}

// The cases map which figure needs which input: the suction side and head are lost without Q, Ps,
// a usable d and C, or readable Pi and Pb; the discharge side and head without Lr, A or Pv;
// velocity only without Q or d; the rate also without C. Each lost figure shows "-", never 0.
TEST(BoosterPump, MissingOrUnevaluableValuesGiveNoFigure)
{
    const Case cases[] = {
        {"demand missing: no suction side, no velocity or rate; the discharge side stands",
         [](Inputs& in) { in.demandGpm = NumberEntry::blank(); },
         {"-", "-", "68.47", "158.17", "-", "-", "-", "-"}},
        {"street pressure missing: velocity and rate still come from Q, C and d",
         [](Inputs& in) { in.streetPsig = NumberEntry::blank(); },
         {"-", "-", "68.47", "158.17", "-", "-", "2.55", "0.87"}},
        {"longest run missing: the suction side stands", [](Inputs& in) { in.longestRunFt = NumberEntry::blank(); },
         {"41.62", "96.14", "-", "-", "-", "-", "2.55", "0.87"}},
        {"fittings missing", [](Inputs& in) { in.fittingsPercent = NumberEntry::blank(); },
         {"41.62", "96.14", "-", "-", "-", "-", "2.55", "0.87"}},
        {"control valve missing", [](Inputs& in) { in.controlValvePsi = NumberEntry::blank(); },
         {"41.62", "96.14", "-", "-", "-", "-", "2.55", "0.87"}},
        {"pipe size 0: no friction, no velocity", [](Inputs& in) { in.serviceSizeIn = d(0); },
         {"-", "-", "68.47", "158.17", "-", "-", "-", "-"}},
        {"C of 0: no friction; the velocity needs no C", [](Inputs& in) { in.cValue = d(0); },
         {"-", "-", "68.47", "158.17", "-", "-", "2.55", "-"}},
        {"negative demand: a fractional power of a negative number; the velocity is formed",
         [](Inputs& in) { in.demandGpm = d(-100); },
         {"-", "-", "68.47", "158.17", "-", "-", "-2.56", "-"}},
        {"overflowing longest run", [](Inputs& in) { in.longestRunFt = d(1e308); },
         {"41.62", "96.14", "-", "-", "-", "-", "2.55", "0.87"}},
        {"backflow loss blank: no preventer, Psuc 41.6228 + 12 = 53.6228, T 26.8513 - 12 = 14.8513",
         [](Inputs& in) { in.backflowPsi = SingleEntry::blank(); },
         {"53.62", "123.86", "68.47", "158.17", "14.85", "34.3", "2.55", "0.87"}},
        {"suction loss blank: none, as the base case's 0", [](Inputs& in) { in.insideSuctionLossesPsi = SingleEntry::blank(); },
         {"41.62", "96.14", "68.47", "158.17", "26.85", "62.02", "2.55", "0.87"}},
        {"suction loss that is not a number: no suction side, never 0",
         [](Inputs& in) { in.insideSuctionLossesPsi = SingleEntry::notANumber(); },
         {"-", "-", "68.47", "158.17", "-", "-", "2.55", "0.87"}},
        {"backflow loss that is not a number: no suction side, never 0",
         [](Inputs& in) { in.backflowPsi = SingleEntry::notANumber(); },
         {"-", "-", "68.47", "158.17", "-", "-", "2.55", "0.87"}},
    };
    // The negative demand's velocity of -2.56 against the base's 2.55 follows from cutting toward
    // minus infinity, and the 1e308 run loses just the discharge side and head, the figures that
    // use Lr.
    for (const Case& c : cases) {
        Inputs in = baseCase();
        c.change(in);
        expectResult(calculate(in), c.expected, c.why);
    }
}

TEST(BoosterPump, TheFirstInputWithoutANumberIsNoted)
{
    // Read in the window's order Q, Ps, Pt, Pf, Hp, d, C, L, Po, Pi, Pb, Hf,
    // Lr, A, Pmin, Pk, Pv, Ra; a blank Pi or Pb is no loss and stays silent,
    // text in them is noted like any other.
    struct Row {
        const char* why;
        std::function<void(Inputs&)> change;
        // Returns the address of the Inputs field expected to be noted, taken from the same in
        // that calculate was given.
        std::function<const void*(const Inputs&)> noted;   // null: nothing noted
    };
    const Row rows[] = {
        {"the base case reads every box", [](Inputs&) {}, nullptr},
        {"both suction losses blank: no loss, nothing to tell",
         [](Inputs& in) {
             in.insideSuctionLossesPsi = SingleEntry::blank();
             in.backflowPsi = SingleEntry::blank();
         },
         nullptr},
        {"the window as it opens: Q, Ps, L, Hf and Lr blank, Q is read first",
         [](Inputs& in) {
             // Of the five blanks Q comes first in the reading order, so only Q is noted although
             // later boxes are blank too.
             in.demandGpm = in.streetPsig = in.serviceLengthFt = in.highestFixtureFt = in.longestRunFt =
                 NumberEntry::blank();
         },
         [](const Inputs& in) -> const void* { return &in.demandGpm; }},
        {"suction losses typed as text, read before the highest fixture",
         [](Inputs& in) {
             in.insideSuctionLossesPsi = SingleEntry::notANumber();
             // The blank Hf is read after Pi, so the text in Pi is the one noted.
             in.highestFixtureFt = NumberEntry::blank();
         },
         [](const Inputs& in) -> const void* { return &in.insideSuctionLossesPsi; }},
        {"backflow typed as text after a blank suction loss",
         [](Inputs& in) {
             in.insideSuctionLossesPsi = SingleEntry::blank();
             in.backflowPsi = SingleEntry::notANumber();
         },
         [](const Inputs& in) -> const void* { return &in.backflowPsi; }},
        {"the allowable rate is read last",
         [](Inputs& in) {
             // Ra holds text and Pv is blank, but Pv comes before Ra in the reading order, so Pv
             // is noted.
             in.allowableRatePsiPer100Ft = NumberEntry::notANumber();
             in.controlValvePsi = NumberEntry::blank();
         },
         [](const Inputs& in) -> const void* { return &in.controlValvePsi; }},
        {"a pipe size of 0 is a number: no suction side, no box to correct",
         [](Inputs& in) { in.serviceSizeIn = d(0); }, nullptr},
    };
    for (const Row& row : rows) {
        Inputs in = baseCase();
        row.change(in);
        const Results r = calculate(in);
        // Addresses are compared, so the check names which field of this in was first unreadable,
        // not what it held; with none expected, unreadable must convert to false.
        if (row.noted)
            EXPECT_EQ(r.unreadable.input(), row.noted(in)) << row.why;
        else
            EXPECT_FALSE(r.unreadable) << row.why;
    }
}

TEST(BoosterPump, PressureEnteringTheBuilding)
{
    // The shown suction pressure plus Pi and Pb, in single precision.
    EXPECT_EQ(formatFloat(*pressureEnteringBuildingPsi(41.62f, n(0), n(12))), "53.62");   // base case
    // 40.12 + 3.5 + 10 equals the base case's 41.62 + 0 + 12, so both give 53.62.
    EXPECT_EQ(formatFloat(*pressureEnteringBuildingPsi(40.12f, n(3.5f), n(10))), "53.62");  // Pi 3.5, Pb 10
    // -8.38 + 0 + 12 = 3.62: a negative suction pressure still gives a figure.
    EXPECT_EQ(formatFloat(*pressureEnteringBuildingPsi(-8.38f, n(0), n(12))), "3.62");    // Ps 10
    EXPECT_EQ(formatFloat(*pressureEnteringBuildingPsi(42.0f, n(0), n(12))), "54");       // Q 0
    EXPECT_FALSE(pressureEnteringBuildingPsi(std::nullopt, n(0), n(12)));                 // no suction pressure
    // 3e38 + 3e38 exceeds the largest float, about 3.4e38, so no value is returned.
    EXPECT_FALSE(pressureEnteringBuildingPsi(3e38f, n(0), n(3e38f)));                      // beyond single precision
    EXPECT_EQ(formatFloat(*pressureEnteringBuildingPsi(53.62f, n(0), SingleEntry::blank())), "53.62");  // blank: none
    // Text in Pi gives no value at all, unlike a blank, which adds nothing.
    EXPECT_FALSE(pressureEnteringBuildingPsi(41.62f, SingleEntry::notANumber(), n(12)));     // "3 psi" is no loss

    // In feet of head from the single-precision psi: 53.62 x 2.31 = 123.8622,
    // 3.62 x 2.31 = 8.3622, 27.28 x 2.31 = 63.0168 (63.01, not 63.02).
    EXPECT_EQ(shown(feetOfHeadShown(53.62f)), "123.86");
    // 3.62 x 2.31 = 8.3622 is cut to 8.36.
    EXPECT_EQ(shown(feetOfHeadShown(3.62f)), "8.36");
    EXPECT_EQ(shown(feetOfHeadShown(27.28f)), "63.01");
    // 26.85 x 2.31 = 62.0235 gives 62.02, the same as the window's figure from the uncut head,
    // 26.8513 x 2.31 = 62.0265.
    EXPECT_EQ(shown(feetOfHeadShown(26.85f)), "62.02");
    EXPECT_EQ(shown(feetOfHeadShown(12.0f)), "27.72");
    // No psi, no feet: the empty optional shows "-".
    EXPECT_EQ(shown(feetOfHeadShown(std::nullopt)), "-");
}

TEST(BoosterPump, PagePipeFrictionRow)
{
    struct Row {
        std::optional<float> ra, lr, a;
        const char* length;
        const char* friction;
        const char* why;
    };
    const auto text = [](std::optional<float> v) { return v ? formatFloat(*v) : std::string("-"); };
    const Row rows[] = {
        {5, 300, 50, "450", "22.5", "base case: 1.5 x 300; 5 x 300 x 1.5 / 100"},
        {4, 200, 12.5f, "225", "9", "1.125 x 200; 4 x 200 x 1.125 / 100"},
        {5, 300, std::nullopt, "-", "-", "no fittings allowance"},
        {5, std::nullopt, 50, "-", "-", "no longest run"},
        {std::nullopt, 300, 50, "450", "-", "no allowable rate: the length stands"},
        {1e30f, 3e38f, 50, "-", "-", "beyond single precision"},
    };
    for (const Row& r : rows) {
        // The argument orders differ: equivalentLengthFt takes A then Lr, pipeFrictionPsi takes
        // Ra, Lr, A.
        EXPECT_EQ(text(equivalentLengthFt(r.a, r.lr)), r.length) << r.why;
        EXPECT_EQ(text(pipeFrictionPsi(r.ra, r.lr, r.a)), r.friction) << r.why;
    }
}

// The boxes the window shows beyond the pump figures: the pressure entering the
// building from the suction pressure as shown, and the velocity and friction
// rate, which keep their boxes when they cannot be formed.
TEST(BoosterPump, CalculateShowsTheEnteringPressureAndKeepsWhatItCannotForm)
{
    struct Row {
        const char* why;
        std::function<void(Inputs&)> change;
        const char *enteringPsi, *enteringFt;
        // velocityKept and rateKept expect the box to be left as it was rather than emptied.
        bool velocityKept, rateKept;
    };
    const Row rows[] = {
        {"base case: 41.62 + 0 + 12 = 53.62 psi, x 2.31 = 123.8622 ft", [](Inputs&) {}, "53.62", "123.86", false,
         false},
        {"Pi 3.5, Pb 10: 40.12 + 3.5 + 10", [](Inputs& in) {
             in.insideSuctionLossesPsi = n(3.5f);
             in.backflowPsi = n(10);
         },
         "53.62", "123.86", false, false},
        {"Ps 10: -8.38 + 12 = 3.62, x 2.31 = 8.3622", [](Inputs& in) { in.streetPsig = d(10); }, "3.62", "8.36",
         false, false},
        {"no street pressure: no suction pressure, nothing entering; velocity and rate stand",
         [](Inputs& in) { in.streetPsig = NumberEntry::blank(); }, "-", "-", false, false},
        {"no demand: velocity and rate keep their boxes", [](Inputs& in) { in.demandGpm = NumberEntry::notANumber(); },
         "-", "-", true, true},
        {"C of 0: the rate keeps its box, the velocity needs no C", [](Inputs& in) { in.cValue = d(0); }, "-", "-",
         false, true},
    };
    const auto single = [](std::optional<float> v) { return v ? formatFloat(*v) : std::string("-"); };
    for (const Row& row : rows) {
        Inputs in = baseCase();
        row.change(in);
        const Results r = calculate(in);
        EXPECT_EQ(single(r.enteringPsi), row.enteringPsi) << row.why;
        EXPECT_EQ(shown(r.enteringFt), row.enteringFt) << row.why;
        // isKept separates a box the calculation leaves alone from one it empties for want of a
        // figure; in the window a kept velocity or rate box keeps whatever text it held.
        EXPECT_EQ(r.velocityFps.isKept(), row.velocityKept) << row.why;
        EXPECT_EQ(r.frictionFtPer100Ft.isKept(), row.rateKept) << row.why;
    }
}

TEST(BoosterPump, PageFiguresFromTheBoxesAsTheyStand)
{
    // The worked example's boxes: A 50, Lr 300, Ra 5 and the head shown as 26.85.
    PageResults r = calculatePage({SingleEntry::fromText("50"), SingleEntry::fromText("300"),
                                   SingleEntry::fromText("5"), SingleEntry::fromText("26.85")});
    EXPECT_EQ(formatFloat(*r.equivalentLengthFt), "450");   // 1.5 x 300
    EXPECT_EQ(formatFloat(*r.pipeFrictionPsi), "22.5");      // 5 x 300 x 1.5 / 100
    EXPECT_EQ(shown(r.headFt), "62.02");                     // 26.85 x 2.31 = 62.0235
    // An emptied head box and a longest run that is text: no figure from them.
    r = calculatePage({SingleEntry::fromText("50"), SingleEntry::fromText("3OO"), SingleEntry::fromText("5"),
                       SingleEntry::fromText("")});
    // Lr as text leaves neither E nor F, and the empty head box leaves no head in feet.
    EXPECT_FALSE(r.equivalentLengthFt);
    EXPECT_FALSE(r.pipeFrictionPsi);
    EXPECT_EQ(shown(r.headFt), "-");
}

TEST(BoosterPump, PageNotesTheFirstBoxWithoutANumber)
{
    // The fill reads Ra, Lr, A and then the head as shown.
    PageInputs in{SingleEntry::fromText("50"), SingleEntry::fromText("300"), SingleEntry::fromText("5"),
                  SingleEntry::fromText("26.85")};
    EXPECT_FALSE(calculatePage(in).unreadable);
    in.fittingsPercent = SingleEntry::fromText("fifty");
    in.headPsiShown = SingleEntry::blank();
    // A holds text and the head is blank; A is read before the head, so A is noted.
    EXPECT_TRUE(calculatePage(in).unreadable.is(in.fittingsPercent));
    in.allowableRatePsiPer100Ft = SingleEntry::blank();
    in.longestRunFt = SingleEntry::fromText("3OO");
    // Ra is the third field but is read first, so the blank Ra is noted ahead of the text still in
    // Lr and A.
    EXPECT_TRUE(calculatePage(in).unreadable.is(in.allowableRatePsiPer100Ft));
    in = {SingleEntry::fromText("50"), SingleEntry::fromText("300"), SingleEntry::fromText("5"),
          SingleEntry::blank()};
    const PageResults r = calculatePage(in);
    // Only the head is blank here: it is noted, yet E and F are still formed from the other three
    // boxes.
    EXPECT_TRUE(r.unreadable.is(in.headPsiShown));   // a head not yet calculated
    EXPECT_EQ(formatFloat(*r.pipeFrictionPsi), "22.5");
}

}  // namespace
}  // namespace zorva::booster_pump
