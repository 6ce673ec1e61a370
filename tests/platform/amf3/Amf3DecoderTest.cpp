/*
 * Tests the AMF3 decoder with byte sequences written by hand and with output of the encoder. Good
 * input must give the expected tree, with references leading back to the same node. Bad, truncated
 * or oversized input must throw Amf3Error with a message that names the problem. Two local helpers
 * reduce a decode to its value or to its error text, which keeps most checks to one line.
 */
#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"

#include "Amf3Bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform::amf3;
using platform::Amf3Error;
using ::testing::HasSubstr;

namespace {

Value decodeAll(const Bytes& b, const DecodeLimits& limits = {}) {
    return decode(b, limits).value;
}

// Accepted input returns "no error", so a case that should have failed shows up as a readable
// mismatch. Exceptions of other types pass through and fail the test.
std::string errorOf(const Bytes& b, const DecodeLimits& limits = {}) {
    try {
        decode(b, limits);
    } catch (const Amf3Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(Amf3Decoder, ReadsHandMadeBytes) {
    // A U29 number takes 7 bits from each of its first three bytes and all 8 from the fourth. The
    // top one of the 29 bits is the sign: 0xBF leaves it clear and gives the largest integer, 0xC0
    // sets it and gives the smallest.
    EXPECT_EQ(decodeAll(bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})), Value((1 << 28) - 1));
    EXPECT_EQ(decodeAll(bytes({0x04, 0xC0, 0x80, 0x80, 0x00})), Value(-(1 << 28)));
    EXPECT_EQ(decodeAll(bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})), Value(-1));
    // 2^28 is one more than the integer form can hold, so it travels as a double.
    EXPECT_EQ(decodeAll(bytes({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})), Value(268435456.0));
    EXPECT_EQ(decodeAll(bytes({0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0})), Value(Date{1.0}));

    // 0x23 packs the object header: the low bits say inline object, inline traits, not
    // externalizable and not dynamic, and 0x23 >> 4 = 2 is the count of sealed names. Both names
    // come first, then both values.
    Value point =
        decodeAll(bytes({0x0A, 0x23, 0x05, 'P', 't', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02}));
    const Object& o = point.asObject();
    EXPECT_EQ(o.className, "Pt");
    EXPECT_FALSE(o.dynamic);
    ASSERT_EQ(o.sealed.size(), 2u);
    EXPECT_EQ(point.get("y")->asInteger(), 2);
}

TEST(Amf3Decoder, ReferencesResolveToTheSameStringsAndNodes) {
    Value list = decodeAll(bytes({0x09, 0x0F, 0x01, 0x06, 0x05, 'a',  'b',  0x06, 0x00, 0x0A, 0x0B,
                                  0x01, 0x01, 0x0A, 0x02, 0x0A, 0x01, 0x01, 0x06, 0x01, 0x06, 0x01}));
    const auto& d = list.asArray().dense;
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[1].asString(), "ab");
    // The outer array takes entry 0 of the object table, so 0x02, reference 1, means the first
    // object inside it. The third object reuses only the traits through 0x01 and is therefore a
    // node of its own.
    EXPECT_EQ(d[2].objectHandle(), d[3].objectHandle());
    EXPECT_NE(d[2].objectHandle(), d[4].objectHandle());
    EXPECT_TRUE(d[4].asObject().dynamic);
    EXPECT_EQ(d[6].asString(), "");
}

TEST(Amf3Decoder, IgnoresTrailingBytes) {
    Value v = Value::newObject();
    v.asObject().set("gameDataID", 123456);
    Bytes b = encode(v);
    std::size_t size = b.size();
    b.insert(b.end(), {0xFF, 0x00, 0x13, 0x37});
    Decoded d = decode(b);
    EXPECT_EQ(d.value, v);
    // bytesRead lets a caller find where the value ended, even when other data follows it.
    EXPECT_EQ(d.bytesRead, size);
}

TEST(Amf3Decoder, EveryTruncationIsAnError) {
    Value v = Value::newObject("Record", true);
    v.asObject().sealed = {{"when", Value(Date{1e12})}, {"blob", Value(ByteArray{{9, 8, 7}})}};
    v.asObject().set("list", arrayOf({1, 300000, 2.5, "text", Value(Xml{"<x/>"}), nullptr}));
    Bytes full = encode(v);
    // Cuts the encoding at every length from 0 to one byte short. The record mixes many kinds of
    // value so that cuts fall inside each of them.
    for (std::size_t n = 0; n < full.size(); ++n)
        EXPECT_THROW(decode(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))), Amf3Error)
            << n;
    EXPECT_EQ(decodeAll(full), v);
}

TEST(Amf3Decoder, MalformedInputGivesAClearError) {
    struct Bad {
        const char* name;
        Bytes input;
        const char* message;
    };
    // A container enters the reference table before its contents are read, so a reference to
    // itself is recognised and refused as cyclic. The huge counts claim up to 268435455 items with
    // almost no bytes behind them, and the expected error is the end of input.
    const std::vector<Bad> cases = {
        {"empty", {}, "input ends inside a type marker"},
        {"vector marker", bytes({0x0D, 0x01}), "unknown or unsupported type marker 0x0D"},
        {"dictionary marker", bytes({0x11}), "marker 0x11"},
        {"unknown marker", bytes({0xFF}), "marker 0xFF"},
        {"externalizable", bytes({0x0A, 0x07, 0x07, 'f', 'o', 'o'}), "externalizable class \"foo\""},
        {"string ref", bytes({0x06, 0x02}), "string reference 1 outside a table of 0"},
        {"object ref", bytes({0x0A, 0x00}), "object reference 0 outside a table of 0"},
        {"array ref", bytes({0x09, 0x00}), "object reference 0"},
        {"traits ref", bytes({0x0A, 0x05}), "traits reference 1 outside a table of 0"},
        {"date where an array is", bytes({0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x08, 0x02}),
         "reference 1 is not a date"},
        {"array refers to itself", bytes({0x09, 0x03, 0x01, 0x09, 0x00}), "cyclic reference to array 0"},
        {"object refers to itself", bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01}),
         "cyclic reference"},
        {"huge string", bytes({0x06, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}), "input ends inside a string"},
        {"huge byte array", bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}), "input ends inside a byte array"},
        {"huge dense count", bytes({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), "the dense part of an array"},
        {"huge sealed count", bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}), "sealed member names"},
        {"truncated U29", bytes({0x04, 0x80, 0x80}), "input ends inside a U29 number"},
        {"truncated double", bytes({0x05, 0x00, 0x00}), "input ends inside a double"},
        {"unended associative part", bytes({0x09, 0x01, 0x03, 'a', 0x01}), "input ends inside"},
    };
    for (const Bad& c : cases)
        EXPECT_THAT(errorOf(c.input), HasSubstr(c.message)) << c.name;
}

TEST(Amf3Decoder, BoundsDepthInputSizeAndTreeSize) {
    Bytes deep;
    // Each round opens an array with one dense element (0x03 >> 1 = 1) and an empty associative
    // part. The final 0x01 is the null at the centre.
    for (int i = 0; i < 200; ++i)
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    EXPECT_THAT(errorOf(deep), HasSubstr("nesting deeper than 128"));
    DecodeLimits roomy;
    roomy.maxDepth = 256;
    // The same bytes decode once the limit is raised, which shows that depth alone caused the
    // error.
    EXPECT_EQ(decodeAll(deep, roomy).type(), Value::Type::Array);

    DecodeLimits small;
    small.maxInputBytes = 4;
    EXPECT_THAT(errorOf(bytes({0x06, 0x07, 'a', 'b', 'c'}), small), HasSubstr("exceeds the limit of 4"));

    // A 1000-byte string referenced 10000 times: 20 KB of input, 10 MB of tree.
    Value list = Value::newArray();
    list.asArray().dense.assign(10001, Value(std::string(1000, 'z')));
    Bytes many = encode(list);
    // The encoder writes the string once and then two bytes per repeat, about 21000 bytes in all.
    ASSERT_LT(many.size(), 22000u);
    DecodeLimits tight;
    // The tree limit has to count a string again at each reference. Counting input bytes alone
    // would let this small message pass a limit of 1048576.
    tight.maxTreeBytes = 1 << 20;
    EXPECT_THAT(errorOf(many, tight), HasSubstr("decoded tree would exceed"));
    EXPECT_EQ(decodeAll(many).asArray().dense.size(), 10001u);
}
