#include "com/twsTools/utils/SeededRandomSource.h"

double SeededRandomSource::next() {
    // The top 53 bits give every double of the form k / 2^53, all below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}
