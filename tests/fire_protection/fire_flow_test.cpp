// In-rack demand and hydrant flow test formulas against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numbers.h"
#include "fire_protection/fire_flow.h"

using namespace zorva;

TEST(InRackFlow, HandCalculatedCases)
{
    // sqrt(25) x 5.4 = 27 gpm a head; 4 heads 108; overflow 0 / 20 / 30 percent.
    EXPECT_NEAR(*FireFlow::inRackFlow(25, 5.4, 4, 0), 108.0, 1e-9);
    EXPECT_NEAR(*FireFlow::inRackFlow(25, 5.4, 4, 20), 129.6, 1e-9);
    EXPECT_NEAR(*FireFlow::inRackFlow(25, 5.4, 4, 30), 140.4, 1e-9);
    // sqrt(7) x 5.6 x 2 x 1.1 = 32.5957...
    EXPECT_NEAR(*FireFlow::inRackFlow(7, 5.6, 2, 10), 32.5957, 1e-4);
    EXPECT_EQ(*FireFlow::inRackFlow(0, 5.4, 4, 20), 0.0);
    EXPECT_FALSE(FireFlow::inRackFlow(-1, 5.4, 4, 20));  // no root of a negative pressure
}

TEST(HydrantFlowTest, ExtrapolationByHand)
{
    // Ps 60, Pr 40, Qt 1000: (40/20)^0.5405 = 1.45448 -> 1454.48 gpm at 20 psi;
    // 60 - 20 x 1.5^1.85 = 60 - 42.35 = 17.65 psi at 1500 gpm; 3000 gpm -> -92.65.
    EXPECT_NEAR(*FireFlow::flowAtPressure(60, 40, 1000, 20), 1000 * std::pow(2.0, 0.5405), 1e-9);
    EXPECT_NEAR(*FireFlow::flowAtPressure(60, 40, 1000, 20), 1454.48, 0.01);
    EXPECT_NEAR(*FireFlow::pressureAtFlow(60, 40, 1000, 1500), 17.65, 0.01);
    EXPECT_NEAR(*FireFlow::pressureAtFlow(60, 40, 1000, 3000), -92.65, 0.01);
    EXPECT_DOUBLE_EQ(*FireFlow::flowAtPressure(60, 40, 1000, 40), 1000);
    EXPECT_DOUBLE_EQ(*FireFlow::pressureAtFlow(60, 40, 1000, 1000), 40);
}

TEST(HydrantFlowTest, StepsThatCannotBeEvaluated)
{
    EXPECT_FALSE(FireFlow::flowAtPressure(50, 50, 1000, 20));   // Ps = Pr
    EXPECT_FALSE(FireFlow::flowAtPressure(60, 40, 1000, 70));   // Pmin above Ps: negative ratio
    EXPECT_FALSE(FireFlow::pressureAtFlow(60, 40, 0, 1500));    // no test flow
    EXPECT_FALSE(FireFlow::pressureAtFlow(60, 40, 1000, -10));  // negative flow ratio
    EXPECT_DOUBLE_EQ(*FireFlow::pressureAtFlow(50, 50, 1000, 1500), 50);
}

TEST(HydrantOutletFlow, ButtSizesAtFiftyPsi)
{
    // 0.9 x 26.2 x d^2 x 50^0.54, cut to tenths.
    struct Case {
        const char* butt;
        double shown;
    } cases[] = {{"2-3/8", 1099.8}, {"2-1/2", 1218.6}, {"2-5/8", 1343.5}, {"4", 3119.6}, {"4-1/2", 3948.3}};
    for (const Case& c : cases) {
        const auto d = FireFlow::buttDiameter(c.butt);
        ASSERT_TRUE(d) << c.butt;
        EXPECT_DOUBLE_EQ(truncateDecimals(*FireFlow::outletFlow(*d, 50, 0.9), 1), c.shown) << c.butt;
    }
    for (const char* other : {"2.5", "4 ", " 4", "2-3/8\"", ""})
        EXPECT_FALSE(FireFlow::buttDiameter(other)) << other;
    EXPECT_FALSE(FireFlow::outletFlow(2.5, -5, 0.9));
}

TEST(FireFlowWindows, CalculateFromEntries)
{
    const auto n = [](double v) { return NumberEntry::number(v); };
    const NumberEntry blank = NumberEntry::blank(), text = NumberEntry::notANumber();

    // In-rack: 27 gpm a head at 25 psi with k 5.4, 4 heads, 20 percent.
    EXPECT_EQ(FireFlow::calculateInRack({n(25), n(4), n(20), n(5.4)}).totalFlowGpm.value(), 129.6);
    EXPECT_EQ(FireFlow::calculateInRack({n(7), n(2), n(10), n(5.6)}).totalFlowGpm.value(), 32.5)
        << "32.5957 cut, not rounded";
    for (const FireFlow::InRackInputs& in : {FireFlow::InRackInputs{n(-4), n(4), n(20), n(5.4)},
                                             FireFlow::InRackInputs{text, n(4), n(20), n(5.4)},
                                             FireFlow::InRackInputs{n(25), blank, n(20), n(5.4)}})
        EXPECT_TRUE(FireFlow::calculateInRack(in).totalFlowGpm.isKept()) << "the total stays as it was";

    // Hydrant test: Ps 60, Pr 40, Qt 1000; 1454.48 gpm at 20 psi, 17.655 psi at 1500 gpm.
    FireFlow::HydrantTestInputs test{n(60), n(40), n(1000), n(20), n(1500)};
    auto r = FireFlow::calculateHydrantTest(test);
    EXPECT_EQ(r.flowAtMinimumPressureGpm, 1454.4);
    EXPECT_EQ(r.pressureAtMinimumFlowPsig, 17.6);
    test.minimumFlowGpm = blank;  // each result on its own
    r = FireFlow::calculateHydrantTest(test);
    EXPECT_EQ(r.flowAtMinimumPressureGpm, 1454.4);
    EXPECT_FALSE(r.pressureAtMinimumFlowPsig);
    test.residualPsig = n(60);  // Ps = Pr
    EXPECT_FALSE(FireFlow::calculateHydrantTest(test).flowAtMinimumPressureGpm);

    // Outlet: 0.9 x 26.2 x 2.5^2 x 50^0.54 = 1218.6.
    EXPECT_EQ(FireFlow::calculateOutlet({n(50), "2-1/2", n(0.9)}).flowGpm, 1218.6);
    EXPECT_FALSE(FireFlow::calculateOutlet({n(50), "2.5", n(0.9)}).flowGpm) << "not a listed butt";
    EXPECT_FALSE(FireFlow::calculateOutlet({n(50), "2-1/2", text}).flowGpm);
    EXPECT_FALSE(FireFlow::calculateOutlet({n(1e300), "4-1/2", n(1e300)}).flowGpm) << "overflow";
}

TEST(FireFlowWindows, FirstInputWithoutANumberIsNoted)
{
    const auto n = [](double v) { return NumberEntry::number(v); };
    const NumberEntry blank = NumberEntry::blank(), text = NumberEntry::notANumber();

    // In-rack: pressure, heads, overflow, k factor, in that order; a negative
    // pressure is a number and is not noted.
    FireFlow::InRackInputs rack{n(25), text, blank, n(5.4)};
    EXPECT_TRUE(FireFlow::calculateInRack(rack).unreadable.is(rack.headsFlowing));
    rack = {n(-4), n(4), n(20), n(5.4)};
    EXPECT_FALSE(FireFlow::calculateInRack(rack).unreadable);

    // Hydrant test: the requirements are alternatives; a blank one beside an
    // entry is silent, both blank name the minimum pressure, text is named.
    struct Case {
        FireFlow::HydrantTestInputs in;
        int noted;  // index of the input noted in the order static, residual, test flow, Pmin, Qmin; -1 none
        const char* why;
    };
    const Case cases[] = {
        {{n(60), n(40), n(1000), n(20), blank}, -1, "minimum pressure only"},
        {{n(60), n(40), n(1000), blank, n(1500)}, -1, "minimum flow only"},
        {{n(60), n(40), n(1000), blank, blank}, 3, "neither requirement"},
        {{n(60), n(40), n(1000), blank, text}, 4, "the flow typed but no number: named, not the blank pressure"},
        {{n(60), n(40), n(1000), text, n(1500)}, 3, "a requirement that is no number"},
        {{blank, text, n(1000), n(20), n(1500)}, 0, "the static pressure is read first"},
        {{n(60), n(40), blank, text, blank}, 2, "the test flow before the requirements"},
        {{n(60), n(60), n(1000), n(20), n(1500)}, -1, "static equal to residual: no flow, nothing to name"},
    };
    for (const Case& c : cases) {
        const FireFlow::HydrantTestInputs& in = c.in;
        const NumberEntry* order[] = {&in.staticPsig, &in.residualPsig, &in.testFlowGpm, &in.minimumPsig,
                                      &in.minimumFlowGpm};
        const FireFlow::HydrantTestResults r = FireFlow::calculateHydrantTest(in);
        EXPECT_EQ(r.unreadable.input(), c.noted < 0 ? nullptr : static_cast<const void*>(order[c.noted])) << c.why;
    }

    // Outlet: the butt size, compared exactly with its list, then the pitot
    // pressure and the coefficient.
    FireFlow::OutletInputs outlet{blank, "2-1/2", text};
    EXPECT_TRUE(FireFlow::calculateOutlet(outlet).unreadable.is(outlet.pitotPsig));
    EXPECT_FALSE(FireFlow::calculateOutlet(outlet).unreadable.isOffList());
    outlet = {n(50), "2-1/2", text};
    EXPECT_TRUE(FireFlow::calculateOutlet(outlet).unreadable.is(outlet.coefficient));
    for (const char* offList : {"2.5", "2 1/2", "4 ", ""}) {
        outlet = {blank, offList, text};
        const FireFlow::OutletResults r = FireFlow::calculateOutlet(outlet);
        EXPECT_TRUE(r.unreadable.is(outlet.buttSize)) << '"' << offList << "\" is no butt of the list, read first";
        EXPECT_TRUE(r.unreadable.isOffList()) << offList;
        EXPECT_FALSE(r.flowGpm) << offList;
    }
    outlet = {n(50), "4-1/2", n(0.9)};
    EXPECT_FALSE(FireFlow::calculateOutlet(outlet).unreadable);
}
