#pragma once
#include <functional>
#include <string_view>

namespace platform {

// Maps a tween's elapsed fraction (0..1) to the fraction of the change shown.
// Every ease gives 0 at 0 and 1 at 1; some pass 1 on the way (back, elastic).
using Ease = std::function<double(double)>;

namespace eases {

double linear(double t);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);
// "Strong" is another name for the quintic family.
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
// Overshoot 1.70158 (1.525 times that for in-out).
double backIn(double t);
double backOut(double t);
double backInOut(double t);
// Amplitude the whole change, period 0.3 of the duration (0.45 for in-out).
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

// Fast at both ends, an even pace through the middle `linearRatio` of the
// time; `power` (0..1 or a little above) flattens the middle toward the
// halfway point.
Ease slowMo(double linearRatio = 0.7, double power = 0.7);

} // namespace eases

// The ease used when a tween names none: quadratic ease-out.
Ease defaultEase();

// Looks an ease up by any of the usual spellings: "easeOutBack",
// "Back.easeOut", "backOut", "Cubic.easeInOut", "Power2.easeIn",
// "Strong.easeOut", "Linear.easeNone", "linear", "SlowMo.ease"; case and
// separators do not matter. Bare "easeIn"/"easeOut"/"easeInOut" are the
// quadratic family. An empty name is the default ease; an unknown one is
// logged (once per name) and eases linearly.
Ease easeByName(std::string_view name);
// Whether `name` names an ease (without logging).
bool isEaseName(std::string_view name);

} // namespace platform
