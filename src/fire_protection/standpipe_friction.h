// Friction loss of the longest standpipe run, section by section, by
// Hazen-Williams on the ratio Q / C with a fittings allowance:
//   loss = (((4.52 (Q / C)^1.85) / d^4.86) L (F + 100)) / 100  psi,
// cut to three decimals, with Q the section's flow in gpm, C the
// Hazen-Williams coefficient, d the diameter in inches as typed, L the length
// in feet and F the fittings allowance in percent. The total is the sum of the
// sections' three-decimal losses.
//
// Worked example: C 120, F 50; 500 gpm over 100 ft of 4 inch:
// 0.0751168 psi/ft x 100 x 1.5 = 11.2675 -> 11.267 psi; 250 gpm over 50 ft of
// 2.5 inch: 15.3436 -> 15.343 psi; total 26.61 psi.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::standpipe_friction {

inline constexpr int kSections = 12;

struct Section {
    NumberEntry flowGpm;
    NumberEntry lengthFt;
    NumberEntry diameterIn;
};

struct Inputs {
    std::array<Section, kSections> sections;
    NumberEntry fittingsPercent;  // F
    NumberEntry cValue;           // C
};

// A section whose flow, length and diameter are each blank or 0 is unused: its
// loss is 0 and it adds nothing (a run of unused sections totals 0). A used
// section that cannot be worked out (a blank or non-numeric box, C = 0, a
// negative flow or diameter) has no loss and leaves the total empty, so that
// the push into the fire pump never carries a total that is too low.
//
// The first input that a used section needs and finds no number in is noted
// as unreadable, in the order the fittings allowance, C, then each used
// section's flow, length and diameter; the allowance and C only where a
// section is in use (a blank grid needs neither).
struct Results {
    Unreadable unreadable;
    std::array<std::optional<double>, kSections> lossPsi;
    std::optional<double> totalPsi;
};

Results calculate(const Inputs& in);

}  // namespace zorva::standpipe_friction
