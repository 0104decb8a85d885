/*
 * Turns the outlet counts of one medical gas into its design flow. calculateMedFlow passes the
 * inputs to gasTotal, which takes the gas's rows from outletCategoryFlows and its unit and cut
 * from gasRow. gasTotal asks categoryFlow for each category's flow, and categoryFlow uses
 * simultaneousOutletCount where a row has a probability of use. The only shared state is the
 * Unreadable record, passed down by reference.
 */
#include "gas_piping/med_flow_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace zorva {

std::optional<float> simultaneousOutletCount(float n, float p, double z, bool oxygen)
{
    // With 0 < p < 1, a negative count makes the variance negative and a NaN count makes it not
    // finite; either gives no value.
    const double mean = double(n) * double(p);
    const double spread = mean * (1.0 - double(p));
    if (spread < 0 || !std::isfinite(spread))
        return std::nullopt;
    float N = float(mean + z * std::sqrt(spread));
    if (!std::isfinite(N))
        return std::nullopt;
    // Oxygen returns a whole N before the cap against n. Zero outlets give 0 for every gas: oxygen
    // here, the others through the cap, since 0 >= 0.
    if (oxygen && N == std::floor(N))
        return N;
    if (oxygen ? N > n : N >= n)
        N = n;
    // floor + 1 lifts a fraction to the next whole number and raises a whole N by one: 2.63
    // becomes 3, and 4 becomes 5 when n = 6.
    if (N < n)
        N = std::floor(N) + 1.0f;
    return N;
}

std::span<const OutletCategoryFlow> outletCategoryFlows(MedFlowGas gas)
{
    // The rows of one gas sit together, so they run from its first row up to the next row of
    // another gas; a gas with no rows gets an empty span.
    const auto first = std::find_if(kOutletCategoryFlows.begin(), kOutletCategoryFlows.end(),
                                    [gas](const OutletCategoryFlow& row) { return row.gas == gas; });
    const auto last = std::find_if(first, kOutletCategoryFlows.end(),
                                   [gas](const OutletCategoryFlow& row) { return row.gas != gas; });
    return {first, last};
}

namespace {

const MedFlowGasRow& gasRow(MedFlowGas gas)
{
    for (const MedFlowGasRow& row : kMedFlowGases)
        if (row.gas == gas) return row;
    return kMedFlowGases.front();
}

const SingleEntry& countOf(const MedFlowInputs& in, OutletCategory category)
{
    switch (category) {
    case OutletCategory::A: return in.a;
    case OutletCategory::B: return in.b;
    case OutletCategory::C: return in.c;
    case OutletCategory::D: return in.d;
    default: return in.e;
    }
}

// The flow of one category of n outlets by its rule, single precision. No
// value where N(n, p) has none or the room flow is needed and missing.
std::optional<float> categoryFlow(const OutletCategoryFlow& row, float n, const MedFlowInputs& in,
                                  bool keepsWholeN, Unreadable& u)
{
    const float F = row.flowPerOutlet;
    const auto inUse = [&] { return simultaneousOutletCount(n, row.probabilityOfUse, in.z, keepsWholeN); };
    // The fixed flow of exactly 1 .. k outlets.
    const auto fixedFlowOf = [&]() -> std::optional<float> {
        for (int i = 0; i < row.fixedCount; ++i)
            if (n == float(i + 1)) return row.fixedFlows[std::size_t(i)];
        return std::nullopt;
    };
    const float k = float(row.fixedCount);
    const float lastFixed = row.fixedCount > 0 ? row.fixedFlows[std::size_t(row.fixedCount - 1)] : 0.0f;
    switch (row.rule) {
    case FlowRule::PerOutlet: return F * n;
    case FlowRule::PerOutletInUse: {
        const auto N = inUse();
        if (!N) return std::nullopt;
        return F * *N;
    }
    case FlowRule::PerRoom: {
        // Zero rooms return before the room flow box is read, so an unreadable room flow is then
        // neither noted nor fatal.
        if (n == 0) return 0.0f;
        const auto roomFlow = u.blankAsZero(in.roomFlow);
        if (!roomFlow) return std::nullopt;
        return n * *roomFlow;
    }
    case FlowRule::FixedThenAdded:
        if (const auto fixed = fixedFlowOf()) return *fixed;
        // Nitrous oxide has k = 1, a fixed flow of 30 and F = 20, so n = 4 gives 30 + 20 × 3 = 90.
        if (n > k) return lastFixed + F * (n - k);
        return 0.0f;
    case FlowRule::FixedThenInUse: {
        if (const auto fixed = fixedFlowOf()) return *fixed;
        if (!(n >= k + 1)) return 0.0f;
        const auto N = inUse();
        if (!N) return std::nullopt;
        // The last fixed flow acts as a floor: oxygen D with n = 4 gives N = 1 + 1.96 × √0.75 =
        // 2.70, rounded up to 3, and 15 × 3 = 45, so 60 stays.
        return std::max(lastFixed, F * *N);
    }
    }
    return std::nullopt;
}

// The gas's total: every count of the gas read first, in the order of its
// rows, then the flows of its categories summed in single precision in that
// order, the ventilators added in double precision, and the sum cut.
std::optional<float> gasTotal(const MedFlowInputs& in, Unreadable& u)
{
    const auto rows = outletCategoryFlows(in.gas);
    const MedFlowGasRow& gas = gasRow(in.gas);

    std::array<float, kOutletCategoryCount> counts{};   // by category
    std::optional<double> ventilatorFlow;   // the gas counts ventilators
    bool readable = true;
    // Every count, the ventilators included, is read before any flow, and the loop carries on past
    // a failure. The notes therefore follow the table order, and the room flow is read later,
    // inside categoryFlow.
    for (const OutletCategoryFlow& row : rows) {
        if (row.category == OutletCategory::Ventilators) {
            const auto ventilators = u.blankAsZero(in.ventilators);
            if (ventilators) ventilatorFlow = double(row.flowPerOutlet) * *ventilators;
            else readable = false;
        } else if (const auto n = u.blankAsZero(countOf(in, row.category))) {
            counts[std::size_t(row.category)] = *n;
        } else {
            readable = false;
        }
    }
    if (!readable) return std::nullopt;

    float sum = -0.0f;   // adding to -0 leaves every flow exactly as it is, its sign included
    for (const OutletCategoryFlow& row : rows) {
        if (row.category == OutletCategory::Ventilators) continue;
        const auto flow = categoryFlow(row, counts[std::size_t(row.category)], in, gas.keepsWholeN, u);
        if (!flow) return std::nullopt;
        sum += *flow;
    }

    if (ventilatorFlow) {
        // The single precision sum widens to double to take the ventilators. Medical air's cut to
        // 0.01 runs on that double before the result is narrowed to float.
        const double total = double(sum) + *ventilatorFlow;
        return float(gas.totalDecimals == kTotalNotCut ? total : truncateDecimals(total, gas.totalDecimals));
    }
    // Only vacuum and the last four gases reach this line: wherever a ventilator row exists, a
    // readable total always has a ventilator flow.
    return gas.totalDecimals == kTotalNotCut ? sum : truncateDecimals(sum, gas.totalDecimals);
}

}  // namespace

const char* medFlowUnit(MedFlowGas gas) { return gasRow(gas).unit; }

MedFlowResults calculateMedFlow(const MedFlowInputs& in)
{
    MedFlowResults r;
    r.totalFlow = gasTotal(in, r.unreadable);
    // An infinite or NaN total shows as an empty box; any note already in r.unreadable stays.
    if (r.totalFlow && !std::isfinite(*r.totalFlow))
        r.totalFlow.reset();
    return r;
}

std::optional<float> medGasTotalFlow(const MedFlowInputs& in) { return calculateMedFlow(in).totalFlow; }

}  // namespace zorva
