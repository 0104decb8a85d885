/*
 * Works out the complex return window's friction figures. calculate marks each of the 14 sections
 * used or unused from its three boxes. It then notes unreadable boxes of used sections column by
 * column, followed by the shared valve loss, fittings allowance and C. Each section's friction and
 * rate are worked out, and every section's friction is handed with its boxes to a SectionRun,
 * whose sum gives the total before the valve head is added.
 */
#include "hot_water_circulation/return_circuit.h"

#include <array>
#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/section_run.h"
#include "hot_water_circulation/return_bores.h"

namespace zorva::return_circuit {

namespace {
constexpr auto kHw = HazenWilliamsFriction::kRecirculationHeadFeet;
}  // namespace

std::optional<double> sectionFrictionFt(double lengthFt, double flowGpm, double boreIn, double cValue,
                                        double fittingsPercent)
{
    namespace HW = HazenWilliamsFriction;
    // Writing the test as !(x > 0) also rejects NaN as well as zero and negative values, before C
    // is used as a divisor.
    if (!(cValue > 0) || !(boreIn > 0)) return std::nullopt;
    // (100 / C)^1.85; a C of 140 gives about 0.537.
    const auto roughness = HW::power(HW::kReferenceC / cValue, kHw.flowExponent);
    const auto flowTerm = HW::power(flowGpm, kHw.flowExponent);
    const auto boreTerm = HW::power(boreIn, kHw.diameterExponent);
    if (!roughness || !flowTerm || !boreTerm) return std::nullopt;
    // The steps follow the order of the header's formula, and the result is truncated to
    // hundredths, so 100 ft, 2 gpm, bore 0.785, C 140 and F 50 give 1.96.
    double t = lengthFt * kHw.coefficient;
    t = t * *roughness;
    t = t * *flowTerm;
    t = t / *boreTerm;
    t = t * (fittingsPercent + UnitConstants::kPercent);
    t = t / UnitConstants::kPercent;
    t = t * 100;
    // floor truncates toward minus infinity, so a negative value would move away from zero.
    return finiteOrNothing(std::floor(t) / 100);
}

std::optional<double> frictionRatePer100Ft(double frictionFt, double lengthFt)
{
    // A zero length counts as 1 ft. Example: 1.96 x 1000 / 100 = 19.6, floored to 19, gives 1.9.
    const double length = lengthFt == 0 ? 1 : lengthFt;
    return finiteOrNothing(std::floor((frictionFt * 1000) / length) / 10);
}

double valveHeadFt(double valvePsi)
{
    // Truncated to hundredths: 5 psi gives 11.55 ft.
    return std::floor((valvePsi * UnitConstants::kFeetOfWaterPerPsi) * 100) / 100;
}

Results calculate(const Inputs& in)
{
    Results r;
    // The boxes are read column by column, lengths, flows, sizes, then the
    // valve loss, the fittings allowance and the C-factor; a box of an unused
    // section is not needed.
    std::array<bool, kSections> used{};
    for (std::size_t i = 0; i < in.sections.size(); ++i) {
        const Section& s = in.sections[i];
        used[i] = !SectionRun::unused({s.lengthFt, s.flowGpm, s.sizeIn});
    }
    // Walks one column at a time through a pointer to member, so all lengths are checked before
    // any flow, and any flow before any size.
    for (NumberEntry Section::*column : {&Section::lengthFt, &Section::flowGpm, &Section::sizeIn})
        for (std::size_t i = 0; i < in.sections.size(); ++i)
            if (used[i]) r.unreadable.need(in.sections[i].*column);
    const auto valve = r.unreadable.need(in.valvePsi);
    const auto fittings = r.unreadable.need(in.fittingsPercent);
    const auto c = r.unreadable.need(in.cValue);

    SectionRun run;
    for (std::size_t i = 0; i < in.sections.size(); ++i) {
        const Section& s = in.sections[i];
        const auto length = s.lengthFt.value(), flow = s.flowGpm.value(), size = s.sizeIn.value();
        // A section without C or fittings, or without one of its own numbers, keeps empty friction
        // and rate.
        if (length && flow && size && c && fittings) {
            r.frictionFt[i] = sectionFrictionFt(*length, *flow, hot_water::returnBoreIn(*size), *c, *fittings);
            if (r.frictionFt[i]) r.ratePer100Ft[i] = frictionRatePer100Ft(*r.frictionFt[i], *length);
        }
        // Added even when the friction is empty, so the run can tell an unused section from one
        // that could not be worked out.
        run.add(r.frictionFt[i], {s.lengthFt, s.flowGpm, s.sizeIn});
    }
    const auto sum = run.sum();
    // The total is set only when the run gives a sum and the valve, C and fittings all read.
    if (valve && c && fittings && sum) r.totalFt = finiteOrNothing(*sum + valveHeadFt(*valve));
    return r;
}

}  // namespace zorva::return_circuit
