/*
 * Small helpers for the amf3 tests: brace lists become byte vectors or dense array values, and
 * bytes become spaced hex text that is easy to compare.
 */
#pragma once
#include "platform/amf3/Value.h"

#include <initializer_list>
#include <string>

// Byte vectors written out by hand in the tests.
inline platform::amf3::Bytes bytes(std::initializer_list<int> list) {
    platform::amf3::Bytes out;
    for (int b : list)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

inline platform::amf3::Value arrayOf(std::initializer_list<platform::amf3::Value> dense) {
    platform::amf3::Value v = platform::amf3::Value::newArray();
    v.asArray().dense.assign(dense.begin(), dense.end());
    return v;
}

inline std::string hexOf(const platform::amf3::Bytes& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t x : b) {
        // The space goes before each byte except the first, so 0x04, 0xBF gives "04 BF".
        if (!s.empty()) s += ' ';
        s += digits[x >> 4];
        s += digits[x & 15];
    }
    return s;
}
