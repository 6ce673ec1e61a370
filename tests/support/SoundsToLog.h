#pragma once
// The game's sounds noted in a test's log as "sound:<id>" instead of played.
#include <string>

#include "com/twsTools/utils/SoundManager.h"

namespace testsupport {

template <class Log> class SoundsToLog : public SoundManager {
public:
    explicit SoundsToLog(Log& log) : log_(log) {}
    void playSound(const std::string& id, double volume = 1, int repetitions = 0,
                   double panning = 0) override {
        (void)volume;
        (void)repetitions;
        (void)panning;
        log_.add("sound:" + id);
    }

private:
    Log& log_;
};

} // namespace testsupport
