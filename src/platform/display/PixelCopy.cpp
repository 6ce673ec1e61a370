#include "platform/display/PixelCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

inline void copyRowOneByOne(std::uint32_t* out, const std::uint32_t* in, int n) {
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

#if defined(__SSE2__)
// Two pixels' channels in 16-bit lanes: blendOver's arithmetic, lane by lane.
inline __m128i blendHalf(__m128i s, __m128i d) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i weight = _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLanes);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
}

// Four pixels at a time; a clear texel leaves its pixel, an opaque one
// replaces it, the rest blend as blendOver does.
inline void copyRow(std::uint32_t* out, const std::uint32_t* in, int n) {
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i a = _mm_srli_epi32(s, 24);
        const __m128i clear = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, opaque);
        const int clearMask = _mm_movemask_epi8(clear), fullMask = _mm_movemask_epi8(full);
        if (clearMask == 0xFFFF) continue;
        __m128i* to = reinterpret_cast<__m128i*>(out + x);
        if (fullMask == 0xFFFF) {
            _mm_storeu_si128(to, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(to);
        const __m128i low = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        __m128i mixed = _mm_packus_epi16(low, high);
        mixed = _mm_or_si128(_mm_and_si128(full, s), _mm_andnot_si128(full, mixed));
        mixed = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
        _mm_storeu_si128(to, mixed);
    }
    copyRowOneByOne(out + x, in + x, n - x);
}
#else
inline void copyRow(std::uint32_t* out, const std::uint32_t* in, int n) {
    copyRowOneByOne(out, in, n);
}
#endif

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
    // Both ways of copying a row: four at a time, and one by one (a row's
    // last few pixels), the rows cut apart at odd places to try both.
    std::vector<std::uint32_t> oneByOne = beneath;
    for (int y = 0; y < H; ++y) {
        const int split = (y * 7) % W;
        copyRow(ours.data() + y * W, source.data() + y * W, split);
        copyRow(ours.data() + y * W + split, source.data() + y * W + split, W - split);
        copyRowOneByOne(oneByOne.data() + y * W, source.data() + y * W, W);
    }
    return ours == theirs && oneByOne == theirs;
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
