// libFuzzer target for the AMF3 decoder: `make fuzz`, then for example
//   build/fuzz/Amf3DecodeFuzz -max_total_time=60 fuzz/corpus/amf3
#include "Amf3DecodeCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!amf3DecodeHolds(data, size)) __builtin_trap();
    return 0;
}
