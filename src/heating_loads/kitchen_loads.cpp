#include "heating_loads/kitchen_loads.h"

#include <cmath>

#include "common/numbers.h"

namespace zorva {

namespace {

using namespace KitchenConstants;
using UnitConstants::kBtuhPerKw;
using UnitConstants::kPoundsPerGallon;

bool isBlank(const std::string& text)
{
    for (char c : text)
        if (c != ' ' && c != '\t') return false;
    return true;
}

std::optional<double> finiteOrNothing(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// Q x DF x 8.34 x (Th - Tc): the heat carried by the demand, in BTU per hour
// (per minute in instantaneous mode), before the efficiency.
std::optional<double> heatOfDemand(float q, double df, const KitchenLoadInput& in)
{
    const auto th = parseDouble(in.hotWaterTempF);
    const auto tc = parseDouble(in.incomingTempF);
    if (!th || !tc) return std::nullopt;
    return finiteOrNothing(((static_cast<double>(q) * df) * kPoundsPerGallon) * (*th - *tc));
}

std::optional<double> heaterInput(float q, double df, const KitchenLoadInput& in)
{
    const auto heat = heatOfDemand(q, df, in);
    const auto e = parseDouble(in.efficiencyPercent);
    if (!heat || !e || *e == 0) return std::nullopt;
    auto b = finiteOrNothing(std::floor(*heat / (*e / kPercent)));
    if (b && in.instantaneous) b = finiteOrNothing(*b * kMinutesPerHour);
    return b;
}

std::optional<double> electricLoad(float q, double df, const KitchenLoadInput& in)
{
    const auto heat = heatOfDemand(q, df, in);
    if (!heat) return std::nullopt;
    auto k = finiteOrNothing(std::floor((*heat * kTenthsPerKw) / kBtuhPerKw) / kTenthsPerKw);
    if (k && in.instantaneous) k = finiteOrNothing(*k * kMinutesPerHour);
    return k;
}

std::optional<double> storage(float q, double df, const KitchenLoadInput& in)
{
    const auto sf = parseDouble(in.storageFactor);
    const auto th = parseDouble(in.hotWaterTempF);
    const auto tc = parseDouble(in.incomingTempF);
    const auto ts = parseDouble(in.storageTempF);
    if (!sf || !th || !tc || !ts || *ts == *tc) return std::nullopt;
    const double demandStored = ((static_cast<double>(q) * df) * *sf) / kStorageDivisor;
    return finiteOrNothing(std::floor((demandStored * (*th - *tc)) / (*ts - *tc)));
}

std::optional<double> plus(const std::optional<double>& kitchen, const std::string& otherText)
{
    const auto other = optionalAddend(otherText);
    if (!kitchen || !other) return std::nullopt;
    return finiteOrNothing(*kitchen + *other);
}

}  // namespace

std::optional<double> optionalAddend(const std::string& text)
{
    if (isBlank(text)) return 0.0;
    return parseDouble(text);
}

std::optional<float> kitchenTotalDemand(const std::array<KitchenRowText, kKitchenLoadRows>& rows)
{
    double sum = 0;
    for (const KitchenRowText& row : rows) {
        if (isBlank(row.quantity)) continue;
        const auto quantity = parseFloat(row.quantity);
        if (!quantity) return std::nullopt;
        if (*quantity == 0) continue;
        const auto rate = parseFloat(row.rate);
        if (!rate) return std::nullopt;
        sum += static_cast<double>(*quantity) * static_cast<double>(*rate);
    }
    const auto q = static_cast<float>(sum);
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

KitchenLoadResult sizeKitchenLoads(const KitchenLoadInput& in)
{
    KitchenLoadResult r;
    r.totalDemand = kitchenTotalDemand(in.rows);
    const auto df = parseDouble(in.demandFactor);
    if (r.totalDemand && df) {
        const float q = *r.totalDemand;
        r.heaterInputBtuh = heaterInput(q, *df, in);
        r.electricLoadKw = electricLoad(q, *df, in);
        r.storageGal = storage(q, *df, in);
    }
    r.totalInputBtuh = plus(r.heaterInputBtuh, in.otherInputBtuh);
    r.totalElectricKw = plus(r.electricLoadKw, in.otherElectricKw);
    r.totalStorageGal = plus(r.storageGal, in.otherStorageGal);
    if (df) {
        r.demandVolume = r.totalDemand ? finiteOrNothing(static_cast<double>(*r.totalDemand) * *df)
                                       : std::optional<double>{};
    }
    return r;
}

}  // namespace zorva
