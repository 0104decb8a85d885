/*
 * Implements the velocity and friction calculator: moving a nominal size one rung along the
 * ladder, the velocity and shown friction formulas, and the calculation behind the three buttons.
 * calculate and stepSize share the template calculateIn, which checks the flow box, reads the flow
 * and then the C factor, and looks up the bore. It writes velocity and both friction rates only
 * when every step succeeds. stepSize first picks the velocity bands and the stepped size, then
 * runs calculateIn at that size in single precision.
 */
#include "water_sizing/velocity_calc.h"

#include <algorithm>
#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_bores.h"

namespace zorva::velocity {

namespace {
std::optional<std::size_t> rungOf(std::string_view size)
{
    // A linear search of the ladder's rungs; a text that is no rung gives nothing.
    const auto it = std::find(kSizeLadder.begin(), kSizeLadder.end(), size);
    if (it == kSizeLadder.end()) return std::nullopt;
    return static_cast<std::size_t>(it - kSizeLadder.begin());
}
}  // namespace

SizeStep sizeUp(std::string_view size)
{
    // The end test comes before the lookup, so Up at 12 reports the limit and keeps 12, and rung +
    // 1 below never passes the last rung.
    if (size == kSizeLadder.back()) return {std::string(size), true};
    const auto rung = rungOf(size);
    if (!rung) return {std::string(size), false};
    return {std::string(kSizeLadder[*rung + 1]), false};
}

SizeStep sizeDown(std::string_view size)
{
    // Down at 1/4 stops here, so rung - 1 below never goes under zero.
    if (size == kSizeLadder.front()) return {std::string(size), true};
    const auto rung = rungOf(size);
    // A text not on the ladder comes back unchanged with atLimit false.
    if (!rung) return {std::string(size), false};
    return {std::string(kSizeLadder[*rung - 1]), false};
}

std::optional<double> velocityFps(double flowGpm, double insideDiameterIn)
{
    const double cfs = flowGpm / kGpmPerCfs;
    // Q 10 in d 0.545 gives 10 / 448 = 0.0223214 cfs over 0.297025 * 3.14 / 576 = 0.0016192 sq ft,
    // about 13.785 ft/s.
    const double areaSqFt = insideDiameterIn * insideDiameterIn * UnitConstants::kPi / kSquareInchesTimesFour;
    // Only a zero area is refused before dividing; any other non-finite result is caught after.
    if (areaSqFt == 0.0) return std::nullopt;
    const double v = cfs / areaSqFt;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

double frictionPsiPer100Ft(double psiPerFoot) { return truncateScaled(psiPerFoot, 3, 2); }

namespace {

// The bore of the type and size in the calculation's precision, 0 where the
// table has none (on which the friction step fails).
double boreIn(const Inputs<double>& in, std::string_view nominalSize)
{
    return PipeInsideDiameterTable::insideDiameterIn(in.pipeType, nominalSize).value_or(0.0);
}
float boreIn(const Inputs<float>& in, std::string_view nominalSize)
{
    // The float path takes the bore as the table holds it in single precision, so Up Size and Dn
    // Size results follow that value.
    return PipeInsideDiameterTable::insideDiameterInSingle(in.pipeType, nominalSize).value_or(0.0f);
}

// The calculation at a nominal size, which a size step may have moved from the
// one typed.
template <typename Real>
Results<Real> calculateIn(const Inputs<Real>& in, std::string_view nominalSize)
{
    Results<Real> r;
    // Only a flow box holding exactly one blank counts as no flow; any other text goes on to be
    // parsed.
    if (in.flowText == " ") {
        r.message = Message::FlowMissing;
        return r;
    }
    const auto q = r.unreadable.need(in.flowGpm);
    if (!q) return r;
    const auto c = r.unreadable.need(in.cFactor);
    if (!c) return r;
    const Real d = boreIn(in, nominalSize);

    // From here the first step that cannot be evaluated gives the pipe message.
    r.message = Message::PipeNotAvailable;
    const auto psiPerFoot =
        HazenWilliamsFriction::psiPerFoot(*q, *c, d, HazenWilliamsFriction::kPsiPerFoot);
    if (!psiPerFoot) return r;
    // p stays in double whatever Real is, and f is formed from it before narrowing.
    const auto psi = finiteOrNothing(frictionPsiPer100Ft(*psiPerFoot));
    if (!psi) return r;
    // In single precision an f too large for float becomes non-finite and ends the calculation
    // with the pipe message.
    const auto feet = finiteOrNothing(static_cast<Real>(frictionFeetPer100Ft(*psi)));
    if (!feet) return r;
    const auto v = velocityFps(*q, d);
    if (!v) return r;
    const auto velocity = finiteOrNothing(static_cast<Real>(*v));
    if (!velocity) return r;

    // The message is cleared and the three results written only after every step has passed, so
    // they are written together or not at all.
    r.message = Message::None;
    r.velocityFps = *velocity;
    r.frictionPsiPer100Ft = *psi;
    r.frictionFeetPer100Ft = *feet;
    return r;
}

}  // namespace

Results<double> calculate(const Inputs<double>& in) { return calculateIn(in, in.nominalSize); }

Results<float> calculate(const Inputs<float>& in) { return calculateIn(in, in.nominalSize); }

SizeStepResults stepSize(const SizeStepInputs& in)
{
    SizeStepResults r;
    if (in.calculation.flowText == " ") {
        r.flowMissing = true;
        return r;
    }
    // The bands are set before the size step and are returned even when the calculation at the new
    // size fails.
    r.bands = in.softenedWater ? kSoftenedBands : kUnsoftenedBands;
    r.size = in.button == SizeButton::Up ? sizeUp(in.calculation.nominalSize) : sizeDown(in.calculation.nominalSize);
    // The calculation runs at the stepped size, not the typed one; at either end of the ladder
    // these are the same.
    r.calculation = calculateIn(in.calculation, r.size.size);
    return r;
}

}  // namespace zorva::velocity
