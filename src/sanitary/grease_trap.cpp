/*
 * Computes the grease trap tank size: calculate turns each group's chosen option row into its
 * factor from the tables in grease_trap.h and hands those factors, with the seats, to
 * greaseTrapTankGallons.
 */
#include "sanitary/grease_trap.h"

#include <cmath>

namespace zorva {

std::optional<double> greaseTrapTankGallons(double seats, const GreaseTrapChoice& choice)
{
    if (!choice.everyGroupChosen()) return std::nullopt;
    const double persons = *choice.typeFacility * seats;
    // Example: 50 seats, cafeteria 0.5, no dishwasher 5, single serving 1.5, 12 hours 1.5 gives 25
    // persons and 281.25, floored to 281 gallons.
    const double gallons = ((*choice.wasteFlowRate * persons) * *choice.retentionTime) * *choice.storage;
    if (!std::isfinite(gallons)) return std::nullopt;
    return std::floor(gallons);
}

namespace grease_trap {

namespace {
template <std::size_t N>
std::optional<double> factorOf(const std::array<GreaseTrapFactor, N>& group, const std::optional<std::size_t>& row)
{
    // A missing or out-of-range row counts as no choice.
    if (!row || *row >= N) return std::nullopt;
    return group[*row].factor;
}
}  // namespace

Results calculate(const Inputs& in)
{
    namespace F = GreaseTrapFactors;
    Results r;
    const auto seats = r.unreadable.need(in.seats);
    // Blank or unreadable seats end here, with tankGallons left as constructed.
    if (!seats) return r;
    const GreaseTrapChoice choice{factorOf(F::kTypeFacility, in.typeFacility),
                                  factorOf(F::kWasteFlowRate, in.wasteFlowRate),
                                  factorOf(F::kRetentionTime, in.retentionTime), factorOf(F::kStorage, in.storage)};
    if (!choice.everyGroupChosen())
        r.tankGallons = Shown<double>::empty();
    else if (const auto gallons = greaseTrapTankGallons(*seats, choice))
        r.tankGallons = *gallons;
    return r;
}

}  // namespace grease_trap

}  // namespace zorva
