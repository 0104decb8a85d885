/*
 * Evaluates the Hazen-Williams loss in five fixed orders, built from three primitives: power,
 * quotient and product. Each primitive turns a bad input or a non-finite result into an empty
 * optional. Each formula returns empty at the first empty step, so a failure reaches the caller as
 * no value rather than as infinity or NaN. The formulas share no state; the Constants passed in
 * choose the coefficient and the exponents.
 */
#include "common/hazen_williams.h"

#include <cmath>

namespace zorva::HazenWilliamsFriction {

namespace {
std::optional<double> checked(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}
}  // namespace

std::optional<double> power(double base, double exponent)
{
    // A negative base is refused even when the exponent is a whole number. A base of 0 with a
    // negative exponent passes this test and is then rejected by checked as infinity.
    if (std::isnan(base) || base < 0) return std::nullopt;
    return checked(std::pow(base, exponent));
}

std::optional<double> quotient(double a, double b)
{
    // A NaN dividend is not tested here; a / b is then NaN, and checked rejects it.
    if (b == 0 || std::isnan(b)) return std::nullopt;
    return checked(a / b);
}

std::optional<double> product(double a, double b) { return checked(a * b); }

std::optional<double> psiPerFoot(double q, double c, double d, const Constants& k)
{
    const auto qe = power(q, k.flowExponent);
    const auto ce = power(c, k.flowExponent);
    const auto de = power(d, k.diameterExponent);
    if (!qe || !ce || !de) return std::nullopt;
    const auto a = product(*qe, k.coefficient);
    const auto b = product(*ce, *de);
    if (!a || !b) return std::nullopt;
    return quotient(*a, *b);
}

std::optional<double> psiPerFootInSequence(double q, double c, double d, const Constants& k)
{
    const auto qe = power(q, k.flowExponent);
    const auto ce = power(c, k.flowExponent);
    const auto de = power(d, k.diameterExponent);
    if (!qe || !ce || !de) return std::nullopt;
    const auto a = product(k.coefficient, *qe);
    if (!a) return std::nullopt;
    // Dividing by C^e1 and then by d^e2 rounds differently from psiPerFoot's single division by
    // their product, so the two results can differ in the last bits.
    const auto perC = quotient(*a, *ce);
    if (!perC) return std::nullopt;
    return quotient(*perC, *de);
}

std::optional<double> psiPerFootOfRatio(double q, double c, double d, const Constants& k)
{
    const auto ratio = quotient(q, c);
    if (!ratio) return std::nullopt;
    const auto re = power(*ratio, k.flowExponent);
    if (!re) return std::nullopt;
    const auto a = product(k.coefficient, *re);
    const auto de = power(d, k.diameterExponent);
    if (!a || !de) return std::nullopt;
    return quotient(*a, *de);
}

std::optional<double> feetOfHeadOverLength(double lengthFt, double q, double c, double d,
                                           const Constants& k)
{
    // C = 0 fails here, before any power is taken; Q = 0 still gives 0 at the end.
    const auto per = quotient(kReferenceC, c);
    if (!per) return std::nullopt;
    const auto pe = power(*per, k.flowExponent);
    const auto qe = power(q, k.flowExponent);
    const auto de = power(d, k.diameterExponent);
    if (!pe || !qe || !de) return std::nullopt;
    // Once t is empty, the later products are skipped and the empty value is returned below.
    auto t = product(k.coefficient, lengthFt);
    if (t) t = product(*t, *pe);
    if (t) t = product(*t, *qe);
    if (!t) return std::nullopt;
    return quotient(*t, *de);
}

std::optional<double> feetPer100Ft(double q, double c, double d, const Constants& k)
{
    const auto flow = product(kReferenceC, q);
    if (!flow) return std::nullopt;
    const auto ratio = quotient(*flow, c);
    if (!ratio) return std::nullopt;
    const auto re = power(*ratio, k.flowExponent);
    const auto de = power(d, k.diameterExponent);
    if (!re || !de) return std::nullopt;
    const auto a = product(k.coefficient, *re);
    if (!a) return std::nullopt;
    return quotient(*a, *de);
}

}  // namespace zorva::HazenWilliamsFriction
