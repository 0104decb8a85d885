/*
 * Turns a material row, a temperature rise, a section length and a pipe size into the section's
 * growth, the longest section within the 1-1/2 inch limit and the loop dimensions. calculate reads
 * the inputs and looks the material up by exact name. It passes the growth on to the warning and,
 * together with the size, to loopFor; any result whose inputs or steps fail stays empty.
 */
#include "hot_water_circulation/expansion_loop.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva::expansion_loop {

namespace {
using UnitConstants::kInchesPerFoot;
constexpr double kLoopLengthShare = 0.4;
constexpr double kLoopWidthShare = 0.2;
}  // namespace

const PipeMaterial* findMaterial(std::string_view name)
{
    for (const PipeMaterial& m : kMaterials)
        if (m.name == name) return &m;
    return nullptr;
}

std::optional<double> expansionIn(const PipeMaterial& m, double riseDegF, double lengthFt)
{
    return finiteOrNothing(truncateDecimals(kInchesPerFoot * (m.expansionInPerInPerDegF * (riseDegF * lengthFt)), 3));
}

std::optional<double> longestSectionFt(const PipeMaterial& m, double riseDegF)
{
    const double growthPerFoot = kInchesPerFoot * (m.expansionInPerInPerDegF * riseDegF);
    // A zero rise gives no growth, so no length bounds the section. Example: copper at a 140 F
    // rise grows 0.016464 in per foot, and 1.5 / 0.016464 = 91.1 is floored to 91 ft.
    if (growthPerFoot == 0.0) return std::nullopt;
    return finiteOrNothing(std::floor(kMaxExpansionIn / growthPerFoot));
}

std::optional<Loop> loopFor(const PipeMaterial& m, double expansionIn, double pipeSizeIn)
{
    const double product = expansionIn * pipeSizeIn;
    // The negated test rejects a NaN product as well as a negative one.
    if (!(product >= 0.0)) return std::nullopt;
    const double developed = truncateDecimals(std::pow(product, 0.5) * m.loopFactor, 1);
    if (!std::isfinite(developed)) return std::nullopt;
    return Loop{developed, truncateDecimals(kLoopLengthShare * developed, 1),
                truncateDecimals(kLoopWidthShare * developed, 1)};
}

Results calculate(const Inputs& in)
{
    Results r;
    // The inputs are read in the order length, rise, material, size, and the first unreadable one
    // is noted in that order.
    const auto length = r.unreadable.need(in.lengthFt);
    const auto rise = r.unreadable.need(in.riseF);
    const PipeMaterial* material = findMaterial(in.material);
    if (!material) r.unreadable.noteOffList(in.material);
    const auto size = r.unreadable.need(in.sizeIn);
    if (material && length && rise) r.expansionIn = expansionIn(*material, *rise, *length);

    // An expansion is set only when the material and rise were found, so both dereferences below
    // hold.
    if (r.expansionIn && *r.expansionIn > kMaxExpansionIn) {
        if (const auto longest = longestSectionFt(*material, *rise))
            r.warning = std::string("Expansion exceeds recommended 1-1/2 inches maximum. Recommend reducing maximum "
                                    "length of section to") +
                        (*longest >= 0 ? " " : "") + formatDouble(*longest) + " feet.";
    }

    std::optional<Loop> loop;
    if (r.expansionIn && size) loop = loopFor(*material, *r.expansionIn, *size);
    if (loop) {
        r.developedFt = loop->developedFt;
        r.loopLengthFt = loop->lengthFt;
        r.loopWidthFt = loop->widthFt;
    }
    return r;
}

}  // namespace zorva::expansion_loop
