/*
 * Writes a Value tree as AMF3 bytes, appending to one buffer in a single depth-first pass.
 * Writer::value picks the form by type, and arrays and objects call it again for their members.
 * Strings, nodes and class layouts already written are replaced by indexes, numbered in the order
 * in which the decoder will fill its own tables. A value that the format cannot hold throws
 * Amf3Error, and the bytes written so far are dropped.
 */
#include "platform/amf3/Encoder.h"

#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Marker.h"

#include <bit>
#include <map>
#include <unordered_map>

namespace platform::amf3 {

namespace {

class Writer {
public:
    Bytes out;

    void value(const Value& v) {
        switch (v.type()) {
        case Value::Type::Undefined:
            marker(Marker::Undefined);
            break;
        case Value::Type::Null:
            marker(Marker::Null);
            break;
        case Value::Type::Boolean:
            marker(v.asBool() ? Marker::True : Marker::False);
            break;
        case Value::Type::Integer:
            // Writes its own marker, as array and object do, because the marker depends on the
            // range of the number.
            integer(v.asInteger());
            break;
        case Value::Type::Double:
            marker(Marker::Double);
            dbl(v.asDouble());
            break;
        case Value::Type::String:
            marker(Marker::String);
            string(v.asString());
            break;
        case Value::Type::XmlDocument:
            marker(Marker::XmlDocument);
            inlineBytes(v.asXmlText());
            break;
        case Value::Type::Xml:
            marker(Marker::Xml);
            inlineBytes(v.asXmlText());
            break;
        case Value::Type::Date:
            marker(Marker::Date);
            newObjectSlot();
            // Just the inline flag: a date has no length to put above it.
            u29(1);
            dbl(v.asDate());
            break;
        case Value::Type::ByteArray:
            marker(Marker::ByteArray);
            inlineBytes(v.asBytes());
            break;
        case Value::Type::Array:
            array(v.asArray());
            break;
        case Value::Type::Object:
            object(v.asObject());
            break;
        }
    }

private:
    std::unordered_map<std::string, std::uint32_t> strings_;
    // Keyed by node address, so the tree must stay in place and unchanged while it is written.
    std::unordered_map<const void*, std::uint32_t> objects_;
    // Kept apart from objects_.size() because dates, XML and byte arrays use up a number without
    // entering the map.
    std::uint32_t objectCount_ = 0;
    // Layouts match only if the class, the sealed names in order and the dynamic flag all agree.
    // Both maps draw their numbers from traitsCount_, since the decoder keeps a single table.
    std::map<std::pair<std::string, std::vector<std::string>>, std::uint32_t> traits_[2]; // by dynamic flag
    std::uint32_t traitsCount_ = 0;

    void marker(Marker m) { out.push_back(static_cast<std::uint8_t>(m)); }

    // Uses the fewest bytes that fit, high bits first: 300 becomes 0x82 0x2C, as 300 = 2 * 128 +
    // 44.
    void u29(std::uint32_t v) {
        if (v > 0x1FFFFFFF) throw Amf3Error("number " + std::to_string(v) + " does not fit in 29 bits");
        if (v < 0x80) {
            out.push_back(static_cast<std::uint8_t>(v));
        } else if (v < 0x4000) {
            out.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
            out.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
            out.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
            out.push_back(static_cast<std::uint8_t>(v & 0x7F));
        } else {
            // The shifts are 22, 15 and 8, not multiples of 7, because the fourth byte carries a
            // full 8 bits.
            out.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80));
            out.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
            out.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
            out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        }
    }

    // A length or index with the "inline" flag bit below it.
    void flagged(std::size_t n, bool inlineValue, const char* what) {
        // Tested before the cast and the shift, which could drop high bits. A length of 3 is
        // written as 7, a reference to entry 3 as 6.
        if (n > maxLength)
            throw Amf3Error(std::string(what) + " of " + std::to_string(n) + " exceeds 2^28 - 1");
        u29(static_cast<std::uint32_t>(n) << 1 | (inlineValue ? 1u : 0u));
    }

    void integer(std::int32_t i) {
        // Outside the 29-bit range the number goes out as a double, which holds any 32-bit integer
        // exactly but reads back as type Double.
        if (i < integerMin || i > integerMax) {
            marker(Marker::Double);
            dbl(i);
            return;
        }
        marker(Marker::Integer);
        // The mask keeps the low 29 bits of the two's complement form, so -1 is written as
        // 0x1FFFFFFF.
        u29(static_cast<std::uint32_t>(i) & 0x1FFFFFFF);
    }

    void dbl(double d) {
        auto bits = std::bit_cast<std::uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void raw(std::string_view s) { out.insert(out.end(), s.begin(), s.end()); }

    void string(const std::string& s) {
        if (s.empty()) {
            // Length 0 with the inline flag. It is not entered in the table, and it doubles as the
            // end mark of name lists.
            u29(1);
            return;
        }
        if (auto it = strings_.find(s); it != strings_.end()) {
            flagged(it->second, false, "string reference");
            return;
        }
        flagged(s.size(), true, "string length");
        raw(s);
        // The size is taken before the insertion, so the first string gets index 0.
        strings_.emplace(s, static_cast<std::uint32_t>(strings_.size()));
    }

    void newObjectSlot() { ++objectCount_; }

    // XML and byte arrays: always inline, but each takes a slot in the object table.
    template <typename Seq> void inlineBytes(const Seq& bytes) {
        newObjectSlot();
        flagged(bytes.size(), true, "length");
        out.insert(out.end(), bytes.begin(), bytes.end());
    }

    // True when the node was written before (and has now been referenced).
    bool reference(const void* node) {
        if (auto it = objects_.find(node); it != objects_.end()) {
            flagged(it->second, false, "object reference");
            return true;
        }
        // Registered before its members, so a member may refer back to it.
        objects_.emplace(node, objectCount_++);
        return false;
    }

    void array(const Array& a) {
        marker(Marker::Array);
        if (reference(&a)) return;
        flagged(a.dense.size(), true, "dense count");
        for (const auto& [key, v] : a.associative) {
            // An empty name would read as the end of the list, and the entries after it would be
            // misread.
            if (key.empty()) throw Amf3Error("an array entry cannot have an empty name");
            string(key);
            value(v);
        }
        string("");
        for (const Value& v : a.dense)
            value(v);
    }

    void object(const Object& o) {
        marker(Marker::Object);
        if (reference(&o)) return;
        if (!o.dynamic && !o.dynamicMembers.empty())
            throw Amf3Error("sealed object of class \"" + o.className + "\" carries dynamic members");
        std::vector<std::string> names;
        names.reserve(o.sealed.size());
        for (const auto& m : o.sealed)
            names.push_back(m.first);
        // The names are copied into the lookup key so that an object of a known layout writes only
        // an index and its values.
        auto& known = traits_[o.dynamic ? 1 : 0];
        auto key = std::make_pair(o.className, std::move(names));
        if (auto it = known.find(key); it != known.end()) {
            // A traits index sits above two flag bits, one more than other references have, so its
            // limit is half of maxLength.
            if (it->second > (maxLength >> 1)) throw Amf3Error("too many traits");
            u29(it->second << 2 | inlineObjectFlag);
        } else {
            if (o.sealed.size() > (0x1FFFFFFF >> 4)) throw Amf3Error("too many sealed members");
            u29(static_cast<std::uint32_t>(o.sealed.size()) << 4 | (o.dynamic ? dynamicFlag : 0) |
                inlineTraitsFlag | inlineObjectFlag);
            string(o.className);
            for (const auto& m : o.sealed)
                string(m.first);
            // Registered before the member values are written, so a nested object of the same
            // layout can already refer to it, in step with the decoder.
            known.emplace(std::move(key), traitsCount_++);
        }
        // Values alone, in the order of the layout's names; the dynamic members below carry their
        // names with them.
        for (const auto& m : o.sealed)
            value(m.second);
        if (!o.dynamic) return;
        for (const auto& [name, v] : o.dynamicMembers) {
            if (name.empty()) throw Amf3Error("an object member cannot have an empty name");
            string(name);
            value(v);
        }
        string("");
    }
};

} // namespace

Bytes encode(const Value& value) {
    Writer w;
    w.value(value);
    return std::move(w.out);
}

} // namespace platform::amf3
