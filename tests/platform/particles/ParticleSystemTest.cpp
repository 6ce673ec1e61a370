/*
 * Steps a ParticleSystem by hand and checks when particles are born and die, how they move and
 * change, and when onComplete fires. start() opens a span of emission, advanceTime() does the
 * births, ageing and moves, and completion comes from a step that finds emission over and no
 * particle left. Definitions without variance make positions and counts predictable; one test
 * supplies its own random source instead.
 */
#include "platform/particles/ParticleSystem.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using platform::EmitterType;
using platform::ParticleDefinition;
using platform::ParticleSystem;

namespace {

constexpr double frame = 1.0 / 60.0;

// Ten particles a second, each living one second, no variance.
ParticleDefinition steady() {
    ParticleDefinition d;
    // The emission rate is maxParticles divided by lifespan, here 10 / 1.
    d.maxParticles = 10;
    d.lifespan = 1;
    d.startSize = 20;
    d.finishSize = 10;
    d.startColor = {1, 1, 1, 1};
    d.finishColor = {0, 0, 0, 0};
    return d;
}

// What one run saw, with times in seconds from the start of that run; -1 means it never happened.
struct EmissionRun {
    int completions = 0;
    double completedAt = -1;
    double lastParticleSeenAt = -1;
    std::size_t mostAlive = 0;
};

// Takes over onComplete, replacing any handler the test had set. The new handler refers to locals
// of this call, so after the return the system may be advanced again only once another handler is
// in place, as a second runFor does.
EmissionRun runFor(ParticleSystem& ps, double seconds) {
    EmissionRun r;
    double t = 0;
    ps.onComplete = [&] {
        ++r.completions;
        r.completedAt = t;
    };
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
        // The clock moves before the step, so a completion inside the step is stamped with the
        // time at the step's end.
        t += frame;
        ps.advanceTime(frame);
        if (ps.numParticles() > 0) r.lastParticleSeenAt = t;
        r.mostAlive = std::max(r.mostAlive, ps.numParticles());
    }
    return r;
}

} // namespace

TEST(ParticleSystem, HalfASecondOfEmissionThenOneCompletionAfterTheLastParticleDies) {
    ParticleSystem ps(steady(), {});
    ps.start(0.5);
    EXPECT_TRUE(ps.isEmitting());
    EmissionRun r = runFor(ps, 3);

    EXPECT_EQ(ps.emittedCount(), 5u); // 10 a second for half a second
    EXPECT_EQ(r.completions, 1);
    // Born at 0, 0.1, ... 0.4 s; the last lives until 1.4 s.
    EXPECT_GE(r.completedAt, 1.4);
    EXPECT_LT(r.completedAt, 1.4 + 2 * frame);
    // The step in which the last particle dies is also the one that completes, one frame after a
    // particle was last seen.
    EXPECT_NEAR(r.completedAt, r.lastParticleSeenAt + frame, 1e-9);
    EXPECT_FALSE(ps.isRunning());
    EXPECT_EQ(ps.numParticles(), 0u);
}

TEST(ParticleSystem, EndlessEmissionCompletesOnlyAfterStopAndDrain) {
    ParticleSystem ps(steady(), {});
    // A duration of 0 means emission without end.
    ps.start(0);
    EmissionRun r = runFor(ps, 5);
    EXPECT_EQ(r.completions, 0);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_NEAR(static_cast<double>(ps.emittedCount()), 50, 1);

    ps.stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_GT(ps.numParticles(), 0u); // the live ones die out on their own
    // The new run counts from the stop. A particle born just before it has at most one second
    // left, plus the frame that notices.
    EmissionRun after = runFor(ps, 2);
    EXPECT_EQ(after.completions, 1);
    EXPECT_LE(after.completedAt, 1.0 + frame);
}

TEST(ParticleSystem, StopWithClearEmptiesAtOnceAndCompletesOnTheNextStepNotInsideStop) {
    ParticleSystem ps(steady(), {});
    int completions = 0;
    ps.onComplete = [&] { ++completions; };
    // A negative duration is endless too.
    ps.start(-1);
    for (int i = 0; i < 30; ++i)
        ps.advanceTime(frame);
    ps.stop(true);
    EXPECT_EQ(ps.numParticles(), 0u);
    // Completion waits for the next step even with nothing left alive, so a handler can itself
    // call stop(true) without being entered again.
    EXPECT_EQ(completions, 0);
    ps.advanceTime(frame);
    EXPECT_EQ(completions, 1);
    ps.advanceTime(frame);
    EXPECT_EQ(completions, 1);
}

TEST(ParticleSystem, CompletionHandlerMayRestartTheSystem) {
    ParticleSystem ps(steady(), {});
    int completions = 0;
    ps.onComplete = [&] {
        // The first two completions start a new run and the third lets it rest. Each run takes
        // about 1.1 s, the last birth at 0.1 s plus one second of life, so ten seconds leave ample
        // room. A restart made in here must survive the rest of the step that called the handler.
        if (++completions < 3) ps.start(0.2);
    };
    ps.start(0.2);
    for (int i = 0; i < 60 * 10; ++i)
        ps.advanceTime(frame);
    EXPECT_EQ(completions, 3);
}

TEST(ParticleSystem, StartWithoutADurationUsesTheDefinitions) {
    ParticleDefinition d = steady();
    // With start() given no argument this second applies: ten births, at 0 to 0.9 s.
    d.duration = 1;
    ParticleSystem ps(d, {});
    ps.start();
    EmissionRun r = runFor(ps, 4);
    EXPECT_EQ(ps.emittedCount(), 10u);
    EXPECT_EQ(r.completions, 1);
}

TEST(ParticleSystem, CapacityCapsTheLiveParticles) {
    ParticleDefinition d = steady();
    d.maxParticles = 600; // 600 a second
    ParticleSystem ps(d, {});
    EXPECT_EQ(ps.capacity(), 600u);
    EXPECT_DOUBLE_EQ(ps.emissionRate(), 600);
    // At 600 a second the cap is reached after a sixth of a second, so the run spends nearly all
    // its time at the limit.
    ps.setCapacity(100);
    ps.start(0);
    EmissionRun r = runFor(ps, 3);
    EXPECT_EQ(r.mostAlive, 100u);
    ps.setCapacity(40);
    // Lowering the capacity drops the surplus at once, without waiting for a step.
    EXPECT_EQ(ps.numParticles(), 40u);
}

TEST(ParticleSystem, GravityParticlesLeaveTheEmitterAlongTheirAngleAndFall) {
    ParticleDefinition d = steady();
    d.maxParticles = 1;
    d.lifespan = 2;
    d.speed = 100;
    d.angle = 0; // to the right
    ParticleSystem ps(d, {});
    ps.setEmitterPosition(300, 200);
    ps.start(0.1);
    // One step longer than the whole emission: the particle is born at its start and still moves
    // for the full half second, 300 + 100 * 0.5 = 350.
    ps.advanceTime(0.5);
    ASSERT_EQ(ps.numParticles(), 1u);
    EXPECT_NEAR(ps.particles()[0].x, 350, 1e-9);
    EXPECT_NEAR(ps.particles()[0].y, 200, 1e-9);
    EXPECT_EQ(ps.particles()[0].startX, 300);

    ParticleDefinition up = d;
    // y grows downwards, so 270 degrees points up. The height follows about -10t + 200t², which
    // turns positive after 0.05 s: still negative after one frame, well below the start after 31.
    up.angle = 270;
    up.speed = 10;
    up.gravityY = 400;
    ParticleSystem falling(up, {});
    falling.start(0.1);
    falling.advanceTime(frame);
    EXPECT_LT(falling.particles()[0].y, 0); // rises first
    for (int i = 0; i < 30; ++i)
        falling.advanceTime(frame);
    EXPECT_GT(falling.particles()[0].y, 0); // then falls
}

TEST(ParticleSystem, RadialParticlesCircleTheEmitterFromMaxToMinRadius) {
    ParticleDefinition d = steady();
    d.emitterType = EmitterType::Radial;
    d.maxParticles = 1;
    d.lifespan = 2;
    d.maxRadius = 100;
    d.minRadius = 20;
    d.rotatePerSecond = 90;
    ParticleSystem ps(d, {});
    ps.setEmitterPosition(50, 50);
    ps.start(0.1);
    ps.advanceTime(1.0); // half its life
    ASSERT_EQ(ps.numParticles(), 1u);
    const auto& p = ps.particles()[0];
    // The radius shrinks evenly from 100 to 20, so it is 60 halfway.
    EXPECT_NEAR(std::hypot(p.x - 50, p.y - 50), 60, 1e-9);
    // Angle 0 starts it to the left of the emitter; a quarter turn later it is above.
    EXPECT_NEAR(p.x, 50, 1e-9);
    EXPECT_NEAR(p.y, 50 - 60, 1e-9);
}

TEST(ParticleSystem, SizeColourAndTurnChangeEvenlyOverTheLife) {
    ParticleDefinition d = steady();
    d.maxParticles = 1;
    d.lifespan = 2;
    d.rotationStart = 0;
    d.rotationEnd = 180;
    ParticleSystem ps(d, {});
    ps.start(0.1);
    ps.advanceTime(1.0);
    const auto& p = ps.particles()[0];
    EXPECT_NEAR(p.size, 15, 1e-9);
    EXPECT_NEAR(p.color.alpha, 0.5, 1e-9);
    EXPECT_NEAR(p.color.red, 0.5, 1e-9);
    // Definitions give angles in degrees, particles hold radians: half of 180 degrees is pi / 2.
    EXPECT_NEAR(p.rotation, M_PI / 2, 1e-9);
}

TEST(ParticleSystem, VarianceComesFromTheGivenSourceSoASeedRepeatsTheEffect) {
    ParticleDefinition d = steady();
    d.maxParticles = 50;
    d.lifespanVariance = 0.5;
    d.angleVariance = 180;
    d.speed = 100;
    d.speedVariance = 50;
    d.sourceVarianceX = 30;
    auto seeded = [](unsigned seed) {
        // The engine is shared so that copies of the returned function go on drawing from one
        // sequence instead of each repeating it.
        auto engine = std::make_shared<std::mt19937>(seed);
        return [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
    };
    ParticleSystem a(d, seeded(7)), b(d, seeded(7)), c(d, seeded(8));
    for (ParticleSystem* ps : {&a, &b, &c}) {
        ps->start(1);
        for (int i = 0; i < 30; ++i)
            ps->advanceTime(frame);
    }
    // Must hold before the loop, which indexes both lists by the count of the first.
    ASSERT_EQ(a.numParticles(), b.numParticles());
    ASSERT_GT(a.numParticles(), 5u);
    for (std::size_t i = 0; i < a.numParticles(); ++i) {
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        EXPECT_EQ(a.particles()[i].lifespan, b.particles()[i].lifespan);
    }
    EXPECT_NE(a.particles()[0].x, c.particles()[0].x);

    // A source that always draws 0 gives the low end of every range.
    ParticleSystem low(d, [] { return 0.0; });
    low.start(1);
    low.advanceTime(frame);
    ASSERT_EQ(low.numParticles(), 1u);
    // The range is base plus or minus variance, so a draw of 0 gives 1 - 0.5.
    EXPECT_DOUBLE_EQ(low.particles()[0].lifespan, 0.5);
    // From 30 left of the emitter, at the lowest speed (50) and angle (-180: leftwards).
    EXPECT_NEAR(low.particles()[0].x, -30 - 50 * frame, 1e-9);
}

TEST(ParticleSystem, ADefinitionThatCannotEmitStillCompletes) {
    ParticleDefinition none; // no particles, no lifespan
    ParticleSystem ps(none, {});
    // No particles and no lifespan give a rate of 0, not the NaN of 0 / 0.
    EXPECT_EQ(ps.emissionRate(), 0);
    int completions = 0;
    ps.onComplete = [&] { ++completions; };
    ps.start(1);
    ps.advanceTime(frame);
    // With nothing to emit, completion does not wait out the second asked for.
    EXPECT_EQ(completions, 1);

    ParticleDefinition tiny = steady();
    // The rate would be about 1e301 a second, so a loop over every birth due in the step would
    // never end.
    tiny.lifespan = 1e-300; // an absurd rate must not run away
    ParticleSystem fast(tiny, {});
    fast.start(0);
    fast.advanceTime(1);
    EXPECT_EQ(fast.numParticles(), 0u);
}
