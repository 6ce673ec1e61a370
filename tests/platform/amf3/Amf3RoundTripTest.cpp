/*
 * Encodes a wide table of values, decodes the bytes and expects the same value, type and length
 * back, then the same bytes from a second encoding. Further tests cover what plain equality does
 * not show: the sign of zero, whether a node used twice is still one node, and integers that
 * return as doubles.
 */
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"

#include "Amf3Bytes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform::amf3;

namespace {

Value saveLikeRecord() {
    Value slot = arrayOf({4, "Sir Aldric", 12.5, true, arrayOf({1, 2, 3}), nullptr});
    Value record = Value::newObject();
    Object& o = record.asObject();
    o.set("gameDataID", 483920);
    o.set("gameMode", 4);
    o.set("saveGameArrayA", slot);
    o.set("saveGameArrayB", arrayOf({0}));
    o.set("saveGameArrayC", slot); // the same slot twice: written once
    o.set("realm", Value::newObject());
    return record;
}

std::vector<std::pair<const char*, Value>> table() {
    Value assoc = arrayOf({"dense", 0});
    assoc.asArray().set("key", "value");
    assoc.asArray().set("nested", arrayOf({arrayOf({}), Value::newObject()}));
    Value typed = Value::newObject("com.game.Record", false);
    // An empty sealed name is legal, unlike an empty dynamic one: sealed members are counted in
    // the traits, so no empty name marks their end.
    typed.asObject().sealed = {{"a", 1}, {"b", "two"}, {"", 3.0}};
    Value mixed = Value::newObject("Mixed", true);
    mixed.asObject().sealed = {{"s", Value(Date{-1.5e12})}};
    mixed.asObject().set("d", Value(XmlDocument{"<doc/>"}));
    // typed stands first and last, so its second use is an object reference, while the middle
    // object is new and can reuse only the traits.
    Value sameTraits = arrayOf({typed, Value::newObject("com.game.Record", false), typed});
    sameTraits.asArray().dense[1].asObject().sealed = {{"a", 9}, {"b", "nine"}, {"", 0.0}};

    return {
        {"undefined", Value()},
        {"null", Value(nullptr)},
        {"true", Value(true)},
        {"false", Value(false)},
        {"zero", Value(0)},
        {"2^28-1", Value((1 << 28) - 1)},
        {"-2^28", Value(-(1 << 28))},
        {"double", Value(3.25)},
        {"integral double", Value(2.0)},
        {"big double", Value(1e300)},
        {"infinity", Value(std::numeric_limits<double>::infinity())},
        {"NaN", Value(std::nan(""))},
        {"denormal", Value(5e-324)},
        {"empty string", Value("")},
        {"string", Value("Brassmoor \xE2\x9A\x94 Vantor")},
        {"string with NUL", Value(std::string("a\0b", 3))},
        {"long string", Value(std::string(70000, 'q'))},
        {"date", Value(Date{1700000000000.0})},
        {"xml", Value(Xml{"<a b=\"c\"/>"})},
        {"xml document", Value(XmlDocument{"<d/>"})},
        {"empty byte array", Value(ByteArray{})},
        {"byte array", Value(ByteArray{{0, 255, 128, 1}})},
        {"empty array", Value::newArray()},
        {"array with associative part", assoc},
        {"sealed typed object", typed},
        {"sealed and dynamic", mixed},
        {"traits reused", sameTraits},
        {"save-like record", saveLikeRecord()},
    };
}

} // namespace

TEST(Amf3RoundTrip, DecodeOfEncodeGivesTheValueBack) {
    for (const auto& [name, v] : table()) {
        Bytes b = encode(v);
        Decoded d = decode(b);
        EXPECT_EQ(d.value, v) << name;
        // Checked apart from the value so that 2.0 must come back as a double and not as the
        // integer 2.
        EXPECT_EQ(d.value.type(), v.type()) << name;
        EXPECT_EQ(d.bytesRead, b.size()) << name;
        // Comparing bytes also catches a changed bit pattern or a lost reference that equal values
        // would hide.
        EXPECT_EQ(encode(d.value), b) << name;
    }
}

// -0.0 == 0.0 holds in floating point, so only signbit tells them apart.
TEST(Amf3RoundTrip, NegativeZeroKeepsItsSign) {
    Value v = decode(encode(Value(-0.0))).value;
    EXPECT_TRUE(std::signbit(v.asDouble()));
}

TEST(Amf3RoundTrip, ASharedNodeComesBackShared) {
    Value record = saveLikeRecord();
    Value back = decode(encode(record)).value;
    // Equal handles mean one shared array. The next line makes sure that the decoder built its own
    // array and did not hand back the original.
    EXPECT_EQ(back.get("saveGameArrayA")->arrayHandle(), back.get("saveGameArrayC")->arrayHandle());
    EXPECT_NE(back.get("saveGameArrayA")->arrayHandle(), record.get("saveGameArrayA")->arrayHandle());
}

TEST(Amf3RoundTrip, IntegersBeyond29BitsComeBackAsDoubles) {
    // The first values past each end of the 29-bit range, then the 32-bit extremes. A double holds
    // each of them exactly, so the comparison needs no tolerance.
    for (std::int32_t i : {1 << 28, -(1 << 28) - 1, std::numeric_limits<std::int32_t>::max(),
                           std::numeric_limits<std::int32_t>::min()}) {
        Value back = decode(encode(Value(i))).value;
        EXPECT_EQ(back.type(), Value::Type::Double) << i;
        EXPECT_EQ(back.asNumber(), static_cast<double>(i));
    }
}
