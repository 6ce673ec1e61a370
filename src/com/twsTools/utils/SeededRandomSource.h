#pragma once
#include "com/twsTools/utils/RandomSource.h"

#include <cstdint>
#include <random>

// A repeatable stream: the same seed gives the same draws on every machine
// (the draw is built from the engine's bits by hand, not by a library
// distribution whose output may differ between standard libraries).
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};
