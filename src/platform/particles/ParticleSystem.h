#pragma once
#include "platform/particles/Particle.h"
#include "platform/particles/ParticleDefinition.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// The simulation of one particle emitter, without any drawing: particles are
// born at the emitter at the definition's rate (max particles / lifespan per
// second) while it emits, move as a gravity or radial emitter, change size,
// colour and turn over their life, and die. Plain state, stepped by
// advanceTime; the display side draws what particles() holds.
class ParticleSystem {
public:
    // Uniform draws in [0, 1). Particle looks are cosmetic, so the game hands in
    // its cosmetic stream; an empty source draws 0.5 (no variance at all).
    using RandomSource = std::function<double()>;

    ParticleSystem(ParticleDefinition definition, RandomSource random);

    const ParticleDefinition& definition() const { return def_; }

    // Emits for the definition's duration.
    void start() { start(def_.duration); }
    // Emits for `duration` seconds; zero or less emits until stop().
    void start(double duration);
    // Ends the emission; the live particles die out on their own unless
    // `clearParticles` removes them at once.
    void stop(bool clearParticles = false);
    void clear() { particles_.clear(); }

    // Runs when the emission of a start() is over and its last particle has
    // died; once per start(). Called only from advanceTime, as its last act, so
    // it may stop, restart or discard the system.
    std::function<void()> onComplete;

    void advanceTime(double seconds);

    bool isEmitting() const { return emitting_; }
    // Between a start() and the completion it leads to.
    bool isRunning() const { return running_; }

    // The most particles alive at once; new ones are not born beyond it.
    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t capacity);

    double emitterX() const { return emitterX_; }
    double emitterY() const { return emitterY_; }
    void setEmitterPosition(double x, double y) {
        emitterX_ = x;
        emitterY_ = y;
    }

    // Particles per second while emitting.
    double emissionRate() const { return rate_; }
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t numParticles() const { return particles_.size(); }
    // Particles born since construction, for tests and tuning.
    std::size_t emittedCount() const { return emitted_; }

private:
    double spread(); // a draw in [-1, 1)
    bool makeParticle(Particle& p);
    void advanceParticle(Particle& p, double seconds) const;

    ParticleDefinition def_;
    RandomSource random_;
    std::vector<Particle> particles_;
    std::size_t capacity_;
    double rate_;
    double emitterX_ = 0, emitterY_ = 0;
    double emitClock_ = 0;    // seconds of emission so far
    double emitDuration_ = 0; // infinite when endless
    std::size_t born_ = 0;    // particles due so far, born or not
    bool emitting_ = false;
    bool running_ = false;
    std::size_t emitted_ = 0;
};

} // namespace platform
