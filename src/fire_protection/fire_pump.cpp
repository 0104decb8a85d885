#include "fire_protection/fire_pump.h"

#include <array>
#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_velocity.h"

namespace zorva::fire_pump {

namespace {

namespace HW = HazenWilliamsFriction;
using UnitConstants::kFeetOfWaterPerPsi;
using UnitConstants::kFeetPerHundredFeet;
using UnitConstants::kPercent;
// A dry pipe remote area flows 30 percent more.
constexpr double kDryPipeFactor = 1.3;
constexpr int kPressureDecimals = 1;
constexpr int kServiceDecimals = 2;
constexpr const char* kLowerCaseNotApplicable = "n/a";
constexpr const char* kZero = "0";

// A sprinkler box: "N/A" is 0, anything else as a number.
std::optional<double> sprinklerValue(const std::string& text)
{
    if (text == kNotApplicable) return 0.0;
    return parseDouble(text);
}

// Notes the first input without a number, in the order they are read. A
// sprinkler box holding "n/a" has a message of its own; when it is the first,
// the engineer is not told of it (or of any later box) a second time.
void noteUnreadable(const Inputs& in, Unreadable& unreadable)
{
    Unreadable reads;
    const std::string* sprinklers[] = {&in.densityText, &in.areaText, &in.overageText};
    for (const std::string* text : sprinklers)
        if (!sprinklerValue(*text)) reads.note(*text);
    // The other flows, then the pressure inputs Ps, C, Pt, Hp, Pf, d, L, Pdc,
    // Pa, Pm, Pb, Hh, Lr, A, Pmin, Pk, Pdry, Ra, Psp.
    for (const NumberEntry* e : {&in.inRackGpm,        &in.largeDropGpm,    &in.esfrGpm,          &in.hoseGpm,
                                 &in.standpipeGpm,     &in.otherGpm,        &in.streetPsig,       &in.cValue,
                                 &in.tapDropPsi,       &in.pumpHeightFt,    &in.mainAllowancePsi, &in.serviceSizeIn,
                                 &in.serviceLengthFt,  &in.detectorCheckPsi, &in.alarmValvePsi,   &in.meterPsi,
                                 &in.backflowPsi,      &in.highestOutletFt, &in.longestRunFt,     &in.fittingsPercent,
                                 &in.minimumPsi,       &in.otherLossesPsi,  &in.dryValvePsi,      &in.allowableRatePsi,
                                 &in.standpipePsi})
        reads.need(*e);
    for (const std::string* text : sprinklers)
        if (reads.is(*text) && *text == kLowerCaseNotApplicable) return;
    unreadable.take(reads);
}

// What a step writes: the value cut to n decimals; the box is kept where there
// is no value or the value or its cut is not finite.
Shown<double> cut(const std::optional<double>& x, int decimals)
{
    if (!x || !std::isfinite(*x)) return Shown<double>::keep();
    const double t = truncateDecimals(*x, decimals);
    if (!std::isfinite(t)) return Shown<double>::keep();
    return t;
}

// Every entry's number, or nothing when one has none.
template <std::size_t N>
std::optional<std::array<double, N>> numbers(const std::array<const NumberEntry*, N>& entries)
{
    std::array<double, N> v{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto x = entries[i]->value();
        if (!x) return std::nullopt;
        v[i] = *x;
    }
    return v;
}

std::optional<float> totalFlow(const Inputs& in)
{
    const auto d = sprinklerValue(in.densityText), a = sprinklerValue(in.areaText),
               o = sprinklerValue(in.overageText);
    const auto others = numbers<6>(
        {&in.inRackGpm, &in.largeDropGpm, &in.esfrGpm, &in.hoseGpm, &in.standpipeGpm, &in.otherGpm});
    if (!d || !a || !o || !others) return std::nullopt;
    const double factor = in.dryPipe ? kDryPipeFactor : 1;
    const double sprinklers = *d * *a * (kPercent + *o) / kPercent * factor;
    const auto& [rack, largeDrop, esfr, hose, standpipe, other] = *others;
    const double total = sprinklers + rack + largeDrop + esfr + hose + standpipe + other;
    if (!std::isfinite(total)) return std::nullopt;
    return finiteOrNothing(static_cast<float>(total));
}

// F, psi.
std::optional<double> sprinklerPipingPsi(const Inputs& in)
{
    const auto v = numbers<3>({&in.longestRunFt, &in.fittingsPercent, &in.allowableRatePsi});
    if (!v) return std::nullopt;
    const auto& [run, fittings, rate] = *v;
    return ((run * (kPercent + fittings)) / kPercent * rate) / kFeetPerHundredFeet;
}

// Psys, uncut.
std::optional<double> systemPsi(const Inputs& in, const std::optional<double>& piping)
{
    const auto v = numbers<5>({&in.highestOutletFt, &in.minimumPsi, &in.dryValvePsi, &in.otherLossesPsi,
                               &in.standpipePsi});
    if (!v || !piping) return std::nullopt;
    const auto& [highest, minimum, dryValve, other, standpipe] = *v;
    return highest / kFeetOfWaterPerPsi + *piping + minimum + dryValve + other + standpipe;
}

// The losses between the street main and the pump taken from Ps, in the order
// Ps - Pdc - Pt [- Pf] - Hp/2.31 - f L - Pa - Pm - Pb; the dynamic head takes
// the allowance for a drop in the main, the suction pressure does not.
std::optional<double> pressureAtPump(const Inputs& in, const std::optional<double>& f, bool mainAllowance)
{
    const auto v = numbers<8>({&in.streetPsig, &in.detectorCheckPsi, &in.tapDropPsi, &in.pumpHeightFt,
                               &in.serviceLengthFt, &in.alarmValvePsi, &in.meterPsi, &in.backflowPsi});
    const auto main = in.mainAllowancePsi.value();
    if (!v || !f || (mainAllowance && !main)) return std::nullopt;
    const auto& [street, detector, tap, height, length, alarm, meter, backflow] = *v;
    double p = street - detector - tap;
    if (mainAllowance) p = p - *main;
    return p - height / kFeetOfWaterPerPsi - *f * length - alarm - meter - backflow;
}

// H, uncut: the pressure at the pump less the system's terms one by one.
std::optional<double> dynamicHeadPsi(const Inputs& in, const std::optional<double>& f,
                                     const std::optional<double>& piping)
{
    const auto atPump = pressureAtPump(in, f, true);
    const auto v = numbers<5>({&in.highestOutletFt, &in.minimumPsi, &in.dryValvePsi, &in.otherLossesPsi,
                               &in.standpipePsi});
    if (!atPump || !v || !piping) return std::nullopt;
    const auto& [highest, minimum, dryValve, other, standpipe] = *v;
    return finiteOrNothing(
        -(*atPump - highest / kFeetOfWaterPerPsi - *piping - minimum - dryValve - other - standpipe));
}

// A pressure in psi as its box shows it, in feet of head.
Shown<double> feetOfShown(const Shown<double>& psi, const NumberEntry& before)
{
    const auto shown = numberShown(psi, before);
    if (!shown) return Shown<double>::keep();
    return cut(*shown * kFeetOfWaterPerPsi, kPressureDecimals);
}

}  // namespace

Results calculate(const Inputs& in)
{
    Results r;
    noteUnreadable(in, r.unreadable);
    const bool densityNA = in.densityText == kNotApplicable, areaNA = in.areaText == kNotApplicable,
               overageNA = in.overageText == kNotApplicable;
    if (in.densityText == kLowerCaseNotApplicable) r.messages.push_back(kDensityCapitalsMessage);
    if (in.areaText == kLowerCaseNotApplicable) r.messages.push_back(kCapitalsMessage);
    if (in.overageText == kLowerCaseNotApplicable) r.messages.push_back(kCapitalsMessage);
    if (densityNA || areaNA || overageNA) {
        if (overageNA || in.overageText == kZero) r.overageText = kNotApplicable;
        if (densityNA || in.densityText == kZero) r.densityText = kNotApplicable;
        if (areaNA) r.areaText = kNotApplicable;
    }

    const auto q = totalFlow(in);
    r.totalFlowGpm = q;

    const auto c = in.cValue.value(), d = in.serviceSizeIn.value();
    std::optional<double> f;
    if (q && c && d) f = HW::psiPerFootInSequence(static_cast<double>(*q), *c, *d, HW::kPsiPerFoot);
    const auto piping = sprinklerPipingPsi(in);

    if (const auto h = dynamicHeadPsi(in, f, piping)) {
        r.headPsi = cut(*h, kPressureDecimals);
        r.headFt = cut(*h * kFeetOfWaterPerPsi, kPressureDecimals);
    } else {
        r.headPsi = r.headFt = Shown<double>::empty();
    }
    r.systemPsi = cut(systemPsi(in, piping), kPressureDecimals);
    r.systemFt = feetOfShown(r.systemPsi, in.systemPsiBefore);
    r.suctionPsi = cut(pressureAtPump(in, f, false), kPressureDecimals);
    r.suctionFt = feetOfShown(r.suctionPsi, in.suctionPsiBefore);
    if (q && d) r.velocityFps = cut(pipeVelocityFps(static_cast<double>(*q), *d), kServiceDecimals);
    if (f) r.frictionFtPer100Ft = cut(*f * kFeetOfWaterPerPsi * kFeetPerHundredFeet, kServiceDecimals);
    if (!q) {
        // No total flow: nothing that depends on it is shown.
        r.suctionPsi = r.suctionFt = r.velocityFps = r.frictionFtPer100Ft = Shown<double>::empty();
    }
    return r;
}

}  // namespace zorva::fire_pump
