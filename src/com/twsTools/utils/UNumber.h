#pragma once
#include "com/twsTools/utils/RandomStreams.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// The number semantics every rule of the game relies on, in one place:
//  - whole-number fields are 32-bit and keep only the whole part of what is
//    stored into them, cut toward zero (a value that is not a number, or is
//    infinite, stores 0; larger values wrap like a 32-bit register);
//  - rounding goes half up (-2.5 gives -2, 2.5 gives 3);
//  - numbers print without a trailing ".0": whole numbers bare, other values
//    in their shortest form that reads back to the same double.
class UNumber {
public:
    UNumber() = delete;

    // Store into a 32-bit int: cut toward zero, NaN and infinities give 0,
    // wraps modulo 2^32.
    static std::int32_t toInt(double value);
    // Store into a 32-bit unsigned (colours).
    static std::uint32_t toUint(double value);

    // The nearest whole number, halves toward +infinity. NaN and infinities
    // pass through unchanged.
    static double roundHalfUp(double value);
    // roundHalfUp, then stored as an int.
    static std::int32_t roundToInt(double value) { return toInt(roundHalfUp(value)); }
    // The smallest whole number not below value, stored as an int.
    static std::int32_t ceilToInt(double value);

    // The text of a number as it appears in the game's texts: 7, -3, 0.25,
    // 33.33, 1e+21, NaN, Infinity.
    static std::string toString(double value);
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string toString(T value) { return std::to_string(value); }

    // The number a text spells (surrounding blanks allowed), or NaN when it
    // spells none; the empty text spells none.
    static double parse(std::string_view text);

    // Plane geometry about (0, 0).
    static double getDistance(double x, double y);
    static double getRadians(double x, double y);
    template <class P> static double getDistance(const P& p) { return getDistance(p.x, p.y); }
    template <class P> static double getRadians(const P& p) { return getRadians(p.x, p.y); }

    // A uniform draw from [0, 1) of the game stream, for rules that draw
    // directly; random(RandomStreams::cosmetic()) for looks only.
    static double random(RandomSource& source = RandomStreams::game()) { return source.next(); }
};
