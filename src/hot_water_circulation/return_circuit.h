// Friction head of the primary branch of a complex hot water return, section
// by section, by Hazen-Williams in feet of head over the section's length:
//   hf = L x 0.002083 x (100 / C)^1.85 x Q^1.85 / d^4.87 x (F + 100) / 100,
// formed in that order and cut to two decimals, with L in feet, Q in gpm, d
// the type L copper bore in inches and F the fittings allowance in percent.
// Friction rate r = floor(hf x 1000 / L) / 10 feet per 100 feet. The pump head
// is the sum of the sections plus the mixing valve loss, psi x 2.31 cut to two
// decimals. Worked example: 100 ft, 2 gpm, 3/4 inch (bore 0.785), C 140, F 50:
// hf = 1.96, r = 1.9.
#pragma once

#include <array>
#include <optional>

#include "common/entry.h"

namespace zorva::return_circuit {

// Nothing when an operation cannot be evaluated: C or the bore not above 0, a
// negative flow, a result that is not finite.
std::optional<double> sectionFrictionFt(double lengthFt, double flowGpm, double boreIn, double cValue,
                                        double fittingsPercent);
// A length of 0 counts as 1 foot.
std::optional<double> frictionRatePer100Ft(double frictionFt, double lengthFt);
double valveHeadFt(double valvePsi);

// ---------------------------------------------------------------- the window

inline constexpr int kSections = 14;

struct Section {
    NumberEntry lengthFt;
    NumberEntry flowGpm;
    NumberEntry sizeIn;  // a listed nominal size takes its type L bore
};

struct Inputs {
    std::array<Section, kSections> sections;
    NumberEntry cValue;
    NumberEntry fittingsPercent;
    NumberEntry valvePsi;
};

// A section without a number for its length, flow or size (or with no C or
// fittings allowance) has no friction and no rate: its boxes are emptied
// rather than showing a figure that no input supports. A section whose three
// boxes are each blank or 0 is unused and adds nothing to the total; a section
// with inputs that cannot be worked out (a size of 0 beside a length and flow,
// a blank flow beside a length) leaves the total without a figure, since the
// pump head would otherwise come out too low. With every section unused the
// total is the valve's head alone. The first box found without a number is
// noted: the lengths, flows and sizes of the used sections, column by column,
// then the valve loss, the fittings allowance and the C-factor; a blank box of
// a used section is noted too, as the section needs it.
struct Results {
    Unreadable unreadable;
    std::array<std::optional<double>, kSections> frictionFt;
    std::array<std::optional<double>, kSections> ratePer100Ft;
    std::optional<double> totalFt;
};

Results calculate(const Inputs& in);

}  // namespace zorva::return_circuit
