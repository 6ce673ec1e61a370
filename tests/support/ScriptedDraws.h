#pragma once
// Draws of the test's choosing for the game stream, for fixtures whose
// cases need a branch of the dice.
#include <initializer_list>
#include <memory>

#include "com/twsTools/utils/RandomStreams.h"
#include "com/twsTools/utils/ScriptedRandomSource.h"

namespace testsupport {

class ScriptedDraws {
protected:
    // Installs scripted draws for the game stream (values in [0, 1)).
    std::shared_ptr<ScriptedRandomSource> script(std::initializer_list<double> draws) {
        auto source = std::make_shared<ScriptedRandomSource>(draws);
        override_.reset(); // put the earlier sources back before installing the new ones
        override_ = std::make_unique<RandomStreams::Override>(source);
        return source;
    }
    // The game stream's earlier sources back.
    void unscript() { override_.reset(); }
    // The draw that makes randomBetween(min, max) give value.
    static double drawFor(int value, int min, int max) {
        return (value - min + 0.5) / static_cast<double>(max + 1 - min);
    }

private:
    std::unique_ptr<RandomStreams::Override> override_;
};

} // namespace testsupport
