/*
 * Computes particle sprites from formulas, lays them side by side on one sheet and hands out
 * regions of it by name or frame number. Each shape function gives the coverage at one point of a
 * cell; the constructor samples it at pixel centres and stores the result as alpha. The shape
 * table is indexed from 0 while frame numbers start at 1, so regionName subtracts one.
 */
#include "com/twsTools/animation/particles/ParticleAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
using Shape = double (*)(double dx, double dy); // coverage 0..1 at a cell point, centre (0, 0), radius 1

double softGlow(double dx, double dy) {
    double r = std::hypot(dx, dy);
    return r >= 1 ? 0 : std::pow(1 - r, 1.6);
}
// Solid up to r = 0.675, then fades to nothing at 0.8, which keeps the edge smooth.
double hardDisc(double dx, double dy) {
    double r = std::hypot(dx, dy);
    return std::clamp((0.8 - r) * 8, 0.0, 1.0);
}
double ring(double dx, double dy) {
    double r = std::hypot(dx, dy);
    return std::clamp(1 - std::abs(r - 0.65) * 7, 0.0, 1.0);
}
// The absolute cosine of 2.5a repeats every 72 degrees, giving five points; the edge swings
// between 0.35 in the notches and 0.9 at the tips.
double star(double dx, double dy) {
    double r = std::hypot(dx, dy);
    double a = std::atan2(dy, dx);
    double edge = 0.35 + 0.55 * std::pow(std::abs(std::cos(2.5 * a)), 3);
    return std::clamp((edge - r) * 6, 0.0, 1.0);
}
double spark(double dx, double dy) {
    double cross = std::max(std::clamp(1 - std::abs(dx) * 9, 0.0, 1.0) * (1 - std::abs(dy)),
                            std::clamp(1 - std::abs(dy) * 9, 0.0, 1.0) * (1 - std::abs(dx)));
    return std::max(cross, softGlow(dx * 2.5, dy * 2.5));
}
// sin(3a) is zero at every multiple of 60 degrees, so six arms stay lit, and scaling by r keeps
// their width roughly even.
double flake(double dx, double dy) {
    double r = std::hypot(dx, dy);
    double a = std::atan2(dy, dx);
    double arm = std::abs(std::sin(3 * a)) * r;
    return r > 0.95 ? 0 : std::clamp(1 - arm * 10, 0.0, 1.0) * (1 - r * 0.6);
}
// Above y = 0 the width shrinks towards a tip; the floor of 0.05 prevents a division by zero once
// it has closed.
double drop(double dx, double dy) {
    double y = dy + 0.2, w = 0.55 * std::clamp(1 - (y < 0 ? -y * 1.2 : 0.0), 0.0, 1.0);
    double r = std::hypot(dx / std::max(w, 0.05), (y > 0 ? y / 0.6 : y / 0.8));
    return std::clamp((1 - r) * 5, 0.0, 1.0);
}
double square(double dx, double dy) {
    return std::max(std::abs(dx), std::abs(dy)) < 0.6 ? 1 : 0;
}
double clover(double dx, double dy) {
    double r = std::hypot(dx, dy);
    double a = std::atan2(dy, dx);
    double edge = 0.85 * std::abs(std::cos(2 * a));
    return std::clamp((edge - r) * 6, 0.0, 1.0);
}
double puff(double dx, double dy) {
    double r = std::hypot(dx, dy);
    double lumps = 0.75 + 0.12 * std::sin(5 * std::atan2(dy, dx));
    return std::clamp((lumps - r) * 3, 0.0, 1.0) * 0.8;
}
double bubble(double dx, double dy) {
    double film = std::hypot(dx, dy) < 0.65 ? 0.25 : 0;
    return std::max({ring(dx, dy), softGlow((dx + 0.35) * 4, (dy + 0.35) * 4), film});
}
double diamond(double dx, double dy) {
    return std::clamp((0.85 - (std::abs(dx) + std::abs(dy))) * 6, 0.0, 1.0);
}
// Inside the heart curve f is zero or less; dy grows downwards, so y is negated to stand the heart
// upright.
double heart(double dx, double dy) {
    double x = dx * 1.2, y = -dy * 1.2 + 0.2;
    double f = std::pow(x * x + y * y - 0.6, 3) - x * x * y * y * y;
    return f <= 0 ? 1 : 0;
}
double streak(double dx, double dy) {
    return std::clamp(1 - std::abs(dx) * 6, 0.0, 1.0) * std::clamp(1 - std::abs(dy), 0.0, 1.0);
}

// Frames used by the game: 1 flame glow, 2 bright disc, 5 bubble, 6 confetti,
// 10 blood drop, 11 snow flake, 13 smoke puff, 16 spark.
const Shape shapes[ParticleAtlas::FRAMES] = {softGlow, hardDisc, ring,   star, bubble, square,
                                             diamond,  heart,    clover, drop, flake,  streak,
                                             puff,     ring,     star,   spark};
} // namespace

ParticleAtlas::ParticleAtlas() {
    const int width = CELL * FRAMES;
    std::vector<std::uint32_t> pixels(std::size_t(width) * CELL, 0);
    const double half = CELL / 2.0;
    for (int f = 0; f < FRAMES; ++f) {
        for (int py = 0; py < CELL; ++py) {
            for (int px = 0; px < CELL; ++px) {
                // Maps pixel centres to -1..1: column 0 gives (0.5 - 16) / 16 = -0.96875 and
                // column 31 gives 0.96875.
                double dx = (px + 0.5 - half) / half, dy = (py + 0.5 - half) / half;
                double a = std::clamp(shapes[f](dx, dy), 0.0, 1.0);
                auto alpha = std::uint32_t(std::lround(a * 255));
                // White, so that the particle colours tint it.
                pixels[std::size_t(py) * width + std::size_t(f * CELL + px)] = (alpha << 24) | 0xFFFFFF;
            }
        }
    }
    texture_ = platform::Texture::fromPixels(width, CELL, std::move(pixels));
    // Frame 11 is named "ParticleMC0010" and starts at x = 320.
    for (int f = 1; f <= FRAMES; ++f)
        regions_[regionName(f)] =
            platform::Texture::region(texture_, {double((f - 1) * CELL), 0, double(CELL), double(CELL)});
}

std::string ParticleAtlas::regionName(int frame) {
    char index[16];
    std::snprintf(index, sizeof index, "%02d", frame - 1);
    return std::string("ParticleMC00") + index;
}

platform::TexturePtr ParticleAtlas::frame(int frame) const {
    return region(regionName(frame));
}

// An unknown name gives null, as does frame 0, whose name ends in "-1".
platform::TexturePtr ParticleAtlas::region(const std::string& name) const {
    auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second;
}
