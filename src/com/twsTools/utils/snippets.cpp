/*
 * Provides stateless helpers for draws, clamping, number and word text, coordinates, tinting and
 * deep copies, plus a shake that runs over time. The shake sets GlobalVars::isShaking and leaves a
 * detached timer to clear it on the last tick. Copies of serialised data go through the AMF3
 * encoder and then the decoder, so the limits and errors of both apply.
 */
#include "com/twsTools/utils/snippets.h"

#include "com/game/GlobalVars.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Value.h"
#include "platform/assets/Clip.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Timer.h"

#include <cctype>
#include <cmath>

int snippets::randomBetween(double min_num, double max_num, RandomSource& source) {
    double lo = UNumber::toInt(min_num);
    double hi = UNumber::toInt(max_num);
    double r = source.next();
    // The + 1 makes hi reachable: for 2 to 5 a draw of 0.99 gives 2 + floor(3.96) = 5. Bounds held
    // as doubles keep hi + 1 - lo from overflowing an int.
    return UNumber::toInt(lo + std::floor(r * (hi + 1.0 - lo)));
}

bool snippets::coinFlip(double chance, RandomSource& source) {
    return source.next() <= chance;
}

int snippets::minMax(double current_num, double min_num, double max_num, bool loopThis) {
    int value = UNumber::toInt(current_num);
    int lo = UNumber::toInt(min_num);
    int hi = UNumber::toInt(max_num);
    // Wrapping jumps to the opposite end and does not carry the excess: in 0 to 4, both 5 and 7
    // give 0, and -1 gives 4.
    if (value < lo) value = loopThis ? hi : lo;
    if (value > hi) value = loopThis ? lo : hi;
    return value;
}

double snippets::findDistance(double xpos1, double ypos1, double xpos2, double ypos2) {
    return std::fabs(xpos1 - xpos2) + std::fabs(ypos1 - ypos2);
}

double snippets::get_percentage(double new_value, double original_value) {
    double percent = new_value / original_value * 100.0;
    // Scaling by 100 around the rounding keeps two decimals: 1 of 3 is 33.333..., then 3333, then
    // 33.33.
    return UNumber::roundHalfUp(percent * 100.0) / 100.0;
}

std::string snippets::addCommas(double number) {
    if (number < 0) return "-" + addCommas(-number);
    std::string text = UNumber::toString(number);
    // Only the leading digits are grouped; a fraction or exponent is appended as it stands. NaN
    // and Infinity have no leading digits and come back unchanged.
    auto wholeEnd = text.find_first_not_of("0123456789");
    if (wholeEnd == std::string::npos) wholeEnd = text.size();
    std::string whole = text.substr(0, wholeEnd);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12345 breaks at i = 2,
        // giving 12,345.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped + text.substr(wholeEnd);
}

namespace {
std::string changeFirst(const std::optional<std::string>& word, int (*change)(int)) {
    if (!word || word->empty()) return "";
    std::string result = *word;
    result[0] = static_cast<char>(change(static_cast<unsigned char>(result[0])));
    return result;
}
} // namespace

std::string snippets::firstToUpper(const std::optional<std::string>& word) {
    return changeFirst(word, ::toupper);
}

std::string snippets::firstToLower(const std::optional<std::string>& word) {
    return changeFirst(word, ::tolower);
}

platform::Point snippets::localToLocal(const platform::DisplayObject& fr, const platform::DisplayObject& to) {
    return to.globalToLocal(fr.localToGlobal({0, 0}));
}

void snippets::shakeScreen(const std::shared_ptr<platform::DisplayObject>& shakeClip, double duration,
                           double frequency, double distance) {
    if (GlobalVars::isShaking || !shakeClip) return;
    int ticks = UNumber::toInt(duration / frequency);
    // Too short for one tick: the object simply stays where it is.
    if (ticks <= 0) return;
    GlobalVars::isShaking = true;
    // Each tick offsets from this saved position, not the current one, so the jitter does not
    // accumulate.
    const double homeX = shakeClip->x(), homeY = shakeClip->y();
    std::weak_ptr<platform::DisplayObject> clip = shakeClip;
    auto done = std::make_shared<int>(0); // the timer may copy its callback
    // Not bound to the object's life: the guard must be released even when
    // the object goes during the shake.
    platform::Timer::repeat(frequency, ticks, [=] {
        ++*done;
        RandomSource& looks = RandomStreams::cosmetic();
        double dx = -distance / 2 + looks.next() * distance;
        double dy = -distance / 2 + looks.next() * distance;
        auto target = clip.lock();
        if (target) target->setPosition(homeX + dx, homeY + dy);
        if (*done >= ticks) {
            if (target) target->setPosition(homeX, homeY);
            GlobalVars::isShaking = false;
        }
    }).detach();
}

platform::amf3::Value snippets::objClone(const platform::amf3::Value& value) {
    // Nodes shared inside the value are written as references, so they stay shared inside the
    // copy.
    platform::amf3::Bytes bytes = platform::amf3::encode(value);
    return platform::amf3::decode(bytes).value;
}

void snippets::tintItem(platform::Clip& whichItem, std::uint32_t tintColor, double alphaV) {
    whichItem.setColorTransform(platform::ColorTransform::tint(tintColor, alphaV));
}
