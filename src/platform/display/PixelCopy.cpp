#include "platform/display/PixelCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

static_assert(ARGB_PIXELS == SDL_PIXELFORMAT_ARGB8888);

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

// x / 255 for any x up to 255 * 255, without the division.
inline std::uint32_t div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The see-through texel faded by `fade` over the pixel beneath, as SDL's
// blit with an alpha modulation does it: the texel's alpha modulated, its
// colours weighed by that, the pixel's by the rest, each divided by 255.
inline std::uint32_t fadeOver(std::uint32_t s, std::uint32_t d, std::uint32_t fade) {
    const std::uint32_t a = div255((s >> 24) * fade), rest = 255 - a;
    auto channel = [&](int shift) {
        return div255(((s >> shift) & 0xFF) * a) + div255(((d >> shift) & 0xFF) * rest);
    };
    return (a + div255((d >> 24) * rest)) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

inline void fadeRowOneByOne(std::uint32_t* out, const std::uint32_t* in, int n, std::uint32_t fade) {
    for (int x = 0; x < n; ++x)
        if (in[x] >> 24) out[x] = fadeOver(in[x], out[x], fade);
}

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, x up to 255 * 255.
inline __m128i div255Lanes(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels' channels in 16-bit lanes: fadeOver's arithmetic, lane by lane.
inline __m128i fadeHalf(__m128i s, __m128i d, __m128i fade) {
    const __m128i texelAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alpha = div255Lanes(_mm_mullo_epi16(texelAlpha, fade));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The alpha lane takes the faded alpha itself, the colour lanes their
    // colour weighed by it.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i own = _mm_or_si128(_mm_and_si128(alphaLanes, alpha),
                                     _mm_andnot_si128(alphaLanes, div255Lanes(_mm_mullo_epi16(s, alpha))));
    return _mm_add_epi16(own, div255Lanes(_mm_mullo_epi16(d, rest)));
}

inline void fadeRow(std::uint32_t* out, const std::uint32_t* in, int n, std::uint32_t fade) {
    const __m128i zero = _mm_setzero_si128(), lanes = _mm_set1_epi16(short(fade));
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        __m128i* to = reinterpret_cast<__m128i*>(out + x);
        const __m128i d = _mm_loadu_si128(to);
        const __m128i low = fadeHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), lanes);
        const __m128i high = fadeHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), lanes);
        const __m128i mixed = _mm_packus_epi16(low, high);
        _mm_storeu_si128(to, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed)));
    }
    fadeRowOneByOne(out + x, in + x, n - x, fade);
}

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
inline void fadeRow(std::uint32_t* out, const std::uint32_t* in, int n, std::uint32_t fade) {
    fadeRowOneByOne(out, in, n, fade);
}
#endif

// Random pictures: every alpha in each row, over pixels of many colours.
struct TrialPixels {
    static constexpr int W = 256, H = 64;
    std::vector<std::uint32_t> source, beneath;
    TrialPixels() : source(W * H), beneath(W * H) {
        std::uint32_t seed = 0x9E3779B9u;
        auto next = [&] {
            seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
            return seed;
        };
        for (int i = 0; i < W * H; ++i) {
            source[i] = std::uint32_t(i % 256) << 24 | (next() & 0xFFFFFF);
            beneath[i] = next();
        }
    }
    // SDL's blit of the source over the pixels beneath, in `format`; empty
    // if it failed.
    std::vector<std::uint32_t> blitted(int alphaMod, std::uint32_t format) {
        std::vector<std::uint32_t> theirs = beneath;
        SDL_Surface* from =
            SDL_CreateRGBSurfaceWithFormatFrom(source.data(), W, H, 32, W * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), W, H, 32, W * 4, format);
        bool done = false;
        if (from && to) {
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceAlphaMod(from, Uint8(alphaMod));
            done = SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
        }
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
        if (!done) theirs.clear();
        return theirs;
    }
};

// The same pixels, where the target keeps colours only (its spare byte is
// not shown): those are compared.
bool sameShown(std::vector<std::uint32_t> ours, std::vector<std::uint32_t> theirs, std::uint32_t format) {
    if (format == SDL_PIXELFORMAT_RGB888) {
        for (auto* pixels : {&ours, &theirs})
            for (std::uint32_t& p : *pixels)
                p &= 0xFFFFFF;
    }
    return ours == theirs;
}

bool checkFadesAgainstRenderer(std::uint32_t format) {
    TrialPixels trial;
    constexpr int W = TrialPixels::W, H = TrialPixels::H;
    for (int fade : {0, 1, 2, 77, 128, 200, 229, 254}) {
        const std::vector<std::uint32_t> theirs = trial.blitted(fade, format);
        if (theirs.empty()) return false;
        std::vector<std::uint32_t> ours = trial.beneath, oneByOne = trial.beneath;
        for (int y = 0; y < H; ++y) {
            const int split = (y * 7) % W;
            fadeRow(ours.data() + y * W, trial.source.data() + y * W, split, std::uint32_t(fade));
            fadeRow(ours.data() + y * W + split, trial.source.data() + y * W + split, W - split,
                    std::uint32_t(fade));
            fadeRowOneByOne(oneByOne.data() + y * W, trial.source.data() + y * W, W, std::uint32_t(fade));
        }
        if (!sameShown(ours, theirs, format) || !sameShown(oneByOne, theirs, format)) return false;
    }
    return true;
}

bool checkAgainstRenderer(std::uint32_t format) {
    // Every alpha over pixels of many colours, through SDL and here.
    TrialPixels trial;
    constexpr int W = TrialPixels::W, H = TrialPixels::H;
    const std::vector<std::uint32_t>& source = trial.source;
    const std::vector<std::uint32_t> theirs = trial.blitted(255, format);
    if (theirs.empty()) return false;
    std::vector<std::uint32_t> ours = trial.beneath;
    // Both ways of copying a row: four at a time, and one by one (a row's
    // last few pixels), the rows cut apart at odd places to try both.
    std::vector<std::uint32_t> oneByOne = trial.beneath;
    for (int y = 0; y < H; ++y) {
        const int split = (y * 7) % W;
        copyRow(ours.data() + y * W, source.data() + y * W, split);
        copyRow(ours.data() + y * W + split, source.data() + y * W + split, W - split);
        copyRowOneByOne(oneByOne.data() + y * W, source.data() + y * W, W);
    }
    return sameShown(ours, theirs, format) && sameShown(oneByOne, theirs, format);
}

} // namespace

namespace {
// A check's verdict for the two formats it is made for, each checked once;
// none for any other.
template <bool (*check)(std::uint32_t)> bool onceFor(std::uint32_t format) {
    static const bool withAlpha = check(SDL_PIXELFORMAT_ARGB8888);
    static const bool colours = check(SDL_PIXELFORMAT_RGB888);
    if (format == SDL_PIXELFORMAT_ARGB8888) return withAlpha;
    return format == SDL_PIXELFORMAT_RGB888 && colours;
}
} // namespace

bool blendedCopyMatchesRenderer(std::uint32_t format) {
    return onceFor<checkAgainstRenderer>(format);
}

bool fadedCopyMatchesRenderer(std::uint32_t format) {
    return onceFor<checkFadesAgainstRenderer>(format);
}

void copyBlended(const PixelTarget& target, const std::uint32_t* source, int sourcePitch, int sx, int sy,
                 int w, int h, int dx, int dy, int fade) {
    const int x0 = std::max(dx, target.clipX), y0 = std::max(dy, target.clipY);
    const int x1 = std::min(dx + w, target.clipX + target.clipW),
              y1 = std::min(dy + h, target.clipY + target.clipH);
    if (x1 <= x0 || y1 <= y0 || fade <= 0) return;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* out = target.pixels + std::size_t(y) * target.pitch + x0;
        const std::uint32_t* in = source + std::size_t(sy + y - dy) * sourcePitch + (sx + x0 - dx);
        if (fade >= 255) {
            copyRow(out, in, x1 - x0);
        } else {
            fadeRow(out, in, x1 - x0, std::uint32_t(fade));
        }
    }
}

} // namespace platform
