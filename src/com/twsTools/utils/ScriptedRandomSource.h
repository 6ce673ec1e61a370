#pragma once
#include "com/twsTools/utils/RandomSource.h"

#include <cstddef>
#include <deque>
#include <initializer_list>

// Hands out the given draws in order; tests use it to force a branch.
// Running out of draws is a fault of the test and throws std::logic_error.
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> draws) : draws_(draws) {}

    // Adds draws after the ones still waiting. Each must lie in [0, 1).
    void push(std::initializer_list<double> draws);
    void push(double draw);
    std::size_t remaining() const { return draws_.size(); }
    // Draws handed out so far.
    std::size_t used() const { return used_; }

    double next() override;

private:
    std::deque<double> draws_;
    std::size_t used_ = 0;
};
