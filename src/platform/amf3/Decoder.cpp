/*
 * Turns AMF3 bytes into a tree of Values in one forward pass. Reader::value reads a marker and
 * hands over to the reader for that type; arrays and objects call it again for their members, one
 * level deeper. Strings, object nodes and traits go into three tables in the order they are read,
 * and later references are indexes into them, so that order must match the encoder's. Input length
 * is checked before bytes are taken, and memory is charged to a budget as the tree grows. A
 * failure throws Amf3Error, so no partial tree is returned.
 */
#include "platform/amf3/Decoder.h"

#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Marker.h"

#include <bit>
#include <cstdio>

namespace platform::amf3 {

namespace {

std::string hex(std::uint8_t b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

// A class layout that several objects can refer to. The order of sealedNames is the order in which
// each object's sealed values follow.
struct Traits {
    std::string className;
    bool dynamic = false;
    std::vector<std::string> sealedNames;
};

// Serves a single decode, since its tables and byte budget carry over from value to value. It
// holds only a view of the input and a reference to the limits, so both must outlive it.
class Reader {
public:
    Reader(std::span<const std::uint8_t> in, const DecodeLimits& limits) : in_(in), limits_(limits) {}

    std::size_t position() const { return pos_; }

    Value value(std::size_t depth) {
        std::size_t at = pos_;
        std::uint8_t m = byte("a type marker");
        // Charged for every value, even one without a payload, so a long run of one-byte nulls
        // still counts toward the memory limit.
        charge(sizeof(Value));
        switch (static_cast<Marker>(m)) {
        case Marker::Undefined:
            return Value();
        case Marker::Null:
            return Value(nullptr);
        case Marker::False:
            return Value(false);
        case Marker::True:
            return Value(true);
        case Marker::Integer: {
            // The shift by 3 puts bit 28 into the sign bit and the signed shift back spreads it:
            // 0x1FFFFFFF becomes 0xFFFFFFF8, then -1.
            std::uint32_t u = u29();
            // Sign-extend the 29-bit value.
            return Value(static_cast<std::int32_t>(u << 3) >> 3);
        }
        case Marker::Double:
            return Value(dbl());
        case Marker::String:
            return Value(string());
        case Marker::XmlDocument:
            return textNode<XmlDocument>(Value::Type::XmlDocument, "XML document");
        case Marker::Xml:
            return textNode<Xml>(Value::Type::Xml, "XML");
        case Marker::Date:
            return date();
        case Marker::ByteArray:
            return byteArray();
        case Marker::Array:
            return array(depth);
        case Marker::Object:
            return object(depth);
        }
        fail(at, "unknown or unsupported type marker " + hex(m));
    }

private:
    std::span<const std::uint8_t> in_;
    const DecodeLimits& limits_;
    std::size_t pos_ = 0;
    std::size_t treeBytes_ = 0;
    std::vector<std::string> strings_;
    // Dates, XML, byte arrays, arrays and objects share this one numbering. Leaving any of them
    // out would shift every later reference.
    std::vector<Value> objects_;
    std::vector<bool> complete_; // per object slot: false while an array or object is being read
    std::vector<Traits> traits_;

    [[noreturn]] void fail(std::size_t at, const std::string& why) const {
        throw Amf3Error(why + " at byte " + std::to_string(at));
    }

    std::size_t remaining() const { return in_.size() - pos_; }

    void charge(std::size_t bytes) {
        treeBytes_ += bytes;
        if (treeBytes_ > limits_.maxTreeBytes)
            fail(pos_, "decoded tree would exceed " + std::to_string(limits_.maxTreeBytes) + " bytes");
    }

    void need(std::size_t n, const char* what) const {
        // Compared with what is left instead of adding n to pos_, so a huge n cannot overflow the
        // sum.
        if (n > remaining()) fail(pos_, std::string("input ends inside ") + what);
    }

    std::uint8_t byte(const char* what) {
        need(1, what);
        return in_[pos_++];
    }

    // The first three bytes give 7 bits each, with the high bit meaning that more follow; a fourth
    // gives all 8, for 29 in total. The bytes 0x81 0x00 read as (1 << 7) | 0 = 128.
    std::uint32_t u29() {
        std::uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint8_t b = byte("a U29 number");
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        return (v << 8) | byte("a U29 number");
    }

    double dbl() {
        // The eight bytes come most significant first, whatever the byte order of the host.
        need(8, "a double");
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | in_[pos_++];
        return std::bit_cast<double>(bits);
    }

    // `n` bytes as a string, checked against the input before anything is allocated.
    std::string rawString(std::size_t n, const char* what) {
        need(n, what);
        charge(n);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
        return s;
    }

    std::size_t index(std::uint32_t u, std::size_t tableSize, const char* table) const {
        // The low bit is the inline flag, clear for a reference, so u = 6 means entry 3.
        std::size_t i = u >> 1;
        if (i >= tableSize)
            fail(pos_, std::string(table) + " reference " + std::to_string(i) + " outside a table of " +
                           std::to_string(tableSize));
        return i;
    }

    // UTF-8-vr: an inline string or a reference to an earlier one.
    std::string string() {
        std::uint32_t u = u29();
        if (!(u & 1)) {
            const std::string& s = strings_[index(u, strings_.size(), "string")];
            // A reference costs only a few input bytes but yields a full copy, so the copy is
            // charged as well.
            charge(s.size());
            return s;
        }
        std::string s = rawString(u >> 1, "a string");
        // The empty string never takes a table entry. The encoder follows the same rule; otherwise
        // later string references would be off by one.
        if (!s.empty()) strings_.push_back(s);
        return s;
    }

    // The referenced node, which must be of the type the marker announced.
    Value referenced(std::uint32_t u, Value::Type type, const char* what) {
        std::size_t i = index(u, objects_.size(), "object");
        const Value& v = objects_[i];
        if (v.type() != type) fail(pos_, "reference " + std::to_string(i) + " is not a " + what);
        // An unfinished slot belongs to a container that encloses the current position, so
        // accepting it would make the tree own itself.
        if (!complete_[i]) fail(pos_, "cyclic reference to " + std::string(what) + " " + std::to_string(i));
        return v;
    }

    // Both vectors grow together, so one slot number is valid in each.
    void remember(const Value& v, bool done) {
        objects_.push_back(v);
        complete_.push_back(done);
    }

    Value rememberedCopy(Value v, std::size_t size) {
        // The payload was charged when it was read; this second charge covers the copy kept in
        // objects_.
        charge(size);
        remember(v, true);
        return v;
    }

    template <typename Node> Value textNode(Value::Type type, const char* what) {
        std::uint32_t u = u29();
        if (!(u & 1)) return copyOf(referenced(u, type, what));
        std::string text = rawString(u >> 1, what);
        std::size_t size = text.size();
        return rememberedCopy(Value(Node{std::move(text)}), size);
    }

    Value copyOf(Value v) {
        if (v.is(Value::Type::ByteArray))
            charge(v.asBytes().size());
        else if (v.is(Value::Type::Xml) || v.is(Value::Type::XmlDocument))
            charge(v.asXmlText().size());
        return v;
    }

    Value date() {
        std::uint32_t u = u29();
        if (!(u & 1)) return referenced(u, Value::Type::Date, "date");
        return rememberedCopy(Value(Date{dbl()}), 0);
    }

    Value byteArray() {
        std::uint32_t u = u29();
        if (!(u & 1)) return copyOf(referenced(u, Value::Type::ByteArray, "byte array"));
        std::size_t n = u >> 1;
        // Checked before the budget and the allocation, so a false length fails without reserving
        // memory.
        need(n, "a byte array");
        charge(n);
        Bytes bytes(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                    in_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return rememberedCopy(Value(ByteArray{std::move(bytes)}), n);
    }

    void enter(std::size_t depth) const {
        // The root has depth 0, so a limit of 128 admits depths 0 to 127, which is 128 nested
        // containers.
        if (depth >= limits_.maxDepth) fail(pos_, "nesting deeper than " + std::to_string(limits_.maxDepth));
    }

    // Reserving from a count read off the input is capped: the elements
    // themselves must still be there to be read.
    static std::size_t reserveFor(std::size_t count) { return std::min<std::size_t>(count, 1024); }

    Value array(std::size_t depth) {
        std::uint32_t u = u29();
        if (!(u & 1)) return referenced(u, Value::Type::Array, "array");
        enter(depth);
        std::size_t denseCount = u >> 1;
        auto node = std::make_shared<Array>();
        // The slot is taken before the contents are read, because nested nodes take the numbers
        // after it. The table entry holds the same shared node, so members added later show up
        // through it.
        std::size_t slot = objects_.size();
        remember(Value(node), false);
        // Named entries come first and end at an empty name; the dense elements follow.
        for (;;) {
            std::string key = string();
            if (key.empty()) break;
            Value v = value(depth + 1);
            charge(sizeof(Member));
            node->associative.emplace_back(std::move(key), std::move(v));
        }
        // Each element takes at least one byte, so a count above the bytes left cannot be met.
        need(denseCount, "the dense part of an array");
        node->dense.reserve(reserveFor(denseCount));
        for (std::size_t i = 0; i < denseCount; ++i)
            node->dense.push_back(value(depth + 1));
        complete_[slot] = true;
        return Value(node);
    }

    // Resolves a traits reference (index above two flag bits) or reads a new layout (member count
    // above four) and stores it. The result points into traits_ and is valid only until the next
    // layout is added.
    const Traits& traits(std::uint32_t u) {
        if (!(u & inlineTraitsFlag)) {
            std::size_t i = u >> 2;
            if (i >= traits_.size())
                fail(pos_, "traits reference " + std::to_string(i) + " outside a table of " +
                               std::to_string(traits_.size()));
            return traits_[i];
        }
        if (u & externalizableFlag) {
            // The name is read only for the error message; the format of the body is up to the
            // class, so reading cannot go on past it.
            std::string name = string();
            fail(pos_, "externalizable class \"" + name + "\" is not supported");
        }
        Traits t;
        t.dynamic = (u & dynamicFlag) != 0;
        std::size_t sealedCount = u >> 4;
        t.className = string();
        // Each name needs at least one byte, and its value another.
        need(sealedCount, "the sealed member names of an object");
        t.sealedNames.reserve(reserveFor(sealedCount));
        for (std::size_t i = 0; i < sealedCount; ++i)
            t.sealedNames.push_back(string());
        traits_.push_back(std::move(t));
        return traits_.back();
    }

    Value object(std::size_t depth) {
        std::uint32_t u = u29();
        if (!(u & inlineObjectFlag)) return referenced(u, Value::Type::Object, "object");
        enter(depth);
        // Copied: reading the members may add traits and move the table.
        Traits t = traits(u);
        charge(t.className.size());
        auto node = std::make_shared<Object>();
        node->className = std::move(t.className);
        node->dynamic = t.dynamic;
        std::size_t slot = objects_.size();
        remember(Value(node), false);
        // Needed here too, because a layout taken by reference skips the check made when its names
        // were read.
        need(t.sealedNames.size(), "the sealed members of an object");
        node->sealed.reserve(reserveFor(t.sealedNames.size()));
        for (std::string& name : t.sealedNames) {
            // The name's size must be read before the name is moved into the member.
            charge(sizeof(Member) + name.size());
            node->sealed.emplace_back(std::move(name), value(depth + 1));
        }
        if (node->dynamic) {
            for (;;) {
                std::string name = string();
                if (name.empty()) break;
                Value v = value(depth + 1);
                charge(sizeof(Member));
                node->dynamicMembers.emplace_back(std::move(name), std::move(v));
            }
        }
        // From here on, later values may refer to this object; until now a reference to it counted
        // as a cycle.
        complete_[slot] = true;
        return Value(node);
    }
};

} // namespace

// The size limit is tested before any parsing. The root starts at depth 0, and bytesRead tells the
// caller where the value ended.
Decoded decode(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
    if (bytes.size() > limits.maxInputBytes)
        throw Amf3Error("input of " + std::to_string(bytes.size()) + " bytes exceeds the limit of " +
                        std::to_string(limits.maxInputBytes));
    Reader r(bytes, limits);
    Value v = r.value(0);
    return Decoded{std::move(v), r.position()};
}

} // namespace platform::amf3
