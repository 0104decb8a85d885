/*
 * Turns the fixture count window's boxes into results. calculate reads every row box of both
 * panels and, if all hold numbers, forms the two unit totals with water_demand::fixtureUnitTotals;
 * it then reads the four demand boxes on their own for the building total. estimate looks up the
 * total supply fixture units on a demand curve. Each box passes through unreadable.need, which
 * yields a number or nothing. A result field is set only when its boxes all read and the sum is
 * finite; otherwise it keeps its default. rowName names a row for messages.
 */
#include "water_demand/fixture_counts.h"

#include <string_view>
#include <vector>

#include "common/numbers.h"

namespace zorva::fixture_counts {

namespace {

const std::array<water_demand::FixtureRow, kRowsPerPanel>& panelRows(Panel panel)
{
    return panel == Panel::Left ? water_demand::kLeftPanel : water_demand::kRightPanel;
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;

    // Step 1: every row box is read, in panel and row order, before a total is formed.
    bool everyRowRead = true;
    // The loops never break early, so every box goes through need in panel, row, box order;
    // everyRowRead only records that some box failed.
    for (const auto* panel : {&in.left, &in.right})
        for (const RowEntries& row : *panel)
            for (const NumberEntry* box : {&row.quantity, &row.unit1, &row.unit2})
                if (!r.unreadable.need(*box)) everyRowRead = false;
    if (everyRowRead) {
        std::vector<water_demand::FixtureCount> counts;
        // This pass dereferences value() unchecked, which step 1 has just shown holds a number for
        // every box; counts runs left panel then right.
        for (const auto* panel : {&in.left, &in.right})
            for (const RowEntries& row : *panel)
                counts.push_back({*row.quantity.value(), *row.unit1.value(), *row.unit2.value()});
        const auto totals = water_demand::fixtureUnitTotals(counts);
        const auto u1 = finiteOrNothing(totals.unit1);
        const auto u2 = finiteOrNothing(totals.unit2);
        // Both totals must be finite or neither is set, so U1 and U2 are never shown from
        // different runs.
        if (u1 && u2) {
            r.unit1Total = *u1;
            r.unit2Total = *u2;
        }
    }

    // Step 2, on its own: the four demands.
    const auto estimated = r.unreadable.need(in.estimatedGpm);
    // The demands are read even when a row box failed, so the first unreadable demand box can
    // still be noted.
    const auto hvac = r.unreadable.need(in.hvacGpm);
    const auto irrigation = r.unreadable.need(in.irrigationGpm);
    const auto other = r.unreadable.need(in.otherGpm);
    if (estimated && hvac && irrigation && other)
        if (const auto d =
                finiteOrNothing(water_demand::totalBuildingDemandGpm(*estimated, *hvac, *irrigation, *other)))
            r.totalDemandGpm = *d;
    return r;
}

std::string rowName(Panel panel, std::size_t row)
{
    const auto& rows = panelRows(panel);
    // at() throws std::out_of_range for a row at or past kRowsPerPanel.
    const water_demand::FixtureRow& fixture = rows.at(row);
    if (!fixture.isUserRow()) {
        constexpr std::string_view kBlanks = " \t\n\v\f\r";
        const std::string_view caption = fixture.caption;
        const auto first = caption.find_first_not_of(kBlanks);
        // An all-blank caption gives an empty name.
        if (first == std::string_view::npos) return {};
        return std::string(caption.substr(first, caption.find_last_not_of(kBlanks) - first + 1));
    }
    // User rows are numbered from the first one in the panel: if it sits at index 20, row 21 is
    // "user row 2". The scan stops at or before row itself, since that row is a user row.
    std::size_t firstUserRow = 0;
    while (!rows[firstUserRow].isUserRow()) ++firstUserRow;
    return std::string(panel == Panel::Left ? "left" : "right") + " user row " +
           std::to_string(row - firstUserRow + 1);
}

EstimateResults estimate(DemandCurve curve, const SingleEntry& totalSfu)
{
    EstimateResults r;
    const auto total = r.unreadable.need(totalSfu);
    // A blank or unreadable total empties the estimate box rather than leaving an old estimate.
    if (!total) {
        r.estimatedGpm = Shown<double>::empty();
        return r;
    }
    const water_demand::DemandEstimate e = water_demand::estimatedDemand(curve, *total);
    switch (e.kind) {
    // Over the limit estimatedGpm keeps its default and only the flag is set.
    case water_demand::DemandEstimate::OverLimit:
        r.overLimit = true;
        break;
    case water_demand::DemandEstimate::NoDemand:
        r.estimatedGpm = Shown<double>::empty();
        break;
    case water_demand::DemandEstimate::Demand:
        r.estimatedGpm = e.gpm;
        break;
    }
    return r;
}

}  // namespace zorva::fixture_counts
