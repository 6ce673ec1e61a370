#pragma once

namespace platform {

// Colour channels and alpha, each 0 to 1.
struct ParticleColor {
    double red = 0, green = 0, blue = 0, alpha = 0;
};

// One live particle. Positions are in the particle system's own units (y grows
// downward), angles in radians, times in seconds.
struct Particle {
    double x = 0, y = 0;
    double startX = 0, startY = 0; // the emitter where it was born
    double velocityX = 0, velocityY = 0;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    // Radial emitters: distance from the emitter and angle about it.
    double emitRadius = 0, emitRadiusDelta = 0;
    double emitRotation = 0, emitRotationDelta = 0;
    double rotation = 0, rotationDelta = 0;
    double size = 0, sizeDelta = 0;
    ParticleColor color, colorDelta;
    double age = 0, lifespan = 0;
};

} // namespace platform
