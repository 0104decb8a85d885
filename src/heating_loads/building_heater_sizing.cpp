#include "heating_loads/building_heater_sizing.h"

#include <cmath>
#include <limits>

#include "common/numbers.h"

namespace zorva {

namespace {

constexpr double kPoundsPerGallon = UnitConstants::kPoundsPerGallon;
constexpr double kBtuhPerKw = UnitConstants::kBtuhPerKw;
constexpr double kPercent = 100.0;
constexpr double kKwTenths = 10.0;
// Usable share of a storage tank's volume.
constexpr double kUsableStorageShare = 0.7;
constexpr double kMinutesPerHour = 60.0;

bool isBlank(const std::string& text)
{
    for (char c : text)
        if (c != ' ' && c != '\t') return false;
    return true;
}

std::optional<double> checked(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// A row's quantity and rate as numbers, or nothing when the row adds nothing;
// `ok` turns false when the row makes the load missing.
template <typename Rate>
std::optional<std::pair<float, Rate>> rowValues(const FixtureRowText& row, std::optional<Rate> rate, bool& ok)
{
    if (isBlank(row.quantity)) return std::nullopt;
    const auto q = parseFloat(row.quantity);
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

}  // namespace

std::optional<double> buildingHourlyLoad(const BuildingFixtureRows& rows)
{
    // The Whirlpools rate is read whatever its quantity holds.
    const auto whirlpoolRate = parseDouble(rows.whirlpools.rate);
    if (!whirlpoolRate) return std::nullopt;

    bool ok = true;
    double left = 0.0;
    for (const FixtureRowText& row : rows.leftRows)
        if (const auto v = rowValues<float>(row, parseFloat(row.rate), ok))
            left += static_cast<double>(v->first) * static_cast<double>(v->second);
    double q = static_cast<double>(static_cast<float>(left));
    if (const auto v = rowValues<double>(rows.whirlpools, whirlpoolRate, ok))
        q += static_cast<double>(v->first) * v->second;
    for (const FixtureRowText& row : rows.otherRows)
        if (const auto v = rowValues<float>(row, parseFloat(row.rate), ok))
            q += static_cast<double>(v->first * v->second);
    if (!ok) return std::nullopt;
    return checked(q);
}

std::optional<double> buildingInputBtuh(std::optional<double> f, const HeaterDesign& d)
{
    const auto rise = dT(d);
    if (!f || !d.demandFactor || !rise || !d.efficiencyPct) return std::nullopt;
    const double efficiency = *d.efficiencyPct / kPercent;
    if (efficiency == 0.0) return std::nullopt;
    return checked(std::floor(*f * *d.demandFactor * kPoundsPerGallon * *rise / efficiency));
}

std::optional<double> buildingElectricKw(std::optional<double> f, const HeaterDesign& d)
{
    const auto rise = dT(d);
    if (!f || !d.demandFactor || !rise) return std::nullopt;
    return checked(std::floor(*f * *d.demandFactor * kPoundsPerGallon * *rise * kKwTenths / kBtuhPerKw) / kKwTenths);
}

std::optional<double> buildingStorageGallons(std::optional<double> f, const HeaterDesign& d)
{
    const auto rise = dT(d);
    if (!f || !d.demandFactor || !d.storageFactor || !rise || !d.storageF) return std::nullopt;
    const double storedRise = *d.storageF - *d.incomingF;
    if (storedRise == 0.0) return std::nullopt;
    return checked(std::floor((*f * *d.demandFactor * *d.storageFactor / kUsableStorageShare) * *rise / storedRise));
}

std::optional<double> loadTotal(std::optional<double> building, const std::vector<std::string>& addedTexts)
{
    if (!building) return std::nullopt;
    double total = *building;
    for (const std::string& text : addedTexts) {
        if (isBlank(text)) continue;
        const auto v = parseDouble(text);
        if (!v) return std::nullopt;
        total += *v;
    }
    return checked(total);
}

BuildingHeaterResult sizeBuildingHeater(const BuildingHeaterInput& in)
{
    BuildingHeaterResult r;
    const auto q = buildingHourlyLoad(in.rows);
    const HeaterDesign d{parseDouble(in.incomingF),     parseDouble(in.hotWaterF),    parseDouble(in.storageF),
                         parseDouble(in.storageFactor), parseDouble(in.demandFactor), parseDouble(in.efficiencyPct)};

    std::optional<double> hourlyFlow;
    if (in.instantaneous) {
        r.fixtureUnits = BoxWrite::of(q);
        // An empty design flow ends the calculation; blanks do not.
        if (in.designFlowGpm.empty()) return r;
        if (const auto g = parseDouble(in.designFlowGpm)) hourlyFlow = checked(*g * kMinutesPerHour);
    } else {
        r.hourlyTotal = BoxWrite::of(q);
        hourlyFlow = q;
    }

    const auto btuh = buildingInputBtuh(hourlyFlow, d);
    r.inputBtuh = BoxWrite::of(btuh);
    r.totalBtuh = BoxWrite::of(loadTotal(btuh, {in.kitchenBtuh, in.otherBtuh}));
    const auto kw = buildingElectricKw(hourlyFlow, d);
    r.electricKw = BoxWrite::of(kw);
    r.totalKw = BoxWrite::of(loadTotal(kw, {in.kitchenKw, in.otherKw}));
    if (in.instantaneous) return r;

    const auto gallons = buildingStorageGallons(q, d);
    r.storageGallons = BoxWrite::of(gallons);
    r.totalGallons = BoxWrite::of(loadTotal(gallons, {in.kitchenGallons, in.otherGallons}));
    // The adjusted flow is not cut. A demand factor that is no number leaves
    // both boxes as they are; a missing load empties them.
    if (!q)
        r.adjustedFlowGph = BoxWrite{BoxWrite::Empty, 0};
    else if (d.demandFactor)
        if (const auto adjusted = checked(*q * *d.demandFactor)) r.adjustedFlowGph = BoxWrite{BoxWrite::Number, *adjusted};
    return r;
}

std::optional<float> pageAdjustedDemand(std::optional<float> q, std::optional<float> df)
{
    if (!q || !df) return std::nullopt;
    const double whole = std::floor(static_cast<double>(*q) * static_cast<double>(*df));
    if (!std::isfinite(whole) || std::fabs(whole) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(whole);
}

std::optional<double> pageBuildingStorage(std::optional<float> q, std::optional<float> df, std::optional<float> sf)
{
    if (!q || !df || !sf) return std::nullopt;
    return checked(std::floor(static_cast<double>(*q) * static_cast<double>(*df) * static_cast<double>(*sf) /
                              kUsableStorageShare));
}

}  // namespace zorva
