// The rainwater conductor sizer's section: the roof area the section adds to
// the running area of the run, the flow of rainfall on it and the pipe that
// carries it (storm_pipe_sizing.h, Manning's formula flowing full).
//
//   total area        At = single(running area + added area)         [sq ft]
//   section flow      q  = single(Aadd / 10771) x (i / 4), cut to 3 decimals [cfs]
//   total flow        Q  = single(At / 10771) x (i / 4), cut to 3 decimals,
//                          held in single precision                  [cfs]
//   total flow, gpm   G  = single(At / 24) x (i / 4), cut to 2 decimals [gpm]
//   slope             S  = slope percent / 100
//
// i the rainfall intensity in in/h; the pipe is sized on Q with the roughness n
// and S, its percent loaded floor(10000 Q / Qc) / 100.
//
// Worked example: 10000 sq ft at 4 in/h, 1.04 %, n = .0145 (the first
// section of a run): q = Q = 0.928 cfs, G = 416.66 gpm, 8 in. at 86.32 %.
#pragma once

#include <optional>

#include "common/entry.h"

namespace zorva::storm::roof_conductor {

// At the reference rainfall of 4 in/h, 24 sq ft of roof give one gpm.
inline constexpr double kRoofSqFtPerGpmAtReferenceRainfall = 24.0;

struct Inputs {
    SingleEntry addedAreaSqFt;     // the area the section adds; blank adds nothing
    SingleEntry runningAreaSqFt;   // the run's area before this section
    NumberEntry rainfallInPerHour;
    NumberEntry slopePercent;
    NumberEntry roughness;         // Manning's n
    NumberEntry counter;           // sections so far
};

// Why a press ends before anything changes.
enum class Stop {
    None,
    Unreadable,            // a design value blank or no number, or an added area
                           // that is text: the first of them is noted
    RunningAreaUnknown,    // the running area holds no number (a damaged file)
    OverLimit,             // an area beyond single precision, or a flow beyond the table
};

// The boxes are taken in the order rainfall, added area, slope, running area,
// roughness. The rainfall, slope and roughness size every section: where one is
// blank or no number the section is not added (no row, no count, no area),
// as for an added area that is text; a blank added area adds nothing.
struct Results {
    Stop stop = Stop::None;
    Unreadable unreadable;
    // Of a completed press:
    std::optional<float> addedAreaSqFt;     // the area as added (0 for a blank box)
    std::optional<float> totalAreaSqFt;     // also the new running area
    std::optional<double> sectionFlowCfs;
    std::optional<float> totalFlowCfs;
    std::optional<double> totalFlowGpm;
    std::optional<double> nominalIn;        // the pipe size
    std::optional<double> percentLoaded;
    // Counter + 1: the section number and the next counter; kept where the
    // counter holds no number.
    Shown<double> nextCounter;
};

Results calculate(const Inputs& in);

}  // namespace zorva::storm::roof_conductor
