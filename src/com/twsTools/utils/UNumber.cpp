/*
 * Converts between doubles, 32-bit integers and text, with a defined result for NaN and the
 * infinities, and adds two small vector helpers. The signed conversions all pass through toUint,
 * which does the wrapping.
 */
#include "com/twsTools/utils/UNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

std::int32_t UNumber::toInt(double value) {
    return static_cast<std::int32_t>(toUint(value));
}

std::uint32_t UNumber::toUint(double value) {
    if (!std::isfinite(value)) return 0;
    // Wraps modulo 2^32 instead of clamping: 4294967301 gives 5. fmod keeps the sign, so -1 is
    // lifted to 4294967295, which toInt turns back into -1.
    double m = std::fmod(std::trunc(value), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

double UNumber::roundHalfUp(double value) {
    if (!std::isfinite(value)) return value;
    // floor(x + 0.5) would round 0.49999999999999994 up through the addition;
    // comparing the fraction keeps the exact half-up rule.
    double f = std::floor(value);
    // Halves go towards positive infinity: -2.5 has floor -3 and fraction 0.5, giving -2.
    return (value - f >= 0.5) ? f + 1.0 : f;
}

std::int32_t UNumber::ceilToInt(double value) {
    return toInt(std::ceil(value));
}

std::string UNumber::toString(double value) {
    if (std::isnan(value)) return "NaN";
    // Also catches negative zero, which therefore prints without a sign.
    if (value == 0.0) return "0";
    if (value < 0.0) return "-" + toString(-value);
    if (std::isinf(value)) return "Infinity";

    // Shortest round-trip digits in scientific form: d[.ddd]e[+-]x.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1; // value = 0.digits * 10^n

    // With k digits and the point after position n, 1500 has digits 15 and n 4, giving "1500";
    // 12.5 has n 2; 0.00015 has n -3 and gets three zeros. Outside these ranges the exponent form
    // is used: 1e21 gives "1e+21" and 1e-7 gives "1e-7".
    if (k <= n && n <= 21) return digits + std::string(static_cast<std::size_t>(n - k), '0');
    if (0 < n && n <= 21) return digits.substr(0, n) + "." + digits.substr(n);
    if (-6 < n && n <= 0) return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    std::string e = (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    if (k == 1) return digits + e;
    return digits.substr(0, 1) + "." + digits.substr(1) + e;
}

double UNumber::parse(std::string_view text) {
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return std::nan("");
    if (text.front() == '+') text.remove_prefix(1);
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    std::string_view body = text.substr(text.front() == '-' ? 1 : 0);
    // from_chars would also read "inf" and "nan", which spell no number here.
    if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.'))
        return std::nan("");
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number, so "12px" gives NaN, not 12.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nan("");
    return v;
}

double UNumber::getDistance(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double UNumber::getRadians(double x, double y) {
    // atan2 takes y first; (0, 1) gives a quarter turn, pi / 2.
    return std::atan2(y, x);
}
