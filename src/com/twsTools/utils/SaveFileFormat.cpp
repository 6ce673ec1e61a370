/*
 * Wraps an encoded save record for the save file and unwraps it again. Reading undoes the layers
 * in turn: the outer AMF3 value, the id and payload checks, the Base64 text, then the record's own
 * AMF3. Missing entries and AMF3 errors alike end as no result with a reason.
 */
#include "com/twsTools/utils/SaveFileFormat.h"

#include "com/twsTools/utils/Base64.h"
#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Decoder.h"

namespace {

using platform::amf3::Value;

// Both keys are part of the stored format; with a changed key, read would refuse files written
// before.
constexpr const char* PAYLOAD_KEY = "saveGameDataObjectEncoded";
constexpr const char* ID_KEY = "gameDataID";

} // namespace

Value SaveFileFormat::fileValue(std::span<const std::uint8_t> recordBytes, int id) {
    Value file = Value::newArray();
    file.asArray().set(PAYLOAD_KEY, Base64::encode(recordBytes));
    file.asArray().set(ID_KEY, id);
    return file;
}

std::optional<SaveFileFormat::Stored> SaveFileFormat::read(std::span<const std::uint8_t> fileBytes,
                                                           std::string& reason) {
    try {
        const Value file = platform::amf3::decode(fileBytes).value;
        const Value* id = file.get(ID_KEY);
        if (!id || !id->isNumber()) {
            reason = "it carries no game id";
            return std::nullopt;
        }
        const Value* payload = file.get(PAYLOAD_KEY);
        if (!payload || !payload->is(Value::Type::String)) {
            reason = "it carries no saved record";
            return std::nullopt;
        }
        // Base64::decode reports no errors, so only the AMF3 decoding and the type check below can
        // refuse a payload.
        std::vector<std::uint8_t> bytes = Base64::decode(payload->asString());
        // Files written earlier may carry bytes after the record; they are let be.
        const platform::amf3::Decoded record = platform::amf3::decode(bytes);
        if (!record.value.is(Value::Type::Object)) {
            reason = "its saved record is not a record";
            return std::nullopt;
        }
        // The bytes are moved whole, including any that follow the record.
        return Stored{record.value, std::move(bytes)};
    } catch (const platform::Amf3Error& e) {
        reason = e.what();
        return std::nullopt;
    }
}
