// libFuzzer target for the save record as the game loads it: the save file's
// bytes to its three slots and each campaign they hold. `make fuzz`, then
// for example
//   build/fuzz/SaveRecordFuzz -max_total_time=60 fuzz/corpus/save
#include "SaveRecordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!saveRecordHolds(data, size)) __builtin_trap();
    return 0;
}
