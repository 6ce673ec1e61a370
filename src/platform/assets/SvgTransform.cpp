/*
 * Folds the text of an SVG transform attribute into one Matrix. The text is cut at each pair of
 * parentheses, the arguments become a list of numbers, and name and list together give the matrix
 * that joins the running total. An unclosed parenthesis ends the reading, and what was gathered
 * before it is kept.
 */
#include "platform/assets/SvgTransform.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {
constexpr double PI = 3.14159265358979323846;

// A sign also separates, since strtod stops before it: "10-5" gives 10 and -5.
std::vector<double> numbers(std::string_view args) {
    std::vector<double> out;
    std::string s(args);
    const char* p = s.c_str();
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // Nothing was consumed, so p would never advance; the numbers read before this point are
        // kept.
        if (end == p) break;
        out.push_back(v);
        p = end;
    }
    return out;
}

Matrix rotation(double degrees) {
    double r = degrees * PI / 180, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Matrix item(std::string_view name, const std::vector<double>& n) {
    // Missing arguments take defaults: translate(5) moves by (5, 0), scale(2) scales both axes by
    // 2.
    auto at = [&](std::size_t i, double dflt) { return i < n.size() ? n[i] : dflt; };
    if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && !n.empty()) return {1, 0, 0, 1, n[0], at(1, 0)};
    if (name == "scale" && !n.empty()) return {n[0], 0, 0, at(1, n[0]), 0, 0};
    if (name == "rotate" && !n.empty()) {
        Matrix r = rotation(n[0]);
        if (n.size() < 3) return r;
        // About (cx, cy): move there, turn, move back.
        Matrix back{1, 0, 0, 1, -n[1], -n[2]}, there{1, 0, 0, 1, n[1], n[2]};
        return back.then(r).then(there);
    }
    if (name == "skewX" && !n.empty()) return {1, 0, std::tan(n[0] * PI / 180), 1, 0, 0};
    if (name == "skewY" && !n.empty()) return {1, std::tan(n[0] * PI / 180), 0, 1, 0, 0};
    // An unknown name or an unusable argument count gives the default matrix, which the total also
    // starts from.
    return {};
}
} // namespace

// With "translate(10,0) scale(2)" the point (1, 0) is scaled to (2, 0), then moved to (12, 0).
Matrix parseSvgTransform(std::string_view text) {
    Matrix total;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('(', pos);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find(')', open);
        if (close == std::string_view::npos) break;
        std::string_view name = text.substr(pos, open - pos);
        while (!name.empty() &&
               (std::isspace(static_cast<unsigned char>(name.front())) || name.front() == ','))
            name.remove_prefix(1);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.remove_suffix(1);
        // "A B" maps a point through B first, then A.
        total = item(name, numbers(text.substr(open + 1, close - open - 1))).then(total);
        pos = close + 1;
    }
    return total;
}

} // namespace platform
