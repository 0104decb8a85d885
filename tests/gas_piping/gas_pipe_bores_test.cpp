// The gas sizers' size tables against the bore table: each bore is the bore
// table's bore of its size (schedule 40 steel for the fuel gas sizes and the
// vacuum step-ups, type L copper for the medical gas sizes), except the cells
// the sizers keep as their own values, which differ from it: 1.385 where
// schedule 40 has 1.380, 1.959 where type L has 1.985, and so on, each cell
// listed below with its value.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/pipe_bores.h"
#include "gas_piping/fuel_gas_sizing.h"
#include "gas_piping/med_gas_sizing.h"

namespace {

using zorva::PipeInsideDiameterTable::insideDiameterIn;

// A cell kept as the table's own value: the row's size, the column, the value.
struct Kept {
    std::string_view size;
    std::string_view column;
    double value;
};

// Checks one cell: the kept value where the list names it (and that it is not
// the bore table's), else the bore table's bore of the size.
void expectCell(std::string_view table, std::string_view type, std::string_view size, std::string_view column,
                double cell, std::initializer_list<Kept> kept)
{
    const auto bore = insideDiameterIn(type, size);
    ASSERT_TRUE(bore.has_value()) << table << " " << size << ": no " << type << " bore";
    const std::string where = std::string(table) + " " + std::string(size) + " " + std::string(column);
    for (const Kept& k : kept) {
        if (k.size == size && k.column == column) {
            EXPECT_EQ(cell, k.value) << where << ": the table's own value";
            EXPECT_NE(cell, *bore) << where << ": kept as differing from the bore table";
            return;
        }
    }
    EXPECT_EQ(cell, *bore) << where << ": the " << type << " bore";
}

TEST(GasPipeBores, FuelGasSizesAreSchedule40ButTheirOwnCells)
{
    // 1-1/4 in is 1.385 on both picks, the step-up into 12 in 12.01. The 12 in
    // first pick is the schedule 40 11.938 (no 12 in pipe has a 12.5 in bore).
    const std::initializer_list<Kept> kept = {
        {"1-1/4", "first pick", 1.385}, {"1-1/4", "step-up", 1.385}, {"12", "step-up", 12.01}};
    for (const auto& row : zorva::fuel_gas::kFuelGasPipeSizes) {
        expectCell("fuel gas", "40_Steel", row.nominalSize, "first pick", row.firstPickBoreIn, kept);
        expectCell("fuel gas", "40_Steel", row.nominalSize, "step-up", row.stepUpBoreIn, kept);
    }
}

TEST(GasPipeBores, VacuumStepUpsAreSchedule40ButTheirOwnCells)
{
    const std::initializer_list<Kept> kept = {{"1-1/4", "step-up", 1.385}, {"12", "step-up", 12.01}};
    for (const auto& row : zorva::gas_piping::kVacuumStepUps)
        expectCell("vacuum", "40_Steel", row.nominalSize, "step-up", row.insideDiameterIn, kept);
}

TEST(GasPipeBores, MedicalGasSizesAreTypeLCopperButTheirOwnCells)
{
    const std::initializer_list<Kept> kept = {{"2", "first pick", 1.959},
                                              {"3-1/2", "step-up", 3.325},
                                              {"6", "limit", 5.854},
                                              {"6", "first pick", 5.854}};
    for (const auto& row : zorva::gas_piping::kMedGasPipeSizes) {
        expectCell("medical gas", "L_Copper", row.nominalSize, "limit", row.firstPickLimitIn, kept);
        expectCell("medical gas", "L_Copper", row.nominalSize, "first pick", row.firstPickIdIn, kept);
        expectCell("medical gas", "L_Copper", row.nominalSize, "step-up", row.stepUpIdIn, kept);
    }
}

// The vacuum steps up into the bores with which the fuel gas sizer steps up
// into the same sizes, the kept cells included.
TEST(GasPipeBores, VacuumStepUpsAreTheFuelGasStepUps)
{
    const auto& fuel = zorva::fuel_gas::kFuelGasPipeSizes;
    for (const auto& step : zorva::gas_piping::kVacuumStepUps) {
        bool found = false;
        for (const auto& size : fuel) {
            if (size.nominalSize != step.nominalSize) continue;
            found = true;
            EXPECT_EQ(step.insideDiameterIn, size.stepUpBoreIn) << step.nominalSize;
        }
        EXPECT_TRUE(found) << step.nominalSize;
    }
}

// Each size is named by the bore table's text and written by the sizers' own:
// the same fifteen sizes, 1/2 to 12 in, in both sizers.
TEST(GasPipeBores, SizesNamedAsTheBoreTableAndWrittenAsTheSizers)
{
    struct Size {
        std::string_view nominal, written;
    };
    const Size sizes[] = {{"1/2", "0.5"}, {"3/4", "0.75"},  {"1", "1"},     {"1-1/4", "1.25"}, {"1-1/2", "1.5"},
                          {"2", "2"},     {"2-1/2", "2.5"}, {"3", "3"},     {"3-1/2", "3.5"},  {"4", "4"},
                          {"5", "5"},     {"6", "6"},       {"8", "8"},     {"10", "10"},      {"12", "12"}};
    const auto& fuel = zorva::fuel_gas::kFuelGasPipeSizes;
    const auto& med = zorva::gas_piping::kMedGasPipeSizes;
    const auto& vacuum = zorva::gas_piping::kVacuumStepUps;
    ASSERT_EQ(fuel.size(), std::size(sizes));
    ASSERT_EQ(med.size(), std::size(sizes));
    ASSERT_EQ(vacuum.size() + 2, std::size(sizes));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(fuel[i].nominalSize, sizes[i].nominal);
        EXPECT_EQ(fuel[i].text, sizes[i].written);
        EXPECT_EQ(med[i].nominalSize, sizes[i].nominal);
        EXPECT_EQ(med[i].written, sizes[i].written);
        if (i >= 2) {   // the vacuum steps up into 1 in first
            EXPECT_EQ(vacuum[i - 2].nominalSize, sizes[i].nominal);
            EXPECT_EQ(vacuum[i - 2].to, sizes[i].written);
        }
    }
}

}  // namespace
