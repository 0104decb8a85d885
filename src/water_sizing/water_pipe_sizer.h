// The water pipe sizer's two calculations: a press of "Calculate", which sizes
// one section of type L copper water supply pipe from the running total of
// supply fixture units (SFU), and a press of a fixture button of the adder
// panel, which adds one fixture's SFU to the section's additional units.
//
// Calculate, on the tables of pipe_size_tables.h:
//   total    T = R + A      R the running total of the sections before, A the
//                           section's additional units, both SFU; a blank A
//                           adds nothing; without R the total is A as typed
//   size     the first row of the flush type's table whose cell, in the column
//            of the maximum friction loss (2, 3, 4 or 5 psi per 100 ft), is at
//            least T; none above 15000 SFU
//   percent  P = T / cell x 100 in double, rounded to single precision and cut
//            to two decimals (percent loaded of the chosen size)
//   section  the section number plus one
// Worked example: flush valves, 4 psi per 100 ft, R 0 and A 10 give T 10, the
// 2 in size (cell 105) and P 9.52; the section number goes from 1 to 2.
//
// No widgets here.
#pragma once

#include <string>
#include <string_view>

#include "common/entry.h"
#include "water_sizing/pipe_size_tables.h"

namespace zorva::water_pipe_sizer {

using water_sizing::FixtureAdder;
using water_sizing::FlushType;

struct Inputs {
    NumberEntry frictionPsiPer100Ft;          // maximum friction loss
    FlushType flush = FlushType::FlushValves;
    NumberEntry sectionNumber;                // the section the press sizes: a number, or a label ("A1")
    NumberEntry additionalSfu;                // A
    std::string additionalSfuText;            // A as typed
    NumberEntry runningTotalSfu;              // R
};

// Why a press ends before it writes anything, in the order the press checks.
enum class Stop {
    None,
    FrictionNotInTable,         // the friction loss is not the number 2, 3, 4 or 5
    AdditionalUnitsNotANumber,  // A is text that is no number: nothing changes
    OverLimit,                  // T above 15000 SFU, or no total at all
};

// After the friction loss, A is read; text that is no number is noted as
// unreadable. A blank A adds nothing. The section box may hold a label that is
// no number ("A1", "B-2"): it is kept as typed, silently, and the press goes
// on; a number there steps on by one. A running total that is no number counts
// as none (the hidden box is the sizer's own, never typed).
struct Results {
    Stop stop = Stop::None;          // when not None, nothing below is shown
    Unreadable unreadable;
    Shown<double> sectionNumber;     // kept when the section box holds no number
    std::string totalText;           // T as written: R + A, or A as typed without R
    std::string_view sizeWritten;    // nominal size in inches as the table writes it
    Shown<float> percentLoaded;      // kept when it cannot be held (an overflow)
};

Results calculate(const Inputs& in);

// A fixture button: the additional units box as typed, and the water chosen.
struct AdderInputs {
    std::string additionalSfuText;
    bool hotWater = false;
};

// The additional units after the press: the fixture's SFU on the chosen water
// added to the number in the box, an empty box counting as 0. Kept when the
// fixture has no load on that water (the box is not read), or when the box
// holds anything else that is no number (one blank included), which is noted
// as unreadable. Example: an empty box and "PRIVATE BATH" on cold water give
// 1.5; "BATH GRP TANK" then gives 4.2.
struct AdderResults {
    Shown<double> additionalSfu;
    Unreadable unreadable;
};
AdderResults addFixture(const FixtureAdder& fixture, const AdderInputs& in);

}  // namespace zorva::water_pipe_sizer
