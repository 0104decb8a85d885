// Design flows of the medical gas flow calculator. Expected values are hand
// calculations from the category tables (N = n p + z √(n p (1 − p)), rounded
// up, never above n) and the worked examples of the flow chart pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gas_piping/med_flow_calc.h"

namespace zorva {
namespace {

struct FlowCase {
    const char* what;
    MedFlowInputs in;
    std::optional<float> total;
};

MedFlowInputs gas(MedFlowGas g, double z = kSpp975)
{
    MedFlowInputs in;
    in.gas = g;
    in.z = z;
    return in;
}

MedFlowInputs with(MedFlowInputs in, float a, float b = 0, float c = 0, float d = 0, float e = 0,
                   double vents = 0, std::optional<float> room = std::nullopt)
{
    in.a = SingleEntry::number(a);
    in.b = SingleEntry::number(b);
    in.c = SingleEntry::number(c);
    in.d = SingleEntry::number(d);
    in.e = SingleEntry::number(e);
    in.ventilators = NumberEntry::number(vents);
    in.roomFlow = room ? SingleEntry::number(*room) : SingleEntry::blank();
    return in;
}

TEST(MedFlowCalc, TotalsByGasAndCategory)
{
    const auto O2 = gas(MedFlowGas::Oxygen);
    const auto O2z0 = gas(MedFlowGas::Oxygen, 0);
    const auto air = gas(MedFlowGas::MedAir);
    const auto vac = gas(MedFlowGas::Vacuum);
    const FlowCase cases[] = {
        // Oxygen worked example: 80 + 60 + 20×8 + 15×6 + 180.
        {"oxygen worked example", with(O2, 2, 3, 10, 10, 0, 1), 570.0f},
        {"all zero", with(O2, 0), 0.0f},
        // Category A fixed flows, then 100 + 20 (n − 3); between fixed counts nothing.
        {"O2 A 1", with(O2, 1), 50.0f},
        {"O2 A 2", with(O2, 2), 80.0f},
        {"O2 A 3", with(O2, 3), 100.0f},
        {"O2 A 4", with(O2, 4), 120.0f},
        {"O2 A 5", with(O2, 5), 140.0f},
        {"O2 A 2.5", with(O2, 2.5f), 0.0f},
        {"O2 A 3.5", with(O2, 3.5f), 110.0f},
        // Category D: fixed up to 3; 4 → N = 1 + 1.96√0.75 = 2.70 → 3, 45 < 60.
        {"O2 D 1", with(O2, 0, 0, 0, 1), 20.0f},
        {"O2 D 2", with(O2, 0, 0, 0, 2), 40.0f},
        {"O2 D 3", with(O2, 0, 0, 0, 3), 60.0f},
        {"O2 D 4", with(O2, 0, 0, 0, 4), 60.0f},
        {"O2 D 10", with(O2, 0, 0, 0, 10), 90.0f},
        // One bed of C: N = 1.43 → capped at 1; z = 0: 0.45 → 1.
        {"O2 C 1 at 95", with(gas(MedFlowGas::Oxygen, kSpp95), 0, 0, 1), 20.0f},
        {"O2 C 1 at 97.5", with(O2, 0, 0, 1), 20.0f},
        {"O2 C 1 at 99", with(gas(MedFlowGas::Oxygen, kSpp99), 0, 0, 1), 20.0f},
        {"O2 C 1 no SPP", with(O2z0, 0, 0, 1), 20.0f},
        // z = 0, 20 beds of C: N = 9 exactly stays 9 for oxygen.
        {"O2 C 20 no SPP", with(O2z0, 0, 0, 20), 180.0f},
        // z = 0, 50 beds of air B: N = 17 whole, below n → 18, 36 SCFM.
        {"air B 50 no SPP", with(gas(MedFlowGas::MedAir, 0), 0, 50), 36.0f},
        // Air at 97.5 %: 1.5 + 2×7 + 0.5×5 + 7 + 0.5×4 + 6.
        {"air example", with(air, 3, 10, 10, 10, 20, 1), 33.0f},
        // Vacuum: 2×3.5 + 2×4 + 3 + 9 + 5.
        {"vacuum example", with(vac, 2, 4, 3, 10, 20, 0, 3.5f), 32.0f},
        // z = 0, 4 beds of vacuum B: N = 2 whole, below n → 3, 6 SCFM.
        {"vacuum B 4 no SPP", with(gas(MedFlowGas::Vacuum, 0), 0, 4), 6.0f},
        // Vacuum total cut to one decimal: 12.96 → 12.9 (A only, 3.24 × 4).
        {"vacuum cut", with(vac, 4, 0, 0, 0, 0, 0, 3.24f), 12.9f},
        // Ventilators do not count for vacuum.
        {"vacuum ignores vents", with(vac, 0, 0, 0, 0, 0, 5, 3.5f), 0.0f},
        {"N2O 1", with(gas(MedFlowGas::NitrousOxide), 1), 30.0f},
        {"N2O 3", with(gas(MedFlowGas::NitrousOxide), 3), 70.0f},
        {"N2O 0.5", with(gas(MedFlowGas::NitrousOxide), 0.5f), 0.0f},
        {"N2 2", with(gas(MedFlowGas::Nitrogen), 2, 9, 9, 9, 9, 9), 30.0f},
        {"CO2 7", with(gas(MedFlowGas::CarbonDioxide), 7), 7.0f},
        {"WAGD 3 at 2.0", with(gas(MedFlowGas::Wagd), 3, 0, 0, 0, 0, 0, 2.0f), 6.0f},
        // A blank operating room / WAGD flow: the rooms add nothing.
        {"vacuum A without room flow", with(vac, 2), 0.0f},
        {"vacuum without A needs no room flow", with(vac, 0, 0, 3), 3.0f},
        {"WAGD without flow", with(gas(MedFlowGas::Wagd), 3), 0.0f},
        // A negative count where a probability of use applies has no square root.
        {"O2 C negative", with(O2, 0, 0, -2), std::nullopt},
        {"air overflow", with(air, 3e38f, 0, 0, 0, 0, 1e308), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = medGasTotalFlow(c.in);
        ASSERT_EQ(got.has_value(), c.total.has_value()) << c.what;
        if (got) {
            EXPECT_FLOAT_EQ(*got, *c.total) << c.what;
        }
    }
}

// A count that is text but not a number gives no total where the gas uses its
// category, and is not read where the gas does not; a blank count is no
// outlets.
TEST(MedFlowCalc, CountWithoutValue)
{
    const SingleEntry none = SingleEntry::notANumber();
    struct Case {
        const char* what;
        MedFlowGas gas;
        char category;   // 'a'..'e', or 'v' for the ventilators
        bool total;
    };
    const Case cases[] = {
        {"oxygen A", MedFlowGas::Oxygen, 'a', false},
        {"oxygen C", MedFlowGas::Oxygen, 'c', false},
        {"oxygen ventilators", MedFlowGas::Oxygen, 'v', false},
        {"oxygen E is not used", MedFlowGas::Oxygen, 'e', true},
        {"air E", MedFlowGas::MedAir, 'e', false},
        {"air ventilators", MedFlowGas::MedAir, 'v', false},
        {"vacuum D", MedFlowGas::Vacuum, 'd', false},
        {"vacuum ventilators are not used", MedFlowGas::Vacuum, 'v', true},
        {"nitrous oxide A", MedFlowGas::NitrousOxide, 'a', false},
        {"nitrous oxide B is not used", MedFlowGas::NitrousOxide, 'b', true},
        {"nitrogen C is not used", MedFlowGas::Nitrogen, 'c', true},
        {"carbon dioxide A", MedFlowGas::CarbonDioxide, 'a', false},
        {"WAGD E is not used", MedFlowGas::Wagd, 'e', true},
    };
    for (const auto& c : cases) {
        MedFlowInputs in = with(gas(c.gas), 1, 1, 1, 1, 1, 1, 3.5f);
        switch (c.category) {
        case 'a': in.a = none; break;
        case 'b': in.b = none; break;
        case 'c': in.c = none; break;
        case 'd': in.d = none; break;
        case 'e': in.e = none; break;
        default: in.ventilators = NumberEntry::notANumber(); break;
        }
        EXPECT_EQ(medGasTotalFlow(in).has_value(), c.total) << c.what;
    }
}

// The box the engineer is told of: the first input the gas uses that holds no
// number, counts A to E first, then the room flow and the ventilators; a blank
// count is no outlets and silent, a blank room flow is missing where rooms are
// counted.
TEST(MedFlowCalc, FirstUnreadableInputTheGasUses)
{
    enum class Field { None, A, B, C, D, E, Ventilators, Room };
    struct Case {
        const char* what;
        MedFlowGas gas;
        const char *a, *b, *c, *d, *e, *vents, *room;
        Field noted;
    };
    const Case cases[] = {
        {"oxygen: A before B", MedFlowGas::Oxygen, "x", "y", "0", "0", "0", "0", "", Field::A},
        {"oxygen: D before the ventilators", MedFlowGas::Oxygen, "0", "0", "0", "z", "0", "v", "", Field::D},
        {"oxygen: E is not used", MedFlowGas::Oxygen, "0", "0", "0", "0", "e", "v", "", Field::Ventilators},
        {"oxygen: blank counts and ventilators are none", MedFlowGas::Oxygen, "", " ", "", "", "", "", "",
         Field::None},
        {"air: E and the ventilators", MedFlowGas::MedAir, "0", "0", "0", "0", "e", "v", "", Field::E},
        {"vacuum: every count before the room flow", MedFlowGas::Vacuum, "2", "0", "0", "0", "e", "0", "",
         Field::E},
        {"vacuum: a blank room flow adds nothing", MedFlowGas::Vacuum, "2", "0", "0", "0", "0", "v", " ", Field::None},
        {"vacuum: a room flow typed but no number", MedFlowGas::Vacuum, "2", "0", "0", "0", "0", "v", "3.5 scfm",
         Field::Room},
        {"vacuum: no rooms need no flow", MedFlowGas::Vacuum, "0", "0", "0", "0", "0", "v", "x", Field::None},
        {"nitrogen: A alone", MedFlowGas::Nitrogen, "0", "b", "c", "d", "e", "v", "x", Field::None},
        {"nitrous oxide: A", MedFlowGas::NitrousOxide, "a", "0", "0", "0", "0", "0", "", Field::A},
        {"WAGD: outlets need their flow", MedFlowGas::Wagd, "3", "b", "0", "0", "0", "0", "two", Field::Room},
    };
    for (const auto& c : cases) {
        MedFlowInputs in = gas(c.gas);
        in.a = SingleEntry::fromText(c.a);
        in.b = SingleEntry::fromText(c.b);
        in.c = SingleEntry::fromText(c.c);
        in.d = SingleEntry::fromText(c.d);
        in.e = SingleEntry::fromText(c.e);
        in.ventilators = NumberEntry::fromText(c.vents);
        in.roomFlow = SingleEntry::fromText(c.room);
        const MedFlowResults r = calculateMedFlow(in);
        Field noted = Field::None;
        if (r.unreadable.is(in.a)) noted = Field::A;
        else if (r.unreadable.is(in.b)) noted = Field::B;
        else if (r.unreadable.is(in.c)) noted = Field::C;
        else if (r.unreadable.is(in.d)) noted = Field::D;
        else if (r.unreadable.is(in.e)) noted = Field::E;
        else if (r.unreadable.is(in.ventilators)) noted = Field::Ventilators;
        else if (r.unreadable.is(in.roomFlow)) noted = Field::Room;
        else EXPECT_FALSE(r.unreadable) << "an input noted that is none of the window's: " << c.what;
        EXPECT_EQ(noted, c.noted) << c.what;
        EXPECT_EQ(r.totalFlow.has_value(), c.noted == Field::None) << "no total from an unreadable input: " << c.what;
    }
}

TEST(MedFlowCalc, BlankCountsAreNoOutletsAndABlankRoomFlowAddsNothing)
{
    MedFlowInputs in;   // every count blank
    in.b = SingleEntry::number(3);
    EXPECT_EQ(medGasTotalFlow(in), 60.0f) << "oxygen B 3 x 20, the rest blank";
    in.gas = MedFlowGas::Vacuum;
    EXPECT_EQ(medGasTotalFlow(in), 6.0f) << "vacuum B 3 beds: N = 1.5 + 1.96 x 0.866 = 3.2, capped at n = 3, x 2";
    in.a = SingleEntry::number(2);
    EXPECT_EQ(medGasTotalFlow(in), 6.0f) << "two operating rooms with no flow per room add nothing";
    in.roomFlow = SingleEntry::notANumber();
    EXPECT_FALSE(calculateMedFlow(in).totalFlow.has_value());
}

TEST(MedFlowCalc, SimultaneousCountRounding)
{
    struct Case { float n, p; double z; bool oxygen; float expect; };
    const Case cases[] = {
        {10, 0.45f, kSpp975, true, 8},    // 7.58 → 8
        {10, 0.25f, kSpp975, true, 6},    // 5.18 → 6
        {20, 0.45f, 0, true, 9},          // whole, oxygen keeps it
        {50, 0.34f, 0, false, 18},        // whole below n, air steps up
        {1, 0.45f, kSpp99, true, 1},      // above n → n
        {0, 0.45f, kSpp975, true, 0},     // no outlets
        {1, 0.5f, 0, false, 1},           // air/vacuum: N = 0.5 → 1
        {2, 0.5f, 2.33, false, 2},        // 1 + 2.33 × 0.707 = 2.65 ≥ n → n
    };
    for (const auto& c : cases) {
        const auto N = simultaneousOutletCount(c.n, c.p, c.z, c.oxygen);
        ASSERT_TRUE(N.has_value());
        EXPECT_FLOAT_EQ(*N, c.expect) << c.n << " at p " << c.p;
    }
    EXPECT_FALSE(simultaneousOutletCount(-1, 0.45f, kSpp975, true).has_value());
}

// The worked example of the engine's header, the whole and each of its terms
// alone: oxygen at 97.5 %, A = 2, B = 3, C = 10, D = 10, one ventilator.
TEST(MedFlowCalc, WorkedExampleTermByTerm)
{
    const auto O2 = gas(MedFlowGas::Oxygen);
    const FlowCase cases[] = {
        {"the whole: 80 + 60 + 160 + 90 + 180", with(O2, 2, 3, 10, 10, 0, 1), 570.0f},
        {"A: the fixed flow of 2 rooms", with(O2, 2), 80.0f},
        {"B: 20 x 3", with(O2, 0, 3), 60.0f},
        {"C: N = 4.5 + 1.96 x 1.573 = 7.58, up to 8, 20 x 8", with(O2, 0, 0, 10), 160.0f},
        {"D: N = 2.5 + 1.96 x 1.369 = 5.18, up to 6, 15 x 6 above 60", with(O2, 0, 0, 0, 10), 90.0f},
        {"ventilators: 180 x 1", with(O2, 0, 0, 0, 0, 0, 1), 180.0f},
    };
    for (const auto& c : cases) {
        const auto got = medGasTotalFlow(c.in);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_FLOAT_EQ(*got, *c.total) << c.what;
    }
}

// The category table: which categories each gas counts, in the order the
// calculator reads them (the category tables of the medical gas flow chart
// pages), and rows whose fields fit their rule.
TEST(MedFlowCalc, CategoryTableRowsByGas)
{
    using C = OutletCategory;
    struct GasRows {
        MedFlowGas gas;
        std::vector<OutletCategory> categories;
    };
    const GasRows expected[] = {
        {MedFlowGas::Oxygen, {C::A, C::B, C::C, C::D, C::Ventilators}},   // no E
        {MedFlowGas::MedAir, {C::A, C::B, C::C, C::D, C::E, C::Ventilators}},
        {MedFlowGas::Vacuum, {C::A, C::B, C::C, C::D, C::E}},               // no ventilators
        {MedFlowGas::NitrousOxide, {C::A}},
        {MedFlowGas::Nitrogen, {C::A}},
        {MedFlowGas::CarbonDioxide, {C::A}},
        {MedFlowGas::Wagd, {C::A}},
    };
    std::size_t rows = 0;
    for (const auto& g : expected) {
        const auto flows = outletCategoryFlows(g.gas);
        ASSERT_EQ(flows.size(), g.categories.size()) << int(g.gas);
        for (std::size_t i = 0; i < flows.size(); ++i) {
            EXPECT_EQ(flows[i].gas, g.gas);
            EXPECT_EQ(flows[i].category, g.categories[i]) << int(g.gas) << " row " << i;
        }
        // The rows of a gas are one block of the table, in the order of the gases.
        EXPECT_EQ(flows.data(), kOutletCategoryFlows.data() + rows) << int(g.gas);
        rows += flows.size();
    }
    EXPECT_EQ(rows, kOutletCategoryFlows.size()) << "every row belongs to a gas";

    for (const auto& row : kOutletCategoryFlows) {
        const bool inUse = row.rule == FlowRule::PerOutletInUse || row.rule == FlowRule::FixedThenInUse;
        const bool fixed = row.rule == FlowRule::FixedThenAdded || row.rule == FlowRule::FixedThenInUse;
        const std::string where = std::to_string(int(row.gas)) + "/" + std::to_string(int(row.category));
        if (inUse) {
            EXPECT_GT(row.probabilityOfUse, 0.0f) << where;
            EXPECT_LT(row.probabilityOfUse, 1.0f) << where;
        } else {
            EXPECT_EQ(row.probabilityOfUse, 0.0f) << where;
        }
        // The flow per room is typed; every other rule has a flow per outlet.
        EXPECT_EQ(row.flowPerOutlet > 0.0f, row.rule != FlowRule::PerRoom) << where;
        EXPECT_EQ(row.fixedCount > 0, fixed) << where;
        ASSERT_LE(row.fixedCount, int(row.fixedFlows.size())) << where;
        for (int i = 0; i < int(row.fixedFlows.size()); ++i) {
            const float flow = row.fixedFlows[std::size_t(i)];
            if (i >= row.fixedCount) EXPECT_EQ(flow, 0.0f) << where << " fixed flow " << i;
            else if (i > 0) EXPECT_GT(flow, row.fixedFlows[std::size_t(i - 1)]) << where << " fixed flow " << i;
            else EXPECT_GT(flow, 0.0f) << where;
        }
        // Only the operating room and WAGD rows count rooms at a typed flow.
        EXPECT_EQ(row.rule == FlowRule::PerRoom,
                  row.category == C::A && (row.gas == MedFlowGas::Vacuum || row.gas == MedFlowGas::Wagd))
            << where;
    }
}

// The total of oxygen is cut to whole LPM, of medical air to 0.01 SCFM, of
// vacuum to 0.1 SCFM; the single-category gases are not cut.
TEST(MedFlowCalc, TotalsAreCutToTheGasDecimals)
{
    const FlowCase cases[] = {
        {"oxygen B 0.33: 20 x 0.33 = 6.6, cut to 6", with(gas(MedFlowGas::Oxygen), 0, 0.33f), 6.0f},
        {"air A 0.333: 0.5 x 0.333 = 0.1665, cut to 0.16", with(gas(MedFlowGas::MedAir), 0.333f), 0.16f},
        {"vacuum C 0.55: 1 x 0.55, cut to 0.5", with(gas(MedFlowGas::Vacuum), 0, 0, 0.55f), 0.5f},
        {"nitrogen 0.333: 15 x 0.333 = 4.995, not cut", with(gas(MedFlowGas::Nitrogen), 0.333f), 4.995f},
        {"nitrous oxide 1.01: 30 + 20 x 0.01 = 30.2, not cut", with(gas(MedFlowGas::NitrousOxide), 1.01f), 30.2f},
        {"carbon dioxide 0.25: 1 x 0.25, not cut", with(gas(MedFlowGas::CarbonDioxide), 0.25f), 0.25f},
    };
    for (const auto& c : cases) {
        const auto got = medGasTotalFlow(c.in);
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_FLOAT_EQ(*got, *c.total) << c.what;
    }
}

// Every gas has its one row of unit and total; a gas without one would be
// worked out as another gas.
TEST(MedFlowCalc, GasTableHasOneRowPerGas)
{
    for (auto g : {MedFlowGas::Oxygen, MedFlowGas::MedAir, MedFlowGas::Vacuum, MedFlowGas::NitrousOxide,
                   MedFlowGas::Nitrogen, MedFlowGas::CarbonDioxide, MedFlowGas::Wagd}) {
        int rows = 0;
        for (const auto& row : kMedFlowGases) rows += row.gas == g;
        EXPECT_EQ(rows, 1) << int(g);
    }
}

TEST(MedFlowCalc, Units)
{
    EXPECT_STREQ(medFlowUnit(MedFlowGas::Oxygen), "LPM");
    EXPECT_STREQ(medFlowUnit(MedFlowGas::NitrousOxide), "LPM");
    for (auto g : {MedFlowGas::MedAir, MedFlowGas::Vacuum, MedFlowGas::Nitrogen, MedFlowGas::CarbonDioxide,
                   MedFlowGas::Wagd})
        EXPECT_STREQ(medFlowUnit(g), "SCFM");
}

}  // namespace
}  // namespace zorva
