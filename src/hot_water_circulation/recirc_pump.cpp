/*
 * Works out the recirculating pump window's figures from its entries. calculate reads every box
 * through the result's Unreadable record, then chains heatLossBtuh into minimumFlowGpm and feeds
 * both the minimum flow and the selected flow to headFt, the return velocity and
 * frictionRatePer100Ft. Each stage takes optionals, so a figure whose inputs are missing stays
 * empty while the others are still worked out. Shown figures pass through cut, and the velocity at
 * the minimum uses the minimum flow as its box shows it rather than the uncut value.
 */
#include "hot_water_circulation/recirc_pump.h"

#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "common/pipe_velocity.h"

namespace zorva::recirc_pump {

namespace {
// The table's losses hold at a 70 F difference, so the sum is scaled by the actual difference over
// 70: at 120 F water and 70 F air that is 50/70.
constexpr double kRatedDifferenceF = 70.0;
// The 25 % added for non-circulating branches.
constexpr double kNonCirculatingAllowance = 1.25;
using UnitConstants::kFeetOfWaterPerPsi;
using UnitConstants::kPercent;
// Exponents and coefficient of the Hazen-Williams form shared by headFt.
constexpr auto kHw = HazenWilliamsFriction::kRecirculationHeadFeet;
constexpr int kHeatLossDecimals = 1;
constexpr int kShownDecimals = 2;

// A figure as its box shows it: emptied without a value, cut to n decimals,
// kept where the cut is not finite.
Shown<double> cut(const std::optional<double>& v, int decimals)
{
    if (!v) return Shown<double>::empty();
    const double t = truncateDecimals(*v, decimals);
    // keep leaves the box as it stood instead of emptying it.
    if (!std::isfinite(t)) return Shown<double>::keep();
    return t;
}
}  // namespace

// A linear scan with exact comparison: "1/2" gives column 1, while "0.5" or " 1/2" gives nothing.
std::optional<std::size_t> insulationColumn(std::string_view text)
{
    for (std::size_t i = 0; i < kInsulations.size(); ++i)
        if (kInsulations[i] == text) return i;
    return std::nullopt;
}

std::optional<double> heatLossBtuh(const std::array<double, 9>& lengthsFt, std::size_t insulation, double hotF,
                                   double ambientF)
{
    double sum = 0;
    // Row i of the table matches length i, and the insulation picks the column. Example: 100 ft of
    // 1 inch pipe with 1 inch insulation gives 850, then 850 x 50/70 x 1.25 = 758.93.
    for (std::size_t i = 0; i < lengthsFt.size(); ++i) sum += lengthsFt[i] * kPipeHeatLoss[i][insulation];
    return finiteOrNothing(((sum * (hotF - ambientF)) / kRatedDifferenceF) * kNonCirculatingAllowance);
}

std::optional<double> minimumFlowGpm(double heatLossBtuh, double dropF)
{
    // Example: a drop of 5 gives a divisor of 2500, and 758.93 / 2500 = 0.3036 gpm.
    const double divisor = UnitConstants::kBtuhPerGpmDegF * dropF;
    // Only an exact zero is refused; a negative drop still divides.
    if (divisor == 0) return std::nullopt;
    return finiteOrNothing(heatLossBtuh / divisor);
}

std::optional<double> headFt(double flowGpm, double lengthFt, double cValue, double boreIn, double fittingsPercent,
                             double valvePsi)
{
    namespace HW = HazenWilliamsFriction;
    // Any term that power cannot form leaves the whole head empty.
    const auto flowTerm = HW::power(flowGpm, kHw.flowExponent);
    const auto cTerm = HW::power(cValue, kHw.flowExponent);
    const auto boreTerm = HW::power(boreIn, kHw.diameterExponent);
    // 100^1.85 multiplies back in, giving ((L g^1.85)/(C^1.85 d^4.87)) x coefficient x 100^1.85.
    const auto hundred = HW::power(HW::kReferenceC, kHw.flowExponent);
    if (!flowTerm || !cTerm || !boreTerm || !hundred) return std::nullopt;
    const double a = lengthFt * *flowTerm;
    // quotient gives nothing when the division cannot be made, as for a zero C or bore term.
    const auto ratio = HW::quotient(a, *cTerm * *boreTerm);
    if (!ratio) return std::nullopt;
    const double c = ((*ratio * kHw.coefficient) * *hundred);
    // The fittings percent scales the pipe friction: 50 % multiplies it by 150/100 = 1.5.
    const double e = (c * (fittingsPercent + kPercent)) / kPercent;
    // The valve loss in psi is converted to feet of water and added after the fittings allowance,
    // so the allowance never scales it: 5 psi adds 11.55 ft.
    return finiteOrNothing(e + valvePsi * kFeetOfWaterPerPsi);
}

double valveHeadFt(double valvePsi) { return kFeetOfWaterPerPsi * valvePsi; }

std::optional<double> frictionRatePer100Ft(double headFt, double valveHeadFt, double lengthFt)
{
    if (lengthFt == 0) return std::nullopt;
    // The valve's feet are taken back out, so the rate covers pipe and fittings only. Example:
    // (14.05 - 11.55) / 250 = 0.01, shown as 1.00 per 100 ft.
    return finiteOrNothing(truncatePercent((headFt - valveHeadFt) / lengthFt));
}

Results calculate(const Inputs& in)
{
    Results r;
    // Every input is read before anything is worked out: the supply lengths,
    // the insulation (a choice of the list, compared as text), the return
    // size, length, fittings and C, the temperatures and drop, the selected
    // flow, and last the valve loss.
    std::array<double, 9> lengths{};
    // A blank length counts as 0, but any unreadable length withholds the heat loss entirely.
    bool lengthsKnown = true;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (const auto length = r.unreadable.blankAsZero(in.supplyLengthsFt[i]))
            lengths[i] = *length;
        else
            lengthsKnown = false;
    }
    const auto insulation = insulationColumn(in.insulation);
    if (!insulation) r.unreadable.noteOffList(in.insulation);
    // The order of these reads sets which bad box is noted first.
    const auto size = r.unreadable.need(in.returnSizeIn);
    // A blank return length is no return pipe (a complex return leaves these
    // boxes empty): the head is the valve's alone and there is no rate.
    const auto returnLength = r.unreadable.blankAsZero(in.returnLengthFt);
    const auto fittings = r.unreadable.blankAsZero(in.fittingsPercent);
    const auto cValue = r.unreadable.need(in.cValue);
    const auto ambient = r.unreadable.need(in.ambientF);
    const auto hot = r.unreadable.need(in.hotF);
    const auto drop = r.unreadable.need(in.dropF);
    const auto selected = r.unreadable.blankAsZero(in.selectedGpm);
    const auto valvePsi = r.unreadable.need(in.valvePsi);
    std::optional<double> bore;
    // The bore is looked up only when the size reads as a number.
    if (size) bore = returnBoreIn(*size);

    std::optional<double> heatLoss;
    if (lengthsKnown && insulation && hot && ambient) heatLoss = heatLossBtuh(lengths, *insulation, *hot, *ambient);
    std::optional<double> minimumFlow;
    if (heatLoss && drop) minimumFlow = minimumFlowGpm(*heatLoss, *drop);

    const auto headAt = [&](const std::optional<double>& flow) -> std::optional<double> {
        // A blank return length or fittings box arrives as 0 here, so the head is still formed;
        // with length 0 it reduces to the valve's feet.
        if (!flow || !returnLength || !cValue || !bore || !valvePsi || !fittings) return std::nullopt;
        return headFt(*flow, *returnLength, *cValue, *bore, *fittings, *valvePsi);
    };
    const auto velocityAt = [&](const std::optional<double>& flow) -> Shown<double> {
        if (!flow || !bore) return Shown<double>::empty();
        return cut(pipeVelocityFps(*flow, *bore, VelocityGrouping::Scaled576), kShownDecimals);
    };
    const auto rateFor = [&](const std::optional<double>& head) -> std::optional<double> {
        // rateFor then gets no rate from a zero length.
        if (!head || !valvePsi || !returnLength) return std::nullopt;
        return frictionRatePer100Ft(*head, valveHeadFt(*valvePsi), *returnLength);
    };

    r.heatLossBtuh = cut(heatLoss, kHeatLossDecimals);
    r.minimumFlowGpm = cut(minimumFlow, kShownDecimals);
    const auto head = headAt(minimumFlow);
    r.headAtMinimumFt = cut(head, kShownDecimals);
    // The velocity uses the flow as shown: 1.389 shown as 1.38 gives 0.91 ft/s.
    r.velocityAtMinimumFps = velocityAt(numberShown(r.minimumFlowGpm, in.minimumFlowBefore));
    // Left uncut, because frictionRatePer100Ft already truncates to two decimals.
    r.rateAtMinimumPer100Ft = rateFor(head);

    // A blank or 0 selected flow sets the three selected figures to 0, and the minimum-flow
    // figures are already filled. An unreadable selected flow instead falls through, and headAt
    // and velocityAt empty them.
    if (selected && *selected == 0) {
        r.headAtSelectedFt = r.velocityAtSelectedFps = 0.0;
        r.rateAtSelectedPer100Ft = 0.0;
        return r;
    }
    const auto selectedHead = headAt(selected);
    r.headAtSelectedFt = cut(selectedHead, kShownDecimals);
    r.velocityAtSelectedFps = velocityAt(selected);
    r.rateAtSelectedPer100Ft = rateFor(selectedHead);
    return r;
}

}  // namespace zorva::recirc_pump
