#include "common/numbers.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace zorva {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Accepts [sign] digits [. digits] [e [sign] digits] with at least one digit in
// the mantissa; returns the trimmed text, or nothing.
std::optional<std::string> plainNumberText(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    return std::string(s);
}

// strtod/strtof read by the C locale whatever the process locale is.
template <typename T>
std::optional<T> parseC(std::string_view text)
{
    auto s = plainNumberText(text);
    if (!s) return std::nullopt;
    std::istringstream in(*s);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    if (in.fail()) return std::nullopt;  // out of range for T
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double pow10(int n)
{
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= 10.0;
    return p;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text) { return parseC<double>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseC<float>(text); }

std::string formatSignificant(double value, int digits)
{
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";
    // Round to the significant digits first, in scientific form, which also gives
    // the decimal exponent of the rounded value.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);  // d.ddddde+XX, C locale digits
    std::string sci(buf);
    // snprintf honours LC_NUMERIC for the point; normalise to '.'.
    for (char& c : sci)
        if (c == ',') c = '.';
    bool negative = sci[0] == '-';
    std::string body = negative ? sci.substr(1) : sci;
    std::size_t ePos = body.find('e');
    int exponent = std::atoi(body.c_str() + ePos + 1);
    std::string mantissa;
    for (std::size_t i = 0; i < ePos; ++i)
        if (body[i] != '.') mantissa += body[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out;
    if (exponent >= digits || exponent < -digits - 4) {
        // Exponent form for values far outside what the calculators produce.
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%+03d", exponent);
        out += eb;
    } else if (exponent >= 0) {
        std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= intDigits) {
            out = mantissa + std::string(intDigits - mantissa.size(), '0');
        } else {
            out = mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
        }
    } else {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    return negative ? "-" + out : out;
}

std::string formatDouble(double value) { return formatSignificant(value, 15); }
std::string formatFloat(float value) { return formatSignificant(static_cast<double>(value), 7); }

double truncateDecimals(double x, int n)
{
    const double scale = pow10(n);
    return std::floor(x * scale) / scale;
}

float truncateDecimals(float x, int n)
{
    const double scale = pow10(n);
    return static_cast<float>(std::floor(static_cast<double>(x) * scale) / scale);
}

double truncateScaled(double x, int n, int k)
{
    return std::floor(x * pow10(n + k)) / pow10(n);
}

float truncateScaled(float x, int n, int k)
{
    return static_cast<float>(std::floor(static_cast<double>(x) * pow10(n + k)) / pow10(n));
}

}  // namespace zorva
