#include "platform/display/PixelCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The see-through texel over the pixel beneath: each colour weighed by the
// texel's alpha and the pixel's by the rest, both shifted down apart (not
// divided by 255), as SDL's per-pixel-alpha blit does.
inline std::uint32_t blendOver(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, rest = 255 - a;
    auto channel = [&](int shift, std::uint32_t weight) {
        return (((s >> shift) & 0xFF) * weight >> 8) + (((d >> shift) & 0xFF) * rest >> 8);
    };
    return channel(24, 255) << 24 | channel(16, a) << 16 | channel(8, a) << 8 | channel(0, a);
}

inline void copyRow(std::uint32_t* out, const std::uint32_t* in, int n) {
    int x = 0;
    while (x < n) {
        const std::uint32_t a = in[x] >> 24;
        if (a == 255) {
            int end = x + 1;
            while (end < n && (in[end] >> 24) == 255)
                ++end;
            std::memcpy(out + x, in + x, std::size_t(end - x) * 4);
            x = end;
            continue;
        }
        if (a != 0) out[x] = blendOver(in[x], out[x]);
        ++x;
    }
}

bool checkAgainstRenderer() {
    // Every alpha over pixels of many colours, through SDL and here.
    constexpr int W = 256, H = 64;
    std::vector<std::uint32_t> source(W * H), beneath(W * H);
    std::uint32_t seed = 0x9E3779B9u;
    auto next = [&] {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return seed;
    };
    for (int i = 0; i < W * H; ++i) {
        source[i] = std::uint32_t(i % 256) << 24 | (next() & 0xFFFFFF);
        beneath[i] = next();
    }
    std::vector<std::uint32_t> theirs = beneath, ours = beneath;
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(source.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
    bool blitted = false;
    if (from && to) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        blitted = SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    if (!blitted) return false;
    for (int y = 0; y < H; ++y)
        copyRow(ours.data() + y * W, source.data() + y * W, W);
    return ours == theirs;
}

} // namespace

bool blendedCopyMatchesRenderer() {
    static const bool matches = checkAgainstRenderer();
    return matches;
}

void copyBlended(const PixelTarget& target, const std::uint32_t* source, int sourcePitch, int sx, int sy,
                 int w, int h, int dx, int dy) {
    const int x0 = std::max(dx, target.clipX), y0 = std::max(dy, target.clipY);
    const int x1 = std::min(dx + w, target.clipX + target.clipW),
              y1 = std::min(dy + h, target.clipY + target.clipH);
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y)
        copyRow(target.pixels + std::size_t(y) * target.pitch + x0,
                source + std::size_t(sy + y - dy) * sourcePitch + (sx + x0 - dx), x1 - x0);
}

} // namespace platform
