/*
 * Hands out pushed draws in the order they were given, and throws when none is left instead of
 * making one up.
 */
#include "com/twsTools/utils/ScriptedRandomSource.h"

#include <stdexcept>
#include <string>

void ScriptedRandomSource::push(std::initializer_list<double> draws) {
    for (double d : draws)
        push(d);
}

void ScriptedRandomSource::push(double draw) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(draw >= 0.0 && draw < 1.0))
        throw std::invalid_argument("scripted draw outside [0, 1): " + std::to_string(draw));
    draws_.push_back(draw);
}

double ScriptedRandomSource::next() {
    if (draws_.empty())
        throw std::logic_error("scripted random source ran out after " + std::to_string(used_) + " draws");
    double d = draws_.front();
    draws_.pop_front();
    ++used_;
    return d;
}
