#pragma once
#include "platform/runtime/Errors.h"

#include <string>

namespace platform {

// Raised by the AMF3 encoder for a value that cannot be written and by the
// decoder for bytes that are not a well-formed value within its limits. The
// message says what was wrong and, when decoding, at which byte.
class Amf3Error : public RuntimeError {
public:
    // The runtime's id for reading outside or past well-formed data.
    static constexpr int ID = 2030;
    explicit Amf3Error(const std::string& message) : RuntimeError(ID, "AMF3: " + message) {}
};

} // namespace platform
