/*
 * Simulates one emitter as a list of particles that carry their own per-second changes. start only
 * sets up the emission clock; advanceTime then ages and removes the old particles, adds those due
 * in the step and finally reports completion. makeParticle fixes a particle's whole course at
 * birth from the definition and the random source, and advanceParticle follows that course for old
 * and new particles alike. The emission clock and the count of particles due go together: both
 * restart at zero in start and move forward in each emitting step.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

constexpr double minSize = 0.1;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double unit(double v) {
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

// The initialisers for capacity and rate read def_, since the parameter has already been moved
// from; def_ must stay declared before them. 100 particles with a lifespan of 2 give a rate of 50
// per second.
ParticleSystem::ParticleSystem(ParticleDefinition definition, RandomSource random)
    : def_(std::move(definition)), random_(std::move(random)),
      capacity_(static_cast<std::size_t>(std::max(0, def_.maxParticles))),
      rate_(def_.lifespan > 0 ? def_.maxParticles / def_.lifespan : 0) {
    if (!std::isfinite(rate_)) rate_ = 0;
    particles_.reserve(capacity_);
}

void ParticleSystem::start(double duration) {
    emitDuration_ =
        duration > 0 && std::isfinite(duration) ? duration : std::numeric_limits<double>::infinity();
    emitClock_ = 0;
    born_ = 0;
    // With no usable rate nothing is emitted, yet the run still counts as running, so the next
    // advanceTime can complete it.
    emitting_ = rate_ > 0;
    running_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::setCapacity(std::size_t capacity) {
    capacity_ = capacity;
    // New particles are appended, so shrinking drops the youngest. The emission rate stays as it
    // was.
    if (particles_.size() > capacity_) particles_.resize(capacity_);
}

double ParticleSystem::spread() {
    double r = random_ ? random_() : 0.5;
    return r * 2.0 - 1.0;
}

// Draws are taken in a fixed order, so a seeded source gives the same particles.
bool ParticleSystem::makeParticle(Particle& p) {
    // Every value is drawn before the lifespan is checked and whatever the emitter type, so each
    // call uses the same number of draws and a rejected particle does not shift the sequence for
    // later ones.
    p = Particle{};
    p.lifespan = def_.lifespan + def_.lifespanVariance * spread();
    p.x = emitterX_ + def_.sourceVarianceX * spread();
    p.y = emitterY_ + def_.sourceVarianceY * spread();
    p.startX = emitterX_;
    p.startY = emitterY_;

    double angle = radians(def_.angle + def_.angleVariance * spread());
    double speed = def_.speed + def_.speedVariance * spread();
    p.velocityX = speed * std::cos(angle);
    p.velocityY = speed * std::sin(angle);
    p.radialAcceleration = def_.radialAcceleration + def_.radialAccelerationVariance * spread();
    p.tangentialAcceleration = def_.tangentialAcceleration + def_.tangentialAccelerationVariance * spread();

    double startRadius = def_.maxRadius + def_.maxRadiusVariance * spread();
    double endRadius = def_.minRadius + def_.minRadiusVariance * spread();
    p.emitRotation = angle;
    p.emitRotationDelta = radians(def_.rotatePerSecond + def_.rotatePerSecondVariance * spread());

    double startSize = std::max(minSize, def_.startSize + def_.startSizeVariance * spread());
    double endSize = std::max(minSize, def_.finishSize + def_.finishSizeVariance * spread());

    auto channel = [&](double base, double variance) { return unit(base + variance * spread()); };
    // Braced initialisers are evaluated left to right, which keeps the colour draws in order;
    // plain function arguments would not promise that.
    ParticleColor from{channel(def_.startColor.red, def_.startColorVariance.red),
                       channel(def_.startColor.green, def_.startColorVariance.green),
                       channel(def_.startColor.blue, def_.startColorVariance.blue),
                       channel(def_.startColor.alpha, def_.startColorVariance.alpha)};
    ParticleColor to{channel(def_.finishColor.red, def_.finishColorVariance.red),
                     channel(def_.finishColor.green, def_.finishColorVariance.green),
                     channel(def_.finishColor.blue, def_.finishColorVariance.blue),
                     channel(def_.finishColor.alpha, def_.finishColorVariance.alpha)};

    double rotationFrom = radians(def_.rotationStart + def_.rotationStartVariance * spread());
    double rotationTo = radians(def_.rotationEnd + def_.rotationEndVariance * spread());

    // Written as a negation so that NaN is rejected too; the divisions by life below rely on this.
    if (!(p.lifespan > 0) || !std::isfinite(p.lifespan)) return false;
    double life = p.lifespan;
    p.emitRadius = startRadius;
    p.emitRadiusDelta = (endRadius - startRadius) / life;
    if (def_.emitterType == EmitterType::Radial) {
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    }
    p.size = startSize;
    // Changes are per second of life: size 10 to 30 over 2 seconds gives 10.
    p.sizeDelta = (endSize - startSize) / life;
    p.color = from;
    p.colorDelta = {(to.red - from.red) / life, (to.green - from.green) / life, (to.blue - from.blue) / life,
                    (to.alpha - from.alpha) / life};
    p.rotation = rotationFrom;
    p.rotationDelta = (rotationTo - rotationFrom) / life;
    return true;
}

void ParticleSystem::advanceParticle(Particle& p, double t) const {
    if (def_.emitterType == EmitterType::Radial) {
        p.emitRotation += p.emitRotationDelta * t;
        p.emitRadius += p.emitRadiusDelta * t;
        // Uses the emitter's present position, so radial particles follow a moved emitter; gravity
        // ones keep to the point stored at birth.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        double dx = p.x - p.startX, dy = p.y - p.startY;
        // The floor avoids dividing by zero for a particle still on its start point, which then
        // gets no radial or tangential push.
        double distance = std::max(0.01, std::hypot(dx, dy));
        double radialX = dx / distance, radialY = dy / distance;
        double ax = def_.gravityX + radialX * p.radialAcceleration - radialY * p.tangentialAcceleration;
        double ay = def_.gravityY + radialY * p.radialAcceleration + radialX * p.tangentialAcceleration;
        // Velocity changes first and the new velocity moves the particle: from rest, an
        // acceleration of 100 over 0.1 s gives velocity 10 and a move of 1. The path therefore
        // depends somewhat on the step length.
        p.velocityX += ax * t;
        p.velocityY += ay * t;
        p.x += p.velocityX * t;
        p.y += p.velocityY * t;
    }
    p.size = std::max(0.0, p.size + p.sizeDelta * t);
    p.rotation += p.rotationDelta * t;
    p.color.red += p.colorDelta.red * t;
    p.color.green += p.colorDelta.green * t;
    p.color.blue += p.colorDelta.blue * t;
    p.color.alpha += p.colorDelta.alpha * t;
}

void ParticleSystem::advanceTime(double seconds) {
    double dt = std::isfinite(seconds) && seconds > 0 ? seconds : 0;

    for (Particle& p : particles_) {
        // Motion stops at the end of life, so size and colour do not run past their final values,
        // while the age takes the full step and marks the particle for removal.
        advanceParticle(p, std::min(dt, p.lifespan - p.age));
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifespan; });

    if (emitting_) {
        // Particle k is born k / rate seconds after the start, while the
        // emission lasts: those born in [clock, end) belong to this step.
        double end = std::min(emitClock_ + dt, emitDuration_);
        // Counts every k with k / rate < end. At rate 50 a first step of 0.05 s gives 2.5, rounded
        // up to 3: births at 0, 0.02 and 0.04 s, which have lived 0.05, 0.03 and 0.01 s when the
        // step ends.
        double due = std::ceil(end * rate_);
        std::size_t owed = due > static_cast<double>(born_) ? static_cast<std::size_t>(due) - born_ : 0;
        // Beyond the capacity the owed particles are simply not born.
        std::size_t room = capacity_ > particles_.size() ? capacity_ - particles_.size() : 0;
        std::size_t births = std::min(owed, room);
        for (std::size_t k = 0; k < births; ++k) {
            double bornAt = static_cast<double>(born_ + k) / rate_ - emitClock_;
            Particle p;
            if (!makeParticle(p)) continue;
            ++emitted_;
            // Born part-way through the step: it has lived the rest of it.
            double lived = std::max(0.0, dt - bornAt);
            // A long step can outlast a whole life; such a particle counts as emitted but is never
            // stored.
            if (lived >= p.lifespan) continue;
            advanceParticle(p, lived);
            p.age = lived;
            particles_.push_back(p);
        }
        // Advances by all that were owed, not just those born, so a full system does not release a
        // burst once room appears.
        born_ += owed;
        emitClock_ = end;
        if (emitClock_ >= emitDuration_) emitting_ = false;
    }

    if (running_ && !emitting_ && particles_.empty()) {
        // Cleared before the handler runs, so that a start() made inside it is not undone.
        running_ = false;
        if (onComplete) {
            auto done = onComplete; // the handler may replace or destroy it
            done();
        }
    }
}

} // namespace platform
