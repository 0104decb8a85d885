/*
 * Looks up sizes in the header's tables. supplyFixtureUnitTable picks the table for the flush
 * type, frictionColumn turns a psi rate into its column, and sizeForTotal steps through that
 * column of every row; percentLoaded then measures the total against the chosen cell.
 */
#include "water_sizing/pipe_size_tables.h"

#include <cmath>
#include <vector>

#include "common/numbers.h"

namespace zorva::water_sizing {

std::span<const SupplyFixtureUnitRow> supplyFixtureUnitTable(FlushType flush)
{
    // Every value other than FlushValves takes the flush tank table.
    if (flush == FlushType::FlushValves) return kFlushValveSizes;
    return kFlushTankSizes;
}

std::optional<std::size_t> frictionColumn(double psiPer100Ft)
{
    // The comparison is exact: 4.0 gives column 2, while 4.5 or 4.01 gives nothing.
    for (std::size_t i = 0; i < kFrictionColumnsPsiPer100Ft.size(); ++i)
        if (psiPer100Ft == kFrictionColumnsPsiPer100Ft[i]) return i;
    return std::nullopt;
}

std::optional<PipeSize> sizeForTotal(FlushType flush, std::size_t column, double totalSfu)
{
    // A NaN total or an out-of-range column gives no size before any table is read.
    if (std::isnan(totalSfu) || column >= kFrictionColumnsPsiPer100Ft.size()) return std::nullopt;
    const auto rows = supplyFixtureUnitTable(flush);
    std::vector<double> thresholds;
    thresholds.reserve(rows.size());
    for (const auto& row : rows) thresholds.push_back(row.maxSfuByFriction[column]);
    // The last row's cell is the calculator's limit: an index past it is a
    // total above 15000.
    const std::size_t i = stepTableIndex<double>(totalSfu, thresholds);
    if (i >= rows.size()) return std::nullopt;
    return PipeSize{rows[i].written, rows[i].maxSfuByFriction[column]};
}

float percentLoaded(double totalSfu, double capacitySfu)
{
    const float percent = static_cast<float>(totalSfu / capacitySfu * 100.0);
    return truncateDecimals(percent, 2);
}

std::optional<double> fixtureAdderSfu(const FixtureAdder& fixture, bool hotWater)
{
    // The optional is returned as it is, so a hot water press on URINAL gives nothing.
    return hotWater ? fixture.hotSfu : fixture.coldSfu;
}

}  // namespace zorva::water_sizing
