/*
 * Looks up a bore in kRows: pipeTypeOf turns the type text into a column index, find scans the
 * rows for the exact size text and returns that row's cell only when it is present, and the two
 * public lookups return the cell's double or its nearest float.
 */
#include "common/pipe_bores.h"

namespace zorva::PipeInsideDiameterTable {

PipeType pipeTypeOf(std::string_view typeText)
{
    if (typeText == "K_Copper") return PipeType::KCopper;
    if (typeText == "M_Copper") return PipeType::MCopper;
    if (typeText == "40_Steel") return PipeType::Steel40;
    if (typeText == "80_Steel") return PipeType::Steel80;
    // Every text not matched exactly above, "L_Copper" included, falls through to the type L
    // column.
    return PipeType::LCopper;
}

namespace {
const Bore* find(std::string_view typeText, std::string_view nominalSize)
{
    // The enum's order LCopper, KCopper, MCopper, Steel40, Steel80 must match the order of the
    // bores in each row.
    const auto column = static_cast<std::size_t>(pipeTypeOf(typeText));
    for (const Row& row : kRows) {
        // The first matching size ends the search; a dash in that column gives null rather than a
        // search of later rows.
        if (row.nominalSize == nominalSize)
            return row.bores[column].present ? &row.bores[column] : nullptr;
    }
    return nullptr;
}
}  // namespace

std::optional<double> insideDiameterIn(std::string_view typeText, std::string_view nominalSize)
{
    if (const Bore* b = find(typeText, nominalSize)) return b->inches;
    return std::nullopt;
}

std::optional<float> insideDiameterInSingle(std::string_view typeText, std::string_view nominalSize)
{
    if (const Bore* b = find(typeText, nominalSize)) return b->inchesSingle;
    return std::nullopt;
}

}  // namespace zorva::PipeInsideDiameterTable
