#pragma once
#include "platform/amf3/Value.h"

#include <cstddef>
#include <span>

namespace platform::amf3 {

// Bounds for reading bytes from outside (a save file, a copy of one).
struct DecodeLimits {
    std::size_t maxInputBytes = 16u << 20;
    // Arrays and objects inside arrays and objects.
    std::size_t maxDepth = 128;
    // Memory the decoded tree may take, counting every copy that a string,
    // date, XML or byte-array reference makes.
    std::size_t maxTreeBytes = 256u << 20;
};

struct Decoded {
    Value value;
    std::size_t bytesRead = 0; // bytes after these are not looked at
};

// Reads the first AMF 3 value of `bytes`; whatever follows it is ignored.
// Throws Amf3Error (with the byte offset) for input that is truncated, longer
// than the limits, nested too deep, or malformed: an unknown or unsupported
// marker (the vector and dictionary kinds included), an externalizable class,
// a reference index outside its table, a reference to a node of another type,
// or a reference back into an array or object that is still being read
// (cycles are refused, so a decoded tree never owns itself). Arrays and objects
// referenced twice come back as one shared node.
Decoded decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {});

} // namespace platform::amf3
