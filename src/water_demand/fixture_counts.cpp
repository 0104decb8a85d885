#include "water_demand/fixture_counts.h"

#include <span>
#include <string_view>
#include <vector>

#include "common/numbers.h"

namespace zorva::fixture_counts {

namespace {

const std::array<water_demand::FixtureRow, kRowsPerPanel>& panelRows(Panel panel)
{
    return panel == Panel::Left ? water_demand::kLeftPanel : water_demand::kRightPanel;
}

// The first box without a number, in row order and in each row quantity,
// unit 1, unit 2.
std::optional<MissingBox> firstMissing(Panel panel, std::span<const RowEntries> rows)
{
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const RowEntries& r = rows[n];
        if (!r.quantity.isNumber()) return MissingBox{panel, n, Column::Quantity};
        if (!r.unit1.isNumber()) return MissingBox{panel, n, Column::Unit1};
        if (!r.unit2.isNumber()) return MissingBox{panel, n, Column::Unit2};
    }
    return std::nullopt;
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;

    r.missingBox = firstMissing(Panel::Left, in.left);
    if (!r.missingBox) r.missingBox = firstMissing(Panel::Right, in.right);
    if (!r.missingBox) {
        std::vector<water_demand::FixtureCount> counts;
        for (const auto* panel : {&in.left, &in.right})
            for (const RowEntries& row : *panel)
                counts.push_back({*row.quantity.value(), *row.unit1.value(), *row.unit2.value()});
        const auto totals = water_demand::fixtureUnitTotals(counts);
        const auto u1 = finiteOrNothing(totals.unit1);
        const auto u2 = finiteOrNothing(totals.unit2);
        if (u1 && u2) {
            r.unit1Total = *u1;
            r.unit2Total = *u2;
        }
    }

    const std::pair<DemandBox, const SingleEntry*> demands[] = {{DemandBox::Estimated, &in.estimatedGpm},
                                                                {DemandBox::Hvac, &in.hvacGpm},
                                                                {DemandBox::Irrigation, &in.irrigationGpm},
                                                                {DemandBox::Other, &in.otherGpm}};
    for (const auto& [box, entry] : demands)
        if (!entry->isNumber()) {
            r.missingDemand = box;
            return r;
        }
    if (const auto d = finiteOrNothing(water_demand::totalBuildingDemandGpm(
            *in.estimatedGpm.value(), *in.hvacGpm.value(), *in.irrigationGpm.value(), *in.otherGpm.value())))
        r.totalDemandGpm = *d;
    return r;
}

std::string rowName(Panel panel, std::size_t row)
{
    const auto& rows = panelRows(panel);
    const water_demand::FixtureRow& fixture = rows.at(row);
    if (fixture.nameBox.empty()) {
        constexpr std::string_view kBlanks = " \t\n\v\f\r";
        const std::string_view caption = fixture.caption;
        const auto first = caption.find_first_not_of(kBlanks);
        if (first == std::string_view::npos) return {};
        return std::string(caption.substr(first, caption.find_last_not_of(kBlanks) - first + 1));
    }
    std::size_t firstUserRow = 0;
    while (rows[firstUserRow].nameBox.empty()) ++firstUserRow;
    return std::string(panel == Panel::Left ? "left" : "right") + " user row " +
           std::to_string(row - firstUserRow + 1);
}

EstimateResults estimate(DemandCurve curve, const SingleEntry& totalSfu)
{
    const auto total = totalSfu.value();
    if (!total) return {Shown<double>::empty()};
    const water_demand::DemandEstimate e = water_demand::estimatedDemand(curve, *total);
    switch (e.kind) {
    case water_demand::DemandEstimate::OverLimit:
        return {Shown<double>::keep(), true};
    case water_demand::DemandEstimate::NoDemand:
        return {Shown<double>::empty()};
    case water_demand::DemandEstimate::Demand:
        break;
    }
    return {e.gpm};
}

}  // namespace zorva::fixture_counts
