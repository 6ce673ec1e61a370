#pragma once
#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/UNumber.h"
#include "platform/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {
class Clip;
class DisplayObject;
namespace amf3 {
class Value;
}
} // namespace platform

// The static helpers used all over the game: random draws and chance tests,
// clamps, small list operations, distances, percentages, number and word
// formatting and deep copies. Draws come from the game stream unless the
// caller passes another source (RandomStreams::cosmetic() for looks).
class snippets {
public:
    snippets() = delete;

    // A whole number from min_num to max_num, both included; fractional
    // bounds are cut toward zero first. Bounds given in reverse order (the
    // game passes some, always negative) follow the same formula and so give
    // a number strictly between them, or min_num for a draw of exactly 0.
    static int randomBetween(double min_num, double max_num, RandomSource& source = RandomStreams::game());

    // True when a uniform draw from [0, 1) is at most chance.
    static bool coinFlip(double chance = 0.5, RandomSource& source = RandomStreams::game());

    // Clamps current_num to [min_num, max_num]; with loopThis a value below
    // the range wraps to max_num and one above it to min_num.
    static int minMax(double current_num, double min_num, double max_num, bool loopThis = false);

    // True when some element equals the item: numbers by value, texts by
    // their characters, a number and a text when the text spells the number,
    // anything else by identity.
    template <class T, class U>
    static bool check_array(const std::vector<T>& which_array, const U& which_item) {
        for (const auto& element : which_array)
            if (looselyEqual(element, which_item)) return true;
        return false;
    }

    // Removes the first element whose text form is that of rem, at most one,
    // and returns the same list. Numbers and texts compare by their text, so
    // 5 matches "5"; objects' text form names only their class, so in a list
    // of screens the first screen of rem's class goes.
    template <class T, class U>
    static std::vector<T>& remove_from_array(std::vector<T>& which_array, const U& rem) {
        for (auto it = which_array.begin(); it != which_array.end(); ++it) {
            if (sameTextForm(*it, rem)) {
                which_array.erase(it);
                break;
            }
        }
        return which_array;
    }

    // A new list with the elements in random order; the given list ends empty
    // (callers assign the result back).
    template <class T>
    static std::vector<T> randomizeArray(std::vector<T>& array,
                                         RandomSource& source = RandomStreams::game()) {
        std::vector<T> shuffled;
        shuffled.reserve(array.size());
        while (!array.empty()) {
            auto index =
                static_cast<std::size_t>(UNumber::toInt(source.next() * static_cast<double>(array.size())));
            if (index >= array.size()) index = array.size() - 1;
            shuffled.push_back(std::move(array[index]));
            array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return shuffled;
    }

    // City-block distance |dx| + |dy|; the map's ranges are measured this way.
    static double findDistance(double xpos1, double ypos1, double xpos2, double ypos2);

    // new_value as a percentage of original_value, to the nearest hundredth.
    // A zero base gives an infinite value (NaN for 0 / 0); stored into an int
    // that reads 0.
    static double get_percentage(double new_value, double original_value);

    // The number with commas between groups of three digits: 1,000, -1,000, 999.
    static std::string addCommas(double number);

    // The text with its first character in upper (lower) case; "" for an
    // empty or absent text.
    static std::string firstToUpper(const std::optional<std::string>& word);
    static std::string firstToLower(const std::optional<std::string>& word);

    // An independent deep copy. The game's typed records (lists, keyed
    // records, numbers, texts) are value types, so a copy shares nothing;
    // handles would be shared, so they are refused.
    template <class T> static T objClone(const T& value) {
        static_assert(!isHandle<T>::value, "objClone copies plain data, not handles");
        return value;
    }
    // Serialised data (save slots and the like) shares its lists and records
    // between copies of a value; this copy is written out and read back, so
    // it shares nothing. A value that holds itself cannot be copied
    // (platform::amf3::Amf3Error).
    static platform::amf3::Value objClone(const platform::amf3::Value& value);

    // Paints the clip in the tint colour: each colour channel c becomes
    // c * (1 - alphaV) + t * alphaV, rounded; transparency is kept. The clip
    // must be tinted before it is rasterised.
    static void tintItem(platform::Clip& whichItem, std::uint32_t tintColor, double alphaV);

    // The point in `to`'s coordinates where `fr`'s origin lies.
    static platform::Point localToLocal(const platform::DisplayObject& fr, const platform::DisplayObject& to);

    // Shakes the object about its position: every `frequency` ms, for
    // duration / frequency ticks (cut to a whole number), it stands up to
    // half the distance off its home on each axis; after the last tick it is
    // home again. One shake runs at a time in the whole game
    // (GlobalVars::isShaking); a shake asked for meanwhile is dropped.
    static void shakeScreen(const std::shared_ptr<platform::DisplayObject>& shakeClip, double duration = 3000,
                            double frequency = 30, double distance = 10);

private:
    template <class T> struct isHandle : std::is_pointer<T> {};
    template <class T> struct isHandle<std::shared_ptr<T>> : std::true_type {};
    template <class T> struct isHandle<std::unique_ptr<T>> : std::true_type {};
    template <class T> struct isHandle<std::weak_ptr<T>> : std::true_type {};

    template <class T>
    static constexpr bool isNumber =
        std::is_arithmetic_v<std::decay_t<T>> && !std::is_same_v<std::decay_t<T>, bool>;
    template <class T>
    static constexpr bool isText =
        std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<std::decay_t<T>>;

    template <class A, class B> static bool looselyEqual(const A& a, const B& b) {
        if constexpr (isNumber<A> && isNumber<B>) {
            return static_cast<double>(a) == static_cast<double>(b);
        } else if constexpr (isNumber<A> && isText<B>) {
            return UNumber::parse(std::string_view(b)) == static_cast<double>(a);
        } else if constexpr (isText<A> && isNumber<B>) {
            return UNumber::parse(std::string_view(a)) == static_cast<double>(b);
        } else if constexpr (isText<A> && isText<B>) {
            return std::string_view(a) == std::string_view(b);
        } else {
            return a == b;
        }
    }

    template <class T> static std::string textForm(const T& v) {
        if constexpr (isNumber<T>) {
            return UNumber::toString(static_cast<double>(v));
        } else if constexpr (std::is_same_v<T, bool>) {
            return v ? "true" : "false";
        } else {
            return std::string(std::string_view(v));
        }
    }

    template <class A, class B> static bool sameTextForm(const A& a, const B& b) {
        if constexpr (isHandle<A>::value && isHandle<B>::value) {
            // A screen object's text form is "[object ClassName]".
            if (!a || !b) return !a && !b;
            return typeid(*a) == typeid(*b);
        } else if constexpr ((isNumber<A> || isText<A> || std::is_same_v<A, bool>)&&(
                                 isNumber<B> || isText<B> || std::is_same_v<B, bool>)) {
            return textForm(a) == textForm(b);
        } else {
            return a == b;
        }
    }
};
