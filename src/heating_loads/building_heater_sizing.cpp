#include "heating_loads/building_heater_sizing.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "common/numbers.h"

namespace zorva::building_heater {

namespace {

using UnitConstants::kBtuhPerKw;
using UnitConstants::kMinutesPerHour;
using UnitConstants::kPercent;
using UnitConstants::kPoundsPerGallon;
constexpr double kKwTenths = 10.0;
// Usable share of a storage tank's volume.
constexpr double kUsableStorageShare = 0.7;

// The design inputs as numbers; nothing where the box holds no number.
struct HeaterDesign {
    std::optional<double> incomingF, hotWaterF, storageF, storageFactor, demandFactor, efficiencyPct;
};

// A row's quantity and rate as numbers, or nothing when the row adds nothing;
// `ok` turns false when the row makes the load missing.
template <typename Rate>
std::optional<std::pair<float, Rate>> rowValues(const SingleEntry& quantity, std::optional<Rate> rate, bool& ok)
{
    if (quantity.isBlank()) return std::nullopt;
    const auto q = quantity.value();
    if (!q) {
        ok = false;
        return std::nullopt;
    }
    if (*q == 0.0f) return std::nullopt;
    if (!rate) {
        ok = false;
        return std::nullopt;
    }
    return std::pair{*q, *rate};
}

std::optional<double> dT(const HeaterDesign& d)
{
    if (!d.hotWaterF || !d.incomingF) return std::nullopt;
    return *d.hotWaterF - *d.incomingF;
}

// B, W and V of the formulas from an hourly flow F.
std::optional<double> inputBtuh(std::optional<double> f, const HeaterDesign& d)
{
    const auto rise = dT(d);
    if (!f || !d.demandFactor || !rise || !d.efficiencyPct) return std::nullopt;
    const double efficiency = *d.efficiencyPct / kPercent;
    if (efficiency == 0.0) return std::nullopt;
    return finiteOrNothing(std::floor(*f * *d.demandFactor * kPoundsPerGallon * *rise / efficiency));
}

std::optional<double> electricKw(std::optional<double> f, const HeaterDesign& d)
{
    const auto rise = dT(d);
    if (!f || !d.demandFactor || !rise) return std::nullopt;
    return finiteOrNothing(std::floor(*f * *d.demandFactor * kPoundsPerGallon * *rise * kKwTenths / kBtuhPerKw) /
                           kKwTenths);
}

std::optional<double> storageGallons(std::optional<double> f, const HeaterDesign& d)
{
    const auto rise = dT(d);
    if (!f || !d.demandFactor || !d.storageFactor || !rise || !d.storageF) return std::nullopt;
    const double storedRise = *d.storageF - *d.incomingF;
    if (storedRise == 0.0) return std::nullopt;
    return finiteOrNothing(
        std::floor((*f * *d.demandFactor * *d.storageFactor / kUsableStorageShare) * *rise / storedRise));
}

// The building's value plus the kitchen and other values: missing when the
// building value is missing or an added value is not blank yet not a number.
std::optional<double> loadTotal(std::optional<double> building, std::initializer_list<NumberEntry> added)
{
    if (!building) return std::nullopt;
    double total = *building;
    for (const NumberEntry& e : added) {
        const auto v = e.blankAsZero();
        if (!v) return std::nullopt;
        total += *v;
    }
    return finiteOrNothing(total);
}

// The first input the calculation needs a number from and finds none in (see
// Results::unreadable), in the order the window reads its boxes.
void noteUnreadable(const Inputs& in, Unreadable& u)
{
    const FixtureRows& rows = in.rows;
    const bool storage = !in.instantaneous;
    // The rows of otherRows by name.
    enum : std::size_t { Dishwash, Scrub, PrivateShowers, PublicShowers, User1, User2, User3, User4, BathroomGroups };
    const auto other = [&](std::size_t i) -> const FixtureRow& { return rows.otherRows[i]; };

    for (const FixtureRow& row : rows.leftRows) u.blankAsZero(row.quantity);
    u.blankAsZero(rows.whirlpools.quantity);
    for (std::size_t i = Dishwash; i <= User4; ++i) u.blankAsZero(other(i).quantity);
    if (storage) {
        u.blankAsZero(in.kitchenGallons);
        u.blankAsZero(in.otherGallons);
    }
    // A blank rate adds nothing, as a blank quantity does.
    for (const FixtureRow& row : rows.leftRows) u.blankAsZero(row.rate);
    // Without a Whirlpools rate there is no load, fixtures or none.
    u.need(rows.whirlpools.rate);
    for (std::size_t i : {Dishwash, Scrub, PrivateShowers, PublicShowers, User2, User3, User4, BathroomGroups})
        u.blankAsZero(other(i).rate);
    if (storage) u.need(in.storageF);
    u.blankAsZero(other(BathroomGroups).quantity);
    u.blankAsZero(other(User1).rate);

    // An empty design flow ends the instantaneous mode after the fixture units.
    if (in.instantaneous && in.designFlowEmpty) return;
    u.need(in.incomingF);
    u.need(in.hotWaterF);
    if (storage) u.need(in.storageFactor);
    u.need(in.demandFactor);
    u.need(in.efficiencyPct);
    if (in.instantaneous) u.need(in.designFlowGpm);
    for (const NumberEntry* added : {&in.kitchenBtuh, &in.otherBtuh, &in.kitchenKw, &in.otherKw})
        u.blankAsZero(*added);
}

}  // namespace

std::optional<double> hourlyLoad(const FixtureRows& rows)
{
    // The Whirlpools rate is read whatever its quantity holds.
    const auto whirlpoolRate = rows.whirlpools.rate.value();
    if (!whirlpoolRate) return std::nullopt;

    bool ok = true;
    double left = 0.0;
    for (const FixtureRow& row : rows.leftRows)
        if (const auto v = rowValues<float>(row.quantity, row.rate.blankAsZero(), ok))
            left += static_cast<double>(v->first) * static_cast<double>(v->second);
    double q = static_cast<double>(static_cast<float>(left));
    if (const auto v = rowValues<double>(rows.whirlpools.quantity, whirlpoolRate, ok))
        q += static_cast<double>(v->first) * v->second;
    for (const FixtureRow& row : rows.otherRows)
        if (const auto v = rowValues<float>(row.quantity, row.rate.blankAsZero(), ok))
            q += static_cast<double>(v->first * v->second);
    if (!ok) return std::nullopt;
    return finiteOrNothing(q);
}

Results calculate(const Inputs& in)
{
    Results r;
    noteUnreadable(in, r.unreadable);
    const auto q = hourlyLoad(in.rows);
    const HeaterDesign d{in.incomingF.value(),     in.hotWaterF.value(),    in.storageF.value(),
                         in.storageFactor.value(), in.demandFactor.value(), in.efficiencyPct.value()};

    std::optional<double> hourlyFlow;
    if (in.instantaneous) {
        r.fixtureUnits = q;
        if (in.designFlowEmpty) return r;
        if (const auto g = in.designFlowGpm.value()) hourlyFlow = finiteOrNothing(*g * kMinutesPerHour);
    } else {
        r.hourlyTotal = q;
        hourlyFlow = q;
    }

    const auto btuh = inputBtuh(hourlyFlow, d);
    r.inputBtuh = btuh;
    r.totalBtuh = loadTotal(btuh, {in.kitchenBtuh, in.otherBtuh});
    const auto kw = electricKw(hourlyFlow, d);
    r.electricKw = kw;
    r.totalKw = loadTotal(kw, {in.kitchenKw, in.otherKw});
    if (in.instantaneous) return r;

    const auto gallons = storageGallons(q, d);
    r.storageGallons = gallons;
    r.totalGallons = loadTotal(gallons, {in.kitchenGallons, in.otherGallons});
    if (!q)
        r.adjustedFlowGph = Shown<double>::empty();
    else if (d.demandFactor)
        if (const auto adjusted = finiteOrNothing(*q * *d.demandFactor)) r.adjustedFlowGph = *adjusted;
    return r;
}

PageFigures pageFigures(const PageInputs& in)
{
    PageFigures f;
    for (const SingleEntry* e : {&in.total, &in.demandFactor})
        if (e->isNotANumber()) f.unreadable.note(*e);
    if (in.storageShown && in.storageFactor.isNotANumber()) f.unreadable.note(in.storageFactor);
    const auto q = in.total.value();
    const auto df = in.demandFactor.value();
    const auto sf = in.storageFactor.value();
    if (!q || !df) return f;
    const double whole = std::floor(static_cast<double>(*q) * static_cast<double>(*df));
    if (std::isfinite(whole) && std::fabs(whole) <= std::numeric_limits<float>::max())
        f.adjustedDemand = static_cast<float>(whole);
    if (sf)
        f.buildingStorage = finiteOrNothing(std::floor(static_cast<double>(*q) * static_cast<double>(*df) *
                                                       static_cast<double>(*sf) / kUsableStorageShare));
    return f;
}

}  // namespace zorva::building_heater
