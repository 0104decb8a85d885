#include "water_demand/booster_pump.h"

#include <cmath>
#include <initializer_list>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_velocity.h"

namespace zorva::booster_pump {

namespace {

using UnitConstants::kFeetOfWaterPerPsi;
constexpr double kPercent = 100.0;
constexpr double kPer100Ft = 100.0;

template <typename T>
std::optional<T> finiteOrNothing(T x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<double> cut(std::optional<double> x)
{
    if (!x) return std::nullopt;
    return finiteOrNothing(truncateDecimals(*x, 2));
}

std::optional<double> feet(std::optional<double> psi)
{
    if (!psi) return std::nullopt;
    return cut(finiteOrNothing(kFeetOfWaterPerPsi * *psi));
}

bool allPresent(std::initializer_list<const std::optional<double>*> values)
{
    for (const auto* v : values)
        if (!v->has_value()) return false;
    return true;
}

std::optional<double> serviceFriction(const Input& in)
{
    if (!allPresent({&in.demandGpm, &in.cValue, &in.serviceSizeIn})) return std::nullopt;
    return HazenWilliamsFriction::psiPerFootInSequence(*in.demandGpm, *in.cValue, *in.serviceSizeIn,
                                                       HazenWilliamsFriction::kPsiPerFoot);
}

// Psuc: the street pressure less the seven suction-side terms, left to right.
std::optional<double> suctionPressure(const Input& in)
{
    if (!allPresent({&in.demandGpm, &in.streetPsig, &in.tapDropPsi, &in.mainAllowancePsi, &in.pumpHeightFt,
                     &in.serviceSizeIn, &in.cValue, &in.serviceLengthFt, &in.outsideLossesPsi}))
        return std::nullopt;
    const auto pi = in.insideSuctionLossesPsi.blankAsZero();
    const auto pb = in.backflowPsi.blankAsZero();
    if (!pi || !pb) return std::nullopt;
    const auto f = serviceFriction(in);
    if (!f) return std::nullopt;
    double p = *in.streetPsig;
    p -= *in.tapDropPsi;
    p -= *in.mainAllowancePsi;
    p -= *in.pumpHeightFt / kFeetOfWaterPerPsi;
    p -= *f * *in.serviceLengthFt;
    p -= *in.outsideLossesPsi;
    p -= *pi;
    p -= *pb;
    return finiteOrNothing(p);
}

// F: the longest run lengthened by the fittings allowance, at the allowable rate.
std::optional<double> buildingFriction(const Input& in)
{
    if (!allPresent({&in.longestRunFt, &in.fittingsPercent, &in.allowableRatePsiPer100Ft})) return std::nullopt;
    return finiteOrNothing(((*in.longestRunFt * (kPercent + *in.fittingsPercent)) / kPercent *
                            *in.allowableRatePsiPer100Ft) /
                           kPer100Ft);
}

bool dischargeInputsPresent(const Input& in)
{
    return allPresent({&in.highestFixtureFt, &in.minimumFixturePsi, &in.otherKnownPsi, &in.controlValvePsi});
}

std::optional<double> dischargePressure(const Input& in)
{
    const auto f = buildingFriction(in);
    if (!f || !dischargeInputsPresent(in)) return std::nullopt;
    double p = *in.highestFixtureFt / kFeetOfWaterPerPsi;
    p += *f;
    p += *in.minimumFixturePsi;
    p += *in.otherKnownPsi;
    p += *in.controlValvePsi;
    return finiteOrNothing(p);
}

// T as the suction pressure less each demand term, the sign then turned (not
// Pdis - Psuc, which can differ in the last bits).
std::optional<double> totalDynamicHead(const Input& in)
{
    const auto suction = suctionPressure(in);
    const auto f = buildingFriction(in);
    if (!suction || !f || !dischargeInputsPresent(in)) return std::nullopt;
    double t = *suction;
    t -= *in.highestFixtureFt / kFeetOfWaterPerPsi;
    t -= *f;
    t -= *in.minimumFixturePsi;
    t -= *in.otherKnownPsi;
    t -= *in.controlValvePsi;
    return finiteOrNothing(-t);
}

}  // namespace

Result size(const Input& in)
{
    Result r;
    const auto head = totalDynamicHead(in);
    r.headPsi = cut(head);
    r.headFt = feet(head);
    const auto discharge = dischargePressure(in);
    r.dischargePsi = cut(discharge);
    r.dischargeFt = feet(discharge);
    const auto suction = suctionPressure(in);
    r.suctionPsi = cut(suction);
    r.suctionFt = feet(suction);

    if (in.demandGpm && in.serviceSizeIn)
        if (const auto v = pipeVelocityFps(*in.demandGpm, *in.serviceSizeIn, VelocityGrouping::FlowInCfsFirst))
            r.velocityFps = cut(*v);
    if (const auto f = serviceFriction(in))
        r.frictionFtPer100Ft = cut(finiteOrNothing((*f * kFeetOfWaterPerPsi) * kPer100Ft));
    return r;
}

std::optional<float> pressureEnteringBuildingPsi(std::optional<float> shownSuctionPsi,
                                                 const SingleEntry& insideSuctionLossesPsi,
                                                 const SingleEntry& backflowPsi)
{
    const auto pi = insideSuctionLossesPsi.blankAsZero();
    const auto pb = backflowPsi.blankAsZero();
    if (!shownSuctionPsi || !pi || !pb) return std::nullopt;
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
    const double e = (static_cast<double>(*fittingsPercent) / kPercent + 1.0) * static_cast<double>(*longestRunFt);
    return finiteOrNothing(static_cast<float>(e));
}

std::optional<float> pipeFrictionPsi(std::optional<float> allowableRate, std::optional<float> longestRunFt,
                                     std::optional<float> fittingsPercent)
{
    if (!allowableRate || !longestRunFt || !fittingsPercent) return std::nullopt;
    const double loss = ((static_cast<double>(*allowableRate) * static_cast<double>(*longestRunFt)) *
                         (static_cast<double>(*fittingsPercent) / kPercent + 1.0)) /
                        kPer100Ft;
    return finiteOrNothing(static_cast<float>(loss));
}

}  // namespace zorva::booster_pump
