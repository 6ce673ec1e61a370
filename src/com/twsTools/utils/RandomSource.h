#pragma once

// A source of uniform draws from [0, 1). The game never calls a library
// generator directly: every draw comes from one of the two streams of
// RandomStreams, so a seed replays the same game.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next draw, 0 <= r < 1.
    virtual double next() = 0;
};
