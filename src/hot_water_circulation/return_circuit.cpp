#include "hot_water_circulation/return_circuit.h"

#include <array>
#include <cmath>

#include "common/hazen_williams.h"
#include "common/numbers.h"
#include "hot_water_circulation/result_values.h"

namespace zorva::return_circuit {

namespace {
using hot_water::finiteOrNothing;
constexpr auto kHw = HazenWilliamsFriction::kRecirculationHeadFeet;
constexpr std::array<std::array<double, 2>, 6> kBores = {{
    {0.5, 0.545}, {0.75, 0.785}, {1, 1.025}, {1.25, 1.265}, {1.5, 1.505}, {2, 1.985},
}};
}  // namespace

double boreIn(double size)
{
    for (const auto& row : kBores)
        if (row[0] == size) return row[1];
    return size;
}

std::optional<double> sectionFrictionFt(double lengthFt, double flowGpm, double boreIn, double cValue,
                                        double fittingsPercent)
{
    namespace HW = HazenWilliamsFriction;
    if (!(cValue > 0) || !(boreIn > 0)) return std::nullopt;
    const auto roughness = HW::power(100 / cValue, kHw.flowExponent);
    const auto flowTerm = HW::power(flowGpm, kHw.flowExponent);
    const auto boreTerm = HW::power(boreIn, kHw.diameterExponent);
    if (!roughness || !flowTerm || !boreTerm) return std::nullopt;
    double t = lengthFt * kHw.coefficient;
    t = t * *roughness;
    t = t * *flowTerm;
    t = t / *boreTerm;
    t = t * (fittingsPercent + 100);
    t = t / 100;
    t = t * 100;
    return finiteOrNothing(std::floor(t) / 100);
}

std::optional<double> frictionRatePer100Ft(double frictionFt, double lengthFt)
{
    const double length = lengthFt == 0 ? 1 : lengthFt;
    return finiteOrNothing(std::floor((frictionFt * 1000) / length) / 10);
}

double valveHeadFt(double valvePsi)
{
    return std::floor((valvePsi * UnitConstants::kFeetOfWaterPerPsi) * 100) / 100;
}

}  // namespace zorva::return_circuit
