/*
 * Sizes a building sanitary drain in steps. The code text picks one of three capacity blocks.
 * chooseDrainTable turns block, slope and the Uniform 80 percent latch into a table and its
 * messages. drainColumn turns that table into the ascending sizes the block offers. sizeDrain
 * finds the first size whose maximum covers the total DFU. drainLoadRatio and drainPercentLoaded
 * turn total over capacity into a single-precision ratio and a truncated percent. The tables
 * themselves sit in the header; this code only reads them.
 */
#include "sanitary/drain_size_tables.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace zorva {

PlumbingCodeBlock plumbingCodeBlock(std::string_view codeText)
{
    // The match is exact, so "uniform" or " Uniform" falls through to the International block.
    if (codeText == "Uniform") return PlumbingCodeBlock::Uniform;
    if (codeText == "National Std.") return PlumbingCodeBlock::NationalStd;
    return PlumbingCodeBlock::International;
}

std::string_view slopeText(DrainSlope slope)
{
    switch (slope) {
    case DrainSlope::Sixteenth: return "1/16";
    case DrainSlope::Eighth: return "1/8";
    case DrainSlope::Quarter: return "1/4";
    case DrainSlope::Half: return "1/2";
    case DrainSlope::None: break;
    }
    // None, and any value outside the enum, yields an empty view.
    return "";
}

namespace {

template <std::size_t N>
std::vector<DrainSizeCapacity> slopeColumn(const std::array<DrainCapacityRow, N>& rows, std::size_t slopeIndex)
{
    std::vector<DrainSizeCapacity> column;
    for (const DrainCapacityRow& row : rows)
        if (const auto& maxDfu = row.maxDfuBySlope[slopeIndex]) column.push_back({row.sizeIn, *maxDfu});
    return column;
}

std::size_t slopeIndex(DrainTable table)
{
    switch (table) {
    case DrainTable::Sixteenth: return 0;
    case DrainTable::Eighth: return 1;
    case DrainTable::Quarter: return 2;
    case DrainTable::Half: return 3;
    case DrainTable::UniformEightyPercent: break;
    }
    // UniformEightyPercent maps past the four slope columns; drainColumn reads any index above 3
    // as a column the block does not have.
    return 4;
}

}  // namespace

std::vector<DrainSizeCapacity> drainColumn(PlumbingCodeBlock block, DrainTable table)
{
    std::vector<DrainSizeCapacity> column;
    if (block == PlumbingCodeBlock::Uniform) {
        // Under Uniform only the 1/4 in/ft column and the 80 percent table yield rows; Sixteenth,
        // Eighth and Half give an empty column.
        if (table == DrainTable::Quarter)
            for (const auto& row : kUniformDrainTable) column.push_back({row.sizeIn, row.quarterMaxDfu});
        else if (table == DrainTable::UniformEightyPercent)
            for (const auto& row : kUniformDrainTable) column.push_back({row.sizeIn, row.eightyPercentMaxDfu});
        return column;
    }
    const std::size_t slope = slopeIndex(table);
    // International and National Std. have no 80 percent table, so that table gives them an empty
    // column.
    if (slope > 3) return column;
    return block == PlumbingCodeBlock::NationalStd ? slopeColumn(kNationalStdDrainTable, slope)
                                                   : slopeColumn(kInternationalDrainTable, slope);
}

DrainTableChoice chooseDrainTable(PlumbingCodeBlock block, DrainSlope slope, bool uniformLatch)
{
    DrainTableChoice choice{DrainTable::Sixteenth, {}, false};
    if (block != PlumbingCodeBlock::Uniform) {
        switch (slope) {
        case DrainSlope::Eighth: choice.table = DrainTable::Eighth; break;
        case DrainSlope::Quarter: choice.table = DrainTable::Quarter; break;
        case DrainSlope::Half: choice.table = DrainTable::Half; break;
        case DrainSlope::Sixteenth:
        case DrainSlope::None: choice.table = DrainTable::Sixteenth; break;
        }
        return choice;
    }
    choice.table = DrainTable::UniformEightyPercent;
    // This message comes before the latch test, so it is shown at 1/16 in/ft even when the latch
    // is already set.
    if (slope == DrainSlope::Sixteenth) choice.messages.push_back(kUniformSixteenthMessage);
    // Once latched, every slope sizes from the 80 percent table, 1/4 in/ft included, and only the
    // 1/16 message can be added.
    if (uniformLatch) return choice;
    if (slope == DrainSlope::Eighth) {
        choice.messages.push_back(kUniformEighthMessage);
        // The caller must keep the latch; later presses at 1/4 in/ft then stay on the 80 percent
        // table instead of the 1/4 column.
        choice.setsUniformLatch = true;
    } else if (slope == DrainSlope::Quarter) {
        choice.table = DrainTable::Quarter;
    } else if (slope == DrainSlope::Half) {
        choice.messages.push_back(kUniformHalfMessage);
    }
    return choice;
}

DrainSizing sizeDrain(std::span<const DrainSizeCapacity> column, double totalDfu)
{
    std::vector<double> maxima;
    maxima.reserve(column.size());
    for (const auto& size : column) maxima.push_back(size.maxDfu);
    const std::size_t i = stepTableIndex<double>(totalDfu, maxima);
    // An index at or past the end means the total exceeds every maximum, so the last (largest)
    // size is returned with overLimit set.
    if (i < column.size()) return {column[i].sizeIn, column[i].maxDfu, false};
    return {column.back().sizeIn, column.back().maxDfu, true};
}

float drainLoadRatio(double totalDfu, double capacityDfu)
{
    const double ratio = totalDfu / capacityDfu;
    // A quotient beyond single range is an overflow, not a number to show.
    if (!(std::fabs(ratio) <= std::numeric_limits<float>::max())) return std::numeric_limits<float>::infinity();
    return static_cast<float>(ratio);
}

// 37 DFU on 180 gives ratio 0.20555..., then 2055.55, cut to 2055, giving 20.55 percent.
float drainPercentLoaded(float loadRatio) { return truncatePercent(loadRatio); }

}  // namespace zorva
