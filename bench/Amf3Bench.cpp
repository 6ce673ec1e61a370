// Encoding and decoding a campaign record of the save file's size and shape.
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"

#include <benchmark/benchmark.h>

using namespace platform::amf3;

namespace {

// Builds three slots of 41 entries each: eight leader objects, then the plain numbers 0 to 32 in
// the same dense list. At 40 troop counts a leader that makes 3 * 8 * 40 = 960 of them. Nothing is
// random, so both benchmarks work on the same data.
Value campaignRecord() {
    Value record = Value::newObject();
    for (const char* slotName : {"saveGameArrayA", "saveGameArrayB", "saveGameArrayC"}) {
        Value slot = Value::newArray();
        for (int leader = 0; leader < 8; ++leader) {
            Value lord = Value::newObject();
            lord.asObject().set("name", "Sir Aldric of Vantor");
            lord.asObject().set("gold", 12000 + leader);
            lord.asObject().set("morale", 0.75);
            Value troops = Value::newArray();
            for (int t = 0; t < 40; ++t)
                troops.asArray().dense.push_back(t * 3);
            lord.asObject().set("troops", troops);
            slot.asArray().dense.push_back(lord);
        }
        for (int province = 0; province < 33; ++province)
            slot.asArray().dense.push_back(province);
        record.asObject().set(slotName, slot);
    }
    record.asObject().set("gameDataID", 483920);
    return record;
}

void BM_EncodeCampaignRecord(benchmark::State& state) {
    Value record = campaignRecord();
    std::size_t size = 0;
    for (auto _ : state) {
        Bytes b = encode(record);
        // The record does not change between passes, so the last size stands for every pass when
        // the bytes are totalled below.
        size = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_EncodeCampaignRecord);

void BM_DecodeCampaignRecord(benchmark::State& state) {
    // Encoded once before timing starts, so a pass pays only for decoding and for destroying the
    // result at the end of the loop body.
    Bytes b = encode(campaignRecord());
    for (auto _ : state) {
        Decoded d = decode(b);
        benchmark::DoNotOptimize(&d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.size()));
}
BENCHMARK(BM_DecodeCampaignRecord);

} // namespace
