// Linear expansion of a straight pipe section and the expansion loop that
// takes it up.
//
//   expansion dL = 12 alpha dT L  inches, cut to three decimals, with alpha the
//       material's coefficient in inches per inch per degree F, dT the
//       temperature rise in degrees F and L the section length in feet (the
//       products formed as alpha (dT L), then times 12);
//   longest section within 1-1/2 inches N = floor(1.5 / (12 alpha dT)) feet;
//   developed loop length Ld = K sqrt(dL D) feet, cut to one decimal, with D
//       the nominal pipe size in inches and K the material's loop factor;
//   loop length 0.4 Ld and width 0.2 Ld, each cut to one decimal.
//
// Worked example: copper, 100 ft, rise 80 F, 1 inch: dL = 0.9408 -> 0.94,
// Ld = 7.4 sqrt(0.94) = 7.17 -> 7.1, loop 2.8 long and 1.4 wide.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/entry.h"

namespace zorva::expansion_loop {

struct PipeMaterial {
    std::string_view name;            // as the material list writes it
    double expansionInPerInPerDegF;   // alpha
    double loopFactor;                // K
};

// PipeExpansionCoefficient and LoopLengthFactor, a table of pipe material
// constants: a row gives the material as the material list writes it, its
// coefficient of linear expansion alpha in inches per inch per degree F, and
// its loop length factor K (Ld = K sqrt(dL D) in feet, dL and D in inches).
inline constexpr std::array<PipeMaterial, 9> kMaterials = {{
    {"Copper", 0.0000098, 7.4},
    {"Brass", 0.0000104, 6.83},
    {"Steel", 0.0000065, 6.16},
    {"ABS", 0.000055, 19},
    {"PVC I", 0.00003, 17.3},
    {"PVC II", 0.000045, 22.8},
    {"PE", 0.00008, 16.9},
    {"PB", 0.000075, 12.2},
    {"CPVC", 0.000035, 12.2},
}};

// The most expansion a section should take, inches.
inline constexpr double kMaxExpansionIn = 1.5;

// The row whose name equals the text exactly (case and blanks included).
const PipeMaterial* findMaterial(std::string_view name);

// dL in inches; nothing when not finite.
std::optional<double> expansionIn(const PipeMaterial& m, double riseDegF, double lengthFt);
// N in feet; nothing for no rise or a result that is not finite.
std::optional<double> longestSectionFt(const PipeMaterial& m, double riseDegF);

struct Loop {
    double developedFt;
    double lengthFt;
    double widthFt;
};
// Nothing when dL D is negative or a result is not finite.
std::optional<Loop> loopFor(const PipeMaterial& m, double expansionIn, double pipeSizeIn);

// ---------------------------------------------------------------- the window

inline constexpr const char* kWarningCaption = "Expansion Warning";

struct Inputs {
    NumberEntry lengthFt;  // L
    NumberEntry riseF;     // dT
    std::string material;  // a name of the material list
    NumberEntry sizeIn;    // D
};

// Each result needs the inputs it comes from: without a number (or a material
// of the list) it has no value, and its box is emptied rather than showing a 0
// that no input supports. An expansion above 1-1/2 inches brings a warning
// naming the longest section within it (worked example at 200 ft: 1.881
// inches, "... length of section to 159 feet."); the warning is advice only,
// the results follow it. The first of the length, the rise, the material and
// the pipe size that cannot be read is noted: a box without a number, or a
// material that is no name of the list (compared exactly, so "copper" matches
// no row).
struct Results {
    Unreadable unreadable;
    std::optional<std::string> warning;
    std::optional<double> expansionIn;
    std::optional<double> developedFt;
    std::optional<double> loopLengthFt;
    std::optional<double> loopWidthFt;
};

Results calculate(const Inputs& in);

}  // namespace zorva::expansion_loop
