/*
 * Computes the kitchen hot water results from the window's entries. totalDemand sums quantity
 * times rate; calculate derives heater input, electric load and storage from that sum and the
 * demand factor, then adds the "other" entries. pageFigures recomputes the demand and storage for
 * the print page from its own entries. Each helper yields nullopt when a needed value is missing,
 * unreadable or not finite, so a gap carries through to the totals.
 */
#include "heating_loads/kitchen_loads.h"

#include <cmath>
#include <initializer_list>

#include "common/numbers.h"

namespace zorva::kitchen_loads {

namespace {

using namespace KitchenConstants;
using UnitConstants::kBtuhPerKw;
using UnitConstants::kMinutesPerHour;
using UnitConstants::kPercent;
using UnitConstants::kPoundsPerGallon;

// Q x DF x 8.34 x (Th - Tc): the heat carried by the demand, in BTU per hour
// (per minute in instantaneous mode), before the efficiency.
std::optional<double> heatOfDemand(float q, double df, const Inputs& in)
{
    const auto th = in.hotWaterTempF.value();
    const auto tc = in.incomingTempF.value();
    if (!th || !tc) return std::nullopt;
    // With the 8.34 of the comment above, for example, 100 gallons at a factor of 0.75 and a 100
    // degree rise gives 100 × 0.75 × 8.34 × 100 = 62550.
    return finiteOrNothing(((static_cast<double>(q) * df) * kPoundsPerGallon) * (*th - *tc));
}

std::optional<double> heaterInput(float q, double df, const Inputs& in)
{
    const auto heat = heatOfDemand(q, df, in);
    const auto e = in.efficiencyPercent.value();
    // A zero efficiency returns nothing, so the division below is never by zero.
    if (!heat || !e || *e == 0) return std::nullopt;
    // Efficiency is turned into a fraction by dividing by kPercent; the floor comes before the
    // minutes multiplier in instantaneous mode.
    auto b = finiteOrNothing(std::floor(*heat / (*e / kPercent)));
    if (b && in.instantaneous) b = finiteOrNothing(*b * kMinutesPerHour);
    return b;
}

std::optional<double> electricLoad(float q, double df, const Inputs& in)
{
    const auto heat = heatOfDemand(q, df, in);
    if (!heat) return std::nullopt;
    // Truncates to 1/kTenthsPerKw of a kilowatt before any minutes multiplier is applied;
    // efficiency is not used here.
    auto k = finiteOrNothing(std::floor((*heat * kTenthsPerKw) / kBtuhPerKw) / kTenthsPerKw);
    if (k && in.instantaneous) k = finiteOrNothing(*k * kMinutesPerHour);
    return k;
}

std::optional<double> storage(float q, double df, const Inputs& in)
{
    const auto sf = in.storageFactor.value();
    const auto th = in.hotWaterTempF.value();
    const auto tc = in.incomingTempF.value();
    const auto ts = in.storageTempF.value();
    // Equal storage and incoming temperatures return nothing, so the ratio below never divides by
    // zero.
    if (!sf || !th || !tc || !ts || *ts == *tc) return std::nullopt;
    const double demandStored = ((static_cast<double>(q) * df) * *sf) / kStorageDivisor;
    return finiteOrNothing(std::floor((demandStored * (*th - *tc)) / (*ts - *tc)));
}

std::optional<double> plus(const std::optional<double>& kitchen, const NumberEntry& otherEntry)
{
    // A blank other entry counts as zero. An unreadable one, or a missing kitchen value, leaves
    // the total empty.
    const auto other = otherEntry.blankAsZero();
    if (!kitchen || !other) return std::nullopt;
    return finiteOrNothing(*kitchen + *other);
}

// The first input the calculation needs a number from and finds none in (see
// Results::unreadable), in the order the window reads its boxes.
void noteUnreadable(const Inputs& in, Unreadable& u)
{
    const bool storageShown = !in.instantaneous;
    for (const FixtureRow& row : in.rows) u.blankAsZero(row.quantity);
    if (storageShown) u.blankAsZero(in.otherStorageGal);
    // A blank rate adds nothing, as a blank quantity does.
    for (const FixtureRow& row : in.rows) u.blankAsZero(row.rate);
    if (storageShown) u.need(in.storageTempF);
    u.need(in.incomingTempF);
    u.need(in.hotWaterTempF);
    if (storageShown) u.need(in.storageFactor);
    u.need(in.demandFactor);
    u.need(in.efficiencyPercent);
    u.blankAsZero(in.otherInputBtuh);
    u.blankAsZero(in.otherElectricKw);
}

}  // namespace

std::optional<float> totalDemand(const FixtureRows& rows)
{
    double sum = 0;
    for (const FixtureRow& row : rows) {
        if (row.quantity.isBlank()) continue;
        const auto quantity = row.quantity.value();
        if (!quantity) return std::nullopt;
        // A zero quantity skips the row before its rate is read, so an unreadable rate on an empty
        // row does not void the whole sum.
        if (*quantity == 0) continue;
        const auto rate = row.rate.blankAsZero();
        if (!rate) return std::nullopt;
        sum += static_cast<double>(*quantity) * static_cast<double>(*rate);
    }
    return finiteOrNothing(static_cast<float>(sum));
}

Results calculate(const Inputs& in)
{
    Results r;
    noteUnreadable(in, r.unreadable);
    r.totalDemand = totalDemand(in.rows);
    const auto df = in.demandFactor.value();
    // Without both a total demand and a demand factor, all three results stay empty, and so do
    // their totals from plus().
    if (r.totalDemand && df) {
        const float q = *r.totalDemand;
        r.heaterInputBtuh = heaterInput(q, *df, in);
        r.electricLoadKw = electricLoad(q, *df, in);
        r.storageGal = storage(q, *df, in);
    }
    r.totalInputBtuh = plus(r.heaterInputBtuh, in.otherInputBtuh);
    r.totalElectricKw = plus(r.electricLoadKw, in.otherElectricKw);
    r.totalStorageGal = plus(r.storageGal, in.otherStorageGal);
    if (df)
        r.demandVolume = r.totalDemand ? finiteOrNothing(static_cast<double>(*r.totalDemand) * *df)
                                       : std::optional<double>{};
    return r;
}

PageFigures pageFigures(const PageInputs& in)
{
    PageFigures f;
    for (const SingleEntry* e : {&in.totalDemand, &in.demandFactor})
        if (e->isNotANumber()) f.unreadable.note(*e);
    if (in.storageShown && in.storageFactor.isNotANumber()) f.unreadable.note(in.storageFactor);
    const auto q = in.totalDemand.value();
    const auto df = in.demandFactor.value();
    const auto sf = in.storageFactor.value();
    if (!q || !df) return f;
    const double demand = static_cast<double>(*q) * static_cast<double>(*df);
    if (std::isfinite(demand)) f.demandGal = std::floor(demand);
    if (!sf) return f;
    // Storage here comes from the unfloored demand and uses no temperature ratio, unlike storage()
    // in calculate.
    const double stored = demand * static_cast<double>(*sf) / kStorageDivisor;
    if (std::isfinite(stored)) f.storageGal = std::floor(stored);
    return f;
}

}  // namespace zorva::kitchen_loads
