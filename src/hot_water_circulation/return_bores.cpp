#include "hot_water_circulation/return_bores.h"

#include <array>
#include <string_view>

#include "common/pipe_bores.h"

namespace zorva::hot_water {

namespace {
// The listed return sizes: nominal inches and the size as the bore table writes it.
struct ReturnSize {
    double nominalIn;
    std::string_view tableSize;
};
constexpr std::array<ReturnSize, 6> kReturnSizes = {{
    {0.5, "1/2"}, {0.75, "3/4"}, {1, "1"}, {1.25, "1-1/4"}, {1.5, "1-1/2"}, {2, "2"},
}};
constexpr std::string_view kTypeLCopper = "L_Copper";
}  // namespace

double returnBoreIn(double size)
{
    for (const ReturnSize& s : kReturnSizes)
        if (s.nominalIn == size) return *PipeInsideDiameterTable::insideDiameterIn(kTypeLCopper, s.tableSize);
    return size;
}

}  // namespace zorva::hot_water
