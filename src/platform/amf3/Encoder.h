#pragma once
#include "platform/amf3/Value.h"

namespace platform::amf3 {

// Writes one value in AMF 3, with its own reference tables: a repeated string
// (never the empty one) and a repeated array or object handle are written once
// and then by reference, and so are repeated traits. Integers outside the signed
// 29-bit range are written as doubles. Throws Amf3Error for what the format
// cannot hold: a length, count or index beyond 2^28 - 1, an empty associative
// key or dynamic member name (the empty name ends those lists), or dynamic
// members on a sealed object.
Bytes encode(const Value& value);

} // namespace platform::amf3
