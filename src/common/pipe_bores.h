// PipeInsideDiameterTable: inside diameters (bores) in inches of type L, K and M
// copper tube and schedule 40 and 80 steel pipe, by nominal size.
//
// Column choice: the pipe type text is compared exactly, with case, with
// "K_Copper", "M_Copper", "40_Steel" and "80_Steel"; every other text ("L_Copper",
// "CPVC", an empty text, "k_copper", " K_Copper") selects the type L column.
// Row choice: the nominal size text is compared exactly, with case, with the
// nineteen sizes "1/8" .. "12"; a size the table does not list, a size with a
// blank around it, or a size the chosen column has no bore for gives nothing.
//
// Example: insideDiameterIn("K_Copper", "1/2") == 0.527;
//          insideDiameterIn("CPVC", "1/2") == 0.545 (type L);
//          insideDiameterIn("M_Copper", "1/4") == std::nullopt.
// A caller that computes in single precision takes insideDiameterInSingle, the
// nearest float of each decimal. A caller that needs a number where there is
// none takes 0, which makes the friction formula fail by division by zero.
//
// The gas pipe sizers' size tables are built on this one: their bores that are
// the schedule 40 steel (fuel gas, vacuum step-up) or type L copper (medical
// gas) bore of their size come from here through boreIn; their own values that
// differ from it stay in those tables, each marked there.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zorva::PipeInsideDiameterTable {

enum class PipeType { LCopper, KCopper, MCopper, Steel40, Steel80 };
inline constexpr int kPipeTypeCount = 5;

// One bore: the decimal as a double and as the nearest float; absent where the
// table has a dash.
struct Bore {
    bool present;
    double inches;
    float inchesSingle;
};

// One printed line of the table: nominal size text, then the bores in inches of
// type L, K and M copper, schedule 40 and schedule 80 steel.
struct Row {
    std::string_view nominalSize;
    std::array<Bore, kPipeTypeCount> bores;
};

#define ZORVA_BORE(v) Bore{true, v, v##f}
inline constexpr Bore kNoBore{false, 0.0, 0.0f};
inline constexpr std::array<Row, 19> kRows{{
    //  size     L_Copper            K_Copper            M_Copper            40_Steel             80_Steel
    {"1/8",   {kNoBore,            kNoBore,            kNoBore,            ZORVA_BORE(0.269),   ZORVA_BORE(0.215)}},
    {"1/4",   {ZORVA_BORE(0.315),  ZORVA_BORE(0.305),  kNoBore,            ZORVA_BORE(0.364),   ZORVA_BORE(0.302)}},
    {"3/8",   {ZORVA_BORE(0.430),  ZORVA_BORE(0.402),  ZORVA_BORE(0.450),  ZORVA_BORE(0.493),   ZORVA_BORE(0.423)}},
    {"1/2",   {ZORVA_BORE(0.545),  ZORVA_BORE(0.527),  ZORVA_BORE(0.569),  ZORVA_BORE(0.622),   ZORVA_BORE(0.546)}},
    {"5/8",   {ZORVA_BORE(0.666),  ZORVA_BORE(0.652),  kNoBore,            kNoBore,             kNoBore}},
    {"3/4",   {ZORVA_BORE(0.785),  ZORVA_BORE(0.745),  ZORVA_BORE(0.811),  ZORVA_BORE(0.824),   ZORVA_BORE(0.742)}},
    {"1",     {ZORVA_BORE(1.025),  ZORVA_BORE(0.995),  ZORVA_BORE(1.055),  ZORVA_BORE(1.049),   ZORVA_BORE(0.957)}},
    {"1-1/4", {ZORVA_BORE(1.265),  ZORVA_BORE(1.245),  ZORVA_BORE(1.291),  ZORVA_BORE(1.380),   ZORVA_BORE(1.278)}},
    {"1-1/2", {ZORVA_BORE(1.505),  ZORVA_BORE(1.481),  ZORVA_BORE(1.527),  ZORVA_BORE(1.610),   ZORVA_BORE(1.500)}},
    {"2",     {ZORVA_BORE(1.985),  ZORVA_BORE(1.959),  ZORVA_BORE(2.009),  ZORVA_BORE(2.067),   ZORVA_BORE(1.939)}},
    {"2-1/2", {ZORVA_BORE(2.465),  ZORVA_BORE(2.435),  ZORVA_BORE(2.495),  ZORVA_BORE(2.469),   ZORVA_BORE(2.323)}},
    {"3",     {ZORVA_BORE(2.945),  ZORVA_BORE(2.907),  ZORVA_BORE(2.981),  ZORVA_BORE(3.068),   ZORVA_BORE(2.900)}},
    {"3-1/2", {ZORVA_BORE(3.425),  ZORVA_BORE(3.385),  ZORVA_BORE(3.459),  ZORVA_BORE(3.548),   ZORVA_BORE(3.364)}},
    {"4",     {ZORVA_BORE(3.905),  ZORVA_BORE(3.857),  ZORVA_BORE(3.935),  ZORVA_BORE(4.026),   ZORVA_BORE(3.826)}},
    {"5",     {ZORVA_BORE(4.875),  ZORVA_BORE(4.805),  ZORVA_BORE(4.907),  ZORVA_BORE(5.047),   ZORVA_BORE(4.813)}},
    {"6",     {ZORVA_BORE(5.845),  ZORVA_BORE(5.741),  ZORVA_BORE(5.881),  ZORVA_BORE(6.065),   ZORVA_BORE(5.761)}},
    {"8",     {ZORVA_BORE(7.725),  ZORVA_BORE(7.583),  ZORVA_BORE(7.785),  ZORVA_BORE(7.981),   ZORVA_BORE(7.625)}},
    {"10",    {ZORVA_BORE(9.625),  ZORVA_BORE(9.449),  ZORVA_BORE(9.701),  ZORVA_BORE(10.020),  ZORVA_BORE(9.564)}},
    {"12",    {ZORVA_BORE(11.565), ZORVA_BORE(11.315), ZORVA_BORE(11.617), ZORVA_BORE(11.938),  ZORVA_BORE(11.376)}},
}};
#undef ZORVA_BORE

// The bore in inches of a nominal size in a column, for tables built on this
// one: a size the column has no bore for does not compile.
//   boreIn(PipeType::Steel40, "1-1/4") == 1.380
consteval double boreIn(PipeType type, std::string_view nominalSize)
{
    for (const Row& row : kRows)
        if (row.nominalSize == nominalSize && row.bores[static_cast<std::size_t>(type)].present)
            return row.bores[static_cast<std::size_t>(type)].inches;
    throw "the bore table has no bore of this size in this column";
}
consteval double schedule40SteelBoreIn(std::string_view nominalSize) { return boreIn(PipeType::Steel40, nominalSize); }
consteval double typeLCopperBoreIn(std::string_view nominalSize) { return boreIn(PipeType::LCopper, nominalSize); }

// The column a pipe type text selects (type L for any text not matched exactly).
PipeType pipeTypeOf(std::string_view typeText);

// The bore in inches, or nothing where the table has none.
std::optional<double> insideDiameterIn(std::string_view typeText, std::string_view nominalSize);
std::optional<float> insideDiameterInSingle(std::string_view typeText, std::string_view nominalSize);

}  // namespace zorva::PipeInsideDiameterTable
