/*
 * Gives the value tree its checked reads, name lookups, edits and deep comparison. The typed
 * accessors go through one template that reads the variant and throws Amf3Error when another
 * alternative is held. Name lookups and replacements search from the back, so both act on the last
 * of several equal names. Comparison recurses from a value into its members and back. type() is
 * the variant's index, so the enum and the variant's list of alternatives must keep the same
 * order.
 */
#include "platform/amf3/Value.h"

#include "platform/amf3/Amf3Error.h"

#include <cmath>

namespace platform::amf3 {

namespace {

const char* typeName(Value::Type t) {
    switch (t) {
    case Value::Type::Undefined:
        return "undefined";
    case Value::Type::Null:
        return "null";
    case Value::Type::Boolean:
        return "Boolean";
    case Value::Type::Integer:
        return "integer";
    case Value::Type::Double:
        return "double";
    case Value::Type::String:
        return "string";
    case Value::Type::XmlDocument:
        return "XML document";
    case Value::Type::Date:
        return "date";
    case Value::Type::Array:
        return "array";
    case Value::Type::Object:
        return "object";
    case Value::Type::Xml:
        return "XML";
    case Value::Type::ByteArray:
        return "byte array";
    }
    return "?";
}

// The variant is searched by C++ type, and the actual type passed in serves only the error text.
// The returned reference points into the value itself, so it ends when that value is reassigned or
// destroyed.
template <typename T> const T& expect(const auto& v, Value::Type actual, const char* wanted) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    throw Amf3Error(std::string("expected ") + wanted + ", found " + typeName(actual));
}

// The pointer leads into the vector, so adding a member can invalidate it.
const Value* lastNamed(const std::vector<Member>& members, std::string_view key) {
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->first == key) return &it->second;
    return nullptr;
}

// NaN never equals itself, hence the extra test. 0.0 and -0.0 count as equal.
bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Replaces the last member of that name; false when there is none.
bool replaceLast(std::vector<Member>& members, std::string_view key, Value& value) {
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (it->first == key) {
            // The value is moved from only on a match. After a false return the caller still holds
            // it intact and can use it again.
            it->second = std::move(value);
            return true;
        }
    }
    return false;
}

// Order and duplicates count: members a, b differ from b, a even when the values agree.
bool sameMembers(const std::vector<Member>& a, const std::vector<Member>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !(a[i].second == b[i].second)) return false;
    return true;
}

} // namespace

Value::Value(std::shared_ptr<amf3::Array> a) : v_(std::move(a)) {
    // The parameter has been moved from by now, so the check reads the stored handle. Later code
    // dereferences handles without testing them and relies on this.
    if (!std::get<std::shared_ptr<amf3::Array>>(v_)) throw Amf3Error("an array value needs an array");
}

Value::Value(std::shared_ptr<amf3::Object> o) : v_(std::move(o)) {
    if (!std::get<std::shared_ptr<amf3::Object>>(v_)) throw Amf3Error("an object value needs an object");
}

Value Value::newArray() {
    return Value(std::make_shared<amf3::Array>());
}

Value Value::newObject(std::string className, bool dynamic) {
    auto o = std::make_shared<amf3::Object>();
    o->className = std::move(className);
    o->dynamic = dynamic;
    return Value(std::move(o));
}

bool Value::asBool() const {
    return expect<bool>(v_, type(), "Boolean");
}
std::int32_t Value::asInteger() const {
    return expect<std::int32_t>(v_, type(), "integer");
}
double Value::asDouble() const {
    return expect<double>(v_, type(), "double");
}
// Every 32-bit integer converts to double exactly, so nothing is lost here.
double Value::asNumber() const {
    if (is(Type::Integer)) return asInteger();
    return expect<double>(v_, type(), "number");
}
const std::string& Value::asString() const {
    return expect<std::string>(v_, type(), "string");
}
double Value::asDate() const {
    return expect<amf3::Date>(v_, type(), "date").millisSinceEpoch;
}
const std::string& Value::asXmlText() const {
    if (const auto* d = std::get_if<amf3::XmlDocument>(&v_)) return d->text;
    return expect<amf3::Xml>(v_, type(), "XML").text;
}
const Bytes& Value::asBytes() const {
    return expect<amf3::ByteArray>(v_, type(), "byte array").bytes;
}
// Returns a mutable reference from a const method: the node is shared, so an edit through it shows
// in every copy of this value. The reference lasts as long as some handle keeps the node.
amf3::Array& Value::asArray() const {
    return *arrayHandle();
}
amf3::Object& Value::asObject() const {
    return *objectHandle();
}
std::shared_ptr<amf3::Array> Value::arrayHandle() const {
    return expect<std::shared_ptr<amf3::Array>>(v_, type(), "array");
}
std::shared_ptr<amf3::Object> Value::objectHandle() const {
    return expect<std::shared_ptr<amf3::Object>>(v_, type(), "object");
}

// For an array only the named entries are searched, so the key "0" does not find the first dense
// element.
const Value* Value::get(std::string_view key) const {
    if (const auto* a = std::get_if<std::shared_ptr<amf3::Array>>(&v_)) return (*a)->get(key);
    if (const auto* o = std::get_if<std::shared_ptr<amf3::Object>>(&v_)) return (*o)->get(key);
    return nullptr;
}

bool Value::operator==(const Value& other) const {
    // Types must match first, so integer 1 differs from double 1.0, and the two XML kinds differ
    // even with the same text.
    if (type() != other.type()) return false;
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Boolean:
        return asBool() == other.asBool();
    case Type::Integer:
        return asInteger() == other.asInteger();
    case Type::Double:
        return sameNumber(asDouble(), other.asDouble());
    case Type::String:
        return asString() == other.asString();
    case Type::XmlDocument:
    case Type::Xml:
        return asXmlText() == other.asXmlText();
    case Type::Date:
        return sameNumber(asDate(), other.asDate());
    case Type::ByteArray:
        return asBytes() == other.asBytes();
    case Type::Array: {
        const amf3::Array& a = asArray();
        const amf3::Array& b = other.asArray();
        // The same node equals itself without a walk through its children.
        if (&a == &b) return true;
        return a.dense == b.dense && sameMembers(a.associative, b.associative);
    }
    case Type::Object: {
        const amf3::Object& a = asObject();
        const amf3::Object& b = other.asObject();
        if (&a == &b) return true;
        return a.className == b.className && a.dynamic == b.dynamic && sameMembers(a.sealed, b.sealed) &&
               sameMembers(a.dynamicMembers, b.dynamicMembers);
    }
    }
    return false;
}

const Value* Array::get(std::string_view key) const {
    return lastNamed(associative, key);
}

// With entries a=1, a=2, setting a to 3 leaves a=1, a=3, and get then returns 3.
void Array::set(std::string_view key, Value value) {
    if (!replaceLast(associative, key, value)) associative.emplace_back(std::string(key), std::move(value));
}

// A dynamic member hides a sealed one of the same name. set searches in the same order, so a value
// just set is the one read back.
const Value* Object::get(std::string_view key) const {
    if (const Value* v = lastNamed(dynamicMembers, key)) return v;
    return lastNamed(sealed, key);
}

void Object::set(std::string_view key, Value value) {
    // Replacing a sealed member is allowed even when the object is not dynamic; only adding a new
    // name is refused.
    if (replaceLast(dynamicMembers, key, value) || replaceLast(sealed, key, value)) return;
    if (!dynamic)
        throw Amf3Error("sealed object of class \"" + className + "\" has no member \"" + std::string(key) +
                        "\"");
    dynamicMembers.emplace_back(std::string(key), std::move(value));
}

} // namespace platform::amf3
