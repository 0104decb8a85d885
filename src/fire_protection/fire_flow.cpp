#include "fire_protection/fire_flow.h"

#include <cmath>

namespace zorva::FireFlow {

namespace {

std::optional<double> checked(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

std::optional<double> power(double base, double exponent)
{
    if (base < 0) return std::nullopt;
    return checked(std::pow(base, exponent));
}

}  // namespace

std::optional<double> inRackFlow(double p, double k, double n, double overflowPercent)
{
    const auto root = power(p, 0.5);
    if (!root) return std::nullopt;
    return checked(*root * k * n * (overflowPercent + 100) / 100);
}

std::optional<double> flowAtPressure(double ps, double pr, double qt, double pmin)
{
    if (ps - pr == 0) return std::nullopt;
    const auto factor = power((ps - pmin) / (ps - pr), 0.5405);
    if (!factor) return std::nullopt;
    return checked(qt * *factor);
}

std::optional<double> pressureAtFlow(double ps, double pr, double qt, double qmin)
{
    if (qt == 0) return std::nullopt;
    const auto factor = power(qmin / qt, 1.85);
    if (!factor) return std::nullopt;
    return checked(-1 * ((ps - pr) * *factor - ps));
}

std::optional<double> buttDiameter(const QString& size)
{
    struct Butt {
        const char* text;
        double inches;
    };
    static constexpr Butt kButts[] = {{"2-3/8", 2.375}, {"2-1/2", 2.5}, {"2-5/8", 2.625}, {"4", 4}, {"4-1/2", 4.5}};
    for (const Butt& b : kButts)
        if (size == QLatin1String(b.text)) return b.inches;
    return std::nullopt;
}

std::optional<double> outletFlow(double d, double pp, double c)
{
    const auto head = power(pp, 0.54);
    if (!head) return std::nullopt;
    return checked(((d * d * *head) * 26.2) * c);
}

}  // namespace zorva::FireFlow
