/*
 * Pins the exact AMF3 bytes that encode() gives for hand-built values, so a change that still
 * decodes but alters the wire form is caught. A table covers single values; later tests build
 * arrays and objects, where repeated strings, objects and traits turn into indexes into tables
 * filled in writing order. Those tables start empty for each encode() call, so one value written
 * earlier in a call shifts the indexes after it. The last test covers values refused with
 * Amf3Error.
 */
#include "platform/amf3/Amf3Error.h"
#include "platform/amf3/Encoder.h"

#include "Amf3Bytes.h"

#include <gtest/gtest.h>

using namespace platform::amf3;
using platform::Amf3Error;

namespace {

struct Case {
    const char* name;
    Value value;
    Bytes expected;
};

} // namespace

TEST(Amf3Encoder, WritesEachTypeAsTheFormatLaysItOut) {
    // The integers sit on both sides of each U29 length step. A four-byte U29 keeps 7 bits in each
    // of its first three bytes and 8 in the last, so 2097152 (0x200000) becomes 80 C0 80 00.
    // Negatives wrap to 29 bits, -1 being 0x1FFFFFFF. Outside -2^28 to 2^28-1 the marker changes
    // to 05 and a big-endian double follows.
    const std::vector<Case> cases = {
        {"undefined", Value(), bytes({0x00})},
        {"null", Value(nullptr), bytes({0x01})},
        {"false", Value(false), bytes({0x02})},
        {"true", Value(true), bytes({0x03})},
        {"int 0", Value(0), bytes({0x04, 0x00})},
        {"int 127", Value(127), bytes({0x04, 0x7F})},
        {"int 128", Value(128), bytes({0x04, 0x81, 0x00})},
        {"int 16383", Value(16383), bytes({0x04, 0xFF, 0x7F})},
        {"int 16384", Value(16384), bytes({0x04, 0x81, 0x80, 0x00})},
        {"int 2097151", Value(2097151), bytes({0x04, 0xFF, 0xFF, 0x7F})},
        {"int 2097152", Value(2097152), bytes({0x04, 0x80, 0xC0, 0x80, 0x00})},
        {"int 2^28-1", Value((1 << 28) - 1), bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {"int -1", Value(-1), bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"int -2^28", Value(-(1 << 28)), bytes({0x04, 0xC0, 0x80, 0x80, 0x00})},
        {"int 2^28 as double", Value(1 << 28), bytes({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})},
        {"int -2^28-1 as double", Value(-(1 << 28) - 1), bytes({0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0})},
        {"double 1.5", Value(1.5), bytes({0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0})},
        {"double -0", Value(-0.0), bytes({0x05, 0x80, 0, 0, 0, 0, 0, 0, 0})},
        {"empty string", Value(""), bytes({0x06, 0x01})},
        {"string", Value("hello"), bytes({0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'})},
        {"utf-8 string", Value("\xC3\xA9"), bytes({0x06, 0x05, 0xC3, 0xA9})},
        {"date", Value(Date{1.0}), bytes({0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0})},
        {"xml document", Value(XmlDocument{"<a/>"}), bytes({0x07, 0x09, '<', 'a', '/', '>'})},
        {"xml", Value(Xml{"<a/>"}), bytes({0x0B, 0x09, '<', 'a', '/', '>'})},
        {"byte array", Value(ByteArray{{1, 2, 3}}), bytes({0x0C, 0x07, 1, 2, 3})},
        {"dense array", arrayOf({1, 2}), bytes({0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexOf(encode(c.value)), hexOf(c.expected)) << c.name;
}

TEST(Amf3Encoder, LongStringLengthTakesAMultiByteU29) {
    std::string s(200, 'x');
    Bytes out = encode(Value(s));
    // ASSERT rather than EXPECT: with a shorter buffer, begin() + 3 below could lie past its end.
    ASSERT_EQ(out.size(), 3u + 200u);
    // 200 << 1 | 1 = 401 = 0b11_0010001
    EXPECT_EQ(hexOf(Bytes(out.begin(), out.begin() + 3)), "06 83 11");
}

// Keys carry no type marker, values do. The associative part comes before the dense elements
// although the dense count is written first, and an empty name (0x01) closes it.
TEST(Amf3Encoder, NestedArrayWithAnAssociativePart) {
    Value inner = arrayOf({true});
    inner.asArray().set("b", "x");
    Value outer = arrayOf({inner});
    outer.asArray().set("a", 1);
    EXPECT_EQ(hexOf(encode(outer)), hexOf(bytes({0x09, 0x03,                 // one dense element
                                                 0x03, 'a', 0x04, 0x01,      // "a": 1
                                                 0x01,                       // end of the associative part
                                                 0x09, 0x03,                 // inner array, one dense element
                                                 0x03, 'b', 0x06, 0x03, 'x', // "b": "x"
                                                 0x01, 0x03})));             // end, then true
}

// The inline traits header is sealed count << 4 | dynamic << 3 | 3: no sealed members and dynamic
// gives 0x0B, two sealed and not dynamic 0x23, one sealed and dynamic 0x1B. Sealed names come
// first, then their values; dynamic members are name and value pairs, and the closing 0x01 appears
// only for a dynamic class.
TEST(Amf3Encoder, ObjectsWriteTheirTraitsThenSealedThenDynamicMembers) {
    Value anon = Value::newObject();
    anon.asObject().set("name", "x");
    EXPECT_EQ(hexOf(encode(anon)),
              hexOf(bytes({0x0A, 0x0B, 0x01, 0x09, 'n', 'a', 'm', 'e', 0x06, 0x03, 'x', 0x01})));

    Value point = Value::newObject("Pt", false);
    point.asObject().sealed = {{"x", 1}, {"y", 2}};
    EXPECT_EQ(hexOf(encode(point)),
              hexOf(bytes({0x0A, 0x23, 0x05, 'P', 't', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02})));

    Value both = Value::newObject("Pt", true);
    both.asObject().sealed = {{"x", 1}};
    both.asObject().set("z", true);
    EXPECT_EQ(hexOf(encode(both)),
              hexOf(bytes({0x0A, 0x1B, 0x05, 'P', 't', 0x03, 'x', 0x04, 0x01, 0x03, 'z', 0x03, 0x01})));
}

TEST(Amf3Encoder, RepeatedStringsObjectsAndTraitsGoByReference) {
    // The list itself takes object slot 0, so shared is slot 1 and its repeat is 1 << 1 = 0x02.
    // For other, known traits are written as index << 2 | 1, which is 0x01 for traits 0; the next
    // 0x01 ends its empty dynamic part.
    Value shared = Value::newObject();
    Value other = Value::newObject();
    Value list = arrayOf({"ab", "ab", shared, shared, other, "", ""});
    EXPECT_EQ(hexOf(encode(list)), hexOf(bytes({
                                       0x09, 0x0F, 0x01,       // 7 dense elements, no associative part
                                       0x06, 0x05, 'a',  'b',  // "ab"
                                       0x06, 0x00,             // "ab" again: string 0
                                       0x0A, 0x0B, 0x01, 0x01, // new object (slot 1), new traits
                                       0x0A, 0x02,             // the same object: object 1
                                       0x0A, 0x01, 0x01,       // another object, traits 0
                                       0x06, 0x01, 0x06, 0x01  // the empty string is never referenced
                                   })));
}

TEST(Amf3Encoder, NamesAndKeysShareTheStringTableAndDatesTakeObjectSlots) {
    Value a = Value::newObject();
    a.asObject().set("id", "id");
    // Slots run list 0, date 1, a 2, so the second a is 2 << 1 = 0x04. Were dates left out of the
    // table, a reader would resolve later references to the wrong object.
    Value list = arrayOf({Value(Date{0}), a, a});
    EXPECT_EQ(hexOf(encode(list)), hexOf(bytes({
                                       0x09, 0x07, 0x01,                               // 3 dense elements
                                       0x08, 0x01, 0,    0,    0,    0,    0, 0, 0, 0, // date: slot 1
                                       0x0A, 0x0B, 0x01,                               // object: slot 2
                                       0x05, 'i',  'd',  0x06, 0x00, 0x01, // "id": "id" by reference
                                       0x0A, 0x04                          // object 2
                                   })));
}

TEST(Amf3Encoder, RefusesWhatTheFormatCannotHold) {
    Value emptyKey = Value::newArray();
    // An empty key would read back as the end of the associative part. It is pushed straight into
    // the vector so that encode() itself has to catch it.
    emptyKey.asArray().associative.emplace_back("", 1);
    EXPECT_THROW(encode(emptyKey), Amf3Error);

    Value emptyName = Value::newObject();
    emptyName.asObject().dynamicMembers.emplace_back("", 1);
    EXPECT_THROW(encode(emptyName), Amf3Error);

    Value sealed = Value::newObject("Pt", false);
    // Pushing into dynamicMembers goes round set(), which refuses the member by itself below; both
    // routes must fail for a class that is not dynamic.
    sealed.asObject().dynamicMembers.emplace_back("z", 1);
    EXPECT_THROW(encode(sealed), Amf3Error);
    EXPECT_THROW(sealed.asObject().set("w", 1), Amf3Error);

    // Here the constructor throws, so a null array handle never gets as far as encode().
    EXPECT_THROW(Value(std::shared_ptr<Array>()), Amf3Error);
}
