// The storm sewer sizer's section, by the rational method on a running sum of
// runoff coefficient x area, and the pipe that carries it (storm_pipe_sizing.h,
// Manning's formula flowing full).
//
//   section's C x A   ca = C x A                                      [sq ft]
//   running sum       CA = single(sum before + single(ca))            [sq ft]
//   section flow      q  = single((ca / 10771) x (i / 4))             [cfs]
//   total flow        Q  = single((CA / 10771) x (i / 4))             [cfs]
//   flow shown        Qs = Q cut to 2 decimals (single)               [cfs]
//   flow in gpm       G  = Qs as shown x 449                          [gpm]
//   slope             S  = single(slope percent / 100)
//
// C the section's own runoff coefficient (it weighs only its own area), A the
// area the section adds in sq ft, i the rainfall intensity in in/h. The pipe
// is sized on Q with the roughness n and S; its percent loaded is
// floor(10000 Q / Qc) / 100, and floor(100000 Q / Qc) / 1000 in the grid row.
//
// Worked example: 10000 sq ft of roof (C = 1.0) at 4 in/h, 1 %, n = .0145,
// the first section: Q = 0.9284189 cfs, shown 0.92 (413.08 gpm), D = 7.59 in.,
// 8 in. at 88.07 % (88.077 in the row).
#pragma once

#include <optional>

#include "common/entry.h"

namespace zorva::storm::storm_sewer {

struct Inputs {
    SingleEntry areaSqFt;               // the area the section adds; blank adds nothing
    SingleEntry runoff;                 // the section's runoff coefficient C
    NumberEntry runningWeightedSqFt;    // the run's sum of C x A before this section
    SingleEntry rainfallInPerHour;
    SingleEntry slopePercent;
    SingleEntry roughness;              // Manning's n
    NumberEntry counter;                // sections so far
};

// Why a press ends before anything changes.
enum class Stop {
    None,
    Unreadable,           // a design value blank or no number, or an area that
                          // is text: the first of them is noted
    RunningSumUnknown,    // the running sum holds no number (after Open)
    OverLimit,            // a sum beyond single precision, or a flow beyond the table
};

// The boxes are taken in the order rainfall, area, running sum, runoff
// coefficient, slope, roughness. The rainfall, coefficient, slope and roughness
// are the section's design values: where one is blank or no number the section
// is not added (no row, no count, no area), as for an area that is text; a
// blank area adds nothing.
struct Results {
    Stop stop = Stop::None;
    Unreadable unreadable;
    // Of a completed press:
    std::optional<float> weightedAreaSqFt;   // the new running sum of C x A
    std::optional<float> sectionFlowCfs;
    std::optional<float> totalFlowCfs;
    std::optional<float> shownFlowCfs;
    std::optional<double> totalFlowGpm;
    std::optional<double> nominalIn;         // the pipe size
    std::optional<double> percentLoaded;
    std::optional<double> rowPercentLoaded;  // three decimals, for the grid row
    // Counter + 1: the section number and the next counter; kept where the
    // counter holds no number.
    Shown<double> nextCounter;
};

Results calculate(const Inputs& in);

}  // namespace zorva::storm::storm_sewer
