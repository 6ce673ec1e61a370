#pragma once
#include "platform/amf3/Value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The save file: one AMF3 array whose named entries carry the save record,
// Base64-encoded, and the record's id. The back end reads and writes it; the
// fuzz target reads bytes as the back end would.
class SaveFileFormat {
public:
    SaveFileFormat() = delete;

    // The file's value for a record's AMF3 encoding and the record's id.
    static platform::amf3::Value fileValue(std::span<const std::uint8_t> recordBytes, int id);

    struct Stored {
        platform::amf3::Value record;          // an object
        std::vector<std::uint8_t> recordBytes; // its encoding, as the file carried it
    };
    // The stored record of a file's bytes, or none with the reason.
    static std::optional<Stored> read(std::span<const std::uint8_t> fileBytes, std::string& reason);
};
