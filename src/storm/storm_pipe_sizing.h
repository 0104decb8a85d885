// Storm pipe sizing by the Manning formula for a circular pipe flowing full,
// shared by the rainwater conductor sizer and the storm sewer sizer.
//
//   computed diameter  D  = (1653 Q n / S^0.5)^0.375, cut to k decimals   [in]
//   full-flow capacity Qc = d^2.67 S^0.5 / (1653 n)                      [cfs]
//   percent loaded        = floor(10000 Q / Qc) / 100
//
// with Q the design flow in cubic feet per second, n the Manning roughness
// (dimensionless), S the slope as a fraction and d the capacity diameter of the
// nominal size that D falls in (StormPipeSizeTable).
//
// Worked example (rainwater conductor sizer): Q = 0.928 cfs, n = 0.0145,
// S = 0.0104: D = 7.5 in, nominal 8 in, Qc at 7.94 in = 1.0752 cfs, 86.32 %.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "common/entry.h"

namespace zorva::storm {

// Rainfall on a drained area: at the reference rainfall of 4 in/h, 10771 sq ft
// give one cubic foot per second (A x i / 43,084 cfs for A in sq ft and i in in/h).
inline constexpr double kSqFtPerCfsAtReferenceRainfall = 10771.0;
inline constexpr double kReferenceRainfallInPerHour = 4.0;

// Manning's full-flow constant for a diameter in inches, a flow in cubic feet
// per second and the slope as a fraction.
inline constexpr double kManningFullFlowConstant = 1653.0;
inline constexpr double kDiameterExponent = 0.375;
// 2.67 as the tables were computed, not 8/3.
inline constexpr double kCapacityDiameterExponent = 2.67;
inline constexpr double kSlopeExponent = 0.5;

// One band of StormPipeSizeTable: a computed diameter up to limitIn (and above
// the band before) takes the nominal size; its capacity is figured at the
// capacity diameter, which equals the limit.
struct StormPipeBand {
    double limitIn;
    int nominalIn;
    double capacityDiameterIn;
};

// StormPipeSizeTable, 11 bands from 2 to 21 in: a storm pipe sizing table by the
// computed Manning diameter. Columns: limit of the computed diameter (in),
// nominal size (in), capacity diameter (in). Above the last limit the flow is
// beyond the table.
inline constexpr std::array<StormPipeBand, 11> kStormPipeSizeTable{{
    {1.96, 2, 1.96},
    {2.96, 3, 2.96},
    {3.94, 4, 3.94},
    {4.94, 5, 4.94},
    {5.94, 6, 5.94},
    {7.94, 8, 7.94},
    {9.94, 10, 9.94},
    {11.94, 12, 11.94},
    {14.94, 15, 14.94},
    {17.94, 18, 17.94},
    {21.5, 21, 21.5},
}};

// The two sizers hold their numbers differently.
//   RoofConductor: 1653 Q rounded to single before it meets n, D cut to one
//                  decimal and compared in double.
//   StormSewer:    1653 Q n in double, D cut to two decimals, held as single and
//                  compared with the limits as singles.
enum class StormSizer { RoofConductor, StormSewer };

// The computed diameter in inches, or nothing where the formula cannot be
// evaluated (a slope of zero or below, a negative base, a result that is not
// finite).
std::optional<double> manningFullFlowDiameter(StormSizer sizer, float flowCfs, double roughness, double slope);

// The band of a computed diameter (a value equal to a limit takes that band),
// or nothing above the last limit. Compared in the sizer's precision.
std::optional<StormPipeBand> stormPipeBand(StormSizer sizer, double diameterIn);
std::optional<std::size_t> stormPipeBandIndex(StormSizer sizer, double diameterIn);

// Full-flow capacity in cfs, or nothing where it cannot be evaluated (a
// negative slope, a roughness of zero, a result that is not finite).
std::optional<double> fullFlowCapacity(double capacityDiameterIn, double roughness, double slope);

// floor(10000 r) / 100 and, for the storm sewer's tabulation row, floor(100000 r) / 1000.
double percentLoaded(double loadRatio);
double percentLoadedThreeDecimals(double loadRatio);

// One section sized: the over-limit finding, or the nominal size and the load
// ratio Q / Qc where they can be decided.
struct StormPipeSizing {
    bool overLimit = false;
    std::optional<int> nominalIn;
    std::optional<double> loadRatio;
};

// Sizes a section: the band of the computed diameter, then the next size while
// the flow is above the size's full-flow capacity (Q / Qc > 1); over the limit
// when D lies beyond the table or not even 21 in. carries the flow. Worked
// example (rainwater conductor, 1.04 %): Q = 0.026 cfs gives D = 1.9, the
// 2 in. band, whose 0.025658 cfs it exceeds (101.33 %): 3 in. at 33.71 %.
// No size and no ratio come from a flow, roughness or slope that
// is missing, nor from a roughness or slope of zero or below (a level or
// reversed pipe, a frictionless wall), which Manning's formula cannot size. A
// negative flow (a running area taken below zero) keeps the smallest size and a
// negative load.
StormPipeSizing sizeStormPipe(StormSizer sizer, std::optional<float> flowCfs, std::optional<double> roughness,
                              std::optional<double> slope);

// The results of a section press that stops: nothing changes, so they keep
// only why, and which box (if any) could not be read.
template <typename Results, typename Stop>
Results stoppedPress(Stop why, const Unreadable& unreadable)
{
    Results stopped;
    stopped.stop = why;
    stopped.unreadable = unreadable;
    return stopped;
}

}  // namespace zorva::storm
