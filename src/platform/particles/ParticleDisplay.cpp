/*
 * Steps a particle system with the frame clock and draws its live particles. advanceTime moves the
 * simulation and reports a changed picture, while localBounds and render only read the resulting
 * particle list. Each particle becomes a matrix, an alpha and a tint laid over the render state
 * handed in.
 */
#include "platform/particles/ParticleDisplay.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Packs 0xRRGGBB, so (1, 0.5, 0) gives 0xFF8000. The clamp is needed because stepping a particle
// does not hold its channels to 0..1.
std::uint32_t rgbOf(const ParticleColor& c) {
    auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    return byte(c.red) << 16 | byte(c.green) << 8 | byte(c.blue);
}

// Texture-local → particle: centred, scaled to the particle's size, turned.
Matrix particleMatrix(const Particle& p, double textureWidth, double textureHeight) {
    // Width alone sets the scale, so the picture keeps its proportions: a 64 by 32 texture at size
    // 16 is drawn 16 by 8.
    double scale = textureWidth > 0 ? p.size / textureWidth : 0;
    double cs = std::cos(p.rotation) * scale, sn = std::sin(p.rotation) * scale;
    Matrix centre{1, 0, 0, 1, -textureWidth / 2, -textureHeight / 2};
    return centre.then(Matrix{cs, sn, -sn, cs, p.x, p.y});
}

} // namespace

ParticleDisplay::ParticleDisplay(ParticleDefinition definition, TexturePtr texture,
                                 ParticleSystem::RandomSource random)
    : system_(std::move(definition), std::move(random)), texture_(std::move(texture)) {
    setBlendMode(system_.definition().blendMode());
    setTouchable(false);
}

void ParticleDisplay::advanceTime(double seconds) {
    // The completion handler may take this object off the tree and the juggler.
    auto keepAlive = weak_from_this().lock();
    const bool hadParticles = system_.numParticles() > 0;
    system_.advanceTime(seconds);
    // Live particles move every frame; the last one gone leaves a changed picture too.
    if (hadParticles || system_.numParticles() > 0) pictureChanged();
}

Rect ParticleDisplay::localBounds() const {
    Rect bounds;
    bool any = false;
    for (const Particle& p : system_.particles()) {
        // Half the diagonal of a square whose side is the particle's size, so the box holds that
        // square at any turn: size 10 reaches about 7.07 each way.
        double half = p.size * std::sqrt(2.0) / 2;
        Rect r{p.x - half, p.y - half, 2 * half, 2 * half};
        bounds = any ? bounds.united(r) : r;
        any = true;
    }
    return bounds;
}

void ParticleDisplay::render(Painter& painter, const RenderState& state) {
    if (!texture_ || texture_->disposed()) return;
    double w = texture_->width(), h = texture_->height();
    for (const Particle& p : system_.particles()) {
        double alpha = std::clamp(p.color.alpha, 0.0, 1.0) * state.alpha;
        if (alpha <= 0 || p.size <= 0) continue;
        RenderState s = state;
        s.matrix = particleMatrix(p, w, h).then(state.matrix);
        s.alpha = alpha;
        std::uint32_t tint = rgbOf(p.color);
        const std::uint32_t tints[4] = {tint, tint, tint, tint};
        painter.drawTexture(s, *texture_, tints);
    }
}

void ParticleDisplay::dispose() {
    system_.stop(true);
    // The run is still open after stop, so a later advanceTime would otherwise call the handler.
    system_.onComplete = nullptr;
    DisplayObject::dispose();
}

} // namespace platform
