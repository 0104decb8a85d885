// The fire booster pump engine: the worked pressure cases, the flow demand
// with its N/A rules, and which figures are kept, emptied or read back from
// their boxes when a step cannot be worked out.
#include <gtest/gtest.h>

#include <functional>

#include "fire_protection/fire_pump.h"

using namespace zorva;
using namespace zorva::fire_pump;

namespace {

// Wraps NumberEntry::number so the cases below can list plain doubles.
NumberEntry n(double v) { return NumberEntry::number(v); }

// The design state of the window: sprinkler density 0.10 over an area of 0,
// overage 20, no other flows; the pressure inputs as listed.
Inputs designState()
{
    // With density 0.10 over an area of 0, the sprinkler demand is 0; every other flow is also 0,
    // so a test's total flow is whatever it puts in otherGpm.
    Inputs in;
    in.densityText = "0.10";
    in.areaText = "0";
    in.overageText = "20";
    for (NumberEntry* e : {&in.inRackGpm, &in.largeDropGpm, &in.esfrGpm, &in.hoseGpm, &in.standpipeGpm, &in.otherGpm})
        *e = n(0);
    return in;
}

// The pressure inputs in the order Ps, C, Pt, Hp, Pf, d, L, Pdc, Pa, Pm, Pb,
// Hh, Lr, A, Pmin, Pk, Pdry, Ra, Psp.
void pressures(Inputs& in, std::initializer_list<double> values)
{
    // The order of this array is the order of the list in the comment above; the values are
    // assigned by position.
    NumberEntry* boxes[] = {&in.streetPsig,      &in.cValue,          &in.tapDropPsi,       &in.pumpHeightFt,
                            &in.mainAllowancePsi, &in.serviceSizeIn,  &in.serviceLengthFt,  &in.detectorCheckPsi,
                            &in.alarmValvePsi,   &in.meterPsi,        &in.backflowPsi,      &in.highestOutletFt,
                            &in.longestRunFt,    &in.fittingsPercent, &in.minimumPsi,       &in.otherLossesPsi,
                            &in.dryValvePsi,     &in.allowableRatePsi, &in.standpipePsi};
    int i = 0;
    // Values fill the boxes from the first one onward, and boxes past the end of the list keep
    // what Inputs already held.
    for (double v : values) *boxes[i++] = n(v);
}

// A kept or emptied result becomes nullopt, so comparing it with an expected number fails instead
// of reading a stale value.
std::optional<double> written(const Shown<double>& s) { return s.isWritten() ? s.value() : std::nullopt; }

TEST(FirePumpEngine, WorkedPressureCases)
{
    struct Case {
        double flow;
        std::initializer_list<double> inputs;
        // Expected figures are as the boxes show them: cut to tenths, with velocity and rate cut
        // to hundredths.
        double suctionPsi, suctionFt, systemPsi, systemFt, headPsi, headFt, velocity, rate;
        const char* why;
    };
    // Shown feet follow the shown psi, not the exact psi. In the first case 36.2 x 2.31 = 83.62
    // shows 83.6, whereas 36.268 x 2.31 = 83.78 would show 83.7.
    const Case cases[] = {
        {750, {60, 140, 2, 10, 10, 8, 100, 5, 0, 0, 12, 60, 0, 50, 65, 0, 0, 2, 10},
         36.2, 83.6, 100.9, 233, 74.7, 172.5, 4.78, 0.93,
         "worked example: f 0.0040329, Psuc 36.268, Psys 100.974, H 74.706 (172.571 ft), v 4.7877, rate 0.9316"},
        {1000, {50, 120, 2, 5, 0, 6, 200, 5, 0, 0, 12, 40, 300, 50, 15, 0, 0, 2, 0},
         21.4, 49.4, 41.3, 95.4, 19.8, 45.9, 11.34, 8.56,
         "hand calculation: f 0.0370729, F 4.5, Psuc 21.421, Psys 41.316, H 19.895 (45.958 ft), v 11.3486"},
        {270, {80, 140, 2, 0, 0, 8, 50, 5, 0, 0, 12, 20, 200, 50, 15, 0, 0, 2, 0},
         60.9, 140.6, 29.6, 68.3, -31.4, -72.4, 1.72, 0.14,
         "hand calculation: suction above need, H -31.3115 and -72.3296 ft cut toward minus infinity"},
    };
    for (const Case& c : cases) {
        Inputs in = designState();
        in.otherGpm = n(c.flow);
        pressures(in, c.inputs);
        const Results r = calculate(in);
        // The only flow is otherGpm, so the total equals the case's flow, held in single
        // precision.
        EXPECT_EQ(r.totalFlowGpm, static_cast<float>(c.flow)) << c.why;
        EXPECT_EQ(written(r.suctionPsi), c.suctionPsi) << c.why;
        EXPECT_EQ(written(r.suctionFt), c.suctionFt) << c.why;
        EXPECT_EQ(written(r.systemPsi), c.systemPsi) << c.why;
        EXPECT_EQ(written(r.systemFt), c.systemFt) << c.why;
        EXPECT_EQ(written(r.headPsi), c.headPsi) << c.why;
        EXPECT_EQ(written(r.headFt), c.headFt) << c.why;
        EXPECT_EQ(written(r.velocityFps), c.velocity) << c.why;
        EXPECT_EQ(written(r.frictionFtPer100Ft), c.rate) << c.why;
        // A case that works out every step must leave no message for the engineer.
        EXPECT_TRUE(r.messages.empty()) << c.why;
    }
}

TEST(FirePumpEngine, FlowDemand)
{
    struct Case {
        const char *density, *area, *overage;
        bool dry;
        double hose;
        std::optional<float> total;
        const char* why;
    };
    // The dry pipe case is 0.15 x 1500 x 1.3 x 1.2 = 351. Only the exact text "N/A" counts as 0; a
    // lower-case or blank box leaves no total.
    const Case cases[] = {
        {"0.15", "1500", "20", false, 0, 270.0f, "0.15 x 1500 x 1.2"},
        {"0.15", "1500", "20", true, 0, 351.0f, "x 1.3 for a dry pipe remote area"},
        {"0.10", "1500", "20", false, 250, 430.0f, "180 + 250 hose streams"},
        {"N/A", "N/A", "20", false, 250, 250.0f, "N/A counts as 0"},
        {"0.10", "1500", "N/A", false, 0, 150.0f, "overage N/A: no overage"},
        {"n/a", "1500", "20", false, 250, std::nullopt, "lower case is no number: no total"},
        {"0.10", "", "20", false, 250, std::nullopt, "a blank area is no number"},
    };
    for (const Case& c : cases) {
        Inputs in = designState();
        in.densityText = c.density;
        in.areaText = c.area;
        in.overageText = c.overage;
        in.dryPipe = c.dry;
        in.hoseGpm = n(c.hose);
        EXPECT_EQ(calculate(in).totalFlowGpm, c.total) << c.why;
    }
    Inputs blankRack = designState();
    blankRack.inRackGpm = NumberEntry::blank();
    // A blank flow box is not read as 0, so the whole total is lost.
    EXPECT_FALSE(calculate(blankRack).totalFlowGpm) << "a blank flow box is no number, not 0";
    Inputs huge = designState();
    huge.otherGpm = n(1e39);
    // 1e39 is larger than the largest float, about 3.4e38, so the total cannot be held and is left
    // out.
    EXPECT_FALSE(calculate(huge).totalFlowGpm) << "beyond single precision: no total";
}

TEST(FirePumpEngine, NotApplicableTextsAndMessages)
{
    struct Case {
        const char *density, *area, *overage;
        // nullopt means the engine leaves that box as typed; "N/A" means the box is rewritten to
        // show N/A.
        std::optional<std::string> densityAfter, areaAfter, overageAfter;
        std::vector<std::string> messages;
        const char* why;
    };
    const Case cases[] = {
        {"0.10", "0", "20", {}, {}, {}, {}, "no N/A: every box left as typed"},
        {"N/A", "N/A", "20", "N/A", "N/A", {}, {}, "the N/A boxes show N/A again"},
        {"N/A", "0", "0", "N/A", {}, "N/A", {}, "an overage of 0 beside an N/A shows N/A; an area of 0 stays"},
        {"0", "1500", "N/A", "N/A", {}, "N/A", {}, "a density of 0 beside an N/A shows N/A"},
        {"n/a", "n/a", "n/a", {}, {}, {},
         {kDensityCapitalsMessage, kCapitalsMessage, kCapitalsMessage}, "one message a box, density's first"},
    };
    for (const Case& c : cases) {
        Inputs in = designState();
        in.densityText = c.density;
        in.areaText = c.area;
        in.overageText = c.overage;
        const Results r = calculate(in);
        EXPECT_EQ(r.densityText, c.densityAfter) << c.why;
        EXPECT_EQ(r.areaText, c.areaAfter) << c.why;
        EXPECT_EQ(r.overageText, c.overageAfter) << c.why;
        EXPECT_EQ(r.messages, c.messages) << c.why;
    }
    // The density message text is pinned character for character.
    EXPECT_STREQ(kDensityCapitalsMessage, "Must use CAPITAL LETTERS (N/A)in sprinkler info. boxes");
}

// Shown results have three outcomes. A result is written with a new value, kept as the box already
// was, or emptied.
TEST(FirePumpEngine, KeptEmptiedAndReadBack)
{
    // Only a flow of 750 through the 8 inch service: no street pressure, no
    // highest outlet.
    Inputs in = designState();
    in.otherGpm = n(750);
    pressures(in, {0, 140, 2, 0, 0, 8, 0, 5, 0, 0, 12, 0, 0, 50, 15, 0, 0, 2, 0});
    in.streetPsig = NumberEntry::blank();
    in.highestOutletFt = NumberEntry::blank();
    // The engine reads back the value already in the system pressure box. With the pressure kept,
    // its feet come from that box: 50 x 2.31 = 115.5.
    in.systemPsiBefore = n(50);  // typed into the system pressure box
    // With the suction box blank there is nothing to convert, so suction feet stay kept as well.
    in.suctionPsiBefore = NumberEntry::blank();
    Results r = calculate(in);
    EXPECT_TRUE(r.headPsi.isEmptied() && r.headFt.isEmptied()) << "a head that cannot be worked out is empty";
    EXPECT_TRUE(r.systemPsi.isKept()) << "no highest outlet: the box stays as it was";
    EXPECT_EQ(written(r.systemFt), 115.5) << "50 as the box shows it x 2.31";
    EXPECT_TRUE(r.suctionPsi.isKept()) << "no street pressure";
    EXPECT_TRUE(r.suctionFt.isKept()) << "the suction box holds no number";
    // Velocity and friction rate use only the flow of 750 and the 8 inch size, so they match the
    // first worked case.
    EXPECT_EQ(written(r.velocityFps), 4.78) << "needs only the flow and the size";
    EXPECT_EQ(written(r.frictionFtPer100Ft), 0.93);

    // Without a total flow the suction pressure, velocity and rate are empty,
    // the system pressure does not need the flow.
    in.otherGpm = NumberEntry::notANumber();
    in.streetPsig = n(60);
    in.highestOutletFt = n(0);
    r = calculate(in);
    EXPECT_FALSE(r.totalFlowGpm);
    // Every figure that needs the total flow is emptied once the total is missing, the head
    // included.
    for (const Shown<double>* s : {&r.suctionPsi, &r.suctionFt, &r.velocityFps, &r.frictionFtPer100Ft, &r.headPsi})
        EXPECT_TRUE(s->isEmptied());
    // With street 60 and the highest outlet at 0, only the 15 psi minimum remains in the system
    // pressure.
    EXPECT_EQ(written(r.systemPsi), 15) << "0 / 2.31 + 0 piping + 15 minimum";
}

TEST(FirePumpEngine, FirstInputWithoutANumberIsNoted)
{
    // The window reads the sprinkler boxes, the other flows, then the pressure
    // inputs; the first that holds no number is the one the engineer is told of.
    struct Case {
        std::function<void(Inputs&)> change;
        // The expected input is identified by its address inside the very Inputs passed to
        // calculate, so it must be called on that same object.
        std::function<const void*(const Inputs&)> noted;  // null: nothing noted
        const char* why;
    };
    const auto none = [](const Inputs&) -> const void* { return nullptr; };
    const Case cases[] = {
        {[](Inputs&) {}, none, "every input a number"},
        {[](Inputs& in) { in.densityText = in.areaText = "N/A"; }, none, "N/A counts as 0"},
        {[](Inputs& in) { in.densityText = "abc"; }, [](const Inputs& in) { return &in.densityText; },
         "a sprinkler box that is no number"},
        {[](Inputs& in) { in.areaText = ""; }, [](const Inputs& in) { return &in.areaText; },
         "a blank sprinkler box is no number either"},
        {[](Inputs& in) { in.overageText = "N/a"; }, [](const Inputs& in) { return &in.overageText; },
         "only N/A in capitals is 0"},
        {[](Inputs& in) {
             // A lower-case n/a gets its own message instead of a note. It also stops a later
             // blank box, here the street pressure, from being named.
             in.densityText = "n/a";
             in.streetPsig = NumberEntry::blank();
         },
         none, "n/a has a message of its own; a later box is not named beside it"},
        {[](Inputs& in) {
             in.densityText = "abc";
             in.overageText = "n/a";
         },
         [](const Inputs& in) { return &in.densityText; }, "an unreadable box before the n/a one is named"},
        {[](Inputs& in) {
             // The density is restored so that the blank in-rack flow is the first unreadable
             // input.
             in.inRackGpm = NumberEntry::blank();
             in.densityText = "0.10";
         },
         [](const Inputs& in) { return &in.inRackGpm; }, "a blank flow is required, not nothing"},
        {[](Inputs& in) {
             in.otherGpm = NumberEntry::notANumber();
             in.streetPsig = NumberEntry::blank();
         },
         [](const Inputs& in) { return &in.otherGpm; }, "the flows come before the pressures"},
        {[](Inputs& in) {
             // Service length is read before the highest outlet, so it is the one named even
             // though both hold no number.
             in.serviceLengthFt = NumberEntry::blank();
             in.highestOutletFt = NumberEntry::notANumber();
         },
         [](const Inputs& in) { return &in.serviceLengthFt; }, "pressure inputs in the order they are read"},
        {[](Inputs& in) { in.standpipePsi = NumberEntry::notANumber(); },
         [](const Inputs& in) { return &in.standpipePsi; }, "the last input read"},
        {[](Inputs& in) { in.suctionPsiBefore = in.systemPsiBefore = NumberEntry::blank(); }, none,
         "the result boxes read back are not inputs the engineer owes a number"},
    };
    for (const Case& c : cases) {
        Inputs in = designState();
        // Every case starts from the first worked case's pressures, so only the change it makes
        // can produce a note.
        pressures(in, {60, 140, 2, 10, 10, 8, 100, 5, 0, 0, 12, 60, 0, 50, 65, 0, 0, 2, 10});
        c.change(in);
        const Results r = calculate(in);
        EXPECT_EQ(r.unreadable.input(), c.noted(in)) << c.why;
    }
}

TEST(FirePumpEngine, ServiceThatCannotBeEvaluated)
{
    Inputs in = designState();
    in.otherGpm = n(750);
    // This list differs from the first worked case only in C and d, both set to 0.
    pressures(in, {60, 0, 2, 10, 10, 0, 100, 5, 0, 0, 12, 60, 0, 50, 65, 0, 0, 2, 10});
    const Results r = calculate(in);  // C = 0 and d = 0: division by zero
    EXPECT_TRUE(r.headPsi.isEmptied());
    EXPECT_TRUE(r.suctionPsi.isKept());
    EXPECT_TRUE(r.velocityFps.isKept());
    EXPECT_TRUE(r.frictionFtPer100Ft.isKept());
    // The system pressure is unchanged from the worked case at 100.9, while the head that depends
    // on the service is emptied.
    EXPECT_EQ(written(r.systemPsi), 100.9) << "the system pressure does not need the service";
}

}  // namespace
