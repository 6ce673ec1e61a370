/*
 * Shapes progress with formulas that map a fraction of time to a fraction of change, and finds one
 * from a text spelling. A spelling is cut down to lower-case letters and digits without "ease",
 * compared with a few fixed words, then split into a family from the table and a kind in front of
 * it or behind it. easeByName and isEaseName share that search and differ in what an unknown name
 * does: the first logs it and falls back to linear, the second answers false. The formulas hold no
 * state; only the set of names already logged grows as the program runs.
 */
#include "platform/tween/Ease.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "platform/runtime/Log.h"

namespace platform {
namespace eases {

namespace {
constexpr double pi = std::numbers::pi;
constexpr double backOvershoot = 1.70158;

// A sine wave under an exponential envelope. The ends are returned outright because the envelope
// is 2^-10 there, not 0. The quarter-period shift puts the wave at -1 where the envelope is 1, so
// the in form reaches 1 at t = 1 and the out form leaves from 0 at t = 0.
double elastic(double t, double period, bool in) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double s = period / 4; // amplitude 1: the whole change
    if (in) {
        t -= 1;
        return -(std::pow(2, 10 * t) * std::sin((t - s) * 2 * pi / period));
    }
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * pi / period) + 1;
}
} // namespace

double linear(double t) {
    return t;
}

double sineIn(double t) {
    if (t >= 1) return 1; // cos(pi / 2) is not quite 0
    return 1 - std::cos(t * pi / 2);
}
double sineOut(double t) {
    return std::sin(t * pi / 2);
}
double sineInOut(double t) {
    return -0.5 * (std::cos(pi * t) - 1);
}

double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return -t * (t - 2);
}
double quadInOut(double t) {
    if (t < 0.5) return 2 * t * t;
    return -2 * t * t + 4 * t - 1;
}

double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    t -= 1;
    return t * t * t + 1;
}
// The second half maps 0.5..1 onto -1..0, so both halves meet at 0.5: 4 * 0.125 on the left, 0.5 *
// -1 + 1 on the right. The quartic and quintic versions are joined the same way.
double cubicInOut(double t) {
    if (t < 0.5) return 4 * t * t * t;
    t = 2 * t - 2;
    return 0.5 * t * t * t + 1;
}

double quartIn(double t) {
    return t * t * t * t;
}
double quartOut(double t) {
    t -= 1;
    // An even power loses the sign of t, so it is subtracted from 1 here, where the cubic and
    // quintic forms add it.
    return 1 - t * t * t * t;
}
double quartInOut(double t) {
    if (t < 0.5) return 8 * t * t * t * t;
    t = 2 * t - 2;
    return 1 - 0.5 * t * t * t * t;
}

double quintIn(double t) {
    return t * t * t * t * t;
}
double quintOut(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double quintInOut(double t) {
    if (t < 0.5) return 16 * t * t * t * t * t;
    t = 2 * t - 2;
    return 0.5 * t * t * t * t * t + 1;
}

double expoIn(double t) {
    // The power alone would give 2^-10, about 0.001, at t = 0; the test makes the start exactly 0.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5) return 0.5 * std::pow(2, 10 * (2 * t - 1));
    return 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
}

double circIn(double t) {
    // The clamp keeps the root real when t lies a little outside 0..1; a negative argument would
    // give NaN.
    return 1 - std::sqrt(std::max(0.0, 1 - t * t));
}
double circOut(double t) {
    t -= 1;
    return std::sqrt(std::max(0.0, 1 - t * t));
}
double circInOut(double t) {
    if (t < 0.5) return 0.5 * circIn(2 * t);
    return 0.5 * circOut(2 * t - 1) + 0.5;
}

double backIn(double t) {
    if (t >= 1) return 1; // exact ends despite rounding
    const double s = backOvershoot;
    // Negative while t is below s / (s + 1), about 0.63, which is the pull back before the move.
    return t * t * ((s + 1) * t - s);
}
double backOut(double t) {
    if (t <= 0) return 0;
    const double s = backOvershoot;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double backInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double s = backOvershoot * 1.525;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double elasticIn(double t) {
    return elastic(t, 0.3, true);
}
double elasticOut(double t) {
    return elastic(t, 0.3, false);
}
// Not built from elastic(), since the period differs. At t = 0.5 both halves give 0.5, because the
// shifted sine is -1 there.
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.45, s = p / 4;
    t = 2 * t - 1;
    if (t < 0) return -0.5 * std::pow(2, 10 * t) * std::sin((t - s) * 2 * pi / p);
    return 0.5 * std::pow(2, -10 * t) * std::sin((t - s) * 2 * pi / p) + 1;
}

double bounceOut(double t) {
    if (t >= 1) return 1;
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) {
    // bounceOut mirrored in both time and value.
    return 1 - bounceOut(1 - t);
}
double bounceInOut(double t) {
    if (t < 0.5) return 0.5 * bounceIn(2 * t);
    return 0.5 * bounceOut(2 * t - 1) + 0.5;
}

Ease slowMo(double linearRatio, double power) {
    // At a ratio of 1 or more there are no fast ends left, and power is ignored.
    if (linearRatio >= 1) return linear;
    linearRatio = std::max(0.0, linearRatio);
    const double edge = (1 - linearRatio) / 2, late = edge + linearRatio;
    return [=](double p) {
        if (p <= 0) return 0.0;
        if (p >= 1) return 1.0;
        // The middle has slope 1 - power and crosses 0.5 at half time. With the defaults, edge is
        // 0.15 and late 0.85, and r goes from 0.395 to 0.605 between them. A power above 1 makes
        // the middle run backward.
        const double r = p + (0.5 - p) * power;
        if (p < edge) {
            // q falls from 1 to 0 over the first stretch, so the result starts at 0 and joins the
            // middle line at edge without a step; the last stretch mirrors this and ends at 1.
            const double q = 1 - p / edge;
            return r - q * q * q * q * r;
        }
        if (p > late) {
            const double q = (p - late) / edge;
            return r + (p - r) * q * q * q * q;
        }
        return r;
    };
}

} // namespace eases

namespace {

using EaseFn = double (*)(double);

struct Family {
    const char* name;
    EaseFn in, out, inOut;
};

// Every spelling of a family, after lower-casing and dropping separators.
const Family families[] = {
    {"sine", eases::sineIn, eases::sineOut, eases::sineInOut},
    {"sinusoidal", eases::sineIn, eases::sineOut, eases::sineInOut},
    {"quadratic", eases::quadIn, eases::quadOut, eases::quadInOut},
    {"quad", eases::quadIn, eases::quadOut, eases::quadInOut},
    {"power1", eases::quadIn, eases::quadOut, eases::quadInOut},
    {"cubic", eases::cubicIn, eases::cubicOut, eases::cubicInOut},
    {"power2", eases::cubicIn, eases::cubicOut, eases::cubicInOut},
    {"quartic", eases::quartIn, eases::quartOut, eases::quartInOut},
    {"quart", eases::quartIn, eases::quartOut, eases::quartInOut},
    {"power3", eases::quartIn, eases::quartOut, eases::quartInOut},
    {"quintic", eases::quintIn, eases::quintOut, eases::quintInOut},
    {"quint", eases::quintIn, eases::quintOut, eases::quintInOut},
    {"strong", eases::quintIn, eases::quintOut, eases::quintInOut},
    {"power4", eases::quintIn, eases::quintOut, eases::quintInOut},
    {"exponential", eases::expoIn, eases::expoOut, eases::expoInOut},
    {"expo", eases::expoIn, eases::expoOut, eases::expoInOut},
    {"circular", eases::circIn, eases::circOut, eases::circInOut},
    {"circ", eases::circIn, eases::circOut, eases::circInOut},
    {"back", eases::backIn, eases::backOut, eases::backInOut},
    {"elastic", eases::elasticIn, eases::elasticOut, eases::elasticInOut},
    {"bounce", eases::bounceIn, eases::bounceOut, eases::bounceInOut},
    // No family: the bare kinds are the quadratic one.
    {"", eases::quadIn, eases::quadOut, eases::quadInOut},
};

// "Back.easeOut" becomes "backout" and "Linear.easeNone" becomes "linearnone". Digits stay, since
// "power2" needs them. The search for "ease" starts over after each removal, so one formed by
// joining the remains goes too.
std::string normalised(std::string_view name) {
    std::string s;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            s += char(std::tolower(static_cast<unsigned char>(c)));
    // "ease" is noise in every spelling ("easeOutBack", "Back.easeOut").
    for (auto at = s.find("ease"); at != std::string::npos; at = s.find("ease"))
        s.erase(at, 4);
    return s;
}

// The whole remainder must be a kind. That is why "quad" cannot claim "quadraticin", and why the
// table's order does not decide between such names.
EaseFn kindOf(const Family& f, std::string_view kind) {
    if (kind == "in") return f.in;
    if (kind == "out") return f.out;
    if (kind == "inout") return f.inOut;
    return nullptr;
}

// Null when the name is unknown.
Ease lookUp(std::string_view name) {
    const std::string s = normalised(name);
    if (s == "linear" || s == "none" || s == "linearnone" || s == "power0" || s == "power0none" ||
        s == "linearin" || s == "linearout" || s == "linearinout")
        return eases::linear;
    if (s == "slowmo") return eases::slowMo();
    // Only a truly empty name means the default; one made of separators or a bare "ease" also ends
    // up empty here but counts as unknown.
    if (s.empty()) return name.empty() ? Ease(eases::quadOut) : Ease();
    for (const Family& f : families) {
        const std::string_view fam = f.name;
        const std::string_view sv = s;
        // Tries family then kind ("backout"), and below kind then family ("outback"). A family
        // with no kind, such as "back", matches neither way and stays unknown.
        if (sv.starts_with(fam))
            if (auto fn = kindOf(f, sv.substr(fam.size()))) return fn;
        if (sv.ends_with(fam))
            if (auto fn = kindOf(f, sv.substr(0, sv.size() - fam.size()))) return fn;
    }
    return {};
}

} // namespace

Ease defaultEase() {
    return eases::quadOut;
}

// The result is callable for any name, so callers need not test it.
Ease easeByName(std::string_view name) {
    if (Ease e = lookUp(name)) return e;
    // One line per unknown name, however many tweens ask for it.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        logError("unknown ease \"" + std::string(name) + "\", easing linearly");
    return eases::linear;
}

// True for an empty name as well, since that finds the default ease.
bool isEaseName(std::string_view name) {
    return bool(lookUp(name));
}

} // namespace platform
