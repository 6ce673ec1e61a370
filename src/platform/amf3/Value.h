#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::amf3 {

using Bytes = std::vector<std::uint8_t>;

struct Array;
struct Object;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};
// Milliseconds since 1970-01-01 00:00 UTC.
struct Date {
    double millisSinceEpoch = 0;
};
// XML travels as its text, in either of the format's two XML kinds.
struct XmlDocument {
    std::string text;
};
struct Xml {
    std::string text;
};
struct ByteArray {
    Bytes bytes;
};

// One AMF3 value. Arrays and objects are shared handles, as in the runtime the
// format comes from: copying a Value copies the handle, and a node reached twice
// in a tree is written once and then by reference. Scalars, strings, dates, XML
// and byte arrays are plain values.
class Value {
public:
    enum class Type {
        Undefined,
        Null,
        Boolean,
        Integer,
        Double,
        String,
        XmlDocument,
        Date,
        Array,
        Object,
        Xml,
        ByteArray
    };

    Value() : v_(amf3::Undefined{}) {}
    Value(amf3::Undefined u) : v_(u) {}
    Value(std::nullptr_t) : v_(amf3::Null{}) {}
    Value(amf3::Null n) : v_(n) {}
    Value(bool b) : v_(b) {}
    Value(std::int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(amf3::XmlDocument x) : v_(std::move(x)) {}
    Value(amf3::Date d) : v_(d) {}
    Value(amf3::Xml x) : v_(std::move(x)) {}
    Value(amf3::ByteArray b) : v_(std::move(b)) {}
    // A null handle is refused (Amf3Error).
    Value(std::shared_ptr<amf3::Array> a);
    Value(std::shared_ptr<amf3::Object> o);

    // A new, empty array or object.
    static Value newArray();
    static Value newObject(std::string className = "", bool dynamic = true);

    Type type() const { return static_cast<Type>(v_.index()); }
    bool is(Type t) const { return type() == t; }
    bool isNumber() const { return is(Type::Integer) || is(Type::Double); }

    // Each throws Amf3Error when the value is of another type.
    bool asBool() const;
    std::int32_t asInteger() const;
    double asDouble() const;
    // An integer or a double, as a double.
    double asNumber() const;
    const std::string& asString() const;
    double asDate() const;
    const std::string& asXmlText() const; // either XML kind
    const Bytes& asBytes() const;
    amf3::Array& asArray() const;
    amf3::Object& asObject() const;
    std::shared_ptr<amf3::Array> arrayHandle() const;
    std::shared_ptr<amf3::Object> objectHandle() const;

    // A member of an object or an associative entry of an array by name; null
    // when there is none or the value is neither.
    const Value* get(std::string_view key) const;

    // Deep comparison of the trees (doubles compare by value, NaN equal to NaN).
    // Meant for trees without cycles.
    bool operator==(const Value& other) const;

private:
    std::variant<amf3::Undefined, amf3::Null, bool, std::int32_t, double, std::string, amf3::XmlDocument,
                 amf3::Date, std::shared_ptr<amf3::Array>, std::shared_ptr<amf3::Object>, amf3::Xml,
                 amf3::ByteArray>
        v_;
};

using Member = std::pair<std::string, Value>;

// An array: dense elements by index and an associative part of named entries
// (in the order written; a later entry of the same name wins).
struct Array {
    std::vector<Value> dense;
    std::vector<Member> associative;

    const Value* get(std::string_view key) const;
    void set(std::string_view key, Value value);
};

// An object: its traits (class name, sealed member names, dynamic or not) with
// the sealed members' values, then the dynamic members.
struct Object {
    std::string className;
    bool dynamic = true;
    std::vector<Member> sealed;
    std::vector<Member> dynamicMembers;

    // A sealed or dynamic member by name (a later one of the same name wins).
    const Value* get(std::string_view key) const;
    // Replaces a sealed or dynamic member of that name, or adds a dynamic one
    // (Amf3Error on a sealed object).
    void set(std::string_view key, Value value);
};

} // namespace platform::amf3
