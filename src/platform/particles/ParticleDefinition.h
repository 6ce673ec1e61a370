#pragma once
#include "platform/display/BlendMode.h"
#include "platform/particles/Particle.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class EmitterType { Gravity = 0, Radial = 1 };

// An emitter definition in the widespread .pex XML layout: a
// <particleEmitterConfig> element whose children carry the settings as
// attributes (value="..."; x/y for vectors; red/green/blue/alpha for colours).
// Angles are in degrees as in the file; 0 points right, 90 down, 270 up, as y
// grows downward. Blend factors are the usual GL enum numbers.
struct ParticleDefinition {
    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 0;
    double lifespan = 0, lifespanVariance = 0;
    double startSize = 0, startSizeVariance = 0;
    double finishSize = 0, finishSizeVariance = 0;
    double angle = 0, angleVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    double sourceVarianceX = 0, sourceVarianceY = 0;
    // Gravity emitters.
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radial emitters.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    ParticleColor startColor{1, 1, 1, 1}, startColorVariance;
    ParticleColor finishColor{1, 1, 1, 0}, finishColorVariance;
    int blendFuncSource = 770;      // GL_SRC_ALPHA
    int blendFuncDestination = 771; // GL_ONE_MINUS_SRC_ALPHA
    // Seconds of emission for start() without a duration; -1 (any value <= 0) is endless.
    double duration = -1;
    std::string textureName;

    // The closest blend mode of the display tree to the two blend factors.
    BlendMode blendMode() const;

    // Absent (with the reason in `error`) when the text is not such a definition.
    // Settings the text lacks keep the defaults above; values that are not
    // finite numbers count as 0.
    static std::optional<ParticleDefinition> fromXml(std::string_view xml, std::string* error = nullptr);
    // Reads a file; a missing or bad file is logged and gives absent.
    static std::optional<ParticleDefinition> fromFile(const std::filesystem::path& file);
};

} // namespace platform
