// A short, seeded run of the decoder fuzz check: our own encodings of typical
// values plus the committed seed corpus, each mutated a few hundred times.
#include "../../../fuzz/Amf3DecodeCheck.h"
#include "../../../fuzz/ByteMutations.h"
#include "support/TestPaths.h"

#include "Amf3Bytes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using namespace platform::amf3;

namespace {

// Values that repeat (typed, slot, the name string) put string, object and traits references among
// the bytes to mutate, not just inline data.
std::vector<Bytes> seeds() {
    Value record = Value::newObject();
    record.asObject().set("gameDataID", 271828);
    record.asObject().set("saveGameDataObjectEncoded", "CgsBBWlkBAEB");
    Value slot = arrayOf({1, -5, 2.5, "Sir Aldric", "Sir Aldric", nullptr, true, Value(Date{1e12})});
    slot.asArray().set("leader", record);
    Value typed = Value::newObject("Troop", false);
    typed.asObject().sealed = {{"kind", 3}, {"rank", 2}, {"name", "pikeman"}};
    Value squad = arrayOf({typed, typed, Value::newObject("Troop", false), slot, slot});
    // The same member names as typed, so this third Troop can share its traits.
    squad.asArray().dense[2].asObject().sealed = {{"kind", 1}, {"rank", 0}, {"name", ""}};
    Value misc = arrayOf({Value(Xml{"<a/>"}), Value(XmlDocument{"<b/>"}), Value(ByteArray{{1, 2, 3, 4}}),
                          Value(1 << 28), Value((1 << 28) - 1), Value(std::string(300, 'w'))});

    std::vector<Bytes> out;
    for (const Value& v : {record, slot, typed, squad, misc})
        out.push_back(encode(v));
    std::filesystem::path corpus = testsupport::sourceDir() / "fuzz/corpus/amf3";
    // Without the corpus folder the five built values still run.
    if (std::filesystem::is_directory(corpus)) {
        for (const auto& e : std::filesystem::directory_iterator(corpus)) {
            std::ifstream in(e.path(), std::ios::binary);
            out.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    return out;
}

} // namespace

TEST(Amf3Mutation, DecoderSurvivesThousandsOfMutatedEncodings) {
    // One generator with a fixed seed serves all seeds in turn. The built values come first, so
    // the unspecified order of directory entries cannot change their mutants.
    std::mt19937 rng(20240611);
    std::vector<Bytes> all = seeds();
    ASSERT_GE(all.size(), 5u);
    int runs = 0;
    for (const Bytes& seed : all) {
        ASSERT_TRUE(amf3DecodeHolds(seed.data(), seed.size()));
        for (int i = 0; i < 500; ++i) {
            // Each mutant starts from the clean seed and takes one to four mutations, so damage
            // does not pile up over the 500 rounds.
            Bytes b = seed;
            int steps = 1 + static_cast<int>(rng() % 4);
            for (int s = 0; s < steps; ++s)
                mutateBytes(b, rng);
            ASSERT_TRUE(amf3DecodeHolds(b.data(), b.size()))
                << "seed " << hexOf(seed) << "\nmutant " << hexOf(b);
            ++runs;
        }
    }
    // Five built seeds times 500 mutants is the least that must have run.
    EXPECT_GE(runs, 2500);
}
