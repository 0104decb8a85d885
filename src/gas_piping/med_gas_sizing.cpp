#include "gas_piping/med_gas_sizing.h"

#include <cmath>
#include <span>

#include "common/numbers.h"
#include "gas_piping/gas_pipe_formulas.h"

namespace zorva::gas_piping {

namespace {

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
    return kPi * (idFt * idFt);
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
    const double meanPsia = in.outletPsig - static_cast<double>(in.lossPsi / 2.0f) + kAtmospherePsi;
    float s = dropRate(in.lossPsi, in.fittingsPercent, in.runFt);
    if (static_cast<double>(s) > kMaxPressureDropPsiPerFt) s = static_cast<float>(kMaxPressureDropPsiPerFt);

    const double scfm = meteredInLitres(in.gas) ? static_cast<double>(in.totalFlow) / kLitresPerCubicFoot
                                                : static_cast<double>(in.totalFlow);
    // The flow at line pressure; none (0) without a mean pressure to divide by.
    const double actualCfm = meanPsia == 0.0 ? 0.0 : scfm * kAtmospherePsi / meanPsia;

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
    const double absolutePsia = kAtmospherePsi - in.settingInHg * kPsiPerInchHg;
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

}  // namespace zorva::gas_piping
