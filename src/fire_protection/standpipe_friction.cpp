/*
 * Works out each standpipe section's friction loss and the run's total from the parsed inputs.
 * calculate sorts each section into used or unused and asks for the fittings allowance and C only
 * when some section is used. It computes a loss for each used section, then feeds every section's
 * loss into a SectionRun whose sum becomes the total.
 */
#include "fire_protection/standpipe_friction.h"

#include <algorithm>
#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/section_run.h"

namespace zorva::standpipe_friction {

namespace {
namespace HW = HazenWilliamsFriction;
using UnitConstants::kPercent;
// Losses are cut to three decimals, not rounded: 11.2675 becomes 11.267.
constexpr int kLossDecimals = 3;

std::optional<double> sectionLossPsi(const Section& s, double fittingsPercent, double cValue)
{
    const auto q = s.flowGpm.value(), l = s.lengthFt.value(), d = s.diameterIn.value();
    // A flow, length or diameter that holds no number gives no loss for the section.
    if (!q || !l || !d) return std::nullopt;
    const auto perFoot = HW::psiPerFootOfRatio(*q, cValue, *d, HW::kStandpipePsiPerFoot);
    if (!perFoot) return std::nullopt;
    // With F = 50 the factor is (50 + 100) / 100 = 1.5.
    const double value = *perFoot * *l * (fittingsPercent + kPercent) / kPercent;
    if (!std::isfinite(value)) return std::nullopt;
    return finiteOrNothing(truncateDecimals(value, kLossDecimals));
}
}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    const auto unused = [](const Section& s) { return SectionRun::unused({s.flowGpm, s.lengthFt, s.diameterIn}); };
    std::optional<double> f, c;
    // An all-unused grid reads neither F nor C, so leaving those boxes blank is not reported.
    if (!std::all_of(in.sections.begin(), in.sections.end(), unused)) {
        f = r.unreadable.need(in.fittingsPercent);
        c = r.unreadable.need(in.cValue);
    }
    SectionRun run;
    for (std::size_t i = 0; i < in.sections.size(); ++i) {
        const Section& s = in.sections[i];
        if (unused(s)) {
            r.lossPsi[i] = 0.0;
        } else {
            for (const NumberEntry* e : {&s.flowGpm, &s.lengthFt, &s.diameterIn}) r.unreadable.need(*e);
            // If F or C is missing, a used section's loss stays empty.
            if (f && c) r.lossPsi[i] = sectionLossPsi(s, *f, *c);
        }
        // Unused sections are added too, carrying their 0.
        run.add(r.lossPsi[i], {s.flowGpm, s.lengthFt, s.diameterIn});
    }
    if (const auto sum = run.sum()) r.totalPsi = finiteOrNothing(*sum);
    return r;
}

}  // namespace zorva::standpipe_friction
