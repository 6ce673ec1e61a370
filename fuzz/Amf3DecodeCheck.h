#pragma once
// The property the AMF3 fuzz target and its seeded run in the tests check:
// whatever the bytes, decoding either fails with Amf3Error or gives a value
// whose encoding decodes again and encodes to the same bytes.
#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

inline bool amf3DecodeHolds(const std::uint8_t* data, std::size_t size) {
    using namespace platform::amf3;
    Decoded first;
    try {
        first = decode(std::span<const std::uint8_t>(data, size));
    } catch (const platform::Amf3Error&) {
        return true;
    }
    if (first.bytesRead == 0 || first.bytesRead > size) return false;
    try {
        Bytes once = encode(first.value);
        Decoded again = decode(once);
        return again.bytesRead == once.size() && encode(again.value) == once;
    } catch (const platform::Amf3Error&) {
        return false; // what was read must be writable and readable again
    }
}
