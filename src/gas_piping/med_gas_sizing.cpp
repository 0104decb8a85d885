#include "gas_piping/med_gas_sizing.h"

#include <cmath>
#include <limits>
#include <span>

#include "common/numbers.h"
#include "gas_piping/gas_pipe_formulas.h"

namespace zorva::gas_piping {

namespace {

using UnitConstants::kInchesPerFoot;
using UnitConstants::kMinutesPerHour;

// The first-pick limits of the table, from a given row up.
std::array<double, kMedGasPipeSizes.size()> firstPickLimits()
{
    std::array<double, kMedGasPipeSizes.size()> limits{};
    for (std::size_t i = 0; i < kMedGasPipeSizes.size(); ++i) limits[i] = kMedGasPipeSizes[i].firstPickLimitIn;
    return limits;
}

// The area term of the velocity, 3.14 (ID / 12)^2, in square feet.
double boreArea(double idIn)
{
    const double idFt = idIn / kInchesPerFoot;
    return UnitConstants::kPi * (idFt * idFt);
}

// S = loss / ((f + 100) L / 100) in single precision; 0 when it cannot be
// formed (no length) or is not finite.
float dropRate(float loss, float fittingsPercent, float runFt)
{
    const float equivalentLength = (fittingsPercent + 100.0f) * runFt / 100.0f;
    if (equivalentLength == 0.0f) return 0.0f;
    const float s = loss / equivalentLength;
    return std::isfinite(s) ? s : 0.0f;
}

SectionSizing sizeFrom(std::optional<double> d, std::size_t smallest, double limitFpm,
                       const std::function<double(double)>& velocityAt,
                       const std::function<double(std::size_t)>& stepUpBore)
{
    // A diameter that cannot be evaluated counts as 0: the first pick, with the
    // velocity step-up still run. The sizer's checks let only numbers through,
    // so this is a zero run or loss (no drop per foot to size by) or a negative
    // total, which the sizer has always taken as the smallest pick.
    const auto first = firstPick(d.value_or(0.0), smallest);
    if (!first) {
        SectionSizing out;
        out.diameterIn = d;
        return out;
    }
    SectionSizing out = stepUpForVelocity(*first, limitFpm, velocityAt, stepUpBore);
    out.diameterIn = d;
    if (!out.inRange) return out;
    const float velocityRatio = static_cast<float>(*out.lastVelocityFpm / limitFpm);
    out.percentLoaded = gasPercentLoaded(velocityRatio, flowRatio(d.value_or(0.0), out.insideDiameterIn));
    return out;
}

}  // namespace

std::optional<StepUp> firstPick(double d, std::size_t smallest)
{
    static const auto limits = firstPickLimits();
    const std::span<const double> ladder(limits.begin() + static_cast<std::ptrdiff_t>(smallest), limits.end());
    const std::size_t i = smallest + stepTableIndex(d, ladder);
    if (i >= kMedGasPipeSizes.size()) return std::nullopt;
    return StepUp{i, kMedGasPipeSizes[i].firstPickIdIn};
}

float specificGravity(MedGas gas)
{
    switch (gas) {
    case MedGas::Oxygen: return 1.1034f;
    case MedGas::CompressedAir: return 1.0f;
    case MedGas::Nitrogen: return 0.965f;       // 28 / 29
    case MedGas::NitrousOxide: return 1.517f;   // 44 / 29, as carbon dioxide
    case MedGas::CarbonDioxide: return 1.517f;
    }
    return 1.0f;
}

bool meteredInLitres(MedGas gas) { return gas == MedGas::Oxygen || gas == MedGas::NitrousOxide; }

SectionSizing stepUpForVelocity(StepUp first, double limitFpm, const std::function<double(double)>& velocityAt,
                                const std::function<double(std::size_t)>& stepUpBore)
{
    SectionSizing out;
    out.size = first.size;
    out.insideDiameterIn = first.insideDiameterIn;
    for (;;) {
        const double v = velocityAt(out.insideDiameterIn);
        out.lastVelocityFpm = v;
        if (v < limitFpm) break;
        if (out.size == kLargestSize) return out;   // out of range
        if (v > limitFpm) {
            ++out.size;
            out.insideDiameterIn = stepUpBore(out.size);
            continue;
        }
        break;   // exactly at the limit: the size stays
    }
    out.inRange = true;
    return out;
}

SectionSizing sizePressureSection(const PressureSection& in)
{
    const double meanPsia = in.outletPsig - static_cast<double>(in.lossPsi / 2.0f) + UnitConstants::kAtmosphericPsi;
    float s = dropRate(in.lossPsi, in.fittingsPercent, in.runFt);
    if (static_cast<double>(s) > kMaxPressureDropPsiPerFt) s = static_cast<float>(kMaxPressureDropPsiPerFt);

    const double scfm = meteredInLitres(in.gas) ? static_cast<double>(in.totalFlow) / kLitresPerCubicFoot
                                                : static_cast<double>(in.totalFlow);
    // The flow at line pressure; none (0) without a mean pressure to divide by.
    const double actualCfm = meanPsia == 0.0 ? 0.0 : scfm * UnitConstants::kAtmosphericPsi / meanPsia;

    std::optional<double> d;
    if (const auto x = flowTerm(kMinutesPerHour * scfm))
        d = gasPipeDiameterIn(specificGravity(in.gas), *x, static_cast<double>(s), meanPsia);

    return sizeFrom(
        d, 0, kPressureGasVelocityLimitFpm, [&](double id) { return 4.0 * actualCfm / boreArea(id); },
        [](std::size_t into) { return kMedGasPipeSizes[into].stepUpIdIn; });
}

SectionSizing sizeVacuumSection(const VacuumSection& in)
{
    const float loss = static_cast<float>(in.lossInHg * kPsiPerInchHg);
    const double absolutePsia = UnitConstants::kAtmosphericPsi - in.settingInHg * kPsiPerInchHg;
    const double meanPsia = absolutePsia + static_cast<double>(loss / 2.0f);
    const float s = dropRate(loss, in.fittingsPercent, in.runFt);

    const float scfh = static_cast<float>(kMinutesPerHour) * in.totalScfm;
    std::optional<double> d;
    if (const auto x = flowTerm(static_cast<double>(scfh)))
        d = gasPipeDiameterIn(1.0f, *x, static_cast<double>(s), meanPsia);

    const double total = static_cast<double>(in.totalScfm);
    return sizeFrom(
        d, kVacuumSmallestSize, kVacuumVelocityLimitFpm,
        [&](double id) { return kVacuumVelocityFactor * 4.0 * total / boreArea(id); },
        [](std::size_t into) { return kVacuumStepUps[into - 2].insideDiameterIn; });
}

// ---------------------------------------------------------------- the sizer's buttons

namespace med_sizer {

namespace {

MedGas pressureGas(Gas gas)
{
    switch (gas) {
    case Gas::CompressedAir: return MedGas::CompressedAir;
    case Gas::Nitrogen: return MedGas::Nitrogen;
    case Gas::NitrousOxide: return MedGas::NitrousOxide;
    case Gas::CarbonDioxide: return MedGas::CarbonDioxide;
    default: return MedGas::Oxygen;
    }
}

// The section's new flow; nothing, with the input noted, where a box it needs
// holds no number.
std::optional<float> newFlow(const Inputs& in, Unreadable& unreadable)
{
    // From the flow calculator while its panel is shown: a blank total adds nothing.
    if (in.flowCalculatorShown) return unreadable.blankAsZero(in.calculatorTotal);
    // Else the additional flow times the use factor: a blank flow adds nothing;
    // a typed flow needs its use factor, which the sizer reads first.
    if (in.additionalFlow.isBlank()) return 0.0f;
    const auto useFactor = parseWholeNumber16(in.useFactorPercent);
    if (!useFactor) {
        unreadable.note(in.useFactorPercent);
        return std::nullopt;
    }
    const auto additional = unreadable.need(in.additionalFlow);
    if (!additional) return std::nullopt;
    // The new flow is held in single precision: a flow beyond it is no number.
    const float flow = static_cast<float>(*additional * *useFactor / 100.0);
    if (!std::isfinite(flow)) {
        unreadable.note(in.additionalFlow);
        return std::nullopt;
    }
    return flow;
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    // Only a box left blank counts as missing input.
    if (in.runFt.isBlank() || in.lossSingle.isBlank() || in.outletSingle.isBlank() || in.gas == Gas::None) {
        r.stop = Stop::MissingInput;
        return r;
    }
    // The loss and the outlet pressure are read first, for the check of their order.
    const auto loss = r.unreadable.need(in.lossSingle);
    if (!loss) return r;
    const auto outlet = r.unreadable.need(in.outletSingle);
    if (!outlet) return r;
    if (*loss > *outlet) {
        r.stop = Stop::ReversedPressures;
        return r;
    }
    const auto run = r.unreadable.need(in.runFt);
    if (!run) return r;
    const auto fittings = r.unreadable.need(in.fittingsPercent);
    if (!fittings) return r;
    // The vacuum formulas read the loss and outlet boxes in double precision,
    // which holds every number that single precision does.
    const auto lossDouble = r.unreadable.need(in.loss);
    if (!lossDouble) return r;
    const auto outletDouble = r.unreadable.need(in.outlet);
    if (!outletDouble) return r;
    const auto flow = newFlow(in, r.unreadable);
    if (!flow) return r;
    const auto running = in.runningTotal.value();
    if (!running) {
        r.stop = Stop::RunningTotalUnknown;
        return r;
    }
    const float total = *running + *flow;

    // Vacuum and WAGD are sized in SCFM; oxygen and nitrous oxide in LPM.
    const bool vacuum = in.gas == Gas::Vacuum;
    r.litres = !vacuum && meteredInLitres(pressureGas(in.gas));
    SectionSizing s;
    if (vacuum) {
        VacuumSection v;
        v.runFt = *run;
        v.fittingsPercent = *fittings;
        v.lossInHg = *lossDouble;
        v.settingInHg = *outletDouble;
        v.totalScfm = total;
        s = sizeVacuumSection(v);
    } else {
        PressureSection p;
        p.gas = pressureGas(in.gas);
        p.runFt = *run;
        p.fittingsPercent = *fittings;
        p.lossPsi = *loss;
        p.outletPsig = *outletDouble;
        p.totalFlow = total;
        s = sizePressureSection(p);
    }
    if (s.lastVelocityFpm)
        r.velocityFpm = std::isfinite(*s.lastVelocityFpm) ? Shown<double>(std::floor(*s.lastVelocityFpm))
                                                          : Shown<double>::empty();
    if (!s.inRange) {
        r.stop = Stop::OutOfRange;
        return r;
    }
    r.newFlow = *flow;
    r.runningTotal = total;
    r.size = s.written();
    r.percentLoaded = truncateDecimals(s.percentLoaded, 2);
    if (const auto n = in.sectionNumber.value()) r.sectionNumber = *n + 1;
    r.rowCounter = wholeNumber16(in.rowCounter);
    if (r.rowCounter < std::numeric_limits<std::int16_t>::max()) r.nextRowCounter = r.rowCounter + 1;
    return r;
}

FlowPanelResults calculateFlowPanel(const FlowPanelInputs& in)
{
    FlowPanelResults r;
    // Outlets x flow per outlet x usage factor, in that order; the sum so far
    // is the panel's own hidden value, not a box the engineer types in.
    const auto outlets = r.unreadable.need(in.outlets);
    const auto flow = r.unreadable.need(in.flowPerOutlet);
    const auto factor = r.unreadable.need(in.usageFactorPercent);
    if (r.unreadable) return r;  // everything kept
    const auto sum = in.sumSoFar.value();
    std::optional<double> total;
    if (sum) total = finiteOrNothing(*outlets * *flow * *factor / 100.0 + *sum);
    if (!total) {
        r.total = Shown<double>::empty();  // no total; the sum so far is kept
        return r;
    }
    r.total = truncateDecimals(*total, 2);
    r.sum = *total;
    return r;
}

}  // namespace med_sizer

}  // namespace zorva::gas_piping
