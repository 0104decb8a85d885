// Building sanitary drain sizing: the drainage fixture unit capacity of each
// nominal drain size by plumbing code and slope, the choice of table under the
// Uniform code's slope rules, the size lookup and the percent loaded.
//
// A section is sized from the total drainage fixture units (DFU) it carries:
// the smallest size whose maximum is at least the total. Percent loaded is the
// total over that maximum, the ratio held in single precision and cut down to
// two decimals of a percent. Example: International code, 1/8 in/ft, 37 DFU
// gives a 4 inch drain loaded 37 / 180 = 20.55 percent.
//
// No Qt here: the window reads its boxes, calls these, writes its boxes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zorva {

// The three code blocks of the capacity table. "Uniform" and "National Std."
// are matched exactly (letter case and blanks count); every other code text,
// "International", "Standard" and "BOCA" among them, is the International block.
enum class PlumbingCodeBlock { International, NationalStd, Uniform };
PlumbingCodeBlock plumbingCodeBlock(std::string_view codeText);

// The drain slope chosen by the engineer; None when no slope option is set
// (only a data file can leave none).
enum class DrainSlope { None, Sixteenth, Eighth, Quarter, Half };
// "1/16", "1/8", "1/4", "1/2", or empty for None.
std::string_view slopeText(DrainSlope slope);

// The columns of DrainFixtureUnitTable. The International and National Std.
// blocks have one column per slope; the Uniform block has its 1/4 in/ft column
// and its 80 percent table.
enum class DrainTable { Sixteenth, Eighth, Quarter, Half, UniformEightyPercent };

// DrainFixtureUnitTable, one row per nominal size: size in inches, then the
// maximum DFU carried at 1/16, 1/8, 1/4 and 1/2 inch per foot; no value where
// the size is not offered at that slope.
struct DrainCapacityRow {
    double sizeIn;
    std::array<std::optional<double>, 4> maxDfuBySlope;  // 1/16, 1/8, 1/4, 1/2 in/ft
};
// The Uniform block: size in inches, maximum DFU at 1/4 in/ft, and the 80
// percent table used for every other slope (80 percent of the 1/4 in/ft value
// cut down to a whole unit, except the first, 0.8).
struct UniformCapacityRow {
    double sizeIn;
    double quarterMaxDfu;
    double eightyPercentMaxDfu;
};

inline constexpr std::optional<double> kNotOffered{};

// DrainFixtureUnitTable, International block: a drain sizing table by fixture
// units and slope. A row gives a nominal drain size in inches and the most DFU
// it carries at 1/16, 1/8, 1/4 and 1/2 inch per foot.
inline constexpr std::array<DrainCapacityRow, 12> kInternationalDrainTable{{
    // size in   1/16 in/ft   1/8 in/ft    1/4 in/ft  1/2 in/ft
    {1.25, {kNotOffered, kNotOffered, 1, 1}},
    {1.5, {kNotOffered, kNotOffered, 3, 3}},
    {2, {kNotOffered, kNotOffered, 21, 26}},
    {2.5, {kNotOffered, kNotOffered, 24, 31}},
    {3, {kNotOffered, 36, 42, 50}},
    {4, {kNotOffered, 180, 216, 250}},
    {5, {kNotOffered, 390, 480, 575}},
    {6, {kNotOffered, 700, 840, 1000}},
    {8, {1400, 1600, 1920, 2300}},
    {10, {2500, 2900, 3500, 4200}},
    {12, {3900, 4600, 5600, 6700}},
    {15, {7000, 8300, 10000, 12000}},
}};

// DrainFixtureUnitTable, National Std. block: the same kind of table with the
// same columns, DFU by size (in) and slope. Sizes 1.25, 1.5, 2.5 and 5 are not
// offered; 12 inch at 1/16 in/ft carries 2900.
inline constexpr std::array<DrainCapacityRow, 8> kNationalStdDrainTable{{
    // size in   1/16 in/ft   1/8 in/ft    1/4 in/ft  1/2 in/ft
    {2, {kNotOffered, kNotOffered, 21, 26}},
    {3, {kNotOffered, kNotOffered, 42, 50}},
    {4, {kNotOffered, 180, 216, 250}},
    {6, {kNotOffered, 700, 840, 1000}},
    {8, {1400, 1600, 1920, 2300}},
    {10, {2500, 2900, 3500, 4200}},
    {12, {2900, 4600, 5600, 6700}},
    {15, {7000, 8300, 10000, 12000}},
}};

// DrainFixtureUnitTable, Uniform block: a drain sizing table by fixture units.
// A row gives a nominal drain size in inches, the most DFU it carries at 1/4
// in/ft, and the most in the 80 percent table that serves the other slopes.
inline constexpr std::array<UniformCapacityRow, 10> kUniformDrainTable{{
    // size in, 1/4 in/ft, 80 percent table
    {1.5, 1, 0.8},
    {2, 8, 6},
    {2.5, 14, 11},
    {3, 35, 28},
    {4, 216, 172},
    {5, 428, 342},
    {6, 720, 576},
    {8, 2640, 2112},
    {10, 4680, 3744},
    {12, 8200, 6560},
}};

// One size that a column offers, with the most DFU it carries.
struct DrainSizeCapacity {
    double sizeIn;
    double maxDfu;
};

// The sizes a column offers, ascending, with their maxima. Empty for a column
// the block does not have (the Uniform block has only 1/4 in/ft and 80 percent;
// the others have no 80 percent table).
std::vector<DrainSizeCapacity> drainColumn(PlumbingCodeBlock block, DrainTable table);

// The Uniform code's slope messages, and the limit message.
inline constexpr const char* kUniformSixteenthMessage = "1/16 inch slope not allowed under Uniform Plumbing Code!";
inline constexpr const char* kUniformEighthMessage =
    "1/8 inch slope not allowed under Uniform Plumbing Code! See Chapter 7 for exceptions.";
inline constexpr const char* kUniformHalfMessage = "1/2 inch slope not recognized under Uniform Code!";
inline constexpr const char* kDrainLimitMessage = "Fixture units have exceeded the limits of this program!";

// The table a press sizes from, the messages it shows first (in order), and
// whether it sets the Uniform 80 percent latch.
struct DrainTableChoice {
    DrainTable table;
    std::vector<const char*> messages;
    bool setsUniformLatch = false;
};

// International and National Std.: the column of the slope, 1/16 in/ft when no
// slope is set. Uniform: the 1/16 in/ft message first when that slope is set;
// then the 80 percent table when the latch is set; else at 1/8 in/ft the 1/8
// message, the latch set and the 80 percent table; else at 1/4 in/ft the 1/4
// in/ft column; else the 80 percent table, with the 1/2 message at 1/2 in/ft.
// The latch is neither read nor changed under the other blocks.
DrainTableChoice chooseDrainTable(PlumbingCodeBlock block, DrainSlope slope, bool uniformLatch);

// The drain size for a total: the first size whose maximum is at least the
// total (zero and negative totals take the first size). Above the column's
// largest maximum the size is the largest size and overLimit is set; the
// capacity is then that largest maximum.
struct DrainSizing {
    double sizeIn;
    double capacityDfu;
    bool overLimit;
};
DrainSizing sizeDrain(std::span<const DrainSizeCapacity> column, double totalDfu);

// Load ratio total / capacity, the quotient held in single precision.
float drainLoadRatio(double totalDfu, double capacityDfu);
// Percent loaded: floor(10000 x ratio) / 100 on the single-precision ratio,
// the product formed exactly, the result held in single precision. 25.2 DFU on
// a 36 DFU size is the ratio 0.7, held as 0.69999999, giving 69.99.
float drainPercentLoaded(float loadRatio);

}  // namespace zorva
