#include "hot_water_circulation/recirc_pump.h"

#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "hot_water_circulation/result_values.h"

namespace zorva::recirc_pump {

namespace {
using hot_water::finiteOrNothing;
constexpr double kRatedDifferenceF = 70.0;
constexpr double kNonCirculatingAllowance = 1.25;
constexpr double kFeetPerPsi = UnitConstants::kFeetOfWaterPerPsi;
constexpr auto kHw = HazenWilliamsFriction::kRecirculationHeadFeet;

// Type L copper bores of the return sizes: nominal, inside, inches.
constexpr std::array<std::array<double, 2>, 6> kReturnBores = {{
    {0.5, 0.545}, {0.75, 0.785}, {1, 1.025}, {1.25, 1.265}, {1.5, 1.505}, {2, 1.985},
}};
}  // namespace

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
    for (std::size_t i = 0; i < lengthsFt.size(); ++i) sum += lengthsFt[i] * kPipeHeatLoss[i][insulation];
    return finiteOrNothing(((sum * (hotF - ambientF)) / kRatedDifferenceF) * kNonCirculatingAllowance);
}

std::optional<double> minimumFlowGpm(double heatLossBtuh, double dropF)
{
    const double divisor = UnitConstants::kBtuhPerGpmDegF * dropF;
    if (divisor == 0) return std::nullopt;
    return finiteOrNothing(heatLossBtuh / divisor);
}

double returnBoreIn(double size)
{
    for (const auto& row : kReturnBores)
        if (row[0] == size) return row[1];
    return size;
}

std::optional<double> headFt(double flowGpm, double lengthFt, double cValue, double boreIn, double fittingsPercent,
                             double valvePsi)
{
    namespace HW = HazenWilliamsFriction;
    const auto flowTerm = HW::power(flowGpm, kHw.flowExponent);
    const auto cTerm = HW::power(cValue, kHw.flowExponent);
    const auto boreTerm = HW::power(boreIn, kHw.diameterExponent);
    const auto hundred = HW::power(100.0, kHw.flowExponent);
    if (!flowTerm || !cTerm || !boreTerm || !hundred) return std::nullopt;
    const double a = lengthFt * *flowTerm;
    const auto ratio = HW::quotient(a, *cTerm * *boreTerm);
    if (!ratio) return std::nullopt;
    const double c = ((*ratio * kHw.coefficient) * *hundred);
    const double e = (c * (fittingsPercent + 100)) / 100;
    return finiteOrNothing(e + valvePsi * kFeetPerPsi);
}

double valveHeadFt(double valvePsi) { return kFeetPerPsi * valvePsi; }

std::optional<double> frictionRatePer100Ft(double headFt, double valveHeadFt, double lengthFt)
{
    if (lengthFt == 0) return std::nullopt;
    return finiteOrNothing(std::floor(((headFt - valveHeadFt) / lengthFt) * 10000) / 100);
}

}  // namespace zorva::recirc_pump
