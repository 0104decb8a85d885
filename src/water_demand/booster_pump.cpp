/*
 * Works out the booster pump results from the window's readings. These are the suction pressure at
 * the pump from the street side, the discharge pressure the building needs, the total dynamic
 * head, and the service velocity and friction per 100 ft, plus figures used only on the print
 * page. A result whose inputs do not all read as numbers comes back empty instead of failing, and
 * noteUnreadable records the first input that did not read. Pressures are cut to two decimals and
 * converted to feet of head. Some steps reread a value as its box would show it, so chained
 * figures follow what the window displays.
 */
#include "water_demand/booster_pump.h"

#include <cmath>
#include <initializer_list>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_velocity.h"

namespace zorva::booster_pump {

namespace {

using UnitConstants::kFeetOfWaterPerPsi;
using UnitConstants::kFeetPerHundredFeet;
using UnitConstants::kPercent;

// An empty value stays empty; otherwise it goes through truncateDecimals to two places, and a
// non-finite result becomes empty.
std::optional<double> cut(std::optional<double> x)
{
    if (!x) return std::nullopt;
    return finiteOrNothing(truncateDecimals(*x, 2));
}

// Converts before cutting, so the feet come from the full psi value, not from the two-decimal one.
std::optional<double> feet(std::optional<double> psi)
{
    if (!psi) return std::nullopt;
    return cut(finiteOrNothing(kFeetOfWaterPerPsi * *psi));
}

// Stops at the first entry that is not a number; an empty list passes.
bool allPresent(std::initializer_list<const NumberEntry*> values)
{
    for (const NumberEntry* v : values)
        if (!v->isNumber()) return false;
    return true;
}

double valueOf(const NumberEntry& e) { return *e.value(); }

std::optional<double> serviceFriction(const Inputs& in)
{
    // Gives friction in psi per foot of service pipe from flow, C-value and pipe size; if any of
    // the three is missing the result is empty.
    if (!allPresent({&in.demandGpm, &in.cValue, &in.serviceSizeIn})) return std::nullopt;
    return HazenWilliamsFriction::psiPerFootInSequence(valueOf(in.demandGpm), valueOf(in.cValue),
                                                       valueOf(in.serviceSizeIn), HazenWilliamsFriction::kPsiPerFoot);
}

// Psuc: the street pressure less the seven suction-side terms, left to right.
std::optional<double> suctionPressure(const Inputs& in)
{
    if (!allPresent({&in.demandGpm, &in.streetPsig, &in.tapDropPsi, &in.mainAllowancePsi, &in.pumpHeightFt,
                     &in.serviceSizeIn, &in.cValue, &in.serviceLengthFt, &in.outsideLossesPsi}))
        return std::nullopt;
    // These two losses may be blank and are then read as zero, but text that is not a number still
    // empties the result.
    const auto pi = in.insideSuctionLossesPsi.blankAsZero();
    const auto pb = in.backflowPsi.blankAsZero();
    if (!pi || !pb) return std::nullopt;
    const auto f = serviceFriction(in);
    if (!f) return std::nullopt;
    double p = valueOf(in.streetPsig);
    p -= valueOf(in.tapDropPsi);
    p -= valueOf(in.mainAllowancePsi);
    // The height in feet becomes psi by dividing by the feet of water per psi.
    p -= valueOf(in.pumpHeightFt) / kFeetOfWaterPerPsi;
    // Friction per foot times the service length gives the service pipe loss in psi.
    p -= *f * valueOf(in.serviceLengthFt);
    p -= valueOf(in.outsideLossesPsi);
    p -= *pi;
    p -= *pb;
    return finiteOrNothing(p);
}

// F: the longest run lengthened by the fittings allowance, at the allowable rate.
std::optional<double> buildingFriction(const Inputs& in)
{
    if (!allPresent({&in.longestRunFt, &in.fittingsPercent, &in.allowableRatePsiPer100Ft})) return std::nullopt;
    // The run is multiplied by (kPercent + fittings) and divided by kPercent to give the
    // equivalent length. That length is then multiplied by the allowable rate and divided by
    // kFeetPerHundredFeet.
    return finiteOrNothing(((valueOf(in.longestRunFt) * (kPercent + valueOf(in.fittingsPercent))) / kPercent *
                            valueOf(in.allowableRatePsiPer100Ft)) /
                           kFeetPerHundredFeet);
}

bool dischargeInputsPresent(const Inputs& in)
{
    return allPresent({&in.highestFixtureFt, &in.minimumFixturePsi, &in.otherKnownPsi, &in.controlValvePsi});
}

std::optional<double> dischargePressure(const Inputs& in)
{
    // Needs the building friction and four more demand inputs; if any is missing the discharge
    // pressure is empty.
    const auto f = buildingFriction(in);
    if (!f || !dischargeInputsPresent(in)) return std::nullopt;
    double p = valueOf(in.highestFixtureFt) / kFeetOfWaterPerPsi;
    p += *f;
    p += valueOf(in.minimumFixturePsi);
    p += valueOf(in.otherKnownPsi);
    p += valueOf(in.controlValvePsi);
    return finiteOrNothing(p);
}

// T as the suction pressure less each demand term, the sign then turned (not
// Pdis - Psuc, which can differ in the last bits).
std::optional<double> totalDynamicHead(const Inputs& in)
{
    const auto suction = suctionPressure(in);
    const auto f = buildingFriction(in);
    if (!suction || !f || !dischargeInputsPresent(in)) return std::nullopt;
    double t = *suction;
    t -= valueOf(in.highestFixtureFt) / kFeetOfWaterPerPsi;
    t -= *f;
    t -= valueOf(in.minimumFixturePsi);
    t -= valueOf(in.otherKnownPsi);
    t -= valueOf(in.controlValvePsi);
    return finiteOrNothing(-t);
}

// A value as it reads back from its box: written with 15 significant digits
// (doubles) or 7 (singles), then read in single precision.
std::optional<float> asShownSingle(std::optional<double> value)
{
    if (!value) return std::nullopt;
    return parseFloat(formatDouble(*value));
}
std::optional<float> asShownSingle(std::optional<float> value)
{
    if (!value) return std::nullopt;
    return parseFloat(formatFloat(*value));
}

// Notes the first input without a number in the order the window reads its
// boxes; the two suction losses inside the building may be blank.
void noteUnreadable(const Inputs& in, Unreadable& unreadable)
{
    for (const NumberEntry* v : {&in.demandGpm, &in.streetPsig, &in.tapDropPsi, &in.mainAllowancePsi,
                                 &in.pumpHeightFt, &in.serviceSizeIn, &in.cValue, &in.serviceLengthFt,
                                 &in.outsideLossesPsi})
        unreadable.need(*v);
    unreadable.blankAsZero(in.insideSuctionLossesPsi);
    unreadable.blankAsZero(in.backflowPsi);
    for (const NumberEntry* v : {&in.highestFixtureFt, &in.longestRunFt, &in.fittingsPercent, &in.minimumFixturePsi,
                                 &in.otherKnownPsi, &in.controlValvePsi, &in.allowableRatePsiPer100Ft})
        unreadable.need(*v);
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    // Unreadable inputs are noted first, whether or not any result comes out.
    noteUnreadable(in, r.unreadable);
    const auto head = totalDynamicHead(in);
    // Psi and feet both start from the uncut head, so headFt can differ in the last decimal from
    // the cut headPsi times the feet-per-psi factor.
    r.headPsi = cut(head);
    r.headFt = feet(head);
    const auto discharge = dischargePressure(in);
    r.dischargePsi = cut(discharge);
    r.dischargeFt = feet(discharge);
    const auto suction = suctionPressure(in);
    r.suctionPsi = cut(suction);
    r.suctionFt = feet(suction);

    // The velocity and the friction rate are set only when their inputs read and the cut value is
    // finite; otherwise those fields are left as Results starts them.
    if (allPresent({&in.demandGpm, &in.serviceSizeIn}))
        if (const auto v = pipeVelocityFps(valueOf(in.demandGpm), valueOf(in.serviceSizeIn),
                                           VelocityGrouping::FlowInCfsFirst))
            if (const auto shown = cut(*v)) r.velocityFps = *shown;
    if (const auto f = serviceFriction(in))
        if (const auto shown = cut(finiteOrNothing((*f * kFeetOfWaterPerPsi) * kFeetPerHundredFeet)))
            r.frictionFtPer100Ft = *shown;

    // Starts from the suction pressure as its box would read back in single precision, then adds
    // back the inside losses and the backflow loss that suctionPressure subtracted.
    r.enteringPsi = pressureEnteringBuildingPsi(asShownSingle(r.suctionPsi), in.insideSuctionLossesPsi,
                                                in.backflowPsi);
    r.enteringFt = feetOfHeadShown(asShownSingle(r.enteringPsi));
    return r;
}

std::optional<float> pressureEnteringBuildingPsi(std::optional<float> shownSuctionPsi,
                                                 const SingleEntry& insideSuctionLossesPsi,
                                                 const SingleEntry& backflowPsi)
{
    const auto pi = insideSuctionLossesPsi.blankAsZero();
    const auto pb = backflowPsi.blankAsZero();
    if (!shownSuctionPsi || !pi || !pb) return std::nullopt;
    // The sum is taken in double and narrowed to float once, at the end.
    const double sum = static_cast<double>(*shownSuctionPsi) + *pi + *pb;
    return finiteOrNothing(static_cast<float>(sum));
}

std::optional<double> feetOfHeadShown(std::optional<float> psi)
{
    if (!psi) return std::nullopt;
    return cut(finiteOrNothing(static_cast<double>(*psi) * kFeetOfWaterPerPsi));
}

std::optional<float> equivalentLengthFt(std::optional<float> fittingsPercent, std::optional<float> longestRunFt)
{
    if (!fittingsPercent || !longestRunFt) return std::nullopt;
    // This is the run lengthened by the fittings allowance; a blank allowance, read as zero, gives
    // a factor of 1 and leaves the run unchanged.
    const double e = (static_cast<double>(*fittingsPercent) / kPercent + 1.0) * static_cast<double>(*longestRunFt);
    return finiteOrNothing(static_cast<float>(e));
}

std::optional<float> pipeFrictionPsi(std::optional<float> allowableRate, std::optional<float> longestRunFt,
                                     std::optional<float> fittingsPercent)
{
    if (!allowableRate || !longestRunFt || !fittingsPercent) return std::nullopt;
    // Rate times run times the fittings factor, divided by kFeetPerHundredFeet, gives the loss in
    // psi. The factors are grouped differently from buildingFriction.
    const double loss = ((static_cast<double>(*allowableRate) * static_cast<double>(*longestRunFt)) *
                         (static_cast<double>(*fittingsPercent) / kPercent + 1.0)) /
                        kFeetPerHundredFeet;
    return finiteOrNothing(static_cast<float>(loss));
}

PageResults calculatePage(const PageInputs& in)
{
    PageResults r;
    // The rate, the run and the shown head must be numbers; each read is logged in r.unreadable as
    // it happens.
    const auto ra = r.unreadable.need(in.allowableRatePsiPer100Ft);
    const auto lr = r.unreadable.need(in.longestRunFt);
    const auto a = r.unreadable.blankAsZero(in.fittingsPercent);  // blank: no allowance
    const auto t = r.unreadable.need(in.headPsiShown);
    r.equivalentLengthFt = equivalentLengthFt(a, lr);
    r.pipeFrictionPsi = pipeFrictionPsi(ra, lr, a);
    // The feet of head come from the head as the page shows it, not recomputed from the inputs.
    r.headFt = feetOfHeadShown(t);
    return r;
}

}  // namespace zorva::booster_pump
