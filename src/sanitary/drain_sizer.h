// A press of "Calculate" in the building sanitary drain sizer: one section of
// the drain sized from the running total of drainage fixture units (DFU), on
// the tables and rules of drain_size_tables.h.
//
//   total    T = R + A       R the running total of the sections before, A the
//                            section's new units, both DFU; a blank A adds
//                            nothing; without R the total is A alone; an A
//                            that is text but no number is noted as unreadable
//                            and the press changes nothing
//   size     the first size of the code block's column for the slope (the
//            Uniform code's slope rules choosing the column) whose maximum is at
//            least T; above the column the largest size, with the limit message
//   percent  floor(10000 x T / maximum) / 100 on the ratio held in single
//            precision (percent loaded)
//   section  the section number plus one
// Worked example: International code, 1/8 in/ft, R 0 and A 37 give T 37, the
// 4 in size (maximum 180) and 20.55 percent; the section goes from 1 to 2.
//
// No widgets here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/entry.h"
#include "sanitary/drain_size_tables.h"

namespace zorva::drain_sizer {

struct Inputs {
    NumberEntry newDfu;             // A
    NumberEntry sectionNumber;      // the section the press sizes
    NumberEntry runningTotalDfu;    // R
    std::string plumbingCode;       // the code text, compared exactly
    DrainSlope slope = DrainSlope::None;
    bool uniformLatch = false;      // the Uniform code's 80 percent latch
};

struct Results {
    // The new units when they are text but no number: then nothing below is
    // shown or changed (no section, total, row or latch). A section number or
    // running total that is no number is not noted: only a damaged data file
    // leaves one in those boxes, which the engineer does not type into, and the
    // press goes on without it.
    Unreadable unreadable;
    // Shown in order before the results: the Uniform code's slope message,
    // then the limit message.
    std::vector<std::string> messages;
    bool setsUniformLatch = false;
    std::string_view slopeText;           // "1/16" .. "1/2", empty with no slope
    Shown<double> sectionNumber;          // kept when the section holds no number
    std::optional<double> totalDfu;       // T; empty without a total
    Shown<double> runningTotalDfu;        // the new R: T, or kept without a total
    std::optional<double> sizeIn;         // nominal size in inches; empty without a total
    Shown<float> percentLoaded;           // empty without a total, kept when it cannot be held
};

Results calculate(const Inputs& in);

}  // namespace zorva::drain_sizer
