#pragma once
#include <cstdint>

namespace platform::amf3 {

// The type markers of the AMF 3 format.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
};

// Integers are signed 29-bit; anything outside is written as a double.
constexpr std::int32_t integerMin = -(1 << 28);
constexpr std::int32_t integerMax = (1 << 28) - 1;
// Lengths, counts and reference indexes share a U29 with one flag bit.
constexpr std::uint32_t maxLength = (1u << 28) - 1;

// Object header flags (the low bits of the U29 after an object marker).
constexpr std::uint32_t inlineObjectFlag = 0x1;
constexpr std::uint32_t inlineTraitsFlag = 0x2;
constexpr std::uint32_t externalizableFlag = 0x4;
constexpr std::uint32_t dynamicFlag = 0x8;

} // namespace platform::amf3
